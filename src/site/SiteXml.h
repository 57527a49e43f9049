#pragma once
// The value forms of the drawing objects' plan-file elements, on top of the
// plan attribute readers: lengths with three decimals, other numbers in the
// general form, booleans as "true" and "false", "." always.
#include "core/cVector2D.h"
#include "core/cVector3D.h"

#include <array>
#include <cstring>
#include <pugixml.hpp>

namespace velmarond {

enum class AttributeRead { Absent, Read, Unreadable };

// The first attribute of each of the names (compared exactly, with case),
// as a look-up by name finds it, in one walk over the element's
// attributes; an empty attribute where a name is missing.
template <size_t N>
class AttributesByName
{
public:
    AttributesByName(pugi::xml_node node, const std::array<const char*, N>& names)
    {
        size_t left = N;
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute && left > 0;
             attribute = attribute.next_attribute()) {
            const char* name = attribute.name();
            for (size_t i = 0; i < N; ++i) {
                if (name[0] == names[i][0] && std::strcmp(name, names[i]) == 0) {
                    if (!m_found[i]) {
                        m_found[i] = attribute;
                        --left;
                    }
                    break;
                }
            }
        }
    }
    pugi::xml_attribute operator[](size_t i) const { return m_found[i]; }

private:
    std::array<pugi::xml_attribute, N> m_found{};
};

// The readers below for an attribute in hand (empty when absent).
bool ReadNumberAttribute(pugi::xml_attribute attribute, double& value);
AttributeRead ReadCheckedBoolAttribute(pugi::xml_attribute attribute, bool& value);
// Integer and boolean forms of the plan attribute readers that tell text
// that is no value from a value: the value is left as it was then.
AttributeRead ReadCheckedIntAttribute(pugi::xml_node node, const char* name, int& value);
AttributeRead ReadCheckedBoolAttribute(pugi::xml_node node, const char* name, bool& value);

void WriteFixedAttribute(pugi::xml_node node, const char* name, double value);
void WriteGeneralAttribute(pugi::xml_node node, const char* name, double value);
void WriteBoolAttribute(pugi::xml_node node, const char* name, bool value);
// A number attribute when present; text that is no number reads as 0.
bool ReadNumberAttribute(pugi::xml_node node, const char* name, double& value);
// "x" and "y" (and "z") of a "Point", each only when present.
void ReadPointAttributes(pugi::xml_node point, cVector2D& value);
void ReadPointAttributes(pugi::xml_node point, cVector3D& value);
void AppendPoint(pugi::xml_node points, const cVector2D& value);
void AppendPoint(pugi::xml_node points, const cVector3D& value);
bool IsElement(pugi::xml_node node);

} // namespace velmarond
