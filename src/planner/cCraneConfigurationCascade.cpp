/*
 * Rebuilds a plan window's crane configuration rows for the active crane as a chain of numbered
 * steps. UpdateCraneConfiguration walks a table of steps once. Each step that runs copies the
 * choice of a row into the crane's chart or boom, fills the next row from the kranlast table under
 * the choices made so far, and sets the level of the step to follow. Steps 0 to 9 are common to
 * the boom types, the steps from 10 to 61 form separate chains per kind of boom, and the run meets
 * again at 100, where the load chart is looked up. The chart, the boom and the window rows are the
 * shared state, so a choice has to be stored before the next row is filled.
 */
#include "planner/cCraneConfigurationCascade.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"
#include "platform/Beep.h"
#include "platform/PlanWindowModel.h"

#include <cmath>
#include <utility>

using velmarond::CascadeChain;
using velmarond::CascadeChainOf;
using velmarond::StrToIntDef;
using velmarond::TryStrToFloatLocale;
using velmarond::ComboChoices;
using velmarond::SqlValue;

namespace {

// The steps in the order one pass tests them.
constexpr int kSteps[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 20,  21,  22,   30,
                          31, 40, 41, 42, 43, 50, 51, 60, 61, 100, 200, 1000};

// A range of jib angles lists one angle per degree; a range wider than a
// full turn is no range a crane has, and lists nothing.
constexpr double kWidestAngleRange = 360.0;

// These texts are the keys under which the window finds its rows, so their uneven spelling
// (MainBoom here, Mainboom there) has to be kept. ConfigurationRows() spells the same names out
// again, and a renamed row needs changing in both places.
const QString kBoomType = QStringLiteral("nxcboBoomType");
const QString kAddOn = QStringLiteral("nxcboAddOn");
const QString kOperationMode = QStringLiteral("nxcboOperationMode");
const QString kCounterweight = QStringLiteral("nxcboCounterweight");
const QString kCentralCounterweight = QStringLiteral("nxcboCentralCounterweight");
const QString kSuspendCounterweight = QStringLiteral("nxcboSuspendCounterweight");
const QString kOutriggerBase = QStringLiteral("nxcboOutriggerBase");
const QString kTippingLoad = QStringLiteral("nxcboTippingLoad");
const QString kWorkingArea = QStringLiteral("nxcboWorkingArea");
const QString kMainBoomLength = QStringLiteral("nxcboMainBoomLength");
const QString kAddOnLength = QStringLiteral("nxcboMainboomAddOnLength");
const QString kMainBoomAngle = QStringLiteral("nxcboMainboomAngle");
const QString kJibLength = QStringLiteral("nxcboJibLength");
const QString kJibAngle = QStringLiteral("nxcboJibAngle");
const QString kJibAngleAfter = QStringLiteral("nxcboJibAngleAfter");
const QString kMinUK = QStringLiteral("nxcboMinUK");
const QString kHydraulicAngle = QStringLiteral("nxcboHydraulicAngle");
const QString kTelescope = QStringLiteral("nxcboTelescope");
const QString kHookType = QStringLiteral("nxcboHookType");
const QString kAutomaticTelescope = QStringLiteral("nxchkAutomaticBestTelescope");

QStringList Names(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list << QLatin1String(name);
    return list;
}

// The rows that HideConfiguration hides and step 0 shows again as one block. The hook row is not
// among them. BoomType narrows the block down afterwards to the rows of the chosen kind of boom.
const QStringList& ConfigurationRows()
{
    static const QStringList rows = Names(
        {"nxcboBoomType", "nxcboMainBoomLength", "nxcboMainboomAddOnLength", "nxcboMainboomAngle",
         "nxspinMainboomAngle", "nxcboJibLength", "nxcboJibAngle", "nxcboJibAngleAfter", "nxtxtJibAngledAfter",
         "nxcboMinUK", "nxcboHydraulicAngle", "nxcboAddOn", "nxcboOperationMode", "nxcboCounterweight",
         "nxcboCentralCounterweight", "nxcboSuspendCounterweight", "nxcboOutriggerBase", "nxcboTippingLoad",
         "nxcboWorkingArea", "nxchkAutomaticBestTelescope", "nxcboTelescope"});
    return rows;
}

// Kept apart from the configuration rows because ShowPadRows shows them by the state of the
// outrigger base, not by the boom type.
const QStringList& PadRows()
{
    static const QStringList rows = Names(
        {"NxToolbarItemOutriggerPads", "nxcboOutriggerPadsTypes", "NxSpinItemOutriggerPadsLength",
         "NxSpinItemOutriggerPadsWidth", "NxSpinItemOutriggerPadsHeight", "NxSpinItemOutriggerPadsDiameter",
         "NxColorItemOutriggerPadsColor"});
    return rows;
}

const QStringList& CranePanels()
{
    static const QStringList panels = Names({"pnlMainBoom", "pnlExtension", "pnlLoad", "pnlMobilkran"});
    return panels;
}

// Shown or hidden together by step 0, depending on whether the crane has a boom type to offer at
// all.
const QStringList& ChartViews()
{
    static const QStringList views = Names({"TabSheetTraglasttabelle", "TabSheetTable", "TabSheetHelpView",
                                            "pnlMiniView", "TabSheetMeasurements"});
    return views;
}

// A number column's value bound as a number; a text that is no number (an
// empty outrigger base) as the text, which then matches only that text.
SqlValue NumberValue(const QString& text)
{
    const QString dot = DecimalSeparatorToDot(text);
    double value = 0.0;
    if (TryStrToFloatLocale(dot, value))
        return value;
    return dot;
}

// The conditions of a kranlast query, joined in the order they are added.
class RowFilter
{
public:
    // The column name goes into the SQL as it stands, so it has to be a literal from the code; the
    // value is bound to the question mark. Two calls with idkran and ballast give " WHERE idkran=?
    // AND ballast=?". Text and value are appended together, which keeps the n-th value on the n-th
    // question mark.
    void Add(const char* column, SqlValue value)
    {
        m_where += m_where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        m_where += QLatin1String(column) + QStringLiteral("=?");
        m_values.push_back(std::move(value));
    }
    // For the column ballast, descending, with one condition on idkran, this gives "SELECT
    // DISTINCT ballast FROM kranlast WHERE idkran=? ORDER BY ballast DESC;". The pieces go into
    // one arg call, so a percent sign inside one of them is not taken for a place marker.
    QString Distinct(const QString& column, bool descending) const
    {
        return QStringLiteral("SELECT DISTINCT %1 FROM kranlast%2 ORDER BY %1%3;")
            .arg(column, m_where, descending ? QStringLiteral(" DESC") : QString());
    }
    // An empty `order` leaves the ORDER BY out, and the rows then come in whatever order the
    // database yields them.
    QString Rows(const QString& columns, const QString& order) const
    {
        return QStringLiteral("SELECT %1 FROM kranlast%2%3;")
            .arg(columns, m_where, order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order);
    }
    const cSqliteDB::Values& Values() const { return m_values; }

private:
    QString m_where;
    cSqliteDB::Values m_values;
};

// The first `count` conditions of the frame, in the order of its steps:
// crane, boom type, add-on, operation mode, the three counterweights,
// outrigger base, tipping load, working area. All ten are the common filter
// of the boom-kind steps.
constexpr int kCommonFilter = 10;

// A count of 3 filters by idkran, auslegertyp and auslegerzusatz. Each step of the frame asks with
// one condition more than the step before, so the order of the table below has to stay the order
// of the steps. The counterweight is a parameter because WorkingArea takes it from the window row
// while the other callers take it from the chart.
RowFilter FrameFilter(const cKran& crane, int count, const QString& counterweight)
{
    const cKranChart& chart = *crane.GetChart();
    // The values are wrapped in functions so that just the first `count` getters are called; the
    // later ones would read choices that the running step has not renewed yet.
    const std::pair<const char*, std::function<SqlValue()>> conditions[] = {
        {"idkran", [&] { return SqlValue(crane.GetCraneID()); }},
        {"auslegertyp", [&] { return SqlValue(chart.GetBoomType()); }},
        {"auslegerzusatz", [&] { return NumberValue(chart.GetBoomAddOn()); }},
        {"betriebsart", [&] { return SqlValue(chart.GetBoomOperationMode()); }},
        {"ballast", [&] { return NumberValue(counterweight); }},
        {"zentralballast", [&] { return NumberValue(chart.GetCentralCounterweight()); }},
        {"schwebeballast", [&] { return NumberValue(chart.GetSuspendCounterweight()); }},
        {"abstuetzbasis", [&] { return NumberValue(chart.GetOutriggerBase()); }},
        {"kipplast", [&] { return SqlValue(chart.GetTippingLoad()); }},
        {"arbeitsbereich", [&] { return NumberValue(chart.GetWorkingArea()); }},
    };
    RowFilter filter;
    // The second bound keeps a larger count from reading past the ten conditions.
    for (int i = 0; i < count && i < kCommonFilter; ++i)
        filter.Add(conditions[i].first, conditions[i].second());
    return filter;
}

RowFilter CommonFilter(const cKran& crane)
{
    return FrameFilter(crane, kCommonFilter, crane.GetChart()->GetCounterweight());
}

// Chooses in a list made by the cascade itself: the remembered text again
// when it is listed, else line `fallback`; an empty list chooses nothing.
void ChooseAgain(ComboChoices& choices, const QString& remembered, bool lastByDefault)
{
    if (choices.lines.isEmpty())
        return;
    int index = remembered.isEmpty() ? -1 : int(choices.lines.indexOf(remembered));
    if (index < 0)
        index = lastByDefault ? int(choices.lines.size()) - 1 : 0;
    choices.selected = index;
    choices.text = choices.lines.at(index);
    // Lines and values run in parallel, so each caller has to add one value for every line, or
    // this index would miss its partner.
    choices.value = choices.values.at(index);
}

// Fills a row with the distinct `column` values of the rows of `filter`.
void FillFromRows(cSqliteDB& db, velmarond::PlanWindowModel& window, const QString& row, const RowFilter& filter,
                  const QString& column, bool descending, const QString& pattern)
{
    // The work is done on a copy and handed to the window last, so a query that throws leaves the
    // row as it was.
    ComboChoices choices = window.Choices(row);
    FillComboItemFromQuery(db, choices, filter.Distinct(column, descending), filter.Values(), column, pattern);
    window.SetChoices(row, choices);
}

// A row about to get lines of the cascade's own making: its lines emptied,
// and the text to choose again (none when it had no choice).
struct Refill
{
    ComboChoices choices;
    QString remembered;
};

Refill StartRefill(const ComboChoices& current)
{
    // The text is kept apart from the lines because the index means nothing once the list has been
    // made anew.
    Refill refill{current, current.selected != -1 ? current.text : QString()};
    refill.choices.lines.clear();
    refill.choices.values.clear();
    return refill;
}

// Holds the plan's updates lock for one run of the cascade: every way out,
// an early one too, clears it.
class UpdatesLock
{
public:
    explicit UpdatesLock(bool& flag) : m_flag(flag) { m_flag = true; }
    // The flag is set to false, not back to an earlier value, so two locks on the same flag must
    // not overlap: the end of the inner one would clear the flag for the outer one.
    ~UpdatesLock() { m_flag = false; }
    // A copy would clear the flag in its own destructor while the first lock is still meant to
    // hold it.
    UpdatesLock(const UpdatesLock&) = delete;
    UpdatesLock& operator=(const UpdatesLock&) = delete;

private:
    bool& m_flag;
};

} // namespace

// The window may be null; UpdateCraneConfiguration and LayoutInspectors then do nothing. The
// functions in `services` may be left empty, as each one is tested before it is called.
cCraneConfigurationCascade::cCraneConfigurationCascade(cSqliteDB& db, cCranes& cranes,
                                                       velmarond::PlanWindowModel* window, bool& updatesLocked,
                                                       Services services)
    : m_db(db), m_cranes(cranes), m_window(window), m_updatesLocked(updatesLocked), m_services(std::move(services))
{
}

// `level` is the step at which the run starts, so a change in one row refreshes just the rows that
// depend on it. A step that returns Stop ends the whole run: neither the chart inspector, nor the
// layout, nor refreshAll is reached then. A run that is to end early but still bring the window up
// to date sets the stop level and returns Next instead.
void cCraneConfigurationCascade::UpdateCraneConfiguration(int level)
{
    // This test is what lets every step use Crane() and m_window without asking again.
    if (m_window == nullptr || m_cranes.GetActiveCrane() == nullptr)
        return;
    {
        // The inner block ends before refreshAll, so the lock is already released when the refresh
        // runs.
        UpdatesLock lock(m_updatesLocked);
        // Cranes of this type have no configuration to choose. The rows are hidden and the steps
        // are skipped, but the inspector heights are still worked out for the smaller window.
        if (Crane().GetCraneType() == 4) {
            HideConfiguration();
            level = velmarond::kCascadeStopLevel;
        }
        // The table is walked once and forwards, while RunStep changes `level` under the loop. A
        // run from 40 goes through 41, 42, 43, 100 and 200 to the chart texts. A step therefore
        // has to name a level that stands later in the table; an earlier one would never be
        // reached.
        for (const int step : kSteps) {
            if (level == step && RunStep(step, level) == Outcome::Stop)
                return;
        }
        m_cranes.UpdateChartInspector();
        LayoutInspectors();
    }
    if (m_services.refreshAll)
        m_services.refreshAll();
}

void cCraneConfigurationCascade::LayoutInspectors()
{
    if (m_window == nullptr)
        return;
    using Model = velmarond::PlanWindowModel;
    velmarond::PlanWindowModel& w = *m_window;
    // The inspectors get their heights first because the sum for the panel below reads them. One
    // pixel is added per row: 5 visible rows of height 16 give 5 * 17 = 85.
    for (const QString& inspector : {Model::kCraneInspector, Model::kLoadInspector})
        w.SetHeight(inspector, w.VisibleRowCount(inspector) * (w.RowHeight(inspector) + 1));
    // A hidden control still has a height, so it has to be counted as 0 or the panel would keep a
    // gap for it.
    const auto shown = [&](const QString& control) { return w.Visible(control) ? w.Height(control) : 0; };
    const QString panel = QStringLiteral("NxFlipPanelObject");
    w.SetHeight(panel, w.HeaderHeight(panel) + w.Height(QStringLiteral("ToolBarCranedata"))
                           + w.Height(QStringLiteral("pbInfo")) + w.Height(QStringLiteral("pnlCraneMovments"))
                           + w.Height(Model::kCraneInspector) + shown(QStringLiteral("pnlLoadToolBar"))
                           + shown(Model::kLoadInspector) + 4);
}

// Runs one step and writes the level of the next one into `level`. Steps 0 to 9 set it inside
// their own methods, while most of the later ones have it set here, which makes this switch the
// map of the boom chains. An unknown step changes nothing.
cCraneConfigurationCascade::Outcome cCraneConfigurationCascade::RunStep(int step, int& level)
{
    switch (step) {
    case 0:
        return BoomTypes(level);
    case 1:
        return BoomType(level);
    case 2:
        return FrameStep(level, kAddOn, &cKranChart::SetBoomAddOn, "betriebsart", false, QString(), kOperationMode);
    case 3:
        return OperationModeStep(level);
    case 4:
        return FrameStep(level, kCounterweight, &cKranChart::SetCounterweight, "zentralballast", true,
                         QStringLiteral("0.0##"), kCentralCounterweight);
    case 5:
        return SuspendCounterweightStep(level);
    case 6:
        return FrameStep(level, kSuspendCounterweight, &cKranChart::SetSuspendCounterweight, "abstuetzbasis", true,
                         QStringLiteral("0.00#"), kOutriggerBase);
    case 7:
        return OutriggerBaseStep(level);
    case 8:
        return FrameStep(level, kTippingLoad, &cKranChart::SetTippingLoad, "arbeitsbereich", false,
                         QStringLiteral("0"), kWorkingArea);
    case 9:
        return WorkingArea(level);
    // Four chains begin alike with the main boom length and the add-on lengths that go with it.
    // Adding one to the step keeps them apart: 10 goes on to 11, 20 to 21, 30 to 31 and 40 to 41.
    case 10:
    case 20:
    case 30:
    case 40:
        AddOnLengths(kMainBoomLength, &cKranBoom::SetMainLength);
        level = step + 1;
        return Outcome::Next;
    case 11:
    case 31:
        AnglesAfterAddOn(kMainBoomLength, kJibAngle);
        level = 100;
        return Outcome::Next;
    // The same query as for 11 and 31, but here its angles belong to the main boom row, and the
    // angle of the jib is asked for in step 42.
    case 41:
        AnglesAfterAddOn(kMainBoomLength, kMainBoomAngle);
        level = 42;
        return Outcome::Next;
    case 21:
        HydraulicRanges();
        level = 22;
        return Outcome::Next;
    case 22:
        RangeAngles();
        level = 100;
        return Outcome::Next;
    case 42:
        LuffingJibAngles();
        level = 43;
        return Outcome::Next;
    case 43:
        Crane().GetBoom()->SetJibAngle2(Shown(kJibAngleAfter), false);
        level = 100;
        return Outcome::Next;
    // This chain keeps its main boom lengths in the jib length row, which WorkingArea filled for
    // it, so that row is passed on here.
    case 50:
        AddOnLengths(kJibLength, &cKranBoom::SetJibLength);
        level = 51;
        return Outcome::Next;
    case 51:
        ShortJibAngles();
        level = 100;
        return Outcome::Next;
    // There are no length conditions in this chain: its jib angles depend on the ten common
    // conditions alone.
    case 60:
        FillChainRow({}, QStringLiteral("abgewinkelt"), QStringLiteral("0.0##"), kJibAngle);
        level = 61;
        return Outcome::Next;
    case 61:
        BoomHeights();
        level = 100;
        return Outcome::Next;
    case 100:
        ApplyConfiguration();
        level = 200;
        return Outcome::Next;
    // Runs after the chart has been looked up in step 100, so the setting lands on the chart that
    // now applies.
    case 200:
        Crane().GetChart()->SetAutomaticTelescope(m_window->Checked(kAutomaticTelescope));
        level = velmarond::kCascadeChartTextsLevel;
        return Outcome::Next;
    case velmarond::kCascadeChartTextsLevel:
        ChartTexts();
        level = velmarond::kCascadeStopLevel;
        return Outcome::Next;
    default:
        return Outcome::Next;
    }
}

// --- frame ------------------------------------------------------------------

void cCraneConfigurationCascade::HideConfiguration()
{
    ShowRows(ConfigurationRows(), false);
    ShowRows(PadRows(), false);
    ShowControls(CranePanels(), false);
    ShowControls(Names({"pnlLoadToolBar", "pnlOutriggerLoad", "NextInspectorLoadOther"}), false);
}

void cCraneConfigurationCascade::ShowRows(const QStringList& rows, bool visible)
{
    for (const QString& row : rows)
        m_window->SetRowVisible(row, visible);
}

void cCraneConfigurationCascade::ShowControls(const QStringList& controls, bool visible)
{
    for (const QString& control : controls)
        m_window->SetVisible(control, visible);
}

// Shows the whole configuration first and lets the boom type take rows away later. The crane's id
// is the one condition for the list of boom types.
cCraneConfigurationCascade::Outcome cCraneConfigurationCascade::BoomTypes(int& level)
{
    ShowRows(ConfigurationRows(), true);
    ShowControls(CranePanels(), true);
    ShowControls(Names({"pnlLoadToolBar", "NextInspectorLoadOther"}), true);
    FillFrameRow(1, QStringLiteral("auslegertyp"), false, QStringLiteral("0"), kBoomType);
    // Without a boom type the crane has no rows in kranlast. The dependent rows are emptied so
    // that no choice of the crane before stays in them, and the stop level with Next still lets
    // the layout and the refresh run.
    if (m_window->Choices(kBoomType).lines.isEmpty()) {
        ShowControls(ChartViews(), false);
        ShowControls(CranePanels(), false);
        m_window->SetVisible(QStringLiteral("pnlOutriggerLoad"), false);
        for (const QString& row : {kCounterweight, kAddOn, kWorkingArea, kOutriggerBase, kTippingLoad,
                                   kCentralCounterweight, kSuspendCounterweight, kMainBoomLength, kTelescope,
                                   kOperationMode})
            m_window->ClearLines(row);
        ShowRows({kMainBoomLength, QStringLiteral("nxspinMainboomAngle")}, false);
        level = velmarond::kCascadeStopLevel;
        return Outcome::Next;
    }
    ShowControls(ChartViews(), true);
    m_window->SetVisible(QStringLiteral("NxFlipPanelObject"), true);
    BuildHookList();
    level = 1;
    return Outcome::Next;
}

void cCraneConfigurationCascade::BuildHookList()
{
    ComboChoices hooks = m_window->Choices(kHookType);
    const QString remembered = hooks.text;
    // FreeInsert always leads the list, so the list is never empty, and FreeInsert becomes the
    // choice when the remembered hook is not offered for this crane.
    hooks.lines = QStringList{QStringLiteral("FreeInsert")} + cKranHook::OfferedRows(m_db, Crane().GetCraneID());
    hooks.values = hooks.lines;
    ChooseAgain(hooks, remembered, false);
    m_window->SetChoices(kHookType, hooks);
}

// Stores the boom type, which selects the chain for the rest of the run, and sets up the rows
// which that chain uses.
cCraneConfigurationCascade::Outcome cCraneConfigurationCascade::BoomType(int& level)
{
    if (Crane().GetCraneID() == -1)
        return Outcome::Stop;
    cKranChart& chart = *Crane().GetChart();
    chart.SetBoomType(StrToIntDef(m_window->Value(kBoomType), -1));
    ShowControls(Names({"pnlMobilkran"}), false);
    // Everything a chain might need is hidden first, because ShowBoomTypeRows mostly just shows
    // rows. Without this, rows of the boom type chosen before would stay on view.
    ShowRows({kMainBoomLength, kAddOnLength, kMainBoomAngle, kJibAngle, QStringLiteral("nxtxtJibAngledAfter"),
              kJibLength, kMinUK, kJibAngleAfter, kHydraulicAngle},
             false);
    ShowControls(Names({"JvSpinButtonMainBoomAngle", "lblMainboomAngle"}), true);
    ShowBoomTypeRows(CascadeChainOf(chart.GetBoomType()));
    FillFrameRow(2, QStringLiteral("auslegerzusatz"), false, QStringLiteral("0"), kAddOn);
    level = 2;
    return Outcome::Next;
}

// Expects the length and angle rows to be hidden already. The spin row for the main boom angle is
// not among them, so the chains that do without it hide it themselves.
void cCraneConfigurationCascade::ShowBoomTypeRows(CascadeChain chain)
{
    const QString spin = QStringLiteral("nxspinMainboomAngle");
    const QString after = QStringLiteral("nxtxtJibAngledAfter");
    const QString extension = QStringLiteral("pnlExtension");
    switch (chain) {
    case CascadeChain::MainBoom:
        ShowRows({kMainBoomLength, spin}, true);
        m_window->SetVisible(extension, false);
        return;
    case CascadeChain::Extension:
    case CascadeChain::ShortJib:
        ShowRows({kMainBoomLength, kAddOnLength, spin, kJibLength, kJibAngle}, true);
        break;
    case CascadeChain::HydraulicJib:
        ShowRows({kMainBoomLength, spin, kJibLength, after, kHydraulicAngle, kJibAngle}, true);
        break;
    case CascadeChain::Jib:
        ShowRows({kMainBoomLength, kAddOnLength, spin, kJibLength, kJibAngle, after}, true);
        break;
    case CascadeChain::LuffingJib:
        ShowRows({kAddOnLength, kMainBoomLength, kMainBoomAngle, kJibLength, after, kJibAngleAfter}, true);
        m_window->SetRowVisible(spin, false);
        break;
    case CascadeChain::SelfErecting:
        ShowRows({kJibLength, kJibAngle, kMinUK}, true);
        m_window->SetVisible(QStringLiteral("pnlMobilkran"), true);
        m_window->SetRowVisible(spin, false);
        ShowControls(Names({"JvSpinButtonMainBoomAngle", "lblMainboomAngle"}), false);
        break;
    // Returns with the rows still hidden and the extension panel as it was.
    case CascadeChain::None:
        return;
    }
    m_window->SetVisible(extension, true);
}

// The common shape of a frame step: take the choice of row `read` into the chart, then list the
// values of `column` in row `fill`. With no choice in `read` the later rows could not be narrowed
// down, so the run stops.
cCraneConfigurationCascade::Outcome cCraneConfigurationCascade::FrameStep(int& level, const QString& read,
                                                                         ChartSetter setter, const char* column,
                                                                         bool descending, const QString& pattern,
                                                                         const QString& fill)
{
    if (!HasChoice(read))
        return Outcome::Stop;
    (Crane().GetChart()->*setter)(Shown(read));
    // The step's number decides how many conditions apply. Step 4 has just stored the
    // counterweight and asks with 5 conditions, the fifth being ballast. The setter has to run
    // before this, since the filter reads the chart.
    FillFrameRow(level + 1, QLatin1String(column), descending, pattern, fill);
    ++level;
    return Outcome::Next;
}

cCraneConfigurationCascade::Outcome cCraneConfigurationCascade::OperationModeStep(int& level)
{
    const Outcome outcome = FrameStep(level, kOperationMode, &cKranChart::SetBoomOperationMode, "ballast", true,
                                      QStringLiteral("0.0##"), kCounterweight);
    // The button depends on the counterweight that the step has just filled in, so it is left
    // alone when the step stopped.
    if (outcome == Outcome::Next)
        ShowVariableButton(kCounterweight, QStringLiteral("ToolButtonViewVariableCW"));
    return outcome;
}

cCraneConfigurationCascade::Outcome cCraneConfigurationCascade::SuspendCounterweightStep(int& level)
{
    const Outcome outcome = FrameStep(level, kCentralCounterweight, &cKranChart::SetCentralCounterweight,
                                      "schwebeballast", true, QStringLiteral("0.0##"), kSuspendCounterweight);
    // As for the counterweight, the button follows the row that was refilled, here the suspended
    // one.
    if (outcome == Outcome::Next)
        ShowVariableButton(kSuspendCounterweight, QStringLiteral("ToolButtonViewVariableSCW"));
    return outcome;
}

// Does the work of FrameStep by hand because the rows for the outrigger pads have to follow the
// base. The 8 conditions reach up to abstuetzbasis, which was stored just before.
cCraneConfigurationCascade::Outcome cCraneConfigurationCascade::OutriggerBaseStep(int& level)
{
    if (!HasChoice(kOutriggerBase))
        return Outcome::Stop;
    Crane().GetChart()->SetOutriggerBase(Shown(kOutriggerBase));
    ShowPadRows();
    FillFrameRow(8, QStringLiteral("kipplast"), false, QString(), kTippingLoad);
    level = 8;
    return Outcome::Next;
}

// A counterweight of -1 marks a variable one, and the button for its view is offered for that
// value alone.
void cCraneConfigurationCascade::ShowVariableButton(const QString& row, const QString& button)
{
    // A text that is no number (a list that never had a line) counts as a
    // fixed counterweight.
    if (StrToFloatLocale(m_window->Value(row)) == -1.0) {
        m_window->SetVisible(button, true);
        return;
    }
    // A button that is about to vanish must not stay pressed, or the window would be left in a
    // view nobody can see selected; the load chart button takes over first.
    if (m_window->Down(button)) {
        m_window->SetDown(button, false);
        m_window->SetDown(QStringLiteral("ToolButtonViewTraglast"), true);
    }
    m_window->SetVisible(button, false);
}

void cCraneConfigurationCascade::ShowPadRows()
{
    const cKranOutriggerbase& base = *Crane().GetOutriggerbase();
    const int type = base.GetType();
    // Pads are offered for a base with a length above zero and a type from 1 to 4.
    if (base.GetLength() <= 0.0 || type < 1 || type > 4) {
        ShowRows(PadRows(), false);
        return;
    }
    ShowRows(Names({"NxToolbarItemOutriggerPads", "nxcboOutriggerPadsTypes", "NxSpinItemOutriggerPadsHeight",
                    "NxColorItemOutriggerPadsColor"}),
             true);
    // Pads of type 0 are described by length and width, others by a diameter, so one of the two
    // sets of rows is visible at a time.
    const bool rectangular = base.GetPadsType() == 0;
    ShowRows(Names({"NxSpinItemOutriggerPadsLength", "NxSpinItemOutriggerPadsWidth"}), rectangular);
    m_window->SetRowVisible(QStringLiteral("NxSpinItemOutriggerPadsDiameter"), !rectangular);
}

// The last step of the frame and the point where the chains part. It stores the working area, then
// sends the run to 100, to 60, or into the chain that belongs to the boom type.
cCraneConfigurationCascade::Outcome cCraneConfigurationCascade::WorkingArea(int& level)
{
    if (!HasChoice(kWorkingArea))
        return Outcome::Stop;
    cKranChart& chart = *Crane().GetChart();
    chart.SetWorkingArea(Shown(kWorkingArea));
    m_window->SetCaption(QStringLiteral("lblSuperstructureAngle"),
                         FloatToStr(Crane().GetSuperstructure()->GetAngle()));
    // A working area that is no number counts as 0 and leaves the superstructure buttons enabled;
    // just areas 1 and 2 disable them.
    const int area = StrToIntDef(chart.GetWorkingArea(), 0);
    m_window->SetEnabled(QStringLiteral("UpDownSuperstructure"), area != 1 && area != 2);

    // Every way on looks the chart up again for exactly this configuration:
    // a boom without a chain (free movement) has none, and no chart of the
    // configuration before may stand for it.
    const CascadeChain chain = CascadeChainOf(chart.GetBoomType());
    if (chain == CascadeChain::MainBoom || chain == CascadeChain::None) {
        level = 100;
        return Outcome::Next;
    }
    if (chain == CascadeChain::SelfErecting) {
        level = 60;
        return Outcome::Next;
    }
    // For the short jib the values of hauptauslegerlaenge go into the jib length row. Steps 50 and
    // 51 read them from there, so the three places have to agree.
    const QString& row = chain == CascadeChain::ShortJib ? kJibLength : kMainBoomLength;
    FillFromRows(m_db, *m_window, row, FrameFilter(Crane(), kCommonFilter, Stored(kCounterweight)),
                 QStringLiteral("hauptauslegerlaenge"), false, QStringLiteral("0.0#"));
    if (m_window->Choices(row).lines.isEmpty()) {
        velmarond::Beep();
        // No length to choose: no chart either.
        Crane().FindLoadChartID(m_db);
        // The chart steps are skipped from here, so the texts are set directly, after the lookup
        // whose result they show.
        ChartTexts();
        level = velmarond::kCascadeStopLevel;
        return Outcome::Next;
    }
    // Reached by the five chains that begin with a length. The lookup gives no level for some
    // input, so each of these chains needs an entry there for the dereference to hold.
    level = *velmarond::CascadeLevelForChange(kMainBoomLength, chart.GetBoomType());
    return Outcome::Next;
}

// `conditions` counts the choices already stored in the chart. Passing one too many would filter
// the row by the old value of the very column it is to list.
void cCraneConfigurationCascade::FillFrameRow(int conditions, const QString& column, bool descending,
                                              const QString& pattern, const QString& row)
{
    FillFromRows(m_db, *m_window, row, FrameFilter(Crane(), conditions, Crane().GetChart()->GetCounterweight()),
                 column, descending, pattern);
}

// --- boom-kind chains --------------------------------------------------------

void cCraneConfigurationCascade::FillChainRow(const ChainConditions& conditions, const QString& column,
                                              const QString& pattern, const QString& row)
{
    RowFilter filter = CommonFilter(Crane());
    for (const auto& [name, valueRow] : conditions)
        filter.Add(name, NumberValue(Stored(valueRow)));
    FillFromRows(m_db, *m_window, row, filter, column, false, pattern);
}

// The query takes the length from the row, not from the boom, so the value is matched in the form
// the database gave it. The boom gets the same length for the later steps.
void cCraneConfigurationCascade::AddOnLengths(const QString& lengthRow, BoomSetter setter)
{
    (Crane().GetBoom()->*setter)(Shown(lengthRow), false);
    FillChainRow({{"hauptauslegerlaenge", lengthRow}}, QStringLiteral("verlaengerung"), QStringLiteral("0.0##"),
                 kAddOnLength);
}

// `fill` names the row that receives the angles: the jib angle in steps 11 and 31, the main boom
// angle in step 41.
void cCraneConfigurationCascade::AnglesAfterAddOn(const QString& lengthRow, const QString& fill)
{
    Crane().GetBoom()->SetMainAddOnLength(Shown(kAddOnLength), false);
    FillChainRow({{"hauptauslegerlaenge", lengthRow}, {"verlaengerung", kAddOnLength}}, QStringLiteral("abgewinkelt"),
                 QStringLiteral("0.0##"), fill);
}

// Lists pairs of angles instead of single values, which is why it builds its rows itself. A row
// with abgewinkelt 5 and abgewinkeltbis 45 is stored as "5 - 45", and RangeAngles takes that text
// apart again.
void cCraneConfigurationCascade::HydraulicRanges()
{
    Refill refill = StartRefill(m_window->Choices(kHydraulicAngle));
    ComboChoices& ranges = refill.choices;
    Crane().GetBoom()->SetMainAddOnLength(Shown(kAddOnLength), false);
    RowFilter filter = CommonFilter(Crane());
    filter.Add("hauptauslegerlaenge", NumberValue(Stored(kMainBoomLength)));
    filter.Add("verlaengerung", NumberValue(Stored(kAddOnLength)));
    const QString pattern = QStringLiteral("0.0##");
    // RangeAngles splits at exactly this text, so both have to change together. The blanks keep a
    // minus sign apart from the dash: "-5 - 10" still splits into -5 and 10.
    const QString separator = QStringLiteral(" - ");
    for (const sqlite_fields& row :
         m_db.Query(filter.Rows(QStringLiteral("DISTINCT abgewinkelt, abgewinkeltbis"),
                                QStringLiteral("abgewinkelt, abgewinkeltbis")),
                    filter.Values())) {
        const QString from = row.value(u"abgewinkelt");
        const QString to = row.value(u"abgewinkeltbis");
        ranges.lines << FormatFloatFromDB(pattern, from) + separator + FormatFloatFromDB(pattern, to);
        ranges.values << from + separator + to;
    }
    ChooseAgain(ranges, refill.remembered, false);
    m_window->SetChoices(kHydraulicAngle, ranges);
}

// Turns the chosen range into single angles, one degree apart from its lower end. "5 - 8" gives 5,
// 6, 7 and 8, while "0.5 - 3" gives 0.5, 1.5 and 2.5, as 3.5 would lie past the end. Without a
// chosen range the list stays empty.
void cCraneConfigurationCascade::RangeAngles()
{
    Refill refill = StartRefill(m_window->Choices(kJibAngle));
    ComboChoices& angles = refill.choices;
    if (HasChoice(kHydraulicAngle)) {
        const QStringList ends = Stored(kHydraulicAngle).split(QStringLiteral(" - "));
        // -1 stands for an end that is missing, and the test below then lists no angles.
        const double from = ends.size() >= 2 ? StrToFloatLocale(ends.at(0)) : -1.0;
        const double to = ends.size() >= 2 ? StrToFloatLocale(ends.at(1)) : -1.0;
        if (from != -1.0 && to != -1.0 && to - from <= kWidestAngleRange) {
            // Each angle is worked out from the whole step count instead of adding 1 to the angle
            // before, so rounding does not pile up. A range whose end lies below its start never
            // enters the loop.
            for (int step = 0; from + step <= to; ++step) {
                const double angle = from + step;
                angles.lines << FormatFloat(QStringLiteral("0.0##"), angle);
                angles.values << FloatToStrDot(angle);
            }
        }
    }
    // The last line, the largest angle of the range, is the choice when the remembered angle is
    // not listed.
    ChooseAgain(angles, refill.remembered, true);
    m_window->SetChoices(kJibAngle, angles);
}

void cCraneConfigurationCascade::LuffingJibAngles()
{
    // The main boom keeps its angle with one decimal; the rows are found by
    // the angle as the database stores it.
    const QString stored = Stored(kMainBoomAngle);
    double angle = 90.0;
    // Sets the fallback again, so that 90 holds whatever the failed conversion left in `angle`.
    if (!TryStrToFloatLocale(stored, angle))
        angle = 90.0;
    Crane().GetBoom()->SetMainAngle(angle);
    FillChainRow({{"hauptauslegerlaenge", kMainBoomLength},
                  {"verlaengerung", kAddOnLength},
                  {"abgewinkelt", kMainBoomAngle}},
                 QStringLiteral("abgewinkeltbis"), QStringLiteral("0.0##"), kJibAngleAfter);
}

void cCraneConfigurationCascade::ShortJibAngles()
{
    Refill refill = StartRefill(m_window->Choices(kJibAngle));
    ComboChoices& angles = refill.choices;
    Crane().GetBoom()->SetMainAddOnLength(Shown(kAddOnLength), false);
    RowFilter filter = CommonFilter(Crane());
    // The jib length row holds the main boom length in this chain, hence the crossed names.
    filter.Add("hauptauslegerlaenge", NumberValue(Stored(kJibLength)));
    filter.Add("verlaengerung", NumberValue(Stored(kAddOnLength)));
    for (const sqlite_fields& row : m_db.Query(filter.Rows(QStringLiteral("montagespitzenwinkel"), {}), filter.Values())) {
        for (const QString& piece : row.value(u"montagespitzenwinkel").split(QLatin1Char(';'))) {
            const QString value = piece.trimmed();
            const QString line = DotToDecimalSeparator(value);
            if (!line.isEmpty() && !angles.lines.contains(line)) {
                angles.lines << line;
                angles.values << value;
            }
        }
    }
    ChooseAgain(angles, refill.remembered, false);
    m_window->SetChoices(kJibAngle, angles);
}

// The height list has to be filled before the rope is adjusted, because RaiseRopeToHookHeight
// looks its rows up by the height chosen in it.
void cCraneConfigurationCascade::BoomHeights()
{
    Crane().GetBoom()->SetJibAngle(Shown(kJibAngle), false);
    FillChainRow({{"abgewinkelt", kJibAngle}}, QStringLiteral("auslegerhoehe"), QStringLiteral("0.00#"), kMinUK);
    try {
        RaiseRopeToHookHeight();
    } catch (...) {
        // A failure of the hook's height leaves the boom heights listed.
    }
}

// Takes the lowest hook height of the chosen jib angle and boom height from minhaken, and
// lengthens the rope when it is shorter than that. It never shortens the rope.
void cCraneConfigurationCascade::RaiseRopeToHookHeight()
{
    RowFilter filter = CommonFilter(Crane());
    filter.Add("abgewinkelt", NumberValue(Stored(kJibAngle)));
    filter.Add("auslegerhoehe", NumberValue(Stored(kMinUK)));
    cKranBoom& boom = *Crane().GetBoom();
    cKranLoad& load = *boom.GetLoad();
    cKranHook& hook = *load.GetHook();
    // The rows come in ascending order, so the largest minhaken is the one the hook keeps. With a
    // rope of 2 and heights of 1.5 and 3 that the hook gives back unchanged, the first leaves the
    // rope alone and the second sets it to 3.
    for (const sqlite_fields& row :
         m_db.Query(filter.Rows(QStringLiteral("minhaken"), QStringLiteral("minhaken")), filter.Values())) {
        hook.SetHeightD(StrToFloatLocale(row.value(u"minhaken")));
        m_window->SetValue(QStringLiteral("nxcalcHookHeightD"), hook.GetHeightD());
        // The height is read back from the hook, so the rope is measured against the value the
        // hook reports, which is also the one the window shows.
        const double heightD = StrToFloatLocale(hook.GetHeightD());
        if (load.GetRopeToLoad() < heightD) {
            load.SetRopeToLoad(heightD);
            boom.Build3D();
            load.Build3D();
        }
    }
}

// --- applying the configuration ---------------------------------------------

void cCraneConfigurationCascade::ApplyConfiguration()
{
    cKran& crane = Crane();
    cKranBoom& boom = *crane.GetBoom();
    const int boomType = StrToIntDef(m_window->Value(kBoomType), -1);
    switch (boomType) {
    case 10:
    case 11:
    case 12:
    case 15:
    case 20:
    case 21:
    case 30:
    case 31:
    case 50:
        boom.SetJibAngle(Shown(kJibAngle), false);
        break;
    case 51: {
        boom.SetJibAngle(Shown(kJibAngle), false);
        cKranLoad& load = *boom.GetLoad();
        const int unit = m_services.applicationUnit ? m_services.applicationUnit() : 0;
        // The rope starts from the hook's height in the application's unit, with unit 0 when no
        // service supplies one. The chart's own boom type has to be 51 as well; otherwise the rope
        // is set to 0.
        load.SetRopeToLoad(crane.GetChart()->GetBoomType() == 51 ? load.GetHook()->GetHeight(unit) : 0.0);
        boom.Build3D();
        load.Build3D();
        break;
    }
    case 60:
        // The chosen height serves both as the length of the main boom and as its height, which
        // fits the upright angle of 90 set below.
        boom.SetMainLength(Shown(kMinUK), false);
        boom.SetHeight(Shown(kMinUK), false);
        boom.SetMainAngle(90.0);
        break;
    default:
        break;
    }
    crane.FindLoadChartID(m_db);
    // Needs the chart found on the line before, as the lengths on offer come from it.
    OfferChartBoomLengths();
}

void cCraneConfigurationCascade::OfferChartBoomLengths()
{
    const cKranChart& chart = *Crane().GetChart();
    const CascadeChain chain = CascadeChainOf(chart.GetBoomType());
    // The short jib has its main boom lengths in the jib length row, so the chart's lengths go to
    // the main boom row instead. A plain main boom uses that row too, and WorkingArea left it
    // unfilled for this step. The other chains get their jib lengths here.
    const QString& row =
        chain == CascadeChain::MainBoom || chain == CascadeChain::ShortJib ? kMainBoomLength : kJibLength;
    ComboChoices lengths = m_window->Choices(row);
    chart.GetBoomLengths(lengths.lines);
    // The chart replaces just the lines, so the values are built anew, one for each line in the
    // same order.
    lengths.values.clear();
    for (const QString& line : lengths.lines)
        lengths.values << DecimalSeparatorToDot(line);
    const double current = chart.GetTelescopeBoomLength();
    for (int i = 0; i < lengths.lines.size(); ++i) {
        // The line is compared as a number, not as text, so trailing zeros do not matter: 12.0
        // matches a length of 12.
        if (StrToFloatLocale(lengths.lines.at(i)) == current) {
            lengths.selected = i;
            lengths.text = lengths.lines.at(i);
            lengths.value = lengths.values.at(i);
            break;
        }
    }
    m_window->SetChoices(row, lengths);
}

// Runs as the last step, and also straight from WorkingArea when there is no length to choose. It
// reads the chart, so FindLoadChartID has to come first.
void cCraneConfigurationCascade::ChartTexts()
{
    const cKranChart& chart = *Crane().GetChart();
    // Without a text service the words come out empty, and the captions keep just their units in
    // brackets.
    const auto text = [&](const char* key) {
        return m_services.text ? m_services.text(QLatin1String(key)) : QString();
    };
    const QString unit = chart.GetOtlu(m_db);
    const QString weight = m_services.weightUnitText ? m_services.weightUnitText() : QString();
    const QString pressure = text("word.pressurechart") + QStringLiteral(" (") + unit + QStringLiteral(")");
    const QString variable = text("word.variabel") + QLatin1Char(' ');
    const QString weightSuffix = QStringLiteral(" (") + weight + QStringLiteral(")");
    m_window->SetCaption(QStringLiteral("lblPressureToken"), unit);
    m_window->SetCaption(QStringLiteral("rbPressureLoad"), pressure);
    m_window->SetCaption(QStringLiteral("ToolButtonViewTraglast"), text("word.loadchart") + weightSuffix);
    m_window->SetCaption(QStringLiteral("ToolButtonViewStuetzkraft"), pressure);
    m_window->SetCaption(QStringLiteral("ToolButtonViewVariableCW"),
                         variable + text("word.counterweight") + weightSuffix);
    m_window->SetCaption(QStringLiteral("ToolButtonViewVariableSCW"),
                         variable + text("word.suspendcounterweight") + weightSuffix);
    m_window->SetValue(QStringLiteral("nxtxtJibAngledAfter"),
                       FormatFloat(QStringLiteral("0.0"), chart.GetBoomLengthAngleDistance()));
    QStringList telescopes;
    chart.FillTelescopeList(telescopes);
    // The telescope list serves as both lines and values, so its stored and shown texts are the
    // same.
    m_window->SetLines(kTelescope, telescopes, telescopes);
}

// --- helpers ------------------------------------------------------------------

QString cCraneConfigurationCascade::Stored(const QString& row) const
{
    return velmarond::ChoiceValue(m_window->Choices(row));
}

QString cCraneConfigurationCascade::Shown(const QString& row) const
{
    return DotToDecimalSeparator(Stored(row));
}

bool cCraneConfigurationCascade::HasChoice(const QString& row) const
{
    return m_window->ItemIndex(row) != -1;
}

// Must not be called without an active crane. UpdateCraneConfiguration tests for one before the
// first step, and LayoutInspectors does without it.
cKran& cCraneConfigurationCascade::Crane() const
{
    return *m_cranes.GetActiveCrane();
}
