#pragma once
// The OpenGL surface inside the OpenGL panel: a compatibility-profile
// QOpenGLWidget that renders the panel's 3D view in every frame. Mouse and
// key events pass through to the panel, which keeps the focus.
#include <QOpenGLWidget>
#include <functional>

class cOpenGL;

class TOGLSurface : public QOpenGLWidget
{
    Q_OBJECT
public:
    explicit TOGLSurface(QWidget* parent);

    void SetView(cOpenGL* view);
    // Whether the frame shows the view as focused.
    void SetFocusQuery(std::function<bool()> query);
    // Frames drawn so far.
    int FrameCount() const;

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    cOpenGL* m_view = nullptr;
    cOpenGL* m_initialised = nullptr;
    std::function<bool()> m_focused;
    int m_frames = 0;
};
