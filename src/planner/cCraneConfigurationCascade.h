#pragma once
// The crane configuration cascade of a plan: the user narrows the active
// crane's configuration item by item in the crane inspector, and each list
// offers only what the crane database's load-chart rows hold for the
// choices above it. Each step takes over the choice of the row above into
// the crane, lists the next column among the rows that still match and
// keeps the row's previous choice where it is offered again; the last
// steps load the matching chart and fill the texts that depend on it.
//
// The cascade works headless on the plan window's model. While it runs it
// holds the plan's updates lock, so that the choices it makes itself start
// no nested cascade and the views are redrawn once, at its end.
//
// A choice keeps the stored value it came from: the crane is given that
// value and every query binds it, never the rounded text a row shows.
#include "planner/CascadeLevels.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class cCranes;
class cKran;
class cKranBoom;
class cKranChart;
class cSqliteDB;

namespace velmarond {
class PlanWindowModel;
struct ComboChoices;
}

class cCraneConfigurationCascade
{
public:
    // What the cascade needs of the application and the window.
    struct Services
    {
        std::function<QString(const QString& key)> text;  // the language text of a key
        std::function<QString()> weightUnitText;         // of the open crane database
        std::function<int()> applicationUnit;            // 0 metric, 1 imperial
        std::function<void()> refreshAll;                // the window's central refresh
    };

    // `window` is null when the plan's owner is no plan window: then the
    // cascade does nothing. All outlive the cascade.
    cCraneConfigurationCascade(cSqliteDB& db, cCranes& cranes, velmarond::PlanWindowModel* window,
                               bool& updatesLocked, Services services);

    // Runs the steps from `level` on and ends with the finish (chart
    // inspector, inspector layout, lock cleared, one refresh). -1 and the
    // stop level run the finish only.
    void UpdateCraneConfiguration(int level);

    // Each inspector exactly as tall as its visible rows, the crane side
    // panel as tall as its content.
    void LayoutInspectors();

private:
    // How a step ends: on with the level it set, or stopped by its guard.
    enum class Outcome { Next, Stop };
    using ChartSetter = void (cKranChart::*)(const QString&);
    using BoomSetter = void (cKranBoom::*)(const QString&, bool);
    // Conditions a chain step adds: a column equal to a row's stored value.
    using ChainConditions = std::vector<std::pair<const char*, QString>>;

    Outcome RunStep(int step, int& level);

    // The frame and steps 0 to 9.
    void HideConfiguration();
    void ShowRows(const QStringList& rows, bool visible);
    void ShowControls(const QStringList& controls, bool visible);
    Outcome BoomTypes(int& level);
    void BuildHookList();
    Outcome BoomType(int& level);
    void ShowBoomTypeRows(velmarond::CascadeChain chain);
    // Guard on `read`, its choice stored by `setter`, `fill` filled with the
    // distinct `column` values of the rows matching every choice so far.
    Outcome FrameStep(int& level, const QString& read, ChartSetter setter, const char* column, bool descending,
                      const QString& pattern, const QString& fill);
    Outcome OperationModeStep(int& level);
    Outcome SuspendCounterweightStep(int& level);
    Outcome OutriggerBaseStep(int& level);
    void ShowVariableButton(const QString& row, const QString& button);
    void ShowPadRows();
    Outcome WorkingArea(int& level);
    void FillFrameRow(int conditions, const QString& column, bool descending, const QString& pattern,
                      const QString& row);

    // The boom-kind chains.
    void FillChainRow(const ChainConditions& conditions, const QString& column, const QString& pattern,
                      const QString& row);
    void AddOnLengths(const QString& lengthRow, BoomSetter setter);
    void AnglesAfterAddOn(const QString& lengthRow, const QString& fill);
    void HydraulicRanges();
    void RangeAngles();
    void LuffingJibAngles();
    void ShortJibAngles();
    void BoomHeights();
    void RaiseRopeToHookHeight();

    // Applying the configuration and the texts of its chart.
    void ApplyConfiguration();
    void OfferChartBoomLengths();
    void ChartTexts();

    // The stored value of a row's choice, and the same in the display form
    // the crane's texts hold.
    QString Stored(const QString& row) const;
    QString Shown(const QString& row) const;
    bool HasChoice(const QString& row) const;
    cKran& Crane() const;

    cSqliteDB& m_db;
    cCranes& m_cranes;
    velmarond::PlanWindowModel* m_window;
    bool& m_updatesLocked;
    Services m_services;
};
