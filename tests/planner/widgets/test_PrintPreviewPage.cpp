// The plan window's print preview page: entering from the four-view page,
// the panels of the chart, the preview picture's size in both orientations,
// one rebuild per turn of the event loop and none after a control that
// changes nothing on the page, printing refused without a printer while
// PDF and clipboard work, and a screenshot to look at.
#include "app/widgets/WindowTestApp.h"
#include "crane/boom/ChartCellTable.h"
#include "planner/ChartTableCellPainter.h"
#include "planner/PlanViewPages.h"
#include "planner/PrintPreviewRules.h"
#include "planner/cPlaner.h"
#include "planner/cPrintPage.h"
#include "planner/widgets/PrintPreviewPage.h"
#include "planner/widgets/TFlipPanel.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/PlanWindowModel.h"
#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"
#include "scene/widgets/TOGLPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace velmarond;

namespace {

// Every test gets its own application and plan window. The probe, the printer source and the
// save-name hook are set through their classes and not through the window, so they would outlast a
// test; whatever a test or SetUp puts there, TearDown takes out again.
class PrintPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both answers are in place before the window is built, so the tests do not depend on the
        // graphics or the printers of the machine they run on.
        TOGLPanel::SetContextProbe([] { return false; });
        TFormPlaner::SetPrinterSource([] { return PrinterSetup{}; });  // no printer on this machine
        // A failure here ends SetUp and skips the test body, but TearDown still runs. It then
        // finds form still null, which reset() allows.
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        form = std::make_unique<TFormPlaner>(nullptr);
        form->SetTag(1);
        form->OpenFile(QString(), 1, -1);
        form->resize(1300, 900);
        form->show();
        // Lets the events that show() queued run, so that a test starts with a window already laid
        // out at its size.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the probe and the printer source it was built with are
        // still there.
        form.reset();
        PrintPreviewPage::SetSaveNameHook({});
        TFormPlaner::SetPrinterSource({});
        TOGLPanel::SetContextProbe(nullptr);
    }
    PrintPreviewPage& Page() { return *form->PrintPreviewControls(); }
    // Goes through the action, as the menu does, and then turns the event loop once. The rebuild
    // that entering asks for has therefore run when Enter returns, and a count read afterwards
    // does not include it by surprise later.
    void Enter()
    {
        form->Action(QStringLiteral("actPrintPreview"))->trigger();
        QApplication::processEvents();
    }

    // Declared before form: members are destroyed in reverse order, so the application outlives
    // the window.
    WindowTestApp test;
    std::unique_ptr<TFormPlaner> form;
};

TEST_F(PrintPreviewTest, EnteringFromTheFourViewsKeepsTheRotationQuarter)
{
    // Both page choices are made before entering, because the preview page takes its first radio
    // buttons from them: the four views give rb3Views, the rotation help page gives
    // rb3ViewsRotate.
    form->pgViews->setCurrentIndex(PageFourViews);
    form->pc3DHelpView->setCurrentIndex(HelpPageRotate);
    Enter();
    EXPECT_EQ(form->NotebookMain->currentIndex(), 1);
    EXPECT_FALSE(form->mnuPlanerMain->isEnabled());
    EXPECT_TRUE(Page().rb3Views->isChecked());
    EXPECT_TRUE(Page().rb3ViewsRotate->isChecked());
    // isHidden() asks only whether this widget itself was hidden. isVisible() would also depend on
    // every parent being shown.
    EXPECT_FALSE(Page().sbMoveViewZTop->isHidden());
    EXPECT_FALSE(Page().sbMoveViewZBottom->isHidden());
    EXPECT_GE(Page().Rebuilds(), 1);
    form->grab().save(testsupport::OutputDir() + QStringLiteral("/print-preview-page.png"));
    form->Action(QStringLiteral("actPrintCancel"))->trigger();
    // No turn of the event loop in between: cancelling has to switch the notebook back and enable
    // the menu within the trigger itself.
    EXPECT_EQ(form->NotebookMain->currentIndex(), 0);
    EXPECT_TRUE(form->mnuPlanerMain->isEnabled());
}

TEST_F(PrintPreviewTest, TheChartHidesTheMoveAndTextPanels)
{
    Enter();
    EXPECT_FALSE(form->NxFlipPanelMove->isHidden());
    EXPECT_TRUE(Page().sbMoveViewZTop->isHidden());  // front view: no depth
    Page().rbChart->click();
    EXPECT_TRUE(form->NxFlipPanelMove->isHidden());
    EXPECT_TRUE(form->NxFlipPanelText->isHidden());
    EXPECT_TRUE(form->NxFlipPanelCustomChartSettings->isHidden());
    // Choosing the chart alone leaves its settings panel hidden. Only this menu entry opens it,
    // and it also takes the chart off scaling to the page.
    Page().popmnuPrintChartCustom->trigger();
    EXPECT_FALSE(form->NxFlipPanelCustomChartSettings->isHidden());
    EXPECT_FALSE(form->GetPlaner()->PrintPage->ScaleToPage);
    // Leaving the chart must hide its settings again, although the custom choice was made and
    // never taken back.
    Page().rbViewFront->click();
    EXPECT_TRUE(form->NxFlipPanelCustomChartSettings->isHidden());
}

TEST_F(PrintPreviewTest, ThePreviewFitsItsBoxInBothOrientations)
{
    Enter();
    // Landscape comes first so that both clicks change something; a click on a radio button that
    // is already checked would leave the picture as it was.
    for (QRadioButton* orientation : {form->rbLandscape, form->rbPortrait}) {
        orientation->click();
        QApplication::processEvents();
        const bool portrait = orientation == form->rbPortrait;
        const PrintPaper a4 = PrintPaper::A4(portrait);
        // The viewport is measured after the events have run, so the expected rectangle is worked
        // out from the same box size as the picture on screen.
        const QRect expected = PreviewPictureRect(QSize(a4.PixelsWide, a4.PixelsHigh),
                                                  form->sBoxPreview->viewport()->size(), portrait);
        // Without this an empty rectangle could equal an empty label, and the test would pass with
        // no picture at all.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(form->imgPreview->geometry(), expected) << portrait;
        // The label's geometry alone would not show a picture of the wrong size inside it, so the
        // pixmap is measured too.
        EXPECT_EQ(form->imgPreview->pixmap().size(), expected.size()) << portrait;
    }
}

TEST_F(PrintPreviewTest, ManyChangesInOneTurnRebuildThePreviewOnce)
{
    Enter();
    const int before = Page().Rebuilds();
    // Five refreshes and one click make six requests with no turn of the event loop between them.
    // They must fall together into one rebuild, run by processEvents() below.
    for (int i = 0; i < 5; ++i)
        form->RefreshAll();
    Page().sbMoveViewXRight->click();
    QApplication::processEvents();
    EXPECT_EQ(Page().Rebuilds(), before + 1);
}

TEST_F(PrintPreviewTest, OnlyAChangeOfThePageRebuildsThePreview)
{
    // Two printers that cannot be opened here: both give the A4 page.
    form->cboDrucker->addItems({QStringLiteral("Office"), QStringLiteral("Plotter")});
    form->cboDrucker->setCurrentIndex(0);
    Enter();
    const int entered = Page().Rebuilds();
    // A pixmap's cache key changes when its contents are replaced or altered. An equal key later
    // shows that the very same picture is still there, which the counter alone would not prove.
    const qint64 shown = form->imgPreview->pixmap().cacheKey();
    form->cboDrucker->setCurrentIndex(1);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex(), so the
    // test sends it itself.
    emit form->cboDrucker->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(Page().Rebuilds(), entered);
    EXPECT_EQ(form->imgPreview->pixmap().cacheKey(), shown);

    const struct { const char* name; std::function<void()> change; } changes[] = {
        {"orientation", [&] { form->rbLandscape->click(); }},
        {"view offset", [&] { Page().sbMoveViewXRight->click(); }},
        {"footer", [&] { Page().chkPrintFooter->click(); }},
        {"plan refreshed", [&] { form->RefreshAll(); }},
    };
    // The expected count runs on from row to row, each adding exactly one: entered at 1, the four
    // rows give 2, 3, 4 and 5. A plan refresh counts as a change even when the plan is the same.
    int expected = entered;
    for (const auto& c : changes) {
        c.change();
        QApplication::processEvents();
        EXPECT_EQ(Page().Rebuilds(), ++expected) << c.name;
    }
    // One more turn with nothing asked for: a rebuild must not queue another one.
    QApplication::processEvents();
    EXPECT_EQ(Page().Rebuilds(), expected);
}

TEST_F(PrintPreviewTest, WithoutAPrinterPdfAndClipboardWorkButPrintingIsRefused)
{
    Enter();
    // Drops what opening the window and the page may have reported, so that the one message
    // counted below is the refusal.
    test.messages.clear();
    form->Action(QStringLiteral("actPrint"))->trigger();
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, test.app->Language->GetText(QStringLiteral("msg.noprintdriver")));

    const QString path = testsupport::OutputDir() + QStringLiteral("/print-preview-window.pdf");
    // A file left by an earlier run would otherwise pass the check below even if nothing was
    // written.
    QFile::remove(path);
    // The hook answers with a fixed name, so no dialog waits for a user. It holds path by
    // reference and must not be called once this test body has ended; TearDown empties it.
    PrintPreviewPage::SetSaveNameHook([&](const QString&, const QString&, const QString&) { return path; });
    form->Action(QStringLiteral("actPrintPDF"))->trigger();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");

    form->Action(QStringLiteral("actPrintToClipboard"))->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    // The copy stands upright in A4's proportions: 1600 / 1131 is about 1.414.
    EXPECT_EQ(copied.size(), QSize(1131, 1600));
}

// The printed chart table is the table page's, units and all: the boom
// lengths with the unit of length, the corner with the unit of the table
// printed, tonnes for the loads, the chart's own for the outrigger forces.
TEST_F(PrintPreviewTest, ThePrintedChartTableCarriesTheUnitsOfTheTablePage)
{
    Enter();
    cPlaner& plan = *form->GetPlaner();
    const QString length = test.app->GetLengthUnitText();
    const struct
    {
        int kind;
        QString corner;
    } kinds[] = {{0, test.app->GetWeightUnitText()},
                 {1, form->CranePanelModel()->Caption(QStringLiteral("lblPressureToken"))}};
    for (const auto& k : kinds) {
        // The kind has to be chosen before the state is read, since the unit in the state follows
        // the kind shown.
        Page().ShowChartTableKind(k.kind);
        const ChartTableCellState state = form->ChartTableState();
        EXPECT_EQ(state.lengthUnit, length);
        EXPECT_EQ(state.valueUnit, k.corner);
        ASSERT_FALSE(k.corner.isEmpty());
        TRecordingCanvas canvas;
        plan.DrawChartTableScaled(&canvas, TRect(0, 0, 1200, 800), plan.PrintPage.get());
        QStringList texts;
        for (const TCanvasCall& call : canvas.Calls(QStringLiteral("TextOut")))
            texts << call.Text;
        ASSERT_FALSE(texts.isEmpty()) << k.kind;
        // This relies on the corner being the first text drawn. Drawing another cell before it
        // breaks the test even if the table looks the same.
        EXPECT_EQ(texts.first(), k.corner) << k.kind;
        const ChartCellTable& table = *form->ChartTable();
        const QString boomLength = ChartTableCellText(table, 1, 0, state);
        EXPECT_TRUE(boomLength.endsWith(QLatin1Char(' ') + length)) << boomLength.toStdString();
        EXPECT_TRUE(texts.contains(boomLength)) << k.kind;
        EXPECT_TRUE(texts.contains(ChartTableCellText(table, 0, 1, state))) << k.kind;  // the first radius
        // A picture of it to look at.
        QImage image(1200, 800, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the canvas, and with it the painting, before the image is
            // saved.
            TCanvas picture(&image);
            picture.Font().SetName(QStringLiteral("Arial"));
            plan.DrawChartTableScaled(&picture, TRect(0, 0, 1200, 800), plan.PrintPage.get());
        }
        EXPECT_TRUE(image.save(testsupport::OutputDir() + QStringLiteral("/print-chart-table-kind%1.png").arg(k.kind)));
    }
}

} // namespace
