#pragma once
// What the plan document asks of its plan window beyond the crane model's
// needs: the view controls a plan file sets, the print controls, the
// project inspector, the captions, the question before a picture is
// loaded from outside the plan's folder and the outrigger-load tool bar.
// The window implements it; tests implement it with a recorder.
#include "crane/core/IPlanWindow.h"
#include "planner/ChartTableCellPainter.h"
#include "planner/ILoadChartTableDialog.h"
#include "planner/IPrintPreviewWindow.h"

#include <QSize>
#include <QString>
#include <memory>

class ITerrainControls;
class TCanvas;
class cPictureRepaint;
class cPrintPage;

namespace velmarond {
class ChartCellTable;
class DrawObjectInspector;
class PlanWindowModel;

class IPlanerWindow : public IPlanWindow
{
public:
    // The view page control: the index of the page shown, -1 for none.
    // Setting an index outside the pages shows none; the page-change
    // handler runs after every setting.
    virtual int ViewPageIndex() const = 0;
    virtual void SetViewPageIndex(int index) = 0;
    // The ruler action checked and its tool button following it.
    virtual void SetRulerShown(bool shown) = 0;
    // The grid dimension of the 2D views (half a view's width in metres).
    virtual int GridDimension() const = 0;
    virtual void SetGridDimension(int dimension) = 0;
    // The rotation track bar (0 to 360) and its up-down control, moved
    // without its change handler: the document applies the handler's rules.
    virtual int RotationPosition() const = 0;
    virtual void SetRotationPosition(int position) = 0;
    virtual bool RotateAutomatically() const = 0;
    virtual void SetRotateAutomatically(bool down) = 0;
    // The view-style action of the 3D style checked (0, 1, 2; others none).
    virtual void SetViewStyleChecked(int style) = 0;
    // The panorama menu item and the ground-plan button as the background
    // picture's flags are.
    virtual void ShowBackgroundState(bool panoramaVisible, bool groundPlanVisible) = 0;
    // The print settings panel from the page settings.
    virtual void ShowPrintSettings(const cPrintPage& page) = 0;
    // One row of the project inspector, by its project key.
    virtual void SetProjectRow(const QString& key, const QString& value) = 0;
    virtual ITerrainControls* TerrainControls() = 0;
    // The window's caption and its tab in the main window.
    virtual void SetPlanCaption(const QString& caption) = 0;
    // Whether the plan may load the picture file at that path, from outside
    // its own folder.
    virtual bool AskToLoadPicture(const QString& path) = 0;
    // Everything the window shows of the plan, drawn again.
    virtual void RefreshAll() {}
    // Pictures drawn before they were ready have arrived: where they lie on
    // the window's views is drawn again (everything, unless the window knows
    // better).
    virtual void RefreshPictures(const cPictureRepaint& /*area*/) { RefreshAll(); }
    // The plan has read a crane model again whose records were written in
    // the crane database: the window shows the plan anew and tells the user.
    virtual void CraneDataChanged(const QString& /*craneTitle*/) {}

    // For the cranes of the plan: a new load-chart table dialog (null while
    // the window offers none), the text of the load-angle label and the
    // client size of the front view in pixels (empty while it is hidden).
    virtual std::unique_ptr<ILoadChartTableDialog> CreateLoadChartTableDialog() { return nullptr; }
    virtual QString LoadAngleText() const { return QString(); }
    virtual QSize FrontViewSize() const { return QSize(); }

    // The small help view beside the 2D views: its bitmap canvas (null
    // while the window has none) and client size, whether its panel shows,
    // whether it shows the crane outline (else the load-chart diagram) and
    // its scale in pixels per world unit.
    struct HelpView
    {
        TCanvas* canvas = nullptr;
        int width = 0;
        int height = 0;
        bool panelShown = false;
        bool craneOutline = false;
        int scale = 0;
    };
    virtual HelpView HelpViewTarget() { return {}; }
    // The help view shows its bitmap anew.
    virtual void RepaintHelpView() {}
    // The load-chart table the window shows (null while it has none) and
    // the current chart radius as its label shows it.
    virtual const ChartCellTable* ChartTable() const { return nullptr; }
    virtual QString ChartRadiusText() const { return {}; }
    // What the table page paints its cells with: the chart row the load
    // information names, the current column and the units of the headers;
    // the printed table shows the same. Without units by default.
    virtual ChartTableCellState ChartTableState() const
    {
        ChartTableCellState state;
        state.chartRadiusText = ChartRadiusText();
        return state;
    }
    // The outrigger-load report's tool bar, and the command on its fleet
    // button: the crane into the user's fleet, or its fleet record edited.
    enum class FleetCommand { AddCraneToFavorite, EditFavoriteCrane };
    virtual void ShowOutriggerLoadToolBar(bool /*shown*/) {}
    virtual void SetFleetCommand(FleetCommand /*command*/) {}
    // The drawing-object side panel (null while the window shows none).
    virtual DrawObjectInspector* DrawObjectPanel() { return nullptr; }

    // The print preview page the print job reads and hands its page to;
    // null while the window has none.
    virtual IPrintPreviewWindow* PrintPreview() { return nullptr; }
};

} // namespace velmarond
