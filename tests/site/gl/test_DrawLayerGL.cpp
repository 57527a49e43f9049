// The drawing layer's solids on a real OpenGL context (Xvfb, Mesa): a small
// framebuffer, unlit, identity matrices, read back.
#include <gtest/gtest.h>

#include "scene/GLSurfaceFormat.h"
#include "scene/cGLEmitter.h"
#include "scene/cGLParam.h"
#include "site/cDraw.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <array>
#include <memory>

namespace {

using Rgb = std::array<int, 3>;

class DrawLayerGL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_context.setFormat(velmarond::ViewSurfaceFormat());
        ASSERT_TRUE(m_context.create());
        m_surface.setFormat(m_context.format());
        m_surface.create();
        ASSERT_TRUE(m_context.makeCurrent(&m_surface));
        m_fbo = std::make_unique<QOpenGLFramebufferObject>(
            kSize, kSize, QOpenGLFramebufferObject::CombinedDepthStencil);
        ASSERT_TRUE(m_fbo->bind());
        glViewport(0, 0, kSize, kSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        cGLEmitter::Current().ClearBuffers(cColor(0xFFFFFF));
    }
    void TearDown() override
    {
        m_fbo.reset();
        m_context.doneCurrent();
    }
    Rgb Pixel(int x, int y) const
    {
        unsigned char p[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2]};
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

    static constexpr int kSize = 32;
    QOpenGLContext m_context;
    QOffscreenSurface m_surface;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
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
