// The printed page's furniture and crane data, recorded: the project block
// with its fields, the page without project, the printout text with its
// panel, and the crane data's conditional lines in both layouts.
#include "PrintTestSupport.h"

#include "crane/boom/cKranBoom.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "planner/PrintCraneBlock.h"
#include "planner/PrintPageDrawing.h"
#include "planner/PrintSymbols.h"
#include "platform/TRecordingCanvas.h"

namespace {

using velmarond::PrintCraneBlock;
using velmarond::PrintPaper;

// Fixture with two ways to look at a page: DrawPage records the drawing calls of the whole page,
// and Collect fetches the crane data as values, without searching the recording.
class PrintPageDrawingTest : public printtest::PrintTest
{
protected:
    // The page of a printer with A4 paper (scale 23) drawn on the recorder.
    void DrawPage(bool portrait)
    {
        window.controls.Portrait = portrait;
        // The recorder is shared by all drawings of a test, so it is emptied first; otherwise
        // texts of an earlier page would be found again.
        canvas.Clear();
        ASSERT_TRUE(plan->PreparePrintTarget(1, plan->PrintPage.get(), PrintPaper::A4(portrait)));
        // The recorder is put in after the target has been prepared and before the page is drawn,
        // so the layout is that of the printer while the calls land here.
        page().Canvas = &canvas;
        plan->DrawPrintPage(1, plan->PrintPage.get());
    }
    cPrintPage& page() { return *plan->PrintPage; }

    // The text calls showing text, in order.
    QList<TCanvasCall> Texts(const QString& text) const
    {
        // The whole text must match, not a part of it. Callers take value(0), which yields a
        // default call when nothing was found, so a missing text fails an expectation instead of
        // reading past the list.
        QList<TCanvasCall> found;
        for (const TCanvasCall& call : canvas.Calls(QStringLiteral("TextOut")))
            if (call.Text == text)
                found << call;
        return found;
    }

    // Landscape is given here, but the controls hold portrait, hence the negation.
    PrintCraneBlock::Lines Collect(bool landscape)
    {
        window.controls.Portrait = !landscape;
        const velmarond::PrintPageContext context{&window.controls, &language, nullptr, {}};
        return PrintCraneBlock(*plan, context, page(), 100).Collect();
    }

    TRecordingCanvas canvas;
};

TEST_F(PrintPageDrawingTest, TheProjectBlockShowsItsFieldsTheEMailSmallerAndLower)
{
    BuildSamplePlan();
    DrawPage(true);
    // Positions are in printer dots at 23 per millimetre, so the block starts 10 mm in.
    const int t0 = 230;
    const int row3 = t0 + 3 * page().RowHeight;
    ASSERT_EQ(Texts("NL Rotterdam").size(), 1);  // country, a blank, town
    const TCanvasCall email = Texts("lift@example.org").value(0);
    // Sizes are cut to whole dots: 2.2 * 23 = 50.6 gives 50.
    EXPECT_EQ(email.Font.Height(), 50);  // 2.2 mm
    // 46 dots are 2 mm, while the fax starts 1.5 mm below the same row's top, 34.5 cut to 34. The
    // smaller e-mail text thus begins 12 dots lower.
    EXPECT_EQ(email.Coords.value(1), row3 + 46);
    const TCanvasCall fax = Texts("010 4321").value(0);
    EXPECT_EQ(fax.Font.Height(), 69);    // 3.0 mm
    EXPECT_EQ(fax.Coords.value(1), int(row3 + 1.5 * 23));
    EXPECT_EQ(Texts(language.GetText(QStringLiteral("word.projectnumber"))).value(0).Font.Height(), 41);
    // The portrait project columns leave the left two sixths to the title.
    const int sixth = int((page().LogoRect.Right - 230) / 6.0);
    // Four of the six parts less the logo's width are shared by two columns, with 23 dots, or 1
    // mm, added to each.
    EXPECT_EQ(page().ColumnWidth, int((4 * sixth - page().LogoRect.Width()) / 2 + 23.0));
}

TEST_F(PrintPageDrawingTest, WithoutProjectNoGridAndTheUnderlineRunsToTheLogo)
{
    BuildSamplePlan();
    page().Project = false;
    DrawPage(false);
    EXPECT_TRUE(Texts("NL Rotterdam").isEmpty());
    EXPECT_TRUE(Texts(language.GetText(QStringLiteral("word.projectnumber"))).isEmpty());
    // The underline lies 16 mm down, at 16 * 23 = 368 dots.
    const int underline = int(16 * 23.0);
    bool found = false;
    // The recorded line holds its start and its end point, so one comparison covers the height,
    // the left edge and the stop at the logo.
    for (const TCanvasCall& call : canvas.Calls(QStringLiteral("LineTo")))
        if (call.Coords == QList<int>{230, underline, page().LogoRect.Left, underline})
            found = true;
    EXPECT_TRUE(found);
}

TEST_F(PrintPageDrawingTest, ThePrintoutTextIsHiddenWithItsPanel)
{
    BuildSamplePlan();
    page().Text->Rows = {QStringLiteral("Sling at"), QStringLiteral("four points")};
    // The text's own flag stays on throughout, so the hidden panel alone must be what keeps the
    // rows off the page.
    page().Text->Visible = true;
    window.controls.TextPanelShown = false;
    DrawPage(true);
    EXPECT_TRUE(Texts("Sling at").isEmpty());
    window.controls.TextPanelShown = true;
    DrawPage(true);
    const TCanvasCall first = Texts("Sling at").value(0);
    const TCanvasCall second = Texts("four points").value(0);
    // The first row is set in from the image area by 6 mm (138 dots) and down by 1 mm (23 dots).
    EXPECT_EQ(first.Coords, QList<int>({page().ImageRect.Left + 138, page().ImageRect.Top + 23}));
    EXPECT_EQ(second.Coords.value(1), first.Coords.value(1) + 13);  // one text height of "WW"
    // The font size is in millimetres: a size of 3 gives 69 dots. The row step of 13 above is the
    // recorder's measured text height and does not follow from this size.
    EXPECT_EQ(first.Font.Height(), int(page().Text->FontSize * 23));
}

TEST_F(PrintPageDrawingTest, CraneDataLinesFollowTheirConditions)
{
    BuildSamplePlan();
    cKran& crane = *plan->Cranes->GetActiveCrane();
    PrintCraneBlock::Lines portrait = Collect(false);
    // The unit stands apart from its number in both layouts.
    EXPECT_EQ(portrait.radius, QStringLiteral("12.00 m"));
    EXPECT_EQ(Collect(true).radius, QStringLiteral("12.00 m"));
    EXPECT_EQ(portrait.height, QStringLiteral("20.50 m"));
    // The jib line depends on the boom type alone here: type 0 has none.
    EXPECT_EQ(portrait.jibShown, crane.GetBoom()->GetType() != 0);
    EXPECT_EQ(portrait.currentSymbol, PrintCraneBlock::SymLoadWithin);
    EXPECT_FALSE(portrait.centralShown);
    EXPECT_FALSE(portrait.suspendedShown);
    EXPECT_EQ(portrait.outriggerBase.endsWith(QStringLiteral(" m")), true);

    // The current load switches the symbol only when strictly above the
    // permitted load; an unreadable permitted load counts as none.
    const struct { const char* current; const char* permitted; int symbol; } loads[] = {
        {"10.00", "10.00", PrintCraneBlock::SymLoadWithin},
        {"10.01", "10.00", PrintCraneBlock::SymLoadAbove},
        {"3.00", "-.-", PrintCraneBlock::SymLoadAbove},
        {"-.-", "10.00", PrintCraneBlock::SymLoadAbove}};  // a weight unknown
    for (const auto& l : loads) {
        // SetCaption gives a text without an exact number, so the comparison has to read the
        // figures themselves. SetFigure, used further down, passes the number along with the text.
        panel.SetCaption(QStringLiteral("lblInfoLoadCurrent"), QLatin1String(l.current));
        panel.SetCaption(QStringLiteral("lblInfoLoadMax"), QLatin1String(l.permitted));
        EXPECT_EQ(Collect(false).currentSymbol, l.symbol) << l.current << " of " << l.permitted;
    }
    // The verdict is the exact numbers' behind the figures, as on screen: a
    // load 4 kg above the limit is above it, though both print "30.00".
    panel.SetFigure(QStringLiteral("lblInfoLoadCurrent"), QStringLiteral("30.00"), 30.004);
    panel.SetFigure(QStringLiteral("lblInfoLoadMax"), QStringLiteral("30.00"), 30.0);
    EXPECT_EQ(Collect(false).currentSymbol, PrintCraneBlock::SymLoadAbove);
    // 29.996 also prints as "30.00", but lies below the limit of 30.0 and is therefore within.
    panel.SetFigure(QStringLiteral("lblInfoLoadCurrent"), QStringLiteral("30.00"), 29.996);
    EXPECT_EQ(Collect(false).currentSymbol, PrintCraneBlock::SymLoadWithin);
    // A new caption must also replace the exact number set before it; otherwise 29.996 would still
    // be returned.
    panel.SetCaption(QStringLiteral("lblInfoLoadCurrent"), QStringLiteral("0"));
    EXPECT_EQ(Collect(false).currentLoad, 0.0);

    // From here the conditions are turned round: a jib type, two counterweights that were absent
    // before, and an outrigger base of 0.
    crane.GetBoom()->SetType(1);
    panel.SetValue(QStringLiteral("nxcboCentralCounterweight"), QStringLiteral("2.5"));
    panel.SetSuffixValue(QStringLiteral("nxcboSuspendCounterweight"), QStringLiteral("40"));
    panel.SetValue(QStringLiteral("nxcboOutriggerBase"), QStringLiteral("0"));
    const PrintCraneBlock::Lines changed = Collect(false);
    EXPECT_TRUE(changed.jibShown);
    EXPECT_TRUE(changed.centralShown);
    EXPECT_TRUE(changed.suspendedShown);
    EXPECT_TRUE(changed.suspended.startsWith(QStringLiteral("40 ")));
    // A base of 0 is printed without the metre unit that a real width carries.
    EXPECT_FALSE(changed.outriggerBase.endsWith(QStringLiteral(" m")));
}

TEST_F(PrintPageDrawingTest, ATelescopingOfNoStateIsLeftOut)
{
    // The first sample chart's columns without a telescoping state: their
    // text is "%" alone.
    ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE teleskopzustand SET zustand='' WHERE idkranlast=1;")));
    // The plan is built after the table has been changed, so that its chart takes over the emptied
    // states.
    BuildSamplePlan();
    const cKranChart& chart = *plan->Cranes->GetActiveCrane()->GetChart();
    ASSERT_FALSE(chart.GetTelescopes().empty());
    // The telescope box holds column numbers as text, so the choice is made from the chart's own
    // first column.
    const QString column = QString::number(chart.GetTelescopes().front().CellX);
    velmarond::ComboChoices choices;
    choices.lines = {column};
    choices.selected = 0;
    choices.text = column;
    panel.SetChoices(QStringLiteral("nxcboTelescope"), choices);
    // The state text is not empty, so a plain check for an empty text would still print the line.
    EXPECT_EQ(chart.GetTelescopeStateText(column.toInt()).trimmed(), QStringLiteral("%"));
    EXPECT_FALSE(Collect(false).telescopingShown);
    // No lines at all: no telescoping either.
    panel.SetChoices(QStringLiteral("nxcboTelescope"), velmarond::ComboChoices{});
    EXPECT_FALSE(Collect(false).telescopingShown);
}

TEST_F(PrintPageDrawingTest, TheLoadBreakdownListsTheAddedWeightsAboveASumLine)
{
    BuildSamplePlan();
    cKranLoad& load = *plan->Cranes->GetActiveCrane()->GetBoom()->GetLoad();
    // The weights add up to the caption set below: 6.00 + 0.25 - 0.50 = 5.75. The hook is set to 0
    // so that it adds no line of its own.
    load.SetWeight(6.0);
    load.SetWeightShackle(0.25);
    load.SetWeightOther(-0.5);
    if (load.GetHook())
        load.GetHook()->SetWeight(0.0);
    panel.SetCaption(QStringLiteral("lblInfoLoadCurrent"), QStringLiteral("5.75"));
    const PrintCraneBlock::Lines lines = Collect(false);
    // The load has a blank where the added weights have their sign, which keeps the figures in
    // line.
    EXPECT_EQ(lines.breakdown, QStringList({" 6.00 t Load", "+0.25 t Shackle", "-0.50 t Other"}));
    for (bool portrait : {true, false}) {
        DrawPage(portrait);
        const TCanvasCall last = Texts("-0.50 t Other").value(0);
        // A text that was not found has no coordinates, and the zeros read in their place would be
        // compared like real ones, so the test stops here.
        ASSERT_FALSE(last.Coords.isEmpty()) << portrait;
        bool sum = false;
        // The sum line has to start at the left edge of the last weight, one text height of 13
        // below its top, with a pen one dot wide.
        for (const TCanvasCall& call : canvas.Calls(QStringLiteral("LineTo")))
            sum |= call.Pen.Width() == 1 && call.Coords.value(0) == last.Coords.value(0) &&
                   call.Coords.value(1) == last.Coords.value(1) + 13;
        EXPECT_TRUE(sum) << portrait;
    }
    // The load alone: no breakdown.
    panel.SetCaption(QStringLiteral("lblInfoLoadCurrent"), QStringLiteral("6.00"));
    EXPECT_TRUE(Collect(false).breakdown.isEmpty());
}

TEST_F(PrintPageDrawingTest, InLandscapeOneCounterweightBesideTheMainOneAndTwoOnTwoRows)
{
    BuildSamplePlan();
    panel.SetValue(QStringLiteral("nxcboCentralCounterweight"), QStringLiteral("2.5"));
    DrawPage(false);
    const QString unit = QStringLiteral(" t");
    // The row of the main counterweight, 12.0 t, is the reference for the others.
    const int counterweightY = Texts("12.0" + unit).value(0).Coords.value(1);
    const TCanvasCall central = Texts("2.5" + unit).value(0);
    EXPECT_EQ(central.Coords.value(1), counterweightY);
    // The offset from the logo's left edge is 1 mm, 21 mm and 115 dots, or 5 mm: 23 + 483 + 115 =
    // 621 dots.
    EXPECT_EQ(central.Coords.value(0), int(page().LogoRect.Left + 23.0 + 21 * 23.0 + 115));
    panel.SetValue(QStringLiteral("nxcboSuspendCounterweight"), QStringLiteral("30"));
    DrawPage(false);
    // The central counterweight is still set, so with the suspended one there are two, and the
    // second goes 5 mm (115 dots) below the main row.
    EXPECT_EQ(Texts("30" + unit).value(0).Coords.value(1), Texts("12.0" + unit).value(0).Coords.value(1) + 115);
}

TEST_F(PrintPageDrawingTest, NoCraneDataWithoutDetailsAnActiveCraneOrForCraneType4)
{
    // Draws the page anew at each call, so a changed setting takes effect. Both signs are
    // required: the page's flag and the printed word, since the flag alone would not show that
    // anything was drawn.
    const auto detailsShown = [&] {
        DrawPage(true);
        return page().DetailsShown && !Texts(language.GetText(QStringLiteral("word.counterweight"))).isEmpty();
    };
    EXPECT_FALSE(detailsShown());  // no crane yet
    BuildSamplePlan();
    EXPECT_TRUE(detailsShown());
    page().Details = false;
    EXPECT_FALSE(detailsShown());
    // Without crane data the image area starts directly at the logo's lower edge.
    EXPECT_EQ(page().ImageRect.Top, page().LogoRect.Bottom);  // the image area takes the room
    // The details are switched on again, so that the crane type is the one reason left for the
    // last case.
    page().Details = true;
    plan->Cranes->GetActiveCrane()->SetCraneType(4);
    EXPECT_FALSE(detailsShown());
}

TEST_F(PrintPageDrawingTest, WithoutAWindowOrCanvasNothingIsDrawn)
{
    BuildSamplePlan();
    // The first plan has its window but no canvas, so the call just has to return without drawing.
    plan->PrintPage->Canvas = nullptr;
    plan->DrawPrintPage(1, plan->PrintPage.get());
    std::unique_ptr<cPlaner> orphan = NewPlan(nullptr);
    orphan->PrintPage->Canvas = &canvas;
    // The second plan gets a canvas and a scale, which leaves the absent window as the reason that
    // the recorder stays empty.
    orphan->PrintPage->Scale = 23;
    orphan->DrawPrintPage(1, orphan->PrintPage.get());
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

} // namespace
