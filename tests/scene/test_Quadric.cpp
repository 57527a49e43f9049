// The quadric the self-drawing bodies use: one GLU quadric for the whole
// run, an installed one in its place while it is installed, and the
// recorder's view of where each body stands.
#include <gtest/gtest.h>

#include "SceneRecording.h"

#include "scene/cGLUQuadric.h"
#include "scene/cQuadricRecorder.h"

namespace {

TEST(Quadric, OneGLUQuadricServesEveryFrame)
{
    IQuadric& first = IQuadric::Current();
    EXPECT_NE(dynamic_cast<cGLUQuadric*>(&first), nullptr);
    // Read after the first Current(), so a quadric made by that very call is already counted.
    const int made = cGLUQuadric::CreatedCount();
    EXPECT_EQ(made, 1);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(&IQuadric::Current(), &first);
    EXPECT_EQ(cGLUQuadric::CreatedCount(), made);
}

TEST(Quadric, AnInstalledQuadricStandsInUntilTheOldOneIsPutBack)
{
    cGLRecorder gl;
    cQuadricRecorder recorder(gl);
    // Install returns the quadric it displaces. It must be put back before the local recorder
    // dies, or Current() would go on referring to a destroyed object.
    IQuadric* previous = IQuadric::Install(&recorder);
    EXPECT_EQ(&IQuadric::Current(), &recorder);
    IQuadric::Install(previous);
    EXPECT_NE(&IQuadric::Current(), &recorder);
}

class QuadricRecording : public scenetest::RecordingTest
{
protected:
    // The inherited recorder gl is constructed before this member, so it can be bound here.
    cQuadricRecorder quadric{gl};
};

TEST_F(QuadricRecording, EachBodyKeepsTheFrameAndColourItIsDrawnIn)
{
    // Drawn before the matrix is pushed, with the disc drawn after it is popped; only the cylinder
    // between them sees the move, the turn and the colour.
    quadric.Sphere(0.5, 8, 8);
    gl.PushMatrix();
    gl.Translate(1.0, 2.0, 3.0);
    gl.Rotate(90.0, 0.0, 1.0, 0.0);
    gl.Color(cColor(0x0000FF));
    quadric.Cylinder(0.3, 0.2, 1.5, 12, 1, IQuadric::Facing::Inside);
    gl.PopMatrix();
    quadric.Disk(0.1, 0.4, 6, 2, IQuadric::Facing::Outside);

    ASSERT_EQ(quadric.Calls().size(), 3u);
    EXPECT_EQ(quadric.Count(cQuadricRecorder::CallDisk), 1);
    const cQuadricRecorder::Call& cylinder = quadric.Calls()[1];
    EXPECT_EQ(cylinder.kind, cQuadricRecorder::CallCylinder);
    EXPECT_DOUBLE_EQ(cylinder.args[0], 0.3);
    EXPECT_DOUBLE_EQ(cylinder.args[1], 0.2);
    EXPECT_DOUBLE_EQ(cylinder.args[2], 1.5);
    EXPECT_EQ(cylinder.slices, 12);
    EXPECT_EQ(cylinder.facing, IQuadric::Facing::Inside);
    scenetest::ExpectNear(cylinder.origin, 1.0, 2.0, 3.0);
    scenetest::ExpectNear(cylinder.axis, 1.0, 0.0, 0.0);  // +z turned a quarter about y
    EXPECT_EQ(cylinder.color.GetColor(), 0x0000FFu);
    // After PopMatrix the disc stands at the origin again and looks along +z, so the cylinder's
    // frame did not leak into it.
    scenetest::ExpectNear(quadric.Calls()[2].origin, 0.0, 0.0, 0.0);
    scenetest::ExpectNear(quadric.Calls()[2].axis, 0.0, 0.0, 1.0);
    quadric.Reset();
    EXPECT_TRUE(quadric.Calls().empty());
}

} // namespace
