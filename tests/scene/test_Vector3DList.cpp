/*
 * Checks a list of 3D points that carries a flag per point and a bounding box, and its crossing
 * test, which treats two lists as open polylines in the x/z plane. Points go in through Add, which
 * keeps Points, Flags and the box in step. Intersects then reads two lists and, on a hit, writes
 * the crossing into two output arguments. The expected values also fix what happens with empty
 * lists, single points and touching ends.
 */
#include <gtest/gtest.h>

#include "scene/cVector3DList.h"

#include <initializer_list>
#include <limits>

namespace {

void ExpectVec(const cVector3D& v, double x, double y, double z)
{
    EXPECT_DOUBLE_EQ(v.x, x);
    EXPECT_DOUBLE_EQ(v.y, y);
    EXPECT_DOUBLE_EQ(v.z, z);
}

cVector3DList ListOf(std::initializer_list<cVector3D> points)
{
    cVector3DList list;
    for (const cVector3D& p : points)
        list.Add(p.x, p.y, p.z);
    return list;
}

TEST(Vector3DList, AddKeepsOrderFlagsAndBoundingBox)
{
    cVector3DList list;
    EXPECT_EQ(list.Count(), 0);
    list.Add(1, 5, -2);
    // The first point makes both corners. Had the box started from zero, the minimum x would be 0
    // here instead of 1.
    ExpectVec(list.BoxMin, 1, 5, -2);
    ExpectVec(list.BoxMax, 1, 5, -2);
    list.Add(3, 0, 4);
    list.Add(cVector3D(2, 9, 0), false);
    EXPECT_EQ(list.Count(), 3);
    ExpectVec(list.Get(1), 3, 0, 4);
    ExpectVec(list.BoxMin, 1, 0, -2);
    ExpectVec(list.BoxMax, 3, 9, 4);
    EXPECT_EQ(list.Flags, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(list.Points.size(), list.Flags.size());
}

TEST(Vector3DList, GetOutsideTheListGivesTheZeroVector)
{
    cVector3DList list;
    ExpectVec(list.Get(0), 0, 0, 0);
    list.Add(1, 2, 3);
    ExpectVec(list.Get(-1), 0, 0, 0);
    ExpectVec(list.Get(1), 0, 0, 0);
    ExpectVec(list.Get(0), 1, 2, 3);
}

TEST(Vector3DList, CopiesAreDeep)
{
    cVector3DList a = ListOf({{1, 1, 1}});
    cVector3DList b = a;
    b.Add(cVector3D(-5, 7, 0), false);
    EXPECT_EQ(a.Count(), 1);
    ExpectVec(a.BoxMin, 1, 1, 1);
    EXPECT_EQ(b.Count(), 2);
    ExpectVec(b.BoxMin, -5, 1, 0);
}

TEST(Vector3DList, Intersects)
{
    struct Case
    {
        const char* what;
        cVector3DList first, second;
        bool crosses;
        double x, z;
    };
    const Case cases[] = {
        {"crossing diagonals, y ignored", ListOf({{0, 3, 0}, {2, -8, 2}}),
         ListOf({{0, 100, 2}, {2, 0, 0}}), true, 1, 1},
        {"only on the closing edge", ListOf({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}}),
         ListOf({{1, 0, 3}, {1, 0, 0.5}}), false, 0, 0},
        {"shared end point", ListOf({{0, 0, 0}, {2, 0, 2}}), ListOf({{2, 0, 2}, {3, 0, 0}}),
         false, 0, 0},
        {"one point", ListOf({{1, 0, 1}}), ListOf({{0, 0, 0}, {2, 0, 2}}), false, 0, 0},
        {"empty", ListOf({}), ListOf({{0, 0, 2}, {2, 0, 0}}), false, 0, 0},
        {"later segments", ListOf({{-5, 0, -5}, {-4, 0, -5}, {0, 0, 0}, {4, 0, 0}}),
         ListOf({{9, 0, 9}, {8, 0, 9}, {2, 0, 1}, {2, 0, -1}}), true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool swapped : {false, true}) {
            // The 99 marks the outputs as untouched: without a crossing, Intersects must leave
            // both arguments as they were.
            double x = 99, z = 99;
            const bool crosses = swapped ? c.second.Intersects(c.first, x, z)
                                         : c.first.Intersects(c.second, x, z);
            EXPECT_EQ(crosses, c.crosses);
            EXPECT_NEAR(x, c.crosses ? c.x : 99, 1e-9);
            EXPECT_NEAR(z, c.crosses ? c.z : 99, 1e-9);
        }
    }
}

TEST(Vector3DList, IntersectsTakesTheOtherListsSegmentsInTheOuterLoop)
{
    // The other's first segment crosses this list's second; its third
    // crosses this list's first. The other's order decides.
    const cVector3DList list = ListOf({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    // The two hits are (4, 2) and (3, 0). Called on list, the outer loop starts with the other's
    // segment from (3, 2) to (5, 2) and stops at (4, 2); with the roles swapped it starts with the
    // segment along z = 0 and finds (3, 0).
    const cVector3DList other = ListOf({{3, 0, 2}, {5, 0, 2}, {5, 0, -2}, {2, 0, 1}});
    double x = 0, z = 0;
    ASSERT_TRUE(list.Intersects(other, x, z));
    EXPECT_NEAR(x, 4, 1e-9);
    EXPECT_NEAR(z, 2, 1e-9);
    ASSERT_TRUE(other.Intersects(list, x, z));
    EXPECT_NEAR(x, 3, 1e-9);
    EXPECT_NEAR(z, 0, 1e-9);
}

} // namespace
