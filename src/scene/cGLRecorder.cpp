/*
 * Keeps a list of drawing calls and follows the matrix commands on a stack of its own, so drawing
 * code can be examined without OpenGL output. Each call goes through Record, which stamps it with
 * the colour and normal in force. Transform changes the top matrix and Vertex reads it, so a
 * vertex's scene position depends on the calls before it. Misnested calls are recorded too, but
 * they mark the recording as broken until Reset.
 */
#include "scene/cGLRecorder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Matrix = std::array<double, 16>;

constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// a * b, column-major.
Matrix Product(const Matrix& a, const Matrix& b)
{
    // Has to start at zero, as the loops only add to it.
    Matrix r{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                r[col * 4 + row] += a[k * 4 + row] * b[col * 4 + k];
    return r;
}

// The matrix of glRotated: angle in degrees about the normalised axis.
Matrix RotationMatrix(double angle, double x, double y, double z)
{
    const double length = std::sqrt(x * x + y * y + z * z);
    // A zero axis has no direction, and dividing by its length would fill the matrix with NaN.
    if (length == 0)
        return kIdentity;
    x /= length;
    y /= length;
    z /= length;
    const double a = angle * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double t = 1 - c;
    // Each row of this list is a column of the matrix. For 90 degrees about z, c is 0 and s is 1:
    // the first column becomes (0, 1, 0), so x turns to y.
    return {t * x * x + c,     t * x * y + s * z, t * x * z - s * y, 0,
            t * x * y - s * z, t * y * y + c,     t * y * z + s * x, 0,
            t * x * z + s * y, t * y * z - s * x, t * z * z + c,     0,
            0,                 0,                 0,                 1};
}

// The identity with x, y and z at three entries a stride apart: a
// translation from entry 12 with stride 1, a scale from 0 with stride 5.
Matrix IdentityWith(int first, int stride, double x, double y, double z)
{
    Matrix m = kIdentity;
    // A translation fills entries 12, 13 and 14, a scale the diagonal 0, 5 and 10.
    m[first] = x;
    m[first + stride] = y;
    m[first + 2 * stride] = z;
    return m;
}

} // namespace

cGLRecorder::cGLRecorder()
{
    Reset();
}

// The polygon mode is left alone: what SetFrontPolygonMode set outlasts a Reset.
void cGLRecorder::Reset()
{
    m_calls.clear();
    // The stack holds m_depth + 1 matrices, so back() is valid with no push open.
    m_stack.assign(1, kIdentity);
    m_color = cColor();
    m_normal = cVector3D(0, 0, 1);  // OpenGL's initial normal
    m_depth = 0;
    m_openBegin = 0;
    m_broken = false;
}

// The reference lets the caller fill in the fields of its kind. It is good only until the next
// Record, which may move the list.
cGLRecorder::Call& cGLRecorder::Record(Kind kind)
{
    Call call;
    call.kind = kind;
    call.color = m_color;
    call.normal = m_normal;
    m_calls.push_back(call);
    return m_calls.back();
}

void cGLRecorder::Begin(GLenum mode)
{
    if (m_openBegin != 0)
        m_broken = true;
    ++m_openBegin;
    Record(CallBegin).mode = mode;
}

void cGLRecorder::End()
{
    if (m_openBegin != 1)
        m_broken = true;
    // Set to 0, not counted down, so a stray End cannot spoil the count for the next Begin.
    m_openBegin = 0;
    Record(CallEnd);
}

void cGLRecorder::Vertex(float x, float y, float z)
{
    Call& call = Record(CallVertex);
    call.args = {x, y, z, 1};
    call.world = ToWorld(cVector3D(x, y, z));
}

cVector3D cGLRecorder::ToWorld(const cVector3D& p) const
{
    const Matrix& m = m_stack.back();
    return cVector3D(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                     m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                     m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
}

cColor cGLRecorder::CurrentColor() const
{
    return m_color;
}

void cGLRecorder::Normal(float x, float y, float z)
{
    m_normal = cVector3D(x, y, z);
    Record(CallNormal).args = {x, y, z, 0};
}

void cGLRecorder::Color(const cColor& color)
{
    m_color = color;
    Record(CallColor);
}

void cGLRecorder::PushMatrix()
{
    ++m_depth;
    m_stack.push_back(m_stack.back());
    Record(CallPushMatrix);
}

void cGLRecorder::PopMatrix()
{
    // Without this test a pop too many would remove the base matrix that ToWorld and Transform
    // read.
    if (m_depth == 0)
        m_broken = true;
    else {
        --m_depth;
        m_stack.pop_back();
    }
    Record(CallPopMatrix);
}

void cGLRecorder::Transform(Kind kind, const Matrix& m, const std::array<double, 4>& args)
{
    // Multiplying on the right makes the latest transform act on points first: Translate(1, 0, 0),
    // then Scale(2, 2, 2), takes x = 1 to 3.
    m_stack.back() = Product(m_stack.back(), m);
    Record(kind).args = args;
}

void cGLRecorder::Translate(double x, double y, double z)
{
    Transform(CallTranslate, IdentityWith(12, 1, x, y, z), {x, y, z, 0});
}

void cGLRecorder::Rotate(double angle, double x, double y, double z)
{
    Transform(CallRotate, RotationMatrix(angle, x, y, z), {angle, x, y, z});
}

void cGLRecorder::Scale(double x, double y, double z)
{
    Transform(CallScale, IdentityWith(0, 5, x, y, z), {x, y, z, 0});
}

void cGLRecorder::ClearBuffers(const cColor& color)
{
    // The clear colour stays in this one call; m_color and later vertices keep theirs.
    Record(CallClear).color = color;
}

GLint cGLRecorder::FrontPolygonMode()
{
    return m_polygonMode;
}

void cGLRecorder::SetFrontPolygonMode(GLint mode)
{
    m_polygonMode = mode;
}

const std::vector<cGLRecorder::Call>& cGLRecorder::Calls() const
{
    return m_calls;
}

int cGLRecorder::Count(Kind kind) const
{
    return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(),
                                          [kind](const Call& c) { return c.kind == kind; }));
}

std::vector<GLenum> cGLRecorder::Primitives() const
{
    std::vector<GLenum> modes;
    for (const Call& c : m_calls)
        if (c.kind == CallBegin)
            modes.push_back(c.mode);
    return modes;
}

std::vector<cVector3D> cGLRecorder::Vertices() const
{
    std::vector<cVector3D> points;
    for (const Call& c : m_calls)
        if (c.kind == CallVertex)
            points.emplace_back(c.args[0], c.args[1], c.args[2]);
    return points;
}

std::vector<cVector3D> cGLRecorder::WorldVertices() const
{
    std::vector<cVector3D> points;
    for (const Call& c : m_calls)
        if (c.kind == CallVertex)
            points.push_back(c.world);
    return points;
}

bool cGLRecorder::Balanced() const
{
    // The counters alone are not enough: Begin, Begin, End leaves m_openBegin at 0, and only
    // m_broken tells.
    return !m_broken && m_depth == 0 && m_openBegin == 0;
}
