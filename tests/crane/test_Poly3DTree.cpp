// The depth-sorted face set of the side view of a superstructure built from
// parts: faces of different parts that interpenetrate are cut, the faces
// are sorted by depth and painted from the farthest to the nearest.
#include <gtest/gtest.h>

#include "crane/superstructure/cPoly3DTree.h"
#include "platform/TRecordingCanvas.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

struct P
{
    double x, y, z;
};

cPolyNode Face(int id, TColor color, std::initializer_list<P> points)
{
    cPolyNode face(id, color);
    for (const P& p : points)
        face.Add(p.x, p.y, p.z);
    return face;
}

// The crossing point comes out of a rotation: to a millionth.
double Rounded(double value)
{
    return std::round(value * 1e6) / 1e6;
}

std::vector<std::vector<double>> Points(const cPolyNode& face)
{
    std::vector<std::vector<double>> points;
    for (const cVector3D& p : face.Points)
        points.push_back({Rounded(p.x), Rounded(p.y), Rounded(p.z)});
    return points;
}

// Stored face: seen from above the segment (0, 10) to (20, 30) in x-z,
// 0 to 10 high.
const cPolyNode kStored = Face(0, 0x0000FF, {{0, 0, 10}, {0, 10, 10}, {20, 10, 30}, {20, 0, 30}});
// Crosses the stored face at x 10, depth 20, 2 to 8 high.
const cPolyNode kCrossing = Face(1, 0x00FF00, {{0, 2, 30}, {0, 8, 30}, {20, 8, 10}, {20, 2, 10}});
// High above both, so never cut.
const cPolyNode kAbove = Face(2, 0xFF0000, {{0, 100, 10}, {0, 110, 10}, {20, 110, 30}});

// The ids and colours of the set, in order.
std::vector<std::pair<int, TColor>> Order(const cPoly3DTree& set)
{
    std::vector<std::pair<int, TColor>> order;
    for (int i = 0; i < set.Count(); ++i)
        order.emplace_back(set.Get(i).Id, set.Get(i).Color);
    return order;
}

TEST(Poly3DTree, ACrossingFaceReplacesTheStoredOneByBothPairsOfHalves)
{
    cPoly3DTree set;
    set.Add(kAbove);
    set.Add(kStored);
    set.Add(Face(3, 0x123456, {{50, 100, 10}, {55, 110, 10}}));
    set.Add(kCrossing);
    ASSERT_EQ(set.Count(), 6);
    const std::vector<std::pair<int, TColor>> order = {{2, 0xFF0000}, {3, 0x123456}, {0, 0x0000FF},
                                                        {0, 0x0000FF}, {1, 0x00FF00}, {1, 0x00FF00}};
    EXPECT_EQ(Order(set), order);
    using Outline = std::vector<std::vector<double>>;
    EXPECT_EQ(Points(set.Get(2)), (Outline{{0, 0, 10}, {0, 10, 10}, {10, 10, 20}, {10, 0, 20}}));
    EXPECT_EQ(Points(set.Get(3)), (Outline{{10, 10, 20}, {20, 10, 30}, {20, 0, 30}, {10, 0, 20}}));
    EXPECT_EQ(Points(set.Get(4)), (Outline{{0, 2, 30}, {0, 8, 30}, {10, 8, 20}, {10, 2, 20}}));
    EXPECT_EQ(Points(set.Get(5)), (Outline{{10, 8, 20}, {20, 8, 10}, {20, 2, 10}, {10, 2, 20}}));
    EXPECT_EQ(set.Get(5).BoxMin.z, 10.0);
    EXPECT_EQ(set.Get(4).BoxMax.z, 30.0);
}

TEST(Poly3DTree, FacesThatAreNotCut)
{
    // Crosses the stored face only through its own closing edge.
    const cPolyNode closingEdge = Face(1, 0x00FF00, {{0, 2, 30}, {0, 8, 100}, {25, 8, 100}, {25, 2, 10}});
    // Meets the stored face's corner (20, 30) and goes on away from it.
    const cPolyNode corner = Face(1, 0x00FF00, {{20, 2, 30}, {20, 8, 30}, {40, 8, 10}, {40, 2, 10}});
    struct Case
    {
        const char* what;
        cPolyNode first, second;
    };
    const Case cases[] = {
        {"same part", kStored, Face(0, 0x00FF00, {{0, 2, 30}, {0, 8, 30}, {20, 8, 10}, {20, 2, 10}})},
        {"heights only touch", kStored, Face(1, 0x00FF00, {{0, 10, 30}, {0, 18, 30}, {20, 18, 10}})},
        {"closing edge of the new face", kStored, closingEdge},
        {"closing edge of the stored face", closingEdge, kStored},
        {"shared corner", kStored, corner},
        {"empty face", kStored, cPolyNode(1, 0x00FF00)},
    };
    for (const Case& c : cases) {
        cPoly3DTree set;
        set.Add(c.first);
        set.Add(c.second);
        ASSERT_EQ(set.Count(), 2) << c.what;
        EXPECT_EQ(Points(set.Get(0)), Points(c.first)) << c.what;
        EXPECT_EQ(Points(set.Get(1)), Points(c.second)) << c.what;
    }
}

TEST(Poly3DTree, OnlyTheFirstCrossedFaceIsCut)
{
    cPoly3DTree set;
    const cPolyNode alsoCrossed = Face(2, 0xFF0000, {{0, 0, 12}, {0, 10, 12}, {20, 10, 32}});
    set.Add(kStored);
    set.Add(alsoCrossed);
    set.Add(kCrossing);
    ASSERT_EQ(set.Count(), 5);
    EXPECT_EQ(Points(set.Get(0)), Points(alsoCrossed));
    EXPECT_EQ(set.Get(1).Id, 0);
    EXPECT_EQ(set.Get(4).Id, 1);
}

TEST(Poly3DTree, SplitAtAVerticalCut)
{
    using Outline = std::vector<std::vector<double>>;
    struct Case
    {
        const char* what;
        cPolyNode face;
        Outline left, right;
    };
    const Case cases[] = {
        // The closing edge crosses the cut at the last point's height.
        {"closing edge", Face(0, 0, {{0, 0, 0}, {20, 4, 0}, {20, 8, 0}}),
         {{0, 0, 0}, {10, 2, 7}, {10, 8, 7}},
         {{10, 2, 7}, {20, 4, 0}, {20, 8, 0}, {10, 8, 7}}},
        // A first point exactly on the cut has no edge before it and is dropped.
        {"first point on the cut", Face(0, 0, {{10, 0, 0}, {20, 0, 0}, {20, 5, 0}, {0, 5, 0}}),
         {{10, 0, 7}, {10, 5, 7}, {0, 5, 0}},
         {{10, 0, 7}, {20, 0, 0}, {20, 5, 0}, {10, 5, 7}}},
        {"all on one side", Face(0, 0, {{11, 0, 0}, {20, 5, 0}}), {}, {{11, 0, 0}, {20, 5, 0}}},
        {"no points", cPolyNode(0, 0), {}, {}},
    };
    for (const Case& c : cases) {
        cPolyNode left(0, 0);
        cPolyNode right(0, 0);
        cPoly3DTree::Split(c.face, left, right, 10, 7);
        EXPECT_EQ(Points(left), c.left) << c.what;
        EXPECT_EQ(Points(right), c.right) << c.what;
    }
    EXPECT_EQ(cPoly3DTree::InterpolateY(0, 10, 10, 0, 2.5), 7.5);
    EXPECT_EQ(cPoly3DTree::InterpolateY(0, 3, 10, 3, 5), 3.0);
    EXPECT_EQ(cPoly3DTree::InterpolateY(4, 1, 4, 9, 7), 1.0);
}

TEST(Poly3DTree, PaintsFromTheLeastDepthInAStableOrder)
{
    cPoly3DTree set;
    // Far apart in x, so none is cut; colours name the faces.
    set.Add(Face(0, 0x000020, {{0, 0, 20}, {5, 5, 25}, {0, 5, 20}}));
    set.Add(Face(1, 0x000015, {{100, 0, 15}, {105.9, 5, 16}, {100, -5.9, 30}}));
    set.Add(cPolyNode(2, 0x0000EE));
    set.Add(Face(2, 0x000010, {{200, 0, 10}, {205, 5, 12}, {200, 5, 11}}));
    set.Add(Face(3, 0x001515, {{300, 0, 15}, {305, 5, 15}, {300, 5, 15}}));
    set.Sort();

    TRecordingCanvas canvas;
    set.Draw(canvas);
    const QList<TCanvasCall> polygons = canvas.Calls(QStringLiteral("Polygon"));
    ASSERT_EQ(polygons.size(), 4) << "the empty face is not painted";
    const std::vector<TColor> colors = {0x000010, 0x000015, 0x001515, 0x000020};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        EXPECT_EQ(polygons[int(i)].Brush.Color(), colors[i]) << i;
        EXPECT_EQ(polygons[int(i)].Pen.Color(), clBlack) << i;
    }
    EXPECT_EQ(polygons[1].Coords, (QList<int>{100, 0, 105, 5, 100, -5}));
}

TEST(Poly3DTree, FacesOfManyPointsArePaintedWhole)
{
    cPoly3DTree set;
    cPolyNode many(0, 0x00AA00);
    for (int i = 0; i < 150; ++i)
        many.Add(i, i % 2, 0);
    set.Add(many);
    set.Add(Face(1, 0x0000AA, {{0, 50, 5}, {5, 55, 5}, {0, 55, 5}}));
    TRecordingCanvas canvas;
    set.Draw(canvas);
    const QList<TCanvasCall> polygons = canvas.Calls(QStringLiteral("Polygon"));
    ASSERT_EQ(polygons.size(), 2);
    EXPECT_EQ(polygons[0].Coords.size(), 300);
    EXPECT_EQ(polygons[1].Brush.Color(), 0x0000AA);

    set.Clear();
    EXPECT_EQ(set.Count(), 0);
}

} // namespace
