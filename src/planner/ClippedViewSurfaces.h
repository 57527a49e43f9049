#pragma once
// The plan window's surfaces narrowed to where pictures arrived: a
// surface's canvas only when its device has a part to draw again, limited
// to the rectangle round that part until the surface is shown; no chart
// table. The rest is the window's own.
#include "planner/IPlanViewSurfaces.h"

#include <set>

class cPictureRepaint;

namespace velmarond {

class ClippedViewSurfaces : public IPlanViewSurfaces
{
public:
    ClippedViewSurfaces(IPlanViewSurfaces& surfaces, const cPictureRepaint& area);
    // A surface not shown (its drawing failed) has its limit lifted.
    ~ClippedViewSurfaces() override;
    ClippedViewSurfaces(const ClippedViewSurfaces&) = delete;
    ClippedViewSurfaces& operator=(const ClippedViewSurfaces&) = delete;

    // Whether each device of the area was a surface drawn on.
    bool DrewEveryDevice() const;

    TCanvas* Canvas(Surface surface) override;
    TRect Client(Surface surface) const override { return m_surfaces.Client(surface); }
    void Show(Surface surface) override;

    int ViewPage() const override { return m_surfaces.ViewPage(); }
    int HelpViewPage() const override { return m_surfaces.HelpViewPage(); }
    bool PrintPreviewShows() const override { return m_surfaces.PrintPreviewShows(); }
    bool MiniViewFolded() const override { return m_surfaces.MiniViewFolded(); }
    bool OutriggerLoadShown() const override { return m_surfaces.OutriggerLoadShown(); }
    int ChartTableKind() const override { return m_surfaces.ChartTableKind(); }
    ChartCellTable* ChartTable(bool) override { return nullptr; }
    void ShowChartTable(bool) override {}
    const cLanguage* Language() const override { return m_surfaces.Language(); }
    bool RotateAutomatically() const override { return m_surfaces.RotateAutomatically(); }
    QString SuperstructureAngleText() const override { return m_surfaces.SuperstructureAngleText(); }
    QString ChassisAngleText() const override { return m_surfaces.ChassisAngleText(); }
    void FollowRotation(int) override {}

private:
    IPlanViewSurfaces& m_surfaces;
    const cPictureRepaint& m_area;
    std::set<const void*> m_drawn;
    std::set<Surface> m_clipped;
};

} // namespace velmarond
