// The drawing tools' rubber band without a window: a recording drawer and a
// real object list. Solids' band corners, the captions, the gestures that
// make polylines, the removal of unfinished ones, and the tape measure.
#include "planner/DrawingToolBand.h"
#include "site/ObjectKinds.h"
#include "site/cBaseObject.h"
#include "site/cClosedPolygone.h"
#include "site/cObjectList.h"
#include "site/cRectangle.h"
#include "site/cText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmarond;

namespace {

// Plays clicks and drags against the band functions and checks the result returned, the strokes
// drawn and the objects made. Each click gets a fresh DrawingTarget whose callbacks append to the
// recorded strokes and add to the list; what lasts from one click to the next lives in the
// fixture's BandState. A gesture is therefore a series of calls on one state, ended by a finishing
// click or a right click. The tests of corners, captions and drag distance need no state and
// compare computed values directly.
struct Stroke
{
    int tool;
    cVector3D a, b;
    TPenMode mode;
};

class BandTest : public ::testing::Test
{
protected:
    // The callbacks capture this, so a target must not outlive its fixture. The view is captured
    // by value and goes into each object the target makes; Click leaves it at 0.
    DrawingTarget Target(int view = 0)
    {
        DrawingTarget t;
        t.view = view;
        t.objects = &list;
        t.drawShape = [this](TCanvas*, int tool, const cVector3D& a, const cVector3D& b, TPenMode mode) {
            strokes.push_back({tool, a, b, mode});
        };
        t.addObject = [this, view](int tool, const cVector3D& a, const cVector3D& b,
                                   const QString& text) -> cBaseObject* {
            const cVector2D p(a.x, a.y), q(b.x, b.y);
            switch (tool) {
            case otPolygone: return list.AddPolygone(view, p);
            case otClosedPolygone: return list.AddClosedPolygone(view, p);
            case otText: return list.AddText(view, p, text);
            default: return list.AddRectangle(view, p, q);
            }
        };
        return t;
    }
    DrawingToolBand::Release Click(int tool, double x, double y, int button = mbLeft)
    {
        return DrawingToolBand::Released(Target(), tool, band, button, cVector3D(x, y, 0.0));
    }
    std::vector<cVector2D> Points(int i) const
    {
        std::vector<cVector2D> points;
        for (int j = 0; j < list.GetPointCount(i); ++j)
            points.push_back(list.GetPoint(i, j));
        return points;
    }

    cObjectList list{nullptr};
    BandState band;
    std::vector<Stroke> strokes;
};

using R = DrawingToolBand::Release;

TEST(DrawingToolBandCorners, SolidsTakeTheirThirdExtentFromTheView)
{
    const cVector3D d(2.0, 1.0, 0.0), l(6.0, 3.0, 0.0);
    struct Case { int tool, view; cVector3D a, b; };
    // The drag is 4 wide and 2 high. The cuboid in view 0 keeps it in x and y and gets z from 2 to
    // -2, half the width on either side of zero. The cone in view 2 has the drag's x in z, 2 to 6,
    // and x from 2 to -2. The rectangle is flat and keeps both points.
    const Case cases[] = {
        {otCuboid, 0, {2.0, 1.0, 2.0}, {6.0, 3.0, -2.0}},
        {otCuboid, 1, {2.0, 0.0, 1.0}, {6.0, 5.0, 3.0}},
        {otCone, 2, {2.0, 1.0, 2.0}, {-2.0, 3.0, 6.0}},
        {otRectangle, 0, {2.0, 1.0, 0.0}, {6.0, 3.0, 0.0}},
    };
    for (const Case& c : cases) {
        const auto corners = DrawingToolBand::BandCorners(c.tool, c.view, d, l);
        EXPECT_EQ(corners.first.x, c.a.x) << c.tool << "/" << c.view;
        EXPECT_EQ(corners.first.y, c.a.y) << c.tool << "/" << c.view;
        EXPECT_EQ(corners.first.z, c.a.z) << c.tool << "/" << c.view;
        EXPECT_EQ(corners.second.x, c.b.x) << c.tool << "/" << c.view;
        EXPECT_EQ(corners.second.y, c.b.y) << c.tool << "/" << c.view;
        EXPECT_EQ(corners.second.z, c.b.z) << c.tool << "/" << c.view;
    }
}

TEST(DrawingToolBandCaptions, ExtentsAndLengthWithTheUnit)
{
    // The extents are 4 - 1 = 3 and 3 - 1 = 2; the length is the root of 9 + 4, 3.6056, shown with
    // three decimals where the extents have two.
    const BandCaptions c = DrawingToolBand::Captions(cVector3D(1, 1, 0), cVector3D(4, 3, 0), QStringLiteral("m"));
    EXPECT_EQ(c.horizontal, QStringLiteral("3.00 m"));
    EXPECT_EQ(c.vertical, QStringLiteral("2.00 m"));
    EXPECT_EQ(c.length, QStringLiteral("l=3.606 m"));
}

TEST(DrawingToolBandStart, ADragStartsOnlyBeyondTwoPixels)
{
    // Two pixels along one axis are not enough, while two along both are 2.83 apart: the axes are
    // judged together, not each for itself.
    EXPECT_FALSE(DrawingToolBand::FarEnough(QPoint(10, 10), QPoint(12, 10)));
    EXPECT_TRUE(DrawingToolBand::FarEnough(QPoint(10, 10), QPoint(12, 12)));
}

TEST_F(BandTest, AnUpdateErasesTheOldBandBeforeDrawingTheNew)
{
    DrawingToolBand::Start(band, cVector3D(1, 1, 0));
    DrawingToolBand::Update(Target(), otRectangle, band, cVector3D(2, 2, 0));
    DrawingToolBand::Update(Target(), otRectangle, band, cVector3D(4, 3, 0));
    // Each update draws twice, the old band and then the new. NotXor restores the pixels when a
    // shape is drawn over itself, which works only if the erasing stroke repeats the old corners
    // exactly.
    ASSERT_EQ(strokes.size(), 4u);
    EXPECT_EQ(strokes[2].b.x, 2.0);  // the old band once more: gone
    EXPECT_EQ(strokes[3].b.x, 4.0);
    for (const Stroke& s : strokes)
        EXPECT_EQ(s.mode, TPenMode::NotXor);
}

TEST_F(BandTest, TwoPointToolMakesOneObjectAtTheFinishingClick)
{
    EXPECT_EQ(Click(otRectangle, 1, 1), R::BandStarted);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(Click(otRectangle, 4, 3), R::ObjectMade);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_FALSE(band.DrawingActive);
    EXPECT_EQ(strokes.back().mode, TPenMode::Copy);
}

TEST_F(BandTest, TapeMeasureTakesItsBandAwayAndMakesNothing)
{
    Click(DrawingToolBand::kToolTapeMeasure, 1, 1);
    EXPECT_EQ(Click(DrawingToolBand::kToolTapeMeasure, 4, 3), R::Measured);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(strokes.back().mode, TPenMode::NotXor);
}

TEST_F(BandTest, PolylineByClicksAndByDragHoldsEveryPoint)
{
    for (bool byDrag : {false, true}) {
        while (list.Count() > 0)
            list.RemoveLast();
        band = BandState();
        band.PolygonPending = true;
        if (byDrag)
            DrawingToolBand::Start(band, cVector3D(0, 0, 0));  // the move handler's start
        else
            EXPECT_EQ(Click(otPolygone, 0, 0), R::BandStarted);
        // The band's start is the first vertex either way, so (0,0), (1,0) and (1,1) make three
        // points; the right click at (5,5) ends the figure without adding one.
        EXPECT_EQ(Click(otPolygone, 1, 0), R::PolylineGrew);
        EXPECT_EQ(Click(otPolygone, 1, 1), R::PolylineGrew);
        EXPECT_EQ(Click(otPolygone, 5, 5, mbRight), R::FigureEnded);
        ASSERT_EQ(list.Count(), 1) << byDrag;
        const auto points = Points(0);
        ASSERT_EQ(points.size(), 3u) << byDrag;
        EXPECT_EQ(points[1].x, 1.0);
        EXPECT_EQ(points[2].y, 1.0);
        EXPECT_TRUE(band.PolygonPending);
    }
}

TEST_F(BandTest, UnfinishedPolylinesGoAtTheRightClickFinishedOnesStay)
{
    struct Case { int tool; int clicks; int left; };
    // An open polyline needs two points to stay and a closed one three, so two clicks keep the
    // first kind and lose the second.
    const Case cases[] = {{otPolygone, 1, 0}, {otPolygone, 2, 1}, {otClosedPolygone, 2, 0}, {otClosedPolygone, 3, 1}};
    for (const Case& c : cases) {
        while (list.Count() > 0)
            list.RemoveLast();
        band = BandState();
        band.PolygonPending = true;
        for (int k = 0; k < c.clicks; ++k)
            Click(c.tool, k, k * 2);
        Click(c.tool, 9, 9, mbRight);
        EXPECT_EQ(list.Count(), c.left) << c.tool << " " << c.clicks;
    }
}

// A right click may remove only the polyline of the figure it ends. The second figure has none
// yet, so the last object in the list is the finished one; removing the last object blindly would
// take that.
TEST_F(BandTest, NothingGoesBeforeTheFiguresPolylineExists)
{
    band.PolygonPending = true;
    for (int k = 0; k < 3; ++k)
        Click(otClosedPolygone, k, k * 2);
    Click(otClosedPolygone, 9, 9, mbRight);
    ASSERT_EQ(list.Count(), 1);
    // A new figure begun by a drag and ended before its first vertex.
    DrawingToolBand::Start(band, cVector3D(20, 20, 0));
    EXPECT_EQ(Click(otClosedPolygone, 21, 21, mbRight), R::FigureEnded);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetPointCount(0), 3);
}

TEST_F(BandTest, RightClickWithoutBandLeavesTheToolAndATextIsPlacedAtOnce)
{
    EXPECT_EQ(Click(otRectangle, 1, 1, mbRight), R::LeaveTool);
    EXPECT_EQ(Click(otText, 2, 3), R::TextPlaced);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetObjectType(0), otText);
    EXPECT_FALSE(band.DrawingActive);
}

} // namespace
