/*
 * Draws the current view in paintGL, first running its InitGL when the view or the context has
 * changed. The view is told the frame's size in device pixels.
 */
#include "scene/widgets/TOGLSurface.h"

#include "scene/GLSurfaceFormat.h"
#include "scene/cOpenGL.h"

#include <GL/gl.h>
#include <cmath>

TOGLSurface::TOGLSurface(QWidget* parent) : QOpenGLWidget(parent)
{
    setFormat(velmarond::ViewSurfaceFormat());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TOGLSurface::SetView(cOpenGL* view)
{
    m_view = view;
    update();
}

void TOGLSurface::SetFocusQuery(std::function<bool()> query)
{
    m_focused = std::move(query);
}

int TOGLSurface::FrameCount() const
{
    return m_frames;
}

void TOGLSurface::initializeGL()
{
    // A new context (first show, reparenting) needs its state again.
    m_initialised = nullptr;
}

void TOGLSurface::paintGL()
{
    // Blank frames count too.
    ++m_frames;
    if (!m_view) {
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // Holds the view last set up in this context; null after initializeGL, which forces InitGL
    // before the next Render.
    if (m_initialised != m_view) {
        m_view->InitGL();
        m_initialised = m_view;
    }
    const qreal ratio = devicePixelRatioF();
    // Without a focus query the view is drawn as unfocused.
    m_view->Render(m_focused && m_focused(), int(std::lround(width() * ratio)),
                   int(std::lround(height() * ratio)));
}
