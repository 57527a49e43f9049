#include "site/SiteXml.h"

#include "core/NumberText.h"
#include "crane/load/PlanAttributes.h"

#include <QString>

namespace velmarond {

// Each reader is run twice with two different fallbacks: only text that is
// no value gives two different results.
AttributeRead ReadCheckedIntAttribute(pugi::xml_node node, const char* name, int& value)
{
    int first = 0;
    int second = 1;
    if (!ReadIntAttribute(node, name, first, 0))
        return AttributeRead::Absent;
    ReadIntAttribute(node, name, second, 1);
    if (first != second)
        return AttributeRead::Unreadable;
    value = first;
    return AttributeRead::Read;
}

AttributeRead ReadCheckedBoolAttribute(pugi::xml_node node, const char* name, bool& value)
{
    bool first = false;
    bool second = true;
    if (!ReadBoolAttribute(node, name, first))
        return AttributeRead::Absent;
    ReadBoolAttribute(node, name, second);
    if (first != second)
        return AttributeRead::Unreadable;
    value = first;
    return AttributeRead::Read;
}

void WriteFixedAttribute(pugi::xml_node node, const char* name, double value)
{
    static const QString pattern = QStringLiteral("0.000");
    WriteAttribute(node, name, FormatFloatDot(pattern, value));
}

void WriteGeneralAttribute(pugi::xml_node node, const char* name, double value)
{
    WriteAttribute(node, name, FloatToStrDot(value));
}

void WriteBoolAttribute(pugi::xml_node node, const char* name, bool value)
{
    node.append_attribute(name).set_value(value ? "true" : "false");
}

bool ReadNumberAttribute(pugi::xml_node node, const char* name, double& value)
{
    QString text;
    if (!ReadAttribute(node, name, text))
        return false;
    value = StrToFloatLocale(text);
    return true;
}

void ReadPointAttributes(pugi::xml_node point, cVector2D& value)
{
    ReadNumberAttribute(point, "x", value.x);
    ReadNumberAttribute(point, "y", value.y);
}

void ReadPointAttributes(pugi::xml_node point, cVector3D& value)
{
    ReadNumberAttribute(point, "x", value.x);
    ReadNumberAttribute(point, "y", value.y);
    ReadNumberAttribute(point, "z", value.z);
}

void AppendPoint(pugi::xml_node points, const cVector2D& value)
{
    pugi::xml_node point = points.append_child("Point");
    WriteFixedAttribute(point, "x", value.x);
    WriteFixedAttribute(point, "y", value.y);
}

void AppendPoint(pugi::xml_node points, const cVector3D& value)
{
    pugi::xml_node point = points.append_child("Point");
    WriteFixedAttribute(point, "x", value.x);
    WriteFixedAttribute(point, "y", value.y);
    WriteFixedAttribute(point, "z", value.z);
}

bool IsElement(pugi::xml_node node)
{
    return node.type() == pugi::node_element;
}

bool IsTextElement(pugi::xml_node node)
{
    const pugi::xml_node child = node.first_child();
    return child && (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata);
}

} // namespace velmarond
