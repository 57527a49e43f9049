// Where each rigging type's legs, drops and traverse run in the load's
// frame, and that the load hands its own body's surface to them.
#include <gtest/gtest.h>

#include "LoadTestSupport.h"

#include "crane/load/RiggingGeometry.h"

#include <cmath>
#include <vector>

namespace {

using velmarond::RiggingLayout;
using velmarond::RiggingLine;

// A surface whose depth tells where it was asked: 0.1 per unit along the
// load, 0.01 across.
double Depth(double u, double v)
{
    return 0.1 * u + 0.01 * v;
}

cVector3D On(double x, double z, double u, double v)
{
    return cVector3D(x, -Depth(u, v), z);
}

// A 6 x 2.5 plan with the hook over its middle (3, 1.25); every distance
// set, so that each type shows which of them it takes.
RiggingLayout Layout(int type, double hookHeight)
{
    RiggingLayout r;
    r.Type = type;
    r.X = {0.5, 0.75, 2.0, 1.0};
    r.Z = {1.0, 1.5, 0.5, 0.25};
    r.Y1 = 2.0;
    r.Y2 = 1.5;
    r.L1 = 4.0;
    r.L2 = 2.5;
    r.LoadLength = 6.0;
    r.LoadWidth = 2.5;
    r.HookU = 3.0;
    r.HookV = 1.25;
    r.HookHeight = hookHeight;
    return r;
}

// Equal up to the rounding of the last bits, which compilers order differently.
void ExpectNear(const cVector3D& actual, const cVector3D& expected, const char* name, size_t line)
{
    constexpr double kWithin = 1e-12;
    EXPECT_NEAR(actual.x, expected.x, kWithin) << name << ", line " << line;
    EXPECT_NEAR(actual.y, expected.y, kWithin) << name << ", line " << line;
    EXPECT_NEAR(actual.z, expected.z, kWithin) << name << ", line " << line;
}

struct Expected
{
    cVector3D from;
    cVector3D to;
    RiggingLine::Piece kind;
};

struct TypeCase
{
    const char* name;
    int type;
    double hookHeight;
    std::vector<Expected> lines;
};

TEST(RiggingGeometry, LinesOfEachRiggingType)
{
    const cVector3D a3(0, 3, 0);
    const cVector3D p1 = On(-2.5, 0.25, 0.5, 1.0);
    const cVector3D p2 = On(2.25, -0.25, 5.25, 1.5);
    const cVector3D p3Near = On(-1.0, 0.75, 2.0, 0.5);   // three legs: from the reference side
    const cVector3D p3Far = On(-1.0, -0.75, 2.0, 2.0);   // four points: from the far side
    const cVector3D p4 = On(2.0, -1.0, 5.0, 2.25);
    const cVector3D hookBeamLeft(-2.5, 2, 0);
    const cVector3D hookBeamRight(1.5, 2, 0);
    const cVector3D dropLeft = On(-2.5, 0, 0.5, 1.25);
    const cVector3D dropRight = On(1.5, 0, 4.5, 1.25);
    const cVector3D a35(0, 3.5, 0);
    using P = RiggingLine::Piece;
    const std::vector<TypeCase> cases = {
        {"no rigging", 0, 0, {}},
        {"two legs", 1, 3, {{a3, p1, P::Leg}, {a3, p2, P::Leg}}},
        {"three legs", 2, 3, {{a3, p1, P::Leg}, {a3, p2, P::Leg}, {a3, p3Near, P::Leg}}},
        {"four legs", 3, 3, {{a3, p1, P::Leg}, {a3, p2, P::Leg}, {a3, p3Far, P::Leg}, {a3, p4, P::Leg}}},
        {"traverse on the hook", 4, 2,
         {{hookBeamLeft, hookBeamRight, P::Traverse}, {hookBeamLeft, dropLeft, P::Drop},
          {hookBeamRight, dropRight, P::Drop}}},
        {"two legs over a traverse", 5, 3.5,
         {{hookBeamLeft, hookBeamRight, P::Traverse}, {hookBeamLeft, a35, P::Leg}, {hookBeamRight, a35, P::Leg},
          {hookBeamLeft, dropLeft, P::Drop}, {hookBeamRight, dropRight, P::Drop}}},
        {"traverse to four points", 6, 3.5,
         {{hookBeamLeft, hookBeamRight, P::Traverse}, {hookBeamLeft, a35, P::Leg}, {hookBeamRight, a35, P::Leg},
          {hookBeamLeft, p1, P::Leg}, {hookBeamRight, p2, P::Leg}, {hookBeamLeft, p3Far, P::Leg},
          {hookBeamRight, p4, P::Leg}}},
        {"a type set aside while a view draws", -1, 0, {}},
        {"unknown type", 7, 0, {}},
    };
    for (const TypeCase& c : cases) {
        const std::vector<RiggingLine> lines = velmarond::RiggingLines(Layout(c.type, c.hookHeight), Depth);
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
        for (size_t i = 0; i < lines.size(); ++i) {
            ExpectNear(lines[i].From, c.lines[i].from, c.name, i);
            ExpectNear(lines[i].To, c.lines[i].to, c.name, i);
            EXPECT_EQ(lines[i].Kind, c.lines[i].kind) << c.name << ", line " << i;
        }
    }
}

class LoadRigging : public ::testing::Test, public cranetest::LoadOnList
{
};

TEST_F(LoadRigging, AFourLegSlingEndsOnTheBoxTopAtItsDistances)
{
    SetBody(0, 6, 2.5, 1.2);
    load.CenterHook();
    Rigging().SetType(3);
    Rigging().SetX1(0.5);
    Rigging().SetX2(0.6);
    Rigging().SetX3(0.7);
    Rigging().SetX4(0.8);
    Rigging().SetZ1(0.25);
    Rigging().SetZ2(0.5);
    Rigging().SetZ3(0.75);
    Rigging().SetZ4(1.0);
    Rigging().SetY1(3);
    const std::vector<RiggingLine> lines = load.GetRiggingLines();
    ASSERT_EQ(lines.size(), 4u);
    // Points 1 and 3 from the reference end, 2 and 4 from the far end; 1
    // and 2 from the reference side (z = CenterZ), 3 and 4 from the far one.
    const std::vector<cVector3D> ends = {cVector3D(-2.5, 0, 1.0), cVector3D(2.4, 0, 0.75), cVector3D(-2.3, 0, -0.5),
                                         cVector3D(2.2, 0, -0.25)};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].From, cVector3D(0, 3, 0));
        EXPECT_NEAR(lines[i].To.x, ends[i].x, 1e-12) << i;
        EXPECT_EQ(lines[i].To.y, 0.0) << i << ": on the top plane";
        EXPECT_NEAR(lines[i].To.z, ends[i].z, 1e-12) << i;
    }
}

TEST_F(LoadRigging, DropsOfATraverseReachTheCylindersSurface)
{
    SetBody(2, 6, 2, 0);  // a lying cylinder of diameter 2
    load.SetCenterX(3);
    load.SetCenterZ(0.5);  // the hook off the axis, over the curved flank
    Rigging().SetType(4);
    Rigging().SetY1(2);
    Rigging().SetL1(4);
    Rigging().SetL2(2);
    const std::vector<RiggingLine> lines = load.GetRiggingLines();
    ASSERT_EQ(lines.size(), 3u);
    const double flank = 1 - std::sqrt(1 - 0.25);  // depth at half a radius off the axis
    EXPECT_EQ(lines[1].To.x, -2.0);
    EXPECT_DOUBLE_EQ(lines[1].To.y, -flank);
    EXPECT_EQ(lines[2].To.x, 2.0);
    EXPECT_DOUBLE_EQ(lines[2].To.y, -flank);
}

} // namespace
