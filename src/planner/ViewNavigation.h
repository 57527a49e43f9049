#pragma once
// How the user moves around in the plan window's views and switches the
// view options: zoom in and out on every view page and in the print
// preview, show all, the hand tool, the background grid, the panorama and
// ground-plan pictures, the mouse guide lines, the rotation view, the
// help-view tabs of the four-view page, the mini help view, the right-hand
// property column, and the 3D page's view modes and view styles.
//
// One function per handler of the window, named after it; the window binds
// its buttons, menu items, actions and keys to them. The functions work on
// the plan document (view offset, modified flag, drawing layer, background
// picture, 3D view, the active crane's measurement sketch), set the window's
// controls through IViewNavigationControls and read the view page, the grid
// dimension and the rotation track bar through the document's window, which
// also refreshes after a change.
#include "planner/IViewNavigationControls.h"

#include <QString>
#include <QStringList>

class cPlaner;

namespace velmarond {

class IPlanerWindow;

class ViewNavigation
{
public:
    // Pages of the view page control that the handlers tell apart.
    static constexpr int kPageFourViews = 3;
    static constexpr int kPageLoadChart = 5;
    static constexpr int kPageMeasurements = 6;
    static constexpr int kPage3D = 7;
    // The hand tool's number.
    static constexpr int kToolHand = 21;
    // The key code of the space bar.
    static constexpr int kKeySpace = 32;

    // Both must outlive the navigation.
    ViewNavigation(cPlaner& plan, IViewNavigationControls& controls);

    // Zoom (tbZoomIn, tbZoomOut, tbPreviewBigger, tbPreviewLower, keys,
    // mouse wheel) and show all (tbZoomAll, Home).
    void tbZoomInClick();
    void tbZoomOutClick();
    void tbZoomAllClick();

    // The hand tool (tbHand, Space) and the crane views' key release.
    void tbHandClick();
    void KranViewFrontKeyUp(int key);

    // Grid menu items by the grid mode they choose (0 none, 1 points,
    // 2 lines), and the grid button cycling through them.
    void mnuGridNoneClick(int mode);
    void tbGridClick();

    // Panorama picture on and off, and a panorama picture of the menu by
    // its caption. False, with a beep and nothing changed, when the
    // picture cannot be loaded.
    void mnuBackgroundPicClick();
    bool mnuPicFileDummyClick(const QString& caption);

    // Ground-plan button and its drop-down menu.
    void tbEditGroundPlanClick();
    void popGroundPlanEditPopup();

    // Mouse guide lines: 1 the scale line (mnuMouseSkalaLinie), any other
    // type the full line (menuMouseFulllinie); the button switches.
    void mnuMouseSkalaLinieClick(int type);
    void tbMouseTypeClick();

    // Rotation view controls.
    void UpDownRotateClick();
    void TrackBarRotatingChange();
    void ToolButtonRotateAutmaticallyClick();
    void TabSheetRotateResize();
    void TabSheetRotationViewResize();

    // Help-view tabs of the four-view page.
    void pc3DHelpViewChange();

    // Mini help view.
    void tbCraneHelpViewClick(IViewNavigationControls::HelpViewButton sender);
    void tbHelpViewEnlargeClick();
    void tbHelpViewReduceClick();

    // Right-hand property column.
    void actShowRightBarExecute();
    void actHideRightBarExecute();
    void FormResize();

    // 3D page: the six view-mode actions, the two quarter actions and the
    // three view styles.
    void actViewFrontExecute(IViewNavigationControls::ViewAction sender);
    void actView4_3DExecute(IViewNavigationControls::ViewAction sender);
    void actViewStyleWireframeExecute();
    void actViewStyleSolidExecute();
    void actViewStyleSolidAndWireframeExecute();

    // Glyph indices of the buttons by their state.
    static int GridGlyph(int mode);
    static int PanoramaGlyph(bool visible);
    static int GroundPlanGlyph(bool visible);
    static int MouseLineGlyph(int type);

    // Grid dimension after one zoom step from `dimension`.
    static int GridDimensionZoomedIn(int dimension, bool ctrl);
    static int GridDimensionZoomedOut(int dimension, bool ctrl);
    // Measurement sketch zoom after one step; unit 1 is imperial.
    static double MeasurementsZoomedIn(double zoom, int unit);
    static double MeasurementsZoomedOut(double zoom, int unit);
    // The up-down position of the rotation view after wrapping.
    static int WrappedRotationPosition(int position);
    // The panel the property column belongs on at a window width.
    static IViewNavigationControls::PropertyHost PropertyHostFor(int formWidth);

    // The panorama pictures of the folders (each ending with "/"), by name
    // without ".jpg": every plain picture file ending in ".jpg", none whose
    // name ends in ".top.jpg" in any case; each name once, in the order of
    // the folders, by name within a folder.
    static QStringList PanoramaNames(const QStringList& folders);
    // The panorama pictures of the user's and the shared background folder
    // of the plan's background picture, for the panorama menu.
    QStringList PanoramaMenuNames() const;

private:
    void Zoom(bool in);
    // The page the zoom acts on: the view page, or in the print preview
    // the page of the view chosen there.
    int ZoomPage() const;
    void ZoomGrid(bool in);
    void ZoomMeasurements(bool in);
    void ZoomOpenGL(bool in);
    void SetPanoramaVisible(bool visible);
    void PlaceRotateTool(IViewNavigationControls::RotateSheet sheet);
    void Refresh();
    IPlanerWindow* Window() const;

    cPlaner& m_plan;
    IViewNavigationControls& m_controls;
};

} // namespace velmarond
