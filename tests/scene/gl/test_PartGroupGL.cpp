#include <gtest/gtest.h>

#include "core/cPropertyList.h"
#include "scene/cGLEmitter.h"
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
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    EXPECT_EQ(gl.FrontPolygonMode(), GL_LINE);
    gl.ClearBuffers(cColor(0x00FF00));
    EXPECT_EQ(Pixel(3, 3), (std::array<int, 3>{0, 255, 0}));
}

} // namespace
