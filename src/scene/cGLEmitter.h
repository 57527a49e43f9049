#pragma once
// The thin layer every drawing call of the 3D scene goes through, so that
// what would be drawn can be recorded and checked without a GL context.
// The current emitter is the immediate-mode one unless another is installed.
#include "core/cColor.h"

#include <GL/gl.h>

class cGLEmitter
{
public:
    virtual ~cGLEmitter();

    virtual void Begin(GLenum mode) = 0;
    virtual void End() = 0;
    virtual void Vertex(float x, float y, float z) = 0;
    virtual void Normal(float x, float y, float z) = 0;
    // The colour with its alpha (glColor4f).
    virtual void Color(const cColor& color) = 0;

    virtual void PushMatrix() = 0;
    virtual void PopMatrix() = 0;
    virtual void Translate(double x, double y, double z) = 0;
    virtual void Rotate(double angle, double x, double y, double z) = 0;
    virtual void Scale(double x, double y, double z) = 0;

    // Clear colour, then clears colour, depth and stencil buffers (inside
    // the scissor rectangle when the scissor test is on).
    virtual void ClearBuffers(const cColor& color) = 0;
    // The polygon mode of front faces: GL_FILL, GL_LINE or GL_POINT.
    virtual GLint FrontPolygonMode() = 0;

    static cGLEmitter& Current();
    // Whether the current emitter is the immediate-mode one, which draws
    // straight into the current OpenGL context.
    static bool IsImmediate();
    // Makes emitter the current one (null: the immediate-mode one) and
    // returns the one it replaces. The caller keeps ownership.
    static cGLEmitter* Install(cGLEmitter* emitter);
};
