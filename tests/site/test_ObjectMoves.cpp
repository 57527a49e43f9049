// Moving and resizing: the grip tables per view and kind, the turning grip,
// and the shift of the whole site.
#include "site/SiteTestSupport.h"

#include "site/ObjectKinds.h"
#include "site/cCuboid.h"
#include "site/cLine2D.h"
#include "site/cLine3D.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"
#include "site/cRectangle.h"
#include "site/cText.h"

#include <gtest/gtest.h>

namespace {

using namespace velmarond;

struct Grip
{
    int grip;
    cVector3D p1;
    cVector3D p2;
};

// One drag by (1, 2) from the corners (0, 0, 4) and (10, 5, 0).
void ExpectGrips(int view, int type, std::initializer_list<Grip> grips, double rotation = 0.0)
{
    const cObjectList list(nullptr);
    for (const Grip& g : grips) {
        SCOPED_TRACE(testing::Message() << "type " << type << " view " << view << " grip "
                                        << g.grip);
        cVector3D p1(0, 0, 4);
        cVector3D p2(10, 5, 0);
        list.ApplyHandle(g.grip, p1, p2, rotation, 1, 2, view, type);
        ExpectPoint(p1, g.p1);
        ExpectPoint(p2, g.p2);
    }
}

TEST(ObjectMoves, FlatKindsFollowThePlaneTableAndAreNeverReordered)
{
    const std::initializer_list<Grip> plane = {
        {1, {1, 2, 4}, {11, 7, 0}},  {10, {1, 2, 4}, {11, 7, 0}}, {2, {1, 2, 4}, {10, 5, 0}},
        {3, {0, 0, 4}, {11, 7, 0}},  {4, {1, 0, 4}, {10, 5, 0}},  {5, {1, 0, 4}, {10, 7, 0}},
        {6, {0, 0, 4}, {10, 7, 0}},  {7, {0, 0, 4}, {11, 5, 0}},  {8, {0, 2, 4}, {11, 5, 0}},
        {9, {0, 2, 4}, {10, 5, 0}},  {11, {0, 0, 4}, {10, 5, 0}}, {0, {0, 0, 4}, {10, 5, 0}},
    };
    for (int view : {0, 1, 2})
        ExpectGrips(view, otRectangle, plane);
    // Crossed corners stay as they are.
    ExpectGrips(1, otLine2D, {{2, {1, 2, 4}, {10, 5, 0}}});
    const cObjectList list(nullptr);
    cVector3D p1(0, 0, 0);
    cVector3D p2(10, 5, 0);
    list.ApplyHandle(3, p1, p2, 0, -12, -7, 1, otRectangle);
    ExpectPoint(p2, {-2, -2, 0});
    // A text's anchor moves whatever the grip.
    ExpectGrips(0, otText, {{6, {1, 2, 4}, {10, 5, 0}}});
}

TEST(ObjectMoves, SolidsFollowTheTableOfTheirViewAndComeBackNormalised)
{
    // Front view: the plane table on x and y.
    ExpectGrips(0, otCuboid, {{5, {1, 0, 4}, {10, 7, 0}}, {3, {0, 0, 4}, {11, 7, 0}}});
    // Top view: x and z; normalised, P1 keeps the larger z.
    ExpectGrips(1, otCuboid, {{2, {1, 0, 6}, {10, 5, 0}},
                              {3, {0, 0, 4}, {11, 5, 2}},
                              {9, {0, 0, 6}, {10, 5, 0}}});
    // Side view: z across, the depths of the corners exchanged.
    ExpectGrips(2, otCuboid, {{1, {0, 2, 5}, {10, 7, 1}},
                              {2, {0, 2, 4}, {10, 5, 1}},
                              {3, {0, 0, 5}, {10, 7, 0}},
                              {4, {0, 0, 4}, {10, 5, 1}},
                              {5, {0, 0, 4}, {10, 7, 1}},
                              {6, {0, 0, 4}, {10, 7, 0}},
                              {7, {0, 0, 5}, {10, 5, 0}},
                              {8, {0, 2, 5}, {10, 5, 0}},
                              {9, {0, 2, 4}, {10, 5, 0}}});
    // A 3D line keeps its ends as they are and its own z roles.
    ExpectGrips(2, otLine3D, {{2, {0, 2, 5}, {10, 5, 0}}, {3, {0, 0, 4}, {10, 7, 1}}});
    // Corners that cross are sorted again.
    const cObjectList list(nullptr);
    cVector3D p1(0, 0, 4);
    cVector3D p2(10, 5, 0);
    list.ApplyHandle(3, p1, p2, 0, -12, -7, 0, otCuboid);
    ExpectPoint(p1, {-2, -2, 4});
    ExpectPoint(p2, {0, 0, 0});
    // Another view moves nothing.
    ExpectGrips(3, otCuboid, {{1, {0, 0, 4}, {10, 5, 0}}});
}

TEST(ObjectMoves, ATurnedSolidMovesAsAWholeInTheTopView)
{
    ExpectGrips(1, otCuboid, {{3, {1, 0, 6}, {11, 5, 2}}, {7, {1, 0, 6}, {11, 5, 2}}}, 30);
    ExpectGrips(1, otCuboid, {{3, {0, 0, 4}, {11, 5, 2}}}, 0.005);
    ExpectGrips(1, otCuboid, {{3, {1, 0, 6}, {11, 5, 2}}}, -0.02);
    // From the front it still resizes.
    ExpectGrips(0, otCuboid, {{3, {0, 0, 4}, {11, 7, 0}}}, 30);
}

TEST(ObjectMoves, WithSeveralSelectedEveryGripMovesTheWhole)
{
    cObjectList list(nullptr);
    list.AddRectangle(1, {0, 0}, {10, 5});
    list.AddRectangle(1, {20, 0}, {30, 5});
    list.MoveObject(0, 1, 2, {}, 5, 1);
    auto* first = static_cast<cRectangle*>(list.GetObject(0));
    ExpectPoint(first->GetP1(), {1, 0});
    ExpectPoint(first->GetP2(), {10, 7});
    list.Select(0);
    list.Select(1);
    for (int i : {0, 1})
        list.MoveObject(i, 1, 2, {}, 5, 1);
    ExpectPoint(first->GetP1(), {2, 2});
    ExpectPoint(first->GetP2(), {11, 9});
    ExpectPoint(static_cast<cRectangle*>(list.GetObject(1))->GetP1(), {21, 2});
}

TEST(ObjectMoves, TheTurningGripTurnsTowardsThePointAndKeepsTheCorners)
{
    cObjectList list(nullptr);
    cCuboid* cuboid = list.AddCuboid(1, {0, 0}, {10, 4});   // centre (5, 2) seen from above
    // The grip sits above the centre on the screen (smaller z); turned by 30
    // degrees it lies at (-sin 30, -cos 30) times its distance.
    list.MoveObject(0, 0, 0, {5 - 4 * 0.5, 2 - 4 * 0.8660254037844386}, 11, 1);
    EXPECT_NEAR(cuboid->GetRotationY(), 30, 1e-9);
    ExpectPoint(cuboid->GetP1(), {0, 0, 4});
    ExpectPoint(cuboid->GetP2(), {10, 5, 0});
    // Straight above the centre: not turned.
    list.MoveObject(0, 0, 0, {5, -3}, 11, 1);
    EXPECT_NEAR(cuboid->GetRotationY(), 0, 1e-9);
}

TEST(ObjectMoves, PolylinesMoveTheVertexHeldTextsMoveWhole)
{
    cObjectList list(nullptr);
    cPolygone* chain = list.AddPolygone(1, {0, 0});
    chain->AddPoint({10, 0});
    chain->AddPoint({10, 10});
    cText* text = list.AddText(1, {50, 50}, QStringLiteral("T"));
    ASSERT_TRUE(list.SelectAt(nullptr, {10.1, 10.1}, 10.0, 1));
    ASSERT_EQ(list.GetGrip(), 2);
    list.MoveObject(0, 1, 2, {}, list.GetHitMode(), 1);
    ExpectPoint(chain->GetPoint(2), {11, 12});
    ExpectPoint(chain->GetPoint(1), {10, 0});
    ASSERT_TRUE(list.SelectAt(nullptr, {5, 0.1}, 10.0, 1));
    list.MoveObject(0, 1, 2, {}, list.GetHitMode(), 1);
    ExpectPoint(chain->GetPoint(0), {1, 2});
    ExpectPoint(chain->GetPoint(2), {12, 14});
    list.MoveObject(1, -1, 3, {}, 4, 1);
    EXPECT_DOUBLE_EQ(text->GetX(), 49);
    EXPECT_DOUBLE_EQ(text->GetY(), 53);
}

TEST(ObjectMoves, ShiftObjectsMovesEachObjectInTheTermsOfItsView)
{
    cObjectList list(nullptr);
    cCuboid* cuboid = list.AddCuboid(1, {0, 0}, {10, 4});     // (0, 0, 4)-(10, 5, 0)
    cLine2D* front = list.AddLine2D(0, {0, 0}, {1, 1});
    cLine2D* side = list.AddLine2D(2, {0, 0}, {1, 1});
    cLine2D* top = list.AddLine2D(1, {0, 0}, {1, 1});
    cPolygone* chain = list.AddPolygone(1, {0, 0});
    chain->AddPoint({5, 5});
    // A vertex picked last does not hold the chain still.
    ASSERT_TRUE(list.SelectAt(nullptr, {5, 5}, 10.0, 1));
    ASSERT_EQ(list.GetGrip(), 1);
    list.ShiftObjects(1, 2, 3, 1);
    ExpectPoint(cuboid->GetP1(), {1, 3, 6});
    ExpectPoint(cuboid->GetP2(), {11, 8, 2});
    ExpectPoint(front->GetP1(), {1, 3});
    ExpectPoint(side->GetP1(), {2, 3});
    ExpectPoint(top->GetP1(), {1, 2});
    ExpectPoint(chain->GetPoint(0), {1, 2});
    ExpectPoint(chain->GetPoint(1), {6, 7});

    struct Case
    {
        int view;
        cVector3D solid;   // the shift of the cuboid's P1
        cVector2D front, top, side;
    } cases[] = {
        {0, {1, 5, 0}, {1, 5}, {1, 0}, {0, 5}},
        {2, {0, 2, 1}, {0, 2}, {0, 1}, {1, 2}},
        {3, {0, 0, 0}, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        const cVector3D p1 = cuboid->GetP1();
        const cVector2D f = front->GetP1(), t = top->GetP1(), s = side->GetP1();
        list.ShiftObjects(1, 2, 3, c.view);
        ExpectPoint(cuboid->GetP1(), {p1.x + c.solid.x, p1.y + c.solid.y, p1.z + c.solid.z});
        ExpectPoint(front->GetP1(), {f.x + c.front.x, f.y + c.front.y});
        ExpectPoint(top->GetP1(), {t.x + c.top.x, t.y + c.top.y});
        ExpectPoint(side->GetP1(), {s.x + c.side.x, s.y + c.side.y});
    }
}

} // namespace
