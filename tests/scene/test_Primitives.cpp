/*
 * Records what the index primitives, the round line and the cuboid send to the emitter and
 * compares kinds, arguments and order of the calls. The fixture owns one point store that starts
 * with six points; primitives refer to it by index, the first point being 1. A test builds a
 * primitive over the store, draws it and then reads the recorder. Calls pile up in the recorder,
 * so a second drawing in the same test needs a Reset first if it is to be judged alone.
 */
#include "SceneRecording.h"

#include "scene/cGLCuboid.h"
#include "scene/cGLLineLoop.h"
#include "scene/cGLLineStrip.h"
#include "scene/cGLLines.h"
#include "scene/cGLQuads.h"
#include "scene/cGLRoundLine.h"
#include "scene/cGLTriangleFan.h"
#include "scene/cGLTriangleStrip.h"
#include "scene/cGLTriangles.h"
#include "scene/cVertex.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

using scenetest::CallsOf;
using scenetest::ExpectNear;
using K = cGLRecorder;

namespace {

// The store is filled before each test body runs, so indices 1 to 6 are good and 7 is the first
// bad one until a test adds points. The primitives get the store's address, so it has to live as
// long as they draw.
class Primitives : public scenetest::RecordingTest
{
protected:
    Primitives()
    {
        // 1..6: a unit square in z = 0 and two points above it.
        for (const cVector3D& p : {cVector3D(0, 0, 0), cVector3D(1, 0, 0), cVector3D(1, 1, 0),
                                   cVector3D(0, 1, 0), cVector3D(0, 0, 1), cVector3D(1, 0, 1)})
            store.AddVertex(p);
    }
    // The result owns the primitive. In the form Make<T>(...)->DrawSolid() the temporary lives to
    // the end of that statement, which is long enough because the recorder keeps the calls.
    template <class T> std::unique_ptr<T> Make(const std::vector<int>& indices)
    {
        auto p = std::make_unique<T>(&store);
        p->SetIndices(indices);
        return p;
    }
    // The kinds of all calls, as a compact text: B(egin) E(nd) V N.
    std::string Trace() const
    {
        std::string s;
        // Colour and matrix calls turn into '?', so a match with a text of B, N, V and E also
        // shows that no such call was made.
        for (const auto& c : gl.Calls())
            s += c.kind == K::CallBegin ? 'B' : c.kind == K::CallEnd ? 'E'
               : c.kind == K::CallVertex ? 'V' : c.kind == K::CallNormal ? 'N' : '?';
        return s;
    }

    cVertex store;
};

TEST_F(Primitives, IndexPrimitivesEmitTheirModeVerticesAndNormals)
{
    // Triangles and quads get one normal per full face, hence two N for six triangle indices. A
    // fan of two points has no third one to span a normal and goes without, and an empty quad list
    // still opens and closes its primitive. The strip of six has a second N because its second
    // pair is followed by another full pair; with four points the second pair is the last and gets
    // none.
    const struct {
        std::function<std::unique_ptr<cGLPrimitives>()> make;
        GLenum mode;
        std::string trace;
    } cases[] = {
        {[&] { return Make<cGLTriangles>({1, 2, 3, 1, 3, 4}); }, GL_TRIANGLES, "BNVVVNVVVE"},
        {[&] { return Make<cGLQuads>({1, 2, 3, 4}); }, GL_QUADS, "BNVVVVE"},
        {[&] { return Make<cGLQuads>({}); }, GL_QUADS, "BE"},
        {[&] { return Make<cGLTriangleStrip>({1, 2, 4, 3}); }, GL_TRIANGLE_STRIP, "BNVVVVE"},
        {[&] { return Make<cGLTriangleStrip>({1, 2, 4, 3, 5, 6}); }, GL_TRIANGLE_STRIP, "BNVVNVVVVE"},
        {[&] { return Make<cGLTriangleFan>({1, 2}); }, GL_TRIANGLE_FAN, "BVVE"},
        {[&] { return Make<cGLTriangleFan>({1, 2, 3, 4}); }, GL_TRIANGLE_FAN, "BNVVVVE"},
        {[&] { return Make<cGLLines>({1, 2, 3, 4}); }, GL_LINES, "BVVVVE"},
        {[&] { return Make<cGLLineStrip>({1, 2, 3}); }, GL_LINE_STRIP, "BVVVE"},
        {[&] { return Make<cGLLineLoop>({1, 2, 3}); }, GL_LINE_LOOP, "BVVVE"},
    };
    for (const auto& c : cases) {
        const auto p = c.make();
        for (const bool solid : {true, false}) {
            gl.Reset();
            solid ? p->DrawSolid() : p->DrawWireframe();  // the flag changes nothing
            EXPECT_EQ(gl.Primitives(), std::vector<GLenum>{c.mode}) << p->GetClassName().toStdString();
            EXPECT_EQ(Trace(), c.trace) << p->GetClassName().toStdString();
            EXPECT_EQ(gl.Count(K::CallColor), 0);
        }
    }
}

TEST_F(Primitives, VerticesAreThePointsOfTheIndicesInOrder)
{
    // Index 3 is (1, 1, 0), index 1 is (0, 0, 0) and index 6 is (1, 0, 1); the order of the list
    // counts, not that of the store.
    Make<cGLLineLoop>({3, 1, 6})->DrawSolid();
    const auto v = gl.Vertices();
    ASSERT_EQ(v.size(), 3u);
    ExpectNear(v[0], 1, 1, 0);
    ExpectNear(v[1], 0, 0, 0);
    ExpectNear(v[2], 1, 0, 1);
}

TEST_F(Primitives, NormalsFaceTheSideFromWhichThePointsRunCounterClockwise)
{
    // The edges 1-2 and 1-3 are (1, 0, 0) and (1, 1, 0), whose cross product is (0, 0, 1).
    // Swapping the last two points flips the sign. The fourth argument stays 0 for a normal.
    Make<cGLTriangles>({1, 2, 3, 1, 3, 2})->DrawSolid();
    const auto normals = CallsOf(gl, K::CallNormal);
    ASSERT_EQ(normals.size(), 2u);
    EXPECT_EQ(normals[0].args, (std::array<double, 4>{0, 0, 1, 0}));
    EXPECT_EQ(normals[1].args, (std::array<double, 4>{0, 0, -1, 0}));

    // The strip's normal is that of its first three points: the vertices
    // after it carry it, the last pair keeps it.
    gl.Reset();
    // The strip zigzags over the square, so point 4 comes before 3. Its first three points (0, 0),
    // (1, 0), (0, 1) run counter-clockwise seen from +z.
    Make<cGLTriangleStrip>({1, 2, 4, 3})->DrawSolid();
    for (const auto& vertex : CallsOf(gl, K::CallVertex))
        ExpectNear(vertex.normal, 0, 0, 1);
}

TEST_F(Primitives, BadIndicesDrawNothing)
{
    // The bad index stands last, in the middle and first in turn. Wherever it stands, the whole
    // primitive is dropped, Begin and End included, rather than just the face that uses it.
    for (const std::vector<int>& indices : {std::vector<int>{1, 2, 7}, {1, -1, 2}, {99, 1, 2}}) {
        gl.Reset();
        Make<cGLTriangles>(indices)->DrawSolid();
        Make<cGLTriangleFan>(indices)->DrawSolid();
        Make<cGLLineStrip>(indices)->DrawWireframe();
        EXPECT_TRUE(gl.Calls().empty());
    }
    // Without a store there is nothing to look the indices up in, so even a plausible pair draws
    // nothing.
    cGLLines orphan(nullptr);
    orphan.AddLine(1, 2);
    orphan.DrawSolid();
    EXPECT_TRUE(gl.Calls().empty());
}

TEST_F(Primitives, IncompleteStepsAreDropped)
{
    // Four indices hold one full triangle; the leftover one emits no vertex. The quads and lines
    // below drop two and one in the same way.
    Make<cGLTriangles>({1, 2, 3, 4})->DrawSolid();
    EXPECT_EQ(Trace(), "BNVVVE");
    gl.Reset();
    Make<cGLQuads>({1, 2, 3, 4, 5, 6})->DrawSolid();
    EXPECT_EQ(Trace(), "BNVVVVE");
    gl.Reset();
    Make<cGLLines>({1, 2, 3})->DrawSolid();
    EXPECT_EQ(Trace(), "BVVE");
    // A strip may end on a single point: five points are three triangles.
    gl.Reset();
    // The second pair is followed by one point only, not by a full pair, so it gets no normal of
    // its own and the trace has a single N.
    Make<cGLTriangleStrip>({1, 2, 3, 4, 5})->DrawSolid();
    EXPECT_EQ(Trace(), "BNVVVVVE");
}

TEST_F(Primitives, RoundLineWithRoundEndsDrawsSpheresInsteadOfDiscs)
{
    // AddVertex returns the index of the new point, which is what Set and Build take.
    const int from = store.AddVertex(0, 0, 0);
    const int to = store.AddVertex(0, 0, 5);
    cGLRoundLine tube(&store);
    tube.Set(from, to, 0.5, true, 8);
    EXPECT_EQ(tube.GetClassName(), "cGLRoundLine");

    tube.DrawSolid();
    // Side strip, then 8 / 2 + 1 bands of a sphere at each end; no disc.
    std::vector<GLenum> expected{GL_TRIANGLE_STRIP};
    // Two spheres of five bands each make the 10.
    expected.insert(expected.end(), 10, GL_QUAD_STRIP);
    EXPECT_EQ(gl.Primitives(), expected);
    EXPECT_EQ(gl.Count(K::CallColor), 0);
    EXPECT_TRUE(gl.Balanced());

    gl.Reset();
    tube.DrawWireframe();
    // The wireframe has the same 11 parts, one for the side and five per sphere, but all of them
    // as GL_LINES.
    EXPECT_EQ(gl.Primitives(), std::vector<GLenum>(11, GL_LINES));
}

TEST_F(Primitives, RoundLineWithFlatEndsDrawsOutwardDiscs)
{
    const int from = store.AddVertex(0, 0, 0);
    const int to = store.AddVertex(0, 0, 5);
    cGLRoundLine tube(&store);
    tube.Set(from, to, 0.5, false, 8);
    tube.DrawSolid();
    EXPECT_EQ(gl.Primitives(), (std::vector<GLenum>{GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN, GL_TRIANGLE_FAN}));
    const auto normals = CallsOf(gl, K::CallNormal);
    ASSERT_EQ(normals.size(), 10u);  // 8 along the side, one per disc
    // The side's eight normals fill slots 0 to 7, so the discs' normals follow at 8 and 9. The
    // tube runs along +z, so argument 2 is the direction along its axis.
    EXPECT_NEAR(normals[8].args[2], -1, 1e-6);  // the disc at the start faces back
    EXPECT_NEAR(normals[9].args[2], 1, 1e-6);   // the one at the end faces forward
    // Both start beyond any coordinate drawn here, so the first vertex replaces them.
    double minZ = 1e9, maxZ = -1e9;
    for (const cVector3D& v : gl.WorldVertices()) {
        minZ = std::min(minZ, v.z);
        maxZ = std::max(maxZ, v.z);
        // A vertex exactly on the axis is a disc's centre; the others must lie on the rim at the
        // radius 0.5.
        EXPECT_NEAR(std::hypot(v.x, v.y), v.x == 0 && v.y == 0 ? 0 : 0.5, 1e-6);
    }
    EXPECT_NEAR(minZ, 0, 1e-6);
    EXPECT_NEAR(maxZ, 5, 1e-6);

    gl.Reset();
    tube.DrawWireframe();
    EXPECT_EQ(gl.Primitives(), (std::vector<GLenum>{GL_LINES, GL_LINE_LOOP, GL_LINE_LOOP}));
}

TEST_F(Primitives, RoundLineWithoutTwoGoodEndsOrEnoughSegmentsDrawsNothing)
{
    // A single index gives a start but no end.
    cGLRoundLine oneEnd(&store);
    oneEnd.SetIndices({1});
    oneEnd.DrawSolid();
    cGLRoundLine badEnd(&store);
    // Index 42 is not in the store, while the start is good.
    badEnd.Set(1, 42, 0.5, false, 8);
    badEnd.DrawSolid();
    cGLRoundLine flat(&store);
    // Both ends are good here, (0, 0, 0) and (0, 0, 1), so it is the segment count of 2 alone that
    // stops the drawing.
    flat.Set(1, 5, 0.5, false, 2);
    flat.DrawSolid();
    flat.DrawWireframe();
    EXPECT_TRUE(gl.Calls().empty());
}

TEST_F(Primitives, SolidBodyCentreAndSizeComeFromAnyTwoOppositeCorners)
{
    const int o = store.AddVertex(0, 0, 0);
    const int far = store.AddVertex(2, 4, 6);
    const int x = store.AddVertex(2, 0, 0);
    const int yz = store.AddVertex(0, 4, 6);
    std::vector<std::vector<cGLRecorder::Call>> drawings;
    // The first two pairs are one diagonal in both directions. In the third, x falls while y and z
    // rise, so centre and size cannot depend on which corner is the lower one.
    for (const auto& corners : {std::pair{o, far}, std::pair{far, o}, std::pair{x, yz}}) {
        cGLCuboid box(&store);
        box.Build(corners.first, corners.second);
        ExpectNear(box.GetCenter(), 1, 2, 3);
        ExpectNear(box.GetSize(), 2, 4, 6);
        gl.Reset();
        box.DrawSolid();
        // The calls are copied, because the next round's Reset empties the recorder.
        drawings.push_back(gl.Calls());
    }
    // Equal lengths are required first, since the loop below indexes all three lists by the size
    // of the first.
    ASSERT_EQ(drawings[0].size(), drawings[1].size());
    ASSERT_EQ(drawings[0].size(), drawings[2].size());
    for (std::size_t i = 0; i < drawings[0].size(); ++i) {
        EXPECT_EQ(drawings[0][i].args, drawings[1][i].args);
        EXPECT_EQ(drawings[0][i].args, drawings[2][i].args);
    }
}

TEST_F(Primitives, SolidBodyTurnsAboutItsCentreXThenYThenZ)
{
    const int a = store.AddVertex(0, 0, 0);
    const int b = store.AddVertex(2, 4, 6);
    cGLCuboid box(&store);
    box.Build(a, b);
    ExpectNear(box.GetRotation(), 0, 0, 0);
    box.SetRotation(cVector3D(10, 20, 30));
    // Replaces the 20 set just before and leaves x and z as they were.
    box.SetRotationY(25);
    EXPECT_EQ(box.GetRotationX(), 10);
    EXPECT_EQ(box.GetRotationY(), 25);
    EXPECT_EQ(box.GetRotationZ(), 30);
    box.DrawWireframe();
    const auto& c = gl.Calls();
    ASSERT_GE(c.size(), 7u);
    EXPECT_EQ(c[0].kind, K::CallPushMatrix);
    // The move to the centre (1, 2, 3) arrives as three translations, one per axis.
    EXPECT_EQ(c[1].args, (std::array<double, 4>{1, 0, 0, 0}));
    EXPECT_EQ(c[2].args, (std::array<double, 4>{0, 2, 0, 0}));
    EXPECT_EQ(c[3].args, (std::array<double, 4>{0, 0, 3, 0}));
    // A rotation is recorded as the angle followed by its axis. The calls go out in the order x,
    // y, z; by OpenGL's matrix rule the last one issued acts on a point first.
    EXPECT_EQ(c[4].args, (std::array<double, 4>{10, 1, 0, 0}));
    EXPECT_EQ(c[5].args, (std::array<double, 4>{25, 0, 1, 0}));
    EXPECT_EQ(c[6].args, (std::array<double, 4>{30, 0, 0, 1}));
    EXPECT_EQ(c.back().kind, K::CallPopMatrix);
    EXPECT_EQ(gl.Primitives(), (std::vector<GLenum>{GL_LINE_LOOP, GL_LINE_LOOP, GL_LINES}));
    EXPECT_TRUE(gl.Balanced());
}

TEST_F(Primitives, SolidBodyWithEqualCornersCollapsesAndWithoutCornersDrawsNothing)
{
    const int p = store.AddVertex(3, 3, 3);
    cGLCuboid point(&store);
    // The same index twice is accepted: the size is zero and the vertices drawn all fall on that
    // one point.
    point.Build(p, p);
    ExpectNear(point.GetSize(), 0, 0, 0);
    point.DrawSolid();
    for (const cVector3D& v : gl.WorldVertices())
        ExpectNear(v, 3, 3, 3);

    gl.Reset();
    cGLCuboid unbuilt(&store);
    unbuilt.DrawSolid();
    cGLCuboid stale(&store);
    // Corner 50 does not exist, so the size reads as zero and nothing is emitted, just as for a
    // body that was never built.
    stale.Build(1, 50);
    stale.DrawSolid();
    ExpectNear(stale.GetSize(), 0, 0, 0);
    EXPECT_TRUE(gl.Calls().empty());
}

} // namespace
