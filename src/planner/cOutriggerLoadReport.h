#pragma once
// The outrigger-load report of the plan's active crane: the load on one
// outrigger, the area it bears on and the ground pressure under it, as
// lines of text with the values in bold at the right. The load is the load
// chart's when the chart gives one; otherwise it is estimated from the
// crane's masses and the crane pressure factor. The report keeps no state:
// every call reads the crane anew.
//
// Unit texts follow the crane database; whether the estimate adds its kN
// lines follows the unit system chosen at start.
#include "platform/TRect.h"

#include <QString>
#include <optional>

class TCanvas;
class cKran;
class cOptions;
class cPlaner;

class cOutriggerLoadReport
{
public:
    // One counterweight of the estimate: its label key and its weight;
    // none when its text is no weight (no number, below 0 other than the
    // variable marker, a variable one the chart gives none for).
    struct Counterweight
    {
        const char* key = nullptr;
        std::optional<double> weight;
    };
    // The numbers behind one report, in the crane database's units.
    struct Figures
    {
        bool fromChart = false;
        // What one outrigger stands on: a laid pad, else the foot plate.
        double bearingArea = 0.0;
        // The pad laid is smaller than the foot plate: told under the area.
        bool padSmallerThanFoot = false;
        // From the chart: the chart's load on one outrigger. Estimated: the
        // maximum, total mass times the pressure factor; none when a mass
        // or the factor is not known (no estimate).
        std::optional<double> outriggerLoad;
        // The load over the bearing area; none without a bearing area or
        // without a load.
        std::optional<double> pressure;
        // The estimate's terms. The crane mass is none when it is not above
        // 0; the total is none when a term is.
        std::optional<double> craneMass;
        Counterweight counterweights[3];  // the main, central and suspended one
        // The load's weights and the hook; none while one is unknown.
        std::optional<double> liftedLoad;
        std::optional<double> totalMass;
        double factor = 0.0;
        // The factor lies in (0, 1]: the estimate may rest on it.
        bool factorSound = false;
    };
    // The chart's figures when the chart gives an outrigger load, else the
    // estimate's.
    static Figures FiguresOf(const cKran& crane, const cOptions& options);

    explicit cOutriggerLoadReport(cPlaner& plan);

    // Draws the report from the top-left corner of rect (not clipped to its
    // bottom) and sets up the window's outrigger-load tool bar. Without a
    // window nothing happens; without an active crane nothing is drawn.
    // Missing data is named in red across rect, unless quiet. The font
    // colour ends black; the font style is as before.
    void Draw(TCanvas* canvas, const TRect& rect, bool quiet);

private:
    void DrawChartLines(const Figures& figures, const QString& forceUnit);
    void DrawEstimateLines(const Figures& figures);
    // The lines of the result: the formula and the maximum load and
    // pressure, or "-.-" for both with the reasons in red.
    void DrawEstimateResult(const Figures& figures, bool metric);
    void DrawNoEstimate(const Figures& figures);
    // The text of the key in red from the current line down, wrapped to
    // the report's width; the position moves below it.
    void DrawWarning(const QString& key);
    void DrawWarningText(const QString& text);
    // The pad-size warning when the figures call for it.
    void DrawPadWarning(const Figures& figures);
    // The message of the key in red across the whole rectangle.
    void DrawMissingData(const QString& messageKey);

    void LabelValue(const QString& label, const QString& value, bool red = false);
    void BoldText(const QString& text);
    void Rule();
    QString Text(const QString& key) const;
    QString Label(const char* key) const;
    QString Weight(double value) const;
    QString Weight(const std::optional<double>& value) const;
    QString Area(double value) const;
    static QString Number(double value);
    // The number with its unit, a blank between: "353.00 kN", "0.09 m²".
    static QString WithUnit(double value, const QString& unit);

    cPlaner& m_plan;
    TCanvas* m_canvas = nullptr;
    TRect m_rect;
    double m_x = 0.0;
    double m_y = 0.0;
    int m_width = 0;
    int m_lineHeight = 0;
    QString m_weightUnit;
    QString m_areaUnit;
};
