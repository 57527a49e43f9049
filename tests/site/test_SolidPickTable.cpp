// Every pick test of the turned and the round solids in one table: each
// solid stands in the box (0, 0, 4) to (10, 5, 0), tolerance 0.5, and each
// point is tried in each solid with the inside flag first set, then
// cleared, so that a test which leaves the flag alone shows as such.
#include "site/cCone.h"
#include "site/cCuboid.h"
#include "site/cCylinder.h"
#include "site/cPentRoof.h"
#include "site/cPyramid.h"
#include "site/cSaddleRoof.h"
#include "site/cSphere.h"
#include "site/cTank.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace {

enum class In { False, True, Kept };
constexpr In F = In::False;
constexpr In T = In::True;
constexpr In K = In::Kept;

struct Outcome
{
    int handle;   // 0: no hit
    In inside;
};

// The columns of the table, in this order.
constexpr std::array<const char*, 8> kKinds = {"Cuboid",   "Pyramid",  "Tank", "SaddleRoof",
                                               "PentRoof", "Cylinder", "Cone", "Sphere"};

std::unique_ptr<cObject3D_TwoPoint> MakeSolid(int column)
{
    switch (column) {
    case 0: return std::make_unique<cCuboid>();
    case 1: return std::make_unique<cPyramid>();
    case 2: return std::make_unique<cTank>();
    case 3: return std::make_unique<cSaddleRoof>();
    case 4: return std::make_unique<cPentRoof>();
    case 5: return std::make_unique<cCylinder>();
    case 6: return std::make_unique<cCone>();
    default: return std::make_unique<cSphere>();
    }
}

struct Case
{
    double rotY;
    int view;
    cVector2D point;
    Outcome outcomes[8];
};

const Case kCases[] = {
    // top: inside the footprint
    {0, 1, {3, 1}, {{0, T}, {0, T}, {0, T}, {0, T}, {0, T}, {0, T}, {0, T}, {0, T}}},
    // top: the centre grip
    {0, 1, {5, 2}, {{10, K}, {10, K}, {10, K}, {10, K}, {10, K}, {10, K}, {10, K}, {10, T}}},
    // top: the turning grip at (5, -1.5)
    {0, 1, {5, -1.4}, {{11, K}, {11, K}, {11, K}, {11, K}, {11, K}, {0, F}, {0, F}, {0, F}}},
    // top: the footprint's side, outside the ellipse
    {0, 1, {3, 4.2}, {{1, K}, {1, K}, {1, K}, {1, K}, {1, K}, {0, T}, {0, T}, {0, T}}},
    // top: the footprint's side and the ellipse's band
    {0, 1, {9, 3.6}, {{1, K}, {1, K}, {1, K}, {1, K}, {1, K}, {1, T}, {1, T}, {1, T}}},
    // top: outside, within reach
    {0, 1, {10.8, 1}, {{0, F}, {0, F}, {0, F}, {0, F}, {0, F}, {0, F}, {0, F}, {0, F}}},
    // top: far away
    {0, 1, {40, 40}, {{0, F}, {0, F}, {0, F}, {0, F}, {0, F}, {0, F}, {0, F}, {0, F}}},
    // front: inside every profile
    {0, 0, {3, 1}, {{0, T}, {0, T}, {0, T}, {0, T}, {0, T}, {0, T}, {0, T}, {0, T}}},
    // front: the centre grip
    {0, 0, {5, 2.5}, {{10, T}, {10, T}, {10, T}, {10, T}, {10, K}, {10, K}, {10, K}, {10, T}}},
    // front: the box's top side
    {0, 0, {3, 5.3}, {{1, F}, {0, F}, {1, K}, {1, K}, {1, K}, {1, F}, {0, F}, {1, T}}},
    // front: the triangle's left side
    {0, 0, {2.5, 2.6}, {{0, T}, {1, F}, {0, T}, {0, K}, {0, K}, {0, T}, {1, F}, {0, T}}},
    // front: in the box, above the triangles
    {0, 0, {1, 4}, {{0, T}, {0, F}, {0, T}, {0, K}, {0, K}, {0, T}, {0, F}, {1, T}}},
    // front: outside, within reach
    {0, 0, {11, 2.5}, {{0, F}, {0, F}, {0, K}, {0, K}, {0, K}, {0, F}, {0, F}, {0, F}}},
    // front: far away
    {0, 0, {40, 40}, {{0, F}, {0, F}, {0, K}, {0, K}, {0, K}, {0, F}, {0, F}, {0, F}}},
    // side: inside every profile
    {0, 2, {1, 1}, {{0, T}, {0, T}, {0, T}, {0, T}, {0, T}, {0, T}, {0, T}, {0, T}}},
    // side: the grip of the first corner
    {0, 2, {0, 0}, {{2, F}, {2, F}, {2, K}, {2, K}, {2, K}, {2, K}, {2, K}, {2, F}}},
    // side: the middle grip of the top
    {0, 2, {2, 5.3}, {{6, F}, {6, F}, {6, K}, {6, K}, {6, K}, {6, K}, {6, K}, {6, F}}},
    // side: the triangle's left side
    {0, 2, {1, 2.6}, {{0, T}, {1, F}, {0, T}, {0, T}, {0, T}, {0, T}, {1, F}, {0, T}}},
    // side: the ellipse's band
    {0, 2, {0.7, 4.1}, {{0, T}, {0, F}, {0, T}, {0, T}, {0, T}, {0, T}, {0, F}, {1, T}}},
    // side: outside, within reach
    {0, 2, {5, 2.5}, {{0, F}, {0, F}, {0, K}, {0, K}, {0, K}, {0, F}, {0, F}, {0, F}}},
    // side: far away
    {0, 2, {40, 40}, {{0, F}, {0, F}, {0, K}, {0, K}, {0, K}, {0, F}, {0, F}, {0, F}}},
    // no such view
    {0, 4, {5, 2}, {{0, K}, {0, K}, {0, K}, {0, K}, {0, K}, {0, K}, {0, K}, {0, K}}},
    // turned, front: inside the box x 3 to 7, off the end faces
    {90, 0, {3.6, 0.6}, {{0, T}, {1, T}, {0, K}, {0, T}, {0, T}, {0, T}, {0, T}, {0, T}}},
    // turned, front: the centre grip
    {90, 0, {5, 2.5}, {{10, T}, {10, T}, {10, T}, {10, T}, {10, T}, {10, K}, {10, K}, {10, T}}},
    // turned, front: a corner grip is the body now
    {90, 0, {3.1, 0.1}, {{1, T}, {1, T}, {1, K}, {1, T}, {1, T}, {1, T}, {1, T}, {0, T}}},
    // turned, front: the middle grip of the top stays
    {90, 0, {5, 5.1}, {{6, F}, {6, F}, {6, K}, {6, K}, {6, K}, {6, K}, {6, K}, {6, F}}},
    // turned, front: left of the turned box
    {90, 0, {2, 2.5}, {{0, F}, {0, F}, {0, K}, {0, K}, {0, K}, {0, T}, {1, F}, {0, T}}},
    // turned, front: far away
    {90, 0, {40, 40}, {{0, F}, {0, F}, {0, K}, {0, K}, {0, K}, {0, F}, {0, F}, {0, F}}},
};

TEST(SolidPicks, EverySolidInEveryViewAsTheTableSays)
{
    for (const Case& c : kCases) {
        for (int column = 0; column < 8; ++column) {
            const auto solid = MakeSolid(column);
            ASSERT_EQ(solid->GetName().toStdString(), kKinds[column]);
            solid->SetP1({0, 0, 4});
            solid->SetP2({10, 5, 0});
            solid->SetRotationY(c.rotY);
            const Outcome& want = c.outcomes[column];
            for (const bool before : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << kKinds[column] << " turned " << c.rotY << " view " << c.view
                             << " (" << c.point.x << ", " << c.point.y << ") inside before "
                             << before);
                int handle = -7;
                bool inside = before;
                EXPECT_EQ(solid->HitTest(c.point, handle, 0.5, c.view, inside), want.handle != 0);
                EXPECT_EQ(handle, want.handle);
                EXPECT_EQ(inside, want.inside == K ? before : want.inside == T);
            }
        }
    }
}

} // namespace
