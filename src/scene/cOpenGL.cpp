/*
 * Draws a scene as a single view or four panes, into the current context or off screen into an
 * image. RenderFrame clears the surface and picks RenderView or RenderFourViews; for each view
 * these call BeginStyle, which sets the projection and pushes a model-view matrix, then DrawScene,
 * and pop the matrix again. Mouse and key events only change stored state, and the rotating view
 * applies held keys and drags while its matrices are set up. The view size has to be set before a
 * frame, because viewports and projections are computed from it.
 */
#include "scene/cOpenGL.h"

#include "core/NumberText.h"
#include "app/cOptions.h"
#include "scene/GLSurfaceFormat.h"
#include "scene/cBackground.h"
#include "scene/cCamera.h"
#include "scene/cGLParam.h"
#include "scene/cKeyState.h"
#include "scene/cMouse.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

using namespace velmarond;

namespace {

constexpr double kFeetPerMetre = 3.28084;
constexpr double kOrthoWidth = 40.0;   // metres
constexpr double kZoomStep = 0.5;      // metres
constexpr double kOrthoDepth = 1000.0;
constexpr double kRotateStep = 1.0;    // degrees per frame and key
constexpr double kRotateSpeed = 0.1;   // degrees per pixel

// The clear is bounded by the scissor box when that test is on, not by the viewport.
void ClearTo(float r, float g, float b)
{
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Both rectangles have to move together: the viewport places the picture, the scissor keeps clears
// inside it.
void ViewportAndScissor(const PixelRect& r)
{
    glViewport(r.x, r.y, r.width, r.height);
    glScissor(r.x, r.y, r.width, r.height);
}

// OpenGL transforms the position by the model-view matrix at the time of this call, so the view
// has to be set up before. A fourth position value of 1 means a point light, not a direction.
void SetLight(GLenum light, float ambient, float diffuse, const float (&position)[4])
{
    const float a[4] = {ambient, ambient, ambient, 1.0f};
    const float d[4] = {diffuse, diffuse, diffuse, 1.0f};
    glLightfv(light, GL_AMBIENT, a);
    glLightfv(light, GL_DIFFUSE, d);
    glLightfv(light, GL_SPECULAR, d);
    glLightfv(light, GL_POSITION, position);
}

// Puts the previous context back after an off-screen rendering, so a
// rendering started from inside a panel's frame leaves the panel current.
class ContextRestorer
{
public:
    // Has to be constructed before another context is made current, as it remembers the one it
    // finds.
    ContextRestorer()
        : m_context(QOpenGLContext::currentContext()),
          m_surface(m_context ? m_context->surface() : nullptr)
    {
    }
    ~ContextRestorer()
    {
        // When no context was current before, there is nothing to put back.
        if (m_context && m_surface)
            m_context->makeCurrent(m_surface);
    }
    ContextRestorer(const ContextRestorer&) = delete;
    ContextRestorer& operator=(const ContextRestorer&) = delete;

private:
    QOpenGLContext* m_context;
    QSurface* m_surface;
};

} // namespace

ViewSettings ViewSettings::FromOptions(const cOptions& options, int unit)
{
    ViewSettings settings;
    settings.unit = unit;
    settings.terrainFill = options.GetTerrainFillColor();
    settings.terrainLine = options.GetTerrainLineColor();
    return settings;
}

cOpenGL::cOpenGL(const ViewSettings& settings, ScreenPointer* pointer)
    : m_param(std::make_unique<cGLParam>()), m_keys(std::make_unique<cKeyState>()),
      m_mouse(std::make_unique<cMouse>(pointer)), m_unit(settings.unit)
{
    m_param->SetDrawMode(cGLParam::ModeSolidAndWireframe);
    // Unit 1 works in feet: the width becomes 40 * 3.28084 = 131.23 and the zoom step 0.5 *
    // 3.28084 = 1.64.
    const double factor = m_unit == 1 ? kFeetPerMetre : 1.0;
    m_zoomStep = kZoomStep * factor;
    m_orthoWidth = kOrthoWidth * factor;
    // Scene and camera take raw pointers to the parameters and key state, which therefore exist
    // already.
    m_scene = std::make_unique<cScene>(m_param.get());
    m_camera = std::make_unique<cCamera>(m_keys.get());
    if (cTerrain* terrain = m_scene->GetTerrain()) {
        terrain->SetUnit(m_unit);
        terrain->SetFillColor(settings.terrainFill);
        terrain->SetLineColor(settings.terrainLine);
    }
}

// The hook runs while the camera and scene still exist; they are released after it.
cOpenGL::~cOpenGL()
{
    // The panel clears the hook from inside it: call a moved-out copy.
    if (const std::function<void()> detach = std::move(m_detachHook))
        detach();
    // The nodes point at the drawing parameters: the scene goes first.
    m_camera.reset();
    m_scene.reset();
}

void cOpenGL::InitGL()
{
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so an edge drawn after its face at the same depth can still show.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CCW);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    // Scaling in the model-view matrix also changes the length of normals and with it the
    // brightness; this brings them back to unit length.
    glEnable(GL_NORMALIZE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_AUTO_NORMAL);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glLineWidth(1.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_POINT_SMOOTH);
    glEnable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
}

void cOpenGL::Render(bool focused, int width, int height)
{
    // GL calls need a current context. Without one the frame is dropped, and focus and size keep
    // their old values.
    if (!QOpenGLContext::currentContext())
        return;
    m_mouse->Focused = focused;
    SetViewSize(width, height);
    RenderFrame(focused);
}

void cOpenGL::RenderFrame(bool focused)
{
    // The test is off so that the first clear reaches the whole surface, then on so that later
    // clears stay inside their view.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, m_width, m_height);
    ClearTo(1.0f, 1.0f, 1.0f);
    glEnable(GL_SCISSOR_TEST);
    if (m_style == StyleFourPanes)
        RenderFourViews(focused);
    else
        RenderView(focused);
    glDisable(GL_SCISSOR_TEST);
}

void cOpenGL::RenderView(bool focused)
{
    // The focus frame is what remains of this black fill once the view's own rectangle has been
    // cleared to white.
    if (focused) {
        ViewportAndScissor({0, 0, m_width, m_height});
        ClearTo(0.0f, 0.0f, 0.0f);
    }
    ViewportAndScissor(SingleView(m_width, m_height));
    // Unfocused, the frame's white clear already covers the view.
    if (focused)
        ClearTo(1.0f, 1.0f, 1.0f);
    switch (m_style) {
    case StyleFront:
    case StyleSide:
    case StyleTop:
    case StylePerspective:
    case StyleRotating:
        BeginStyle(m_style);
        DrawScene();
        // The pop has to hit the model-view stack, where BeginStyle pushed, whatever matrix mode
        // the drawing left.
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        break;
    // No matrix was pushed for another style, so there is none to pop.
    default:
        break;
    }
}

void cOpenGL::RenderFourViews(bool focused)
{
    for (const Pane& pane : FourPanes(m_width, m_height, m_fourthPaneStyle)) {
        BeginStyle(pane.style);
        const bool fourth = pane.style == StylePerspective || pane.style == StyleRotating;
        // The fourth pane can change between perspective and rotating after it was clicked.
        // Accepting either style keeps it marked as active.
        const bool active = fourth ? (m_mouse->IsActivePane(StylePerspective) || m_mouse->IsActivePane(StyleRotating))
                                   : m_mouse->IsActivePane(pane.style);
        const bool framed = focused && active;
        if (framed) {
            const PixelRect frame = Framed(pane.rect);
            // Widening the scissor is enough here, since only a clear follows before the pane's
            // own rectangle is set.
            glScissor(frame.x, frame.y, frame.width, frame.height);
            ClearTo(0.0f, 0.0f, 0.0f);
        }
        ViewportAndScissor(pane.rect);
        // Depth and stencil are still clear from the frame unless framed.
        if (framed)
            ClearTo(1.0f, 1.0f, 1.0f);
        DrawScene();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
    // Leaves the full surface set, so later drawing is not confined to the last pane.
    ViewportAndScissor({0, 0, m_width, m_height});
}

// Leaves one extra matrix on the model-view stack for each style; the caller pops it after
// drawing.
void cOpenGL::BeginStyle(int style)
{
    if (style == StylePerspective) {
        SetPerspective();
        glPushMatrix();
        return;
    }
    SetOrtho(style);
    glPushMatrix();
    if (style == StyleSide) {
        // The view direction stays along -z and the scene is turned instead: this brings the
        // scene's +z to the right of the picture.
        glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
    } else if (style == StyleTop) {
        // Turns the scene's +y towards the viewer, which gives the view from above.
        glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    } else if (style == StyleRotating) {
        // Keys and drags are applied before the angle is used, so a turn shows in this frame. A
        // zoom made here shows from the next SetOrtho on, as the projection is already set.
        MouseNavigate();
        glRotatef(float(m_rotationAngle), 0.0f, 1.0f, 0.0f);
    }
}

OrthoBox cOpenGL::OrthoExtentsFor(int style) const
{
    // The visible height when twice m_orthoWidth spans the view's width: 40 at 800 x 600 pixels
    // gives 40 * 2 / 800 * 600 = 60. A width of 0 yields 0, not a division by zero.
    const double visible = m_width > 0 ? m_orthoWidth * 2.0 / m_width * m_height : 0.0;
    const cTerrain* terrain = m_scene->GetTerrain();
    // Without a terrain the offset is half the visible height, 30 in that example.
    const double offset = terrain ? terrain->GetBaseHeight() : visible / 2.0;
    return OrthoExtents(style, m_width, m_height, m_orthoWidth, offset);
}

void cOpenGL::SetOrtho(int style)
{
    const OrthoBox box = OrthoExtentsFor(style);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // No camera moves the scene away from the eye, so the depth range has to reach to both sides
    // of the origin.
    glOrtho(box.left, box.right, box.bottom, box.top, -kOrthoDepth, kOrthoDepth);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void cOpenGL::SetPerspective()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A height of 0 counts as 1, which keeps the aspect ratio finite.
    gluPerspective(45.0, double(m_width) / double(m_height > 0 ? m_height : 1), 0.1, 5000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    m_camera->Apply(m_mouse.get());
}

void cOpenGL::DrawScene()
{
    // Lights go with the current model-view matrix: fixed in the scene.
    SetLight(GL_LIGHT0, 0.1f, 0.7f, {-500.0f, 500.0f, 1000.0f, 1.0f});
    SetLight(GL_LIGHT1, 0.1f, 0.6f, {500.0f, 500.0f, -1000.0f, 1.0f});
    const int mode = m_param->GetDrawMode();
    // Mode 0 gives lines and 3 gives points; other modes fill the faces.
    glPolygonMode(GL_FRONT_AND_BACK, mode == 0 ? GL_LINE : mode == 3 ? GL_POINT : GL_FILL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    // Turns off the blending that InitGL enabled, so the scene starts without it.
    glDisable(GL_BLEND);
    m_scene->Draw();
}

void cOpenGL::Fail(RenderError error)
{
    m_renderError = error;
}

bool cOpenGL::RenderToBitmap(QImage& bitmap)
{
    // Cleared first, so an error from an earlier call is not reported after a success.
    m_renderError = RenderOk;
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0) {
        Fail(ErrorImage);
        return false;
    }
    // Destroyed only after RenderOffscreen has returned and its own context is gone, on the
    // failing paths too.
    const ContextRestorer restore;
    return RenderOffscreen(bitmap);
}

// Draws with a context of its own into a framebuffer of the bitmap's size. A failing step stores
// its error and returns with the bitmap untouched; on success the bitmap is replaced in its former
// pixel format.
bool cOpenGL::RenderOffscreen(QImage& bitmap)
{
    QOpenGLContext context;
    context.setFormat(ViewSurfaceFormat());
    if (!context.create()) {
        Fail(ErrorContext);
        return false;
    }
    QOffscreenSurface surface;
    // Uses the format the context really got, which may differ from the one requested, so that the
    // two match.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid()) {
        Fail(ErrorSurface);
        return false;
    }
    if (!context.makeCurrent(&surface)) {
        Fail(ErrorMakeCurrent);
        return false;
    }
    QImage picture;
    {
        // The inner block ends the framebuffer's life while the context is still current, as its
        // GL objects have to be freed there.
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        QOpenGLFramebufferObject framebuffer(bitmap.size(), format);
        if (!framebuffer.isValid() || !framebuffer.bind()) {
            context.doneCurrent();
            Fail(ErrorFramebuffer);
            return false;
        }
        // This size stays in force after the call, until the next Render or SetViewSize.
        SetViewSize(bitmap.width(), bitmap.height());
        // A new context starts with OpenGL's default state, so the setup has to run again before
        // the frame.
        InitGL();
        BuildGeometry();
        RenderFrame(false);
        glFinish();
        // The argument true flips the rows: OpenGL counts them from the bottom, an image from the
        // top.
        picture = framebuffer.toImage(true);
        framebuffer.release();
    }
    context.doneCurrent();
    if (picture.isNull()) {
        Fail(ErrorFramebuffer);
        return false;
    }
    bitmap = picture.convertToFormat(bitmap.format());
    return true;
}

cOpenGL::RenderError cOpenGL::GetRenderError() const
{
    return m_renderError;
}

QString cOpenGL::GetRenderErrorText() const
{
    switch (m_renderError) {
    case ErrorImage:
        return QStringLiteral("cOpenGL: Bitmap Error");
    case ErrorContext:
        return QStringLiteral("cOpenGL: wglCreateContext Error");
    // These two failures share a text; GetRenderError tells them apart.
    case ErrorSurface:
    case ErrorMakeCurrent:
        return QStringLiteral("cOpenGL: SetPixelFormat Error");
    case ErrorFramebuffer:
        return QStringLiteral("cOpenGL: DescribePixelFormat Error");
    default:
        return QString();
    }
}

void cOpenGL::BuildGeometry()
{
    m_scene->BuildGeometry();
}

void cOpenGL::SaveToXML(pugi::xml_document& document) const
{
    pugi::xml_node root = document.document_element();
    // The node needs a root element to hang on, so an empty document stays empty.
    if (!root)
        return;
    pugi::xml_node node = root.append_child("OpenGL");
    node.append_attribute("Style").set_value(m_param->GetDrawMode());
    node.append_attribute("OrthoWidth")
        .set_value(FormatFloatDot(QStringLiteral("0.000"), m_orthoWidth).toUtf8().constData());
    m_camera->SaveToXML(node);
}

void cOpenGL::LoadFromXML(pugi::xml_node node)
{
    if (QString::fromUtf8(node.name()) != QLatin1String("OpenGL"))
        return;
    // A missing attribute leaves the present setting as it is, here and for the width.
    if (const pugi::xml_attribute style = node.attribute("Style"))
        m_param->SetDrawMode(StrToIntDef(QString::fromUtf8(style.value()), 0));
    if (const pugi::xml_attribute width = node.attribute("OrthoWidth"))
        m_orthoWidth = StrToFloatLocale(QString::fromUtf8(width.value()));
    // All Camera children are loaded into the one camera, in document order.
    for (pugi::xml_node camera = node.child("Camera"); camera; camera = camera.next_sibling("Camera"))
        m_camera->LoadFromXML(camera);
}

void cOpenGL::MouseDown(int button)
{
    // Uses the position left by the last MouseMove, which has to come before the press. The pane
    // found stays active after the button is released.
    m_mouse->ActivePane = ActivePaneAt(m_style, m_fourthPaneStyle, int(m_mouse->CurrentPosition.x),
                                       int(m_mouse->CurrentPosition.y), m_width, m_height);
    m_mouse->ButtonDown(button);
}

void cOpenGL::MouseUp()
{
    m_mouse->ResetButtons();
}

void cOpenGL::MouseMove(int x, int y)
{
    m_mouse->CurrentPosition = cVector2D(x, y);
}

void cOpenGL::MouseWheel(int delta)
{
    // Focused comes from the last Render, so the wheel follows the focus of the last frame.
    if (!m_mouse->Focused)
        return;
    if (delta > 0)
        ZoomIn();
    else
        ZoomOut();
}

bool cOpenGL::CtrlHeld() const
{
    return m_keys->IsCtrlDown();
}

bool cOpenGL::KeyHeld(int key, int alternative) const
{
    return m_keys->IsDown(key, alternative);
}

void cOpenGL::ZoomIn()
{
    // The camera moves if the perspective pane was the last one clicked or perspective is the
    // single view; otherwise the ortho width changes.
    if (m_mouse->IsActivePane(StylePerspective) || m_style == StylePerspective) {
        m_camera->Zoom(m_camera->step);
        return;
    }
    // In metres one step takes a width of 40 to 39.5, or to 35 with Ctrl held.
    m_orthoWidth -= m_zoomStep * (CtrlHeld() ? 10.0 : 1.0);
    // One step is the smallest width, because at zero the projection would have no extent.
    if (m_orthoWidth < m_zoomStep)
        m_orthoWidth = m_zoomStep;
}

void cOpenGL::ZoomOut()
{
    if (m_mouse->IsActivePane(StylePerspective) || m_style == StylePerspective) {
        m_camera->Zoom(-m_camera->step);
        return;
    }
    m_orthoWidth += m_zoomStep * (CtrlHeld() ? 10.0 : 1.0);
}

void cOpenGL::MouseNavigate()
{
    // With four panes, the rotating one responds only if it was the last one clicked.
    const bool rotating = m_style == StyleRotating
                          || (m_style == StyleFourPanes && m_mouse->IsActivePane(StyleRotating));
    if (!rotating || !m_mouse->Focused)
        return;
    // Keys are polled, not counted: a held key acts again at each call.
    if (KeyHeld(Qt::Key_Up, Qt::Key_W))
        ZoomIn();
    if (KeyHeld(Qt::Key_Down, Qt::Key_S))
        ZoomOut();
    if (KeyHeld(Qt::Key_Left, Qt::Key_A))
        m_rotationAngle -= kRotateStep;
    if (KeyHeld(Qt::Key_Right, Qt::Key_D))
        m_rotationAngle += kRotateStep;
    cVector2D delta;
    // The button is tested first because TakeDragStep may move the pointer. Dragging 50 pixels to
    // the right gives delta.x = -50 and adds 5 degrees.
    if (m_mouse->Left && m_mouse->TakeDragStep(delta))
        m_rotationAngle -= delta.x * kRotateSpeed;
}

void cOpenGL::SetDetachHook(std::function<void()> hook)
{
    m_detachHook = std::move(hook);
}

cColor cOpenGL::NextSelectionColor(cGLParam* param)
{
    return param ? param->NextSelectionColor() : cColor();
}

cGLParam* cOpenGL::GetGLParam() const { return m_param.get(); }
cScene* cOpenGL::GetScene() const { return m_scene.get(); }
cCamera* cOpenGL::GetCamera() const { return m_camera.get(); }
cMouse* cOpenGL::GetMouse() const { return m_mouse.get(); }
cKeyState* cOpenGL::GetKeys() const { return m_keys.get(); }
int cOpenGL::GetStyle() const { return m_style; }
void cOpenGL::SetStyle(int style) { m_style = style; }
int cOpenGL::GetFourthPaneStyle() const { return m_fourthPaneStyle; }
void cOpenGL::SetFourthPaneStyle(int style) { m_fourthPaneStyle = style; }
int cOpenGL::GetDrawMode() const { return m_param->GetDrawMode(); }
void cOpenGL::SetDrawMode(int mode) { m_param->SetDrawMode(mode); }
double cOpenGL::GetOrthoWidth() const { return m_orthoWidth; }
// Taken as given; the lower limit is applied in ZoomIn alone.
void cOpenGL::SetOrthoWidth(double width) { m_orthoWidth = width; }
double cOpenGL::GetZoomStep() const { return m_zoomStep; }
double cOpenGL::GetRotationAngle() const { return m_rotationAngle; }
void cOpenGL::SetRotationAngle(double degrees) { m_rotationAngle = degrees; }
// Sizes of zero are accepted here, as OrthoExtentsFor and SetPerspective guard their own
// divisions.
void cOpenGL::SetViewSize(int width, int height)
{
    m_width = width;
    m_height = height;
}

int cOpenGL::GetWidth() const { return m_width; }
int cOpenGL::GetHeight() const { return m_height; }
int cOpenGL::GetUnit() const { return m_unit; }
