/*
 * Declares the emitter that draws for real. It adds no data members, so what its calls change
 * lives in the current OpenGL context, and a single instance can serve several contexts in turn.
 */
#pragma once
// Forwards every call to OpenGL in immediate mode (fixed function).
#include "scene/cGLEmitter.h"

class cGLImmediateEmitter : public cGLEmitter
{
public:
    void Begin(GLenum mode) override;
    void End() override;
    void Vertex(float x, float y, float z) override;
    void Normal(float x, float y, float z) override;
    void Color(const cColor& color) override;
    void PushMatrix() override;
    void PopMatrix() override;
    void Translate(double x, double y, double z) override;
    void Rotate(double angle, double x, double y, double z) override;
    void Scale(double x, double y, double z) override;
    void ClearBuffers(const cColor& color) override;
    GLint FrontPolygonMode() override;
};
