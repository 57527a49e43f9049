#pragma once
// Attributes and texts of the crane's plan-file elements: text in and out of
// pugixml, and presence tested before anything is read.
#include <QString>
#include <pugixml.hpp>
#include <string_view>

namespace velmarond {

void WriteAttribute(pugi::xml_node node, const char* name, const QString& text);
void WriteAttribute(pugi::xml_node node, const char* name, int value);
// Sets the element's text.
void WriteText(pugi::xml_node element, const QString& text);
// False, and text untouched, when the attribute is absent.
bool ReadAttribute(pugi::xml_node node, const char* name, QString& text);
// "true", "false" (any case) or an integer, non-zero being true; other text
// leaves the value. False when the attribute is absent.
bool ReadBoolAttribute(pugi::xml_node node, const char* name, bool& value);
// A whole number, invalidValue for text that is none. False, and value
// untouched, when the attribute is absent.
bool ReadIntAttribute(pugi::xml_node node, const char* name, int& value, int invalidValue);
// The same for an attribute in hand (empty when absent).
bool ReadIntAttribute(pugi::xml_attribute attribute, int& value, int invalidValue);

// The rules of the two readers above for a text in hand: false, and value
// untouched, when the text is no boolean or no whole number.
bool ReadBoolText(const QString& text, bool& value);
bool ReadIntText(const QString& text, int& value);
// ReadBoolText's rule on UTF-8 text, as it stands in the plan file.
bool ReadBoolUtf8(std::string_view text, bool& value);

// An element whose one child is its text.
bool IsTextElement(pugi::xml_node element);

} // namespace velmarond
