/*
 * Turns the object list into drawings: solid bodies in the 3D scene, and figures, grips and edit
 * feedback on the canvases of the 2D views. DrawObject picks a routine by type; polylines and
 * two-point objects end in DrawShape, which draws one figure or segment and then its grips. Edit
 * feedback takes the same path in NotXor mode with copies of the corners, so the objects stay as
 * they are until ApplyEditToSelected moves them. The views are numbered 0 front, 1 top and 2 side;
 * view 4 shows no grips, and an object whose own view is 3 appears in every view.
 */
#include "site/cDraw.h"

#include "app/cOptions.h"
#include "core/DegreeMath.h"
#include "core/FigureText.h"
#include "core/NumberText.h"
#include "core/cColor.h"
#include "core/cMath2d.h"
#include "core/cPropertyList.h"
#include "crane/core/cKran.h"
#include "platform/PoolThreadPainting.h"
#include "platform/TCanvas.h"
#include "scene/cGLParam.h"
#include "site/AlignedFigures.h"
#include "site/DrawingIcons.h"
#include "site/DrawingOptions.h"
#include "site/IEditCaptions.h"
#include "site/ObjectKinds.h"
#include "site/RecordedEditCaptions.h"
#include "site/ScreenPixels.h"
#include "site/SolidBodies3D.h"
#include "site/SolidOutlines.h"
#include "site/ViewGrid.h"
#include "site/cArrow2D.h"
#include "site/cClosedPolygone.h"
#include "site/cCone.h"
#include "site/cCuboid.h"
#include "site/cCylinder.h"
#include "site/cDimensioning.h"
#include "site/cEllipse.h"
#include "site/cImage.h"
#include "site/cLine2D.h"
#include "site/cLine3D.h"
#include "site/cObject2D_TwoPoint.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"
#include "site/cPentRoof.h"
#include "site/cPolygone.h"
#include "site/cPyramid.h"
#include "site/cRectangle.h"
#include "site/cSaddleRoof.h"
#include "site/cSphere.h"
#include "site/cTank.h"
#include "site/cText.h"
#include "site/cTriangle.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace velmarond;

namespace {

// An aligned figure shorter than this gets no head, no label and no grips, since its direction
// would mean little.
constexpr double kShortestFigure = 0.05;   // world units
constexpr double kHeadLength = 7.0;        // arrowhead: line width x zoom x 7
constexpr int kShapeFontSize = 8;
constexpr TColor kTapeColor = 0x3EB5FF;
constexpr int kTapeWidth = 2;
constexpr TColor kGripBrush = 0x800000;
constexpr TColor kGripPen = 0xFFFFFF;
constexpr int kGripHalf = 5;
// The grip kind of a locked object; kind 0 is the plain square, and DrawGrip draws nothing for
// other kinds.
constexpr int kPadlockGrip = 4;
constexpr TColor kSingleSelectionFrame = 0x0000FF;
constexpr TColor kGroupSelectionFrame = 0x808080;
constexpr TColor kHandleColor = 0x008000;
constexpr int kKnobRadius = 6;
constexpr double kFeedbackTextHeight = 0.7;
constexpr TColor kFeedbackTextFrame = 0x0000FF;
// The grid needs wider steps than the rulers before it is laid out; DrawGridAndRulers picks
// between the two limits.
constexpr double kMinGridStepPixels = 3.0;
constexpr double kMinRulerStepPixels = 1.0;
constexpr int kRulerFontSize = 7;
constexpr TColor kPreviewColor = 0x0000FF;
constexpr double kPreviewReach = 10.0;  // world units
constexpr double kRulerBandFactor = 1.3;
const QString kLabelFace = QStringLiteral("Arial");

// 0 for a value that is no finite number.
double Finite(double value) { return std::isfinite(value) ? value : 0.0; }

// A value that is not finite lands on pixel 0 instead of reaching the conversion to an integer.
int PixelOf(double value) { return std::isfinite(value) ? ScreenPixel(value) : 0; }

// Type 1 is the tape measure, which is drawn through DrawShape like the others but has no named
// constant here.
bool IsAligned(int type) { return type == 1 || type == otDimensioning || type == otArrow2D; }

// The solids whose full grip set follows their footprint; the cone shows
// its box grips, the 3D line its two ends.
bool HasSolidGrips(int type)
{
    return IsSolidType(type) && type != otCone && type != otLine3D;
}

// Flat objects hold two coordinates; y carries the view's second one, which is z in the top view.
cVector3D Flat(const cVector2D& p) { return cVector3D(p.x, p.y, 0.0); }

// Keeps the canvas settings a helper changes and puts them back.
class CanvasStateKeeper
{
public:
    explicit CanvasStateKeeper(TCanvas& canvas)
        : m_canvas(canvas), m_pen(canvas.Pen()), m_brush(canvas.Brush())
    {
    }
    ~CanvasStateKeeper()
    {
        // Of the pen only colour, style and mode are put back. A helper that changes the pen width
        // or the font must restore it itself.
        m_canvas.Pen().SetColor(m_pen.Color());
        m_canvas.Pen().SetStyle(m_pen.Style());
        m_canvas.Pen().SetMode(m_pen.Mode());
        m_canvas.Brush() = m_brush;
    }
    CanvasStateKeeper(const CanvasStateKeeper&) = delete;
    CanvasStateKeeper& operator=(const CanvasStateKeeper&) = delete;

private:
    TCanvas& m_canvas;
    TPen m_pen;
    TBrush m_brush;
};

// A solid brush and a solid pen in two colours.
void SolidPaint(TCanvas& canvas, TColor brush, TColor pen)
{
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(brush);
    canvas.Pen().SetStyle(TPenStyle::Solid);
    canvas.Pen().SetColor(pen);
}

} // namespace

cDraw::cDraw(cBase3DObject* parent, cImageStorage* imageStore)
    : cSceneNode(parent), m_objectList(std::make_unique<cObjectList>(imageStore))
{
    cPropertyList* p = GetProperties();
    p->SetString(QStringLiteral("title"), QStringLiteral("DRAW"));
    p->SetColor(QStringLiteral("Color.Wireframe"), TColor(0x000000));
    p->SetColor(QStringLiteral("Color.Drawing"), TColor(0x808080));
}

cDraw::~cDraw() = default;

QString cDraw::GetClassName() const { return QStringLiteral("cDraw"); }

void cDraw::BuildGeometry() {}

void cDraw::Draw()
{
    // Without scene parameters the bodies are drawn both solid and as wireframe.
    const cGLParam* param = GetGLParam();
    DrawSolidBodies(*m_objectList, param ? param->GetDrawMode() : cGLParam::ModeSolidAndWireframe);
}

// ---- transform ---------------------------------------------------------

double cDraw::PixelToWorldX(int pixel) const { return Finite(pixel / Zoom - OffsetX / Zoom); }

// Screen y grows downwards and world y upwards, hence the sign change. With Zoom 20 and OffsetY
// 100, pixel 60 gives 3 - 5 = -2, so the world y is 2.
double cDraw::PixelToWorldY(int pixel) const
{
    return Finite(Negate(pixel / Zoom - OffsetY / Zoom));
}

double cDraw::PixelToWorldZ(int pixel) const { return Finite(pixel / Zoom - OffsetZ / Zoom); }

// The offsets are not added in this direction: the result is counted from the world origin, so
// PixelToWorldX gives the length back only while OffsetX is 0. The same holds for y and z.
int cDraw::WorldToPixelX(double length) const { return PixelOf(length * Zoom); }

int cDraw::WorldToPixelY(double length) const { return PixelOf(Negate(length) * Zoom); }

int cDraw::WorldToPixelZ(double length) const { return PixelOf(length * Zoom); }

// In the top view the second axis is z, which grows down the screen; in the other views it is y,
// which grows up. At Zoom 10 a length of 3 becomes 30 in view 1 and -30 elsewhere.
int cDraw::WorldToPixelV(double length, int view) const
{
    return view == 1 ? WorldToPixelZ(length) : WorldToPixelY(length);
}

// Reads p.y in every view, the top view included, so it fits points made by Flat. The corners of
// solids go through ProjectSolid instead.
QPoint cDraw::ViewPoint(const cVector3D& p, int view) const
{
    return {WorldToPixelX(p.x), WorldToPixelV(p.y, view)};
}

// Sets the ruler font and returns the width of the ruler band, 1.3 times the text height: a height
// of 10 pixels gives a band of 13. With the rulers off it returns 0 and leaves the font alone, so
// a caller that writes text anyway must set the font itself.
int cDraw::PrepareLabelFont(TCanvas* canvas)
{
    if (!ShowRuler || !canvas)
        return 0;
    canvas->Font().SetName(kLabelFace);
    canvas->Font().SetSize(kRulerFontSize);
    return ScreenPixel(canvas->TextHeight(QStringLiteral("WWW")) * kRulerBandFactor);
}

// ---- objects -----------------------------------------------------------

cBaseObject* cDraw::AddObject(int type, int view, const cVector3D& p1, const cVector3D& p2,
                              const QString& text)
{
    cObjectList& l = *m_objectList;
    // Only x and y of the two points are used. For solids, too, the list receives plain view
    // coordinates together with the view they were drawn in.
    const cVector2D a(p1.x, p1.y);
    const cVector2D b(p2.x, p2.y);
    switch (type) {
    case otLine2D: return l.AddLine2D(view, a, b);
    // A chain starts with a single point; p2 is not used for it, nor for a text.
    case otPolygone: return l.AddPolygone(view, a);
    case otClosedPolygone: return l.AddClosedPolygone(view, a);
    case otRectangle: return l.AddRectangle(view, a, b);
    case otEllipse: return l.AddEllipse(view, a, b);
    case otTriangle: return l.AddTriangle(view, a, b);
    case otText: return l.AddText(view, a, text);
    case otCuboid: return l.AddCuboid(view, a, b);
    case otPyramid: return l.AddPyramid(view, a, b);
    case otCylinder: return l.AddCylinder(view, a, b);
    case otSphere: return l.AddSphere(view, a, b);
    case otLine3D: return l.AddLine3D(view, a, b);
    case otDimensioning: return l.AddDimensioning(view, a, b);
    case otSaddleRoof: return l.AddSaddleRoof(view, a, b);
    case otTank: return l.AddTank(view, a, b);
    case otArrow2D: return l.AddArrow2D(view, a, b);
    case otCone: return l.AddCone(view, a, b);
    case otPentRoof: return l.AddPentRoof(view, a, b);
    // For an image the text argument is the file to load, not a caption.
    case otImage: return l.AddImageFromFile(text, view, a, b);
    default: return nullptr;
    }
}

cImage* cDraw::AddImageObject(int view, const cVector3D& p1, const cVector3D& p2,
                              const QImage& picture)
{
    return m_objectList->AddImage(picture, view, cVector2D(p1.x, p1.y), cVector2D(p2.x, p2.y));
}

cBaseObject* cDraw::AddLoadObject(int type, const cVector3D& p1, const cVector3D& p2,
                                  double angle)
{
    // View 3 makes the load show in all views. The object is set up fully before the list takes it
    // over.
    std::unique_ptr<cBaseObject> object = m_objectList->CreateObject(QString(), type, 3);
    if (!object)
        return nullptr;
    if (auto* solid = dynamic_cast<cObject3D_TwoPoint*>(object.get()); solid && solid->Is3D()) {
        const cOptions& options = DrawingOptions();
        const TColor line = options.GetLoadLineColor();
        solid->SetFillColor(cColor::Lighten(line, 20.0));
        solid->SetP1(p1);
        solid->SetP2(p2);
        solid->SetRotationY(angle);
        solid->SetPenColor(line);
        solid->SetLineWidth(options.GetDrawingLineWidth());
    }
    // The plain pointer has to be read before the move, which leaves the unique_ptr empty. The
    // list owns the object from then on.
    cBaseObject* added = object.get();
    m_objectList->AddObject(std::move(object));
    return added;
}

void cDraw::ApplyEditToSelected(const cVector2D& delta, const cVector2D& current, int view)
{
    cObjectList& l = *m_objectList;
    // k counts within the selection, while i is the position in the list that MoveObject expects.
    // Locked objects stay selected but are passed over, just as DrawSelectedObjects gives them no
    // feedback.
    for (int k = 0; k < l.GetSelectedCount(); ++k) {
        const int i = l.GetSelectedIndex(k);
        const cBaseObject* object = l.GetObject(i);
        if (object && !object->IsLocked())
            l.MoveObject(i, delta.x, delta.y, current, l.GetHitMode(), view);
    }
}

// ---- objects on the 2D views -------------------------------------------

void cDraw::DrawPictures(TCanvas* canvas, cObjectList* list, int view, double viewAngle)
{
    if (!list)
        return;
    // Pictures have a pass of their own, apart from DrawObjects, so a caller can lay them beneath
    // the other objects. A picture has to belong to exactly this view.
    for (int i = 0; i < list->Count(); ++i) {
        const cBaseObject* object = list->GetObject(i);
        if (object->GetType() == otImage && object->GetViewIn() == view)
            DrawObject(canvas, list, i, view, viewAngle);
    }
}

void cDraw::DrawObjects(TCanvas* canvas, cObjectList* list, int view, double viewAngle)
{
    if (!list)
        return;
    for (int i = 0; i < list->Count(); ++i) {
        const cBaseObject* object = list->GetObject(i);
        if (object->GetType() != otImage && (object->GetViewIn() == view || object->GetViewIn() == 3))
            DrawObject(canvas, list, i, view, viewAngle);
    }
}

// Has to run before DrawObjects: the fills are opaque and would cover outlines drawn earlier. The
// view test is the same as there, so each fill gets its outline.
void cDraw::DrawSolidFills(TCanvas* canvas, cObjectList* list, int view, double viewAngle)
{
    if (!canvas || !list)
        return;
    for (int i = 0; i < list->Count(); ++i) {
        const cBaseObject* object = list->GetObject(i);
        if (object->GetType() != otCuboid || (object->GetViewIn() != view && object->GetViewIn() != 3))
            continue;
        // Only a cuboid is of the cuboid's kind.
        const auto* cuboid = static_cast<const cCuboid*>(object);
        cuboid->DrawFill(*canvas,
                         ProjectSolid(*this, cuboid->GetP1(), cuboid->GetP2(), cuboid->GetRotationY(), view, viewAngle),
                         view);
    }
}

// Draws one object by its type. Chains, texts and pictures have their own routines; the two-point
// objects go straight to DrawShape with grip mode 0, which asks for the full set of grips.
void cDraw::DrawObject(TCanvas* canvas, cObjectList* list, int index, int view, double viewAngle)
{
    if (!canvas || !list || index < 0)
        return;
    cBaseObject* object = list->GetObject(index);
    if (!object)
        return;
    const bool selected = list->IsSelected(index);
    // Only a selected object that is locked gets padlocks; the kind is handed down unchanged to
    // DrawGrip.
    const int gripKind = selected && object->IsLocked() ? kPadlockGrip : 0;
    const int type = object->GetType();
    if (type == otPolygone || type == otClosedPolygone)
        DrawPolyline(canvas, list, index, view, viewAngle, gripKind);
    else if (type == otText)
        DrawText(canvas, list, index, view, gripKind);
    else if (type == otImage)
        DrawPicture(canvas, list, index, view, gripKind);
    else if (const cObject3D_TwoPoint* solid = object->AsSolidTwoPoint()) {
        DrawShape(canvas, type, solid->GetP1(), solid->GetP2(), TPenMode::Copy, selected, 0, view,
                  object->GetPenColor(), object->GetLineWidth(), solid->GetRotationY(), viewAngle,
                  gripKind, kFeedbackTextHeight);
    } else if (const cObject2D_TwoPoint* flat = object->AsFlatTwoPoint())
        DrawShape(canvas, type, Flat(flat->GetP1()), Flat(flat->GetP2()), TPenMode::Copy,
                  selected, 0, view, object->GetPenColor(), object->GetLineWidth(), 0.0, viewAngle,
                  gripKind, object->GetFontSize());
}

void cDraw::DrawPolyline(TCanvas* canvas, cObjectList* list, int index, int view,
                         double viewAngle, int gripKind)
{
    const auto* line = dynamic_cast<const cPolygone*>(list->GetObject(index));
    if (!line || line->GetPointCount() == 0)
        return;
    const bool selected = list->IsSelected(index);
    const int type = line->GetType();
    const int n = line->GetPointCount();
    // Each segment is drawn as a shape of its own with the chain's pen. The grip argument says
    // which of its ends get a grip, so that a vertex shared by two segments is marked once.
    const auto segment = [&](const cVector2D& a, const cVector2D& b, int segmentType, int grip) {
        DrawShape(canvas, segmentType, Flat(a), Flat(b), TPenMode::Copy, selected, grip, view,
                  line->GetPenColor(), line->GetLineWidth(), 0.0, viewAngle, gripKind,
                  kFeedbackTextHeight);
    };
    if (n == 1) {
        // A single point has no segment: its grip only.
        if (selected && view != 4)
            DrawGrip(canvas, WorldToPixelX(line->GetPoint(0).x),
                     WorldToPixelV(line->GetPoint(0).y, view), gripKind);
        return;
    }
    // Each segment marks its start, and the last one of an open chain marks its end as well. With
    // four points the segments mark vertex 0, vertex 1, then 2 and 3. In a closed chain the last
    // vertex is marked by the closing segment below.
    for (int i = 1; i < n; ++i)
        segment(line->GetPoint(i - 1), line->GetPoint(i), otPolygone,
                i == n - 1 && type == otPolygone ? 3 : 1);
    if (type == otClosedPolygone)
        segment(line->GetPoint(n - 1), line->GetPoint(0), otClosedPolygone, 1);
}

void cDraw::DrawText(TCanvas* canvas, cObjectList* list, int index, int view, int gripKind)
{
    const auto* text = dynamic_cast<const cText*>(list->GetObject(index));
    if (!text)
        return;
    // The clear brush lets the selection frame be drawn round the text without painting over it.
    canvas->Brush().SetStyle(TBrushStyle::Clear);
    // The font size is in world units, so the text grows and shrinks with the zoom.
    canvas->Font().SetHeight(PixelOf(text->GetFontSize() * Zoom));
    canvas->Font().SetColor(text->GetPenColor());
    const QPoint p(WorldToPixelX(text->GetX()), WorldToPixelV(text->GetY(), view));
    canvas->TextOut(p.x(), p.y(), text->ShownText());
    if (list->IsSelected(index)) {
        // The extent is measured on this canvas, so it has to come after the font height has been
        // set.
        const QSize extent = text->Extent(*canvas);
        const int w = extent.width();
        const int h = extent.height();
        canvas->Pen().SetWidth(1);
        canvas->Pen().SetColor(list->GetSelectedCount() >= 2 ? kGroupSelectionFrame
                                                             : kSingleSelectionFrame);
        canvas->Rectangle(p.x(), p.y(), p.x() + w, p.y() + h);
        canvas->Pen().SetColor(clBlack);
        // An unlocked text shows its frame alone; the four corners are marked only to carry
        // padlocks.
        if (gripKind == kPadlockGrip)
            DrawGrips(canvas, {p, {p.x() + w, p.y() + h}, {p.x(), p.y() + h}, {p.x() + w, p.y()}},
                      gripKind);
    }
    canvas->Brush().SetStyle(TBrushStyle::Solid);
    canvas->Font().SetColor(clBlack);
}

void cDraw::DrawPicture(TCanvas* canvas, cObjectList* list, int index, int view, int gripKind)
{
    const auto* picture = dynamic_cast<const cImage*>(list->GetObject(index));
    if (!picture)
        return;
    // P1Y is taken as the smaller y. With P1Y 2, P2Y 5 and Zoom 10, top and bottom are -50 and -20
    // in the front view, but 20 and 50 in the top view.
    const int left = WorldToPixelX(picture->GetP1X());
    const int right = WorldToPixelX(picture->GetP2X());
    // The greater y lies higher on the screen, but for the top view's z.
    const int top = view == 1 ? WorldToPixelZ(picture->GetP1Y()) : WorldToPixelY(picture->GetP2Y());
    const int bottom =
        view == 1 ? WorldToPixelZ(picture->GetP2Y()) : WorldToPixelY(picture->GetP1Y());
    picture->Draw(canvas, left, top, right, bottom, Zoom);
    if (!list->IsSelected(index))
        return;
    if (picture->GetUseDimensioning())
        canvas->Draw(left, top, DimensionedPictureIcon());
    // The grips come last so that they lie over the picture and its icon.
    DrawGrips(canvas, BoxGripPoints({left, top}, {right, bottom}), gripKind);
}

// Draws one figure and, if it is selected, its grips. It sets pen mode, style, colour and width,
// the brush and the font size itself and does not restore them. With TPenMode::NotXor a second
// call with the same arguments takes the figure off the canvas again, which is what the edit
// feedback relies on.
void cDraw::DrawShape(TCanvas* canvas, int type, const cVector3D& p1, const cVector3D& p2,
                      TPenMode penMode, bool selected, int gripMode, int view, TColor penColor,
                      double lineWidth, double rotation, double viewAngle, int gripKind,
                      double textHeight)
{
    if (!canvas)
        return;
    TCanvas& c = *canvas;
    c.Pen().SetMode(penMode);
    c.Pen().SetStyle(TPenStyle::Solid);
    c.Font().SetSize(kShapeFontSize);
    // The line width is in world units: 0.05 at Zoom 40 gives a pen 2 pixels wide.
    c.Pen().SetWidth(PixelOf(lineWidth * Zoom));
    c.Brush().SetStyle(TBrushStyle::Clear);
    c.Pen().SetColor(penColor);

    QPoint a;
    QPoint b;
    SolidProjection solid;
    const bool isSolid = IsSolidType(type);
    if (isSolid) {
        solid = ProjectSolid(*this, p1, p2, rotation, view, viewAngle);
        a = solid.A;
        b = solid.B;
        // In view 4 the width of a round body depends on the view angle, so it is worked out from
        // the half axes along x and z. For x from 0 to 6 and z from 4 to 0 these are 3 and 2.
        // Other views pass 0.
        const double halfWidth =
            view == 4 ? cMath2d::RotatedEllipseHalfWidth(viewAngle, (p2.x - p1.x) / 2,
                                                         (p1.z - p2.z) / 2) * Zoom
                      : 0.0;
        DrawSolidFigure(c, type, solid, view, halfWidth);
        // Only the two ends of a 3D line can be gripped, whatever mode the caller asked for.
        if (type == otLine3D)
            gripMode = 3;
    } else {
        a = ViewPoint(p1, view);
        b = ViewPoint(p2, view);
        switch (type) {
        case otLine2D: case otPolygone: case otClosedPolygone:
            c.MoveTo(a.x(), a.y());
            c.LineTo(b.x(), b.y());
            break;
        case otRectangle:
            c.Rectangle(a.x(), a.y(), b.x(), b.y());
            break;
        case otEllipse:
            c.Ellipse(a.x(), a.y(), b.x(), b.y());
            break;
        case otTriangle:
            // The base lies at the height of a and the apex at the height of b, midway between
            // them. From a (10, 80) and b (50, 20) the path runs (10, 80), (50, 80), (30, 20) and
            // back to the start.
            c.MoveTo(a.x(), a.y());
            c.LineTo(b.x(), a.y());
            c.LineTo(Half(a.x(), b.x()), b.y());
            c.LineTo(a.x(), a.y());
            break;
        default:
            if (IsAligned(type)) {
                // False means that the figure is too short to have a direction; the return then
                // leaves out the grips too.
                if (!DrawAlignedFigure(canvas, type, p1, p2, a, b, view, lineWidth, textHeight,
                                       penColor))
                    return;
                // Dimension lines and arrows show grips at their two ends only; the tape measure
                // keeps the mode it was called with.
                if (type != 1)
                    gripMode = 3;
            }
            break;
        }
    }

    // The grips.
    c.Pen().SetWidth(1);
    // The pen width was set to 1 first because DrawGrip does not choose one: the grips would
    // otherwise get borders as thick as the figure's line.
    if (!selected || view == 4)
        return;
    // Mode 1 marks the start, 2 the end, 3 both, and 0 goes on to the full set below. Any other
    // value, such as the -1 used for closing segments in the feedback, draws no grip.
    switch (gripMode) {
    case 1: DrawGrip(canvas, a.x(), a.y(), gripKind); return;
    case 2: DrawGrip(canvas, b.x(), b.y(), gripKind); return;
    case 3: DrawGrips(canvas, {a, b}, gripKind); return;
    case 0: break;
    default: return;
    }
    if (isSolid && HasSolidGrips(type)) {
        // SolidGripPoints also reports through this flag whether the solid has a rotation handle
        // in this view.
        bool handle = false;
        DrawGrips(canvas, SolidGripPoints(type, solid, view, rotation, handle), gripKind);
        if (handle)
            DrawRotationHandle(canvas, solid.q[4], solid.q[9]);
        return;
    }
    DrawGrips(canvas, BoxGripPoints(a, b), gripKind);
}

bool cDraw::DrawAlignedFigure(TCanvas* canvas, int type, const cVector3D& p1, const cVector3D& p2,
                              QPoint a, QPoint b, int view, double lineWidth, double textHeight,
                              TColor penColor)
{
    TCanvas& c = *canvas;
    // The tape's line is drawn before the length is checked, so it shows from the first pixel on;
    // its heads appear once it is long enough.
    if (type == 1) {
        c.Pen().SetColor(kTapeColor);
        c.Pen().SetWidth(kTapeWidth);
        c.MoveTo(a.x(), a.y());
        c.LineTo(b.x(), b.y());
    } else if (type == otDimensioning) {
        c.Font().SetHeight(PixelOf(textHeight * Zoom));
    }
    // The length is taken in world units from x and y alone. It serves both the check against the
    // shortest figure and the label.
    const double d = SafeSqrt((p1.x - p2.x) * (p1.x - p2.x) + (p1.y - p2.y) * (p1.y - p2.y));
    if (d < kShortestFigure)
        return false;
    // The frame works in pixels. A line width of 0.05 at Zoom 40 gives a head length of 0.05 x 40
    // x 7 = 14 pixels.
    const AlignedFrame frame(a, d * Zoom, lineWidth * Zoom * kHeadLength,
                             GetLineAngle(view == 1, p1, p2));
    if (type == 1) {
        DrawTapeMeasureHeads(c, frame);
    } else if (type == otDimensioning) {
        // While a tool is dragged or an object moves, the dimension line is drawn with an empty
        // label.
        const bool dragging = ToolDragging || ObjectMoving;
        DrawDimensioningFigure(c, frame, dragging ? QString() : cDimensioning::LengthText(d), penColor);
    } else {
        DrawArrowFigure(c, frame, penColor);
    }
    return true;
}

void cDraw::DrawGrips(TCanvas* canvas, const QList<QPoint>& points, int kind)
{
    for (const QPoint& p : points)
        DrawGrip(canvas, p.x(), p.y(), kind);
}

void cDraw::DrawGrip(TCanvas* canvas, int x, int y, int kind)
{
    if (!canvas)
        return;
    TCanvas& c = *canvas;
    // The keeper leaves the pen mode as it finds it, and SolidPaint does not change it either.
    // Grips drawn during the feedback are therefore in NotXor mode like the figure, and vanish
    // with it on the second drawing.
    const CanvasStateKeeper keep(c);
    SolidPaint(c, kGripBrush, kGripPen);
    if (kind == 0)
        c.Rectangle(x - kGripHalf, y - kGripHalf, x + kGripHalf, y + kGripHalf);
    else if (kind == kPadlockGrip)
        c.Draw(x - kGripHalf, y - kGripHalf, PadlockIcon());
}

void cDraw::DrawRotationHandle(TCanvas* canvas, QPoint from, QPoint to)
{
    // With two or more objects selected there is no handle. The count comes from this node's own
    // list, not from a list passed in.
    if (!canvas || m_objectList->GetSelectedCount() >= 2)
        return;
    TCanvas& c = *canvas;
    const CanvasStateKeeper keep(c);
    c.Pen().SetMode(TPenMode::NotXor);
    SolidPaint(c, kHandleColor, kHandleColor);
    c.MoveTo(from.x(), from.y());
    c.LineTo(to.x(), to.y());
    // The knob is a fill without an edge; the pen is needed only for the line leading to it.
    c.Pen().SetStyle(TPenStyle::Clear);
    c.Ellipse(to.x() - kKnobRadius, to.y() - kKnobRadius, to.x() + kKnobRadius,
              to.y() + kKnobRadius);
}

double cDraw::GetLineAngle(bool topView, const cVector3D& p1, const cVector3D& p2)
{
    return cMath2d::Angle(topView, cVector2D(p1.x, p1.y), cVector2D(p2.x, p2.y));
}

// ---- edit feedback -----------------------------------------------------

void cDraw::DrawSelectedObjects(cObjectList* list, TCanvas* canvas, TCanvas* frontCanvas,
                                TCanvas* leftCanvas, TCanvas* topCanvas, const cVector2D& delta,
                                const cVector2D& current, int view, IEditCaptions* captions)
{
    if (!list)
        return;
    // One pass over the selection, with the receiver of the captions as its only variable part, so
    // that it can run directly or on the pool thread.
    const auto draw = [&](IEditCaptions* to) {
        for (int k = 0; k < list->GetSelectedCount(); ++k) {
            const int i = list->GetSelectedIndex(k);
            const cBaseObject* object = list->GetObject(i);
            if (object && !object->IsLocked())
                DrawEditFeedback(list, canvas, frontCanvas, leftCanvas, topCanvas, i, delta,
                                 current, list->GetHitMode(), view, to, ViewAngle);
        }
    };
    // On pictures in memory the whole batch paints on one pool thread (see
    // PaintOnPoolThread); the captions belong to the window and are set here.
    const TCanvas* const targets[] = {canvas, frontCanvas, leftCanvas, topCanvas};
    // A null canvas does not stand in the way, as nothing is painted on it. A single canvas that
    // does not paint on an image sends the whole batch down the direct path.
    const bool onImages = std::all_of(std::begin(targets), std::end(targets), [](const TCanvas* c) {
        return !c || c->PaintsOnImage();
    });
    if (!onImages) {
        draw(captions);
        return;
    }
    // The recorder takes the captions while the pool thread paints. It is read straight after the
    // call and the lambda holds references to locals, so PaintOnPoolThread must not return before
    // the work is done.
    RecordedEditCaptions recorded;
    PaintOnPoolThread([&] { draw(captions ? &recorded : nullptr); });
    if (captions)
        recorded.ReplayTo(*captions);
}

// Draws the outline an object would have if the edit ended now. It works on copies of the corners
// and the angle, so the object is not touched. A second call with the same delta, current point
// and hit mode erases the outline.
void cDraw::DrawEditFeedback(cObjectList* list, TCanvas* canvas, TCanvas* frontCanvas,
                             TCanvas* leftCanvas, TCanvas* topCanvas, int index,
                             const cVector2D& delta, const cVector2D& current, int hitMode,
                             int view, IEditCaptions* captions, double viewAngle)
{
    cBaseObject* object = list ? list->GetObject(index) : nullptr;
    if (!object)
        return;
    const int type = object->GetType();
    const auto outline = [&](TCanvas* target, const cVector3D& p1, const cVector3D& p2,
                             int targetView, double rotation) {
        DrawShape(target, type, p1, p2, TPenMode::NotXor, true, 0, targetView,
                  object->GetPenColor(), object->GetLineWidth(), rotation, viewAngle, 0,
                  kFeedbackTextHeight);
    };
    if (type == otPolygone || type == otClosedPolygone) {
        DrawPolylineFeedback(canvas, list, index, delta, view, viewAngle);
        return;
    }
    if (type == otText) {
        DrawTextFeedback(canvas, list, index, delta, view);
        return;
    }
    if (const auto* solid = dynamic_cast<const cObject3D_TwoPoint*>(object)) {
        cVector3D p1 = solid->GetP1();
        cVector3D p2 = solid->GetP2();
        double rotation = solid->GetRotationY();
        // Hit mode 11 in the top view turns the solid: the angle is that of the line from its
        // centre to the current point, and the corners stay put. The length caption shows degrees
        // meanwhile.
        if (hitMode == 11 && view == 1) {
            rotation = cMath2d::LineDirectionAngle(
                cVector2D(solid->GetCenterX(), solid->GetCenterZ()), current);
            if (captions)
                captions->SetLength(FormatFloat(QStringLiteral("0.00°"), rotation));
        } else {
            // In every other mode the handle moves the copies p1 and p2 in place, before the
            // outline is drawn from them.
            UpdateEditLabels(list, hitMode, p1, p2, rotation, current, delta, view, type,
                             captions);
        }
        outline(canvas, p1, p2, view, rotation);
        // A solid shows in the front, top and side views at once.
        const struct { TCanvas* canvas; int view; } others[] = {
            {frontCanvas, 0}, {topCanvas, 1}, {leftCanvas, 2}};
        // The view drawn above is left out, since a second NotXor drawing would erase it. An edit
        // in a view outside 0 to 2 is not carried over to the others.
        for (const auto& other : others)
            if (other.view != view && other.canvas && view >= 0 && view <= 2)
                outline(other.canvas, p1, p2, other.view, rotation);
        return;
    }
    if (const auto* flat = dynamic_cast<const cObject2D_TwoPoint*>(object)) {
        cVector3D p1 = Flat(flat->GetP1());
        cVector3D p2 = Flat(flat->GetP2());
        // A flat object does not turn; the variable is there because UpdateEditLabels takes the
        // angle by reference.
        double rotation = 0.0;
        UpdateEditLabels(list, hitMode, p1, p2, rotation, current, delta, view, type, captions);
        outline(canvas, p1, p2, view, rotation);
    }
}

void cDraw::DrawPolylineFeedback(TCanvas* canvas, cObjectList* list, int index,
                                 const cVector2D& delta, int view, double viewAngle)
{
    const auto* line = dynamic_cast<const cPolygone*>(list->GetObject(index));
    const int n = line ? line->GetPointCount() : 0;
    if (n == 0)
        return;
    const int type = line->GetType();
    const bool closed = type == otClosedPolygone;
    const auto P = [&](int i) { return line->GetPoint(i); };
    const auto moved = [&](int i) { return cVector2D(P(i).x + delta.x, P(i).y + delta.y); };
    const auto segment = [&](const cVector2D& a, const cVector2D& b, int grip) {
        DrawShape(canvas, type, Flat(a), Flat(b), TPenMode::NotXor, true, grip, view,
                  line->GetPenColor(), line->GetLineWidth(), 0.0, viewAngle, 0,
                  kFeedbackTextHeight);
    };
    // Grip -1 stands for the whole chain, otherwise it is the index of the vertex being dragged.
    const int g = list->GetGrip();
    if (n == 1) {
        // A single point has no neighbour: its moved grip only.
        if (view != 4 && canvas) {
            const CanvasStateKeeper keep(*canvas);
            // The mode is set here because no DrawShape call comes before this grip.
            canvas->Pen().SetMode(TPenMode::NotXor);
            const cVector2D p = g <= 0 ? moved(0) : P(0);
            DrawGrip(canvas, WorldToPixelX(p.x), WorldToPixelV(p.y, view), 0);
        }
        return;
    }
    // Every vertex moves. The grip modes mark each one exactly once, which matters in NotXor mode:
    // a grip drawn twice would disappear. For the same reason the closing segment passes -1 and
    // adds none.
    if (g == -1) {
        cVector2D a = moved(0);
        for (int i = 1; i < n; ++i) {
            const cVector2D b = moved(i);
            segment(a, b, i == n - 1 ? 3 : 1);
            a = b;
        }
        if (closed)
            segment(a, moved(0), -1);
    } else if (g == 0) {
        segment(moved(0), P(1), 1);
        if (closed)
            segment(P(n - 1), moved(0), -1);
    } else if (g == n - 1) {
        segment(P(n - 2), moved(n - 1), 2);
        if (closed)
            segment(P(0), moved(n - 1), -1);
    } else if (g > 0 && g < n - 1) {
        // An inner vertex has two neighbours in the chain, so the closing segment is not affected.
        segment(P(g - 1), moved(g), 1);
        segment(moved(g), P(g + 1), 1);
    }
}

void cDraw::DrawTextFeedback(TCanvas* canvas, cObjectList* list, int index,
                             const cVector2D& delta, int view)
{
    const auto* text = dynamic_cast<const cText*>(list->GetObject(index));
    if (!text || !canvas)
        return;
    TCanvas& c = *canvas;
    // Only the frame follows the mouse; the text itself is not drawn here. The font height still
    // has to be set first, because the extent is measured with it.
    const double u = text->GetX() + delta.x;
    const double v = text->GetY() + delta.y;
    c.Font().SetHeight(PixelOf(text->GetFontSize() * Zoom));
    c.Brush().SetStyle(TBrushStyle::Clear);
    c.Pen().SetMode(TPenMode::NotXor);
    c.Pen().SetWidth(1);
    c.Pen().SetColor(kFeedbackTextFrame);
    const QPoint p(WorldToPixelX(u), WorldToPixelV(v, view));
    const QSize extent = text->Extent(c);
    c.Rectangle(p.x(), p.y(), p.x() + extent.width(), p.y() + extent.height());
    c.Pen().SetColor(clBlack);
    c.Brush().SetStyle(TBrushStyle::Solid);
}

void cDraw::UpdateEditLabels(cObjectList* list, int hitMode, cVector3D& p1, cVector3D& p2,
                             double& rotation, const cVector2D& current, const cVector2D& delta,
                             int view, int type, IEditCaptions* captions)
{
    Q_UNUSED(current);
    if (!list)
        return;
    // This changes p1, p2 and rotation for the caller and must come before the check for captions:
    // the outline needs the moved corners even when no captions are shown.
    list->ApplyHandle(hitMode, p1, p2, rotation, delta.x, delta.y, view, type);
    if (!captions)
        return;
    // The extents along the view's two axes, in single precision.
    const auto extent = [](double c1, double c2) { return std::fabs(float(c1) - float(c2)); };
    // Flat objects use x and y in every view. For solids the top view pairs x with z, and the side
    // view z with y. Extents of 3 and 4 give a length of 5.
    float a = extent(p1.x, p2.x);
    float b = extent(p1.y, p2.y);
    if (IsSolidType(type) && view == 1)
        b = extent(p1.z, p2.z);
    else if (IsSolidType(type) && view == 2)
        a = extent(p1.z, p2.z);
    const double c = SafeSqrt(double(a) * a + double(b) * b);
    const QString unit = DrawingLengthUnitText();
    captions->SetHorizontal(WithUnit(FormatFloat(QStringLiteral("0.00"), a), unit));
    captions->SetVertical(WithUnit(FormatFloat(QStringLiteral("0.00"), b), unit));
    captions->SetLength(WithUnit(FormatFloat(QStringLiteral("l=0.000"), c), unit));
}

// Gives a point that lies in the direction the solid is turned to, as seen from its centre in the
// top view. Anything but a solid yields (0, 0).
cVector2D cDraw::GetEditReferencePoint(int index) const
{
    const auto* solid = dynamic_cast<const cObject3D_TwoPoint*>(m_objectList->GetObject(index));
    if (!solid)
        return cVector2D(0.0, 0.0);
    const double cx = solid->GetCenterX();
    const double cz = solid->GetCenterZ();
    const double angle = solid->GetRotationY();
    // Beyond the side up the top view: only the direction from the centre
    // counts.
    const double z0 = std::min(solid->GetP1Z(), solid->GetP2Z()) - 1.0;
    // Turns the offset z0 - cz about the centre. With the centre at (5, 2) and z0 = -1 the offset
    // is -3: angle 0 gives (5, -1) and angle 90 gives (2, 2).
    return cVector2D(cx + SinDeg(angle) * (z0 - cz), cz + CosDeg(angle) * (z0 - cz));
}

// ---- grid, rulers, arrows, cursor lines --------------------------------

void cDraw::DrawGridAndRulers(TCanvas* canvas, int view, const TRect& rect, double spacing,
                              bool grid, bool rulers)
{
    // Each request is checked against its own switch, and one that is off ends the call. Asking
    // for grid and rulers together thus draws neither if either is switched off.
    if (!canvas || (grid && GridMode == 0) || (rulers && !ShowRuler))
        return;
    // The layout works with a tenth of the spacing: a spacing of 10 gives steps of 1. If both are
    // asked for, the grid's wider limit applies.
    const GridLayout layout = MakeGridLayout(0.1 * spacing, Zoom, rect, view == 1,
                                             grid ? kMinGridStepPixels : kMinRulerStepPixels);
    if (layout.Empty())
        return;
    TCanvas& c = *canvas;
    c.Pen().SetStyle(TPenStyle::Solid);
    c.Pen().SetColor(clBlack);
    c.Pen().SetWidth(1);
    if (grid && GridMode == 2)
        DrawGridLines(c, layout);
    else if (grid && GridMode == 1)
        DrawGridPoints(c, layout);
    // The call to PrepareLabelFont both sets the font for the figures and supplies the band width.
    if (rulers)
        DrawRulers(c, layout, PrepareLabelFont(canvas), spacing, DrawingLengthUnitText());
}

void cDraw::DrawCoordinateArrows(TCanvas* canvas, int view, const TRect& rect)
{
    if (!canvas)
        return;
    TCanvas& c = *canvas;
    // The sizes follow the height of the view in whole pixels: a height of 400 gives a length of
    // 20, a head of 4 and a half width of 2.
    const int length = rect.Height() / 20;
    const int head = length / 5;
    const int band = PrepareLabelFont(canvas);
    const int half = head / 2;
    // The origin box keeps clear of the ruler band; with the rulers off the band is 0 and the box
    // moves into the corner.
    const int x0 = rect.Left + band + head;
    const int y0 = rect.Bottom - band - head;
    c.Pen().SetWidth(0);
    c.Pen().SetColor(clBlack);
    c.Brush().SetStyle(TBrushStyle::Clear);
    c.Rectangle(x0 - half, y0 - half, x0 + half, y0 + half);
    const int tip = y0 - half - length;
    c.MoveTo(x0, y0 - half);
    c.LineTo(x0, tip);
    // The polyline ends on its first point to close the arrowhead.
    c.Polyline({{x0 - half, tip}, {x0, tip - head}, {x0 + half, tip}, {x0 - half, tip}});
    const int end = x0 + half + length;
    c.MoveTo(x0 + half, y0);
    c.LineTo(end, y0);
    c.Polyline({{end, y0 - half}, {end + head, y0}, {end, y0 + half}, {end, y0 - half}});

    // Per view, the first letter belongs to the upright arrow and the second to the one pointing
    // right. Other views get the arrows without letters.
    const char* letters[] = {"YX", "ZX", "YZ"};
    if (view < 0 || view > 2)
        return;
    // Set again because PrepareLabelFont leaves the font alone while the rulers are off.
    c.Font().SetName(kLabelFace);
    c.Font().SetColor(clBlack);
    c.Font().SetSize(kRulerFontSize);
    const QString up = QString(QLatin1Char(letters[view][0]));
    const QString right = QString(QLatin1Char(letters[view][1]));
    c.TextOut(x0 - c.TextWidth(up) / 2, tip - head - c.TextHeight(up), up);
    c.TextOut(end + head, y0 - c.TextHeight(right) / 2, right);
}

void cDraw::DrawCursorLines(TCanvas* canvas, const TRect& rect, int x, int y)
{
    if (!canvas || !ShowRuler)
        return;
    TCanvas& c = *canvas;
    const int band = PrepareLabelFont(canvas);
    c.Pen().SetColor(clBlack);
    c.Pen().SetWidth(1);
    // Black in NotXor mode inverts the pixels beneath, so a second call with the same position
    // removes the lines. The band and the line type must not change between the two calls.
    c.Pen().SetMode(TPenMode::NotXor);
    const auto line = [&](int x1, int y1, int x2, int y2) {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    // Type 1 draws short marks inside the left and bottom ruler bands, type 2 lines across the
    // whole view; any other type draws nothing.
    if (MouseLineType == 1) {
        line(rect.Left, y, rect.Left + band, y);
        line(x, rect.Bottom - band, x, rect.Bottom);
    } else if (MouseLineType == 2) {
        line(rect.Left, y, rect.Right, y);
        line(x, rect.Top, x, rect.Bottom);
    }
}

// ---- crane preview -----------------------------------------------------

void cDraw::DrawCranePreview(TCanvas* canvas, int view, TPenMode penMode, const cVector3D& point,
                             double heightDifference)
{
    if (!m_crane || !canvas)
        return;
    TCanvas& c = *canvas;
    c.Pen().SetWidth(1);
    c.Pen().SetColor(kPreviewColor);
    c.Pen().SetStyle(TPenStyle::Solid);
    c.Pen().SetMode(penMode);
    // As with flat objects, point.y holds the view's second coordinate, z in the top view.
    const int px = WorldToPixelX(point.x);
    const int pv = WorldToPixelV(point.y, view);
    if (view == 1) {
        // The cross reaches 10 world units to each side of the point, 200 pixels at Zoom 20, and
        // marks the spot beneath the crane.
        const double arm = kPreviewReach * Zoom;
        c.MoveTo(ScreenPixel(px - arm), pv);
        c.LineTo(ScreenPixel(px + arm), pv);
        c.MoveTo(px, ScreenPixel(pv - arm));
        c.LineTo(px, ScreenPixel(pv + arm));
        m_crane->DrawTop(canvas, Zoom, px, pv, -1, 0.0);
        return;
    }
    // Outside the top view the mark is a vertical line from height 0 up to 10 world units. It
    // ignores point.y.
    c.MoveTo(px, WorldToPixelY(0.0));
    c.LineTo(px, WorldToPixelY(kPreviewReach));
    // The height difference raises or lowers the crane in the front view only; the other views
    // draw it at height 0.
    if (view == 0)
        m_crane->DrawSide(canvas, Zoom, px, WorldToPixelY(heightDifference), -1, 0.0);
    else
        m_crane->DrawSide(canvas, Zoom, px, WorldToPixelY(0.0), -1, 90.0);
}
