/*
 * Passes each emitter call to its fixed-function OpenGL counterpart in the current context. Begin
 * and End must pair up, as must PushMatrix and PopMatrix, since nothing here checks the order.
 */
#include "scene/cGLImmediateEmitter.h"

void cGLImmediateEmitter::Begin(GLenum mode) { glBegin(mode); }
void cGLImmediateEmitter::End() { glEnd(); }
void cGLImmediateEmitter::Vertex(float x, float y, float z) { glVertex3f(x, y, z); }
void cGLImmediateEmitter::Normal(float x, float y, float z) { glNormal3f(x, y, z); }
void cGLImmediateEmitter::Color(const cColor& color) { color.glColor(); }
void cGLImmediateEmitter::PushMatrix() { glPushMatrix(); }
void cGLImmediateEmitter::PopMatrix() { glPopMatrix(); }
void cGLImmediateEmitter::Translate(double x, double y, double z) { glTranslated(x, y, z); }
void cGLImmediateEmitter::Rotate(double angle, double x, double y, double z) { glRotated(angle, x, y, z); }
void cGLImmediateEmitter::Scale(double x, double y, double z) { glScaled(x, y, z); }

void cGLImmediateEmitter::ClearBuffers(const cColor& color)
{
    color.glClearColor();  // also clears colour, depth and stencil
}

GLint cGLImmediateEmitter::FrontPolygonMode()
{
    // GL_POLYGON_MODE yields two values, front then back, so the array needs room for both.
    GLint modes[2] = {GL_FILL, GL_FILL};  // without a context nothing is written
    glGetIntegerv(GL_POLYGON_MODE, modes);
    return modes[0];
}
