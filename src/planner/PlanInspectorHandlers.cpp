/*
 * Carries a row changed in the plan window's crane, load or project inspector over to the active
 * crane, its load and hook, or the project record. Crane changes go to CascadeChange() first, and
 * only what it leaves goes to CraneValueChange() and a geometry rebuild. Load edits write sizes
 * and weights, then pass through LoadInspectorChange() to Totals(), which works out the lifted
 * weight anew. Weight and size texts are read by way of SizeOf(), which puts the crane's own value
 * back when it refuses one. The plan's UpdatesLocked flag and the inspectors' Silence keep the
 * window's own fills from being taken for a user's change.
 */
#include "planner/PlanInspectorHandlers.h"

#include "core/ColorText.h"
#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/CraneInspectorRefresh.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/load/LoadTypeFields.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/load/cKranLoadRigging.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "planner/CascadeLevels.h"
#include "planner/cPlaner.h"
#include "planner/cProject.h"
#include "planner/cUpdatesLock.h"
#include "platform/Beep.h"
#include "platform/PlanWindowModel.h"

#include <optional>
#include <utility>

namespace velmarond {

namespace {

// Rows are told apart by these texts alone. The weight and size names appear again in SizeRows()
// and must be spelled alike there, or SizeOf() would no longer check the row.
const QString kAutomaticTelescope = QStringLiteral("nxchkAutomaticBestTelescope");
const QString kHookType = QStringLiteral("nxcboHookType");
const QString kHookWeight = QStringLiteral("nxcalcHookWeight");
const QString kHookHeightD = QStringLiteral("nxcalcHookHeightD");
const QString kLoadWeight = QStringLiteral("nxcalcLoadWeight");
const QString kLoadLength = QStringLiteral("nxcalcLoadLength");
const QString kLoadWidth = QStringLiteral("nxcalcLoadWidth");
const QString kLoadHeight = QStringLiteral("nxcalcLoadHeight");
const QString kTerrain = QStringLiteral("nxspinOutriggerbaseToTerrain");

// The project rows and the project keys they hold.
const std::pair<const char*, const char*> kProjectRows[] = {
    {"nxProjectNumber", "Number"},       {"nxJobNumber", "JobNumber"},       {"nxQuoteNumber", "QuoteNumber"},
    {"nxProjectName", "Name"},           {"nxService", "Service"},           {"nxProjectCustomer", "Customer"},
    {"nxProjectContact", "Contact"},     {"nxProjectTelephone", "Telephone"}, {"nxProjectMobile", "Mobile"},
    {"nxProjectEMail", "EMail"},         {"nxProjectFax", "Fax"},             {"nxProjectStreet", "Street"},
    {"nxProjectTown", "Town"},           {"nxProjectCountry", "Country"},
};

// A weight or size row and the crane's value it shows, as its refresh
// writes it.
struct SizeRow
{
    // Compared with the inspector's row name as a whole, case included.
    const char* row;
    // Asks the crane at the time of the call, so a refused entry is replaced by the current value
    // and not by one remembered earlier.
    std::function<QString(const cKran&)> shown;
};

// Takes the getter as a member pointer so that length, width and height share one path. Their
// pattern is the one Rounded() uses, so the row shows the same figure that LoadSizes() passes to
// the load.
QString LoadText(const cKran& crane, double (cKranLoad::*get)() const, const char* pattern)
{
    return FormatFloat(QLatin1String(pattern), (crane.GetBoom()->GetLoad()->*get)());
}

// Empty while the weight is unknown: a row that shows none sets none.
QString WeightText(const cKran& crane, cKranLoad::Weight which)
{
    return crane.GetBoom()->GetLoad()->GetWeightText(which);
}

// Pad sizes are shown with two decimals, while CraneValueChange() passes them on unrounded: an
// entry of 0.125 reaches the setter as 0.125.
QString BaseText(const cKran& crane, double (cKranOutriggerbase::*get)() const)
{
    return FormatFloat(QStringLiteral("0.00"), (crane.GetOutriggerbase()->*get)());
}

// Being listed here also decides how a row is read: SizeOf() refuses negative numbers and words
// only for these rows and converts the text of others as it stands.
const std::vector<SizeRow>& SizeRows()
{
    // Built once, at the first call, and unchanged afterwards, so the pointers FindSizeRow() hands
    // out stay valid.
    static const std::vector<SizeRow> rows = {
        {"nxcalcLoadWeight", [](const cKran& c) { return WeightText(c, cKranLoad::Weight::Load); }},
        {"nxcalcLoadLength", [](const cKran& c) { return LoadText(c, &cKranLoad::GetLength, "0.00#"); }},
        {"nxcalcLoadWidth", [](const cKran& c) { return LoadText(c, &cKranLoad::GetWidth, "0.00#"); }},
        {"nxcalcLoadHeight", [](const cKran& c) { return LoadText(c, &cKranLoad::GetHeight, "0.00#"); }},
        {"nxtxtmLoadCapacityLiftingBeam", [](const cKran& c) { return WeightText(c, cKranLoad::Weight::Traverse); }},
        {"nxtxtmLoadCapacityShackle", [](const cKran& c) { return WeightText(c, cKranLoad::Weight::Shackle); }},
        {"nxtxtmLoadCapacityOther", [](const cKran& c) { return WeightText(c, cKranLoad::Weight::Other); }},
        {"nxcalcHookWeight", [](const cKran& c) { return c.GetBoom()->GetLoad()->GetHook()->GetWeightText(); }},
        {"nxcalcHookHeightD", [](const cKran& c) { return c.GetBoom()->GetLoad()->GetHook()->GetHeightD(); }},
        {"NxSpinItemOutriggerPadsLength", [](const cKran& c) { return BaseText(c, &cKranOutriggerbase::GetPadsLength); }},
        {"NxSpinItemOutriggerPadsWidth", [](const cKran& c) { return BaseText(c, &cKranOutriggerbase::GetPadsWidth); }},
        {"NxSpinItemOutriggerPadsDiameter",
         [](const cKran& c) { return BaseText(c, &cKranOutriggerbase::GetPadsDiameter); }},
        {"NxSpinItemOutriggerPadsHeight", [](const cKran& c) { return BaseText(c, &cKranOutriggerbase::GetPadsHeight); }},
    };
    return rows;
}

// Null means that the row has no size rule, which SizeOf() and ShowCraneValue() both test for.
const SizeRow* FindSizeRow(const QString& row)
{
    for (const SizeRow& size : SizeRows()) {
        if (row == QLatin1String(size.row))
            return &size;
    }
    return nullptr;
}

// A number rounded as the load rows keep it: three decimals at most.
double Rounded(double value)
{
    // Rounds by writing the number as text and reading it back: 2.34567 becomes 2.346, and 2.5
    // stays 2.5. Both calls must agree on the decimal separator.
    return StrToFloatLocale(FormatFloat(QStringLiteral("0.00#"), value));
}

} // namespace

// The default cascade runner captures this, as the handlers set in Bind() do, so the object must
// stay where it is for as long as an inspector can raise an event.
PlanInspectorHandlers::PlanInspectorHandlers(cPlaner& plan, PlanWindowModel& panel, Window window)
    : m_plan(plan), m_panel(panel), m_window(std::move(window)),
      m_runCascade([this](int level) { m_plan.UpdateCraneConfiguration(level); })
{
}

void PlanInspectorHandlers::Bind()
{
    // The three models belong to the panel; only handlers are set on them here.
    InspectorModel& crane = m_panel.CraneInspector();
    InspectorModel& load = m_panel.LoadInspector();
    InspectorModel& project = m_panel.ProjectInspector();
    crane.SetChangeHandler([this](const QString& row, const QString& value) { CraneInspectorChange(row, value); });
    load.SetChangeHandler([this](const QString& row, const QString& value) { LoadInspectorChange(row, value); });
    // Crane and load rows share one edit handler. For a crane row it finds no load size or weight
    // to write and goes straight on to the totals.
    for (InspectorModel* inspector : {&crane, &load})
        inspector->SetEditHandler([this](const QString& row, const QString& value) { LoadInspectorEdit(row, value); });
    load.SetToolbarHandler([this](const QString& row, int button) { LoadInspectorToolbarClick(row, button); });
    for (InspectorModel* inspector : {&crane, &load, &project})
        inspector->SetKeyPressHandler([this](const QString&, QChar) { InspectorKeyPress(); });
    // Project rows are stored once an edit has ended, so the record does not follow each key.
    project.SetAfterEditHandler([this](const QString& row) { ProjectInspectorAfterEdit(row); });
}

cKran* PlanInspectorHandlers::Crane() const
{
    // Null without a crane list; callers test the result before they use it.
    return m_plan.Cranes ? m_plan.Cranes->GetActiveCrane() : nullptr;
}

bool PlanInspectorHandlers::Locked() const
{
    return m_plan.UpdatesLocked;
}

void PlanInspectorHandlers::RunCascade(int level)
{
    // SetCascadeRunner() accepts an empty function, which turns the cascade off.
    if (m_runCascade)
        m_runCascade(level);
}

void PlanInspectorHandlers::Refresh() const
{
    if (m_window.refreshAll)
        m_window.refreshAll();
}

// --- crane inspector ---------------------------------------------------------

void PlanInspectorHandlers::CraneInspectorChange(const QString& row, const QString& value)
{
    // Tested before anything else, so that filling the rows under the lock neither reaches the
    // crane nor marks the plan modified.
    if (Locked())
        return;
    // The order of the tests matters: a row handled by the cascade skips both the value change and
    // the rebuild, and a refused value returns false and so rebuilds nothing.
    if (cKran* crane = Crane(); crane && !CascadeChange(*crane, row, value) && CraneValueChange(*crane, row, value))
        crane->BuildGeometry();
    m_plan.Modified = true;
}

// Writes the choice into the chart or boom first and runs the cascade afterwards, so that the
// cascade starts from the new value. Returns true when the row needs no further handling.
bool PlanInspectorHandlers::CascadeChange(cKran& crane, const QString& row, const QString& value)
{
    cKranChart& chart = *crane.GetChart();
    // Read before the chart is changed: the level and the chain both belong to the boom type at
    // the time of the user's choice.
    const int boomType = chart.GetBoomType();
    const std::optional<int> level = CascadeLevelForChange(row, boomType);
    const CascadeChain chain = CascadeChainOf(boomType);
    // In these two chains the main boom length selects the telescope. The jib length does so in
    // the chains other than ShortJib, so with a ShortJib a new jib length leaves the telescope
    // alone.
    const bool byLength = chain == CascadeChain::MainBoom || chain == CascadeChain::ShortJib;
    if (row == QLatin1String("nxcboMainBoomLength") && byLength) {
        const double length = StrToFloatLocale(value);
        chart.SelectTelescopeByLength(length);
        m_panel.SetCaption(QStringLiteral("lblMainboomLength"), FloatToStr(length));
    } else if (row == QLatin1String("nxcboJibLength") && chain != CascadeChain::ShortJib) {
        chart.SelectTelescopeByLength(StrToFloatLocale(value));
    } else if (row == QLatin1String("nxcboTelescope")) {
        ChooseTelescope(crane, value);
    }
    // Made before the angle is written and asked after the cascade has run, so that it spans
    // whatever the configuration did to the wanted angle. It stays empty for other rows.
    std::optional<BoomLimitReport> report;
    if (row == QLatin1String("nxspinMainboomAngle")) {
        report.emplace(crane, BoomLimitReport::Angle::MainBoom);
        crane.GetBoom()->SetMainAngle(StrToFloatLocale(value));
    }
    // A row without a level runs no cascade, though its branch above may have changed the chart.
    if (level)
        RunCascade(*level);
    if (report && m_window.report) {
        const StatusMessages messages = report->After(crane, StrToFloatLocale(value), m_window.lengthUnit);
        if (!messages.empty())
            m_window.report(messages);
    }
    // A length row of a boom kind without one is handled: it does nothing.
    return level.has_value() || row == QLatin1String("nxcboMainBoomLength")
        || row == QLatin1String("nxcboMainboomAddOnLength");
}

void PlanInspectorHandlers::ChooseTelescope(cKran& crane, const QString& value)
{
    cKranChart& chart = *crane.GetChart();
    // Picking a telescope by hand ends the automatic choice, in the check box as well as in the
    // chart; otherwise the two would disagree.
    if (m_panel.Checked(kAutomaticTelescope)) {
        // The window's own write: the cascade below applies the flag.
        InspectorModel::Silence silence(m_panel.CraneInspector());
        m_panel.SetChecked(kAutomaticTelescope, false);
        chart.SetAutomaticTelescope(false);
    }
    // A text that is no whole number gives -1. The cell is set only when it differs from the
    // chart's present one.
    const int cellX = StrToIntDef(value, -1);
    if (cellX != chart.GetTelescopeCellX())
        chart.SetTelescopeCellX(cellX);
}

// Handles the rows that go straight into the crane. True tells CraneInspectorChange() to rebuild
// the geometry; false stands for an unknown row or a refused value.
bool PlanInspectorHandlers::CraneValueChange(cKran& crane, const QString& row, const QString& value)
{
    cKranOutriggerbase& base = *crane.GetOutriggerbase();
    if (row == QLatin1String("nxcolorChassis"))
        return ColorChange(row, [&](int color) { crane.GetChassis()->SetColorFill(color); });
    if (row == QLatin1String("nxcolorSuperstructure"))
        return ColorChange(row, [&](int color) { crane.GetSuperstructure()->SetColorFill(color); });
    if (row == QLatin1String("NxColorItemOutriggerPadsColor"))
        return ColorChange(row, [&](int color) { base.SetPadsColor(color); });
    if (row == QLatin1String("nxcboOutriggerPadsTypes")) {
        PadTypeChange(crane, value);
        return true;
    }
    if (row == kTerrain) {
        base.SetYOffset(StrToFloatLocale(value));
        return true;
    }
    if (row == QLatin1String("nxspinOutriggerbaseToWheels")) {
        base.SetWheelYOffset(StrToFloatLocale(value));
        return true;
    }
    // Pairs each pad row with its setter, so a further plain pad size needs one line here and one
    // in SizeRows().
    const std::pair<const char*, void (cKranOutriggerbase::*)(double)> pads[] = {
        {"NxSpinItemOutriggerPadsDiameter", &cKranOutriggerbase::SetPadsDiameter},
        {"NxSpinItemOutriggerPadsLength", &cKranOutriggerbase::SetPadsLength},
        {"NxSpinItemOutriggerPadsWidth", &cKranOutriggerbase::SetPadsWidth},
    };
    for (const auto& [name, set] : pads) {
        if (row != QLatin1String(name))
            continue;
        double size = 0.0;
        // Reads the row's text from the panel, not the value argument, and on a refusal leaves the
        // pads as they were.
        if (!SizeOf(row, size))
            return false;
        (base.*set)(size);
        return true;
    }
    // Kept out of the table because a greater height may also have to raise the base above the
    // terrain.
    if (row == QLatin1String("NxSpinItemOutriggerPadsHeight")) {
        double height = 0.0;
        if (!SizeOf(row, height))
            return false;
        PadHeightChange(crane, height);
        return true;
    }
    return false;
}

bool PlanInspectorHandlers::ColorChange(const QString& row, std::function<void(int)> apply)
{
    // An empty row is filled with white first; the text is then read back below, so that white is
    // also what the crane gets.
    if (m_panel.Value(row).isEmpty())
        m_panel.SetValue(row, ColorToString(clWhite));
    TColor color = clWhite;
    if (!TryStringToColor(m_panel.Value(row), color)) {
        // A text that names no colour changes nothing.
        Beep();
        return false;
    }
    apply(color);
    return true;
}

void PlanInspectorHandlers::PadTypeChange(cKran& crane, const QString& value)
{
    // Type 0 shows length and width, any other type the diameter. A text that is no number counts
    // as 0, so the pads become rectangular.
    const int type = StrToIntDef(value, 0);
    crane.GetOutriggerbase()->SetPadsType(type);
    const bool rectangular = type == 0;
    m_panel.SetRowVisible(QStringLiteral("NxSpinItemOutriggerPadsLength"), rectangular);
    m_panel.SetRowVisible(QStringLiteral("NxSpinItemOutriggerPadsWidth"), rectangular);
    m_panel.SetRowVisible(QStringLiteral("NxSpinItemOutriggerPadsDiameter"), !rectangular);
    m_plan.LayoutInspectors();
}

void PlanInspectorHandlers::PadHeightChange(cKran& crane, double height)
{
    cKranOutriggerbase& base = *crane.GetOutriggerbase();
    base.SetPadsHeight(height);
    // Writing the terrain row may raise a change of its own. Under the lock CraneInspectorChange()
    // returns at once, which is why the offset is also set directly below.
    cUpdatesLock lock(m_plan.UpdatesLocked);
    // The base may not stand lower than its pads are high: with a pad height of 0.30 a terrain
    // distance of 0.20 is raised to 0.30, while 0.50 stays.
    if (m_panel.CraneInspector().Number(kTerrain) < height) {
        m_panel.SetValue(kTerrain, m_panel.Value(QStringLiteral("NxSpinItemOutriggerPadsHeight")));
        base.SetYOffset(m_panel.CraneInspector().Number(kTerrain));
    }
}

void PlanInspectorHandlers::StepComboItem(const QString& row, bool up)
{
    const int index = m_panel.ItemIndex(row) + (up ? 1 : -1);
    // Stops at both ends without wrapping: in a list of five lines, up from index 4 gives 5 and
    // chooses nothing.
    if (index >= 0 && index < m_panel.Choices(row).lines.size())
        m_panel.Choose(row, index);
}

// --- load inspector ----------------------------------------------------------

bool PlanInspectorHandlers::SizeOf(const QString& row, double& number)
{
    // Use the number only after a true result: a refused -2 is still in it. Zero is accepted.
    const QString text = m_panel.Value(row);
    if (FindSizeRow(row) == nullptr) {
        number = StrToFloatLocale(text);
        return true;
    }
    // The rows refuse a typed word themselves (with a beep); one the
    // window wrote is put right without one. Neither stands for 0.
    const bool isNumber = TryStrToFloatLocale(text, number);
    if (isNumber && number >= 0.0)
        return true;
    if (isNumber)
        Beep();
    // Both kinds of refusal end here, so the row does not go on showing a value the crane does not
    // have.
    ShowCraneValue(row);
    return false;
}

void PlanInspectorHandlers::ShowCraneValue(const QString& row)
{
    const SizeRow* size = FindSizeRow(row);
    const cKran* crane = Crane();
    // Size rows lie in the crane inspector as well as in the load inspector, so the owner is
    // looked up.
    InspectorModel* inspector = m_panel.InspectorOf(row);
    if (size == nullptr || crane == nullptr || inspector == nullptr)
        return;
    // Without the silence the restored text would be raised as another change of the same row.
    InspectorModel::Silence silence(*inspector);
    inspector->SetValue(row, size->shown(*crane));
}

void PlanInspectorHandlers::LoadInspectorEdit(const QString& row, const QString& value)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    cKranLoad& load = *crane->GetBoom()->GetLoad();
    // An edit of one dimension writes all three, since LoadSizes() reads them together.
    if (row == kLoadLength || row == kLoadWidth || row == kLoadHeight) {
        LoadSizes(*crane);
    } else {
        const std::pair<const char*, void (cKranLoad::*)(double)> weights[] = {
            {"nxtxtmLoadCapacityLiftingBeam", &cKranLoad::SetWeightTraverse},
            {"nxtxtmLoadCapacityShackle", &cKranLoad::SetWeightShackle},
            {"nxtxtmLoadCapacityOther", &cKranLoad::SetWeightOther},
        };
        for (const auto& [name, set] : weights) {
            double weight = 0.0;
            if (row == QLatin1String(name) && SizeOf(row, weight))
                (load.*set)(StrToFloatLocale(value));
        }
    }
    // Passing the hook weight row leads to Totals(), so a new shackle weight, for example, shows
    // in the current load at once. It also marks the plan modified.
    LoadInspectorChange(kHookWeight, m_panel.Value(kHookWeight));
}

void PlanInspectorHandlers::LoadSizes(cKran& crane)
{
    double width = 0.0;
    double height = 0.0;
    double length = 0.0;
    // All three are checked before the first is written, so one refused size leaves the whole load
    // as it was. The first refusal ends the test.
    if (!SizeOf(kLoadWidth, width) || !SizeOf(kLoadHeight, height) || !SizeOf(kLoadLength, length))
        return;
    cKranLoad& load = *crane.GetBoom()->GetLoad();
    load.SetWidth(Rounded(width));
    load.SetHeight(Rounded(height));
    load.SetLength(Rounded(length));
    // Only rigging type 0 has its hook centred again after a resize; other types keep their hook
    // position.
    if (load.GetRigging()->GetType() == 0)
        load.CenterHook();
    // Built after the sizes and the hook are final, and before the views are refreshed.
    load.Build3D();
    Refresh();
}

void PlanInspectorHandlers::LoadInspectorChange(const QString& row, const QString& value)
{
    // The one test for a crane on this path: the three handlers called below use Crane() without
    // testing it again.
    if (Crane() != nullptr) {
        if (row == QLatin1String("nxcboLoadType"))
            LoadTypeChange(value);
        else if (row == kHookWeight)
            Totals();
        else if (row == kHookType)
            HookTypeChange(value);
    }
    m_plan.Modified = true;
}

void PlanInspectorHandlers::LoadTypeChange(const QString& value)
{
    // The load type is the line's place in the combo, so reordering its lines changes what each
    // choice means. A text not in the list gives -1.
    const int type = int(m_panel.Choices(QStringLiteral("nxcboLoadType")).lines.indexOf(value));
    m_panel.SetRowVisible(kLoadLength, LoadTypeHasLength(type));
    m_panel.SetRowVisible(kLoadWidth, true);
    m_panel.SetRowVisible(kLoadHeight, LoadTypeHasHeight(type));
    // The rows above are shown or hidden even under the lock, so that they fit a type the window
    // fills in; the load itself stays untouched then.
    if (!Locked()) {
        cKranLoad& load = *Crane()->GetBoom()->GetLoad();
        load.SetType(type);
        load.CenterHook();
        load.Build3D();
        Refresh();
    }
    m_plan.LayoutInspectors();
}

void PlanInspectorHandlers::HookTypeChange(const QString& value)
{
    const int index = int(m_panel.Choices(kHookType).lines.indexOf(value));
    const bool record = index > 0;
    InspectorModel& rows = m_panel.LoadInspector();
    rows.SetReadOnly(kHookWeight, record);
    rows.SetReadOnly(kHookHeightD, record);
    rows.SetVisible(QStringLiteral("nxtxtHookRopes"), record);
    rows.SetVisible(QStringLiteral("nxtxtHookMaxCapacity"), record);
    rows.SetVisible(QStringLiteral("nxtoolbarHookStyle"), index == 0);
    cKranHook& hook = *Crane()->GetBoom()->GetLoad()->GetHook();
    if (record) {
        // Fields count from 0: "a;b;c;4;50;0.45;1.2" gives 4 ropes, a maximum capacity of 50, a
        // weight of 0.45 and a height of 1.2. A field beyond the end reads as empty.
        const QStringList fields = value.split(QLatin1Char(';'));
        const auto field = [&](int i) { return i < fields.size() ? fields.at(i) : QString(); };
        {
            // The window's own fill of the record's figures.
            InspectorModel::Silence silence(rows);
            rows.SetValue(QStringLiteral("nxtxtHookRopes"), field(3));
            rows.SetValue(QStringLiteral("nxtxtHookMaxCapacity"), field(4));
            rows.SetValue(kHookWeight, field(5));
            rows.SetValue(kHookHeightD, field(6));
        }
        // Totals() writes weight and height only for the hook entered by hand, so a record's text
        // and height are handed over here.
        if (!Locked()) {
            hook.SetCBOText(value);
            hook.SetHeightD(rows.Number(kHookHeightD));
        }
    }
    if (!Locked())
        hook.SetID(index);
    // Comes after the hook has its new data, since the lifted weight is asked for in there.
    Totals();
    m_plan.LayoutInspectors();
}

void PlanInspectorHandlers::Totals()
{
    if (Locked())
        return;
    cKranLoad& load = *Crane()->GetBoom()->GetLoad();
    cKranHook& hook = *load.GetHook();
    if (m_panel.ItemIndex(kHookType) == 0) {
        double weight = 0.0;
        double heightD = 0.0;
        if (SizeOf(kHookWeight, weight))
            hook.SetWeight(weight);
        if (SizeOf(kHookHeightD, heightD))
            hook.SetHeightD(heightD);
    }
    // A refused weight does not end the method: the load keeps its earlier weight, and the total
    // is worked out from that.
    double weight = 0.0;
    if (SizeOf(kLoadWeight, weight))
        load.SetWeight(weight);
    // A weight left unknown makes no current load.
    const std::optional<double> total = load.GetLiftedWeight();
    if (total)
        m_panel.SetFigure(QStringLiteral("lblInfoLoadCurrent"), FormatFloat(QStringLiteral("0.00"), *total), *total);
    else
        m_panel.SetCaption(QStringLiteral("lblInfoLoadCurrent"), NoFigureText());
    if (m_window.updateLoadInfoPanel)
        m_window.updateLoadInfoPanel();
    Refresh();
}

void PlanInspectorHandlers::LoadInspectorToolbarClick(const QString& row, int button)
{
    cKran* crane = Crane();
    if (crane == nullptr || row != QLatin1String("nxtoolbarHookStyle"))
        return;
    // Button 0 gives style 0, every other button style 1.
    crane->GetBoom()->GetLoad()->GetHook()->SetStyle(button == 0 ? 0 : 1);
    InspectorModel& rows = m_panel.LoadInspector();
    // Makes the buttons exclude each other: of three, a click on button 1 leaves 0 and 2 up.
    for (int i = 0; i < rows.ButtonCount(row); ++i)
        rows.SetButtonDown(row, i, i == button);
    if (!Locked())
        Refresh();
    crane->GetBoom()->Build3D();
}

void PlanInspectorHandlers::InspectorKeyPress()
{
    // Marks the plan while the user is still typing, before the row has raised a change.
    m_plan.Modified = true;
}

// --- project inspector ---------------------------------------------------------

void PlanInspectorHandlers::ProjectInspectorAfterEdit(const QString& row)
{
    // A plan may have no project record; the edit is then dropped.
    if (m_plan.Project == nullptr)
        return;
    // Row names in the table are unique, so at most one key is set. The event brings only the row,
    // hence the value is read from the inspector.
    for (const auto& [name, key] : kProjectRows) {
        if (row == QLatin1String(name))
            m_plan.Project->Set(QLatin1String(key), m_panel.ProjectInspector().Value(row));
    }
}

void PlanInspectorHandlers::ShowProjectRow(PlanWindowModel& panel, const QString& key, const QString& value)
{
    InspectorModel& project = panel.ProjectInspector();
    InspectorModel::Silence silence(project);
    project.SetValue(ProjectRowOfKey(key), value);
}

// Reads the table in the opposite direction to ProjectInspectorAfterEdit(): "JobNumber" gives
// "nxJobNumber". Keys are compared exactly.
QString PlanInspectorHandlers::ProjectRowOfKey(const QString& key)
{
    for (const auto& [name, projectKey] : kProjectRows) {
        if (key == QLatin1String(projectKey))
            return QLatin1String(name);
    }
    return {};
}

} // namespace velmarond
