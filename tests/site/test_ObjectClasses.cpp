// The class tree of the drawing objects: the kinds, the defaults, the
// two-point geometry of the flat objects and the solids, and copying.
#include "site/SiteTestSupport.h"

#include "app/AppTestSetup.h"
#include "app/cApp.h"
#include "app/cOptions.h"
#include "language/cLanguage.h"
#include "site/ObjectKinds.h"
#include "site/cCuboid.h"
#include "site/cLine3D.h"
#include "site/cObjectList.h"
#include "site/cRectangle.h"
#include "site/cTank.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs over the whole table, so a kind added to it is checked here without a change to the test.
// The factory must be able to make each one.
TEST(ObjectClasses, EveryKindOfTheFactoryCarriesItsRowOfTheTable)
{
    const cObjectList list(nullptr);
    for (const velmarond::ObjectKind& kind : velmarond::kObjectKinds) {
        // Every object is asked for in view 2. A flat one reports that view back, and a solid
        // reports 3 whatever was asked for.
        const std::unique_ptr<cBaseObject> object = list.CreateObject(QString(), kind.Type, 2);
        ASSERT_TRUE(object) << kind.TypeName;
        EXPECT_EQ(object->GetType(), kind.Type);
        EXPECT_EQ(object->GetName(), QLatin1String(kind.TypeName));
        EXPECT_EQ(object->GetWordKey(), QLatin1String(kind.WordKey));
        EXPECT_EQ(object->GetImageIndex(), kind.ImageIndex);
        EXPECT_EQ(object->GetStartImageIndex(), kind.StartImageIndex);
        EXPECT_EQ(object->GetEndImageIndex(), kind.EndImageIndex);
        const bool solid = velmarond::IsSolidType(kind.Type);
        EXPECT_EQ(object->Is3D(), solid) << kind.TypeName;
        // A flat object belongs to the view it was drawn in, a solid to all.
        EXPECT_EQ(object->GetViewIn(), solid ? 3 : 2) << kind.TypeName;
    }
}

TEST(ObjectClasses, ANewObjectTakesTheUsersDrawingOptions)
{
    QTemporaryDir dir;
    cApp* app = cApp::CreateInstance(AppTestSetup(dir.path()));
    // The options are set before the rectangle is made, since a new object takes its pen colour,
    // line width and font size from them. The fill colour stays silver and does not follow the
    // line colour.
    app->Options->SetDrawingLineColor(0x00FF00);
    app->Options->SetDrawingLineWidthM(0.2);
    app->Options->SetFontSizeM(2.5);
    const cRectangle rectangle(1);
    EXPECT_EQ(rectangle.GetPenColor(), 0x00FF00);
    EXPECT_EQ(rectangle.GetFillColor(), clSilver);
    EXPECT_DOUBLE_EQ(rectangle.GetLineWidth(), 0.2);
    EXPECT_DOUBLE_EQ(rectangle.GetFontSize(), 2.5);
    EXPECT_FALSE(rectangle.IsLocked());
    EXPECT_FALSE(rectangle.IsSelected());
    EXPECT_EQ(rectangle.GetDisplayName(), QStringLiteral("Rectangle"));
    // The display name follows the language set in the application, unlike GetName, which gives
    // the type name from the table.
    ASSERT_TRUE(app->Language->SetLanguage(QStringLiteral("Deutsch")));
    EXPECT_EQ(cCuboid().GetDisplayName(), QStringLiteral("Quader"));
    // The application has to be gone before the next rectangle is made, or that one would still
    // take the options set above.
    cApp::FreeInstance();

    // Without an application object the options' own defaults.
    const cRectangle plain(1);
    EXPECT_EQ(plain.GetPenColor(), clBlack);
    EXPECT_DOUBLE_EQ(plain.GetLineWidth(), 0.05);
    EXPECT_DOUBLE_EQ(plain.GetFontSize(), 1.0);
}

// A rectangle drawn from a to b in a view, and the two corners the solid must have afterwards.
struct FromViewCase
{
    cVector2D a, b;
    int view;
    cVector3D p1, p2;
};

// Sets the solid twice, the second time with the drawn ends exchanged. With swappedAlike the
// direction of drawing must not matter and the corners stay the same; without it P1 and P2 change
// places with the ends.
void ExpectFromView(cObject3D_TwoPoint& solid, const FromViewCase& c, bool swappedAlike)
{
    solid.SetFromView(c.a, c.b, c.view);
    // Names the solid and the view in the message of a failed check, as all the cases run through
    // the same lines.
    SCOPED_TRACE(testing::Message() << solid.GetName().toStdString() << " view " << c.view);
    ExpectPoint(solid.GetP1(), c.p1);
    ExpectPoint(solid.GetP2(), c.p2);
    solid.SetFromView(c.b, c.a, c.view);
    ExpectPoint(solid.GetP1(), swappedAlike ? c.p1 : c.p2);
    ExpectPoint(solid.GetP2(), swappedAlike ? c.p2 : c.p1);
}

TEST(ObjectClasses, SetFromViewTurnsADrawnRectangleIntoTheCornersOfASolid)
{
    // In views 0 and 2 the extent that is not seen equals the drawn width, centred on 0: the 4
    // wide rectangle in view 2 gives x from 2 to -2. In view 1 the unseen y runs from 0 to 5.
    const FromViewCase cuboid[] = {
        {{1, 0}, {3, 2}, 0, {1, 0, 1}, {3, 2, -1}},
        {{0, 0}, {4, 2}, 1, {0, 0, 2}, {4, 5, 0}},
        {{1, 0}, {5, 3}, 2, {2, 0, 1}, {-2, 3, 5}},
    };
    for (const FromViewCase& c : cuboid) {
        cCuboid solid;
        ExpectFromView(solid, c, true);
    }
    // The tank's unseen extent is the drawn height.
    const FromViewCase tank[] = {
        {{0, 0}, {10, 2}, 0, {0, 0, 1}, {10, 2, -1}},
        {{0, 0}, {4, 2}, 1, {0, 0, 2}, {4, 2, 0}},
        {{1, 0}, {5, 3}, 2, {1.5, 0, 1}, {-1.5, 3, 5}},
    };
    // In view 0 the rectangle is 10 wide and 2 high, and z runs from 1 to -1: the 2 counts, not
    // the 10.
    for (const FromViewCase& c : tank) {
        cTank solid;
        ExpectFromView(solid, c, true);
    }
    // A 3D line keeps the order of its drawn ends and puts the unseen
    // coordinate at 10.
    const FromViewCase line[] = {
        {{1, 2}, {3, 4}, 0, {1, 2, 10}, {3, 4, 10}},
        {{1, 2}, {3, 4}, 1, {1, 10, 2}, {3, 10, 4}},
        {{1, 2}, {3, 4}, 2, {10, 2, 1}, {10, 4, 3}},
    };
    // In view 2 the drawn x becomes z and the drawn y stays y, so {1, 2} turns into {10, 2, 1}.
    for (const FromViewCase& c : line) {
        cLine3D solid;
        ExpectFromView(solid, c, false);
    }
}

TEST(ObjectClasses, SetFromViewInAnotherViewChangesNothing)
{
    cCuboid solid;
    solid.SetP1(1, 2, 3);
    solid.SetP2(4, 5, 6);
    // SetFromView knows the views 0, 1 and 2. For 4 it must return before it touches either
    // corner.
    solid.SetFromView({0, 0}, {9, 9}, 4);
    ExpectPoint(solid.GetP1(), {1, 2, 3});
    ExpectPoint(solid.GetP2(), {4, 5, 6});
}

TEST(ObjectClasses, SetWidthMovesThePointFurtherAlongTheAxis)
{
    struct Case
    {
        cVector2D p1, p2;
        cVector2D expectedP1, expectedP2;
    } cases[] = {
        {{4, 0}, {1, 2}, {6, 0}, {1, 2}},   // P1 lies further right: P1 moves
        {{1, 0}, {4, 2}, {1, 0}, {6, 2}},
        {{3, 0}, {3, 2}, {3, 0}, {8, 2}},   // a tie moves P2
    };
    for (const Case& c : cases) {
        cRectangle r(1);
        r.SetP1(c.p1);
        r.SetP2(c.p2);
        // The point with the smaller x stays as the anchor. In the first case that is P2 at x 1,
        // so P1 moves from 4 to 1 + 5 = 6.
        r.SetWidth(5);
        ExpectPoint(r.GetP1(), c.expectedP1);
        ExpectPoint(r.GetP2(), c.expectedP2);
        EXPECT_DOUBLE_EQ(r.GetWidth(), 5);
    }
    cCuboid solid;
    solid.SetP1(0, 7, 0);
    solid.SetP2(1, 2, 1);
    // The same rule along y: P1 at 7 lies further than P2 at 2, so P1 moves to 2 + 3 = 5.
    solid.SetSizeY(3);
    EXPECT_DOUBLE_EQ(solid.GetP1Y(), 5);
    EXPECT_DOUBLE_EQ(solid.GetP2Y(), 2);
}

TEST(ObjectClasses, SetDiagonalScalesAtTheSameAngle)
{
    cRectangle r(1);
    r.SetP1(0, 0);
    r.SetP2(3, 4);
    EXPECT_DOUBLE_EQ(r.GetDiagonal(), 5);
    // Twice the diagonal doubles both sides, from 3 and 4 to 6 and 8. The result is calculated, so
    // it is compared with a small tolerance.
    r.SetDiagonal(10);
    EXPECT_NEAR(r.GetWidth(), 6, 1e-9);
    EXPECT_NEAR(r.GetHeight(), 8, 1e-9);

    cRectangle upright(1);
    upright.SetP1(2, 0);
    upright.SetP2(2, 4);
    // A rectangle without width is left as it is, and its second point stays at {2, 4}.
    upright.SetDiagonal(10);
    ExpectPoint(upright.GetP2(), {2, 4});

    cRectangle point(1);
    point.SetP1(2, 3);
    point.SetP2(2, 3);
    EXPECT_EQ(point.GetDiagonal(), 0);
}

TEST(ObjectClasses, IsInsideIsStrictForFlatObjectsOnly)
{
    cRectangle r(1);
    r.SetP1(1, 1);
    r.SetP2(3, 2);
    // The flat rectangle spans 1 to 3 by 1 to 2 and has to lie truly within the area. An edge that
    // touches the border, at the left or at the top, already puts it outside.
    EXPECT_TRUE(r.IsInside(0, 0, 4, 3));
    EXPECT_FALSE(r.IsInside(1, 0, 4, 3));  // its left edge on the border
    EXPECT_FALSE(r.IsInside(0, 0, 4, 2));

    cCuboid c;
    // P1 has the larger z, so the check in view 1 passes only if the two corners are put in order
    // first.
    c.SetP1(1, 1, 5);
    c.SetP2(3, 2, 4);
    // For a solid, touching the border still counts as inside. The last argument is the view and
    // picks the axes compared: 0 takes x and y, 1 takes x and z, 2 takes z and y. Any other view,
    // such as 3, gives false however large the area is.
    EXPECT_TRUE(c.IsInside(1, 1, 3, 2, 0));
    EXPECT_FALSE(c.IsInside(1.5, 1, 3, 2, 0));
    EXPECT_TRUE(c.IsInside(1, 4, 3, 5, 1));     // x and z
    EXPECT_FALSE(c.IsInside(1, 1, 3, 2, 1));
    EXPECT_TRUE(c.IsInside(4, 1, 5, 2, 2));     // z and y
    EXPECT_FALSE(c.IsInside(-100, -100, 100, 100, 3));
}

TEST(ObjectClasses, AssignToCopiesStateButNotSelectionOrView)
{
    cCuboid source;
    source.SetP1(1, 2, 3);
    source.SetP2(4, 5, 6);
    source.SetRotation({10, 20, 30});
    source.SetLocked(true);
    source.SetPenColor(0x123456);
    source.SetFillColor(0x654321);
    source.SetLineWidth(0.3);
    source.SetFontSize(4);
    // The source is selected so that the unselected target below proves something: the selection
    // is left out of the copy.
    source.SetSelected(true);
    cCuboid target;
    source.AssignTo(&target);
    ExpectPoint(target.GetP1(), {1, 2, 3});
    ExpectPoint(target.GetP2(), {4, 5, 6});
    ExpectPoint(target.GetRotation(), {10, 20, 30});
    EXPECT_TRUE(target.IsLocked());
    EXPECT_EQ(target.GetPenColor(), 0x123456);
    EXPECT_EQ(target.GetFillColor(), 0x654321);
    EXPECT_DOUBLE_EQ(target.GetLineWidth(), 0.3);
    EXPECT_DOUBLE_EQ(target.GetFontSize(), 4);
    EXPECT_FALSE(target.IsSelected());

    cRectangle flat(0);
    flat.SetP1(7, 8);
    flat.SetP2(9, 10);
    // The two rectangles belong to different views. The points are copied, and the target stays in
    // its own view 2.
    cRectangle other(2);
    flat.AssignTo(&other);
    ExpectPoint(other.GetP2(), {9, 10});
    EXPECT_EQ(other.GetViewIn(), 2);
}

TEST(ObjectClasses, AColourSetterKeepsTheAlpha)
{
    cCuboid solid;
    // The alpha is set through the colour object, as SetFillColor takes only the colour. Setting a
    // new colour must replace that part alone and leave the 0.5 in place.
    solid.GetFillColorRef()->SetAlpha(0.5f);
    solid.SetFillColor(0x0000FF);
    EXPECT_EQ(solid.GetFillColor(), 0x0000FF);
    EXPECT_FLOAT_EQ(solid.GetFillColorRef()->GetAlpha(), 0.5f);
}

} // namespace
