#pragma once
// An emitter that records every call instead of drawing. It follows the
// model-view matrix like OpenGL does, so each vertex is also kept in scene
// coordinates, and it keeps the colour and normal in force at each vertex.
#include "core/cColor.h"
#include "core/cVector3D.h"
#include "scene/cGLEmitter.h"

#include <array>
#include <vector>

class cGLRecorder : public cGLEmitter
{
public:
    enum Kind {
        CallBegin, CallEnd, CallVertex, CallNormal, CallColor, CallPushMatrix,
        CallPopMatrix, CallTranslate, CallRotate, CallScale, CallClear
    };

    struct Call
    {
        Kind kind = CallBegin;
        GLenum mode = 0;                   // Begin: the primitive
        std::array<double, 4> args{};      // arguments as passed (float ones widened)
        cVector3D world;                   // Vertex: after the model-view matrix
        cColor color;                      // Color, Clear: its colour; Vertex: the one in force
        cVector3D normal;                  // Vertex: the normal in force
    };

    cGLRecorder();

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

    // The answer of FrontPolygonMode; GL_FILL at first.
    void SetFrontPolygonMode(GLint mode);
    // Forgets the calls and resets matrix, colour and normal.
    void Reset();

    const std::vector<Call>& Calls() const;
    int Count(Kind kind) const;
    // The modes of all Begin calls in order.
    std::vector<GLenum> Primitives() const;
    // Every vertex as passed, or in scene coordinates.
    std::vector<cVector3D> Vertices() const;
    std::vector<cVector3D> WorldVertices() const;
    // A point of the current model-view frame in scene coordinates, and
    // the colour in force: for bodies drawn by others in that frame.
    cVector3D ToWorld(const cVector3D& p) const;
    cColor CurrentColor() const;
    // Every Begin has its End, none nests, every push has its pop and no pop
    // came without a push.
    bool Balanced() const;

private:
    using Matrix = std::array<double, 16>;  // column-major, as OpenGL
    void Transform(Kind kind, const Matrix& m, const std::array<double, 4>& args);
    Call& Record(Kind kind);

    std::vector<Call> m_calls;
    std::vector<Matrix> m_stack;
    cColor m_color;
    cVector3D m_normal;
    GLint m_polygonMode = GL_FILL;
    int m_depth = 0;
    int m_openBegin = 0;
    bool m_broken = false;
};
