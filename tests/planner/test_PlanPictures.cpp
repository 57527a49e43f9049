// A plan's pictures read from its file: a picture that does not decode, or
// is too large to, leaves the plan whole, is told of when a view first
// draws it, and goes back into the file as it came.
#include "PlanerTestSupport.h"

#include "planner/cProject.h"
#include "platform/TCanvas.h"
#include "site/PictureTestSupport.h"
#include "site/cDraw.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "site/cPictureCache.h"
#include "site/cPictureDecoder.h"
#include "site/cPictureRepaint.h"
#include "planner/PictureViewSurfaces.h"
#include "planner/PlanRefresh.h"
#include "planner/PlanViewPages.h"
#include "site/cObjectList.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QPicture>

namespace planertest {

namespace {

using velmarond::PlanLoadResult;

// The pictures of the top view drawn once, as the window's refresh does.
void DrawTopViewPictures(cPlaner& plan)
{
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    cDraw* layer = plan.DrawLayer;
    layer->DrawPictures(&canvas, layer->GetObjectList(), 1, layer->ViewAngle);
}

} // namespace

TEST_F(PlanerTest, APictureThatDoesNotDecodeIsToldOfWhenFirstDrawnAndSavedBackAsItCame)
{
    const QImage picture = picturetest::MakePicture(24, 16);
    ASSERT_NE(plan->DrawLayer->GetObjectList()->AddImage(picture, 1, {0, 0}, {4, 3}), nullptr);
    ASSERT_NE(plan->DrawLayer->GetObjectList()->AddImage(picture.mirrored(), 1, {5, 0}, {9, 3}), nullptr);
    for (const QString& key : cProject::InspectorKeys())
        plan->Project->Set(key, key);
    const QString sound = PathOf(QStringLiteral("sound.plan"));
    ASSERT_EQ(plan->SaveToFile(sound), velmarond::PlanSaveResult::Saved);
    const QByteArray png = picturetest::Encode(picture, "png");

    const QString skipped = QStringLiteral("msg.pictures.skipped");
    const struct
    {
        const char* name;
        QByteArray text;
        QString message;
    } cases[] = {
        {"not Base64", "iVBORw0K*GgoAAAANSUhEUg==", skipped},
        {"a cut picture", png.left(png.size() / 2).toBase64(), skipped},
        {"a picture too large to read", picturetest::PngClaiming(40000, 40000).toBase64(),
         QStringLiteral("msg.pictures.toolarge")},
        {"text with markup", "&lt;picture&gt; &amp; more", skipped},
    };
    for (const auto& c : cases) {
        const QByteArray file = WithPictureText(ReadFile(sound), "Image1", c.text);
        const QString path = WriteFile(QStringLiteral("broken.plan"), file);
        PlanerWindowRecorder window;
        std::unique_ptr<cPlaner> opened = NewPlan(&window);
        const PlanLoadResult result = opened->LoadFromFile(path);
        EXPECT_EQ(result.outcome, PlanLoadResult::Read) << c.name;
        EXPECT_FALSE(opened->Modified) << c.name;
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.messages.isEmpty()) << c.name;

        DrawTopViewPictures(*opened);
        EXPECT_TRUE(window.messages.isEmpty()) << c.name;  // not in the middle of drawing
        QCoreApplication::processEvents();
        const QList<QPair<QString, QString>> told = {{c.message, QStringLiteral("Image1")}};
        EXPECT_EQ(window.messages, told) << c.name;
        DrawTopViewPictures(*opened);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.messages, told) << c.name;  // once
        EXPECT_FALSE(opened->ImageStorage->Get(QStringLiteral("Image0")).Picture.isNull()) << c.name;

        const QString again = PathOf(QStringLiteral("again.plan"));
        ASSERT_EQ(opened->SaveToFile(again), velmarond::PlanSaveResult::Saved) << c.name;
        EXPECT_EQ(ReadFile(again), file) << c.name;
    }
}

} // namespace planertest

namespace planertest {

// With decoding in the background, as the plan window draws, a view drawn
// before its picture is ready shows the picture's frame and asks for a
// repaint once the picture has arrived, which then shows it.
TEST_F(PlanerTest, AViewDrawnBeforeItsPictureArrivesShowsItsFrameAndIsRepaintedWhenItDoes)
{
    QImage red(400, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Without proportions, the picture fills its box, pixels 40..120 by 40..100.
    cImage* picture = plan->DrawLayer->GetObjectList()->AddImage(red, 1, {2, 2}, {6, 5});
    ASSERT_NE(picture, nullptr);
    picture->SetProportional(false);
    const QString path = PathOf(QStringLiteral("picture.plan"));
    ASSERT_EQ(plan->SaveToFile(path), velmarond::PlanSaveResult::Saved);

    PlanerWindowRecorder window;
    std::unique_ptr<cPlaner> opened = NewPlan(&window);
    opened->ImageStorage->SetDecodingInBackground(true);
    ASSERT_EQ(opened->LoadFromFile(path).outcome, PlanLoadResult::Read);
    QImage view(200, 200, QImage::Format_RGB32);
    auto draw = [&] {
        view.fill(Qt::white);
        TCanvas canvas(&view);
        canvas.SetViewportOrigin({0, 0});
        opened->DrawLayer->Zoom = 20.0;
        opened->DrawLayer->DrawPictures(&canvas, opened->DrawLayer->GetObjectList(), 1, 0.0);
    };
    const int before = window.refreshes;
    draw();
    EXPECT_EQ(view.pixelColor(80, 70), QColor(Qt::white));  // not decoded yet
    EXPECT_EQ(view.pixelColor(40, 70), QColor(0x80, 0x80, 0x80));  // its frame
    EXPECT_EQ(view.pixelColor(80, 40), QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(opened->ImageStorage->Decoding());
    EXPECT_EQ(window.refreshes, before);

    const QDeadlineTimer deadline(60000);
    while (window.refreshes == before && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(window.refreshes, before + 1);
    draw();
    EXPECT_EQ(view.pixelColor(80, 70), QColor(Qt::red));
    EXPECT_EQ(view.pixelColor(41, 41), QColor(Qt::red));
    EXPECT_FALSE(opened->ImageStorage->Decoding());
    EXPECT_LT(opened->ImageStorage->DecodedBytes(), red.sizeInBytes());  // at the size drawn, not whole
    EXPECT_TRUE(window.messages.isEmpty());
}

} // namespace planertest

namespace planertest {

// A printer, a PDF writer or a recording (a print's view) never waits for a
// repaint: it gets its pictures at once, whatever the views do.
TEST_F(PlanerTest, ARecordedViewGetsItsPicturesAtOnceWhileTheViewsDecodeInTheBackground)
{
    QImage red(400, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    cImage* picture = plan->DrawLayer->GetObjectList()->AddImage(red, 1, {2, 2}, {6, 5});
    ASSERT_NE(picture, nullptr);
    picture->SetProportional(false);
    const QString path = PathOf(QStringLiteral("picture.plan"));
    ASSERT_EQ(plan->SaveToFile(path), velmarond::PlanSaveResult::Saved);

    PlanerWindowRecorder window;
    std::unique_ptr<cPlaner> opened = NewPlan(&window);
    opened->ImageStorage->SetDecodingInBackground(true);
    ASSERT_EQ(opened->LoadFromFile(path).outcome, PlanLoadResult::Read);
    QPicture recording;
    {
        TCanvas canvas(&recording);
        opened->DrawLayer->Zoom = 20.0;
        opened->DrawLayer->DrawPictures(&canvas, opened->DrawLayer->GetObjectList(), 1, 0.0);
    }
    QImage played(200, 200, QImage::Format_RGB32);
    played.fill(Qt::white);
    QPainter(&played).drawPicture(0, 0, recording);
    EXPECT_EQ(played.pixelColor(80, 70), QColor(Qt::red));
    EXPECT_FALSE(opened->ImageStorage->Decoding());
}

} // namespace planertest

namespace planertest {

namespace {

// The plan's top-view pictures drawn into the view at `zoom` pixels a metre,
// as the plan window draws them: decoded in the background.
void DrawPicturesInto(cPlaner& plan, QImage& view, double zoom)
{
    view.fill(Qt::white);
    TCanvas canvas(&view);
    canvas.SetViewportOrigin({0, 0});
    plan.DrawLayer->Zoom = zoom;
    plan.DrawLayer->DrawPictures(&canvas, plan.DrawLayer->GetObjectList(), 1, 0.0);
}

// The event loop runs until nothing is on its way and what arrived was told.
void Settle(cPlaner& plan)
{
    const QDeadlineTimer deadline(60000);
    while (plan.ImageStorage->Decoding() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

// The open plans share one budget for their decoded pictures. A plan whose
// pictures find no room beside those another plan draws meanwhile draws them
// at a coarser level, says so once, and still saves them whole.
TEST_F(PlanerTest, TwoPlansHoldOneBudgetTheLaterDrawsCoarserSaysSoOnceAndSavesItsPicturesWhole)
{
    // 800 x 600 drawn into 400 x 300 pixels: the first halving, 480,000
    // bytes, and the halvings below it are wanted; two plans want more than
    // the budget holds, one fits.
    QImage photo(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 255 / 800, y * 255 / 600, 128));
    const qint64 wanted = 400 * 300 * 4;
    cImage* picture = plan->DrawLayer->GetObjectList()->AddImage(photo, 1, {0, 0}, {4, 3});
    ASSERT_NE(picture, nullptr);
    picture->SetProportional(false);
    const QString path = PathOf(QStringLiteral("photo.plan"));
    ASSERT_EQ(plan->SaveToFile(path), velmarond::PlanSaveResult::Saved);

    cPlanerServices services = PlanServices();
    services.Pictures = std::make_shared<cPictureCache>(1000 * 1000);
    PlanerWindowRecorder windowA;
    PlanerWindowRecorder windowB;
    std::unique_ptr<cPlaner> first = std::make_unique<cPlaner>(&windowA, services);
    std::unique_ptr<cPlaner> second = std::make_unique<cPlaner>(&windowB, services);
    for (cPlaner* opened : {first.get(), second.get()}) {
        opened->ImageStorage->SetDecodingInBackground(true);
        ASSERT_EQ(opened->LoadFromFile(path).outcome, PlanLoadResult::Read);
    }
    QImage viewA(400, 300, QImage::Format_RGB32);
    QImage viewB(400, 300, QImage::Format_RGB32);
    DrawPicturesInto(*first, viewA, 100.0);
    Settle(*first);
    EXPECT_GE(first->ImageStorage->DecodedBytes(), wanted);

    // The second plan asks while the first is still shown, as two windows are.
    DrawPicturesInto(*second, viewB, 100.0);
    DrawPicturesInto(*first, viewA, 100.0);
    Settle(*second);
    for (int pass = 0; pass < 2; ++pass) {
        DrawPicturesInto(*second, viewB, 100.0);
        DrawPicturesInto(*first, viewA, 100.0);
        Settle(*second);
        EXPECT_LE(second->ImageStorage->SharedDecodedBytes(), services.Pictures->Budget()) << pass;
        EXPECT_EQ(first->ImageStorage->SharedDecodedBytes(),
                  first->ImageStorage->DecodedBytes() + second->ImageStorage->DecodedBytes()) << pass;
        EXPECT_GE(first->ImageStorage->DecodedBytes(), wanted) << pass;
        EXPECT_GT(second->ImageStorage->DecodedBytes(), 0) << pass;
        EXPECT_LT(second->ImageStorage->DecodedBytes(), wanted) << pass;
        // Drawn, not lost: the middle of the view is the picture's, coarser.
        const QColor middle = viewB.pixelColor(200, 150);
        const QColor expected = photo.pixelColor(400, 300);
        EXPECT_LE(std::abs(middle.red() - expected.red()) + std::abs(middle.green() - expected.green()), 8) << pass;
        const QList<QPair<QString, QString>> told = {
            {QString::fromLatin1(cImageStorage::kCoarserPicturesKey), QStringLiteral("Image0")}};
        EXPECT_EQ(windowB.messages, told) << pass;  // once
        EXPECT_TRUE(windowA.messages.isEmpty()) << pass;
    }

    // The coarser level is only what is drawn: the plan keeps its picture.
    const QString again = PathOf(QStringLiteral("again.plan"));
    ASSERT_EQ(second->SaveToFile(again), velmarond::PlanSaveResult::Saved);
    const QByteArray text = PictureText(ReadFile(path), "Image0");
    EXPECT_GT(text.size(), 1000);
    EXPECT_EQ(PictureText(ReadFile(again), "Image0"), text);
    PlanerWindowRecorder windowC;
    std::unique_ptr<cPlaner> reopened = NewPlan(&windowC);
    ASSERT_EQ(reopened->LoadFromFile(again).outcome, PlanLoadResult::Read);
    EXPECT_EQ(reopened->ImageStorage->Get(QStringLiteral("Image0")).Picture, photo);
}

} // namespace planertest

namespace planertest {

namespace {

// A window that draws again where pictures arrived, as the plan window does.
class PictureWindow : public PlanerWindowRecorder
{
public:
    void RefreshAll() override
    {
        PlanerWindowRecorder::RefreshAll();
        if (plan)
            velmarond::RefreshPlan(*plan, surfaces, mouseLines);
    }
    void RefreshPictures(const cPictureRepaint& area) override
    {
        areas.push_back(area);
        drewThePart.push_back(plan && velmarond::RefreshPlanPictures(*plan, surfaces, area));
    }

    cPlaner* plan = nullptr;
    velmarond::PictureViewSurfaces surfaces{{400, 300}, velmarond::PageTop};
    cVector2D mouseLines;
    std::vector<cPictureRepaint> areas;
    std::vector<bool> drewThePart;
};

QImage Filled(QColor colour)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// Pictures that arrive within one frame make one redraw, of the parts of the
// view they cover; the rest of the view is left as it was.
TEST_F(PlanerTest, PicturesArrivingInOneFrameAreDrawnAgainOnceWhereTheyLie)
{
    cObjectList& list = *plan->DrawLayer->GetObjectList();
    for (cImage* picture : {list.AddImage(Filled(Qt::red), 1, {-6, -4}, {-2, -1}),
                            list.AddImage(Filled(Qt::blue), 1, {2, 1}, {6, 4})}) {
        ASSERT_NE(picture, nullptr);
        picture->SetProportional(false);
    }
    const QString path = PathOf(QStringLiteral("pictures.plan"));
    ASSERT_EQ(plan->SaveToFile(path), velmarond::PlanSaveResult::Saved);

    PictureWindow window;
    std::unique_ptr<cPlaner> opened = NewPlan(&window);
    opened->ImageStorage->SetDecodingInBackground(true);
    ASSERT_EQ(opened->LoadFromFile(path).outcome, PlanLoadResult::Read);
    window.plan = opened.get();
    window.RefreshAll();
    QImage& view = window.surfaces.Picture(velmarond::IPlanViewSurfaces::TopView);
    const QPoint marked(view.width() - 6, 6);
    view.setPixelColor(marked, Qt::green);  // what a redraw of the whole view would take away

    // Both decodes done before the event loop turns: they arrive together.
    cPictureDecoder::WaitForWorkers();
    const QDeadlineTimer deadline(60000);
    while (window.areas.empty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(window.areas.size(), 1u);
    EXPECT_TRUE(window.drewThePart.front());
    const QRegion area = window.areas.front().On(&view);
    EXPECT_EQ(area.rectCount(), 2);
    EXPECT_FALSE(window.areas.front().Everything());
    EXPECT_LT(area.boundingRect().width() * area.boundingRect().height(), view.width() * view.height() / 2);
    EXPECT_EQ(view.pixelColor(marked), QColor(Qt::green));
    int red = 0;
    int blue = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
            const QColor colour = view.pixelColor(x, y);
            if (colour != QColor(Qt::red) && colour != QColor(Qt::blue))
                continue;
            (colour == QColor(Qt::red) ? red : blue) += 1;
            EXPECT_TRUE(area.contains(QPoint(x, y))) << x << "," << y;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);

    // Nothing more comes: one redraw was all.
    while (opened->ImageStorage->Decoding() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 3 * cImageStorage::kFrameMs);
    EXPECT_EQ(window.areas.size(), 1u);
    EXPECT_EQ(window.refreshes, 1);
    window.plan = nullptr;
}

} // namespace planertest
