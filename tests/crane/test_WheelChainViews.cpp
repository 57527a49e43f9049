// The running gear in the 2D views: wheels seen at an angle in two passes,
// crawler tracks in the side and top views.
#include "UndercarriageTestSupport.h"
#include "ViewTestSupport.h"

#include "crane/undercarriage/ViewPixels.h"
#include "crane/undercarriage/cKranWheelChain.h"

#include <cstdlib>

#include <vector>

namespace {

using cranetest::ViewCanvas;

struct PassCase
{
    double angle;
    bool behind;
    std::vector<const char*> calls;
};

QStringList Texts(const std::vector<const char*>& calls)
{
    QStringList texts;
    for (const char* call : calls)
        texts << QString::fromLatin1(call);
    return texts;
}

class WheelChainViews : public cranetest::LoadedCrane
{
protected:
    cKranWheelChain& Chain() { return *crane.GetWheelChain(); }

    QStringList Side(double x, double y, double angle, bool behind)
    {
        ViewCanvas canvas;
        EXPECT_TRUE(Chain().DrawSide(&canvas, 10.0, x, y, angle, behind));
        return canvas.Log();
    }
};

// Two axles 1.5 and 3.0 behind the front end of a chassis 8 long whose
// slewing centre lies 2 before its rear end, at scale 10: the front end at
// X − 60, the wheel faces at X − 45 and X − 15. A turn by 180 or 360 is not
// exact in floating point: the points on one side land a pixel short when
// truncated (the crane itself passes 0 for 360).
TEST_F(WheelChainViews, WheelsShowTheirFacesAtTheAxlesAndTheNearSideGetsRimAndHub)
{
    Load(QStringLiteral("MN:2,0,0;UW:1,8,2.5,3,0.4;RA:0,2,1.5,3.0,;RD:1.0;"));
    const PassCase cases[] = {
        {0, true, {"Ellipse(50,200,60,190)", "Rectangle(55,200,55,190)", "Ellipse(50,200,60,190)",
                   "Ellipse(50,200,60,190)", "Rectangle(55,200,55,190)", "Ellipse(50,200,60,190)",
                   "Ellipse(80,200,90,190)", "Rectangle(85,200,85,190)", "Ellipse(80,200,90,190)",
                   "Ellipse(80,200,90,190)", "Rectangle(85,200,85,190)", "Ellipse(80,200,90,190)"}},
        {0, false, {"Ellipse(50,200,60,190)", "Ellipse(52,197,57,192)", "Ellipse(54,196,56,194)",
                    "Ellipse(80,200,90,190)", "Ellipse(82,197,87,192)", "Ellipse(84,196,86,194)"}},
        // End-on: the ellipses are lines, each tread spans the wheel's width.
        {90, true, {"Ellipse(112,200,112,190)", "Rectangle(112,200,108,190)", "Ellipse(108,200,108,190)",
                    "Ellipse(92,200,92,190)", "Rectangle(92,200,88,190)", "Ellipse(88,200,88,190)",
                    "Ellipse(112,200,112,190)", "Rectangle(112,200,108,190)", "Ellipse(108,200,108,190)",
                    "Ellipse(92,200,92,190)", "Rectangle(92,200,88,190)", "Ellipse(88,200,88,190)"}},
        {90, false, {"Ellipse(112,200,112,190)", "Ellipse(112,197,112,192)", "Ellipse(112,196,112,194)",
                     "Ellipse(112,200,112,190)", "Ellipse(112,197,112,192)", "Ellipse(112,196,112,194)"}},
        // Turned about X = 100 the faces lie at 145 and 115; r is −5.
        {180, true, {"Ellipse(149,200,139,190)", "Rectangle(144,200,144,190)", "Ellipse(149,200,139,190)",
                     "Ellipse(150,200,140,190)", "Rectangle(145,200,145,190)", "Ellipse(150,200,140,190)",
                     "Ellipse(120,200,110,190)", "Rectangle(115,200,115,190)", "Ellipse(120,200,110,190)",
                     "Ellipse(120,200,110,190)", "Rectangle(115,200,115,190)", "Ellipse(120,200,110,190)"}},
        // The −y wheels are the near ones now.
        {180, false, {"Ellipse(150,200,140,190)", "Ellipse(147,197,142,192)", "Ellipse(146,196,144,194)",
                      "Ellipse(120,200,110,190)", "Ellipse(117,197,112,192)", "Ellipse(116,196,114,194)"}},
        {360, true, {"Ellipse(50,200,60,190)", "Rectangle(55,200,55,190)", "Ellipse(50,200,60,190)",
                     "Ellipse(49,200,59,190)", "Rectangle(54,200,54,190)", "Ellipse(49,200,59,190)",
                     "Ellipse(80,200,90,190)", "Rectangle(85,200,85,190)", "Ellipse(80,200,90,190)",
                     "Ellipse(79,200,89,190)", "Rectangle(84,200,84,190)", "Ellipse(79,200,89,190)"}},
        {360, false, {"Ellipse(50,200,60,190)", "Ellipse(52,197,57,192)", "Ellipse(54,196,56,194)",
                      "Ellipse(80,200,90,190)", "Ellipse(82,197,87,192)", "Ellipse(84,196,86,194)"}},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << (c.behind ? " behind" : " front"));
        EXPECT_EQ(Side(100.0, 200.0, c.angle, c.behind), Texts(c.calls));
    }
}

TEST_F(WheelChainViews, WheelsAreBlackWithAWhiteRimAndHubAndThePenStaysTheCallers)
{
    Load(QStringLiteral("MN:2,0,0;UW:1,8,2.5,3,0.4;RA:0,1,1.5,;RD:1.0;"));
    ViewCanvas canvas;
    canvas.Pen().SetColor(0x0000FF);
    Chain().DrawSide(&canvas, 10.0, 100.0, 200.0, 0.0, true);
    Chain().DrawSide(&canvas, 10.0, 100.0, 200.0, 0.0, false);
    EXPECT_EQ(cranetest::BrushColors(canvas),
              QStringList({"Ellipse 000000", "Rectangle 000000", "Ellipse 000000", "Ellipse 000000",
                           "Rectangle 000000", "Ellipse 000000", "Ellipse 000000", "Ellipse ffffff",
                           "Ellipse ffffff"}));
    EXPECT_EQ(canvas.Pen().Color(), 0x0000FF);
    EXPECT_EQ(canvas.Brush().Color(), clWhite);
}

// Tracks 10.2 long with their rear ends 5.1 behind the slewing centre, 1.5
// wide, 1.4 high, 4.6 apart, at scale 10 about (300, 200): the tracks run
// from x 249 to 351, their round ends of radius 7 centred 7 inside.
TEST_F(WheelChainViews, TracksShowTheFarTrackAndTheBandsBehindAndTheNearTrackInFront)
{
    Load(QStringLiteral("RA:1,10.20,5.10,1.50,1.40,4.60,0;"));
    const PassCase cases[] = {
        {0, true, {"Ellipse(249,200,263,186)", "Ellipse(337,200,351,186)", "Rectangle(256,200,344,186)",
                   "Ellipse(249,200,263,186)", "Ellipse(337,200,351,186)", "Rectangle(256,200,344,186)",
                   "Rectangle(256,200,256,186)", "Rectangle(344,200,344,186)", "Rectangle(256,200,256,186)",
                   "Rectangle(344,200,344,186)"}},
        {0, false, {"Ellipse(249,200,263,186)", "Ellipse(337,200,351,186)", "Rectangle(256,200,344,186)",
                    "Ellipse(249,200,263,186)", "Ellipse(337,200,351,186)", "Rectangle(256,200,344,186)"}},
        // Both tracks at one depth: T2 (+y, right) behind, T1 in front.
        {90, true, {"Ellipse(338,200,338,186)", "Ellipse(338,200,338,186)", "Rectangle(338,200,338,186)",
                    "Ellipse(323,200,323,186)", "Ellipse(323,200,323,186)", "Rectangle(323,200,323,186)",
                    "Rectangle(277,200,262,186)", "Rectangle(277,200,262,186)", "Rectangle(338,200,323,186)",
                    "Rectangle(338,200,323,186)"}},
        {90, false, {"Ellipse(277,200,277,186)", "Ellipse(277,200,277,186)", "Rectangle(277,200,277,186)",
                     "Ellipse(262,200,262,186)", "Ellipse(262,200,262,186)", "Rectangle(262,200,262,186)"}},
        {180, true, {"Ellipse(337,200,351,186)", "Ellipse(248,200,262,186)", "Rectangle(344,200,255,186)",
                     "Ellipse(337,200,351,186)", "Ellipse(248,200,262,186)", "Rectangle(344,200,255,186)",
                     "Rectangle(344,200,344,186)", "Rectangle(256,200,256,186)", "Rectangle(344,200,344,186)",
                     "Rectangle(255,200,255,186)"}},
        {180, false, {"Ellipse(337,200,351,186)", "Ellipse(249,200,263,186)", "Rectangle(344,200,256,186)",
                      "Ellipse(337,200,351,186)", "Ellipse(249,200,263,186)", "Rectangle(344,200,256,186)"}},
        {360, true, {"Ellipse(248,200,262,186)", "Ellipse(337,200,351,186)", "Rectangle(255,200,344,186)",
                     "Ellipse(248,200,262,186)", "Ellipse(336,200,350,186)", "Rectangle(255,200,343,186)",
                     "Rectangle(255,200,255,186)", "Rectangle(344,200,343,186)", "Rectangle(256,200,256,186)",
                     "Rectangle(344,200,344,186)"}},
        {360, false, {"Ellipse(249,200,263,186)", "Ellipse(337,200,351,186)", "Rectangle(256,200,344,186)",
                      "Ellipse(249,200,263,186)", "Ellipse(337,200,351,186)", "Rectangle(256,200,344,186)"}},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << (c.behind ? " behind" : " front"));
        EXPECT_EQ(Side(300.0, 200.0, c.angle, c.behind), Texts(c.calls));
    }
}

TEST_F(WheelChainViews, TheTopViewShowsTheTracksTurnedAnd360AsZero)
{
    Load(QStringLiteral("RA:1,10.20,5.10,1.50,1.40,4.60,0;"));
    const PassCase cases[] = {
        {0, false, {"Polygon(249,162,249,177,351,177,351,162)", "Polygon(249,238,249,223,351,223,351,238)"}},
        {90, false, {"Polygon(262,251,277,251,277,149,262,149)", "Polygon(338,251,323,251,323,148,338,148)"}},
        {180, false, {"Polygon(351,237,351,222,249,223,249,238)", "Polygon(351,161,351,176,248,177,248,162)"}},
        {360, false, {"Polygon(249,162,249,177,351,177,351,162)", "Polygon(249,238,249,223,351,223,351,238)"}},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.angle);
        ViewCanvas canvas;
        EXPECT_TRUE(Chain().DrawTop(&canvas, 10.0, 300.0, 200.0, c.angle));
        EXPECT_EQ(canvas.Log(), Texts(c.calls));
        EXPECT_EQ(canvas.Calls().back().Brush.Color(), clBlack);
    }
}

TEST_F(WheelChainViews, WheelsHaveNoTopViewAndAChainlessCraneDrawsNothing)
{
    const char* texts[] = {"MN:2,0,0;UW:1,8,2.5,3,0.4;RA:0,2,1.5,3.0,;RD:1.0;", "UW:1,8,2.5,3,0.4;",
                           "MN:2,0,0;UW:1,8,2.5,3,0.4;RA:0,0,;RD:1.0;"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Load(QString::fromLatin1(text));
        ViewCanvas canvas;
        EXPECT_TRUE(Chain().DrawTop(&canvas, 10.0, 300.0, 200.0, 0.0));
        if (Chain().GetType() != cKranWheelChain::Wheels || Chain().GetAxlesCount() == 0) {
            EXPECT_TRUE(Chain().DrawSide(&canvas, 10.0, 300.0, 200.0, 0.0, true));
            EXPECT_TRUE(Chain().DrawSide(&canvas, 10.0, 300.0, 200.0, 0.0, false));
        }
        EXPECT_TRUE(canvas.Calls().isEmpty());
    }
}

// Whether every coordinate of every call lies within a few times the views'
// bound of the slewing centre: an int that overflowed (or was cut to the
// int range) lies far outside.
bool CoordinatesNearTheCentre(const ViewCanvas& canvas, int x)
{
    constexpr qint64 kReach = 4LL * velmarond::kMaxViewPixels;
    for (const TCanvasCall& call : canvas.Calls()) {
        for (int c : call.Coords) {
            if (std::abs(static_cast<qint64>(c) - x) > kReach)
                return false;
        }
    }
    return true;
}

// A record whose sizes at the view's scale are more pixels than the views
// draw: that part draws nothing, in any pass or turn, and no coordinate is
// formed that overflows an int (which the sanitizer build reports as
// undefined). At scale 10 the bound is 1,677,721.6 lengths.
TEST_F(WheelChainViews, SizesBeyondTheViewsRangeDrawNothingOfThatPart)
{
    const char* texts[] = {
        "MN:2,0,0;UW:1,8,2.5,3,0.4;RA:0,2,1e12,3.0,;RD:1.0;",
        "MN:2,0,0;UW:1,8,2.5,3,0.4;RA:0,2,1.5,-1e12,;RD:1.0;",
        // Each distance in range, the third axle's offset from the centre not.
        "MN:2,0,0;UW:1,8,2.5,3,0.4;RA:0,3,1000000,1000000,1000000,;RD:1.0;",
        "MN:2,0,0;UW:1,8,2.5,3,0.4;RA:0,2,1.5,3.0,;RD:1e12;",
        "MN:2,0,0;UW:1,1e12,2.5,3,0.4;RA:0,2,1.5,3.0,;RD:1.0;",
        "MN:2,0,0;UW:1,8,1e12,3,0.4;RA:0,2,1.5,3.0,;RD:1.0;",
        "MN:1e12,0,0;UW:1,8,2.5,3,0.4;RA:0,2,1.5,3.0,;RD:1.0;",
        "RA:1,1e12,5.10,1.50,1.40,4.60,0;",
        "RA:1,10.20,5.10,1.50,1e12,4.60,0;",
        "RA:1,10.20,5.10,1.50,1.40,-1e12,0;",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Load(QString::fromLatin1(text));
        for (double angle : {0.0, 37.0, 90.0, 180.0}) {
            ViewCanvas canvas;
            Chain().DrawSide(&canvas, 10.0, 300.0, 200.0, angle, true);
            Chain().DrawSide(&canvas, 10.0, 300.0, 200.0, angle, false);
            Chain().DrawTop(&canvas, 10.0, 300.0, 200.0, angle);
            EXPECT_TRUE(CoordinatesNearTheCentre(canvas, 300)) << angle << ": " << canvas.Log().join(' ').toStdString();
            EXPECT_TRUE(canvas.Calls().isEmpty()) << angle;
        }
    }
    // The same running gear within the range is drawn, and again after the
    // crane read a record out of range.
    Load(QStringLiteral("MN:2,0,0;UW:1,8,2.5,3,0.4;RA:0,2,100000,3.0,;RD:1.0;"));
    ViewCanvas far;
    Chain().DrawSide(&far, 10.0, 300.0, 200.0, 0.0, false);
    EXPECT_EQ(far.Calls().size(), 6);
    EXPECT_TRUE(CoordinatesNearTheCentre(far, 300));
}

} // namespace
