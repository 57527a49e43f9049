#include "crane/core/PartKeys.h"

#include "core/cPropertyList.h"

namespace velmarond {

PartKeys::PartKeys(cPropertyList* properties, const QString& prefix)
    : m_properties(properties), m_prefix(prefix)
{
}

QString PartKeys::Text(const QString& name) const
{
    return m_properties->GetString(Key(name));
}

double PartKeys::Double(const QString& name) const
{
    return m_properties->GetDouble(Key(name));
}

int PartKeys::Integer(const QString& name) const
{
    return m_properties->GetInteger(Key(name));
}

bool PartKeys::Bool(const QString& name) const
{
    return m_properties->GetBool(Key(name));
}

TColor PartKeys::Color(const QString& name) const
{
    return m_properties->GetColor(Key(name)).GetColor();
}

void PartKeys::SetText(const QString& name, const QString& value) const
{
    m_properties->SetString(Key(name), value);
}

void PartKeys::SetDouble(const QString& name, double value) const
{
    m_properties->SetDouble(Key(name), value);
}

void PartKeys::SetInteger(const QString& name, int value) const
{
    m_properties->SetInteger(Key(name), value);
}

void PartKeys::SetBool(const QString& name, bool value) const
{
    m_properties->SetInteger(Key(name), value ? 1 : 0);
}

void PartKeys::SetColor(const QString& name, TColor value) const
{
    m_properties->SetColor(Key(name), value);
}

double PartKeys::NumberedDouble(const QString& name, int index, int count) const
{
    if (index < 1 || index > count)
        return 0.0;
    return Double(name + QString::number(index));
}

void PartKeys::SetNumberedDouble(const QString& name, int index, int count, double value) const
{
    if (index >= 1 && index <= count)
        SetDouble(name + QString::number(index), value);
}

void PartKeys::SetDoubles(std::initializer_list<const char*> names, double value) const
{
    for (const char* name : names)
        SetDouble(QString::fromLatin1(name), value);
}

void PartKeys::SetTexts(std::initializer_list<const char*> names, const QString& value) const
{
    for (const char* name : names)
        SetText(QString::fromLatin1(name), value);
}

} // namespace velmarond
