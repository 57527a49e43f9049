/*
 * Takes the plan's calls to its window and terrain controls without any user interface behind
 * them. Calls that would display something are dropped, while the page index, grid dimension,
 * rotation position and automatic rotation are kept in members, so the plan reads back what it
 * set. The exception is a page index out of range, which is normalised. The setters only store and
 * call nothing back.
 */
#pragma once
// A plan window that shows nothing and answers every question as a window
// left as it opened would: a plan document reads and saves only with a
// window.
#include "planner/IPlanerWindow.h"
#include "scene/ITerrainControls.h"

namespace fuzzinput {

class SilentPlanWindow : public velmarond::IPlanerWindow, public ITerrainControls
{
public:
    void UpdateLoadInfoPanel() override {}
    int CraneGridWidth() const override { return 200; }
    void ShowCraneGrid(const CraneGrid&) override {}
    void ShowErrorMessage(const QString&, const QString&) override {}

    int ViewPageIndex() const override { return m_pageIndex; }
    // Indexes 0 to 3 are kept; anything else, such as 4 or -2, is stored as -1.
    void SetViewPageIndex(int index) override { m_pageIndex = index >= 0 && index < kPageCount ? index : -1; }
    void SetRulerShown(bool) override {}
    int GridDimension() const override { return m_gridDimension; }
    void SetGridDimension(int dimension) override { m_gridDimension = dimension; }
    int RotationPosition() const override { return m_rotationPosition; }
    void SetRotationPosition(int position) override { m_rotationPosition = position; }
    bool RotateAutomatically() const override { return m_rotateAutomatically; }
    void SetRotateAutomatically(bool down) override { m_rotateAutomatically = down; }
    void SetViewStyleChecked(int) override {}
    void ShowBackgroundState(bool, bool) override {}
    void ShowPrintSettings(const cPrintPage&) override {}
    void SetProjectRow(const QString&, const QString&) override {}
    // The window is its own set of terrain controls, so the pointer is never null and stays valid
    // as long as the window does.
    ITerrainControls* TerrainControls() override { return this; }
    void SetPlanCaption(const QString&) override {}
    bool AskToLoadPicture(const QString&) override { return false; }

    void SetTerrainProfileIndex(int) override {}
    void SetTerrainEditText(Edit, const QString&) override {}
    void TerrainProfileChanged() override {}
    void SetTerrainFillColor(TColor) override {}
    void SetTerrainLineColor(TColor) override {}

private:
    static constexpr int kPageCount = 4;
    // These are the answers the getters give until the plan sets others.
    int m_pageIndex = 0;
    int m_gridDimension = 30;
    int m_rotationPosition = 0;
    bool m_rotateAutomatically = false;
};

} // namespace fuzzinput
