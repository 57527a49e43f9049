// The outrigger base in the 2D views: beams, jacks, feet and pads in two
// side-view passes that agree on the near side, the top view's beams, arms
// and building-set outriggers, and the beams that cannot be placed.
#include "UndercarriageTestSupport.h"
#include "ViewTestSupport.h"

#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"

#include <cstdlib>
#include <vector>

namespace {

using cranetest::ViewCanvas;

constexpr TColor kFill = 0x808080;
constexpr TColor kPads = 0xC0C0C0;

QStringList Texts(const std::vector<const char*>& calls)
{
    QStringList texts;
    for (const char* call : calls)
        texts << QString::fromLatin1(call);
    return texts;
}

// The base's records on the sample truck carrier (2.55 wide, deck 2.30
// high), spread 7.2, pads 1.0 by 0.8 and 0.2 thick, the foot plates of the
// default 0.6, lifted 0.5; drawn at scale 20 about (300, 400) with a wheel
// lift of 3 pixels. So HL = 72, HW = 25, the beams 6 deep, the foot plate 1
// thick, the pad rectangle from row 390 to 394, the beam from 344 to 350.
class OutriggerViews : public cranetest::LoadedCrane
{
protected:
    cKranOutriggerbase& Base() { return *crane.GetOutriggerbase(); }

    void LoadBase(const char* records, double spread = 7.2)
    {
        Load(QStringLiteral("UW:0,12.50,2.55,3.10,2.30,3.40,0.35;") + QString::fromLatin1(records));
        Base().SetLength(spread);
        Base().SetYOffset(0.5);
        Base().SetPadsType(cOutriggerPad::Rectangular);
        Base().SetPadsLength(1.0);
        Base().SetPadsWidth(0.8);
        Base().SetPadsHeight(0.2);
        crane.GetChassis()->SetColorFill(kFill);
    }

    bool Side(ViewCanvas& canvas, double angle, bool behind)
    {
        return Base().DrawSide(&canvas, 20.0, 300.0, 400.0, angle, 3, behind);
    }

    QStringList Side(double angle, bool behind)
    {
        ViewCanvas canvas;
        EXPECT_TRUE(Side(canvas, angle, behind));
        return canvas.Log();
    }

    QStringList Top(double angle)
    {
        ViewCanvas canvas;
        EXPECT_TRUE(Base().DrawTop(&canvas, 20.0, 300.0, 400.0, angle));
        return canvas.Log();
    }

    // The screen x of each pad centre a pass drew: the middle of a pad
    // rectangle, or the end of a building-set outrigger.
    std::vector<int> PadCentres(double angle, bool behind)
    {
        ViewCanvas canvas;
        Side(canvas, angle, behind);
        std::vector<int> centres;
        for (const TCanvasCall& call : canvas.Calls()) {
            if (call.Name == QLatin1String("Rectangle"))
                centres.push_back((call.Coords[0] + call.Coords[2]) / 2);
        }
        const QList<TCanvasCall> lines = canvas.Calls(QStringLiteral("LineTo"));
        for (qsizetype i = 1; i < lines.size(); i += 2)
            centres.push_back(lines[i].Coords[2]);
        return centres;
    }
};

const char* const kStraight = "AS:1,2.10,4.60,2.50,4.00;";  // rear +y, front +y, rear −y, front −y
const char* const kBuildingSet =
    "AS:5;OTG:7.20,0,0,0.2,3.6,3.6,1.5,4.6,1.5,2.1,1.0,0.5,0.8;OTG:5.00,0,0,0.2,2.0,2.0,1.5,4.6,1.5,2.1,1.0,0.5,0.8;"
    "OTG:7.20,0,0,0.3,2.5,2.5,1.5,3.0,1.5,2.1,1.0,0.5,0.8;";

// At 0 every beam is edge-on: R = P, and the outline is jack, foot and the
// beam's end. At 90 the beams show at full length, the two of a side one
// behind the other. Turns by 180 and 360 land some points a pixel short
// (the crane passes 0 for 360).
TEST_F(OutriggerViews, StraightBeamsInTheSideViewFarSideBehindNearSideInFront)
{
    LoadBase(kStraight);
    struct Case
    {
        double angle;
        bool behind;
        std::vector<const char*> calls;
    };
    const Case cases[] = {
        // −y beams behind (front at X − 80, rear at X + 50), +y in front.
        {0, true,
         {"Rectangle(210,390,230,394)",
          "Polygon(220,344,217,344,217,341,223,341,223,388,226,389,226,390,214,390,214,389,217,388,217,350,220,350)",
          "Rectangle(340,390,360,394)",
          "Polygon(350,344,353,344,353,341,347,341,347,388,344,389,344,390,356,390,356,389,353,388,353,350,350,350)"}},
        {0, false,
         {"Rectangle(198,390,218,394)",
          "Polygon(208,344,205,344,205,341,211,341,211,388,214,389,214,390,202,390,202,389,205,388,205,350,208,350)",
          "Rectangle(332,390,352,394)",
          "Polygon(342,344,345,344,345,341,339,341,339,388,336,389,336,390,348,390,348,389,345,388,345,350,342,350)"}},
        // The −y side to the left, its beams from the carrier side at 275.
        {90, true,
         {"Rectangle(220,390,236,394)",
          "Polygon(275,344,231,344,231,341,225,341,225,388,222,389,222,390,234,390,234,389,231,388,231,350,275,350)",
          "Rectangle(220,390,236,394)",
          "Polygon(275,344,231,344,231,341,225,341,225,388,222,389,222,390,234,390,234,389,231,388,231,350,275,350)"}},
        {90, false,
         {"Rectangle(364,390,380,394)",
          "Polygon(325,344,369,344,369,341,375,341,375,388,378,389,378,390,366,390,366,389,369,388,369,350,325,350)",
          "Rectangle(364,390,380,394)",
          "Polygon(325,344,369,344,369,341,375,341,375,388,378,389,378,390,366,390,366,389,369,388,369,350,325,350)"}},
        {180, true,
         {"Rectangle(381,390,401,394)",
          "Polygon(391,344,388,344,388,341,394,341,394,388,397,389,397,390,385,390,385,389,388,388,388,350,391,350)",
          "Rectangle(247,390,267,394)",
          "Polygon(257,344,260,344,260,341,254,341,254,388,251,389,251,390,263,390,263,389,260,388,260,350,257,350)"}},
        {180, false,
         {"Rectangle(370,390,390,394)",
          "Polygon(380,344,377,344,377,341,383,341,383,388,386,389,386,390,374,390,374,389,377,388,377,350,380,350)",
          "Rectangle(240,390,260,394)",
          "Polygon(250,344,253,344,253,341,247,341,247,388,244,389,244,390,256,390,256,389,253,388,253,350,250,350)"}},
        {360, true,
         {"Rectangle(339,390,359,394)",
          "Polygon(349,344,352,344,352,341,346,341,346,388,343,389,343,390,355,390,355,389,352,388,352,350,349,350)",
          "Rectangle(209,390,229,394)",
          "Polygon(219,344,216,344,216,341,222,341,222,388,225,389,225,390,213,390,213,389,216,388,216,350,219,350)"}},
        {360, false,
         {"Rectangle(332,390,352,394)",
          "Polygon(342,344,345,344,345,341,339,341,339,388,336,389,336,390,348,390,348,389,345,388,345,350,342,350)",
          "Rectangle(198,390,218,394)",
          "Polygon(208,344,205,344,205,341,211,341,211,388,214,389,214,390,202,390,202,389,205,388,205,350,208,350)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << (c.behind ? " behind" : " front"));
        EXPECT_EQ(Side(c.angle, c.behind), Texts(c.calls));
    }
}

TEST_F(OutriggerViews, PadsTakeThePadColourBeamsTheCarriersAndThePenEndsBlack)
{
    LoadBase(kStraight);
    ViewCanvas canvas;
    canvas.Pen().SetWidth(3);
    Side(canvas, 90.0, false);
    EXPECT_EQ(cranetest::BrushColors(canvas),
              QStringList({"Rectangle c0c0c0", "Polygon 808080", "Rectangle c0c0c0", "Polygon 808080"}));
    EXPECT_EQ(canvas.Pen().Width(), 1);
    EXPECT_EQ(canvas.Pen().Color(), clBlack);
    EXPECT_EQ(canvas.Brush().Color(), kFill);
}

TEST_F(OutriggerViews, SlopedStrutsRunFromTheCarrierDownToTheFoot)
{
    LoadBase("AS:4,2.10,4.60,2.50,4.00;");
    EXPECT_EQ(Side(90.0, false),
              QStringList({"Rectangle(364,390,380,394)",
                           "Polygon(328,342,375,389,378,389,378,390,366,390,366,389,369,389,322,342)",
                           "Rectangle(364,390,380,394)",
                           "Polygon(328,342,375,389,378,389,378,390,366,390,366,389,369,389,322,342)"}));
}

// Both passes choose one near side: the front pass draws the two
// outriggers the behind pass left out. At 30 the +y side is nearer, at 150
// the −y side; at 270 the depth runs along the carrier: the side whose
// front pad stands further forward is near, a tie leaves +y in front.
TEST_F(OutriggerViews, EachTypeChoosesOneNearSideForBothPasses)
{
    struct Case
    {
        const char* records;
        double angle;
        const char* nearSide;
        std::vector<int> front;   // pad centres of the front pass
        std::vector<int> behind;  // and of the behind pass
    };
    const Case cases[] = {
        {kStraight, 30, "+y", {372, 256}, {307, 194}},
        {kStraight, 150, "-y", {220, 333}, {299, 415}},
        {kStraight, 270, "-y", {371, 372}, {227, 228}},  // its front beam 4.6 ahead, the +y one 4.0
        {"AS:2,45,1.20,1.20;", 30, "+y", {397, 274}, {325, 202}},
        {"AS:2,45,1.20,1.20;", 150, "-y", {202, 325}, {274, 397}},
        {"AS:2,45,1.20,1.20;", 270, "+y", {227, 228}, {371, 372}},
        {"AS:3,60,4.60,2.10,2.50;", 30, "+y", {379, 232}, {300, 160}},
        {"AS:3,60,4.60,2.10,2.50;", 150, "-y", {227, 367}, {292, 439}},
        {"AS:4,2.10,4.60,2.50,4.00;", 30, "+y", {372, 256}, {307, 194}},
        {"AS:4,2.10,4.60,2.50,4.00;", 150, "-y", {220, 333}, {299, 415}},
        {kBuildingSet, 30, "+y", {273, 361}, {223, 311}},
        {kBuildingSet, 150, "-y", {326, 238}, {376, 288}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " at " << c.angle << ", near " << c.nearSide);
        LoadBase(c.records);
        EXPECT_EQ(PadCentres(c.angle, false), c.front);
        EXPECT_EQ(PadCentres(c.angle, true), c.behind);
    }
}

TEST_F(OutriggerViews, ABuildingSetDrawsItsLastRecordOfTheBaseAsThickLines)
{
    LoadBase(kBuildingSet);
    ViewCanvas canvas;
    Side(canvas, 30.0, false);
    // Root 1.0 and knee 0.5 higher above the foot level, the pad on it.
    EXPECT_EQ(canvas.Log(), QStringList({"LineTo(286,367,280,357)", "LineTo(280,357,273,390)",
                                         "LineTo(338,367,350,357)", "LineTo(350,357,361,390)"}));
    EXPECT_EQ(cranetest::LinePens(canvas), QStringList({"808080/6", "808080/6", "808080/6", "808080/6"}));
    EXPECT_EQ(canvas.Pen().Width(), 1);
    EXPECT_EQ(canvas.Pen().Color(), clBlack);

    // The top view draws every record of the base, none of the others.
    ViewCanvas top;
    Base().DrawTop(&top, 20.0, 300.0, 400.0, 90.0);
    EXPECT_EQ(top.Log(), QStringList({"LineTo(275,430,228,492)", "LineTo(325,370,372,358)",
                                      "LineTo(325,430,372,492)", "LineTo(275,370,228,358)",
                                      "LineTo(275,430,250,460)", "LineTo(325,370,350,358)",
                                      "LineTo(325,430,350,460)", "LineTo(275,370,250,358)"}));
    EXPECT_EQ(cranetest::LinePens(top), QStringList({"808080/4", "808080/4", "808080/4", "808080/4", "808080/6",
                                                     "808080/6", "808080/6", "808080/6"}));
    EXPECT_EQ(top.Pen().Width(), 1);
}

// The base value in use may come from a conversion that leaves the last
// binary digits off the stored 7.20: its records are still the ones drawn.
TEST_F(OutriggerViews, BuildingSetRecordsBelongToTheBaseInUseWithinItsStoredDecimals)
{
    LoadBase(kBuildingSet, 7.2 + 1e-12);
    EXPECT_EQ(Side(30.0, false).size(), 4);
    EXPECT_EQ(Top(90.0).size(), 8);
    for (double spread : {7.21, -1.0}) {
        SCOPED_TRACE(spread);
        Base().SetLength(spread);
        EXPECT_TRUE(Side(30.0, false).isEmpty());
        EXPECT_TRUE(Top(90.0).isEmpty());
    }
}

TEST_F(OutriggerViews, NothingIsDrawnWithoutASpreadOrOutsideTheTypes)
{
    for (const char* records : {"AS:1,2.10,4.60,2.50,4.00;", "AS:0;", "AS:6;"}) {
        SCOPED_TRACE(records);
        LoadBase(records, QString::fromLatin1(records) == QLatin1String(kStraight) ? -1.0 : 7.2);
        ViewCanvas canvas;
        canvas.Pen().SetWidth(2);
        EXPECT_TRUE(Side(canvas, 30.0, true));
        EXPECT_TRUE(Base().DrawTop(&canvas, 20.0, 300.0, 400.0, 30.0));
        EXPECT_TRUE(canvas.Calls().isEmpty());
        EXPECT_EQ(canvas.Pen().Width(), 1);  // the side pass still ends with its pen
    }
}

// A swing-out beam within a degree of the carrier's axis would put its pad
// spread / tan(angle) away: at infinity below a whole degree in the side
// view, thousands of pixels off in the top view. Those beams are left out;
// the others stay.
TEST_F(OutriggerViews, SwingOutBeamsAlongTheCarriersAxisAreLeftOut)
{
    for (double angle : {0.4, -0.5, 0.999, 180.0, 180.7}) {
        SCOPED_TRACE(angle);
        LoadBase("AS:2,45,1.20,1.20;");
        Base().SetAngle(angle);
        ViewCanvas canvas;
        EXPECT_FALSE(Side(canvas, 0.0, true));
        EXPECT_FALSE(Side(canvas, 0.0, false));
        EXPECT_TRUE(Base().DrawTop(&canvas, 20.0, 300.0, 400.0, 0.0));
        EXPECT_TRUE(canvas.Calls().isEmpty());

        // Type 3 keeps its straight rear beams.
        LoadBase("AS:3,60,4.60,2.10,2.50;");
        Base().SetAngle(angle);
        ViewCanvas mixed;
        EXPECT_TRUE(Base().DrawTop(&mixed, 20.0, 300.0, 400.0, 0.0));
        EXPECT_EQ(mixed.Calls(QStringLiteral("Polygon")).size(), 6);  // pad, foot and beam twice
        EXPECT_TRUE(mixed.Calls(QStringLiteral("LineTo")).isEmpty());
    }

    // A whole degree places the beams, far out but on the canvas's scale.
    LoadBase("AS:2,1,1.20,1.20;");
    ViewCanvas canvas;
    EXPECT_TRUE(Side(canvas, 0.0, false));
    EXPECT_TRUE(Base().DrawTop(&canvas, 20.0, 300.0, 400.0, 0.0));
    EXPECT_EQ(canvas.Calls(QStringLiteral("Polygon")).size(), 10);
    for (const TCanvasCall& call : canvas.Calls()) {
        for (int v : call.Coords)
            EXPECT_LT(std::abs(v), 4000) << call.ToString().toStdString();
    }

    // A type 3 side view at 180 draws the straight beam of each side only.
    LoadBase("AS:3,180,4.60,2.10,2.50;");
    EXPECT_EQ(Side(0.0, true), QStringList({"Rectangle(332,390,352,394)",
                                            "Polygon(342,344,345,344,345,341,339,341,339,388,336,389,336,390,"
                                            "348,390,348,389,345,388,345,350,342,350)"}));
    EXPECT_EQ(Side(0.0, false).size(), 2);
}

TEST_F(OutriggerViews, TheTopViewShowsBoxBeamsWithPadsAndFeetTurnedAnd360AsZero)
{
    LoadBase(kStraight);
    // Rear +y, front +y, rear −y, front −y: pad, foot, then the beam from
    // 0.3 inside the carrier's side to 0.15 beyond the pad.
    const std::vector<const char*> atZero = {
        "Polygon(332,464,332,480,352,480,352,464)", "Polygon(336,466,336,478,348,478,348,466)",
        "Polygon(339,475,339,419,345,419,345,475)", "Polygon(198,464,198,480,218,480,218,464)",
        "Polygon(202,466,202,478,214,478,214,466)", "Polygon(205,475,205,419,211,419,211,475)",
        "Polygon(340,320,340,336,360,336,360,320)", "Polygon(344,322,344,334,356,334,356,322)",
        "Polygon(347,325,347,381,353,381,353,325)", "Polygon(210,320,210,336,230,336,230,320)",
        "Polygon(214,322,214,334,226,334,226,322)", "Polygon(217,325,217,381,223,381,223,325)"};
    EXPECT_EQ(Top(0.0), Texts(atZero));
    EXPECT_EQ(Top(360.0), Texts(atZero));
    EXPECT_EQ(Top(90.0),
              Texts({"Polygon(364,368,380,368,380,348,364,348)", "Polygon(366,364,378,364,378,352,366,352)",
                     "Polygon(375,361,319,361,319,355,375,355)", "Polygon(364,502,380,502,380,482,364,482)",
                     "Polygon(366,498,378,498,378,486,366,486)", "Polygon(375,495,319,495,319,489,375,489)",
                     "Polygon(220,360,236,360,236,340,220,340)", "Polygon(222,356,234,356,234,344,222,344)",
                     "Polygon(225,353,281,353,281,347,225,347)", "Polygon(220,490,236,490,236,470,220,470)",
                     "Polygon(222,486,234,486,234,474,222,474)", "Polygon(225,483,281,483,281,477,225,477)"}));
    EXPECT_EQ(Top(180.0),
              Texts({"Polygon(267,336,267,320,246,320,247,336)", "Polygon(263,334,263,322,251,322,251,334)",
                     "Polygon(260,325,260,381,254,381,254,325)", "Polygon(401,335,400,319,380,319,381,335)",
                     "Polygon(397,333,397,321,385,321,385,333)", "Polygon(394,324,394,380,388,380,388,324)",
                     "Polygon(260,480,260,464,240,464,240,480)", "Polygon(256,478,256,466,244,466,244,478)",
                     "Polygon(253,475,253,419,247,419,247,475)", "Polygon(390,479,390,463,370,463,370,479)",
                     "Polygon(386,477,386,465,374,465,374,477)", "Polygon(383,474,383,418,377,418,377,474)"}));

    ViewCanvas canvas;
    Base().DrawTop(&canvas, 20.0, 300.0, 400.0, 0.0);
    EXPECT_EQ(cranetest::BrushColors(canvas).mid(0, 3),
              QStringList({"Polygon c0c0c0", "Polygon 808080", "Polygon 808080"}));
    EXPECT_EQ(canvas.Brush().Color(), clWhite);
}

// Sample crane 3's swing-out base: spread 4.5 on a carrier 2.4 wide, so
// HL − HW = 21 pixels, and at 45 degrees each pad lies 21 pixels further
// along the carrier than its pivot; arms 0.4 × 20 = 8 pixels wide.
TEST_F(OutriggerViews, SwingArmsInTheTopViewReachOutByTheirAngle)
{
    Load(QStringLiteral("UW:1,6.00,2.40,1.20,0.50;AS:2,45,1.20,1.20;"));
    Base().SetLength(4.5);
    Base().SetPadsLength(1.0);
    Base().SetPadsWidth(0.8);
    crane.GetChassis()->SetColorFill(kFill);
    ViewCanvas canvas;
    Base().DrawTop(&canvas, 20.0, 300.0, 400.0, 0.0);
    EXPECT_EQ(canvas.Calls(QStringLiteral("LineTo")).size(), 4);
    EXPECT_EQ(canvas.Calls(QStringLiteral("LineTo")).at(0).ToString(), QStringLiteral("LineTo(255,355,276,376)"));
    EXPECT_EQ(canvas.Calls(QStringLiteral("LineTo")).at(1).ToString(), QStringLiteral("LineTo(345,355,324,376)"));
    EXPECT_EQ(cranetest::LinePens(canvas).at(0), QStringLiteral("808080/8"));
    // The pad's own pen is the plain one.
    EXPECT_EQ(canvas.Calls().at(0).Pen.Width(), 1);
    EXPECT_EQ(canvas.Pen().Width(), 1);
    EXPECT_EQ(canvas.Pen().Color(), clBlack);
}

TEST_F(OutriggerViews, PadAndFootFollowTheirShapesAndTheDefaultFootSize)
{
    LoadBase(kStraight);
    {
        // Round pad 1.2 across, round foot 0.5: circles about the unrounded centre.
        Base().SetPadsType(cOutriggerPad::Circular);
        Base().SetPadsDiameter(1.2);
        Base().SetFootType(1);
        Base().SetFootLength(0.5);
        ViewCanvas canvas;
        Base().DrawPadAndFoot(&canvas, 20.0, 300.7, 400.2, 30.0);
        EXPECT_EQ(canvas.Log(), QStringList({"Ellipse(288,388,312,412)", "Ellipse(295,395,305,405)"}));
    }
    Base().SetPadsType(cOutriggerPad::Rectangular);
    Base().SetFootType(-1);
    Base().SetFootLength(0.0);
    {
        // The pad turns with the crane; no foot size gives a 0.6 plate.
        ViewCanvas canvas;
        Base().DrawPadAndFoot(&canvas, 20.0, 300.0, 400.0, 90.0);
        EXPECT_EQ(canvas.Log(), QStringList({"Polygon(292,410,308,410,308,390,292,390)",
                                             "Polygon(294,406,306,406,306,394,294,394)"}));
    }
    {
        // In an imperial crane the default plate is 0.6 m in feet.
        ViewCanvas canvas;
        Base().DrawPadAndFoot(&canvas, 20.0, 300.0, 400.0, 0.0, 1);
        EXPECT_EQ(canvas.Log(), QStringList({"Polygon(290,392,290,408,310,408,310,392)",
                                             "Polygon(281,381,281,419,319,419,319,381)"}));
    }
}

} // namespace
