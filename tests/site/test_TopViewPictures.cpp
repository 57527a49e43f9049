// A top view as the plan draws it: the ground plan under everything, then
// two pictures, one fitted into its box and one at its calibrated size.
// The view is written to test-output for a look; a few pixels are checked.
#include <gtest/gtest.h>

#include "core/DegreeMath.h"
#include "platform/TCanvas.h"
#include "site/PictureTestSupport.h"
#include "site/cBackgroundPicture.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

using picturetest::FixedScale;

namespace {

const QColor kMarker(200, 30, 160);

// A scanned site plan at 10 pixels per metre: lawn, two roads, buildings,
// trees, a 10 m grid and a marker 10 m east of the plan's origin, which
// lies at the picture's pixel (600, 400).
QImage SitePlan()
{
    QImage plan(1200, 800, QImage::Format_RGB32);
    plan.fill(QColor(226, 236, 214));
    QPainter p(&plan);
    p.setPen(QPen(QColor(200, 210, 190), 1));
    for (int x = 0; x <= 1200; x += 100)
        p.drawLine(x, 0, x, 800);
    for (int y = 0; y <= 800; y += 100)
        p.drawLine(0, y, 1200, y);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(0, 520, 1200, 90);   // the street
    p.drawRect(880, 0, 70, 520);    // the access road
    p.setBrush(QColor(180, 160, 130));
    p.setPen(QPen(QColor(90, 70, 50), 3));
    p.drawRect(120, 140, 300, 220);  // the hall
    p.drawRect(980, 120, 160, 300);  // the office block
    p.setBrush(QColor(70, 140, 70));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i)
        p.drawEllipse(QPoint(80 + i * 140, 680), 28, 28);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(600, 380, 600, 420);  // the plan's origin
    p.drawLine(580, 400, 620, 400);
    p.setPen(Qt::NoPen);
    p.setBrush(kMarker);
    p.drawRect(690, 390, 20, 20);
    // A 40 px border of the scan that the margins cut away.
    p.setBrush(Qt::black);
    p.drawRect(0, 0, 1200, 40);
    p.drawRect(0, 760, 1200, 40);
    return plan;
}

// A photograph of the neighbouring building: sky, wall, windows.
QImage Photo()
{
    QImage photo(480, 320, QImage::Format_RGB32);
    QPainter p(&photo);
    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0, QColor(90, 140, 210));
    sky.setColorAt(1, QColor(200, 225, 250));
    p.fillRect(0, 0, 480, 200, sky);
    p.fillRect(0, 200, 480, 120, QColor(120, 150, 90));
    p.fillRect(100, 90, 280, 190, QColor(210, 180, 140));
    p.setBrush(QColor(60, 80, 110));
    for (int i = 0; i < 4; ++i)
        p.drawRect(125 + i * 65, 130, 40, 50);
    p.fillRect(215, 210, 50, 70, QColor(100, 60, 30));
    return photo;
}

// The drawing of the crane pad, 15 m x 10 m at 20 pixels per metre.
QImage PadDrawing()
{
    QImage pad(300, 200, QImage::Format_RGB32);
    pad.fill(Qt::white);
    QPainter p(&pad);
    p.setPen(QPen(QColor(0, 0, 160), 4));
    p.drawRect(2, 2, 296, 196);
    p.setPen(QPen(QColor(0, 0, 160), 2, Qt::DashLine));
    p.drawLine(0, 100, 300, 100);
    p.drawLine(150, 0, 150, 200);
    p.setBrush(QColor(255, 170, 0));
    p.setPen(Qt::NoPen);
    for (QPoint c : {QPoint(40, 40), QPoint(260, 40), QPoint(40, 160), QPoint(260, 160)})
        p.drawRect(c.x() - 20, c.y() - 20, 40, 40);
    return pad;
}

// The pixel box of a picture in the top view: x and the plan's second
// coordinate (z) both run with the zoom.
void DrawPicture(const cImage& image, TCanvas& canvas, const IDrawLayer& draw)
{
    const int left = draw.WorldToPixelX(image.GetP1X());
    const int right = draw.WorldToPixelX(image.GetP2X());
    const int top = draw.WorldToPixelZ(image.GetP1Y());
    const int bottom = draw.WorldToPixelZ(image.GetP2Y());
    image.Draw(&canvas, left, top, right, bottom, draw.GetZoom());
    canvas.Pen().SetColor(0x808080);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    canvas.Rectangle(left, top, right, bottom);
}

TEST(TopViewPictures, AGroundPlanAndTwoPicturesInTheTopView)
{
    QTemporaryDir dir;
    cImageStorage store;
    ASSERT_TRUE(store.Add(QStringLiteral("groundplan"), SitePlan()));
    ASSERT_TRUE(store.Add(QStringLiteral("Image0"), Photo()));
    ASSERT_TRUE(store.Add(QStringLiteral("Image1"), PadDrawing()));

    cBackgroundPicture background(&store, dir.filePath(QStringLiteral("user/")), dir.filePath(QStringLiteral("common/")));
    background.SetTopVisible(true);
    background.SetGroundPlanCenter({600, 400});
    background.SetDistanceFactor(10.0);
    background.SetGroundPlanMargins({0, 40, 0, 40});

    cImage photo(&store, 1);
    photo.SetStorageName(QStringLiteral("Image0"));
    photo.SetP1(-55.0, -38.0);
    photo.SetP2(-25.0, -8.0);  // a square box: the photo fits its width
    cImage pad(&store, 1);
    pad.SetStorageName(QStringLiteral("Image1"));
    pad.SetUseDimensioning(true);
    pad.SetFactor(20.0);
    pad.SetP1(-20.0, 0.0);
    pad.SetP2(-5.0, 10.0);

    const FixedScale scale(8.0);
    QImage view(1000, 700, QImage::Format_RGB32);
    view.fill(Qt::white);
    {
        QPainter painter(&view);
        painter.translate(500, 350);  // the plan's origin in the middle of the view
        TCanvas canvas(&painter);
        background.DrawGroundPlan(&canvas, scale, 0.0, 0.0);
        DrawPicture(photo, canvas, scale);
        DrawPicture(pad, canvas, scale);
    }
    const QString file = testsupport::OutputDir() + QStringLiteral("/site_top_view_pictures.png");
    ASSERT_TRUE(view.save(file));

    // The marker 10 m east of the origin, at 8 pixels per metre.
    EXPECT_EQ(view.pixelColor(500 + 80, 350), kMarker);
    // The cut border: the ground plan ends 36 m north and south (pixel 32 of 800 away).
    EXPECT_NE(view.pixelColor(500, 350 - 8 * 36 + 2), QColor(Qt::black));
    EXPECT_EQ(view.pixelColor(500, 350 - 8 * 36 - 2), QColor(Qt::white));
    // The photo fills its box's width (240 px) and 160 px of its height, centred.
    const int photoTop = 350 - 8 * 38 + (240 - 160) / 2;
    EXPECT_EQ(view.pixelColor(190, photoTop - 6), QColor(226, 236, 214));  // the lawn above it
    const QColor sky = view.pixelColor(190, photoTop + 1);                 // the top of its sky
    EXPECT_GT(sky.blue(), sky.red() + 80);
    // The pad: 15 m x 10 m from its corner (-20, 0), its orange pads inside.
    const int padLeft = 500 - 8 * 20;
    const int padTop = 350;
    EXPECT_EQ(view.pixelColor(padLeft + 16, padTop + 16), QColor(255, 170, 0));
    EXPECT_EQ(view.pixelColor(padLeft + 8 * 15 - 16, padTop + 8 * 10 - 16), QColor(255, 170, 0));
}

} // namespace
