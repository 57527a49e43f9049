// The ground plan drawn from halvings of its picture: the level chosen for
// a scale, the part of it the view shows, and pixels that match the whole
// picture scaled smoothly within antialiasing.
#include "site/PicturePyramid.h"

#include "PictureTestSupport.h"
#include "platform/TCanvas.h"
#include "site/cBackgroundPicture.h"
#include "site/cImageStorage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

namespace pyramid = velmarond::PicturePyramid;
using picturetest::FixedScale;

TEST(PicturePyramid, EachLevelHalvesTheOneBeforeAndAViewTakesTheCoarsestThatCoversIt)
{
    EXPECT_EQ(pyramid::LevelSize({1001, 600}, 0), QSize(1001, 600));
    EXPECT_EQ(pyramid::LevelSize({1001, 600}, 1), QSize(501, 300));
    EXPECT_EQ(pyramid::LevelSize({1001, 600}, 3), QSize(126, 75));
    EXPECT_EQ(pyramid::CoarsestLevel({1001, 600}), 5);  // 32 x 19
    EXPECT_EQ(pyramid::CoarsestLevel({40, 30}), 0);
    const struct
    {
        QSize source, target;
        int level;
    } cases[] = {
        {{1000, 800}, {1000, 800}, 0},   // one to one
        {{1000, 800}, {1200, 900}, 0},   // made larger
        {{1000, 800}, {500, 400}, 1},    // exactly half
        {{1000, 800}, {501, 400}, 0},    // a pixel more than half
        {{1000, 800}, {240, 150}, 2},
        {{500, 400}, {240, 190}, 1},     // a part of the picture
        {{1000, 800}, {1, 1}, 5},        // never below the coarsest: 32 x 26
    };
    for (const auto& c : cases)
        EXPECT_EQ(pyramid::LevelFor({1000, 800}, c.source, c.target), c.level)
            << c.target.width() << " x " << c.target.height();
}

// Soft gradients with hard-edged shapes, as a scanned site plan or photo.
QImage SitePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x * 255 / width, y * 255 / height, 128 + int(100 * std::sin(x * 0.01 + y * 0.02)));
    }
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3));
    for (int i = 0; i < 12; ++i) {
        painter.setBrush(QColor::fromHsv(i * 30, 200, 230));
        painter.drawRect(40 + i * 90, 60 + (i % 4) * 190, 120, 80 + i * 7);
    }
    return image;
}

// How far two pictures lie apart: the mean difference of a channel, and
// the share of pixels that differ by more than a step of antialiasing in
// any channel.
struct Apart
{
    double mean = 0.0;
    double share = 0.0;
};

Apart Compare(const QImage& a, const QImage& b)
{
    double sum = 0.0;
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d[] = {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))};
            sum += d[0] + d[1] + d[2];
            apart += std::max({d[0], d[1], d[2]}) > 24;
        }
    const double pixels = double(a.width()) * a.height();
    return {sum / (3 * pixels), apart / pixels};
}

class PyramidDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Read as a plan's store reads it: text first, pixels when drawn.
        pugi::xml_node section = doc.append_child("ImageStorage");
        pugi::xml_node child = section.append_child("Storage");
        child.append_attribute("Name").set_value("groundplan");
        child.append_attribute("Type").set_value("Image");
        child.text().set(picturetest::Encode(picture, "png").toBase64().constData());
        ASSERT_TRUE(store.LoadFromXML(section).isEmpty());
        background.SetTopVisible(true);
        background.SetDistanceFactor(10.0);  // 120 x 90 world units
        background.SetGroundPlanCenter({0, 0});
    }

    // The view with the plan's origin at (x0, y0) of the canvas.
    QImage Draw(double zoom, QSize size, QPoint origin)
    {
        QImage view(size, QImage::Format_RGB32);
        view.fill(Qt::white);
        TCanvas canvas(&view);
        canvas.SetViewportOrigin(origin);
        background.DrawGroundPlan(&canvas, FixedScale(zoom), 0.0, 0.0);
        return view;
    }

    // The whole picture scaled smoothly to the size the view gives it.
    QImage Whole(double zoom, QSize size, QPoint origin) const
    {
        QImage view(size, QImage::Format_RGB32);
        view.fill(Qt::white);
        const FixedScale scale(zoom);
        const QImage scaled = picture.scaled(scale.WorldToPixelX(120.0), scale.WorldToPixelZ(90.0),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter(&view).drawImage(origin, scaled);
        return view;
    }

    const QImage picture = SitePicture(1200, 900);
    pugi::xml_document doc;
    QTemporaryDir dir;
    cImageStorage store;
    cBackgroundPicture background{&store, dir.filePath(QStringLiteral("user/")),
                                  dir.filePath(QStringLiteral("common/"))};
};

TEST_F(PyramidDrawing, ThePyramidDrawsThePixelsOfTheWholePictureScaled)
{
    const struct
    {
        double zoom;
        QSize view;
        QPoint origin;
    } cases[] = {
        {8.0, {1000, 760}, {20, 20}},    // 960 x 720: level 0
        {4.5, {600, 440}, {20, 20}},     // 540 x 405: level 1
        {2.2, {300, 220}, {10, 10}},     // 264 x 198: level 2
        {0.7, {100, 80}, {5, 5}},        // 84 x 63: level 3
        {6.0, {300, 200}, {-250, -130}}, // 720 x 540, the view shows a part of it
    };
    for (const auto& c : cases) {
        const QImage drawn = Draw(c.zoom, c.view, c.origin);
        // Only the edges of the shapes' black outlines are blended apart.
        const Apart apart = Compare(drawn, Whole(c.zoom, c.view, c.origin));
        EXPECT_LT(apart.mean, 1.5) << c.zoom;
        EXPECT_LT(apart.share, 0.02) << c.zoom;
    }
}

TEST_F(PyramidDrawing, AViewDrawnSmallDecodesThePictureAtTheSizeItNeedsOnly)
{
    Draw(2.2, {300, 220}, {10, 10});  // a quarter across and down
    EXPECT_GT(store.DecodedBytes(), 0);
    // Its level, the halvings below and the part drawn: not the whole.
    EXPECT_LT(store.DecodedBytes(), picture.sizeInBytes() / 4);
}

// During a wheel zoom the part is scaled quickly; once the zoom rests the
// views are asked to repaint and draw smoothly again.
TEST_F(PyramidDrawing, AZoomInProgressScalesQuicklyAndRepaintsSmoothlyWhenItRests)
{
    int repaints = 0;
    store.SetRepaint([&repaints](const cPictureRepaint& area) {
        EXPECT_TRUE(area.Everything());
        ++repaints;
    });
    const QImage smooth = Draw(2.2, {300, 220}, {10, 10});
    store.ZoomStep();
    EXPECT_TRUE(store.ScalesQuickly());
    const QImage quick = Draw(2.2, {300, 220}, {10, 10});
    EXPECT_NE(quick, smooth);
    EXPECT_LT(Compare(quick, smooth).mean, 6.0);  // the same picture, coarser
    const QDeadlineTimer deadline(30000);
    while (repaints == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(repaints, 1);
    EXPECT_FALSE(store.ScalesQuickly());
    EXPECT_EQ(Draw(2.2, {300, 220}, {10, 10}), smooth);
}

} // namespace
