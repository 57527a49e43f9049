// One frame of the 3D view with 100 and with 1,000 solid bodies on the
// terrain, rendered off-screen, against a bare immediate-mode loop that
// draws the very same primitives (recorded from the scene) in the same
// context. The counter "ratio" is scene frame time over bare frame time.
#include <benchmark/benchmark.h>

#include "core/cPropertyList.h"
#include "scene/GLSurfaceFormat.h"
#include "scene/cCamera.h"
#include "scene/cGLParam.h"
#include "scene/cGLEmitterScope.h"
#include "scene/cGLRecorder.h"
#include "scene/cGroup.h"
#include "scene/cOpenGL.h"
#include "scene/cPart.h"
#include "scene/cScene.h"
#include "scene/cSceneNode.h"
#include "scene/cTerrain.h"
#include "scene/cVertex.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A node of boxes in a square field.
class Bodies : public cSceneNode
{
public:
    Bodies(cBase3DObject* parent, int count) : cSceneNode(parent), m_group(parent, GetProperties()), m_count(count)
    {
        GetProperties()->SetColor(QStringLiteral("Body.Color"), cColor(0x3060C0));
    }
    void Draw() override { m_group.Render(); }
    QString GetClassName() const override { return QStringLiteral("Bodies"); }
    void BuildGeometry() override
    {
        m_group.Clear();
        cPart* part = m_group.AddPart(QStringLiteral("Bodies"), QStringLiteral("Body.Color"),
                                      QStringLiteral("Color.Wireframe"));
        cVertex& store = *m_group.GetVertexStore();
        const int side = static_cast<int>(std::ceil(std::sqrt(double(m_count))));
        for (int i = 0; i < m_count; ++i) {
            const double x = (i % side) * 6.0 - 3.0 * side;
            const double z = (i / side) * 6.0 - 3.0 * side;
            part->AddCuboid(cPart::BothListsCode, store.AddVertex(x, 0.0, z),
                            store.AddVertex(x + 3.0, 2.0 + i % 4, z + 3.0));
        }
        m_group.Update();
    }

private:
    cGroup m_group;
    int m_count;
};

// What the scene sends, flattened for the bare loop: vertices already in
// scene coordinates; the background's clear included.
struct Entry
{
    cGLRecorder::Kind kind;
    GLenum mode;
    float v[4];
};

std::vector<Entry> Flatten(const cGLRecorder& recorder)
{
    std::vector<Entry> entries;
    for (const cGLRecorder::Call& c : recorder.Calls()) {
        switch (c.kind) {
        case cGLRecorder::CallBegin:
            entries.push_back({c.kind, c.mode, {}});
            break;
        case cGLRecorder::CallEnd:
            entries.push_back({c.kind, 0, {}});
            break;
        case cGLRecorder::CallNormal:
            entries.push_back({c.kind, 0, {float(c.args[0]), float(c.args[1]), float(c.args[2]), 0}});
            break;
        case cGLRecorder::CallVertex:
            entries.push_back({c.kind, 0, {float(c.world.x), float(c.world.y), float(c.world.z), 0}});
            break;
        case cGLRecorder::CallColor:
        case cGLRecorder::CallClear: {
            float r, g, b;
            c.color.GetRGB(r, g, b);
            entries.push_back({c.kind, 0, {r, g, b, c.color.GetAlpha()}});
            break;
        }
        default:
            break;
        }
    }
    return entries;
}

void DrawBare(const std::vector<Entry>& entries, const cVector3D& eye)
{
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, double(kWidth) / kHeight, 0.1, 5000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(eye.x, eye.y, eye.z, 0, 0, 0, 0, 1, 0);
    for (const Entry& e : entries) {
        switch (e.kind) {
        case cGLRecorder::CallBegin:
            glBegin(e.mode);
            break;
        case cGLRecorder::CallEnd:
            glEnd();
            break;
        case cGLRecorder::CallNormal:
            glNormal3f(e.v[0], e.v[1], e.v[2]);
            break;
        case cGLRecorder::CallVertex:
            glVertex3f(e.v[0], e.v[1], e.v[2]);
            break;
        case cGLRecorder::CallColor:
            glColor4f(e.v[0], e.v[1], e.v[2], e.v[3]);
            break;
        case cGLRecorder::CallClear:
            glClearColor(e.v[0], e.v[1], e.v[2], e.v[3]);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        default:
            break;
        }
    }
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void BM_SceneFrame(benchmark::State& state)
{
    QOpenGLContext context;
    context.setFormat(velmarond::ViewSurfaceFormat());
    QOffscreenSurface surface;
    if (!context.create()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) {
        state.SkipWithError("no off-screen surface");
        return;
    }
    QOpenGLFramebufferObject framebuffer(kWidth, kHeight, QOpenGLFramebufferObject::CombinedDepthStencil);
    if (!framebuffer.isValid() || !framebuffer.bind()) {
        state.SkipWithError("no framebuffer");
        return;
    }

    cOpenGL view;
    const int bodies = static_cast<int>(state.range(0));
    view.GetScene()->Append(std::make_unique<Bodies>(view.GetGLParam(), bodies));
    view.BuildGeometry();
    view.InitGL();
    // Far enough back for the whole field.
    view.GetCamera()->LookEye = bodies > 100 ? cVector3D(0, 120, 240) : cVector3D(0, 40, 80);

    cGLRecorder recorder;
    {
        cGLEmitterScope scope(recorder);
        view.GetScene()->Draw();
    }
    const std::vector<Entry> entries = Flatten(recorder);

    double sceneTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        view.Render(false, kWidth, kHeight);
        glFinish();
        const double scene = Seconds(std::chrono::steady_clock::now() - start);

        start = std::chrono::steady_clock::now();
        DrawBare(entries, view.GetCamera()->LookEye);
        glFinish();
        const double bare = Seconds(std::chrono::steady_clock::now() - start);

        state.SetIterationTime(scene);
        sceneTotal += scene;
        bareTotal += bare;
    }
    state.counters["bare_ms"] = benchmark::Counter(bareTotal * 1000.0 / double(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(bareTotal > 0 ? sceneTotal / bareTotal : 0.0);
    state.counters["vertices"] = benchmark::Counter(double(recorder.Count(cGLRecorder::CallVertex)));
    framebuffer.release();
    context.doneCurrent();
}

BENCHMARK(BM_SceneFrame)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
