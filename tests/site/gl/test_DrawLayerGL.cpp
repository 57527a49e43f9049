// The drawing layer's solids on a real OpenGL context (Xvfb, Mesa): a small
// framebuffer, unlit, identity matrices, read back.
#include <gtest/gtest.h>

#include "scene/cGLEmitter.h"
#include "scene/cGLParam.h"
#include "site/cDraw.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"
#include "support/OffscreenFramebuffer.h"

#include <array>

namespace {

using Rgb = std::array<int, 3>;

class DrawLayerGL : public OffscreenFramebufferTest<32>
{
protected:
    void SetUp() override
    {
        OffscreenFramebufferTest<32>::SetUp();
        cGLEmitter::Current().ClearBuffers(cColor(0xFFFFFF));
    }
    // A solid of the type filling the middle half of the picture.
    void AddSolid(int type, TColor fill)
    {
        auto object = layer.GetObjectList()->CreateObject(QString(), type, 3);
        auto* solid = dynamic_cast<cObject3D_TwoPoint*>(object.get());
        ASSERT_NE(solid, nullptr);
        solid->SetP1(-0.5, -0.5, -0.5);
        solid->SetP2(0.5, 0.5, 0.5);
        solid->SetFillColor(fill);
        layer.GetObjectList()->AddObject(std::move(object));
    }

    cGLParam param;
    cDraw layer{&param, nullptr};
};

TEST_F(DrawLayerGL, ACuboidOfFacesShowsItsFillColourAtItsCentre)
{
    AddSolid(10, 0x0000FF);  // red
    param.SetDrawMode(cGLParam::ModeSolid);
    layer.Draw();
    glFinish();
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2), (Rgb{255, 0, 0}));
    EXPECT_EQ(Pixel(1, 1), (Rgb{255, 255, 255}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(DrawLayerGL, EdgesOnlyLeaveTheCentreClear)
{
    AddSolid(10, 0x0000FF);
    param.SetDrawMode(cGLParam::ModeWireframe);
    layer.Draw();
    glFinish();
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2), (Rgb{255, 255, 255}));
    // A black edge near the box's left side.
    bool edge = false;
    for (int x = kSize / 4 - 2; x <= kSize / 4 + 2; ++x)
        edge = edge || Pixel(x, kSize / 2) == Rgb{0, 0, 0};
    EXPECT_TRUE(edge);
}

TEST_F(DrawLayerGL, ASphereShows)
{
    AddSolid(13, 0x00FF00);  // green
    param.SetDrawMode(cGLParam::ModeSolid);
    layer.Draw();
    glFinish();
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2), (Rgb{0, 255, 0}));
    // Round: the box's corner stays clear.
    EXPECT_EQ(Pixel(kSize / 4 + 1, kSize / 4 + 1), (Rgb{255, 255, 255}));
}

} // namespace
