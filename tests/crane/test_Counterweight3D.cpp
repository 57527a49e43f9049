// The counterweight in use in 3D: a prism over its style's plan outline,
// stacked blocks on its side strips, and nothing where the outline would
// lack the points its edges are taken from.
#include "BodyTestSupport.h"
#include "scene/SceneRecording.h"

#include "core/cPropertyList.h"
#include "crane/superstructure/cKranSuperstructureCounterweight.h"

#include <algorithm>
#include <cmath>

namespace {

using Counterweight = cKranSuperstructureCounterweight;
using cranetest::GroupPoints;

// Every level face of the body: upwards on its top, downwards below, so
// that no face spills over a hollow side of the outline.
::testing::AssertionResult LevelFacesFaceOut(const cPart& part, double bottom, double top)
{
    // Height is y throughout. A triangle counts as level when its three corners lie within 1e-6 of
    // one height; upright and slanted faces are skipped. Level faces at heights other than top and
    // bottom are passed over as well.
    for (const meshtest::Triangle& t : cranetest::RecordedFaces(part)) {
        const double level = t.a.y;
        if (std::fabs(t.b.y - level) > 1e-6 || std::fabs(t.c.y - level) > 1e-6)
            continue;
        // The sign of the normal's y tells which way the face looks. Written as !(up > 0.0) rather
        // than up < 0.0, the test also fails a triangle of zero area, whose normal has no
        // direction.
        const double up = meshtest::AreaNormal(t).y;
        if ((std::fabs(level - top) < 1e-6 && !(up > 0.0)) || (std::fabs(level - bottom) < 1e-6 && !(up < 0.0)))
            return ::testing::AssertionFailure() << "face at height " << level << " turned " << up;
    }
    return ::testing::AssertionSuccess();
}

// Each test sets the sizes on the shared weight, calls Build() and then reads the result from
// group and part. Sizes a test leaves alone keep the constructor's values.
class Counterweight3D : public ::testing::Test
{
protected:
    Counterweight3D()
    {
        // The heights add up to the levels the tests expect: base 2.0 plus Height2 0.3 puts the
        // underside at 2.3, and Height 1.0 more puts the top at 3.3.
        properties.SetDouble(QStringLiteral("Superstructure.BaseHeight"), 2.0);
        weight.Height = 1.0;
        weight.Height2 = 0.3;
        weight.Width = 2.4;
    }
    void Build()
    {
        // Emptying the group first lets a test build several times and count only the latest body.
        // The part is added anew each time, so pointers or lists taken from an earlier build must
        // not be used afterwards.
        group.Clear();
        part = group.AddPart(QStringLiteral("Superstructure"), QStringLiteral("Superstructure.Color.Fill"),
                             QStringLiteral("Color.Wireframe"));
        weight.Build3D(&group, part);
    }
    // 3 m wide, its rear arc of 2.5 meeting the sides 2 m behind the axis,
    // sides of 0.7 and chamfers 0.3 deep and wide.
    void NotchedBlockWithItsFrontOneMetreBehind(double notchRadius)
    {
        // With half the width 1.5, the arc meets the sides at √(2.5² − 1.5²) = 2.0. Taking off the
        // side of 0.7 and the chamfer of 0.3 leaves the front face at 1.0.
        weight.Style = Counterweight::NotchedBlock;
        weight.Width = 3.0;
        weight.Radius1 = 2.5;
        weight.Radius2 = notchRadius;
        weight.Length1 = 0.7;
        weight.Length2 = 0.3;
        weight.Width2 = 0.3;
    }
    std::vector<cVector3D> Points() const { return GroupPoints(group); }
    // The vertical edges: lines of the edge list that stand upright.
    std::vector<cVector3D> VerticalEdgeFeet() const
    {
        // The feet keep the order of the edge list, which the prism test compares corner by
        // corner.
        std::vector<cVector3D> feet;
        const auto& store = *group.GetVertexStore();
        for (const cGLPrimitives* line : cranetest::OfKind(part->GetWireframeList(), "cGLLines")) {
            const cVector3D a = store.GetVertex(line->GetIndices()[0]);
            const cVector3D b = store.GetVertex(line->GetIndices()[1]);
            // Both ends must agree exactly in x and z, without a tolerance. The second end is
            // taken as the foot, so this relies on each upright line running from top to
            // underside.
            if (a.x == b.x && a.z == b.z)
                feet.push_back(b);
        }
        return feet;
    }

    // Must stay declared before weight and group: both are given its address when constructed, and
    // members are destroyed in reverse order.
    cPropertyList properties;
    Counterweight weight{&properties};
    cGroup group{nullptr, &properties};
    // Null until the first Build().
    cPart* part = nullptr;
};

TEST_F(Counterweight3D, RectangleIsABoxBehindTheAxis)
{
    weight.Style = Counterweight::Rectangle;
    // The rear face lies at x = −4.0 and the front 0.8 nearer the axis, at −3.2. The width of 2.4
    // is centred, giving z = ±1.2.
    weight.PositionX = 4.0;
    weight.Length1 = 0.8;
    Build();
    const std::vector<cVector3D> points = Points();
    ASSERT_EQ(points.size(), 8u);
    for (const cVector3D& p : points) {
        EXPECT_TRUE(std::fabs(p.x + 4.0) < 1e-9 || std::fabs(p.x + 3.2) < 1e-9) << p.x;
        EXPECT_NEAR(std::fabs(p.z), 1.2, 1e-9);
        EXPECT_TRUE(std::fabs(p.y - 2.3) < 1e-9 || std::fabs(p.y - 3.3) < 1e-9) << p.y;
    }
    EXPECT_EQ(VerticalEdgeFeet().size(), 4u);
    EXPECT_TRUE(cranetest::IsClosedOutwardBody(*part));
}

TEST_F(Counterweight3D, EveryStyleIsAClosedPrismOverItsOutline)
{
    struct Case
    {
        int style;
        double radius1, radius2, length1, length2, width2;
        // Each arc contributes 17 points: 17 + 17 for the curved slab, 17 + 2 for the arc block,
        // 17 + 4 for chamfers without a notch, and 17 more, 38, once the notch is cut. Radius 0.9
        // ends short of the front face, so that row has no notch.
        int outlinePoints;
        // Outline indices expected to carry a vertical edge, in edge list order. Indices 0 and 16
        // end the rear arc; points inside an arc get no edge, nor do the notch's own ends, 19 and
        // 35.
        std::vector<int> corners;
    };
    // Styles 3 and 5 have their front face 1 m behind the axis: the rear arc
    // of 2.5 meets the sides 2 m behind it.
    const Case cases[] = {
        {Counterweight::CurvedSlab, 4.0, 3.0, 0, 0, 0, 34, {0, 16, 17, 33}},
        {Counterweight::ArcBlock, 4.0, 0, 0.5, 0, 0, 19, {0, 16, 17, 18}},
        {Counterweight::NotchedBlock, 2.5, 0.9, 0.7, 0.3, 0.3, 21, {0, 16, 17, 18, 20, 19}},
        {Counterweight::NotchedBlock, 2.5, 1.5, 0.7, 0.3, 0.3, 38, {0, 16, 17, 18, 37, 36}},
        {Counterweight::ChamferedBlock, 2.5, 0, 0.7, 0.3, 0.3, 21, {0, 16, 17, 18, 19, 20}},
    };
    weight.Width = 3.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", " << c.outlinePoints << " points");
        // The same weight serves every row, so each row sets all the members that vary and nothing
        // is left over from the previous style.
        weight.Style = c.style;
        weight.Radius1 = c.radius1;
        weight.Radius2 = c.radius2;
        weight.Length1 = c.length1;
        weight.Length2 = c.length2;
        weight.Width2 = c.width2;
        Build();
        const std::vector<cVector3D> points = Points();
        ASSERT_EQ(points.size(), std::size_t(2 * c.outlinePoints));
        // Top and underside of each outline point follow each other.
        std::vector<cVector3D> feet = VerticalEdgeFeet();
        ASSERT_EQ(feet.size(), c.corners.size());
        // Outline point n has its top at index 2n and its foot at 2n + 1: corner 17 is compared
        // with points[35]. The size checks above keep these indices in range.
        for (std::size_t k = 0; k < feet.size(); ++k)
            scenetest::ExpectNear(feet[k], points[std::size_t(2 * c.corners[k] + 1)].x, 2.3,
                                  points[std::size_t(2 * c.corners[k] + 1)].z);
        EXPECT_TRUE(cranetest::IsClosedOutwardBody(*part));
        EXPECT_TRUE(LevelFacesFaceOut(*part, 2.3, 3.3));
    }
}

TEST_F(Counterweight3D, NotchReachesTheRadiusBehindTheAxis)
{
    NotchedBlockWithItsFrontOneMetreBehind(1.5);
    Build();
    const std::vector<cVector3D> points = Points();
    ASSERT_EQ(points.size(), 76u);
    // Outline points 19 to 35 are the notch, its middle on the axis.
    scenetest::ExpectNear(points[2 * 27], -1.5, 3.3, 0.0);
    // The notch's two ends lie on the front face, 1 m behind the axis.
    EXPECT_NEAR(points[2 * 19].x, -1.0, 1e-9);
    EXPECT_NEAR(points[2 * 35].x, -1.0, 1e-9);
}

TEST_F(Counterweight3D, NotchThatWouldCutTheChamfersIsLeftOutAsInTheViews)
{
    // Half its chord across the front face 1 m behind the axis: 1.118 for
    // the radius 1.5, beyond the chamfers' 1.2 from 1.58 on.
    const struct
    {
        // Radius 1.6 gives half a chord of √(1.6² − 1) = 1.249, past the 1.5 − 0.3 = 1.2 that the
        // chamfers leave free.
        double radius2;
        // Two vertices per outline point: 76 for the 38 with a notch, 42 for the 21 without.
        std::size_t points;
    } cases[] = {{1.5, 76}, {1.6, 42}, {3.0, 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius2);
        NotchedBlockWithItsFrontOneMetreBehind(c.radius2);
        Build();
        EXPECT_EQ(Points().size(), c.points);
        EXPECT_TRUE(cranetest::IsClosedOutwardBody(*part));
    }
}

TEST_F(Counterweight3D, StackedBlocksStandOnTheSideStrips)
{
    weight.Style = Counterweight::Rectangle;
    weight.PositionX = 4.0;
    weight.Length1 = 0.8;
    weight.Stacked = true;
    // Measured across the width: each strip runs from |z| = 1.2 in to 0.9. With a height of 0.5
    // the stack tops lie at 3.8.
    weight.StackLength = 0.3;
    weight.StackHeight = 0.5;
    Build();
    std::vector<cVector3D> stack;
    for (const cVector3D& p : Points())
        if (p.y > 3.3 + 1e-9)
            stack.push_back(p);
    // Without this check the loop below would pass on an empty stack.
    ASSERT_FALSE(stack.empty());
    bool innerRear[2] = {};
    bool innerFront[2] = {};
    for (const cVector3D& p : stack) {
        EXPECT_NEAR(p.y, 3.8, 1e-9);
        EXPECT_NEAR(std::fabs(p.z), 1.05, 0.15 + 1e-9) << p.z;
        EXPECT_GE(p.x, -4.0 - 1e-9);
        EXPECT_LE(p.x, -3.2 + 1e-9);
        // Of the inner edges at |z| = 0.9, each side must show a rear and a front corner, which
        // proves that its strip runs the whole length of the block.
        if (std::fabs(std::fabs(p.z) - 0.9) < 1e-9) {
            const int side = p.z < 0 ? 0 : 1;
            innerRear[side] = innerRear[side] || std::fabs(p.x + 4.0) < 1e-9;
            innerFront[side] = innerFront[side] || std::fabs(p.x + 3.2) < 1e-9;
        }
    }
    EXPECT_TRUE(innerRear[0] && innerFront[0] && innerRear[1] && innerFront[1]);
    EXPECT_EQ(cranetest::CountOf(part->GetFillList(), "cGLTriangleFan"), 4);
    EXPECT_EQ(cranetest::CountOf(part->GetFillList(), "cGLTriangleStrip"), 3);

    // Stacked blocks without width are left out.
    weight.StackLength = 0.0;
    // Stacked is still set, so the zero StackLength alone must bring the body back to the eight
    // points of the plain box.
    Build();
    EXPECT_EQ(Points().size(), 8u);
}

TEST_F(Counterweight3D, NothingWithoutTheSizesItsOutlineNeeds)
{
    struct Case
    {
        // Names the row in a failure message.
        const char* what;
        int style;
        double width, radius1, radius2, length1;
    };
    const Case cases[] = {
        {"curved slab without width", Counterweight::CurvedSlab, 0.0, 4.0, 3.0, 0.0},
        {"arc block of negative width", Counterweight::ArcBlock, -2.4, 4.0, 0.0, 0.5},
        {"notched block without width", Counterweight::NotchedBlock, 0.0, 2.5, 1.5, 0.7},
        {"rectangle without width", Counterweight::Rectangle, 0.0, 0.0, 0.0, 0.8},
        {"rectangle without length", Counterweight::Rectangle, 2.4, 0.0, 0.0, 0.0},
        {"chamfered block without width", Counterweight::ChamferedBlock, 0.0, 2.5, 0.0, 0.7},
        {"arc block without radius", Counterweight::ArcBlock, 2.4, 0.0, 0.0, 0.5},
        {"curved slab without inner radius", Counterweight::CurvedSlab, 2.4, 4.0, 0.0, 0.0},
        {"no style", Counterweight::Empty, 2.4, 4.0, 3.0, 0.8},
        {"unknown style", 6, 2.4, 4.0, 3.0, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        weight.Style = c.style;
        weight.Width = c.width;
        weight.Radius1 = c.radius1;
        weight.Radius2 = c.radius2;
        weight.Length1 = c.length1;
        weight.Stacked = true;
        weight.StackLength = 0.3;
        Build();
        // A part is still added, so its lists can be read; neither vertices nor faces nor edges
        // may have been put there.
        EXPECT_TRUE(Points().empty());
        EXPECT_TRUE(part->GetFillList().empty());
        EXPECT_TRUE(part->GetWireframeList().empty());
    }
}

} // namespace
