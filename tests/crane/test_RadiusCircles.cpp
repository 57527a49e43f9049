// The working radius of a crane in the plan's 2D views: the shapes per view
// and switch on the recording canvas, the not-xor fill on a picture that a
// second drawing restores, and the translucent fill of a PDF page.
#include "CraneTestSupport.h"
#include "DrawingTestSupport.h"
#include "support/TestSupport.h"

#include "core/cColor.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranRadiusCircles.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace {

// TColor holds blue in its high byte, so 0x80FFFF is blue 0x80 with full green and full red.
constexpr TColor kFill = 0x80FFFF;  // light yellow

class RadiusCircles : public ::testing::Test
{
protected:
    // The free radius 4 differs from the working radius 10.5, so the two circles cannot be
    // mistaken for each other in a log. All three switches start off, and each test turns on the
    // ones it needs.
    void SetUp() override
    {
        crane.GetBoom()->SetRadius(10.5);
        crane.GetBoom()->SetRadiusHeight(20.0);
        crane.GetOutriggerbase()->SetYOffset(0.5);
        crane.GetOutriggerbase()->SetWheelYOffset(0.25);
        crane.SetFreeCircleRadius(4.0);
        crane.SetRadiusCircleFillColor(kFill);
        Show(false, false, false);
    }

    void Show(bool radius, bool inViews, bool free)
    {
        crane.SetShowRadiusCircle(radius);
        crane.SetShowRadiusCircleInViews(inViews);
        crane.SetShowFreeCircle(free);
    }

    // The shapes drawn at scale 2 about (100.5, 200.5), the caller's pen 3
    // pixels wide.
    QStringList Drawn(int view, TRecordingCanvas& canvas)
    {
        // Width 3 marks the caller's pen: the fill test expects 3 on a filled shape and 1 on a
        // mere outline, which tells whether the drawing kept this pen or set its own.
        canvas.Pen().SetWidth(3);
        crane.DrawRadiusCircles(&canvas, 2.0, view, 100.5, 200.5);
        return canvas.Log();
    }

    // Declared before the crane because members are built in this order and the crane's
    // initialiser already reads the options.
    cranetest::DefaultOptions defaults;
    cKran crane{nullptr, defaults.options};
};

TEST_F(RadiusCircles, EachSwitchDrawsItsShapeInItsViewsOnly)
{
    // r = 21; the rectangle from the outrigger level (1 px) up to the hook
    // ((0.5 + 0.25 + 20) × 2 = 41.5 px); the free circle fr = 8.
    const QString circle = QStringLiteral("Ellipse(79,179,121,221)");
    // Edges lose their fraction: 100.5 - 21 = 79.5 becomes 79 and 100.5 + 21 = 121.5 becomes 121.
    // Upwards is minus y, so the outrigger level is 200.5 - 1 = 199.5, drawn at 199, and the hook
    // is 200.5 - 41.5 = 159.
    const QString rectangle = QStringLiteral("Rectangle(79,199,121,159)");
    const QString free = QStringLiteral("Ellipse(92,192,108,208)");
    struct Case
    {
        bool radius, inViews, free;
        int view;
        QStringList calls;
    };
    // The radius switch and the free switch act in view 1 alone, the in-views switch in views 0, 2
    // and 4. View 3 stays empty even with all three on. Where both circles appear, the working
    // radius comes first, an order the fill test relies on.
    const Case cases[] = {
        {true, false, false, 1, {circle}},
        {true, true, true, 1, {circle, free}},
        {false, true, false, 1, {}},
        {false, false, true, 1, {free}},
        {true, false, true, 0, {}},
        {false, true, false, 0, {rectangle}},
        {false, true, true, 2, {rectangle}},
        {false, true, false, 4, {rectangle}},
        {true, true, true, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << " " << c.radius << c.inViews << c.free);
        Show(c.radius, c.inViews, c.free);
        // A new canvas for each case, since the comparison takes the whole log and earlier shapes
        // would count as extra calls.
        TRecordingCanvas canvas;
        EXPECT_EQ(Drawn(c.view, canvas), c.calls);
    }
}

TEST_F(RadiusCircles, AHiddenCraneDrawsNothing)
{
    Show(true, true, true);
    crane.SetVisible(false);
    // The views in which these switches would draw something on a visible crane; view 3 is left
    // out because it is empty anyway.
    for (int view : {0, 1, 2, 4}) {
        TRecordingCanvas canvas;
        EXPECT_TRUE(Drawn(view, canvas).isEmpty()) << view;
    }
}

TEST_F(RadiusCircles, TheFillMixesOnScreensAndShowsThroughOnPrinters)
{
    struct Case
    {
        TColor fill;
        bool raster;
        TPenMode mode;
        TColor pen;
        int penWidth;
        TBrushStyle brush;
        double opacity;
    };
    // One step from clWhite, to show that only exact white means "no fill" and that a nearly white
    // colour is still filled and mixed.
    const TColor almostWhite = 0xFFFFFE;
    // A filled shape takes a pen darkened from its fill and keeps the caller's width. White gives
    // a grey outline one pixel wide in copy mode, the same on raster and non-raster targets.
    // Without a raster target the not-xor mode gives way to copy with a reduced opacity.
    const Case cases[] = {
        {kFill, true, TPenMode::NotXor, cColor::Darken(kFill, 20), 3, TBrushStyle::Solid, 1.0},
        {kFill, false, TPenMode::Copy, cColor::Darken(kFill, 20), 3, TBrushStyle::Solid,
         cKranRadiusCircles::kPrintedFillOpacity},
        {almostWhite, true, TPenMode::NotXor, cColor::Darken(almostWhite, 20), 3, TBrushStyle::Solid, 1.0},
        {clWhite, true, TPenMode::Copy, clGray, 1, TBrushStyle::Clear, 1.0},
        {clWhite, false, TPenMode::Copy, clGray, 1, TBrushStyle::Clear, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.fill << " raster " << c.raster);
        crane.SetRadiusCircleFillColor(c.fill);
        Show(true, true, true);
        // View 1 gives the circle and view 0 the rectangle, so both shapes are held to the same
        // pen and brush. The first call is the one to look at, as the free circle follows it in
        // view 1.
        for (int view : {1, 0}) {
            TRecordingCanvas canvas;
            // Set before drawing, because the choice between mixing and opacity depends on the
            // kind of target.
            canvas.SetRasterTarget(c.raster);
            Drawn(view, canvas);
            const TCanvasCall& shape = canvas.Calls().front();
            EXPECT_EQ(shape.Pen.Mode(), c.mode);
            EXPECT_EQ(shape.Pen.Color(), c.pen);
            EXPECT_EQ(shape.Pen.Width(), c.penWidth);
            EXPECT_EQ(shape.Brush.Style(), c.brush);
            EXPECT_DOUBLE_EQ(shape.Brush.Opacity(), c.opacity);
            // With a clear brush nothing is filled, so its colour is left unchecked.
            if (c.brush == TBrushStyle::Solid)
                EXPECT_EQ(shape.Brush.Color(), c.fill);
            // What the canvas is left with: copy, clear, opaque.
            EXPECT_EQ(canvas.Pen().Mode(), TPenMode::Copy);
            // A mode, fill or opacity left behind would spill into whatever is drawn next on the
            // same canvas.
            EXPECT_EQ(canvas.Brush().Style(), TBrushStyle::Clear);
            EXPECT_DOUBLE_EQ(canvas.Brush().Opacity(), 1.0);
        }
        // The free circle is a grey outline whatever the fill.
        TRecordingCanvas canvas;
        canvas.SetRasterTarget(c.raster);
        Drawn(1, canvas);
        const TCanvasCall& free = canvas.Calls().back();
        EXPECT_EQ(free.Pen.Color(), clGray);
        EXPECT_EQ(free.Pen.Width(), 1);
        EXPECT_EQ(free.Pen.Mode(), TPenMode::Copy);
        EXPECT_EQ(free.Brush.Style(), TBrushStyle::Clear);
    }
}

TEST_F(RadiusCircles, ARadiusOfZeroIsAPointAtTheSlewingCentre)
{
    crane.GetBoom()->SetRadius(0.0);
    Show(true, true, false);
    TRecordingCanvas top;
    // Both edges fall on 100.5 and lose the half pixel, so the ellipse has no extent. The
    // rectangle below loses its width in the same way but keeps its height from 199 to 159, which
    // does not depend on the radius.
    EXPECT_EQ(Drawn(1, top), QStringList{QStringLiteral("Ellipse(100,200,100,200)")});
    TRecordingCanvas front;
    EXPECT_EQ(Drawn(0, front), QStringList{QStringLiteral("Rectangle(100,199,100,159)")});
}

// Something of every colour below the circles, so that the mixing shows.
void PaintSite(TCanvas& canvas, int width, int height)
{
    canvas.Pen().SetWidth(1);
    // The modulo keeps red and blue within 0 to 255 on pictures wider than 256: at x = 256 they
    // start again at 0 and 255.
    for (int x = 0; x < width; x += 16) {
        canvas.Pen().SetColor(cColor::FromRGB(x % 256, 128, 255 - x % 256));
        canvas.MoveTo(x, 0);
        canvas.LineTo(width - x, height);
    }
    canvas.Brush().SetColor(clNavy);
    canvas.Rectangle(40, 40, 140, 90);
}

TEST_F(RadiusCircles, NotXorTwiceGivesThePictureBack)
{
    // The free circle stays off because it is drawn in copy mode, which a second drawing would not
    // undo. The fill must not be white for the same reason.
    Show(true, true, false);
    crane.SetRadiusCircleFillColor(0x40C0FF);
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    ASSERT_TRUE(canvas.SupportsNotXor());
    PaintSite(canvas, image.width(), image.height());
    // A copy with pixels of its own, untouched by what the canvas paints afterwards.
    const QImage before = image.copy();
    for (int view : {1, 0}) {
        // Both drawings need the same pen width: not-xor restores a pixel only when it is hit
        // twice with the same colour, so a wider second outline would leave marks.
        canvas.Pen().SetWidth(2);
        crane.DrawRadiusCircles(&canvas, 8.0, view, 160.0, 200.0);
        // Without this check a drawing that did nothing would also pass the comparison that
        // follows.
        EXPECT_NE(image, before) << view;
        canvas.Pen().SetWidth(2);
        crane.DrawRadiusCircles(&canvas, 8.0, view, 160.0, 200.0);
        EXPECT_EQ(image, before) << view;
    }
    // On white the fill shows its own colour.
    const QImage white = [&] {
        QImage plain(320, 240, QImage::Format_RGB32);
        plain.fill(Qt::white);
        TCanvas onWhite(&plain);
        crane.DrawRadiusCircles(&onWhite, 8.0, 1, 160.0, 120.0);
        return plain;
    }();
    // Not-xor inverts source xor target. On white, blue 0x40 xor 0xFF is 0xBF, which inverts back
    // to 0x40.
    EXPECT_EQ(white.pixel(160, 120), velmarond::ToQColor(0x40C0FF).rgb());
}

// Two cranes' overlapping radii on a PDF page over the site: the fill lets the
// lines below show through, and the overlap is darker than either circle.
TEST_F(RadiusCircles, APdfPageShowsTheFillTranslucent)
{
    const QString path = testsupport::OutputDir() + QStringLiteral("/radius-circles.pdf");
    cKran second(nullptr, defaults.options);
    // At scale 12 the radii are 126 and 96 pixels, so the circles span x 74 to 326 and 224 to 416
    // and overlap between 224 and 326.
    second.GetBoom()->SetRadius(8.0);
    second.SetRadiusCircleFillColor(0xFFC080);
    Show(true, false, true);
    {
        // The block ends the page before the file is read. The canvas is declared after the writer
        // and so is destroyed first, while its device still exists.
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A5));
        pdf.setResolution(96);
        TCanvas canvas(&pdf);
        ASSERT_TRUE(canvas.IsActive());
        EXPECT_FALSE(canvas.SupportsNotXor());
        PaintSite(canvas, 500, 400);
        crane.DrawRadiusCircles(&canvas, 12.0, 1, 200.0, 200.0);
        second.DrawRadiusCircles(&canvas, 12.0, 1, 320.0, 200.0);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The translucent fill is a constant alpha in the page's graphics state.
    EXPECT_TRUE(bytes.contains("/ca 0.5")) << "no fill opacity in the PDF";
}

} // namespace
