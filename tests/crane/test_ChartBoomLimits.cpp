// The limits the selected column's radius range puts on the boom: the main
// boom angle, a luffing jib's angle and a self-erecting crane's radius.
#include "ChartTestSupport.h"

namespace {

class ChartBoomLimits : public cranetest::SampleCraneTest
{
protected:
    void SetRange(int boomType, double minRadius, double maxRadius)
    {
        Chart().SetBoomType(boomType);
        Chart().SetMinRadius(minRadius);
        Chart().SetMaxRadius(maxRadius);
    }
};

struct AngleCase
{
    double angle;
    double expected;
};

TEST_F(ChartBoomLimits, TheMainBoomStaysOutsideTheSmallestRadius)
{
    // atan(24 / 18) = 53.13 degrees keeps the hook at 16 m.
    SetRange(0, 16.0, 40.0);
    Boom().SetMainLength(QStringLiteral("30"), false);
    Boom().SetRotationPointX(2.0);
    for (const AngleCase& c : {AngleCase{60.0, 53.1}, AngleCase{-5.0, 0.0}, AngleCase{45.0, 45.0}}) {
        Boom().SetMainAngle(c.angle);
        Chart().ClampBoomAngle();
        EXPECT_DOUBLE_EQ(Boom().GetMainAngle(), c.expected) << c.angle;
    }
    // Out of reach: the boom goes down flat.
    Chart().SetMinRadius(29.0);
    Boom().SetMainAngle(30.0);
    Chart().ClampBoomAngle();
    EXPECT_EQ(Boom().GetMainAngle(), 0.0);
}

TEST_F(ChartBoomLimits, AnExtensionLimitsTheMainBoomThroughItsTip)
{
    // 30 m main boom with a 10 m extension in line: the tip is 40 m out.
    SetRange(10, 20.0, 40.0);
    Boom().SetMainLength(QStringLiteral("30"), false);
    Boom().SetJibLength(QStringLiteral("10"), false);
    Boom().SetJibAngle(QStringLiteral("0"), false);
    Boom().SetMainAngle(80.0);
    Chart().ClampBoomAngle();
    EXPECT_DOUBLE_EQ(Boom().GetMainAngle(), 60.0);
}

TEST_F(ChartBoomLimits, AShortJibWithoutLengthsIsLeftAlone)
{
    SetRange(50, 16.0, 40.0);
    Boom().SetMainLength(QStringLiteral("30"), false);
    Boom().SetMainAngle(80.0);
    Chart().ClampBoomAngle();
    EXPECT_EQ(Boom().GetMainAngle(), 80.0);
}

TEST_F(ChartBoomLimits, ALuffingJibStaysWithinTheRange)
{
    // Main boom head at 10 m; the jib between acos(0.9) and acos(0.1).
    SetRange(40, 12.0, 28.0);
    Boom().SetMainLength(QStringLiteral("10"), false);
    Boom().SetMainAngle(0.0);
    Boom().SetJibLength(QStringLiteral("20"), false);
    for (const AngleCase& c : {AngleCase{89.0, 84.3}, AngleCase{10.0, 25.8}, AngleCase{50.0, 50.0}}) {
        Boom().SetJibAngle(c.angle, false);
        Chart().ClampBoomAngle();
        EXPECT_DOUBLE_EQ(Boom().GetJibAngle(), c.expected) << c.angle;
    }
}

TEST_F(ChartBoomLimits, ASelfErectingCraneKeepsItsRadiusInRange)
{
    SetRange(60, 5.0, 20.0);
    for (const AngleCase& c : {AngleCase{4.0, 5.0}, AngleCase{25.0, 20.0}, AngleCase{12.0, 12.0}}) {
        Boom().SetRadius(c.angle);
        Chart().ClampBoomAngle();
        EXPECT_EQ(Boom().GetRadius(), c.expected) << c.angle;
    }
}

TEST_F(ChartBoomLimits, OtherBoomTypesAreNotLimited)
{
    SetRange(100, 16.0, 40.0);
    Boom().SetMainLength(QStringLiteral("30"), false);
    Boom().SetMainAngle(80.0);
    Boom().SetRadius(2.0);
    Chart().ClampBoomAngle();
    EXPECT_EQ(Boom().GetMainAngle(), 80.0);
    EXPECT_EQ(Boom().GetRadius(), 2.0);
}

} // namespace
