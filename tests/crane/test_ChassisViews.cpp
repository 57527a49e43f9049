// The chassis in the 2D views: its outline turned with the crane, the faces
// that look at the viewer in the side view, the front depth that decides
// whether the superstructure or the chassis is painted last.
#include "UndercarriageTestSupport.h"
#include "ViewTestSupport.h"

#include "crane/core/PlanRotation.h"
#include "crane/undercarriage/cKranChassis.h"

#include <vector>

namespace {

using cranetest::ViewCanvas;

struct ViewCase
{
    double angle;
    std::vector<const char*> calls;
};

QStringList Texts(const std::vector<const char*>& calls)
{
    QStringList texts;
    for (const char* call : calls)
        texts << QString::fromLatin1(call);
    return texts;
}

// The sample truck carrier (front section 3.4 long, 3.10 high, rear deck
// 2.30, clearance 0.35, 12.5 by 2.55, slewing centre 3.2 before the rear
// end), a carrier with a driver's cab and a plain box.
const char* const kStepped = "MN:3.20,0,0;UW:0,12.50,2.55,3.10,2.30,3.40,0.35;";
const char* const kDriverCab = "MN:3,0,0;UW:2,8,2.5,3.2,1.2,0.9,1.5,2.0,0.4;";
const char* const kBox = "MN:3,0,0;UW:1,6,2.4,1.2,0.5;";
const char* const kCrawlerStepped = "MN:3.20,0,0;UW:4,12.50,2.55,3.10,2.30,3.40,0.35;";

class ChassisViews : public cranetest::LoadedCrane
{
protected:
    cKranChassis& Chassis() { return *crane.GetChassis(); }

    void Check(const char* dimensions, const std::vector<ViewCase>& sides, const std::vector<ViewCase>& tops)
    {
        Load(QString::fromLatin1(dimensions));
        for (const ViewCase& c : sides) {
            SCOPED_TRACE(testing::Message() << dimensions << " side " << c.angle);
            ViewCanvas canvas;
            EXPECT_TRUE(Chassis().DrawSide(&canvas, 10.0, 300.0, 200.0, c.angle));
            EXPECT_EQ(canvas.Log(), Texts(c.calls));
        }
        for (const ViewCase& c : tops) {
            SCOPED_TRACE(testing::Message() << dimensions << " top " << c.angle);
            ViewCanvas canvas;
            EXPECT_TRUE(Chassis().DrawTop(&canvas, 10.0, 300.0, 200.0, c.angle));
            EXPECT_EQ(canvas.Log(), Texts(c.calls));
        }
    }
};

// At scale 10 about (300, 200): the front end at x 207, the rear end at 332,
// the step at 241, the nose bevel 4 deep; underside row 197, deck 177, top
// 169, the bevel's edge at 185. The side view takes its angle as given (the
// crane passes 0 for 360): at 360 a sliver of the front shows.
TEST_F(ChassisViews, ASteppedCarrierShowsTheFacesThatLookAtTheViewer)
{
    Check(kStepped,
          {
              // Front and step edge-on: only the near long side.
              {0, {"Polygon(207,197,332,197,332,177,241,177,241,169,211,169,207,185)"}},
              // The nose and its bevel face the viewer.
              {90, {"Polygon(312,197,312,185,312,169,288,169,288,185,288,197)", "LineTo(288,185,312,185)"}},
              {180, {"Polygon(393,197,268,197,268,177,359,177,359,169,389,169,393,185)"}},
              {360,
               {"Polygon(207,197,207,185,211,169,210,169,206,185,206,197)", "LineTo(206,185,207,185)",
                "Polygon(207,197,332,197,332,177,241,177,241,169,211,169,207,185)"}},
          },
          {
              {0, {"Polygon(207,188,207,212,332,212,332,188)", "LineTo(241,212,241,188)"}},
              {90, {"Polygon(288,293,312,293,312,168,288,168)", "LineTo(312,259,288,259)"}},
              {180, {"Polygon(393,211,393,187,268,188,268,212)", "LineTo(359,187,359,211)"}},
              {360, {"Polygon(207,188,207,212,332,212,332,188)", "LineTo(241,212,241,188)"}},
          });
}

TEST_F(ChassisViews, ADriverCabShowsOnItsSideAndFromAcrossTheDeck)
{
    Check(kDriverCab,
          {
              // The cab on the near (yB) side, its slopes 4 deep.
              {0, {"Polygon(250,196,330,196,330,188,310,188,306,168,269,168,265,188,250,188)"}},
              // The deck's front, then the cab's front slope.
              {90, {"Polygon(312,196,312,188,288,188,288,196)", "Polygon(312,188,303,188,303,168,312,168)"}},
              // The deck's far side, then the cab's inner side seen across it.
              {180, {"Polygon(350,196,270,196,270,188,350,188)", "Polygon(290,188,335,188,331,168,294,168)"}},
              {360,
               {"Polygon(250,196,250,188,249,188,249,196)",
                "Polygon(250,196,330,196,330,188,310,188,306,168,269,168,265,188,250,188)"}},
          },
          {
              {0,
               {"Polygon(250,188,250,212,330,212,330,188)", "LineTo(265,212,265,203)", "LineTo(269,212,269,203)",
                "LineTo(310,212,310,203)", "LineTo(306,212,306,203)", "LineTo(265,203,310,203)"}},
              {90,
               {"Polygon(288,250,312,250,312,170,288,170)", "LineTo(312,235,303,235)", "LineTo(312,231,303,231)",
                "LineTo(312,190,303,190)", "LineTo(312,194,303,194)", "LineTo(303,235,303,190)"}},
              {180,
               {"Polygon(350,211,350,187,270,188,270,212)", "LineTo(335,187,335,196)", "LineTo(331,187,331,196)",
                "LineTo(290,188,290,197)", "LineTo(294,188,294,197)", "LineTo(335,196,290,197)"}},
              {360,
               {"Polygon(250,188,250,212,330,212,330,188)", "LineTo(265,212,265,203)", "LineTo(269,212,269,203)",
                "LineTo(310,212,310,203)", "LineTo(306,212,306,203)", "LineTo(265,203,310,203)"}},
          });
}

TEST_F(ChassisViews, ABoxIsOneRectangleWithItsNearestEdge)
{
    const std::vector<ViewCase> sides = {
        {0, {"Polygon(270,195,270,188,330,188,330,195)", "LineTo(330,194,330,188)"}},
        {90, {"Polygon(288,195,288,188,312,188,312,195)", "LineTo(312,194,312,188)"}},
        {180, {"Polygon(270,195,270,188,330,188,330,195)", "LineTo(270,194,270,188)"}},
        {360, {"Polygon(270,195,270,188,330,188,330,195)", "LineTo(270,194,270,188)"}},
    };
    const std::vector<ViewCase> tops = {
        {0, {"Polygon(270,188,270,212,330,212,330,188)"}},
        {90, {"Polygon(288,230,312,230,312,170,288,170)"}},
        {180, {"Polygon(330,211,330,187,270,188,270,212)"}},
        {360, {"Polygon(270,188,270,212,330,212,330,188)"}},
    };
    Check(kBox, sides, tops);
    // The crawler carbody draws the same.
    Check("MN:3,0,0;UW:3,6,2.4,1.2,0.5;", sides, tops);
}

TEST_F(ChassisViews, ASteppedCrawlerCarbodyHasNoBevel)
{
    Check(kCrawlerStepped,
          {
              {0, {"Polygon(207,197,332,197,332,177,241,177,241,169,207,169)"}},
              {90, {"Polygon(312,197,312,169,288,169,288,197)"}},
              {180, {"Polygon(393,197,268,197,268,177,359,177,359,169,393,169)"}},
              {360,
               {"Polygon(207,197,207,169,206,169,206,197)",
                "Polygon(207,197,332,197,332,177,241,177,241,169,207,169)"}},
          },
          {
              {0, {"Polygon(207,188,207,212,332,212,332,188)", "LineTo(241,212,241,188)"}},
              {90, {"Polygon(288,293,312,293,312,168,288,168)", "LineTo(312,259,288,259)"}},
              {180, {"Polygon(393,211,393,187,268,188,268,212)", "LineTo(359,187,359,211)"}},
              {360, {"Polygon(207,188,207,212,332,212,332,188)", "LineTo(241,212,241,188)"}},
          });
}

TEST_F(ChassisViews, TheViewsFillWithTheChassisColourAndLeaveThePen)
{
    Load(QString::fromLatin1(kBox));
    Chassis().SetColorFill(0x3366CC);
    ViewCanvas canvas;
    canvas.Pen().SetColor(0x0000FF);
    Chassis().DrawSide(&canvas, 10.0, 300.0, 200.0, 0.0);
    EXPECT_EQ(canvas.Calls().at(0).Brush.Color(), 0x3366CC);
    Chassis().DrawTop(&canvas, 10.0, 300.0, 200.0, 0.0);
    EXPECT_EQ(canvas.Calls().last().Brush.Color(), 0x3366CC);
    // A box leaves a white brush behind its top view.
    EXPECT_EQ(canvas.Brush().Color(), clWhite);
    EXPECT_EQ(canvas.Pen().Color(), 0x0000FF);
    EXPECT_EQ(canvas.Pen().Width(), 1);
}

TEST_F(ChassisViews, TheFrontDepthIsTheMiddleOfTheTurnedFrontEdge)
{
    Load(QString::fromLatin1(kStepped));
    // Ahead of the slewing centre, facing the viewer, or away from him.
    EXPECT_EQ(Chassis().GetFrontDepth(10.0, 300, 200, 0.0), 200);
    EXPECT_EQ(Chassis().GetFrontDepth(10.0, 300, 200, 90.0), 293);
    EXPECT_EQ(Chassis().GetFrontDepth(10.0, 300, 200, 270.0), 107);

    Load(QString());
    EXPECT_EQ(Chassis().GetType(), -1);
    EXPECT_EQ(Chassis().GetFrontDepth(10.0, 300, 200, 90.0), 0);
    ViewCanvas canvas;
    EXPECT_TRUE(Chassis().DrawSide(&canvas, 10.0, 300.0, 200.0, 0.0));
    EXPECT_TRUE(Chassis().DrawTop(&canvas, 10.0, 300.0, 200.0, 0.0));
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

TEST_F(ChassisViews, TheOutlineKeepsTheBevelAMetricDepthInFeetAndCollapsesWithoutSizes)
{
    Load(QString::fromLatin1(kStepped));
    const velmarond::TPlanTurn none;
    cKranChassis::Outline metric{};
    Chassis().GetOutline(metric, 10.0, 300, 200, none.Sine, none.Cosine);
    cKranChassis::Outline imperial{};
    Chassis().GetOutline(imperial, 10.0, 300, 200, none.Sine, none.Cosine, 1);
    // 0.4 m is 1.312336 ft: 13 pixels at 10 pixels per foot.
    EXPECT_EQ(metric[6], QPoint(211, 212));
    EXPECT_EQ(imperial[6], QPoint(220, 212));
    EXPECT_EQ(metric[8], QPoint(0, 0));  // a stepped carrier fills eight points

    // Without sizes the points of a stepped crawler carbody all lie on the
    // slewing centre (the bevel and cab shapes keep their fixed depth).
    Load(QStringLiteral("UW:4;"));
    cKranChassis::Outline collapsed{};
    Chassis().GetOutline(collapsed, 10.0, 300, 200, none.Sine, none.Cosine);
    for (size_t i = 0; i < collapsed.size(); ++i)
        EXPECT_EQ(collapsed[i], i < 6 ? QPoint(300, 200) : QPoint(0, 0)) << i;
}

} // namespace
