/*
 * Works out the length and angle of each sling rope from the numbers in the dialog's fields and,
 * the other way round, the rigging height from a rope length or angle the user enters. Both
 * directions read the fields through ReadInputs and treat a rope as the long side of a right
 * triangle, with HorizontalDistance giving its base r and the rigging height its upright v.
 * CalculateRopes fills the rope table from the heights. ApplyRopeEdit solves for v and writes only
 * the height label, so CalculateRopes has to run afterwards for the table to follow.
 */
#include "crane/load/cRopeCalculation.h"

#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "crane/load/IRiggingFields.h"
#include "crane/load/RiggingDimensions.h"

#include <cmath>

namespace {

constexpr int kCylinderLoad = 1;
constexpr int kConeLoad = 5;

// In type 6, ropes 1 to 4 run from the traverse to the load and 5 and 6 from the traverse to the
// hook. A type without ropes, or an unknown one such as -1, gives 0, and CalculateRopes then
// leaves the table untouched.
int RopeCount(int riggingType)
{
    switch (riggingType) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 5: return 2;
    case 6: return 6;
    default: return 0;
    }
}

// The legs from the traverse to the hook: their horizontal distance is a
// length of the traverse itself.
bool IsTraverseLeg(int riggingType, int rope)
{
    return (riggingType == 5 && rope <= 2) || (riggingType == 6 && rope >= 5);
}

float Diff(float a, float b)
{
    return std::fabs(a - b);
}

float Root(float x)
{
    return float(SafeSqrt(double(x)));
}

float Horizontal(float dx, float dz)
{
    return Root(dx * dx + dz * dz);
}

// The rope is vertical or horizontal: no height gives that angle.
bool IsFlatOrUpright(float angle)
{
    // The remainder lies between -90 and 90: 180 and 360 give 0, while 270 gives -90, hence the
    // absolute value.
    const float rest = std::remainder(angle, 180.0f);
    return rest == 0.0f || std::fabs(rest) == 90.0f;
}

} // namespace

cRopeCalculation::cRopeCalculation(velmarond::IRiggingFields& fields) : m_fields(fields) {}

QString cRopeCalculation::RopeLengthLabel(int rope)
{
    // ApplyRopeEdit takes the rope number from the character at index 7, right after "lblRope", so
    // the digit must stay there.
    return QStringLiteral("lblRope%1Length").arg(rope);
}

QString cRopeCalculation::RopeAngleLabel(int rope)
{
    return QStringLiteral("lblRope%1Angle").arg(rope);
}

float cRopeCalculation::FieldValue(const QString& name) const
{
    return float(StrToFloatLocale(m_fields.FieldText(name)));
}

cRopeCalculation::Inputs cRopeCalculation::ReadInputs() const
{
    Inputs in;
    in.riggingType = m_fields.FieldItemIndex(QStringLiteral("cboRiggingType"));
    in.width = FieldValue(QStringLiteral("edtLoadWidth"));
    const int loadType = m_fields.FieldItemIndex(QStringLiteral("cboLoadType"));
    // The upright round shapes are as long as they are wide, so the length field is not read for
    // them.
    in.length = loadType == kCylinderLoad || loadType == kConeLoad
                    ? in.width
                    : FieldValue(QStringLiteral("edtLoadLength"));
    in.hookX = FieldValue(QStringLiteral("edtPosX"));
    in.hookZ = FieldValue(QStringLiteral("edtPosZ"));
    for (const QString& name : velmarond::RiggingDimensionNames(in.riggingType)) {
        const float value = FieldValue(velmarond::RiggingDimensionLabel(in.riggingType, name));
        // A name is one letter and one digit: "X3" goes to x[2], "L2" to l2.
        const int index = name.at(1).digitValue() - 1;
        switch (name.at(0).unicode()) {
        case 'X': in.x[index] = value; break;
        case 'Z': in.z[index] = value; break;
        case 'Y': (index == 0 ? in.y1 : in.y2) = value; break;
        case 'L': (index == 0 ? in.l1 : in.l2) = value; break;
        }
    }
    return in;
}

bool cRopeCalculation::HorizontalDistance(const Inputs& in, int rope, float& r)
{
    // Also turns away the -1 that ApplyRopeEdit passes for a label without a digit; r is then left
    // as it was.
    if (rope < 1 || rope > RopeCount(in.riggingType))
        return false;
    if (IsTraverseLeg(in.riggingType, rope)) {
        // The first leg reaches the traverse's left end, the second its
        // right end; taken as they stand, so they may be negative.
        r = rope % 2 == 1 ? in.l2 : in.l1 - in.l2;
        return true;
    }
    // Points 1 and 3 are measured from the reference end, 2 and 4 from the
    // far end; the legs of type 6 start at the traverse's ends instead of
    // the hook.
    float fromStart = in.hookX;
    float fromEnd = in.length - in.hookX;
    // With length 10, hookX 5, l1 6 and l2 2.5, the traverse spans 2.5 to 8.5 along the load,
    // which leaves 2.5 before it and 1.5 behind it.
    if (in.riggingType == 6) {
        fromStart = in.hookX - in.l2;
        fromEnd = in.length - (in.l1 + fromStart);
    }
    // At most 3 here, since ropes 5 and 6 of type 6 have already returned as traverse legs.
    const int i = rope - 1;
    const float along = rope % 2 == 1 ? fromStart : fromEnd;
    // Points 3 and 4 lie on the far side, except point 3 of type 2.
    const bool farSide = rope == 4 || (rope == 3 && in.riggingType != 2);
    const float across = farSide ? in.width - in.hookZ : in.hookZ;
    r = Horizontal(Diff(in.x[i], along), Diff(in.z[i], across));
    return true;
}

float cRopeCalculation::RopeHeight(const Inputs& in, int rope)
{
    if (in.riggingType == 5 || (in.riggingType == 6 && rope >= 5))
        return in.y2;
    return in.y1;
}

// Has to name the label of the same height that RopeHeight returns for this rope, or an edit would
// change a height the rope does not use.
QString cRopeCalculation::HeightLabel(int riggingType, int rope)
{
    switch (riggingType) {
    case 1:
    case 2:
    case 3:
        return velmarond::RiggingDimensionLabel(riggingType, QStringLiteral("Y1"));
    case 5:
        return QStringLiteral("lbl5_y2");
    case 6:
        return rope >= 5 ? QStringLiteral("lbl6_y2") : QStringLiteral("lbl6_y1");
    default:
        return QString();
    }
}

void cRopeCalculation::WriteZeroRow(int rope)
{
    m_fields.SetFieldText(RopeAngleLabel(rope), FormatFloat(QStringLiteral("0.0"), 0.0));
    m_fields.SetFieldText(RopeLengthLabel(rope), FormatFloat(QStringLiteral("0.00"), 0.0));
}

void cRopeCalculation::WriteRope(int rope, float r, float v)
{
    // The angle is measured from the vertical: r = 3 and v = 4 give 36.9 degrees and a length of
    // 5.00. v must not be 0, which CalculateRopes checks before the call.
    const float angle = float(ArcTanDeg(double(r / v)));
    const float length = Root(r * r + v * v);
    // Sizes beyond single precision leave no rope rather than "INF".
    if (!std::isfinite(angle) || !std::isfinite(length)) {
        WriteZeroRow(rope);
        return;
    }
    m_fields.SetFieldText(RopeAngleLabel(rope), FormatFloat(QStringLiteral("0.0"), double(angle)));
    m_fields.SetFieldText(RopeLengthLabel(rope), FormatFloat(QStringLiteral("0.00"), double(length)));
}

bool cRopeCalculation::ResetRopesIfZero(float height)
{
    if (height != 0.0f)
        return false;
    for (int rope = 1; rope <= kRopeCount; ++rope)
        m_fields.SetFieldText(RopeLengthLabel(rope), FormatFloat(QStringLiteral("0.00"), 0.0));
    for (int rope = 1; rope <= kRopeCount; ++rope)
        m_fields.SetFieldText(RopeAngleLabel(rope), FormatFloat(QStringLiteral("0.0"), 0.0));
    return true;
}

void cRopeCalculation::CalculateRopes()
{
    const Inputs in = ReadInputs();
    const int count = RopeCount(in.riggingType);
    if (count == 0)
        return;
    // Type 6 has two heights: each leaves its own ropes at zero when it is 0.
    if (in.riggingType == 6)
        ResetRopesIfZero(0.0f);
    else if (ResetRopesIfZero(RopeHeight(in, 1)))
        return;
    for (int rope = 1; rope <= count; ++rope) {
        const float v = RopeHeight(in, rope);
        float r = 0.0f;
        if (v != 0.0f && HorizontalDistance(in, rope, r))
            WriteRope(rope, r, v);
    }
}

bool cRopeCalculation::ApplyRopeEdit(const QString& currentLabel)
{
    if (!currentLabel.startsWith(QLatin1String("lblRope")))
        return false;
    const Inputs in = ReadInputs();
    const int rope = currentLabel.size() > 7 ? currentLabel.at(7).digitValue() : -1;
    float r = 0.0f;
    if (!HorizontalDistance(in, rope, r))
        return false;
    const float entered = FieldValue(currentLabel);
    float v = 0.0f;
    if (currentLabel.contains(QLatin1String("Length"))) {
        // An entered length of 5 over r = 3 gives a height of 4.
        v = Root(entered * entered - r * r);
    } else if (currentLabel.contains(QLatin1String("Angle"))) {
        if (IsFlatOrUpright(entered))
            return false;
        // Inverse of the angle in WriteRope, so 45 degrees gives a height equal to r.
        v = r / float(TanDeg(double(entered)));
    } else {
        return false;
    }
    if (!std::isfinite(v))
        return false;
    // The height is rounded to two decimals, so the recalculated rope can differ from the entry:
    // 88 degrees at r = 3 gives 0.10, which comes back as 88.1.
    m_fields.SetFieldText(HeightLabel(in.riggingType, rope), FormatFloat(QStringLiteral("0.00"), double(v)));
    return true;
}
