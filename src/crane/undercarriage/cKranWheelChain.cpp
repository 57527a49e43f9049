#include "crane/undercarriage/cKranWheelChain.h"

#include "core/NumberText.h"
#include "app/cApp.h"
#include "core/cPropertyList.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/IFormFields.h"

#include <algorithm>

namespace {

constexpr TColor kChainColor = 0x000000;
constexpr TColor kChainCenterColor = 0x808080;
// The wheel diameter the editor writes when its field is empty (metres).
constexpr double kDefaultWheelDiameter = 1.40;
constexpr int kFirstDistance = 3;

// The "RA" values of the editor's running-gear page as typed; none for a
// page that is neither.
QStringList RunningGearValues(const velmarond::IFormFields& form, const QStringList& axleCells)
{
    switch (form.FieldItemIndex(QStringLiteral("nbWheel"))) {
    case cKranWheelChain::Wheels:
        // The closing empty value marks the end of the distance list.
        return QStringList{QStringLiteral("0"), form.FieldText(QStringLiteral("edtAxles"))} + axleCells
            + QStringList{QString()};
    case cKranWheelChain::Crawler: {
        QStringList values = {QStringLiteral("1")};
        for (const char* name :
             {"edtChainLength", "edtChainAxle", "edtChainWidth", "edtChainHeight", "edtChainBetween"})
            values << form.FieldText(QString::fromLatin1(name));
        const bool follow = form.FieldItemIndex(QStringLiteral("chkChainUseOutriggerbase")) == 1;
        values << (follow ? QStringLiteral("1") : QStringLiteral("0"));
        return values;
    }
    default:
        return {};
    }
}

QString DefaultWheelDiameter(int databaseUnit)
{
    const double diameter =
        databaseUnit == 1 ? cApp::MetersToFeet(kDefaultWheelDiameter) : kDefaultWheelDiameter;
    return FormatFloatDot(QStringLiteral("0.00"), diameter);
}

} // namespace

cKranWheelChain::cKranWheelChain(cBase3DObject* parent, cPropertyList* properties)
    : cGroup(parent, properties), m_keys(properties, QStringLiteral("WheelChain."))
{
    Clear();
    m_keys.SetColor(QStringLiteral("Chain.Color"), kChainColor);
    m_keys.SetColor(QStringLiteral("Chain.Center.Color"), kChainCenterColor);
}

QString cKranWheelChain::GetClassName() const
{
    return QStringLiteral("cKranWheelChain");
}

void cKranWheelChain::Clear()
{
    SetType(-1);
    m_keys.SetDoubles({"ChainLength", "ChainAxles", "ChainWidth", "ChainHeight", "ChainWidthBetween",
                       "WheelWidth"},
                      0.0);
    SetAxlesCount(0);
    SetUseOutriggerbaseWidth(false);
    m_axleDistances.clear();
}

void cKranWheelChain::ReadData(const QStringList* items)
{
    if (items == nullptr)
        return;
    m_axleDistances.clear();
    SetType(velmarond::ReadRecordStyle(*items, -1));
    if (GetType() == Wheels)
        ReadAxles(*items);
    else if (GetType() == Crawler)
        ReadChains(*items);
}

void cKranWheelChain::ReadAxles(const QStringList& items)
{
    int count = 0;
    velmarond::ReadRecordWholeNumber(items, 2, count);
    SetAxlesCount(count);
    int last = static_cast<int>(items.size()) - 1;
    // The editor closes the list with an empty value.
    if (last >= kFirstDistance && items.at(last).trimmed().isEmpty())
        --last;
    for (int i = kFirstDistance; i <= last; ++i) {
        double distance = 0.0;
        velmarond::ReadRecordNumber(items, i, distance);
        m_axleDistances.push_back(distance);
    }
}

void cKranWheelChain::ReadChains(const QStringList& items)
{
    static const QStringList sizes = {QStringLiteral("ChainLength"), QStringLiteral("ChainAxles"),
                                      QStringLiteral("ChainWidth"), QStringLiteral("ChainHeight"),
                                      QStringLiteral("ChainWidthBetween")};
    velmarond::ReadRecordKeys(items, 2, m_keys, sizes, velmarond::InvalidNumber::Zero);
    int flag = 0;
    if (velmarond::ReadRecordWholeNumber(items, 2 + static_cast<int>(sizes.size()), flag))
        SetUseOutriggerbaseWidth(flag != 0);
}

void cKranWheelChain::ReadWheelWidth(const QStringList* items)
{
    double diameter = GetWheelWidth();
    if (items != nullptr && velmarond::ReadRecordNumber(*items, 1, diameter, velmarond::InvalidNumber::Zero))
        SetWheelWidth(diameter);
}

QString cKranWheelChain::WriteData(const velmarond::IFormFields* form, const QStringList& axleCells,
                                   int databaseUnit, bool* ok) const
{
    if (ok != nullptr)
        *ok = false;
    if (form == nullptr || form->FormRole() != velmarond::IFormFields::Role::CraneRecordEditor)
        return QString();
    const QStringList gear = RunningGearValues(*form, axleCells);
    QString diameter = form->FieldText(QStringLiteral("edtWheelWidth"));
    if (diameter.trimmed().isEmpty())
        diameter = DefaultWheelDiameter(databaseUnit);
    QString text;
    const bool written = (gear.isEmpty() || velmarond::AppendTypedRecord(text, QStringLiteral("RA"), gear))
        && velmarond::AppendTypedRecord(text, QStringLiteral("RD"), {diameter});
    if (ok != nullptr)
        *ok = written;
    return written ? text : QString();
}

double cKranWheelChain::GetAxleDistance(int i) const
{
    if (i < 0 || i >= GetAxleDistanceCount())
        return 0.0;
    return m_axleDistances[static_cast<size_t>(i)];
}

int cKranWheelChain::GetAxleDistanceCount() const
{
    return static_cast<int>(m_axleDistances.size());
}

double cKranWheelChain::GetAxlePosition(int i) const
{
    const cPropertyList* list = m_keys.List();
    double x = list->GetDouble(QStringLiteral("Chassis.RotationCenter"))
        - list->GetDouble(QStringLiteral("Chassis.Length"));
    for (int k = 0; k <= i; ++k)
        x += GetAxleDistance(k);
    return x;
}

int cKranWheelChain::GetType() const { return m_keys.Integer(QStringLiteral("Type")); }
void cKranWheelChain::SetType(int type) { m_keys.SetInteger(QStringLiteral("Type"), type); }

int cKranWheelChain::GetAxlesCount() const
{
    // Also a count copied in from elsewhere stays a loop bound the views can afford.
    return std::clamp(m_keys.Integer(QStringLiteral("AxlesCount")), 0, kMaxAxles);
}

void cKranWheelChain::SetAxlesCount(int count)
{
    m_keys.SetInteger(QStringLiteral("AxlesCount"), std::clamp(count, 0, kMaxAxles));
}

double cKranWheelChain::GetWheelWidth() const { return m_keys.Double(QStringLiteral("WheelWidth")); }
void cKranWheelChain::SetWheelWidth(double diameter) { m_keys.SetDouble(QStringLiteral("WheelWidth"), diameter); }
double cKranWheelChain::GetChainLength() const { return m_keys.Double(QStringLiteral("ChainLength")); }
void cKranWheelChain::SetChainLength(double length) { m_keys.SetDouble(QStringLiteral("ChainLength"), length); }
double cKranWheelChain::GetChainAxles() const { return m_keys.Double(QStringLiteral("ChainAxles")); }
void cKranWheelChain::SetChainAxles(double x) { m_keys.SetDouble(QStringLiteral("ChainAxles"), x); }
double cKranWheelChain::GetChainWidth() const { return m_keys.Double(QStringLiteral("ChainWidth")); }
void cKranWheelChain::SetChainWidth(double width) { m_keys.SetDouble(QStringLiteral("ChainWidth"), width); }
double cKranWheelChain::GetChainHeight() const { return m_keys.Double(QStringLiteral("ChainHeight")); }
void cKranWheelChain::SetChainHeight(double height) { m_keys.SetDouble(QStringLiteral("ChainHeight"), height); }

double cKranWheelChain::GetChainWidthBetween() const
{
    const double stored = m_keys.Double(QStringLiteral("ChainWidthBetween"));
    if (!GetUseOutriggerbaseWidth())
        return stored;
    const double spread = GetOutriggerbaseLength();
    const double between = spread - 2.0 * GetChainWidth();
    return spread < 0.0 || between < 0.0 ? stored : between;
}

void cKranWheelChain::SetChainWidthBetween(double width)
{
    m_keys.SetDouble(QStringLiteral("ChainWidthBetween"), width);
}

bool cKranWheelChain::GetUseOutriggerbaseWidth() const
{
    return m_keys.Bool(QStringLiteral("UseOutriggerbaseWidth"));
}

void cKranWheelChain::SetUseOutriggerbaseWidth(bool use)
{
    m_keys.SetBool(QStringLiteral("UseOutriggerbaseWidth"), use);
}

double cKranWheelChain::GetOutriggerbaseLength() const
{
    return m_keys.List()->GetDouble(QStringLiteral("Outriggerbase.Length"));
}

void cKranWheelChain::Build3D()
{
    // The 3D shape of this part is not modelled yet: a rebuild leaves the
    // group empty.
    cGroup::Clear();
    Update();
}
