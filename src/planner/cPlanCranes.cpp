#include "planner/cPlanCranes.h"

#include "core/NumberText.h"
#include "core/cVector3D.h"
#include "crane/core/CranePlanElement.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"
#include "planner/CascadeLevels.h"
#include "planner/IPlanerWindow.h"
#include "planner/cCraneActivation.h"
#include "planner/cPlaner.h"
#include "planner/cUpdatesLock.h"
#include "platform/Beep.h"
#include "platform/WaitCursor.h"
#include "site/cDraw.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <string>

using namespace velmarond;

namespace {

// The cascade's closing steps only: the chart items, the layout, the views.
constexpr int kCascadeClosing = -1;

// A crane's element as the plan file holds it, as text.
std::string PlanText(const pugi::xml_document& document)
{
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

std::string PlanText(const cKran& crane)
{
    pugi::xml_document document;
    crane.SaveToPlan(document);
    return PlanText(document);
}

} // namespace

cPlanCranes::cPlanCranes(cPlaner& plan) : m_plan(plan) {}

bool cPlanCranes::HasWindow() const { return m_plan.OwnerForm != nullptr; }

void cPlanCranes::Tell(const char* key, const QString& argument) const
{
    m_plan.OwnerForm->ShowErrorMessage(QString::fromLatin1(key), argument);
}

void cPlanCranes::RunCascade()
{
    ScopedWaitCursor wait;
    try {
        m_plan.UpdateCraneConfiguration(0);
    } catch (...) {
    }
}

void cPlanCranes::Restore(int count, int active)
{
    cCranes& cranes = *m_plan.Cranes;
    try {
        while (cranes.Count() > count)
            cranes.DeleteCrane(cranes.Count() - 1);
        if (active >= 0 && cranes.GetActiveIndex() != active)
            cranes.SetActiveCrane(active);
    } catch (...) {
    }
}

// A crane record that is not there is told by the collection, which adds
// nothing; any other failure takes the half-added crane out again.
bool cPlanCranes::AddCrane(int craneId, int fleetId)
{
    if (!HasWindow())
        return false;
    cUpdatesLock lock(m_plan.UpdatesLocked);
    cCranes& cranes = *m_plan.Cranes;
    const int count = cranes.Count();
    const int active = cranes.GetActiveIndex();
    bool added = false;
    try {
        added = cranes.AddCrane(craneId, fleetId);
    } catch (...) {
        Restore(count, active);
        Tell("msg.crane.addfail", QString::number(craneId));
    }
    m_plan.DrawLayer->SetCrane(cranes.GetActiveCrane());
    if (!added)
        return false;
    RunCascade();
    m_plan.Modified = true;
    return true;
}

// A crane record that is not there is told by the collection and leaves the
// crane as it was.
bool cPlanCranes::SelectCrane(int index, int craneId, int fleetId)
{
    if (!HasWindow())
        return false;
    cUpdatesLock lock(m_plan.UpdatesLocked);
    cCranes& cranes = *m_plan.Cranes;
    bool loaded = false;
    bool failed = false;
    try {
        loaded = cranes.LoadCraneData(index, craneId, fleetId);
    } catch (...) {
        failed = true;
    }
    m_plan.DrawLayer->SetCrane(cranes.GetActiveCrane());
    RunCascade();
    // A load that broke off may have changed the crane already.
    if (loaded || failed)
        m_plan.Modified = true;
    return loaded;
}

bool cPlanCranes::DuplicateCrane(int index)
{
    cUpdatesLock lock(m_plan.UpdatesLocked);
    cCranes& cranes = *m_plan.Cranes;
    const int count = cranes.Count();
    const int active = cranes.GetActiveIndex();
    bool copied = false;
    try {
        copied = cranes.DuplicateCrane(index);
    } catch (...) {
        Restore(count, active);
        if (HasWindow())
            Tell("msg.crane.addfail", QString::number(cranes.GetCrane(index)->GetCraneID()));
        return false;
    }
    if (!copied)
        return false;
    if (!HasWindow())
        return true;
    if (cCraneActivation(m_plan).Activate(cranes.Count() - 1))
        return true;
    Restore(count, active);
    return false;
}

bool cPlanCranes::IsChartOf(int chartId, int craneId) const
{
    const sqlite_result rows = m_plan.Services().Database->Query(
        QStringLiteral("SELECT id FROM kranlast WHERE id=? AND idkran=? LIMIT 1;"), {chartId, craneId});
    return !rows.empty();
}

// The dialog offers the active crane's rows only; a row of another crane is
// never applied to it.
void cPlanCranes::ShowLoadChartTable()
{
    cKran* crane = m_plan.Cranes->GetActiveCrane();
    if (crane == nullptr || !HasWindow())
        return;
    const std::unique_ptr<ILoadChartTableDialog> dialog = m_plan.OwnerForm->CreateLoadChartTableDialog();
    if (!dialog)
        return;
    dialog->SetPreselectedId(crane->GetChart()->GetID());
    dialog->SetCraneId(crane->GetCraneID());
    dialog->ShowModal();
    const int chartId = dialog->GetSelectedId();
    if (chartId == -1 || !IsChartOf(chartId, crane->GetCraneID()))
        return;
    cUpdatesLock lock(m_plan.UpdatesLocked);
    m_plan.Cranes->ApplyLoadChartConfiguration(chartId);
    m_plan.Cranes->UpdateCraneInspector();
    RunCascade();
    m_plan.Modified = true;
}

void cPlanCranes::DropDownLoad()
{
    const cKran* crane = m_plan.Cranes->GetActiveCrane();
    if (!HasWindow() || crane == nullptr)
        return;
    int type = 0;
    cVector3D corner1;
    cVector3D corner2;
    if (!crane->GetPlanGeometry(type, corner1, corner2)) {
        Beep();
        return;
    }
    const double angle = StrToFloatDef(m_plan.OwnerForm->LoadAngleText(), 0.0);
    if (m_plan.DrawLayer->AddLoadObject(type, corner1, corner2, angle) != nullptr)
        m_plan.Modified = true;
}

std::vector<cKran*> cPlanCranes::CranesOfModel(int craneId) const
{
    std::vector<cKran*> found;
    const cCranes& cranes = *m_plan.Cranes;
    for (int i = 0; i < cranes.Count(); ++i) {
        if (cKran* crane = cranes.GetCrane(i); crane->GetCraneID() == craneId)
            found.push_back(crane);
    }
    return found;
}

bool cPlanCranes::ReadAgain(cKran& crane, const pugi::xml_document& document)
{
    cSqliteDB& db = *m_plan.Services().Database;
    const int craneId = crane.GetCraneID();
    // Read in place, a record that is gone or refused would leave a reset
    // crane: it is tried on a crane of its own first.
    if (!cKran(nullptr, *m_plan.Services().Options).LoadFromDB(db, craneId))
        return false;
    CranePlanReport report;
    if (!LoadCraneElement(crane, document.child("Crane"), db, report, craneId))
        return false;
    // What the crane's views and figures read of the chart is the new
    // chart's too, also for a crane that is not active.
    crane.GetChart()->Update();
    return true;
}

std::optional<QString> cPlanCranes::ReloadCrane(int craneId)
{
    const std::vector<cKran*> cranes = CranesOfModel(craneId);
    if (craneId == -1 || cranes.empty())
        return std::nullopt;
    // Each crane as the plan holds it: what it is read again from, and
    // what tells whether reading changed it.
    std::vector<pugi::xml_document> saved(cranes.size());
    std::vector<std::string> before;
    for (size_t i = 0; i < cranes.size(); ++i) {
        cranes[i]->SaveToPlan(saved[i]);
        before.push_back(PlanText(saved[i]));
    }
    const cKran* active = m_plan.Cranes->GetActiveCrane();
    {
        cUpdatesLock lock(m_plan.UpdatesLocked);
        bool read = false;
        for (size_t i = 0; i < cranes.size(); ++i)
            read = ReadAgain(*cranes[i], saved[i]) || read;
        if (!read)
            return std::nullopt;
        if (HasWindow()) {
            if (std::find(cranes.begin(), cranes.end(), active) != cranes.end())
                RunCascade();
            else
                m_plan.UpdateCraneConfiguration(kCascadeClosing);
        }
    }
    for (size_t i = 0; i < cranes.size(); ++i) {
        if (PlanText(*cranes[i]) != before[i])
            m_plan.Modified = true;
    }
    return cranes.front()->GetCraneTitle();
}
