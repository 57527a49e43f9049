/*
 * Reads and writes attributes and points of XML nodes through pugixml. An absent attribute leaves
 * the caller's variable unchanged, so a value set before the call acts as the default. The checked
 * readers also tell an absent attribute from an unreadable one. The writers append without looking
 * for an attribute of the same name, so writing one name twice to a node leaves two, of which a
 * look-up finds the first.
 */
#include "site/SiteXml.h"

#include "core/NumberText.h"
#include "crane/load/PlanAttributes.h"

#include <QString>

namespace velmarond {

AttributeRead ReadCheckedIntAttribute(pugi::xml_node node, const char* name, int& value)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        return AttributeRead::Absent;
    return Utf8ToInt(attribute.value(), value) ? AttributeRead::Read : AttributeRead::Unreadable;
}

AttributeRead ReadCheckedBoolAttribute(pugi::xml_node node, const char* name, bool& value)
{
    return ReadCheckedBoolAttribute(node.attribute(name), value);
}

// Takes the attribute itself, so a caller that already holds it needs no second look-up by name.
AttributeRead ReadCheckedBoolAttribute(pugi::xml_attribute attribute, bool& value)
{
    if (!attribute)
        return AttributeRead::Absent;
    return ReadBoolUtf8(attribute.value(), value) ? AttributeRead::Read : AttributeRead::Unreadable;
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
    return ReadNumberAttribute(node.attribute(name), value);
}

// True says that the attribute exists, not that its text is a number; value then holds whatever
// the conversion returned.
bool ReadNumberAttribute(pugi::xml_attribute attribute, double& value)
{
    if (!attribute)
        return false;
    value = Utf8ToFloatLocale(attribute.value());
    return true;
}

namespace {

// The number attributes of one-letter names ("x", "y", "z" from `first`
// on), in one walk over the element's attributes: of two of one name the
// first counts, as a look-up by name finds it; absent ones leave their
// value.
template <size_t N>
void ReadAxisAttributes(pugi::xml_node point, double* (&values)[N])
{
    bool read[N] = {};
    size_t left = N;
    // Ends early once the wanted coordinates are found, so later attributes cost nothing.
    for (pugi::xml_attribute attribute = point.first_attribute(); attribute && left > 0;
         attribute = attribute.next_attribute()) {
        const char* name = attribute.name();
        const size_t axis = size_t(name[0] - 'x');
        // The order of these tests matters: an empty name fails the first, before name[1] is read,
        // and read[axis] is reached with an index below N. For a 2D point "z" gives axis 2, which
        // is not below 2, and is skipped.
        if (name[0] < 'x' || axis >= N || name[1] != '\0' || read[axis])
            continue;
        read[axis] = true;
        --left;
        *values[axis] = Utf8ToFloatLocale(attribute.value());
    }
}

} // namespace

void ReadPointAttributes(pugi::xml_node point, cVector2D& value)
{
    // The order must be x, y, since the position in the array stands for the letter; its length
    // sets N.
    double* values[] = {&value.x, &value.y};
    ReadAxisAttributes(point, values);
}

void ReadPointAttributes(pugi::xml_node point, cVector3D& value)
{
    double* values[] = {&value.x, &value.y, &value.z};
    ReadAxisAttributes(point, values);
}

// Adds a new child on each call, so points keep the order in which they are appended.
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

// A walk over child nodes can also meet text and comments, which this sorts out; an empty node
// handle gives false.
bool IsElement(pugi::xml_node node)
{
    return node.type() == pugi::node_element;
}

} // namespace velmarond
