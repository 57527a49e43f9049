#pragma once
// What the plan window's crane, load and project inspectors do when the
// user (or a crane move action) changes a row: a crane inspector choice
// starts the configuration cascade at the level of its row and boom type,
// other rows go straight into the active crane, its load or hook, or the
// project record. Every handler does nothing to the plan while its updates
// are locked, except what the rows themselves show (which rows a load
// shape or a hook choice needs); key presses and changes mark the plan
// modified.
//
// Weight and size rows refuse a negative number with a beep and show the
// crane's value again: a negative weight would hide an overload. Text that
// is no number the number rows refuse as they are typed into; should one
// hold a word all the same, it writes nothing and the crane's value is
// shown again.
//
// The window binds the inspectors' events here once (Bind) and hosts the
// rows in its inspector widgets.
#include "planner/BoomLimitReport.h"

#include <QString>

#include <functional>

class cKran;
class cPlaner;

namespace velmarond {
class PlanWindowModel;

class PlanInspectorHandlers
{
public:
    // What the handlers ask of the window.
    struct Window
    {
        std::function<void()> refreshAll;
        std::function<void()> updateLoadInfoPanel;
        // What the status line tells of a change: a main boom angle the
        // configuration limited, a telescoping state it chose; all in one
        // line.
        std::function<void(const StatusMessages& messages)> report{};
        QString lengthUnit{};
    };

    // The plan and the panel outlive the handlers.
    PlanInspectorHandlers(cPlaner& plan, PlanWindowModel& panel, Window window);

    // The cascade runs through this (the plan's cascade unless replaced).
    void SetCascadeRunner(std::function<void(int level)> run) { m_runCascade = std::move(run); }

    // Connects the change, edit, after-edit, key-press and toolbar events
    // of the three inspectors to the handlers below.
    void Bind();

    void CraneInspectorChange(const QString& row, const QString& value);
    // Moves a combo row to its next (up) or previous line; the change that
    // raises runs the row's handler. No neighbour line: nothing.
    void StepComboItem(const QString& row, bool up);

    void LoadInspectorEdit(const QString& row, const QString& value);
    void LoadInspectorChange(const QString& row, const QString& value);
    void LoadInspectorToolbarClick(const QString& row, int button);
    void InspectorKeyPress();
    void ProjectInspectorAfterEdit(const QString& row);

    // Fills the project row of a project key (the window's own fill: no
    // change is raised).
    static void ShowProjectRow(PlanWindowModel& panel, const QString& key, const QString& value);
    // The project inspector row of a project key; empty for another key.
    static QString ProjectRowOfKey(const QString& key);

private:
    cKran* Crane() const;
    bool Locked() const;
    void RunCascade(int level);
    bool CascadeChange(cKran& crane, const QString& row, const QString& value);
    bool CraneValueChange(cKran& crane, const QString& row, const QString& value);
    void ChooseTelescope(cKran& crane, const QString& value);
    bool ColorChange(const QString& row, std::function<void(int)> apply);
    void PadHeightChange(cKran& crane, double height);
    void PadTypeChange(cKran& crane, const QString& value);
    void LoadSizes(cKran& crane);
    void LoadTypeChange(const QString& value);
    void HookTypeChange(const QString& value);
    void Totals();
    // The row's number, or none after a refusal: a negative number (with a
    // beep) or a text that is no number; the crane's value is shown again.
    bool SizeOf(const QString& row, double& number);
    void ShowCraneValue(const QString& row);
    void Refresh() const;

    cPlaner& m_plan;
    PlanWindowModel& m_panel;
    Window m_window;
    std::function<void(int level)> m_runCascade;
};

} // namespace velmarond
