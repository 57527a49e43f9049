#pragma once
// The mouse input of the plan window's six crane views: which view was hit
// and how its pixels become world points, the cursor and its ruler bands,
// pans by the rulers and the hand, the guide lines, the coordinate panels,
// the measure labels, and the fixed order of the steps of each event. The
// steps of the select tool, the drawing tools and the crane move are in
// SelectTool, DrawingToolBand and MoveCraneTool.
//
// Views are given by their index in the view table: 0 front, 1 left side,
// 2 top, then the front, left and top views of the four-view page; any
// other index is not a crane view and is ignored.
#include "planner/DrawingToolBand.h"
#include "planner/ViewInputState.h"
#include "platform/TRect.h"

#include <QPoint>

class TCanvas;
class cPlaner;

namespace velmarond {

class IViewInputWindow;

class ViewInput
{
public:
    static constexpr int kViewCount = 6;
    // The plan's view number of a view index (0 front, 1 top, 2 left).
    static int ViewNumber(int view);
    static bool IsTopView(int view) { return ViewNumber(view) == 1; }
    static bool IsFourView(int view) { return view >= 3 && view < kViewCount; }
    static bool IsView(int view) { return view >= 0 && view < kViewCount; }
    // The pan's offset change for a pointer move of `pixels` over a view of
    // `size` pixels less the ruler band: none when no drawing area is left.
    static double PanPercent(int pixels, int size, int band);

    ViewInput(cPlaner& plan, IViewInputWindow& window);

    ViewInputState& State() { return m_state; }
    const ViewInputState& State() const { return m_state; }

    void MouseDown(int view, int button, QPoint pixel);
    void MouseMove(int view, bool leftHeld, QPoint pixel);
    void MouseUp(int view, int button, QPoint pixel);
    void MouseLeave(int view);
    void MouseEnter(int view);
    void Exit(int view);
    // The guide lines at MouseLinePos, drawn (or erased) in the views that
    // share the sender's axes and in the sender last.
    void UpdateMouseLines(int view);
    // What the tool choice resets of the input.
    void ToolChosen();

    // For the tools: the view's world point of a pixel (the drawing layer
    // set up for the view first) and back, its canvas, client and ruler band.
    cVector3D WorldPoint(int view, QPoint pixel);
    QPoint PixelOf(int view, double h, double v) const;
    TCanvas* Canvas(int view);
    TRect Client(int view);
    int RulerBand(int view);
    DrawingTarget Target(int view);
    cPlaner& Plan() { return m_plan; }
    IViewInputWindow& Window() { return m_window; }
    void HideLabels();
    // The drawing layer's flags follow the band and the grab.
    void SyncLayerFlags();

private:
    bool StartPan(int view, int button);
    bool Pan(int view, bool leftHeld, QPoint pixel);
    void UpdateCursor(int view, QPoint pixel);
    void ShowCoordinates(int view, QPoint pixel);
    void BandMove(int view, bool leftHeld, QPoint pixel);
    void PlaceLabels(QPoint pixel);
    void RefreshAfterMove(int view);
    void DrawingRelease(int view, int button, QPoint pixel);
    void CommonEnd();
    void SetOrigin(int view);

    cPlaner& m_plan;
    IViewInputWindow& m_window;
    ViewInputState m_state;
};

} // namespace velmarond
