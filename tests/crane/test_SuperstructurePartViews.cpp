// The cab, the base and the boom suspension of a superstructure built from
// parts in the 2D views: their outlines turned with the superstructure,
// their top views, and the faces they give the side view's set.
#include "SuperstructureViewSupport.h"

#include "core/cPropertyList.h"
#include "crane/core/CraneRecord.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/superstructure/cKranSuperstructureBase.h"
#include "crane/superstructure/cKranSuperstructureCab.h"
#include "crane/superstructure/cKranSuperstructureSuspension.h"
#include "crane/superstructure/cPolyNode.h"
#include "platform/TRecordingCanvas.h"

#include <QStringList>
#include <cmath>
#include <vector>

namespace {

using cranetest::Face;
using cranetest::WithinAPixel;

constexpr double kScale = 10.0;
constexpr int kCentre = 100;
constexpr int kUnderside = 200;

class PartViews : public ::testing::Test
{
protected:
    void Read(const char* record)
    {
        const QStringList items = velmarond::SplitRecord(QString::fromLatin1(record));
        superstructure.getFromDBFields(&items);
    }

    cPropertyList properties;
    cKranSuperstructure superstructure{nullptr, &properties};
    cKranSuperstructureCab& cab = *superstructure.GetCab();
    cKranSuperstructureBase& base = *superstructure.GetBase();
    cKranSuperstructureSuspension& suspension = *superstructure.GetSuspension();
};

// --- cab ---------------------------------------------------------------

class CabViews : public PartViews
{
protected:
    // 2.5 m long with its front 0.5 m ahead of the axis, spanning 1.2 m to
    // the upper side and 0.8 m to the lower; roof 2.1 m up, windscreen 0.8 m
    // deep dropping 0.6 m.
    void SetUp() override { Read("OWCab:1,,0.5,1.2,2.0,2.5,0.8,2.1,0.6"); }

    cPoly3DTree SideFaces(double angle)
    {
        cab.CalculatePoints(kScale, kCentre, kCentre, angle);
        cPoly3DTree set;
        cab.DrawSideView(&set, kScale, kCentre, kCentre, kUnderside);
        return set;
    }
};

TEST_F(CabViews, TopViewIsTheRectangleWithTheWindscreenEdgeAcross)
{
    properties.SetColor(QStringLiteral("Superstructure.Color.Fill"), 0x123456);
    cab.CalculatePoints(kScale, kCentre, kCentre, 0.0);
    TRecordingCanvas canvas;
    EXPECT_TRUE(cab.DrawTopView(&canvas));
    EXPECT_EQ(canvas.Log(), (QStringList{"Polygon(80,88,105,88,105,108,80,108)", "LineTo(97,88,97,108)"}));
    EXPECT_EQ(canvas.Calls().at(0).Brush.Color(), 0x123456);
}

TEST_F(CabViews, SideFacesPerAngle)
{
    // The roof at row 179, the windscreen's foot at 185.
    struct Case
    {
        double angle;
        std::vector<Face> faces;
    };
    const Case cases[] = {
        // The lower side only: front and rear are seen edge on.
        {0, {{{80, 200, 108}, {80, 179, 108}, {97, 179, 108}, {105, 185, 108}, {105, 200, 108}}}},
        // The rear end faces the viewer.
        {90, {{{88, 200, 120}, {88, 179, 120}, {108, 179, 120}, {108, 200, 120}}}},
        // The upper side. The front is seen edge on, but the truncated turn
        // leaves its corners a pixel apart: it and the windscreen show as
        // slivers.
        {180, {{{120, 200, 111}, {120, 179, 111}, {103, 179, 112}, {95, 185, 112}, {95, 200, 112}},
               {{94, 200, 92}, {94, 185, 92}, {95, 185, 112}, {95, 200, 112}},
               {{94, 185, 92}, {102, 179, 92}, {103, 179, 112}, {95, 185, 112}}}},
        // The front below the windscreen and the windscreen, after a sliver
        // of the lower side.
        {270, {{{91, 200, 80}, {91, 179, 80}, {92, 179, 97}, {92, 185, 105}, {92, 200, 105}},
               {{92, 200, 105}, {92, 185, 105}, {112, 185, 105}, {112, 200, 105}},
               {{92, 185, 105}, {92, 179, 97}, {112, 179, 97}, {112, 185, 105}}}},
    };
    for (const Case& c : cases) {
        const cPoly3DTree set = SideFaces(c.angle);
        EXPECT_EQ(cranetest::Faces(set), c.faces) << c.angle;
        for (int i = 0; i < set.Count(); ++i)
            EXPECT_EQ(set.Get(i).Id, cPolyNode::CabPart);
    }
    // The cab takes 360 as 0.
    EXPECT_EQ(cranetest::Faces(SideFaces(360.0)), cases[0].faces);
}

TEST_F(CabViews, ACabOfType0HasNoOutlineAndNoFaces)
{
    Read("OWCab:0");
    EXPECT_EQ(cab.GetTopViewRect(kScale, kCentre, kCentre), TRect(-1, -1, -1, -1));
    const QPoint before = cab.GetPoints()[0];
    EXPECT_EQ(SideFaces(30.0).Count(), 0);
    EXPECT_EQ(cab.GetPoints()[0], before);
    TRecordingCanvas canvas;
    EXPECT_TRUE(cab.DrawTopView(&canvas));
    EXPECT_TRUE(canvas.Calls("Polygon").isEmpty());
}

// --- base --------------------------------------------------------------

class BaseViews : public PartViews
{
protected:
    cPoly3DTree SideFaces(double angle)
    {
        base.CalculatePoints(kScale, kCentre, kCentre, angle);
        cPoly3DTree set;
        base.DrawSideView(&set, kScale, kCentre, kCentre, kUnderside);
        return set;
    }
    QPoint Point(int i) const { return base.GetPoints()[static_cast<std::size_t>(i)]; }
};

TEST_F(BaseViews, ARoundedRearMeetsTheSidesWhereTheArcReachesThem)
{
    Read("OWBase:3,,1.0,1.2,2.4,3,0.8");
    base.CalculatePoints(kScale, kCentre, kCentre, 0.0);
    // d = trunc(100 − √(30² − 12²)) = 72
    EXPECT_EQ(Point(0), QPoint(72, 88));
    EXPECT_EQ(Point(3), QPoint(72, 112));
    EXPECT_EQ(Point(1), QPoint(110, 88));
}

TEST_F(BaseViews, TheCabNotchesTheFrontCornerItCovers)
{
    // P1 = (120, 50), P2 = (120, 74) before slewing.
    Read("OWBase:1,,2.0,5.0,2.4,4.0,0.8");
    base.SetCabRect(TRect(95, 40, 130, 60));
    base.CalculatePoints(kScale, kCentre, kCentre, 0.0);
    EXPECT_EQ(Point(4), QPoint(95, 50));
    EXPECT_EQ(Point(5), QPoint(120, 60));
    EXPECT_EQ(Point(6), QPoint(120, 74));
    EXPECT_EQ(Point(7), QPoint(120, 74));

    base.SetCabRect(TRect(95, 60, 130, 80));
    base.CalculatePoints(kScale, kCentre, kCentre, 0.0);
    EXPECT_EQ(Point(4), QPoint(120, 50));
    EXPECT_EQ(Point(5), QPoint(120, 50));
    EXPECT_EQ(Point(6), QPoint(120, 60));
    EXPECT_EQ(Point(7), QPoint(95, 74));
    // The near long side ends where the cab stands.
    EXPECT_EQ(cranetest::Faces(SideFaces(0.0)),
              (std::vector<Face>{{{80, 200, 74}, {80, 192, 74}, {95, 192, 74}, {95, 200, 74}}}));

    base.SetCabRect(TRect(-1, -1, -1, -1));
    EXPECT_EQ(cranetest::Faces(SideFaces(0.0)),
              (std::vector<Face>{{{80, 200, 74}, {80, 192, 74}, {120, 192, 74}, {120, 200, 74}}}));
}

TEST_F(BaseViews, WallsPerTypeAndAngle)
{
    struct Case
    {
        const char* record;
        double angle;
        int walls;
    };
    const Case cases[] = {
        // A block: the near long side at 0, the rear end at 90, the far
        // long side at 180 with a sliver of the front end (the truncated
        // turn leaves its corners a pixel apart).
        {"OWBase:1,,2.0,1.2,2.4,4.0,0.8", 0, 1},
        {"OWBase:1,,2.0,1.2,2.4,4.0,0.8", 90, 1},
        {"OWBase:1,,2.0,1.2,2.4,4.0,0.8", 180, 2},
        {"OWBase:1,,2.0,1.2,2.4,4.0,0.8", 360, 1},
        // Chamfered: the near long side with its chamfer; at 90 the rear
        // end and both chamfers.
        {"OWBase:2,,2.0,1.2,2.4,4.0,0.8,0.3,0.6", 0, 2},
        {"OWBase:2,,2.0,1.2,2.4,4.0,0.8,0.3,0.6", 90, 3},
        {"OWBase:2,,2.0,1.2,2.4,4.0,0.8,0.3,0.6", 180, 2},
        {"OWBase:2,,2.0,1.2,2.4,4.0,0.8,0.3,0.6", 360, 2},
        // Rounded: the near long side and the rear as one face from the
        // arc's outermost point; at 90 the chord; at 180 with the sliver.
        {"OWBase:3,,1.0,1.2,2.4,3,0.8", 0, 2},
        {"OWBase:3,,1.0,1.2,2.4,3,0.8", 90, 1},
        {"OWBase:3,,1.0,1.2,2.4,3,0.8", 180, 3},
        {"OWBase:3,,1.0,1.2,2.4,3,0.8", 360, 2},
    };
    for (const Case& c : cases) {
        Read(c.record);
        base.SetCabRect(TRect(-1, -1, -1, -1));
        EXPECT_EQ(SideFaces(c.angle).Count(), c.walls) << c.record << " at " << c.angle;
    }
}

TEST_F(BaseViews, TheRoundedRearFaceStartsAtTheArcsOutermostPoint)
{
    Read("OWBase:3,,1.0,1.2,2.4,3,0.8");
    base.SetCabRect(TRect(-1, -1, -1, -1));
    EXPECT_EQ(cranetest::Faces(SideFaces(0.0)),
              (std::vector<Face>{{{72, 200, 112}, {72, 192, 112}, {110, 192, 112}, {110, 200, 112}},
                                 {{70, 200, 100}, {70, 192, 100}, {72, 192, 112}, {72, 200, 112}}}));
    // Turned round, the far side's face ends at x + R.
    const std::vector<Face> turned = cranetest::Faces(SideFaces(180.0));
    ASSERT_EQ(turned.size(), 3u);
    EXPECT_EQ(turned[2], (Face{{128, 200, 111}, {128, 192, 111}, {130, 192, 100}, {130, 200, 100}}));
}

TEST_F(BaseViews, TopViewOutlines)
{
    struct Case
    {
        const char* record;
        QStringList log;
    };
    const Case cases[] = {
        {"OWBase:1,,2.0,1.2,2.4,4.0,0.8", {"SetArcDirection(1)", "Polygon(80,88,120,88,120,112,80,112)"}},
        {"OWBase:2,,2.0,1.2,2.4,4.0,0.8,0.3,0.6",
         {"SetArcDirection(1)", "Polygon(86,88,120,88,120,112,86,112,80,109,80,91)"}},
        // The rear arc about the slewing centre, counter-clockwise past the
        // rear, then the front back to the start.
        {"OWBase:3,,1.0,1.2,2.4,3,0.8",
         {"SetArcDirection(1)", "BeginPath()", "ArcTo(70,70,130,130,72,88,72,112)", "LineTo(73,112,110,112)",
          "LineTo(110,112,110,88)", "EndPath()", "StrokeAndFillPath()"}},
    };
    for (const Case& c : cases) {
        Read(c.record);
        base.SetCabRect(TRect(-1, -1, -1, -1));
        base.CalculatePoints(kScale, kCentre, kCentre, 0.0);
        TRecordingCanvas canvas;
        EXPECT_TRUE(base.DrawTopView(&canvas, kScale, kCentre, kCentre));
        EXPECT_EQ(canvas.Log(), c.log) << c.record;
    }
}

TEST_F(BaseViews, Angle360GivesTheOutlineOf0)
{
    Read("OWBase:2,,2.0,1.2,2.4,4.0,0.8,0.3,0.6");
    base.SetCabRect(TRect(-1, -1, -1, -1));
    base.CalculatePoints(kScale, kCentre, kCentre, 0.0);
    const auto level = base.GetPoints();
    base.CalculatePoints(kScale, kCentre, kCentre, 360.0);
    EXPECT_EQ(base.GetPoints(), level);
}

// --- suspension --------------------------------------------------------

class SuspensionViews : public PartViews
{
protected:
    cPoly3DTree SideFaces(double angle)
    {
        suspension.CalculatePoints(kScale, kCentre, kCentre, angle);
        cPoly3DTree set;
        suspension.DrawSideView(&set, kScale, kCentre, kCentre, kUnderside);
        return set;
    }
};

const char* const kSuspension1 = "OWSuspension:1,,1.5,0.6,1.2,0.4,0.8,0.5,0.3,0.2,0.5,0.4";
const char* const kSuspension2 =
    "OWSuspension:2,,1.5,0.6,1.2,0.4,0.8,0.5,0.3,0.2,0.5,0.4,0.7,0.1,0.25,0.35,0.9";
const char* const kSuspension3 = "OWSuspension:3,,1.5,0.6,1.2,0.4,0.8,0.5,0.3,0.2,0.5,0.4,0.7";

TEST_F(SuspensionViews, TheRotationRadiusReachesTheFarRearCorner)
{
    struct Case
    {
        const char* record;
        double radius;
    };
    const Case cases[] = {
        // Centred: both rear corners 0.6 m off the axis.
        {kSuspension1, std::sqrt(1.5 * 1.5 + 0.6 * 0.6)},
        // 0.6 m to the upper side, 1.4 m to the lower: the lower corner
        // swings wider.
        {"OWSuspension:1,,1.5,0.6,2.0,0.4,0.8,0.5,0.3,0.2,0.5,0.4", std::sqrt(1.5 * 1.5 + 1.4 * 1.4)},
        // A suspension without a profile still has its corner.
        {"OWSuspension:0,,3,4,8", 5.0},
    };
    for (const Case& c : cases) {
        suspension.Reset();
        Read(c.record);
        if (suspension.GetType() == 0) {
            suspension.SetPositionX(3.0);
            suspension.SetPositionY(4.0);
            suspension.SetWidth(8.0);
        }
        suspension.CalculatePoints(kScale, kCentre, kCentre, 0.0);
        EXPECT_NEAR(suspension.GetRotationRadius(), c.radius, 1e-12) << c.record;
    }
}

TEST_F(SuspensionViews, TopViewIsTheRectangleWithItsTopEdgesAcross)
{
    struct Case
    {
        const char* record;
        double angle;
        QStringList log;
    };
    const Case cases[] = {
        {kSuspension1, 0, {"Polygon(85,94,97,94,97,106,85,106)", "LineTo(89,94,89,106)"}},
        {kSuspension1, 90, {"Polygon(94,115,94,103,106,103,106,115)", "LineTo(94,111,106,111)"}},
        {kSuspension2, 0,
         {"Polygon(85,94,99,94,99,106,85,106)", "LineTo(102,94,102,106)", "LineTo(97,94,97,106)",
          "LineTo(89,94,89,106)"}},
        {kSuspension3, 0, {"Polygon(85,94,93,94,93,106,85,106)", "LineTo(97,94,97,106)", "LineTo(89,94,89,106)"}},
    };
    for (const Case& c : cases) {
        Read(c.record);
        suspension.CalculatePoints(kScale, kCentre, kCentre, c.angle);
        TRecordingCanvas canvas;
        EXPECT_TRUE(suspension.DrawTopView(&canvas));
        EXPECT_EQ(canvas.Log(), c.log) << c.record << " at " << c.angle;
    }
}

TEST_F(SuspensionViews, TheNearProfileAtAngle0)
{
    Read(kSuspension1);
    // Heights 2, 5 and 4 pixels: the top at 7, the front at 4.
    EXPECT_EQ(cranetest::Faces(SideFaces(0.0)),
              (std::vector<Face>{{{85, 193, 106}, {89, 193, 106}, {97, 196, 106}, {97, 200, 106}, {93, 200, 106},
                                  {90, 198, 106}, {85, 198, 106}}}));
}

TEST_F(SuspensionViews, FacesPerTypeAndAngle)
{
    struct Case
    {
        const char* record;
        double angle;
        int faces;
    };
    const Case cases[] = {
        // The near profile at 0 and 180, the rear group at 90, the front
        // group at 270 after a sliver of the profile (the truncated turn
        // leaves the rear corners a pixel apart).
        {kSuspension1, 0, 1},   {kSuspension1, 90, 2},  {kSuspension1, 180, 1},
        {kSuspension1, 270, 3}, {kSuspension1, 360, 1}, {kSuspension2, 0, 1},
        {kSuspension2, 90, 3},  {kSuspension2, 180, 1}, {kSuspension2, 270, 4},
        {kSuspension2, 360, 1}, {kSuspension3, 0, 1},   {kSuspension3, 90, 2},
        {kSuspension3, 180, 1}, {kSuspension3, 270, 4}, {kSuspension3, 360, 1},
    };
    for (const Case& c : cases) {
        Read(c.record);
        const cPoly3DTree set = SideFaces(c.angle);
        EXPECT_EQ(set.Count(), c.faces) << c.record << " at " << c.angle;
        for (int i = 0; i < set.Count(); ++i)
            EXPECT_EQ(set.Get(i).Id, cPolyNode::SuspensionPart);
    }
}

} // namespace
