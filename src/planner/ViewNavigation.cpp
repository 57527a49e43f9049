/*
 * Turns the plan window's buttons, menus and keys into changes of the plan document and of the
 * window's controls. Zooming first works out a page number, from the view page or from the view
 * chosen in the print preview, and branches on it to the grid, the measurement sketch or the 3D
 * view. Handlers that redraw change the plan or a control first and refresh after it, so that the
 * redraw sees the new state. The window is fetched from the plan at each use and may be null, in
 * which case a refresh does nothing. Glyph numbers, zoom steps and rotation wrapping are static
 * functions without state, kept apart from the handlers that apply them.
 */
#include "planner/ViewNavigation.h"

#include "app/cApp.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranMeasurementsView.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"
#include "platform/Beep.h"
#include "scene/ViewLayout.h"
#include "scene/cCamera.h"
#include "scene/cGLParam.h"
#include "scene/cOpenGL.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"

#include <QDir>
#include <QSet>
#include <algorithm>
#include <climits>
#include <iterator>

namespace velmarond {

namespace {

using Controls = IViewNavigationControls;

// Lower bound of a zoom-in result; a dimension already below it is raised to it.
constexpr int kGridFloor = 2;
constexpr int kGridStep = 2;
constexpr int kGridCtrlStep = 20;
// Step and floor hold for a unit factor of 1; MeasurementsUnitFactor scales both for unit 1.
constexpr double kMeasurementsStep = 0.5;
constexpr double kMeasurementsFloor = 2.0;
constexpr int kMiniViewScaleFloor = 1;
constexpr int kRightBarWidth = 1014;
constexpr int kRotationTurn = 360;

constexpr int kGlyphGridNone = 56;
constexpr int kGlyphGridPoints = 0;
constexpr int kGlyphGridLines = 55;
constexpr int kGlyphPanoramaOff = 56;
constexpr int kGlyphPanoramaOn = 66;
constexpr int kGlyphGroundPlanShown = 96;
constexpr int kGlyphGroundPlanHidden = 97;
constexpr int kGlyphMouseScaleLine = 63;
constexpr int kGlyphMouseFullLine = 64;

// The grid modes and the mouse-line types the menus choose.
constexpr int kGridNone = 0;
constexpr int kGridPoints = 1;
constexpr int kGridLines = 2;
constexpr int kMouseScaleLine = 1;
constexpr int kMouseFullLine = 2;

// The page each view of the print preview zooms like.
int PreviewPage(Controls::PreviewView view)
{
    // The numbers match those of the view page control, so Zoom treats both sources alike. A value
    // that is none of the cases falls through to -1, which Zoom answers with a beep.
    switch (view) {
    case Controls::PreviewFront: return 0;
    case Controls::PreviewLeft: return 1;
    case Controls::PreviewTop: return 2;
    case Controls::PreviewThreeViews: return ViewNavigation::kPageFourViews;
    case Controls::PreviewRotation: return 4;
    case Controls::PreviewChart: return ViewNavigation::kPageLoadChart;
    case Controls::PreviewMeasurements: return ViewNavigation::kPageMeasurements;
    case Controls::Preview3D: return ViewNavigation::kPage3D;
    }
    return -1;
}

// One row of a lookup table that pairs an action with the 3D view style it stands for.
struct ActionValue
{
    Controls::ViewAction action;
    int value;
};

// The view mode each view-mode action sets.
constexpr ActionValue kViewModes[] = {
    {Controls::actViewFront, StyleFront},           {Controls::actViewLeft, StyleSide},
    {Controls::actViewTop, StyleTop},               {Controls::actView4, StyleFourPanes},
    {Controls::actView3D, StylePerspective},        {Controls::actViewRotation, StyleRotating},
};
// The fourth quarter each quarter action sets.
constexpr ActionValue kQuarters[] = {
    {Controls::actView4_3D, StylePerspective},
    {Controls::actView4_Rotation, StyleRotating},
};

// Returns a pointer into the table itself, or null when the action has no row. N is deduced from
// the array, so a table can grow without a separate count.
template <std::size_t N>
const ActionValue* Find(const ActionValue (&table)[N], Controls::ViewAction action)
{
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [action](const ActionValue& row) { return row.action == action; });
    return found == std::end(table) ? nullptr : found;
}

// Unit 1 works in feet; every other number counts as metres, with factor 1.
double MeasurementsUnitFactor(int unit)
{
    return unit == 1 ? cApp::MetersToFeet(1.0) : 1.0;
}

} // namespace

ViewNavigation::ViewNavigation(cPlaner& plan, IViewNavigationControls& controls)
    : m_plan(plan), m_controls(controls)
{
}

// Read from the plan at each call, not stored, so callers get the window the plan has now and must
// check it for null.
IPlanerWindow* ViewNavigation::Window() const
{
    return m_plan.OwnerForm;
}

void ViewNavigation::Refresh()
{
    if (IPlanerWindow* window = Window())
        window->RefreshAll();
}

// ---- Zoom and show all ----

int ViewNavigation::GridDimensionZoomedIn(int dimension, bool ctrl)
{
    const int step = ctrl ? kGridCtrlStep : kGridStep;
    // Comparing before subtracting keeps the result at the floor or above: 10 gives 8 and 3 gives
    // 2, while with Ctrl 30 gives 10 and 21 gives 2.
    return dimension < kGridFloor + step ? kGridFloor : dimension - step;
}

int ViewNavigation::GridDimensionZoomedOut(int dimension, bool ctrl)
{
    const int step = ctrl ? kGridCtrlStep : kGridStep;
    // The limit is tested by subtraction because dimension + step could overflow an int; close to
    // INT_MAX the result stays at INT_MAX.
    return dimension > INT_MAX - step ? INT_MAX : dimension + step;
}

double ViewNavigation::MeasurementsZoomedIn(double zoom, int unit)
{
    const double factor = MeasurementsUnitFactor(unit);
    // Step and floor are scaled alike, so the sketch zooms the same way in either unit. With
    // factor 1, 3.0 gives 2.5 and 2.2 gives 2.0.
    return std::max(zoom - kMeasurementsStep * factor, kMeasurementsFloor * factor);
}

double ViewNavigation::MeasurementsZoomedOut(double zoom, int unit)
{
    // Zooming out has no upper limit, unlike zooming in, which stops at the floor.
    return zoom + kMeasurementsStep * MeasurementsUnitFactor(unit);
}

int ViewNavigation::ZoomPage() const
{
    // In the print preview the chosen view decides, whatever page the view page control shows.
    if (m_controls.MainNotebookPage() == Controls::PagePrintPreview)
        return PreviewPage(m_controls.PreviewViewChoice());
    const IPlanerWindow* window = Window();
    return window ? window->ViewPageIndex() : -1;
}

void ViewNavigation::ZoomGrid(bool in)
{
    IPlanerWindow* window = Window();
    if (!window)
        return;
    // Ctrl is read while the click is handled and selects the large step of 20 over the normal 2.
    const bool ctrl = m_controls.CtrlHeld();
    const int dimension = window->GridDimension();
    // Zooming in lowers the dimension, because a smaller grid dimension means that less of the
    // site fills the view.
    window->SetGridDimension(in ? GridDimensionZoomedIn(dimension, ctrl) : GridDimensionZoomedOut(dimension, ctrl));
    Refresh();
}

void ViewNavigation::ZoomMeasurements(bool in)
{
    const cKran* crane = m_plan.Cranes ? m_plan.Cranes->GetActiveCrane() : nullptr;
    // Without cranes, an active crane or its measurement sketch, no zoom value changes, but the
    // refresh below still runs.
    if (crane && crane->GetMeasurementsView()) {
        // The unit service is a callable that may be unset; 0 then stands in and gives factor 1.
        const int unit = m_plan.Services().ApplicationUnit ? m_plan.Services().ApplicationUnit() : 0;
        // Bound as a reference so that the assignment below writes into the crane's own sketch.
        double& zoom = crane->GetMeasurementsView()->Zoom;
        zoom = in ? MeasurementsZoomedIn(zoom, unit) : MeasurementsZoomedOut(zoom, unit);
    }
    Refresh();
}

void ViewNavigation::ZoomOpenGL(bool in)
{
    // No refresh here: Zoom asks for one itself when the 3D picture is shown in the print preview.
    if (!m_plan.OpenGL)
        return;
    if (in)
        m_plan.OpenGL->ZoomIn();
    else
        m_plan.OpenGL->ZoomOut();
}

void ViewNavigation::Zoom(bool in)
{
    const int page = ZoomPage();
    // Pages 0 to 4 share the one grid dimension of the window, so zooming one of them zooms the
    // others too.
    if (page >= 0 && page <= 4) {
        ZoomGrid(in);
    } else if (page == kPageMeasurements) {
        ZoomMeasurements(in);
    } else if (page == kPage3D) {
        ZoomOpenGL(in);
        // The preview's picture is made again; the page itself renders on idle.
        if (m_controls.MainNotebookPage() == Controls::PagePrintPreview)
            Refresh();
    } else {
        // Reached for the load chart, page 5, and for -1, when there is no page to zoom.
        Beep();
    }
    m_plan.Modified = true;
    m_controls.ShowHelpPage(in ? QStringLiteral("planner.view.zoomin") : QStringLiteral("planner.view.zoomout"));
}

void ViewNavigation::tbZoomInClick()
{
    Zoom(true);
}

void ViewNavigation::tbZoomOutClick()
{
    Zoom(false);
}

void ViewNavigation::tbZoomAllClick()
{
    const IPlanerWindow* window = Window();
    // The 3D page has its own camera, so only that is reset, and the early return leaves the pan
    // of the 2D views and the modified flag as they are.
    if (window && window->ViewPageIndex() == kPage3D) {
        if (m_plan.OpenGL)
            m_plan.OpenGL->GetCamera()->Reset();
        return;
    }
    // Replaces the pan only; the grid dimension is not touched, so the 2D views keep their zoom.
    m_plan.ViewOffset = cVector3D();
    m_plan.Modified = true;
    Refresh();
    m_controls.ShowHelpPage(QStringLiteral("planner.view.center"));
}

// ---- Hand tool ----

void ViewNavigation::tbHandClick()
{
    // Goes by the button's state on entry: a released button hands over to the select tool, a
    // pressed one takes up the hand tool.
    if (!m_controls.HandDown()) {
        m_controls.ExecuteDrawSelect();
        return;
    }
    m_plan.Tool = kToolHand;
    m_controls.SetCraneViewsCursor(Controls::CursorHandPoint);
    m_controls.ShowHelpPage(QStringLiteral("planner.view.move"));
}

void ViewNavigation::KranViewFrontKeyUp(int key)
{
    if (key != kKeySpace)
        return;
    // The button must be released before the call, because tbHandClick reads its state; this order
    // makes it return to the select tool.
    m_controls.SetHandDown(false);
    tbHandClick();
}

// ---- Grid ----

int ViewNavigation::GridGlyph(int mode)
{
    // An unknown mode gets the glyph for no grid, in line with mnuGridNoneClick, which stores such
    // a mode as 0.
    switch (mode) {
    case kGridPoints: return kGlyphGridPoints;
    case kGridLines: return kGlyphGridLines;
    default: return kGlyphGridNone;
    }
}

void ViewNavigation::mnuGridNoneClick(int mode)
{
    // Anything but 1 or 2 becomes 0 before use, so the drawing layer, the menu check and the glyph
    // agree.
    const int chosen = mode == kGridPoints || mode == kGridLines ? mode : kGridNone;
    m_plan.DrawLayer->GridMode = chosen;
    m_controls.SetGridMenuChecked(chosen);
    m_controls.SetGridGlyph(GridGlyph(chosen));
    m_plan.Modified = true;
    Refresh();
}

void ViewNavigation::tbGridClick()
{
    const int mode = m_plan.DrawLayer->GridMode;
    // Cycles 0, 1, 2 and back to 0; a stored mode outside that range also leads to 0.
    mnuGridNoneClick(mode == kGridNone ? kGridPoints : mode == kGridPoints ? kGridLines : kGridNone);
    m_controls.ShowHelpPage(QStringLiteral("planner.view.grid"));
    m_plan.Modified = true;
}

// ---- Panorama and ground plan ----

int ViewNavigation::PanoramaGlyph(bool visible)
{
    return visible ? kGlyphPanoramaOn : kGlyphPanoramaOff;
}

int ViewNavigation::GroundPlanGlyph(bool visible)
{
    return visible ? kGlyphGroundPlanShown : kGlyphGroundPlanHidden;
}

// Sets picture and glyph together so that they cannot drift apart; redrawing is left to the
// callers.
void ViewNavigation::SetPanoramaVisible(bool visible)
{
    m_plan.BackgroundPicture->SetVisible(visible);
    m_controls.SetPanoramaGlyph(PanoramaGlyph(visible));
}

void ViewNavigation::mnuBackgroundPicClick()
{
    SetPanoramaVisible(!m_plan.BackgroundPicture->GetVisible());
    m_controls.ShowHelpPage(QStringLiteral("planner.view.panorama"));
    Refresh();
}

bool ViewNavigation::mnuPicFileDummyClick(const QString& caption)
{
    // Loading comes first, so a failure returns before visibility, glyph or modified flag are
    // touched.
    if (!m_plan.BackgroundPicture->LoadPanorama(caption)) {
        Beep();
        return false;
    }
    // Choosing a picture also shows the panorama when it was hidden before.
    SetPanoramaVisible(true);
    // The picture is kept in the plan: choosing another one is a change.
    m_plan.Modified = true;
    Refresh();
    return true;
}

QStringList ViewNavigation::PanoramaNames(const QStringList& folders)
{
    static const QString kExtension = QStringLiteral(".jpg");
    static const QString kTopExtension = QStringLiteral(".top.jpg");
    QStringList names;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // Plain files only: no folders, devices or pipes.
        const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        // Of a.jpg, b.JPG and c.TOP.jpg only the first passes: the test for .jpg respects case,
        // while the one for .top.jpg works on the lowercased name.
        for (const QString& file : files) {
            // The picture is loaded by its name with ".jpg" appended.
            if (!file.endsWith(kExtension) || file.toLower().endsWith(kTopExtension))
                continue;
            const QString name = file.left(file.size() - kExtension.size());
            // The set spans all folders, so a name found again in a later folder is dropped and
            // keeps its first place. The list holds the order, which a QSet does not.
            if (!seen.contains(name) && cBackgroundPicture::IsPanoramaName(name)) {
                seen.insert(name);
                names << name;
            }
        }
    }
    return names;
}

QStringList ViewNavigation::PanoramaMenuNames() const
{
    const cBackgroundPicture& picture = *m_plan.BackgroundPicture;
    // The order matters: a picture present in both folders is listed at its place in the first.
    return PanoramaNames({picture.GetBackgroundFolder(), picture.GetSharedBackgroundFolder()});
}

void ViewNavigation::tbEditGroundPlanClick()
{
    cBackgroundPicture& picture = *m_plan.BackgroundPicture;
    // Without a ground plan there is nothing to show or hide, so the click runs the edit action
    // instead.
    if (!picture.HasGroundPlan()) {
        m_controls.ExecuteGroundPlanAction(Controls::GroundplanEdit);
        return;
    }
    picture.SetTopVisible(!picture.GetTopVisible());
    // Reads the state back from the picture, so the glyph shows what the picture reports.
    m_controls.SetGroundPlanGlyph(GroundPlanGlyph(picture.GetTopVisible()));
    m_plan.Modified = true;
    Refresh();
}

void ViewNavigation::popGroundPlanEditPopup()
{
    // Everything is disabled first, so nothing enabled at an earlier opening lingers. An existing
    // ground plan then allows only editing, a missing one only the ways to bring one in.
    for (const Controls::GroundPlanAction action :
         {Controls::GroundplanEdit, Controls::GroundplanFromFile, Controls::GroundplanFromClipboard,
          Controls::GroundplanFromTwain})
        m_controls.SetGroundPlanActionEnabled(action, false);
    if (m_plan.BackgroundPicture->HasGroundPlan()) {
        m_controls.SetGroundPlanActionEnabled(Controls::GroundplanEdit, true);
    } else {
        m_controls.SetGroundPlanActionEnabled(Controls::GroundplanFromFile, true);
        m_controls.SetGroundPlanActionEnabled(Controls::GroundplanFromTwain, true);
        // Checked at each opening, since the clipboard can change between two openings.
        if (m_controls.ClipboardHasPicture())
            m_controls.SetGroundPlanActionEnabled(Controls::GroundplanFromClipboard, true);
    }
    m_controls.ShowHelpPage(QStringLiteral("planner.groundplan"));
}

// ---- Mouse guide lines ----

int ViewNavigation::MouseLineGlyph(int type)
{
    return type == kMouseScaleLine ? kGlyphMouseScaleLine : kGlyphMouseFullLine;
}

void ViewNavigation::mnuMouseSkalaLinieClick(int type)
{
    const int chosen = type == kMouseScaleLine ? kMouseScaleLine : kMouseFullLine;
    m_plan.DrawLayer->MouseLineType = chosen;
    m_controls.SetMouseTypeGlyph(MouseLineGlyph(chosen));
    m_plan.Modified = true;
}

void ViewNavigation::tbMouseTypeClick()
{
    // Type 2 switches to 1, and any other stored value switches to 2.
    mnuMouseSkalaLinieClick(m_plan.DrawLayer->MouseLineType != kMouseFullLine ? kMouseFullLine : kMouseScaleLine);
    m_controls.ShowHelpPage(QStringLiteral("planner.view.mouse"));
}

// ---- Rotation view ----

int ViewNavigation::WrappedRotationPosition(int position)
{
    // Wraps a step past either end and is no modulo: -1 gives 359 and 361 gives 1, but -10 also
    // gives 359. Both 0 and 360 stay as they are.
    if (position < 0)
        return kRotationTurn - 1;
    if (position > kRotationTurn)
        return 1;
    return position;
}

void ViewNavigation::UpDownRotateClick()
{
    IPlanerWindow* window = Window();
    if (!window)
        return;
    // The position must be stored before the call below, which reads it back from the window.
    window->SetRotationPosition(WrappedRotationPosition(m_controls.RotationUpDownPosition()));
    TrackBarRotatingChange();
}

void ViewNavigation::TrackBarRotatingChange()
{
    IPlanerWindow* window = Window();
    if (!window)
        return;
    // Setting a position by hand ends the automatic rotation.
    window->SetRotateAutomatically(false);
    // The up-down follows the track bar.
    const int position = window->RotationPosition();
    window->SetRotationPosition(position);
    m_plan.DrawLayer->ViewAngle = position;
    Refresh();
}

void ViewNavigation::ToolButtonRotateAutmaticallyClick()
{
    Refresh();
}

void ViewNavigation::PlaceRotateTool(Controls::RotateSheet sheet)
{
    // Moves the tool only while it sits on the resized sheet. The difference aligns it to the
    // right edge: a sheet 800 wide and a tool 60 wide give a left of 740.
    if (m_controls.RotateToolSheet() == sheet)
        m_controls.SetRotateToolLeft(m_controls.RotateSheetWidth(sheet) - m_controls.RotateToolWidth());
}

void ViewNavigation::TabSheetRotateResize()
{
    PlaceRotateTool(Controls::TabSheetRotate);
}

void ViewNavigation::TabSheetRotationViewResize()
{
    PlaceRotateTool(Controls::TabSheetRotationView);
}

// ---- Help views ----

void ViewNavigation::pc3DHelpViewChange()
{
    // Indexed by tab number, so the order here must follow the order of the tabs.
    static const char* const kHelp[] = {"planner.view.4views.help", "planner.view.4views.rotation",
                                        "planner.view.4views.chart"};
    const int tab = m_controls.HelpViewTab();
    // A tab outside the table shows no help page, but the refresh below still applies.
    if (tab >= 0 && tab < int(std::size(kHelp)))
        m_controls.ShowHelpPage(QString::fromLatin1(kHelp[tab]));
    // While updates are locked, as during a crane activation, the redraw is skipped.
    if (!m_plan.UpdatesLocked)
        Refresh();
}

void ViewNavigation::tbCraneHelpViewClick(Controls::HelpViewButton sender)
{
    m_controls.SetHelpViewButtonDown(sender);
    Refresh();
    // Must follow SetHelpViewButtonDown, since it reads the button state that call sets.
    m_controls.SetHelpViewScaleButtonsEnabled(m_controls.CraneHelpViewDown());
    m_controls.ShowHelpPage(QStringLiteral("planner.helpview"));
}

void ViewNavigation::tbHelpViewEnlargeClick()
{
    const int scale = m_controls.MiniViewScale();
    // Stays at INT_MAX, where adding one would overflow.
    m_controls.SetMiniViewScale(scale == INT_MAX ? scale : scale + 1);
    Refresh();
    m_controls.RepaintMiniView();
    m_controls.ShowHelpPage(QStringLiteral("planner.helpview"));
}

void ViewNavigation::tbHelpViewReduceClick()
{
    const int scale = m_controls.MiniViewScale();
    // At scale 1 the click only beeps and the scale stays, so it never falls to 0 through this
    // handler.
    if (scale > kMiniViewScaleFloor)
        m_controls.SetMiniViewScale(scale - 1);
    else
        Beep();
    Refresh();
    m_controls.RepaintMiniView();
    m_controls.ShowHelpPage(QStringLiteral("planner.helpview"));
}

// ---- Right bar ----

void ViewNavigation::actShowRightBarExecute()
{
    m_controls.SetPropertyColumnShown(true);
    // The flags are the reverse of those in actHideRightBarExecute, so one action of the pair is
    // visible at a time.
    m_controls.SetRightBarActionsVisible(false, true);
}

void ViewNavigation::actHideRightBarExecute()
{
    m_controls.SetPropertyColumnShown(false);
    m_controls.SetRightBarActionsVisible(true, false);
}

Controls::PropertyHost ViewNavigation::PropertyHostFor(int formWidth)
{
    // A width of 1014 still gets PlannerPanel, 1013 gets PlannerPanel2.
    return formWidth >= kRightBarWidth ? Controls::PlannerPanel : Controls::PlannerPanel2;
}

void ViewNavigation::FormResize()
{
    const Controls::PropertyHost host = PropertyHostFor(m_controls.FormWidth());
    // Resizing can report many widths in a row, so the column moves only when the panel really
    // changes.
    if (m_controls.PropertyColumnHost() != host)
        m_controls.SetPropertyColumnHost(host);
}

// ---- 3D page ----

void ViewNavigation::actViewFrontExecute(Controls::ViewAction sender)
{
    m_controls.ShowActionHelp(sender);
    // Hidden for every view mode first and shown again at the end for the four-pane mode alone.
    m_controls.SetFourViewToolBarVisible(false);
    const ActionValue* row = Find(kViewModes, sender);
    if (!row || !m_plan.OpenGL)
        return;
    m_plan.OpenGL->SetStyle(row->value);
    m_controls.SetViewActionChecked(sender);
    if (sender == Controls::actView4)
        m_controls.SetFourViewToolBarVisible(true);
}

void ViewNavigation::actView4_3DExecute(Controls::ViewAction sender)
{
    m_controls.ShowActionHelp(sender);
    const ActionValue* row = Find(kQuarters, sender);
    if (!row || !m_plan.OpenGL)
        return;
    // The fourth quarter exists only in the four-pane style, so that is entered first, which also
    // shows its tool bar. When it is already set, the step is skipped.
    if (m_plan.OpenGL->GetStyle() != StyleFourPanes)
        actViewFrontExecute(Controls::actView4);
    m_plan.OpenGL->SetFourthPaneStyle(row->value);
    m_controls.SetViewActionChecked(sender);
}

void ViewNavigation::actViewStyleWireframeExecute()
{
    // Changes the draw mode alone and keeps the view mode; no refresh is asked for, as the 3D page
    // renders on idle.
    if (m_plan.OpenGL)
        m_plan.OpenGL->SetDrawMode(cGLParam::ModeWireframe);
}

void ViewNavigation::actViewStyleSolidExecute()
{
    if (m_plan.OpenGL)
        m_plan.OpenGL->SetDrawMode(cGLParam::ModeSolid);
}

void ViewNavigation::actViewStyleSolidAndWireframeExecute()
{
    if (m_plan.OpenGL)
        m_plan.OpenGL->SetDrawMode(cGLParam::ModeSolidAndWireframe);
}

} // namespace velmarond
