#pragma once
// The 3D view of one plan: drawing parameters, scene, camera, mouse and key
// state; renders the scene in one of the view styles into the current
// framebuffer (the OpenGL panel makes its context current first) or
// off-screen into a picture, and keeps its settings as the plan element
// "OpenGL".
#include "core/cColor.h"
#include "scene/ViewLayout.h"
#include "scene/cTerrain.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <pugixml.hpp>

class cCamera;
class cOptions;
class cGLParam;
class cKeyState;
class cMouse;
class cScene;

namespace velmarond {
class ScreenPointer;

// What the plan document hands the view from the application: the unit
// system (0 metric, 1 imperial) and the terrain's option colours.
struct ViewSettings
{
    int unit = 0;
    TColor terrainFill = cTerrain::DefaultFillColor();
    TColor terrainLine = cTerrain::DefaultLineColor();

    static ViewSettings FromOptions(const cOptions& options, int unit);
};
}

class cOpenGL
{
public:
    enum RenderError { RenderOk = 0, ErrorImage, ErrorContext, ErrorSurface, ErrorMakeCurrent,
                       ErrorFramebuffer };

    // pointer: the screen pointer for drags (not owned; null: the system's).
    explicit cOpenGL(const velmarond::ViewSettings& settings = velmarond::ViewSettings(),
                     velmarond::ScreenPointer* pointer = nullptr);
    ~cOpenGL();
    cOpenGL(const cOpenGL&) = delete;
    cOpenGL& operator=(const cOpenGL&) = delete;

    // The fixed-function state of a fresh context; the context is current.
    void InitGL();
    // One frame into the current framebuffer of width x height pixels.
    // Without a current context nothing is drawn.
    void Render(bool focused, int width, int height);
    // The current view (never focused) into the picture, at its size, in a
    // context of its own. False, with the picture untouched, when the
    // context, the surface or the framebuffer cannot be made.
    bool RenderToBitmap(QImage& bitmap);
    RenderError GetRenderError() const;
    // The plain text of the last off-screen failure; empty after success.
    QString GetRenderErrorText() const;

    void BuildGeometry();

    // Appends "OpenGL" with its "Camera" to the document element.
    void SaveToXML(pugi::xml_document& document) const;
    void LoadFromXML(pugi::xml_node node);

    // Navigation from the panel's events. Buttons: 0 left, 1 right, 2 middle.
    void MouseDown(int button);
    void MouseUp();
    void MouseMove(int x, int y);
    void MouseWheel(int delta);
    void ZoomIn();
    void ZoomOut();
    // The rotating view's step of this frame.
    void MouseNavigate();

    static cColor NextSelectionColor(cGLParam* param);

    // Called once when the view is deleted, so the panel showing it lets go
    // (the plan document may go before its window's controls). One hook.
    void SetDetachHook(std::function<void()> hook);

    cGLParam* GetGLParam() const;
    cScene* GetScene() const;
    cCamera* GetCamera() const;
    cMouse* GetMouse() const;
    cKeyState* GetKeys() const;

    int GetStyle() const;
    void SetStyle(int style);
    int GetFourthPaneStyle() const;
    void SetFourthPaneStyle(int style);
    int GetDrawMode() const;
    void SetDrawMode(int mode);
    double GetOrthoWidth() const;
    void SetOrthoWidth(double width);
    double GetZoomStep() const;
    double GetRotationAngle() const;
    void SetRotationAngle(double degrees);
    // The panel's size in pixels; every frame sets it again.
    void SetViewSize(int width, int height);
    int GetWidth() const;
    int GetHeight() const;
    int GetUnit() const;

    // The orthographic box of a style at the current size.
    velmarond::OrthoBox OrthoExtentsFor(int style) const;

private:
    void Fail(RenderError error);
    bool RenderOffscreen(QImage& bitmap);
    void RenderFrame(bool focused);
    void SetOrtho(int style);
    void SetPerspective();
    // Projection, push and the style's own turn; the caller draws and pops.
    void BeginStyle(int style);
    void DrawScene();
    void RenderView(bool focused);
    void RenderFourViews(bool focused);
    bool CtrlHeld() const;
    bool KeyHeld(int key, int alternative) const;

    std::unique_ptr<cGLParam> m_param;
    std::unique_ptr<cKeyState> m_keys;
    std::unique_ptr<cMouse> m_mouse;
    std::unique_ptr<cScene> m_scene;
    std::unique_ptr<cCamera> m_camera;
    int m_unit = 0;
    int m_width = 0;
    int m_height = 0;
    double m_zoomStep = 0.5;
    double m_orthoWidth = 40.0;
    int m_style = velmarond::StylePerspective;
    int m_fourthPaneStyle = velmarond::StylePerspective;
    double m_rotationAngle = 0.0;
    RenderError m_renderError = RenderOk;
    std::function<void()> m_detachHook;
};
