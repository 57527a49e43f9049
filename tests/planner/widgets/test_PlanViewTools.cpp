// The drawing tools, the select tool and the crane move on a real plan
// window: mouse sequences in the front view (10 pixels a metre, origin at
// (300, 400)) and what they leave in the plan.
#include "PlanViewInputTestSupport.h"

#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "site/DrawingOptions.h"
#include "site/ObjectKinds.h"
#include "site/cBaseObject.h"
#include "site/cObject2D_TwoPoint.h"
#include "site/cPolygone.h"

#include <QLabel>

using namespace velmarond;
using viewinputtest::PlanViewInputTest;

namespace {

// An object that is not of the two-point kind gives a point far outside the values used here, so
// the comparison fails instead of a null pointer being read.
cVector2D P1(const cObjectList& list, int i)
{
    auto* object = dynamic_cast<const cObject2D_TwoPoint*>(list.GetObject(i));
    return object ? object->GetP1() : cVector2D(-999, -999);
}

TEST_F(PlanViewInputTest, ARectangleDraggedShowsItsMeasuresAndIsMadeAtTheRelease)
{
    Choose("actDrawRectangle");
    TKranView* view = form->KranViewFront;
    Press(view, Front(1, 1));
    Move(view, Front(2, 2), Qt::LeftButton);
    Move(view, Front(4, 3), Qt::LeftButton);
    const QString unit = DrawingLengthUnitText();
    // An empty unit would let the label checks below pass without any unit shown.
    ASSERT_FALSE(unit.isEmpty());
    // From (1, 1) to (4, 3) it is 3 across and 2 up, and the diagonal is the root of 9 + 4, about
    // 3.606.
    EXPECT_EQ(form->lblH->text(), QStringLiteral("3.00 ") + unit);
    EXPECT_EQ(form->lblV->text(), QStringLiteral("2.00 ") + unit);
    EXPECT_EQ(form->lblL->text(), QStringLiteral("l=3.606 ") + unit);
    EXPECT_TRUE(form->lblL->isVisible());
    EXPECT_EQ(form->ViewInputWiring().CoordinateX(), QStringLiteral("4.00  "));
    // The object is made here, with its first point where the button went down; the measure labels
    // disappear with the release.
    Release(view, Front(4, 3));
    ASSERT_EQ(Objects().Count(), 1);
    EXPECT_EQ(Objects().GetObjectType(0), otRectangle);
    EXPECT_DOUBLE_EQ(P1(Objects(), 0).x, 1.0);
    EXPECT_FALSE(form->lblL->isVisible());
    EXPECT_TRUE(Plan().Modified);
    EXPECT_EQ(Plan().Tool, otRectangle);  // the tool stays chosen
}

TEST_F(PlanViewInputTest, ARectangleClickedClickMoveClickIsOneObject)
{
    Choose("actDrawRectangle");
    TKranView* view = form->KranViewFront;
    // A press and release on one spot starts the rectangle without finishing it. The moves then
    // come with no button held, and the second click sets the opposite corner. A count of 1 shows
    // that the two clicks did not make an object each.
    Click(view, Front(1, 1));
    Move(view, Front(3, 2));
    Move(view, Front(4, 3));
    Click(view, Front(4, 3));
    ASSERT_EQ(Objects().Count(), 1);
    EXPECT_EQ(Objects().GetObjectType(0), otRectangle);
}

TEST_F(PlanViewInputTest, EachDrawActionMakesItsToolsObjectAndTheTapeMeasureNone)
{
    const struct { const char* action; int type; } tools[] = {
        {"actDrawLine", otLine2D},       {"actDrawEllipse", otEllipse},  {"actDrawTriangle", otTriangle},
        {"actDrawDimensioning", otDimensioning}, {"actDrawArrow", otArrow2D}, {"actDrawCube", otCuboid},
        {"actDrawPyramide", otPyramid},  {"actDrawZylinder", otCylinder}, {"actDrawBall", otSphere},
        {"actDraw3DLine", otLine3D},     {"actDrawSaddleroof", otSaddleRoof}, {"actDrawTank", otTank},
        {"actDrawCone", otCone},         {"actDrawPentRoof", otPentRoof}, {"actDrawText", otText},
    };
    for (const auto& tool : tools) {
        // The objects of earlier rounds stay in the plan, so the new one is looked up at the index
        // that was the count before the drag.
        const int before = Objects().Count();
        Choose(tool.action);
        Drag(form->KranViewFront, Front(1, 1), Front(4, 3));
        ASSERT_EQ(Objects().Count(), before + 1) << tool.action;
        EXPECT_EQ(Objects().GetObjectType(before), tool.type) << tool.action;
    }
    // The objects made above have already marked the plan as modified. Cleared here, the flag can
    // only be raised again by the tape measure, which does so although it adds no object.
    Plan().Modified = false;
    Choose("actDrawTapeMeasure");
    Drag(form->KranViewFront, Front(1, 1), Front(4, 3));
    EXPECT_EQ(Objects().Count(), static_cast<int>(std::size(tools)));
    EXPECT_TRUE(Plan().Modified);
}

TEST_F(PlanViewInputTest, PolylinesByClicksAndByDragHoldEveryPoint)
{
    TKranView* view = form->KranViewFront;
    Choose("actDrawPolygon");
    Click(view, Front(0, 0));
    Click(view, Front(1, 0));
    Click(view, Front(1, 1));
    // The right click ends the line and adds no point of its own: three left clicks leave 3
    // points, not 4.
    Click(view, Front(5, 5), Qt::RightButton);
    Choose("actDrawClosedPolygone");
    // A drag supplies the first two points, its press and its release, and the click after it the
    // third.
    Drag(view, Front(2, 0), Front(3, 0));
    Click(view, Front(3, 1));
    Click(view, Front(6, 6), Qt::RightButton);
    ASSERT_EQ(Objects().Count(), 2);
    EXPECT_EQ(Objects().GetPointCount(0), 3);
    EXPECT_EQ(Objects().GetPointCount(1), 3);
    EXPECT_DOUBLE_EQ(Objects().GetPoint(1, 0).x, 2.0);
    // A right click after one point takes the unfinished figure away.
    Choose("actDrawPolygon");
    Click(view, Front(7, 7));
    Click(view, Front(8, 8), Qt::RightButton);
    EXPECT_EQ(Objects().Count(), 2);
    // Dropping the figure does not drop the tool; the next click can begin a new line.
    EXPECT_EQ(Plan().Tool, otPolygone);
}

// A plan whose last object is an unfinished closed polygon, as a file may
// hold it, and an input that has not armed a new polyline (a fresh window's).
TEST_F(PlanViewInputTest, APolygonBegunByADragLeavesThePlansLastPolygonAsItWas)
{
    cDraw& layer = *Plan().DrawLayer;
    layer.AddObject(otClosedPolygone, 0, cVector3D(10, 10, 0), cVector3D(10, 10, 0), QString());
    // The two equal corners above count as one point, so this makes the second and the old polygon
    // holds 2.
    dynamic_cast<cPolygone*>(Objects().GetObject(0))->AddPoint(cVector2D(11, 10));
    form->RefreshAll();
    TKranView* view = form->KranViewFront;
    Choose("actDrawClosedPolygone");
    // Choosing the tool arms a new polyline. Lowering the flag again gives the state of a fresh
    // window, in which the drag must still begin a polygon of its own.
    const auto unarmed = [this] { State().Band.PolygonPending = false; };
    // An ASSERT in a lambda leaves just the lambda, not the test, so the step name tells which
    // stage failed.
    const auto oldPolygonKept = [this](const char* step) {
        EXPECT_EQ(Objects().GetObjectType(0), otClosedPolygone) << step;
        ASSERT_EQ(Objects().GetPointCount(0), 2) << step;
        EXPECT_DOUBLE_EQ(Objects().GetPoint(0, 1).x, 11.0) << step;
    };

    // A right click removes only the figure's own unfinished polygon.
    unarmed();
    Drag(view, Front(2, 0), Front(3, 0));
    // A count of 2 means that the drag began a new polygon; had it continued the old one, the
    // count would have stayed at 1.
    ASSERT_EQ(Objects().Count(), 2);
    Click(view, Front(6, 6), Qt::RightButton);
    // With its two points from the drag the closed polygon is still unfinished, so the right click
    // takes it away. With a third point, as in the next step, it is kept.
    EXPECT_EQ(Objects().Count(), 1);
    oldPolygonKept("right click");

    // A finished figure is a polygon of its own.
    unarmed();
    Drag(view, Front(2, 0), Front(3, 0));
    Click(view, Front(3, 1));
    Click(view, Front(6, 6), Qt::RightButton);
    ASSERT_EQ(Objects().Count(), 2);
    oldPolygonKept("finished figure");
    EXPECT_EQ(Objects().GetPointCount(1), 3);
    EXPECT_DOUBLE_EQ(Objects().GetPoint(1, 0).x, 2.0);
}

TEST_F(PlanViewInputTest, SelectToolClicksDragsFramesAndClears)
{
    cDraw& layer = *Plan().DrawLayer;
    layer.AddObject(otRectangle, 0, cVector3D(1, 1, 0), cVector3D(4, 3, 0), QString());
    layer.AddObject(otRectangle, 1, cVector3D(1, 1, 0), cVector3D(4, 3, 0), QString());  // the top view's
    form->RefreshAll();
    TKranView* view = form->KranViewFront;
    Choose("actDrawSelect");
    // Selecting alone has to mark the plan as modified, so the flag is cleared before the click.
    Plan().Modified = false;
    Click(view, Front(2.5, 2));
    EXPECT_TRUE(Plan().Modified);
    ASSERT_EQ(Objects().GetSelectedCount(), 1);
    Drag(view, Front(2.5, 2), Front(4.5, 2));
    // The drag goes 2 to the right, so the corner moves from 1 to 3 and the rectangle now reaches
    // from 3 to 6.
    EXPECT_DOUBLE_EQ(P1(Objects(), 0).x, 3.0);
    Click(view, Front(-10, 20));
    EXPECT_EQ(Objects().GetSelectedCount(), 0);
    // A frame over both selects the front view's object only.
    Drag(view, Front(-5, 10), Front(10, 0.5));
    // The second rectangle was made at the same coordinates but for view 1, so a frame drawn in
    // the front view passes it by.
    ASSERT_EQ(Objects().GetSelectedCount(), 1);
    EXPECT_EQ(Objects().GetFirstSelected(), 0);
    // A locked object, alone in the selection, is framed, not moved.
    Objects().GetObject(0)->SetLocked(true);
    // The point (4, 2) lies inside the rectangle after its move. An object that followed the next
    // drag would end with its corner at 6 instead of 3.
    Click(view, Front(4, 2));
    Drag(view, Front(4, 2), Front(7, 1));
    EXPECT_DOUBLE_EQ(P1(Objects(), 0).x, 3.0);
}

TEST_F(PlanViewInputTest, MovingTheCraneShiftsTheSiteAndKeepsTheCraneUnderThePointer)
{
    cCranes& cranes = *Plan().Cranes;
    // The added crane becomes the active one, and it is the one the move command works on.
    Plan().AddCrane(1, -1);
    ASSERT_EQ(cranes.Count(), 2);
    Plan().DrawLayer->AddObject(otRectangle, 0, cVector3D(5, 1, 0), cVector3D(6, 2, 0), QString());
    const double originX = Plan().OriginCoordinate.x;
    form->RefreshAll();
    Choose("actObjectMove");
    TKranView* view = form->KranViewFront;
    // The active crane stays at 0 in plan coordinates and the rest moves the other way by 3: the
    // rectangle from 5 to 2, the other crane from 0 to -3, and the origin coordinate down by 3.
    Drag(view, Front(0, 0.5), Front(3, 0.5));
    EXPECT_DOUBLE_EQ(P1(Objects(), 0).x, 2.0);
    EXPECT_DOUBLE_EQ(Plan().OriginCoordinate.x, originX - 3.0);
    EXPECT_NEAR(cranes.GetCrane(0)->GetOrigin().x, -3.0, 1e-9);
    EXPECT_NEAR(cranes.GetActiveCrane()->GetOrigin().x, 0.0, 1e-9);
    int x = 0, y = 0;
    Plan().GetViewOriginPixel(view->Canvas(), 0, TRect(0, 0, 600, 400), &x, &y);
    // The view origin follows the pointer, from pixel 300 to 300 + 3 * 10 = 330, so on the screen
    // the crane moves and the site stands still.
    EXPECT_EQ(x, Front(3, 0).x());
    // Unlike the drawing tools, the move command ends after one drag.
    EXPECT_EQ(Plan().Tool, 0);
}

} // namespace
