// The outrigger-load report of the active crane: the chart's load on one
// outrigger or the estimate from the masses, the bearing area and the
// ground pressure, the lines for missing data, and the window's tool bar.
#include "PlanReportTestSupport.h"

#include "crane/boom/cKranBoom.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

using FleetCommand = velmarond::IPlanerWindow::FleetCommand;

// Every text the report wrote, in order: "b:" before a bold one, "r:"
// before a red one.
QStringList Written(const TRecordingCanvas& canvas)
{
    // Both ways of writing count: TextOut for labels and figures, TextRect for the wrapped red
    // lines. Lines and other calls are skipped.
    QStringList texts;
    for (const TCanvasCall& call : canvas.Calls()) {
        if (call.Name != QLatin1String("TextOut") && call.Name != QLatin1String("TextRect"))
            continue;
        QString marks;
        // The font is the one recorded with the call, not the canvas's font now. Red is added
        // before bold, so a text that is both begins with "rb:".
        if (call.Font.Color() == clRed)
            marks += QLatin1Char('r');
        if (call.Font.Style().testFlag(TFontStyle::Bold))
            marks += QLatin1Char('b');
        texts << (marks.isEmpty() ? call.Text : marks + QLatin1Char(':') + call.Text);
    }
    return texts;
}

// The y of the TextOut calls alone; the wrapped red lines come through TextRect and are checked
// separately.
QList<int> TextRows(const TRecordingCanvas& canvas)
{
    QList<int> rows;
    for (const TCanvasCall& call : canvas.Calls(QStringLiteral("TextOut")))
        rows << call.Coords.at(1);
    return rows;
}

class OutriggerLoadReport : public planertest::PlanReportTest
{
protected:
    // Starts at 0, 0, so recorded coordinates can be read as offsets in the report. The right edge
    // at 300 puts the end of the values at 298.
    static constexpr TRect kRect{0, 0, 300, 400};

    // Sample crane 1 with a fleet record (or none), pads of 2.0 and feet of
    // 1.5: the chart path when chartLoad is above 0.
    cKran& ChartCrane(double chartLoad, int fleetId = -1)
    {
        // Adds a further crane at each call, and the report then describes the new one. Tests that
        // call a second helper rely on this.
        cKran& crane = AddSampleCrane(1, fleetId);
        crane.GetChart()->SetChartOutriggerLoad(chartLoad);
        cKranOutriggerbase& base = *crane.GetOutriggerbase();
        // Type 0 means a pad is laid and type 2 that there is none; the foot types work alike. The
        // pad bears on 2.0 x 1.0 = 2.00, the foot on 1.5 x 1.0 = 1.50.
        base.SetPadsType(0);
        base.SetPadsLength(2.0);
        base.SetPadsWidth(1.0);
        base.SetFootType(0);
        base.SetFootLength(1.5);
        base.SetFootWidth(1.0);
        return crane;
    }

    // The estimate's crane: mass 24, counterweight 10, load 5.5 on a hook
    // of 0.5, bearing area 2.0, from the fleet.
    cKran& EstimateCrane()
    {
        // A chart load of 0 sends the report to the estimate, which also needs the fleet record
        // given here.
        cKran& crane = ChartCrane(0.0, 1);
        crane.SetCraneMass(24.0);
        SetCounterweights(crane, "10", "0", "0");
        cKranLoad& load = *crane.GetBoom()->GetLoad();
        // The lifted load is the sum of the load, its gear and the hook. With the gear at 0 it is
        // 5.5 + 0.5 = 6.0, and the total mass is 24 + 10 + 6 = 40.
        load.SetWeight(5.5);
        load.SetWeightTraverse(0.0);
        load.SetWeightShackle(0.0);
        load.SetWeightOther(0.0);
        load.GetHook()->SetWeight(0.5);
        return crane;
    }

    // The weights go in as text, as the chart stores them, so a test can also pass a blank, a word
    // or -1.
    static void SetCounterweights(cKran& crane, const char* main, const char* central, const char* suspended)
    {
        cKranChart& chart = *crane.GetChart();
        chart.SetCounterweight(QString::fromLatin1(main));
        chart.SetCentralCounterweight(QString::fromLatin1(central));
        chart.SetSuspendCounterweight(QString::fromLatin1(suspended));
    }

    // The report as the plan window shows it, saved as a picture.
    void SavePicture(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The canvas lives in a block of its own, so painting on the image has ended before
            // the image is saved.
            TCanvas picture(&image);
            picture.Font().SetName(QStringLiteral("DejaVu Sans"));
            picture.Font().SetHeight(14);
            report->UpdateOutriggerLoadReport(&picture, TRect(4, 4, width - 4, height - 4), false);
        }
        EXPECT_TRUE(image.save(OutputPath(name)));
    }

    // Clears the recorder first, so the texts returned and the calls a test reads from canvas
    // afterwards belong to this one run.
    QStringList Report(bool quiet = false)
    {
        canvas.Clear();
        report->UpdateOutriggerLoadReport(&canvas, kRect, quiet);
        return Written(canvas);
    }

    TRecordingCanvas canvas;
};

// The pad's 2.00 is the bearing area, so the pressure is 50 / 2 = 25. The fraction is written out
// between the area and the result.
TEST_F(OutriggerLoadReport, TheChartsLoadOverTheBearingAreaGivesThePressure)
{
    ChartCrane(50.0);
    EXPECT_EQ(Report(), (QStringList{"Outrigger load:", "b:50.00 kN", "Outrigger area:", "b:2.00 m\u00B2",
                                     " 50.00 kN", " 2.00 m\u00B2", " = 25.00 kN/m\u00B2", "Ground pressure:",
                                     "b:25.00 kN/m\u00B2"}));
    // One line each, the fraction over two, the bar at half a line.
    EXPECT_EQ(TextRows(canvas), (QList<int>{0, 0, 13, 13, 31, 46, 39, 65, 78}));
    const QList<TCanvasCall> bar = canvas.Calls(QStringLiteral("LineTo"));
    ASSERT_EQ(bar.size(), 1);
    // The recorder's characters are six pixels wide. The bar is ten of them long, one more than
    // the nine of " 50.00 kN", and runs from x = 2 to 62.
    EXPECT_EQ(bar[0].Coords, (QList<int>{2, 45, 2 + 6 * 10, 45}));
    // Values end two pixels inside the right edge.
    const QList<TCanvasCall> texts = canvas.Calls(QStringLiteral("TextOut"));
    // "50.00 kN" has eight characters, so it starts at 250 and ends at 298.
    EXPECT_EQ(texts[1].Coords.at(0) + 6 * 8, 298);
    EXPECT_EQ(reportWindow.toolBarShown, false);
    // The command follows from the fleet id: with -1 there is no record to edit, so the crane can
    // be added instead.
    EXPECT_EQ(reportWindow.fleetCommand, FleetCommand::AddCraneToFavorite);
    // The report must hand the canvas back in black and not bold, or whatever is drawn next would
    // inherit its marks.
    EXPECT_EQ(canvas.Font().Color(), clBlack);
    EXPECT_FALSE(canvas.Font().Style().testFlag(TFontStyle::Bold));
}

// A force unit that begins with a digit (the imperial "10³ lbf") stands
// apart from its number: "50.0010³ lbf" would read as a larger force.
TEST_F(OutriggerLoadReport, AUnitBeginningWithADigitStandsApartFromItsNumber)
{
    cKran& crane = ChartCrane(50.0);
    // The unit is changed in the chart's database row after the crane was loaded, so the report
    // has to read it when it is drawn.
    ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kranlast SET sonstiges=? WHERE id=?;"),
                        {QStringLiteral("otlu=10\u00B3 lbf;"), crane.GetChart()->GetID()}));
    const QStringList written = Report();
    EXPECT_TRUE(written.contains(QStringLiteral("b:50.00 10\u00B3 lbf"))) << written.join(" | ").toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("b:25.00 10\u00B3 lbf/m\u00B2"))) << written.join(" | ").toStdString();
}

// The pressure is the load over what bears on the ground: a laid pad, or
// the foot plate without one. A pad smaller than its foot (1.5 x 1.0 here)
// is named in red under the area.
TEST_F(OutriggerLoadReport, ThePressureIsTakenOverThePadWhenOneIsLaid)
{
    const QString warning = language.GetText(QStringLiteral("msg.orf.pad.smaller"));
    ASSERT_FALSE(warning.isEmpty());
    struct Case
    {
        const char* what;
        int padsType;
        double padsLength, padsWidth;
        const char* area;
        const char* pressure;
        bool warned;
    };
    // The figures are 452 / 0.8 = 565, 452 / 2.0 = 226 and 452 / 1.5 = 301.33. In the last case
    // the small pad's size is still set, but type 2 keeps it out of both the area and the warning.
    const Case cases[] = {
        {"a pad smaller than the foot", 0, 1.0, 0.8, "0.80 m\u00B2", "565.00 kN/m\u00B2", true},
        {"a pad larger than the foot", 0, 2.0, 1.0, "2.00 m\u00B2", "226.00 kN/m\u00B2", false},
        {"no pad", 2, 1.0, 0.8, "1.50 m\u00B2", "301.33 kN/m\u00B2", false},
    };
    cKran& crane = ChartCrane(452.0);
    cKranOutriggerbase& base = *crane.GetOutriggerbase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        base.SetPadsType(c.padsType);
        base.SetPadsLength(c.padsLength);
        base.SetPadsWidth(c.padsWidth);
        const QStringList written = Report();
        ASSERT_GE(written.size(), 4);
        EXPECT_EQ(written.mid(0, 4), (QStringList{"Outrigger load:", "b:452.00 kN", "Outrigger area:",
                                                  QStringLiteral("b:") + QString::fromUtf8(c.area)}));
        EXPECT_EQ(written.last(), QStringLiteral("b:") + QString::fromUtf8(c.pressure));
        // The pattern takes plain red texts and leaves out bold red ones, which begin with "rb:".
        const QStringList red = written.filter(QRegularExpression(QStringLiteral("^r:")));
        // The warning is wrapped over several lines; joined with blanks they must give the whole
        // text again. The copy is needed because replaceInStrings changes the list it is called
        // on.
        EXPECT_EQ(QStringList(red).replaceInStrings(QStringLiteral("r:"), QString()).join(QLatin1Char(' ')),
                  c.warned ? warning : QString());
        EXPECT_EQ(canvas.Font().Color(), clBlack);
    }

    // The warning's lines stand under the area line; the fraction follows
    // a line lower than it would without them.
    base.SetPadsType(0);
    base.SetPadsLength(1.0);
    base.SetPadsWidth(0.8);
    Report();
    const QList<TCanvasCall> warningLines = canvas.Calls(QStringLiteral("TextRect"));
    ASSERT_FALSE(warningLines.isEmpty());
    // The load and the area take the first two lines of 13 pixels, so the warning begins at 26 and
    // goes on a line at a time.
    for (int i = 0; i < warningLines.size(); ++i)
        EXPECT_EQ(warningLines[i].Coords.at(1), 2 * 13 + i * 13);
    // Everything below the area moves down by the height of the warning. The first four rows stay
    // where they are without it.
    const int d = 13 * int(warningLines.size());
    EXPECT_EQ(TextRows(canvas), (QList<int>{0, 0, 13, 13, 31 + d, 46 + d, 39 + d, 65 + d, 78 + d}));

    SavePicture(QStringLiteral("outrigger-load-small-pad.png"), 300, 200);

    // The estimate takes the same area and warns the same way.
    cKran& estimated = EstimateCrane();
    // The new crane becomes the reported one. Its pad is reduced to 1.0 x 0.8, so the estimate's
    // 260 kN gives 260 / 0.8 = 325.
    estimated.GetOutriggerbase()->SetPadsLength(1.0);
    estimated.GetOutriggerbase()->SetPadsWidth(0.8);
    const QStringList estimate = Report();
    EXPECT_TRUE(estimate.contains(QStringLiteral("b:0.80 m\u00B2")));
    EXPECT_TRUE(estimate.contains(QStringLiteral("b:325.00 kN/m\u00B2"))) << "260 kN over 0.8";
    EXPECT_EQ(estimate.filter(QRegularExpression(QStringLiteral("^r:")))
                  .replaceInStrings(QStringLiteral("r:"), QString())
                  .join(QLatin1Char(' ')),
              warning);
}

TEST_F(OutriggerLoadReport, WithoutBearingAreaNoPressureIsShownAndTheReportSaysWhy)
{
    const QString why = language.GetText(QStringLiteral("msg.orf.miss.area"));
    // Makes sure that the lookup gave a real text and not the key itself, with which the
    // comparison below would prove little.
    ASSERT_NE(why, QStringLiteral("msg.orf.miss.area"));

    cKran& chartCrane = ChartCrane(50.0);
    chartCrane.GetOutriggerbase()->SetPadsType(2);  // no pad
    chartCrane.GetOutriggerbase()->SetFootType(2);  // no foot
    QStringList written = Report();
    ASSERT_GE(written.size(), 5);
    // The missing area is marked twice: its label in red and its value of 0.00 in red and bold.
    // The load above stays unmarked, as it does not depend on the area.
    EXPECT_EQ(written.mid(0, 4), (QStringList{"Outrigger load:", "b:50.00 kN", "r:Outrigger area:", "rb:0.00 m\u00B2"}));
    // After the area there is nothing but the reason, so no pressure line can have slipped in.
    EXPECT_EQ(written.mid(4).replaceInStrings(QStringLiteral("r:"), QString()).join(QLatin1Char(' ')), why);
    EXPECT_TRUE(canvas.Calls(QStringLiteral("LineTo")).isEmpty()) << "no fraction";
    EXPECT_EQ(canvas.Font().Color(), clBlack);

    cKran& estimated = EstimateCrane();
    estimated.GetOutriggerbase()->SetPadsType(2);
    estimated.GetOutriggerbase()->SetFootType(2);
    written = Report();
    EXPECT_TRUE(written.contains(QStringLiteral("b:260.00 kN"))) << "the maximum load stays";
    EXPECT_TRUE(written.contains(QStringLiteral("rb:0.00 m\u00B2")));
    EXPECT_FALSE(written.contains(QStringLiteral("Max. ground pressure:")));
    EXPECT_TRUE(written.last().startsWith(QStringLiteral("r:"))) << "the reason comes last";
}

TEST_F(OutriggerLoadReport, TheEstimateScalesTheTotalMassByThePressureFactor)
{
    // The database unit decides what is written: with it at 1 the lines are the same for both
    // application units.
    struct Case
    {
        int applicationUnit;
        int databaseUnit;
        QStringList lines;
    };
    // With the factor 0.65 the 40.00 t become 26.00 t on one outrigger, shown as 260.00 kN at ten
    // kN a tonne. Over 2.00 m² that is 13.00 t/m² or 130.00 kN/m². In pounds the same figures
    // stand without the kN lines.
    const Case cases[] = {
        {0, 0,
         {"Crane mass:", "b:24.00 t", "Counterweight:", "b:10.00 t", "Lifted load:", "b:6.00 t", "Total mass:",
          "b:40.00 t", "Outrigger area:", "b:2.00 m\u00B2", "0.65 x 40.00 t =", "b:26.00 t", "Max. outrigger load:",
          "b:260.00 kN", "Max. ground pressure:", "26.00 t / 2.00 m\u00B2 =", "b:13.00 t/m\u00B2", "b:130.00 kN/m\u00B2"}},
        {1, 1,
         {"Crane mass:", "b:24.00 lbs", "Counterweight:", "b:10.00 lbs", "Lifted load:", "b:6.00 lbs", "Total mass:",
          "b:40.00 lbs", "Outrigger area:", "b:2.00 sq ft", "0.65 x 40.00 lbs =", "Max. outrigger load:", "b:26.00 lbs",
          "Max. ground pressure:", "26.00 lbs / 2.00 sq ft =", "b:13.00 lbs/sq ft"}},
        // Pounds are no tonnes: no kN lines from them.
        {0, 1,
         {"Crane mass:", "b:24.00 lbs", "Counterweight:", "b:10.00 lbs", "Lifted load:", "b:6.00 lbs", "Total mass:",
          "b:40.00 lbs", "Outrigger area:", "b:2.00 sq ft", "0.65 x 40.00 lbs =", "Max. outrigger load:", "b:26.00 lbs",
          "Max. ground pressure:", "26.00 lbs / 2.00 sq ft =", "b:13.00 lbs/sq ft"}},
    };
    EstimateCrane();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.applicationUnit << ", database " << c.databaseUnit);
        applicationUnit = c.applicationUnit;
        databaseUnit = c.databaseUnit;
        EXPECT_EQ(Report(), c.lines);
        EXPECT_EQ(canvas.Calls(QStringLiteral("LineTo")).size(), 1) << "the rule over the total";
        EXPECT_EQ(reportWindow.toolBarShown, true);
        EXPECT_EQ(reportWindow.fleetCommand, FleetCommand::EditFavoriteCrane);
    }
    // Back to metric before the rows are compared: the list below has 18 entries, one for each
    // text of the metric report, and the report in pounds has fewer.
    applicationUnit = databaseUnit = 0;
    Report();
    // The rule under the lifted load, the total and the area 1.3 lines
    // apart, half a line before the pressure.
    EXPECT_EQ(TextRows(canvas),
              (QList<int>{0, 0, 13, 13, 26, 26, 40, 40, 56, 56, 73, 73, 86, 86, 106, 119, 119, 132}));
    // The rule lies under three lines of 13 pixels, at 39, and leaves two pixels free on either
    // side of the 300. The total follows at 40.
    EXPECT_EQ(canvas.Calls(QStringLiteral("LineTo"))[0].Coords, (QList<int>{2, 39, 298, 39}));
}

TEST_F(OutriggerLoadReport, CounterweightsAddWhatTheyWeigh)
{
    struct Case
    {
        const char* counterweight;
        const char* central;
        const char* suspended;
        QStringList lines;  // between the crane mass and the lifted load
        const char* total;
    };
    // Crane and lifted load make 24 + 6 = 30. A main or suspended weight of -1 stands for the
    // chart's variable one, 15 or 7 here, so the third case adds 10.5 + 3 + 7 = 20.5. A weight of
    // 0 or a blank text gets no line.
    const Case cases[] = {
        {"0", "0", "0", {}, "b:30.00 t"},
        {"-1", "0", "0", {"Counterweight:", "b:15.00 t"}, "b:45.00 t"},  // the variable one chosen
        {"10.5", "3", "-1", {"Counterweight:", "b:10.50 t", "Central counterweight:", "b:3.00 t",
                             "Suspended counterweight:", "b:7.00 t"}, "b:50.50 t"},
        {"", " ", "", {}, "b:30.00 t"},  // none given
    };
    cKran& crane = EstimateCrane();
    crane.GetChart()->SetVarCounterweight(15.0);
    crane.GetChart()->SetVarSuspendCounterweight(7.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counterweight << " / " << c.central << " / " << c.suspended);
        SetCounterweights(crane, c.counterweight, c.central, c.suspended);
        const QStringList written = Report();
        const qsizetype lifted = written.indexOf(QStringLiteral("Lifted load:"));
        ASSERT_GE(lifted, 2);
        // The first two texts are the crane mass and its value, so this slice holds exactly the
        // counterweight lines.
        EXPECT_EQ(written.mid(2, lifted - 2), c.lines);
        EXPECT_EQ(written.at(written.indexOf(QStringLiteral("Total mass:")) + 1), QString::fromLatin1(c.total));
    }
    // Stored text keeps "." whatever the user's separator.
    const testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    // With a comma as the user's separator "10.5" must still be read as ten and a half; the comma
    // appears in the output only. The total is 24 + 10.5 + 6 = 40.50.
    SetCounterweights(crane, "10.5", "0", "0");
    const QStringList written = Report();
    EXPECT_TRUE(written.contains(QStringLiteral("b:10,50 t")));
    EXPECT_TRUE(written.contains(QStringLiteral("b:40,50 t")));
}

TEST_F(OutriggerLoadReport, NothingOnTheHookIsShownInRed)
{
    cKran& crane = EstimateCrane();
    // Both weights are known to be 0, which is a warning and not a refusal: the total is still
    // formed. A weight that is unknown stops the estimate instead.
    crane.GetBoom()->GetLoad()->SetWeight(0.0);
    crane.GetBoom()->GetLoad()->GetHook()->SetWeight(0.0);
    const QStringList written = Report();
    EXPECT_TRUE(written.contains(QStringLiteral("r:Lifted load:")));
    EXPECT_TRUE(written.contains(QStringLiteral("rb:0.00 t")));
    EXPECT_TRUE(written.contains(QStringLiteral("Total mass:"))) << "the report goes on";
    EXPECT_EQ(canvas.Font().Color(), clBlack);
}

// The estimate rests on every one of its terms: without a factor in (0, 1],
// a crane mass above 0 or a readable counterweight it gives no figures -
// "-.-" for the load and the pressure, the reason in red - on screen and
// quiet, as the print asks. Refreshed with the term mended, it gives them.
TEST_F(OutriggerLoadReport, WithoutASoundFactorMassOrCounterweightThereIsNoEstimate)
{
    struct Case
    {
        const char* what;
        const char* factor;  // the setting's text; null: no setting
        double mass;
        const char* counterweight;
        const char* central;
        const char* suspended;
        const char* reason;  // the key of the red line
        const char* named;   // the key of the label it names, and whose value reads "-.-" in red
        const char* total;   // the total mass shown
    };
    // A bad factor leaves the total at 40.00 t, because the factor is applied after the sum. A bad
    // mass or counterweight is a term of the sum, so there the total is "-.-" as well.
    const Case cases[] = {
        {"a factor of 0", "0", 24.0, "10", "0", "0", "msg.orf.factor.invalid", nullptr, "b:40.00 t"},
        {"a factor that is no number", "abc", 24.0, "10", "0", "0", "msg.orf.factor.invalid", nullptr, "b:40.00 t"},
        {"a factor below 0", "-0.65", 24.0, "10", "0", "0", "msg.orf.factor.invalid", nullptr, "b:40.00 t"},
        {"a factor above 1", "1.5", 24.0, "10", "0", "0", "msg.orf.factor.invalid", nullptr, "b:40.00 t"},
        {"a crane mass below 0", nullptr, -24.0, "10", "0", "0", "msg.orf.miss.cranemass", "word.cranemass", "b:-.-"},
        {"no crane mass", nullptr, 0.0, "10", "0", "0", "msg.orf.miss.cranemass", "word.cranemass", "b:-.-"},
        {"a counterweight that is no number", nullptr, 24.0, "ten", "0", "0", "msg.orf.counterweight.unreadable",
         "word.counterweight", "b:-.-"},
        {"a counterweight below 0", nullptr, 24.0, "-5", "0", "0", "msg.orf.counterweight.unreadable",
         "word.counterweight", "b:-.-"},
        {"a variable counterweight the chart gives none for", nullptr, 24.0, "-1", "0", "0",
         "msg.orf.counterweight.unreadable", "word.counterweight", "b:-.-"},
        {"a central counterweight of -1, which has no variable one", nullptr, 24.0, "10", "-1", "0",
         "msg.orf.counterweight.unreadable", "word.centralcounterweight", "b:-.-"},
        {"a suspended counterweight that is no number", nullptr, 24.0, "10", "0", "2 t",
         "msg.orf.counterweight.unreadable", "word.suspendcounterweight", "b:-.-"},
    };
    cKran& crane = EstimateCrane();
    // The chart now has no usable variable counterweight, so the case with "-1" as its main weight
    // cannot be resolved.
    crane.GetChart()->SetVarCounterweight(-1.0);
    for (const Case& c : cases) {
        for (const bool quiet : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (quiet ? ", quiet" : ""));
            // Without the setting the report falls back to the factor 0.65, so the cases with a
            // null factor fail for their own reason alone.
            if (c.factor != nullptr)
                config.SetString(QStringLiteral("crane.pressure.factor"), QString::fromLatin1(c.factor));
            else
                config.Remove(QStringLiteral("crane.pressure.factor"));
            crane.SetCraneMass(c.mass);
            SetCounterweights(crane, c.counterweight, c.central, c.suspended);
            const QStringList written = Report(quiet);
            // Gives the text behind a label. If the label is missing, indexOf returns -1 and the
            // first text comes back, which is itself a label and so matches no expected value.
            const auto after = [&](const char* label) {
                return written.value(written.indexOf(QString::fromLatin1(label)) + 1);
            };
            EXPECT_EQ(after("Max. outrigger load:"), QStringLiteral("b:-.-"));
            EXPECT_EQ(after("Max. ground pressure:"), QStringLiteral("b:-.-"));
            EXPECT_EQ(after("Total mass:"), QString::fromLatin1(c.total));
            if (c.named != nullptr) {
                // The faulty term shows up in its own line too: a red label and a red, bold "-.-"
                // where its figure would be.
                const QString label = QStringLiteral("r:") + language.GetText(QString::fromLatin1(c.named)) + ':';
                EXPECT_EQ(written.value(written.indexOf(label) + 1), QStringLiteral("rb:-.-"))
                    << written.join(" | ").toStdString();
            }
            QString reason = language.GetText(QString::fromLatin1(c.reason));
            // Reasons with a %1 are filled with the name of the faulty term, so one message serves
            // all three counterweights.
            if (c.named != nullptr && reason.contains(QStringLiteral("%1")))
                reason = reason.arg(language.GetText(QString::fromLatin1(c.named)));
            QStringList red;
            for (const TCanvasCall& call : canvas.Calls(QStringLiteral("TextRect")))
                red << call.Text;
            EXPECT_EQ(red.join(QLatin1Char(' ')), reason);
            // No figure may remain that could be taken for a result: no force, no pressure, no
            // negative mass such as "b:-24.00 t" and no mass of 0.00 t.
            for (const QString& text : written) {
                EXPECT_FALSE(text.contains(QStringLiteral("kN")) || text.contains(QStringLiteral("/m\u00B2"))
                             || text.contains(QStringLiteral(":-2")) || text.contains(QStringLiteral(":0.00 t")))
                    << "a load or pressure figure: " << text.toStdString();
            }
            EXPECT_EQ(reportWindow.toolBarShown, true) << "the fleet record can be mended";
            EXPECT_EQ(canvas.Font().Color(), clBlack);
        }
    }
    // Mended: the estimate again.
    config.Remove(QStringLiteral("crane.pressure.factor"));
    crane.SetCraneMass(24.0);
    SetCounterweights(crane, "10", "0", "0");
    const QStringList mended = Report();
    EXPECT_TRUE(mended.contains(QStringLiteral("b:260.00 kN")));
    EXPECT_TRUE(mended.contains(QStringLiteral("b:130.00 kN/m\u00B2")));
    // The reasons are the only texts written through TextRect here, so no such call means that no
    // red reason is left over from the cases.
    EXPECT_TRUE(canvas.Calls(QStringLiteral("TextRect")).isEmpty());

    // Every reason at once, each on its own red lines, as the plan window
    // shows them.
    config.SetString(QStringLiteral("crane.pressure.factor"), QStringLiteral("abc"));
    // Factor, crane mass and counterweight are all unusable at once. The picture needs more height
    // than the others for the wrapped reasons.
    crane.SetCraneMass(-24.0);
    crane.GetChart()->SetCounterweight(QStringLiteral("ten"));
    SavePicture(QStringLiteral("outrigger-load-no-estimate.png"), 300, 330);
}

// A weight of the load, its gear or the hook that is unknown (refused from
// a plan file or a hook record) makes no lifted load and so no estimate:
// the lifted load and the total read "-.-", the reason in red.
TEST_F(OutriggerLoadReport, AnUnknownWeightOnTheHookGivesNoEstimate)
{
    cKran& crane = EstimateCrane();
    cKranLoad& load = *crane.GetBoom()->GetLoad();
    // The label is passed with its marks, since the lifted load's is red here and the others are
    // not.
    const auto after = [](const QStringList& written, const char* label) {
        return written.value(written.indexOf(QString::fromLatin1(label)) + 1);
    };
    for (const bool hook : {false, true}) {
        SCOPED_TRACE(hook ? "the hook's weight" : "the load's weight");
        if (hook)
            load.GetHook()->SetWeightUnknown();
        else
            load.SetKnownWeight(cKranLoad::Weight::Load, std::nullopt);
        // Unknown is not 0: a weight of 0 still gives a total, while an unknown one leaves the
        // lifted load, the total, the load and the pressure without a figure.
        const QStringList written = Report();
        EXPECT_EQ(after(written, "r:Lifted load:"), QStringLiteral("rb:-.-")) << written.join(" | ").toStdString();
        EXPECT_EQ(after(written, "Total mass:"), QStringLiteral("b:-.-"));
        EXPECT_EQ(after(written, "Max. outrigger load:"), QStringLiteral("b:-.-"));
        EXPECT_EQ(after(written, "Max. ground pressure:"), QStringLiteral("b:-.-"));
        QStringList red;
        for (const TCanvasCall& call : canvas.Calls(QStringLiteral("TextRect")))
            red << call.Text;
        EXPECT_EQ(red.join(QLatin1Char(' ')), language.GetText(QStringLiteral("msg.orf.miss.liftedload")));
        // Both weights are restored in each round, so the second round tests the hook with a known
        // load.
        load.SetKnownWeight(cKranLoad::Weight::Load, 5.5);
        load.GetHook()->SetWeight(0.5);
        EXPECT_TRUE(Report().contains(QStringLiteral("b:260.00 kN"))) << "known again: the estimate again";
    }
}

TEST_F(OutriggerLoadReport, MissingDataIsNamedUnlessQuiet)
{
    struct Case
    {
        const char* what;
        int craneType;
        int fleetId;
        double mass;
        double outriggerLength;
        bool quiet;
        const char* key;  // null: nothing written
        bool toolBarShown;
    };
    // Crane type 4 is refused before any figures; quiet suppresses the message and leaves the tool
    // bar shown. An outrigger length of 0 counts as having no outrigger base.
    const Case cases[] = {
        {"a lorry crane", 4, 1, 24.0, 7.2, false, "msg.orf.miss.support", false},
        {"a lorry crane, quiet", 4, 1, 24.0, 7.2, true, nullptr, true},
        {"no fleet record", 0, -1, 24.0, 7.2, false, "msg.orf.miss.fleetid", true},
        {"no outrigger base", 0, 1, 24.0, 0.0, false, "msg.orf.miss.outrigger", true},
    };
    cKran& crane = EstimateCrane();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One crane serves all cases, so every property a case depends on is set again and nothing
        // carries over from the one before.
        crane.SetCraneType(c.craneType);
        crane.SetFleetID(c.fleetId);
        crane.SetCraneMass(c.mass);
        crane.GetOutriggerbase()->SetLength(c.outriggerLength);
        const QStringList written = Report(c.quiet);
        if (c.key == nullptr) {
            EXPECT_TRUE(canvas.Calls().isEmpty());
        } else {
            ASSERT_FALSE(written.isEmpty());
            // The message is wrapped, so its lines are joined before the comparison. The loop
            // below then checks that each of them is red.
            EXPECT_EQ(QStringList(written).replaceInStrings(QStringLiteral("r:"), QString()).join(QLatin1Char(' ')),
                      language.GetText(QString::fromLatin1(c.key)));
            for (const QString& line : written)
                EXPECT_TRUE(line.startsWith(QStringLiteral("r:"))) << line.toStdString();
            const TCanvasCall first = canvas.Calls(QStringLiteral("TextRect")).first();
            // Unlike the figures, which keep two pixels from the right edge, a refusal starts at
            // the very corner.
            EXPECT_EQ(first.Coords.mid(0, 2), (QList<int>{0, 0})) << "from the corner of the whole rectangle";
            EXPECT_EQ(canvas.Font().Color(), clBlack);
        }
        EXPECT_EQ(reportWindow.toolBarShown, c.toolBarShown);
        // The fleet id alone decides the command, even when the report is quiet and writes
        // nothing.
        EXPECT_EQ(reportWindow.fleetCommand,
                  c.fleetId == -1 ? FleetCommand::AddCraneToFavorite : FleetCommand::EditFavoriteCrane);
    }
}

TEST_F(OutriggerLoadReport, WithoutWindowOrActiveCraneNothingIsDrawn)
{
    // The plan has no crane yet, so the report ends before it chooses a fleet command, though the
    // tool bar has been switched on.
    EXPECT_TRUE(Report().isEmpty());
    EXPECT_TRUE(canvas.Calls().isEmpty());
    EXPECT_EQ(reportWindow.toolBarShown, true) << "the tool bar is offered";
    EXPECT_FALSE(reportWindow.fleetCommand.has_value());

    // This plan has a crane but no window. It is drawn by a direct call, since Report() works on
    // the fixture's own plan; the canvas is still empty from the check above.
    const std::unique_ptr<cPlaner> unowned = NewReportPlan(nullptr);
    ASSERT_TRUE(unowned->Cranes->AddCrane(1, -1));
    unowned->UpdateOutriggerLoadReport(&canvas, kRect, false);
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

// The report of each sample crane as the plan window shows it, side by
// side: crane 1 from its chart on the feet of its fleet record, crane 2
// refused (no outriggers), crane 3 estimated from its fleet record.
TEST_F(OutriggerLoadReport, TheSampleCranesReportsArePictured)
{
    AddSampleCrane(1, 1);
    AddSampleCrane(2);
    cKran& selfErecting = AddSampleCrane(3, 2);
    // Without a chart load the third crane takes the estimate, where the fleet record supplies its
    // mass.
    selfErecting.GetChart()->SetChartOutriggerLoad(0.0);
    selfErecting.GetBoom()->GetLoad()->SetWeight(1.2);
    constexpr int kPanel = 260;
    QImage image(3 * kPanel, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TCanvas picture(&image);
        picture.Font().SetName(QStringLiteral("DejaVu Sans"));
        picture.Font().SetHeight(14);
        // The report describes the active crane, so the crane is switched before each panel is
        // drawn. Every panel is 260 wide with a margin of four pixels, and a line marks its left
        // edge.
        for (int i = 0; i < 3; ++i) {
            report->Cranes->SetActiveCrane(i);
            picture.MoveTo(i * kPanel, 0);
            picture.LineTo(i * kPanel, 240);
            report->UpdateOutriggerLoadReport(&picture, TRect(i * kPanel + 4, 4, (i + 1) * kPanel - 4, 236), false);
        }
    }
    EXPECT_TRUE(image.save(OutputPath(QStringLiteral("outrigger-load-report.png"))));

    // A picture is not compared with anything, so the same three cranes are reported once more on
    // the recorder to check which path each one takes.
    report->Cranes->SetActiveCrane(1);
    EXPECT_EQ(Report().join(QLatin1Char(' ')).remove(QStringLiteral("r:")),
              language.GetText(QStringLiteral("msg.orf.miss.support")));
    report->Cranes->SetActiveCrane(2);
    const QStringList estimate = Report();
    EXPECT_TRUE(estimate.contains(QStringLiteral("b:18.50 t"))) << "the fleet record's crane mass";
    report->Cranes->SetActiveCrane(0);
    EXPECT_TRUE(Report().first() == QStringLiteral("Outrigger load:")) << "from the chart";
}

} // namespace
