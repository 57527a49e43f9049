// The boom fit tests on hand-made scenes: the crane's pivot at (-1, 2), the
// hook at radius 20. Every bent boom that passes must end above the hook
// with parts of the lengths it was tried with; numbers that cannot be
// computed fail the configuration instead of passing it.
#include <gtest/gtest.h>

#include "crane/boom/BoomFitTests.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using namespace velmarond;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kNear = 1e-6;

FitScene Scene(double obstacleX, double obstacleY, double radius = 20.0)
{
    FitScene scene;
    scene.radius = radius;
    scene.pivotX = 1.0;
    scene.pivotY = 2.0;
    scene.obstacleX = obstacleX;
    scene.obstacleY = obstacleY;
    scene.obstacleAngle = ObstacleAngle(1.0, 2.0, obstacleX, obstacleY).value_or(kNaN);
    return scene;
}

// An edge one unit ahead of the pivot at the elevation `degrees`.
FitScene SceneAtAngle(double degrees)
{
    return Scene(0.0, 2.0 + std::tan(degrees * M_PI / 180.0));
}

double Length(const cVector2D& a, const cVector2D& b) { return a.Distance(b); }

// The bend between the first part (pivot to head) and the second (head to
// tip), degrees downward.
double Bend(const BoomOutline& outline)
{
    const double first = std::atan2(outline[1].y - outline[0].y, outline[1].x - outline[0].x);
    const double second = std::atan2(outline[2].y - outline[1].y, outline[2].x - outline[1].x);
    return (first - second) * 180.0 / M_PI;
}

// A three-point outline from the pivot, parts `first` and `second` long,
// bent by `bend`, its tip above the hook.
void ExpectBentBoom(const std::optional<BoomOutline>& outline, double first, double second, double bend)
{
    ASSERT_TRUE(outline.has_value());
    ASSERT_EQ(outline->size(), 3u);
    EXPECT_NEAR((*outline)[0].x, -1.0, kNear);
    EXPECT_NEAR((*outline)[0].y, 2.0, kNear);
    EXPECT_NEAR(Length((*outline)[0], (*outline)[1]), first, kNear);
    EXPECT_NEAR(Length((*outline)[1], (*outline)[2]), second, kNear);
    EXPECT_NEAR(Bend(*outline), bend, kNear);
    EXPECT_NEAR((*outline)[2].x, 20.0, kNear);
}

std::vector<FitPoint> Points(std::initializer_list<double> lengths)
{
    std::vector<FitPoint> points;
    for (const double length : lengths)
        points.push_back({length, 20.0});
    return points;
}

TEST(BoomFitGeometry, ObstacleAngleSeenFromThePivot)
{
    struct Case
    {
        double x, y;
        double expected;
    };
    const Case cases[] = {
        {10.0, 13.0, 45.0},
        {10.0, 2.0, 0.0},    // at the pivot's height
        {10.0, -9.0, -45.0},
        {-1.0, 10.0, 90.0},  // straight above the pivot: no slope, nothing rises above it
        {-1.0, -5.0, 90.0},
        {-1.0, 2.0, 90.0},
    };
    for (const Case& c : cases) {
        const std::optional<double> angle = ObstacleAngle(1.0, 2.0, c.x, c.y);
        ASSERT_TRUE(angle.has_value()) << c.x << ", " << c.y;
        EXPECT_NEAR(*angle, c.expected, kNear) << c.x << ", " << c.y;
    }
    EXPECT_FALSE(ObstacleAngle(1.0, 2.0, kNaN, 5.0));
    EXPECT_FALSE(ObstacleAngle(1.0, 2.0, 5.0, kInf));
}

TEST(BoomFitGeometry, StraightAndBentBoomAngles)
{
    const FitScene scene = Scene(10.0, 2.0);  // R + b = 21
    EXPECT_NEAR(*StraightBoomAngle(scene, 42.0), 60.0, kNear);
    EXPECT_NEAR(*StraightBoomAngle(scene, 21.0), 0.0, kNear);
    // Too short to reach above the hook.
    EXPECT_EQ(*StraightBoomAngle(scene, 20.0), 0.0);
    // 3-4-5: the chord is 5 long and leans atan(4/3) above the first part.
    const FitScene small = Scene(10.0, 2.0, 1.5);  // R + b = 2.5
    EXPECT_NEAR(*BentBoomAngle(small, 3.0, 4.0, 90.0), 60.0 + std::atan(4.0 / 3.0) * 180.0 / M_PI, 1e-9);
    const std::optional<cVector2D> head = BoomHead(scene, 10.0, 30.0);
    ASSERT_TRUE(head);
    EXPECT_NEAR(head->x, -1.0 + 10.0 * std::sqrt(3.0) / 2.0, kNear);
    EXPECT_NEAR(head->y, 7.0, kNear);
}

TEST(BoomFitGeometry, ClearanceComparesStrictly)
{
    // Head at (14, 0), segment 10 to the point above the hook: 6 across,
    // 8 up; at the edge's x = 17 the line is 4 high.
    struct Case
    {
        double headY;
        double obstacleY;
        bool clears;
    };
    const Case cases[] = {
        {0.0, 3.99, true},
        {0.0, 4.0, false},   // exactly on the line
        {0.0, 4.01, false},
        {5.0, 4.99, true},   // the head itself is higher
        {5.0, 5.0, true},    // the line rises above the head's height
        {5.0, 9.0, false},
    };
    for (const Case& c : cases) {
        const FitScene scene = Scene(17.0, c.obstacleY);
        const std::optional<bool> clears = ClearsObstacle(scene, {14.0, c.headY}, 10.0);
        ASSERT_TRUE(clears.has_value());
        EXPECT_EQ(*clears, c.clears) << c.headY << " / " << c.obstacleY;
    }
}

TEST(BoomFitGeometry, NumbersThatCannotBeComputedGiveNoValue)
{
    const FitScene scene = Scene(10.0, 5.0);
    // A head straight below the point above the hook: the line's slope
    // divides by zero and would be infinite.
    EXPECT_FALSE(SegmentHeightAtObstacle(scene, {20.0, 0.0}, 10.0));
    EXPECT_FALSE(ClearsObstacle(scene, {20.0, 0.0}, 10.0));
    // ... which a head above the edge never asks for.
    EXPECT_EQ(ClearsObstacle(scene, {20.0, 6.0}, 10.0), std::optional<bool>(true));
    EXPECT_FALSE(StraightBoomAngle(scene, 0.0));
    EXPECT_FALSE(BentBoomAngle(scene, 4.0, 4.0, 180.0));  // bent back onto itself: c is 0
    EXPECT_FALSE(BentBoomAngle(scene, 0.0, 0.0, 30.0));   // no chord
    EXPECT_FALSE(BentBoomAngle(scene, kInf, 4.0, 30.0));
    EXPECT_FALSE(BoomHead(scene, kInf, 30.0));
    EXPECT_FALSE(BoomHead(scene, 10.0, kNaN));
    EXPECT_FALSE(MainBoomOutline(scene, kInf));

    FitConfiguration infinite;
    infinite.mainLength = kInf;
    infinite.mountingAngles = QStringLiteral("0");
    EXPECT_FALSE(ExtensionFit(scene, infinite, Points({12.0})));
    EXPECT_FALSE(ShortJibFit(scene, infinite, Points({12.0})));
    EXPECT_FALSE(LuffingJibFit(scene, FitConfiguration{kInf, 0.0, 60.0}, Points({12.0})));
    infinite.angle = 10.0;
    infinite.height = kInf;
    EXPECT_FALSE(SelfErectingOutline(scene, infinite, 10.0));
    infinite.angle = kInf;
    infinite.height = 20.0;
    EXPECT_FALSE(SelfErectingClears(scene, infinite));
}

TEST(BoomFitGeometry, AFailureInOneTrialFailsTheConfiguration)
{
    // No boom at all (main boom and extension 0) has no angle; the second
    // point alone would pass.
    const FitScene scene = Scene(10.0, 1.0);
    FitConfiguration configuration;
    ASSERT_TRUE(ExtensionFit(scene, configuration, Points({42.0})));
    EXPECT_FALSE(ExtensionFit(scene, configuration, Points({0.0, 42.0})));
}

TEST(MainBoomFit, NeededLengthAndOutline)
{
    EXPECT_NEAR(*MainBoomNeededLength(Scene(10.0, 2.0)), 21.0, kNear);
    EXPECT_NEAR(*MainBoomNeededLength(SceneAtAngle(60.0)), 42.0, 1e-6);
    // Above the pivot no length is long enough.
    EXPECT_FALSE(MainBoomNeededLength(Scene(-1.0, 30.0)));

    const std::optional<BoomOutline> outline = MainBoomOutline(Scene(10.0, 2.0), 35.0);
    ASSERT_TRUE(outline);
    ASSERT_EQ(outline->size(), 2u);
    EXPECT_NEAR((*outline)[0].x, -1.0, kNear);
    EXPECT_NEAR((*outline)[0].y, 2.0, kNear);
    EXPECT_NEAR((*outline)[1].x, 20.0, kNear);
    EXPECT_NEAR((*outline)[1].y, 30.0, kNear);  // 2 + sqrt(35² - 21²)
}

TEST(ExtensionFit, PassesOverTheEdgeAndEndsAboveTheHook)
{
    FitConfiguration straight;
    straight.mainLength = 30.0;
    // 30 + 12 at 60 degrees; the head at (14, 27.98).
    ExpectBentBoom(ExtensionFit(Scene(10.0, 15.0), straight, Points({12.0})), 30.0, 12.0, 0.0);
    // The head lies higher than the edge: no line test, wherever the edge lies.
    ExpectBentBoom(ExtensionFit(Scene(30.0, 27.0), straight, Points({12.0})), 30.0, 12.0, 0.0);
    // Steeper than the boom.
    EXPECT_FALSE(ExtensionFit(Scene(10.0, 40.0), straight, Points({12.0})));
    // 10 + 5 is too short to reach above the hook: angle 0, never above an
    // edge at 0 or more.
    FitConfiguration shortBoom;
    shortBoom.mainLength = 10.0;
    EXPECT_FALSE(ExtensionFit(Scene(10.0, 2.0), shortBoom, Points({5.0})));
    // The first point that passes is taken; 30 + 2 rises to 48.99 only.
    ExpectBentBoom(ExtensionFit(Scene(10.0, 15.0), straight, Points({2.0, 12.0, 20.0})), 30.0, 12.0, 0.0);

    FitConfiguration bent = straight;
    bent.angle = 20.0;
    ExpectBentBoom(ExtensionFit(Scene(10.0, 15.0), bent, Points({12.0})), 30.0, 12.0, 20.0);
    EXPECT_FALSE(ExtensionFit(Scene(10.0, 15.0), bent, {}));
}

TEST(JibFit, TheAngleDistanceMovesTheBend)
{
    struct Case
    {
        const char* distances;
        double jib;
        double off;
    };
    const Case cases[] = {
        {"12.0,2", 12.0, 2.0},
        {"12,2", 12.0, 2.0},
        {"31.50,2", 31.5, 2.0},
        {"31.25,1.5;31.5,2", 31.25, 1.5},
        {"18.0,1.5", 12.0, 0.0},  // no entry for the jib
        {"", 12.0, 0.0},
        {"  ", 12.0, 0.0},
    };
    for (const Case& c : cases) {
        FitConfiguration jib;
        jib.mainLength = 30.0;
        jib.addOnLength = 4.0;
        jib.angle = 10.0;
        jib.angleDistances = QString::fromLatin1(c.distances);
        SCOPED_TRACE(c.distances);
        ExpectBentBoom(JibFit(Scene(10.0, 15.0), jib, Points({c.jib})), 34.0 + c.off, c.jib - c.off, 10.0);
    }
}

TEST(JibFit, AStraightJibHasNoDistance)
{
    FitConfiguration jib;
    jib.mainLength = 30.0;
    jib.addOnLength = 4.0;
    jib.angleDistances = QStringLiteral("12.0,2");
    ExpectBentBoom(JibFit(Scene(10.0, 15.0), jib, Points({12.0})), 34.0, 12.0, 0.0);
    EXPECT_FALSE(JibFit(Scene(10.0, 60.0), jib, Points({12.0})));
}

TEST(JibRangeFit, WholeAnglesOfTheRange)
{
    struct Case
    {
        double from, to;
        std::vector<double> angles;
    };
    const Case cases[] = {
        {5.5, 7.0, {5.0, 6.0, 7.0}},
        {0.0, 0.0, {0.0}},
        {-2.5, 0.0, {-2.0, -1.0, 0.0}},
        {8.0, 7.0, {}},
        {7.0, 6.9, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JibRangeAngles(c.from, c.to), c.angles) << c.from << " to " << c.to;
    // A corrupt range stops at the cap.
    EXPECT_EQ(JibRangeAngles(-1e300, 1e300).size(), static_cast<size_t>(kMaxJibRangeAngles));
    EXPECT_EQ(JibRangeAngles(0.0, 1e9).size(), static_cast<size_t>(kMaxJibRangeAngles));
    EXPECT_TRUE(JibRangeAngles(kNaN, 10.0).empty());
}

TEST(JibRangeFit, EachPointTriesEveryAngleBeforeTheNext)
{
    // Main boom 30, angles 5, 6 and 7. The 12 jib rises above 61.8 degrees
    // only at 7 (61.40, 61.68, 61.95); the 20 jib already at 5 (67.14).
    FitConfiguration range;
    range.mainLength = 30.0;
    range.angle = 5.5;
    range.angleTo = 7.0;
    const FitScene scene = SceneAtAngle(61.8);
    ExpectBentBoom(JibRangeFit(scene, range, Points({12.0, 20.0})), 30.0, 12.0, 7.0);
    ExpectBentBoom(JibRangeFit(scene, range, Points({20.0, 12.0})), 30.0, 20.0, 5.0);
    range.angleTo = 6.0;
    ExpectBentBoom(JibRangeFit(scene, range, Points({12.0, 20.0})), 30.0, 20.0, 5.0);
    range.angle = 8.0;
    EXPECT_FALSE(JibRangeFit(scene, range, Points({12.0, 20.0})));
    // 0 to 0: the straight jib only, with no distance.
    range.angle = 0.0;
    range.angleTo = 0.0;
    range.angleDistances = QStringLiteral("12.0,2");
    ExpectBentBoom(JibRangeFit(Scene(10.0, 15.0), range, Points({12.0})), 30.0, 12.0, 0.0);
}

TEST(ShortJibFit, MountingAnglesOfTheText)
{
    struct Case
    {
        const char* text;
        std::vector<double> angles;
    };
    const Case cases[] = {
        {"", {}},
        {"0;20", {0.0, 20.0}},
        {"20;40;", {20.0, 40.0}},
        {"20;;40", {20.0, 0.0, 40.0}},
        {"x;5.5", {0.0, 5.5}},
        {"15", {15.0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseMountingAngles(QString::fromLatin1(c.text)), c.angles) << c.text;
}

TEST(ShortJibFit, EachAngleTriesEveryPointBeforeTheNext)
{
    // Short jib 8 on main booms 30 and 40, edge at 58 degrees: 30 rises to
    // 56.45 straight and 60.24 at 20, 40 to 64.06 straight.
    FitConfiguration shortJib;
    shortJib.mainLength = 8.0;
    shortJib.mountingAngles = QStringLiteral("0;20");
    const FitScene scene = SceneAtAngle(58.0);
    ExpectBentBoom(ShortJibFit(scene, shortJib, Points({30.0, 40.0})), 40.0, 8.0, 0.0);
    shortJib.mountingAngles = QStringLiteral("20;0");
    ExpectBentBoom(ShortJibFit(scene, shortJib, Points({30.0, 40.0})), 30.0, 8.0, 20.0);
    shortJib.mountingAngles = QStringLiteral("0");
    EXPECT_FALSE(ShortJibFit(SceneAtAngle(65.0), shortJib, Points({30.0, 40.0})));
    // No head clearance: the main boom only has to rise above the edge. At
    // (19, 34) the edge lies below the main boom's line (58 < 60.24) and
    // above the jib's, where an extension of the same lengths fails.
    shortJib.mountingAngles = QStringLiteral("20");
    ExpectBentBoom(ShortJibFit(Scene(19.0, 34.0), shortJib, Points({30.0})), 30.0, 8.0, 20.0);
    FitConfiguration extension;
    extension.mainLength = 30.0;
    extension.angle = 20.0;
    EXPECT_FALSE(ExtensionFit(Scene(19.0, 34.0), extension, Points({8.0})));
    shortJib.mountingAngles.clear();
    EXPECT_FALSE(ShortJibFit(scene, shortJib, Points({30.0, 40.0})));
}

TEST(LuffingJibFit, HeadAndJibLine)
{
    // Main boom 30 at 60 degrees: the head at (14, 27.98); a 10 jib reaches
    // (20, 35.98), its line 31.98 high at x = 17.
    struct Case
    {
        const char* name;
        double obstacleY;
        const char* distances;
        double angleTo;
        size_t points;  // 0: does not pass
    };
    const Case cases[] = {
        {"head above, straight jib", 27.0, "", 0.0, 3},
        {"head above, bent jib", 27.0, "10.0,2", 80.0, 2},
        {"line above the edge", 30.0, "", 0.0, 3},
        {"line above the edge, no upper angle", 30.0, "10.0,2", 0.0, 3},
        {"line below the edge", 32.5, "", 0.0, 0},
        {"bent jib, head below", 30.0, "10.0,2", 80.0, 0},
    };
    for (const Case& c : cases) {
        FitConfiguration luffing;
        luffing.mainLength = 30.0;
        luffing.angle = 60.0;
        luffing.angleTo = c.angleTo;
        luffing.angleDistances = QString::fromLatin1(c.distances);
        const std::optional<BoomOutline> outline = LuffingJibFit(Scene(17.0, c.obstacleY), luffing, Points({10.0}));
        ASSERT_EQ(outline.has_value(), c.points != 0) << c.name;
        if (!outline)
            continue;
        ASSERT_EQ(outline->size(), c.points) << c.name;
        EXPECT_NEAR((*outline)[1].x, 14.0, kNear) << c.name;
        EXPECT_NEAR((*outline)[1].y, 2.0 + 15.0 * std::sqrt(3.0), kNear) << c.name;
        if (c.points == 3) {
            EXPECT_NEAR(outline->back().x, 20.0, kNear) << c.name;
            EXPECT_NEAR(outline->back().y, 10.0 + 15.0 * std::sqrt(3.0), kNear) << c.name;
        }
    }
}

TEST(LuffingJibFit, AMainBoomNotAboveTheEdgeFails)
{
    const FitScene scene = Scene(10.0, 13.0);
    FitConfiguration luffing;
    luffing.mainLength = 30.0;
    luffing.angle = scene.obstacleAngle;  // 45
    EXPECT_FALSE(LuffingJibRises(scene, luffing));
    EXPECT_FALSE(LuffingJibFit(scene, luffing, Points({60.0})));
    EXPECT_TRUE(LuffingJibRises(Scene(10.0, 12.9), luffing));
}

TEST(SelfErectingFit, TheHookHangsBelowTheBoom)
{
    struct Case
    {
        double angle;
        double obstacleX, obstacleY;
        bool clears;
    };
    const Case cases[] = {
        {0.0, 10.0, 16.9, true},  // Hb 20 - hmin 3
        {0.0, 10.0, 17.0, false},
        {0.0, -1.0, 16.9, true},  // θ plays no part
        {45.0, 9.0, 26.9, true},  // 10 ahead of the tower: 10 higher
        {45.0, 9.0, 27.01, false},
    };
    for (const Case& c : cases) {
        FitConfiguration crane;
        crane.angle = c.angle;
        crane.height = 20.0;
        crane.minHook = 3.0;
        EXPECT_EQ(SelfErectingClears(Scene(c.obstacleX, c.obstacleY), crane), std::optional<bool>(c.clears))
            << c.angle << " / " << c.obstacleY;
    }
}

TEST(SelfErectingFit, OutlineFromTheTowerTop)
{
    FitConfiguration crane;
    crane.height = 20.0;
    crane.minHook = 3.0;
    const FitScene scene = Scene(10.0, 5.0);
    const std::vector<cVector2D> flat{{-1.0, 2.0}, {-1.0, 20.0}, {24.0, 20.0}};
    EXPECT_EQ(*SelfErectingOutline(scene, crane, 25.0), flat);
    crane.angle = 30.0;
    const std::optional<BoomOutline> raised = SelfErectingOutline(scene, crane, 10.0);
    ASSERT_TRUE(raised);
    ASSERT_EQ(raised->size(), 3u);
    EXPECT_NEAR((*raised)[2].x, -1.0 + 5.0 * std::sqrt(3.0), kNear);
    EXPECT_NEAR((*raised)[2].y, 25.0, kNear);
    // Without a boom length the outline ends at the tower top.
    const std::vector<cVector2D> tower{{-1.0, 2.0}, {-1.0, 20.0}};
    EXPECT_EQ(*SelfErectingOutline(scene, crane, std::nullopt), tower);
}

TEST(BoomFitFamilies, EveryBoomTypeHasItsTest)
{
    const std::pair<int, FitFamily> cases[] = {
        {0, FitFamily::MainBoom},     {10, FitFamily::Extension},  {11, FitFamily::Extension},
        {12, FitFamily::Extension},   {15, FitFamily::Extension},  {21, FitFamily::Extension},
        {20, FitFamily::JibRange},    {30, FitFamily::Jib},        {31, FitFamily::Jib},
        {40, FitFamily::LuffingJib},  {50, FitFamily::ShortJib},   {51, FitFamily::ShortJib},
        {60, FitFamily::SelfErecting}, {100, FitFamily::None},     {-1, FitFamily::None},
        {13, FitFamily::None},
    };
    for (const auto& [type, family] : cases)
        EXPECT_EQ(FitFamilyOf(type), family) << type;
}

} // namespace
