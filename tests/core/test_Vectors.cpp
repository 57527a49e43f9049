/*
 * Pins down the edge cases of vector arithmetic: zero divisors, zero length, NaN components and a
 * bound met exactly. Vector results go through one helper that compares each component to within 4
 * ULPs, so 0.6 need not match to the last bit, while a NaN component fails.
 */
#include <gtest/gtest.h>

#include "core/cVector2D.h"
#include "core/cVector3D.h"

#include <cmath>
#include <limits>

namespace {

void ExpectVec(const cVector3D& v, double x, double y, double z)
{
    EXPECT_DOUBLE_EQ(v.x, x);
    EXPECT_DOUBLE_EQ(v.y, y);
    EXPECT_DOUBLE_EQ(v.z, z);
}

TEST(Vector3D, DivisionByZeroGivesZeroVector)
{
    ExpectVec(cVector3D(1, 2, 3) / 0.0, 0, 0, 0);
    ExpectVec(cVector3D(1, 2, 3) / -0.0, 0, 0, 0);
    ExpectVec(cVector3D(2, 4, 6) / 2.0, 1, 2, 3);
}

TEST(Vector3D, NormalizeLeavesTheVectorAndHandlesZero)
{
    const cVector3D v(3, 0, 4);
    ExpectVec(v.Normalize(), 0.6, 0, 0.8);
    ExpectVec(v, 3, 0, 4);
    // A length of 0 must not be divided by plainly: 0/0 would give NaN.
    ExpectVec(cVector3D().Normalize(), 0, 0, 0);
}

TEST(Vector3D, CrossMinMax)
{
    ExpectVec(cVector3D::Cross({1, 0, 0}, {0, 1, 0}), 0, 0, 1);
    ExpectVec(cVector3D::Cross({0, 1, 0}, {1, 0, 0}), 0, 0, -1);
    ExpectVec(cVector3D::Min({1, 5, 3}, {2, 4, 3}), 1, 4, 3);
    ExpectVec(cVector3D::Max({1, 5, 3}, {2, 4, 3}), 2, 5, 3);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The NaN is in the first argument, and the number from the second must win.
    ExpectVec(cVector3D::Min({nan, 1, 1}, {7, 1, 1}), 7, 1, 1);
}

TEST(Vector3D, ExactInequality)
{
    EXPECT_FALSE(cVector3D(1, 2, 3) != cVector3D(1, 2, 3));
    // The square of 1e-300 underflows to 0, so comparing by squared distance would miss this
    // difference.
    EXPECT_TRUE(cVector3D(0, 0, 0) != cVector3D(0, 0, 1e-300));
}

TEST(Vector2D, IsNearBoundsAreInclusive)
{
    // 1.5 - 1 is exactly 0.5 in binary, so this hits the bound itself without rounding.
    EXPECT_TRUE(cVector2D(1.5, 1).IsNear(cVector2D(1, 1), 0.5));
    EXPECT_FALSE(cVector2D(1.5, 1).IsNear(cVector2D(1, 1), 0.49));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(cVector2D(nan, 1).IsNear(cVector2D(1, 1), 10));
}

TEST(Vector2D, DistanceIsSymmetric)
{
    EXPECT_DOUBLE_EQ(cVector2D(0, 0).Distance(cVector2D(3, -4)), 5.0);
    EXPECT_DOUBLE_EQ(cVector2D(3, -4).Distance(cVector2D(0, 0)), 5.0);
}

} // namespace
