#include "site/SiteXml.h"

#include "core/NumberText.h"
#include "crane/load/PlanAttributes.h"

#include <QString>

namespace velmarond {

AttributeRead ReadCheckedIntAttribute(pugi::xml_node node, const char* name, int& value)
{
    QString text;
    if (!ReadAttribute(node, name, text))
        return AttributeRead::Absent;
    return ReadIntText(text, value) ? AttributeRead::Read : AttributeRead::Unreadable;
}

AttributeRead ReadCheckedBoolAttribute(pugi::xml_node node, const char* name, bool& value)
{
    QString text;
    if (!ReadAttribute(node, name, text))
        return AttributeRead::Absent;
    return ReadBoolText(text, value) ? AttributeRead::Read : AttributeRead::Unreadable;
}

void WriteFixedAttribute(pugi::xml_node node, const char* name, double value)
{
    static const QString pattern = QStringLiteral("0.000");
    node.append_attribute(name).set_value(FormatFloatUtf8Dot(pattern, value));
}

void WriteGeneralAttribute(pugi::xml_node node, const char* name, double value)
{
    node.append_attribute(name).set_value(FloatToUtf8Dot(value));
}

void WriteBoolAttribute(pugi::xml_node node, const char* name, bool value)
{
    node.append_attribute(name).set_value(value ? "true" : "false");
}

bool ReadNumberAttribute(pugi::xml_node node, const char* name, double& value)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        return false;
    value = Utf8ToFloatLocale(attribute.value());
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

} // namespace velmarond
