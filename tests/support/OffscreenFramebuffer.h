#pragma once
// A test fixture of the OpenGL test programs: a real context (Xvfb, Mesa)
// on an offscreen surface drawing into a small square framebuffer, unlit,
// without depth test, with identity matrices; pixels read back as RGB.
#include <gtest/gtest.h>

#include "scene/GLSurfaceFormat.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <array>
#include <memory>

template <int Size>
class OffscreenFramebufferTest : public ::testing::Test
{
protected:
    static constexpr int kSize = Size;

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
    }
    void TearDown() override
    {
        m_fbo.reset();
        m_context.doneCurrent();
    }
    std::array<int, 3> Pixel(int x, int y) const
    {
        unsigned char p[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2]};
    }

private:
    QOpenGLContext m_context;
    QOffscreenSurface m_surface;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
};
