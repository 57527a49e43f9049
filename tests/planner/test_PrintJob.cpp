// The print job on real targets: the preview picture, the clipboard page and
// PDF files of a sample plan without any printer (A4 at 600 dpi), read back
// with the PDF tools and turned into pictures to look at; the overwrite
// question, a read-only folder, and a printer that fails.
#include "PrintTestSupport.h"

#include "platform/SafeSave.h"
#include "support/HookAtRadius.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

using velmarond::PrintContent;
using velmarond::PrintJobResult;
using velmarond::PrintQuarter;

using planviewtest::DrawnPixels;

// Fixture for whole print jobs. The jobs run on the sample plan, while the test window supplies
// the dialog answers and records the pictures, messages and questions that the tests read
// afterwards.
class PrintJobTest : public printtest::PrintTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the sample plan is built with what it
        // prepares.
        PrintTest::SetUp();
        BuildSamplePlan();
    }
    // The tests use mode 0 for the preview, 1 for the printer, 2 for a PDF file and 3 for the
    // clipboard. In mode 2 an empty fileName makes the job ask the window for a name, while a
    // given one is written without asking.
    PrintJobResult Job(int mode, const QString& fileName = {})
    {
        return plan->PrintJob(mode, plan->PrintPage.get(), fileName);
    }
    // Results meant to be looked at go to the output directory instead of the fixture's own
    // folder.
    static QString Output(const QString& name) { return testsupport::OutputDir() + QLatin1Char('/') + name; }
};

TEST_F(PrintJobTest, WithoutAPrinterOnlyPrintingIsRefused)
{
    // The preview picture takes exactly the size of the preview control, here 268 by 380.
    window.controls.Preview = QSize(268, 380);
    EXPECT_EQ(Job(0), PrintJobResult::Done);
    EXPECT_EQ(window.preview.size(), QSize(268, 380));
    // A blank picture would also have the right size, so a minimum of drawn pixels shows that the
    // plan is really on it.
    EXPECT_GT(DrawnPixels(window.preview), 2000);
    // The refusal comes with one message and before a document is begun. The PDF job further down
    // still succeeds, so it does not depend on a printer.
    EXPECT_EQ(Job(1), PrintJobResult::NoPrinter);
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_EQ(window.messages[0].first, QStringLiteral("msg.noprintdriver"));
    EXPECT_TRUE(window.printerTitle.isEmpty());  // no document begun
    EXPECT_EQ(Job(2, dir.filePath(QStringLiteral("plan.pdf"))), PrintJobResult::Done);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("plan.pdf"))));
}

TEST_F(PrintJobTest, AnEmptyPreviewDrawsNothing)
{
    // One side of zero is enough to make the preview empty, so width and height are tried
    // separately.
    for (const QSize size : {QSize(0, 380), QSize(268, 0)}) {
        window.controls.Preview = size;
        EXPECT_EQ(Job(0), PrintJobResult::NoPage);
    }
    // The window is not even handed an empty picture.
    EXPECT_EQ(window.previews, 0);
}

TEST_F(PrintJobTest, TheClipboardPageIs1600PixelsOnItsLongerSide)
{
    for (bool portrait : {true, false}) {
        // Orientation and paper are separate settings and are changed together; a portrait flag
        // with landscape paper would describe no real page.
        window.controls.Portrait = portrait;
        window.controls.Paper = velmarond::PrintPaper::A4(portrait);
        ASSERT_EQ(Job(3), PrintJobResult::Done);
        // The shorter side follows from A4's 210 by 297 mm: 1600 * 210 / 297 = 1131.3, cut to
        // 1131.
        EXPECT_EQ(window.clipboard.size(), portrait ? QSize(1131, 1600) : QSize(1600, 1131));
        EXPECT_GT(DrawnPixels(window.clipboard), 20000);
    }
    // The loop ends with landscape, so that is the picture the clipboard still holds here.
    window.clipboard.save(Output(QStringLiteral("print-clipboard-landscape.png")));
}

// Real PDFs of the sample plan: front view, three views with the rotation
// quarter and the chart, portrait and landscape.
TEST_F(PrintJobTest, PdfPagesOfTheSamplePlan)
{
    // The rows vary content, quarter and orientation together, so three jobs cover both
    // orientations, both quarters and three kinds of content.
    const struct { const char* name; PrintContent content; PrintQuarter quarter; bool portrait; } pages[] = {
        {"front", PrintContent::FrontView, PrintQuarter::Helping, false},
        {"three-views", PrintContent::ThreeViews, PrintQuarter::Rotate, true},
        {"chart", PrintContent::Chart, PrintQuarter::Helping, true}};
    const cKran& crane = *plan->Cranes->GetActiveCrane();
    for (const auto& p : pages) {
        window.controls.Content = p.content;
        window.controls.Quarter = p.quarter;
        window.controls.Portrait = p.portrait;
        window.controls.Paper = velmarond::PrintPaper::A4(p.portrait);
        const QString path = Output(QStringLiteral("print-%1.pdf").arg(QLatin1String(p.name)));
        ASSERT_EQ(Job(2, path), PrintJobResult::Done) << p.name;
        EXPECT_TRUE(PlanerTest::ReadFile(path).startsWith("%PDF")) << p.name;
        // An empty answer is taken as a missing tool. The skip leaves the whole test, so the
        // remaining pages and the chart check after the loop are then not run either.
        const QString info = printtest::Run(QStringLiteral("pdfinfo"), {path});
        if (info.isEmpty())
            GTEST_SKIP() << "pdfinfo is not installed";
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title: +Harbour lift\n")))) << info.toStdString();
        // A4 in points is 210 / 25.4 * 72 = 595.28 by 297 / 25.4 * 72 = 841.89. The pattern
        // accepts 841 or 842 with any decimals, so it does not matter whether the long side was
        // rounded.
        const QString size = p.portrait ? QStringLiteral("595[.0-9]* x 84[12][.0-9]* pts") : QStringLiteral("84[12][.0-9]* x 595[.0-9]* pts");
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size: +") + size))) << info.toStdString();
        const QString text = printtest::Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        for (const QString& expected : {QStringLiteral("Harbour crane lift"), QStringLiteral("NL Rotterdam"),
                                        crane.GetCraneTitle(), QStringLiteral("12.0 t")})
            EXPECT_TRUE(text.contains(expected)) << p.name << ": " << expected.toStdString();
        // With "-singlefile" the tool adds ".png" to the name it is given, so the four characters
        // of ".pdf" are taken off first.
        printtest::Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                                    QStringLiteral("-singlefile"), path, path.chopped(4)});
    }
    // The three jobs together ask for one chart, of kind 0.
    EXPECT_EQ(window.chartKinds, QList<int>{0});
}

TEST_F(PrintJobTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    config.SetString(QStringLiteral("app.savepath"), dir.path());
    const QString path = WriteFile(QStringLiteral("old.pdf"), "old");
    // These two values are the user's answers: the name picked in the file dialog and the reply to
    // the overwrite question.
    window.pdfName = path;
    window.overwrite = false;
    EXPECT_EQ(Job(2), PrintJobResult::Cancelled);
    // The question is put once and names the file that would be lost.
    EXPECT_EQ(window.overwriteAsked, QStringList{path});
    EXPECT_EQ(window.suggestedName, PathOf(QStringLiteral("Harbour crane lift.pdf")));
    // Refusing must leave the old bytes as they were, so the file may not be opened for writing
    // before the answer is known.
    EXPECT_EQ(PlanerTest::ReadFile(path), QByteArray("old"));
    window.overwrite = true;
    EXPECT_EQ(Job(2), PrintJobResult::Done);
    EXPECT_TRUE(PlanerTest::ReadFile(path).startsWith("%PDF"));
    window.pdfName.clear();  // the dialog cancelled
    EXPECT_EQ(Job(2), PrintJobResult::Cancelled);
}

// The dialog starts beside the plan, on the plan's name; a plan never saved
// starts in the save folder under its project's name.
TEST_F(PrintJobTest, ThePdfIsProposedBesideThePlanUnderItsName)
{
    config.SetString(QStringLiteral("app.savepath"), dir.path());
    // "site" is created but "gone" is not. The third case therefore falls back to the save folder,
    // yet keeps the plan's own name: "gone/roof-lift.plan" is proposed as "roof-lift.pdf".
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("site"))));
    const struct
    {
        QString planFile;
        QString proposed;
    } cases[] = {
        {PathOf(QStringLiteral("site/roof-lift.plan")), PathOf(QStringLiteral("site/roof-lift.pdf"))},
        {QString(), PathOf(QStringLiteral("Harbour crane lift.pdf"))},
        {PathOf(QStringLiteral("gone/roof-lift.plan")), PathOf(QStringLiteral("roof-lift.pdf"))},
    };
    // An empty answer cancels each job after the suggestion has been recorded, so no PDF is
    // written here.
    window.pdfName.clear();
    for (const auto& c : cases) {
        plan->SetFileName(c.planFile);
        // An unsaved plan still has a window name such as "Planner2". The second case expects the
        // project's title instead, so this name must not reach the proposal.
        window.controls.DocumentName = c.planFile.isEmpty() ? QStringLiteral("Planner2") : QStringLiteral("roof-lift.plan");
        EXPECT_EQ(Job(2), PrintJobResult::Cancelled);
        EXPECT_EQ(window.suggestedName, c.proposed) << c.planFile.toStdString();
    }
}

TEST_F(PrintJobTest, AFolderThatCannotBeWrittenKeepsTheOldFile)
{
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    const QString folder = dir.filePath(QStringLiteral("locked"));
    const QString path = folder + QStringLiteral("/plan.pdf");
    // The old file has to be written while the folder is still open for writing.
    ASSERT_TRUE(velmarond::SafeSaveFile(path, QByteArray("old")));
    // The write right is taken from the folder and not from the file: the file stays readable, but
    // no entry can be created or replaced beside it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    window.pdfName = path;
    window.overwrite = true;
    // This path came from the dialog, so the failure is also told to the user, with the path as
    // the message's second part.
    EXPECT_EQ(Job(2), PrintJobResult::PdfFailed);
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_EQ(window.messages[0], qMakePair(QStringLiteral("msg.pdfwritefailed"), path));
    // A name given by the caller: the failure is returned, not told.
    EXPECT_EQ(Job(2, path), PrintJobResult::PdfFailed);
    // Still the one message from the first job.
    EXPECT_EQ(window.messages.size(), 1);
    EXPECT_EQ(PlanerTest::ReadFile(path), QByteArray("old"));
    // The right is given back so that the temporary folder can be removed together with its
    // content.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(PrintJobTest, APrinterThatFailsIsToldAndAborted)
{
    // With a printer chosen the job gets past the NoPrinter refusal and reaches the printer
    // itself.
    window.controls.PrinterChosen = true;
    EXPECT_EQ(Job(1), PrintJobResult::PrinterFailed);  // no document could be begun
    // The abort is made even though no document was begun.
    EXPECT_EQ(window.aborts, 1);
    // From here a document can be begun, but the printer does not accept it, which tests the
    // failure at a later step.
    window.printerFile = dir.filePath(QStringLiteral("printed.pdf"));
    window.printerTakes = false;
    EXPECT_EQ(Job(1), PrintJobResult::PrinterFailed);
    // Two failed jobs give two messages, one for each.
    ASSERT_EQ(window.messages.size(), 2);
    EXPECT_EQ(window.messages[1].first, QStringLiteral("msg.printfailed"));
    window.printerTakes = true;
    EXPECT_EQ(Job(1), PrintJobResult::Done);
    EXPECT_EQ(window.printerTitle, QStringLiteral("Harbour lift"));
    const QString text = printtest::Run(QStringLiteral("pdftotext"), {window.printerFile, QStringLiteral("-")});
    // Without the PDF tool the text check alone is left out; the results checked before it still
    // count.
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(QStringLiteral("Harbour crane lift")));
    }
}

// The printed radius is the one the permitted load beside it belongs to, as
// the load information shows it: the chart is read at the next tenth up,
// so the radius is rounded up at its last digit. In metres and in feet.
struct PrintedRadiusCase
{
    const char* database;
    // 0 stands for metres and 1 for feet, as the file name built in the test shows.
    int unit;
    const char* weightKey;
    // The radii lie just above a printed step, so rounding to the nearest would go down: 3.004
    // would become 3.00 instead of the expected 3.01, and 9.844 would become 9.84 instead of 9.85.
    double radius;
    const char* radiusLine;
    // In metres the chart is read at 3.1 m, one tenth of the way from 60 t at 3 m to 50 t at 4 m:
    // 60 - 0.1 * 10 = 59.00 t.
    const char* permittedLine;
};

// There is no SetUp of its own here: the plan may be built only after the test has put its own
// database and units in place.
class PrintedRadiusTest : public printtest::PrintTest, public ::testing::WithParamInterface<PrintedRadiusCase>
{
};

TEST_P(PrintedRadiusTest, ThePrintedRadiusIsTheOneThePermittedLoadBelongsTo)
{
    const PrintedRadiusCase& c = GetParam();
    // The order matters: the other database is opened and the units are set before
    // BuildSamplePlan, so that the plan is made from them.
    db.Close();
    ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir, QLatin1String(c.database))));
    databaseUnit = c.unit;
    weightUnitKey = QLatin1String(c.weightKey);
    BuildSamplePlan();
    cKran& crane = *plan->Cranes->GetActiveCrane();
    // Automatic telescoping is turned off before the column is set, so that moving the hook does
    // not pick another column and with it another permitted load.
    crane.GetChart()->SetAutomaticTelescope(false);
    crane.GetChart()->SetTelescopeCellX(1);
    ASSERT_TRUE(testsupport::PutHookAt(*crane.GetBoom(), c.radius, crane.GetBoom()->GetRotationPointX()));
    // The hook was placed directly on the boom, so the chart reading is brought up to date by hand
    // before printing.
    plan->Cranes->UpdateChartInspector();
    for (const bool portrait : {true, false}) {
        window.controls.Content = PrintContent::FrontView;
        window.controls.Portrait = portrait;
        window.controls.Paper = velmarond::PrintPaper::A4(portrait);
        // Unit and orientation are part of the name, so the four PDFs of the two parameter sets do
        // not overwrite each other.
        const QString path = testsupport::OutputDir() +
                             QStringLiteral("/print-radius-%1-%2.pdf")
                                 .arg(c.unit == 1 ? QStringLiteral("feet") : QStringLiteral("metres"),
                                      portrait ? QStringLiteral("portrait") : QStringLiteral("landscape"));
        ASSERT_EQ(plan->PrintJob(2, plan->PrintPage.get(), path), PrintJobResult::Done);
        const QString text = printtest::Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        if (text.isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        // The full page text is added to the message, so a failure shows which radius was printed
        // instead.
        EXPECT_TRUE(text.contains(QLatin1String(c.radiusLine))) << portrait << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.permittedLine))) << portrait << text.toStdString();
        printtest::Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                                    QStringLiteral("-singlefile"), path, path.chopped(4)});
    }
}

// The first sample crane's chart: 60 t at 3 m and 50 t at 4 m, read at
// 3.1 m for 3.004 m, which "3.0" would not say; in feet 132277 lbs at
// 9.84 ft, read at 9.9 ft for 9.844 ft, which "9.84" would name the row of.
INSTANTIATE_TEST_SUITE_P(Units, PrintedRadiusTest,
                         ::testing::Values(PrintedRadiusCase{"Velmarond.dat", 0, "_to", 3.004, "3.01 m", "Max.: 59.00 t"},
                                           PrintedRadiusCase{"Velmarond-us.dat", 1, "_lbs", 9.844, "9.85 ft",
                                                             "Max.: 131873.72 lbs"}));

TEST(PrintJobSizes, The3DPictureIsAtMost2500PixelsWide)
{
    // Both sides shrink by the same factor: 2500 / 5000 = 0.5 turns 3000 into 1500. A width of
    // exactly 2500 or less is kept, and small pictures are not enlarged.
    EXPECT_EQ(velmarond::Scene3DBitmapSize(5000, 3000), QSize(2500, 1500));
    EXPECT_EQ(velmarond::Scene3DBitmapSize(2500, 999), QSize(2500, 999));
    EXPECT_EQ(velmarond::Scene3DBitmapSize(1200, 800), QSize(1200, 800));
}

} // namespace
