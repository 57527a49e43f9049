#pragma once
// The panel that hosts a plan's 3D view. It forwards its mouse, wheel and
// key events to the view (cOpenGL), takes the focus when clicked and keeps
// arrow keys and tab for itself. Where no OpenGL context can be made it
// shows a message instead and the rest of the program goes on.
#include "scene/widgets/ViewControl.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <functional>

class cOpenGL;
class TOGLSurface;

class TOGLPanel : public velmarond::ViewControl
{
    Q_OBJECT
public:
    explicit TOGLPanel(QWidget* parent = nullptr);
    ~TOGLPanel() override;

    // The view to render and navigate; not owned (the plan document owns it).
    void SetView(cOpenGL* view);
    cOpenGL* GetView() const;

    bool HasGL() const;
    // Draws frames one after the other while on (a 3D page shows); each
    // frame is a coalesced update, so the navigation moves once per frame.
    void SetRendering(bool on);
    bool IsRendering() const;
    // One frame at the next repaint.
    void Render();
    // The last frame as drawn; a null picture without OpenGL.
    QImage GrabFrame();
    int FrameCount() const;

    // The four-view mode's small tool bar, kept at the corner where the
    // four panes meet whenever the panel changes size; it becomes a child
    // of the panel, shown unless it was hidden. Null: none.
    void SetFourViewToolBar(QWidget* bar);
    // Where that tool bar goes in a client area of that size.
    static QPoint FourViewToolBarPosition(int clientWidth, int clientHeight);

    // The text shown without OpenGL.
    static QString NoContextMessage();
    // Tests replace the context check (null restores the real one).
    static void SetContextProbe(std::function<bool()> probe);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ForwardPosition(const QPointF& position);
    void PlaceFourViewToolBar();

    cOpenGL* m_view = nullptr;
    TOGLSurface* m_surface = nullptr;
    QPointer<QWidget> m_fourViewToolBar;
    bool m_rendering = false;
};
