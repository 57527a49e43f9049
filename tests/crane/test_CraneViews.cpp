// A crane drawn into a side and a top view, recorded: which part views it
// calls, in which order and turned by which angle; no boom or load without a
// chosen boom type; nothing for a crane without record; the canvas as the
// caller left it.
#include "DrawingTestSupport.h"
#include "PlanTestSupport.h"
#include "ViewTestSupport.h"

#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/CraneViewAngles.h"
#include "crane/core/cKranLines.h"
#include "crane/load/LoadViewStyle.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"

#include <QImage>

#include <functional>
#include <vector>

namespace {

constexpr double kScale = 10.0;
constexpr double kOriginX = 400.0;
constexpr double kOriginY = 300.0;
// Outrigger lift 0.5 and wheel lift 0.25 at scale 10: 5 + 2 pixels.
constexpr int kWheelLift = 2;
// The ground line raised by the whole lift, 293. The outriggers are drawn from kOriginY and get
// the wheel lift separately; the other parts of a side view start from here.
constexpr double kBaseY = kOriginY - 7;

// Whether a side view shows boom and load, and which of the two is drawn first and so lies
// underneath where they overlap.
enum class Boom { None, LinesFirst, LoadFirst };

struct SideCase
{
    const char* name;
    double chassis, superstructure, view;
    // For example chassis 30, superstructure 45 and view 0: a is 360 - 30 = 330 and b is 0 - 30 -
    // 45 = -75. They are written out in the cases instead of computed, so a mistake in the angle
    // functions cannot hide in the expectation.
    double a, b;  // the angles the carrier parts and the superstructure, boom and load get
    bool superstructureFirst;
    Boom boom;
};

// The top view has one fixed drawing order, so unlike SideCase it needs no order flags.
struct TopCase
{
    const char* name;
    double chassis, superstructure, view;
    double a, b;
};

// Crane 1 configured from its first chart, lifted on its outriggers.
class CraneViews : public cranetest::PlanCranesTest
{
protected:
    // The base class has to set up first, since the crane list and the database used here come
    // from it. The ASSERT stops the test before Configure would reach for an active crane that was
    // not added.
    void SetUp() override
    {
        PlanCranesTest::SetUp();
        ASSERT_TRUE(cranes.AddCrane(1, -1));
        Configure(1);
    }

    // The active crane on a chart of its own, lifted on its outriggers.
    void Configure(int chart)
    {
        cranes.ApplyLoadChartConfiguration(chart);
        Crane().FindLoadChartID(db);
        Crane().GetChart()->ClampBoomAngle();
        Crane().GetChart()->Update();
        Crane().GetOutriggerbase()->SetYOffset(0.5);
        Crane().GetOutriggerbase()->SetWheelYOffset(0.25);
        Load().SetType(0);
        Load().SetLength(4);
        Load().SetWidth(2);
        Load().SetHeight(1.5);
        Load().CenterHook();
    }

    // Looks up the active crane on each call; a reference kept from it goes on naming the same
    // crane after another becomes active.
    cKran& Crane() { return *cranes.GetActiveCrane(); }
    cKranLoad& Load() { return *Crane().GetBoom()->GetLoad(); }

    void Turn(double chassis, double superstructure)
    {
        Crane().GetChassis()->SetAngle(chassis);
        Crane().GetSuperstructure()->SetAngle(superstructure);
    }

    // The hook point is read from the boom at the time of the call. It therefore matches a view
    // only after the crane has brought the boom's radius and height up to date, which is why the
    // tests draw through the crane first and build the expectation afterwards.
    void DrawLoad(TCanvas* canvas, double originY, double b, double view, bool topView)
    {
        const cVector3D hook(Crane().GetBoom()->GetRadius(), Crane().GetBoom()->GetRadiusHeight(), 0);
        Load().Draw2D(canvas, kScale, kOriginX, originY, hook, b, view, topView, Crane().GetCraneType(),
                      velmarond::LoadViewStyle::FromOptions(defaults.options, 0));
    }

    // The part views a side view is made of, with the case's angles and order.
    QStringList ExpectedSide(const SideCase& c)
    {
        cranetest::ViewCanvas canvas;
        DrawExpectedSide(&canvas, c);
        return canvas.Log();
    }

    // Repeats the painter's order of a side view: the carrier's far outriggers and wheels, the two
    // bodies, then the near wheels and outriggers, and boom and load at the end. Later parts cover
    // earlier ones, so changing the order changes the picture even if every part stays the same.
    void DrawExpectedSide(TCanvas* target, const SideCase& c)
    {
        cKran& crane = Crane();
        TCanvas& canvas = *target;
        // The last argument picks the half: true for the far side here, false for the near side
        // further down. The near half is drawn in reverse order, wheels before outriggers, so that
        // the outriggers stay outermost.
        crane.GetOutriggerbase()->DrawSide(&canvas, kScale, kOriginX, kOriginY, c.a, kWheelLift, true);
        crane.GetWheelChain()->DrawSide(&canvas, kScale, kOriginX, kBaseY, c.a, true);
        const auto chassis = [&] { crane.GetChassis()->DrawSide(&canvas, kScale, kOriginX, kBaseY, c.a); };
        const auto superstructure = [&] {
            crane.GetSuperstructure()->DrawSideView(&canvas, kScale, kOriginX, kBaseY, c.b, 1.0);
        };
        // Chassis and superstructure swap places when the carrier's turn brings the chassis front
        // nearer to the viewer. The carrier takes angle a, the superstructure angle b.
        if (c.superstructureFirst) {
            superstructure();
            chassis();
        } else {
            chassis();
            superstructure();
        }
        crane.GetWheelChain()->DrawSide(&canvas, kScale, kOriginX, kBaseY, c.a, false);
        crane.GetOutriggerbase()->DrawSide(&canvas, kScale, kOriginX, kOriginY, c.a, kWheelLift, false);
        const auto lines = [&] { crane.GetLines()->Draw(&canvas, kScale, kOriginX, kBaseY, c.b, false); };
        // Boom::None matches neither branch, so both the load and the lines are left out.
        if (c.boom == Boom::LoadFirst) {
            DrawLoad(&canvas, kBaseY, c.b, c.view, false);
            lines();
        } else if (c.boom == Boom::LinesFirst) {
            lines();
            DrawLoad(&canvas, kBaseY, c.b, c.view, false);
        }
    }

    // The part views a top view is made of, with the case's angles.
    QStringList ExpectedTop(const TopCase& c, bool withBoom, int dimensionMode = -1)
    {
        cranetest::ViewCanvas canvas;
        DrawExpectedTop(&canvas, c, withBoom, dimensionMode);
        return canvas.Log();
    }

    // From above the lift does not show, so every part starts from kOriginY. The lines always come
    // after the load, whatever the angle.
    void DrawExpectedTop(TCanvas* target, const TopCase& c, bool withBoom, int dimensionMode = -1)
    {
        cKran& crane = Crane();
        TCanvas& canvas = *target;
        crane.GetOutriggerbase()->DrawTop(&canvas, kScale, kOriginX, kOriginY, c.a);
        crane.GetChassis()->DrawTop(&canvas, kScale, kOriginX, kOriginY, c.a);
        crane.GetWheelChain()->DrawTop(&canvas, kScale, kOriginX, kOriginY, c.a);
        // The superstructure gets the dimension mode itself and may add to its own view, apart
        // from the dimensions that close the drawing.
        crane.GetSuperstructure()->DrawTopView(&canvas, kScale, kOriginX, kOriginY, dimensionMode, c.b);
        if (withBoom) {
            DrawLoad(&canvas, kOriginY, c.b, c.view, true);
            crane.GetLines()->Draw(&canvas, kScale, kOriginX, kOriginY, c.b, true);
        }
        // The mode -1 stands for a view without dimensions.
        if (dimensionMode != -1)
            crane.DrawTopDimensions(&canvas, kScale, kOriginX, kOriginY, dimensionMode, c.view);
    }
};

TEST(CraneViewAngles, TheCarrierTurnsAgainstTheChassisAngleAndOnlyTheSideViewFoldsAFullTurn)
{
    struct Case
    {
        double chassis, superstructure, view, side, top, slewing;
    };
    // The carrier angle is 360 - chassis + view, as in 360 - 200 + 45 = 205; the slewing angle is
    // view - chassis - superstructure, as in 45 - 200 - 10 = -165. Only an exact 360 becomes 0 in
    // the side view: 450 stays 450, and negative slewing angles are not folded either.
    const std::vector<Case> cases = {
        {30, 45, 0, 330, 330, -75},
        {30, 90, 0, 330, 330, -120},
        {0, 0, 0, 0, 360, 0},  // exactly 360: 0 in the side view, as it is from above
        {90, 0, 90, 0, 360, 0},
        {0, 180, 90, 450, 450, -90},
        {200, 10, 45, 205, 205, -165},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(velmarond::SideCarrierAngle(c.chassis, c.view), c.side) << c.chassis << "/" << c.view;
        EXPECT_DOUBLE_EQ(velmarond::TopCarrierAngle(c.chassis, c.view), c.top) << c.chassis << "/" << c.view;
        EXPECT_DOUBLE_EQ(velmarond::SlewingViewAngle(c.chassis, c.superstructure, c.view), c.slewing)
            << c.chassis << "/" << c.superstructure << "/" << c.view;
    }
}

TEST_F(CraneViews, TheSideViewDrawsFarPartsFirstAndTheBoomByTheSineOfItsAngle)
{
    // Crane 1's chassis front lies 9.3 before the slewing centre (towards
    // -x): where the carrier's turn has a positive sine it comes to lie
    // below the centre, nearer the viewer, and the superstructure goes
    // first. The boom lines cover the load only where the sine of b is
    // positive.
    const std::vector<SideCase> cases = {
        {"chassis 30, superstructure 45", 30, 45, 0, 330, -75, false, Boom::LinesFirst},
        {"chassis 210, superstructure 30", 210, 30, 0, 150, -240, true, Boom::LoadFirst},
        {"all angles 0", 0, 0, 0, 0, 0, false, Boom::LinesFirst},
        {"left view, superstructure 180", 0, 180, 90, 450, -90, true, Boom::LinesFirst},
        {"left view, superstructure 90", 0, 90, 90, 450, 0, true, Boom::LinesFirst},
        {"rotation view", 0, 270, 30, 390, -240, true, Boom::LoadFirst},
    };
    for (const SideCase& c : cases) {
        Turn(c.chassis, c.superstructure);
        cranetest::ViewCanvas canvas;
        ASSERT_TRUE(Crane().DrawSide(&canvas, kScale, kOriginX, kOriginY, -1, c.view)) << c.name;
        // With an empty line list the two boom orders would give the same log and the comparison
        // could not tell them apart.
        ASSERT_GT(Crane().GetLines()->Count(), 0) << c.name;
        EXPECT_EQ(cranetest::Text(canvas.Log()), cranetest::Text(ExpectedSide(c))) << c.name;
    }
}

TEST_F(CraneViews, TheTopViewTurnsTheCarrierAndTheSuperstructureWithBoomAndLoad)
{
    // The last case has a view angle of 90: a is 360 - 30 + 90 = 420, left unfolded, and b is 90 -
    // 30 - 45 = 15.
    const std::vector<TopCase> cases = {
        {"chassis 30, superstructure 90", 30, 90, 0, 330, -120},
        {"all angles 0", 0, 0, 0, 360, 0},
        {"rotation view", 30, 45, 90, 420, 15},
    };
    for (const TopCase& c : cases) {
        Turn(c.chassis, c.superstructure);
        cranetest::ViewCanvas canvas;
        ASSERT_TRUE(Crane().DrawTop(&canvas, kScale, kOriginX, kOriginY, -1, c.view)) << c.name;
        EXPECT_EQ(cranetest::Text(canvas.Log()), cranetest::Text(ExpectedTop(c, true))) << c.name;
    }
}

TEST_F(CraneViews, TheTopViewsLoadHangsFromTheHookPointOfTheLinesItDraws)
{
    Turn(30, 90);
    // Stale values on purpose. DrawTop has to renew them before it draws the load; had it used
    // these, its log would differ from the expectation, which reads the renewed hook point.
    Crane().GetBoom()->SetRadius(0.5);  // a hook point the boom no longer has
    Crane().GetBoom()->SetRadiusHeight(1.0);
    cranetest::ViewCanvas canvas;
    ASSERT_TRUE(Crane().DrawTop(&canvas, kScale, kOriginX, kOriginY, -1, 0));
    EXPECT_GT(Crane().GetBoom()->GetRadius(), 0.5);
    EXPECT_EQ(cranetest::Text(canvas.Log()), cranetest::Text(ExpectedTop({"", 30, 90, 0, 330, -120}, true)));
}

TEST_F(CraneViews, WithoutABoomTypeNeitherViewDrawsBoomOrLoadNorRebuildsTheLines)
{
    Turn(30, 45);
    Crane().GetChart()->SetBoomType(-1);
    cKranLines& lines = *Crane().GetLines();
    lines.Clear();
    // A marker line that no boom would build. If either view rebuilt the list, the marker's count
    // or colour would no longer be found at the end.
    lines.AddLine(cVector3D(), cVector3D(1, 1, 1), 0x123456, 0.1, TLines::KindMain);

    cranetest::ViewCanvas side;
    ASSERT_TRUE(Crane().DrawSide(&side, kScale, kOriginX, kOriginY, -1, 0));
    EXPECT_EQ(cranetest::Text(side.Log()),
              cranetest::Text(ExpectedSide({"", 30, 45, 0, 330, -75, false, Boom::None})));
    cranetest::ViewCanvas top;
    ASSERT_TRUE(Crane().DrawTop(&top, kScale, kOriginX, kOriginY, -1, 0));
    EXPECT_EQ(cranetest::Text(top.Log()), cranetest::Text(ExpectedTop({"", 30, 45, 0, 330, -75}, false)));

    ASSERT_EQ(lines.Count(), 1) << "the list keeps the lines of the last build";
    EXPECT_EQ(lines.GetLine(0)->Color, TColor(0x123456));
}

TEST_F(CraneViews, ASideViewWithAFieldCodeEndsWithItsDimensions)
{
    Turn(30, 45);
    cranetest::ViewCanvas view;
    ASSERT_TRUE(Crane().DrawSide(&view, kScale, kOriginX, kOriginY, 10, 0));
    QStringList expected = ExpectedSide({"", 30, 45, 0, 330, -75, false, Boom::LinesFirst});
    cranetest::ViewCanvas dimensions;
    Crane().DrawSideDimensions(&dimensions, kScale, kOriginX, kOriginY, 10, 0);
    // Without this the test would also pass if the field code drew nothing.
    ASSERT_FALSE(dimensions.Calls().isEmpty());
    expected << dimensions.Log();
    EXPECT_EQ(cranetest::Text(view.Log()), cranetest::Text(expected));
}

TEST_F(CraneViews, ATopViewWithADimensionModeEndsWithItsDimensions)
{
    // -3 the slewing-centre cross (and the tail circle of the
    // superstructure), -2 the measurement picture, 3 an editor field.
    Turn(30, 90);
    // The expectation is built anew for each mode, because the mode goes into the superstructure's
    // view as well as into the closing dimensions.
    for (int mode : {-3, -2, 3}) {
        cranetest::ViewCanvas view;
        ASSERT_TRUE(Crane().DrawTop(&view, kScale, kOriginX, kOriginY, mode, 0));
        const QStringList expected = ExpectedTop({"", 30, 90, 0, 330, -120}, true, mode);
        // Makes sure that the mode really adds calls; otherwise the comparison below would prove
        // nothing about dimensions.
        EXPECT_GT(expected.size(), ExpectedTop({"", 30, 90, 0, 330, -120}, true).size()) << mode;
        EXPECT_EQ(cranetest::Text(view.Log()), cranetest::Text(expected)) << mode;
    }
}

TEST_F(CraneViews, ACraneWithoutRecordDrawsNothing)
{
    // Only constructed, never added to the list or configured. Both views report this by returning
    // false, and the top view draws nothing even when a dimension mode asks for the measurement
    // picture.
    cKran empty(nullptr, defaults.options);
    cranetest::ViewCanvas canvas;
    EXPECT_FALSE(empty.DrawSide(&canvas, kScale, kOriginX, kOriginY, -1, 0));
    EXPECT_FALSE(empty.DrawTop(&canvas, kScale, kOriginX, kOriginY, -2, 0));
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

TEST_F(CraneViews, TheCanvasIsAsTheCallerLeftItAfterEitherView)
{
    struct Case
    {
        bool top;
        int dimensionMode;
        double view;
    };
    // Covers both views with and without dimensions, including a front view code at 90 and the
    // slewing-centre cross in a turned view.
    const std::vector<Case> cases = {{false, -1, 0}, {false, 10, 0}, {false, 11, 90}, {true, -1, 0}, {true, -3, 30}};
    Turn(30, 45);
    for (const Case& c : cases) {
        TRecordingCanvas canvas;
        // Values far from the black, thin, solid pen and white brush that the parts start with, so
        // that a missing restore shows up.
        canvas.Pen().SetColor(0x00FF00);
        canvas.Pen().SetWidth(3);
        canvas.Pen().SetStyle(TPenStyle::Dot);
        canvas.Brush().SetColor(0x0000FF);
        canvas.Brush().SetStyle(TBrushStyle::Cross);
        canvas.Font().SetHeight(-20);
        // Copies, not references: they keep the state from before the drawing for the comparison
        // afterwards.
        const TPen pen = canvas.Pen();
        const TBrush brush = canvas.Brush();
        const TFont font = canvas.Font();
        if (c.top)
            Crane().DrawTop(&canvas, kScale, kOriginX, kOriginY, c.dimensionMode, c.view);
        else
            Crane().DrawSide(&canvas, kScale, kOriginX, kOriginY, c.dimensionMode, c.view);
        EXPECT_FALSE(canvas.Calls().isEmpty());
        EXPECT_TRUE(canvas.Pen() == pen) << c.top << "/" << c.dimensionMode;
        EXPECT_TRUE(canvas.Brush() == brush) << c.top << "/" << c.dimensionMode;
        EXPECT_TRUE(canvas.Font() == font) << c.top << "/" << c.dimensionMode;
    }
}

// The picture of a view drawn through the crane, and of its parts drawn one
// by one as the crane draws them.
QImage Painted(const std::function<void(TCanvas&)>& draw)
{
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    draw(canvas);
    return image;
}

// The pen and brush a view starts its parts with. Parts drawn without the crane need them set by
// hand, or a part that does not set its own would come out in the canvas defaults.
void StartParts(TCanvas& canvas)
{
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(clWhite);
    canvas.Pen().SetStyle(TPenStyle::Solid);
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetWidth(1);
}

TEST_F(CraneViews, ARepaintOfAnUnchangedCraneShowsThePixelsOfItsParts)
{
    Turn(30, 45);
    // The expected pictures are painted before the crane's first paint here, so the line list must
    // be built by hand; otherwise it would not yet hold the lines for these angles.
    Crane().AttachLinesToBoom();
    const QImage side = Painted([&](TCanvas& canvas) {
        StartParts(canvas);
        DrawExpectedSide(&canvas, {"", 30, 45, 0, 330, -75, false, Boom::LinesFirst});
    });
    const QImage top = Painted([&](TCanvas& canvas) {
        StartParts(canvas);
        DrawExpectedTop(&canvas, {"", 30, 45, 0, 330, -75}, true);
    });
    // Repeated, and with side and top view in turn, so that neither a second paint nor the other
    // view in between may change a pixel.
    for (int paint = 0; paint < 3; ++paint) {
        SCOPED_TRACE(paint);
        EXPECT_EQ(Painted([&](TCanvas& c) { Crane().DrawSide(&c, kScale, kOriginX, kOriginY, -1, 0); }), side);
        EXPECT_EQ(Painted([&](TCanvas& c) { Crane().DrawTop(&c, kScale, kOriginX, kOriginY, -1, 0); }), top);
    }
    // Each paint leaves the line list with the boom's lines, as drawn.
    EXPECT_GT(Crane().GetLines()->Count(), 0);
}

// After every change of what the views show, the next paint of a crane
// painted before shows what a crane given the same change shows at its
// first paint, and no longer what it showed before.
TEST_F(CraneViews, EachChangeOfTheCraneOrOfTheViewShowsAtTheNextPaint)
{
    // Bound before the second crane becomes active, so it keeps naming the first one. The second
    // crane gets the same chart, lift and load, and the ASSERT_NE makes sure that they are two
    // objects.
    cKran& painted = Crane();
    ASSERT_TRUE(cranes.AddCrane(1, -1));
    cranes.SetActiveCrane(1);
    Configure(1);
    cKran& fresh = Crane();
    ASSERT_NE(&painted, &fresh);
    struct View
    {
        double scale = kScale;
        double angle = 0;
    };
    // Shared by both cranes and all cases. Changes pile up: the scale of 14 still holds when the
    // angle becomes 30, and both cranes carry the changes of the earlier cases.
    View view;
    struct Case
    {
        const char* name;
        std::function<void(cKran&)> change;  // to either crane, before its paint
        std::function<void()> viewChange;
    };
    // Configure reaches the crane through the active one, so the crane to change is selected
    // first: index 0 is the painted crane, 1 the other.
    const auto rechart = [&](cKran& crane, int chart) {
        cranes.SetActiveCrane(&crane == &painted ? 0 : 1);
        Configure(chart);
    };
    // Each case fills either change or viewChange and leaves the other empty; the loop tells them
    // apart by testing change.
    const Case cases[] = {
        {"another chart", [&](cKran& crane) { rechart(crane, 5); }, {}},
        {"the boom luffed down", [](cKran& crane) {
             // Lowered relative to the present angle; the chart is updated afterwards because it
             // depends on the boom's angle.
             crane.GetBoom()->SetMainAngle(crane.GetBoom()->GetMainAngle() - 15);
             crane.GetChart()->Update();
         }, {}},
        {"the chassis turned", [](cKran& crane) { crane.GetChassis()->SetAngle(40); }, {}},
        {"the superstructure slewed", [](cKran& crane) { crane.GetSuperstructure()->SetAngle(120); }, {}},
        {"other colours", [](cKran& crane) {
             crane.GetChassis()->SetColorFill(0x0000FF);
             crane.GetSuperstructure()->SetColorFill(0x00FF00);
         }, {}},
        {"a larger view scale", {}, [&] { view.scale = 14; }},
        {"another view angle", {}, [&] { view.angle = 30; }},
    };
    const auto paint = [&](cKran& crane, bool top) {
        return Painted([&](TCanvas& c) {
            if (top)
                crane.DrawTop(&c, view.scale, kOriginX, kOriginY, -1, view.angle);
            else
                crane.DrawSide(&c, view.scale, kOriginX, kOriginY, -1, view.angle);
        });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Painted right before the change, so that anything the crane keeps from a paint belongs
        // to the old state and would show up as a wrong picture afterwards.
        const QImage sideBefore = paint(painted, false);
        const QImage topBefore = paint(painted, true);
        if (c.change) {
            c.change(painted);
            c.change(fresh);
        } else {
            c.viewChange();
        }
        const QImage side = paint(painted, false);
        const QImage top = paint(painted, true);
        // The change must be visible in both views; without this a case that alters nothing would
        // pass the comparisons with the other crane.
        EXPECT_NE(side, sideBefore);
        EXPECT_NE(top, topBefore);
        EXPECT_EQ(side, paint(fresh, false));
        EXPECT_EQ(top, paint(fresh, true));
        // And again: the second paint after the change shows the same.
        EXPECT_EQ(paint(painted, false), side);
        EXPECT_EQ(paint(painted, true), top);
    }
}

} // namespace
