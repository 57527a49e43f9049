// The cranes of a plan in its 2D views: radii first, bodies from far to
// near, the terrain passes, the crane numbers and their circles.
#include "PlanTestSupport.h"
#include "support/TestSupport.h"

#include "core/DegreeMath.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cCranesPlanViews.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"
#include "scene/IDrawLayer.h"
#include "scene/cTerrain.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>

#include <memory>
#include <vector>

namespace {

// The drawing layer's conversions at a zoom, as the plan's views use them;
// heights from a ground line at pixel groundY (the plan moves the viewport
// origin instead).
class ZoomLayer : public IDrawLayer
{
public:
    explicit ZoomLayer(double zoom, int groundY = 0) : m_zoom(zoom), m_groundY(groundY) {}
    double GetZoom() const override { return m_zoom; }
    int WorldToPixelX(double length) const override { return velmarond::TruncToInt(length * m_zoom); }
    int WorldToPixelZ(double length) const override { return velmarond::TruncToInt(length * m_zoom); }
    int WorldToPixelY(double length) const override { return m_groundY + velmarond::TruncToInt(-length * m_zoom); }
    int PrepareLabelFont(TCanvas*) override { return 0; }

private:
    double m_zoom;
    int m_groundY;
};

constexpr TColor kRadiusFill = 0x80FFFF;

class CranePlanViews : public cranetest::PlanCranesTest
{
protected:
    // A sample crane at (x, 0, z), its radius shown in every view.
    cKran& Add(double x, double z)
    {
        EXPECT_TRUE(cranes.AddCrane(1, -1));
        cKran& crane = *cranes.GetCrane(cranes.Count() - 1);
        crane.SetOriginX(x);
        crane.SetOriginZ(z);
        crane.GetBoom()->SetRadius(6.0);
        crane.SetShowRadiusCircle(true);
        crane.SetShowRadiusCircleInViews(true);
        crane.SetRadiusCircleFillColor(kRadiusFill);
        return crane;
    }

    // The numbers in the order the view drew them.
    static QStringList Numbers(const TRecordingCanvas& canvas)
    {
        QStringList texts;
        for (const TCanvasCall& call : canvas.Calls(QStringLiteral("TextOut")))
            texts << call.Text;
        return texts;
    }

    static bool IsRadius(const TCanvasCall& call)
    {
        return call.Brush.Style() == TBrushStyle::Solid && call.Brush.Color() == kRadiusFill;
    }

    QStringList Drawn(int view, double angle, int pass = cCranesPlanViews::kAllCranes, const cTerrain* terrain = nullptr)
    {
        TRecordingCanvas canvas;
        cranes.Draw2DViews(terrain, &layer, &canvas, view, angle, pass);
        last = canvas.Calls();
        return Numbers(canvas);
    }

    ZoomLayer layer{4.0};
    QList<TCanvasCall> last;
};

TEST_F(CranePlanViews, NothingIsDrawnWithoutAPlanWindow)
{
    Add(0, 0);
    Add(20, 0);
    cranes.SetOwnerForm(nullptr);
    for (int view : {0, 1, 2, 4}) {
        Drawn(view, 0.0);
        EXPECT_TRUE(last.isEmpty()) << view;
    }
}

TEST_F(CranePlanViews, TheNearerCraneIsDrawnOverTheFartherOne)
{
    Add(0, 10);   // number 1, nearer in the front view
    Add(30, 5);   // number 2
    EXPECT_EQ(Drawn(0, 0.0), (QStringList{"2", "1"}));
    // Turned half round, the other crane is the nearer one.
    EXPECT_EQ(Drawn(4, 180.0), (QStringList{"1", "2"}));
    // The top view keeps the list order.
    EXPECT_EQ(Drawn(1, 0.0), (QStringList{"1", "2"}));
}

TEST_F(CranePlanViews, EveryRadiusComesBeforeTheFirstCrane)
{
    Add(0, 10);
    Add(30, 5);
    for (int view : {0, 1}) {
        Drawn(view, 0.0);
        ASSERT_GE(last.size(), 3);
        EXPECT_TRUE(IsRadius(last[0])) << view;
        EXPECT_TRUE(IsRadius(last[1])) << view;
        for (qsizetype i = 2; i < last.size(); ++i)
            EXPECT_FALSE(IsRadius(last[i])) << view << " call " << i;
    }
}

TEST_F(CranePlanViews, TheTerrainPassesSplitAtTheProfileLength)
{
    cTerrain terrain(&view);
    terrain.SetType(3);
    terrain.SetLength1(20.0);
    ASSERT_EQ(terrain.GetProfileLength(90.0), 20.0);
    // In the left view depth runs against x: the crane at x 30 is farthest.
    Add(10, 0);
    Add(20, 0);
    Add(30, 0);
    struct Case
    {
        double angle;
        int pass;
        QStringList numbers;
    };
    const Case cases[] = {
        {90.0, 1, {"2", "1"}},  {90.0, 0, {"3"}},       {270.0, 1, {"3"}},
        {270.0, 0, {"1", "2"}}, {90.0, 2, {"3", "2", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " pass " << c.pass);
        EXPECT_EQ(Drawn(2, c.angle, c.pass, &terrain), c.numbers);
    }
    // Pass 2 is every crane, whatever the terrain.
    EXPECT_EQ(Drawn(0, 0.0, 2, &terrain), Drawn(0, 0.0, 2, nullptr));
}

TEST_F(CranePlanViews, NumbersShowFromTwoCranesOn)
{
    Add(0, 0);
    EXPECT_TRUE(Drawn(1, 0.0).isEmpty());
    EXPECT_TRUE(Drawn(0, 0.0).isEmpty());
    Add(20, 0);
    Add(40, 0);
    EXPECT_EQ(Drawn(1, 0.0), (QStringList{"1", "2", "3"}));
    // Hidden cranes count but show nothing, not even their radius.
    cranes.SetCraneVisible(0, false);
    cranes.SetCraneVisible(1, false);
    for (int view : {0, 1}) {
        EXPECT_EQ(Drawn(view, 0.0), QStringList{"3"}) << view;
        int radii = 0;
        for (const TCanvasCall& call : last)
            radii += IsRadius(call) ? 1 : 0;
        EXPECT_EQ(radii, 1) << view;
    }
    cranes.SetShowNumbers(false);
    EXPECT_TRUE(Drawn(1, 0.0).isEmpty());
}

TEST_F(CranePlanViews, TheNumberSitsAboveTheOutriggersInTheHorizontalViews)
{
    cKran& crane = Add(5, 0);
    Add(40, 0);
    crane.SetOriginY(2.0);
    crane.GetOutriggerbase()->SetYOffset(0.5);
    Drawn(0, 0.0);
    // y = T(−(2 + 0.5) × 4) − 8 = −18; the text 13 high centred on it.
    const TCanvasCall& number = [&]() -> const TCanvasCall& {
        for (const TCanvasCall& call : last)
            if (call.Name == QLatin1String("TextOut") && call.Text == QLatin1String("1"))
                return call;
        return last.front();
    }();
    ASSERT_EQ(number.Text, QStringLiteral("1"));
    EXPECT_EQ(number.Coords, (QList<int>{20 - 3, -18 - 6}));
}

// Lines across the page under the cranes, so that the fill shows whether
// it lets them through.
void PaintSiteLines(TCanvas& canvas, int width, int height)
{
    canvas.Pen().SetColor(clGray);
    for (int x = 0; x < width; x += 24) {
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, height);
    }
}

// The top and front views of two sample cranes with overlapping radii, on a
// PDF page and in a picture: translucent on the page, not-xor in the picture.
TEST_F(CranePlanViews, APlanViewOnAPdfPageAndInAPicture)
{
    Add(25, 30).GetBoom()->SetRadius(14.0);
    cKran& second = Add(50, 38);
    second.GetBoom()->SetRadius(11.0);
    second.SetRadiusCircleFillColor(0xFFC080);
    second.SetShowSuperstructureCircle(true);
    ZoomLayer plan(8.0);
    const auto draw = [&](TCanvas& canvas) {
        PaintSiteLines(canvas, 640, 900);
        cranes.Draw2DViews(nullptr, &plan, &canvas, 1, 0.0, 2);
        // The front view below, its ground line at y 880.
        canvas.Pen().SetColor(clBlack);
        canvas.MoveTo(0, 880);
        canvas.LineTo(640, 880);
        ZoomLayer front(8.0, 880);
        cranes.Draw2DViews(nullptr, &front, &canvas, 0, 0.0, 2);
    };
    const QString pdfPath = testsupport::OutputDir() + QStringLiteral("/plan-view.pdf");
    {
        QPdfWriter pdf(pdfPath);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(96);
        TCanvas canvas(&pdf);
        ASSERT_TRUE(canvas.IsActive());
        draw(canvas);
    }
    QImage image(640, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TCanvas canvas(&image);
        draw(canvas);
    }
    EXPECT_TRUE(image.save(testsupport::OutputDir() + QStringLiteral("/plan-view.png")));
    // On white the not-xor fill shows its own colour: inside the first
    // crane's radius, away from the cranes.
    EXPECT_EQ(image.pixel(100, 236), velmarond::ToQColor(kRadiusFill).rgb());
    QFile file(pdfPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("/ca 0.5"));
}

TEST(CraneNumber, OneAndTwoDigitNumbersGetTheSameCircle)
{
    struct Case
    {
        bool active;
        int index;
        TColor fill;
        QString text;
        int textX;
    };
    // "99" is 12 wide on the recording canvas, a text 13 high: r = 6.
    const Case cases[] = {
        {true, 0, clLime, QStringLiteral("1"), 97},
        {false, 8, clWhite, QStringLiteral("9"), 97},
        {false, 9, clWhite, QStringLiteral("10"), 94},
        {true, 41, clLime, QStringLiteral("42"), 94},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TRecordingCanvas canvas;
        canvas.Pen().SetWidth(3);
        canvas.Pen().SetColor(clRed);
        canvas.Brush().SetColor(clNavy);
        canvas.Font().SetSize(12);
        const TPen pen = canvas.Pen();
        const TBrush brush = canvas.Brush();
        const TFont font = canvas.Font();
        cCranes::DrawCraneNumber(c.active, &canvas, c.index, 100.5, 50.5, true);
        ASSERT_EQ(canvas.Calls().size(), 2);
        const TCanvasCall& circle = canvas.Calls()[0];
        EXPECT_EQ(circle.ToString(), QStringLiteral("Ellipse(94,44,106,56)"));
        EXPECT_EQ(circle.Brush.Color(), c.fill);
        EXPECT_EQ(circle.Pen.Color(), clBlack);
        EXPECT_EQ(circle.Pen.Width(), 1);
        const TCanvasCall& text = canvas.Calls()[1];
        EXPECT_EQ(text.Text, c.text);
        EXPECT_EQ(text.Coords, (QList<int>{c.textX, 44}));
        EXPECT_EQ(text.Font.Size(), 8);
        EXPECT_EQ(text.Font.Style(), TFontStyles(TFontStyle::Bold));
        EXPECT_EQ(text.Brush.Style(), TBrushStyle::Clear);
        EXPECT_EQ(canvas.Pen(), pen);
        EXPECT_EQ(canvas.Brush(), brush);
        EXPECT_EQ(canvas.Font(), font);
    }
    // Without the small font the size stays.
    TRecordingCanvas canvas;
    canvas.Font().SetSize(12);
    cCranes::DrawCraneNumber(false, &canvas, 0, 10, 10, false);
    EXPECT_EQ(canvas.Calls("TextOut").front().Font.Size(), 12);
}

TEST(CraneDepthOrder, CranesOfEqualDepthKeepTheirListOrder)
{
    cranetest::DefaultOptions defaults;
    std::vector<std::unique_ptr<cKran>> cranes;
    // Forty cranes on four lines of depth, in mixed order.
    for (int i = 0; i < 40; ++i) {
        auto crane = std::make_unique<cKran>(nullptr, defaults.options);
        crane->SetOriginX(i);
        crane->SetOriginZ((i * 7) % 4);
        cranes.push_back(std::move(crane));
    }
    cranes[5]->SetVisible(false);
    const std::vector<TSortPosition> order = cCranesPlanViews(cranes, true).DepthOrder(0.0);
    ASSERT_EQ(order.size(), 39u);
    for (size_t k = 1; k < order.size(); ++k) {
        const TSortPosition& a = order[k - 1];
        const TSortPosition& b = order[k];
        EXPECT_LE(a.Depth, b.Depth);
        if (a.Depth == b.Depth) {
            EXPECT_LT(a.Index, b.Index);
        }
        EXPECT_NE(b.Index, 5);
    }
    EXPECT_EQ(order.front().Index, 0);
    EXPECT_EQ(order.front().X, 0.0);
}

} // namespace
