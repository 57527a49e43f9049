/*
 * Keeps a crane's chassis as values in the shared property list and turns them into side and top
 * views, a 3D part, editor fields and a database record. The type steers the rest: it picks the
 * value names of a record, the editor page and the faces to paint, so it is settled before the
 * values that depend on it. Both views go through GetOutline, which gives turned plan points in
 * pixels; the side view paints with their x and takes its rows from the heights. Turning changes
 * the stored angle alone, while the drawing calls are given the angle to draw.
 */
#include "crane/undercarriage/cKranChassis.h"

#include "app/cOptions.h"
#include "core/DegreeMath.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/EditFormFields.h"
#include "crane/core/PlanRotation.h"
#include "crane/undercarriage/CarrierUnit.h"
#include "crane/undercarriage/ChassisBody.h"
#include "crane/undercarriage/ViewPixels.h"
#include "platform/TCanvas.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <QList>
#include <QMap>
#include <algorithm>
#include <vector>

namespace {

using velmarond::TruncToInt;

constexpr TColor kDefaultFill = 0xC0C0C0;
constexpr double kFullTurn = 360.0;
// Depth of the nose bevel and of the cab's sloped faces (metres).
constexpr double kBevel = 0.4;
// The nose bevel's edge lies this share of the body height below the top.
constexpr double kBevelShare = 0.6;

// The heights of a side face, as screen rows.
enum class Level { Ground, Deck, Top, Bevel };
// When a face looks at the viewer.
enum class Facing { Front, Rear, Step, CabFrontSlope, CabRearSlope, SideP1P2, SideP0P3 };

// One corner of a side face. Its screen x is that of the turned outline point and its row comes
// from SideLevels::Row, so one table serves every heading: turning the chassis moves the points
// sideways and leaves the rows as they are.
struct Corner
{
    int point;  // the outline point whose x the corner takes
    Level level;
};

struct SideFace
{
    Facing facing;
    std::vector<Corner> corners;
};

using L = Level;
using F = Facing;

// The faces of each shape in painting order.
const std::vector<SideFace>& SideFaces(int type)
{
    static const std::vector<SideFace> none;
    // Points 4 and 5 end the high front part, where the body drops from Top to Deck, and 6 and 7
    // are the upper edge of the sloped nose. The corners run round each face in order; swapping
    // two would make the polygon cross itself.
    static const std::vector<SideFace> stepped = {
        {F::Front, {{1, L::Ground}, {1, L::Bevel}, {6, L::Top}, {7, L::Top}, {0, L::Bevel}, {0, L::Ground}}},
        {F::Rear, {{2, L::Deck}, {2, L::Ground}, {3, L::Ground}, {3, L::Deck}}},
        {F::Step, {{4, L::Deck}, {4, L::Top}, {5, L::Top}, {5, L::Deck}}},
        {F::SideP1P2,
         {{1, L::Ground}, {2, L::Ground}, {2, L::Deck}, {4, L::Deck}, {4, L::Top}, {6, L::Top}, {1, L::Bevel}}},
        {F::SideP0P3,
         {{0, L::Ground}, {3, L::Ground}, {3, L::Deck}, {5, L::Deck}, {5, L::Top}, {7, L::Top}, {0, L::Bevel}}},
    };
    // The cab stands on the deck along the P1-P2 side. Points 4, 6, 10 and 8 run over its outer
    // side from front to rear and 5, 7, 11 and 9 over its inner side; 4, 5, 8 and 9 lie at deck
    // level, the other four at the top.
    static const std::vector<SideFace> driverCab = {
        {F::Front, {{1, L::Ground}, {1, L::Deck}, {0, L::Deck}, {0, L::Ground}}},
        {F::Rear, {{2, L::Deck}, {2, L::Ground}, {3, L::Ground}, {3, L::Deck}}},
        {F::CabFrontSlope, {{4, L::Deck}, {5, L::Deck}, {7, L::Top}, {6, L::Top}}},
        {F::CabRearSlope, {{8, L::Deck}, {9, L::Deck}, {11, L::Top}, {10, L::Top}}},
        {F::SideP1P2,
         {{1, L::Ground}, {2, L::Ground}, {2, L::Deck}, {8, L::Deck}, {10, L::Top}, {6, L::Top}, {4, L::Deck},
          {1, L::Deck}}},
        {F::SideP0P3, {{0, L::Ground}, {3, L::Ground}, {3, L::Deck}, {0, L::Deck}}},
        // The cab's inner side, seen across the deck.
        {F::SideP0P3, {{9, L::Deck}, {5, L::Deck}, {7, L::Top}, {11, L::Top}}},
    };
    // The stepped body with an upright front: the front face and both sides reach Top at points 0
    // and 1. It must not name points 6 and 7, which GetOutline does not fill for this type.
    static const std::vector<SideFace> crawlerStepped = {
        {F::Front, {{1, L::Ground}, {1, L::Top}, {0, L::Top}, {0, L::Ground}}},
        {F::Rear, {{2, L::Deck}, {2, L::Ground}, {3, L::Ground}, {3, L::Deck}}},
        {F::Step, {{4, L::Deck}, {4, L::Top}, {5, L::Top}, {5, L::Deck}}},
        {F::SideP1P2, {{1, L::Ground}, {2, L::Ground}, {2, L::Deck}, {4, L::Deck}, {4, L::Top}, {1, L::Top}}},
        {F::SideP0P3, {{0, L::Ground}, {3, L::Ground}, {3, L::Deck}, {5, L::Deck}, {5, L::Top}, {0, L::Top}}},
    };
    switch (type) {
    case cKranChassis::Stepped:
        return stepped;
    case cKranChassis::DriverCab:
        return driverCab;
    case cKranChassis::CrawlerStepped:
        return crawlerStepped;
    default:
        return none;
    }
}

// Decides from the turned plan whether a face looks at the viewer, who stands on the side of
// greater y. At angle 0 the front end lies to the left and P1 and P2 have the greater y, so the
// P1-P2 side shows, while P0 and P1 share one x. The strict comparisons drop such edge-on faces,
// and a side needs both its ends nearer than those of the opposite side.
bool Faces(Facing facing, const cKranChassis::Outline& P)
{
    switch (facing) {
    case F::Front:
        return P[0].x() < P[1].x();
    case F::Rear:
        return P[3].x() > P[2].x();
    case F::Step:
        return P[5].x() > P[4].x();
    case F::CabFrontSlope:
        return P[5].x() < P[4].x();
    case F::CabRearSlope:
        return P[9].x() > P[8].x();
    case F::SideP1P2:
        return P[1].y() > P[0].y() && P[2].y() > P[3].y();
    case F::SideP0P3:
        return P[0].y() > P[1].y() && P[3].y() > P[2].y();
    }
    return false;
}

// The screen rows of the side view's levels.
struct SideLevels
{
    int ground = 0;  // the underside, ground clearance above the ground line
    int deck = 0;
    int top = 0;
    // Filled for each type that has a table of faces, but asked for by the Stepped faces alone.
    int bevel = 0;

    int Row(Level level) const
    {
        switch (level) {
        case L::Ground:
            return ground;
        case L::Deck:
            return deck;
        case L::Top:
            return top;
        case L::Bevel:
            return bevel;
        }
        return ground;
    }
};

void DrawLine(TCanvas& canvas, QPoint from, QPoint to)
{
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}

// A plain box: its full length as one rectangle and the corner edge
// nearest to the viewer.
void DrawBoxSide(TCanvas& canvas, const cKranChassis::Outline& P, const SideLevels& rows, int edgeBottom)
{
    // The rectangle spans the smallest to the greatest x of the four corners, whatever the
    // heading. The nearest corner is the one with the greatest y, and >= lets the later one win a
    // tie: with P1 and P2 level, the edge falls on P2.
    int least = P[0].x();
    int greatest = least;
    int nearest = 0;
    for (int i = 0; i < 4; ++i) {
        least = std::min(least, P[i].x());
        greatest = std::max(greatest, P[i].x());
        if (P[i].y() >= P[nearest].y())
            nearest = i;
    }
    canvas.Polygon({{least, rows.ground}, {least, rows.top}, {greatest, rows.top}, {greatest, rows.ground}});
    DrawLine(canvas, {P[nearest].x(), edgeBottom}, {P[nearest].x(), rows.top});
}

} // namespace

cKranChassis::cKranChassis(cBase3DObject* parent, cPropertyList* properties)
    : cGroup(parent, properties), m_keys(properties, QStringLiteral("Chassis."))
{
    SetAngle(0.0);
    Reset();
}

// RotationCenter is zeroed with the sizes, yet no list in DBValueNames holds it, so
// LoadFromDBSection does not bring it back. After a reset it has to be set again through
// SetRotationCenter.
void cKranChassis::Reset()
{
    SetType(-1);
    SetColorFill(kDefaultFill);
    m_keys.SetDoubles({"Length", "Width", "Height", "HeightBetween", "LengthBetween",
                       "DriverCabDepth", "LengthFront", "LengthBack", "GroundClearance",
                       "RotationCenter"},
                      0.0);
}

// These lists fix the order in which a record is read, the order of the editor's edits and the
// order of the text FromEditForm makes. Adding, dropping or moving a name therefore shifts all
// three together, and existing records must still fit it.
const QStringList& cKranChassis::DBValueNames(int type)
{
    static const QStringList none;
    static const QStringList stepped = {QStringLiteral("Length"),        QStringLiteral("Width"),
                                        QStringLiteral("Height"),        QStringLiteral("HeightBetween"),
                                        QStringLiteral("LengthBetween"), QStringLiteral("GroundClearance")};
    static const QStringList box = {QStringLiteral("Length"), QStringLiteral("Width"),
                                    QStringLiteral("Height"), QStringLiteral("GroundClearance")};
    static const QStringList driverCab = {
        QStringLiteral("Length"),         QStringLiteral("Width"),       QStringLiteral("Height"),
        QStringLiteral("HeightBetween"),  QStringLiteral("DriverCabDepth"), QStringLiteral("LengthFront"),
        QStringLiteral("LengthBack"),     QStringLiteral("GroundClearance")};
    switch (type) {
    case Stepped:
    case CrawlerStepped:
        return stepped;
    case Box:
    case CrawlerBox:
        return box;
    case DriverCab:
        return driverCab;
    default:
        return none;
    }
}

// The type is stored first because it picks the names for the remaining items, which start at item
// 2, after the key and the type. A box record has no HeightBetween, so the value is copied from
// Height; the outrigger code reads "Chassis.HeightBetween" to place its beams and jacks and needs
// it for boxes too.
void cKranChassis::LoadFromDBSection(const QStringList* fields)
{
    if (fields == nullptr)
        return;
    SetType(velmarond::ReadRecordStyle(*fields, -1));
    const int type = GetType();
    velmarond::ReadRecordKeys(*fields, 2, m_keys, DBValueNames(type), velmarond::InvalidNumber::Zero);
    // A box has one top.
    if (type == Box || type == CrawlerBox)
        SetHeightBetween(GetHeight());
}

// Joins "edt", the type and the edit's own name: Length of type 1 gives "edt1ChassisLength",
// HeightBetween of type 0 gives "edt0ChassisBetweenHeight". The result has one name for each entry
// of DBValueNames in the same order. A value name without an entry in the map would give just
// "edt1", so a new value needs one here too.
QStringList cKranChassis::EditFieldNames(int type)
{
    // The page's edits carry the value names, some under their captions.
    static const QMap<QString, QString> controls = {
        {QStringLiteral("Length"), QStringLiteral("ChassisLength")},
        {QStringLiteral("Width"), QStringLiteral("ChassisWidth")},
        {QStringLiteral("Height"), QStringLiteral("ChassisHeight")},
        {QStringLiteral("HeightBetween"), QStringLiteral("ChassisBetweenHeight")},
        {QStringLiteral("LengthBetween"), QStringLiteral("ChassisBetweenLength")},
        {QStringLiteral("DriverCabDepth"), QStringLiteral("ChassisCapDriverWidth")},
        {QStringLiteral("LengthFront"), QStringLiteral("ChassisLengthFront")},
        {QStringLiteral("LengthBack"), QStringLiteral("ChassisLengthBack")},
        {QStringLiteral("GroundClearance"), QStringLiteral("GroundClearance")},
    };
    QStringList names;
    for (const QString& value : DBValueNames(type))
        names << QStringLiteral("edt%1%2").arg(type).arg(controls.value(value));
    return names;
}

// Edits and values are paired by index, which holds because EditFieldNames walks the DBValueNames
// list of the same type. The type is chosen before the numbers are written, so the window's type
// handler has run by the time the edits are filled.
void cKranChassis::ToEditForm(velmarond::IEditableFormFields* form) const
{
    if (!velmarond::IsCraneRecordEditor(form))
        return;
    velmarond::SetFieldNumber(*form, QStringLiteral("edtRotationCenterFromBack"), GetRotationCenter());
    form->SetFieldColor(QStringLiteral("pnlChassisColor"), GetColorFill());
    const int type = GetType();
    velmarond::ChooseFieldItem(*form, QStringLiteral("cboChassisType"), type);
    const QStringList values = DBValueNames(type);
    const QStringList edits = EditFieldNames(type);
    for (int k = 0; k < values.size(); ++k)
        velmarond::SetFieldNumber(*form, edits[k], m_keys.Double(values[k]));
}

// Works from the form alone and changes nothing in the chassis: the type comes from the choice on
// the form, not from the stored key. The type's number goes first and the texts of its page follow
// in record order. An empty result with *ok still true means that no type was chosen, so a caller
// needs *ok to tell this from a refused text; ok itself may be null.
QString cKranChassis::FromEditForm(const velmarond::IFormFields* form, bool* ok) const
{
    if (ok != nullptr)
        *ok = true;
    if (!velmarond::IsCraneRecordEditor(form))
        return QString();
    const int type = form->FieldItemIndex(QStringLiteral("cboChassisType"));
    if (type < Stepped || type > CrawlerStepped)
        return QString();
    QStringList texts{QString::number(type)};
    for (const QString& edit : EditFieldNames(type))
        texts << form->FieldText(edit);
    QString text;
    if (!velmarond::AppendTypedRecord(text, QStringLiteral("UW"), texts) && ok != nullptr)
        *ok = false;
    return text;
}

// With a step of 10, an angle of 5 would become -5 and is set to 350, the same angle that a turn
// from 0 gives.
void cKranChassis::RotateLeft(const cOptions& options)
{
    const double step = options.GetMoveChassisAngle();
    double angle = GetAngle() - step;
    if (angle < 0.0)
        angle = kFullTurn - step;
    SetAngle(angle);
}

// With a step of 10, both 350 and 355 end at 0. The >= keeps 360 itself from being stored, so a
// heading has one value and not two.
void cKranChassis::RotateRight(const cOptions& options)
{
    double angle = GetAngle() + options.GetMoveChassisAngle();
    if (angle >= kFullTurn)
        angle = 0.0;
    SetAngle(angle);
}

// This and the accessors below go through m_keys, which puts "Chassis." before the name. The class
// keeps no copy of a value, so a change made directly in the property list shows at the next call,
// and a misspelt name here would address another key.
int cKranChassis::GetType() const { return m_keys.Integer(QStringLiteral("Type")); }
void cKranChassis::SetType(int type) { m_keys.SetInteger(QStringLiteral("Type"), type); }
double cKranChassis::GetAngle() const { return m_keys.Double(QStringLiteral("Angle")); }
void cKranChassis::SetAngle(double degrees) { m_keys.SetDouble(QStringLiteral("Angle"), degrees); }
double cKranChassis::GetLength() const { return m_keys.Double(QStringLiteral("Length")); }
void cKranChassis::SetLength(double length) { m_keys.SetDouble(QStringLiteral("Length"), length); }
double cKranChassis::GetWidth() const { return m_keys.Double(QStringLiteral("Width")); }
void cKranChassis::SetWidth(double width) { m_keys.SetDouble(QStringLiteral("Width"), width); }
double cKranChassis::GetHeight() const { return m_keys.Double(QStringLiteral("Height")); }
void cKranChassis::SetHeight(double height) { m_keys.SetDouble(QStringLiteral("Height"), height); }
double cKranChassis::GetHeightBetween() const { return m_keys.Double(QStringLiteral("HeightBetween")); }

void cKranChassis::SetHeightBetween(double height)
{
    m_keys.SetDouble(QStringLiteral("HeightBetween"), height);
}

double cKranChassis::GetLengthBetween() const { return m_keys.Double(QStringLiteral("LengthBetween")); }

void cKranChassis::SetLengthBetween(double length)
{
    m_keys.SetDouble(QStringLiteral("LengthBetween"), length);
}

double cKranChassis::GetDriverCabDepth() const { return m_keys.Double(QStringLiteral("DriverCabDepth")); }

void cKranChassis::SetDriverCabDepth(double depth)
{
    m_keys.SetDouble(QStringLiteral("DriverCabDepth"), depth);
}

double cKranChassis::GetLengthFront() const { return m_keys.Double(QStringLiteral("LengthFront")); }
void cKranChassis::SetLengthFront(double length) { m_keys.SetDouble(QStringLiteral("LengthFront"), length); }
double cKranChassis::GetLengthBack() const { return m_keys.Double(QStringLiteral("LengthBack")); }
void cKranChassis::SetLengthBack(double length) { m_keys.SetDouble(QStringLiteral("LengthBack"), length); }

double cKranChassis::GetGroundClearance() const
{
    return m_keys.Double(QStringLiteral("GroundClearance"));
}

void cKranChassis::SetGroundClearance(double clearance)
{
    m_keys.SetDouble(QStringLiteral("GroundClearance"), clearance);
}

double cKranChassis::GetRotationCenter() const
{
    return m_keys.Double(QStringLiteral("RotationCenter"));
}

void cKranChassis::SetRotationCenter(double distance)
{
    m_keys.SetDouble(QStringLiteral("RotationCenter"), distance);
}

TColor cKranChassis::GetColorFill() const { return m_keys.Color(QStringLiteral("Color.Fill")); }
void cKranChassis::SetColorFill(TColor color) { m_keys.SetColor(QStringLiteral("Color.Fill"), color); }

// Lays the points out unturned, front end to the left, and then turns each about (cx, cy), so the
// slewing centre stays put at any angle. With a length of 200 pixels, a slewing distance of 80 and
// cx 500, the front lies at 500 - 120 = 380 and the rear at 580. Lengths become whole pixels
// before they are combined: a width of 51 pixels gives a half of 25 and is drawn 50 wide.
void cKranChassis::GetOutline(Outline& points, double scale, int cx, int cy, double sine, double cosine,
                              int databaseUnit) const
{
    using velmarond::ViewPixels;
    const int type = GetType();
    if (type < Stepped || type > CrawlerStepped)
        return;
    const int Lp = ViewPixels(GetLength(), scale);
    const int RCp = ViewPixels(GetRotationCenter(), scale);
    const int half = ViewPixels(GetWidth(), scale) / 2;
    const int Gp = ViewPixels(velmarond::FixedLength(kBevel, databaseUnit), scale);
    const double xF = cx - static_cast<double>(Lp - RCp);
    const double xR = static_cast<double>(cx) + RCp;
    const double yA = static_cast<double>(cy) - half;
    const double yB = static_cast<double>(cy) + half;

    struct PlanPoint
    {
        double x, y;
    };
    std::array<PlanPoint, 12> plan{{{xF, yA}, {xF, yB}, {xR, yB}, {xR, yA}}};
    // Index of the next free entry after the four corners. The cab's eight points bring it to 12,
    // the full size of the array, so a shape with more points needs a longer Outline.
    size_t count = 4;
    const auto add = [&](double px, double py) { plan[count++] = {px, py}; };
    if (type == Stepped || type == CrawlerStepped) {
        const int LBtp = ViewPixels(GetLengthBetween(), scale);
        add(xF + LBtp, yB);
        add(xF + LBtp, yA);
        if (type == Stepped) {
            add(xF + Gp, yB);
            add(xF + Gp, yA);
        }
    } else if (type == DriverCab) {
        const int LFp = ViewPixels(GetLengthFront(), scale);
        const int LBkp = ViewPixels(GetLengthBack(), scale);
        const double yC = yB - ViewPixels(GetDriverCabDepth(), scale);
        // Base and top of the front slope, then base and top of the rear one. With xF 380, xR 580,
        // front and back distances of 20 and 100 and a slope of 8 pixels, the x values are 400,
        // 408, 480 and 472. This order gives points 4 to 11 the meaning that the face table and
        // DrawTop rely on.
        for (double cabX : {xF + LFp, xF + LFp + Gp, xR - LBkp, xR - LBkp - Gp}) {
            add(cabX, yB);
            add(cabX, yC);
        }
    }
    const velmarond::TPlanTurn turn{sine, cosine};
    for (size_t i = 0; i < count; ++i)
        points[i] = velmarond::PlanRotate(plan[i].x, plan[i].y, cx, cy, turn);
}

int cKranChassis::GetFrontDepth(double scale, int cx, int cy, double angle) const
{
    const int type = GetType();
    if (type < Stepped || type > CrawlerStepped)
        return 0;
    Outline points{};
    const velmarond::TPlanTurn turn = velmarond::TPlanTurn::ByAngle(angle);
    // The database unit can stay at its default here, because it affects the bevel and slope
    // points and not P0 and P1.
    GetOutline(points, scale, cx, cy, turn.Sine, turn.Cosine);
    return (points[0].y() + points[1].y()) / 2;
}

bool cKranChassis::DrawSide(TCanvas* canvas, double scale, double x, double y, double angle,
                            int databaseUnit) const
{
    using velmarond::ViewPixels;
    if (canvas == nullptr)
        return true;
    const velmarond::TPlanTurn turn = velmarond::TPlanTurn::ByAngle(angle);
    const int Hp = ViewPixels(GetHeight(), scale);
    const int HBp = ViewPixels(GetHeightBetween(), scale);
    const int GCp = ViewPixels(GetGroundClearance(), scale);
    canvas->Brush().SetColor(GetColorFill());
    Outline P{};
    // The outline supplies the x of the corners and, through Faces, which faces show; its y values
    // are not painted. For a type without a shape it stays all zero, and the empty face table then
    // paints nothing.
    GetOutline(P, scale, TruncToInt(x), TruncToInt(y), turn.Sine, turn.Cosine, databaseUnit);
    SideLevels rows;
    // Heights are measured up from the ground line, while screen rows grow downwards. With y 400,
    // a height of 100 and a clearance of 20 pixels, ground is 380, top is 300 and the bevel edge
    // is 300 + 0.6 * 80 = 348.
    rows.ground = TruncToInt(y - GCp);
    rows.deck = TruncToInt(y - HBp);
    rows.top = TruncToInt(y - Hp);
    rows.bevel = TruncToInt((y - Hp) + kBevelShare * (static_cast<double>(Hp) - GCp));

    const int type = GetType();
    // Boxes have no entries in SideFaces, so without this branch the loop below would leave them
    // unpainted.
    if (type == Box || type == CrawlerBox) {
        DrawBoxSide(*canvas, P, rows, TruncToInt(y - GCp - 1));
        return true;
    }
    for (const SideFace& face : SideFaces(type)) {
        if (!Faces(face.facing, P))
            continue;
        QList<QPoint> corners;
        for (const Corner& corner : face.corners)
            corners << QPoint(P[corner.point].x(), rows.Row(corner.level));
        canvas->Polygon(corners);
        // The nose's bevel edge across the front.
        if (type == Stepped && face.facing == F::Front)
            DrawLine(*canvas, {P[0].x(), rows.bevel}, {P[1].x(), rows.bevel});
    }
    return true;
}

// Fills the four corners first and draws the inner edges over them; the other way round the fill
// would cover the lines.
bool cKranChassis::DrawTop(TCanvas* canvas, double scale, double x, double y, double angle,
                           int databaseUnit) const
{
    const int type = GetType();
    if (canvas == nullptr || type < Stepped || type > CrawlerStepped)
        return true;
    const velmarond::TPlanTurn turn = velmarond::TPlanTurn::ByAngle(angle == kFullTurn ? 0.0 : angle);
    Outline P{};
    GetOutline(P, scale, TruncToInt(x), TruncToInt(y), turn.Sine, turn.Cosine, databaseUnit);
    canvas->Brush().SetColor(GetColorFill());
    canvas->Polygon({P[0], P[1], P[2], P[3]});
    switch (type) {
    case Stepped:
    case CrawlerStepped:
        // The edge where the body drops to the deck. A Stepped outline also holds P6 and P7 for
        // the nose, which this view does not draw.
        DrawLine(*canvas, P[4], P[5]);
        break;
    case DriverCab:
        // The cab's front and rear slopes and its inner side.
        DrawLine(*canvas, P[4], P[5]);
        DrawLine(*canvas, P[6], P[7]);
        DrawLine(*canvas, P[8], P[9]);
        DrawLine(*canvas, P[10], P[11]);
        DrawLine(*canvas, P[5], P[9]);
        break;
    default:
        canvas->Brush().SetColor(clWhite);
        break;
    }
    return true;
}

void cKranChassis::BuildGeometry()
{
    BuildGeometry(velmarond::ApplicationUnit());
}

// Clears the group before adding the part, so that repeated builds do not pile up. The part is
// tied to "Chassis.Color.Fill", the key SetColorFill writes, and the body goes into the group's
// vertex store, with Update called once it is complete.
void cKranChassis::BuildGeometry(int unit)
{
    Clear();
    cPart* part = AddPart(QStringLiteral("Chassis"), QStringLiteral("Chassis.Color.Fill"),
                          QStringLiteral("Color.Wireframe"));
    velmarond::BuildChassisBody(*this, *part, *GetVertexStore(), unit);
    Update();
}
