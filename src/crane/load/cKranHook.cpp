#include "crane/load/cKranHook.h"

#include "core/NumberText.h"

namespace {
constexpr int kRowFallsField = 3;
constexpr int kRowWeightField = 5;
constexpr int kRowHeightDField = 6;
} // namespace

cKranHook::cKranHook(cPropertyList* properties)
    : m_keys(properties, QStringLiteral("Hook."))
{
    m_keys.SetInteger(QStringLiteral("ID"), 0);
    m_keys.SetDoubles({"Weight", "HeightD"}, 0.0);
    m_keys.SetText(QStringLiteral("CBOText"), QString());
    m_keys.SetInteger(QStringLiteral("Style"), 0);
}

int cKranHook::GetID() const
{
    return m_keys.Integer(QStringLiteral("ID"));
}

void cKranHook::SetID(int id)
{
    m_keys.SetInteger(QStringLiteral("ID"), id);
}

QString cKranHook::GetCBOText() const
{
    return m_keys.Text(QStringLiteral("CBOText"));
}

void cKranHook::SetCBOText(const QString& text)
{
    m_keys.SetText(QStringLiteral("CBOText"), text);
}

QStringList cKranHook::RowFields() const
{
    const QString text = GetCBOText();
    if (text.isEmpty())
        return {};
    QStringList fields = text.split(QLatin1Char(';'));
    if (text.endsWith(QLatin1Char(';')))
        fields.removeLast();
    return fields;
}

QString cKranHook::OwnOrRowText(const QString& name, int field) const
{
    if (GetID() == 0)
        return FloatToStr(m_keys.Double(name));
    const QStringList row = RowFields();
    return field < row.size() ? row.at(field) : QStringLiteral("0");
}

int cKranHook::GetStyle() const
{
    if (GetID() == 0)
        return m_keys.Integer(QStringLiteral("Style"));
    const QStringList row = RowFields();
    if (kRowFallsField >= row.size())
        return 0;
    // Text that is no rope count counts as one fall.
    return velmarond::StrToIntDef(row.at(kRowFallsField), 1) == 1 ? 0 : 1;
}

void cKranHook::SetStyle(int style)
{
    m_keys.SetInteger(QStringLiteral("Style"), style);
}

void cKranHook::SetWeight(double weight)
{
    m_keys.SetDouble(QStringLiteral("Weight"), weight);
}

QString cKranHook::GetWeightText() const
{
    return OwnOrRowText(QStringLiteral("Weight"), kRowWeightField);
}

double cKranHook::GetWeight() const
{
    return StrToFloatLocale(GetWeightText());
}

void cKranHook::SetHeightD(double height)
{
    m_keys.SetDouble(QStringLiteral("HeightD"), height);
}

QString cKranHook::GetHeightD() const
{
    return OwnOrRowText(QStringLiteral("HeightD"), kRowHeightDField);
}

double cKranHook::GetHeightDValue() const
{
    return StrToFloatLocale(GetHeightD());
}

cPropertyList* cKranHook::GetProperties() const
{
    return m_keys.List();
}
