/*
 * Adapts the plan window to the interface that view navigation works against. Each call goes
 * straight to the window's widgets or actions, and the only member is the reference to that
 * window, so several objects on one window would see the same state. Enum values for views and
 * ground-plan actions are turned into action names by two static functions.
 */
#pragma once
// The plan window's controls as view navigation reads and sets them.
#include "planner/IViewNavigationControls.h"

class TFormPlaner;

class PlanerNavigationControls : public velmarond::IViewNavigationControls
{
public:
    // Only keeps the reference; no widget is touched until a method is called, so the window's
    // controls need to exist by then, not yet at construction.
    explicit PlanerNavigationControls(TFormPlaner& window);

    int MainNotebookPage() const override;
    PreviewView PreviewViewChoice() const override;
    bool CtrlHeld() const override;
    void ShowHelpPage(const QString& key) override;
    void ShowActionHelp(ViewAction action) override;
    bool HandDown() const override;
    void SetHandDown(bool down) override;
    void SetCraneViewsCursor(ViewCursor cursor) override;
    void ExecuteDrawSelect() override;
    void SetGridMenuChecked(int mode) override;
    void SetGridGlyph(int image) override;
    void SetPanoramaGlyph(int image) override;
    void SetGroundPlanGlyph(int image) override;
    void SetMouseTypeGlyph(int image) override;
    void ExecuteGroundPlanAction(GroundPlanAction action) override;
    void SetGroundPlanActionEnabled(GroundPlanAction action, bool enabled) override;
    bool ClipboardHasPicture() const override;
    int RotationUpDownPosition() const override;
    RotateSheet RotateToolSheet() const override;
    int RotateToolWidth() const override;
    int RotateSheetWidth(RotateSheet sheet) const override;
    void SetRotateToolLeft(int left) override;
    int HelpViewTab() const override;
    void SetHelpViewButtonDown(HelpViewButton button) override;
    bool CraneHelpViewDown() const override;
    void SetHelpViewScaleButtonsEnabled(bool enabled) override;
    int MiniViewScale() const override;
    void SetMiniViewScale(int scale) override;
    void RepaintMiniView() override;
    void SetPropertyColumnShown(bool shown) override;
    void SetRightBarActionsVisible(bool showAction, bool hideAction) override;
    int FormWidth() const override;
    PropertyHost PropertyColumnHost() const override;
    void SetPropertyColumnHost(PropertyHost host) override;
    void SetFourViewToolBarVisible(bool visible) override;
    void SetViewActionChecked(ViewAction action) override;

    // The action of a view action, ground-plan action, by its enum.
    static const char* ViewActionName(ViewAction action);
    // Returns a string literal that stays valid for the whole run, so callers need not copy or
    // free it. The value must be one the name list covers.
    static const char* GroundPlanActionName(GroundPlanAction action);

private:
    // Not owned; the window has to outlive this object.
    TFormPlaner& m_window;
};
