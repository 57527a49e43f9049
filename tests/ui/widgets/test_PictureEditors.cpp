// The picture editors and the scan dialog as windows: both editors on a
// large site picture, cropped and with an arrow (pictures in test-output),
// the PNG export and its overwrite question, metafiles refused, and the
// scan dialog over a fake source: a picture, a failure told once, a
// cancel and OK without a picture.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "app/widgets/frmSupporter.h"
#include "platform/widgets/CommonDialogs.h"
#include "ui/pictures/TPictureEditView.h"
#include "ui/pictures/frmGroundPlanPicture.h"
#include "ui/pictures/frmImageEdit.h"
#include "site/widgets/frmTWAIN.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QScrollArea>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>

#include <memory>

namespace {

// Draws the same picture for the same size, so a test can compare it pixel by pixel after a round
// trip through a file. The grey grid repeats every 250 pixels. At 320 by 240 only the lines at x 0
// and 250 and at y 0 fall inside; the rectangle and the ellipse lie below the edge.
QImage SitePicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(214, 222, 200));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(120, 120, 120), 6));
    for (int x = 0; x < w; x += 250)
        painter.drawLine(x, 0, x, h);
    for (int y = 0; y < h; y += 250)
        painter.drawLine(0, y, w, y);
    painter.setBrush(QColor(170, 90, 60));
    painter.drawRect(300, 300, 900, 500);
    painter.setBrush(QColor(90, 110, 170));
    painter.drawEllipse(QPoint(700, 1200), 300, 200);
    return image;
}

// Shows the window and runs a fixed five turns of the event loop, since a layout handled in one
// turn can post work for the next. It waits for no condition, so work that needs real time may
// still be open afterwards.
void Settle(QWidget& widget)
{
    widget.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Returns whatever `answer` holds, so a test must fill it before the source is moved into the
// dialog.
class FakeSource : public IPictureSource
{
public:
    PictureAcquisition answer;
    QList<PictureDevice> Devices() override { return {{"fake:0", "Fake scanner"}}; }
    PictureAcquisition Acquire(const QString&, const std::function<bool(double)>& progress) override
    {
        // Progress is reported once before the answer, so the dialog's callback runs for failed
        // and cancelled acquisitions too. What it returns is ignored here.
        progress(0.5);
        return answer;
    }
};

} // namespace

class PictureEditorWindows : public ::testing::Test
{
protected:
    // The handler outlives the test that set it, and the one in the export test holds references
    // to that test's locals. Without this reset a later save would call it with those locals gone.
    void TearDown() override { velmarond::SetSaveFileDialogHandler({}); }
    WindowTestApp test{false};
};

TEST_F(PictureEditorWindows, GroundPlanEditorShowsTheCroppedPictureWithArrow)
{
    TFormGroundPlanPicture form;
    form.SetCenterX(420);
    form.SetCenterY(260);
    form.SetDistanceArrowStart({120, 420});
    form.SetDistanceArrowEnd({620, 180});
    form.SetDistanceLength(12.5);
    form.SetMargins(60, 40, 3700, 2800);
    form.LoadImage(SitePicture(4000, 3000));
    Settle(form);
    // The panel gives the size of the whole picture, although the margins set above crop it.
    EXPECT_EQ(form.PanelText(1), "4000x3000");
    EXPECT_EQ(form.PanelText(3), "x:420  y:260");
    // The arrow runs 500 pixels across and 240 up, so it is about 554.6 pixels long. Divided by
    // the length 12.5 this gives about 44.4, shown as 44.
    EXPECT_TRUE(form.PanelText(5).startsWith("44 Pixel/")) << form.PanelText(5).toStdString();
    form.grab().save(testsupport::OutputDir() + "/groundplan-editor.png");
    // Turning swaps width and height, while the centre keeps its coordinates and is not turned
    // along.
    form.actRotatePictureExecute();
    EXPECT_EQ(form.PanelText(1), "3000x4000");
    EXPECT_EQ(form.GetCenter(), QPoint(420, 260));
    form.actCancelExecute();
    EXPECT_EQ(form.Tag, 0);
}

TEST_F(PictureEditorWindows, CentreCrossDraggedAboveTheTopStopsAtTheVisibleEdge)
{
    TFormGroundPlanPicture form;
    form.SetCenterX(300);
    form.SetCenterY(200);
    form.LoadImage(SitePicture(2000, 1500));
    Settle(form);
    form.ScrollTo({0, 120});
    QApplication::processEvents();
    // The centre expected below counts from this scroll position, so the test stops here if the
    // scroll did not take effect.
    ASSERT_EQ(form.ScrollPosition().y(), 120);
    auto* cross = form.PictureView()->findChild<QLabel*>();
    ASSERT_NE(cross, nullptr);
    QTest::mousePress(cross, Qt::LeftButton, {}, QPoint(15, 15));
    // The pointer goes up by 415 from where it took hold of the cross, which would carry the
    // centre from 200 to -215. It stops at 135 instead, 15 below the visible edge at 120. The x
    // value stays at 300 because the pointer moves straight up.
    QTest::mouseMove(cross, QPoint(15, -400));
    QTest::mouseRelease(cross, Qt::LeftButton, {}, QPoint(15, -400));
    EXPECT_EQ(form.GetCenter().y(), 135);
    EXPECT_EQ(form.PanelText(3), "x:300  y:135");
}

TEST(PictureEditorHelpPane, DocksIntoTheEditorShownAndFloatsWhenTheLastOneGoes)
{
    WindowTestApp test;
    cSupporter& pane = *test.app->Supporter;
    pane.SetVisible(true);
    // Held by pointer so that the test can destroy the editor further down while the pane lives
    // on.
    auto ground = std::make_unique<TFormGroundPlanPicture>();
    Settle(*ground);
    EXPECT_EQ(pane.DockHost(), ground.get());
    // The editor is 845 wide on its own and grows by the dock width, so its picture area loses
    // nothing to the pane.
    EXPECT_EQ(ground->width(), 845 + cSupporter::kDockWidth);
    {
        // A dialog opened from the editor takes the pane while it is shown.
        TFormImageEdit image;
        Settle(image);
        EXPECT_EQ(pane.DockHost(), &image);
        EXPECT_EQ(ground->width(), 845);
        image.actCancelExecute();
    }
    EXPECT_EQ(pane.DockHost(), ground.get());
    EXPECT_EQ(ground->width(), 845 + cSupporter::kDockWidth);
    // The help button switches it off and on again inside the editor.
    QAction* help = nullptr;
    // The action is found by its translated caption, so the search works in whichever language the
    // test application runs.
    for (QAction* action : ground->findChildren<QAction*>())
        if (action->text() == test.Text("word.help"))
            help = action;
    ASSERT_NE(help, nullptr);
    help->trigger();
    EXPECT_FALSE(pane.GetVisible());
    EXPECT_EQ(ground->width(), 845);
    help->trigger();
    EXPECT_EQ(pane.DockHost(), ground.get());
    EXPECT_EQ(ground->width(), 845 + cSupporter::kDockWidth);
    ground->actOKExecute();
    ground.reset();
    EXPECT_EQ(pane.DockHost(), nullptr);
    // Qt deletes child widgets with their parent, so the pane must have left the editor before
    // that was destroyed. It stays visible as a window of its own.
    EXPECT_EQ(pane.Window()->parentWidget(), nullptr);
    EXPECT_TRUE(pane.Window()->isVisible());
}

TEST_F(PictureEditorWindows, ImageEditorWithAndWithoutDimensioning)
{
    TFormImageEdit form;
    form.SetPenColor(0xFF0000);  // blue
    form.SetStart({150, 380});
    form.SetEnd({520, 380});
    form.SetDistanceLength(2.125);
    form.SetMargins({80, 60, 3750, 2850});
    form.SetDimensioning(true);
    form.LoadImage(SitePicture(4000, 3000));
    Settle(form);
    EXPECT_EQ(form.PanelText(3), QString());  // empty right after opening
    form.grab().save(testsupport::OutputDir() + "/image-editor.png");
    // The arrow is level, from x 150 to 520, so 370 pixels stand for a length of 2.125, about
    // 174.1 pixels per unit.
    EXPECT_DOUBLE_EQ(form.GetFactor(), 370 / 2.125);

    form.SetDimensioning(false);
    form.RedrawPicture();
    EXPECT_FALSE(form.PictureView()->ArrowOn());
    // Switching the dimensioning off hides the arrow but keeps its points, so they are still there
    // for the caller.
    EXPECT_EQ(form.GetStart(), QPoint(150, 380));
    form.grab().save(testsupport::OutputDir() + "/image-editor-no-dimensioning.png");
    form.actOKExecute();
    EXPECT_EQ(form.Tag, 1);
}

TEST_F(PictureEditorWindows, ExportWritesThePictureOnlyAfterYes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("site.png");
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    // Stands in for the file dialog: the path goes back through the reference, and true means that
    // a file was chosen.
    velmarond::SetSaveFileDialogHandler([&](QString& chosen) {
        chosen = path;
        return true;
    });
    TFormImageEdit form;
    form.SetMargins({5, 5, 5, 5});
    form.SetDimensioning(true);
    const QImage picture = SitePicture(320, 240);
    form.LoadImage(picture);
    // The answer 7 declines the overwrite question and leaves the old bytes in place; 6 further
    // down accepts it.
    test.answer = 7;
    EXPECT_FALSE(form.actSaveImageExecute());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
    file.close();
    test.answer = 6;
    EXPECT_TRUE(form.actSaveImageExecute());
    // The loaded file is brought to the format of the original because images of different formats
    // do not compare equal. Equality also shows that neither the margins nor the arrow went into
    // the export.
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), picture);
}

TEST_F(PictureEditorWindows, MetafilesAreRefusedWithAMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.emf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    TFormGroundPlanPicture form;
    EXPECT_FALSE(form.InsertFile(path));
    EXPECT_TRUE(form.GetPicture().isNull());
    ASSERT_EQ(test.messages.size(), 1u);
}

TEST_F(PictureEditorWindows, ScanDialogOverAFakeSource)
{
    using Status = PictureAcquisition::Status;
    struct Case { Status status; QImage picture; int messages; int tag; };
    QImage scanned(78, 59, QImage::Format_RGB888);
    scanned.fill(Qt::darkGreen);
    const Case cases[] = {
        {Status::Read, scanned, 0, 1},
        {Status::Failed, QImage(), 1, 0},
        {Status::TooLarge, QImage(), 1, 0},
        {Status::Cancelled, QImage(), 0, 0},
    };
    for (const Case& c : cases) {
        // The application object serves all four cases, so its messages and beeps are cleared
        // before each.
        test.messages.clear();
        test.beeps = 0;
        auto source = std::make_unique<FakeSource>();
        source->answer.Result = c.status;
        source->answer.Picture = c.picture;
        TFormTWAIN dialog(std::move(source));
        QSignalSpy ended(&dialog, &TFormTWAIN::AcquisitionEnded);
        dialog.sbAcquireClick();
        // The wait counts only signals that arrive after it starts, so the acquisition has to end
        // through the event loop and not already inside the click.
        ASSERT_TRUE(ended.wait(5000));
        EXPECT_EQ(int(test.messages.size()), c.messages);
        dialog.bOKClick();
        EXPECT_EQ(dialog.Tag, c.tag);
        EXPECT_EQ(test.beeps, c.tag == 1 ? 0 : 1);  // OK without a picture beeps
        if (c.tag == 1) {
            EXPECT_EQ(dialog.Picture().size(), QSize(78, 59));
        }
    }
}
