/*
 * Reads label captions and the numbers stored behind them from the window model and writes
 * captions, colours, picture visibility and heights back to it. No state is held here, so the
 * model carries everything from one call to the next, down to the button image that tells whether
 * the outrigger panel is open. A refresh judges the current load against the maximum first and
 * then derives both percentages; the OK picture comes last because it depends on the caution
 * picture set before it.
 */
#include "planner/LoadInfoPanel.h"

#include "core/NumberText.h"
#include "core/cColor.h"
#include "crane/core/CraneInspectorRefresh.h"
#include "platform/PlanWindowModel.h"

using namespace Qt::StringLiterals;

namespace velmarond {

namespace {

constexpr TColor kWindowText = static_cast<TColor>(0xFF000008u);
constexpr double kBoxDarkening = 15.0;
constexpr int kFoldedImage = 1;
constexpr int kOpenImage = 3;
constexpr int kOpenHeight = 224;
constexpr int kFoldedHeight = 22;

double FigureOf(const PlanWindowModel& panel, const QString& label)
{
    return LoadFigure(panel, label);
}

// The colour follows the exact comparison and not the text: 10.004 against a limit of 10 shows
// "100.0" and is still red. Without a percentage the label keeps the colour it had.
void ShowUtilisation(PlanWindowModel& panel, const QString& label, double current, const QString& limit)
{
    bool over = false;
    const QString text = UtilisationText(current, panel.Caption(limit), FigureOf(panel, limit), over);
    panel.SetCaption(label, text);
    if (text != NoFigureText())
        panel.SetFontColor(label, over ? clRed : clBlack);
}

} // namespace

double LoadFigure(const PlanWindowModel& panel, const QString& label)
{
    // The stored number goes first because the caption is already rounded for display.
    if (const std::optional<double> figure = panel.Figure(label))
        return *figure;
    return StrToFloatLocale(panel.Caption(label));
}

QString UtilisationText(double current, const QString& limit, double exactLimit, bool& over)
{
    over = false;
    double shown = 0.0;
    // The parsed caption only proves that the limit is a number; the division uses exactLimit. The
    // negated comparison turns away zero, negative values and NaN alike.
    if (limit == NoFigureText() || !TryStrToFloatLocale(limit, shown) || !(exactLimit > 0.0))
        return NoFigureText();
    // Single precision, as the panel has always shown it; the verdict is the
    // exact numbers', so that an excess the percentage rounds away shows.
    const float percent = float(current / exactLimit * 100.0);
    over = current > exactLimit;
    return FormatFloat(QStringLiteral("0.0"), double(percent));
}

void UpdateLoadInfoPanel(PlanWindowModel& panel)
{
    const QString currentText = panel.Caption(QStringLiteral("lblInfoLoadCurrent"));
    const double current = FigureOf(panel, u"lblInfoLoadCurrent"_s);
    const bool noChartData = panel.Visible(QStringLiteral("imgNoChartData"));
    if (currentText != NoFigureText() && !noChartData) {
        const double maximum = FigureOf(panel, u"lblInfoLoadMax"_s);
        // A load equal to the maximum is still within it, in line with the strict comparison in
        // UtilisationText.
        const bool within = current <= maximum;
        panel.SetFontColor(QStringLiteral("lblInfoLoadCurrent"), within ? kWindowText : clRed);
        panel.SetVisible(QStringLiteral("imgLoad"), within);
        panel.SetVisible(QStringLiteral("imgLoad2"), !within);
        panel.SetVisible(QStringLiteral("imgCaution"), !within);
    }
    // Without a load, or without the chart's data, there is no utilisation:
    // none of an earlier chart or radius stays.
    const bool utilised = current > 0.0 && currentText != NoFigureText() && !noChartData;
    if (utilised) {
        ShowUtilisation(panel, u"lblPercentCalc"_s, current, u"lblInfoLoadMax"_s);
        ShowUtilisation(panel, u"lblPercentChart"_s, current, u"lblChartLoad"_s);
    } else {
        panel.SetCaption(QStringLiteral("lblPercentCalc"), NoFigureText());
        panel.SetCaption(QStringLiteral("lblPercentChart"), NoFigureText());
    }
    // No current load (a weight unknown) gives no verdict either.
    panel.SetVisible(QStringLiteral("imgOK"), currentText != NoFigureText()
                                                  && !panel.Visible(QStringLiteral("imgCaution")) && !noChartData);
}

bool FoldOutriggerLoadPanel(PlanWindowModel& panel)
{
    const QString button = QStringLiteral("tbOutriggerInOut");
    // The image index is the only record of the state. Any index other than kFoldedImage counts as
    // open, so the panel is then folded.
    const bool open = panel.ImageIndex(button) == kFoldedImage;
    panel.SetImageIndex(button, open ? kOpenImage : kFoldedImage);
    panel.SetHeight(QStringLiteral("pnlOutriggerLoad"), open ? kOpenHeight : kFoldedHeight);
    return open;
}

bool LoadInfoBoxColor(const QString& box, TColor infoPanel, TColor loadPanel, TColor& color)
{
    if (box == QLatin1String("pbInfo")) {
        color = infoPanel;
        return true;
    }
    if (box == QLatin1String("PaintBox6") || box == QLatin1String("PaintBox7")) {
        color = cColor::Darken(infoPanel, kBoxDarkening);
        return true;
    }
    if (box == QLatin1String("PaintBox5") || box == QLatin1String("PaintBox8")) {
        color = cColor::Darken(loadPanel, kBoxDarkening);
        return true;
    }
    // The colour argument is left untouched here, so the caller may use it only after true.
    return false;
}

} // namespace velmarond
