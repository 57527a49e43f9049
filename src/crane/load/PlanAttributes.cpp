#include "crane/load/PlanAttributes.h"

#include "core/NumberText.h"

namespace velmarond {

void WriteAttribute(pugi::xml_node node, const char* name, const QString& text)
{
    node.append_attribute(name).set_value(text.toUtf8().constData());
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
    QString text;
    if (!ReadAttribute(node, name, text))
        return false;
    const QString word = text.trimmed();
    const bool isTrue = word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    if (isTrue || word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        value = isTrue;
        return true;
    }
    value = StrToIntDef(word, value ? 1 : 0) != 0;
    return true;
}

bool ReadIntAttribute(pugi::xml_node node, const char* name, int& value, int invalidValue)
{
    QString text;
    if (!ReadAttribute(node, name, text))
        return false;
    value = StrToIntDef(text, invalidValue);
    return true;
}

} // namespace velmarond
