/*
 * Turns the measures of a superstructure's suspension into a plan view, a side view and a 3D body,
 * for three profile types. The measures live in the property list behind m_keys, filled from a
 * record or through the setters. CalculatePoints turns them into pixel points in m_points, and
 * both DrawTopView and DrawSideView read those points, so it must run first and again after a
 * change of measure, scale or angle. Build3D needs no points: it works from the unscaled measures
 * through ProfilePoints. The shape of a type is thus written down twice, in pixels and in crane
 * units, and both must change together.
 */
#include "crane/superstructure/cKranSuperstructureSuspension.h"
#include "crane/core/EditFormFields.h"

#include "crane/core/CraneRecord.h"
#include "crane/superstructure/BodyFaces.h"
#include "scene/cPart.h"
#include "crane/superstructure/SuperstructureGeometry.h"
#include "crane/superstructure/cPoly3DTree.h"
#include "platform/TCanvas.h"

#include <utility>
#include <vector>

namespace {
// The counts of type 2, the largest profile. Arrays indexed by measure number have one entry more,
// since the numbers start at 1 and entry 0 stays unused.
constexpr int kLengthCount = 7;
constexpr int kHeightCount = 5;

// How many lengths and heights the profile of a type has.
bool ProfileSize(int type, int& lengths, int& heights)
{
    switch (type) {
    case 1:
        lengths = 4;
        heights = 3;
        return true;
    case 2:
        lengths = kLengthCount;
        heights = kHeightCount;
        return true;
    case 3:
        lengths = 4;
        heights = 4;
        return true;
    default:
        // Leaves both counts untouched; the caller has to set them beforehand or go by the result.
        return false;
    }
}

// The stations of a type in pixels from the rear end: first the length of
// the outline (Q1, Q2), then one per further pair of points (Q4, Q5 ...).
std::vector<int> Stations(int type, const int (&l)[8])
{
    // The stations on the top come before those on the underside, because DrawTopView takes its
    // edges from the front of this order. With lengths 100, 50, 60 and 40, type 1 gives 150, 100,
    // 100, 60: the outline, the end of the level top, then the two ends of the sloping underside.
    switch (type) {
    case 1: return {l[1] + l[2], l[1], l[3] + l[4], l[3]};
    case 2:
        return {l[4] + l[5] + l[6] + l[7], l[1] + l[2] + l[3], l[1] + l[2], l[1], l[4] + l[5] + l[6], l[4] + l[5],
                l[4]};
    case 3: return {l[3] + l[4], l[1] + l[2], l[1], l[3]};
    default: return {};
    }
}

QStringList NumberedNames(const QString& name, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << name + QString::number(i);
    return names;
}
} // namespace

QStringList cKranSuperstructureSuspension::ProfileNames(int type, const QString& prefix)
{
    // One order serves the property keys (empty prefix), the record items and the dialog's edits:
    // all lengths, then all heights. Type 1 gives Length1 to Length4, then Height1 to Height3; an
    // unknown type gives no names.
    int lengths = 0;
    int heights = 0;
    if (!ProfileSize(type, lengths, heights))
        return {};
    return NumberedNames(prefix + QStringLiteral("Length"), lengths)
        + NumberedNames(prefix + QStringLiteral("Height"), heights);
}

cKranSuperstructureSuspension::cKranSuperstructureSuspension(cPropertyList* properties)
    : SuperstructurePart(properties, QStringLiteral("Superstructure.Suspension."))
{
    Reset();
}

void cKranSuperstructureSuspension::Reset()
{
    // Clears the measures of the largest profile whatever the type was, so none of an earlier type
    // is left behind.
    SetType(0);
    m_keys.SetDoubles({"PositionX", "PositionY", "Width", "Length1", "Length2", "Length3", "Length4", "Length5",
                       "Length6", "Length7", "Height1", "Height2", "Height3", "Height4", "Height5",
                       "RotationRadius"},
                      0.0);
}

void cKranSuperstructureSuspension::getFromDBFields(const QStringList* items)
{
    int type = 0;
    if (!ReadRecordType(items, QStringLiteral("OWSuspension"), type))
        return;
    // Item 2 stays empty in the written record; the profile's lengths and
    // heights follow the position and width.
    const QStringList profile = ProfileNames(type, QString());
    // Type 1 takes items 3 to 12: position X and Y, width, four lengths, three heights. For a type
    // without a profile not even the position and width are read. A text that is no number becomes
    // 0.
    if (!profile.isEmpty())
        velmarond::ReadRecordKeys(*items, 3, m_keys, QStringList{"PositionX", "PositionY", "Width"} + profile,
                                  velmarond::InvalidNumber::Zero);
}

// Depends on the position and width alone, not on the profile. The result is stored, so
// GetRotationRadius gives the value of the last calculation, or 0 after a Reset, until this runs
// again.
double cKranSuperstructureSuspension::CalculateRotationRadius()
{
    const double radius = velmarond::FarCornerRadius(GetPositionX(), GetPositionY(), GetWidth());
    SetRotationRadius(radius);
    return radius;
}

double cKranSuperstructureSuspension::GetLength(int index) const
{
    return m_keys.NumberedDouble(QStringLiteral("Length"), index, kLengthCount);
}

void cKranSuperstructureSuspension::SetLength(int index, double value)
{
    m_keys.SetNumberedDouble(QStringLiteral("Length"), index, kLengthCount, value);
}

double cKranSuperstructureSuspension::GetHeight(int index) const
{
    return m_keys.NumberedDouble(QStringLiteral("Height"), index, kHeightCount);
}

void cKranSuperstructureSuspension::SetHeight(int index, double value)
{
    m_keys.SetNumberedDouble(QStringLiteral("Height"), index, kHeightCount, value);
}

double cKranSuperstructureSuspension::GetRotationRadius() const
{
    return m_keys.Double(QStringLiteral("RotationRadius"));
}

void cKranSuperstructureSuspension::SetRotationRadius(double value)
{
    m_keys.SetDouble(QStringLiteral("RotationRadius"), value);
}

void cKranSuperstructureSuspension::CalculatePoints(double scale, int cx, int cy, double angle)
{
    // Done before the type is checked, so the radius is brought up to date even for a type that
    // gets no points.
    CalculateRotationRadius();
    int l[8] = {};
    for (int i = 1; i <= kLengthCount; ++i)
        l[i] = velmarond::ScaledPixels(GetLength(i), scale);
    const std::vector<int> stations = Stations(GetType(), l);
    // The points of an earlier type stay in m_points here; the draw methods check the type
    // themselves and don't use them.
    if (stations.empty())
        return;
    // The block is first laid out unturned, with its front to the right: the rear end lies
    // PositionX left of the slewing axis, the upper side PositionY above it, and the lower side
    // one width further down.
    const int rear = cx - velmarond::ScaledPixels(GetPositionX(), scale);
    const int upper = cy - velmarond::ScaledPixels(GetPositionY(), scale);
    const int lower = upper + velmarond::ScaledPixels(GetWidth(), scale);
    auto& q = m_points;
    q[0] = QPoint(rear, upper);
    q[1] = QPoint(rear + stations[0], upper);
    q[2] = QPoint(rear + stations[0], lower);
    q[3] = QPoint(rear, lower);
    std::size_t used = 4;
    // Station i fills q[2 + 2i] on the upper side and q[3 + 2i] on the lower side, so even numbers
    // from 4 on are upper and odd ones lower. Type 2 has seven stations and fills 16 points, the
    // most m_points must hold.
    for (std::size_t i = 1; i < stations.size(); ++i) {
        q[used++] = QPoint(rear + stations[i], upper);
        q[used++] = QPoint(rear + stations[i], lower);
    }
    // The turn comes last, as the layout above holds only along the axes. Only the points filled
    // in this call are turned.
    const velmarond::TPlanTurn turn = velmarond::SlewingTurn(angle);
    for (std::size_t i = 0; i < used; ++i)
        q[i] = velmarond::PlanRotate(q[i], QPoint(cx, cy), turn);
}

bool cKranSuperstructureSuspension::DrawTopView(TCanvas* canvas) const
{
    const int type = GetType();
    // The pairs of points across the suspension where its top has an edge.
    const int edges = type == 1 ? 1 : type == 2 ? 3 : type == 3 ? 2 : 0;
    // A type without a profile counts as drawn, not as a failure.
    if (edges == 0)
        return true;
    const auto& q = m_points;
    canvas->Brush().SetColor(GetFillColor());
    canvas->Polygon({q[0], q[1], q[2], q[3]});
    // Only the leading pairs are drawn; the later ones belong to the underside, which is hidden
    // from above. For type 2 these are q[4] to q[9], while q[10] to q[15] are left out.
    for (int i = 0; i < edges; ++i) {
        const QPoint& from = q[4 + 2 * i];
        const QPoint& to = q[5 + 2 * i];
        canvas->MoveTo(from.x(), from.y());
        canvas->LineTo(to.x(), to.y());
    }
    return true;
}

void cKranSuperstructureSuspension::DrawSideView(cPoly3DTree* set, double scale, double, double, int y0) const
{
    // The depth comes from the turned points, so the centre passed in isn't needed. y0 is the row
    // of the underside.
    switch (GetType()) {
    case 1: AddType1Faces(set, scale, y0); break;
    case 2: AddType2Faces(set, scale, y0); break;
    case 3: AddType3Faces(set, scale, y0); break;
    default: break;
    }
}

namespace {

// The faces of one profile: corners written as a point and a height in
// pixels above the underside, at the point's depth.
class ProfileFaces
{
public:
    ProfileFaces(cPoly3DTree* set, TColor fill, int y0) : m_set(set), m_fill(fill), m_y0(y0) {}

    struct At
    {
        QPoint point;
        int height;
    };
    void operator()(std::initializer_list<At> corners) const
    {
        // The plan's x becomes the column and its y the depth, while the height is taken off the
        // row, since rows count downwards: with y0 at 500, a height of 40 lies on row 460.
        cPolyNode face(cPolyNode::SuspensionPart, m_fill);
        for (const At& corner : corners)
            face.Add(corner.point.x(), m_y0 - corner.height, corner.point.y());
        m_set->Add(std::move(face));
    }

private:
    cPoly3DTree* m_set;
    TColor m_fill;
    int m_y0;
};

} // namespace

void cKranSuperstructureSuspension::AddType1Faces(cPoly3DTree* set, double scale, int y0) const
{
    const ProfileFaces face(set, GetFillColor(), y0);
    const auto& q = m_points;
    const int h1 = velmarond::ScaledPixels(GetHeight1(), scale);
    const int h2 = velmarond::ScaledPixels(GetHeight2(), scale);
    const int h3 = velmarond::ScaledPixels(GetHeight3(), scale);
    const int top = h1 + h2;
    // Plan points with a larger y are nearer to the viewer. While the front points right, the
    // lower side is the near one; once it points left, the upper side is. Seen exactly end on, the
    // x values are equal and neither long side is added.
    if (q[0].x() < q[1].x())
        face({{q[3], top}, {q[5], top}, {q[2], h3}, {q[2], 0}, {q[7], 0}, {q[9], h1}, {q[3], h1}});
    if (q[3].x() > q[2].x())
        face({{q[0], top}, {q[4], top}, {q[1], h3}, {q[1], 0}, {q[6], 0}, {q[8], h1}, {q[0], h1}});
    // The front is turned towards the viewer: its upright wall up to h3, then the slope from there
    // to the level top.
    if (q[1].y() > q[0].y() && q[2].y() > q[3].y()) {
        face({{q[2], 0}, {q[2], h3}, {q[1], h3}, {q[1], 0}});
        face({{q[2], h3}, {q[5], top}, {q[4], top}, {q[1], h3}});
    }
    // The rear is turned towards the viewer: the sloping underside, then the end wall. With
    // heights of 20 and 30 that wall reaches from 20 to 50.
    if (q[0].y() > q[1].y() && q[3].y() > q[2].y()) {
        face({{q[6], 0}, {q[8], h1}, {q[9], h1}, {q[7], 0}});
        face({{q[0], h1}, {q[0], top}, {q[3], top}, {q[3], h1}});
    }
}

void cKranSuperstructureSuspension::AddType2Faces(cPoly3DTree* set, double scale, int y0) const
{
    const ProfileFaces face(set, GetFillColor(), y0);
    const auto& q = m_points;
    int h[6] = {};
    for (int i = 1; i <= kHeightCount; ++i)
        h[i] = velmarond::ScaledPixels(GetHeight(i), scale);
    // The rear top, the lower top after the drop by h[5], and the underside at the rear. Heights
    // 10, 20, 50 and h[5] = 15 give 80, 65 and 30, so the rear wall reaches from 30 to 80.
    const int t1 = h[1] + h[2] + h[3];
    const int t2 = t1 - h[5];
    const int step = h[1] + h[2];
    // The corners run along the top from rear to front, down the front and back along the
    // underside. The other long side uses the same order with the upper points.
    if (q[0].x() < q[1].x())
        face({{q[3], t1}, {q[9], t1}, {q[7], t2}, {q[5], t2}, {q[2], h[4]}, {q[2], 0}, {q[11], 0}, {q[13], h[1]},
              {q[15], step}, {q[3], step}});
    if (q[3].x() > q[2].x())
        face({{q[0], t1}, {q[8], t1}, {q[6], t2}, {q[4], t2}, {q[1], h[4]}, {q[1], 0}, {q[10], 0}, {q[12], h[1]},
              {q[14], step}, {q[0], step}});
    // From the front: the end wall and the two slopes of the top. The level stretch between the
    // slopes would be seen edge on and gets no face.
    if (q[1].y() > q[0].y() && q[2].y() > q[3].y()) {
        face({{q[2], 0}, {q[2], h[4]}, {q[1], h[4]}, {q[1], 0}});
        face({{q[2], h[4]}, {q[5], t2}, {q[4], t2}, {q[1], h[4]}});
        face({{q[7], t2}, {q[9], t1}, {q[8], t1}, {q[6], t2}});
    }
    // From the rear: the two slopes of the underside, which meet at h[1], and then the end wall.
    if (q[0].y() > q[1].y() && q[3].y() > q[2].y()) {
        face({{q[11], 0}, {q[13], h[1]}, {q[12], h[1]}, {q[10], 0}});
        face({{q[13], h[1]}, {q[15], step}, {q[14], step}, {q[12], h[1]}});
        face({{q[3], step}, {q[3], t1}, {q[0], t1}, {q[0], step}});
    }
}

void cKranSuperstructureSuspension::AddType3Faces(cPoly3DTree* set, double scale, int y0) const
{
    const ProfileFaces face(set, GetFillColor(), y0);
    const auto& q = m_points;
    const int h1 = velmarond::ScaledPixels(GetHeight1(), scale);
    const int h2 = velmarond::ScaledPixels(GetHeight2(), scale);
    const int h3 = velmarond::ScaledPixels(GetHeight3(), scale);
    const int h4 = velmarond::ScaledPixels(GetHeight4(), scale);
    // Unlike type 1, the rear underside lies at h2 and h1 is the thickness above it. With h1 = 30,
    // h2 = 20 and h4 = 10 the top is 50, falls to 40, and the rear wall reaches from 20 to 50.
    const int top = h1 + h2;
    const int fall = h1 + h2 - h4;
    if (q[0].x() < q[1].x())
        face({{q[3], top}, {q[7], top}, {q[5], fall}, {q[2], h3}, {q[2], 0}, {q[9], 0}, {q[9], h2}, {q[3], h2}});
    if (q[3].x() > q[2].x())
        face({{q[0], top}, {q[6], top}, {q[4], fall}, {q[1], h3}, {q[1], 0}, {q[8], 0}, {q[8], h2}, {q[0], h2}});
    if (q[1].y() > q[0].y() && q[2].y() > q[3].y()) {
        face({{q[2], 0}, {q[2], h3}, {q[1], h3}, {q[1], 0}});
        face({{q[2], h3}, {q[5], fall}, {q[4], fall}, {q[1], h3}});
        face({{q[5], fall}, {q[7], top}, {q[6], top}, {q[4], fall}});
    }
    if (q[0].y() > q[1].y() && q[3].y() > q[2].y()) {
        // The underside rises in an upright step here, not a slope, so both heights stand on the
        // same pair of points.
        face({{q[8], 0}, {q[8], h2}, {q[9], h2}, {q[9], 0}});
        face({{q[0], h2}, {q[0], top}, {q[3], top}, {q[3], h2}});
    }
}

namespace {

// The side faces of a profile, each by profile point numbers from 1: first
// those on the lower side, then on the upper side (a negative number), all
// counter-clockwise from outside.
const std::vector<std::vector<int>>& ProfileFaceTable(int type)
{
    // The faces of one side must cover the profile without gaps: n points need n - 2 triangles, a
    // quad counting as two. Type 1 has 7 points and two quads and a triangle, which makes 5. The
    // upper side repeats each face in reverse order, so that it too faces outwards.
    static const std::vector<std::vector<int>> type1 = {{1, 7, 6, 2},    {2, 6, 5, 3},    {3, 5, 4},
                                                        {-2, -6, -7, -1}, {-3, -5, -6, -2}, {-4, -5, -3}};
    static const std::vector<std::vector<int>> type2 = {{1, 10, 9, 2},   {2, 9, 8, 3},    {3, 8, 7, 4},
                                                        {4, 7, 6, 5},    {-2, -9, -10, -1}, {-3, -8, -9, -2},
                                                        {-4, -7, -8, -3}, {-5, -6, -7, -4}};
    static const std::vector<std::vector<int>> type3 = {{1, 8, 7, 2},   {7, 6, 5, 4},   {2, 7, 4, 3},
                                                        {-2, -7, -8, -1}, {-4, -5, -6, -7}, {-3, -4, -7, -2}};
    static const std::vector<std::vector<int>> none;
    switch (type) {
    case 1: return type1;
    case 2: return type2;
    case 3: return type3;
    default: return none;
    }
}

} // namespace

std::vector<cVector2D> cKranSuperstructureSuspension::ProfilePoints() const
{
    // The points run from the rear top forwards, down the front and back along the underside, with
    // x from the rear end and y above the underside. ProfileFaceTable refers to them by place, so
    // a point added or moved here needs new face numbers there.
    double l[8] = {};
    double h[6] = {};
    for (int i = 1; i <= kLengthCount; ++i)
        l[i] = GetLength(i);
    for (int i = 1; i <= kHeightCount; ++i)
        h[i] = GetHeight(i);
    switch (GetType()) {
    case 1:
        // Lengths 2, 1, 1, 0.5 and heights 1, 1, 0.5 give (0, 2), (2, 2), (3, 0.5), (3, 0), (1.5,
        // 0), (1, 1), (0, 1).
        return {{0, h[1] + h[2]}, {l[1], h[1] + h[2]}, {l[1] + l[2], h[3]}, {l[1] + l[2], 0},
                {l[3] + l[4], 0}, {l[3], h[1]},        {0, h[1]}};
    case 2: {
        const double t1 = h[1] + h[2] + h[3];
        const double t2 = t1 - h[5];
        const double length = l[4] + l[5] + l[6] + l[7];
        return {{0, t1},        {l[1], t1},       {l[1] + l[2], t2},          {l[1] + l[2] + l[3], t2},
                {length, h[4]}, {length, 0},      {l[4] + l[5] + l[6], 0},    {l[4] + l[5], h[1]},
                {l[4], h[1] + h[2]}, {0, h[1] + h[2]}};
    }
    case 3:
        // Points 6 and 7 share their x, which makes the upright step in the underside.
        return {{0, h[1] + h[2]}, {l[1], h[1] + h[2]}, {l[1] + l[2], h[1] + h[2] - h[4]}, {l[3] + l[4], h[3]},
                {l[3] + l[4], 0}, {l[3], 0},           {l[3], h[2]},                      {0, h[2]}};
    default:
        return {};
    }
}

void cKranSuperstructureSuspension::Build3D(cGroup* group, cPart* part) const
{
    const std::vector<cVector2D> profile = ProfilePoints();
    // Written as a negated comparison so that a width that is not a number is turned away as well
    // as zero or a negative one.
    if (group == nullptr || part == nullptr || profile.empty() || !(GetWidth() > 0.0))
        return;
    const double rear = -GetPositionX();
    const double base = GetBaseHeight();
    // The sides are measured from the slewing axis: a width of 3 with PositionY 1.5 spans -1.5 to
    // 1.5.
    const double lower = GetWidth() - GetPositionY();
    const double upper = -GetPositionY();
    std::vector<cVector3D> points;
    for (double z : {lower, upper})
        for (const cVector2D& k : profile)
            points.emplace_back(rear + k.x, base + k.y, z);
    const std::vector<int> v = velmarond::AddVertices(*group, points);
    // The lower side's points were added first, so the upper ones start at n. With n = 7, point 3
    // is v[2] and point -3 is v[9].
    const int n = static_cast<int>(profile.size());
    // Profile point k (from 1) on the lower side, -k on the upper side.
    const auto index = [&](int k) { return v[static_cast<std::size_t>(k > 0 ? k - 1 : n - k - 1)]; };
    for (const std::vector<int>& face : ProfileFaceTable(GetType())) {
        if (face.size() == 4)
            part->AddQuads(cPart::FillListCode, index(face[0]), index(face[1]), index(face[2]), index(face[3]));
        else
            part->AddTriangles(cPart::FillListCode, index(face[0]), index(face[1]), index(face[2]));
    }
    // A wall on every profile edge, its outline in the wireframe list; type
    // 1 starts with its rear end.
    const int first = GetType() == 1 ? n : 1;
    for (int step = 0; step < n; ++step) {
        // Walks once round the profile and wraps at n. Type 1 with 7 points starts with the edge
        // from 7 to 1, then 1 to 2, and so on to 6 to 7.
        const int from = (first - 1 + step) % n + 1;
        const int to = from % n + 1;
        part->AddQuads(cPart::FillListCode, index(-to), index(-from), index(from), index(to));
        part->AddLineLoop(cPart::WireframeListCode, index(-to), index(-from), index(from), index(to));
    }
}

void cKranSuperstructureSuspension::FillObjectEdit(velmarond::IEditableFormFields& form) const
{
    const int type = GetType();
    const QStringList common = {QStringLiteral("PositionX"), QStringLiteral("PositionY"), QStringLiteral("Width")};
    // Must name the edits in the order of the keys passed below: position, width, then the
    // profile. The type number is part of the name, as in edtSuspension1Length1, and a type
    // without a profile has just the three common edits.
    const QStringList edits = QStringList{QStringLiteral("edtSuspensionPositionX"),
                                          QStringLiteral("edtSuspensionPositionY"), QStringLiteral("edtSuspensionWidth")}
        + ProfileNames(type, QStringLiteral("edtSuspension") + QString::number(type));
    FillPartEdits(form, QStringLiteral("cboSuspensionStyle"), common + ProfileNames(type, QString()), edits);
}
