/*
 * Records what the scene draws, then times the view and a plain replay of that recording in turn.
 * TimeFrames draws the scene once into the recorders, Flatten reduces the calls to an array, and
 * each iteration runs the view's Render and then DrawBare, both closed by glFinish. An
 * OffscreenTarget without error has to exist before and during this, since the GL calls need its
 * current context and framebuffer.
 */
#pragma once
// One frame of the 3D view rendered off-screen, timed against a bare
// immediate-mode loop that draws the very same primitives (recorded from the
// scene, vertices already in scene coordinates, the background's clear
// included; the quadric bodies as GLU draws them, each in a frame of its
// recorded place and axis) in the same context. Counter "ratio": scene frame
// time over bare frame time.
#include <benchmark/benchmark.h>

#include "scene/GLSurfaceFormat.h"
#include "scene/cCamera.h"
#include "scene/cGLEmitterScope.h"
#include "scene/cGLRecorder.h"
#include "scene/cOpenGL.h"
#include "scene/cQuadricRecorder.h"
#include "scene/cScene.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace benchscene {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A current context with a framebuffer of the frame's size.
struct OffscreenTarget
{
    QOpenGLContext context;
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer;
    // Null means that the context is current and the framebuffer bound; check it before drawing.
    const char* error = nullptr;

    OffscreenTarget()
    {
        context.setFormat(velmarond::ViewSurfaceFormat());
        if (!context.create()) {
            error = "no OpenGL context";
            return;
        }
        // The surface takes the format the context really got, which may differ from the requested
        // one, so that the two match in makeCurrent.
        surface.setFormat(context.format());
        surface.create();
        if (!surface.isValid() || !context.makeCurrent(&surface)) {
            error = "no off-screen surface";
            return;
        }
        framebuffer = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight,
                                                                 QOpenGLFramebufferObject::CombinedDepthStencil);
        if (!framebuffer->isValid() || !framebuffer->bind())
            error = "no framebuffer";
    }
    ~OffscreenTarget()
    {
        // Null when the constructor returned before creating it.
        if (framebuffer)
            framebuffer->release();
        // Freed here, while the context is still current; left to the member's own destructor, it
        // would go after doneCurrent.
        framebuffer.reset();
        context.doneCurrent();
    }
};

// One replayed call. Only a begin uses mode; v holds x, y, z, 0 for a normal or vertex and r, g,
// b, alpha for a colour or clear.
struct Entry
{
    cGLRecorder::Kind kind;
    GLenum mode;
    float v[4];
};

// Keeps the recorded order and drops kinds that DrawBare does not replay. Colours and floats are
// converted here, so the timed loop does not pay for it.
inline std::vector<Entry> Flatten(const cGLRecorder& recorder)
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
            // Takes the world position, not the call's arguments, so the replay needs no matrix
            // but the camera's.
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

// The recorded quadric bodies, immediate mode.
inline void DrawQuadrics(const std::vector<cQuadricRecorder::Call>& calls)
{
    // Created on the first call and kept, so later frames pay only for drawing.
    static GLUquadric* quadric = [] {
        GLUquadric* q = gluNewQuadric();
        gluQuadricNormals(q, GLU_SMOOTH);
        return q;
    }();
    for (const cQuadricRecorder::Call& c : calls) {
        float r, g, b;
        c.color.GetRGB(r, g, b);
        glColor4f(r, g, b, c.color.GetAlpha());
        glPushMatrix();
        glTranslated(c.origin.x, c.origin.y, c.origin.z);
        // Turn +z onto the recorded axis.
        const cVector3D& axis = c.axis;
        const double length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
        if (length > 0.0) {
            // The turn is about z × axis = (-y, x, 0). For axis (1, 0, 0) the angle is acos(0) =
            // 90 degrees about (0, 1, 0), which takes +z to +x. The clamp keeps a rounded quotient
            // just past 1 from making acos return NaN.
            const double angle = std::acos(std::clamp(axis.z / length, -1.0, 1.0)) * 180.0 / M_PI;
            // Along z the cross product is zero and gives no axis to turn about: -z takes a half
            // turn about x, +z needs none. An axis of length zero also stays unturned.
            if (std::abs(axis.x) + std::abs(axis.y) > 0.0)
                glRotated(angle, -axis.y, axis.x, 0.0);
            else if (axis.z < 0.0)
                glRotated(180.0, 1.0, 0.0, 0.0);
        }
        // Set for each body, as the shared quadric keeps the orientation of the one before.
        gluQuadricOrientation(quadric, c.facing == IQuadric::Facing::Inside ? GLU_INSIDE : GLU_OUTSIDE);
        switch (c.kind) {
        case cQuadricRecorder::CallCylinder:
            gluCylinder(quadric, c.args[0], c.args[1], c.args[2], c.slices, c.stacks);
            break;
        case cQuadricRecorder::CallDisk:
            gluDisk(quadric, c.args[0], c.args[1], c.slices, c.stacks);
            break;
        case cQuadricRecorder::CallSphere:
            gluSphere(quadric, c.args[0], c.slices, c.stacks);
            break;
        }
        glPopMatrix();
    }
}

// Sets viewport, projection and camera itself on each call, because the view's own frame runs in
// between. Other GL state stays as it finds it. The quadrics come after all entries, whatever
// their place in the recording.
inline void DrawBare(const std::vector<Entry>& entries, const std::vector<cQuadricRecorder::Call>& quadrics,
                     const cVector3D& eye)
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
    DrawQuadrics(quadrics);
}

inline double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Times the view's frames (the camera's eye looking at the origin) against
// the bare loop of what one frame sends; the view's scene is built.
inline void TimeFrames(benchmark::State& state, cOpenGL& view)
{
    view.InitGL();
    cGLRecorder recorder;
    cQuadricRecorder quadrics(recorder);
    {
        // Recording lasts only for this block: the scope ends and the previous quadric drawer is
        // put back before Render, which has to draw for real.
        cGLEmitterScope scope(recorder);
        IQuadric* previous = IQuadric::Install(&quadrics);
        view.GetScene()->Draw();
        IQuadric::Install(previous);
    }
    const std::vector<Entry> entries = Flatten(recorder);
    const cVector3D eye = view.GetCamera()->LookEye;
    // The first frame builds what later frames reuse.
    view.Render(false, kWidth, kHeight);
    // Waits for the warm-up frame, so that its remaining work does not run into the first
    // measurement.
    glFinish();

    double sceneTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        view.Render(false, kWidth, kHeight);
        // Inside the timed span, since GL may return before the drawing is done.
        glFinish();
        const double scene = Seconds(std::chrono::steady_clock::now() - start);

        start = std::chrono::steady_clock::now();
        DrawBare(entries, quadrics.Calls(), eye);
        glFinish();
        const double bare = Seconds(std::chrono::steady_clock::now() - start);

        // Only the scene's time is reported as the iteration's, which takes effect when the
        // benchmark is registered with UseManualTime.
        state.SetIterationTime(scene);
        sceneTotal += scene;
        bareTotal += bare;
    }
    state.counters["bare_ms"] = benchmark::Counter(bareTotal * 1000.0 / double(state.iterations()));
    // A ratio of totals, not a mean of ratios: scene frames of 6 and 10 ms against bare ones of 2
    // and 6 ms give 16 / 8 = 2.
    state.counters["ratio"] = benchmark::Counter(bareTotal > 0 ? sceneTotal / bareTotal : 0.0);
    state.counters["vertices"] = benchmark::Counter(double(recorder.Count(cGLRecorder::CallVertex)));
    state.counters["quadrics"] = benchmark::Counter(double(quadrics.Calls().size()));
}

} // namespace benchscene
