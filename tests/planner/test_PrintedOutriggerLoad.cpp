// The outrigger-load report as the crane data of the printed page carry it:
// the chart's load with its unit apart from the number, and an estimate
// without figures ("-.-" and the reason in red) where its factor, the crane
// mass or a counterweight is not sound - recorded, and in a real PDF.
#include "PrintTestSupport.h"

#include "crane/undercarriage/cKranOutriggerbase.h"
#include "platform/TRecordingCanvas.h"

#include <QRegularExpression>

namespace {

using velmarond::PrintJobResult;
using velmarond::PrintPaper;

class PrintedOutriggerLoadTest : public printtest::PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        BuildSamplePlan();
        // From its fleet record: mass 24 t, the chart's counterweight.
        crane().SetFleetID(1);
        crane().SetCraneMass(24.0);
        crane().GetOutriggerbase()->SetLength(7.2);
        // Pads of 2.0 m x 1.0 m under the outriggers.
        crane().GetOutriggerbase()->SetPadsType(0);
        crane().GetOutriggerbase()->SetPadsLength(2.0);
        crane().GetOutriggerbase()->SetPadsWidth(1.0);
    }
    cKran& crane() { return *plan->Cranes->GetActiveCrane(); }

    // The texts of the page of an A4 printer, "r:" before a red one.
    QStringList Printed(bool portrait)
    {
        window.controls.Portrait = portrait;
        canvas.Clear();
        EXPECT_TRUE(plan->PreparePrintTarget(1, plan->PrintPage.get(), PrintPaper::A4(portrait)));
        plan->PrintPage->Canvas = &canvas;
        plan->DrawPrintPage(1, plan->PrintPage.get());
        QStringList texts;
        for (const TCanvasCall& call : canvas.Calls()) {
            if (call.Name == QLatin1String("TextOut") || call.Name == QLatin1String("TextRect"))
                texts << (call.Font.Color() == clRed ? QStringLiteral("r:") : QString()) + call.Text;
        }
        return texts;
    }

    // What stands after the label on the page; fails when the label is missing.
    static QString After(const QStringList& printed, const QString& label)
    {
        const qsizetype at = printed.indexOf(label);
        EXPECT_GE(at, 0) << label.toStdString() << " in " << printed.join(" | ").toStdString();
        return at < 0 ? QString() : printed.value(at + 1);
    }

    // The red lines of the report, joined.
    QString RedLines() const
    {
        QStringList lines;
        for (const TCanvasCall& call : canvas.Calls(QStringLiteral("TextRect")))
            if (call.Font.Color() == clRed)
                lines << call.Text;
        return lines.join(QLatin1Char(' '));
    }

    // A PDF of the page in the test output, with its picture beside it.
    QString WritePdf(const QString& name)
    {
        window.controls.Portrait = true;
        window.controls.Paper = PrintPaper::A4(true);
        const QString path = testsupport::OutputDir() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        EXPECT_EQ(plan->PrintJob(2, plan->PrintPage.get(), path), PrintJobResult::Done);
        printtest::Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                                    QStringLiteral("-singlefile"), path, path.chopped(4)});
        return path;
    }

    // The PDF's text, blanks and line breaks made one blank; empty without
    // the PDF tools. The flowing text keeps a wrapped line's words together;
    // the laid-out one keeps a "-.-" at a line's end, which the flowing one
    // takes for a broken word.
    static QString PdfText(const QString& path, bool laidOut)
    {
        QStringList arguments{path, QStringLiteral("-")};
        if (laidOut)
            arguments.prepend(QStringLiteral("-layout"));
        return printtest::Run(QStringLiteral("pdftotext"), arguments).simplified();
    }

    TRecordingCanvas canvas;
};

TEST_F(PrintedOutriggerLoadTest, TheChartsLoadIsPrintedWithItsUnitsApart)
{
    crane().GetChart()->SetChartOutriggerLoad(388.0);
    for (const bool portrait : {true, false}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        const QStringList printed = Printed(portrait);
        EXPECT_EQ(After(printed, QStringLiteral("Outrigger load:")), QStringLiteral("388.00 kN"));
        EXPECT_TRUE(printed.contains(QStringLiteral("2.00 m\u00B2"))) << printed.join(" | ").toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("194.00 kN/m\u00B2"))) << printed.join(" | ").toStdString();
        EXPECT_TRUE(printed.filter(QRegularExpression(QStringLiteral("[0-9](kN|m\u00B2)"))).isEmpty())
            << printed.join(" | ").toStdString();
    }
    const QString pdf = PdfText(WritePdf(QStringLiteral("print-outrigger-load-chart")), false);
    if (pdf.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(pdf.contains(QStringLiteral("388.00 kN"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("194.00 kN/m\u00B2"))) << pdf.toStdString();
}

// Each case on the printed page, portrait and landscape, and in the PDF;
// then mended, the estimate's figures are printed again.
TEST_F(PrintedOutriggerLoadTest, WithoutASoundFactorOrCraneMassThePrintShowsNoEstimate)
{
    crane().GetChart()->SetChartOutriggerLoad(0.0);
    struct Case
    {
        const char* what;
        const char* factor;  // null: no setting
        double mass;
        const char* reason;
    };
    const Case cases[] = {
        {"factor-0", "0", 24.0, "msg.orf.factor.invalid"},
        {"factor-abc", "abc", 24.0, "msg.orf.factor.invalid"},
        {"mass-minus-24", nullptr, -24.0, "msg.orf.miss.cranemass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.factor != nullptr)
            config.SetString(QStringLiteral("crane.pressure.factor"), QString::fromLatin1(c.factor));
        else
            config.Remove(QStringLiteral("crane.pressure.factor"));
        crane().SetCraneMass(c.mass);
        const QString reason = language.GetText(QString::fromLatin1(c.reason));
        for (const bool portrait : {true, false}) {
            SCOPED_TRACE(portrait ? "portrait" : "landscape");
            const QStringList printed = Printed(portrait);
            EXPECT_EQ(After(printed, QStringLiteral("Max. outrigger load:")), QStringLiteral("-.-"));
            EXPECT_EQ(After(printed, QStringLiteral("Max. ground pressure:")), QStringLiteral("-.-"));
            EXPECT_EQ(RedLines(), reason);
            EXPECT_TRUE(printed.filter(QStringLiteral("kN")).isEmpty()) << printed.join(" | ").toStdString();
        }
        const QString pdf = WritePdf(QStringLiteral("print-outrigger-load-") + QString::fromLatin1(c.what));
        const QString flowing = PdfText(pdf, false);
        if (flowing.isEmpty())
            continue;
        const QString laidOut = PdfText(pdf, true);
        EXPECT_TRUE(laidOut.contains(QStringLiteral("Max. outrigger load: -.-"))) << laidOut.toStdString();
        EXPECT_TRUE(laidOut.contains(QStringLiteral("Max. ground pressure: -.-"))) << laidOut.toStdString();
        EXPECT_TRUE(flowing.contains(reason)) << flowing.toStdString();
        EXPECT_FALSE(flowing.contains(QStringLiteral("kN"))) << flowing.toStdString();
    }
    config.Remove(QStringLiteral("crane.pressure.factor"));
    crane().SetCraneMass(24.0);
    const QStringList printed = Printed(true);
    EXPECT_TRUE(RedLines().isEmpty());
    EXPECT_EQ(printed.filter(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]{2} kN$"))).size(), 1)
        << printed.join(" | ").toStdString();
    WritePdf(QStringLiteral("print-outrigger-load-estimate"));
}

} // namespace
