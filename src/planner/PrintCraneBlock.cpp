/*
 * Turns the active crane's state into printable texts and draws them in one of two fixed layouts.
 * Draw asks Collect for a Lines value and hands it to the portrait or the landscape routine, so
 * the layouts deal with positions while the crane's values, units and show flags are already
 * settled. Both layouts walk a running y down the page and share the small helpers for symbols,
 * conditional lines and the load check. Measures are given in millimetres and multiplied by the
 * page's Scale, so the page geometry must be prepared before the block is constructed.
 */
#include "planner/PrintCraneBlock.h"

#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "crane/boom/ConfigurationCodes.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/CraneInspectorRefresh.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "language/cLanguage.h"
#include "planner/IPlanerWindow.h"
#include "planner/LoadInfoPanel.h"
#include "planner/PrintPageDrawing.h"
#include "planner/PrintSymbols.h"
#include "planner/cPlaner.h"
#include "planner/cPrintPage.h"
#include "platform/PlanWindowModel.h"
#include "platform/TCanvas.h"

#include <algorithm>

namespace velmarond {

namespace {

// Font heights in millimetres. The layouts pass them through Mm(), which makes 2.5 into 25 device
// units at Scale 10.
constexpr double kCaptionFont = 2.5;
constexpr double kValueFont = 3.5;
constexpr double kReportFont = 2.5;

// The panel's texts; empty without a panel.
struct PanelReader
{
    const PlanWindowModel* panel;

    QString Caption(const char* name) const { return panel ? panel->Caption(QLatin1String(name)) : QString(); }
    QString Value(const char* row) const { return panel ? panel->Value(QLatin1String(row)) : QString(); }
    QString Suffix(const char* row) const { return panel ? panel->SuffixValue(QLatin1String(row)) : QString(); }
    // Without a panel no row counts as visible and no button as down, so lines that depend on them
    // stay off the page.
    bool RowVisible(const char* row) const { return panel && panel->RowVisible(QLatin1String(row)); }
    bool Down(const char* name) const { return panel && panel->Down(QLatin1String(name)); }
    // The callers choose the fallback so that text which is no number fails their test: -1.0 or
    // 0.0 against "> 0", and 0.0 against "> 0.01".
    double Number(const QString& text, double fallback) const { return StrToFloatDef(text, fallback); }
    // The exact number behind a figure of the load information, 0 for none.
    double Figure(const char* name) const { return panel ? LoadFigure(*panel, QLatin1String(name)) : 0.0; }
};

// A negative amount brings its own minus sign from the format, and the plus is put in front by
// hand: 0.5 gives "+0.50" and -0.2 gives "-0.20".
QString SignedWeight(double amount)
{
    return amount < 0 ? FormatFloat(QStringLiteral("0.00"), amount)
                      : QLatin1Char('+') + FormatFloat(QStringLiteral("0.00"), amount);
}

} // namespace

// The plan, the context and the page are kept as references and must outlive the block. The symbol
// size is computed once here, 5 mm at the page's scale (50 units at Scale 10), so a later change
// of Scale would leave it behind.
PrintCraneBlock::PrintCraneBlock(cPlaner& plan, const PrintPageContext& context, const cPrintPage& page, int sixth)
    : m_plan(plan), m_context(context), m_page(page), m_sixth(sixth), m_symbol(TruncToInt(5.0 * page.Scale))
{
}

int PrintCraneBlock::Mm(double millimetres) const { return TruncToInt(millimetres * m_page.Scale); }

// Reads the crane, its boom and chart, the inspector rows and the info captions at the moment of
// the call. Without a crane, chart, boom or language it returns a default Lines, whose show flags
// are false and whose currentLoad is 0, so the conditional lines and the load check drop out of
// the drawing.
PrintCraneBlock::Lines PrintCraneBlock::Collect() const
{
    Lines l;
    cKran* crane = m_plan.Cranes ? m_plan.Cranes->GetActiveCrane() : nullptr;
    if (!crane || !crane->GetChart() || !crane->GetBoom() || !m_context.Language)
        return l;
    const cLanguage& language = *m_context.Language;
    const auto text = [&](const char* key) { return language.GetText(QLatin1String(key)); };
    const cPlanerServices& services = m_plan.Services();
    // Only a database unit of 1 gives feet; another value, or no such service, gives metres.
    const QString lengthUnit = text(services.DatabaseUnit && services.DatabaseUnit() == 1 ? "_ft" : "_m");
    const QString weightUnit = services.WeightUnitText ? services.WeightUnitText() : QString();
    const PanelReader panel{m_plan.OwnerForm ? m_plan.OwnerForm->CranePanelModel() : nullptr};
    const cKranChart& chart = *crane->GetChart();
    const cKranBoom& boom = *crane->GetBoom();

    // The radius as the load information shows it beside the permitted
    // load, rounded up as the chart was read; a unit stands apart from its
    // number in both layouts.
    l.radius = panel.Caption("lblInfoRadius") + QLatin1Char(' ') + lengthUnit;
    l.height = panel.Caption("lblInfoRadiusHeight") + QLatin1Char(' ') + lengthUnit;
    l.crane = text("word.crane");
    // The circle is there to tell several cranes apart, so a plan with a single crane prints none
    // even when the button is down.
    l.numberCircle = m_plan.Cranes->Count() > 1 && panel.Down("tbShowCraneNumbers");
    // With the crane's own maker chosen the line is shown even if the crane's text is empty. The
    // page's replacement text counts only when it is not empty. The title below follows the same
    // rule.
    l.makerShown = m_page.UseObjManufacturer || !m_page.ObjManufacturer.isEmpty();
    l.maker = m_page.UseObjManufacturer ? crane->GetManufacturer() : m_page.ObjManufacturer;
    l.titleShown = m_page.UseObjTitle || !m_page.ObjTitle.isEmpty();
    l.title = m_page.UseObjTitle ? crane->GetCraneTitle() : m_page.ObjTitle;

    // The inspector row holds a numeric code as text. The code is turned into a word in the print
    // language here, and a value that is no number goes to the lookup as -1.
    l.boomType = BoomTypeGetTextFromValue(StrToIntDef(panel.Value("nxcboBoomType"), -1), language);
    l.addOn = AddOnGetTextFromValue(StrToIntDef(panel.Value("nxcboAddOn"), -1), language);
    l.addOnShown = !l.addOn.trimmed().isEmpty();
    l.operationMode = OperationModeGetTextFromValue(chart.GetBoomOperationMode(), language).trimmed();
    l.operationModeShown = !l.operationMode.isEmpty();

    l.mainBoom = boom.GetMainLengthText() + QLatin1Char(' ') + lengthUnit;
    // The add-on length is joined to the main boom length, so a value of "12" adds " + 12" and the
    // unit. A row that is hidden is left out whatever value it still holds.
    const QString addOnLength = panel.Value("nxcboMainboomAddOnLength");
    if (panel.RowVisible("nxcboMainboomAddOnLength") && panel.Number(addOnLength, 0.0) > 0)
        l.mainBoom += QStringLiteral(" + ") + addOnLength + QLatin1Char(' ') + lengthUnit;
    l.mainAngle = FormatFloat(QStringLiteral("0.0"), boom.GetMainAngle()) + QStringLiteral("°");
    // Boom type 0 prints without the jib length and jib angle lines; the two texts are built
    // regardless and simply not drawn.
    l.jibShown = boom.GetType() != 0;
    l.jibLength = boom.GetJibLengthText() + QLatin1Char(' ') + lengthUnit;
    l.jibAngle = boom.GetJibAngleText() + QStringLiteral("°");

    if (const PlanWindowModel* model = panel.panel) {
        const QStringList lines = model->Choices(QStringLiteral("nxcboTelescope")).lines;
        const int index = model->ItemIndex(QStringLiteral("nxcboTelescope"));
        // The selected line's text is itself the column number. With the lines "0" and "3" and
        // index 1 the chart is asked for column 3; with nothing selected, or an index outside the
        // list, it is asked for column -1.
        const int column = index >= 0 && index < lines.size() ? StrToIntDef(lines.at(index), -1) : -1;
        l.telescoping = chart.GetTelescopeStateText(column);
        // A text that is nothing but a percent sign carries no telescoping state and is hidden, as
        // is the line when the list has no choices.
        l.telescopingShown = !lines.isEmpty() && l.telescoping.trimmed() != QLatin1String("%");
    }
    l.code = text("word.code") + QStringLiteral(": ") + chart.GetTelescopeTable();
    // The flag tests the raw table text, because the composed line is never empty once the caption
    // and colon are in it. Wind and chart number do the same.
    l.codeShown = !chart.GetTelescopeTable().isEmpty();
    l.wind = text("word.wind") + QStringLiteral(": ") + chart.GetTelescopeWind() + QLatin1Char(' ') + text("_ms");
    l.windShown = !chart.GetTelescopeWind().isEmpty();
    l.chartNumber = text("word.chartnumber") + QStringLiteral(": ") + chart.GetTelescopeNumber();
    l.chartNumberShown = !chart.GetTelescopeNumber().isEmpty();

    l.counterweightCaption = text("word.counterweight");
    // A row's suffix, when it has one, is printed in place of its plain value.
    const auto suffixOrValue = [&](const char* row) {
        const QString suffix = panel.Suffix(row);
        return suffix.isEmpty() ? panel.Value(row) : suffix;
    };
    l.counterweight = suffixOrValue("nxcboCounterweight") + QLatin1Char(' ') + weightUnit;
    l.centralShown = panel.Number(panel.Value("nxcboCentralCounterweight"), -1.0) > 0;
    l.central = panel.Value("nxcboCentralCounterweight") + QLatin1Char(' ') + weightUnit;
    // A suspended counterweight shows when it has a suffix or a positive number. The -1.0 fallback
    // makes an empty value count as not shown.
    l.suspendedShown = !panel.Suffix("nxcboSuspendCounterweight").isEmpty() ||
                       panel.Number(panel.Value("nxcboSuspendCounterweight"), -1.0) > 0;
    l.suspended = suffixOrValue("nxcboSuspendCounterweight") + QLatin1Char(' ') + weightUnit;
    const QString base = panel.Value("nxcboOutriggerBase");
    l.outriggerBase = cKranOutriggerbase::OutriggerBaseText(base, language);
    // The unit follows only a base that is a number above 0.01. A base given as a word, or 0, is
    // printed without it.
    if (panel.Number(base, 0.0) > 0.01)
        l.outriggerBase += QLatin1Char(' ') + lengthUnit;
    l.workingArea = WorkingAreaGetTextFromValue(StrToIntDef(panel.Value("nxcboWorkingArea"), 0), language);

    l.loadCaption = text("word.load");
    l.tippingLoad = chart.GetTippingLoad();
    l.permitted = text("word.max") + QStringLiteral(": ") + panel.Caption("lblInfoLoadMax") + QLatin1Char(' ') +
                  weightUnit;
    // An unreadable permitted load counts as none: any load is above it. The
    // verdict is the exact numbers', as on screen: any excess shows.
    const double permitted = panel.Figure("lblInfoLoadMax");
    l.currentLoad = panel.Figure("lblInfoLoadCurrent");
    // No current load (a weight unknown) is never within the limit.
    const bool noCurrent = panel.Caption("lblInfoLoadCurrent") == NoFigureText();
    // Equal figures count as within the limit. With 12 permitted, a current load of 12.001 gets
    // the above symbol, even where both captions would round to the same text.
    l.currentSymbol = noCurrent || l.currentLoad > permitted ? SymLoadAbove : SymLoadWithin;
    l.current = text("word.is") + QStringLiteral(": ") + panel.Caption("lblInfoLoadCurrent") + QLatin1Char(' ') +
                weightUnit;
    l.utilisation = panel.Caption("lblPercentCalc") + QStringLiteral("% ") + text("word.ofmax");

    const cKranLoad* load = boom.GetLoad();
    if (load && l.currentLoad > 0 && l.currentLoad != load->GetWeight()) {
        const auto line = [&](const QString& amount, const char* key) {
            return amount + QLatin1Char(' ') + weightUnit + QLatin1Char(' ') + text(key);
        };
        // The leading blank in the format takes the place of the sign that the added weights below
        // carry.
        l.breakdown << line(FormatFloat(QStringLiteral(" 0.00"), load->GetWeight()), "word.load");
        const double hook = load->GetHook() ? load->GetHook()->GetWeight() : 0.0;
        const struct { double amount; const char* key; } added[] = {
            {hook, "word.hook"}, {load->GetWeightTraverse(), "word.liftingbeam"},
            {load->GetWeightShackle(), "word.shackle"}};
        for (const auto& a : added)
            if (a.amount > 0)
                l.breakdown << line(SignedWeight(a.amount), a.key);
        // Unlike the hook, lifting beam and shackle, this weight may be negative and is then
        // printed with its minus sign; only exactly 0 is left out.
        if (load->GetWeightOther() != 0)
            l.breakdown << line(SignedWeight(load->GetWeightOther()), "word.other");
    }
    return l;
}

// Without controls in the context the landscape layout is used.
void PrintCraneBlock::Draw(TCanvas& canvas)
{
    const bool portrait = m_context.Controls && m_context.Controls->Portrait;
    const Lines lines = Collect();
    if (portrait)
        DrawPortrait(canvas, lines);
    else
        DrawLandscape(canvas, lines);
}

// Without a symbol set the picture is skipped and the text beside it still keeps its place.
void PrintCraneBlock::SymbolIn(TCanvas& canvas, int symbol, const TRect& rect)
{
    if (m_context.Symbols)
        m_context.Symbols->Draw(canvas, symbol, rect);
}

// The text starts 1 mm right of the symbol and 1 mm below its top. At Scale 10 with a symbol size
// of 50, a line at (110, 500) fills 110 to 160 with the symbol and puts the text at (170, 510).
void PrintCraneBlock::SymbolLine(TCanvas& canvas, int symbol, int sx, int y, const QString& text)
{
    SymbolIn(canvas, symbol, TRect(sx, y, sx + m_symbol, y + m_symbol));
    canvas.TextOut(TruncToInt(sx + m_symbol + 1.0 * m_page.Scale), TruncToInt(y + 1.0 * m_page.Scale), text);
}

void PrintCraneBlock::NextLine(TCanvas& canvas, int x, int& y, bool shown, const QString& text)
{
    if (!shown)
        return;
    // y moves before the drawing and so ends on the line just printed, not below it. After a run
    // of these calls the caller has to add one text height itself.
    y += canvas.TextHeight(QStringLiteral("W"));
    canvas.TextOut(x, y, text);
}

// The rule lies 1 mm below y and spans the width of the logo box. y is passed by value, so the
// caller must move on by itself.
void PrintCraneBlock::Separator(TCanvas& canvas, int y)
{
    const int at = TruncToInt(y + 1.0 * m_page.Scale);
    canvas.MoveTo(m_page.LogoRect.Left, at);
    canvas.LineTo(m_page.LogoRect.Right, at);
}

// With Scale 10, a text height of 35, y at 100 and three breakdown lines, the lines stand at 110,
// 145 and 180, the sum rule and the current load's symbol at 215, the utilisation at 260, and 285
// is returned. Without a current load nothing is drawn and y comes back unchanged.
int PrintCraneBlock::DrawLoadCheck(TCanvas& canvas, const Lines& lines, int x, int y, int sumEnd)
{
    if (lines.currentLoad <= 0)
        return y;
    const double s = m_page.Scale;
    const int th = canvas.TextHeight(QStringLiteral("W"));
    const int textX = TruncToInt(x + m_symbol + 1.0 * s);
    y = TruncToInt(y + 1.0 * s);
    if (!lines.breakdown.isEmpty()) {
        for (int i = 0; i < lines.breakdown.size(); ++i) {
            if (i > 0)
                y += th;
            canvas.TextOut(textX, y, lines.breakdown.at(i));
        }
        // The sum rule is drawn one unit wide; the caller's pen width is put back for the lines
        // that follow.
        const int width = canvas.Pen().Width();
        canvas.Pen().SetWidth(1);
        y += th;
        canvas.MoveTo(textX, y);
        canvas.LineTo(sumEnd, y);
        canvas.Pen().SetWidth(width);
    }
    SymbolLine(canvas, lines.currentSymbol, x, y, lines.current);
    y += th;
    // The extra 1 mm matches the drop of the text in SymbolLine, so the utilisation sits exactly
    // one text height below the current load.
    canvas.TextOut(textX, TruncToInt(y + 1.0 * s), lines.utilisation);
    return y + th;
}

// Works through the band column by column from left to right. The first column is two sixths wide
// and holds the crane and boom data, followed by counterweights, outrigger base with working area,
// load check and the outrigger report. x and y are shared with the column lambda, so the order of
// the blocks decides where they land.
void PrintCraneBlock::DrawPortrait(TCanvas& canvas, const Lines& l)
{
    const double s = m_page.Scale;
    const int S = m_symbol;
    const TRect& logo = m_page.LogoRect;
    const TRect& image = m_page.ImageRect;
    const auto font = [&](double mm) { canvas.Font().SetHeight(Mm(mm)); };
    const auto th = [&] { return canvas.TextHeight(QStringLiteral("W")); };
    int x = Mm(m_page.MarginLeft + 1.0);
    int y = Mm(m_page.MarginTop + 6.0);
    // The rule between the band and the image area, from margin to margin.
    canvas.MoveTo(Mm(m_page.MarginLeft), image.Top);
    canvas.LineTo(TruncToInt(m_page.PageWidth - m_page.MarginRight * s), image.Top);

    font(kCaptionFont);
    canvas.TextOut(x, y, l.crane);
    if (l.numberCircle)
        cCranes::DrawCraneNumber(true, &canvas, m_plan.Cranes->GetActiveIndex(), x + m_sixth - 4.0 * s, y + 2.0 * s,
                                 false);
    font(kValueFont);
    const int x40 = TruncToInt(x + 40.0 * s);
    // The boom rows start at least 5 mm below the logo box, so hidden maker, title or add-on lines
    // do not pull them up beside it.
    const int yMin = TruncToInt(logo.Bottom + 5.0 * s);
    SymbolIn(canvas, SymRadius, TRect(x40, TruncToInt(y + 1.0 * s), x40 + S, TruncToInt(y + S + 1.0 * s)));
    canvas.TextOut(TruncToInt(x40 + 1.0 * s + S), TruncToInt(y + 2.0 * s), l.radius);
    SymbolIn(canvas, SymHeight, TRect(x40, TruncToInt(y + S + 1.0 * s), x40 + S, TruncToInt(y + 2 * S + 1.0 * s)));
    canvas.TextOut(TruncToInt(x40 + S + 1.0 * s), TruncToInt(y + S + 3.0 * s), l.height);
    // Hidden lines take no room: without a maker the title moves up to the row directly below the
    // crane caption.
    NextLine(canvas, x, y, l.makerShown, l.maker);
    NextLine(canvas, x, y, l.titleShown, l.title);
    y += th();
    y = TruncToInt(y + 1.0 * s);
    canvas.TextOut(x, y, l.boomType);
    NextLine(canvas, x, y, l.addOnShown, l.addOn);
    NextLine(canvas, x, y, l.operationModeShown, l.operationMode);
    y += th();
    y = std::max(TruncToInt(y + 1.0 * s), yMin);

    SymbolLine(canvas, SymMainBoom, x, y, l.mainBoom);
    if (l.jibShown)
        SymbolLine(canvas, SymJibLength, x40, y, l.jibLength);
    y += S;
    SymbolLine(canvas, SymMainAngle, x, y, l.mainAngle);
    if (l.jibShown)
        SymbolLine(canvas, SymJibAngle, x40, y, l.jibAngle);
    font(kCaptionFont);
    y += S;
    y = TruncToInt(y + 1.0 * s);
    // Entries that are not shown are skipped without moving y, so the remaining ones close up.
    for (const auto& [shown, text] : {std::pair{l.telescopingShown, l.telescoping}, std::pair{l.codeShown, l.code},
                                      std::pair{l.windShown, l.wind}, std::pair{l.chartNumberShown, l.chartNumber}}) {
        if (shown) {
            canvas.TextOut(TruncToInt(x + 1.0 * s), y, text);
            y += th();
        }
    }

    // Moves x on by whole sixths, sets y back to 1 mm below the logo box and draws the divider 1
    // mm left of the new x. With x at 110 and a sixth of 300, the calls with 2, 1, 1 and 1 put the
    // columns at 710, 1010, 1310 and 1610.
    const auto column = [&](int widthInSixths) {
        x += widthInSixths * m_sixth;
        y = TruncToInt(logo.Bottom + 1.0 * s);
        canvas.MoveTo(TruncToInt(x - 1.0 * s), logo.Bottom);
        canvas.LineTo(TruncToInt(x - 1.0 * s), image.Top);
    };
    column(2);
    // The top edge of the columns that lie under the logo box, from the first divider to the box's
    // right side.
    canvas.MoveTo(TruncToInt(x - 1.0 * s), logo.Bottom);
    canvas.LineTo(logo.Right, logo.Bottom);
    canvas.TextOut(x, y, l.counterweightCaption);
    y += th();
    y = TruncToInt(y + 1.0 * s);
    font(kValueFont);
    SymbolLine(canvas, SymCounterweight, x, y, l.counterweight);
    if (l.centralShown) {
        y += S;
        SymbolLine(canvas, SymCentral, x, y, l.central);
    }
    if (l.suspendedShown) {
        y += S;
        SymbolLine(canvas, SymSuspended, x, y, l.suspended);
    }

    column(1);
    SymbolIn(canvas, SymOutriggerBase, TRect(x, y, x + S, y + S));
    canvas.TextOut(TruncToInt(x + S + 1.0 * s), y, l.outriggerBase);
    y += S;
    SymbolIn(canvas, SymWorkingArea, TRect(x, y, x + S, y + S));
    canvas.TextOut(TruncToInt(x + S + 1.0 * s), y, l.workingArea);

    column(1);
    font(kCaptionFont);
    canvas.TextOut(x, y, l.loadCaption);
    // Right-aligned so that it ends 2 mm before the next column's x and 1 mm before its divider.
    // The width is measured in the current font, so the caption font must be set first.
    canvas.TextOut(TruncToInt(x + m_sixth - 2.0 * s - canvas.TextWidth(l.tippingLoad)), y, l.tippingLoad);
    font(kValueFont);
    y += th();
    y = TruncToInt(y + 1.0 * s);
    SymbolLine(canvas, SymPermitted, x, y, l.permitted);
    y += S;
    DrawLoadCheck(canvas, l, x, y, TruncToInt(x + m_sixth - 2.0 * s));

    column(1);
    // The report is drawn with a thin pen in what is left of the band. The pen is left at width 2
    // afterwards, not at the width it had before.
    canvas.Pen().SetWidth(1);
    font(kReportFont);
    m_plan.UpdateOutriggerLoadReport(&canvas, TRect(x, y, TruncToInt(logo.Right - 1.0 * s), TruncToInt(image.Top - 1.0 * s)),
                                     true);
    canvas.Pen().SetWidth(2);
}

// Everything stands in one column at a fixed x, and y runs from the bottom of the logo box to the
// outrigger report. Groups are closed by a Separator, after which y is advanced by hand. Because
// of this single running y, a change in one group's height moves everything below it.
void PrintCraneBlock::DrawLandscape(TCanvas& canvas, const Lines& l)
{
    const double s = m_page.Scale;
    const int S = m_symbol;
    const TRect& logo = m_page.LogoRect;
    const auto font = [&](double mm) { canvas.Font().SetHeight(Mm(mm)); };
    const auto th = [&] { return canvas.TextHeight(QStringLiteral("W")); };
    const auto mm1 = [&](int y) { return TruncToInt(y + 1.0 * s); };
    canvas.MoveTo(logo.Left, logo.Bottom);
    canvas.LineTo(logo.Left, TruncToInt(m_page.PageHeight - m_page.MarginBottom * s));
    const int x = TruncToInt(logo.Left + 1.0 * s);
    int y = logo.Bottom;
    const int x20 = TruncToInt(x + 20.0 * s);
    // A second line on the row, 20 mm right of the first.
    const auto besides = [&](int symbol, const QString& text) {
        SymbolIn(canvas, symbol, TRect(x20, y, TruncToInt(x + S + 20.0 * s), y + S));
        canvas.TextOut(TruncToInt(x + S + 21.0 * s), TruncToInt(y + 1.0 * s), text);
    };

    font(kCaptionFont);
    const cLanguage& language = *m_context.Language;
    canvas.TextOut(x, y, language.GetText(QStringLiteral("word.boomradius")) + QLatin1Char('/') +
                             language.GetText(QStringLiteral("word.boomheight")));
    y = mm1(y + th());
    font(kValueFont);
    SymbolLine(canvas, SymRadius, x, y, l.radius);
    besides(SymHeight, l.height);
    y += S;
    Separator(canvas, y);
    y = mm1(y);

    font(kCaptionFont);
    canvas.TextOut(x, y, l.crane);
    if (l.numberCircle)
        cCranes::DrawCraneNumber(true, &canvas, m_plan.Cranes->GetActiveIndex(), x + 36.0 * s,
                                 y + canvas.TextHeight(QStringLiteral("WWW")) / 2 + 1.0 * s, false);
    font(kValueFont);
    y = mm1(y);
    NextLine(canvas, x, y, l.makerShown, l.maker);
    NextLine(canvas, x, y, l.titleShown, l.title);
    y = mm1(y + th());
    canvas.TextOut(x, y, l.boomType);
    NextLine(canvas, x, y, l.addOnShown, l.addOn);
    NextLine(canvas, x, y, l.operationModeShown, l.operationMode);
    y = mm1(y + th());

    SymbolLine(canvas, SymMainBoom, x, y, l.mainBoom);
    y += S;
    SymbolLine(canvas, SymMainAngle, x, y, l.mainAngle);
    y += S;
    font(kCaptionFont);
    if (l.telescopingShown)
        canvas.TextOut(x, y, l.telescoping);
    // The telescoping row keeps its height even when its text is hidden, unlike the optional lines
    // after it.
    y = mm1(y + th());
    if (l.jibShown) {
        SymbolLine(canvas, SymJibLength, x, y, l.jibLength);
        besides(SymJibAngle, l.jibAngle);
        y += S;
    }
    for (const auto& [shown, text] : {std::pair{l.codeShown, l.code}, std::pair{l.windShown, l.wind},
                                      std::pair{l.chartNumberShown, l.chartNumber}}) {
        if (shown) {
            canvas.TextOut(x, y, text);
            y += th();
        }
    }
    Separator(canvas, y);
    y = mm1(y);

    canvas.TextOut(x, y, l.counterweightCaption);
    y = mm1(y + th());
    font(kValueFont);
    SymbolLine(canvas, SymCounterweight, x, y, l.counterweight);
    if (l.centralShown)
        besides(SymCentral, l.central);
    if (l.suspendedShown) {
        // The suspended counterweight takes the free place on the first row when there is no
        // central one, and a row of its own when that place is taken.
        if (l.centralShown) {
            y += S;
            SymbolLine(canvas, SymSuspended, x, y, l.suspended);
        } else {
            besides(SymSuspended, l.suspended);
        }
    }
    y += S;
    Separator(canvas, y);
    y = TruncToInt(y + 2.0 * s);

    SymbolLine(canvas, SymOutriggerBase, x, y, l.outriggerBase);
    y += S;
    SymbolLine(canvas, SymWorkingArea, x, y, l.workingArea);
    y += S;
    Separator(canvas, y);
    y = mm1(y);

    font(kCaptionFont);
    canvas.TextOut(x, y, l.loadCaption);
    canvas.TextOut(TruncToInt(x + 38.0 * s - canvas.TextWidth(l.tippingLoad)), y, l.tippingLoad);
    font(kValueFont);
    y = mm1(y + th());
    SymbolLine(canvas, SymPermitted, x, y, l.permitted);
    y += S;
    // DrawLoadCheck makes the same test itself; it is repeated here so that the extra 1 mm is not
    // added when nothing was drawn.
    if (l.currentLoad > 0)
        y = mm1(DrawLoadCheck(canvas, l, x, y, TruncToInt(x + S + 30.0 * s)));
    Separator(canvas, y);
    y = mm1(mm1(y));

    canvas.Pen().SetWidth(1);
    font(kReportFont);
    // The report gets a fixed height of 30 mm below the last separator, while the portrait layout
    // gives it the rest of the band.
    m_plan.UpdateOutriggerLoadReport(&canvas, TRect(x, y, TruncToInt(logo.Right - 1.0 * s), TruncToInt(y + 30.0 * s)),
                                     true);
    canvas.Pen().SetWidth(2);
}

} // namespace velmarond
