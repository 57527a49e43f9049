#pragma once
// The plan window's controls that view navigation and the view options read
// and set: the main notebook and the print preview's view choice, the zoom,
// grid, hand, mouse-line, panorama and ground-plan buttons with their
// glyphs, the rotation view's up-down and tool panel, the help-view tabs of
// the four-view page, the mini help view, the right-hand property column and
// the 3D page's four-view tool bar. Controls the plan document already
// reaches through IPlanerWindow (view page, grid dimension, rotation track
// bar, automatic rotation, refresh) are read there. The window implements
// it; tests implement it with a recorder.
#include <QString>

namespace velmarond {

class IViewNavigationControls
{
public:
    // The pages of the main notebook.
    enum MainPage { PagePlanner = 0, PagePrintPreview = 1 };
    // The view radio buttons of the print preview.
    enum PreviewView { PreviewFront, PreviewLeft, PreviewTop, PreviewRotation, PreviewThreeViews,
                       PreviewMeasurements, Preview3D, PreviewChart };
    // The two buttons of the mini help view's source.
    enum HelpViewButton { CraneHelpView, CraneLoadGrid };
    // The two sheets the rotation tool panel can lie on.
    enum RotateSheet { TabSheetRotate, TabSheetRotationView };
    // The two panels the property column can lie on.
    enum PropertyHost { PlannerPanel, PlannerPanel2 };
    // The ground-plan actions.
    enum GroundPlanAction { GroundplanEdit, GroundplanFromFile, GroundplanFromClipboard,
                            GroundplanFromTwain };
    // The view-mode, quarter and view-style actions of the 3D page.
    enum ViewAction { actViewFront, actViewLeft, actViewTop, actView4, actView3D, actViewRotation,
                      actView4_3D, actView4_Rotation, actViewStyleWireframe, actViewStyleSolid,
                      actViewStyleSolidAndWireframe };
    // The cursors of the six crane views.
    enum ViewCursor { CursorDefault, CursorHandPoint };

    virtual ~IViewNavigationControls() = default;

    virtual int MainNotebookPage() const = 0;
    virtual PreviewView PreviewViewChoice() const = 0;
    // Whether the Ctrl key is held now (the keyboard state, not an event's).
    virtual bool CtrlHeld() const = 0;

    // The help pane shows the page of a key, or the help of an action.
    virtual void ShowHelpPage(const QString& key) = 0;
    virtual void ShowActionHelp(ViewAction action) = 0;

    // The hand button and the six crane views' cursor.
    virtual bool HandDown() const = 0;
    virtual void SetHandDown(bool down) = 0;
    virtual void SetCraneViewsCursor(ViewCursor cursor) = 0;
    // Executes the select-tool action.
    virtual void ExecuteDrawSelect() = 0;

    // The grid menu item of a grid mode checked; the glyph of tbGrid and
    // tbPreviewGrid.
    virtual void SetGridMenuChecked(int mode) = 0;
    virtual void SetGridGlyph(int image) = 0;
    // The glyph of mnuBackgroundPic, tbBackgroundPics and tbBackgroundpicPreview.
    virtual void SetPanoramaGlyph(int image) = 0;
    // The glyph of tbEditGroundPlan.
    virtual void SetGroundPlanGlyph(int image) = 0;
    // The glyph of tbMouseType.
    virtual void SetMouseTypeGlyph(int image) = 0;

    // Ground-plan actions: executed, and enabled for the drop-down menu.
    virtual void ExecuteGroundPlanAction(GroundPlanAction action) = 0;
    virtual void SetGroundPlanActionEnabled(GroundPlanAction action, bool enabled) = 0;
    // Whether the clipboard holds a bitmap, a metafile picture or an
    // enhanced metafile.
    virtual bool ClipboardHasPicture() const = 0;

    // The rotation view's up-down as the user left it (before wrapping).
    virtual int RotationUpDownPosition() const = 0;
    // The rotation tool panel: the sheet it lies on, its width, its left.
    virtual RotateSheet RotateToolSheet() const = 0;
    virtual int RotateToolWidth() const = 0;
    virtual int RotateSheetWidth(RotateSheet sheet) const = 0;
    virtual void SetRotateToolLeft(int left) = 0;

    // The page shown by the four-view page's help-view tabs.
    virtual int HelpViewTab() const = 0;

    // The mini help view: its source buttons, its scale buttons and its
    // scale (the view's Tag).
    virtual void SetHelpViewButtonDown(HelpViewButton button) = 0;
    virtual bool CraneHelpViewDown() const = 0;
    virtual void SetHelpViewScaleButtonsEnabled(bool enabled) = 0;
    virtual int MiniViewScale() const = 0;
    virtual void SetMiniViewScale(int scale) = 0;
    virtual void RepaintMiniView() = 0;

    // The property column: shown with one of the two right-bar actions
    // visible; the panel it lies on within the window's width.
    virtual void SetPropertyColumnShown(bool shown) = 0;
    virtual void SetRightBarActionsVisible(bool showAction, bool hideAction) = 0;
    virtual int FormWidth() const = 0;
    virtual PropertyHost PropertyColumnHost() const = 0;
    virtual void SetPropertyColumnHost(PropertyHost host) = 0;

    // The four-view tool bar of the 3D page.
    virtual void SetFourViewToolBarVisible(bool visible) = 0;
    // A view-mode action checked (the others of its group unchecked), or a
    // quarter action checked (the other quarter unchecked).
    virtual void SetViewActionChecked(ViewAction action) = 0;
};

} // namespace velmarond
