// The measurement sketch's objects on an object list: made by type, picked
// at the sketch's zoom, dragged by their grips, and kept in the plan.
#include "site/SiteTestSupport.h"

#include "crane/core/cKranMeasurementsView.h"
#include "site/ObjectKinds.h"
#include "site/cMeasurementEntities.h"
#include "site/cPolygone.h"
#include "site/cRectangle.h"
#include "site/cText.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Holds a sketch that fetches its zoom through a function. A test can change the zoom between two
// picks without building the sketch again.
struct MeasurementFixture : testing::Test
{
    double zoom = 10.0;   // a pick tolerance of 0.5
    // The lambda captures the fixture and reads the member at each call, so it sees the current
    // value and not the one at construction.
    cMeasurementEntities entities{[this] { return zoom; }};
};

TEST_F(MeasurementFixture, MakesTheFlatKindsOnly)
{
    const int made[] = {2, 3, 4, 5, 6, 8, 9, 15, 19};
    for (int type : made)
        EXPECT_TRUE(entities.CreateEntity(type, 1, {1, 2}, {3, 4}, QStringLiteral("5 m"))) << type;
    // These types are refused, and the count of 9 below shows that a refused call adds no object.
    for (int type : {0, 7, 10, 14, 23})
        EXPECT_FALSE(entities.CreateEntity(type, 1, {1, 2}, {3, 4}, QString())) << type;
    ASSERT_EQ(entities.Count(), 9);
    cObjectList& list = entities.GetObjectList();
    // The objects lie in the list in the order they were made, so the position in "made" is also
    // the index in the list.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(list.GetObjectType(i), made[i]);
    // Index 1 is type 3, which starts with the first point only, although two were given.
    EXPECT_EQ(list.GetPointCount(1), 1);
    // Index 6 is type 9, the text, so the cast is valid. It stands at the first point, {1, 2},
    // which gives the Y of 2.
    const auto* text = static_cast<const cText*>(list.GetObject(6));
    EXPECT_EQ(text->GetText(), QStringLiteral("5 m"));
    EXPECT_DOUBLE_EQ(text->GetY(), 2);
}

TEST_F(MeasurementFixture, PicksAddToTheSelectionOrReplaceIt)
{
    entities.CreateEntity(5, 1, {0, 0}, {10, 10}, {});
    entities.CreateEntity(5, 1, {20, 0}, {30, 10}, {});
    entities.CreateEntity(9, 1, {40, 0}, {}, QStringLiteral("Pad"));
    // The last argument decides whether a hit is added to the selection (true) or replaces it
    // (false). {10, 3} lies on the right side of the first rectangle.
    EXPECT_EQ(entities.SelectAt({10, 3}, 1, false), 0);
    EXPECT_EQ(entities.SelectAt({25, 5}, 1, true), 1);   // inside: the area picks it
    EXPECT_EQ(entities.GetSelectedCount(), 2);
    EXPECT_EQ(entities.GetSelectedIndex(0), 0);
    EXPECT_EQ(entities.GetSelectedIndex(1), 1);
    // A miss while adding leaves both selected objects alone. The same miss without adding,
    // further down, clears the selection.
    EXPECT_EQ(entities.SelectAt({50, 50}, 1, true), -1);
    EXPECT_EQ(entities.GetSelectedCount(), 2);
    // The text is measured on the list's own canvas.
    EXPECT_EQ(entities.SelectAt({40.1, 0.1}, 1, false), 2);
    // The text was picked without adding, so it replaces the two rectangles.
    EXPECT_EQ(entities.GetSelectedCount(), 1);
    EXPECT_EQ(entities.SelectAt({50, 50}, 1, false), -1);
    EXPECT_EQ(entities.GetSelectedCount(), 0);
    // Never drawn, the sketch has no zoom to pick at.
    zoom = 0.0;
    // The same point hit the first rectangle at zoom 10, so the miss comes from the zoom alone.
    EXPECT_EQ(entities.SelectAt({10, 3}, 1, false), -1);
}

TEST_F(MeasurementFixture, ADragMovesTheGripCaught)
{
    entities.CreateEntity(5, 1, {0, 0}, {10, 10}, {});
    // The point is about 0.22 from the corner {0, 0}, within the tolerance of 0.5, so the drag
    // that follows catches that corner's grip.
    ASSERT_EQ(entities.SelectAt({0.2, 0.1}, 1, false), 0);
    // The grip moves by the difference of the two points and does not jump to the mouse: {1.2 -
    // 0.2, 2.1 - 0.1} takes P1 from {0, 0} to {1, 2}, while P2 stays.
    entities.DragObject(0, {0.2, 0.1}, {1.2, 2.1}, 1);
    const auto* rectangle = static_cast<const cRectangle*>(entities.GetObjectList().GetObject(0));
    ExpectPoint(rectangle->GetP1(), {1, 2});
    ExpectPoint(rectangle->GetP2(), {10, 10});
    ASSERT_EQ(entities.SelectAt({3, 10}, 1, false), 0);   // the top side, off its grips
    // Caught between the grips, the rectangle moves as a whole by {1, 1}, so P1 goes from {1, 2}
    // to {2, 3}.
    entities.DragObject(0, {3, 10}, {4, 11}, 1);
    ExpectPoint(rectangle->GetP1(), {2, 3});
    EXPECT_FALSE(entities.IsLocked(0));
    // The list holds one object. An index outside it is answered with false.
    EXPECT_FALSE(entities.IsLocked(5));
}

TEST(MeasurementEntities, ASketchKeepsItsObjectsThroughThePlan)
{
    double scale = 10.0;
    auto owned = std::make_unique<cMeasurementEntities>([&scale] { return scale; });
    // The view takes over the sketch below. This plain pointer stays usable for the checks as long
    // as the view lives.
    cMeasurementEntities* entities = owned.get();
    cKranMeasurementsView view(std::move(owned));
    EXPECT_TRUE(view.AddEntity(5, 1, {0, 0, 0}, {4, 2, 0}, QString()));
    EXPECT_TRUE(view.AddEntity(3, 1, {1, 1, 0}, {9, 9, 9}, QString()));
    // A new polygon has one point, so the second is added by hand. It becomes {3, 3} at index 1.
    static_cast<cPolygone*>(entities->GetObjectList().GetObject(1))->AddPoint({3, 3});
    entities->GetObjectList().GetObject(0)->SetLocked(true);
    // The area covers both objects, but only the polygon moves in the drag: its second point goes
    // from x 3 to 4, while the locked rectangle keeps its corner at {0, 0}.
    entities->GetObjectList().SelectInRect(-1, -1, 10, 10, 1);
    view.DragSelected({0, 0}, {1, 1}, 1);
    EXPECT_EQ(entities->GetObjectList().GetPoint(1, 1).x, 4);   // moved as a whole
    ExpectPoint(static_cast<cRectangle*>(entities->GetObjectList().GetObject(0))->GetP1(), {0, 0});

    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("MeasurementsView");
    view.SaveToPlan(element);
    EXPECT_TRUE(element.child("Entities").child("Rectangle"));
    auto readOwned = std::make_unique<cMeasurementEntities>([&scale] { return scale; });
    cMeasurementEntities* read = readOwned.get();
    // A second view reads the element just written, so what is checked below can only have come
    // from the plan.
    cKranMeasurementsView again(std::move(readOwned));
    again.LoadFromPlan(element);
    ASSERT_EQ(read->Count(), 2);
    EXPECT_TRUE(read->IsLocked(0));
    EXPECT_EQ(read->GetObjectList().GetPointCount(1), 2);
    EXPECT_TRUE(read->GetReadReport().IsEmpty());
}

TEST(MeasurementEntities, AnOlderSketchReadsItsDrawItems)
{
    pugi::xml_document doc;
    // The older form has a "DrawItem" with a number as its type for each object. The second one
    // has a type that is no number and must not stop the third from being read.
    ASSERT_TRUE(doc.load_string(R"(<MeasurementsView Zoom="2">
        <Entities>
          <DrawItem Type="2" ViewIn="1"><Points><Point x="1" y="2"/><Point x="3" y="4"/></Points></DrawItem>
          <DrawItem Type="seven" ViewIn="1"/>
          <DrawItem Type="9" ViewIn="1"><Text>3.5 m</Text><Points><Point x="5" y="6"/></Points></DrawItem>
        </Entities></MeasurementsView>)"));
    auto owned = std::make_unique<cMeasurementEntities>([] { return 1.0; });
    cMeasurementEntities* entities = owned.get();
    cKranMeasurementsView view(std::move(owned));
    view.LoadFromPlan(doc.first_child());
    // The unreadable item is left out, so the text is third in the plan but second in the list, at
    // index 1.
    ASSERT_EQ(entities->Count(), 2);
    EXPECT_EQ(entities->GetObjectList().GetObjectType(0), velmarond::otLine2D);
    EXPECT_EQ(static_cast<const cText*>(entities->GetObjectList().GetObject(1))->GetText(),
              QStringLiteral("3.5 m"));
    ASSERT_EQ(entities->GetReadReport().Count(), 1);
    EXPECT_EQ(entities->GetReadReport().Items()[0].Attribute, QStringLiteral("Type"));
    // The report counts places in the plan from 0: index 1 is the "DrawItem" with the type
    // "seven", not the object at index 1 of the list.
    EXPECT_EQ(entities->GetReadReport().Items()[0].Index, 1);
}

} // namespace
