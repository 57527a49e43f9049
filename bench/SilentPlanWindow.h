/*
 * Stands in for the planner's window and its terrain controls without any widget: setters and
 * notifications do nothing, and getters return constants or one of the two public fields, which a
 * benchmark may set directly.
 */
#pragma once
// The plan window of the plan benchmarks: it shows nothing but may hold the
// crane side panel's model.
#include "planner/IPlanerWindow.h"
#include "scene/ITerrainControls.h"

namespace bench {

class SilentPlanWindow : public velmarond::IPlanerWindow, public ITerrainControls
{
public:
    void UpdateLoadInfoPanel() override {}
    int CraneGridWidth() const override { return -1; }
    void ShowCraneGrid(const CraneGrid&) override {}
    void ShowErrorMessage(const QString&, const QString&) override {}
    velmarond::PlanWindowModel* CranePanelModel() override { return panel; }
    int ViewPageIndex() const override { return 0; }
    void SetViewPageIndex(int) override {}
    void SetRulerShown(bool) override {}
    // Reads the field, which SetGridDimension leaves alone: after SetGridDimension(50) this still
    // returns 30.
    int GridDimension() const override { return gridDimension; }
    void SetGridDimension(int) override {}
    int RotationPosition() const override { return 0; }
    void SetRotationPosition(int) override {}
    bool RotateAutomatically() const override { return false; }
    void SetRotateAutomatically(bool) override {}
    void SetViewStyleChecked(int) override {}
    void ShowBackgroundState(bool, bool) override {}
    void ShowPrintSettings(const cPrintPage&) override {}
    void SetProjectRow(const QString&, const QString&) override {}
    // The same object answers for the terrain controls, so the pointer is valid only as long as
    // the window.
    ITerrainControls* TerrainControls() override { return this; }
    void SetPlanCaption(const QString&) override {}
    // Answers no at once, so a run never waits for a user.
    bool AskToLoadPicture(const QString&) override { return false; }
    void SetTerrainProfileIndex(int) override {}
    void SetTerrainEditText(Edit, const QString&) override {}
    void TerrainProfileChanged() override {}
    void SetTerrainFillColor(TColor) override {}
    void SetTerrainLineColor(TColor) override {}

    int gridDimension = 30;
    // Not owned; whoever sets it keeps the model alive while it is in use. Null means no side
    // panel.
    velmarond::PlanWindowModel* panel = nullptr;
};


} // namespace bench
