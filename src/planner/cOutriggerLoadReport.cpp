#include "planner/cOutriggerLoadReport.h"

#include "app/cOptions.h"
#include "core/DegreeMath.h"
#include "core/FigureText.h"
#include "core/NumberText.h"
#include "core/cVector2D.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/undercarriage/cKranOutriggerLoad.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"
#include "platform/CanvasText.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "platform/WrappedText.h"

#include <QRegularExpression>
#include <cmath>

using velmarond::IPlanerWindow;
using velmarond::TruncToInt;

namespace {

// One force unit of the chart per metric weight unit: t to kN, rounded up
// from 9.81 to stay on the safe side.
constexpr double kKiloNewtonPerTonne = 10.0;

// A figure that cannot be given.
const QString kNoFigure = QStringLiteral("-.-");

// A weight as the chart stores its text: none for text that is no number.
// Blank text is no counterweight at all and weighs 0.
std::optional<double> StoredWeight(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    const double value = StrToFloatLocale(trimmed);
    if (value != 0.0)
        return value;
    // Text that is no number reads as 0 too: only a written zero is one.
    static const QRegularExpression zero(QStringLiteral("^[+-]?(0+([.,]0*)?|[.,]0+)([eE][+-]?[0-9]+)?$"));
    if (zero.match(trimmed).hasMatch())
        return 0.0;
    return std::nullopt;
}

// A counterweight's stored text; -1 stands for the variable one chosen,
// where there is one (`variable`), which the chart gives as -1 when it has
// none. No weight for text that is no number, nor for any weight below 0.
std::optional<double> CounterweightOf(const QString& text, std::optional<double> variable)
{
    std::optional<double> weight = StoredWeight(text);
    if (weight && *weight == -1.0 && variable)
        weight = *variable;
    if (!weight || !std::isfinite(*weight) || *weight < 0.0)
        return std::nullopt;
    return weight;
}

// The load on the hook: the load's weights and the hook's, summed in
// extended precision.
// The load with its gear and the hook; none while a weight of them is
// unknown.
std::optional<double> LiftedLoadOf(const cKran& crane)
{
    const cKranLoad* load = crane.GetBoom()->GetLoad();
    if (load == nullptr)
        return 0.0;
    return load->GetLiftedWeight();
}

} // namespace

cOutriggerLoadReport::Figures cOutriggerLoadReport::FiguresOf(const cKran& crane, const cOptions& options)
{
    Figures figures;
    const cKranChart& chart = *crane.GetChart();
    const cKranOutriggerLoad& units = *crane.GetOutriggerLoad();
    figures.bearingArea = crane.GetOutriggerbase()->GetBearingArea();
    figures.padSmallerThanFoot = crane.GetOutriggerbase()->IsPadSmallerThanFoot();
    figures.factor = units.GetPressureFactor(options);
    figures.factorSound = cOptions::IsCranePressureFactor(figures.factor);
    if (chart.GetChartOutriggerLoad() > 0.0) {
        figures.fromChart = true;
        figures.outriggerLoad = chart.GetChartOutriggerLoad();
        // The chart's load is that of one outrigger already: no factor.
        figures.pressure = cKranOutriggerLoad::ScaledRatioBy(1.0, *figures.outriggerLoad, figures.bearingArea);
        return figures;
    }
    // A mass of 0 or below is a fleet record's gap or typo, no mass.
    const double craneMass = crane.GetCraneMass();
    if (std::isfinite(craneMass) && craneMass > 0.0)
        figures.craneMass = craneMass;
    figures.counterweights[0] = {"word.counterweight",
                                 CounterweightOf(chart.GetCounterweight(), chart.GetVarCounterweight())};
    figures.counterweights[1] = {"word.centralcounterweight",
                                 CounterweightOf(chart.GetCentralCounterweight(), std::nullopt)};
    figures.counterweights[2] = {"word.suspendcounterweight", CounterweightOf(chart.GetSuspendCounterweight(),
                                                                              chart.GetVarSuspendCounterweight())};
    figures.liftedLoad = LiftedLoadOf(crane);
    std::optional<double> total = figures.craneMass;
    for (const Counterweight& counterweight : figures.counterweights)
        total = total && counterweight.weight ? std::optional(*total + *counterweight.weight) : std::nullopt;
    if (!total || !figures.liftedLoad)
        return figures;
    figures.totalMass = *total + *figures.liftedLoad;
    figures.outriggerLoad = units.Scale(options, *figures.totalMass);
    figures.pressure = units.ScaledRatio(options, *figures.totalMass, figures.bearingArea);
    return figures;
}

cOutriggerLoadReport::cOutriggerLoadReport(cPlaner& plan) : m_plan(plan) {}

void cOutriggerLoadReport::Draw(TCanvas* canvas, const TRect& rect, bool quiet)
{
    IPlanerWindow* window = m_plan.OwnerForm;
    if (window == nullptr || canvas == nullptr)
        return;
    window->ShowOutriggerLoadToolBar(true);
    const cKran* crane = m_plan.Cranes->GetActiveCrane();
    if (crane == nullptr)
        return;
    window->SetFleetCommand(crane->GetFleetID() == -1 ? IPlanerWindow::FleetCommand::AddCraneToFavorite
                                                      : IPlanerWindow::FleetCommand::EditFavoriteCrane);
    const cPlanerServices& services = m_plan.Services();
    m_canvas = canvas;
    m_rect = rect;
    m_lineHeight = canvas->TextHeight(QStringLiteral("W"));
    m_x = rect.Left + 2;
    m_y = rect.Top;
    m_width = rect.Right - rect.Left - 4;
    m_weightUnit = services.WeightUnitText ? services.WeightUnitText() : QString();
    m_areaUnit = services.AreaUnitText ? services.AreaUnitText() : QString();

    QString messageKey;
    // A missing crane mass leaves the estimate without figures, which it
    // shows in its own lines, printed too.
    if (!crane->CheckOutriggerForceData(messageKey) && messageKey != QLatin1String("msg.orf.miss.cranemass")) {
        if (!quiet && !messageKey.isEmpty()) {
            DrawMissingData(messageKey);
            // No fleet record can give forces to this kind of crane.
            if (messageKey == QLatin1String("msg.orf.miss.support"))
                window->ShowOutriggerLoadToolBar(false);
        }
        return;
    }
    const Figures figures = FiguresOf(*crane, *services.Options);
    if (figures.fromChart) {
        window->ShowOutriggerLoadToolBar(false);
        DrawChartLines(figures, crane->GetChart()->GetOtlu(*services.Database));
    } else {
        DrawEstimateLines(figures);
    }
}

void cOutriggerLoadReport::DrawChartLines(const Figures& figures, const QString& forceUnit)
{
    const QString load = WithUnit(*figures.outriggerLoad, forceUnit);
    LabelValue(Label("word.outrigger.load"), load);
    m_y += m_lineHeight;
    LabelValue(Label("word.outrigger.area"), Area(figures.bearingArea), !(figures.bearingArea > 0.0));
    m_y += m_lineHeight;
    DrawPadWarning(figures);
    m_y += m_lineHeight;
    if (!figures.pressure) {
        DrawWarning(QStringLiteral("msg.orf.miss.area"));
        return;
    }
    const QString pressure = WithUnit(*figures.pressure, forceUnit) + QLatin1Char('/') + m_areaUnit;
    DrawFractionLine(*m_canvas, cVector2D(m_x, m_y), QString(), load, Area(figures.bearingArea), pressure);
    m_y += 2 * m_lineHeight;
    m_canvas->TextOut(TruncToInt(m_x), TruncToInt(m_y), Label("word.outrigger.pressure"));
    m_y += m_lineHeight;
    BoldText(pressure);
}

void cOutriggerLoadReport::DrawEstimateLines(const Figures& figures)
{
    const cPlanerServices& services = m_plan.Services();
    // The kN lines convert tonnes: they need metric lines and a database
    // that weighs in tonnes.
    const bool metric = (services.ApplicationUnit ? services.ApplicationUnit() : 0) == 0
                        && (services.DatabaseUnit ? services.DatabaseUnit() : 0) != 1;
    const double h = m_lineHeight;

    LabelValue(Label("word.cranemass"), Weight(figures.craneMass), !figures.craneMass);
    m_y += h;
    for (const Counterweight& counterweight : figures.counterweights) {
        // An unreadable one is named; one of 0 adds nothing and is left out.
        if (!counterweight.weight || *counterweight.weight > 0.0) {
            LabelValue(Label(counterweight.key), Weight(counterweight.weight), !counterweight.weight);
            m_y += h;
        }
    }
    LabelValue(Label("word.load.lifted"), Weight(figures.liftedLoad),
               !figures.liftedLoad || *figures.liftedLoad == 0.0);
    m_y += h;
    Rule();
    m_y += 1;
    LabelValue(Label("word.totalmass"), Weight(figures.totalMass));
    m_y += 1.3 * h;
    LabelValue(Label("word.outrigger.area"), Area(figures.bearingArea), !(figures.bearingArea > 0.0));
    m_y += 1.3 * h;
    DrawPadWarning(figures);
    if (figures.outriggerLoad)
        DrawEstimateResult(figures, metric);
    else
        DrawNoEstimate(figures);
}

void cOutriggerLoadReport::DrawEstimateResult(const Figures& figures, bool metric)
{
    const double h = m_lineHeight;
    const double outriggerLoad = *figures.outriggerLoad;
    const QString maxLoad = Weight(outriggerLoad);
    LabelValue(Number(figures.factor) + QStringLiteral(" x ") + Weight(figures.totalMass) + QStringLiteral(" ="),
               metric ? maxLoad : QString());
    m_y += h;
    LabelValue(Label("word.outrigger.maxload"),
               metric ? WithUnit(outriggerLoad * kKiloNewtonPerTonne, QStringLiteral("kN")) : maxLoad);
    m_y += h;
    m_y += 0.5 * h;
    if (!figures.pressure) {
        DrawWarning(QStringLiteral("msg.orf.miss.area"));
        return;
    }
    const double pressure = *figures.pressure;
    LabelValue(Label("word.outrigger.maxpressure"), QString());
    m_y += h;
    const QString perArea = Weight(pressure) + QLatin1Char('/') + m_areaUnit;
    LabelValue(maxLoad + QStringLiteral(" / ") + Area(figures.bearingArea) + QStringLiteral(" ="),
               metric ? perArea : QString());
    m_y += h;
    LabelValue(QString(), metric ? WithUnit(pressure * kKiloNewtonPerTonne, QStringLiteral("kN/") + m_areaUnit)
                                 : perArea);
}

void cOutriggerLoadReport::DrawNoEstimate(const Figures& figures)
{
    const double h = m_lineHeight;
    // Closer than the estimate's lines: the reasons must find room in the
    // print's box too.
    LabelValue(Label("word.outrigger.maxload"), kNoFigure);
    m_y += h;
    LabelValue(Label("word.outrigger.maxpressure"), kNoFigure);
    m_y += h;
    // Every reason, in the order of the lines above.
    if (!figures.craneMass)
        DrawWarning(QStringLiteral("msg.orf.miss.cranemass"));
    for (const Counterweight& counterweight : figures.counterweights) {
        if (!counterweight.weight)
            DrawWarningText(Text(QStringLiteral("msg.orf.counterweight.unreadable"))
                                .arg(Text(QString::fromLatin1(counterweight.key))));
    }
    if (!figures.liftedLoad)
        DrawWarning(QStringLiteral("msg.orf.miss.liftedload"));
    if (!figures.factorSound)
        DrawWarning(QStringLiteral("msg.orf.factor.invalid"));
}

void cOutriggerLoadReport::DrawWarning(const QString& key)
{
    DrawWarningText(Text(key));
}

void cOutriggerLoadReport::DrawWarningText(const QString& text)
{
    m_canvas->Font().SetColor(clRed);
    DrawWrappedText(*m_canvas, TRect(TruncToInt(m_x), TruncToInt(m_y), TruncToInt(m_x) + m_width, m_rect.Bottom),
                    text);
    m_canvas->Font().SetColor(clBlack);
    m_y += m_lineHeight * WrapTextLines(*m_canvas, text, m_width).size();
}

void cOutriggerLoadReport::DrawPadWarning(const Figures& figures)
{
    // The pressure below is under the pad, higher than the foot plate
    // alone would give: a larger pad would lower it.
    if (figures.padSmallerThanFoot)
        DrawWarning(QStringLiteral("msg.orf.pad.smaller"));
}

void cOutriggerLoadReport::DrawMissingData(const QString& messageKey)
{
    m_canvas->Font().SetColor(clRed);
    DrawWrappedText(*m_canvas, m_rect, Text(messageKey));
    m_canvas->Font().SetColor(clBlack);
}

void cOutriggerLoadReport::LabelValue(const QString& label, const QString& value, bool red)
{
    if (red)
        m_canvas->Font().SetColor(clRed);
    DrawLabelValueLine(*m_canvas, cVector2D(m_x, m_y), m_width, label, value);
    m_canvas->Font().SetColor(clBlack);
}

void cOutriggerLoadReport::BoldText(const QString& text)
{
    const TFontStyles style = m_canvas->Font().Style();
    m_canvas->Font().SetStyle(style | TFontStyle::Bold);
    m_canvas->TextOut(TruncToInt(m_x), TruncToInt(m_y), text);
    m_canvas->Font().SetStyle(style);
}

void cOutriggerLoadReport::Rule()
{
    const int y = TruncToInt(m_y);
    m_canvas->MoveTo(TruncToInt(m_x), y);
    m_canvas->LineTo(TruncToInt(m_x + m_width), y);
}

QString cOutriggerLoadReport::Text(const QString& key) const
{
    const cPlanerServices& services = m_plan.Services();
    return services.Text ? services.Text(key) : key;
}

QString cOutriggerLoadReport::Label(const char* key) const
{
    return Text(QString::fromLatin1(key)) + QLatin1Char(':');
}

QString cOutriggerLoadReport::Weight(double value) const
{
    return WithUnit(value, m_weightUnit);
}

QString cOutriggerLoadReport::Weight(const std::optional<double>& value) const
{
    return value ? Weight(*value) : kNoFigure;
}

QString cOutriggerLoadReport::Area(double value) const
{
    return WithUnit(value, m_areaUnit);
}

QString cOutriggerLoadReport::WithUnit(double value, const QString& unit)
{
    return velmarond::WithUnit(Number(value), unit);
}

QString cOutriggerLoadReport::Number(double value)
{
    return FormatFloat(QStringLiteral("0.00"), value);
}
