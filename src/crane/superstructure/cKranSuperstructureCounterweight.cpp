/*
 * Holds the measures of a crane's counterweight and turns them into a text record, dialog fields,
 * a 2D top and side view and a 3D body. The style picks which measures count and which outline is
 * built, so nearly every method branches on it. The 2D path has a fixed order: CalculatePoints
 * lays out and turns the pixel points, and DrawTopView and DrawSideView then read them, so both
 * need a prior call with the same scale and centre. Build3D doesn't use those points; it derives
 * its own outline from the measures through GetOutline3D. A style outside the known range draws
 * nothing, but its record items are kept for writing back.
 */
#include "crane/superstructure/cKranSuperstructureCounterweight.h"

#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/EditFormFields.h"
#include "crane/superstructure/PartRecord.h"
#include "crane/superstructure/BodyFaces.h"
#include "crane/superstructure/SuperstructureGeometry.h"
#include "crane/superstructure/cPoly3DTree.h"
#include "core/cPropertyList.h"
#include "core/cVector2D.h"
#include "platform/TCanvas.h"
#include "scene/Glfunctions.h"
#include "scene/cGroup.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <algorithm>
#include <vector>

namespace {

using Counterweight = cKranSuperstructureCounterweight;
using Member = double Counterweight::*;

const QString kKey = QStringLiteral("OWCounterweight");
// Item 0 is the key and item 1 the style, so member i of RecordMembers sits at item 3 + i.
constexpr int kFirstValue = 3;     // item 2 stays empty
// Must match the null entry in RecordMembers: it has index 5, and 3 + 5 = 8. Moving a member ahead
// of it means changing this number too.
constexpr int kStackedItem = 8;

// A plain range test, so the known styles must keep consecutive values with CurvedSlab lowest and
// ChamferedBlock highest.
bool IsKnownStyle(int style)
{
    return style >= Counterweight::CurvedSlab && style <= Counterweight::ChamferedBlock;
}

// The members of the record from item 3 on, in item order; null stands for
// the stacked flag.
std::vector<Member> RecordMembers(int style)
{
    // These nine entries fill items 3 to 11 in each known style; the style's own measures start at
    // item 12. Reading and writing both walk this list, so its order is the record format, and
    // reordering it would misread stored records.
    std::vector<Member> members = {&Counterweight::Weight,  &Counterweight::PositionX,
                                   &Counterweight::PositionY, &Counterweight::Height,
                                   &Counterweight::Height2, nullptr,
                                   &Counterweight::StackLength, &Counterweight::StackHeight,
                                   &Counterweight::Width};
    switch (style) {
    case Counterweight::CurvedSlab:
        members.insert(members.end(), {&Counterweight::Radius1, &Counterweight::Radius2});
        break;
    case Counterweight::ArcBlock:
        members.insert(members.end(), {&Counterweight::Radius1, &Counterweight::Length1});
        break;
    case Counterweight::NotchedBlock:
        members.insert(members.end(), {&Counterweight::Radius1, &Counterweight::Radius2, &Counterweight::Width2,
                                       &Counterweight::Length1, &Counterweight::Length2});
        break;
    case Counterweight::Rectangle:
        members.push_back(&Counterweight::Length1);
        break;
    case Counterweight::ChamferedBlock:
        members.insert(members.end(), {&Counterweight::Width2, &Counterweight::Length1, &Counterweight::Length2,
                                       &Counterweight::Radius1});
        break;
    default:
        // An unknown style has no known layout, not even the common part, so nothing is read by
        // position.
        members.clear();
        break;
    }
    return members;
}

// The distance from the slewing axis back to where the arc of radius r
// (pixels) runs at lateral distance d from it; 0 where the arc does not
// reach that far.
double ChordOffset(int r, int d)
{
    // The product is formed in double, so large pixel radii can't overflow an int. With r = 50 and
    // d = 30 the offset is 40.
    return SafeSqrt(double(r) * r - double(d) * d);
}

// The x of that arc point: the difference is truncated, not the root.
int ArcX(int cx, int r, int d)
{
    // With cx = 100, r = 10 and d = 5 the root is 8.66, so 91.34 becomes 91; truncating the root
    // first would give 92.
    return velmarond::TruncToInt(cx - ChordOffset(r, d));
}

} // namespace

cKranSuperstructureCounterweight::cKranSuperstructureCounterweight(cPropertyList* properties)
    : m_properties(properties)
{
    Reset();
    // Reset leaves this flag alone, and CalculatePoints sets it just for the notched block, so it
    // needs a starting value here.
    NotchVisible = true;
}

// Clears the record's values but neither the laid-out points, NotchVisible nor the property list.
// The points therefore still show the earlier shape until a known style is laid out again.
void cKranSuperstructureCounterweight::Reset()
{
    Style = Empty;
    Weight = PositionX = PositionY = Height = Height2 = 0.0;
    StackLength = StackHeight = Width = Width2 = 0.0;
    Radius1 = Radius2 = Length1 = Length2 = 0.0;
    Stacked = false;
    m_unknownStyleItems.clear();
}

// Returns false, with nothing changed, when the items aren't a counterweight record. Otherwise the
// style is taken over and true returned, even for an unknown style or a short record. Measures
// that the style doesn't list keep their earlier values, since there is no Reset here.
bool cKranSuperstructureCounterweight::getFromDBFields(const QStringList* items)
{
    int style = Empty;
    if (!velmarond::ReadPartRecordType(items, kKey, style))
        return false;
    Style = style;
    m_unknownStyleItems.clear();
    // The items of an unknown style are kept from item 2 on, so that WriteDBFields can put them
    // back unread. If a single one isn't safe as record text they are all dropped, and just the
    // style is written.
    if (!IsKnownStyle(style)) {
        const QStringList rest = items->mid(2);
        if (style != Empty && std::all_of(rest.begin(), rest.end(), velmarond::IsRecordSafeText))
            m_unknownStyleItems = rest;
        return true;
    }
    const std::vector<Member> members = RecordMembers(style);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const int index = kFirstValue + static_cast<int>(i);
        // A short record ends the reading without an error; the measures past its end stay as they
        // were.
        if (index >= items->size())
            break;
        if (members[i] == nullptr) {
            int stacked = 0;
            velmarond::ReadRecordWholeNumber(*items, kStackedItem, stacked);
            // Any whole number other than 0 counts as stacked, while WriteDBFields puts out just 0
            // or 1.
            Stacked = stacked != 0;
        } else {
            velmarond::ReadRecordNumber(*items, index, this->*members[i], velmarond::InvalidNumber::Zero);
        }
    }
    return true;
}

// The counterpart of getFromDBFields, walking the same member list. A rectangle gives twelve
// values after the key: the style, the empty item 2, the nine common ones and Length1.
QString cKranSuperstructureCounterweight::WriteDBFields() const
{
    QStringList values{QString::number(Style)};
    if (IsKnownStyle(Style)) {
        values << QString();
        for (Member member : RecordMembers(Style)) {
            // The mask gives two decimals and a third if needed, so a measure finer than three
            // decimals doesn't survive writing and reading.
            values << (member == nullptr ? QString::number(Stacked ? 1 : 0)
                                         : FormatFloatDot(QStringLiteral("0.00#"), this->*member));
        }
    } else {
        // These items already begin with item 2, so no empty placeholder goes in front of them.
        values << m_unknownStyleItems;
    }
    return velmarond::JoinRecord(kKey, values);
}

// Copies the measures, style and unknown items, while the target keeps its own points, notch flag
// and property list. The target's points thus still belong to its old measures until its
// CalculatePoints runs.
void cKranSuperstructureCounterweight::AssignTo(cKranSuperstructureCounterweight& other) const
{
    // The target's own members go into a full copy, which then replaces the target whole. A member
    // added to the class is therefore copied by default, and has to be listed here if the target
    // should keep its own.
    cKranSuperstructureCounterweight copy(*this);
    copy.Points = other.Points;
    copy.NotchVisible = other.NotchVisible;
    copy.m_properties = other.m_properties;
    other = copy;
}

// The reach from the slewing axis: the farthest corner for the rectangle, the rear arc's radius
// for the other known styles, and 0 for an unknown one.
double cKranSuperstructureCounterweight::GetRotationRadius() const
{
    if (Style == Rectangle)
        return velmarond::FarCornerRadius(PositionX, PositionY, Width);
    return IsKnownStyle(Style) ? Radius1 : 0.0;
}

// The counterweight's rows in the side view: underside, top of the block
// and top of the stacked blocks (the block's top when not stacked).
struct cKranSuperstructureCounterweight::Rows
{
    int Bottom;
    int Top;
    int Stack;
};

// Which points play which part in the side view of the styles with a rear
// arc: the rear corners, the ends of the long sides, the stack points at
// the front and at the rear of each inner stack edge, and the ends of the
// front chamfers (styles 3 and 5).
struct cKranSuperstructureCounterweight::Corners
{
    // Before the turn A is the side at the smaller y and B the one at the larger y. After a half
    // turn they have swapped places on the canvas, which is why the face tests compare coordinates
    // instead of relying on the letters.
    int RearA, RearB;
    int SideA, SideB;
    int StackFrontA, StackRearA, StackFrontB, StackRearB;
    int ChamferA, ChamferB;  // -1 without chamfers
};

// The last four of the used points are the ends of the two inner stack edges in every known style,
// whether stacked or not; DrawTopView counts back from this number to find them.
int cKranSuperstructureCounterweight::UsedPoints() const
{
    switch (Style) {
    case CurvedSlab:
    case ArcBlock:
    case Rectangle: return 8;
    case NotchedBlock: return 12;
    case ChamferedBlock: return 10;
    default: return 0;
    }
}

// Lays the outline out unturned, with the rear towards smaller x, then turns it about (cx, cy).
// Every measure is converted to whole pixels first, so edges that share a measure meet exactly. An
// unknown style leaves the points untouched.
void cKranSuperstructureCounterweight::CalculatePoints(double scale, int cx, int cy, double angle)
{
    const int used = UsedPoints();
    if (used == 0)
        return;
    const auto pixels = [scale](double value) { return velmarond::ScaledPixels(value, scale); };
    const int px = pixels(PositionX);
    const int sl = pixels(StackLength);
    const int w = pixels(Width);
    const int w2 = pixels(Width2);
    const int r1 = pixels(Radius1);
    const int r2 = pixels(Radius2);
    const int l1 = pixels(Length1);
    const int l2 = pixels(Length2);
    const int h = w / 2;
    // The arc points are computed for a lateral distance of h on either side of the axis, which
    // fits a block centred on cy. That holds when PositionY is half of Width, as ReadForm sets it.
    const int upper = cy - pixels(PositionY);
    const int lower = upper + w;
    const int stackUpper = upper + sl;
    const int stackLower = lower - sl;
    auto& p = Points;
    // Where the inner stack edges meet the front: the front face, or the
    // chamfers when the stacked blocks are narrower than them.
    const auto chamferStackPoints = [&](int first) {
        // Reads p[1] and p[2], so those must be set, and still unturned, when this runs. If the
        // strip is narrower than the chamfer, the edge ends part of the way along it: sl = 5, w2 =
        // 20 and l2 = 8 give 5 / 20 * 8 = 2 pixels past p[1].
        int frontX = p[2].x();
        if (sl < w2)
            frontX = p[1].x() + (w2 > 0 ? velmarond::TruncToInt(double(sl) / w2 * l2) : 0);
        p[first] = QPoint(frontX, stackUpper);
        p[first + 1] = QPoint(ArcX(cx, r1, h - sl), stackUpper);
        p[first + 2] = QPoint(frontX, stackLower);
        p[first + 3] = QPoint(p[first + 1].x(), stackLower);
    };
    switch (Style) {
    case CurvedSlab:
        // Radius1 gives the rear corners p[0] and p[3], Radius2 the front ones p[1] and p[2].
        // PositionX plays no part in this style, as the radii alone fix its place.
        p[0] = QPoint(ArcX(cx, r1, h), upper);
        p[1] = QPoint(ArcX(cx, r2, h), upper);
        p[2] = QPoint(p[1].x(), lower);
        p[3] = QPoint(p[0].x(), lower);
        p[4] = QPoint(ArcX(cx, r2, h - sl), stackUpper);
        p[5] = QPoint(ArcX(cx, r1, h - sl), stackUpper);
        p[6] = QPoint(p[4].x(), stackLower);
        p[7] = QPoint(p[5].x(), stackLower);
        break;
    case ArcBlock:
        // The rear comes from Radius1 but the front from PositionX and Length1, so Length1 isn't
        // measured from the rear corners here.
        p[0] = QPoint(ArcX(cx, r1, h), upper);
        p[1] = QPoint(cx - px + l1, upper);
        p[2] = QPoint(p[1].x(), lower);
        p[3] = QPoint(p[0].x(), lower);
        p[4] = QPoint(p[1].x(), stackUpper);
        p[5] = QPoint(ArcX(cx, r1, h - sl), stackUpper);
        p[6] = QPoint(p[1].x(), stackLower);
        p[7] = QPoint(p[5].x(), stackLower);
        break;
    case NotchedBlock: {
        // The notch is the circle of Radius2 where it cuts the front face.
        const double front = ChordOffset(r1, h) - l1 - l2;
        // Half the width of the notch in the front face. With r1 = 50, h = 30, l1 = l2 = 5 the
        // face lies 40 - 10 = 30 behind the axis, and r2 = 34 gives the root of 1156 - 900, which
        // is 16. A circle that falls short of the face gives 0.
        const int e = velmarond::TruncToInt(SafeSqrt(double(r2) * r2 - front * front));
        p[0] = QPoint(ArcX(cx, r1, h), upper);
        p[1] = QPoint(p[0].x() + l1, upper);
        p[2] = QPoint(p[1].x() + l2, upper + w2);
        p[3] = QPoint(p[2].x(), cy - e);
        p[4] = QPoint(p[2].x(), cy + e);
        p[5] = QPoint(p[2].x(), lower - w2);
        p[6] = QPoint(p[1].x(), lower);
        p[7] = QPoint(p[0].x(), lower);
        // The notch counts only if it starts inside the chamfer's end and the circle reaches past
        // the front face. Both tests compare unturned coordinates, so they must come before the
        // turn. One side is enough, since the notch lies evenly about cy.
        NotchVisible = p[2].y() < p[3].y() && p[2].x() > cx - r2;
        chamferStackPoints(8);
        break;
    }
    case Rectangle:
        // In this style the stack points run rear, front (4 to 5, 6 to 7), whereas the other
        // styles put the front one first. AddRectangleSideFaces depends on this order.
        p[0] = QPoint(cx - px, upper);
        p[1] = QPoint(cx - px + l1, upper);
        p[2] = QPoint(p[1].x(), lower);
        p[3] = QPoint(p[0].x(), lower);
        p[4] = QPoint(p[0].x(), stackUpper);
        p[5] = QPoint(p[1].x(), stackUpper);
        p[6] = QPoint(p[0].x(), stackLower);
        p[7] = QPoint(p[1].x(), stackLower);
        break;
    default: // ChamferedBlock
        p[0] = QPoint(ArcX(cx, r1, h), upper);
        p[1] = QPoint(p[0].x() + l1, upper);
        p[2] = QPoint(p[1].x() + l2, upper + w2);
        p[3] = QPoint(p[2].x(), lower - w2);
        p[4] = QPoint(p[1].x(), lower);
        p[5] = QPoint(p[0].x(), lower);
        chamferStackPoints(6);
        break;
    }
    // Unlike the other parts, the counterweight turns 360 as it comes.
    const velmarond::TPlanTurn turn = velmarond::TPlanTurn::ByAngle(angle);
    // The turn comes last because later points are built from the unturned coordinates of earlier
    // ones.
    for (std::size_t i = 0; i < static_cast<std::size_t>(used); ++i)
        p[i] = velmarond::PlanRotate(p[i], QPoint(cx, cy), turn);
}

// Scale and centre serve only the arcs, and must be those of the last CalculatePoints or the arcs
// won't meet the turned corners. Having nothing to draw also counts as success.
bool cKranSuperstructureCounterweight::DrawTopView(TCanvas* canvas, double scale, double cx, double cy) const
{
    const int used = UsedPoints();
    if (used == 0)
        return true;
    const auto& p = Points;
    if (Style == Rectangle)
        canvas->Polygon({p[0], p[1], p[2], p[3]});
    else
        PathOutline(canvas, cx, cy, velmarond::ScaledPixels(Radius1, scale), velmarond::ScaledPixels(Radius2, scale));
    if (Stacked) {
        // The inner edges of the stacked blocks: the last four points.
        for (int i = used - 4; i < used; i += 2) {
            canvas->MoveTo(p[i].x(), p[i].y());
            canvas->LineTo(p[i + 1].x(), p[i + 1].y());
        }
    }
    return true;
}

// Traces the outline as one path, so that arcs and straight edges are filled together. The rear
// arc runs counter-clockwise from side A to side B, and the way back follows the front.
void cKranSuperstructureCounterweight::PathOutline(TCanvas* canvas, double cx, double cy, int radius1,
                                                   int radius2) const
{
    const auto& p = Points;
    const auto moveTo = [&](int i) { canvas->MoveTo(p[i].x(), p[i].y()); };
    const auto lineTo = [&](int i) { canvas->LineTo(p[i].x(), p[i].y()); };
    // An arc about the slewing centre from the ray through one point to the
    // ray through another.
    const auto arcTo = [&](int r, int from, int to) {
        // The box sets the size of the arc, while the two points only give the directions in which
        // it starts and ends. Pixel rounding of the points therefore doesn't change the radius.
        canvas->ArcTo(velmarond::TruncToInt(cx - r), velmarond::TruncToInt(cy - r), velmarond::TruncToInt(cx + r),
                      velmarond::TruncToInt(cy + r), p[from].x(), p[from].y(), p[to].x(), p[to].y());
    };
    const auto clockwiseArcTo = [&](int r, int from, int to) {
        // The front arcs run back from side B to side A, against the rear arc. The direction is
        // put back at once because the rear arcs are drawn without setting it.
        canvas->SetArcDirection(TArcDirection::Clockwise);
        arcTo(r, from, to);
        canvas->SetArcDirection(TArcDirection::CounterClockwise);
    };
    canvas->BeginPath();
    switch (Style) {
    case CurvedSlab:
        moveTo(1);
        lineTo(0);
        arcTo(radius1, 0, 3);
        lineTo(2);
        // This arc bends the front edge inwards and ends at p[1], where the path began.
        clockwiseArcTo(radius2, 2, 1);
        break;
    case ArcBlock:
        moveTo(0);
        arcTo(radius1, 0, 3);
        lineTo(2);
        lineTo(1);
        break;
    case NotchedBlock:
        moveTo(0);
        arcTo(radius1, 0, 7);
        lineTo(6);
        lineTo(5);
        // ArcTo joins the current point to the start of the arc, so the stretch from p[5] to p[4]
        // needs no line of its own. Without a notch the next line runs straight from p[5] to p[2].
        if (NotchVisible)
            clockwiseArcTo(radius2, 4, 3);
        lineTo(2);
        lineTo(1);
        break;
    default: // ChamferedBlock
        moveTo(0);
        arcTo(radius1, 0, 5);
        for (int i : {4, 3, 2, 1})
            lineTo(i);
        break;
    }
    canvas->EndPath();
    // Apart from the curved slab, the paths end at p[1] without a line back to p[0]; that side
    // relies on the open figure being closed here.
    canvas->StrokeAndFillPath();
}

// Works out the three rows and hands the style's points over under common roles, so one routine
// serves all styles with a rear arc. The points must come from a CalculatePoints with the same
// scale.
void cKranSuperstructureCounterweight::DrawSideView(cPoly3DTree* set, double scale, double cx, double cz,
                                                    int base) const
{
    // Rows count downwards, so higher parts have smaller numbers: base 200, 20 pixels of Height2
    // and 50 of Height give 180 for the underside and 130 for the top.
    Rows rows{};
    // Each row is truncated as a whole, from the row below it.
    rows.Bottom = velmarond::TruncToInt(base - velmarond::ClampedPixels(Height2, scale));
    rows.Top = velmarond::TruncToInt(rows.Bottom - velmarond::ClampedPixels(Height, scale));
    // When not stacked, the stack row equals the top row. The steps in the face outlines then
    // shrink to nothing, and the same corner lists serve both cases.
    rows.Stack = Stacked ? velmarond::TruncToInt(rows.Top - velmarond::ClampedPixels(StackHeight, scale)) : rows.Top;
    const int radius = velmarond::ScaledPixels(Radius1, scale);
    switch (Style) {
    case CurvedSlab:
    case ArcBlock: AddArcSideFaces(set, {0, 3, 1, 2, 4, 5, 6, 7, -1, -1}, rows, cx, cz, radius); break;
    case NotchedBlock: AddArcSideFaces(set, {0, 7, 1, 6, 8, 9, 10, 11, 2, 5}, rows, cx, cz, radius); break;
    case ChamferedBlock: AddArcSideFaces(set, {0, 5, 1, 4, 6, 7, 8, 9, 2, 3}, rows, cx, cz, radius); break;
    case Rectangle: AddRectangleSideFaces(set, rows); break;
    default: break;
    }
}

// Adds only the faces turned to the viewer, found by comparing turned points: a larger y is
// nearer, and the order of two x values tells which long side shows. An edge seen exactly end-on
// has equal coordinates, fails the strict tests and adds no face.
void cKranSuperstructureCounterweight::AddArcSideFaces(cPoly3DTree* set, const Corners& c, const Rows& rows,
                                                       double cx, double cz, int radius) const
{
    using velmarond::FaceCorner;
    const auto& p = Points;
    const TColor fill = m_properties ? velmarond::SuperstructureFill(m_properties) : clGray;
    const auto face = [&](std::initializer_list<FaceCorner> corners) {
        velmarond::AddFace(set, cPolyNode::CounterweightPart, fill, corners);
    };
    const auto at = [&](int i, int row) { return velmarond::Over(p[static_cast<std::size_t>(i)], row); };
    const auto x = [&](int i) { return p[static_cast<std::size_t>(i)].x(); };
    const auto y = [&](int i) { return p[static_cast<std::size_t>(i)].y(); };
    const int bot = rows.Bottom;
    const int top = rows.Top;
    const int stk = rows.Stack;
    // Style 5's rear face rises to the stack height where it meets the arc.
    const int nearRow = Style == ChamferedBlock ? stk : top;

    // With the rear on the left, side B is the near one. The inner wall of the stacked block on
    // side A then faces the viewer across the gap, so it is added here, and the next test does the
    // same for the opposite turn.
    if (x(c.RearA) < x(c.SideA) && Stacked)
        face({at(c.StackRearA, top), at(c.StackRearA, stk), at(c.StackFrontA, stk), at(c.StackFrontA, top)});
    if (x(c.RearB) > x(c.SideB) && Stacked)
        face({at(c.StackFrontB, top), at(c.StackFrontB, stk), at(c.StackRearB, stk), at(c.StackRearB, top)});

    // The rear: where the arc crosses the depth of the slewing axis the face
    // starts at the arc's outermost point.
    bool rearDrawn = false;
    // The rear edge spans the depth of the axis here, so the arc bulges past both corners. With
    // radius 50 and a half width of 30, unturned, the corners lie 40 left of the axis but the body
    // reaches 50; a face between corners alone would cut that off.
    if (y(c.RearA) < cz && cz < y(c.RearB) && x(c.RearA) < x(c.SideA)) {
        face({FaceCorner{cx - radius, double(bot), cz}, FaceCorner{cx - radius, double(nearRow), cz},
              at(c.StackRearA, nearRow), at(c.StackRearA, top), at(c.StackRearB, top), at(c.StackRearB, stk),
              at(c.RearB, stk), at(c.RearB, bot)});
        rearDrawn = true;
    } else if (y(c.RearB) < cz && cz < y(c.RearA) && x(c.RearA) > x(c.SideA)) {
        // The same case turned round: the rear lies on the right and the outermost point is at cx
        // + radius.
        face({at(c.RearA, bot), at(c.RearA, stk), at(c.StackRearA, stk), at(c.StackRearA, top),
              at(c.StackRearB, top), at(c.StackRearB, nearRow), FaceCorner{cx + radius, double(nearRow), cz},
              FaceCorner{cx + radius, double(bot), cz}});
        rearDrawn = true;
    }
    // The flag keeps the rear from being added a second time after one of the bulging cases. The
    // outline rises to the stack row over both strips and drops to the block's top between them.
    if (!rearDrawn && y(c.RearA) > y(c.SideA) && y(c.RearB) > y(c.SideB))
        face({at(c.RearA, bot), at(c.RearA, stk), at(c.StackRearA, stk), at(c.StackRearA, top),
              at(c.StackRearB, top), at(c.StackRearB, stk), at(c.RearB, stk), at(c.RearB, bot)});

    const bool frontNearer = y(c.SideA) > y(c.RearA) && y(c.SideB) > y(c.RearB);
    // A negative index marks a style without chamfers, whose front is one face from side to side.
    // The ChamferA and ChamferB points must not be looked up in this branch.
    if (c.ChamferA < 0) {
        if (frontNearer)
            face({at(c.SideB, bot), at(c.SideB, stk), at(c.StackFrontB, stk), at(c.StackFrontB, top),
                  at(c.StackFrontA, top), at(c.StackFrontA, stk), at(c.SideA, stk), at(c.SideA, bot)});
    } else if (StackLength > Width2) {
        // The stacked blocks stand on the front face between the chamfers.
        if (frontNearer)
            face({at(c.ChamferB, bot), at(c.ChamferB, stk), at(c.StackFrontB, stk), at(c.StackFrontB, top),
                  at(c.StackFrontA, top), at(c.StackFrontA, stk), at(c.ChamferA, stk), at(c.ChamferA, bot)});
        // Each chamfer has its own test, apart from the front face, because a slanted face can
        // still be seen when the front itself is turned away.
        if (x(c.ChamferB) > x(c.SideB))
            face({at(c.SideB, bot), at(c.SideB, stk), at(c.ChamferB, stk), at(c.ChamferB, bot)});
        if (x(c.SideA) > x(c.ChamferA))
            face({at(c.ChamferA, bot), at(c.ChamferA, stk), at(c.SideA, stk), at(c.SideA, bot)});
    } else {
        // The stacked blocks end on the chamfers.
        if (frontNearer)
            face({at(c.ChamferB, bot), at(c.ChamferB, top), at(c.ChamferA, top), at(c.ChamferA, bot)});
        // The stack edge meets this chamfer part of the way along, so the face steps down from the
        // stack row to the top row at that point.
        if (x(c.ChamferB) > x(c.SideB))
            face({at(c.SideB, bot), at(c.SideB, stk), at(c.StackFrontB, stk), at(c.StackFrontB, top),
                  at(c.ChamferB, top), at(c.ChamferB, bot)});
        if (x(c.SideA) > x(c.ChamferA))
            face({at(c.ChamferA, bot), at(c.ChamferA, top), at(c.StackFrontA, top), at(c.StackFrontA, stk),
                  at(c.SideA, stk), at(c.SideA, bot)});
    }

    // The long side on B shows while the rear is to the left, and the one on A while it is to the
    // right, so at most one of the two is added.
    if (x(c.RearA) < x(c.SideA))
        face({at(c.RearB, bot), at(c.RearB, stk), at(c.SideB, stk), at(c.SideB, bot)});
    if (x(c.RearB) > x(c.SideB))
        face({at(c.SideA, bot), at(c.SideA, stk), at(c.RearA, stk), at(c.RearA, bot)});
}

// The flat-ended counterpart of AddArcSideFaces, with the same tests for what the viewer sees.
// There is no arc, so the corners alone bound every face.
void cKranSuperstructureCounterweight::AddRectangleSideFaces(cPoly3DTree* set, const Rows& rows) const
{
    const auto& p = Points;
    const TColor fill = m_properties ? velmarond::SuperstructureFill(m_properties) : clGray;
    const auto face = [&](std::initializer_list<velmarond::FaceCorner> corners) {
        velmarond::AddFace(set, cPolyNode::CounterweightPart, fill, corners);
    };
    const auto at = [&](int i, int row) { return velmarond::Over(p[static_cast<std::size_t>(i)], row); };
    const int bot = rows.Bottom;
    const int top = rows.Top;
    const int stk = rows.Stack;
    if (p[0].x() < p[1].x()) {
        if (Stacked)
            face({at(4, top), at(4, stk), at(5, stk), at(5, top)});
        face({at(3, bot), at(3, stk), at(2, stk), at(2, bot)});
    }
    if (p[3].x() > p[2].x()) {
        if (Stacked)
            face({at(7, top), at(7, stk), at(6, stk), at(6, top)});
        face({at(0, bot), at(0, stk), at(1, stk), at(1, bot)});
    }
    // The front face; both sides must agree that the front is nearer. The next test does the same
    // for the rear, with the rear stack points 4 and 6.
    if (p[1].y() > p[0].y() && p[2].y() > p[3].y())
        face({at(2, bot), at(2, stk), at(7, stk), at(7, top), at(5, top), at(5, stk), at(1, stk), at(1, bot)});
    if (p[0].y() > p[1].y() && p[3].y() > p[2].y())
        face({at(0, bot), at(0, stk), at(4, stk), at(4, top), at(6, top), at(6, stk), at(3, stk), at(3, bot)});
}

// The plan outline of the 3D body with the points that get vertical edges,
// the two corners on the far side that get them on the second stacked
// block, and where the inner edges of the stacked blocks meet the rear and
// the front of the outline.
struct cKranSuperstructureCounterweight::Outline3D
{
    // The x runs along the crane with the rear negative, the y across it. The points start at the
    // rear on the -Width/2 side, cross to +Width/2 and come back along the front;
    // BuildStackedBlocks depends on this order.
    std::vector<cVector2D> Points;
    // Indexes into Points. Points inside an arc are left out, so curved walls show no vertical
    // lines.
    std::vector<int> Corners;
    int CornerA = 0;
    int CornerB = 0;
    double StackRear = 0.0;
    double StackFront = 0.0;
    bool Hollow = false;  // not convex: the curved slab, or a notch
};

// Underside, top of the block and top of the stacked blocks.
struct cKranSuperstructureCounterweight::Heights3D
{
    double Bottom;
    double Top;
    double Stack;
};

namespace {

// The arcs about the slewing axis: on its rear side, in 16 steps.
constexpr double kArcCentre = 180.0;
constexpr int kArcSteps = 16;
// Sixteen steps have seventeen points, so the rear arc takes indexes 0 to 16 and the first front
// point is 17.
constexpr int kArcPoints = kArcSteps + 1;

// Appends the arc of radius r and chord c: from -c/2 to +c/2 across the
// crane, or back when reversed; false when it gave no points.
bool AppendArc(std::vector<cVector2D>& points, double r, double chord, bool reversed)
{
    const std::size_t before = points.size();
    if (r > 0.0)
        BuildArcPoints(points, r, chord, kArcCentre, reversed, kArcSteps);
    // Counts just the points added by this call, as the list may already hold the rear arc. The
    // corner indexes are only right with a full arc.
    return points.size() == before + kArcPoints;
}

// Where the inner edge of a stacked block, `inner` from the axis, meets
// the arc of radius r.
double ArcAtInnerEdge(double r, double inner)
{
    // Negative because the arc lies behind the axis. With a radius of 5 and an inner edge 3 from
    // the axis the result is -4.
    return -SafeSqrt(r * r - inner * inner);
}

} // namespace

// Builds the plan outline in the crane's own units, unturned. It returns false where there is no
// body: no width, an arc that can't be built, a rectangle without length or an unknown style.
bool cKranSuperstructureCounterweight::GetOutline3D(Outline3D& o) const
{
    if (!(Width > 0.0))
        return false;
    const double half = Width * 0.5;
    const double inner = half - StackLength;
    std::vector<cVector2D>& p = o.Points;
    if (Style != Rectangle && !AppendArc(p, Radius1, Width, false))
        return false;
    // The last rear arc point lies at +half, so its x is where the straight side begins. The
    // notched and chamfered styles add their lengths to it.
    const double arcEnd = p.empty() ? 0.0 : p.back().x;
    const double chamferFront = arcEnd + Length1 + Length2;
    // The last rear arc point and the first front point, both on the +half side. The rectangle
    // replaces these with its own indexes.
    o.CornerA = kArcPoints - 1;
    o.CornerB = kArcPoints;
    o.StackRear = ArcAtInnerEdge(Radius1, inner);
    switch (Style) {
    case CurvedSlab:
        // Reversed, so the front runs from +half back to -half and the outline goes round once
        // without crossing itself.
        if (!AppendArc(p, Radius2, Width, true))
            return false;
        o.StackFront = ArcAtInnerEdge(Radius2, inner);
        o.Hollow = true;
        break;
    case ArcBlock:
        p.insert(p.end(), {{Length1 - PositionX, half}, {Length1 - PositionX, -half}});
        o.StackFront = Length1 - PositionX;
        break;
    case NotchedBlock: {
        p.insert(p.end(), {{arcEnd + Length1, half}, {chamferFront, half - Width2}});
        // The notch: the circle of Radius2 where it cuts the front face, as
        // in the 2D views only where it stays clear of the chamfers.
        const double behind = -chamferFront;
        const double notchHalf = SafeSqrt(Radius2 * Radius2 - behind * behind);
        // With Radius2 = 2.6 and the front face 2.4 behind the axis, half the notch is 1 and the
        // chord 2. If the tests fail, no notch points are added and Hollow stays false, so the
        // caps are filled as for a convex outline.
        if (Radius2 > 0.0 && behind < Radius2 && notchHalf < half - Width2)
            o.Hollow = AppendArc(p, Radius2, 2.0 * notchHalf, true);
        p.insert(p.end(), {{chamferFront, -half + Width2}, {arcEnd + Length1, -half}});
        o.StackFront = chamferFront;
        break;
    }
    case Rectangle:
        if (!(Length1 > 0.0))
            return false;
        p = {{-PositionX, -half}, {-PositionX, half}, {Length1 - PositionX, half}, {Length1 - PositionX, -half}};
        // Returns with its own corner list, since the shared code below counts from the end of a
        // rear arc and this outline has none.
        o.Corners = {0, 1, 2, 3};
        o.CornerA = 1;
        o.CornerB = 2;
        o.StackRear = -PositionX;
        o.StackFront = Length1 - PositionX;
        return true;
    case ChamferedBlock:
        p.insert(p.end(), {{arcEnd + Length1, half}, {chamferFront, half - Width2}, {chamferFront, -half + Width2},
                           {arcEnd + Length1, -half}});
        o.StackFront = chamferFront;
        break;
    default:
        return false;
    }
    // The notched block's last two corners are counted from the end because the notch shifts them:
    // the last index is 20 without a notch and 37 with one.
    const int last = static_cast<int>(p.size()) - 1;
    o.Corners = {0, kArcPoints - 1, kArcPoints};
    if (Style == NotchedBlock)
        o.Corners.insert(o.Corners.end(), {kArcPoints + 1, last, last - 1});
    else if (Style == ChamferedBlock)
        o.Corners.insert(o.Corners.end(), {kArcPoints + 1, kArcPoints + 2, kArcPoints + 3});
    else if (Style == ArcBlock)
        o.Corners.push_back(kArcPoints + 1);
    else
        o.Corners.push_back(last);
    return true;
}

// Adds caps, walls and outline edges to the part, plus the stacked blocks if there are any.
// Nothing is added without a group or part, for an unknown style, or when GetOutline3D finds no
// body.
void cKranSuperstructureCounterweight::Build3D(cGroup* group, cPart* part) const
{
    Outline3D outline;
    if (group == nullptr || part == nullptr || !IsKnownStyle(Style) || !GetOutline3D(outline))
        return;
    const double base = m_properties ? m_properties->GetDouble(QStringLiteral("Superstructure.BaseHeight")) : 0.0;
    // Top and Stack start at 0 because each is built on the height before it, in the lines that
    // follow.
    Heights3D heights{base + Height2, 0.0, 0.0};
    heights.Top = heights.Bottom + Height;
    heights.Stack = heights.Top + StackHeight;

    cVertex& store = *group->GetVertexStore();
    std::vector<int> top;
    std::vector<int> bottom;
    std::vector<int> walls;
    // One top and one bottom vertex per outline point, in the same order, so an index into the
    // outline also fits both lists. The vertical edges, the caps and the stacked blocks all count
    // on that.
    for (const cVector2D& p : outline.Points) {
        top.push_back(store.AddVertex(p.x, heights.Top, p.y));
        bottom.push_back(store.AddVertex(p.x, heights.Bottom, p.y));
        walls.insert(walls.end(), {top.back(), bottom.back()});
    }
    // Repeating the first pair closes the wall strip. Four outline points give ten entries and so
    // eight triangles, two for each side.
    walls.insert(walls.end(), {top.front(), bottom.front()});
    AddCaps(*part, outline, top, bottom);
    part->AddTriangleStrip(cPart::FillListCode, walls);
    part->AddLineLoop(cPart::WireframeListCode, top);
    part->AddLineLoop(cPart::WireframeListCode, bottom);
    for (int k : outline.Corners)
        part->AddLines(cPart::WireframeListCode, top[static_cast<std::size_t>(k)], bottom[static_cast<std::size_t>(k)]);
    // Stacked blocks without width would be walls of no thickness.
    if (Stacked && StackLength > 0.0)
        BuildStackedBlocks(*group, *part, outline, heights, top);
}

// Top and underside, the underside wound to face down. A fan from the first
// point covers a convex outline; the curved slab and a notch are cut into
// triangles, since a fan would spill over their hollow side.
void cKranSuperstructureCounterweight::AddCaps(cPart& part, const Outline3D& outline, const std::vector<int>& top,
                                               const std::vector<int>& bottom) const
{
    if (!outline.Hollow) {
        part.AddTriangleFan(cPart::FillListCode, top);
        part.AddTriangleFanReversed(cPart::FillListCode, bottom);
        return;
    }
    for (const auto& t : velmarond::TriangulateOutline(outline.Points)) {
        const auto at = [](const std::vector<int>& v, int k) { return v[static_cast<std::size_t>(k)]; };
        part.AddTriangles(cPart::FillListCode, at(top, t[0]), at(top, t[1]), at(top, t[2]));
        // The same three corners in reverse order, so that the triangle faces down.
        part.AddTriangles(cPart::FillListCode, at(bottom, t[2]), at(bottom, t[1]), at(bottom, t[0]));
    }
}

// Each stacked block is a ring on top of its side strip with walls from
// the block's top up to the stack's top, its inner wall included. The
// first block's inner edge comes in where the outline leaves its strip,
// the second's where the outline enters its strip.
void cKranSuperstructureCounterweight::BuildStackedBlocks(cGroup& group, cPart& part, const Outline3D& outline,
                                                          const Heights3D& heights,
                                                          const std::vector<int>& blockTop) const
{
    cVertex& store = *group.GetVertexStore();
    const double half = Width * 0.5;
    // The first block covers the strip from -half up to this line, the second the strip from the
    // next line up to +half.
    const double firstInner = -half + StackLength;
    const double secondInner = half - StackLength;
    std::vector<int> ringA, wallA, ringB, wallB;
    // Wall lists grow by an upper and a lower vertex at a time, so the last two entries always
    // form a vertical edge.
    const auto edgeOverLastTwo = [&part](const std::vector<int>& list) {
        part.AddLines(cPart::WireframeListCode, list[list.size() - 2], list.back());
    };
    // A corner of the inner edge: on the ring and at both ends of its wall.
    const auto innerCorner = [&](std::vector<int>& ring, std::vector<int>& wall, double x, double z) {
        // No outline point need lie on the inner edge, so both ends get new vertices. Blocks over
        // the outline itself reuse the vertices of the block's top instead.
        const int upper = store.AddVertex(x, heights.Stack, z);
        ring.push_back(upper);
        wall.insert(wall.end(), {upper, store.AddVertex(x, heights.Top, z)});
        edgeOverLastTwo(wall);
    };
    bool firstEdgeAdded = false;
    bool secondEdgeAdded = false;
    // A rectangle shows the order. Point 0 starts ring A, point 1 leaves its strip and adds the
    // inner corners rear then front, and point 3 ends the ring. Ring B starts at point 1 with the
    // inner corners front then rear, then takes points 1 and 2. Both rings run the same way round
    // as the outline.
    for (std::size_t i = 0; i < outline.Points.size(); ++i) {
        const cVector2D& p = outline.Points[i];
        if (p.y < firstInner) {
            const int upper = store.AddVertex(p.x, heights.Stack, p.y);
            ringA.push_back(upper);
            wallA.insert(wallA.end(), {upper, blockTop[i]});
        } else if (!firstEdgeAdded) {
            innerCorner(ringA, wallA, outline.StackRear, firstInner);
            innerCorner(ringA, wallA, outline.StackFront, firstInner);
            firstEdgeAdded = true;
        }
        if (p.y > secondInner) {
            if (!secondEdgeAdded) {
                innerCorner(ringB, wallB, outline.StackFront, secondInner);
                innerCorner(ringB, wallB, outline.StackRear, secondInner);
                secondEdgeAdded = true;
            }
            const int upper = store.AddVertex(p.x, heights.Stack, p.y);
            ringB.push_back(upper);
            wallB.insert(wallB.end(), {upper, blockTop[i]});
            const int index = static_cast<int>(i);
            if (index == outline.CornerA || index == outline.CornerB)
                edgeOverLastTwo(wallB);
        }
    }
    if (wallA.size() < 2 || wallB.size() < 2)
        return;
    // The first and last pairs of the first block stand on the outline's first and last points,
    // its two outer corners. These edges must be added before the lists are closed, as the last
    // pair is then the first one again.
    part.AddLines(cPart::WireframeListCode, wallA[0], wallA[1]);
    edgeOverLastTwo(wallA);
    wallA.insert(wallA.end(), {wallA[0], wallA[1]});
    wallB.insert(wallB.end(), {wallB[0], wallB[1]});
    part.AddTriangleFan(cPart::FillListCode, ringA);
    part.AddTriangleFan(cPart::FillListCode, ringB);
    part.AddTriangleStrip(cPart::FillListCode, wallA);
    part.AddTriangleStrip(cPart::FillListCode, wallB);
    part.AddLineLoop(cPart::WireframeListCode, ringA);
    part.AddLineLoop(cPart::WireframeListCode, ringB);
}

namespace {

using Counterweight = cKranSuperstructureCounterweight;

// The dialog's edit of a measure on the page of each style 1 to 5; empty
// where the style has none.
struct StyleEdits
{
    double Counterweight::*value;
    std::array<const char*, 5> edits;
};

// Column 0 belongs to style 1. FillForm and ReadForm both go through this table, so a new measure
// or page is entered once for both directions.
const StyleEdits kStyleEdits[] = {
    {&Counterweight::Width, {"edt1Width", "edt2Width", "edt3Width", "edt4Width", "edt5Width"}},
    {&Counterweight::Width2, {"", "", "edt3Width2", "", "edt5Width2"}},
    {&Counterweight::Length1, {"", "edt2Length", "edt3Length1", "edt4Length", "edt5Length1"}},
    {&Counterweight::Length2, {"", "", "edt3Length2", "", "edt5Length2"}},
    {&Counterweight::Radius1, {"edt1Radius1", "edt2Radius", "edt3Radius1", "", "edt5Radius"}},
    {&Counterweight::Radius2, {"edt1Radius2", "", "edt3Radius2", "", ""}},
};

// Returns an empty name, never null, for a style without that edit and for a style outside 1 to 5;
// the callers skip the measure then.
const char* StyleEdit(const StyleEdits& measure, int style)
{
    return style >= 1 && style <= 5 ? measure.edits[static_cast<size_t>(style - 1)] : "";
}

bool IsCounterweightDialog(const velmarond::IFormFields* form)
{
    return velmarond::HasRole(form, velmarond::IFormFields::Role::CounterweightDialog);
}

} // namespace

// Does nothing on a form other than the counterweight dialog. Only the edits on the page of the
// current style are filled; those of the other pages are left alone.
void cKranSuperstructureCounterweight::FillForm(velmarond::IEditableFormFields* form) const
{
    if (!IsCounterweightDialog(form))
        return;
    using velmarond::SetFieldNumber;
    velmarond::ChooseFieldItem(*form, QStringLiteral("cboStyle"), Style);
    SetFieldNumber(*form, QStringLiteral("edtCounterweight"), Weight, QStringLiteral("0.0##"));
    form->SetFieldChecked(QStringLiteral("cbStacked"), Stacked);
    form->RunChangeHandler(QStringLiteral("cbStacked"));
    // The stack measures go in after the checkbox handler has run, so the values shown are these,
    // whatever the handler does to the edits.
    SetFieldNumber(*form, QStringLiteral("edtStackLength"), StackLength);
    SetFieldNumber(*form, QStringLiteral("edtStackHeight"), StackHeight);
    for (const StyleEdits& measure : kStyleEdits) {
        const QString edit = QLatin1String(StyleEdit(measure, Style));
        if (!edit.isEmpty())
            SetFieldNumber(*form, edit, this->*measure.value);
    }
    SetFieldNumber(*form, QStringLiteral("edtPositionX"), PositionX);
    SetFieldNumber(*form, QStringLiteral("edtPositionY"), PositionY);
    SetFieldNumber(*form, QStringLiteral("edtHeight"), Height);
    SetFieldNumber(*form, QStringLiteral("edtHeight2"), Height2);
}

// Takes the dialog's values over, leaving measures without an edit on the chosen page as they
// were. Another kind of form changes nothing.
void cKranSuperstructureCounterweight::ReadForm(const velmarond::IFormFields* form)
{
    if (!IsCounterweightDialog(form))
        return;
    using velmarond::FieldNumber;
    // Must come first, because the table lookup below uses the style to choose the page.
    Style = form->FieldItemIndex(QStringLiteral("cboStyle"));
    Weight = FieldNumber(*form, QStringLiteral("edtCounterweight"));
    Stacked = form->FieldChecked(QStringLiteral("cbStacked"));
    // Without stacking both stack measures become 0, so numbers left in the edits are not carried
    // into the record.
    StackHeight = Stacked ? FieldNumber(*form, QStringLiteral("edtStackHeight")) : 0.0;
    StackLength = Stacked ? FieldNumber(*form, QStringLiteral("edtStackLength")) : 0.0;
    for (const StyleEdits& measure : kStyleEdits) {
        const QString edit = QLatin1String(StyleEdit(measure, Style));
        if (!edit.isEmpty())
            this->*measure.value = FieldNumber(*form, edit);
    }
    PositionX = FieldNumber(*form, QStringLiteral("edtPositionX"));
    // Not read from its edit but derived, which centres the block on the slewing axis: a width of
    // 3 gives 1.5. It has to follow the loop, which reads the new Width.
    PositionY = Width / 2.0;
    Height = FieldNumber(*form, QStringLiteral("edtHeight"));
    Height2 = FieldNumber(*form, QStringLiteral("edtHeight2"));
}
