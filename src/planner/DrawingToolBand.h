#pragma once
// The rubber band of the drawing tools in a 2D view: a tool's figure drawn
// not-xor between the start and the pointer while the user drags or clicks,
// the measure captions, and at the finishing click the object made from the
// two points, or the next vertex of a polyline. The band knows nothing of
// the window: the view's canvas (its origin set to the view's), the view
// number, the object list the polylines grow in, the drawer of a tool's
// figure and the maker of a tool's object are given by the caller, so the
// plan's crane views and a crane's dimension view share it.
#include "planner/ViewInputState.h"
#include "platform/TPen.h"

#include <QString>
#include <functional>
#include <utility>

class TCanvas;
class cBaseObject;
class cObjectList;

namespace velmarond {

struct DrawingTarget
{
    TCanvas* canvas = nullptr;
    int view = 0;
    cObjectList* objects = nullptr;
    // A tool's figure between two world points in a pen mode.
    std::function<void(TCanvas* canvas, int tool, const cVector3D& a, const cVector3D& b, TPenMode mode)>
        drawShape;
    // The object of a tool from two world points (a text with its text);
    // null when the tool makes none.
    std::function<cBaseObject*(int tool, const cVector3D& a, const cVector3D& b, const QString& text)> addObject;
};

// The three captions of a band: horizontal and vertical extent, length.
struct BandCaptions
{
    QString horizontal;
    QString vertical;
    QString length;
};

class DrawingToolBand
{
public:
    // Tool numbers the band tells apart.
    static constexpr int kToolSelect = 0;
    static constexpr int kToolTapeMeasure = 1;
    static constexpr int kToolPolyline = 3;
    static constexpr int kToolClosedPolyline = 4;
    static constexpr int kToolText = 9;
    static constexpr int kToolMoveCrane = 16;
    static constexpr int kToolHand = 21;
    static constexpr int kToolPicture = 23;
    // A drag starts a band once it is farther than this from the press.
    static constexpr double kStartDistance = 2.0;

    // What a release did, for the caller to finish the event.
    enum class Release {
        Ignored,         // nothing (a release while another view has the band)
        LeaveTool,       // right release without a band: back to the select tool
        TextPlaced,      // a text object made at the point; back to select, edit it
        BandStarted,     // the first click of a click-move-click
        FigureEnded,     // a right release ended the figure: redraw all
        Measured,        // the tape measure's band taken away: redraw all
        ObjectMade,      // the object made from the two points: redraw all
        PolylineGrew,    // a vertex appended; the band goes on from it
        MoveCrane,       // tool 16: the move of the crane to DragDelta is the caller's
    };

    static bool IsSolidTool(int tool);
    static bool IsPolylineTool(int tool) { return tool == kToolPolyline || tool == kToolClosedPolyline; }
    // The corners a solid's band is drawn between in a view; the two points
    // for every other tool.
    static std::pair<cVector3D, cVector3D> BandCorners(int tool, int view, const cVector3D& down,
                                                       const cVector3D& last);
    // The captions of a band from down to last; unit appended.
    static BandCaptions Captions(const cVector3D& down, const cVector3D& last, const QString& unit);
    // Whether a drag from the press pixel to the pointer starts a band.
    static bool FarEnough(QPoint press, QPoint pointer);

    // A band from `start`, its end there too.
    static void Start(BandState& band, const cVector3D& start);
    // A band begun by a drag from `start`: a polyline tool's figure makes
    // its own polyline at its first vertex, so no polyline drawn before
    // gets its vertices or is removed by its right click.
    static void StartDrag(BandState& band, int tool, const cVector3D& start);
    // The band and, for the closed polyline, its closing band, erased at the
    // old end and drawn to `last`.
    static void Update(const DrawingTarget& target, int tool, BandState& band, const cVector3D& last);
    // The figure with its closing band in a pen mode.
    static void DrawFigure(const DrawingTarget& target, int tool, const BandState& band, TPenMode mode);

    // A release at world point `point` with a button (mbLeft, mbRight...).
    static Release Released(const DrawingTarget& target, int tool, BandState& band, int button,
                            const cVector3D& point);

private:
    static void DrawBand(const DrawingTarget& target, int tool, const cVector3D& a, const cVector3D& b,
                         TPenMode mode);
    static void DrawClosingBand(const DrawingTarget& target, int tool, const BandState& band, TPenMode mode);
    static Release FirstClick(const DrawingTarget& target, int tool, BandState& band, int button,
                              const cVector3D& point);
    static Release EndFigure(const DrawingTarget& target, int tool, BandState& band);
    static Release Finish(const DrawingTarget& target, int tool, BandState& band, const cVector3D& point);
    static void AppendVertex(const DrawingTarget& target, int tool, BandState& band, const cVector3D& point);
    static int LastPolyline(const DrawingTarget& target, int tool);
};

} // namespace velmarond
