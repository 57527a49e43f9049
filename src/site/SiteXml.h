#pragma once
// The value forms of the drawing objects' plan-file elements, on top of the
// plan attribute readers: lengths with three decimals, other numbers in the
// general form, booleans as "true" and "false", "." always.
#include "core/cVector2D.h"
#include "core/cVector3D.h"

#include <pugixml.hpp>

namespace velmarond {

enum class AttributeRead { Absent, Read, Unreadable };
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
