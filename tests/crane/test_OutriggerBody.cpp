// The outrigger base in 3D: its two parts, the beams, jacks, foot plates
// and pads laid out by the arrangement type, the beams as closed bodies
// facing out, and nothing where there is no spread or no beam to build.
#include <gtest/gtest.h>

#include "MeshTestSupport.h"

#include "core/cPropertyList.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "scene/cGLEmitterScope.h"
#include "scene/cGLPrimitives.h"
#include "scene/cGLRecorder.h"
#include "scene/cGLRotationObjects.h"
#include "scene/cGroup.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Beam = std::pair<cVector3D, cVector3D>;

std::vector<const cGLPrimitives*> OfClass(const cPart& part, const char* name)
{
    std::vector<const cGLPrimitives*> found;
    for (const cGLPrimitives* p : part.GetFillList())
        if (p->GetClassName() == QLatin1String(name))
            found.push_back(p);
    return found;
}

// Each beam's top runs from the centre of its first fan to that of its
// second; its four fans are the tops and bottoms of its two ends.
std::vector<Beam> BeamsOf(const cPart& part)
{
    const std::vector<const cGLPrimitives*> fans = OfClass(part, "cGLTriangleFan");
    std::vector<Beam> beams;
    const cVertex& v = *part.GetVertexStore();
    for (size_t i = 0; i + 3 < fans.size(); i += 4)
        beams.emplace_back(v.GetVertex(fans[i]->GetIndices()[0]), v.GetVertex(fans[i + 1]->GetIndices()[0]));
    return beams;
}

std::vector<cVector3D> Centres(const cPart& part, const char* bodyClass)
{
    std::vector<cVector3D> centres;
    for (const cGLPrimitives* p : OfClass(part, bodyClass))
        centres.push_back(static_cast<const cGLRotationObjects*>(p)->GetCenter());
    return centres;
}

void ExpectPoint(const cVector3D& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

class OutriggerBody : public ::testing::Test
{
protected:
    // A carrier 2.5 wide with its deck at 2, lifted 0.3 off its feet; a
    // spread of 7; pads 1.2 square and 0.15 high.
    OutriggerBody()
    {
        list.SetDouble(QStringLiteral("Chassis.Width"), 2.5);
        list.SetDouble(QStringLiteral("Chassis.HeightBetween"), 2.0);
        base.SetLength(7.0);
        base.SetWheelYOffset(0.3);
        base.SetLength1_1(2.0);
        base.SetLength1_2(3.0);
        base.SetLength2_1(4.0);
        base.SetLength2_2(5.0);
        base.SetAngle(60.0);
        base.SetPadsType(0);
        base.SetPadsLength(1.2);
        base.SetPadsWidth(1.2);
        base.SetPadsHeight(0.15);
    }
    cPart& BeamPart() const { return *base.GetPart(0); }
    cPart& PadPart() const { return *base.GetPart(1); }

    cPropertyList list;
    cKranOutriggerbase base{nullptr, &list};
};

TEST_F(OutriggerBody, EveryRebuildMakesTheTwoPartsAndKeepsThePadColour)
{
    base.SetType(cKranOutriggerbase::Straight);
    base.SetPadsColor(0x112233);
    base.BuildGeometry(0);
    base.BuildGeometry(0);
    ASSERT_EQ(base.PartCount(), 2);
    EXPECT_EQ(BeamPart().GetName(), QStringLiteral("Outriggerbase.Fill"));
    EXPECT_EQ(BeamPart().GetFillColorKey(), QStringLiteral("Chassis.Color.Fill"));
    EXPECT_EQ(PadPart().GetName(), QStringLiteral("OutriggerbasePads.Fill"));
    EXPECT_EQ(PadPart().GetFillColorKey(), QStringLiteral("OutriggerbasePad.Color.Fill"));
    EXPECT_EQ(PadPart().GetWireframeColorKey(), QStringLiteral("Color.Wireframe"));
    EXPECT_EQ(list.GetColor(QStringLiteral("OutriggerbasePad.Color.Fill")).GetColor(), 0x112233u);
    EXPECT_EQ(Centres(PadPart(), "cGLCuboid").size(), 4u);
}

TEST_F(OutriggerBody, EachTypeLaysItsBeamsFromTheChassisSideToThePads)
{
    const double off = 2.25 / std::tan(60.0 * M_PI / 180.0);  // (7 - 2.5) / 2 along the carrier
    const double top = 1.9;  // a tenth below the deck
    struct Case
    {
        int type;
        std::vector<Beam> beams;
    };
    const auto beam = [](double x1, double y1, double z1, double x2, double y2, double z2) {
        return Beam(cVector3D(x1, y1, z1), cVector3D(x2, y2, z2));
    };
    const Case cases[] = {
        {1, {beam(2, top, 1.25, 2, top, 3.5), beam(-3, top, 1.25, -3, top, 3.5),
             beam(4, top, -1.25, 4, top, -3.5), beam(-5, top, -1.25, -5, top, -3.5)}},
        // Sloped down to a beam's height above the feet.
        {4, {beam(2, top, 1.25, 2, -0.15, 3.5), beam(-3, top, 1.25, -3, -0.15, 3.5),
             beam(4, top, -1.25, 4, -0.15, -3.5), beam(-5, top, -1.25, -5, -0.15, -3.5)}},
        {2, {beam(3, top, 1.25, 3 + off, top, 3.5), beam(-2, top, 1.25, -2 - off, top, 3.5),
             beam(3, top, -1.25, 3 + off, top, -3.5), beam(-2, top, -1.25, -2 - off, top, -3.5)}},
        {3, {beam(4, top, 1.25, 4, top, 3.5), beam(-3, top, 1.25, -3 - off, top, 3.5),
             beam(2, top, -1.25, 2, top, -3.5), beam(-3, top, -1.25, -3 - off, top, -3.5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        base.SetType(c.type);
        base.BuildGeometry(0);
        const std::vector<Beam> beams = BeamsOf(BeamPart());
        ASSERT_EQ(beams.size(), c.beams.size());
        const std::vector<cVector3D> pads = Centres(PadPart(), "cGLCuboid");
        ASSERT_EQ(pads.size(), c.beams.size());
        for (size_t i = 0; i < beams.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectPoint(beams[i].first, c.beams[i].first.x, c.beams[i].first.y, c.beams[i].first.z);
            ExpectPoint(beams[i].second, c.beams[i].second.x, c.beams[i].second.y, c.beams[i].second.z);
            // The pad under the beam's end, below the feet at -0.3.
            ExpectPoint(pads[i], c.beams[i].second.x, -0.375, c.beams[i].second.z);
        }
        // Jacks from the deck down to the foot plates, except on sloped beams.
        EXPECT_EQ(OfClass(BeamPart(), "cGLRoundLine").size(), c.type == 4 ? 0u : 4u);
    }
}

TEST_F(OutriggerBody, SwingArmsAlongTheCarrierAreLeftOutAndAngleZeroSwingsStraightAcross)
{
    base.SetType(cKranOutriggerbase::SwingOut);
    base.SetAngle(0.0);
    base.BuildGeometry(0);
    const std::vector<Beam> across = BeamsOf(BeamPart());
    ASSERT_EQ(across.size(), 4u);
    ExpectPoint(across[0].second, 3.0, 1.9, 3.5);
    for (const double angle : {0.5, 180.0, -180.0}) {
        SCOPED_TRACE(angle);
        base.SetAngle(angle);
        base.BuildGeometry(0);
        EXPECT_TRUE(BeamsOf(BeamPart()).empty());
        EXPECT_TRUE(PadPart().GetFillList().empty());
    }
    // The front swing arms go, the straight rear beams stay.
    base.SetType(cKranOutriggerbase::SwingOutFront);
    base.BuildGeometry(0);
    EXPECT_EQ(BeamsOf(BeamPart()).size(), 2u);
}

TEST_F(OutriggerBody, NoSpreadOrNothingToStandOnBuildsTwoEmptyParts)
{
    cOutrigger thin;
    thin.BaseLength = 7.0;
    thin.Thickness = 0.0;
    struct Case { int type; double length; bool thinRecord; };
    const Case cases[] = {{1, -1.0, false}, {0, 7.0, false}, {6, 7.0, false}, {1, 0.0, false},
                          {4, -2.0, false}, {5, 7.0, false}, {5, 7.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.length);
        base.Outriggers.clear();
        if (c.thinRecord)
            base.Outriggers.push_back(thin);
        base.SetType(c.type);
        base.SetLength(c.length);
        base.BuildGeometry(0);
        ASSERT_EQ(base.PartCount(), 2);
        EXPECT_TRUE(BeamPart().GetFillList().empty());
        EXPECT_TRUE(BeamPart().GetWireframeList().empty());
        EXPECT_TRUE(PadPart().GetFillList().empty());
        EXPECT_EQ(base.GetVertexStore()->Count(), 1);
    }
}

TEST_F(OutriggerBody, BuildingSetRecordsOfTheSpreadBuildTwoBeamLegs)
{
    cOutrigger o;
    o.BaseLength = 7.5;
    o.Thickness = 0.2;
    o.WidthFront = 3.5;
    o.WidthBack = 3.2;
    o.LengthLeft1 = 2.0;
    o.LengthLeft2 = 3.0;
    o.LengthRight1 = 1.5;
    o.LengthRight2 = 2.5;
    o.Height1 = 1.2;
    o.Height2 = 0.5;
    o.Middle = 1.0;
    cOutrigger other = o;
    other.BaseLength = 7.13;
    cOutrigger upright = o;
    upright.Middle = 0.0;
    base.Outriggers = {o, other, upright};
    base.SetType(cKranOutriggerbase::BuildingSet);
    base.SetLength(7.50);
    base.BuildGeometry(0);
    const std::vector<Beam> beams = BeamsOf(BeamPart());
    ASSERT_EQ(beams.size(), 16u);  // two records of 7.5, four legs each of two beams
    EXPECT_TRUE(PadPart().GetFillList().empty());
    // Front +z leg: root, knee 1 along the way to the foot, foot.
    const double dx = -1.0, dz = 2.25, len = std::hypot(dx, dz);
    ExpectPoint(beams[0].first, -2.0, 0.9, 1.25);
    ExpectPoint(beams[0].second, -2.0 + dx / len, 1.4, 1.25 + dz / len);
    ExpectPoint(beams[1].first, beams[0].second.x, 1.4, beams[0].second.z);
    ExpectPoint(beams[1].second, -3.0, -0.1, 3.5);
    // Rear -z leg.
    ExpectPoint(beams[7].second, 2.5, -0.1, -3.2);
    // Without a middle the knee stands straight above the root.
    ExpectPoint(beams[8].second, -2.0, 1.4, 1.25);

    base.SetLength(7.125);
    base.BuildGeometry(0);
    EXPECT_TRUE(BeamsOf(BeamPart()).empty());
}

TEST_F(OutriggerBody, FootPlatesAndPadsTakeTheirShapesAndDefaultSize)
{
    base.SetType(cKranOutriggerbase::Straight);
    struct Case { int footType; double footLength; int padsType; double size; };
    const Case cases[] = {{-1, 0.0, 0, 0.6}, {0, 0.0, 0, 0.6}, {1, 0.8, 2, 0.8}, {1, 0.0, 1, 0.6}};
    base.SetPadsDiameter(1.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.footType);
        base.SetFootType(c.footType);
        base.SetFootLength(c.footLength);
        base.SetPadsType(c.padsType);
        base.BuildGeometry(0);
        const bool round = c.footType == 1;
        const std::vector<const cGLPrimitives*> feet = OfClass(BeamPart(), round ? "cGLCylinder" : "cGLCuboid");
        ASSERT_EQ(feet.size(), 4u);
        const cVector3D size = static_cast<const cGLRotationObjects*>(feet[0])->GetSize();
        EXPECT_NEAR(size.x, c.size, 1e-9);
        EXPECT_NEAR(size.z, c.size, 1e-9);
        EXPECT_NEAR(size.y, 0.05, 1e-9);
        // A square plate shows the diagonals of its top.
        // Each beam has five edge-line primitives; a square plate adds the diagonals of its top.
        size_t lines = 0;
        for (const cGLPrimitives* p : BeamPart().GetWireframeList())
            lines += p->GetClassName() == QLatin1String("cGLLines") ? 1 : 0;
        EXPECT_EQ(lines, round ? 4u * 5 : 4u * 7);
        const char* pad = c.padsType == 0 ? "cGLCuboid" : "cGLCylinder";
        ASSERT_EQ(OfClass(PadPart(), pad).size(), 4u);
        if (c.padsType != 0)
            EXPECT_NEAR(static_cast<const cGLRotationObjects*>(OfClass(PadPart(), pad)[0])->GetSize().x, 1.5, 1e-9);
    }
}

TEST_F(OutriggerBody, ImperialBeamsKeepTheirMetricSize)
{
    base.SetType(cKranOutriggerbase::Straight);
    base.BuildGeometry(1);
    const std::vector<Beam> beams = BeamsOf(BeamPart());
    ASSERT_EQ(beams.size(), 4u);
    EXPECT_NEAR(beams[0].first.y, 2.0 - 0.328084, 1e-9);
    // The bottom fans lie a beam's height of 0.3 m below the top.
    const std::vector<const cGLPrimitives*> fans = OfClass(BeamPart(), "cGLTriangleFan");
    EXPECT_NEAR(BeamPart().GetVertexStore()->GetVertex(fans[2]->GetIndices()[0]).y, 2.0 - 0.328084 - 0.984252, 1e-9);
}

class OutriggerBeam : public ::testing::Test
{
protected:
    cPart& Fresh()
    {
        base.Clear();
        return *base.AddPart(QStringLiteral("Beam"), QString(), QString());
    }
    cPropertyList list;
    cKranOutriggerbase base{nullptr, &list};
};

TEST_F(OutriggerBeam, IsAClosedBodyWithRoundEndsFacingOut)
{
    const std::pair<cVector3D, cVector3D> cases[] = {
        {cVector3D(1, 2, 1), cVector3D(1, 2, 4)},  // across the carrier
        {cVector3D(-2, 2, -1), cVector3D(-3.5, 0.5, -3)},  // swung and sloped
        {cVector3D(0, 1, 0), cVector3D(5, 1, 0)},  // along +x
    };
    for (const auto& [a, b] : cases) {
        SCOPED_TRACE(testing::Message() << b.x << " " << b.z);
        base.AddBeam(a, b, Fresh(), 0.25);
        EXPECT_EQ(base.GetVertexStore()->Count() - 1, 40);  // four rings of a centre and nine arc points
        cGLRecorder gl;
        {
            cGLEmitterScope scope(gl);
            base.Render();
        }
        const std::vector<meshtest::Triangle> triangles = meshtest::Triangles(gl);
        EXPECT_NEAR(meshtest::Length(meshtest::TotalArea(triangles)), 0.0, 1e-5);
        EXPECT_TRUE(meshtest::InwardFacing(triangles).empty());
        // Round ends of radius h in plan around a and b.
        double far = 0.0;
        const std::vector<cVector3D>& points = base.GetVertexStore()->GetVertices();
        for (size_t i = 1; i < points.size(); ++i) {
            const cVector3D& p = points[i];
            far = std::max(far, std::min(std::hypot(p.x - a.x, p.z - a.z), std::hypot(p.x - b.x, p.z - b.z)));
        }
        EXPECT_NEAR(far, 0.25, 1e-9);
    }
    for (const double h : {0.0, -0.1}) {
        cPart& part = Fresh();
        base.AddBeam(cVector3D(0, 1, 0), cVector3D(0, 1, 3), part, h);
        EXPECT_TRUE(part.GetFillList().empty());
        EXPECT_EQ(base.GetVertexStore()->Count(), 1);
    }
}

} // namespace
