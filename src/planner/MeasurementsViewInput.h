#pragma once
// The mouse input of the dimension view (kvMeasurements), where the user
// draws on the active crane's measurement sketch: the select tool picks,
// moves and frames the sketch's entities, the drawing tools draw them with
// the crane views' rubber bands (DrawingToolBand) in the sketch's own
// transform: x = (px - OriginX) / Scale, z = (py - OriginY) / Scale, the
// second axis not negated, view 1. Without an active crane nothing
// happens.
//
// A polygon begun by a drag makes its own polygon at its first vertex;
// only that polygon gets the vertices, and a right click removes only it
// when it has too few of them, never an entity drawn before.
#include "planner/ViewInputState.h"
#include "site/IEditCaptions.h"

#include <QPoint>
#include <QSize>
#include <QString>

class TCanvas;
class cObjectList;
class cPlaner;
class cKranMeasurementsView;

namespace velmarond {

struct DrawingTarget;

// What the dimension view's input asks of the plan window.
class IMeasurementsViewWindow : public IEditCaptions
{
public:
    enum Label { LengthLabel, HorizontalLabel, VerticalLabel };

    // The view's bitmap canvas, and the three views of the four-view page
    // (for the drag feedback of solids); null while there is none.
    virtual TCanvas* ViewCanvas() = 0;
    virtual TCanvas* FourViewCanvas(int index) = 0;
    // The bitmap onto the screen.
    virtual void RefreshView() = 0;
    virtual void SetContextMenu(bool selectMenu) = 0;
    virtual bool HandDown() const = 0;
    virtual void SetCoordinateTexts(const QString& x, const QString& y) = 0;
    virtual void ShowLabel(Label label, bool shown) = 0;
    virtual QSize LabelSize(Label label) const = 0;
    virtual void MoveLabel(Label label, QPoint topLeft) = 0;
    virtual void SetLabelText(Label label, const QString& text) = 0;
    // The side panels after a press or a release: the drawing-object
    // inspector with the selection, else the crane panel; editText: a text
    // was just placed and its text row is opened.
    virtual void ShowSelectionPanels(bool anySelected, bool editText) = 0;
    virtual void SelectTool() = 0;
    virtual void RefreshAll() = 0;

    void SetHorizontal(const QString& text) override { SetLabelText(HorizontalLabel, text); }
    void SetVertical(const QString& text) override { SetLabelText(VerticalLabel, text); }
    void SetLength(const QString& text) override { SetLabelText(LengthLabel, text); }
};

class MeasurementsViewInput
{
public:
    static constexpr int kSketchView = 1;

    // The state is the window's, shared with the crane views.
    MeasurementsViewInput(cPlaner& plan, IMeasurementsViewWindow& window, ViewInputState& state);

    void MouseDown(int button, QPoint pixel);
    void MouseMove(bool leftHeld, QPoint pixel);
    void MouseUp(int button, QPoint pixel);

    // The sketch's world point of a pixel, and the pixel (relative to the
    // sketch origin) of a world point.
    cVector3D WorldPoint(QPoint pixel) const;
    QPoint PixelOf(double x, double z) const;

private:
    cKranMeasurementsView* Sketch() const;
    cObjectList* Entities() const;
    void LoadTransform();
    DrawingTarget Target();
    void ShowCoordinates(QPoint pixel);
    void BandMove(bool leftHeld, QPoint pixel);
    void FrameMove(QPoint pixel);
    void GrabbedMove(QPoint pixel);
    void DrawFeedback();
    void PlaceLabels(QPoint pixel);
    void HideLabels();
    // False when the release stops before the panel switch.
    bool DrawingRelease(int button, QPoint pixel);
    void SelectRelease(int button, QPoint pixel);
    void PanelSwitch(bool editText);

    cPlaner& m_plan;
    IMeasurementsViewWindow& m_window;
    ViewInputState& m_state;
};

} // namespace velmarond
