#include "crane/superstructure/cKranSuperstructureBase.h"

#include "crane/core/CraneRecord.h"

namespace {
constexpr int kBlock = 1;
constexpr int kChamferedBlock = 2;
constexpr int kRoundedBlock = 3;
} // namespace

cKranSuperstructureBase::cKranSuperstructureBase(cPropertyList* properties)
    : SuperstructurePart(properties, QStringLiteral("Superstructure.Base."))
{
    Reset();
}

void cKranSuperstructureBase::Reset()
{
    SetType(0);
    m_keys.SetDoubles({"PositionX", "PositionY", "Width", "Width2", "Length", "Length2", "Height"}, 0.0);
}

void cKranSuperstructureBase::getFromDBFields(const QStringList* items)
{
    int type = 0;
    if (!ReadRecordType(items, QStringLiteral("OWBase"), type))
        return;
    // Item 2 stays empty in the written record.
    if (type == kBlock || type == kRoundedBlock)
        velmarond::ReadRecordKeys(*items, 3, m_keys, {"PositionX", "PositionY", "Width", "Length", "Height"},
                                  velmarond::InvalidNumber::Zero);
    else if (type == kChamferedBlock)
        velmarond::ReadRecordKeys(*items, 3, m_keys,
                                  {"PositionX", "PositionY", "Width", "Length", "Height", "Width2", "Length2"},
                                  velmarond::InvalidNumber::Zero);
}

double cKranSuperstructureBase::GetWidth2() const { return m_keys.Double(QStringLiteral("Width2")); }
void cKranSuperstructureBase::SetWidth2(double value) { m_keys.SetDouble(QStringLiteral("Width2"), value); }
double cKranSuperstructureBase::GetLength() const { return m_keys.Double(QStringLiteral("Length")); }
void cKranSuperstructureBase::SetLength(double value) { m_keys.SetDouble(QStringLiteral("Length"), value); }
double cKranSuperstructureBase::GetLength2() const { return m_keys.Double(QStringLiteral("Length2")); }
void cKranSuperstructureBase::SetLength2(double value) { m_keys.SetDouble(QStringLiteral("Length2"), value); }
double cKranSuperstructureBase::GetHeight() const { return m_keys.Double(QStringLiteral("Height")); }
void cKranSuperstructureBase::SetHeight(double value) { m_keys.SetDouble(QStringLiteral("Height"), value); }
