// View navigation and view options of the plan window on a real plan
// document: zoom per page and in the print preview, show all, the hand
// tool, grid, panorama, ground plan, mouse lines, the rotation view, the
// help views, the right bar and the 3D page's modes and styles. A recorder
// stands in for the window's controls.
#include "PlanerTestSupport.h"

#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranMeasurementsView.h"
#include "planner/ViewNavigation.h"
#include "platform/Beep.h"
#include "scene/ViewLayout.h"
#include "scene/cCamera.h"
#include "scene/cOpenGL.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/cImageStorage.h"

#include <QDir>
#include <QImage>
#include <optional>
#include <sys/stat.h>

namespace planertest {
namespace {

using velmarond::IViewNavigationControls;
using velmarond::ViewNavigation;
using Controls = IViewNavigationControls;

// What the navigation set on the window's controls.
class ControlsRecorder : public IViewNavigationControls
{
public:
    // The getters answer from the public fields below, which a test sets before it calls the
    // navigation. Most setters keep only the last value, while lists and counters keep what
    // happened over several calls.
    int MainNotebookPage() const override { return mainPage; }
    PreviewView PreviewViewChoice() const override { return previewView; }
    bool CtrlHeld() const override { return ctrl; }
    // Appends, so a test comparing the whole list has to clear it between cases.
    void ShowHelpPage(const QString& key) override { helps << key; }
    void ShowActionHelp(ViewAction action) override { actionHelps << action; }
    bool HandDown() const override { return handDown; }
    // Writes the field HandDown reads, so a button raised by the navigation is also seen as raised
    // by its next query.
    void SetHandDown(bool down) override { handDown = down; }
    void SetCraneViewsCursor(ViewCursor c) override { cursor = c; }
    // Only counted: the select action has no effect here, neither on the hand button nor on the
    // plan's tool.
    void ExecuteDrawSelect() override { ++drawSelects; }
    void SetGridMenuChecked(int mode) override { gridChecked = mode; }
    void SetGridGlyph(int image) override { gridGlyph = image; }
    void SetPanoramaGlyph(int image) override { panoramaGlyph = image; }
    void SetGroundPlanGlyph(int image) override { groundPlanGlyph = image; }
    void SetMouseTypeGlyph(int image) override { mouseGlyph = image; }
    void ExecuteGroundPlanAction(GroundPlanAction action) override { executed << action; }
    // One entry for each action, whatever the number of calls, so the map's size tells how many
    // different actions were set.
    void SetGroundPlanActionEnabled(GroundPlanAction action, bool on) override { enabled[action] = on; }
    bool ClipboardHasPicture() const override { return clipboardPicture; }
    int RotationUpDownPosition() const override { return upDown; }
    RotateSheet RotateToolSheet() const override { return rotateSheet; }
    int RotateToolWidth() const override { return 120; }
    // With the tool's width of 120 the two sheets lead to different left positions, 380 and 780,
    // which shows whose width was used.
    int RotateSheetWidth(RotateSheet sheet) const override { return sheet == TabSheetRotate ? 500 : 900; }
    void SetRotateToolLeft(int left) override { rotateLeft = left; }
    int HelpViewTab() const override { return helpTab; }
    void SetHelpViewButtonDown(HelpViewButton button) override { helpViewDown = button; }
    // Derived from the button last set, so the navigation must press the button before it asks;
    // otherwise it gets the answer for the previous one.
    bool CraneHelpViewDown() const override { return helpViewDown == CraneHelpView; }
    void SetHelpViewScaleButtonsEnabled(bool on) override { scaleButtonsEnabled = on; }
    int MiniViewScale() const override { return miniScale; }
    void SetMiniViewScale(int scale) override { miniScale = scale; }
    void RepaintMiniView() override { ++miniRepaints; }
    void SetPropertyColumnShown(bool shown) override { propertyShown = shown; }
    void SetRightBarActionsVisible(bool show, bool hide) override
    {
        showActionVisible = show;
        hideActionVisible = hide;
    }
    int FormWidth() const override { return formWidth; }
    PropertyHost PropertyColumnHost() const override { return host; }
    // Counts each call, even one that names the present host, so a needless move of the column
    // shows up.
    void SetPropertyColumnHost(PropertyHost h) override
    {
        host = h;
        ++hostChanges;
    }
    void SetFourViewToolBarVisible(bool visible) override { fourViewBar = visible; }
    void SetViewActionChecked(ViewAction action) override { checkedAction = action; }

    int mainPage = PagePlanner;
    PreviewView previewView = PreviewFront;
    bool ctrl = false;
    QStringList helps;
    QList<ViewAction> actionHelps;
    bool handDown = false;
    ViewCursor cursor = CursorDefault;
    int drawSelects = 0;
    // -1 here and in the glyphs below means never set, which lets a test prove that a refused
    // action left the button alone.
    int gridChecked = -1;
    int gridGlyph = -1;
    int panoramaGlyph = -1;
    int groundPlanGlyph = -1;
    int mouseGlyph = -1;
    QList<GroundPlanAction> executed;
    QMap<GroundPlanAction, bool> enabled;
    bool clipboardPicture = false;
    int upDown = 0;
    RotateSheet rotateSheet = TabSheetRotate;
    int rotateLeft = -1;
    int helpTab = 0;
    HelpViewButton helpViewDown = CraneLoadGrid;
    bool scaleButtonsEnabled = true;
    int miniScale = 5;
    int miniRepaints = 0;
    bool propertyShown = true;
    // The two flags start as they are while the column is shown: hiding is offered, showing is
    // not.
    bool showActionVisible = false;
    bool hideActionVisible = true;
    // Wide enough for the first panel, so the width agrees with the host the recorder starts with.
    int formWidth = 1200;
    PropertyHost host = PlannerPanel;
    int hostChanges = 0;
    bool fourViewBar = false;
    ViewAction checkedAction = actView3D;
};

// Joins the navigation to a real plan, the recording window of the base class and the recorded
// controls. A test sets the page and fields, calls a handler and then reads all three.
class ViewNavigationTest : public PlanerTest
{
protected:
    void SetUp() override
    {
        PlanerTest::SetUp();
        window.pageCount = 8;
        // The beep handler is shared by the whole program and this one captures the fixture. The
        // previous handler is kept and put back in TearDown, or a later beep would call into a
        // destroyed object.
        previousBeep = velmarond::SetBeepHandler([this] { ++beeps; });
        // Built only now because it needs the plan, hence the optional.
        nav.emplace(*plan, controls);
    }
    void TearDown() override { velmarond::SetBeepHandler(previousBeep); }

    void ShowPage(int page) { window.pageIndex = page; }
    // The measurements page needs a crane, so one is added if the plan has none. The reference
    // belongs to the active crane and must not be used after that crane is gone.
    cKranMeasurementsView& ActiveSketch()
    {
        // EXPECT and not ASSERT, as ASSERT returns without a value and so cannot stand in a
        // function that returns a reference.
        if (plan->Cranes->GetActiveCrane() == nullptr)
            EXPECT_TRUE(plan->Cranes->AddCrane(1, -1));
        return *plan->Cranes->GetActiveCrane()->GetMeasurementsView();
    }
    // The picture's size and colour do not matter: the ground plan button and menu go by whether
    // an image is stored under this name.
    void StoreGroundPlan()
    {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::green);
        ASSERT_TRUE(plan->ImageStorage->Add(QLatin1String(cBackgroundPicture::kGroundPlanName), picture));
    }

    ControlsRecorder controls;
    std::optional<ViewNavigation> nav;
    int beeps = 0;
    velmarond::BeepHandler previousBeep;
};

// ---- Zoom ----

TEST_F(ViewNavigationTest, ZoomStepsTheGridDimensionOnEvery2DPage)
{
    struct Case
    {
        int page;
        bool in;
        bool ctrl;
        int from;
        int to;
    };
    // Zooming in makes the dimension smaller, by 2 or with Ctrl by 20, and never below 2: 21 - 20
    // = 1 becomes 2, and so does a start of -7. Zooming out stops at INT_MAX instead of
    // overflowing: INT_MAX - 5 + 20 gives INT_MAX.
    const Case cases[] = {
        {0, true, false, 3, 2},   {1, true, false, 2, 2},   {2, true, true, 25, 5},
        {3, true, true, 21, 2},   {4, true, false, 30, 28}, {0, false, false, 30, 32},
        {4, false, true, 30, 50}, {2, true, false, -7, 2},  {0, false, true, INT_MAX - 5, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " from " << c.from);
        ShowPage(c.page);
        controls.ctrl = c.ctrl;
        window.gridDimension = c.from;
        plan->Modified = false;
        window.refreshes = 0;
        controls.helps.clear();
        c.in ? nav->tbZoomInClick() : nav->tbZoomOutClick();
        EXPECT_EQ(window.gridDimension, c.to);
        // Holds at the limits too: the step from 2 to 2 still refreshes, marks the plan and shows
        // its help.
        EXPECT_EQ(window.refreshes, 1);
        EXPECT_TRUE(plan->Modified);
        EXPECT_EQ(controls.helps, QStringList{c.in ? "planner.view.zoomin" : "planner.view.zoomout"});
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(ViewNavigationTest, TheLoadChartPageBeepsYetMarksThePlanModified)
{
    ShowPage(ViewNavigation::kPageLoadChart);
    nav->tbZoomInClick();
    EXPECT_EQ(beeps, 1);
    // 30 is the value the window starts with, so the chart page has not touched it.
    EXPECT_EQ(window.gridDimension, 30);
    EXPECT_EQ(window.refreshes, 0);
    EXPECT_TRUE(plan->Modified);
    EXPECT_EQ(controls.helps, QStringList{"planner.view.zoomin"});
}

TEST_F(ViewNavigationTest, MeasurementsZoomStepsByHalfAMetreOrItsFeetDownToTheFloor)
{
    struct Case
    {
        int unit;
        bool in;
        double from;
        double to;
    };
    const double feet = 3.28084;
    // Steps of 0.5 m with a floor of 2 m, both converted when the unit is feet. 2.3 - 0.5 = 1.8
    // becomes 2.0; in feet 7 - 1.64042 = 5.35958 lies below the floor of 6.56168 and becomes that.
    const Case cases[] = {
        {0, true, 2.3, 2.0},          {0, true, 2.0, 2.0},
        {0, true, 5.0, 4.5},          {0, false, 2.0, 2.5},
        {1, true, 10.0, 10.0 - 0.5 * feet}, {1, true, 7.0, 2.0 * feet},
        {1, false, 7.0, 7.0 + 0.5 * feet},
    };
    ShowPage(ViewNavigation::kPageMeasurements);
    cKranMeasurementsView& sketch = ActiveSketch();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " from " << c.from);
        // Changed between clicks on the same navigation object, so the unit has to be read at each
        // click and not once at construction.
        applicationUnit = c.unit;
        sketch.Zoom = c.from;
        window.refreshes = 0;
        c.in ? nav->tbZoomInClick() : nav->tbZoomOutClick();
        EXPECT_NEAR(sketch.Zoom, c.to, 1e-9);
        EXPECT_EQ(window.refreshes, 1);
    }
    // The sketch has a zoom of its own; the grid dimension of the 2D pages stays at its starting
    // value.
    EXPECT_EQ(window.gridDimension, 30);
}

TEST_F(ViewNavigationTest, On3DPageZoomMovesTheCameraWithoutARefresh)
{
    ShowPage(ViewNavigation::kPage3D);
    // A copy, taken before the click, because the camera's own vector is changed by it.
    const cVector3D eye = plan->OpenGL->GetCamera()->LookEye;
    nav->tbZoomInClick();
    // Asks only that the eye moved along z, not how far or in which direction.
    EXPECT_NE(plan->OpenGL->GetCamera()->LookEye.z, eye.z);
    EXPECT_EQ(window.refreshes, 0);
    EXPECT_TRUE(plan->Modified);
    EXPECT_EQ(window.gridDimension, 30);
}

// The print preview zooms by the view chosen there, whatever page shows.
TEST_F(ViewNavigationTest, ThePrintPreviewZoomsByItsChosenView)
{
    struct Case
    {
        Controls::PreviewView view;
        int grid;
        double sketchZoom;
        bool cameraMoved;
        int refreshes;
        int beeps;
    };
    // The three kinds of plan view share the grid dimension, 30 to 28, and the measurements use
    // the sketch's zoom, 5.0 to 4.5. The 3D view is refreshed here, unlike on the 3D page itself,
    // and the chart only beeps.
    const Case cases[] = {
        {Controls::PreviewFront, 28, 5.0, false, 1, 0},
        {Controls::PreviewRotation, 28, 5.0, false, 1, 0},
        {Controls::PreviewThreeViews, 28, 5.0, false, 1, 0},
        {Controls::PreviewMeasurements, 30, 4.5, false, 1, 0},
        {Controls::Preview3D, 30, 5.0, true, 1, 0},
        {Controls::PreviewChart, 30, 5.0, false, 0, 1},
    };
    controls.mainPage = Controls::PagePrintPreview;
    // The page behind the preview is the one that would beep, so a zoom that works can only come
    // from the view chosen in the preview.
    ShowPage(ViewNavigation::kPageLoadChart);
    cKranMeasurementsView& sketch = ActiveSketch();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.view));
        controls.previewView = c.view;
        window.gridDimension = 30;
        sketch.Zoom = 5.0;
        // Reset puts the eye back to z = 40, the value the check below compares with; without it a
        // camera moved by one case would count as moved in the next.
        plan->OpenGL->GetCamera()->Reset();
        window.refreshes = 0;
        beeps = 0;
        plan->Modified = false;
        nav->tbZoomInClick();
        EXPECT_EQ(window.gridDimension, c.grid);
        EXPECT_DOUBLE_EQ(sketch.Zoom, c.sketchZoom);
        EXPECT_EQ(plan->OpenGL->GetCamera()->LookEye.z != 40.0, c.cameraMoved);
        EXPECT_EQ(window.refreshes, c.refreshes);
        EXPECT_EQ(beeps, c.beeps);
        EXPECT_TRUE(plan->Modified);
    }
}

TEST_F(ViewNavigationTest, ShowAllCentresTheViewsButOnThe3DPageResetsTheCamera)
{
    plan->ViewOffset = cVector3D(10.0, -5.0, 3.0);
    plan->OpenGL->GetCamera()->LookEye = cVector3D(1.0, 2.0, 3.0);
    // Offset and camera are both displaced beforehand, so each half of the test shows which one
    // was reset and which one was left.
    ShowPage(ViewNavigation::kPage3D);
    nav->tbZoomAllClick();
    EXPECT_EQ(plan->OpenGL->GetCamera()->LookEye.z, 40.0);
    EXPECT_EQ(plan->ViewOffset.x, 10.0);
    // Resetting the camera is not a change to the plan: no mark, no refresh and no help, in
    // contrast to centring on the 2D page below.
    EXPECT_FALSE(plan->Modified);
    EXPECT_EQ(window.refreshes, 0);
    EXPECT_TRUE(controls.helps.isEmpty());

    ShowPage(0);
    nav->tbZoomAllClick();
    EXPECT_EQ(plan->ViewOffset.x, 0.0);
    EXPECT_EQ(plan->ViewOffset.y, 0.0);
    EXPECT_EQ(plan->ViewOffset.z, 0.0);
    EXPECT_TRUE(plan->Modified);
    EXPECT_EQ(window.refreshes, 1);
    EXPECT_EQ(controls.helps, QStringList{"planner.view.center"});
}

// ---- Hand tool ----

TEST_F(ViewNavigationTest, HandButtonDownIsTheHandToolUpTheSelectTool)
{
    controls.handDown = true;
    nav->tbHandClick();
    EXPECT_EQ(plan->Tool, ViewNavigation::kToolHand);
    EXPECT_EQ(controls.cursor, Controls::CursorHandPoint);
    EXPECT_EQ(controls.helps, QStringList{"planner.view.move"});
    EXPECT_EQ(controls.drawSelects, 0);

    // With the button up the handler runs the select action instead of setting a tool itself, so
    // the recorder's count is what proves it.
    controls.handDown = false;
    nav->tbHandClick();
    EXPECT_EQ(controls.drawSelects, 1);
}

TEST_F(ViewNavigationTest, ReleasingSpaceEndsATemporaryHandOtherKeysDoNothing)
{
    controls.handDown = true;
    nav->tbHandClick();
    nav->KranViewFrontKeyUp('A');
    EXPECT_TRUE(controls.handDown);
    EXPECT_EQ(controls.drawSelects, 0);
    // The test never raises the button, so the check after this shows that the navigation did it,
    // together with one run of the select action.
    nav->KranViewFrontKeyUp(ViewNavigation::kKeySpace);
    EXPECT_FALSE(controls.handDown);
    EXPECT_EQ(controls.drawSelects, 1);
}

// ---- Grid ----

TEST_F(ViewNavigationTest, GridMenuSetsTheModeItsGlyphAndItsCheck)
{
    // Indexed by the mode: 0 has glyph 56, 1 has glyph 0 and 2 has glyph 55. Glyph 0 is a real
    // image here, which is why the recorder uses -1 for "not set".
    const int glyphs[] = {56, 0, 55};
    for (int mode : {2, 0, 1}) {
        SCOPED_TRACE(mode);
        plan->Modified = false;
        window.refreshes = 0;
        nav->mnuGridNoneClick(mode);
        EXPECT_EQ(plan->DrawLayer->GridMode, mode);
        EXPECT_EQ(controls.gridChecked, mode);
        EXPECT_EQ(controls.gridGlyph, glyphs[mode]);
        EXPECT_TRUE(plan->Modified);
        EXPECT_EQ(window.refreshes, 1);
    }
    // The menu shows no help page; the grid button in the next test does so at each click.
    EXPECT_TRUE(controls.helps.isEmpty());
}

TEST_F(ViewNavigationTest, GridButtonCyclesNonePointsLines)
{
    plan->DrawLayer->GridMode = 0;
    QList<int> modes;
    QList<int> glyphs;
    // Four clicks from mode 0 cover the whole cycle and the step back to its start: 1, 2, 0, 1.
    for (int i = 0; i < 4; ++i) {
        nav->tbGridClick();
        modes << plan->DrawLayer->GridMode;
        glyphs << controls.gridGlyph;
    }
    EXPECT_EQ(modes, (QList<int>{1, 2, 0, 1}));
    EXPECT_EQ(glyphs, (QList<int>{0, 55, 56, 0}));
    EXPECT_EQ(controls.helps.count(QStringLiteral("planner.view.grid")), 4);
    EXPECT_TRUE(plan->Modified);
}

// ---- Panorama and ground plan ----

TEST_F(ViewNavigationTest, PanoramaButtonTogglesWithoutMarkingThePlan)
{
    plan->BackgroundPicture->SetVisible(false);
    nav->mnuBackgroundPicClick();
    EXPECT_TRUE(plan->BackgroundPicture->GetVisible());
    EXPECT_EQ(controls.panoramaGlyph, 66);
    nav->mnuBackgroundPicClick();
    EXPECT_FALSE(plan->BackgroundPicture->GetVisible());
    EXPECT_EQ(controls.panoramaGlyph, 56);
    // Showing or hiding the panorama redraws the view but does not count as an edit, whereas
    // picking a picture does.
    EXPECT_FALSE(plan->Modified);
    EXPECT_EQ(window.refreshes, 2);
    EXPECT_EQ(controls.helps.count(QStringLiteral("planner.view.panorama")), 2);
}

TEST_F(ViewNavigationTest, PickingAPanoramaPictureLoadsAndShowsIt)
{
    const QString folder = plan->BackgroundPicture->GetBackgroundFolder();
    QImage picture(6, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The name is put straight after the folder, so the folder's path has to end in a separator.
    // The menu caption used below is the file's name without ".jpg".
    ASSERT_TRUE(picture.save(folder + QStringLiteral("Harbour.jpg"), "JPG"));
    plan->BackgroundPicture->SetVisible(false);

    EXPECT_TRUE(nav->mnuPicFileDummyClick(QStringLiteral("Harbour")));
    EXPECT_TRUE(plan->BackgroundPicture->GetVisible());
    EXPECT_EQ(controls.panoramaGlyph, 66);
    // The unusual size of 6 by 3 identifies the picture: it was copied into the plan's storage
    // under the panorama's name.
    EXPECT_EQ(plan->ImageStorage->Get(QLatin1String(cBackgroundPicture::kPanoramaName)).Picture.size(),
              QSize(6, 3));
    EXPECT_TRUE(plan->Modified);
    EXPECT_EQ(window.refreshes, 1);
}

TEST_F(ViewNavigationTest, APanoramaPictureThatCannotBeLoadedBeepsAndChangesNothing)
{
    plan->BackgroundPicture->SetVisible(false);
    // The first caption names a picture this test never made, the second leads out of the
    // background folder. Both are refused with one beep each.
    for (const QString& caption : {QStringLiteral("Nowhere"), QStringLiteral("../Harbour")}) {
        EXPECT_FALSE(nav->mnuPicFileDummyClick(caption));
    }
    EXPECT_EQ(beeps, 2);
    EXPECT_FALSE(plan->BackgroundPicture->GetVisible());
    EXPECT_EQ(controls.panoramaGlyph, -1);
    EXPECT_FALSE(plan->Modified);
    EXPECT_EQ(window.refreshes, 0);
}

TEST_F(ViewNavigationTest, PanoramaListLeavesOutGroundPlanVariantsInAnyCase)
{
    QTemporaryDir user;
    QTemporaryDir shared;
    // Makes empty files, which is enough since the list is expected to go by names and not to need
    // a readable picture.
    const auto touch = [](const QTemporaryDir& d, const char* name) {
        QFile file(d.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    for (const char* name : {"Site.jpg", "Site.top.jpg", "Site2.TOP.JPG"})
        touch(user, name);
    // The folder is passed with its closing slash. "Site2" appears nowhere, because its only file
    // is a ground plan variant.
    EXPECT_EQ(ViewNavigation::PanoramaNames({user.path() + "/"}), QStringList{"Site"});

    // A folder or a pipe of a picture's name is no picture (reading a pipe
    // would wait for ever).
    ASSERT_TRUE(QDir(user.path()).mkdir(QStringLiteral("Folder.jpg")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(user.filePath(QStringLiteral("Pipe.jpg"))).constData(), 0600), 0);
    touch(user, "notes.txt");
    // "Site.jpg" now lies in both folders and must be listed once.
    for (const char* name : {"Site.jpg", "Bay.jpg", "Bay.Top.jpg"})
        touch(shared, name);
    // Names follow the order of the folders, so "Site" stands before "Bay"; the folder that does
    // not exist adds nothing and is no error.
    EXPECT_EQ(ViewNavigation::PanoramaNames({user.path() + "/", shared.path() + "/", "/no/such/folder/"}),
              (QStringList{"Site", "Bay"}));
}

TEST_F(ViewNavigationTest, GroundPlanButtonOpensTheDialogUntilThereIsAGroundPlan)
{
    nav->tbEditGroundPlanClick();
    // Without a stored ground plan the click only opens the dialog: visibility, the modified mark
    // and the refresh count stay as they were.
    EXPECT_EQ(controls.executed, QList<Controls::GroundPlanAction>{Controls::GroundplanEdit});
    EXPECT_FALSE(plan->BackgroundPicture->GetTopVisible());
    EXPECT_FALSE(plan->Modified);
    EXPECT_EQ(window.refreshes, 0);

    StoreGroundPlan();
    nav->tbEditGroundPlanClick();
    EXPECT_TRUE(plan->BackgroundPicture->GetTopVisible());
    EXPECT_EQ(controls.groundPlanGlyph, 96);
    nav->tbEditGroundPlanClick();
    EXPECT_FALSE(plan->BackgroundPicture->GetTopVisible());
    EXPECT_EQ(controls.groundPlanGlyph, 97);
    // Still the one run from the first click: once a ground plan is stored the button just
    // switches it on (glyph 96) and off (glyph 97).
    EXPECT_EQ(controls.executed.size(), 1);
    EXPECT_TRUE(plan->Modified);
    EXPECT_EQ(window.refreshes, 2);
}

TEST_F(ViewNavigationTest, GroundPlanMenuOffersInsertsWithoutAGroundPlanAndEditWithOne)
{
    struct Case
    {
        bool groundPlan;
        bool clipboard;
        bool edit, file, clip, twain;
    };
    // The case with a ground plan has to come last, as the stored picture stays in the plan for
    // the rest of the loop. There even a picture on the clipboard does not enable the insert.
    const Case cases[] = {
        {false, false, false, true, false, true},
        {false, true, false, true, true, true},
        {true, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groundPlan << c.clipboard);
        if (c.groundPlan)
            StoreGroundPlan();
        controls.clipboardPicture = c.clipboard;
        // Emptied so that the size of 4 below proves each opening of the menu sets all four
        // actions and relies on no earlier state.
        controls.enabled.clear();
        nav->popGroundPlanEditPopup();
        EXPECT_EQ(controls.enabled.value(Controls::GroundplanEdit), c.edit);
        EXPECT_EQ(controls.enabled.value(Controls::GroundplanFromFile), c.file);
        EXPECT_EQ(controls.enabled.value(Controls::GroundplanFromClipboard), c.clip);
        EXPECT_EQ(controls.enabled.value(Controls::GroundplanFromTwain), c.twain);
        EXPECT_EQ(controls.enabled.size(), 4);
    }
    EXPECT_EQ(controls.helps.count(QStringLiteral("planner.groundplan")), 3);
}

// ---- Mouse lines ----

TEST_F(ViewNavigationTest, MouseLineMenuAndButton)
{
    nav->mnuMouseSkalaLinieClick(2);
    EXPECT_EQ(plan->DrawLayer->MouseLineType, 2);
    EXPECT_EQ(controls.mouseGlyph, 64);
    nav->mnuMouseSkalaLinieClick(1);
    EXPECT_EQ(plan->DrawLayer->MouseLineType, 1);
    EXPECT_EQ(controls.mouseGlyph, 63);
    EXPECT_TRUE(plan->Modified);
    EXPECT_TRUE(controls.helps.isEmpty());

    nav->tbMouseTypeClick();
    EXPECT_EQ(plan->DrawLayer->MouseLineType, 2);
    // A type the button does not know: it goes to 2, just as from 1, and only 2 leads back to 1.
    plan->DrawLayer->MouseLineType = 7;
    nav->tbMouseTypeClick();
    EXPECT_EQ(plan->DrawLayer->MouseLineType, 2);
    EXPECT_EQ(controls.mouseGlyph, 64);
    nav->tbMouseTypeClick();
    EXPECT_EQ(plan->DrawLayer->MouseLineType, 1);
    // Three clicks on the button, three help pages; the two menu choices before gave none.
    EXPECT_EQ(controls.helps.count(QStringLiteral("planner.view.mouse")), 3);
    EXPECT_EQ(window.refreshes, 0);
}

// ---- Rotation view ----

TEST_F(ViewNavigationTest, RotationUpDownWrapsAndTurnsTheView)
{
    // The control may run one step past either end: -1 becomes 359 and 361 becomes 1. 360 is left
    // as it is and not turned into 0.
    const int cases[][2] = {{-1, 359}, {361, 1}, {360, 360}, {0, 0}, {45, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        controls.upDown = c[0];
        // Switched on again for each case, so each click has to stop the automatic rotation
        // itself.
        window.rotateAutomatically = true;
        window.refreshes = 0;
        nav->UpDownRotateClick();
        EXPECT_EQ(window.rotationPosition, c[1]);
        EXPECT_EQ(plan->DrawLayer->ViewAngle, c[1]);
        EXPECT_FALSE(window.rotateAutomatically);
        EXPECT_EQ(window.refreshes, 1);
    }
}

TEST_F(ViewNavigationTest, MovingTheTrackBarStopsTheAutomaticRotation)
{
    // The track bar's position is read from the window, so the test sets it there and passes
    // nothing to the handler.
    window.rotationPosition = 200;
    window.rotateAutomatically = true;
    nav->TrackBarRotatingChange();
    EXPECT_EQ(plan->DrawLayer->ViewAngle, 200.0);
    EXPECT_FALSE(window.rotateAutomatically);
    EXPECT_EQ(window.refreshes, 1);
    nav->ToolButtonRotateAutmaticallyClick();
    EXPECT_EQ(window.refreshes, 2);
}

TEST_F(ViewNavigationTest, TheRotationToolKeepsToTheRightEdgeOfTheSheetItLiesOn)
{
    controls.rotateSheet = Controls::TabSheetRotationView;
    nav->TabSheetRotateResize();
    // The tool lies on the other sheet, so a resize of this one must not move it and the recorder
    // keeps its -1.
    EXPECT_EQ(controls.rotateLeft, -1);
    nav->TabSheetRotationViewResize();
    EXPECT_EQ(controls.rotateLeft, 900 - 120);
    controls.rotateSheet = Controls::TabSheetRotate;
    nav->TabSheetRotateResize();
    EXPECT_EQ(controls.rotateLeft, 500 - 120);
}

// ---- Help views ----

TEST_F(ViewNavigationTest, HelpViewTabsShowTheirHelpAndRefreshUnlessLocked)
{
    // Indexed by the tab, 0 to 2.
    const char* const keys[] = {"planner.view.4views.help", "planner.view.4views.rotation",
                                "planner.view.4views.chart"};
    for (int tab = 0; tab < 3; ++tab) {
        controls.helpTab = tab;
        controls.helps.clear();
        nav->pc3DHelpViewChange();
        EXPECT_EQ(controls.helps, QStringList{keys[tab]});
    }
    EXPECT_EQ(window.refreshes, 3);
    // A tab without an entry in the keys, and with updates locked: the call shows no help and the
    // count stays at the 3 refreshes of the loop.
    controls.helpTab = 3;
    controls.helps.clear();
    plan->UpdatesLocked = true;
    nav->pc3DHelpViewChange();
    EXPECT_TRUE(controls.helps.isEmpty());
    EXPECT_EQ(window.refreshes, 3);
}

TEST_F(ViewNavigationTest, MiniViewScaleButtonsWorkOnlyOnTheCraneHelpView)
{
    nav->tbCraneHelpViewClick(Controls::CraneHelpView);
    EXPECT_TRUE(controls.scaleButtonsEnabled);
    nav->tbCraneHelpViewClick(Controls::CraneLoadGrid);
    EXPECT_EQ(controls.helpViewDown, Controls::CraneLoadGrid);
    // The recorder starts with the buttons enabled, so this is the check that shows them being
    // switched off.
    EXPECT_FALSE(controls.scaleButtonsEnabled);
    EXPECT_EQ(window.refreshes, 2);
    EXPECT_EQ(controls.helps.count(QStringLiteral("planner.helpview")), 2);
}

TEST_F(ViewNavigationTest, MiniViewScaleStepsByOneAndNeverBelowOne)
{
    controls.miniScale = 2;
    nav->tbHelpViewEnlargeClick();
    EXPECT_EQ(controls.miniScale, 3);
    nav->tbHelpViewReduceClick();
    nav->tbHelpViewReduceClick();
    EXPECT_EQ(controls.miniScale, 1);
    EXPECT_EQ(beeps, 0);
    // At 1 already: the scale stays and a beep answers, yet the mini view is repainted and the
    // window refreshed as after a real step, which makes four of each.
    nav->tbHelpViewReduceClick();
    EXPECT_EQ(controls.miniScale, 1);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(controls.miniRepaints, 4);
    EXPECT_EQ(window.refreshes, 4);
}

// ---- Right bar ----

TEST_F(ViewNavigationTest, RightBarHidesAndShowsWithTheOtherActionOffered)
{
    nav->actHideRightBarExecute();
    EXPECT_FALSE(controls.propertyShown);
    EXPECT_TRUE(controls.showActionVisible);
    EXPECT_FALSE(controls.hideActionVisible);
    nav->actShowRightBarExecute();
    EXPECT_TRUE(controls.propertyShown);
    EXPECT_FALSE(controls.showActionVisible);
    EXPECT_TRUE(controls.hideActionVisible);
}

TEST_F(ViewNavigationTest, ThePropertyColumnMovesToTheSecondPanelBelow1014Pixels)
{
    const struct
    {
        int width;
        Controls::PropertyHost host;
        // A running total over the cases, so their order matters: 1013 moves the column, 800 finds
        // it already there, and 1400 moves it back as the second change.
        int changes;
    } cases[] = {{1014, Controls::PlannerPanel, 0}, {1013, Controls::PlannerPanel2, 1},
                 {800, Controls::PlannerPanel2, 1}, {1400, Controls::PlannerPanel, 2}};
    for (const auto& c : cases) {
        controls.formWidth = c.width;
        nav->FormResize();
        EXPECT_EQ(controls.host, c.host) << c.width;
        EXPECT_EQ(controls.hostChanges, c.changes) << c.width;
    }
}

// ---- 3D page ----

TEST_F(ViewNavigationTest, ViewModeActionsSetTheModeAndOnlyFourViewsShowsItsToolBar)
{
    const struct
    {
        Controls::ViewAction action;
        int mode;
    } cases[] = {{Controls::actViewFront, velmarond::StyleFront},
                 {Controls::actViewLeft, velmarond::StyleSide},
                 {Controls::actViewTop, velmarond::StyleTop},
                 {Controls::actView4, velmarond::StyleFourPanes},
                 {Controls::actView3D, velmarond::StylePerspective},
                 {Controls::actViewRotation, velmarond::StyleRotating}};
    for (const auto& c : cases) {
        // Shown before each case, so the other modes must hide the bar actively and not merely
        // leave it hidden.
        controls.fourViewBar = true;
        controls.actionHelps.clear();
        nav->actViewFrontExecute(c.action);
        EXPECT_EQ(plan->OpenGL->GetStyle(), c.mode);
        EXPECT_EQ(controls.fourViewBar, c.action == Controls::actView4);
        EXPECT_EQ(controls.checkedAction, c.action);
        EXPECT_EQ(controls.actionHelps, QList<Controls::ViewAction>{c.action});
    }
    controls.fourViewBar = true;
    // A drawing style and not a view mode: the tool bar is hidden, but the view keeps the rotating
    // mode set by the last case above.
    nav->actViewFrontExecute(Controls::actViewStyleSolid);
    EXPECT_FALSE(controls.fourViewBar);
    EXPECT_EQ(plan->OpenGL->GetStyle(), velmarond::StyleRotating);
    EXPECT_EQ(window.refreshes, 0);
    EXPECT_FALSE(plan->Modified);
}

TEST_F(ViewNavigationTest, AQuarterActionSwitchesToFourViewsFirst)
{
    // Starts outside the four views, so that the switch made by the quarter action can be seen.
    nav->actViewFrontExecute(Controls::actView3D);
    controls.actionHelps.clear();
    nav->actView4_3DExecute(Controls::actView4_Rotation);
    EXPECT_EQ(plan->OpenGL->GetStyle(), velmarond::StyleFourPanes);
    EXPECT_EQ(plan->OpenGL->GetFourthPaneStyle(), velmarond::StyleRotating);
    EXPECT_TRUE(controls.fourViewBar);
    // The quarter's own help comes first, then that of the four views, which the handler switches
    // to on the way.
    EXPECT_EQ(controls.actionHelps, (QList<Controls::ViewAction>{Controls::actView4_Rotation, Controls::actView4}));

    controls.actionHelps.clear();
    nav->actView4_3DExecute(Controls::actView4_3D);
    EXPECT_EQ(plan->OpenGL->GetFourthPaneStyle(), velmarond::StylePerspective);
    // The four views are already on, so no second switch takes place and only the quarter's own
    // help is shown.
    EXPECT_EQ(controls.actionHelps, QList<Controls::ViewAction>{Controls::actView4_3D});
    EXPECT_EQ(controls.checkedAction, Controls::actView4_3D);
}

// The style goes into the plan file as "Style" and comes back checked.
TEST_F(ViewNavigationTest, ViewStyleIsStoredWithThePlanAndCheckedOnOpening)
{
    const struct
    {
        void (ViewNavigation::*execute)();
        int style;
    } cases[] = {{&ViewNavigation::actViewStyleWireframeExecute, 0},
                 {&ViewNavigation::actViewStyleSolidExecute, 1},
                 {&ViewNavigation::actViewStyleSolidAndWireframeExecute, 2}};
    // Gives the plan sample crane 1 before anything is saved.
    ASSERT_EQ(plan->LoadFromFile(QString(), 1, -1).outcome, velmarond::PlanLoadResult::NewPlan);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        ((*nav).*c.execute)();
        EXPECT_EQ(plan->OpenGL->GetDrawMode(), c.style);
        const QString path = PathOf(QStringLiteral("style%1.plan").arg(c.style));
        ASSERT_EQ(plan->SaveToFile(path), velmarond::PlanSaveResult::Saved);
        // Looks for the attribute in the raw bytes, so a file that reads back correctly but stores
        // the style under another name fails too.
        EXPECT_TRUE(ReadFile(path).contains(QStringLiteral("Style=\"%1\"").arg(c.style).toUtf8()));

        // A recorder of its own, so the checked style can only come from opening the file and not
        // from the action run on the first plan.
        PlanerWindowRecorder reopened;
        std::unique_ptr<cPlaner> copy = NewPlan(&reopened);
        ASSERT_EQ(copy->LoadFromFile(path).outcome, velmarond::PlanLoadResult::Read);
        EXPECT_EQ(copy->OpenGL->GetDrawMode(), c.style);
        EXPECT_EQ(reopened.checkedStyle, c.style);
    }
}

} // namespace
} // namespace planertest
