/*
 * Checks the functions that emit solid bodies: point generators for ellipses and arcs, emitters
 * for faces and spheres, seven shapes with a common signature, and the tube. The generators append
 * to a vector and are judged by numbers alone. The others draw into the fixture's recorder, from
 * which counts, normals, colours and world positions are read. A table of expected primitives and
 * vertex counts drives the tests that run over all the shapes, and the recorder is reset between
 * drawings that must be told apart.
 */
#include "SceneRecording.h"

#include "core/DegreeMath.h"
#include "scene/Glfunctions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using scenetest::CallsOf;
using scenetest::Dot;
using scenetest::ExpectNear;
using K = cGLRecorder;

namespace {

using ShapeFunction = void (*)(int, const cColor&, const cColor&, const cVector3D&,
                               const cVector3D&, const cVector3D&);

// The two colours differ, so a test can tell whether faces or edges were announced.
const cColor kFill(0x123456);
const cColor kLine(0x00FF00);

// --- point generators -------------------------------------------------------

TEST(EllipsePoints, CountIsNOrOneMoreWhenTheStepsLeaveARemainder)
{
    // 8, 12, 16, 20 and 32 give exact steps of 45, 30, 22.5, 18 and 11.25 degrees and as many
    // points. 13 and 19 have no exact step and yield one point more, so callers cannot take n as
    // the size. Zero and negative n add nothing.
    const struct { int n; std::size_t count; } cases[] = {
        {8, 8}, {12, 12}, {16, 16}, {20, 20}, {32, 32}, {13, 14}, {19, 20}, {1, 1},
        {0, 0}, {-4, 0},
    };
    for (const auto& c : cases) {
        std::vector<cVector2D> points;
        BuildEllipsePoints(points, 1, 1, c.n);
        EXPECT_EQ(points.size(), c.count) << c.n;
    }
}

TEST(EllipsePoints, RunClockwiseFromNearMinusR1TurnedByOneDegree)
{
    std::vector<cVector2D> points{cVector2D(9, 9)};  // appended to, never cleared
    BuildEllipsePoints(points, 1, 1, 8);
    ASSERT_EQ(points.size(), 9u);
    // The first point lies at 181 degrees. One clockwise step of 360 / 8 = 45 degrees leads to
    // 136, the angle of the second.
    EXPECT_NEAR(points[1].x, -CosDeg(1), 1e-12);
    EXPECT_NEAR(points[1].y, -SinDeg(1), 1e-12);
    EXPECT_NEAR(points[2].x, CosDeg(136), 1e-12);  // about (-0.719, 0.695)
    EXPECT_NEAR(points[2].y, SinDeg(136), 1e-12);
    EXPECT_EQ(points[0].x, 9);

    // Semi-axes along the first and second coordinate, then the one-degree turn.
    std::vector<cVector2D> ellipse;
    BuildEllipsePoints(ellipse, 3, 2, 32);
    for (const cVector2D& p : ellipse) {
        // Turns the point back by one degree, after which it must satisfy the plain ellipse
        // equation with 3 * 3 = 9 and 2 * 2 = 4 as divisors.
        const double x = p.x * CosDeg(1) + p.y * SinDeg(1);
        const double y = -p.x * SinDeg(1) + p.y * CosDeg(1);
        EXPECT_NEAR(x * x / 9 + y * y / 4, 1, 1e-12);
    }
}

TEST(ArcPoints, StepsPlusOnePointsFromStartToEndOrBack)
{
    std::vector<cVector2D> up;
    // Radius 1 and chord 2 give a half angle of asin(1) = 90 degrees. About 180 that runs from 90
    // to 270 in two steps of 90: (0, 1), (-1, 0), (0, -1).
    BuildArcPoints(up, 1, 2, 180, true, 2);
    ASSERT_EQ(up.size(), 3u);
    EXPECT_NEAR(up[0].x, 0, 1e-12);
    EXPECT_NEAR(up[0].y, 1, 1e-12);
    EXPECT_NEAR(up[1].x, -1, 1e-12);
    EXPECT_NEAR(up[1].y, 0, 1e-12);
    EXPECT_NEAR(up[2].x, 0, 1e-12);
    EXPECT_NEAR(up[2].y, -1, 1e-12);

    std::vector<cVector2D> down;
    // The flag only reverses the order; the points are the same.
    BuildArcPoints(down, 1, 2, 180, false, 2);
    ASSERT_EQ(down.size(), 3u);
    EXPECT_NEAR(down[0].y, -1, 1e-12);
    EXPECT_NEAR(down[2].y, 1, 1e-12);

    // Radius 10, chord 10: half angle 30 degrees about 90.
    std::vector<cVector2D> arc;
    BuildArcPoints(arc, 10, 10, 90, true, 4);
    ASSERT_EQ(arc.size(), 5u);
    // The arc spans 60 to 120 degrees in four steps of 15.
    EXPECT_NEAR(arc[0].x, CosDeg(60) * 10, 1e-9);
    EXPECT_NEAR(arc[4].x, CosDeg(120) * 10, 1e-9);
}

TEST(ArcPoints, DegenerateArcsAppendNothing)
{
    std::vector<cVector2D> points;
    BuildArcPoints(points, 1, 0, 90, true, 4);   // no chord
    BuildArcPoints(points, 0, 2, 90, true, 4);   // no radius
    BuildArcPoints(points, 1, 1, 90, true, 0);   // no step
    BuildArcPoints(points, 1, 1, 90, true, -3);
    EXPECT_TRUE(points.empty());
    // A chord longer than the diameter gives the half circle.
    BuildArcPoints(points, 1, 5, 90, true, 2);
    // Half the chord over the radius is 2.5, beyond what an arcsine accepts; it is held at 1, so
    // the arc runs from 0 to 180 degrees.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[0].x, 1, 1e-12);
    EXPECT_NEAR(points[2].x, -1, 1e-12);
}

// --- emitters -----------------------------------------------------------------

class Emitters : public scenetest::RecordingTest {};

TEST_F(Emitters, NormalOfThreePointsAndItsDegenerateCase)
{
    // (2, 0, 0) x (0, 3, 0) is (0, 0, 6), scaled to length 1. Exchanging the last two points
    // reverses it.
    ExpectNear(GetNormal({0, 0, 0}, {2, 0, 0}, {0, 3, 0}), 0, 0, 1);
    ExpectNear(GetNormal({0, 0, 0}, {0, 3, 0}, {2, 0, 0}), 0, 0, -1);
    // Points on one line, or all equal, have a zero cross product. The result is then the zero
    // vector, not a division by a zero length.
    ExpectNear(GetNormal({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), 0, 0, 0);
    ExpectNear(GetNormal({1, 1, 1}, {1, 1, 1}, {1, 1, 1}), 0, 0, 0);
}

TEST_F(Emitters, FacesEmitTheirNormalThenTheirPointsInSinglePrecision)
{
    glQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.1, 1, 0});
    glTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    glLine({1, 2, 3}, {4, 5, 6});
    const auto& c = gl.Calls();
    // Five calls for the quad, four for the triangle and two for the line, which emits no normal.
    // So the quad's last vertex is call 4, the triangle's normal call 5 and the line starts at
    // call 9.
    ASSERT_EQ(c.size(), 11u);
    EXPECT_EQ(c[0].kind, K::CallNormal);
    EXPECT_EQ(c[0].args, (std::array<double, 4>{0, 0, 1, 0}));
    // 0.1 has no exact binary form, so the float widened to double differs from the double 0.1;
    // equality here shows that the coordinate went through float.
    EXPECT_EQ(c[4].args[0], static_cast<double>(0.1f));
    EXPECT_EQ(c[5].kind, K::CallNormal);
    // (0, 0, 1) x (1, 0, 0) is (0, 1, 0).
    EXPECT_EQ(c[5].args, (std::array<double, 4>{0, 1, 0, 0}));
    EXPECT_EQ(c[9].kind, K::CallVertex);
    EXPECT_EQ(gl.Count(K::CallNormal), 2);
    EXPECT_EQ(gl.Count(K::CallBegin), 0);  // emitters open nothing themselves
}

TEST_F(Emitters, SphereCorrectsRadiusAndSegmentCount)
{
    // The negative radius is replaced by 0.1 and the 3 segments by 4, as the checks below confirm.
    DrawSphere({1, 2, 3}, -1, 3);
    // 4 segments: 4 / 2 + 1 bands of 5 vertex pairs.
    EXPECT_EQ(gl.Primitives(), std::vector<GLenum>(3, GL_QUAD_STRIP));
    // 3 bands * 5 pairs * 2 vertices.
    EXPECT_EQ(gl.Count(K::CallVertex), 30);
    for (const auto& v : CallsOf(gl, K::CallVertex)) {
        // Taken relative to the centre, so that its length is the radius and its direction is the
        // one the normal should have.
        const cVector3D d(v.args[0] - 1, v.args[1] - 2, v.args[2] - 3);
        EXPECT_NEAR(d.Length(), 0.1, 1e-6);
        EXPECT_NEAR(v.normal.Length(), 1, 1e-6);
        EXPECT_NEAR(Dot(d.Normalize(), v.normal), 1, 1e-5);  // normals point outwards
    }
    gl.Reset();
    DrawSphereWire({0, 0, 0}, 2, 8);
    EXPECT_EQ(gl.Primitives(), std::vector<GLenum>(5, GL_LINES));
    // 8 / 2 + 1 = 5 bands, each with 9 steps of two vertices; the ninth closes the circle.
    EXPECT_EQ(gl.Count(K::CallVertex), 5 * 9 * 2);
}

// --- shapes -------------------------------------------------------------------

class Shapes : public scenetest::RecordingTest
{
protected:
    // Resets first, so the recorder holds just this one shape. The default corners give a box of 2
    // x 4 x 6 about (1, 2, 3), and the rotation is zero.
    void Draw(ShapeFunction shape, int mode, const cVector3D& p1 = {0, 0, 0},
              const cVector3D& p2 = {2, 4, 6})
    {
        gl.Reset();
        shape(mode, kFill, kLine, p1, p2, cVector3D(0, 0, 0));
    }
    // The vertices of every primitive of one of these modes, grouped in faces.
    std::vector<std::vector<K::Call>> Faces() const
    {
        std::vector<std::vector<K::Call>> faces;
        GLenum mode = 0;
        std::size_t size = 0;
        for (const auto& c : gl.Calls()) {
            if (c.kind == K::CallBegin) {
                mode = c.mode;
                // Only these two modes have a fixed face size. 0 marks the others, whose vertices
                // are passed over below.
                size = mode == GL_QUADS ? 4 : mode == GL_TRIANGLES ? 3 : 0;
                // A new group at each Begin keeps a face from running over into the next
                // primitive.
                faces.emplace_back();
            }
            if (c.kind != K::CallVertex || size == 0)
                continue;
            // A full face starts the next one only when another vertex arrives. The box's 24
            // vertices under one Begin thus become six faces of four.
            if (faces.back().size() == size)
                faces.emplace_back();
            faces.back().push_back(c);
        }
        // Drops the groups opened by a Begin in a mode without a face size.
        std::erase_if(faces, [](const auto& face) { return face.empty(); });
        return faces;
    }
};

// The counts follow from the geometry. The box has 6 * 4 = 24 face vertices and, for its edges,
// two loops of 4 plus four lines, 16 in all. The pyramid has 4 + 4 * 3 = 16. Both roofs have three
// quads and two triangles, 12 + 6 = 18. The round bodies use 32 segments: 33 pairs for a closed
// side, and a centre plus 33 rim points per fan.
const struct ShapeCase {
    const char* name;
    ShapeFunction draw;
    std::vector<GLenum> fill;
    int fillVertices;
    std::vector<GLenum> edges;
    int edgeVertices;
} kShapes[] = {
    {"box", DrawCuboid, {GL_QUADS}, 24, {GL_LINE_LOOP, GL_LINE_LOOP, GL_LINES}, 16},
    {"pyramid", DrawPyramid, {GL_QUADS, GL_TRIANGLES}, 16, {GL_LINE_LOOP, GL_LINES}, 12},
    {"saddle roof", DrawSaddleRoof, {GL_QUADS, GL_TRIANGLES}, 18, {GL_LINE_LOOP, GL_LINES}, 14},
    {"pent roof", DrawPentRoof, {GL_QUADS, GL_TRIANGLES}, 18, {GL_LINE_LOOP, GL_LINES}, 14},
    {"cylinder", DrawCylinder, {GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN, GL_TRIANGLE_FAN}, 66 + 34 + 34,
     {GL_LINES, GL_LINE_LOOP, GL_LINE_LOOP}, 64 + 32 + 32},
    {"tank", DrawTank, {GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN, GL_TRIANGLE_FAN}, 66 + 34 + 34,
     {GL_LINES, GL_LINE_LOOP, GL_LINE_LOOP}, 64 + 32 + 32},
    {"cone", DrawCone, {GL_TRIANGLE_FAN, GL_TRIANGLE_FAN}, 34 + 34, {GL_LINE_LOOP, GL_LINES}, 32 + 64},
};

TEST_F(Shapes, PrimitivesAndPointCountsPerModeAndShape)
{
    for (const ShapeCase& s : kShapes) {
        // Mode 1 draws the faces alone and mode 0, further down, the edges alone; each sets its
        // one colour.
        Draw(s.draw, 1);
        EXPECT_EQ(gl.Primitives(), s.fill) << s.name;
        EXPECT_EQ(gl.Count(K::CallVertex), s.fillVertices) << s.name;
        EXPECT_EQ(CallsOf(gl, K::CallColor).at(0).color.GetColor(), kFill.GetColor());

        Draw(s.draw, 0);
        EXPECT_EQ(gl.Primitives(), s.edges) << s.name;
        EXPECT_EQ(gl.Count(K::CallVertex), s.edgeVertices) << s.name;
        EXPECT_EQ(gl.Count(K::CallColor), 1);
        EXPECT_EQ(CallsOf(gl, K::CallColor).at(0).color.GetColor(), kLine.GetColor());

        // Mode 2: faces first, then edges, each after its colour.
        Draw(s.draw, 2);
        std::vector<GLenum> both = s.fill;
        both.insert(both.end(), s.edges.begin(), s.edges.end());
        EXPECT_EQ(gl.Primitives(), both) << s.name;
        const auto colours = CallsOf(gl, K::CallColor);
        ASSERT_EQ(colours.size(), 2u);
        EXPECT_EQ(colours[0].color.GetColor(), kFill.GetColor());
        EXPECT_EQ(colours[1].color.GetColor(), kLine.GetColor());
        EXPECT_TRUE(gl.Balanced()) << s.name;

        // Modes outside 0 to 2 emit nothing at all, not even the matrix calls.
        for (int mode : {3, -1, 4}) {
            Draw(s.draw, mode);
            EXPECT_TRUE(gl.Calls().empty()) << s.name << " mode " << mode;
        }
    }
}

TEST_F(Shapes, BodiesFillTheBoxOfTheCornersAboutItsCentre)
{
    for (const ShapeCase& s : kShapes) {
        // The larger corner is passed first, so a shape that took the first corner for the lower
        // one would not fill the box.
        Draw(s.draw, 2, {2, 4, 6}, {0, 0, 0});
        // Deliberately inverted, so that the first vertex sets both limits.
        cVector3D lo(1e9, 1e9, 1e9), hi(-1e9, -1e9, -1e9);
        for (const cVector3D& v : gl.WorldVertices()) {
            lo = cVector3D::Min(lo, v);
            hi = cVector3D::Max(hi, v);
        }
        const auto translations = CallsOf(gl, K::CallTranslate);
        ASSERT_EQ(translations.size(), 3u);
        EXPECT_EQ(translations[0].args, (std::array<double, 4>{1, 0, 0, 0}));
        EXPECT_EQ(translations[1].args, (std::array<double, 4>{0, 2, 0, 0}));
        EXPECT_EQ(translations[2].args, (std::array<double, 4>{0, 0, 3, 0}));
        // The ellipses' one-degree turn keeps the rim just inside the box.
        const double t = 0.02;
        EXPECT_NEAR(lo.x, 0, t) << s.name;
        EXPECT_NEAR(lo.y, 0, t) << s.name;
        EXPECT_NEAR(lo.z, 0, t) << s.name;
        EXPECT_NEAR(hi.x, 2, t) << s.name;
        EXPECT_NEAR(hi.y, 4, t) << s.name;
        EXPECT_NEAR(hi.z, 6, t) << s.name;
    }
}

TEST_F(Shapes, EveryFlatFaceNormalPointsOutOfTheBody)
{
    // Divides by the number of points, so the list must not be empty.
    const auto mean = [](const std::vector<cVector3D>& points) {
        cVector3D sum;
        for (const cVector3D& p : points)
            sum += p;
        return sum / static_cast<double>(points.size());
    };
    const ShapeFunction flat[] = {DrawCuboid, DrawPyramid, DrawSaddleRoof, DrawPentRoof};
    for (ShapeFunction shape : flat) {
        // The box is centred on the origin and mode 1 leaves out the edges. Corners and normals
        // are both read untransformed, so they share one frame.
        Draw(shape, 1, {-1, -2, -3}, {1, 2, 3});
        // The bodies are convex: the mean of their corners lies inside.
        std::vector<cVector3D> corners;
        // A corner is emitted again for each face that meets there; keeping one copy gives it a
        // single vote in the mean.
        for (const cVector3D& v : gl.Vertices())
            if (std::find(corners.begin(), corners.end(), v) == corners.end())
                corners.push_back(v);
        const cVector3D inside = mean(corners);
        const auto faces = Faces();
        // With no faces the loop below would pass without checking anything.
        ASSERT_FALSE(faces.empty());
        for (const auto& face : faces) {
            std::vector<cVector3D> points;
            for (const auto& v : face)
                points.emplace_back(v.args[0], v.args[1], v.args[2]);
            const cVector3D centre = mean(points);
            EXPECT_NEAR(face.front().normal.Length(), 1, 1e-6);
            // The vector from the inside point to the face's centre leads outwards, so an outward
            // normal has a positive dot product with it. For the box's +z face that is (0, 0, 1)
            // with (0, 0, 3), which gives 3.
            EXPECT_GT(Dot(face.front().normal, centre - inside), 1e-3)
                << "face at " << centre.x << " " << centre.y << " " << centre.z;
        }
    }
}

TEST_F(Shapes, BoxFaceNormalsInOrder)
{
    Draw(DrawCuboid, 1);
    const auto normals = CallsOf(gl, K::CallNormal);
    ASSERT_EQ(normals.size(), 6u);
    const std::array<double, 4> expected[] = {
        {0, 0, 1, 0}, {0, 0, -1, 0}, {0, 1, 0, 0}, {0, -1, 0, 0}, {1, 0, 0, 0}, {-1, 0, 0, 0}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(normals[i].args, expected[i]) << i;
}

TEST_F(Shapes, ApexesRidgesAndCapCentres)
{
    // Box 2 x 4 x 6 about (1, 2, 3): half sizes 1, 2, 3.
    const auto world = [&] { return gl.WorldVertices(); };
    Draw(DrawPyramid, 1);
    // Skips the four vertices of the base quad and takes the third of the first triangle. The apex
    // sits over the middle of the base, at the full height y = 4.
    ExpectNear(world().at(4 + 2), 1, 4, 3);  // T closes the first side triangle
    Draw(DrawSaddleRoof, 1);
    ExpectNear(world().at(4), 1, 4, 0);      // K2 starts the second quad
    ExpectNear(world().at(7), 1, 4, 6);      // K1 ends it
    Draw(DrawPentRoof, 0);
    ExpectNear(world().back(), 2, 4, 0);     // the ridge line ends at D
    Draw(DrawCylinder, 1);
    // The side's 66 vertices come first, so the first cap starts at 66 and the second at 66 + 34 =
    // 100.
    ExpectNear(world().at(66), 1, 4, 3);     // top cap centre
    ExpectNear(world().at(100), 1, 0, 3);    // bottom cap centre
    // The tank has the cylinder's layout but lies along x, so its caps are at x = 0 and x = 2.
    Draw(DrawTank, 1);
    ExpectNear(world().at(66), 0, 2, 3);     // end cap at -x
    ExpectNear(world().at(100), 2, 2, 3);
    Draw(DrawCone, 1);
    ExpectNear(world().at(0), 1, 4, 3);      // apex first
    ExpectNear(world().at(34), 1, 0, 3);     // base centre
    // The apex takes whatever normal is in force: none is emitted before it.
    const auto& calls = gl.Calls();
    const auto begin = std::find_if(calls.begin(), calls.end(),
                                    [](const K::Call& c) { return c.kind == K::CallBegin; });
    // Required before begin + 1 is dereferenced.
    ASSERT_NE(begin, calls.end());
    EXPECT_EQ((begin + 1)->kind, K::CallVertex);
}

TEST_F(Shapes, RotationTurnsTheShapeAboutItsCentre)
{
    gl.Reset();
    // The centre is (1, 1, 3) with half sizes 1, 1, 3. A quarter turn about y exchanges the x and
    // z half sizes, so x runs from 1 - 3 to 1 + 3 and z from 3 - 1 to 3 + 1.
    DrawCuboid(1, kFill, kLine, {0, 0, 0}, {2, 2, 6}, {0, 90, 0});
    // The box's long side (z) now lies along x, still about the centre.
    cVector3D lo(1e9, 1e9, 1e9), hi(-1e9, -1e9, -1e9);
    for (const cVector3D& v : gl.WorldVertices()) {
        lo = cVector3D::Min(lo, v);
        hi = cVector3D::Max(hi, v);
    }
    ExpectNear(lo, -2, 0, 2);
    ExpectNear(hi, 4, 2, 4);
}

// --- tube -----------------------------------------------------------------------

class Tube : public scenetest::RecordingTest
{
protected:
    cVector3D FarEndCentre() const
    {
        // The far disc's centre: the vertex after the last fan's normal.
        const auto& c = gl.Calls();
        // Searches backwards and stops at index 1, so that c[i - 1] stays in range; an empty
        // recording skips the loop. If no such vertex is found the result is a default vector.
        for (std::size_t i = c.size(); i-- > 1;)
            if (c[i].kind == K::CallVertex && c[i - 1].kind == K::CallNormal)
                return c[i].world;
        return {};
    }
};

TEST_F(Tube, AlongZ)
{
    // Mode 2 draws the faces and edges of the near part, moves along the tube and draws the far
    // disc, which explains the order of primitives below.
    DrawLine3D(2, kFill, kLine, {0, 0, 0}, {0, 0, 5}, 0.5, false, 8);
    const auto rotations = CallsOf(gl, K::CallRotate);
    ASSERT_EQ(rotations.size(), 1u);
    // The tube already points along +z, so the one rotation has angle 0.
    EXPECT_EQ(rotations[0].args[0], 0);
    const auto translations = CallsOf(gl, K::CallTranslate);
    ASSERT_EQ(translations.size(), 2u);
    // The second translation runs along the turned z axis by the tube's length, 5.
    EXPECT_EQ(translations[1].args, (std::array<double, 4>{0, 0, 5, 0}));
    EXPECT_EQ(gl.Primitives(), (std::vector<GLenum>{GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN, GL_LINES,
                                                    GL_LINE_LOOP, GL_TRIANGLE_FAN, GL_LINE_LOOP}));
    const auto colours = CallsOf(gl, K::CallColor);
    ASSERT_EQ(colours.size(), 4u);
    // The near part's edges left the line colour in force, so the far disc sets the fill colour
    // again.
    EXPECT_EQ(colours[2].color.GetColor(), kFill.GetColor());
    EXPECT_EQ(colours[3].color.GetColor(), kLine.GetColor());
    ExpectNear(FarEndCentre(), 0, 0, 5);
    EXPECT_TRUE(gl.Balanced());
}

TEST_F(Tube, LevelTubeGetsATinyZAndTurnsAboutNinetyDegrees)
{
    // With z raised from 0 to 0.0001 the axis is (-4 * 0.0001, 3 * 0.0001, 0); a z of exactly 0
    // would leave an axis of zero length. The price is an angle a little under 90 degrees and a
    // slightly shifted end, hence the wider tolerances.
    DrawLine3D(1, kFill, kLine, {0, 0, 0}, {3, 4, 0}, 0.5, false, 8);
    const auto rotation = CallsOf(gl, K::CallRotate).at(0).args;
    EXPECT_NEAR(rotation[0], 90, 0.01);
    EXPECT_NEAR(rotation[1], -0.0004, 1e-12);
    EXPECT_NEAR(rotation[2], 0.0003, 1e-12);
    EXPECT_EQ(rotation[3], 0);
    ExpectNear(FarEndCentre(), 3, 4, 0, 1e-3);
}

TEST_F(Tube, StraightDownMinusZStillReachesItsEnd)
{
    // The direction has no x or y part to derive a turning axis from, so the test pins the
    // outcome: the end is reached and the tube stays between its two ends.
    DrawLine3D(1, kFill, kLine, {1, 1, 1}, {1, 1, -4}, 0.5, false, 8);
    ExpectNear(FarEndCentre(), 1, 1, -4, 1e-6);
    for (const cVector3D& v : gl.WorldVertices())
        EXPECT_TRUE(v.z <= 1 + 1e-6 && v.z >= -4 - 1e-6);
}

TEST_F(Tube, RoundEndsAreSpheresAndTooFewSegmentsDrawNothing)
{
    DrawLine3D(1, kFill, kLine, {0, 0, 0}, {0, 0, 5}, 0.5, true, 8);
    // One strip for the side and 8 / 2 + 1 = 5 bands for each sphere.
    EXPECT_EQ(gl.Count(K::CallBegin), 1 + 5 + 5);
    EXPECT_EQ(gl.Count(K::CallBegin), gl.Count(K::CallEnd));
    gl.Reset();
    // Fewer than three segments cannot enclose a tube, whatever the mode; the call after the loop
    // has enough segments but an unknown mode.
    for (int segments : {2, 0, -1})
        DrawLine3D(2, kFill, kLine, {0, 0, 0}, {0, 0, 5}, 0.5, true, segments);
    DrawLine3D(3, kFill, kLine, {0, 0, 0}, {0, 0, 5}, 0.5, true, 8);
    EXPECT_TRUE(gl.Calls().empty());
}

TEST_F(Tube, ZeroLengthIsDrawnWithATinyLength)
{
    DrawLine3D(1, kFill, kLine, {2, 2, 2}, {2, 2, 2}, 0.5, false, 8);
    // Both ends coincide, so the length would be 0; the second translation shows the 0.0001 that
    // takes its place.
    EXPECT_NEAR(CallsOf(gl, K::CallTranslate).at(1).args[2], 0.0001, 1e-12);
    EXPECT_TRUE(gl.Balanced());
}

} // namespace
