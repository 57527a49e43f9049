// Pick tests of the solids in the three views: turned footprints, profiles,
// the round solids and the 3D line.
#include "site/SiteTestSupport.h"

#include "site/cCone.h"
#include "site/cCuboid.h"
#include "site/cCylinder.h"
#include "site/cLine3D.h"
#include "site/cPentRoof.h"
#include "site/cPyramid.h"
#include "site/cSaddleRoof.h"
#include "site/cSphere.h"
#include "site/cTank.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Pins down what HitTest reports for the solids and the 3D line: whether a handle is hit, which
// one, and whether the point lies inside the shape. Make builds a solid from two corners and a
// turn, and ExpectPicks runs a list of points through HitTest and compares all three answers.
// Points are in the coordinates of the view: (x, y) from the front (0), (x, z) from the top (1),
// (z, y) from the side (2). Two tests call HitTest directly, because they need another start value
// for the flag or compare two solids.
constexpr double kTolerance = 0.5;

struct Pick
{
    int view;
    cVector2D point;
    bool hit;
    int handle;
    bool inside;
};

void ExpectPicks(const cObject3D& solid, std::initializer_list<Pick> picks)
{
    for (const Pick& pick : picks) {
        SCOPED_TRACE(testing::Message() << solid.GetName().toStdString() << " view " << pick.view
                                        << " (" << pick.point.x << ", " << pick.point.y << ")");
        // No pick expects -7, so a HitTest that leaves the handle unwritten fails even on a miss,
        // where 0 is wanted.
        int handle = -7;
        // Starts cleared, so an expected false also passes when the flag is left untouched; an
        // expected true needs a write.
        bool inside = false;
        EXPECT_EQ(solid.HitTest(pick.point, handle, kTolerance, pick.view, inside), pick.hit);
        EXPECT_EQ(handle, pick.handle);
        EXPECT_EQ(inside, pick.inside);
    }
}

// The corners need not be sorted: many tests pass z 4 for P1 and z 0 for P2. The turn is in
// degrees.
template <class Solid>
std::unique_ptr<Solid> Make(const cVector3D& p1, const cVector3D& p2, double rotY = 0.0)
{
    auto solid = std::make_unique<Solid>();
    solid->SetP1(p1);
    solid->SetP2(p2);
    solid->SetRotationY(rotY);
    return solid;
}

TEST(Solids, CuboidIsPickedInEveryViewWithItsTurningGripOnTop)
{
    // The footprint's side lies at z 4, so (3, 4.2) is 0.2 off and hits handle 1, while (12, 1) is
    // 2 beyond x 10 and misses. View 4 is none of the three views and must give no hit.
    ExpectPicks(*Make<cCuboid>({0, 0, 4}, {10, 5, 0}),
                {{1, {5, -1.4}, true, 11, false},   // the turning grip at (5, -1.5)
                 {1, {5, 2}, true, 10, false},
                 {1, {3, 1}, false, 0, true},
                 {1, {3, 4.2}, true, 1, false},
                 {1, {12, 1}, false, 0, false},
                 {0, {0, 0}, true, 2, false},
                 {0, {3, 1}, false, 0, true},
                 {0, {3, 5.3}, true, 1, false},
                 {2, {0, 0}, true, 2, false},       // side view: (z, y) over z 0 to 4
                 {2, {4, 0}, true, 8, false},
                 {2, {2, 2.5}, true, 10, true},
                 {4, {5, 2}, false, 0, false}});
}

TEST(Solids, ATurnedCuboidShowsItsTurnedFootprintFromTheFront)
{
    // Turned by 90 degrees its depth lies across the front view: x 3 to 7.
    const auto cuboid = Make<cCuboid>({0, 0, 4}, {10, 5, 0}, 90);
    // The point (6, 1) is 1 away from the side at x 7, outside the tolerance, so it is inside
    // without a handle; (2, 2.5) is 1 left of x 3 and misses.
    ExpectPicks(*cuboid, {{0, {3.1, 0.1}, true, 1, true},   // the corner is no grip now
                         {0, {5, 5.1}, true, 6, false},
                         {0, {5, 2.5}, true, 10, true},
                         {0, {2, 2.5}, false, 0, false},
                         {0, {6, 1}, false, 0, true}});
}

TEST(Solids, TheTopViewGripsTurnWithTheFootprint)
{
    // Turned by 90 degrees about its centre (5, 2): P1 = (0, 4) lies at
    // (7, 7), P2 at (3, -3) and the turning grip (5, -1.5) at (1.5, 2).
    const auto cuboid = Make<cCuboid>({0, 0, 4}, {10, 5, 0}, 90);
    // The turned footprint covers x 3 to 7 and z -3 to 7. The last point is 1 from the turning
    // grip and 2.5 from the nearest side, so it misses both.
    ExpectPicks(*cuboid, {{1, {7, 7}, true, 2, false},
                         {1, {3, -3}, true, 3, false},
                         {1, {1.5, 2}, true, 11, false},
                         {1, {5, 2}, true, 10, false},
                         {1, {6, 5}, false, 0, true},
                         {1, {0.5, 2}, false, 0, false}});
}

TEST(Solids, TankFacesMakeItsInsideFromTheFront)
{
    // The side view spans z -1 to 1 and y 0 to 2, with its centre at (0, 1). The point (0.9, 0.1)
    // hits the corner grip at (1, 0), but lies about 1.27 from that centre, beyond the radius 1,
    // so inside stays false.
    const auto tank = Make<cTank>({0, 0, 1}, {10, 2, -1});
    ExpectPicks(*tank, {{0, {3, 1}, false, 0, true},   // the body box
                       {0, {5, 1}, true, 10, true},
                       {0, {5, 3}, false, 0, false}});
    // Seen from the side its round end shows.
    ExpectPicks(*tank, {{2, {0, 1}, true, 10, true}, {2, {0.9, 0.1}, true, 8, false}});
}

TEST(Solids, RoofsAndPyramidsFromTheFront)
{
    // The left side runs from (0, 0) to the top at (5, 5). The point (2.5, 2.6) is about 0.07 from
    // it and hits; (5, 4) is about 0.71 away, so it is only inside.
    const auto pyramid = Make<cPyramid>({0, 0, 4}, {10, 5, 0});
    ExpectPicks(*pyramid, {{0, {5, 4}, false, 0, true},
                          {0, {1, 4}, false, 0, false},
                          {0, {2.5, 2.6}, true, 1, false},   // on the left side
                          {0, {5, 5}, true, 6, false}});
    // The saddle roof's gable shows from the front, its roof face from the
    // side.
    const auto saddle = Make<cSaddleRoof>({0, 0, 4}, {10, 5, 0});
    ExpectPicks(*saddle, {{0, {5, 4}, false, 0, true}, {0, {1, 4}, false, 0, false},
                         {2, {1, 4}, false, 0, true}});
    // The pent roof rises from x1 to x2.
    const auto pent = Make<cPentRoof>({0, 0, 4}, {10, 5, 0});
    // Height 4 is inside at x 9 and outside at x 1, so a slope running the other way would fail
    // here.
    ExpectPicks(*pent, {{0, {9, 4}, false, 0, true}, {0, {1, 4}, false, 0, false},
                       {2, {1, 1}, false, 0, true}});
}

TEST(Solids, RoundSolidsExchangeTheDepthsFromTheSide)
{
    // P1 has z 0, yet its grip, handle 2, is found at z 4 from the side, and handle 3 at z 0. The
    // cuboid with the same corners keeps handle 2 at z 0.
    const auto cylinder = Make<cCylinder>({0, 0, 0}, {4, 6, 4});
    ExpectPicks(*cylinder, {{2, {4, 0}, true, 2, false}, {2, {0, 6}, true, 3, false}});
    const auto cuboid = Make<cCuboid>({0, 0, 0}, {4, 6, 4});
    ExpectPicks(*cuboid, {{2, {0, 0}, true, 2, false}});
    // From the top the ellipse is a circle of radius 2 about (2, 2). The point (3.8, 3.2) is about
    // 2.16 from the centre and misses although the box side is only 0.2 away; (1.2, 3.7) is about
    // 1.88 from it and hits the outline from within.
    ExpectPicks(*cylinder, {{1, {2, 2}, true, 10, false},   // a grip leaves inside as it was
                           {1, {3.8, 3.2}, false, 0, false},   // in the box, off the ellipse
                           {1, {1.2, 3.7}, true, 1, true},
                           {0, {3.7, 5.7}, true, 3, false},
                           {0, {1, 1}, false, 0, true}});
}

TEST(Solids, OnlyTheSphereWritesInsideWhenAGripIsHit)
{
    const cVector3D p1(0, 0, 0);
    const cVector3D p2(4, 4, 4);
    const auto sphere = Make<cSphere>(p1, p2);
    const auto cylinder = Make<cCylinder>(p1, p2);
    const auto cone = Make<cCone>(p1, p2);
    for (const cObject3D* solid : {static_cast<const cObject3D*>(sphere.get()),
                                   static_cast<const cObject3D*>(cylinder.get()),
                                   static_cast<const cObject3D*>(cone.get())}) {
        int handle = 0;
        // Starts set, so that a write shows: the corner (0, 0) is outside the sphere's circle, and
        // only the sphere clears the flag.
        bool inside = true;
        EXPECT_TRUE(solid->HitTest({0, 0}, handle, kTolerance, 0, inside));
        EXPECT_EQ(handle, 2);
        EXPECT_EQ(inside, solid != sphere.get()) << solid->GetName().toStdString();
    }
}

TEST(Solids, TurningAConeChangesNoneOfItsPicks)
{
    const auto straight = Make<cCone>({0, 0, 4}, {10, 5, 0});
    const auto turned = Make<cCone>({0, 0, 4}, {10, 5, 0}, 37);
    // Compares the two cones with each other, not with fixed answers. The grid reaches 1 beyond
    // the front box on each side, so misses are compared too.
    for (int view : {0, 1, 2})
        for (double x = -1; x <= 11; x += 0.5)
            for (double y = -1; y <= 6; y += 0.5) {
                int h1 = 0, h2 = 0;
                bool in1 = false, in2 = false;
                EXPECT_EQ(straight->HitTest({x, y}, h1, kTolerance, view, in1),
                          turned->HitTest({x, y}, h2, kTolerance, view, in2));
                EXPECT_EQ(h1, h2);
                EXPECT_EQ(in1, in2);
            }
}

TEST(Solids, LineInSpaceIsASegmentInEveryView)
{
    // The top view supplies x and z, and the picks show both ends at height 10. From the side the
    // line runs from z 2 to z 4: its middle gives handle 1, its ends 2 and 3.
    cLine3D line;
    line.SetFromView({1, 2}, {3, 4}, 1);
    ExpectPicks(line, {{2, {3, 10}, true, 1, false},
                       {2, {2.2, 10}, true, 2, false},
                       {2, {4, 10.3}, true, 3, false},
                       {1, {2, 3}, true, 1, false},
                       {0, {2, 10}, true, 1, false},
                       {0, {2, 11}, false, 0, false}});
}

} // namespace
