// The drawing object list: the factory, picking in two passes, the
// rubber band, duplicating and deleting with locks.
#include "site/SiteTestSupport.h"

#include "platform/TRecordingCanvas.h"
#include "site/ObjectKinds.h"
#include "site/cCuboid.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"
#include "site/cRectangle.h"
#include "site/cText.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Zoom 10: a pick tolerance of 0.5 world units.
constexpr double kZoom = 10.0;

// The list has no image store, which is enough for the kinds used here since only pictures need
// one. The recording canvas measures texts during a click.
struct ObjectListFixture : testing::Test
{
    cObjectList list{nullptr};
    TRecordingCanvas canvas;

    bool Click(double x, double y, int view = 1)
    {
        return list.SelectAt(&canvas, {x, y}, kZoom, view);
    }
    // Keeps the order in which the list reports its selection, so the comparisons below check
    // order as well as membership.
    std::vector<int> Selection() const
    {
        std::vector<int> entries;
        for (int k = 0; k < list.GetSelectedCount(); ++k)
            entries.push_back(list.GetSelectedIndex(k));
        return entries;
    }
};

TEST(ObjectListFactory, RowsAreTriedInOrderByExactNameOrNumber)
{
    const cObjectList list(nullptr);
    const char* const order[] = {"Line2D", "Dimensioning", "Arrow2D", "Rectangle", "Ellipse",
                                 "Triangle", "Text", "ClosedPolygone", "Polygone", "Line3D",
                                 "Cuboid", "Pyramid", "Cylinder", "Sphere", "SaddleRoof",
                                 "PentRoof", "Tank", "Cone", "Image"};
    for (const char* name : order) {
        const auto byName = list.CreateObject(QLatin1String(name), 0, 1);
        ASSERT_TRUE(byName) << name;
        EXPECT_EQ(byName->GetName(), QLatin1String(name));
        // With an empty name the number alone has to find the row. Taking it from the object just
        // made checks both ways into the factory without spelling out the numbers.
        const auto byNumber = list.CreateObject(QString(), byName->GetType(), 1);
        ASSERT_TRUE(byNumber) << name;
        EXPECT_EQ(byNumber->GetName(), QLatin1String(name));
    }
    const auto rectangle = list.CreateObject(QStringLiteral("Rectangle"), 0, 1);
    EXPECT_EQ(rectangle->GetViewIn(), 1);
    // Names are compared with their case, and a request that fits no row gives a null pointer
    // rather than a default object.
    EXPECT_FALSE(list.CreateObject(QStringLiteral("rectangle"), 0, 1));
    EXPECT_FALSE(list.CreateObject(QStringLiteral("Circle"), 0, 1));
    for (int free : {0, 1, 7, 16, 21, 24, -3})
        EXPECT_FALSE(list.CreateObject(QString(), free, 1)) << free;
    // The first matching row wins: a name before a later row's number.
    EXPECT_EQ(list.CreateObject(QStringLiteral("Line2D"), 10, 1)->GetType(), 2);
    // Here the number decides: 2 belongs to Line2D, whose row is reached before the one named
    // Cuboid.
    EXPECT_EQ(list.CreateObject(QStringLiteral("Cuboid"), 2, 1)->GetType(), 2);
}

TEST_F(ObjectListFixture, AnEmptyListAndOtherKindsAnswerPlainly)
{
    // An index outside the list gives null, and -1 stands for no selection, since 0 is a valid
    // entry.
    EXPECT_EQ(list.GetObject(0), nullptr);
    EXPECT_EQ(list.GetFirstSelected(), -1);
    list.AddRectangle(1, {0, 0}, {1, 1});
    // A rectangle keeps no vertex list. Its count is -1, not 0, and asking for a vertex yields the
    // origin instead of failing.
    EXPECT_EQ(list.GetPointCount(0), -1);
    ExpectPoint(list.GetPoint(0, 0), {0, 0});
    EXPECT_EQ(list.GetObject(1), nullptr);
    EXPECT_EQ(list.GetObjectType(0), velmarond::otRectangle);
}

TEST_F(ObjectListFixture, OutlinesAndGripsBeatInsidesAndTheLastInsideWins)
{
    list.AddRectangle(1, {0, 0}, {10, 10});     // 0
    list.AddRectangle(1, {-5, -5}, {20, 20});   // 1: its area holds 0
    list.AddRectangle(1, {2, 2}, {8, 8});       // 2
    // On the outline of 0 and inside 1.
    EXPECT_TRUE(Click(10, 3));
    // The first pass looks for outlines and grips through the whole list before the second looks
    // at areas. So 0 wins although the later object 1 holds the point in its area.
    EXPECT_EQ(Selection(), std::vector<int>{0});
    EXPECT_EQ(list.GetHitMode(), 1);
    // Inside all three, on no outline: the last one.
    EXPECT_TRUE(Click(4, 4));
    EXPECT_EQ(Selection(), std::vector<int>{2});
    EXPECT_EQ(list.GetHitMode(), 1);
    // A grip of the later object beats the area of the earlier.
    EXPECT_TRUE(Click(2.2, 2.1));
    // The click lies 0.2 and 0.1 away from the corner (2, 2), within the tolerance of 0.5. Mode 2
    // is the first corner's grip, while mode 1 above is the object as a whole.
    EXPECT_EQ(list.GetHitMode(), 2);
    // Empty space clears the selection.
    EXPECT_FALSE(Click(30, 30));
    EXPECT_TRUE(Selection().empty());
    // The flag of the single object has to be cleared together with the list's own entries.
    EXPECT_FALSE(list.IsSelected(2));
    EXPECT_EQ(list.GetHitMode(), 0);
}

TEST_F(ObjectListFixture, ASelectedObjectUnderThePointKeepsTheWholeSelection)
{
    for (double x : {0.0, 20.0, 40.0})
        list.AddRectangle(1, {x, 0}, {x + 10, 10});
    // The band encloses all three rectangles, x 0..10, 20..30 and 40..50, with one unit to spare.
    list.SelectInRect(-1, -1, 60, 11, 1);
    ASSERT_EQ(Selection(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Click(23, 4));   // inside the second, not on a grip
    // A click on an unselected object replaces the selection. One on a member leaves all three
    // selected and only sets the hit mode.
    EXPECT_EQ(Selection(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.GetHitMode(), 1);
    // The first pass asks the selection before the list: a grip of a
    // selected object wins over the same grip of an earlier one.
    list.AddRectangle(1, {40, 0}, {50, 10});   // 3, on top of 2
    // Objects 2 and 3 now have the same outline. Only 3 may be selected before the click, or the
    // selection could not tell them apart.
    list.UnselectAll();
    list.Select(3);
    // The point is 0.2 off the middle of the edge at y 10, where both rectangles have grip 6, so
    // the index shows which one was asked first.
    EXPECT_TRUE(Click(45, 10.2));
    EXPECT_EQ(Selection(), std::vector<int>{3});
    EXPECT_EQ(list.GetHitMode(), 6);
}

TEST_F(ObjectListFixture, FlatObjectsArePickedInTheirViewSolidsInEvery)
{
    list.AddRectangle(1, {0, 0}, {10, 10});
    list.AddCuboid(1, {20, 0}, {30, 10});   // x 20..30, z 0..10, height 0..5
    EXPECT_TRUE(Click(10, 5, 1));
    EXPECT_EQ(list.GetFirstSelected(), 0);
    // The rectangle belongs to view 1 and is ignored in view 0, and the cuboid starts only at x
    // 20.
    EXPECT_FALSE(Click(10, 5, 0));
    // At x 30 the click meets the cuboid's side in both views: 2.5 is a height within 0..5 in view
    // 0 and a depth within 0..10 in view 1.
    for (int view : {0, 1})
        EXPECT_TRUE(Click(30, 2.5, view)) << view;
    EXPECT_TRUE(Click(10, 2.5, 2));   // z 10, height 2.5: the cuboid's side
    EXPECT_EQ(list.GetFirstSelected(), 1);
}

TEST_F(ObjectListFixture, APolylineReportsTheVertexHeld)
{
    cPolygone* chain = list.AddPolygone(1, {0, 0});
    chain->AddPoint({10, 0});
    chain->AddPoint({10, 10});
    EXPECT_TRUE(Click(10.2, 9.8));
    // A vertex does not get a hit mode of its own. The mode stays 1 and GetGrip carries the index,
    // here 2 for the vertex at (10, 10).
    EXPECT_EQ(list.GetHitMode(), 1);
    EXPECT_EQ(list.GetGrip(), 2);
    // On the first segment but far from both of its ends: the chain is hit and no vertex is held.
    EXPECT_TRUE(Click(5, 0.2));
    EXPECT_EQ(list.GetGrip(), -1);
    list.AddRectangle(1, {20, 0}, {30, 10});
    // A rectangle's corner is reported through the hit mode, so GetGrip stays at -1 even on a
    // corner.
    EXPECT_TRUE(Click(20, 0));
    EXPECT_EQ(list.GetGrip(), -1);
}

TEST_F(ObjectListFixture, TextsArePickedOnTheCanvas)
{
    list.AddText(0, {10, 20}, QStringLiteral("AB"));   // 12 x 13 px at zoom 10
    EXPECT_TRUE(Click(10.5, 19.5, 0));
    EXPECT_EQ(list.GetHitMode(), 1);
    // At zoom 10 the text is 1.2 units wide and ends at x 11.2. The point is only 0.3 beyond that,
    // so the pick tolerance does not widen a text's box.
    EXPECT_FALSE(Click(11.5, 19.5, 0));
    // Without a canvas the text cannot be measured, so the same point that hit above finds
    // nothing.
    EXPECT_FALSE(list.SelectAt(nullptr, {10.5, 19.5}, kZoom, 0));
}

TEST_F(ObjectListFixture, SelectInRectTakesTheCornersInAnyOrder)
{
    list.AddRectangle(1, {1, 1}, {3, 3});                // 0
    list.AddRectangle(1, {1, 1}, {9, 3});                // 1: too wide
    list.AddText(1, {2, 2}, QStringLiteral("T"));        // 2
    list.AddPolygone(1, {4, 4})->AddPoint({5, 5});       // 3: border included
    list.AddCuboid(1, {0, 0}, {5, 5});                   // 4: x 0..5, z 0..5
    list.AddRectangle(0, {1, 1}, {3, 3});                // 5: another view
    const double corners[][4] = {{0, 0, 5, 5}, {5, 5, 0, 0}, {0, 5, 5, 0}, {5, 0, 0, 5}};
    for (const auto& c : corners) {
        list.SelectInRect(c[0], c[1], c[2], c[3], 1);
        // Objects 3 and 4 touch the band's border and still count as inside. Object 1 reaches x 9
        // and is left out, as partial overlap is not enough.
        EXPECT_EQ(Selection(), (std::vector<int>{0, 2, 3, 4}));
    }
    list.SelectInRect(0, 0, 5, 5, 0);
    EXPECT_EQ(Selection(), (std::vector<int>{4, 5}));   // the cuboid is 5 high
}

TEST_F(ObjectListFixture, DuplicatesAreUnlockedCopiesOnTheirSourcesAndBecomeTheSelection)
{
    list.AddRectangle(1, {0, 0}, {1, 1})->SetLocked(true);
    list.AddCuboid(1, {2, 2}, {3, 3});
    list.AddPolygone(1, {5, 5})->AddPoint({6, 6});
    // Selected in reverse on purpose: the copies are appended in the order of selection, so entry
    // 3 copies object 2 and entry 4 copies object 0.
    list.Select(2);
    list.Select(0);
    list.DuplicateSelected();
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(Selection(), (std::vector<int>{3, 4}));
    EXPECT_FALSE(list.IsSelected(0));
    EXPECT_FALSE(list.IsSelected(2));
    EXPECT_EQ(list.GetObjectType(3), velmarond::otPolygone);
    EXPECT_EQ(list.GetPointCount(3), 2);
    // The cast relies on that order, as entry 4 is the copy of the rectangle. The lock of the
    // source is not carried over, but its corners are.
    const auto* copy = static_cast<const cRectangle*>(list.GetObject(4));
    EXPECT_FALSE(copy->IsLocked());
    ExpectPoint(copy->GetP2(), {1, 1});

    BeepCounter beeps;
    // The fresh copies are selected at this point. They must be unselected first to reach the case
    // of nothing to duplicate, which beeps once and adds nothing.
    list.UnselectAll();
    list.DuplicateSelected();
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(beeps.Count(), 1);
}

TEST_F(ObjectListFixture, DeleteSelectedLeavesLockedObjectsUnselectedWithOneBeep)
{
    for (int i = 0; i < 5; ++i)
        list.AddRectangle(1, {double(i), 0}, {i + 0.5, 1});
    // The pointer identifies the object after the deletion, when its index drops from 3 to 2.
    cBaseObject* locked = list.GetObject(3);
    locked->SetLocked(true);
    list.Select(1);
    list.Select(3);
    BeepCounter beeps;
    list.DeleteSelected();
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetObject(2), locked);
    EXPECT_FALSE(locked->IsSelected());
    EXPECT_EQ(list.GetSelectedCount(), 0);
    EXPECT_EQ(beeps.Count(), 1);
    // Without locks: no beep.
    list.Select(0);
    list.Select(1);
    list.DeleteSelected();
    EXPECT_EQ(list.Count(), 2);
    // The counter runs on from the first deletion, so a count of 1 means the second one was
    // silent.
    EXPECT_EQ(beeps.Count(), 1);
}

TEST_F(ObjectListFixture, TheSelectionFollowsItsObjectsWhenOthersGo)
{
    for (int i = 0; i < 4; ++i)
        list.AddRectangle(1, {double(i), 0}, {i + 0.5, 1});
    cBaseObject* third = list.GetObject(2);
    list.Select(2);
    list.Select(2);   // once only
    EXPECT_EQ(list.GetSelectedCount(), 1);
    // Entry 0 goes and the selected object slides from index 2 to 1. The selection must follow the
    // object, not keep the old number.
    list.Delete(0);
    EXPECT_EQ(Selection(), std::vector<int>{1});
    EXPECT_EQ(list.GetObject(1), third);
    list.GetObject(0)->SetLocked(true);
    // A locked object refuses a direct Delete as well, so the count stays at 3.
    list.Delete(0);
    EXPECT_EQ(list.Count(), 3);
    list.Select(2);
    // The entry removed is itself selected and must leave the selection too, or an index past the
    // end would remain there.
    list.RemoveLast();
    EXPECT_EQ(Selection(), std::vector<int>{1});
}

TEST(ObjectListPictures, PicturesGoIntoTheStoreUnderTheFirstFreeName)
{
    cImageStorage store;
    cObjectList list(&store);
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const cImage* first = list.AddImage(picture, 1, {0, 0}, {8, 4});
    const cImage* second = list.AddImage(picture, 1, {10, 0}, {18, 4});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetStorageName(), QStringLiteral("Image0"));
    EXPECT_EQ(second->GetStorageName(), QStringLiteral("Image1"));
    EXPECT_EQ(store.Count(), 2);
    ExpectPoint(second->GetP2(), {18, 4});
    store.Remove(QStringLiteral("Image0"));
    // The removal freed the lowest number, so the new picture takes Image0 and not Image2.
    EXPECT_EQ(list.AddImage(picture, 1, {0, 0}, {1, 1})->GetStorageName(),
              QStringLiteral("Image0"));
    EXPECT_EQ(list.Count(), 3);
    // A picture the store refuses makes no object.
    EXPECT_EQ(list.AddImage(QImage(), 1, {0, 0}, {1, 1}), nullptr);
    // The refusal must leave the list as it was, without an object that has no picture.
    EXPECT_EQ(list.Count(), 3);
}

TEST(ObjectListPictures, APictureFileIsStoredUnderItsPath)
{
    // The directory is deleted with this object, so it has to live until the last use of path.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site photo.png"));
    QImage picture(6, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path));
    cImageStorage store;
    cObjectList list(&store);
    const cImage* image = list.AddImageFromFile(path, 2, {1, 1}, {7, 4});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetStorageName(), path);
    EXPECT_EQ(image->GetViewIn(), 2);
    // The path serves as the key in the store, unlike the numbered names given to pictures handed
    // over in memory.
    EXPECT_EQ(store.Get(path).Picture.size(), QSize(6, 3));
    EXPECT_EQ(list.AddImageFromFile(dir.filePath(QStringLiteral("none.png")), 2, {}, {}),
              nullptr);
    // A list without a store makes no pictures.
    cObjectList sketch(nullptr);
    EXPECT_EQ(sketch.AddImageFromFile(path, 2, {}, {}), nullptr);
    EXPECT_EQ(sketch.AddImage(picture, 2, {}, {}), nullptr);
    EXPECT_EQ(sketch.Count(), 0);
}

} // namespace
