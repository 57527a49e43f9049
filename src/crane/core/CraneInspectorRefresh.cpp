/*
 * Copies the state of a crane into the rows, labels and buttons of the plan window.
 * RefreshCraneInspector writes the settings and calls RefreshLoadInspector, which can also run
 * alone; both only read the crane. RefreshChartInspector has to be called separately and does
 * change the crane: it clamps the boom to the selected column, has the hook point computed and
 * runs the chart look-up before showing the results. With no valid column it clears the results
 * instead, and both ways end in ShowChartResults.
 */
#include "crane/core/CraneInspectorRefresh.h"

#include "core/ColorText.h"
#include "core/NumberText.h"
#include "core/RoundedUpNumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "platform/PlanWindowModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmarond {

namespace {

QString Format(const char* pattern, double value)
{
    return FormatFloat(QLatin1String(pattern), value);
}

// The boom's radius as the load information shows it beside the permitted
// load: rounded up at its last digit, so that the chart read at the shown
// radius gives the load shown beside it.
QString RadiusText(const char* pattern, const cKranBoom& boom)
{
    // A radius of 12.341 with "0.00" reads 12.35, where ordinary rounding would show 12.34, a
    // point nearer the crane than the hook really is.
    return FormatFloatRoundedUp(QLatin1String(pattern), boom.GetRadius());
}

// A chart result: -1 stands for none.
QString Figure(double value, const char* pattern = "0.00")
{
    // Only exactly -1 counts as none; a result of 0 is a figure and reads "0.00".
    return value == -1.0 ? NoFigureText() : Format(pattern, value);
}

// A load label: the load with "0.00" and the exact number behind it for
// the verdicts, or "-.-" when there is none. The text of the number the
// label shows already is not written again (the display separator stays
// as the program started with it).
void ShowLoad(PlanWindowModel& panel, const QString& label, bool shown, double load)
{
    if (shown) {
        if (!panel.ShowsFigure(label, load))
            panel.SetFigure(label, Figure(load), load);
    } else
        panel.SetCaption(label, NoFigureText());
}

void SelectText(PlanWindowModel& panel, const QString& row, const QString& text)
{
    // A row that no inspector holds gives null here and is passed over.
    if (InspectorModel* inspector = panel.InspectorOf(row))
        inspector->SelectText(row, text);
}

void Caption(PlanWindowModel& panel, const QString& control, const QString& text)
{
    panel.SetCaption(control, text);
}

void Value(PlanWindowModel& panel, const QString& row, const QString& text)
{
    panel.SetValue(row, text);
}

void RefreshHook(const cKranHook& hook, PlanWindowModel& panel)
{
    InspectorModel& load = panel.LoadInspector();
    const QString hookType = QStringLiteral("nxcboHookType");
    // A hook with an ID is chosen by its list text and its weight, height and style rows are not
    // written. With ID 0 the first item is chosen and those three rows take the hook's own values.
    if (hook.GetID() != 0) {
        load.SelectText(hookType, hook.GetCBOText());
        return;
    }
    load.SetItemIndex(hookType, 0);
    load.SetValue(QStringLiteral("nxcalcHookWeight"), hook.GetWeightText());
    load.SetValue(QStringLiteral("nxcalcHookHeightD"), hook.GetHeightD());
    // Style 0 presses the first button, and every other style the second.
    load.SetButtonDown(QStringLiteral("nxtoolbarHookStyle"), hook.GetStyle() == 0 ? 0 : 1, true);
}

void RefreshChoiceRows(const cKran& crane, PlanWindowModel& panel)
{
    const cKranChart& chart = *crane.GetChart();
    // The type comes from the boom and is passed as the text of its number, since the row is set
    // by text and not by item index.
    SelectText(panel, u"nxcboBoomType"_s, QString::number(crane.GetBoom()->GetType()));
    SelectText(panel, u"nxcboAddOn"_s, chart.GetBoomAddOn());
    SelectText(panel, u"nxcboOperationMode"_s, chart.GetBoomOperationMode());
    SelectText(panel, u"nxcboCounterweight"_s, chart.GetCounterweight());
    SelectText(panel, u"nxcboCentralCounterweight"_s, chart.GetCentralCounterweight());
    SelectText(panel, u"nxcboSuspendCounterweight"_s, chart.GetSuspendCounterweight());
    SelectText(panel, u"nxcboWorkingArea"_s, chart.GetWorkingArea());
    SelectText(panel, u"nxcboOutriggerBase"_s, chart.GetOutriggerBase());
    SelectText(panel, u"nxcboTippingLoad"_s, chart.GetTippingLoad());
}

void RefreshOptionRows(const cKran& crane, PlanWindowModel& panel)
{
    const cKranOutriggerbase& base = *crane.GetOutriggerbase();
    Value(panel, u"nxcolorChassis"_s, ColorToString(crane.GetChassis()->GetColorFill()));
    Value(panel, u"nxcolorSuperstructure"_s, ColorToString(crane.GetSuperstructure()->GetColorFill()));
    Value(panel, u"nxspinOutriggerbaseToTerrain"_s, Format("0.00", base.GetYOffset()));
    Value(panel, u"nxspinOutriggerbaseToWheels"_s, Format("0.00", base.GetWheelYOffset()));
    // The pad type is an item index, unlike the formatted values around it.
    panel.Choose(QStringLiteral("nxcboOutriggerPadsTypes"), base.GetPadsType());
    Value(panel, u"NxSpinItemOutriggerPadsDiameter"_s, Format("0.00", base.GetPadsDiameter()));
    Value(panel, u"NxSpinItemOutriggerPadsLength"_s, Format("0.00", base.GetPadsLength()));
    Value(panel, u"NxSpinItemOutriggerPadsWidth"_s, Format("0.00", base.GetPadsWidth()));
    Value(panel, u"NxSpinItemOutriggerPadsHeight"_s, Format("0.00", base.GetPadsHeight()));
    Value(panel, u"NxColorItemOutriggerPadsColor"_s, ColorToString(base.GetPadsColor()));
}

void RefreshBoomRows(const cKranBoom& boom, PlanWindowModel& panel)
{
    const QString addOn = boom.GetMainAddOnLengthText();
    // Each group of boom types has its own rows, and a type not named here leaves them all as they
    // are. The length row left out here is chosen by RefreshChartInspector: the main boom length
    // for types 50 and 51, the jib length for the other types listed. A new type needs its place
    // in both.
    switch (boom.GetType()) {
    case 10:
    case 11:
    case 12:
    case 15:
    case 21:
    case 30:
    case 31:
        SelectText(panel, u"nxcboMainBoomLength"_s, boom.GetMainLengthText());
        SelectText(panel, u"nxcboMainboomAddOnLength"_s, addOn);
        SelectText(panel, u"nxcboJibAngle"_s, boom.GetJibAngleText());
        return;
    case 20:
        SelectText(panel, u"nxcboMainBoomLength"_s, boom.GetMainLengthText());
        SelectText(panel, u"nxcboMainboomAddOnLength"_s, addOn);
        // The only difference from the group above: the angle goes to the hydraulic angle row.
        SelectText(panel, u"nxcboHydraulicAngle"_s, boom.GetJibAngleText());
        return;
    case 40:
        // Type 40 formats its main length and main angle here from the numbers, and its jib angle
        // is the boom's second one.
        SelectText(panel, u"nxcboMainBoomLength"_s, Format("0.0#", boom.GetMainLength()));
        SelectText(panel, u"nxcboMainboomAddOnLength"_s, addOn);
        SelectText(panel, u"nxcboMainboomAngle"_s, Format("0.0##", boom.GetMainAngle()));
        SelectText(panel, u"nxcboJibAngleAfter"_s, boom.GetJibAngle2Text());
        return;
    case 50:
    case 51:
        SelectText(panel, u"nxcboJibLength"_s, boom.GetJibLengthText());
        SelectText(panel, u"nxcboMainboomAddOnLength"_s, addOn);
        SelectText(panel, u"nxcboJibAngle"_s, boom.GetJibAngleText());
        return;
    case 60:
        SelectText(panel, u"nxcboMinUK"_s, boom.GetHeightText());
        SelectText(panel, u"nxcboJibAngle"_s, boom.GetJibAngleText());
        // RefreshChartInspector writes this caption too, with "0.0#": a radius of 12.5 reads
        // "12.50" from here and "12.5" from there.
        Caption(panel, u"pnlSelfErectingMobilCraneRopePosition"_s, RadiusText("0.00", boom));
        return;
    default:
        return;
    }
}

bool HasSelectedTelescope(const cKranChart& chart)
{
    // The selected column number alone proves nothing, as it may name no column of the loaded
    // chart. It has to be found among the columns, so an empty chart gives false.
    const auto& columns = chart.GetTelescopes();
    const int cellX = chart.GetTelescopeCellX();
    return std::any_of(columns.begin(), columns.end(), [&](const auto& column) { return column.CellX == cellX; });
}

// The first line of a length row that reads as `length`; none: the choice
// stays.
void ChooseLength(PlanWindowModel& panel, const QString& row, double length)
{
    const QStringList& lines = panel.Choices(row).lines;
    for (int i = 0; i < lines.size(); ++i) {
        // Numbers are compared, not texts, so "46.0" and "46.00" both match 46. The match is
        // exact: a length with more decimals than the lines show finds none.
        if (StrToFloatLocale(lines.at(i)) == length) {
            panel.Choose(row, i);
            return;
        }
    }
}

// Index of the first line equal to the text apart from case, or -1, which ShowChartResults passes
// on to Choose.
int IndexIgnoringCase(const QStringList& lines, const QString& text)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void ShowChartResults(const cKranChart& chart, PlanWindowModel& panel)
{
    panel.SetVisible(QStringLiteral("imgNoChartData"), chart.GetNoChartData());
    // The permitted load and the chart's own load are tested separately. The column choice, the
    // maximum load and the outrigger force depend on the first; the chart radius and the
    // counterweight suffixes depend on the second.
    const bool load = chart.GetLoad() != -1.0;
    if (load) {
        const QString telescope = QStringLiteral("nxcboTelescope");
        // The look-up may have selected another column with automatic telescoping, so the row is
        // set again from the chart. Without a load the choice stays.
        panel.Choose(telescope, IndexIgnoringCase(panel.Choices(telescope).lines,
                                                  QString::number(chart.GetTelescopeCellX())));
    }
    const bool chartLoad = chart.GetChartLoad() != -1.0;
    ShowLoad(panel, u"lblChartLoad"_s, chartLoad, chart.GetChartLoad());
    Caption(panel, u"lblChartRadius"_s, chartLoad ? Figure(chart.GetChartRadius()) : NoFigureText());
    // A counterweight of -1 is fixed by the chart and gets an empty suffix, which also removes one
    // left from an earlier look-up.
    const auto suffix = [&](double variable) {
        return chartLoad && variable != -1.0 ? Format("0.0", variable) : QString();
    };
    panel.SetSuffixValue(QStringLiteral("nxcboCounterweight"), suffix(chart.GetVarCounterweight()));
    panel.SetSuffixValue(QStringLiteral("nxcboSuspendCounterweight"), suffix(chart.GetVarSuspendCounterweight()));
    ShowLoad(panel, u"lblInfoLoadMax"_s, load, chart.GetLoad());
    const double force = chart.GetChartOutriggerLoad();
    // A chart row without an outrigger force gives 0, so 0 is shown as no figure, just as -1 is.
    Caption(panel, u"lblInfoPressureChartLoad"_s, load && force > 0.0 ? Format("0.00", force) : NoFigureText());
}

} // namespace

QString NoFigureText()
{
    return QStringLiteral("-.-");
}

// The crane must have a chart, chassis, superstructure, outrigger base and a boom carrying a load
// with a hook, since their pointers are followed untested. Loads and other chart results are not
// written here.
void RefreshCraneInspector(const cKran& crane, PlanWindowModel& panel)
{
    // An edit still open is ended before the rows get new values.
    panel.CraneInspector().EndEditing();
    const QString title = crane.GetManufacturer() + QStringLiteral("  ::  ") + crane.GetCraneTitle();
    Caption(panel, u"NxFlipPanelObject"_s, title);
    panel.CraneInspector().SetCaption(QStringLiteral("nxtbarCrane"), title);
    Caption(panel, u"lblChassisAngle"_s, Format("0.0", crane.GetChassis()->GetAngle()));
    Caption(panel, u"lblSuperstructureAngle"_s, Format("0.0", crane.GetSuperstructure()->GetAngle()));
    const cKranChart& chart = *crane.GetChart();
    panel.SetChecked(QStringLiteral("nxchkAutomaticBestTelescope"), chart.GetAutomaticTelescope());
    SelectText(panel, u"nxcboTelescope"_s, QString::number(chart.GetTelescopeCellX()));
    panel.SetDown(QStringLiteral("actObjectSuperstructureCircle"), crane.GetShowSuperstructureCircle());
    panel.SetDown(QStringLiteral("actObjectRadiusCircle"), crane.GetShowRadiusCircle());
    panel.SetDown(QStringLiteral("actObjectRadiusInView"), crane.GetShowRadiusCircleInViews());
    panel.SetDown(QStringLiteral("actObjectFreeCircle"), crane.GetShowFreeCircle());
    Caption(panel, u"edtFreeCircleRadius"_s, Format("0.00#", crane.GetFreeCircleRadius()));
    RefreshHook(*crane.GetBoom()->GetLoad()->GetHook(), panel);
    RefreshLoadInspector(crane, panel);
    RefreshChoiceRows(crane, panel);
    RefreshOptionRows(crane, panel);
    RefreshBoomRows(*crane.GetBoom(), panel);
}

void RefreshLoadInspector(const cKran& crane, PlanWindowModel& panel)
{
    InspectorModel& inspector = panel.LoadInspector();
    inspector.EndEditing();
    const cKranLoad& load = *crane.GetBoom()->GetLoad();
    // A weight left unknown makes no current load.
    const std::optional<double> current = load.GetLiftedWeight();
    // The 0.0 only fills the argument: ShowLoad ignores the number when nothing is to be shown, so
    // an unknown weight never reads as a load of zero.
    ShowLoad(panel, u"lblInfoLoadCurrent"_s, current.has_value(), current.value_or(0.0));
    Caption(panel, u"lblLoadAngle"_s, Format("0.0##", load.GetAngle()));
    inspector.SetItemIndex(QStringLiteral("nxcboLoadType"), load.GetType());
    // Pairs each row with its text. The weights come as texts from the load itself, while the
    // dimensions are numbers formatted here.
    const std::pair<const char*, QString> values[] = {
        {"nxcalcLoadWeight", load.GetWeightText(cKranLoad::Weight::Load)},
        {"nxcalcLoadLength", Format("0.00#", load.GetLength())},
        {"nxcalcLoadWidth", Format("0.00#", load.GetWidth())},
        {"nxcalcLoadHeight", Format("0.00#", load.GetHeight())},
        {"nxtxtmLoadCapacityLiftingBeam", load.GetWeightText(cKranLoad::Weight::Traverse)},
        {"nxtxtmLoadCapacityShackle", load.GetWeightText(cKranLoad::Weight::Shackle)},
        {"nxtxtmLoadCapacityOther", load.GetWeightText(cKranLoad::Weight::Other)},
    };
    for (const auto& [row, text] : values)
        inspector.SetValue(QLatin1String(row), text);
    const QString button = QStringLiteral("tbVisibleLoad");
    panel.SetDown(button, load.GetVisible());
    // The image follows the pressed state, so both must be set from the same flag.
    panel.SetImageIndex(button, load.GetVisible() ? 119 : 120);
}

// The order matters: clamp the boom, compute the hook point, show the geometry, then look up and
// show the results. Moving a step forward would show or use values of the boom before it was
// clamped.
void RefreshChartInspector(cKran& crane, PlanWindowModel& panel)
{
    cKranChart& chart = *crane.GetChart();
    if (!HasSelectedTelescope(chart)) {
        // Clearing comes first so that ShowChartResults finds no figures and blanks its labels;
        // otherwise the loads of an earlier column would stay on display. The boom labels are
        // blanked separately, and the boom itself is not touched.
        chart.ClearResults();
        ShowChartResults(chart, panel);
        for (const QString& label : {u"lblMainboomLength"_s, u"lblMainboomAngle"_s, u"lblJibLength"_s,
                                     u"lblJibAngle"_s, u"lblInfoRadius"_s, u"lblInfoRadiusHeight"_s})
            Caption(panel, label, NoFigureText());
        return;
    }
    // Clamping can change the boom's angle and with it the radius, so it has to precede everything
    // that reads either.
    chart.ClampBoomAngle();
    cKranBoom& boom = *crane.GetBoom();
    // The radius shown and read is the geometry's; the lines are built
    // where they are drawn.
    boom.UpdateHookPoint();
    Caption(panel, u"lblMainboomLength"_s, boom.GetMainLengthText());
    Caption(panel, u"lblMainboomAngle"_s, FloatToStr(boom.GetMainAngle()));
    const int boomType = chart.GetBoomType();
    // Chooses the length that RefreshBoomRows does not select for these types. The main length is
    // read back from its display text, so it carries the same decimals as a line written in that
    // form.
    if (boomType == 0 || boomType == 50 || boomType == 51)
        ChooseLength(panel, u"nxcboMainBoomLength"_s, StrToFloatLocale(boom.GetMainLengthText()));
    else
        ChooseLength(panel, u"nxcboJibLength"_s, boom.GetJibLength());
    // Types 40 and 60 leave this row alone; for type 40 RefreshBoomRows selects the main angle in
    // a row of its own.
    if (boomType != 40 && boomType != 60)
        panel.SetValue(QStringLiteral("nxspinMainboomAngle"), FloatToStr(boom.GetMainAngle()));
    const QString radius = RadiusText("0.0#", boom);
    Caption(panel, u"lblInfoRadius"_s, radius);
    Caption(panel, u"pnlSelfErectingMobilCraneRopePosition"_s, radius);
    Caption(panel, u"lblInfoRadiusHeight"_s, Format("0.0#", boom.GetRadiusHeight()));
    Caption(panel, u"lblJibLength"_s, boom.GetJibLengthText());
    Caption(panel, u"lblJibAngle"_s, boom.GetJibAngleText());
    // Reads the chart at the boom's radius taken up to the next tenth, 12.34 at 12.4 for instance,
    // so the hook point must be current. The results are shown only afterwards because this call
    // writes them.
    chart.Update();
    ShowChartResults(chart, panel);
}

} // namespace velmarond
