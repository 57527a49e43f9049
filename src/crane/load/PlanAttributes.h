#pragma once
// Attributes of the load's plan-file elements: text in and out of pugixml,
// and presence tested before anything is read.
#include <QString>
#include <pugixml.hpp>

namespace velmarond {

void WriteAttribute(pugi::xml_node node, const char* name, const QString& text);
void WriteAttribute(pugi::xml_node node, const char* name, int value);
// False, and text untouched, when the attribute is absent.
bool ReadAttribute(pugi::xml_node node, const char* name, QString& text);
// "true", "false" (any case) or an integer, non-zero being true; other text
// leaves the value. False when the attribute is absent.
bool ReadBoolAttribute(pugi::xml_node node, const char* name, bool& value);
// A whole number, invalidValue for text that is none. False, and value
// untouched, when the attribute is absent.
bool ReadIntAttribute(pugi::xml_node node, const char* name, int& value, int invalidValue);

} // namespace velmarond
