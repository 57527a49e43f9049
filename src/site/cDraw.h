#pragma once
// The site plan's drawing layer: a node of the plan's 3D scene that owns the
// plan's drawing objects and holds the world-to-pixel transform of the 2D
// view drawn at present. The plan document sets the offsets and the zoom
// before it draws a view and moves the canvas origin onto the view's world
// origin; every drawer of that view then converts world lengths through
// this class (without offset) and draws through its services:
//  - drawing objects from a tool's type number, pictures, a crane's load;
//  - the objects of a view, pictures first, every other object later;
//  - the not-xor feedback of a drag of the selected objects, with its
//    captions, and the finished drag applied to the objects;
//  - the outline of the active crane while it is moved;
//  - the view grid, the rulers, the coordinate arrows, the cursor lines;
//  - in 3D, the solids as bodies.
//
// Views: 0 front (x across, y up), 1 top (x across, z down the screen),
// 2 side seen from the left, 4 the rotating view, turned by ViewAngle; an
// object of view 3 shows in all views.
#include "core/cVector2D.h"
#include "core/cVector3D.h"
#include "platform/TColor.h"
#include "platform/TPen.h"
#include "platform/TRect.h"
#include "scene/IDrawLayer.h"
#include "scene/cSceneNode.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <memory>

class IEditCaptions;
class TCanvas;
class cBaseObject;
class cImage;
class cImageStorage;
class cKran;
class cObjectList;

class cDraw : public cSceneNode, public IDrawLayer
{
public:
    // The new object list gets the image store, which is not owned.
    cDraw(cBase3DObject* parent, cImageStorage* imageStore);
    ~cDraw() override;

    // The solids of the object list as bodies in the draw mode of the
    // view's parameters; 2D objects do not appear in 3D.
    void Draw() override;
    QString GetClassName() const override;
    void BuildGeometry() override;

    void SetCrane(cKran* crane) { m_crane = crane; }
    cKran* GetCrane() const { return m_crane; }
    cObjectList* GetObjectList() const { return m_objectList.get(); }

    // The plan's view angle in degrees (the rotating view).
    double ViewAngle = 0.0;
    // Raised by the plan window while a drawing tool is dragged, and from
    // the press on a selected object until the release; dimension texts
    // are left out meanwhile.
    bool ToolDragging = false;
    bool ObjectMoving = false;
    bool ShowRuler = true;
    // Cursor lines: 1 short ticks in the rulers, 2 full lines.
    int MouseLineType = 1;
    // View grid: 0 none, 1 points, 2 lines.
    int GridMode = 1;
    // Client pixel of the world origin along the view's axes, and pixels
    // per world unit, of the view set up last.
    double OffsetX = 0.0;
    double OffsetY = 0.0;
    double OffsetZ = 0.0;
    double Zoom = 0.0;

    // Client pixels (mouse positions) to world; 0 when the zoom is 0.
    double PixelToWorldX(int pixel) const;
    double PixelToWorldY(int pixel) const;
    double PixelToWorldZ(int pixel) const;
    // World lengths to pixels relative to the origin, truncated toward
    // zero and clamped; 0 when the value cannot be computed.
    double GetZoom() const override { return Zoom; }
    int WorldToPixelX(double length) const override;
    int WorldToPixelY(double length) const override;
    int WorldToPixelZ(double length) const override;
    // The ruler font ("Arial" 7) on the canvas and the ruler band's width;
    // 0, and the canvas untouched, while the rulers are off.
    int PrepareLabelFont(TCanvas* canvas) override;

    // One object of a tool's type number in a view from two world points
    // (their x and y): polylines and texts take the first point only, a
    // picture (23) the file named by the text. Null for any other number.
    cBaseObject* AddObject(int type, int view, const cVector3D& p1, const cVector3D& p2,
                           const QString& text);
    // A picture object for a picture in memory, stored under the first
    // free "Image" name.
    cImage* AddImageObject(int view, const cVector3D& p1, const cVector3D& p2,
                           const QImage& picture);
    // A crane's load left on the site: an object of the type in all views;
    // a solid gets the load's colours, the corners, the turn about y and
    // the drawing line width. Null for a type no kind has.
    cBaseObject* AddLoadObject(int type, const cVector3D& p1, const cVector3D& p2, double angle);
    // The finished drag of the selected, unlocked objects.
    void ApplyEditToSelected(const cVector2D& delta, const cVector2D& current, int view);

    // The pictures whose view is exactly this one, in list order.
    void DrawPictures(TCanvas* canvas, cObjectList* list, int view, double viewAngle);
    // Every other object of this view or of all views, in list order.
    void DrawObjects(TCanvas* canvas, cObjectList* list, int view, double viewAngle);
    // The fills of the solids shown in the view (a cuboid's fill colour), to
    // be drawn under the cranes: a building never hides a boom or a hook
    // above it. Their outlines are drawn with the objects.
    void DrawSolidFills(TCanvas* canvas, cObjectList* list, int view, double viewAngle);
    void DrawObject(TCanvas* canvas, cObjectList* list, int index, int view, double viewAngle);
    // One shape of a type number between two world points; its grips when
    // selected (not in view 4). Grip mode -1 none, 0 the shape's full set,
    // 1 at the first point, 2 at the second, 3 at both; grip kind 0 a navy
    // square, 4 a padlock.
    void DrawShape(TCanvas* canvas, int type, const cVector3D& p1, const cVector3D& p2,
                   TPenMode penMode, bool selected, int gripMode, int view, TColor penColor,
                   double lineWidth, double rotation, double viewAngle, int gripKind,
                   double textHeight);
    void DrawGrip(TCanvas* canvas, int x, int y, int kind);
    // Shown only while fewer than two objects are selected.
    void DrawRotationHandle(TCanvas* canvas, QPoint from, QPoint to);
    // Direction of the line p1-p2 from the x and y components, degrees.
    static double GetLineAngle(bool topView, const cVector3D& p1, const cVector3D& p2);

    // The not-xor outlines of the selected, unlocked objects of the list as
    // the drag would leave them, on the canvas of the view under the mouse
    // and, for solids, on the canvases of the other two views; drawn twice
    // they are gone. The captions may be null.
    void DrawSelectedObjects(cObjectList* list, TCanvas* canvas, TCanvas* frontCanvas,
                             TCanvas* leftCanvas, TCanvas* topCanvas, const cVector2D& delta,
                             const cVector2D& current, int view, IEditCaptions* captions);
    void DrawEditFeedback(cObjectList* list, TCanvas* canvas, TCanvas* frontCanvas,
                          TCanvas* leftCanvas, TCanvas* topCanvas, int index,
                          const cVector2D& delta, const cVector2D& current, int hitMode,
                          int view, IEditCaptions* captions, double viewAngle);
    // Moves copies of an object's corners as the drag would and writes the
    // extents and the diagonal into the captions.
    void UpdateEditLabels(cObjectList* list, int hitMode, cVector3D& p1, cVector3D& p2,
                          double& rotation, const cVector2D& current, const cVector2D& delta,
                          int view, int type, IEditCaptions* captions);
    // The drag's first current point for object index of the own list: for
    // a solid a point towards its turning grip, else (0, 0).
    cVector2D GetEditReferencePoint(int index) const;

    // The active crane at a new place while the crane-move tool is dragged
    // (point: the view's horizontal and vertical world coordinate): a red
    // cross of ten units each way and the crane from above in the top
    // view; elsewhere a red line from the ground ten units up and the crane
    // from the side, in the front view lifted by the terrain's height
    // difference. Drawn in the pen mode given (not-xor while dragging);
    // nothing without an active crane.
    void DrawCranePreview(TCanvas* canvas, int view, TPenMode penMode, const cVector3D& point,
                          double heightDifference);

    // The grid pass (grid) or the ruler pass (rulers) of a view; rect is
    // the view's canvas rectangle relative to the origin, spacing the grid
    // size setting (ten steps).
    void DrawGridAndRulers(TCanvas* canvas, int view, const TRect& rect, double spacing,
                           bool grid, bool rulers);
    void DrawCoordinateArrows(TCanvas* canvas, int view, const TRect& rect);
    // Not-xor lines at a mouse position on the rulers or across the view.
    void DrawCursorLines(TCanvas* canvas, const TRect& rect, int x, int y);

private:
    // y through Z in the top view, through Y in the others.
    int WorldToPixelV(double length, int view) const;
    QPoint ViewPoint(const cVector3D& p, int view) const;
    void DrawText(TCanvas* canvas, cObjectList* list, int index, int view, int gripKind);
    void DrawPicture(TCanvas* canvas, cObjectList* list, int index, int view, int gripKind);
    void DrawPolyline(TCanvas* canvas, cObjectList* list, int index, int view, double viewAngle,
                      int gripKind);
    void DrawPolylineFeedback(TCanvas* canvas, cObjectList* list, int index,
                              const cVector2D& delta, int view, double viewAngle);
    void DrawTextFeedback(TCanvas* canvas, cObjectList* list, int index, const cVector2D& delta,
                          int view);
    // The tape measure, dimensioning and arrow; false when the line is too
    // short for its figure (and so for grips).
    bool DrawAlignedFigure(TCanvas* canvas, int type, const cVector3D& p1, const cVector3D& p2,
                           QPoint a, QPoint b, int view, double lineWidth, double textHeight,
                           TColor penColor);
    void DrawGrips(TCanvas* canvas, const QList<QPoint>& points, int kind);

    cKran* m_crane = nullptr;
    std::unique_ptr<cObjectList> m_objectList;
};
