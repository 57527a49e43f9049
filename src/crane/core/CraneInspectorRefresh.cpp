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
    return FormatFloatRoundedUp(QLatin1String(pattern), boom.GetRadius());
}

// A chart result: -1 stands for none.
QString Figure(double value, const char* pattern = "0.00")
{
    return value == -1.0 ? NoFigureText() : Format(pattern, value);
}

// A load label: the load with "0.00" and the exact number behind it for
// the verdicts, or "-.-" when there is none.
void ShowLoad(PlanWindowModel& panel, const char* label, bool shown, double load)
{
    if (shown)
        panel.SetFigure(QLatin1String(label), Figure(load), load);
    else
        panel.SetCaption(QLatin1String(label), NoFigureText());
}

void SelectText(PlanWindowModel& panel, const char* row, const QString& text)
{
    if (InspectorModel* inspector = panel.InspectorOf(QLatin1String(row)))
        inspector->SelectText(QLatin1String(row), text);
}

void Caption(PlanWindowModel& panel, const char* control, const QString& text)
{
    panel.SetCaption(QLatin1String(control), text);
}

void Value(PlanWindowModel& panel, const char* row, const QString& text)
{
    panel.SetValue(QLatin1String(row), text);
}

void RefreshHook(const cKranHook& hook, PlanWindowModel& panel)
{
    InspectorModel& load = panel.LoadInspector();
    const QString hookType = QStringLiteral("nxcboHookType");
    if (hook.GetID() != 0) {
        load.SelectText(hookType, hook.GetCBOText());
        return;
    }
    load.SetItemIndex(hookType, 0);
    load.SetValue(QStringLiteral("nxcalcHookWeight"), hook.GetWeightText());
    load.SetValue(QStringLiteral("nxcalcHookHeightD"), hook.GetHeightD());
    load.SetButtonDown(QStringLiteral("nxtoolbarHookStyle"), hook.GetStyle() == 0 ? 0 : 1, true);
}

void RefreshChoiceRows(const cKran& crane, PlanWindowModel& panel)
{
    const cKranChart& chart = *crane.GetChart();
    SelectText(panel, "nxcboBoomType", QString::number(crane.GetBoom()->GetType()));
    SelectText(panel, "nxcboAddOn", chart.GetBoomAddOn());
    SelectText(panel, "nxcboOperationMode", chart.GetBoomOperationMode());
    SelectText(panel, "nxcboCounterweight", chart.GetCounterweight());
    SelectText(panel, "nxcboCentralCounterweight", chart.GetCentralCounterweight());
    SelectText(panel, "nxcboSuspendCounterweight", chart.GetSuspendCounterweight());
    SelectText(panel, "nxcboWorkingArea", chart.GetWorkingArea());
    SelectText(panel, "nxcboOutriggerBase", chart.GetOutriggerBase());
    SelectText(panel, "nxcboTippingLoad", chart.GetTippingLoad());
}

void RefreshOptionRows(const cKran& crane, PlanWindowModel& panel)
{
    const cKranOutriggerbase& base = *crane.GetOutriggerbase();
    Value(panel, "nxcolorChassis", ColorToString(crane.GetChassis()->GetColorFill()));
    Value(panel, "nxcolorSuperstructure", ColorToString(crane.GetSuperstructure()->GetColorFill()));
    Value(panel, "nxspinOutriggerbaseToTerrain", Format("0.00", base.GetYOffset()));
    Value(panel, "nxspinOutriggerbaseToWheels", Format("0.00", base.GetWheelYOffset()));
    panel.Choose(QStringLiteral("nxcboOutriggerPadsTypes"), base.GetPadsType());
    Value(panel, "NxSpinItemOutriggerPadsDiameter", Format("0.00", base.GetPadsDiameter()));
    Value(panel, "NxSpinItemOutriggerPadsLength", Format("0.00", base.GetPadsLength()));
    Value(panel, "NxSpinItemOutriggerPadsWidth", Format("0.00", base.GetPadsWidth()));
    Value(panel, "NxSpinItemOutriggerPadsHeight", Format("0.00", base.GetPadsHeight()));
    Value(panel, "NxColorItemOutriggerPadsColor", ColorToString(base.GetPadsColor()));
}

void RefreshBoomRows(const cKranBoom& boom, PlanWindowModel& panel)
{
    const QString addOn = boom.GetMainAddOnLengthText();
    switch (boom.GetType()) {
    case 10:
    case 11:
    case 12:
    case 15:
    case 21:
    case 30:
    case 31:
        SelectText(panel, "nxcboMainBoomLength", boom.GetMainLengthText());
        SelectText(panel, "nxcboMainboomAddOnLength", addOn);
        SelectText(panel, "nxcboJibAngle", boom.GetJibAngleText());
        return;
    case 20:
        SelectText(panel, "nxcboMainBoomLength", boom.GetMainLengthText());
        SelectText(panel, "nxcboMainboomAddOnLength", addOn);
        SelectText(panel, "nxcboHydraulicAngle", boom.GetJibAngleText());
        return;
    case 40:
        SelectText(panel, "nxcboMainBoomLength", Format("0.0#", boom.GetMainLength()));
        SelectText(panel, "nxcboMainboomAddOnLength", addOn);
        SelectText(panel, "nxcboMainboomAngle", Format("0.0##", boom.GetMainAngle()));
        SelectText(panel, "nxcboJibAngleAfter", boom.GetJibAngle2Text());
        return;
    case 50:
    case 51:
        SelectText(panel, "nxcboJibLength", boom.GetJibLengthText());
        SelectText(panel, "nxcboMainboomAddOnLength", addOn);
        SelectText(panel, "nxcboJibAngle", boom.GetJibAngleText());
        return;
    case 60:
        SelectText(panel, "nxcboMinUK", boom.GetHeightText());
        SelectText(panel, "nxcboJibAngle", boom.GetJibAngleText());
        Caption(panel, "pnlSelfErectingMobilCraneRopePosition", RadiusText("0.00", boom));
        return;
    default:
        return;
    }
}

bool HasSelectedTelescope(const cKranChart& chart)
{
    const auto& columns = chart.GetTelescopes();
    const int cellX = chart.GetTelescopeCellX();
    return std::any_of(columns.begin(), columns.end(), [&](const auto& column) { return column.CellX == cellX; });
}

// The first line of a length row that reads as `length`; none: the choice
// stays.
void ChooseLength(PlanWindowModel& panel, const char* row, double length)
{
    const QStringList lines = panel.Choices(QLatin1String(row)).lines;
    for (int i = 0; i < lines.size(); ++i) {
        if (StrToFloatLocale(lines.at(i)) == length) {
            panel.Choose(QLatin1String(row), i);
            return;
        }
    }
}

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
    const bool load = chart.GetLoad() != -1.0;
    if (load) {
        const QString telescope = QStringLiteral("nxcboTelescope");
        panel.Choose(telescope, IndexIgnoringCase(panel.Choices(telescope).lines,
                                                  QString::number(chart.GetTelescopeCellX())));
    }
    const bool chartLoad = chart.GetChartLoad() != -1.0;
    ShowLoad(panel, "lblChartLoad", chartLoad, chart.GetChartLoad());
    Caption(panel, "lblChartRadius", chartLoad ? Figure(chart.GetChartRadius()) : NoFigureText());
    const auto suffix = [&](double variable) {
        return chartLoad && variable != -1.0 ? Format("0.0", variable) : QString();
    };
    panel.SetSuffixValue(QStringLiteral("nxcboCounterweight"), suffix(chart.GetVarCounterweight()));
    panel.SetSuffixValue(QStringLiteral("nxcboSuspendCounterweight"), suffix(chart.GetVarSuspendCounterweight()));
    ShowLoad(panel, "lblInfoLoadMax", load, chart.GetLoad());
    const double force = chart.GetChartOutriggerLoad();
    Caption(panel, "lblInfoPressureChartLoad", load && force > 0.0 ? Format("0.00", force) : NoFigureText());
}

} // namespace

QString NoFigureText()
{
    return QStringLiteral("-.-");
}

void RefreshCraneInspector(const cKran& crane, PlanWindowModel& panel)
{
    panel.CraneInspector().EndEditing();
    const QString title = crane.GetManufacturer() + QStringLiteral("  ::  ") + crane.GetCraneTitle();
    Caption(panel, "NxFlipPanelObject", title);
    panel.CraneInspector().SetCaption(QStringLiteral("nxtbarCrane"), title);
    Caption(panel, "lblChassisAngle", Format("0.0", crane.GetChassis()->GetAngle()));
    Caption(panel, "lblSuperstructureAngle", Format("0.0", crane.GetSuperstructure()->GetAngle()));
    const cKranChart& chart = *crane.GetChart();
    panel.SetChecked(QStringLiteral("nxchkAutomaticBestTelescope"), chart.GetAutomaticTelescope());
    SelectText(panel, "nxcboTelescope", QString::number(chart.GetTelescopeCellX()));
    panel.SetDown(QStringLiteral("actObjectSuperstructureCircle"), crane.GetShowSuperstructureCircle());
    panel.SetDown(QStringLiteral("actObjectRadiusCircle"), crane.GetShowRadiusCircle());
    panel.SetDown(QStringLiteral("actObjectRadiusInView"), crane.GetShowRadiusCircleInViews());
    panel.SetDown(QStringLiteral("actObjectFreeCircle"), crane.GetShowFreeCircle());
    Caption(panel, "edtFreeCircleRadius", Format("0.00#", crane.GetFreeCircleRadius()));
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
    ShowLoad(panel, "lblInfoLoadCurrent", current.has_value(), current.value_or(0.0));
    Caption(panel, "lblLoadAngle", Format("0.0##", load.GetAngle()));
    inspector.SetItemIndex(QStringLiteral("nxcboLoadType"), load.GetType());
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
    panel.SetImageIndex(button, load.GetVisible() ? 119 : 120);
}

void RefreshChartInspector(cKran& crane, PlanWindowModel& panel)
{
    cKranChart& chart = *crane.GetChart();
    if (!HasSelectedTelescope(chart)) {
        chart.ClearResults();
        ShowChartResults(chart, panel);
        for (const char* label : {"lblMainboomLength", "lblMainboomAngle", "lblJibLength", "lblJibAngle",
                                  "lblInfoRadius", "lblInfoRadiusHeight"})
            Caption(panel, label, NoFigureText());
        return;
    }
    chart.ClampBoomAngle();
    crane.AttachLinesToBoom();
    cKranBoom& boom = *crane.GetBoom();
    Caption(panel, "lblMainboomLength", boom.GetMainLengthText());
    Caption(panel, "lblMainboomAngle", FloatToStr(boom.GetMainAngle()));
    const int boomType = chart.GetBoomType();
    if (boomType == 0 || boomType == 50 || boomType == 51)
        ChooseLength(panel, "nxcboMainBoomLength", StrToFloatLocale(boom.GetMainLengthText()));
    else
        ChooseLength(panel, "nxcboJibLength", boom.GetJibLength());
    if (boomType != 40 && boomType != 60)
        panel.SetValue(QStringLiteral("nxspinMainboomAngle"), FloatToStr(boom.GetMainAngle()));
    const QString radius = RadiusText("0.0#", boom);
    Caption(panel, "lblInfoRadius", radius);
    Caption(panel, "pnlSelfErectingMobilCraneRopePosition", radius);
    Caption(panel, "lblInfoRadiusHeight", Format("0.0#", boom.GetRadiusHeight()));
    Caption(panel, "lblJibLength", boom.GetJibLengthText());
    Caption(panel, "lblJibAngle", boom.GetJibAngleText());
    chart.Update();
    ShowChartResults(chart, panel);
}

} // namespace velmarond
