// Open and closed polylines: picking, the rectangle test, copying, and
// every vertex access guarded.
#include "site/SiteTestSupport.h"

#include "site/cClosedPolygone.h"
#include "site/cPolygone.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Vertices go in through AddPoint in list order, so a position in the list is the index the tests
// later expect back; an empty list gives a chain without vertices.
template <class Chain>
std::unique_ptr<Chain> Make(std::initializer_list<cVector2D> points)
{
    auto chain = std::make_unique<Chain>(1);
    for (const cVector2D& p : points)
        chain->AddPoint(p);
    return chain;
}

// One handle serves both chains, as closing the chain must not change which vertex is found.
struct Pick
{
    cVector2D point;
    bool openHit;
    bool closedHit;
    int handle;
};

TEST(Polylines, PicksGiveTheVertexUnderThePointOrMinusOne)
{
    const auto open = Make<cPolygone>({{0, 0}, {10, 0}, {10, 10}});
    const auto closed = Make<cClosedPolygone>({{0, 0}, {10, 0}, {10, 10}});
    // With tolerance 1.0, (5, 0.5) is near the first segment but 5 from its ends, so it hits with
    // handle -1. (5, 5.2) is about 0.14 from the diagonal back to the first vertex, which the
    // closed chain alone has.
    const Pick picks[] = {
        {{5, 0.5}, true, true, -1},
        {{10, 0.4}, true, true, 1},
        {{0.3, 0.2}, true, true, 0},
        {{9.8, 10.5}, true, true, 2},
        {{5, 5.2}, false, true, -1},   // the closing segment
        {{3, 8}, false, false, -1},
    };
    for (const Pick& pick : picks) {
        SCOPED_TRACE(testing::Message() << "(" << pick.point.x << ", " << pick.point.y << ")");
        // 99 is no valid answer, so a HitTest that left the handle unwritten would fail, on a miss
        // too.
        int handle = 99;
        EXPECT_EQ(open->HitTest(pick.point, handle, 1.0), pick.openHit);
        EXPECT_EQ(handle, pick.handle);
        handle = 99;
        EXPECT_EQ(closed->HitTest(pick.point, handle, 1.0), pick.closedHit);
        EXPECT_EQ(handle, pick.handle);
    }
}

TEST(Polylines, WithoutASegmentAnOpenChainIsNeverHit)
{
    int handle = 0;
    EXPECT_FALSE(Make<cPolygone>({})->HitTest({0, 0}, handle, 1.0));
    EXPECT_EQ(handle, -1);
    // Even a point exactly on the only vertex misses, because there is no segment.
    EXPECT_FALSE(Make<cPolygone>({{0, 0}})->HitTest({0, 0}, handle, 1.0));
    EXPECT_FALSE(Make<cClosedPolygone>({})->HitTest({0, 0}, handle, 1.0));
}

TEST(Polylines, InsideMeansEveryVertexWithinTheRectangleBordersIncluded)
{
    const auto chain = Make<cPolygone>({{1, 1}, {2, 2}, {3, 1}});
    EXPECT_TRUE(chain->IsInside(1, 1, 3, 2));
    EXPECT_FALSE(chain->IsInside(1.5, 0, 3, 3));
    // (5, 5) lies within but (1, 1) does not, and one vertex outside is enough to fail. The empty
    // chain below has none outside, so it passes.
    EXPECT_FALSE(Make<cPolygone>({{1, 1}, {5, 5}})->IsInside(2, 0, 6, 6));
    EXPECT_TRUE(Make<cPolygone>({})->IsInside(0, 0, 1, 1));
}

TEST(Polylines, AssignToGivesAnEmptyCopyExactlyTheVertices)
{
    auto source = Make<cClosedPolygone>({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    source->SetLocked(true);
    source->SetPenColor(0x0000FF);
    source->SetLineWidth(0.4);
    source->SetFontSize(2);
    cClosedPolygone copy(1);
    source->AssignTo(&copy);
    ASSERT_EQ(copy.GetPointCount(), 4);
    for (int i = 0; i < 4; ++i)
        ExpectPoint(copy.GetPoint(i), source->GetPoint(i));
    EXPECT_TRUE(copy.IsLocked());
    EXPECT_EQ(copy.GetPenColor(), 0x0000FF);
    EXPECT_DOUBLE_EQ(copy.GetLineWidth(), 0.4);
    EXPECT_DOUBLE_EQ(copy.GetFontSize(), 2);
}

TEST(Polylines, VertexAccessOutsideTheChainChangesNothing)
{
    auto chain = Make<cPolygone>({{1, 2}, {3, 4}});
    ExpectPoint(chain->GetPoint(2), {0, 0});
    ExpectPoint(chain->GetPoint(-1), {0, 0});
    // Index 2 equals the vertex count, the first one past the end. MovePoint adds an offset, so
    // further down (3, 4) moved by (1, 1) becomes (4, 5).
    chain->MovePoint(2, {5, 5});
    chain->MovePoint(-1, {5, 5});
    ExpectPoint(chain->GetPoint(0), {1, 2});
    ExpectPoint(chain->GetPoint(1), {3, 4});
    chain->MovePoint(1, {1, 1});
    ExpectPoint(chain->GetPoint(1), {4, 5});
    chain->Move({-1, -1});
    ExpectPoint(chain->GetPoint(0), {0, 1});
}

} // namespace
