// The boom's 3D build: the tubes of each boom type, the hook point it
// stores and the chart's permitted load that follows it, the add-on mast,
// the lattice masts with their suspended counterweights, and the
// self-erecting stays where their divisors vanish.
#include "ChartTestSupport.h"
#include "LatticeTestSupport.h"

#include "core/DegreeMath.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranBoomLattice.h"
#include "crane/boom/cSuspendCounterweight.h"
#include "crane/load/cKranLoad.h"
#include "scene/cGLCuboid.h"
#include "scene/cGLRoundLine.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

// One round line of the drawn boom, read back as end points and radius, so the tests can check the
// geometry itself. The order of from and to is the order of the primitive's indices, and several
// tests rely on it.
struct Tube
{
    cVector3D from;
    cVector3D to;
    double radius;
};

// The tubes of the part named `name` (the first of that name); in the rope
// part without the hoist rope, which hangs straight down from the hook.
std::vector<Tube> TubesOf(const cKranBoom& group, const QString& name)
{
    std::vector<Tube> tubes;
    for (int i = 0; i < group.PartCount(); ++i) {
        const cPart* part = group.GetPart(i);
        if (part->GetName() != name)
            continue;
        // Primitives other than round lines are passed over, and the tubes found keep the order of
        // the fill list. That order lets the tests address the boom as main[0], a strut as
        // jib.back() and the last rope as ropes.back().
        for (const cGLPrimitives* primitive : part->GetFillList()) {
            const auto* tube = dynamic_cast<const cGLRoundLine*>(primitive);
            if (tube == nullptr)
                continue;
            // A primitive holds only indices; the coordinates lie in the vertex store, with the
            // first two indices naming the tube's ends.
            const cVertex& store = *tube->GetVertexStore();
            const cVector3D from = store.GetVertex(tube->GetIndices()[0]);
            const cVector3D to = store.GetVertex(tube->GetIndices()[1]);
            const cVector3D hook = group.GetHookPoint();
            // The comparison is exact, so it fits only a rope whose two ends carry the hook's x
            // unchanged. Any other rope upright at that x in the plane z = 0 would be dropped as
            // well and be missing from a test's count.
            if (name == QLatin1String("Boom.Rope") && from.x == hook.x && to.x == hook.x && from.z == 0.0
                && to.z == 0.0)
                continue;
            tubes.push_back({from, to, tube->GetRadius()});
        }
        // Only the first part of that name is read. A name that no part has gives an empty list,
        // just as a part without tubes does, so an empty result does not prove that the part
        // exists.
        break;
    }
    return tubes;
}

QStringList PartNames(const cGroup& group)
{
    QStringList names;
    for (int i = 0; i < group.PartCount(); ++i)
        names << group.GetPart(i)->GetName();
    return names;
}

// The tolerance of 1e-9 absorbs the rounding of sines and cosines; the text tells which point of a
// test failed, since the coordinates are compared one by one.
void ExpectPoint(const cVector3D& actual, const cVector3D& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
}

// Looks at every vertex in the group's store, not just at tubes, so an infinity or NaN left by a
// division by zero is found whichever primitive it belongs to.
bool AllFinite(const cGroup& group)
{
    for (const cVector3D& p : group.GetVertexStore()->GetVertices()) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return false;
    }
    return true;
}

// length along the direction at angle.
cVector3D Dir(double angle, double length) { return {length * CosDeg(angle), length * SinDeg(angle), 0.0}; }

// The four names stand in the order in which the build adds the parts. Tests that go by index
// depend on it: GetPart(3) is the rope part, and GetPart(4) the first suspended counterweight
// behind it.
const QString kMain = QStringLiteral("Boom.MainBoom");
const QString kAddOn = QStringLiteral("Boom.MainBoomAddOn");
const QString kJib = QStringLiteral("Boom.Jib");
const QString kRope = QStringLiteral("Boom.Rope");

// A boom without a crane or a database, set up anew for each test. With the main boom 30 long at
// 60° its head lies at x = -1 + 30 * 0.5 = 14 and y = 2 + 25.98 = 27.98, and tests that change
// nothing else count on these numbers.
class Boom3D : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The rotation point's x is counted backwards: 1.0 puts the pivot at x = -1, while the y
        // of 2.0 is taken as it is.
        boom.SetRotationPointX(1.0);
        boom.SetRotationPointY(2.0);
        boom.SetBoomWidth(0.8);
        boom.SetMainLength(QStringLiteral("30"), false);
        boom.SetMainAngle(60.0);
    }

    // The options and the properties must stay declared before the boom, because members are
    // constructed in this order and the boom's constructor is given both.
    cranetest::DefaultOptions defaults;
    cPropertyList properties;
    cKranBoom boom{nullptr, &properties, defaults.options};
};

TEST_F(Boom3D, AMainBoomIsOneTubeFromThePivotToTheHookPointItStores)
{
    boom.SetType(0);
    // A colour unlike the default is planted before the build, so the check at the end can tell
    // that Build3D writes the options' colour over it.
    properties.SetColor(QStringLiteral("Boom.Color.MainBoom"), cColor(0x123456));
    boom.Build3D();

    EXPECT_DOUBLE_EQ(boom.GetRadius(), 14.0);
    EXPECT_NEAR(boom.GetRadiusHeight(), 2.0 + 30.0 * SinDeg(60.0), 1e-12);
    EXPECT_NEAR(boom.GetRadiusHeight(), 27.98, 0.005);
    EXPECT_EQ(PartNames(boom), QStringList({kMain, kAddOn, kJib, kRope}));
    const std::vector<Tube> main = TubesOf(boom, kMain);
    ASSERT_EQ(main.size(), 1u);
    ExpectPoint(main[0].from, {-1, 2, 0}, "pivot");
    ExpectPoint(main[0].to, {14, boom.GetRadiusHeight(), 0}, "head");
    // The tube's radius is half the boom width of 0.8.
    EXPECT_DOUBLE_EQ(main[0].radius, 0.4);
    for (const QString& empty : {kAddOn, kJib, kRope})
        EXPECT_TRUE(TubesOf(boom, empty).empty()) << empty.toStdString();
    // The hoist rope hangs from the head in the rope part.
    EXPECT_FALSE(boom.GetPart(3)->GetFillList().empty());
    // Colours are the options' again on every build.
    EXPECT_EQ(properties.GetProperty(QStringLiteral("Boom.Color.MainBoom")).GetColor().GetColor(),
              defaults.options.GetMainBoomColor());
}

TEST_F(Boom3D, NoBoomLeavesTheGroupEmptyAndTheLoadAsItWas)
{
    boom.SetType(-1);
    boom.SetRadius(5.0);
    cKranLoad& load = *boom.GetLoad();
    // The marker stands for a load built earlier. If a build with type -1 cleared or rebuilt the
    // load, the marker would be gone from its parts.
    load.AddPart(QStringLiteral("Marker"), QString(), QString());
    boom.Build3D();
    EXPECT_EQ(boom.PartCount(), 0);
    EXPECT_EQ(PartNames(load), QStringList({QStringLiteral("Marker")}));
    EXPECT_DOUBLE_EQ(boom.GetRadius(), 5.0);
}

TEST_F(Boom3D, ALuffingJibBendsOnlyAtAWholeUnitBetweenAndItsStrutRopeEndsThere)
{
    boom.SetType(40);
    boom.SetJibLength(QStringLiteral("10"), false);
    boom.SetJibAngle(QStringLiteral("70"), false);
    boom.SetJibAngle2(QStringLiteral("10"), false);
    boom.LJibStyle = 2;
    boom.LJibValues = {3.0, 4.0, 0.0, 20.0, 0.0};
    const cVector3D head = cVector3D(-1, 2, 0) + Dir(60, 30.0);
    // The two values lie on either side of the limit: 0.9 between still gives one straight jib,
    // 1.0 gives two pieces.
    for (const auto& [between, pieces] : std::vector<std::pair<double, size_t>>{{0.9, 1}, {1.0, 2}}) {
        SCOPED_TRACE(between);
        boom.SetJibLengthBetween(between);
        boom.Build3D();
        const std::vector<Tube> jib = TubesOf(boom, kJib);
        ASSERT_EQ(jib.size(), pieces + 1);  // the pieces and the strut
        // The strut rope ends at the jib's tip when the jib is straight, and at the bend, 1.0
        // beyond the boom head, when it is not. Behind the bend the remaining 10 - 1 = 9 run at 70
        // - 10 = 60°.
        const cVector3D guy = pieces == 1 ? head + Dir(70, 10.0) : head + Dir(70, 1.0);
        if (pieces == 1)
            ExpectPoint(boom.GetHookPoint(), guy, "hook");
        else
            ExpectPoint(boom.GetHookPoint(), guy + Dir(60, 9.0), "hook");
        const std::vector<Tube> ropes = TubesOf(boom, kRope);
        ASSERT_EQ(ropes.size(), 2u);
        ExpectPoint(ropes[0].from, {-5, 2, 0}, "anchor");
        ExpectPoint(ropes[1].to, guy, "guy point");
        EXPECT_DOUBLE_EQ(jib.back().radius, 0.2);
    }
}

// Each boom type's hook point, as the boom types' geometry gives it, from
// the pivot (-1, 2) with add-on 0, jib 4 and 1 between; the luffing jib
// stands at 70°, the others are lowered 10° from the main boom.
struct TypeCase
{
    // The hook function takes the main boom's length and angle. radiusFollows tells whether
    // changing these two moves the hook's radius, and with it the permitted load.
    int type;
    std::function<cVector3D(double length, double angle)> hook;
    bool radiusFollows;
};

const cVector3D P{-1, 2, 0};

std::vector<TypeCase> TypeCases()
{
    // With 4 of jib and 1 between, the extension types ignore the length between and lower all 4
    // by 10°. The jib types first run 1 straight on from the main boom and lower only the
    // remaining 3.
    auto extension = [](double L, double a) { return P + Dir(a, L) + Dir(a - 10, 4.0); };
    auto jib = [](double L, double a) { return P + Dir(a, L + 1.0) + Dir(a - 10, 3.0); };
    // The trolley stays at the radius set, 12, which is 13 in front of the pivot at x = -1. The
    // jib rises 10° over that distance, from a height equal to the main length, without the
    // pivot's 2 added.
    auto trolley = [](double L, double) { return cVector3D(12.0, L + 13.0 * TanDeg(10.0), 0.0); };
    return {
        {0, [](double L, double a) { return P + Dir(a, L); }, true},
        {10, extension, true},
        {50, extension, true},
        {20, jib, true},
        {30, jib, true},
        {40, [](double L, double a) { return P + Dir(a, L) + Dir(70, 4.0); }, true},
        {60, trolley, false},
        {100, [](double, double) { return cVector3D(12.0, 7.0, 0.0); }, false},
    };
}

class Boom3DChart : public cranetest::SampleCraneTest
{
};

TEST_F(Boom3DChart, EveryBoomTypeStoresItsHookPointAndTheChartFollowsIt)
{
    for (const TypeCase& c : TypeCases()) {
        SCOPED_TRACE(c.type);
        cranetest::ChartHeader header;
        header.boomType = c.type;
        // Two points of one column, 50 at radius 10 and 30 at radius 20. The hooks of all the
        // cases lie between these radii, so the load can be checked against a single straight
        // line.
        const int id = cranetest::AddChart(db, header, {{1, 10.0, 50.0}, {1, 20.0, 30.0}}, {{1, 30.0}});
        LoadChart(id, c.type, 12.0);
        // The column chosen by hand: the lengths stay the boom's.
        Chart().SetAutomaticTelescope(false);
        Chart().SetTelescopeCellX(1);
        cKranBoom& boom = Boom();
        boom.SetType(c.type);
        boom.SetRotationPointX(1.0);
        boom.SetRotationPointY(2.0);
        boom.SetJibLength(QStringLiteral("4"), false);
        // The luffing jib gets no length between, so it stays one straight piece at 70° as its
        // expected hook assumes.
        boom.SetJibLengthBetween(c.type == 40 ? 0.0 : 1.0);
        boom.SetJibAngle(QStringLiteral("%1").arg(c.type == 40 ? 70 : 10), false);
        boom.SetRadius(12.0);
        boom.SetRadiusHeight(7.0);
        // Permitted loads are not negative here, so -1 marks the first round, which has no earlier
        // load to compare with.
        double lastLoad = -1.0;
        for (const auto& [length, angle] : std::vector<std::pair<double, double>>{{30, 60}, {25, 50}}) {
            SCOPED_TRACE(angle);
            boom.SetMainAngle(angle);
            boom.SetMainLength(QString::number(length), true);
            const cVector3D hook = c.hook(length, angle);
            // Build3D is not called before these questions: the getters must give the position for
            // the new length and angle by themselves.
            EXPECT_NEAR(boom.GetRadius(), hook.x, 1e-9);
            EXPECT_NEAR(boom.GetRadiusHeight(), hook.y, 1e-9);
            Chart().Update();
            // The chart's straight line between its two points, read at
            // the next tenth up: never above the line at the boom's radius,
            // less by a tenth's worth at most.
            const auto line = [](double radius) { return 50.0 - 2.0 * (radius - 10.0); };
            // For type 0 at 60° the radius is 14, where the line gives 50 - 2 * 4 = 42; a tenth
            // further out it gives 41.8. The load must lie between the two.
            EXPECT_LE(Chart().GetLoad(), line(hook.x));
            EXPECT_GE(Chart().GetLoad(), line(hook.x + 0.1) - 1e-9);
            // For the trolley type and type 100 the radius stays at 12, so the load must stay
            // exactly the same; for the others it must change.
            if (lastLoad >= 0.0)
                EXPECT_EQ(Chart().GetLoad() != lastLoad, c.radiusFollows);
            lastLoad = Chart().GetLoad();
        }
    }
}

TEST_F(Boom3DChart, LoweringTheMainBoomMovesThePermittedLoadAlongTheChart)
{
    const int id = cranetest::AddChart(db, {}, {{1, 10.0, 50.0}, {1, 20.0, 30.0}}, {{1, 30.0}});
    cKranBoom& boom = Boom();
    boom.SetType(0);
    boom.SetRotationPointX(1.0);
    boom.SetMainLength(QStringLiteral("30"), false);
    LoadChart(id, 0, 0.0);
    // At 60° the radius is 14 and the line gives 42. At 50° it is -1 + 30 * 0.643 = 18.28, read at
    // 18.3, which gives 50 - 2 * 8.3 = 33.4.
    for (const auto& [angle, load] : std::vector<std::pair<double, double>>{{60, 42.0}, {50, 33.4}}) {
        boom.SetMainAngle(angle);
        boom.Build3D();
        Chart().Update();
        EXPECT_NEAR(Chart().GetLoad(), load, 0.05) << angle;
    }
}

TEST_F(Boom3D, TheAddOnMastStandsOnTheBoomOnlyWithAnAddOnAndItsMeasures)
{
    boom.SetType(0);
    boom.SetMainAngle(90.0);
    boom.SetSLPosition(4.0);
    boom.SetSLLength(2.0);
    boom.SetSLOfset(0.5);
    struct Case { const char* addOn; double position; size_t struts; };
    // The second case lacks the add-on and the third the position; either alone must leave the
    // boom as a single tube without stay ropes.
    for (const Case& c : {Case{"1", 4.0, 3}, Case{"", 4.0, 0}, Case{"1", 0.0, 0}}) {
        SCOPED_TRACE(c.addOn);
        boom.SetAddOn(QString::fromLatin1(c.addOn));
        boom.SetSLPosition(c.position);
        boom.Build3D();
        const std::vector<Tube> main = TubesOf(boom, kMain);
        ASSERT_EQ(main.size(), 1 + c.struts);
        EXPECT_EQ(TubesOf(boom, kRope).size(), c.struts == 0 ? 0u : 4u);
        if (c.struts == 0)
            continue;
        // Square to the upright boom, on its upper (back) side.
        ExpectPoint(main[1].from, {-1, 6, 0.5}, "near base");
        // On the upright boom the position 4 counts from the pivot's height, so the mast starts at
        // y = 2 + 4 = 6. Its length 2 reaches back from x = -1 to -3, and the offset 0.5 is the
        // distance to the side.
        ExpectPoint(main[1].to, {-3, 6, 0.5}, "near head");
        EXPECT_DOUBLE_EQ(main[1].radius, 0.2);
    }
}

TEST_F(Boom3D, WithoutABoomTypeTheMastAndLatticeStillHangFromTheOrigin)
{
    boom.SetType(100);
    boom.SetRadius(12.0);
    boom.SetRadiusHeight(7.0);
    cKranBoomLattice lattice;
    lattice.JibStyle = 4;
    lattice.JibValues = {2.0, 3.0, 10.0, 20.0};
    boom.Lattices = {lattice};
    boom.Build3D();
    EXPECT_TRUE(TubesOf(boom, kMain).empty());
    EXPECT_EQ(TubesOf(boom, kJib).size(), 2u);
    const std::vector<Tube> ropes = TubesOf(boom, kRope);
    // The lattice still builds without a main boom tube: a point it would take from a missing
    // second mast falls back to the origin, and its guy point to the pivot.
    ASSERT_EQ(ropes.size(), 3u);
    ExpectPoint(ropes[0].from, {0, 0, 0}, "no second mast");
    ExpectPoint(ropes[2].to, {-1, 2, 0}, "guy point is the pivot");
    ExpectPoint(boom.GetHookPoint(), {12, 7, 0}, "hook kept");
}

using cranetest::Lattice;

TEST_F(Boom3D, LatticeStylesOfTheOperationModeAreAllDrawnAndNoOthers)
{
    boom.SetType(0);
    const cKranBoomLattice mast = Lattice("3", 1, {6, 2.5, 0, 0, 0, 90});
    boom.Lattices = {mast, Lattice("30", 1, {6, 2.5, 0, 0, 0, 90}), mast, Lattice("", 1, {6, 2.5, 0, 0, 0, 90})};
    struct Case { const char* mode; size_t masts; };
    // The mode is compared as a whole: "3" takes both equal masts but not "30", "3 " with a blank
    // matches nothing, and an empty mode takes only the lattice whose own mode is empty. Each mast
    // drawn adds one tube and two ropes.
    for (const Case& c : {Case{"3", 2}, Case{"3 ", 0}, Case{"", 1}}) {
        SCOPED_TRACE(c.mode);
        boom.SetOperationMode(QString::fromLatin1(c.mode));
        boom.Build3D();
        EXPECT_EQ(TubesOf(boom, kMain).size(), 1 + c.masts);
        EXPECT_EQ(TubesOf(boom, kRope).size(), 2 * c.masts);
    }
}

TEST_F(Boom3D, MainStyle3HangsABlockUnderTheBackMastForTheChosenWeightOnly)
{
    boom.SetType(0);
    boom.SetMainAngle(90.0);
    boom.SetOperationMode(QStringLiteral("SC"));
    // Back mast 5 long leaning back 3: tip (-4, 6).
    boom.Lattices = {Lattice("SC", 3, {3, 5, 5, 3, 8, 0})};
    cSuspendCounterweight block;
    block.Type = cSuspendCounterweight::TypeWithBox;
    block.Length1 = 2.0;
    block.Length2 = 3.0;
    block.Length3 = 1.0;
    // Two blocks of equal size, 20 and 25, are on offer. Choosing either weight draws just one
    // block, and 0 matches neither, so no part is added.
    for (const auto& [hanging, blocks] : std::vector<std::pair<double, int>>{{25.0, 1}, {0.0, 0}, {20.0, 1}}) {
        SCOPED_TRACE(hanging);
        boom.SuspendCounterweights.clear();
        for (double weight : {20.0, 25.0}) {
            block.Weight = weight;
            boom.SuspendCounterweights.push_back(block);
        }
        boom.SetSuspendCounterweight(hanging);
        boom.Build3D();
        const QStringList names = PartNames(boom);
        ASSERT_EQ(names.count(QStringLiteral("Boom.SuspendCounterweight")), blocks);
        if (blocks == 0)
            continue;
        const cPart& part = *boom.GetPart(4);
        EXPECT_EQ(part.GetFillColorKey(), QStringLiteral("Superstructure.Color.Fill"));
        ASSERT_EQ(part.GetFillList().size(), 1u);
        const cGLPrimitives& cuboid = *part.GetFillList()[0];
        ASSERT_NE(dynamic_cast<const cGLCuboid*>(&cuboid), nullptr);
        // The block is centred under the tip at x = -4: its 3 of Length2 run from -5.5 to -2.5,
        // its 1 of Length3 from 0.5 to -0.5. Length1 is the height, from 0.2 up to 2.2, where the
        // rope from the mast ends.
        ExpectPoint(boom.GetVertexStore()->GetVertex(cuboid.GetIndices()[0]), {-5.5, 0.2, 0.5}, "corner 1");
        ExpectPoint(boom.GetVertexStore()->GetVertex(cuboid.GetIndices()[1]), {-2.5, 2.2, -0.5}, "corner 2");
        const std::vector<Tube> ropes = TubesOf(boom, kRope);
        ExpectPoint(ropes.back().to, {-4, 2.2, 0}, "block rope");
    }
}

TEST_F(Boom3D, SelfErectingStaysWhoseDivisorVanishesAreLeftOut)
{
    boom.SetType(60);
    boom.SetMainLength(QStringLiteral("20"), false);
    boom.SetJibLength(QStringLiteral("20"), false);
    boom.SEMCStyle = 2;
    // Distinct values that are not zero keep every divisor away from zero until a case below sets
    // one there on purpose.
    for (int i = 0; i < 13; ++i)
        boom.SEMCValues[static_cast<size_t>(i)] = 1.0 + i;
    struct Case { const char* jibAngle; double stayAngle; double strut10; size_t ropes; };
    // Each case has its own number of ropes, which also names it in the trace. In the last, -12
    // meets the 12 that the loop stored at index 11, so the sum is 0.
    const Case cases[] = {
        {"10", 30.0, 11.0, 12},  // every stay
        {"0", 0.0, 11.0, 4},     // tan(JA + S13) and tan S13 are 0: the apex and what hangs off it
        {"10", -10.0, 11.0, 6},  // tan(JA + S13) is 0: the apex and the outer strut head
        {"10", 30.0, -12.0, 10}, // S10 + S11 is 0: the inner strut head
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ropes);
        boom.SetJibAngle(QString::fromLatin1(c.jibAngle), false);
        // The boom is shared by all cases, so each sets the angle and the strut value again;
        // otherwise a value from the case before would carry over.
        boom.SEMCValues[cKranBoom::SelfErectingAngle] = c.stayAngle;
        boom.SEMCValues[10] = c.strut10;
        boom.Build3D();
        // The count alone would not notice a stay drawn to an infinite point, so the vertices are
        // checked as well. The jib's single tube must remain in every case.
        EXPECT_TRUE(AllFinite(boom));
        EXPECT_EQ(TubesOf(boom, kRope).size(), c.ropes);
        EXPECT_EQ(TubesOf(boom, kJib).size(), 1u);
    }
}

} // namespace
