#pragma once
// The plan window's crane list and the active crane's tool bar: adding,
// activating, removing and reordering cranes, their visibility and numbers,
// the circles around the active crane with the radius circle's colour and
// the free circle's radius, and taking the active crane into the user's
// fleet.
//
// The list shows the plan's cranes in order; a row's crane is the index in
// its first cell. Removing and reordering go through the crane collection,
// whose active index stays on its crane, so commands after them reach the
// crane that was active.
#include "crane/core/IPlanWindow.h"
#include "planner/IFleetEntryForm.h"
#include "platform/TColor.h"

#include <QString>

#include <functional>
#include <optional>

class cKran;
class cPlaner;

namespace velmarond {
class PlanWindowModel;

class CraneListCommands
{
public:
    struct Window
    {
        std::function<void()> refreshAll;
        std::function<void(const QString& page)> showHelp;
        // A yes/no question with the text of a language key; true for yes.
        std::function<bool(const QString& key)> confirm;
        // The crane chooser: crane and fleet record, -1 for none.
        std::function<std::pair<int, int>()> chooseCrane;
        // The colour dialog from `color`; false when it was cancelled.
        std::function<bool(TColor& color)> chooseColor;
        // Shows or hides the active crane's panel.
        std::function<void(bool visible)> setCranePanelVisible;
        // None: the favourites command is off.
        FleetEntryFormFactory fleetEntryForm;
    };

    enum class Circle { Superstructure, Radius, RadiusInViews, Free };

    // The radius circle colours of the colour menu, by item; the last item
    // ("Other color") asks the colour dialog.
    static constexpr int kColorItems = 7;
    static constexpr int kOtherColorItem = 6;
    static TColor ColorOfItem(int item);

    // The plan and the panel outlive the commands.
    CraneListCommands(cPlaner& plan, PlanWindowModel& panel, Window window);

    // The list as the crane collection filled it.
    void SetGrid(const IPlanWindow::CraneGrid& grid) { m_grid = grid; }
    const IPlanWindow::CraneGrid& Grid() const { return m_grid; }
    int RowCount() const { return int(m_grid.rows.size()); }
    // The crane index in a row's first cell; -1 for none.
    int CraneOfRow(int row) const;

    void Add();
    // Another model for the active crane from the crane chooser; without an
    // active crane it adds one instead.
    void ChooseModel();
    void Activate(int row);
    void Remove(int row);
    void Numbers(bool show);
    // Swaps the row's crane with its neighbour; the row selected afterwards.
    int Move(int row, bool up);
    // Whether Move up and Move down can go on from a row.
    static bool CanMove(int row, int rowCount, bool up);
    // A click on a row's cell: the number activates the row's crane, the
    // eye shows or hides it.
    void CellClicked(int row, int column);

    void SetCircle(Circle circle, bool shown);
    // Typing in the free circle's radius shows the free circle; the text
    // released is its radius (0 when it is no number).
    void FreeCircleTyping();
    void FreeCircleRadiusTyped(const QString& text);
    void RadiusCircleColor(int item);

    bool CanAddToFavorites() const;
    void AddToFavorites();

private:
    cKran* Crane() const;
    void Refresh() const;
    void Help(const QString& page) const;
    void ActivateLocked(int index);
    bool OfferFleetEntry(int& fleetId, int craneId) const;
    void TakeFleetEntry(cKran& crane, int fleetId);

    cPlaner& m_plan;
    PlanWindowModel& m_panel;
    Window m_window;
    IPlanWindow::CraneGrid m_grid;
};

} // namespace velmarond
