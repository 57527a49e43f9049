/*
 * Holds the crane's outriggers as property values plus a list of building-set outriggers, and
 * turns them into database records, bearing areas, 2D views and 3D parts. The type selects the
 * record layout and the way the beams are built, and the stored length is the spread in use: it
 * picks the matching building-set entries and sets how far the other beams reach. Pad values are
 * kept once for the set and passed on to the four single pads. The 2D views are drawn by helper
 * objects made for each call, while BuildGeometry refills two parts, one for beams and feet and
 * one for pads.
 */
#include "crane/undercarriage/cKranOutriggerbase.h"

#include "core/DegreeMath.h"
#include "core/cPropertyList.h"
#include "crane/core/CraneRecord.h"
#include "core/LineDirection.h"
#include "crane/undercarriage/CarrierUnit.h"
#include "crane/undercarriage/OutriggerBeam.h"
#include "crane/undercarriage/OutriggerSideView.h"
#include "crane/undercarriage/OutriggerTopView.h"
#include "crane/undercarriage/OutriggerViewSizes.h"
#include "crane/undercarriage/ViewPixels.h"
#include "platform/TCanvas.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kDefaultPadColor = 0xC0C0C0;
constexpr double kPi = 3.141592653589793;
// A foot plate without a given size is drawn this size (metres).
constexpr double kDefaultFootSize = 0.6;
// 3D sizes (metres): the beams' tops below the chassis deck, half a beam's
// width and height, a foot plate's thickness, and the jacks.
constexpr double kBeamBelowDeck = 0.1;
constexpr double kHalfBeam = 0.15;
constexpr double kFootPlate = 0.05;
constexpr double kJackThickness = 0.1;
constexpr int kJackSides = 8;

// A size a plate can bear on: finite and above 0.
bool IsBearingSize(double size)
{
    return std::isfinite(size) && size > 0.0;
}

// Takes the sizes the shape needs and ignores the rest, so a circle does not fail for want of a
// width. A rectangle of 2 by 1.5 gives 3, a circle of diameter 0.8 gives 0.4 * 0.4 * pi, about
// 0.503.
double ShapeArea(int shape, double length, double width, double diameter)
{
    switch (shape) {
    case cOutriggerPad::Rectangular:
        return IsBearingSize(length) && IsBearingSize(width) ? length * width : 0.0;
    case cOutriggerPad::Circular:
        return IsBearingSize(diameter) ? (diameter * 0.5) * (diameter * 0.5) * kPi : 0.0;
    default:
        return 0.0;
    }
}

// Area of a rectangular (0) or circular (1) plate; other shapes bear
// nothing, and neither do a size that is not above 0 (two negative sides
// would multiply to a real-looking area) nor sizes whose area overflows:
// a pressure under them would look safe.
double PlateArea(int shape, double length, double width, double diameter)
{
    const double area = ShapeArea(shape, length, width, diameter);
    return std::isfinite(area) ? area : 0.0;
}

// A stored size of 0 or less counts as not given. The default is converted to the database's unit,
// because the stored sizes are in that unit and the two must be interchangeable for the caller.
double EffectiveFootSize(double stored, int databaseUnit)
{
    return stored > 0.0 ? stored : velmarond::FixedLength(kDefaultFootSize, databaseUnit);
}

// Corners of a rectangle of half sides (halfLength, halfWidth) about the
// centre, each truncated, turned about the centre.
QList<QPoint> TurnedRectangle(double cx, double cy, int halfLength, int halfWidth,
                              const velmarond::TPlanTurn& turn)
{
    using velmarond::TruncToInt;
    // The edges are cut to whole pixels before the turn: with cx 100.5 and a half length of 10
    // they lie at 90 and 110. The corners are then returned in order round the rectangle, as a
    // polygon needs them.
    const int left = TruncToInt(cx - halfLength);
    const int right = TruncToInt(cx + halfLength);
    const int top = TruncToInt(cy - halfWidth);
    const int bottom = TruncToInt(cy + halfWidth);
    return {velmarond::PlanRotate(left, top, cx, cy, turn), velmarond::PlanRotate(left, bottom, cx, cy, turn),
            velmarond::PlanRotate(right, bottom, cx, cy, turn), velmarond::PlanRotate(right, top, cx, cy, turn)};
}

void CircleAround(TCanvas& canvas, double cx, double cy, int radius)
{
    using velmarond::TruncToInt;
    canvas.Ellipse(TruncToInt(cx - radius), TruncToInt(cy - radius), TruncToInt(cx + radius),
                   TruncToInt(cy + radius));
}

} // namespace

cKranOutriggerbase::cKranOutriggerbase(cBase3DObject* parent, cPropertyList* properties)
    : cGroup(parent, properties),
      FrontLeft(properties, QStringLiteral("FrontLeft")),
      FrontRight(properties, QStringLiteral("FrontRight")),
      BackLeft(properties, QStringLiteral("BackLeft")),
      BackRight(properties, QStringLiteral("BackRight")),
      m_keys(properties, QStringLiteral("Outriggerbase."))
{
    // These values are written here and left alone by Reset, so the chosen spread, pads and foot
    // plates outlast the loading of another crane's records. A length of -1 stands for no spread
    // chosen.
    SetLength(-1.0);
    SetYOffset(0.0);
    SetWheelYOffset(0.0);
    SetPadsType(cOutriggerPad::Rectangular);
    SetPadsLength(0.0);
    SetPadsWidth(0.0);
    SetPadsDiameter(0.0);
    SetPadsHeight(0.0);
    SetPadsColor(kDefaultPadColor);
    SetFootType(-1);
    SetFootLength(0.0);
    SetFootWidth(0.0);
    Reset();
}

// Clears what the AS and OTG records bring, apart from the type, which stays until the next AS
// record or SetType. Pointers obtained from GetCurrentOutriggers are invalid afterwards.
void cKranOutriggerbase::Reset()
{
    m_keys.SetDoubles({"Angle", "Length1_1", "Length1_2", "Length2_1", "Length2_2"}, 0.0);
    Outriggers.clear();
}

// Names in record order for each type; they serve reading and writing alike, so a change here
// alters both. The types without an entry, among them NoOutriggers and BuildingSet, have a record
// that holds the type alone.
const QStringList& cKranOutriggerbase::ASValueNames(int type)
{
    static const QStringList none;
    static const QStringList straight = {QStringLiteral("Length1_1"), QStringLiteral("Length1_2"),
                                         QStringLiteral("Length2_1"), QStringLiteral("Length2_2")};
    static const QStringList swingOut = {QStringLiteral("Angle"), QStringLiteral("Length1_1"),
                                         QStringLiteral("Length1_2")};
    // Type 3 keeps the front pivot distance before the rear beam.
    static const QStringList swingOutFront = {QStringLiteral("Angle"), QStringLiteral("Length1_2"),
                                              QStringLiteral("Length1_1"), QStringLiteral("Length2_1")};
    switch (type) {
    case Straight:
    case Sloped:
        return straight;
    case SwingOut:
        return swingOut;
    case SwingOutFront:
        return swingOutFront;
    default:
        return none;
    }
}

// Item 0 decides what the record is, and other keys are ignored. An AS record overwrites the
// values of the one before, but each OTG record appends an outrigger, so loading a crane twice
// without a Reset between would double the list.
void cKranOutriggerbase::LoadFromDBSection(const QStringList* items)
{
    if (items == nullptr || items->isEmpty())
        return;
    const QString& key = items->at(0);
    if (key == QLatin1String("AS")) {
        ReadASRecord(*items);
    } else if (key == QLatin1String("OTG")) {
        cOutrigger outrigger;
        outrigger.LoadFromDBSection(items);
        Outriggers.push_back(outrigger);
    }
}

void cKranOutriggerbase::ReadASRecord(const QStringList& items)
{
    // The type has to be stored before the next line, which asks for it to choose the value names.
    SetType(velmarond::ReadRecordStyle(items, -1));
    velmarond::ReadRecordKeys(items, 2, m_keys, ASValueNames(GetType()), velmarond::InvalidNumber::Zero);
}

// Works on a text of its own and returns it only on success, so a refused record cannot leave a
// partial text with the caller. An empty text with *ok true means that no type was chosen; ok may
// be null.
QString cKranOutriggerbase::WriteDBSection(int type, const QStringList& fieldTexts, bool* ok) const
{
    QString text;
    const bool written = AppendASRecord(text, type, fieldTexts);
    if (ok != nullptr)
        *ok = written;
    return written ? text : QString();
}

bool cKranOutriggerbase::AppendASRecord(QString& text, int type, const QStringList& fieldTexts) const
{
    // No type chosen: no record, and nothing wrong.
    if (type < NoOutriggers || type > BuildingSet)
        return true;
    QStringList values = {QString::number(type)};
    // The number of fields comes from the type, not from the caller's list. QStringList::value
    // gives an empty text past the end, so a list that is too short yields empty fields and a
    // longer one is cut off.
    for (int k = 0; k < ASValueNames(type).size(); ++k)
        values << fieldTexts.value(k);
    if (!velmarond::AppendTypedRecord(text, QStringLiteral("AS"), values))
        return false;
    // The dimensions of a building set are in its OTG records, which follow the AS record. They
    // are taken from the outriggers held here and not from fieldTexts.
    if (type == BuildingSet) {
        for (const cOutrigger& outrigger : Outriggers)
            text += outrigger.GetDBText();
    }
    return true;
}

// Filters the list by the spread in use. The pointers lead into Outriggers and hold only until
// that vector changes, so use them at once and do not keep them across a load or a Reset.
std::vector<const cOutrigger*> cKranOutriggerbase::GetCurrentOutriggers() const
{
    std::vector<const cOutrigger*> current;
    const double length = GetLength();
    for (const cOutrigger& outrigger : Outriggers) {
        if (outrigger.BelongsTo(length))
            current.push_back(&outrigger);
    }
    return current;
}

double cKranOutriggerbase::GetPadArea() const
{
    return PlateArea(GetPadsType(), GetPadsLength(), GetPadsWidth(), GetPadsDiameter());
}

double cKranOutriggerbase::GetFootArea() const
{
    // A round foot plate gives its diameter as its length.
    return PlateArea(GetFootType(), GetFootLength(), GetFootWidth(), GetFootLength());
}

// The pad decides when it has an area, otherwise the foot plate does. GetFootArea uses the stored
// sizes and not the default ones made for drawing, so with neither given the result is 0, which a
// caller must not divide by.
double cKranOutriggerbase::GetBearingArea() const
{
    const double pad = GetPadArea();
    return pad > 0.0 ? pad : GetFootArea();
}

// A pad of 0.5 by 0.5 under a foot of 0.6 by 0.6 gives 0.25 < 0.36 and so true. A pad without an
// area counts as absent and not as too small.
bool cKranOutriggerbase::IsPadSmallerThanFoot() const
{
    const double pad = GetPadArea();
    return pad > 0.0 && pad < GetFootArea();
}

double cKranOutriggerbase::GetEffectiveFootLength(int databaseUnit) const
{
    return EffectiveFootSize(GetFootLength(), databaseUnit);
}

double cKranOutriggerbase::GetEffectiveFootWidth(int databaseUnit) const
{
    return EffectiveFootSize(GetFootWidth(), databaseUnit);
}

// The one place that lists the single pads; the setters for the whole set reach them through it.
std::array<cOutriggerPad*, 4> cKranOutriggerbase::Pads()
{
    return {&FrontLeft, &FrontRight, &BackLeft, &BackRight};
}

template <class T>
void cKranOutriggerbase::FollowPads(T oldValue, T newValue, T (cOutriggerPad::*get)() const,
                                    void (cOutriggerPad::*set)(T))
{
    for (cOutriggerPad* pad : Pads()) {
        // A pad changed on its own keeps its value.
        if ((pad->*get)() == oldValue)
            (pad->*set)(newValue);
    }
}

void cKranOutriggerbase::SetFollowedPadValue(const QString& name, double value,
                                             double (cOutriggerPad::*get)() const,
                                             void (cOutriggerPad::*set)(double))
{
    // The old value has to be read before the new one is stored; otherwise the pads would be
    // compared with the new value and those still on the old one would stay behind.
    const double old = m_keys.Double(name);
    m_keys.SetDouble(name, value);
    FollowPads(old, value, get, set);
}

bool cKranOutriggerbase::DrawSide(TCanvas* canvas, double scale, double x, double y, double angle,
                                  int wheelOffset, bool behind, int databaseUnit) const
{
    if (canvas == nullptr)
        return true;
    // The view object refers to this outrigger base and takes the placement for a single drawing,
    // so nothing of it is kept between calls.
    const velmarond::OutriggerSideView view(*this, scale, x, y, angle, wheelOffset, databaseUnit);
    return view.Draw(*canvas, behind);
}

bool cKranOutriggerbase::DrawTop(TCanvas* canvas, double scale, double x, double y, double angle,
                                 int databaseUnit) const
{
    if (canvas == nullptr)
        return true;
    const velmarond::OutriggerTopView view(*this, scale, x, y, angle == 360.0 ? 0.0 : angle, databaseUnit);
    view.Draw(*canvas);
    return true;
}

void cKranOutriggerbase::DrawPadAndFoot(TCanvas* canvas, double scale, double cx, double cy, double angle,
                                        int databaseUnit) const
{
    DrawPadAndFoot(canvas, scale, cx, cy, velmarond::TPlanTurn::ByAngle(angle), databaseUnit);
}

// Paints the pad first and the foot plate on top of it, in the chassis colour; the reverse order
// would hide the foot under a larger pad. The two differ in their fallback: a pad that is not
// rectangular is drawn round, while a foot that is not circular, including the initial type -1, is
// drawn as a rectangle.
void cKranOutriggerbase::DrawPadAndFoot(TCanvas* canvas, double scale, double cx, double cy,
                                        const velmarond::TPlanTurn& turn, int databaseUnit) const
{
    using velmarond::ViewPixels;
    if (canvas == nullptr)
        return;
    canvas->Brush().SetColor(GetPadsColor());
    if (GetPadsType() == cOutriggerPad::Rectangular) {
        canvas->Polygon(TurnedRectangle(cx, cy, ViewPixels(GetPadsLength() * 0.5, scale),
                                        ViewPixels(GetPadsWidth() * 0.5, scale), turn));
    } else {
        CircleAround(*canvas, cx, cy, ViewPixels(GetPadsDiameter() * 0.5, scale));
    }
    canvas->Brush().SetColor(GetChassisColorFill());
    // Half the foot's length, which for a round foot is its radius, since its diameter is stored
    // as the length. The effective size is used, so a foot without dimensions still shows.
    const int halfLength = ViewPixels(GetEffectiveFootLength(databaseUnit) * 0.5, scale);
    if (GetFootType() == cOutriggerPad::Circular) {
        CircleAround(*canvas, cx, cy, halfLength);
    } else {
        canvas->Polygon(TurnedRectangle(cx, cy, halfLength,
                                        ViewPixels(GetEffectiveFootWidth(databaseUnit) * 0.5, scale), turn));
    }
}

// Chassis values are read from the shared list under their full key, because m_keys would put
// "Outriggerbase." before the name. The chassis has to be loaded into the same list for these
// getters to give its sizes.
TColor cKranOutriggerbase::GetChassisColorFill() const
{
    return m_keys.List()->GetColor(QStringLiteral("Chassis.Color.Fill")).GetColor();
}

double cKranOutriggerbase::GetChassisWidth() const
{
    return m_keys.List()->GetDouble(QStringLiteral("Chassis.Width"));
}

double cKranOutriggerbase::GetChassisHeightBetween() const
{
    return m_keys.List()->GetDouble(QStringLiteral("Chassis.HeightBetween"));
}

int cKranOutriggerbase::GetType() const { return m_keys.Integer(QStringLiteral("Type")); }
void cKranOutriggerbase::SetType(int type) { m_keys.SetInteger(QStringLiteral("Type"), type); }
double cKranOutriggerbase::GetLength() const { return m_keys.Double(QStringLiteral("Length")); }
void cKranOutriggerbase::SetLength(double length) { m_keys.SetDouble(QStringLiteral("Length"), length); }
double cKranOutriggerbase::GetYOffset() const { return m_keys.Double(QStringLiteral("YOffset")); }
void cKranOutriggerbase::SetYOffset(double offset) { m_keys.SetDouble(QStringLiteral("YOffset"), offset); }

double cKranOutriggerbase::GetWheelYOffset() const
{
    return m_keys.Double(QStringLiteral("WheelYOffset"));
}

void cKranOutriggerbase::SetWheelYOffset(double offset)
{
    m_keys.SetDouble(QStringLiteral("WheelYOffset"), offset);
}

double cKranOutriggerbase::GetAngle() const { return m_keys.Double(QStringLiteral("Angle")); }
void cKranOutriggerbase::SetAngle(double degrees) { m_keys.SetDouble(QStringLiteral("Angle"), degrees); }
double cKranOutriggerbase::GetLength1_1() const { return m_keys.Double(QStringLiteral("Length1_1")); }
void cKranOutriggerbase::SetLength1_1(double length) { m_keys.SetDouble(QStringLiteral("Length1_1"), length); }
double cKranOutriggerbase::GetLength1_2() const { return m_keys.Double(QStringLiteral("Length1_2")); }
void cKranOutriggerbase::SetLength1_2(double length) { m_keys.SetDouble(QStringLiteral("Length1_2"), length); }
double cKranOutriggerbase::GetLength2_1() const { return m_keys.Double(QStringLiteral("Length2_1")); }
void cKranOutriggerbase::SetLength2_1(double length) { m_keys.SetDouble(QStringLiteral("Length2_1"), length); }
double cKranOutriggerbase::GetLength2_2() const { return m_keys.Double(QStringLiteral("Length2_2")); }
void cKranOutriggerbase::SetLength2_2(double length) { m_keys.SetDouble(QStringLiteral("Length2_2"), length); }

int cKranOutriggerbase::GetPadsType() const { return m_keys.Integer(QStringLiteral("PadsType")); }

// Type and diameter go to all four pads whatever they held, unlike length, width, height and
// colour, which spare a pad changed on its own.
void cKranOutriggerbase::SetPadsType(int type)
{
    m_keys.SetInteger(QStringLiteral("PadsType"), type);
    for (cOutriggerPad* pad : Pads())
        pad->SetType(type);
}

double cKranOutriggerbase::GetPadsDiameter() const
{
    return m_keys.Double(QStringLiteral("PadsDiameter"));
}

void cKranOutriggerbase::SetPadsDiameter(double diameter)
{
    m_keys.SetDouble(QStringLiteral("PadsDiameter"), diameter);
    for (cOutriggerPad* pad : Pads())
        pad->SetDiameter(diameter);
}

double cKranOutriggerbase::GetPadsLength() const { return m_keys.Double(QStringLiteral("PadsLength")); }

void cKranOutriggerbase::SetPadsLength(double length)
{
    SetFollowedPadValue(QStringLiteral("PadsLength"), length, &cOutriggerPad::GetLength,
                        &cOutriggerPad::SetLength);
}

double cKranOutriggerbase::GetPadsWidth() const { return m_keys.Double(QStringLiteral("PadsWidth")); }

void cKranOutriggerbase::SetPadsWidth(double width)
{
    SetFollowedPadValue(QStringLiteral("PadsWidth"), width, &cOutriggerPad::GetWidth,
                        &cOutriggerPad::SetWidth);
}

double cKranOutriggerbase::GetPadsHeight() const { return m_keys.Double(QStringLiteral("PadsHeight")); }

void cKranOutriggerbase::SetPadsHeight(double height)
{
    SetFollowedPadValue(QStringLiteral("PadsHeight"), height, &cOutriggerPad::GetHeight,
                        &cOutriggerPad::SetHeight);
}

TColor cKranOutriggerbase::GetPadsColor() const { return m_keys.Color(QStringLiteral("PadsColor")); }

void cKranOutriggerbase::SetPadsColor(TColor color)
{
    // The same order as in SetFollowedPadValue, written out because that helper handles doubles:
    // fetch the old colour, store the new one, then let the pads follow.
    const TColor old = GetPadsColor();
    m_keys.SetColor(QStringLiteral("PadsColor"), color);
    FollowPads(old, color, &cOutriggerPad::GetColor, &cOutriggerPad::SetColor);
}

int cKranOutriggerbase::GetFootType() const { return m_keys.Integer(QStringLiteral("Foot.Type")); }
void cKranOutriggerbase::SetFootType(int type) { m_keys.SetInteger(QStringLiteral("Foot.Type"), type); }
double cKranOutriggerbase::GetFootLength() const { return m_keys.Double(QStringLiteral("Foot.Length")); }

void cKranOutriggerbase::SetFootLength(double length)
{
    m_keys.SetDouble(QStringLiteral("Foot.Length"), length);
}

double cKranOutriggerbase::GetFootWidth() const { return m_keys.Double(QStringLiteral("Foot.Width")); }
void cKranOutriggerbase::SetFootWidth(double width) { m_keys.SetDouble(QStringLiteral("Foot.Width"), width); }

void cKranOutriggerbase::BuildGeometry()
{
    BuildGeometry(velmarond::ApplicationUnit());
}

// Rebuilds both parts from the stored values. They are added even when there is no spread, so the
// group then has two empty parts. The result does not follow later changes to the lengths or
// sizes, which need another call.
void cKranOutriggerbase::BuildGeometry(int unit)
{
    Clear();
    // The pads' part takes its colour from this key and not from "PadsColor", so the colour is
    // copied across at each build; a colour set afterwards reaches the part with the next build.
    m_keys.List()->SetColor(QStringLiteral("OutriggerbasePad.Color.Fill"), GetPadsColor());
    cPart* beams = AddPart(QStringLiteral("Outriggerbase.Fill"), QStringLiteral("Chassis.Color.Fill"),
                           QStringLiteral("Color.Wireframe"));
    cPart* pads = AddPart(QStringLiteral("OutriggerbasePads.Fill"), QStringLiteral("OutriggerbasePad.Color.Fill"),
                          QStringLiteral("Color.Wireframe"));
    // No spread chosen (-1), or none to reach: nothing to build.
    if (GetLength() > 0.0) {
        // A building set brings its own dimensions for each leg and gets neither foot plates nor
        // pads here. The other types share the path through GetArms.
        if (GetType() == BuildingSet)
            AddBuildingSet(*beams);
        else
            AddArms(*beams, *pads, unit);
    }
    Update();
}

// Gives each beam as a centre line from the chassis side to the foot, with x along the crane and z
// across it. With a spread of 6 and a chassis width of 2.5, the root lies at z 1.25 and the end at
// 3.0, a reach of 1.75. A type without beams gives an empty list, and then no feet or pads are
// built either.
std::vector<cKranOutriggerbase::Arm> cKranOutriggerbase::GetArms(int databaseUnit) const
{
    const double halfSpread = GetLength() / 2;
    const double halfWidth = GetChassisWidth() / 2;
    const double top = GetChassisHeightBetween() - velmarond::FixedLength(kBeamBelowDeck, databaseUnit);
    const auto straight = [&](double x, double side, double endY) {
        return Arm{cVector3D(x, top, side * halfWidth), cVector3D(x, endY, side * halfSpread)};
    };
    // The end moves along x by the offset while its z still reaches half the spread, so swinging a
    // beam changes where the foot stands but not the spread.
    const auto swung = [&](double x, double offset, double side) {
        return Arm{cVector3D(x, top, side * halfWidth), cVector3D(x + offset, top, side * halfSpread)};
    };
    const std::optional<double> off = velmarond::SwingOutOffset(halfSpread - halfWidth, GetAngle());
    switch (GetType()) {
    case Straight:
    case Sloped: {
        // A sloped beam runs down to half a beam's height above the underside of the feet, which
        // lies at -GetWheelYOffset(). With a metric unit and an offset of 0.3 that is 0.15 - 0.3 =
        // -0.15. The other types stay level at top and leave the rest of the height to the jacks.
        const double endY = GetType() == Sloped
                                ? velmarond::FixedLength(kHalfBeam, databaseUnit) - GetWheelYOffset()
                                : top;
        return {straight(GetLength1_1(), 1, endY), straight(-GetLength1_2(), 1, endY),
                straight(GetLength2_1(), -1, endY), straight(-GetLength2_2(), -1, endY)};
    }
    case SwingOut:
        // Beams within a degree of the carrier's axis reach no spread.
        if (!off)
            return {};
        // Here Length1_2 is the distance towards +x and Length1_1 the one towards -x, the reverse
        // of the straight types. The offset changes sign with the end, so the two pairs swing away
        // from each other when it is positive.
        return {swung(GetLength1_2(), *off, 1), swung(-GetLength1_1(), -*off, 1),
                swung(GetLength1_2(), *off, -1), swung(-GetLength1_1(), -*off, -1)};
    case SwingOutFront:
        // The two beams at +x are straight and do not depend on the angle, so they remain when the
        // swinging pair at -x has no valid offset.
        if (!off)
            return {straight(GetLength2_1(), 1, top), straight(GetLength1_1(), -1, top)};
        return {straight(GetLength2_1(), 1, top), swung(-GetLength1_2(), -*off, 1),
                straight(GetLength1_1(), -1, top), swung(-GetLength1_2(), -*off, -1)};
    default:
        return {};
    }
}

void cKranOutriggerbase::AddArms(cPart& beams, cPart& pads, int databaseUnit)
{
    const std::vector<Arm> arms = GetArms(databaseUnit);
    // The foot's place in plan is passed as a 2D vector whose y holds the 3D z; AddPadAndFoot
    // unpacks it the same way.
    for (const Arm& arm : arms)
        AddPadAndFoot(cVector2D(arm.end.x, arm.end.z), beams, pads, databaseUnit);
    const double h = velmarond::FixedLength(kHalfBeam, databaseUnit);
    for (const Arm& arm : arms)
        AddBeam(arm.root, arm.end, beams, h);
}

// Builds four legs for each outrigger of the current spread, mirrored across the crane's long
// axis. WidthFront and WidthBack are used directly as z of the feet, so they count from the centre
// line and are not halved. The left lengths go towards -x, the right ones towards +x.
void cKranOutriggerbase::AddBuildingSet(cPart& beams)
{
    const double halfWidth = GetChassisWidth() / 2;
    const double lift = GetWheelYOffset();
    for (const cOutrigger* o : GetCurrentOutriggers()) {
        // Half the thickness, as AddBeam expects. With a thickness of 0.3, Height1 1.0, Height2
        // 0.2 and no lift, the root is at 1.0, the knee at 1.2 and the foot end at 0.3.
        const double h = o->Thickness / 2;
        const double rootY = o->Height1 - lift;
        const double footY = 2 * h - lift;
        const double kneeY = o->Height1 + o->Height2 - lift;
        const Arm legs[] = {
            {cVector3D(-o->LengthLeft1, rootY, halfWidth), cVector3D(-o->LengthLeft2, footY, o->WidthFront)},
            {cVector3D(-o->LengthLeft1, rootY, -halfWidth), cVector3D(-o->LengthLeft2, footY, -o->WidthFront)},
            {cVector3D(o->LengthRight1, rootY, halfWidth), cVector3D(o->LengthRight2, footY, o->WidthBack)},
            {cVector3D(o->LengthRight1, rootY, -halfWidth), cVector3D(o->LengthRight2, footY, -o->WidthBack)},
        };
        for (const Arm& leg : legs) {
            // The knee is found in plan on the line from root to foot, placed by Middle, and gets
            // its own height afterwards. Its y is the 3D z, hence the order of the arguments in
            // the next step.
            const cVector2D knee = PointTowards(cVector2D(leg.root.x, leg.root.z), cVector2D(leg.end.x, leg.end.z),
                                                o->Middle);
            const cVector3D k(knee.x, kneeY, knee.y);
            AddBeam(leg.root, k, beams, h);
            AddBeam(k, leg.end, beams, h);
        }
    }
}

// Stacks the parts under one beam end around level g: the foot plate stands on it, the pad hangs
// below it and the jack reaches from the deck down to the plate. With a metric unit, a wheel
// offset of 0.3 and a pad height of 0.1, the plate fills -0.3 to -0.25 and the pad -0.3 to -0.4.
void cKranOutriggerbase::AddPadAndFoot(const cVector2D& point, cPart& beams, cPart& pads, int databaseUnit)
{
    cVertex& v = *GetVertexStore();
    const double x = point.x;
    const double z = point.y;
    const double fl = GetEffectiveFootLength(databaseUnit) / 2;
    const double fw = GetEffectiveFootWidth(databaseUnit) / 2;
    const double g = -GetWheelYOffset();
    const double t = velmarond::FixedLength(kFootPlate, databaseUnit);
    const int both = cPart::BothListsCode;
    if (GetFootType() == cOutriggerPad::Circular) {
        beams.AddCylinder(both, v.AddVertex(x - fl, g + t, z + fl), v.AddVertex(x + fl, g, z - fl));
    } else {
        const int corner = v.AddVertex(x - fl, g + t, z + fw);
        beams.AddCuboid(both, corner, v.AddVertex(x + fl, g, z - fw));
        // The two diagonals across the plate's upper face, in the wireframe list alone, so the
        // filled view does not show them.
        beams.AddLines(cPart::WireframeListCode, corner, v.AddVertex(x + fl, g + t, z - fw));
        beams.AddLines(cPart::WireframeListCode, v.AddVertex(x + fl, g + t, z + fw),
                       v.AddVertex(x - fl, g + t, z - fw));
    }
    // Sloped beams come down to the foot by themselves; the others end near deck height and need a
    // jack to bridge the gap.
    if (GetType() != Sloped) {
        beams.AddRoundLine(both, v.AddVertex(x, GetChassisHeightBetween(), z), v.AddVertex(x, g + t, z),
                           velmarond::FixedLength(kJackThickness, databaseUnit), false, kJackSides);
    }
    const double height = GetPadsHeight();
    if (GetPadsType() == cOutriggerPad::Rectangular) {
        const double pl = GetPadsLength() / 2;
        const double pw = GetPadsWidth() / 2;
        // A pad with a zero or negative size is left out, as it would give a flat or inverted
        // body. The foot has no such test because its effective sizes are above 0.
        if (pl > 0.0 && pw > 0.0 && height > 0.0)
            pads.AddCuboid(both, v.AddVertex(x - pl, g, z + pw), v.AddVertex(x + pl, g - height, z - pw));
    } else {
        const double r = GetPadsDiameter() / 2;
        if (r > 0.0 && height > 0.0)
            pads.AddCylinder(both, v.AddVertex(x - r, g, z + r), v.AddVertex(x + r, g - height, z - r));
    }
}

void cKranOutriggerbase::AddBeam(const cVector3D& a, const cVector3D& b, cPart& part, double h)
{
    velmarond::AddOutriggerBeam(part, *GetVertexStore(), a, b, h);
}
