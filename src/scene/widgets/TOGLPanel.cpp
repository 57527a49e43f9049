/*
 * Passes Qt input to a cOpenGL view and, when a context can be made, lays a TOGLSurface child over
 * the panel to draw that view. SetView keeps the panel's and the surface's pointer in step and
 * registers a hook through which the view can detach itself. Input handlers serve the view first
 * and then call ViewControl, which emits the signals, so owners hear of input even with no view
 * set. Continuous rendering is a chain: an update leads to a frame, and frameSwapped asks for the
 * next update.
 */
#include "scene/widgets/TOGLPanel.h"

#include "scene/GLSurfaceFormat.h"
#include "scene/ViewLayout.h"
#include "scene/cKeyState.h"
#include "scene/cOpenGL.h"
#include "scene/widgets/TOGLSurface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace {

// Held inside the function so that it exists on first use, whatever the order of static
// initialisation. An empty function means the real check applies.
std::function<bool()>& ContextProbe()
{
    static std::function<bool()> probe;
    return probe;
}

bool ContextAvailable()
{
    // A probe is asked again for each panel and its answer is not kept, so it never settles the
    // static below.
    if (ContextProbe())
        return ContextProbe()();
    // One check per run: a display either offers OpenGL or it does not.
    static const bool available = velmarond::CanCreateGLContext();
    return available;
}

} // namespace

TOGLPanel::TOGLPanel(QWidget* parent) : ViewControl(parent)
{
    setObjectName(QStringLiteral("pnlOGL"));
    if (ContextAvailable()) {
        m_surface = new TOGLSurface(this);
        m_surface->SetFocusQuery([this] { return hasFocus(); });
        // Later sizes reach the surface through resizeEvent.
        m_surface->setGeometry(rect());
        // Each drawn frame asks for the next while rendering is on.
        connect(m_surface, &QOpenGLWidget::frameSwapped, this, [this] {
            if (m_rendering)
                m_surface->update();
        });
    }
}

TOGLPanel::~TOGLPanel()
{
    // The hook captures this panel, so it must be taken off a view that lives on. The surface
    // still exists here: Qt deletes child widgets in the base destructor, after this body.
    SetView(nullptr);
}

QString TOGLPanel::NoContextMessage()
{
    return QStringLiteral("cOpenGL::cOpenGL: Creating Rendering Context failed.");
}

void TOGLPanel::SetContextProbe(std::function<bool()> probe)
{
    ContextProbe() = std::move(probe);
}

void TOGLPanel::SetView(cOpenGL* view)
{
    // The previous view loses its hook before the pointer changes; otherwise its end would later
    // detach whichever view is current by then.
    if (m_view)
        m_view->SetDetachHook(nullptr);
    m_view = view;
    if (m_view)
        m_view->SetDetachHook([this] { SetView(nullptr); });
    // Null is passed on as well, so the surface does not paint with a view that has gone.
    if (m_surface)
        m_surface->SetView(view);
}

cOpenGL* TOGLPanel::GetView() const
{
    return m_view;
}

bool TOGLPanel::HasGL() const
{
    return m_surface != nullptr;
}

void TOGLPanel::SetRendering(bool on)
{
    m_rendering = on;
    // The chain needs a first frame: without one, frameSwapped would not fire and nothing would
    // ask for the next. Switching off needs no call, since the chain ends at the next swap.
    if (on)
        Render();
}

bool TOGLPanel::IsRendering() const
{
    return m_rendering;
}

void TOGLPanel::Render()
{
    if (m_surface)
        m_surface->update();
    else
        update();
}

QImage TOGLPanel::GrabFrame()
{
    return m_surface ? m_surface->grabFramebuffer() : QImage();
}

int TOGLPanel::FrameCount() const
{
    return m_surface ? m_surface->FrameCount() : 0;
}

void TOGLPanel::SetFourViewToolBar(QWidget* bar)
{
    m_fourViewToolBar = bar;
    if (!bar)
        return;
    // Shown unless the caller hid it (a bar not yet in a window counts as shown).
    const bool visible = !bar->testAttribute(Qt::WA_WState_ExplicitShowHide) || !bar->isHidden();
    // setParent hides a widget, which is why the visibility is read before this call and applied
    // after it. Raising then puts the bar above the surface, its sibling.
    bar->setParent(this);
    bar->setVisible(visible);
    bar->raise();
    PlaceFourViewToolBar();
}

QPoint TOGLPanel::FourViewToolBarPosition(int clientWidth, int clientHeight)
{
    // The top left corner of the fourth pane, in panel coordinates.
    const velmarond::PixelRect fourth =
        velmarond::FourPanes(clientWidth, clientHeight, velmarond::StylePerspective)[3].rect;
    // The pane's y counts from the bottom, Qt's from the top. In a client area 600 high, a pane
    // with y 0 and height 300 has its top edge at 600 - 0 - 300 = 300.
    return QPoint(fourth.x, clientHeight - fourth.y - fourth.height);
}

void TOGLPanel::PlaceFourViewToolBar()
{
    if (!m_fourViewToolBar)
        return;
    // Outside a layout the bar takes the size of its buttons itself.
    const QSize wanted = m_fourViewToolBar->sizeHint();
    // A widget without a layout may have no valid hint; it then keeps its present size.
    if (wanted.isValid())
        m_fourViewToolBar->resize(wanted);
    m_fourViewToolBar->move(FourViewToolBarPosition(width(), height()));
}

void TOGLPanel::paintEvent(QPaintEvent*)
{
    if (m_surface)
        return;
    QPainter painter(this);
    // ViewControl sets WA_OpaquePaintEvent, so Qt does not clear the background and the whole area
    // has to be filled here.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                     NoContextMessage());
}

void TOGLPanel::resizeEvent(QResizeEvent* event)
{
    ViewControl::resizeEvent(event);
    if (m_surface)
        m_surface->setGeometry(rect());
    PlaceFourViewToolBar();
}

void TOGLPanel::ForwardPosition(const QPointF& position)
{
    if (!m_view)
        return;
    // Qt reports logical pixels, while the surface renders in device pixels. At a ratio of 1.5, x
    // = 100.4 becomes 150.6 and is passed as 151.
    const qreal ratio = devicePixelRatioF();
    m_view->MouseMove(int(std::lround(position.x() * ratio)), int(std::lround(position.y() * ratio)));
}

void TOGLPanel::mousePressEvent(QMouseEvent* event)
{
    // Clicking always focuses, so keyboard navigation works from the first click.
    setFocus(Qt::MouseFocusReason);
    const int button = ButtonNumber(event->button());
    if (m_view) {
        // MouseDown receives just a button number, so the modifiers and the position must reach
        // the view before it.
        m_view->GetKeys()->SyncModifiers(event->modifiers());
        ForwardPosition(event->position());
        // Buttons other than left, right and middle give -1 and are kept from the view; the base
        // class still reports them.
        if (button >= 0)
            m_view->MouseDown(button);
    }
    ViewControl::mousePressEvent(event);
}

void TOGLPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_view)
        m_view->MouseUp();
    unsetCursor();
    ViewControl::mouseReleaseEvent(event);
}

void TOGLPanel::mouseMoveEvent(QMouseEvent* event)
{
    ForwardPosition(event->position());
    ViewControl::mouseMoveEvent(event);
}

void TOGLPanel::wheelEvent(QWheelEvent* event)
{
    // A purely horizontal scroll has delta 0: the view is left alone, but the signal is still
    // emitted.
    const int delta = event->angleDelta().y();
    if (m_view && delta != 0) {
        m_view->GetKeys()->SyncModifiers(event->modifiers());
        m_view->MouseWheel(delta);
        Render();
    }
    ViewControl::wheelEvent(event);
}

void TOGLPanel::keyPressEvent(QKeyEvent* event)
{
    // Held keys repeat their press events. The view's key state takes the first press alone, while
    // the keyDown signal follows for repeats too.
    if (m_view && !event->isAutoRepeat())
        m_view->GetKeys()->KeyDown(event->key());
    ViewControl::keyPressEvent(event);
}

void TOGLPanel::keyReleaseEvent(QKeyEvent* event)
{
    if (m_view && !event->isAutoRepeat())
        m_view->GetKeys()->KeyUp(event->key());
    ViewControl::keyReleaseEvent(event);
}

void TOGLPanel::focusInEvent(QFocusEvent* event)
{
    ViewControl::focusInEvent(event);
    // The surface asks for the focus while painting, so a change of focus shows only after a new
    // frame.
    Render();
}

void TOGLPanel::focusOutEvent(QFocusEvent* event)
{
    // Releases while another control has the focus never arrive.
    if (m_view)
        m_view->GetKeys()->Clear();
    ViewControl::focusOutEvent(event);
    Render();
}
