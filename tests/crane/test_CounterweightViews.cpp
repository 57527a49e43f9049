// The counterweight in use in the 2D views: its outline per style turned
// with the superstructure, the top view's path with its arcs about the
// slewing centre, and the faces it gives the side view's set.
#include "SuperstructureViewSupport.h"

#include "core/cPropertyList.h"
#include "crane/superstructure/cKranSuperstructureCounterweight.h"
#include "crane/superstructure/cPolyNode.h"
#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QStringList>
#include <vector>

namespace {

using Counterweight = cKranSuperstructureCounterweight;
using cranetest::Face;
using cranetest::WithinAPixel;

constexpr double kScale = 10.0;
constexpr int kCentre = 100;
constexpr int kBaseRow = 200;
constexpr TColor kFill = 0x336699;

class CounterweightViews : public ::testing::Test
{
protected:
    void SetUp() override { properties.SetColor(QStringLiteral("Superstructure.Color.Fill"), kFill); }

    // Style 4, 4 m behind the axis, 2.4 m wide, 0.8 m long, centred; 1 m
    // high on 0.2 m.
    Counterweight Rectangle() const
    {
        Counterweight c(&properties);
        c.Style = Counterweight::Rectangle;
        c.PositionX = 4.0;
        c.PositionY = 1.2;
        c.Width = 2.4;
        c.Length1 = 0.8;
        c.Height = 1.0;
        c.Height2 = 0.2;
        return c;
    }
    // Style 1 between the arcs of 4 m and 3 m, 2 m wide.
    Counterweight CurvedSlab() const
    {
        Counterweight c(&properties);
        c.Style = Counterweight::CurvedSlab;
        c.PositionY = 1.0;
        c.Width = 2.0;
        c.Radius1 = 4.0;
        c.Radius2 = 3.0;
        c.Height = 1.0;
        c.Height2 = 0.2;
        return c;
    }
    // Styles 3 and 5: the rear arc of 4 m, 2.4 m wide, sides 0.8 m, front
    // chamfers 0.4 m long and 0.2 m across. Its front face lies 2.7 m
    // behind the axis, so a notch circle of 2.8 m cuts it.
    Counterweight Chamfered(int style, double notchRadius = 2.8) const
    {
        Counterweight c(&properties);
        c.Style = style;
        c.PositionY = 1.2;
        c.Width = 2.4;
        c.Width2 = 0.2;
        c.Radius1 = 4.0;
        c.Radius2 = notchRadius;
        c.Length1 = 0.8;
        c.Length2 = 0.4;
        c.Height = 1.0;
        c.Height2 = 0.2;
        return c;
    }

    static std::vector<QPoint> Outline(Counterweight& c, int count, double angle)
    {
        c.CalculatePoints(kScale, kCentre, kCentre, angle);
        return std::vector<QPoint>(c.Points.begin(), c.Points.begin() + count);
    }

    static cPoly3DTree SideFaces(Counterweight& c, double angle)
    {
        cPoly3DTree set;
        c.CalculatePoints(kScale, kCentre, kCentre, angle);
        c.DrawSideView(&set, kScale, kCentre, kCentre, kBaseRow);
        return set;
    }

    static QStringList TopView(Counterweight& c)
    {
        TRecordingCanvas canvas;
        c.CalculatePoints(kScale, kCentre, kCentre, 0.0);
        EXPECT_TRUE(c.DrawTopView(&canvas, kScale, kCentre, kCentre));
        EXPECT_EQ(canvas.ArcDirection(), TArcDirection::CounterClockwise);
        return canvas.Log();
    }

    mutable cPropertyList properties;
};

TEST_F(CounterweightViews, RectangleCornersTurnAboutTheSlewingCentre)
{
    struct Case
    {
        double angle;
        std::vector<QPoint> corners;
    };
    const Case cases[] = {
        {0, {{60, 88}, {68, 88}, {68, 112}, {60, 112}}},
        // The rear turns towards the bottom of the screen.
        {90, {{88, 140}, {88, 132}, {112, 132}, {112, 140}}},
        {180, {{140, 112}, {132, 112}, {132, 88}, {140, 88}}},
        {360, {{60, 88}, {68, 88}, {68, 112}, {60, 112}}},
    };
    for (const Case& c : cases) {
        Counterweight counterweight = Rectangle();
        const std::vector<QPoint> corners = Outline(counterweight, 4, c.angle);
        for (std::size_t i = 0; i < corners.size(); ++i)
            EXPECT_TRUE(WithinAPixel(corners[i], c.corners[i])) << "angle " << c.angle << " P" << i;
    }
    Counterweight level = Rectangle();
    EXPECT_EQ(Outline(level, 4, 0.0), cases[0].corners);
    // 360 is turned as it comes, not taken as 0: the truncated turn leaves
    // the upper corners a pixel short.
    Counterweight fullTurn = Rectangle();
    EXPECT_EQ(Outline(fullTurn, 4, 360.0), (std::vector<QPoint>{{59, 88}, {67, 88}, {68, 112}, {60, 112}}));
}

TEST_F(CounterweightViews, ArcCornersTruncateTheDifferenceNotTheRoot)
{
    Counterweight slab = CurvedSlab();
    const std::vector<QPoint> p = Outline(slab, 8, 0.0);
    EXPECT_EQ(p[0], QPoint(61, 90)); // 100 − √1500
    EXPECT_EQ(p[1], QPoint(71, 90)); // 100 − √800
    EXPECT_EQ(p[2], QPoint(71, 110));
    EXPECT_EQ(p[3], QPoint(61, 110));
}

TEST_F(CounterweightViews, TheNotchShowsOnlyWhereItsCircleCutsTheFrontFace)
{
    Counterweight notched = Chamfered(Counterweight::NotchedBlock);
    const std::vector<QPoint> p = Outline(notched, 12, 0.0);
    EXPECT_EQ(p[2], QPoint(73, 90));
    EXPECT_EQ(p[3], QPoint(73, 91)); // cy − 9: the notch between the chamfers
    EXPECT_EQ(p[4], QPoint(73, 109));
    EXPECT_TRUE(notched.NotchVisible);

    Counterweight small = Chamfered(Counterweight::NotchedBlock, 2.0);
    Outline(small, 12, 0.0);
    EXPECT_FALSE(small.NotchVisible); // the circle ends before the face

    Counterweight wide = Chamfered(Counterweight::NotchedBlock, 3.0);
    Outline(wide, 12, 0.0);
    EXPECT_FALSE(wide.NotchVisible); // the notch would reach the chamfers
}

TEST_F(CounterweightViews, StackEdgesNarrowerThanTheChamfersEndOnThem)
{
    Counterweight c = Chamfered(Counterweight::NotchedBlock);
    c.Width2 = 0.3;
    c.Length2 = 0.6;
    c.StackLength = 0.2;
    const std::vector<QPoint> p = Outline(c, 12, 0.0);
    // Two thirds of the chamfer's length ahead of P1.
    EXPECT_EQ(p[8], QPoint(p[1].x() + 4, 90));
    EXPECT_EQ(p[10], QPoint(p[1].x() + 4, 110));
    c.StackLength = 0.4;
    const std::vector<QPoint> wide = Outline(c, 12, 0.0);
    EXPECT_EQ(wide[8], QPoint(wide[2].x(), 92)); // on the front face
}

TEST_F(CounterweightViews, TopViewPathsPerStyle)
{
    struct Case
    {
        const char* name;
        Counterweight counterweight;
        QStringList log;
    };
    Case cases[] = {
        {"curved slab", CurvedSlab(),
         {"BeginPath()", "LineTo(71,90,61,90)", "ArcTo(60,60,140,140,61,90,61,110)", "LineTo(61,110,71,110)",
          "SetArcDirection(2)", "ArcTo(70,70,130,130,71,110,71,90)", "SetArcDirection(1)", "EndPath()",
          "StrokeAndFillPath()"}},
        {"notch on", Chamfered(Counterweight::NotchedBlock),
         {"BeginPath()", "ArcTo(60,60,140,140,61,88,61,112)", "LineTo(62,112,69,112)", "LineTo(69,112,73,110)",
          "SetArcDirection(2)", "ArcTo(72,72,128,128,73,109,73,91)", "SetArcDirection(1)",
          "LineTo(73,91,73,90)", "LineTo(73,90,69,88)", "EndPath()", "StrokeAndFillPath()"}},
        {"notch off", Chamfered(Counterweight::NotchedBlock, 2.0),
         {"BeginPath()", "ArcTo(60,60,140,140,61,88,61,112)", "LineTo(62,112,69,112)", "LineTo(69,112,73,110)",
          "LineTo(73,110,73,90)", "LineTo(73,90,69,88)", "EndPath()", "StrokeAndFillPath()"}},
        {"chamfered", Chamfered(Counterweight::ChamferedBlock),
         {"BeginPath()", "ArcTo(60,60,140,140,61,88,61,112)", "LineTo(62,112,69,112)", "LineTo(69,112,73,110)",
          "LineTo(73,110,73,90)", "LineTo(73,90,69,88)", "EndPath()", "StrokeAndFillPath()"}},
    };
    for (Case& c : cases)
        EXPECT_EQ(TopView(c.counterweight), c.log) << c.name;

    Counterweight rectangle = Rectangle();
    EXPECT_EQ(TopView(rectangle), QStringList{"Polygon(60,88,68,88,68,112,60,112)"});
}

TEST_F(CounterweightViews, StackedBlocksShowTheirInnerEdges)
{
    Counterweight c = Rectangle();
    c.Stacked = true;
    c.StackLength = 0.4;
    c.StackHeight = 0.5;
    EXPECT_EQ(TopView(c), (QStringList{"Polygon(60,88,68,88,68,112,60,112)", "LineTo(60,92,68,92)",
                                       "LineTo(60,108,68,108)"}));
    const cPoly3DTree set = SideFaces(c, 0.0);
    // The inner face of the far stacked block, then the near side rising
    // to the top of the stack.
    EXPECT_EQ(cranetest::Faces(set),
              (std::vector<Face>{{{60, 188, 92}, {60, 183, 92}, {68, 183, 92}, {68, 188, 92}},
                                 {{60, 198, 112}, {60, 183, 112}, {68, 183, 112}, {68, 198, 112}}}));
}

TEST_F(CounterweightViews, RectangleSideFacesPerAngle)
{
    struct Case
    {
        double angle;
        Face face;
    };
    // Unstacked: the side or end that faces the viewer, from the underside
    // (0.2 m above the base row) 1 m up.
    const Case cases[] = {
        {0, {{60, 198, 112}, {60, 188, 112}, {68, 188, 112}, {68, 198, 112}}},
        {90, {{88, 198, 140}, {88, 188, 140}, {88, 188, 140}, {88, 188, 140}, {112, 188, 140}, {112, 188, 140},
              {112, 188, 140}, {112, 198, 140}}},
        // The far side turned near, its depth a pixel short of 112.
        {180, {{140, 198, 111}, {140, 188, 111}, {132, 188, 111}, {132, 198, 111}}},
        {360, {{60, 198, 112}, {60, 188, 112}, {68, 188, 112}, {68, 198, 112}}},
    };
    for (const Case& c : cases) {
        Counterweight counterweight = Rectangle();
        const cPoly3DTree set = SideFaces(counterweight, c.angle);
        ASSERT_EQ(set.Count(), 1) << c.angle;
        EXPECT_EQ(cranetest::Corners(set.Get(0)), c.face) << c.angle;
        EXPECT_EQ(set.Get(0).Id, cPolyNode::CounterweightPart);
        EXPECT_EQ(set.Get(0).Color, kFill);
    }
}

TEST_F(CounterweightViews, TheRearArcFacesTheViewerFromItsOutermostPoint)
{
    Counterweight slab = CurvedSlab();
    const cPoly3DTree set = SideFaces(slab, 0.0);
    // The rear face starts where the arc crosses the depth of the slewing
    // axis (cx − R1 at depth cz); then the near side.
    EXPECT_EQ(cranetest::Faces(set),
              (std::vector<Face>{{{60, 198, 100}, {60, 188, 100}, {61, 188, 90}, {61, 188, 90}, {61, 188, 110},
                                  {61, 188, 110}, {61, 188, 110}, {61, 198, 110}},
                                 {{61, 198, 110}, {61, 188, 110}, {71, 188, 110}, {71, 198, 110}}}));
}

// The paths painted: each outline filled, the notch left open. Written to
// the test output for a look.
TEST_F(CounterweightViews, PathsFillTheOutlineAndLeaveTheNotchOpen)
{
    constexpr double scale = 40.0;
    QImage image(900, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    Counterweight styles[] = {CurvedSlab(), Chamfered(Counterweight::ArcBlock), Chamfered(Counterweight::NotchedBlock),
                              Chamfered(Counterweight::ChamferedBlock)};
    styles[1].PositionX = 4.0;
    styles[1].Length1 = 1.2;
    {
        TCanvas canvas(&image);
        canvas.Brush().SetColor(kFill);
        for (int i = 0; i < 4; ++i) {
            const int cx = 200 + 220 * i;
            styles[i].CalculatePoints(scale, cx, 150, 0.0);
            styles[i].DrawTopView(&canvas, scale, cx, 150);
        }
    }
    EXPECT_TRUE(image.save(QDir(testsupport::OutputDir()).filePath(QStringLiteral("counterweight-top-views.png"))));
    const auto at = [&](int x, int y) { return velmarond::FromQColor(image.pixelColor(x, y)); };
    EXPECT_EQ(at(52, 150), kFill);   // curved slab between its arcs
    EXPECT_EQ(at(90, 150), clWhite); // inside the inner arc
    EXPECT_EQ(at(290, 150), kFill);  // arc block
    const int notched = 640;         // its front face at 95 − 200 + cx
    EXPECT_EQ(at(notched - 115, 150), kFill);
    EXPECT_EQ(at(notched - 109, 150), clWhite); // in the notch, behind the front face
    EXPECT_EQ(at(notched - 109, 115), kFill);   // beside the notch
    EXPECT_EQ(at(860 - 109, 150), kFill);       // no notch in style 5
}

TEST_F(CounterweightViews, ChamferedSideFacesPerStyleStackAndAngle)
{
    struct Case
    {
        int style;
        bool stacked;
        double angle;
        int faces;
    };
    // At 0 the rear from the arc's outermost point, the near chamfer and
    // the near side (and the far stacked block's inner face); at 90 the
    // rear; at 270 the front face and both chamfers. Stacked blocks wider
    // than the chamfers stand on the front face.
    const Case cases[] = {
        {3, false, 0, 3}, {3, false, 90, 1}, {3, false, 180, 3}, {3, false, 270, 3},
        {3, true, 0, 4},  {3, true, 90, 1},  {3, true, 180, 4},  {3, true, 270, 3},
        {5, false, 0, 3}, {5, false, 90, 1}, {5, false, 180, 3}, {5, false, 270, 3},
        {5, true, 0, 4},  {5, true, 90, 1},  {5, true, 180, 4},  {5, true, 270, 3},
    };
    for (const Case& c : cases) {
        Counterweight counterweight = Chamfered(c.style);
        counterweight.Stacked = c.stacked;
        counterweight.StackLength = c.stacked ? 0.4 : 0.0;
        counterweight.StackHeight = c.stacked ? 0.5 : 0.0;
        EXPECT_EQ(SideFaces(counterweight, c.angle).Count(), c.faces)
            << "style " << c.style << (c.stacked ? " stacked" : "") << " at " << c.angle;
    }
}

TEST_F(CounterweightViews, Style5sRearRisesToTheStackWhereItMeetsTheArc)
{
    for (int style : {Counterweight::NotchedBlock, Counterweight::ChamferedBlock}) {
        Counterweight c = Chamfered(style);
        c.Stacked = true;
        c.StackLength = 0.4;
        c.StackHeight = 0.5;
        const std::vector<Face> faces = cranetest::Faces(SideFaces(c, 0.0));
        ASSERT_EQ(faces.size(), 4u);
        // The rear face, from cx − R1 at the axis' depth: style 3 rises to
        // the block's top (188), style 5 to the stack's (183).
        const int rise = style == Counterweight::NotchedBlock ? 188 : 183;
        EXPECT_EQ(faces[1][0], (cranetest::Corner{60, 198, 100}));
        EXPECT_EQ(faces[1][1], (cranetest::Corner{60, rise, 100})) << style;
        // The stacked blocks, wider than the chamfers, stand on the front
        // face: the near chamfer rises to the stack's top.
        EXPECT_EQ(faces[2], (Face{{69, 198, 112}, {69, 183, 112}, {73, 183, 110}, {73, 198, 110}})) << style;
    }
}

TEST_F(CounterweightViews, UnknownStylesChangeAndDrawNothing)
{
    for (int style : {0, 6}) {
        Counterweight c = Rectangle();
        c.Style = style;
        c.Points.fill(QPoint(7, 7));
        c.CalculatePoints(kScale, kCentre, kCentre, 30.0);
        EXPECT_EQ(c.Points[0], QPoint(7, 7));
        TRecordingCanvas canvas;
        EXPECT_TRUE(c.DrawTopView(&canvas, kScale, kCentre, kCentre));
        EXPECT_TRUE(canvas.Calls().isEmpty());
        cPoly3DTree set;
        c.DrawSideView(&set, kScale, kCentre, kCentre, kBaseRow);
        EXPECT_EQ(set.Count(), 0);
    }
}

} // namespace
