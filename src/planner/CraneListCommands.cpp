/*
 * Carries out what the user does in the crane list and its toolbar: adding, choosing, activating,
 * removing, moving and hiding cranes, their circles, and their fleet entries. Commands that act on
 * a clicked row look up its crane through the index column of the grid, change the plan or the
 * crane, and then usually mark the plan modified and refresh the window. Dialogs, questions and
 * refreshes come in as callbacks of the window; each is optional and tested before it is called.
 */
#include "planner/CraneListCommands.h"

#include "core/ColorText.h"
#include "core/NumberText.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "db/CraneQueries.h"
#include "planner/cPlaner.h"
#include "planner/cUpdatesLock.h"
#include "platform/Beep.h"
#include "platform/PlanWindowModel.h"
#include "platform/WaitCursor.h"
#include "scene/cOpenGL.h"

namespace velmarond {

namespace {

constexpr int kIndexColumn = 0;
constexpr int kNumberColumn = 1;
constexpr int kVisibleColumn = 2;

// One colour fewer than there are items, because the item for another colour takes its colour from
// the dialog.
const TColor kItemColors[CraneListCommands::kColorItems - 1] = {0xF0F0F0, 0xC3FFFF, 0xE8D8FF, 0xFFDBE9, 0xC5FFCD,
                                                                0xFFFFFF};

// Indexed by the value of Circle, so the order here must match that enumeration.
const char* const kCircleActions[] = {"actObjectSuperstructureCircle", "actObjectRadiusCircle",
                                      "actObjectRadiusInView", "actObjectFreeCircle"};

} // namespace

// The item for another colour and any number outside the list give white.
TColor CraneListCommands::ColorOfItem(int item)
{
    return item >= 0 && item < kOtherColorItem ? kItemColors[item] : clWhite;
}

CraneListCommands::CraneListCommands(cPlaner& plan, PlanWindowModel& panel, Window window)
    : m_plan(plan), m_panel(panel), m_window(std::move(window))
{
}

// Null without a crane collection as well as without an active crane, so a caller that got a crane
// may use m_plan.Cranes without a further test.
cKran* CraneListCommands::Crane() const
{
    return m_plan.Cranes ? m_plan.Cranes->GetActiveCrane() : nullptr;
}

void CraneListCommands::Refresh() const
{
    if (m_window.refreshAll)
        m_window.refreshAll();
}

void CraneListCommands::Help(const QString& page) const
{
    if (m_window.showHelp)
        m_window.showHelp(page);
}

// Gives the crane's index in the collection, or -1 for a row outside the list, a row without
// cells, or an index text that is not a number.
int CraneListCommands::CraneOfRow(int row) const
{
    if (row < 0 || row >= RowCount() || m_grid.rows[row].size() <= kIndexColumn)
        return -1;
    return StrToIntDef(m_grid.rows[row][kIndexColumn], -1);
}

void CraneListCommands::Add()
{
    if (!m_window.chooseCrane)
        return;
    const auto [craneId, fleetId] = m_window.chooseCrane();
    // A crane ID of -1 means nothing was chosen, and the plan stays as it is.
    if (craneId == -1)
        return;
    m_plan.AddCrane(craneId, fleetId);
    if (m_window.setCranePanelVisible && Crane() != nullptr)
        m_window.setCranePanelVisible(true);
}

void CraneListCommands::ChooseModel()
{
    if (Crane() == nullptr) {
        Add();
        return;
    }
    if (!m_window.chooseCrane)
        return;
    const auto [craneId, fleetId] = m_window.chooseCrane();
    if (craneId == -1)
        return;
    // The cursor stays a wait cursor until the method returns, so it covers the whole change of
    // model but not the dialog before it.
    const ScopedWaitCursor wait;
    m_plan.SelectCrane(m_plan.Cranes->GetActiveIndex(), craneId, fleetId);
}

// The 3D scene follows the crane made active.
void CraneListCommands::ActivateLocked(int index)
{
    {
        // The lock lasts to the end of this block, so activation and the rebuilding of the scene
        // both run under it.
        cUpdatesLock lock(m_plan.UpdatesLocked);
        m_plan.ActivateCrane(index);
        if (m_plan.OpenGL)
            m_plan.OpenGL->BuildGeometry();
    }
}

void CraneListCommands::Activate(int row)
{
    if (Crane() == nullptr)
        return;
    const int index = CraneOfRow(row);
    // Choosing the crane that is already active only beeps and spares the rebuild of the scene.
    if (index == m_plan.Cranes->GetActiveIndex()) {
        Beep();
        return;
    }
    ActivateLocked(index);
}

void CraneListCommands::Remove(int row)
{
    if (Crane() == nullptr)
        return;
    const int index = CraneOfRow(row);
    if (index == -1) {
        Beep();
        return;
    }
    // Without a callback to ask the user, the answer counts as no and nothing is removed.
    if (!m_window.confirm || !m_window.confirm(QStringLiteral("planner.msg.removeobject")))
        return;
    cCranes& cranes = *m_plan.Cranes;
    // The active crane hands over before it is deleted. If it stands in row 0 the crane of row 1
    // takes over, otherwise that of row 0; if it is the only row, no crane is active afterwards.
    if (index == cranes.GetActiveIndex()) {
        if (RowCount() < 2)
            m_plan.ActivateCrane(-1);
        else
            ActivateLocked(CraneOfRow(CraneOfRow(0) == index ? 1 : 0));
    }
    // The collection keeps the active index on its crane.
    cranes.DeleteCrane(index);
    m_plan.Modified = true;
    Refresh();
    // The crane panel goes only when no active crane is left; removing another crane leaves it
    // open.
    if (cranes.GetActiveCrane() == nullptr && m_window.setCranePanelVisible)
        m_window.setCranePanelVisible(false);
}

void CraneListCommands::Numbers(bool show)
{
    m_plan.Cranes->SetShowNumbers(show);
    Refresh();
}

// With three rows, rows 1 and 2 can go up and rows 0 and 1 can go down. A row of -1 can go neither
// way.
bool CraneListCommands::CanMove(int row, int rowCount, bool up)
{
    return up ? row > 0 && row < rowCount : row >= 0 && row < rowCount - 1;
}

// Returns the row where the crane stands afterwards, so the caller can keep it selected; a move
// that is not possible returns the row unchanged.
int CraneListCommands::Move(int row, bool up)
{
    if (!CanMove(row, RowCount(), up))
        return row;
    const int to = up ? row - 1 : row + 1;
    m_plan.Cranes->MoveCrane(row, to);
    m_plan.Modified = true;
    Refresh();
    return to;
}

void CraneListCommands::CellClicked(int row, int column)
{
    const int index = CraneOfRow(row);
    if (index == -1)
        return;
    if (column == kNumberColumn) {
        // Activate beeps for the crane that is already active, so a plain click on its number is
        // stopped here.
        if (index != m_plan.Cranes->GetActiveIndex())
            Activate(row);
    } else if (column == kVisibleColumn && m_grid.rows[row].size() > kVisibleColumn) {
        // The click reverses what the grid shows: a 0, or a text that is not a number, makes the
        // crane visible, while a 1 hides it.
        const bool visible = StrToIntDef(m_grid.rows[row][kVisibleColumn], 0) == 0;
        m_plan.Cranes->SetCraneVisible(index, visible);
        m_plan.Modified = true;
        Refresh();
    }
}

void CraneListCommands::SetCircle(Circle circle, bool shown)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    switch (circle) {
    case Circle::Superstructure:
        crane->SetShowSuperstructureCircle(shown);
        break;
    case Circle::Radius:
        crane->SetShowRadiusCircle(shown);
        break;
    case Circle::RadiusInViews:
        crane->SetShowRadiusCircleInViews(shown);
        break;
    case Circle::Free:
        crane->SetShowFreeCircle(shown);
        break;
    }
    // The button is set along with the crane, so both agree even when the call did not come from
    // that button.
    m_panel.SetDown(QLatin1String(kCircleActions[int(circle)]), shown);
    m_plan.Modified = true;
    Help(QStringLiteral("planner.object.toolbar"));
    Refresh();
}

// Shows the free circle as soon as typing begins; its radius follows in FreeCircleRadiusTyped,
// which also marks the plan modified.
void CraneListCommands::FreeCircleTyping()
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    m_panel.SetDown(QLatin1String(kCircleActions[int(Circle::Free)]), true);
    crane->SetShowFreeCircle(true);
    Refresh();
}

void CraneListCommands::FreeCircleRadiusTyped(const QString& text)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    // A text that is not a number, such as an emptied field, sets the radius to 0.
    crane->SetFreeCircleRadius(StrToFloatDef(text, 0.0));
    m_plan.Modified = true;
    Refresh();
}

void CraneListCommands::RadiusCircleColor(int item)
{
    cKran* crane = Crane();
    if (crane == nullptr || item < 0 || item >= kColorItems)
        return;
    const TColor old = crane->GetRadiusCircleFillColor();
    // The dialog starts from the circle's present colour; the fixed items need no dialog.
    TColor color = item == kOtherColorItem ? old : ColorOfItem(item);
    // A cancelled dialog keeps the colour the circle has.
    if (item == kOtherColorItem && !(m_window.chooseColor && m_window.chooseColor(color)))
        color = old;
    // Picking a colour also turns the circle on, so that the new fill can be seen at once.
    m_panel.SetDown(QLatin1String(kCircleActions[int(Circle::Radius)]), true);
    crane->SetShowRadiusCircle(true);
    crane->SetRadiusCircleFillColor(color);
    m_plan.Modified = true;
    Refresh();
}

bool CraneListCommands::CanAddToFavorites() const
{
    return static_cast<bool>(m_window.fleetEntryForm);
}

// A crane without a fleet entry whose model has one already is offered it.
bool CraneListCommands::OfferFleetEntry(int& fleetId, int craneId) const
{
    // Without a database the entry stays -1, and the user is not asked. The fleet ID passed in
    // changes only when the user agrees.
    cSqliteDB* db = m_plan.Services().Database;
    const int existing = db ? GetFleetIdOfCrane(*db, craneId) : -1;
    if (existing == -1 || !m_window.confirm || !m_window.confirm(QStringLiteral("msg.useexistfleetid")))
        return false;
    fleetId = existing;
    return true;
}

void CraneListCommands::AddToFavorites()
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    const int craneId = crane->GetCraneID();
    if (craneId != -1 && CanAddToFavorites()) {
        int fleetId = crane->GetFleetID();
        // The answer is not needed here: the call puts the existing entry into fleetId if accepted
        // and leaves -1 if not.
        if (fleetId == -1)
            OfferFleetEntry(fleetId, craneId);
        const std::unique_ptr<IFleetEntryForm> form = m_window.fleetEntryForm();
        if (form) {
            form->SetCraneId(craneId);
            form->LoadFleetEntry(fleetId);
            cSqliteDB* db = m_plan.Services().Database;
            // The crane names a fleet entry that the database does not hold for this model, or
            // there is no database to look in. The form then drops that ID and takes its values
            // from the crane.
            if (fleetId != -1 && !(db && FleetEntryExists(*db, fleetId, craneId))) {
                form->SetFleetId(-1);
                const cKranOutriggerbase& base = *crane->GetOutriggerbase();
                form->FillFromCrane({crane->GetChassis()->GetColorFill(), crane->GetSuperstructure()->GetColorFill(),
                                     crane->GetCraneMass(), base.GetFootType(), base.GetFootLength(),
                                     base.GetFootWidth()});
            }
            form->ShowModal();
            // The ID is read after the form has closed; -1 means there is no entry to take, and
            // the crane keeps the one it had.
            if (form->FleetId() != -1)
                TakeFleetEntry(*crane, form->FleetId());
        }
    }
    Help(QStringLiteral("planner"));
}

// The ID is set and the fleet data applied before the colours are read, so the two inspector rows
// show what the crane holds afterwards.
void CraneListCommands::TakeFleetEntry(cKran& crane, int fleetId)
{
    m_plan.Modified = true;
    crane.SetFleetID(fleetId);
    m_plan.Cranes->ApplyFleetData(crane, fleetId);
    {
        // The silence covers just the two values written here and ends with the block, before the
        // refresh.
        InspectorModel::Silence quiet(m_panel.CraneInspector());
        m_panel.SetValue(QStringLiteral("nxcolorChassis"), ColorToString(crane.GetChassis()->GetColorFill()));
        m_panel.SetValue(QStringLiteral("nxcolorSuperstructure"),
                         ColorToString(crane.GetSuperstructure()->GetColorFill()));
    }
    Refresh();
}

} // namespace velmarond
