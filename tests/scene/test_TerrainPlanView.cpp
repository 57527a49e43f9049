// The terrain in the 2D plan views, checked by the calls it leaves on the
// recording canvas.
#include <gtest/gtest.h>

#include "core/DegreeMath.h"
#include "platform/TRecordingCanvas.h"
#include "scene/IDrawLayer.h"
#include "scene/TerrainPlanView.h"
#include "scene/cGLParam.h"
#include "scene/cTerrain.h"

#include <QStringList>
#include <string>

namespace {

class FixedScale : public IDrawLayer
{
public:
    double GetZoom() const override { return zoom; }
    int WorldToPixelX(double length) const override { return velmarond::TruncToInt(length * zoom); }
    int WorldToPixelZ(double length) const override { return velmarond::TruncToInt(length * zoom); }
    int WorldToPixelY(double length) const override { return velmarond::TruncToInt(-length * zoom); }
    int PrepareLabelFont(TCanvas*) override { return labels; }
    double zoom = 10.0;
    int labels = 0;
};

class PlanViewTest : public ::testing::Test
{
protected:
    PlanViewTest()
    {
        terrain.SetLineColor(0x000080);
        terrain.SetFillColor(0x50100A);
    }
    QStringList Draw(int view, int pass, double angle = 0.0)
    {
        canvas.Clear();
        terrain.Draw2D(&scale, &canvas, view, TRect(0, -200, 400, 100), angle, pass);
        return canvas.Log();
    }
    // The calls as one text, for readable failures.
    std::string Drawn(int view, int pass, double angle = 0.0)
    {
        return Draw(view, pass, angle).join(QStringLiteral(" ")).toStdString();
    }
    void Profile(int type, double height1, double length1, double length2)
    {
        terrain.SetType(type);
        terrain.SetHeight1(height1);
        terrain.SetLength1(length1);
        terrain.SetLength2(length2);
    }
    cGLParam param;
    cTerrain terrain{&param};
    FixedScale scale;
    TRecordingCanvas canvas;
};

TEST_F(PlanViewTest, NothingForNoTerrainTheTopViewOfLevelGroundAndOtherViews)
{
    Profile(0, 0, 0, 0);
    for (const int view : {0, 1, 2, 4})
        EXPECT_TRUE(Draw(view, 0, 45).isEmpty());
    Profile(1, 0, 0, 0);
    EXPECT_TRUE(Draw(1, 2).isEmpty());
    Profile(2, 2, 5, 5);
    EXPECT_TRUE(Draw(3, 0).isEmpty());
    terrain.SetType(9);
    EXPECT_TRUE(Draw(0, 0).isEmpty());
}

TEST_F(PlanViewTest, LevelGroundFillsBelowHeightZeroInEveryPass)
{
    Profile(1, 0, 0, 0);
    for (const int view : {0, 2, 4})
        for (const int pass : {0, 1})
            EXPECT_EQ(Drawn(view, pass, 30), "Polygon(0,100,0,0,400,0,400,100,0,100)");
    const TCanvasCall call = canvas.Calls().front();
    EXPECT_EQ(call.Pen.Color(), 0x000080);
    EXPECT_EQ(call.Pen.Width(), 1);
    EXPECT_EQ(call.Brush.Color(), 0x50100A);
    // Pen and brush are left black and white.
    EXPECT_EQ(canvas.Pen().Color(), 0);
    EXPECT_EQ(canvas.Brush().Color(), 0xFFFFFF);
}

TEST_F(PlanViewTest, LabelStripsNarrowTheDrawingArea)
{
    Profile(1, 0, 0, 0);
    scale.labels = 12;
    EXPECT_EQ(Drawn(0, 0), "Polygon(12,88,12,0,400,0,400,88,12,88)");
}

TEST_F(PlanViewTest, TopViewBreakLinesWithoutHatchingWhenTheSlopeHasNoLength)
{
    Profile(2, 2, 5, 0);
    EXPECT_EQ(Drawn(1, 2), "LineTo(50,100,50,-200) LineTo(50,100,50,-200)");
    Profile(3, 2, 5, 10);
    EXPECT_EQ(Drawn(1, 2), "LineTo(50,100,50,-200)");
}

TEST_F(PlanViewTest, TopViewHatchingAlternatesFromTheUpperEdgeOfTheSlope)
{
    Profile(2, 2, 5, 6);  // slope 50..110 px, step 6 x 10 / 6 = 10
    const QStringList log = Draw(1, 2);
    ASSERT_EQ(log.size(), 2 + 31);  // y = -200, -190, ... 100
    EXPECT_EQ(log[2], "LineTo(50,-200,110,-200)");
    EXPECT_EQ(log[3], "LineTo(80,-190,50,-190)");  // short, hangs from b1 (falling slope)
    EXPECT_EQ(log[32], "LineTo(50,100,110,100)");
    Profile(4, 2, 5, 6);  // rising: short lines hang from b2
    EXPECT_EQ(Draw(1, 2)[3], "LineTo(80,-190,110,-190)");
}

TEST_F(PlanViewTest, HatchingStepIsAtLeastFivePixels)
{
    scale.zoom = 2;
    Profile(4, 2, 5, 12);  // 12 x 2 / 6 = 4: raised to 5
    const QStringList log = Draw(1, 2);
    EXPECT_EQ(log.size(), 2 + 61);  // 300 px / 5 + 1
    EXPECT_EQ(log[3], "LineTo(22,-195,34,-195)");
}

TEST_F(PlanViewTest, DamAndHollowHatchBothSlopes)
{
    Profile(6, 2, 5, 6);
    terrain.SetLength3(4);
    terrain.SetLength4(8);  // b3 = 15, b4 = 23
    QStringList log = Draw(1, 2);
    ASSERT_GE(log.size(), 8);
    EXPECT_EQ(log.mid(0, 4), QStringList({"LineTo(50,100,50,-200)", "LineTo(110,100,110,-200)",
                                          "LineTo(150,100,150,-200)", "LineTo(230,100,230,-200)"}));
    EXPECT_EQ(log.mid(4, 4), QStringList({"LineTo(50,-200,110,-200)", "LineTo(150,-200,230,-200)",
                                          "LineTo(80,-190,110,-190)", "LineTo(190,-190,150,-190)"}));
    terrain.SetType(7);
    log = Draw(1, 2);
    EXPECT_EQ(log.mid(6, 2), QStringList({"LineTo(80,-190,50,-190)", "LineTo(190,-190,230,-190)"}));
}

TEST_F(PlanViewTest, FrontViewSectionAndNoFace)
{
    Profile(3, 2, 5, 0);  // origin on the first level: the last lies 20 px lower
    const std::string expected = "Polygon(0,0,50,0,50,20,400,20,400,100,0,100)";
    EXPECT_EQ(Drawn(0, 0), expected);
    EXPECT_EQ(Drawn(0, 1), expected);
}

TEST_F(PlanViewTest, SideViewOfAStepShowsTheFirstLevelAcrossInBothPasses)
{
    Profile(3, 2, -5, 0);  // origin on the last level: the first lies 20 px up
    const std::string expected = "Polygon(400,-20,0,-20,0,0,0,0,0,100,400,100)";
    EXPECT_EQ(Drawn(2, 0), expected);
    EXPECT_EQ(Drawn(2, 1), expected);
}

TEST_F(PlanViewTest, SideViewOfARiseShowsOneLevelPerPass)
{
    Profile(4, 2, 5, 5);  // first level at 0, last 20 px up
    // Depth D = 400: far ends at +400, near ends at -400 (cos 270 degrees is
    // a hair above 0, so the truncated near ends come out at -399). Pass 0
    // also shows the rising face.
    EXPECT_EQ(Drawn(2, 0), "Polygon(400,0,400,0,400,-20,0,-20,0,100,400,100) "
                           "Polygon(400,-20,400,0,-399,0,-399,-20)");
    EXPECT_EQ(Drawn(2, 1), "Polygon(400,0,-399,0,-399,-20,0,-20,0,100,400,100)");
}

TEST_F(PlanViewTest, FreeAngleDrawsTheVisibleSlopeFaceInPassZero)
{
    Profile(2, 2, 5, 5);
    // 200 degrees: far polygon first, then the face in the darker colour.
    QStringList log = Draw(4, 0, 200.0);
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(canvas.Calls()[1].Brush.Color(), 0x50100A - 0x28140A);
    EXPECT_EQ(canvas.Calls()[0].Brush.Color(), 0x50100A);
    // 100 degrees: far polygon, no face.
    log = Draw(4, 0, 100.0);
    EXPECT_EQ(log.size(), 1);
    // 300 degrees: near polygon, then the face; pass 1 draws the far one.
    log = Draw(4, 0, 300.0);
    EXPECT_EQ(log.size(), 2);
    const QString nearPolygon = log[0];
    EXPECT_EQ(Draw(4, 1, 300.0).size(), 1);
    EXPECT_NE(canvas.Log()[0], nearPolygon);
}

TEST_F(PlanViewTest, FaceColourBorrowsAcrossChannels)
{
    EXPECT_EQ(velmarond::SlopeFaceColor(0x50100A), 0x27FC00);
    EXPECT_EQ(velmarond::SlopeFaceColor(0xFFFFFF), 0xD7EBF5);
}

} // namespace
