// The 2D views of a printed page: fitted to what they show, so that a tall
// page is not mostly sky, at one scale on the three-view page, and with
// ruler labels that neither run into each other nor past their bands.
#include "PrintTestSupport.h"

#include "app/AppTestSetup.h"
#include "app/cApp.h"
#include "core/NumberText.h"

#include "planner/PlanViewDrawing.h"
#include "planner/PrintedViewFit.h"
#include "site/DrawTestSupport.h"

#include <QColor>
#include <QRect>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

using velmarond::PlanViewDrawing;
using velmarond::PrintContent;
using velmarond::ViewContent;

class PrintedViewsTest : public printtest::PrintTest
{
protected:
    // The box of the page's coloured pixels (the cranes; grid, rulers and
    // texts are black, grey or pale) inside the image area.
    static QRect ColouredBox(const QImage& page, const TRect& area)
    {
        QRect box;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x) {
                const QColor c = QColor::fromRgb(page.pixel(x, y));
                if (c.saturation() > 100 && c.value() > 60)
                    box |= QRect(x, y, 1, 1);
            }
        return box;
    }
};

// One crane at the origin on a portrait page: the front view shows it as
// large as the image area holds, not as a strip along the bottom of a view
// the window's grid dimension makes three times as high as it is wide.
TEST_F(PrintedViewsTest, APortraitFrontViewIsFittedToItsContent)
{
    AddSampleCranes(1);
    window.controls.Content = PrintContent::FrontView;
    window.controls.Portrait = true;
    window.controls.Paper = velmarond::PrintPaper::A4(true);
    ASSERT_EQ(plan->PrintJob(3, plan->PrintPage.get(), QString()), velmarond::PrintJobResult::Done);
    const TRect area = plan->PrintPage->ImageRect;
    const QRect crane = ColouredBox(window.clipboard, area);
    ASSERT_FALSE(crane.isEmpty());
    window.clipboard.save(testsupport::OutputDir() + QStringLiteral("/print-portrait-front.png"));
    // Nothing cut: the crane stays clear of the area's edges.
    EXPECT_GT(crane.left(), area.Left);
    EXPECT_GT(crane.top(), area.Top);
    EXPECT_LT(crane.right(), area.Right - 1);
    EXPECT_LT(crane.bottom(), area.Bottom - 1);
    // It takes most of the width or most of the height; the ruler bands
    // take some 2 % of either.
    const double across = double(crane.width()) / area.Width();
    const double down = double(crane.height()) / area.Height();
    EXPECT_GT(std::max(across, down), 0.8) << across << " across, " << down << " down";
    // Centred across.
    EXPECT_NEAR(crane.center().x(), (area.Left + area.Right) / 2, 0.1 * area.Width());
}

// Each printed view of the sample plan in a quarter of a page, on the
// recording canvas: no two ruler labels share a pixel, none runs past its
// band's ends, each ruler keeps some, and the origin's names the unit.
TEST_F(PrintedViewsTest, PrintedRulerLabelsNeitherOverlapNorRunPastTheirBands)
{
    QTemporaryDir appDir;
    cApp* app = cApp::CreateInstance(AppTestSetup(appDir.path()));
    const auto freeApp = qScopeGuard([] { cApp::FreeInstance(); });
    const QString origin = FormatFloat(QStringLiteral("0.0"), 0.0) + app->GetLengthUnitText();
    ASSERT_FALSE(app->GetLengthUnitText().isEmpty());
    BuildSamplePlan();
    PlanViewDrawing views(*plan);
    const TRect rect(0, 0, 400, 500);
    for (int view : {0, 1, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "view " << view);
        const std::optional<ViewContent> fit = views.MeasureContent(view);
        ASSERT_TRUE(fit);
        TRecordingCanvas canvas(6, 13, 600);
        views.DrawView(&canvas, view, rect, &*fit);
        const QList<TCanvasCall> origins = canvas.Calls(QStringLiteral("SetViewportOrigin"));
        ASSERT_FALSE(origins.isEmpty());
        const int x0 = origins.last().Coords[0];
        const int y0 = origins.last().Coords[1];
        const std::vector<drawtest::LabelBox> labels = drawtest::RulerLabelBoxes(canvas);
        EXPECT_EQ(drawtest::OverlappingLabels(labels), QStringList());
        int vertical = 0;
        int unitLabels = 0;
        for (const drawtest::LabelBox& label : labels) {
            vertical += label.vertical;
            unitLabels += label.text == origin;
            const TRect& b = label.box;
            EXPECT_TRUE(b.Left >= -x0 && b.Top >= -y0 && b.Right <= 400 - x0 && b.Bottom <= 500 - y0)
                << label.text.toStdString() << " " << b.Left << "," << b.Top << "," << b.Right << "," << b.Bottom
                << " origin " << x0 << "," << y0;
        }
        EXPECT_EQ(unitLabels, 2);
        EXPECT_GE(vertical, 3);
        EXPECT_GE(int(labels.size()) - vertical, 3);
    }
}

// The printed scale: nine tenths of the room for the limiting side, the
// window's scale without a size, never ten times the window's; views side
// by side share the largest size; the grid on round steps.
TEST(PrintedViewFit, TheScaleFitsTheContentAndViewsShareIt)
{
    const auto content = [](double width, double height) {
        ViewContent c;
        c.right = c.fitWidth = width;
        c.bottom = c.fitHeight = height;
        return c;
    };
    const struct { const char* name; ViewContent content; double zoom; } cases[] = {
        {"wide: the width limits", content(90.0, 10.0), 9.0},
        {"tall: the height limits", content(10.0, 60.0), 4.5},
        {"a point: the window's", content(0.0, 0.0), 2.0},
        {"a flat object: its width", content(45.0, 0.0), 18.0},
        {"tiny: ten times the window's", content(0.5, 0.5), 20.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(velmarond::PrintedViewZoom(c.content, 900.0, 300.0, 2.0), c.zoom) << c.name;

    std::vector<std::optional<ViewContent>> views = {content(70.0, 25.0), std::nullopt, content(20.0, 40.0)};
    velmarond::PrintAtOneScale(views);
    EXPECT_FALSE(views[1]);
    for (size_t i : {size_t(0), size_t(2)}) {
        EXPECT_EQ(views[i]->fitWidth, 70.0);
        EXPECT_EQ(views[i]->fitHeight, 40.0);
    }
    EXPECT_EQ(views[2]->right, 20.0);  // each keeps its own place

    // The grid: ten round steps either side.
    const struct { double halfWidth, unit, grid; } grids[] = {
        {8.5, 1.0, 10.0}, {10.0, 1.0, 10.0}, {35.0, 1.0, 50.0}, {0.7, 1.0, 1.0}, {130.0, 1.0, 200.0},
        {30.0, 3.28084, 10.0 * 3.28084}};
    for (const auto& g : grids)
        EXPECT_NEAR(velmarond::PrintedHalfWidth(g.halfWidth, g.unit), g.grid, 1e-9) << g.halfWidth;
}

} // namespace
