// The load in 3D: rope falls and hook block hanging in the boom's group,
// and in the load's own group the body of each shape and the rigging on
// the lines the 2D views draw.
#include "BodyTestSupport.h"
#include "LoadTestSupport.h"
#include "scene/SceneRecording.h"

#include "scene/cGLRoundLine.h"

#include <cmath>

namespace {

using cranetest::OfKind;

// A round line with its ends resolved from vertex indices to points, so that the tests can compare
// coordinates directly.
struct Tube
{
    cVector3D from;
    cVector3D to;
    double radius;
    bool closedEnds;
    int sides;
};

// Keeps the order of the fill list, which the tests rely on when they address a tube by position.
// Other primitives, such as the beam of a traverse, are left out. The indices belong to the vertex
// store of the same part.
std::vector<Tube> Tubes(const cPart& part)
{
    std::vector<Tube> tubes;
    const cVertex& store = *part.GetVertexStore();
    for (const cGLPrimitives* p : OfKind(part.GetFillList(), "cGLRoundLine")) {
        // OfKind selects by class name, so the name passed above and the type cast to here must
        // stay in step.
        const auto* line = dynamic_cast<const cGLRoundLine*>(p);
        tubes.push_back({store.GetVertex(p->GetIndices()[0]), store.GetVertex(p->GetIndices()[1]),
                         line->GetRadius(), line->GetRoundEnds(), line->GetSegments()});
    }
    return tubes;
}

// Corners of the one body of a kind in the part.
std::pair<cVector3D, cVector3D> BodyCorners(const cPart& part, const char* kind)
{
    // The count is an EXPECT because ASSERT needs a function returning void; the check for empty
    // then keeps bodies[0] from being read.
    const auto bodies = OfKind(part.GetFillList(), kind);
    EXPECT_EQ(bodies.size(), 1u) << kind;
    if (bodies.empty())
        return {};
    const cVertex& store = *part.GetVertexStore();
    return {store.GetVertex(bodies[0]->GetIndices()[0]), store.GetVertex(bodies[0]->GetIndices()[1])};
}

class Rope3D : public ::testing::Test
{
protected:
    // Rigging type 1 with Y1 = 3 makes the rigging height 3, which enters the rope distances and
    // block heights expected below.
    Rope3D()
    {
        rope = boom.AddPart(QStringLiteral("Rope"), QStringLiteral("Load.Rope.Color"), QStringLiteral("Color.Wireframe"));
        // Slings meeting 3 m above the load.
        on.Rigging().SetType(1);
        on.Rigging().SetY1(3.0);
    }
    // Hangs the rope from (12, 20, 0). Building also writes a raised rope distance back into the
    // load.
    void Build(int unit = 0) { on.load.BuildRope(12.0, 20.0, 0.0, &boom, rope, unit); }

    // Must stay ahead of boom, whose initialiser takes the address of this object's list.
    cranetest::LoadOnList on;
    cGroup boom{nullptr, &on.list};
    cPart* rope = nullptr;
};

// The least distance is max(1.0, 1.2) + 0.8 + 3 = 5.0. 4.995 is 0.005 short and stays, 4.98 is
// 0.02 short and is raised.
TEST_F(Rope3D, RopeDistanceRisesToWhatHookAndSwitchNeed)
{
    // Hook block 0.8, anti-two-block distance 1.0, height D 1.2, rigging 3.
    on.Hook().SetHeightD(1.2);
    const struct
    {
        double before;
        double after;
    } cases[] = {{0.0, 5.0}, {4.995, 4.995}, {4.98, 5.0}, {7.0, 7.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        on.load.SetRopeToLoad(c.before);
        Build();
        EXPECT_DOUBLE_EQ(on.load.GetRopeToLoad(), c.after);
    }
}

TEST_F(Rope3D, OneFallDownToTheHookBlockOfSixRopeWidths)
{
    on.load.SetRopeToLoad(10.0);
    Build();
    // The fall comes first in the list and the hook block last. The block's radius is six times
    // the rope's: 6 * 0.05 = 0.3.
    const std::vector<Tube> tubes = Tubes(*rope);
    ASSERT_EQ(tubes.size(), 2u);
    // The block's lower end at 20 - 10 + 3, its upper end 0.8 above.
    scenetest::ExpectNear(tubes[0].from, 12.0, 20.0, 0.0);
    scenetest::ExpectNear(tubes[0].to, 12.0, 13.8, 0.0);
    EXPECT_DOUBLE_EQ(tubes[0].radius, 0.05);
    EXPECT_TRUE(tubes[0].closedEnds);
    EXPECT_EQ(tubes[0].sides, 8);
    scenetest::ExpectNear(tubes[1].from, 12.0, 13.0, 0.0);
    scenetest::ExpectNear(tubes[1].to, 12.0, 13.8, 0.0);
    EXPECT_DOUBLE_EQ(tubes[1].radius, 0.3);
    EXPECT_FALSE(tubes[1].closedEnds);
    // Both lists: drawn solid and, in the view with edges, as wireframe.
    EXPECT_EQ(rope->GetWireframeList().size(), 2u);
}

// Style 1 gives two falls, at 12 - d and 12 + d, while the block stays centred at 12 as the third
// tube.
TEST_F(Rope3D, TwoFallsHangTheSymbolDistanceEitherSide)
{
    on.load.SetRopeToLoad(10.0);
    on.Hook().SetStyle(1);
    Build();
    const std::vector<Tube> tubes = Tubes(*rope);
    ASSERT_EQ(tubes.size(), 3u);
    const double d = on.Hook().GetSymbolScale(0);
    const double blockTop = 20.0 - 10.0 + 3.0 + on.Hook().GetHeight(0);
    scenetest::ExpectNear(tubes[0].from, 12.0 - d, 20.0, 0.0);
    scenetest::ExpectNear(tubes[0].to, 12.0 - d, blockTop, 0.0);
    scenetest::ExpectNear(tubes[1].from, 12.0 + d, 20.0, 0.0);
    scenetest::ExpectNear(tubes[2].to, 12.0, blockTop, 0.0);
}

// Crane type 3 ignores the configured width of 0.5 and takes a radius of 0.02 m; unit 1 turns this
// into feet, about 0.0656. The block keeps its factor of six.
TEST_F(Rope3D, MiniCraneGetsThinRopesWhateverTheWidthSays)
{
    on.list.SetInteger(QStringLiteral("CraneType"), 3);
    on.list.SetDouble(QStringLiteral("Load.Rope.Width"), 0.5);
    const struct
    {
        int unit;
        double radius;
    } cases[] = {{0, 0.02}, {1, 0.02 * 3.28084}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // Clearing drops the part that rope pointed to, so a new one is added; this also keeps the
        // tubes of the first unit out of the count.
        boom.Clear();
        rope = boom.AddPart(QStringLiteral("Rope"), QString(), QString());
        Build(c.unit);
        const std::vector<Tube> tubes = Tubes(*rope);
        ASSERT_EQ(tubes.size(), 2u);
        EXPECT_NEAR(tubes[0].radius, c.radius, 1e-6);
        EXPECT_NEAR(tubes[1].radius, 6.0 * c.radius, 1e-6);
    }
}

class Load3D : public ::testing::Test
{
protected:
    void Build() { on.load.Build3D(0); }
    cPart& Body() const { return *on.load.GetPart(0); }
    cPart& Rigging() const { return *on.load.GetPart(1); }

    cranetest::LoadOnList on;
};

TEST_F(Load3D, BodyAndRiggingPartsWithTheirColourKeys)
{
    Build();
    ASSERT_EQ(on.load.PartCount(), 2);
    EXPECT_EQ(Body().GetName(), QStringLiteral("Load.Fill"));
    EXPECT_EQ(Body().GetFillColorKey(), QStringLiteral("Load.Color"));
    EXPECT_EQ(Rigging().GetName(), QStringLiteral("Load.Rigging"));
    EXPECT_EQ(Rigging().GetFillColorKey(), QStringLiteral("Load.Rigging.Color"));
    EXPECT_EQ(Rigging().GetWireframeColorKey(), QStringLiteral("Color.Wireframe"));
    // Rigging type 0: no slings.
    EXPECT_TRUE(Rigging().GetFillList().empty());
    // A second build replaces the parts instead of adding two more.
    Build();
    EXPECT_EQ(on.load.PartCount(), 2);
}

// Coordinates are relative to the hook, with y = 0 on the top plane: x runs from -1.5 to 4 - 1.5 =
// 2.5, z from 0.5 - 2 = -1.5 to 0.5. The lying cylinder reaches down by its width, to -2; standing
// cylinder and cone use the width along x too and end at 0.5.
TEST_F(Load3D, EachShapeFillsItsBoxBelowTheTopPlane)
{
    struct Case
    {
        int type;
        const char* kind;
        cVector3D c1;
        cVector3D c2;
    };
    // 4 long, 2 wide, 1 high, the hook over (1.5, 0.5).
    const Case cases[] = {
        {0, "cGLCuboid", {-1.5, -1, -1.5}, {2.5, 0, 0.5}},   {1, "cGLCylinder", {-1.5, -1, -1.5}, {0.5, 0, 0.5}},
        {2, "cGLTank", {-1.5, -2, -1.5}, {2.5, 0, 0.5}},     {3, "cGLPyramid", {-1.5, -1, -1.5}, {2.5, 0, 0.5}},
        {4, "cGLSaddleRoof", {-1.5, -1, -1.5}, {2.5, 0, 0.5}}, {5, "cGLCone", {-1.5, -1, -1.5}, {0.5, 0, 0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        on.SetBody(c.type, 4.0, 2.0, 1.0);
        on.load.SetCenterX(1.5);
        on.load.SetCenterZ(0.5);
        Build();
        const auto [c1, c2] = BodyCorners(Body(), c.kind);
        scenetest::ExpectNear(c1, c.c1.x, c.c1.y, c.c1.z);
        scenetest::ExpectNear(c2, c.c2.x, c.c2.y, c.c2.z);
        EXPECT_EQ(Body().GetWireframeList().size(), 1u);
    }
}

// Rigging type 1 draws its two slings whether or not there is a body to draw, so hiding the load
// or giving it height 0 empties only the body's list.
TEST_F(Load3D, SlingsStayWhereTheBodyIsHiddenOrFlat)
{
    struct Case
    {
        const char* what;
        int type;
        double height;
        bool visible;
        bool body;
    };
    const Case cases[] = {{"visible box", 0, 1.0, true, true},
                          {"hidden box", 0, 1.0, false, false},
                          {"box of height 0", 0, 0.0, true, false},
                          {"no shape", 9, 1.0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        on.SetBody(c.type, 4.0, 2.0, c.height);
        on.load.SetVisible(c.visible);
        on.Rigging().SetType(1);
        on.Rigging().SetY1(3.0);
        Build();
        EXPECT_EQ(Body().GetFillList().empty(), !c.body);
        EXPECT_EQ(Tubes(Rigging()).size(), 2u);
    }
}

TEST_F(Load3D, FourLegsEndOnTheTopPlaneAtTheirDistances)
{
    on.SetBody(0, 4.0, 2.0, 1.0);
    on.load.CenterHook();
    cKranLoadRigging& r = on.Rigging();
    r.SetType(3);
    r.SetY1(2.5);
    r.SetX1(0.5);
    r.SetZ1(0.3);
    r.SetX2(0.6);
    r.SetZ2(0.4);
    r.SetX3(0.7);
    r.SetZ3(0.2);
    r.SetX4(0.8);
    r.SetZ4(0.1);
    Build();
    const std::vector<Tube> legs = Tubes(Rigging());
    ASSERT_EQ(legs.size(), 4u);
    // X1 and X3 count from the reference end, X2 and X4 from the far end; Z1 and Z2 count from one
    // side, Z3 and Z4 from the other. With the hook centred at (2, 1), the second leg ends at x =
    // 4 - 2 - 0.6 = 1.4 and z = 1 - 0.4 = 0.6.
    const cVector3D ends[] = {{0.5 - 2.0, 0, 1.0 - 0.3},
                              {4.0 - 2.0 - 0.6, 0, 1.0 - 0.4},
                              {0.7 - 2.0, 0, 1.0 - 2.0 + 0.2},
                              {4.0 - 2.0 - 0.8, 0, 1.0 - 2.0 + 0.1}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        scenetest::ExpectNear(legs[i].from, 0.0, 2.5, 0.0);
        scenetest::ExpectNear(legs[i].to, ends[i].x, ends[i].y, ends[i].z);
        EXPECT_DOUBLE_EQ(legs[i].radius, 0.05);
        EXPECT_TRUE(legs[i].closedEnds);
    }
    // The slings are the lines the 2D views draw.
    const auto lines = on.load.GetRiggingLines();
    ASSERT_EQ(lines.size(), 4u);
    scenetest::ExpectNear(lines[2].To, ends[2].x, ends[2].y, ends[2].z);
}

TEST_F(Load3D, TraverseIsABeamWithDropsToTheBody)
{
    on.SetBody(0, 4.0, 2.0, 1.0);
    on.load.CenterHook();
    cKranLoadRigging& r = on.Rigging();
    r.SetType(4);
    r.SetY1(1.5);
    r.SetL1(3.0);
    r.SetL2(1.0);
    Build();
    // Half the beam's thickness, 0.125, is also added at both ends. The axis runs from -L2 = -1 to
    // L1 - L2 = 2 at height Y1, so the box spans x from -1.125 to 2.125.
    const double s = 2.5 * 0.05;
    const auto [c1, c2] = BodyCorners(Rigging(), "cGLCuboid");
    scenetest::ExpectNear(c1, -1.0 - s, 1.5 - s, s);
    scenetest::ExpectNear(c2, 2.0 + s, 1.5 + s, -s);
    // The drops hang from the ends of the axis, not from the corners of the box, down to the top
    // plane at 0.
    const std::vector<Tube> drops = Tubes(Rigging());
    ASSERT_EQ(drops.size(), 2u);
    scenetest::ExpectNear(drops[0].from, -1.0, 1.5, 0.0);
    scenetest::ExpectNear(drops[0].to, -1.0, 0.0, 0.0);
    scenetest::ExpectNear(drops[1].to, 2.0, 0.0, 0.0);
}

} // namespace
