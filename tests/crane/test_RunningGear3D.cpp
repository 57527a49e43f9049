// Wheels, axles and crawler tracks in 3D: the axle set that draws itself
// through the current quadric, its keys, where axles and wheels stand and
// how big their parts are; the two tracks' bands and plates; nothing for
// running gear without size.
#include <gtest/gtest.h>

#include "MeshTestSupport.h"

#include "core/cPropertyList.h"
#include "crane/undercarriage/cAxle.h"
#include "crane/undercarriage/cAxles.h"
#include "crane/undercarriage/cKranWheelChain.h"
#include "crane/undercarriage/cWheel.h"
#include "scene/cGLEmitterScope.h"
#include "scene/cGLParam.h"
#include "scene/cGLPrimitives.h"
#include "scene/cGLRecorder.h"
#include "scene/cPart.h"
#include "scene/cQuadricRecorder.h"
#include "scene/cVLMObjectList.h"
#include "scene/cVertex.h"

#include <QStringList>
#include <cmath>
#include <iterator>

namespace {

using Q = cQuadricRecorder;
using Facing = IQuadric::Facing;

// Installs a quadric recorder for the scope of a test.
class QuadricScope
{
public:
    // Install returns the quadric that was current until now. Keeping it lets the destructor put
    // it back, so no test leaves its recorder installed for the next one.
    explicit QuadricScope(IQuadric& quadric) : m_previous(IQuadric::Install(&quadric)) {}
    ~QuadricScope() { IQuadric::Install(m_previous); }

private:
    IQuadric* m_previous;
};

void ExpectPoint(const cVector3D& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

// A test fills the chain with Wheels or Crawler, calls Build3D, then Draw, and reads the calls
// back from the recorders. The chassis keys are set in the constructor because Build3D places the
// axles by them.
class RunningGear3D : public ::testing::Test
{
protected:
    // A chassis 8 long, 2.5 wide, its slewing centre 2 ahead of the rear.
    RunningGear3D()
    {
        list.SetDouble(QStringLiteral("Chassis.Length"), 8.0);
        list.SetDouble(QStringLiteral("Chassis.Width"), 2.5);
        list.SetDouble(QStringLiteral("Chassis.RotationCenter"), 2.0);
    }
    void Wheels(const QString& record)
    {
        // split keeps empty items, so a record that ends in a comma yields an empty last one. The
        // third item is the number of axles and the distances follow it.
        const QStringList items = record.split(QLatin1Char(','));
        chain.ReadData(&items);
        chain.SetWheelWidth(1.4);
    }
    void Crawler(double length, double rearEnd, double width, double height, double between)
    {
        chain.SetType(cKranWheelChain::Crawler);
        chain.SetChainLength(length);
        // The rear end fixes where the track lies along x. With 3.0 of a length of 6.0 the track
        // reaches from -3 to 3.
        chain.SetChainAxles(rearEnd);
        chain.SetChainWidth(width);
        chain.SetChainHeight(height);
        chain.SetChainWidthBetween(between);
    }
    // Rendering needs both the emitter and the quadric in place. The scopes end in reverse order,
    // so the former quadric is back before the emitter goes.
    void Draw()
    {
        cGLEmitterScope emitter(gl);
        QuadricScope scope(quadric);
        chain.Render();
    }
    // The cast gives null when the first object is not a cAxles. The first test asserts against
    // that before it uses the pointer.
    cAxles* Axles() const { return dynamic_cast<cAxles*>(chain.GetObjects()->GetItem(0)); }
    // Copies the calls of one kind in the order they were drawn, so an index into the result
    // follows the drawing order: front axle first, and on each axle the wheel at negative z first.
    std::vector<Q::Call> Of(Q::Kind kind) const
    {
        std::vector<Q::Call> calls;
        for (const Q::Call& c : quadric.Calls())
            if (c.kind == kind)
                calls.push_back(c);
        return calls;
    }

    // Order matters here: the chain is given the addresses of view and list, and quadric is
    // constructed on gl, so each must be declared after what it refers to.
    cGLParam view;
    cPropertyList list;
    cKranWheelChain chain{&view, &list};
    cGLRecorder gl;
    cQuadricRecorder quadric{gl};
};

TEST_F(RunningGear3D, AxlesStandAlongTheChassisWithTheirWheelsAtItsSides)
{
    Wheels(QStringLiteral("RA,0,2,1.5,3.0,"));
    chain.Build3D(0);
    ASSERT_EQ(chain.GetObjects()->Count(), 1);
    ASSERT_NE(Axles(), nullptr);
    EXPECT_EQ(Axles()->GetClassName(), QStringLiteral("cAxles"));
    EXPECT_EQ(chain.PartCount(), 0);
    EXPECT_EQ(Axles()->Count(), 2);
    // The keys of the wheel and the axles.
    EXPECT_DOUBLE_EQ(list.GetDouble(QStringLiteral("Axles.wheel.diameter")), 1.4);
    // The width follows from the diameter: 0.3 * 1.4 = 0.42.
    EXPECT_DOUBLE_EQ(list.GetDouble(QStringLiteral("Axles.wheel.width")), 0.42);
    EXPECT_EQ(list.GetInteger(QStringLiteral("Axles.wheel.slices")), 24);
    EXPECT_EQ(list.GetColor(QStringLiteral("Axles.color.wheel.bolds")).GetColor(), 0x808080u);
    EXPECT_EQ(list.GetColor(QStringLiteral("Axles.color.wheel.rimhub")).GetColor(), 0xFFFFFFu);
    // The slewing centre is x = 0 and the front lies at 2 - 8 = -6. The distances add up from
    // there: -6 + 1.5 = -4.5, then -4.5 + 3.0 = -1.5.
    EXPECT_DOUBLE_EQ(list.GetDouble(QStringLiteral("Axles.axle.0.position")), -4.5);
    EXPECT_DOUBLE_EQ(list.GetDouble(QStringLiteral("Axles.axle.1.position")), -1.5);
    EXPECT_DOUBLE_EQ(list.GetDouble(QStringLiteral("Axles.axle.1.wheeldistance")), 2.5);
    EXPECT_EQ(list.GetInteger(QStringLiteral("Axles.axle.1.doublewheel")), 0);

    Draw();
    EXPECT_TRUE(gl.Balanced());
    // Per axle: hub sphere, shaft, and two wheels of 15 cylinders and 19 discs.
    const std::vector<Q::Call> spheres = Of(Q::CallSphere);
    ASSERT_EQ(spheres.size(), 2u);
    ExpectPoint(spheres[0].origin, -4.5, 0.7, 0.0);  // wheel centres 0.7 above the ground
    ExpectPoint(spheres[1].origin, -1.5, 0.7, 0.0);
    EXPECT_NEAR(spheres[0].args[0], 0.21, 1e-12);
    // A wheel's 15 cylinders are 5 of its body and 10 of its bolts; its 19 discs are 9 and 10. The
    // extra one per axle is the shaft.
    EXPECT_EQ(Of(Q::CallCylinder).size(), 2u * (1 + 2 * 15));
    EXPECT_EQ(Of(Q::CallDisk).size(), 2u * 2 * 19);
    // The tyres: their outer faces at the chassis' sides, their axes inward.
    std::vector<Q::Call> tyres;
    // Only the tread has the full wheel radius of 0.7, so the radius alone picks out the tyres.
    for (const Q::Call& c : Of(Q::CallCylinder))
        if (std::abs(c.args[0] - 0.7) < 1e-12)
            tyres.push_back(c);
    ASSERT_EQ(tyres.size(), 4u);  // front axle's two, then the rear axle's
    // Half the chassis width of 2.5 gives 1.25. The axis points to the middle, so this tyre fills
    // z from -1.25 to -0.83.
    ExpectPoint(tyres[0].origin, -4.5, 0.7, -1.25);
    ExpectPoint(tyres[0].axis, 0.0, 0.0, 1.0);
    ExpectPoint(tyres[1].origin, -4.5, 0.7, 1.25);
    ExpectPoint(tyres[1].axis, 0.0, 0.0, -1.0);
    EXPECT_NEAR(tyres[0].args[2], 0.42, 1e-12);
    EXPECT_EQ(tyres[0].color.GetColor(), 0x000000u);
}

TEST_F(RunningGear3D, AWheelOfDiameterOnePointFourHasItsPartsInProportion)
{
    Wheels(QStringLiteral("RA,0,1,2.0,"));
    chain.Build3D(0);
    Draw();
    const std::vector<Q::Call>& calls = quadric.Calls();
    ASSERT_GE(calls.size(), 3u);
    // Sphere, shaft, then the first wheel: tread and outer side wall.
    EXPECT_EQ(calls[1].kind, Q::CallCylinder);
    EXPECT_NEAR(calls[1].args[0], 0.105, 1e-12);  // the axle
    // The shaft ends 0.126 inside each chassis side, which is 0.3 of the wheel width of 0.42. That
    // leaves a length of 2.248.
    EXPECT_NEAR(calls[1].args[2], 2.5 - 2 * 0.126, 1e-12);
    ExpectPoint(calls[1].origin, -4.0, 0.7, -1.25 + 0.126);
    struct Body { Q::Kind kind; double a; double b; double z; Facing facing; };
    // Radii (cylinder: radius and length; disc: inner and outer radius) and
    // the z in the wheel's frame, its outer face at 0.
    const Body wheel[] = {
        {Q::CallCylinder, 0.7, 0.42, 0, Facing::Outside},  {Q::CallDisk, 0.35, 0.7, 0, Facing::Inside},
        {Q::CallDisk, 0.35, 0.7, 0.42, Facing::Outside},   {Q::CallDisk, 0.28, 0.3325, 0.42, Facing::Outside},
        {Q::CallDisk, 0.28, 0.3325, 0, Facing::Inside},    {Q::CallCylinder, 0.28, 0.42, 0, Facing::Inside},
        {Q::CallCylinder, 0.35, 0.46, -0.02, Facing::Outside}, {Q::CallDisk, 0.3325, 0.35, -0.02, Facing::Inside},
        {Q::CallCylinder, 0.3325, 0.46, -0.02, Facing::Inside}, {Q::CallDisk, 0.3325, 0.35, 0.44, Facing::Outside},
        {Q::CallDisk, 0.0, 0.14, 0, Facing::Inside},       {Q::CallCylinder, 0.14, 0.126, 0, Facing::Outside},
        {Q::CallDisk, 0.0, 0.14, 0.126, Facing::Outside},  {Q::CallDisk, 0.14, 0.28, 0.106, Facing::Inside},
    };
    // The first two calls are the sphere and the shaft, so the wheel's bodies start at index 2.
    // The table must keep the drawing order.
    for (size_t i = 0; i < std::size(wheel); ++i) {
        SCOPED_TRACE(i);
        const Q::Call& c = calls[2 + i];
        const Body& w = wheel[i];
        EXPECT_EQ(c.kind, w.kind);
        EXPECT_NEAR(c.args[0], w.a, 1e-12);
        // The second number sits in a different place for each kind: a disc's outer radius is
        // args[1], a cylinder's length args[2].
        EXPECT_NEAR(w.kind == Q::CallDisk ? c.args[1] : c.args[2], w.b, 1e-12);
        ExpectPoint(c.origin, -4.0, 0.7, -1.25 + w.z);
        EXPECT_EQ(c.facing, w.facing);
    }
    // The ten bolts on a circle of 0.21 about the wheel's axis, on the
    // wheel disc.
    for (int bolt = 0; bolt < 10; ++bolt) {
        // Each bolt takes two calls, the disc first. After 2 calls for the axle and 14 for the
        // wheel, the bolts' discs stand at 16, 18 and so on up to 34.
        const Q::Call& disc = calls[2 + std::size(wheel) + 2 * bolt];
        EXPECT_EQ(disc.slices, 6);
        EXPECT_NEAR(std::hypot(disc.origin.x + 4.0, disc.origin.y - 0.7), 0.21, 1e-9);
        // The wheel disc lies at 0.106 in the wheel's frame, so the bolt heads stand 0.02 proud of
        // it towards the outside.
        EXPECT_NEAR(disc.origin.z, -1.25 + 0.086, 1e-9);
        EXPECT_EQ(disc.color.GetColor(), 0x808080u);
    }
}

TEST_F(RunningGear3D, AMissingDistanceKeepsTheAxleAtTheOneBeforeAndAHiddenWheelLeavesTheAxle)
{
    // Three axles but only two distances: the third adds nothing to -4.5 + 3.0 and stays at -1.5.
    Wheels(QStringLiteral("RA,0,3,1.5,3.0"));
    chain.Build3D(0);
    ASSERT_EQ(Axles()->Count(), 3);
    EXPECT_DOUBLE_EQ(Axles()->GetAxle(2)->GetPosition(), -1.5);
    // Set after Build3D and before Draw: the axles read this key when they draw, so hiding the
    // wheels takes no rebuild.
    list.SetInteger(QStringLiteral("Axles.wheel.type"), 1);
    Draw();
    EXPECT_EQ(Of(Q::CallSphere).size(), 3u);
    EXPECT_EQ(Of(Q::CallCylinder).size(), 3u);  // the shafts
    EXPECT_TRUE(Of(Q::CallDisk).empty());
}

TEST_F(RunningGear3D, TwinTyresStandInwardOfTheOuterOnes)
{
    Wheels(QStringLiteral("RA,0,1,2.0,"));
    chain.Build3D(0);
    Axles()->GetAxle(0)->SetDoubleWheel(true);
    Draw();
    std::vector<double> treads;
    for (const Q::Call& c : Of(Q::CallCylinder))
        if (std::abs(c.args[0] - 0.7) < 1e-12)
            treads.push_back(c.origin.z);
    ASSERT_EQ(treads.size(), 4u);
    EXPECT_NEAR(treads[0], -1.25, 1e-9);
    // The twin is set in by 1.2 wheel widths, 0.504. The outer tyre ends at -0.83 and the twin
    // starts at -0.746, which leaves a gap of 0.084.
    EXPECT_NEAR(treads[1], -1.25 + 1.2 * 0.42, 1e-9);
    EXPECT_NEAR(treads[2], 1.25, 1e-9);
    EXPECT_NEAR(treads[3], 1.25 - 1.2 * 0.42, 1e-9);
}

TEST_F(RunningGear3D, CrawlerTracksHaveTheirRunsBetweenTheRoundEnds)
{
    Crawler(6.0, 3.0, 0.8, 1.0, 3.0);
    chain.Build3D(0);
    ASSERT_EQ(chain.PartCount(), 2);
    // Tracks are parts with vertices in the chain's store, whereas axles are an object in its list
    // and leave the part count at 0.
    EXPECT_TRUE(chain.GetObjects()->Count() == 0);
    cPart& band = *chain.GetPart(0);
    cPart& plate = *chain.GetPart(1);
    EXPECT_EQ(band.GetName(), QStringLiteral("Chain"));
    EXPECT_EQ(band.GetFillColorKey(), QStringLiteral("WheelChain.Chain.Color"));
    EXPECT_EQ(band.GetWireframeColorKey(), QStringLiteral("WheelChain.Chain.Color"));
    EXPECT_EQ(plate.GetName(), QStringLiteral("Chain"));
    EXPECT_EQ(plate.GetFillColorKey(), QStringLiteral("WheelChain.Chain.Center.Color"));
    // Per track: two runs and three strips at each end; a plate and two fans.
    EXPECT_TRUE(band.GetFillList().empty());
    // Two tracks of 2 runs and 2 * 3 end strips make 16; two tracks of one plate and two fans make
    // 6.
    EXPECT_EQ(band.GetWireframeList().size(), 16u);
    EXPECT_EQ(plate.GetFillList().size(), 6u);
    EXPECT_TRUE(plate.GetWireframeList().empty());

    double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9, zMin = 1e9, zMax = -1e9, inner = 1e9;
    const std::vector<cVector3D>& points = chain.GetVertexStore()->GetVertices();
    // Starts at 1 because the store holds an entry at index 0 even when nothing is built; it is no
    // corner of a track.
    for (size_t i = 1; i < points.size(); ++i) {
        const cVector3D& p = points[i];
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
        zMin = std::min(zMin, p.z), zMax = std::max(zMax, p.z);
        inner = std::min(inner, std::abs(p.z));
    }
    EXPECT_NEAR(xMin, -3.0, 1e-9);  // end centres at -2.5 and 2.5, radius 0.5
    EXPECT_NEAR(xMax, 3.0, 1e-9);
    EXPECT_NEAR(yMin, 0.0, 1e-9);
    EXPECT_NEAR(yMax, 1.0, 1e-9);
    // Half the 3.0 between the tracks puts the inner faces at 1.5, and the width of 0.8 puts the
    // outer ones at 2.3.
    EXPECT_NEAR(zMax, 2.3, 1e-9);
    EXPECT_NEAR(zMin, -2.3, 1e-9);
    EXPECT_NEAR(inner, 1.5, 1e-9);

    // The grey plates face out of the crane, on both sides.
    Draw();
    // Drops what the whole chain drew, so that the triangles below come from the plate alone.
    gl.Reset();
    {
        cGLEmitterScope emitter(gl);
        plate.Draw();
    }
    const std::vector<meshtest::Triangle> triangles = meshtest::Triangles(gl);
    ASSERT_FALSE(triangles.empty());
    for (const meshtest::Triangle& t : triangles) {
        EXPECT_NEAR(std::abs(t.a.z), 2.3 - 0.08, 1e-6);  // drawn in single precision
        // A positive product means that the normal points to the side the plate is on, whether z
        // is 2.22 or -2.22.
        EXPECT_GT(meshtest::AreaNormal(t).z * t.a.z, 0.0);
    }
}

TEST_F(RunningGear3D, WithoutEdgesOnlyThePlatesShow)
{
    Crawler(6.0, 3.0, 0.8, 1.0, 3.0);
    // A colour that marks the band's vertices, so they can be told from the plates' in the
    // recording.
    list.SetColor(QStringLiteral("WheelChain.Chain.Color"), 0x000001);
    chain.Build3D(0);
    for (const int mode : {cGLParam::ModeSolid, cGLParam::ModeSolidAndWireframe}) {
        SCOPED_TRACE(mode);
        // The mode acts at drawing time, so one build serves both passes; only the recording is
        // reset between them.
        view.SetDrawMode(mode);
        gl.Reset();
        Draw();
        int band = 0;
        for (const cGLRecorder::Call& c : gl.Calls())
            band += c.kind == cGLRecorder::CallVertex && c.color.GetColor() == 0x000001u ? 1 : 0;
        EXPECT_EQ(band > 0, mode == cGLParam::ModeSolidAndWireframe);
    }
}

TEST_F(RunningGear3D, ImperialTracksKeepTheirMetricBandThickness)
{
    Crawler(20.0, 10.0, 2.6, 3.3, 10.0);
    chain.Build3D(1);
    const cPart& plate = *chain.GetPart(1);
    const cVertex& v = *chain.GetVertexStore();
    // The outer face is at 10 / 2 + 2.6 = 7.6 feet. The plate lies 0.08 m inside it, and 0.08 *
    // 3.28084 = 0.2624672 feet.
    EXPECT_NEAR(v.GetVertex(plate.GetFillList()[0]->GetIndices()[0]).z, 7.6 - 0.2624672, 1e-9);
}

TEST_F(RunningGear3D, RunningGearWithoutSizeBuildsNothing)
{
    struct Case { const char* name; int type; double length; double width; double height; int axles; double wheel; };
    // A height of 0.16 is just twice the band's 0.08, which leaves no room for a plate. A length
    // of 0.9 cannot hold two round ends of radius 0.5.
    const Case cases[] = {
        {"no running gear", -1, 6, 0.8, 1, 2, 1.4}, {"unknown type", 2, 6, 0.8, 1, 2, 1.4},
        {"no axles", 0, 6, 0.8, 1, 0, 1.4},         {"no wheel diameter", 0, 6, 0.8, 1, 2, 0.0},
        {"flat track", 1, 6, 0.8, 0.0, 0, 0},       {"track thinner than its band", 1, 6, 0.8, 0.16, 0, 0},
        {"track without width", 1, 6, 0.0, 1, 0, 0}, {"track shorter than high", 1, 0.9, 0.8, 1, 0, 0},
        {"negative length", 1, -6, 0.8, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Crawler(c.length, 3.0, c.width, c.height, 3.0);
        // Must follow Crawler, which sets the type itself and would overwrite the case's.
        chain.SetType(c.type);
        chain.SetAxlesCount(c.axles);
        chain.SetWheelWidth(c.wheel);
        chain.Build3D(0);
        EXPECT_EQ(chain.GetObjects()->Count(), 0);
        // The one vertex left is the entry at index 0 that the store has without any geometry.
        EXPECT_EQ(chain.GetVertexStore()->Count(), 1);
        // Parts may exist here, but none of them may hold anything to draw.
        for (int i = 0; i < chain.PartCount(); ++i)
            EXPECT_TRUE(chain.GetPart(i)->GetFillList().empty() && chain.GetPart(i)->GetWireframeList().empty());
    }
}

} // namespace
