#include "crane/superstructure/cKranSuperstructure.h"

#include "app/ErrorLog.h"
#include "core/cPropertyList.h"
#include "crane/core/IFormFields.h"
#include "crane/core/CraneRecord.h"
#include "crane/superstructure/PartRecord.h"
#include "crane/superstructure/SuperstructureRecordWriter.h"
#include "crane/superstructure/cKranSuperstructureBase.h"
#include "crane/superstructure/cKranSuperstructureCab.h"
#include "crane/superstructure/cKranSuperstructureSuspension.h"
#include "platform/Beep.h"


namespace {
constexpr TColor kDefaultFill = 0x808080;
constexpr int kLengthCount = 6;
constexpr int kBodyWithStrip = 1;
constexpr int kBox = 2;
constexpr int kBuiltFromParts = 3;
} // namespace

cKranSuperstructure::cKranSuperstructure(cBase3DObject* parent, cPropertyList* properties)
    : cGroup(parent, properties),
      m_keys(properties, QStringLiteral("Superstructure.")),
      m_cab(std::make_unique<cKranSuperstructureCab>(properties)),
      m_base(std::make_unique<cKranSuperstructureBase>(properties)),
      m_suspension(std::make_unique<cKranSuperstructureSuspension>(properties))
{
    Reset();
    SetAngle(0.0);
    SetCounterweight(-1.0);
}

cKranSuperstructure::~cKranSuperstructure()
{
    m_cab.reset();
    m_base.reset();
    m_suspension.reset();
    Counterweights.clear();
}

void cKranSuperstructure::Reset()
{
    SetColorFill(kDefaultFill);
    SetBaseHeight(0.0);
    SetType(-1);
    m_keys.SetDoubles({"Length1", "Length2", "Length3", "Length4", "Length5", "Length6", "RotationRadius"}, 0.0);
    Counterweights.clear();
    m_base->Reset();
    m_cab->Reset();
    m_suspension->Reset();
}

void cKranSuperstructure::getFromDBFields(const QStringList* items)
{
    if (items == nullptr || items->isEmpty())
        return;
    const QString& key = items->at(0);
    if (key == QLatin1String("OW")) {
        ReadBodyRecord(*items);
    } else if (key == QLatin1String("OWBase")) {
        m_base->getFromDBFields(items);
    } else if (key == QLatin1String("OWCab")) {
        m_cab->getFromDBFields(items);
    } else if (key == QLatin1String("OWSuspension")) {
        m_suspension->getFromDBFields(items);
    } else if (key == QLatin1String("OWCounterweight")) {
        cKranSuperstructureCounterweight counterweight(m_keys.List());
        if (counterweight.getFromDBFields(items))
            Counterweights.push_back(counterweight);
    }
}

void cKranSuperstructure::ReadBodyRecord(const QStringList& items)
{
    int type = 0;
    if (!velmarond::ReadPartRecordType(&items, QStringLiteral("OW"), type))
        return;
    SetType(type);
    switch (type) {
    case kBodyWithStrip:
        velmarond::ReadRecordKeys(items, 2, m_keys,
                                  {"Length1", "Length2", "Length3", "Length4", "Length5", "Length6",
                                   "RotationRadius"},
                                  velmarond::InvalidNumber::Zero);
        // The full-width block is never longer than the driver's-side strip.
        if (GetLength2() < GetLength1()) {
            const double length1 = GetLength1();
            SetLength1(GetLength2());
            SetLength2(length1);
        }
        break;
    case kBox:
        velmarond::ReadRecordKeys(items, 2, m_keys, {"Length1", "Length2", "Length3", "Length4", "RotationRadius"},
                                  velmarond::InvalidNumber::Zero);
        break;
    case kBuiltFromParts:
        velmarond::ReadRecordKeys(items, 2, m_keys, {"BaseHeight"}, velmarond::InvalidNumber::Zero);
        break;
    default:
        break;
    }
}

QString cKranSuperstructure::WriteDBFields(const velmarond::IFormFields* form, bool* ok) const
{
    QString text;
    const bool written = form != nullptr && form->FormRole() == velmarond::IFormFields::Role::CraneRecordEditor
        && velmarond::WriteSuperstructureRecords(*form, Counterweights, text);
    if (ok != nullptr)
        *ok = written;
    return text;
}

int cKranSuperstructure::FindCounterweight() const
{
    const double inUse = GetCounterweight();
    for (std::size_t i = 0; i < Counterweights.size(); ++i) {
        if (Counterweights[i].Weight == inUse)
            return static_cast<int>(i);
    }
    return -1;
}

double cKranSuperstructure::GetRotationRadius() const
{
    if (GetType() == kBuiltFromParts) {
        const int index = FindCounterweight();
        if (index >= 0)
            return Counterweights[static_cast<std::size_t>(index)].GetRotationRadius();
    }
    return m_keys.Double(QStringLiteral("RotationRadius"));
}

void cKranSuperstructure::SetRotationRadius(double radius)
{
    m_keys.SetDouble(QStringLiteral("RotationRadius"), radius);
}

void cKranSuperstructure::RotateUp(double step) { Slew(velmarond::SlewDirection::Up, step); }
void cKranSuperstructure::RotateDown(double step) { Slew(velmarond::SlewDirection::Down, step); }

void cKranSuperstructure::Slew(velmarond::SlewDirection direction, double step)
{
    const QString workingArea = m_keys.List()->GetString(QStringLiteral("Chart.WorkingArea"));
    const velmarond::SlewStepResult result = velmarond::SlewStep(direction, GetAngle(), step, workingArea);
    SetAngle(result.Angle);
    if (result.MalformedCode && workingArea != m_loggedWorkingArea) {
        WriteErrorLog(QStringLiteral("cKranSuperstructure: malformed working area \"%1\"").arg(workingArea));
        m_loggedWorkingArea = workingArea;
    }
    if (result.Beep)
        velmarond::Beep();
}

int cKranSuperstructure::GetType() const { return m_keys.Integer(QStringLiteral("Type")); }
void cKranSuperstructure::SetType(int type) { m_keys.SetInteger(QStringLiteral("Type"), type); }
double cKranSuperstructure::GetBaseHeight() const { return m_keys.Double(QStringLiteral("BaseHeight")); }
void cKranSuperstructure::SetBaseHeight(double height) { m_keys.SetDouble(QStringLiteral("BaseHeight"), height); }
double cKranSuperstructure::GetAngle() const { return m_keys.Double(QStringLiteral("Angle")); }
void cKranSuperstructure::SetAngle(double degrees) { m_keys.SetDouble(QStringLiteral("Angle"), degrees); }

double cKranSuperstructure::GetCounterweight() const
{
    return m_keys.Double(QStringLiteral("Counterweight"));
}

void cKranSuperstructure::SetCounterweight(double weight)
{
    m_keys.SetDouble(QStringLiteral("Counterweight"), weight);
}

TColor cKranSuperstructure::GetColorFill() const { return m_keys.Color(QStringLiteral("Color.Fill")); }

void cKranSuperstructure::SetColorFill(TColor color)
{
    m_keys.SetColor(QStringLiteral("Color.Fill"), color);
}

double cKranSuperstructure::GetLength(int index) const
{
    return m_keys.NumberedDouble(QStringLiteral("Length"), index, kLengthCount);
}

void cKranSuperstructure::SetLength(int index, double value)
{
    m_keys.SetNumberedDouble(QStringLiteral("Length"), index, kLengthCount, value);
}

void cKranSuperstructure::Build3D()
{
    // The 3D shape of this part is not modelled yet: a rebuild leaves the
    // group empty.
    Clear();
    Update();
}
