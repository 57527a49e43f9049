/*
 * Keeps the lowest body of a superstructure as keys of a property list and turns them into an
 * outline in view pixels, side-view walls and a solid for the 3D part. The two drawings share
 * m_points: the cab rectangle is set first, CalculatePoints then lays out, notches and turns the
 * corners, and DrawTopView and DrawSideView read them afterwards. The 3D path does not use the
 * pixels but starts again from the keys in length units.
 */
#include "crane/superstructure/cKranSuperstructureBase.h"
#include "crane/core/EditFormFields.h"

#include "core/DegreeMath.h"
#include "crane/core/CraneRecord.h"
#include "crane/superstructure/BodyFaces.h"
#include "scene/Glfunctions.h"
#include "scene/cGroup.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"
#include "crane/superstructure/SuperstructureGeometry.h"
#include "crane/superstructure/cPoly3DTree.h"
#include "platform/TCanvas.h"

namespace {
constexpr int kBlock = 1;
constexpr int kChamferedBlock = 2;
constexpr int kRoundedBlock = 3;
// The rear arc of a rounded base: half a circle at most, in 16 steps.
constexpr double kRearArcCentre = 180.0;
constexpr int kRearArcSteps = 16;

// The sides of a base across the crane and its height range in 3D.
struct BodyFrame
{
    double rear;   // x of the rear end
    double front;  // x of the front end
    // With a positive width, upper is the smaller coordinate, since lower is upper plus the width;
    // the face windings in the builders depend on this.
    double upper;  // lateral coordinate of the side at the top of the top view
    double lower;
    double bottom;
    double top;
};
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
    // The values start at item 3: PositionX, PositionY, Width, Length and Height are items 3 to 7,
    // and type 2 adds Width2 as item 8 and Length2 as item 9. Other types than 1 to 3 read no
    // values here.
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

// A setter does not touch m_points, so a changed width or length moves the drawn corners only
// after the next CalculatePoints.
double cKranSuperstructureBase::GetWidth2() const { return m_keys.Double(QStringLiteral("Width2")); }
void cKranSuperstructureBase::SetWidth2(double value) { m_keys.SetDouble(QStringLiteral("Width2"), value); }
double cKranSuperstructureBase::GetLength() const { return m_keys.Double(QStringLiteral("Length")); }
void cKranSuperstructureBase::SetLength(double value) { m_keys.SetDouble(QStringLiteral("Length"), value); }
double cKranSuperstructureBase::GetLength2() const { return m_keys.Double(QStringLiteral("Length2")); }
void cKranSuperstructureBase::SetLength2(double value) { m_keys.SetDouble(QStringLiteral("Length2"), value); }
double cKranSuperstructureBase::GetHeight() const { return m_keys.Double(QStringLiteral("Height")); }
void cKranSuperstructureBase::SetHeight(double value) { m_keys.SetDouble(QStringLiteral("Height"), value); }

// The count is also the index of the first notch point, so it has to agree with the corners
// CalculatePoints fills. DrawSideView uses the same offset, so the type must not change between
// calculation and drawing.
int cKranSuperstructureBase::CornerCount() const
{
    switch (GetType()) {
    case kBlock:
    case kRoundedBlock: return 4;
    case kChamferedBlock: return 6;
    default: return 0;
    }
}

void cKranSuperstructureBase::CalculatePoints(double scale, int cx, int cy, double angle)
{
    const int corners = CornerCount();
    if (corners == 0)
        return;
    // Each value becomes whole pixels before it is added, as in the cab's GetTopViewRect. A cab
    // front flush with the base front therefore lands on the same column, which the comparisons in
    // Notch need.
    const auto pixels = [scale](double value) { return velmarond::ScaledPixels(value, scale); };
    const int length = pixels(GetLength());
    const int width = pixels(GetWidth());
    const int front = cx + pixels(GetPositionX());
    const int upper = cy - pixels(GetPositionY());
    const int lower = upper + width;
    auto& p = m_points;
    p[1] = QPoint(front, upper);
    p[2] = QPoint(front, lower);
    switch (GetType()) {
    case kBlock:
        p[0] = QPoint(front - length, upper);
        p[3] = QPoint(front - length, lower);
        break;
    case kChamferedBlock: {
        // With front 120, upper 60, lower 140, length 100, Length2 20 and Width2 10 pixels, the
        // long sides end at x 40 and the rear edge stands at x 20 between y 70 and y 130.
        const int chamferEnd = front - length + pixels(GetLength2());
        const int chamferWidth = pixels(GetWidth2());
        p[0] = QPoint(chamferEnd, upper);
        p[3] = QPoint(chamferEnd, lower);
        p[4] = QPoint(front - length, lower - chamferWidth);
        p[5] = QPoint(front - length, upper + chamferWidth);
        break;
    }
    default: {
        // Where the rear arc of radius Length meets the long sides.
        const int half = width / 2;
        // A radius of 50 and a width of 40 pixels with the centre at 100 give 100 - sqrt(2500 -
        // 400) = 54.17, cut to 54. A width above twice the radius makes the difference negative,
        // hence SafeSqrt.
        const int rear = velmarond::TruncToInt(cx - SafeSqrt(double(length) * length - double(half) * half));
        p[0] = QPoint(rear, upper);
        p[3] = QPoint(rear, lower);
        break;
    }
    }
    // The notch has to come before the turn, because the cab rectangle is unturned and can be
    // compared with the corners only while both are parallel to the axes.
    Notch(corners);
    const velmarond::TPlanTurn turn = velmarond::SlewingTurn(angle);
    for (int i = 0; i < corners + 4; ++i)
        p[i] = velmarond::PlanRotate(p[i], QPoint(cx, cy), turn);
}

void cKranSuperstructureBase::Notch(int first)
{
    auto& p = m_points;
    const QPoint upperFront = p[1];
    const QPoint lowerFront = p[2];
    p[first] = p[first + 1] = upperFront;
    p[first + 2] = p[first + 3] = lowerFront;
    const TRect& r = m_cabRect;
    // A rectangle of -1 on all sides fails here for every front column, as no x is both above -1
    // and at most -1. Both points of each pair then stay on their corner and the walls keep their
    // full length.
    if (!(r.Left < upperFront.x() && upperFront.x() <= r.Right))
        return;
    // At most one corner is notched, the upper one first. A cab from x 80 to 120 and y 60 to 80 on
    // a base with front 120 and upper side 60 gives (80, 60) and (120, 80): the long side stops at
    // the cab's rear and the front wall at its inner side.
    if (r.Top <= upperFront.y() && upperFront.y() < r.Bottom) {
        p[first] = QPoint(r.Left, upperFront.y());
        p[first + 1] = QPoint(upperFront.x(), r.Bottom);
    } else if (r.Top < lowerFront.y() && lowerFront.y() <= r.Bottom) {
        p[first + 2] = QPoint(lowerFront.x(), r.Top);
        p[first + 3] = QPoint(r.Left, lowerFront.y());
    }
}

bool cKranSuperstructureBase::DrawTopView(TCanvas* canvas, double scale, double x, double y) const
{
    canvas->Brush().SetColor(GetFillColor());
    canvas->SetArcDirection(TArcDirection::CounterClockwise);
    const auto& p = m_points;
    switch (GetType()) {
    case kBlock:
        canvas->Polygon({p[0], p[1], p[2], p[3]});
        break;
    case kChamferedBlock:
        canvas->Polygon({p[0], p[1], p[2], p[3], p[4], p[5]});
        break;
    case kRoundedBlock: {
        // The rear arc about the slewing centre runs counter-clockwise from
        // the upper long side round the rear to the lower one.
        const int r = velmarond::ScaledPixels(GetLength(), scale);
        canvas->BeginPath();
        canvas->MoveTo(p[0].x(), p[0].y());
        // The box encloses the full circle of radius r; p0 and p3 only give the directions in
        // which the arc starts and ends.
        canvas->ArcTo(velmarond::TruncToInt(x - r), velmarond::TruncToInt(y - r), velmarond::TruncToInt(x + r),
                      velmarond::TruncToInt(y + r), p[0].x(), p[0].y(), p[3].x(), p[3].y());
        canvas->LineTo(p[2].x(), p[2].y());
        canvas->LineTo(p[1].x(), p[1].y());
        canvas->EndPath();
        canvas->StrokeAndFillPath();
        break;
    }
    default:
        break;
    }
    return true;
}

// Raises an outline edge to an upright face: a point's x is the column and its y the depth. The
// top row is y0 - height because rows count downwards.
void cKranSuperstructureBase::AddWall(cPoly3DTree* set, QPoint from, QPoint to, int y0, int height) const
{
    using velmarond::Over;
    velmarond::AddFace(set, cPolyNode::BasePart, GetFillColor(),
                       {Over(from, y0), Over(from, y0 - height), Over(to, y0 - height), Over(to, y0)});
}

void cKranSuperstructureBase::DrawSideView(cPoly3DTree* set, double scale, double x, double y, int y0) const
{
    const int corners = CornerCount();
    if (corners == 0)
        return;
    const int height = velmarond::ScaledPixels(GetHeight(), scale);
    const auto& p = m_points;
    // The notch points: N0, N1 end the upper long side, N2, N3 the lower.
    const int n = corners;
    // Larger y is nearer to the viewer. While the front points right, the side through p3 is seen,
    // and while it points left, the one through p0. Ending at a notch point leaves out the stretch
    // the cab covers, and the strict comparisons drop a wall seen edge-on.
    if (p[0].x() < p[1].x())
        AddWall(set, p[3], p[n + 3], y0, height);
    if (p[3].x() > p[2].x())
        AddWall(set, p[0], p[n], y0, height);
    if (p[1].y() > p[0].y() && p[2].y() > p[3].y())
        AddWall(set, p[n + 2], p[n + 1], y0, height);
    switch (GetType()) {
    case kBlock:
        if (p[0].y() > p[1].y() && p[3].y() > p[2].y())
            AddWall(set, p[0], p[3], y0, height);
        break;
    case kRoundedBlock:
        AddRoundedRear(set, scale, x, y, y0, height);
        break;
    case kChamferedBlock:
        if (p[0].y() > p[1].y() && p[3].y() > p[2].y())
            AddWall(set, p[5], p[4], y0, height);
        // Unturned, p3 may lie at x 40 and p4 at x 20, so the chamfer at the lower side is drawn;
        // the one at the upper side, with p0 at 40 and p5 at 20, faces away and is not.
        if (p[0].x() < p[5].x())
            AddWall(set, p[0], p[5], y0, height);
        if (p[3].x() > p[4].x())
            AddWall(set, p[4], p[3], y0, height);
        break;
    default:
        break;
    }
}

// The rounded rear end as one flat face from the arc's outermost point, at
// the depth of the slewing axis, to the arc's end on the side facing the
// viewer; seen from the front or the back, the chord.
void cKranSuperstructureBase::AddRoundedRear(cPoly3DTree* set, double scale, double x, double y, int y0,
                                             int height) const
{
    using velmarond::FaceCorner;
    using velmarond::Over;
    const auto& p = m_points;
    const int r = velmarond::ScaledPixels(GetLength(), scale);
    const double top = y0 - height;
    // The arc's outermost point counts only while the arc's ends lie on either side of the axis
    // depth. Unturned, with radius 50 and half width 20, the face runs from column x - 50 to p3
    // near x - 46. Once both ends are nearer than the axis, only the chord can apply.
    if (p[3].y() > y && p[0].y() < y && p[0].x() < p[1].x()) {
        velmarond::AddFace(set, cPolyNode::BasePart, GetFillColor(),
                           {FaceCorner{x - r, double(y0), y}, FaceCorner{x - r, top, y}, Over(p[3], top),
                            Over(p[3], y0)});
    } else if (p[3].y() < y && p[0].y() > y && p[0].x() > p[1].x()) {
        velmarond::AddFace(set, cPolyNode::BasePart, GetFillColor(),
                           {Over(p[0], y0), Over(p[0], top), FaceCorner{x + r, top, y},
                            FaceCorner{x + r, double(y0), y}});
    } else if (p[0].y() > p[1].y() && p[3].y() > p[2].y()) {
        AddWall(set, p[0], p[3], y0, height);
    }
}

void cKranSuperstructureBase::Build3D(cGroup* group, cPart* part) const
{
    // Testing for not greater than zero turns away NaN as well as zero and negative sizes.
    if (group == nullptr || part == nullptr || !(GetWidth() > 0.0) || !(GetLength() > 0.0))
        return;
    switch (GetType()) {
    case kBlock: BuildBlock(*group, *part); break;
    case kChamferedBlock: BuildChamferedBlock(*group, *part); break;
    case kRoundedBlock: BuildRoundedBlock(*group, *part); break;
    default: break;
    }
}

namespace {

// In 3D, x runs along the crane, y upwards and z across it, growing as the top view's y does.
// PositionX 1, PositionY 1.5, Width 3 and Length 5 give x -4 to 1 and z -1.5 to 1.5.
BodyFrame FrameOf(const cKranSuperstructureBase& base)
{
    const double bottom = base.GetBaseHeight();
    return {base.GetPositionX() - base.GetLength(), base.GetPositionX(), -base.GetPositionY(),
            base.GetWidth() - base.GetPositionY(), bottom, bottom + base.GetHeight()};
}

} // namespace

void cKranSuperstructureBase::BuildBlock(cGroup& group, cPart& part) const
{
    const BodyFrame f = FrameOf(*this);
    // V1 to V4 go round the lower side from its rear top corner, and V5 to V8 repeat them on the
    // upper side. Each face lists its corners counter-clockwise as seen from outside; reversing
    // one would turn it inwards.
    enum { V1, V2, V3, V4, V5, V6, V7, V8 };
    const std::vector<int> v = velmarond::AddVertices(
        group, {{f.rear, f.top, f.lower}, {f.rear, f.bottom, f.lower}, {f.front, f.bottom, f.lower},
                {f.front, f.top, f.lower}, {f.rear, f.top, f.upper}, {f.rear, f.bottom, f.upper},
                {f.front, f.bottom, f.upper}, {f.front, f.top, f.upper}});
    velmarond::AddQuadFaces(part, v, {{V1, V2, V3, V4}, {V8, V7, V6, V5}, {V3, V2, V6, V7}, {V5, V6, V2, V1},
                                      {V8, V5, V1, V4}, {V7, V8, V4, V3}});
    velmarond::AddOutlineLoops(part, v, {{V7, V6, V2, V3}, {V5, V6, V2, V1}, {V8, V5, V1, V4}, {V7, V8, V4, V3}});
}

void cKranSuperstructureBase::BuildChamferedBlock(cGroup& group, cPart& part) const
{
    const BodyFrame f = FrameOf(*this);
    const double chamferEnd = f.rear + GetLength2();
    const double chamferWidth = GetWidth2();
    enum { A1, A2, A3, A4, A5, A6, B1, B2, B3, B4, B5, B6 };
    const std::vector<int> v = velmarond::AddVertices(
        group, {{f.rear, f.top, f.lower - chamferWidth}, {f.rear, f.bottom, f.lower - chamferWidth},
                {chamferEnd, f.bottom, f.lower}, {f.front, f.bottom, f.lower}, {f.front, f.top, f.lower},
                {chamferEnd, f.top, f.lower}, {f.rear, f.top, f.upper + chamferWidth},
                {f.rear, f.bottom, f.upper + chamferWidth}, {chamferEnd, f.bottom, f.upper},
                {f.front, f.bottom, f.upper}, {f.front, f.top, f.upper}, {chamferEnd, f.top, f.upper}});
    // The six-sided top and bottom are each cut at the chamfer's end into two four-sided faces.
    // The outline loops follow the six walls only, so the cut gets no line.
    velmarond::AddQuadFaces(part, v, {{A1, A2, A3, A6}, {A6, A3, A4, A5}, {B6, B3, B2, B1}, {B5, B4, B3, B6},
                                      {B1, B2, A2, A1}, {B4, B5, A5, A4}, {B3, B4, A4, A3}, {B2, B3, A3, A2},
                                      {B6, B1, A1, A6}, {B5, B6, A6, A5}});
    velmarond::AddOutlineLoops(part, v, {{A1, A2, A3, A6}, {A6, A3, A4, A5}, {A5, A4, B4, B5}, {B5, B4, B3, B6},
                                         {B6, B3, B2, B1}, {B1, B2, A2, A1}});
}

// The rear arc is centred on the slewing centre across the crane, whatever
// PositionY is; top and bottom are fans from the middle of its chord.
void cKranSuperstructureBase::BuildRoundedBlock(cGroup& group, cPart& part) const
{
    const BodyFrame f = FrameOf(*this);
    std::vector<cVector2D> arc;
    BuildArcPoints(arc, GetLength(), GetWidth(), kRearArcCentre, false, kRearArcSteps);
    if (arc.empty())
        return;
    cVertex& store = *group.GetVertexStore();
    std::vector<int> top;
    std::vector<int> bottom;
    const auto add = [&](double x, double z) {
        top.push_back(store.AddVertex(x, f.top, z));
        bottom.push_back(store.AddVertex(x, f.bottom, z));
    };
    // Index 0 is the fans' centre and the outline starts at index 1. The arc has to run from the
    // upper to the lower side, because the front corners follow as lower, then upper. The repeated
    // first arc point closes the fans and the wall strip.
    add(arc.front().x, f.upper + GetWidth() * 0.5);
    for (const cVector2D& p : arc)
        add(p.x, p.y);
    add(f.front, f.lower);
    add(f.front, f.upper);
    top.push_back(top[1]);
    bottom.push_back(bottom[1]);

    part.AddTriangleFan(cPart::FillListCode, top);
    part.AddTriangleFanReversed(cPart::FillListCode, bottom);
    // The walls run round the outline from the first arc point; the chord
    // from the fans' centre lies inside the body and gets none.
    std::vector<int> walls;
    for (std::size_t i = 1; i < top.size(); ++i)
        walls.insert(walls.end(), {top[i], bottom[i]});
    part.AddTriangleStrip(cPart::FillListCode, walls);
    const std::size_t n = top.size();
    // Counted from the end, these are the first arc point again, the upper and the lower front
    // corner and the last arc point: the upright edges where the flat sides end. The arc's own
    // steps get no line.
    for (std::size_t k = 1; k <= 4; ++k)
        part.AddLines(cPart::WireframeListCode, top[n - k], bottom[n - k]);
    // The centre has to go first, or the outline loops would run through the middle of the chord.
    top.erase(top.begin());
    bottom.erase(bottom.begin());
    part.AddLineLoop(cPart::WireframeListCode, top);
    part.AddLineLoop(cPart::WireframeListCode, bottom);
}

void cKranSuperstructureBase::FillObjectEdit(velmarond::IEditableFormFields& form) const
{
    const int type = GetType();
    QStringList names = {QStringLiteral("PositionX"), QStringLiteral("PositionY")};
    QStringList edits = {QStringLiteral("edtBasePositionX"), QStringLiteral("edtBasePositionY")};
    if (type >= 1 && type <= 3) {
        QStringList values = {QStringLiteral("Width"), QStringLiteral("Length"), QStringLiteral("Height")};
        if (type == 2)
            values << QStringLiteral("Width2") << QStringLiteral("Length2");
        // Names and edits pair up by position, so both lists must grow in the same order. For type
        // 2 the last edits are edtBase2Width2 and edtBase2Length2.
        for (const QString& value : values)
            edits << QStringLiteral("edtBase%1%2").arg(type).arg(value);
        names += values;
    }
    FillPartEdits(form, QStringLiteral("cboBuildingSetBaseStyle"), names, edits);
}
