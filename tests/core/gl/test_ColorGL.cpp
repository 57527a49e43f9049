/*
 * Checks what cColor hands to OpenGL by reading the state and pixels back from a real context. The
 * fixture makes an offscreen context current and binds a 4 x 4 framebuffer; each test then draws
 * through cColor and queries the result.
 */
#include <gtest/gtest.h>

#include "core/cColor.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <GL/gl.h>

#include <memory>

namespace {

// A current compatibility context with a small framebuffer to draw into.
class GLColorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSurfaceFormat format;
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setDepthBufferSize(24);
        format.setStencilBufferSize(8);
        m_context.setFormat(format);
        ASSERT_TRUE(m_context.create());
        m_surface.setFormat(m_context.format());
        m_surface.create();
        ASSERT_TRUE(m_context.makeCurrent(&m_surface));
        m_fbo = std::make_unique<QOpenGLFramebufferObject>(
            4, 4, QOpenGLFramebufferObject::CombinedDepthStencil);
        ASSERT_TRUE(m_fbo->bind());
    }
    void TearDown() override
    {
        // The framebuffer's GL objects are released while their context is still current, hence
        // before doneCurrent.
        m_fbo.reset();
        m_context.doneCurrent();
    }

    QOpenGLContext m_context;
    QOffscreenSurface m_surface;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
};

TEST_F(GLColorTest, GlColorSetsColourAndAlpha)
{
    cColor c;
    c.SetColor(1.0f, 0.5f, 0.0f, 0.25f);
    c.glColor();
    float current[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_FLOAT_EQ(current[0], 1.0f);
    // The channel is cut to a byte: 0.5 * 255 = 127.5 becomes 127. Alpha comes back as exactly
    // 0.25, so it takes no such step.
    EXPECT_FLOAT_EQ(current[1], 127.0f / 255.0f);
    EXPECT_FLOAT_EQ(current[2], 0.0f);
    EXPECT_FLOAT_EQ(current[3], 0.25f);
}

TEST_F(GLColorTest, GlClearColorClearsTheBuffers)
{
    glClearDepth(0.5);
    glClearStencil(3);
    // Red is the lowest byte: 0x00FF8000 gives red 00, green 80 and blue FF. Depth and stencil are
    // cleared by the same call.
    cColor(0x00FF8000).glClearColor();
    unsigned char pixel[4] = {};
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 0x00);
    EXPECT_EQ(pixel[1], 0x80);
    EXPECT_EQ(pixel[2], 0xFF);
    EXPECT_EQ(pixel[3], 0xFF);
    float depth = 0;
    glReadPixels(1, 1, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_NEAR(depth, 0.5f, 1e-3f);
    unsigned char stencil = 0;
    glReadPixels(1, 1, 1, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, &stencil);
    EXPECT_EQ(stencil, 3);
}

} // namespace
