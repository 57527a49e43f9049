/*
 * Implements IPlanViewSurfaces on top of the plan window's widgets and owns the two chart tables
 * between filling and display. Drawing code sees the interface, while window code may also use
 * Table and Views.
 */
#pragma once
// The plan window's view controls as the central refresh draws into them.
#include "crane/boom/ChartCellTable.h"
#include "planner/IPlanViewSurfaces.h"

#include <vector>

class TFormPlaner;
class TKranView;

class PlanerViewSurfaces : public velmarond::IPlanViewSurfaces
{
public:
    // The window must outlive this object, which keeps a reference to it.
    explicit PlanerViewSurfaces(TFormPlaner& window);

    TCanvas* Canvas(Surface surface) override;
    TRect Client(Surface surface) const override;
    void Show(Surface surface) override;
    int ViewPage() const override;
    int HelpViewPage() const override;
    bool PrintPreviewShows() const override;
    bool MiniViewFolded() const override;
    bool OutriggerLoadShown() const override;
    int ChartTableKind() const override;
    velmarond::ChartCellTable* ChartTable(bool small) override;
    void ShowChartTable(bool small) override;
    const cLanguage* Language() const override;
    bool RotateAutomatically() const override;
    QString SuperstructureAngleText() const override;
    QString ChassisAngleText() const override;
    void FollowRotation(int position) override;

    const velmarond::ChartCellTable& Table() const { return m_table; }
    // Every view the refresh draws into.
    std::vector<TKranView*> Views() const;

private:
    TKranView* View(Surface surface) const;

    TFormPlaner& m_window;
    // ChartTable hands out pointers to these two members, so they stay valid only as long as this
    // object.
    velmarond::ChartCellTable m_table;
    velmarond::ChartCellTable m_smallTable;
};
