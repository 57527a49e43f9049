/*
 * Writes and reads attributes and element texts through pugixml. Writers pass QString text through
 * one reused UTF-8 buffer; readers look for the attribute first and return false when it is
 * missing. Booleans are read straight from the UTF-8 bytes when these are ASCII, and by way of
 * QString otherwise, with the same rule in both.
 */
#include "crane/load/PlanAttributes.h"

#include "core/NumberText.h"

#include <algorithm>
#include <limits>
#include <string>

namespace velmarond {

namespace {

// The text in UTF-8, in a buffer reused from call to call: plan files hold
// thousands of short, mostly ASCII values.
const char* Utf8(const QString& text)
{
    // The returned pointer holds only until the next call on the same thread, so two results must
    // not be in use together. pugixml copies the value it is given.
    thread_local std::string buffer;
    buffer.clear();
    for (const QChar c : text) {
        // One character outside ASCII discards the bytes gathered so far and converts the whole
        // text.
        if (c.unicode() >= 0x80) {
            buffer = text.toStdString();
            break;
        }
        buffer.push_back(static_cast<char>(c.unicode()));
    }
    return buffer.c_str();
}

} // namespace

// Appending does not look for an attribute of the same name, so each name is to be written once
// per element.
void WriteAttribute(pugi::xml_node node, const char* name, const QString& text)
{
    node.append_attribute(name).set_value(Utf8(text));
}

void WriteText(pugi::xml_node element, const QString& text)
{
    element.text().set(Utf8(text));
}

void WriteAttribute(pugi::xml_node node, const char* name, int value)
{
    node.append_attribute(name).set_value(value);
}

bool ReadAttribute(pugi::xml_node node, const char* name, QString& text)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        return false;
    text = QString::fromUtf8(attribute.value());
    return true;
}

bool ReadBoolAttribute(pugi::xml_node node, const char* name, bool& value)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        return false;
    ReadBoolUtf8(attribute.value(), value);
    return true;
}


bool ReadIntAttribute(pugi::xml_node node, const char* name, int& value, int invalidValue)
{
    return ReadIntAttribute(node.attribute(name), value, invalidValue);
}

bool ReadIntAttribute(pugi::xml_attribute attribute, int& value, int invalidValue)
{
    if (!attribute)
        return false;
    // Unreadable text still counts as present: the caller tells it by invalidValue, not by the
    // result.
    if (!Utf8ToInt(attribute.value(), value))
        value = invalidValue;
    return true;
}

bool ReadBoolUtf8(std::string_view text, bool& value)
{
    // Other texts take the QString way, where trimming knows the Unicode spaces too.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii)
        return ReadBoolText(QString::fromUtf8(text.data(), qsizetype(text.size())), value);
    // The blanks QString::trimmed takes off an ASCII text.
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    const auto is = [&](std::string_view word) {
        // The four-iterator form compares lengths as well, so "tru" does not match "true".
        return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
            return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
        });
    };
    if (is("true") || is("false")) {
        value = is("true");
        return true;
    }
    int number = 0;
    if (!Utf8ToInt(text, number))
        return false;
    value = number != 0;
    return true;
}

bool ReadBoolText(const QString& text, bool& value)
{
    const QString word = text.trimmed();
    const bool isTrue = word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    if (isTrue || word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        value = isTrue;
        return true;
    }
    int number = 0;
    if (!ReadIntText(word, number))
        return false;
    value = number != 0;
    return true;
}

bool ReadIntText(const QString& text, int& value)
{
    // Two defaults that no whole number gives both of tell a number from
    // anything else.
    const int low = StrToIntDef(text, std::numeric_limits<int>::min());
    // "7" gives 7 twice and passes; "abc" gives the smallest and then the largest int and is
    // refused.
    if (low != StrToIntDef(text, std::numeric_limits<int>::max()))
        return false;
    value = low;
    return true;
}

bool IsTextElement(pugi::xml_node element)
{
    // First and last child being the same node proves there is just one; an empty element has none
    // and fails.
    const pugi::xml_node child = element.first_child();
    return child && child == element.last_child()
           && (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata);
}

} // namespace velmarond
