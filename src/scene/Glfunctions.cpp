/*
 * Turns boxes, roofs, round bodies, tubes and spheres into vertices and normals for the current GL
 * emitter. The corner-point functions go through DrawShape, which pushes a matrix at the centre of
 * the box, sets the colours and lets ShapePart send fill and edges around the origin;
 * DrawShapeBody takes the same path without colours. Tubes use the Tube class, whose local z axis
 * runs along the line. BuildEllipsePoints supplies the rims of the round shapes and tubes. A
 * function that has a matrix pushed also pops it, so early returns come before the push.
 */
#include "scene/Glfunctions.h"

#include "core/DegreeMath.h"
#include "scene/cGLEmitter.h"

#include <cmath>
#include <numbers>

using velmarond::SolidShape;

namespace {

// Asked for at each call instead of being kept, so the output follows a change of the current
// emitter.
cGLEmitter& GL()
{
    return cGLEmitter::Current();
}

// Mode 2 passes both tests; a mode such as 3 or -1 passes neither, and the callers then return
// early.
bool DrawsFill(int mode) { return mode == 1 || mode == 2; }
bool DrawsEdges(int mode) { return mode == 0 || mode == 2; }

// Corner points of the box of half sizes h around the origin; +y is up.
struct Corners
{
    // For h = (2, 1, 3) A is (-2, 1, 3) and H is (2, -1, -3). A to D lie on top, E to H below them
    // in the same order, T is the middle of the top, and K1 and K2 are the middles of its +z and
    // -z edges.
    explicit Corners(const cVector3D& h)
        : A(-h.x, h.y, h.z), B(h.x, h.y, h.z), C(-h.x, h.y, -h.z), D(h.x, h.y, -h.z),
          E(-h.x, -h.y, h.z), F(h.x, -h.y, h.z), G(-h.x, -h.y, -h.z), H(h.x, -h.y, -h.z),
          T(0, h.y, 0), K1(0, h.y, h.z), K2(0, h.y, -h.z)
    {
    }
    cVector3D A, B, C, D, E, F, G, H, T, K1, K2;
};

void LineLoop(const cVector3D& p1, const cVector3D& p2, const cVector3D& p3, const cVector3D& p4)
{
    GL().Begin(GL_LINE_LOOP);
    // glQuad also sends a normal, but the loop needs it for its four vertices.
    glQuad(p1, p2, p3, p4);
    GL().End();
}

// Every face is wound so that the normal of its first three points faces
// outwards; lighting relies on it.
void BoxPart(bool fill, const Corners& k)
{
    if (fill) {
        GL().Begin(GL_QUADS);
        // In this +z face E - A points down and F - A right and down, so their cross product is
        // +z. Swapping E and F would turn the normal inwards.
        glQuad(k.A, k.E, k.F, k.B);
        glQuad(k.D, k.H, k.G, k.C);
        glQuad(k.C, k.A, k.B, k.D);
        glQuad(k.E, k.G, k.H, k.F);
        glQuad(k.B, k.F, k.H, k.D);
        glQuad(k.C, k.G, k.E, k.A);
        GL().End();
        return;
    }
    // The two loops give eight edges of the box, the four lines along z the rest.
    LineLoop(k.A, k.E, k.F, k.B);
    LineLoop(k.D, k.H, k.G, k.C);
    GL().Begin(GL_LINES);
    glLine(k.A, k.C);
    glLine(k.B, k.D);
    glLine(k.E, k.G);
    glLine(k.F, k.H);
    GL().End();
}

void PyramidPart(bool fill, const Corners& k)
{
    if (fill) {
        GL().Begin(GL_QUADS);
        glQuad(k.E, k.G, k.H, k.F);
        GL().End();
        GL().Begin(GL_TRIANGLES);
        // Seen from above, the two floor corners before T run counterclockwise in each triangle,
        // which turns its normal outwards.
        glTriangle(k.E, k.F, k.T);
        glTriangle(k.G, k.E, k.T);
        glTriangle(k.F, k.H, k.T);
        glTriangle(k.H, k.G, k.T);
        GL().End();
        return;
    }
    LineLoop(k.E, k.G, k.H, k.F);
    GL().Begin(GL_LINES);
    glLine(k.F, k.T);
    glLine(k.H, k.T);
    glLine(k.E, k.T);
    glLine(k.G, k.T);
    GL().End();
}

// A roof over the floor E-G-H-F whose top edge is top1 (at +z) - top2 (at -z).
void RoofPart(bool fill, const Corners& k, const cVector3D& top1, const cVector3D& top2)
{
    if (fill) {
        GL().Begin(GL_QUADS);
        glQuad(k.E, k.G, k.H, k.F);
        // For a saddle roof both quads are slopes. For a pent roof top1 and top2 are B and D, so
        // this quad is the slope and the next one the upright wall at +x.
        glQuad(top2, k.G, k.E, top1);
        glQuad(top1, k.F, k.H, top2);
        GL().End();
        GL().Begin(GL_TRIANGLES);
        glTriangle(top1, k.E, k.F);
        glTriangle(top2, k.H, k.G);
        GL().End();
        return;
    }
    LineLoop(k.E, k.G, k.H, k.F);
    GL().Begin(GL_LINES);
    glLine(k.F, top1);
    glLine(k.H, top2);
    glLine(k.E, top1);
    glLine(k.G, top2);
    glLine(top1, top2);
    GL().End();
}

// 32 points step by 11.25 degrees, which reaches 0 exactly, so the rim has 32 entries and front()
// is valid.
std::vector<cVector2D> Rim(double r1, double r2)
{
    std::vector<cVector2D> rim;
    BuildEllipsePoints(rim, r1, r2, velmarond::ShapeRimPoints);
    return rim;
}

void Vertex(double x, double y, double z)
{
    GL().Vertex(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void Normal(double x, double y, double z)
{
    GL().Normal(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

// Maps a rim point and a level along the body's axis to a point of the body.
using RimMap = cVector3D (*)(const cVector2D& q, double level);

// At level 0 both maps give the vector from the axis to the rim, which SideStrip uses as its
// normal. LyingAt sends q.x to z and q.y to y, which is why the tank builds its rim from h.z first
// and h.y second.
cVector3D UprightAt(const cVector2D& q, double level) { return {q.x, level, q.y}; }
cVector3D LyingAt(const cVector2D& q, double level) { return {level, q.y, q.x}; }

// Side strip, normal per rim point, closed by the first point again.
void SideStrip(const std::vector<cVector2D>& rim, RimMap at, double level1, double level2)
{
    GL().Begin(GL_TRIANGLE_STRIP);
    for (const cVector2D& q : rim) {
        const cVector3D n = at(q, 0.0);
        Normal(n.x, n.y, n.z);
        glVertex(at(q, level1));
        glVertex(at(q, level2));
    }
    glVertex(at(rim.front(), level1));
    glVertex(at(rim.front(), level2));
    GL().End();
}

void Cap(const std::vector<cVector2D>& rim, RimMap at, double level)
{
    GL().Begin(GL_TRIANGLE_FAN);
    const cVector3D centre = at(cVector2D(0, 0), level);
    // The centre doubles as the normal: upright at level -3 it is (0, -3, 0), pointing down and
    // away from the body. This works because the body is centred on the origin, and it needs a
    // level other than 0.
    Normal(centre.x, centre.y, centre.z);
    glVertex(centre);
    for (const cVector2D& q : rim)
        glVertex(at(q, level));
    glVertex(at(rim.front(), level));
    GL().End();
}

void RimLines(const std::vector<cVector2D>& rim, RimMap at, double level1, double level2)
{
    GL().Begin(GL_LINES);
    for (const cVector2D& q : rim) {
        glVertex(at(q, level1));
        glVertex(at(q, level2));
    }
    GL().End();
}

// A line loop closes itself, so the first point is not repeated as it is in the strip and the fan.
void RimLoop(const std::vector<cVector2D>& rim, RimMap at, double level)
{
    GL().Begin(GL_LINE_LOOP);
    for (const cVector2D& q : rim)
        glVertex(at(q, level));
    GL().End();
}

// Side, then the caps at level1 and level2; edges in the same order.
void CylinderPart(bool fill, const std::vector<cVector2D>& rim, RimMap at, double level1,
                  double level2)
{
    if (fill) {
        SideStrip(rim, at, level1, level2);
        Cap(rim, at, level1);
        Cap(rim, at, level2);
        return;
    }
    RimLines(rim, at, level1, level2);
    RimLoop(rim, at, level1);
    RimLoop(rim, at, level2);
}

void ConePart(bool fill, const Corners& k, const cVector3D& h)
{
    const auto rim = Rim(h.x, h.z);
    if (fill) {
        GL().Begin(GL_TRIANGLE_FAN);
        glVertex(k.T);
        for (const cVector2D& q : rim) {
            // The normal lies flat, from the axis through the rim point; the slant of the side
            // does not enter it.
            Normal(q.x, 0, q.y);
            glVertex(UprightAt(q, -h.y));
        }
        glVertex(UprightAt(rim.front(), -h.y));
        GL().End();
        Cap(rim, UprightAt, -h.y);
        return;
    }
    RimLoop(rim, UprightAt, -h.y);
    GL().Begin(GL_LINES);
    for (const cVector2D& q : rim)
        glLine(k.T, UprightAt(q, -h.y));
    GL().End();
}

void ShapePart(SolidShape shape, bool fill, const cVector3D& h)
{
    const Corners k(h);
    switch (shape) {
    case SolidShape::Box: BoxPart(fill, k); break;
    case SolidShape::Pyramid: PyramidPart(fill, k); break;
    case SolidShape::SaddleRoof: RoofPart(fill, k, k.K1, k.K2); break;
    case SolidShape::PentRoof: RoofPart(fill, k, k.B, k.D); break;
    // Half sizes become radii and levels. Size (4, 10, 6) gives a cylinder radii 2 along x and 3
    // along z, with levels 5 and -5; a tank gets radii 3 along z and 5 along y, with levels -2 and
    // 2.
    case SolidShape::Cylinder: CylinderPart(fill, Rim(h.x, h.z), UprightAt, h.y, -h.y); break;
    case SolidShape::Tank: CylinderPart(fill, Rim(h.z, h.y), LyingAt, -h.x, h.x); break;
    case SolidShape::Cone: ConePart(fill, k, h); break;
    }
}

// Leaves the matrix pushed; the caller pops it after drawing. OpenGL applies the last call to a
// vertex first, so a body is turned about z, then y, then x around its own centre, and only then
// moved. Another order would put a turned body elsewhere.
void PushBodyFrame(const cVector3D& centre, const cVector3D& rotation)
{
    GL().PushMatrix();
    GL().Translate(centre.x, 0, 0);
    GL().Translate(0, centre.y, 0);
    GL().Translate(0, 0, centre.z);
    GL().Rotate(rotation.x, 1, 0, 0);
    GL().Rotate(rotation.y, 0, 1, 0);
    GL().Rotate(rotation.z, 0, 0, 1);
}

cVector3D Half(const cVector3D& size)
{
    return {size.x / 2, size.y / 2, size.z / 2};
}

void DrawShape(SolidShape shape, int mode, const cColor& fill, const cColor& line,
               const cVector3D& p1, const cVector3D& p2, const cVector3D& rotation)
{
    if (!DrawsFill(mode) && !DrawsEdges(mode))
        return;
    const cVector3D centre((p1.x + p2.x) * 0.5, (p1.y + p2.y) * 0.5, (p1.z + p2.z) * 0.5);
    // Max minus Min keeps the half sizes from going negative whichever corner comes first; one
    // negative size would mirror the box and turn its normals inwards. Corners (0, 0, 0) and (4,
    // 2, 6) give centre (2, 1, 3) and half sizes (2, 1, 3).
    const cVector3D half = Half(cVector3D::Max(p1, p2) - cVector3D::Min(p1, p2));
    PushBodyFrame(centre, rotation);
    if (DrawsFill(mode)) {
        GL().Color(fill);
        ShapePart(shape, true, half);
    }
    if (DrawsEdges(mode)) {
        GL().Color(line);
        ShapePart(shape, false, half);
    }
    GL().PopMatrix();
}

// The tube from p1 towards p2 in its own frame: local +z runs along it.
class Tube
{
public:
    Tube(const cVector3D& p1, const cVector3D& p2, double radius, bool roundEnds, int segments)
        : m_p1(p1), m_radius(radius), m_roundEnds(roundEnds), m_segments(segments)
    {
        // The axis below is multiplied by d.z, so a level tube would lose it at d.z = 0; a tiny z
        // keeps it. Equal end points become a tube 0.0001 long.
        cVector3D d = p2 - p1;
        if (d.z == 0)
            d.z = 0.0001;
        m_length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Squares of very small numbers can underflow to 0, and the length is the divisor for the
        // angle.
        if (m_length == 0)
            m_length = 0.0001;
        // acos gives radians, the factor makes them degrees. For d = (3, 0, 4) the length is 5,
        // the angle 36.87 and the axis (0, 12, 0), which carries local z onto d. For (3, 0, -4)
        // the axis flips to (0, -12, 0), so the angle is negated as well, to -143.13.
        m_angle = std::acos(d.z / m_length) * 57.2957795;
        if (d.z < 0)
            m_angle = -m_angle;
        m_axis = cVector3D(-d.y * d.z, d.x * d.z, 0);
        // Straight down -z the axis vanishes; any axis across z turns it.
        if (m_axis.x == 0 && m_axis.y == 0)
            m_axis = cVector3D(1, 0, 0);
        // 2 segments give two points and 0 give none. Side and End read the first rim entries, so
        // IsValid has to be asked before them.
        BuildEllipsePoints(m_rim, radius, radius, segments);
    }

    // Fewer than three rim points make no tube.
    bool IsValid() const { return m_rim.size() >= 3; }
    double Length() const { return m_length; }

    // Pushes without popping: the caller draws the side and the near end, translates by Length
    // along z for the far end, and then pops.
    void Push() const
    {
        GL().PushMatrix();
        GL().Translate(m_p1.x, m_p1.y, m_p1.z);
        GL().Rotate(m_angle, m_axis.x, m_axis.y, m_axis.z);
    }

    void Side(bool fill) const
    {
        if (!fill) {
            GL().Begin(GL_LINES);
            for (const cVector2D& q : m_rim) {
                Vertex(q.x, q.y, 0);
                Vertex(q.x, q.y, m_length);
            }
            GL().End();
            return;
        }
        GL().Begin(GL_TRIANGLE_STRIP);
        for (const cVector2D& q : m_rim) {
            Normal(q.x, q.y, 0);
            Vertex(q.x, q.y, 0);
            Vertex(q.x, q.y, m_length);
        }
        Vertex(m_rim.front().x, m_rim.front().y, 0);
        Vertex(m_rim.front().x, m_rim.front().y, m_length);
        GL().End();
    }

    // The end at the current origin; the far end's disc faces +z, the near
    // one -z.
    void End(bool fill, bool farEnd) const
    {
        const cVector3D origin(0, 0, 0);
        // A round end is a whole sphere centred on the end point, with one half pointing into the
        // tube.
        if (m_roundEnds) {
            if (fill)
                DrawSphere(origin, m_radius, m_segments);
            else
                DrawSphereWire(origin, m_radius, m_segments);
            return;
        }
        // The rim runs clockwise seen from +z, so origin, q0, q1 gives a normal towards -z for the
        // near end; swapping q0 and q1 gives +z for the far end.
        const cVector3D q0(m_rim[0].x, m_rim[0].y, 0);
        const cVector3D q1(m_rim[1].x, m_rim[1].y, 0);
        GL().Begin(fill ? GL_TRIANGLE_FAN : GL_LINE_LOOP);
        // The centre belongs to the fan alone; in the line loop it would draw lines through the
        // middle of the ring.
        if (fill) {
            if (farEnd)
                glNormal(origin, q1, q0);
            else
                glNormal(origin, q0, q1);
            glVertex(origin);
        }
        for (const cVector2D& q : m_rim)
            Vertex(q.x, q.y, 0);
        if (fill)
            glVertex(q0);
        GL().End();
    }

private:
    cVector3D m_p1;
    double m_radius;
    bool m_roundEnds;
    int m_segments;
    double m_length = 0;
    double m_angle = 0;
    cVector3D m_axis;
    std::vector<cVector2D> m_rim;
};

void SphereBands(const cVector3D& c, double radius, int segments, GLenum mode)
{
    const double r = radius > 0 ? radius : 0.1;  // NaN too
    const int n = segments < 4 ? 4 : segments;
    constexpr float twoPi = 6.2831855f;
    constexpr float halfPi = 1.5707964f;
    // Bands of latitude start at -90 degrees, each 360 / n degrees high. With n = 8 band i = 1
    // runs from -45 to 0 degrees.
    for (int i = 0; i <= n / 2; ++i) {
        const float lat0 = static_cast<float>(i) * twoPi / static_cast<float>(n) - halfPi;
        const float lat1 = static_cast<float>(i + 1) * twoPi / static_cast<float>(n) - halfPi;
        GL().Begin(mode);
        // j = n comes back to longitude 0 and closes the band.
        for (int j = 0; j <= n; ++j) {
            const float lng = static_cast<float>(j) * twoPi / static_cast<float>(n);
            // Each longitude sends its points at lat1 and lat0 as a pair. A quad strip joins
            // neighbouring pairs into faces; GL_LINES joins just the two points of a pair, so the
            // wire sphere shows meridians and no circles of latitude.
            for (const float lat : {lat1, lat0}) {
                const cVector3D u(std::cos(lat) * std::cos(lng), std::sin(lat),
                                  std::cos(lat) * std::sin(lng));
                // u has length 1, so it is the normal as it stands and, times r, the offset from
                // the centre.
                Normal(u.x, u.y, u.z);
                Vertex(c.x + r * u.x, c.y + r * u.y, c.z + r * u.z);
            }
        }
        GL().End();
    }
}

} // namespace

void glVertex(const cVector3D& p)
{
    Vertex(p.x, p.y, p.z);
}

cVector3D GetNormal(const cVector3D& p1, const cVector3D& p2, const cVector3D& p3)
{
    // The order of the points decides the side: (0, 0, 0), (1, 0, 0), (0, 1, 0) gives (0, 0, 1),
    // and swapping the last two gives (0, 0, -1).
    return cVector3D::Cross(p2 - p1, p3 - p1).Normalize();
}

void glNormal(const cVector3D& p1, const cVector3D& p2, const cVector3D& p3)
{
    const cVector3D n = GetNormal(p1, p2, p3);
    Normal(n.x, n.y, n.z);
}

void glLine(const cVector3D& p1, const cVector3D& p2)
{
    glVertex(p1);
    glVertex(p2);
}

void glTriangle(const cVector3D& p1, const cVector3D& p2, const cVector3D& p3)
{
    glNormal(p1, p2, p3);
    glVertex(p1);
    glVertex(p2);
    glVertex(p3);
}

// The normal comes from the first three points and serves all four vertices, so p4 should lie in
// their plane. It is sent first because a GL vertex takes the normal that is current when it
// arrives.
void glQuad(const cVector3D& p1, const cVector3D& p2, const cVector3D& p3, const cVector3D& p4)
{
    glNormal(p1, p2, p3);
    glVertex(p1);
    glVertex(p2);
    glVertex(p3);
    glVertex(p4);
}

void BuildEllipsePoints(std::vector<cVector2D>& points, double r1, double r2, int n)
{
    if (n < 1)
        return;  // a step of 0 or less would never reach 0
    constexpr double pi = std::numbers::pi;
    const double step = 360.0 / n;
    const double k = pi / 180.0;
    // Theta 360 makes a = -pi. With n = 4 and both radii 1 the first point is about (-1, -0.02)
    // and the second about (-0.02, 1); k is the turn of one degree. New points go behind those
    // already in the vector.
    for (double theta = 360.0; theta > 0; theta -= step) {
        const double a = pi - theta * pi / 180.0;
        points.emplace_back(r1 * std::cos(a) * std::cos(k) + r2 * std::sin(a) * std::sin(k),
                            r1 * std::cos(a) * std::sin(k) - r2 * std::sin(a) * std::cos(k));
    }
}

void BuildArcPoints(std::vector<cVector2D>& points, double radius, double chord, double centre,
                    bool ascending, int steps)
{
    if (chord == 0 || radius == 0 || steps < 1)
        return;
    // Half the chord over the radius is the sine of half the opening angle: chord 10 on radius 10
    // gives 30 degrees, so centre 90 spans 60 to 120. With 4 steps the five points stand 15
    // degrees apart.
    const double half = ArcSinDeg(chord * 0.5 / radius);
    const double start = centre - half;
    const double end = centre + half;
    const double step = 2 * half / steps;
    // Angles are computed from i and not summed up, so rounding does not pile up; i = steps adds
    // the far end.
    for (int i = 0; i <= steps; ++i) {
        const double angle = ascending ? start + i * step : end - i * step;
        points.emplace_back(CosDeg(angle) * radius, SinDeg(angle) * radius);
    }
}

void DrawSphere(const cVector3D& centre, double radius, int segments)
{
    SphereBands(centre, radius, segments, GL_QUAD_STRIP);
}

void DrawSphereWire(const cVector3D& centre, double radius, int segments)
{
    SphereBands(centre, radius, segments, GL_LINES);
}

void DrawCuboid(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
                const cVector3D& p2, const cVector3D& rotation)
{
    DrawShape(SolidShape::Box, mode, fill, line, p1, p2, rotation);
}

void DrawPyramid(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
                 const cVector3D& p2, const cVector3D& rotation)
{
    DrawShape(SolidShape::Pyramid, mode, fill, line, p1, p2, rotation);
}

void DrawSaddleRoof(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
                    const cVector3D& p2, const cVector3D& rotation)
{
    DrawShape(SolidShape::SaddleRoof, mode, fill, line, p1, p2, rotation);
}

// The high edge lies on the +x side of the box before the rotation.
void DrawPentRoof(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
                  const cVector3D& p2, const cVector3D& rotation)
{
    DrawShape(SolidShape::PentRoof, mode, fill, line, p1, p2, rotation);
}

void DrawCylinder(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
                  const cVector3D& p2, const cVector3D& rotation)
{
    DrawShape(SolidShape::Cylinder, mode, fill, line, p1, p2, rotation);
}

void DrawTank(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
              const cVector3D& p2, const cVector3D& rotation)
{
    DrawShape(SolidShape::Tank, mode, fill, line, p1, p2, rotation);
}

void DrawCone(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
              const cVector3D& p2, const cVector3D& rotation)
{
    DrawShape(SolidShape::Cone, mode, fill, line, p1, p2, rotation);
}

void DrawLine3D(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
                const cVector3D& p2, double radius, bool roundEnds, int segments)
{
    const Tube tube(p1, p2, radius, roundEnds, segments);
    // Tested before Push, which must stay paired with the PopMatrix below.
    if (!tube.IsValid() || (!DrawsFill(mode) && !DrawsEdges(mode)))
        return;
    tube.Push();
    if (DrawsFill(mode)) {
        GL().Color(fill);
        tube.Side(true);
        tube.End(true, false);
    }
    if (DrawsEdges(mode)) {
        GL().Color(line);
        tube.Side(false);
        tube.End(false, false);
    }
    // End draws at the origin, so the origin moves to the far end. In mode 2 the line colour is
    // still set from the near end, hence the fill colour is set again.
    GL().Translate(0, 0, tube.Length());
    if (DrawsFill(mode)) {
        GL().Color(fill);
        tube.End(true, true);
    }
    if (DrawsEdges(mode)) {
        GL().Color(line);
        tube.End(false, true);
    }
    GL().PopMatrix();
}

namespace velmarond {

// Uses the frame and parts of DrawShape but takes a centre and full sizes. The sizes do not pass
// through Min and Max here, so they should not be negative.
void DrawShapeBody(SolidShape shape, bool fill, const cVector3D& centre, const cVector3D& size,
                   const cVector3D& rotation)
{
    PushBodyFrame(centre, rotation);
    ShapePart(shape, fill, Half(size));
    GL().PopMatrix();
}

void DrawTubeBody(bool fill, const cVector3D& p1, const cVector3D& p2, double radius,
                  bool roundEnds, int segments)
{
    const Tube tube(p1, p2, radius, roundEnds, segments);
    if (!tube.IsValid())
        return;
    tube.Push();
    // Side and near end are laid out from p1, so they come before the translation to the far end.
    tube.Side(fill);
    tube.End(fill, false);
    GL().Translate(0, 0, tube.Length());
    tube.End(fill, true);
    GL().PopMatrix();
}

} // namespace velmarond
