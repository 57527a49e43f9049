/*
 * Turns the measures of a chassis into a closed 3D body with the help of tables. BuildChassisBody
 * collects the sizes, picks the corner list and face table of the type, stores the corners as
 * vertices and looks up each face corner by name to get its vertex index. Side corners are given
 * once, for the +z side, and mirrored to -z. A shape function and its face table belong together,
 * because the table's numbers are positions in the shape's corner lists. x grows from the front
 * end to the rear, y upwards.
 */
#include "crane/undercarriage/ChassisBody.h"

#include "crane/undercarriage/ViewPixels.h"
#include "crane/undercarriage/cKranChassis.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <map>
#include <vector>

namespace velmarond {

namespace {

// Fixed sizes in metres: the frame around the side recesses, the nose bevel
// of type 0 and the run of the type 2 cab's sloped faces.
constexpr double kFrame = 0.1;
constexpr double kBevel = 0.4;
constexpr double kCabSlope = 0.2;
// Type 0: the bevel's foot lies this share of the body height above the
// underside.
constexpr double kBevelFoot = 0.6;

// Where a corner lies across the chassis: on the outer face (z = W/2), on
// the recessed panel (z = W/6) or on the inner side of the cab (W/2 - D).
enum class Across { Outer, Panel, CabInner };

struct Corner
{
    double x;
    double y;
    Across across;
};

// Corner names of the face tables: A on the +z side, B its mirror, C the
// cab's outer corners, D its inner ones.
constexpr int A(int n) { return n; }
// The offsets keep the four groups apart in one map as long as no list reaches 100 corners; B(4)
// is 104.
constexpr int B(int n) { return 100 + n; }
constexpr int C(int n) { return 200 + n; }
constexpr int D(int n) { return 300 + n; }

using Face = std::vector<int>;

// faces points to one of the tables below and stays null for a type without a body. Faces in the
// loop range must be quads, since the loop step reads four corners; the two triangles of
// kSteppedFaces come before its range.
struct Shape
{
    std::vector<Corner> a;  // A0, A1, ...; B mirrors them
    std::vector<Corner> c;  // C0, C1, ... (type 2); D lies behind them
    const std::vector<Face>* faces = nullptr;
    int firstLoop = 0;  // faces firstLoop..lastLoop (1-based) are also edge loops
    int lastLoop = 0;
};

struct Sizes
{
    double xF, xR, W, H, HB, GC, LB, LF, LBack, D, e, b, k;
};

// Every face is wound counter-clockwise seen from outside the body: the
// undersides face down and so do the recess ceilings, into the recess.
const std::vector<Face> kSteppedFaces = {
    {A(9), A(4), A(5), A(8)},     {A(5), A(6), A(7), A(8)},     {A(1), A(2), A(3), A(4)},
    {A(0), A(4), A(9), A(10)},    {A(0), A(1), A(4)},           {A(12), A(11), A(14), A(13)},
    {B(8), B(5), B(4), B(9)},     {B(8), B(7), B(6), B(5)},     {B(4), B(3), B(2), B(1)},
    {B(10), B(9), B(4), B(0)},    {B(4), B(1), B(0)},           {B(13), B(14), B(11), B(12)},
    {A(11), B(11), B(14), A(14)}, {A(2), B(2), B(3), A(3)},     {A(6), B(6), B(7), A(7)},
    {B(1), B(2), A(2), A(1)},     {B(0), B(1), A(1), A(0)},     {B(10), B(0), A(0), A(10)},
    {B(9), B(10), A(10), A(9)},   {B(8), B(9), A(9), A(8)},     {B(7), B(8), A(8), A(7)},
    {A(4), A(3), A(11), A(12)},   {A(13), A(5), A(4), A(12)},   {A(13), A(14), A(6), A(5)},
    {B(12), B(11), B(3), B(4)},   {B(5), B(13), B(12), B(4)},   {B(5), B(6), B(14), B(13)},
};

// Faces 1 to 4 are the +z side with its recessed panel, 5 to 8 their mirror, 9 to 20 the faces
// across the width and the recess walls. A mirrored face lists its corners in the opposite sense,
// or it would face inwards.
const std::vector<Face> kBoxFaces = {
    {A(0), A(1), A(2), A(3)},     {A(0), A(3), A(4), A(7)},     {A(4), A(5), A(6), A(7)},
    {A(9), A(8), A(11), A(10)},   {B(3), B(2), B(1), B(0)},     {B(7), B(4), B(3), B(0)},
    {B(7), B(6), B(5), B(4)},     {B(10), B(11), B(8), B(9)},   {A(8), B(8), B(11), A(11)},
    {A(1), B(1), B(2), A(2)},     {A(5), B(5), B(6), A(6)},     {B(0), B(1), A(1), A(0)},
    {B(7), B(0), A(0), A(7)},     {B(6), B(7), A(7), A(6)},     {A(8), A(9), A(3), A(2)},
    {A(4), A(3), A(9), A(10)},    {A(4), A(10), A(11), A(5)},   {B(2), B(3), B(9), B(8)},
    {B(10), B(9), B(3), B(4)},    {B(5), B(11), B(10), B(4)},
};

// The last three faces are the deck in front of, beside and behind the cab's foot. There is none
// beneath the cab, and these three get no edge loops because CabShape's range ends at face 24.
const std::vector<Face> kCabFaces = {
    {A(0), A(1), A(2), A(3)},     {A(0), A(3), A(4), A(7)},     {C(1), C(0), C(3), C(2)},
    {A(4), A(5), A(6), A(7)},     {A(9), A(8), A(11), A(10)},   {B(3), B(2), B(1), B(0)},
    {B(7), B(4), B(3), B(0)},     {D(2), D(3), D(0), D(1)},     {B(7), B(6), B(5), B(4)},
    {B(10), B(11), B(8), B(9)},   {A(11), A(8), B(8), B(11)},   {A(2), A(1), B(1), B(2)},
    {A(6), A(5), B(5), B(6)},     {B(0), B(1), A(1), A(0)},     {B(6), B(7), A(7), A(6)},
    {A(8), A(9), A(3), A(2)},     {A(4), A(3), A(9), A(10)},    {A(10), A(11), A(5), A(4)},
    {B(2), B(3), B(9), B(8)},     {B(10), B(9), B(3), B(4)},    {B(4), B(5), B(11), B(10)},
    {D(1), D(0), C(0), C(1)},     {D(2), D(1), C(1), C(2)},     {D(3), D(2), C(2), C(3)},
    {B(0), A(0), C(0), D(0)},     {B(0), D(0), D(3), B(7)},     {B(7), D(3), C(3), A(7)},
};

// The stepped side has six corners, so each side is split into two quads along the line from
// corner 1 to corner 4.
const std::vector<Face> kCrawlerSteppedFaces = {
    {A(0), A(1), A(4), A(5)}, {A(1), A(2), A(3), A(4)}, {B(5), B(4), B(1), B(0)}, {B(4), B(3), B(2), B(1)},
    {A(2), A(1), B(1), B(2)}, {B(0), B(1), A(1), A(0)}, {B(5), B(0), A(0), A(5)}, {B(4), B(5), A(5), A(4)},
    {B(3), B(4), A(4), A(3)}, {B(2), B(3), A(3), A(2)},
};

using X = Across;

Shape SteppedShape(const Sizes& s)
{
    // The bevel leaves the front end at yV and reaches the top at xb. With H 2.0 and GC 0.5, yV is
    // 0.5 + 0.6 * 1.5 = 1.4.
    const double yV = s.GC + kBevelFoot * (s.H - s.GC);
    const double xb = s.xF + s.b;
    const double xe = s.xR - s.e;
    const double xs = s.xF + s.LB;
    const double ceiling = s.HB - s.e;
    return {{{xb, s.H, X::Outer},     {s.xF, yV, X::Outer},      {s.xF, s.GC, X::Outer},
             {xb, s.GC, X::Outer},    {xb, ceiling, X::Outer},   {xe, ceiling, X::Outer},
             {xe, s.GC, X::Outer},    {s.xR, s.GC, X::Outer},    {s.xR, s.HB, X::Outer},
             {xs, s.HB, X::Outer},    {xs, s.H, X::Outer},       {xb, s.GC, X::Panel},
             {xb, ceiling, X::Panel}, {xe, ceiling, X::Panel},   {xe, s.GC, X::Panel}},
            {}, &kSteppedFaces, 13, 27};
}

// The side frame with its recess; the deck height tops the outer face and
// panelTop the recessed panel.
std::vector<Corner> FramedSide(const Sizes& s, double top, double panelTop)
{
    // The recess leaves a frame of width e at both ends and is open at the bottom, so its corners
    // 2 and 5 lie on the underside.
    const double xf = s.xF + s.e;
    const double xe = s.xR - s.e;
    const double ceiling = s.HB - s.e;
    return {{s.xF, top, X::Outer}, {s.xF, s.GC, X::Outer},     {xf, s.GC, X::Outer},
            {xf, ceiling, X::Outer}, {xe, ceiling, X::Outer}, {xe, s.GC, X::Outer},
            {s.xR, s.GC, X::Outer}, {s.xR, top, X::Outer},     {xf, s.GC, X::Panel},
            {xf, panelTop, X::Panel}, {xe, panelTop, X::Panel}, {xe, s.GC, X::Panel}};
}

Shape BoxShape(const Sizes& s)
{
    return {FramedSide(s, s.H, s.H - s.e), {}, &kBoxFaces, 9, 20};
}

Shape CabShape(const Sizes& s)
{
    const double front = s.xF + s.LF;
    const double rear = s.xR - s.LBack;
    // The side frame ends at HB, where the cab's foot stands; the cab's front and rear faces lean
    // inwards by k on the way up to H.
    return {FramedSide(s, s.HB, s.HB - s.e),
            {{front, s.HB, X::Outer},
             {front + s.k, s.H, X::Outer},
             {rear - s.k, s.H, X::Outer},
             {rear, s.HB, X::Outer}},
            &kCabFaces, 11, 24};
}

Shape CrawlerSteppedShape(const Sizes& s)
{
    const double xs = s.xF + s.LB;
    return {{{s.xF, s.H, X::Outer},
             {s.xF, s.GC, X::Outer},
             {s.xR, s.GC, X::Outer},
             {s.xR, s.HB, X::Outer},
             {xs, s.HB, X::Outer},
             {xs, s.H, X::Outer}},
            {}, &kCrawlerSteppedFaces, 5, 10};
}

Shape ShapeOf(int type, const Sizes& s)
{
    switch (type) {
    case cKranChassis::Stepped:
        return SteppedShape(s);
    case cKranChassis::Box:
    case cKranChassis::CrawlerBox:
        return BoxShape(s);
    case cKranChassis::DriverCab:
        return CabShape(s);
    case cKranChassis::CrawlerStepped:
        return CrawlerSteppedShape(s);
    default:
        return {};
    }
}

Sizes SizesOf(const cKranChassis& chassis, int databaseUnit)
{
    Sizes s{};
    // The rear end comes out at the rotation centre value: with a centre of 2 and a length of 10
    // the body runs from x = -8 to 2.
    s.xF = chassis.GetRotationCenter() - chassis.GetLength();
    s.xR = s.xF + chassis.GetLength();
    s.W = chassis.GetWidth();
    s.H = chassis.GetHeight();
    s.HB = chassis.GetHeightBetween();
    s.GC = chassis.GetGroundClearance();
    s.LB = chassis.GetLengthBetween();
    s.LF = chassis.GetLengthFront();
    s.LBack = chassis.GetLengthBack();
    s.D = chassis.GetDriverCabDepth();
    s.e = FixedLength(kFrame, databaseUnit);
    s.b = FixedLength(kBevel, databaseUnit);
    s.k = FixedLength(kCabSlope, databaseUnit);
    return s;
}

double AcrossZ(Across across, const Sizes& s)
{
    switch (across) {
    case Across::Outer:
        return s.W / 2;
    // With W 3 the two panels lie at z = 0.5 and -0.5, a third of the width apart.
    case Across::Panel:
        return static_cast<double>(s.W * (1.0L / 6.0L));
    case Across::CabInner:
        break;
    }
    // Measured from the +z face: a depth D equal to W puts the inner side on the opposite face, at
    // -W/2.
    return s.W / 2 - s.D;
}

// Adds the corners in the order A, C, B, D and returns each name's index.
std::map<int, int> AddCorners(const Shape& shape, const Sizes& s, cVertex& vertices)
{
    std::map<int, int> index;
    const auto add = [&](const std::vector<Corner>& corners, int name, double sign, bool cabInner) {
        for (size_t n = 0; n < corners.size(); ++n) {
            const Corner& p = corners[n];
            const double z = cabInner ? AcrossZ(Across::CabInner, s) : sign * AcrossZ(p.across, s);
            index[name + static_cast<int>(n)] = vertices.AddVertex(p.x, p.y, z);
        }
    };
    add(shape.a, A(0), 1.0, false);
    add(shape.c, C(0), 1.0, false);
    add(shape.a, B(0), -1.0, false);
    // The cab is not mirrored: its inner corners reuse x and y of list c, and their z already has
    // its sign from AcrossZ.
    add(shape.c, D(0), 1.0, true);
    return index;
}

} // namespace

void BuildChassisBody(const cKranChassis& chassis, cPart& part, cVertex& vertices, int databaseUnit)
{
    const Sizes s = SizesOf(chassis, databaseUnit);
    // The negated comparisons turn NaN away as well. This exit and the next come before
    // AddCorners, so a rejected chassis leaves no vertices in the store.
    if (!(s.W > 0.0) || !(chassis.GetLength() > 0.0))
        return;
    const Shape shape = ShapeOf(chassis.GetType(), s);
    if (shape.faces == nullptr)
        return;
    std::map<int, int> index = AddCorners(shape, s, vertices);
    // at() throws for a name the shape has no corner for, where the map's [] would quietly yield
    // vertex 0.
    const auto at = [&](const Face& face, size_t i) { return index.at(face[i]); };
    for (const Face& face : *shape.faces) {
        if (face.size() == 3)
            part.AddTriangles(cPart::FillListCode, at(face, 0), at(face, 1), at(face, 2));
        else
            part.AddQuads(cPart::FillListCode, at(face, 0), at(face, 1), at(face, 2), at(face, 3));
    }
    // n counts from 1, hence the n - 1 below: the range 9 to 20 of BoxShape means table entries 8
    // to 19.
    for (int n = shape.firstLoop; n <= shape.lastLoop; ++n) {
        const Face& face = (*shape.faces)[static_cast<size_t>(n - 1)];
        part.AddLineLoop(cPart::WireframeListCode, at(face, 0), at(face, 1), at(face, 2), at(face, 3));
    }
}

} // namespace velmarond
