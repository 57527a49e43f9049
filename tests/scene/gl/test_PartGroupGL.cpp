/*
 * Draws small scenes into a 16 x 16 framebuffer of a real OpenGL context and reads single pixels
 * back, to show that what the emitter and the quadrics issue really reaches the picture. Part
 * groups take their colours from a property list by key and their corners from the group's own
 * vertex store. Where a recorder is put in place of the real emitter for the length of a scope,
 * the same group is counted instead of drawn, which lets a test compare cached drawing with the
 * full primitive stream.
 */
#include <gtest/gtest.h>

#include "core/cPropertyList.h"
#include "scene/cGLEmitter.h"
#include "scene/cGLEmitterScope.h"
#include "scene/cGLListCache.h"
#include "scene/cGLRecorder.h"
#include "scene/IQuadric.h"
#include "scene/cGLParam.h"
#include "scene/cGroup.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"
#include "support/OffscreenFramebuffer.h"

#include <array>

namespace {

// The immediate-mode emitter on a real context: a part group drawn into a
// small framebuffer, unlit, with identity matrices.
using PartGroupGL = OffscreenFramebufferTest<16>;

// With identity matrices the cuboid from -0.5 to 0.5 covers the middle half of the picture, so
// pixel 8,8 lies on it and corner 0,0 keeps the white clear. Colours carry red in the low byte:
// 0x0000FF reads back as 255, 0, 0.
TEST_F(PartGroupGL, AGroupIsDrawnInItsOwnersFillColour)
{
    cGLEmitter::Current().ClearBuffers(cColor(0xFFFFFF));
    cGLParam param;
    param.SetDrawMode(cGLParam::ModeSolid);
    cPropertyList properties;
    properties.SetColor("Box.Color.Fill", 0x0000FF);  // red
    cGroup group(&param, &properties);
    cPart* box = group.AddPart("Box", "Box.Color.Fill", "Color.Wireframe");
    cVertex* v = group.GetVertexStore();
    box->AddCuboid(cPart::BothListsCode, v->AddVertex(-0.5, -0.5, -0.5), v->AddVertex(0.5, 0.5, 0.5));
    group.Render();
    glFinish();
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Pixel(0, 0), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(PartGroupGL, PolygonModeAndClearGoThroughToOpenGL)
{
    cGLEmitter& gl = cGLEmitter::Current();
    EXPECT_EQ(gl.FrontPolygonMode(), GL_FILL);
    // The mode is changed by a direct OpenGL call, past the emitter, so the next check holds only
    // if the emitter reports the context's state.
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    EXPECT_EQ(gl.FrontPolygonMode(), GL_LINE);
    gl.ClearBuffers(cColor(0x00FF00));
    EXPECT_EQ(Pixel(3, 3), (std::array<int, 3>{0, 255, 0}));
}

TEST_F(PartGroupGL, BuiltGeometryIsDrawnFromItsListYetRecordedInFull)
{
    cGLParam param;
    param.SetDrawMode(cGLParam::ModeSolidAndWireframe);
    cPropertyList properties;
    properties.SetColor("Box.Color.Fill", 0x0000FF);  // red
    properties.SetColor("Box.Color.Wire", 0x0000FF);
    cGroup group(&param, &properties);
    cPart* box = group.AddPart("Box", "Box.Color.Fill", "Box.Color.Wire");
    cVertex* v = group.GetVertexStore();
    box->AddCuboid(cPart::BothListsCode, v->AddVertex(-0.9, -0.9, -0.5), v->AddVertex(-0.1, 0.9, 0.5));

    cGLRecorder before;
    {
        // Under a recorder no lists are used, so the count is that of the bare geometry. The block
        // ends the scope and brings the real emitter back for the frames below.
        cGLEmitterScope scope(before);
        EXPECT_FALSE(cGLListCache::Caching());
        group.Render();
    }
    auto frame = [&] {
        cGLEmitter::Current().ClearBuffers(cColor(0xFFFFFF));
        group.Render();
        glFinish();
    };
    EXPECT_TRUE(cGLListCache::Caching());
    frame();
    frame();
    EXPECT_EQ(Pixel(4, 8), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Pixel(12, 8), (std::array<int, 3>{255, 255, 255}));

    // A colour is no part of the list; a builder after a frame is.
    properties.SetColor("Box.Color.Fill", 0x00FF00);
    properties.SetColor("Box.Color.Wire", 0x00FF00);
    // The first cuboid covers only the left half, and this one the right: column 12 has its centre
    // at x = 0.56. Both pixels turning green shows the new colour and the rebuilt geometry.
    box->AddCuboid(cPart::BothListsCode, v->AddVertex(0.1, -0.9, -0.5), v->AddVertex(0.9, 0.9, 0.5));
    frame();
    EXPECT_EQ(Pixel(4, 8), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(Pixel(12, 8), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The recorder sees every primitive of the cached frames.
    cGLRecorder after;
    {
        cGLEmitterScope scope(after);
        group.Render();
    }
    // Two cuboids of the same kind now stand where one stood at the first recording, hence exactly
    // twice the calls.
    EXPECT_EQ(after.Count(cGLRecorder::CallVertex), 2 * before.Count(cGLRecorder::CallVertex));
    EXPECT_EQ(after.Count(cGLRecorder::CallBegin), 2 * before.Count(cGLRecorder::CallBegin));
}

TEST_F(PartGroupGL, AQuadricBodyDrawsTheSameFromItsListInLaterFrames)
{
    cGLEmitter& gl = cGLEmitter::Current();
    for (int frame = 0; frame < 3; ++frame) {
        gl.ClearBuffers(cColor(0xFFFFFF));
        gl.Color(cColor(0xFF0000));  // blue
        // Measures of this test's own, so the first frame compiles them.
        IQuadric::Current().Disk(0.0, 0.55 + 0.001 * (frame == 2), 24, 1, IQuadric::Facing::Outside);
        glFinish();
        EXPECT_EQ(Pixel(kSize / 2, kSize / 2), (std::array<int, 3>{0, 0, 255})) << frame;
        EXPECT_EQ(Pixel(0, 0), (std::array<int, 3>{255, 255, 255})) << frame;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
