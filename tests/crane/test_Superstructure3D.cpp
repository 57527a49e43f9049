// The superstructure in 3D: the bodies of types 1 and 2, and a
// superstructure built from base, suspension, cab and the counterweight in
// use, each a closed body with its faces turned outwards.
#include "BodyTestSupport.h"
#include "scene/SceneRecording.h"

#include "app/AppTestSetup.h"
#include "core/cPropertyList.h"
#include "crane/core/CraneRecord.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/superstructure/cKranSuperstructureBase.h"
#include "crane/superstructure/cKranSuperstructureCab.h"
#include "crane/superstructure/cKranSuperstructureSuspension.h"

#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>

namespace {

using cranetest::CountOf;
using cranetest::GroupPoints;
using cranetest::IsClosedOutwardBody;

constexpr double kFeetPerMetre = 3.28084;

class Superstructure3D : public ::testing::Test
{
protected:
    void Read(const char* record)
    {
        const QStringList items = velmarond::SplitRecord(QString::fromLatin1(record));
        superstructure.getFromDBFields(&items);
    }
    cPart& Part() const
    {
        EXPECT_EQ(superstructure.PartCount(), 1);
        return *superstructure.GetPart(0);
    }
    int Points() const { return static_cast<int>(GroupPoints(superstructure).size()); }

    cPropertyList properties;
    cKranSuperstructure superstructure{nullptr, &properties};
};

TEST_F(Superstructure3D, BodyWithStripHasItsFourteenCornersAndThirteenFaces)
{
    // Strip 5 m, block 3 m, 2 m high, strip 1 m wide of 2.4, rear 2.5 m back.
    Read("OW:1,3,5,2,1,2.5,2.4,0");
    properties.SetDouble(QStringLiteral("Chassis.HeightBetween"), 1.5);
    superstructure.Build3D(1.0);
    cPart& part = Part();
    EXPECT_EQ(part.GetName(), QStringLiteral("Superstructure"));
    EXPECT_EQ(part.GetFillColorKey(), QStringLiteral("Superstructure.Color.Fill"));
    EXPECT_EQ(part.GetWireframeColorKey(), QStringLiteral("Color.Wireframe"));
    ASSERT_EQ(Points(), 14);
    EXPECT_EQ(CountOf(part.GetFillList(), "cGLQuads"), 11);
    EXPECT_EQ(CountOf(part.GetFillList(), "cGLTriangles"), 2);
    EXPECT_EQ(CountOf(part.GetWireframeList(), "cGLLineLoop"), 5);
    EXPECT_EQ(CountOf(part.GetWireframeList(), "cGLLines"), 3);
    const std::vector<cVector3D> p = GroupPoints(superstructure);
    scenetest::ExpectNear(p[0], -2.5, 3.55, 1.2);         // A: rear, top, full-width side
    scenetest::ExpectNear(p[3], 2.5, 1.55 + 0.8, -0.2);   // D: top of the cab's vertical front
    scenetest::ExpectNear(p[4], 1.9, 3.55, -0.2);         // E: where the slope meets the top
    scenetest::ExpectNear(p[7], 0.5, 1.55, -0.2);         // H': block front, strip's inner side
    scenetest::ExpectNear(p[13], 1.9, 3.55, -1.2);        // N
    EXPECT_TRUE(IsClosedOutwardBody(part));
}

TEST_F(Superstructure3D, BoxHasEightCornersSixFacesAndFourLoops)
{
    Read("OW:2,4,2,3,1.5,0");
    properties.SetDouble(QStringLiteral("Chassis.HeightBetween"), 1.0);
    superstructure.Build3D(1.0);
    cPart& part = Part();
    ASSERT_EQ(Points(), 8);
    EXPECT_EQ(CountOf(part.GetFillList(), "cGLQuads"), 6);
    EXPECT_EQ(CountOf(part.GetWireframeList(), "cGLLineLoop"), 4);
    scenetest::ExpectNear(GroupPoints(superstructure)[0], -1.5, 3.05, 1.5);
    EXPECT_TRUE(IsClosedOutwardBody(part));
}

TEST_F(Superstructure3D, ImperialUndersideKeepsItsGapInFeet)
{
    Read("OW:2,4,2,3,1.5,0");
    properties.SetDouble(QStringLiteral("Chassis.HeightBetween"), 3.0);
    superstructure.Build3D(kFeetPerMetre);
    EXPECT_NEAR(GroupPoints(superstructure)[1].y, 3.0 + 0.05 * kFeetPerMetre, 1e-9);

    // A rebuild of its own takes the application's unit system.
    const QTemporaryDir appDir;
    for (int unit : {1, 0}) {
        SCOPED_TRACE(unit);
        cApp::CreateInstance(AppTestSetup(appDir.path()))->SetUnit(unit);
        superstructure.Build3D();
        EXPECT_NEAR(GroupPoints(superstructure)[1].y, 3.0 + 0.05 * (unit == 1 ? kFeetPerMetre : 1.0), 1e-9);
    }
    cApp::FreeInstance();
}

TEST_F(Superstructure3D, NoBodyWithoutTypeOrSizes)
{
    const char* records[] = {"OW:0", "OW:7,4,2,3,1.5", "OW:1,3,5,2,1,2.5,0", "OW:1,0,0,2,1,2.5,2.4",
                             "OW:2,0,2,3,1.5", "OW:2,4,2,-3,1.5"};
    for (const char* record : records) {
        SCOPED_TRACE(record);
        superstructure.Reset();
        Read(record);
        superstructure.Build3D(1.0);
        EXPECT_EQ(Part().GetName(), QStringLiteral("Superstructure"));
        EXPECT_EQ(Points(), 0);
        EXPECT_TRUE(Part().GetFillList().empty());
        EXPECT_TRUE(Part().GetWireframeList().empty());
    }
    superstructure.Reset();
    superstructure.Build3D(1.0);
    EXPECT_EQ(Points(), 0);
}

TEST_F(Superstructure3D, EveryRebuildReplacesTheGeometry)
{
    Read("OW:2,4,2,3,1.5,0");
    superstructure.Build3D(1.0);
    superstructure.Build3D(1.0);
    EXPECT_EQ(superstructure.PartCount(), 1);
    EXPECT_EQ(Points(), 8);
}

// --- built from parts ----------------------------------------------------

class PartBodies : public Superstructure3D
{
protected:
    void SetUp() override { StartParts(); }
    // A superstructure of parts on a base height of 0.8, none of them there yet.
    void StartParts()
    {
        superstructure.Reset();
        Read("OW:3");
        superstructure.SetBaseHeight(0.8);
    }
    void BuildAlone() { superstructure.Build3D(1.0); }
};

TEST_F(PartBodies, EachPartAloneIsAClosedBodyTurnedOutwards)
{
    struct Case
    {
        const char* record;
        int points;
    };
    const Case cases[] = {
        {"OWBase:1,,2,1.2,2.4,5,0.6", 8},
        {"OWBase:2,,2,1.2,2.4,5,0.6,0.4,0.7", 12},
        {"OWBase:3,,2,1.2,2.4,3,0.6", 40},
        {"OWCab:1,,0.5,1.2,2.0,2.5,0.8,2.1,0.6", 10},
        {"OWSuspension:1,,1.5,0.6,1.2,0.4,0.8,0.5,0.3,0.2,0.5,0.4", 14},
        {"OWSuspension:2,,1.5,0.6,1.2,0.3,0.2,0.4,0.5,0.3,0.6,0.4,0.2,0.3,0.5,0.4,0.2", 20},
        {"OWSuspension:3,,1.5,0.6,1.2,0.4,0.8,0.5,0.9,0.6,0.3,0.4,0.2", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        StartParts();
        Read(c.record);
        BuildAlone();
        EXPECT_EQ(Points(), c.points);
        EXPECT_TRUE(IsClosedOutwardBody(Part()));
    }
}

TEST_F(PartBodies, CabStandsOnTheBaseHeightWithItsWindscreenSloping)
{
    Read("OWCab:1,,0.5,1.2,2.0,2.5,0.8,2.1,0.6");
    BuildAlone();
    const std::vector<cVector3D> p = GroupPoints(superstructure);
    ASSERT_EQ(p.size(), 10u);
    scenetest::ExpectNear(p[0], -2.0, 2.9, 0.8);   // V1: rear, roof, lower side
    scenetest::ExpectNear(p[3], 0.5, 2.3, 0.8);    // V4: windscreen foot at the front
    scenetest::ExpectNear(p[4], -0.3, 2.9, 0.8);   // V5: windscreen top
    scenetest::ExpectNear(p[6], -2.0, 0.8, -1.2);  // V7: rear, floor, upper side
    EXPECT_EQ(cranetest::CountOf(Part().GetFillList(), "cGLTriangles"), 2);
    EXPECT_EQ(cranetest::CountOf(Part().GetWireframeList(), "cGLLineLoop"), 5);
}

TEST_F(PartBodies, SuspensionProfileRisesFromTheBaseHeight)
{
    Read("OWSuspension:1,,1.5,0.6,1.2,0.4,0.8,0.5,0.3,0.2,0.5,0.4");
    BuildAlone();
    const std::vector<cVector3D> p = GroupPoints(superstructure);
    ASSERT_EQ(p.size(), 14u);
    scenetest::ExpectNear(p[0], -1.5, 0.8 + 0.7, 0.6);   // S1: top of the rear end, lower side
    scenetest::ExpectNear(p[2], -0.3, 0.8 + 0.4, 0.6);   // S3: top of the front end
    scenetest::ExpectNear(p[4], -0.7, 0.8, 0.6);         // S5: end of the underside
    scenetest::ExpectNear(p[13], -1.5, 1.0, -0.6);       // T7: foot of the rear end, upper side
    // Seven walls, each outlined.
    EXPECT_EQ(cranetest::CountOf(Part().GetFillList(), "cGLQuads"), 4 + 7);
    EXPECT_EQ(cranetest::CountOf(Part().GetWireframeList(), "cGLLineLoop"), 7);
}

TEST_F(PartBodies, RoundedBaseFollowsAnArcAboutTheSlewingCentre)
{
    Read("OWBase:3,,2,1.2,2.4,3,0.6");
    BuildAlone();
    const std::vector<cVector3D> p = GroupPoints(superstructure);
    ASSERT_EQ(p.size(), 40u);
    // The fans' centre on the chord, then the arc from one side to the other.
    const double chordX = -std::sqrt(3.0 * 3.0 - 1.2 * 1.2);
    scenetest::ExpectNear(p[0], chordX, 1.4, 0.0);
    scenetest::ExpectNear(p[2], chordX, 1.4, -1.2);
    scenetest::ExpectNear(p[2 + 16], -3.0, 1.4, 0.0);
    scenetest::ExpectNear(p[2 + 32], chordX, 1.4, 1.2);
    scenetest::ExpectNear(p[36], 2.0, 1.4, 1.2);   // front corners
    scenetest::ExpectNear(p[39], 2.0, 0.8, -1.2);
    EXPECT_EQ(cranetest::CountOf(Part().GetWireframeList(), "cGLLines"), 4);
    EXPECT_EQ(cranetest::CountOf(Part().GetWireframeList(), "cGLLineLoop"), 2);
}

TEST_F(PartBodies, BaseWithoutWidthOrLengthBuildsNothing)
{
    const char* records[] = {"OWBase:1,,2,1.2,0,5,0.6", "OWBase:2,,2,1.2,2.4,-5,0.6,0.4,0.7",
                             "OWBase:3,,2,1.2,0,3,0.6", "OWBase:3,,2,1.2,2.4,0,0.6",
                             "OWCab:1,,0.5,1.2,0,2.5,0.8,2.1,0.6", "OWSuspension:3,,1.5,0.6,0,0.4,0.8,0.5,0.9,0.6,0.3,0.4,0.2"};
    for (const char* record : records) {
        SCOPED_TRACE(record);
        StartParts();
        Read(record);
        BuildAlone();
        EXPECT_EQ(Points(), 0);
        EXPECT_TRUE(Part().GetFillList().empty());
    }
}

TEST_F(PartBodies, OnlyTheCounterweightInUseIsBuilt)
{
    Read("OWBase:1,,2,1.2,2.4,5,0.6");
    Read("OWCab:1,,0.5,1.2,2.0,2.5,0.8,2.1,0.6");
    Read("OWSuspension:1,,1.5,0.6,1.2,0.4,0.8,0.5,0.3,0.2,0.5,0.4");
    // 10 t: a rectangle; 20 t: a curved slab.
    Read("OWCounterweight:4,,10,4,1.2,1,0.3,0,0,0,2.4,0.8");
    Read("OWCounterweight:1,,20,0,1.2,1,0.3,0,0,0,2.4,4,3");
    const int partsOnly = 8 + 10 + 14;
    const struct
    {
        double inUse;
        int points;
    } cases[] = {{-1.0, partsOnly}, {15.0, partsOnly}, {10.0, partsOnly + 8}, {20.0, partsOnly + 68}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inUse);
        superstructure.SetCounterweight(c.inUse);
        superstructure.Build3D(1.0);
        EXPECT_EQ(Points(), c.points);
        // The same rule picks the counterweight the 2D views draw.
        const int index = superstructure.FindCounterweight();
        EXPECT_EQ(index >= 0, c.points > partsOnly);
    }
}

} // namespace
