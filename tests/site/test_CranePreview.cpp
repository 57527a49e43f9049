// The outline of the active crane at a new place while the crane-move tool
// is dragged: a red not-xor cross in the top view, a red line ten units up
// from the ground in the others, then the crane's own view.
#include "site/DrawTestSupport.h"

#include "crane/CraneTestSupport.h"
#include "crane/PlanTestSupport.h"
#include "crane/core/cKran.h"
#include "platform/TCanvas.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using drawtest::CoordsOf;
using drawtest::LayerAt;
using Lines = std::vector<QList<int>>;

namespace {

TEST(CranePreview, NothingWithoutAnActiveCrane)
{
    // LayerAt sets no crane here. The whole call list must be empty, so without a crane not even
    // the cross of the top view may be drawn.
    auto layer = LayerAt(5.0);
    TRecordingCanvas canvas;
    layer->DrawCranePreview(&canvas, 1, TPenMode::NotXor, {2, 3, 0}, 0.0);
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

TEST(CranePreview, ACrossInTheTopViewAndAnUprightLineInTheOthers)
{
    // Declared before the layer, because locals are destroyed in reverse order: the layer keeps a
    // bare pointer to the crane, and the crane was built from these options.
    cranetest::DefaultOptions defaults;
    cKran crane(nullptr, defaults.options);  // no crane record: its own views draw nothing
    auto layer = LayerAt(5.0);
    layer->SetCrane(&crane);
    struct Case { int view; Lines lines; };
    // At zoom 5 the place (2, 3) is pixel (10, 15). Ten units are 50 pixels, so the cross runs
    // from 10 - 50 = -40 to 60 and from 15 - 50 = -35 to 65. The upright line stands at x 10 in
    // view 2 as well and goes to -50, as up is negative.
    const Case cases[] = {{1, {{-40, 15, 60, 15}, {10, -35, 10, 65}}},
                          {0, {{10, 0, 10, -50}}},
                          {2, {{10, 0, 10, -50}}}};
    for (const Case& c : cases) {
        TRecordingCanvas canvas;
        layer->DrawCranePreview(&canvas, c.view, TPenMode::NotXor, {2, 3, 0}, 1.5);
        EXPECT_EQ(CoordsOf(canvas, QStringLiteral("LineTo")), c.lines) << c.view;
        for (const TCanvasCall& call : canvas.Calls(QStringLiteral("LineTo"))) {
            EXPECT_EQ(call.Pen.Color(), clRed);
            EXPECT_EQ(call.Pen.Width(), 1);
            EXPECT_EQ(call.Pen.Mode(), TPenMode::NotXor);
        }
    }
}

} // namespace

namespace {

// A sample crane from the crane database.
class CranePreviewOfASampleCrane : public cranetest::PlanCranesTest
{
protected:
    // Paints on its own copy of the image and returns that, so the caller's image stays as the
    // reference. Every call adds another crane, and the layer gets whichever one is active
    // afterwards.
    QImage Preview(int view, TPenMode mode, int passes, QImage image)
    {
        EXPECT_TRUE(cranes.AddCrane(1, -1));
        auto layer = LayerAt(6.0);
        layer->SetCrane(cranes.GetActiveCrane());
        QPainter painter(&image);
        // The origin goes to the middle of the top view; in the front view the ground lies 40
        // pixels above the lower edge, which leaves height for the crane.
        painter.translate(image.width() / 2, view == 1 ? image.height() / 2 : image.height() - 40);
        TCanvas canvas(&painter);
        for (int i = 0; i < passes; ++i)
            layer->DrawCranePreview(&canvas, view, mode, {2.0, view == 1 ? 3.0 : 0.0, 0.0}, 0.0);
        return image;
    }
};

TEST_F(CranePreviewOfASampleCrane, TheCraneFollowsTheCrossAndTwoNotXorPassesLeaveNoTrace)
{
    for (int view : {1, 0}) {
        QImage white(600, 400, QImage::Format_RGB32);
        white.fill(Qt::white);
        const QImage shown = Preview(view, TPenMode::Copy, 1, white);
        shown.save(testsupport::OutputDir() + QStringLiteral("/draw-crane-preview-%1.png").arg(view));
        int red = 0, other = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                red += p == qRgb(255, 0, 0);
                other += p != qRgb(255, 0, 0) && p != qRgb(255, 255, 255);
            }
        // At zoom 6 the upright line alone is 60 pixels long, so more than 30 red pixels remain
        // even where the crane covers part of it.
        EXPECT_GT(red, 30) << view;
        EXPECT_GT(other, 100) << view << ": the crane itself";

        QImage pattern(600, 400, QImage::Format_RGB32);
        for (int y = 0; y < pattern.height(); ++y)
            for (int x = 0; x < pattern.width(); ++x)
                pattern.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 128));
        // Not-xor turns a pixel d under pen p into ~(d ^ p), and the same step again gives back d.
        // The varied background shows this for many colours, not just for white.
        EXPECT_EQ(Preview(view, TPenMode::NotXor, 2, pattern), pattern) << view;
    }
}

} // namespace
