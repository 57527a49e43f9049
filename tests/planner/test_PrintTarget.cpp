// The print target's geometry: page size and scale of each mode, the logo
// box and the image area in both orientations, the PDF paper and the
// clipboard bitmap, and the requests that give no page at all.
#include <gtest/gtest.h>

#include "planner/PrintTarget.h"
#include "planner/cPrintPage.h"

namespace {

using velmarond::PreparePrintGeometry;
using velmarond::PrintPaper;
using velmarond::PrintTarget;
using velmarond::PrintTargetRequest;

struct GeometryCase
{
    // Becomes the last part of the generated test's name, so it must be unique among the rows and
    // hold only letters, digits and underscores.
    const char* name;
    // 0 is the preview, 1 the printer, 2 the PDF and 3 the clipboard. Modes 1 and 2 share the
    // paper's full pixel size and the whole-number scale.
    int mode;
    bool portrait;
    bool logo, project, details;
    double scale, width, height;
    // Edges in the order left, top, right, bottom. Without a logo its box collapses but keeps its
    // place: in landscape it has no height and the image area still ends at 5866, and in portrait
    // it has no width.
    TRect logoRect, imageRect;
    QSize bitmap;
};

class PrintGeometry : public ::testing::TestWithParam<GeometryCase>
{
};

TEST_P(PrintGeometry, SetsThePageFields)
{
    const GeometryCase c = GetParam();
    cPrintPage page(nullptr);
    page.Logo = c.logo;
    page.Project = c.project;
    page.DetailsShown = c.details;
    // The preview size goes along in every row, but only the mode 0 row takes its page size from
    // it.
    const PrintTarget target =
        PreparePrintGeometry({c.mode, PrintPaper::A4(c.portrait), QSize(268, 380), c.portrait}, page);
    ASSERT_TRUE(target.Valid);
    // Allows only a few units in the last place, which is why the rows spell out quotients such as
    // 268.0 / 210 instead of rounded decimals.
    EXPECT_DOUBLE_EQ(page.Scale, c.scale);
    EXPECT_DOUBLE_EQ(page.PageWidth, c.width);
    EXPECT_DOUBLE_EQ(page.PageHeight, c.height);
    EXPECT_EQ(page.LogoRect, c.logoRect);
    EXPECT_EQ(page.ImageRect, c.imageRect);
    // The bitmap has whole pixels while the page keeps its fraction: the portrait clipboard page
    // is 4960 / 7016 * 1600 = 1131.1 wide and its bitmap 1131.
    EXPECT_EQ(target.BitmapSize, c.bitmap);
    // Both products are cut, not rounded: at scale 23 a column is 1150 and a row 103, from 103.5;
    // in the preview, at about 1.276, they are 63 and 5.
    EXPECT_EQ(page.ColumnWidth, int(50.0 * c.scale));
    EXPECT_EQ(page.RowHeight, int(4.5 * c.scale));
}

// 4960 px over 210 mm scale 23, not 23.6; the preview and the clipboard take
// the exact quotient.
INSTANTIATE_TEST_SUITE_P(
    Printing, PrintGeometry,
    ::testing::Values(
        GeometryCase{"printer_portrait", 1, true, true, true, true, 23, 4960, 7016,
                     {4180, 230, 4730, 642}, {230, 1332, 4730, 6786}, {4960, 7016}},
        GeometryCase{"printer_landscape", 1, false, true, true, true, 23, 7016, 4960,
                     {5866, 230, 6786, 920}, {230, 642, 5866, 4730}, {7016, 4960}},
        GeometryCase{"landscape_no_logo", 2, false, false, false, true, 23, 7016, 4960,
                     {5866, 230, 6786, 230}, {230, 368, 5866, 4730}, {7016, 4960}},
        GeometryCase{"portrait_bare", 2, true, false, false, false, 23, 4960, 7016,
                     {4730, 230, 4730, 368}, {230, 368, 4730, 6786}, {4960, 7016}},
        GeometryCase{"portrait_logo_alone", 1, true, true, false, false, 23, 4960, 7016,
                     {4180, 230, 4730, 642}, {230, 368, 4730, 6786}, {4960, 7016}},
        GeometryCase{"preview", 0, true, true, true, false, 268.0 / 210, 268, 380,
                     {228, 12, 255, 32}, {12, 32, 255, 367}, {268, 380}},
        GeometryCase{"clipboard_portrait", 3, true, true, true, false, 4960.0 / 7016 * 1600 / 210,
                     4960.0 / 7016 * 1600, 1600, {949, 53, 1077, 149}, {53, 149, 1077, 1546}, {1131, 1600}},
        GeometryCase{"clipboard_landscape", 3, false, true, true, false, 1600.0 / 297, 1600, 4960.0 / 7016 * 1600,
                     {1330, 53, 1546, 215}, {53, 149, 1546, 1077}, {1600, 1131}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintGeometryPaper, ThePdfPaperIsThePagesOwnSize)
{
    for (bool portrait : {true, false}) {
        cPrintPage page(nullptr);
        // The preview size may stay empty in this mode. At 600 dots per inch and 72 points per
        // inch, 4960 pixels make 595.2 points and 7016 make 841.9.
        const PrintTarget target = PreparePrintGeometry({2, PrintPaper::A4(portrait), {}, portrait}, page);
        const QSizeF expected = portrait ? QSizeF(595, 842) : QSizeF(842, 595);
        EXPECT_NEAR(target.PaperPoints.width(), expected.width(), 0.5) << portrait;
        EXPECT_NEAR(target.PaperPoints.height(), expected.height(), 0.5) << portrait;
        EXPECT_EQ(target.DotsPerInch, 600);
    }
    // Letter paper of a real printer keeps its size.
    cPrintPage page(nullptr);
    // At 600 dots per inch, 5100 x 6600 pixels are 8.5 x 11 inches, or 612 x 792 points. The width
    // is handed over as whole millimetres, and 216 mm is 612.3 points, so the tolerances are wider
    // than for A4.
    const PrintTarget letter = PreparePrintGeometry({2, PrintPaper{5100, 6600, 216}, {}, true}, page);
    EXPECT_NEAR(letter.PaperPoints.width(), 612, 1.0);
    EXPECT_NEAR(letter.PaperPoints.height(), 792, 1.5);
}

TEST(PrintGeometryPaper, NoPaperOrNoPreviewGivesNoPage)
{
    const PrintTargetRequest requests[] = {
        {0, PrintPaper::A4(true), QSize(0, 380), true},  // an empty preview
        {0, PrintPaper::A4(true), QSize(268, 0), true},
        {1, PrintPaper{4960, 7016, 0}, {}, true},        // no millimetres
        {3, PrintPaper{0, 0, 210}, {}, true},            // no pixels
        {7, PrintPaper::A4(true), {}, true},             // no such mode
    };
    for (const PrintTargetRequest& request : requests) {
        cPrintPage page(nullptr);
        // A marker value: a refused request has to leave the page's scale as it was, so a scale
        // written before the request is turned down would show here.
        page.Scale = 5.0;
        EXPECT_FALSE(PreparePrintGeometry(request, page).Valid);
        EXPECT_EQ(page.Scale, 5.0);
    }
}

} // namespace
