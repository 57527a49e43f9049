// The load in the crane's 2D side and top views, recorded: rope, slings,
// hook block and outline with their pens, the rope distance a drawing keeps,
// and the outline of each load shape by the corner its side view shows.
#include <gtest/gtest.h>

#include "DrawingTestSupport.h"

#include "LoadTestSupport.h"

#include "crane/load/LoadViewStyle.h"
#include "platform/TRecordingCanvas.h"

#include <limits>
#include <vector>

namespace {

using cranetest::Text;
using velmarond::LoadViewStyle;

constexpr double kScale = 10.0;
constexpr double kOriginX = 200.0;  // the slewing centre at height 0
constexpr double kOriginY = 300.0;
const cVector3D kRopeTop(10, 20, 0);

class LoadViews : public ::testing::Test, public cranetest::LoadOnList
{
protected:
    void SetUp() override
    {
        // A 4 x 2 x 1 box, hook centred, on a two-leg sling 3 high whose
        // legs reach the box half a unit in from either end.
        SetBody(0, 4, 2, 1);
        Rigging().SetType(1);
        load.CenterHook();  // the legs' points onto the centre line too
        Rigging().SetX1(0.5);
        Rigging().SetX2(0.5);
        Rigging().SetY1(3);
        Hook().SetHeightD(1.2);
        load.SetRopeToLoad(2);
    }

    QStringList Draw(bool topView, double slewAngle = 0, double viewAngle = 0, int craneType = 0)
    {
        canvas.Clear();
        load.Draw2D(&canvas, kScale, kOriginX, kOriginY, kRopeTop, slewAngle, viewAngle, topView, craneType, style);
        return canvas.Log();
    }

    // The calls drawn with a pen of this colour.
    QList<TCanvasCall> CallsIn(TColor color) const
    {
        QList<TCanvasCall> calls;
        for (const TCanvasCall& call : canvas.Calls()) {
            if (call.Pen.Color() == color)
                calls << call;
        }
        return calls;
    }

    LoadViewStyle style = LoadViewStyle::FromOptions(defaults.options, 0);
    TRecordingCanvas canvas;
};

const QStringList kHookAt120 = {"LineTo(300,116,300,115)", "Arc(298,116,302,120,300,116,302,118)",
                                "Polygon(298,112,302,112,302,115,298,115)"};
const QStringList kBoxAt150 = {"LineTo(320,160,280,160)", "LineTo(320,150,280,150)", "LineTo(280,150,280,160)",
                               "LineTo(320,150,320,160)"};

TEST_F(LoadViews, SideViewRopeSlingsHookBlockAndOutline)
{
    const QStringList log = Draw(false);
    // Height D 1.2 (more than the anti-two-block distance 1) above a hook
    // block 0.8 high on a rigging 3 high: the rope keeps 5.0, as in 3D.
    EXPECT_DOUBLE_EQ(load.GetRopeToLoad(), 5.0);

    // Hook over x = 200 + 10 x 10; the box's top plane at 300 - (20 - 5) x 10
    // = 150, the legs' meeting point and the block's lowest point 30 above.
    // The rope runs from the top (y 100) to the block's top (112).
    const QStringList expected = QStringList{"LineTo(300,100,300,112)", "LineTo(300,120,285,150)",
                                             "LineTo(300,120,315,150)"}
                                 + kHookAt120 + kBoxAt150;
    EXPECT_EQ(Text(log), Text(expected));

    const QList<TCanvasCall> calls = canvas.Calls();
    ASSERT_EQ(calls.size(), expected.size());
    EXPECT_EQ(calls[0].Pen.Color(), style.RopeColor);
    EXPECT_EQ(calls[0].Pen.Width(), 0) << "0.05 x 10 truncated: the thinnest pen";
    for (int i : {1, 2}) {
        EXPECT_EQ(calls[i].Pen.Color(), style.RiggingColor);
        EXPECT_EQ(calls[i].Pen.Width(), 1) << "an auxiliary line is at least a pixel wide";
    }
    for (int i = 6; i < 10; ++i) {
        EXPECT_EQ(calls[i].Pen.Color(), style.OutlineColor);
        EXPECT_EQ(calls[i].Pen.Width(), 0);
        EXPECT_EQ(calls[i].Brush.Style(), TBrushStyle::Clear);
    }
}

TEST_F(LoadViews, TopViewShowsTheOutlineAndSlingsTurnedWithLoadAndView)
{
    load.SetAngle(10);
    // Slewed by 30: the hook over (200 + 86.6, 300 - 50); the load turned by
    // its own 10 and the view's 20 degrees.
    const QStringList log = Draw(true, 30, 20);
    EXPECT_EQ(Text(log), Text({"Polyline(274,268,308,249,298,232,264,251,274,268)", "LineTo(286,250,273,257)",
                               "LineTo(286,250,299,242)"}));
    EXPECT_TRUE(CallsIn(style.RopeColor).isEmpty()) << "no rope from above";
    EXPECT_TRUE(canvas.Calls("Polygon").isEmpty()) << "no hook block from above";
    EXPECT_DOUBLE_EQ(load.GetRopeToLoad(), 5.0) << "the top view keeps the rope distance too";
}

TEST_F(LoadViews, ATwoFallHookHangsOnTwoRopes)
{
    Hook().SetStyle(1);  // a tapered block 1.0 high, falls 0.2 left and right
    Draw(false);
    const QList<TCanvasCall> ropes = CallsIn(style.RopeColor);
    ASSERT_EQ(ropes.size(), 2);
    // The taller block asks for 5.2 of rope; the block's top at y 112.
    EXPECT_DOUBLE_EQ(load.GetRopeToLoad(), 5.2);
    EXPECT_EQ(ropes[0].ToString(), "LineTo(298,100,298,112)");
    EXPECT_EQ(ropes[1].ToString(), "LineTo(302,100,302,112)");
    EXPECT_EQ(canvas.Calls("Polygon").value(0).ToString(), "Polygon(297,112,298,117,301,117,303,112)");
}

struct RopeCase
{
    double antiTwoBlock;
    int unit;
};

TEST_F(LoadViews, TheHookBlockStaysTheAntiTwoBlockDistanceBelowTheRopeTop)
{
    load.GetHook()->SetHeightD(0);
    // In feet the block (0.8 m, 2.62 ft) is taller than the switch's 2.5 ft.
    for (const RopeCase& c : {RopeCase{1.5, 0}, RopeCase{2.5, 0}, RopeCase{2.5, 1}}) {
        style.AntiTwoBlockDistance = c.antiTwoBlock;
        style.Unit = c.unit;
        load.SetRopeToLoad(0);
        Draw(false);
        const QList<TCanvasCall> rope = CallsIn(style.RopeColor);
        ASSERT_EQ(rope.size(), 1);
        const int ropePixels = rope[0].Coords[3] - rope[0].Coords[1];
        EXPECT_NEAR(ropePixels, c.antiTwoBlock * kScale, 1) << c.antiTwoBlock << " unit " << c.unit;
    }
}

struct MiniCase
{
    int unit;
    int rope;
    int traverse;
};

TEST_F(LoadViews, AMiniCraneHasThinFixedRopesWhateverTheOption)
{
    list.SetInteger("CraneType", 3);
    Rigging().SetType(4);
    Rigging().SetL1(2);
    Rigging().SetL2(1);
    style.RopeWidth = 0.5;
    // Scale 100: 0.02 gives 2 pixels, the traverse three times that; in feet
    // 0.0656 gives 6 and 19.
    for (const MiniCase& c : {MiniCase{0, 2, 6}, MiniCase{1, 6, 19}}) {
        style.Unit = c.unit;
        canvas.Clear();
        load.Draw2D(&canvas, 100.0, kOriginX, kOriginY, kRopeTop, 0, 0, false, 3, style);
        const QList<TCanvasCall> rope = CallsIn(style.RopeColor);
        const QList<TCanvasCall> rigging = CallsIn(style.RiggingColor);
        ASSERT_EQ(rope.size(), 1) << c.unit;
        ASSERT_EQ(rigging.size(), 3) << c.unit << ": the traverse and two drops";
        EXPECT_EQ(rope[0].Pen.Width(), c.rope) << c.unit;
        EXPECT_EQ(rigging[0].Pen.Width(), c.traverse) << c.unit;
        EXPECT_EQ(rigging[1].Pen.Width(), c.rope) << c.unit;
    }
}

TEST_F(LoadViews, WithoutRiggingTheHookRestsOnTheSurfaceUnderIt)
{
    // A saddle roof with the hook half-way down one slope: the surface is
    // 0.5 below the top plane there.
    SetBody(4, 4, 2, 1);
    load.SetCenterX(1);
    Rigging().SetType(0);
    Draw(false);
    EXPECT_TRUE(CallsIn(style.RiggingColor).isEmpty());
    const QList<TCanvasCall> arcs = canvas.Calls("Arc");
    ASSERT_EQ(arcs.size(), 1);
    // Top plane at 300 - (20 - 2) x 10 = 120; the hook's lowest point 5 below.
    EXPECT_EQ(arcs[0].Coords.value(3), 125);
    EXPECT_EQ(CallsIn(style.OutlineColor).value(0).ToString(), "LineTo(330,130,290,130)") << "the roof's base";
}

TEST_F(LoadViews, AHiddenLoadStillShowsRopeHookAndSlings)
{
    load.SetVisible(false);
    const QStringList side = Draw(false);
    EXPECT_EQ(Text(side),
              Text(QStringList{"LineTo(300,100,300,112)", "LineTo(300,120,285,150)", "LineTo(300,120,315,150)"}
                   + kHookAt120));
    const QStringList top = Draw(true);
    EXPECT_EQ(Text(top), Text({"LineTo(300,300,285,300)", "LineTo(300,300,315,300)"}));
}

TEST_F(LoadViews, ABodyWithoutAHeightShowsNoOutlineAndNoSlingsFromAbove)
{
    load.SetHeight(0);
    const QStringList side = Draw(false);
    EXPECT_EQ(side.size(), 6) << "rope, two slings, hook";
    EXPECT_TRUE(CallsIn(style.OutlineColor).isEmpty());
    EXPECT_TRUE(Draw(true).isEmpty());
}

TEST_F(LoadViews, APositionOrScaleThatIsNoNumberDrawsNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (bool topView : {false, true}) {
        canvas.Clear();
        load.Draw2D(&canvas, kScale, kOriginX, kOriginY, cVector3D(nan, 20, 0), 0, 0, topView, 0, style);
        load.Draw2D(&canvas, inf, kOriginX, kOriginY, kRopeTop, 0, 0, topView, 0, style);
        load.Draw2D(&canvas, kScale, kOriginX, kOriginY, kRopeTop, 0, -inf, topView, 0, style);
        load.DrawOutline(&canvas, kScale, nan, kOriginY, 0, topView, style);
        EXPECT_TRUE(canvas.Calls().isEmpty()) << canvas.Log().join(' ').toStdString();
    }
}

class LoadOutline : public LoadViews
{
protected:
    // The shapes at scale 10, drawn at (100, 50): 40 x 20 pixels with the
    // hook 10 from the reference end and 5 from the reference side; the
    // round ones 20 across, the hook in the middle.
    QStringList Outline(int type, double angle, bool topView)
    {
        const bool round = type == 1 || type == 5;
        SetBody(type, round ? 0 : 4, 2, type == 2 ? 0 : 1);
        load.SetCenterX(1);
        load.SetCenterZ(round ? 1 : 0.5);
        canvas.Clear();
        load.DrawOutline(&canvas, kScale, 100, 50, angle, topView, style);
        return canvas.Log();
    }
};

struct CornerCase
{
    int type;
    double angle;
    const char* corner;  // the corner edge in front, as the side view codes it
    QStringList side;
};

TEST_F(LoadOutline, SideViewOfEachShapeByTheCornerInFront)
{
    // Top plane at y 50, bottom at 60 (the lying cylinder: 70).
    const std::vector<CornerCase> cases = {
        {0, 0, "none", {"LineTo(130,60,90,60)", "LineTo(130,50,90,50)", "LineTo(90,50,90,60)", "LineTo(130,50,130,60)"}},
        {0, 30, "0", {"LineTo(128,60,84,60)", "LineTo(128,50,84,50)", "LineTo(84,50,84,60)", "LineTo(128,50,128,60)",
                      "LineTo(94,50,94,60)"}},
        {0, 210, "1", {"LineTo(116,60,72,60)", "LineTo(116,50,72,50)", "LineTo(72,50,72,60)", "LineTo(116,50,116,60)",
                       "LineTo(82,50,82,60)"}},
        {0, 300, "2", {"LineTo(127,60,91,60)", "LineTo(127,50,91,50)", "LineTo(91,50,91,60)", "LineTo(127,50,127,60)",
                       "LineTo(110,50,110,60)"}},
        {0, 120, "3", {"LineTo(109,60,73,60)", "LineTo(109,50,73,50)", "LineTo(73,50,73,60)", "LineTo(109,50,109,60)",
                       "LineTo(93,50,93,60)"}},
        {2, 0, "none", {"Rectangle(90,50,130,70)"}},
        {2, 30, "0", {"LineTo(89,50,123,50)", "LineTo(89,70,123,70)", "Ellipse(94,50,84,70)",
                      "Arc(128,50,118,70,123,70,123,50)"}},
        {2, 210, "1", {"LineTo(111,50,77,50)", "LineTo(111,70,77,70)", "Ellipse(82,50,72,70)",
                       "Arc(106,50,116,70,111,70,111,50)"}},
        {2, 300, "2", {"LineTo(100,50,119,50)", "LineTo(100,70,119,70)", "Ellipse(127,50,110,70)",
                       "Arc(107,50,91,70,100,50,100,70)"}},
        {2, 120, "3", {"LineTo(100,50,81,50)", "LineTo(100,70,81,70)", "Ellipse(109,50,93,70)",
                       "Arc(73,50,90,70,81,50,81,70)"}},
        {3, 0, "none", {"LineTo(130,60,90,60)", "LineTo(90,60,110,50)", "LineTo(130,60,110,50)"}},
        {3, 30, "0", {"LineTo(128,60,84,60)", "LineTo(84,60,106,50)", "LineTo(128,60,106,50)", "LineTo(94,60,106,50)"}},
        {3, 210, "1", {"LineTo(116,60,72,60)", "LineTo(72,60,94,50)", "LineTo(116,60,94,50)", "LineTo(82,60,94,50)"}},
        {3, 300, "2", {"LineTo(127,60,91,60)", "LineTo(91,60,109,50)", "LineTo(127,60,109,50)", "LineTo(110,60,109,50)"}},
        {3, 120, "3", {"LineTo(109,60,73,60)", "LineTo(73,60,91,50)", "LineTo(109,60,91,50)", "LineTo(93,60,91,50)"}},
        {4, 0, "none", {"LineTo(130,60,90,60)", "Polyline(90,60,110,50,130,60)"}},
        {4, 30, "0", {"LineTo(128,60,84,60)", "Polyline(84,60,101,50,111,50,128,60)", "LineTo(94,60,111,50)"}},
        {4, 210, "1", {"LineTo(116,60,72,60)", "Polyline(72,60,89,50,99,50,116,60)", "LineTo(82,60,99,50)"}},
        {4, 300, "2", {"LineTo(127,60,91,60)", "Polyline(91,60,100,50,117,50,127,60)", "LineTo(110,60,100,50)"}},
        {4, 120, "3", {"LineTo(109,60,73,60)", "Polyline(73,60,83,50,100,50,109,60)", "LineTo(93,60,83,50)"}},
        // Round plans look the same from every side.
        {1, 0, "none", {"LineTo(110,60,90,60)", "LineTo(110,50,90,50)", "LineTo(90,50,90,60)", "LineTo(110,50,110,60)"}},
        {1, 120, "3", {"LineTo(110,60,90,60)", "LineTo(110,50,90,50)", "LineTo(90,50,90,60)", "LineTo(110,50,110,60)"}},
        {5, 0, "none", {"LineTo(90,60,110,60)", "LineTo(90,60,100,50)", "LineTo(110,60,100,50)"}},
        {5, 210, "1", {"LineTo(90,60,110,60)", "LineTo(90,60,100,50)", "LineTo(110,60,100,50)"}},
    };
    for (const CornerCase& c : cases)
        EXPECT_EQ(Text(Outline(c.type, c.angle, false)), Text(c.side)) << "type " << c.type << ", corner " << c.corner;
}

struct TopCase
{
    int type;
    double angle;
    QStringList top;
};

TEST_F(LoadOutline, TopViewOfEachShape)
{
    const QStringList box0 = {"Polyline(90,55,130,55,130,35,90,35,90,55)"};
    const QStringList box30 = {"Polyline(94,59,128,40,118,23,84,43,94,59)"};
    const QStringList circle = {"Ellipse(90,40,110,60)"};
    const std::vector<TopCase> cases = {
        {0, 0, box0},
        {0, 30, box30},
        {2, 30, box30},
        {3, 0, box0 + QStringList{"LineTo(90,55,130,35)", "LineTo(90,35,130,55)"}},   // the diagonals
        {3, 30, box30 + QStringList{"LineTo(94,59,118,23)", "LineTo(84,43,128,40)"}},
        {4, 0, box0 + QStringList{"LineTo(110,55,110,35)"}},                          // the ridge
        {4, 30, box30 + QStringList{"LineTo(111,50,101,33)"}},
        {1, 30, circle},
        {5, 0, circle},
    };
    for (const TopCase& c : cases)
        EXPECT_EQ(Text(Outline(c.type, c.angle, true)), Text(c.top)) << "type " << c.type << " at " << c.angle;
}

TEST_F(LoadOutline, ALyingCylinderEndOnIsAnEllipse)
{
    // The hook at the tank's end on its axis, the axis pointing at the viewer.
    SetBody(2, 4, 2, 0);
    load.SetCenterX(0);
    load.SetCenterZ(1);
    load.DrawOutline(&canvas, kScale, 100, 50, 90, false, style);
    EXPECT_EQ(Text(canvas.Log()), "Ellipse(110,50,90,70)");
}

TEST_F(LoadOutline, TheLoadsOwnAngleAddsToTheViews)
{
    load.SetAngle(-10);
    const QStringList turned = Outline(0, 40, false);
    load.SetAngle(0);
    EXPECT_EQ(Text(turned), Text(Outline(0, 30, false)));
}

TEST_F(LoadOutline, PenOfTheOutlineAndNothingForAHiddenLoadOrAnotherType)
{
    style.OutlineWidth = 0.25;
    style.OutlineColor = 0x123456;
    Outline(0, 0, true);
    ASSERT_EQ(canvas.Calls().size(), 1);
    EXPECT_EQ(canvas.Calls()[0].Pen.Width(), 2);
    EXPECT_EQ(canvas.Calls()[0].Pen.Color(), TColor(0x123456));
    EXPECT_EQ(canvas.Brush().Style(), TBrushStyle::Clear);

    load.SetVisible(false);
    canvas.Clear();
    load.DrawOutline(&canvas, kScale, 100, 50, 0, false, style);
    EXPECT_TRUE(canvas.Calls().isEmpty());
    load.SetVisible(true);
    load.SetType(7);
    load.DrawOutline(&canvas, kScale, 100, 50, 0, false, style);
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

} // namespace
