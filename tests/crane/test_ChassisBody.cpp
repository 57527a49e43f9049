// The chassis body of the 3D view: counts of its vertices, faces and edge
// loops by type, a closed surface facing out, and nothing for a chassis
// without width or length.
#include <gtest/gtest.h>

#include "CraneTestSupport.h"
#include "MeshTestSupport.h"

#include "core/cPropertyList.h"
#include "crane/undercarriage/cKranChassis.h"
#include "scene/cGLEmitterScope.h"
#include "scene/cGLPrimitives.h"
#include "scene/cGLRecorder.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <algorithm>

namespace {

class ChassisBody : public ::testing::Test
{
protected:
    // A carrier 10 long with the slewing centre 4 ahead of its rear end;
    // boxes have their deck at the full height, as the record reader leaves
    // it for them.
    void Shape(int type)
    {
        chassis.SetType(type);
        chassis.SetLength(10.0);
        chassis.SetWidth(2.5);
        chassis.SetHeight(3.0);
        const bool box = type == cKranChassis::Box || type == cKranChassis::CrawlerBox;
        chassis.SetHeightBetween(box ? 3.0 : 2.0);
        chassis.SetGroundClearance(0.5);
        chassis.SetLengthBetween(3.0);
        chassis.SetLengthFront(1.0);
        chassis.SetLengthBack(1.5);
        chassis.SetDriverCabDepth(1.0);
        chassis.SetRotationCenter(4.0);
    }
    cPart* Part() const { return chassis.GetPart(0); }
    int Vertices() const { return chassis.GetVertexStore()->Count() - 1; }  // without the placeholder

    cPropertyList list;
    cKranChassis chassis{nullptr, &list};
};

TEST_F(ChassisBody, EachTypeHasItsVerticesFacesAndEdgeLoops)
{
    struct Case { int type; int vertices; int faces; int loops; int triangles; };
    const Case cases[] = {{4, 12, 10, 6, 0}, {1, 24, 20, 12, 0}, {3, 24, 20, 12, 0},
                          {0, 30, 27, 15, 2}, {2, 32, 27, 14, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Shape(c.type);
        chassis.BuildGeometry(0);
        chassis.BuildGeometry(0);  // a rebuild starts afresh
        ASSERT_EQ(chassis.PartCount(), 1);
        EXPECT_EQ(Part()->GetName(), QStringLiteral("Chassis"));
        EXPECT_EQ(Part()->GetFillColorKey(), QStringLiteral("Chassis.Color.Fill"));
        EXPECT_EQ(Part()->GetWireframeColorKey(), QStringLiteral("Color.Wireframe"));
        EXPECT_EQ(Vertices(), c.vertices);
        EXPECT_EQ(static_cast<int>(Part()->GetFillList().size()), c.faces);
        EXPECT_EQ(static_cast<int>(Part()->GetWireframeList().size()), c.loops);
        int triangles = 0;
        for (const cGLPrimitives* face : Part()->GetFillList())
            triangles += face->GetClassName() == QStringLiteral("cGLTriangles") ? 1 : 0;
        EXPECT_EQ(triangles, c.triangles);
        for (const cGLPrimitives* loop : Part()->GetWireframeList())
            EXPECT_EQ(loop->GetClassName(), QStringLiteral("cGLLineLoop"));
    }
}

TEST_F(ChassisBody, EveryTypeIsAClosedBodyFacingOutWithinItsOutline)
{
    for (int type = 0; type <= 4; ++type) {
        SCOPED_TRACE(type);
        Shape(type);
        chassis.BuildGeometry(0);
        cGLRecorder gl;
        {
            cGLEmitterScope scope(gl);
            chassis.Render();
        }
        const std::vector<meshtest::Triangle> triangles = meshtest::Triangles(gl);
        ASSERT_FALSE(triangles.empty());
        const cVector3D area = meshtest::TotalArea(triangles);
        EXPECT_NEAR(meshtest::Length(area), 0.0, 1e-4);
        EXPECT_TRUE(meshtest::InwardFacing(triangles).empty())
            << meshtest::InwardFacing(triangles).size() << " triangles face inward";
        // Front end at -6, rear end at the slewing centre's 4 behind it.
        double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9, zMax = -1e9, zMin = 1e9;
        for (const cVector3D& p : chassis.GetVertexStore()->GetVertices()) {
            if (&p == &chassis.GetVertexStore()->GetVertices().front())
                continue;
            xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
            zMin = std::min(zMin, p.z), zMax = std::max(zMax, p.z);
        }
        EXPECT_DOUBLE_EQ(xMin, -6.0);
        EXPECT_DOUBLE_EQ(xMax, 4.0);
        EXPECT_DOUBLE_EQ(yMin, 0.5);
        EXPECT_DOUBLE_EQ(yMax, 3.0);
        EXPECT_DOUBLE_EQ(zMin, -1.25);
        EXPECT_DOUBLE_EQ(zMax, 1.25);
    }
}

TEST_F(ChassisBody, NoShapeLeavesTheOnePartEmpty)
{
    struct Case { int type; double width; double length; };
    const Case cases[] = {{-1, 2.5, 10.0}, {5, 2.5, 10.0}, {1, 0.0, 10.0}, {0, -2.0, 10.0},
                          {2, 2.5, 0.0},   {4, 2.5, -3.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.width << " " << c.length);
        Shape(c.type);
        chassis.SetWidth(c.width);
        chassis.SetLength(c.length);
        chassis.BuildGeometry(0);
        ASSERT_EQ(chassis.PartCount(), 1);
        EXPECT_EQ(Part()->GetName(), QStringLiteral("Chassis"));
        EXPECT_EQ(Vertices(), 0);
        EXPECT_TRUE(Part()->GetFillList().empty());
        EXPECT_TRUE(Part()->GetWireframeList().empty());
    }
}

TEST_F(ChassisBody, ImperialFramesAndBevelsKeepTheirMetricSize)
{
    Shape(cKranChassis::Box);
    chassis.BuildGeometry(1);
    // A2, the foot of the recess frame, lies one frame behind the front end.
    EXPECT_NEAR(chassis.GetVertexStore()->GetVertex(3).x, -6.0 + 0.328084, 1e-9);
    Shape(cKranChassis::Stepped);
    chassis.BuildGeometry(1);
    // A0, the top of the bevel.
    EXPECT_NEAR(chassis.GetVertexStore()->GetVertex(1).x, -6.0 + 1.312336, 1e-9);
}

TEST_F(ChassisBody, ACabAsDeepAsTheChassisReachesTheFarSide)
{
    Shape(cKranChassis::DriverCab);
    chassis.SetDriverCabDepth(2.5);
    chassis.BuildGeometry(0);
    // D0 to D3 follow A0..A11, C0..C3 and B0..B11.
    for (int d = 0; d < 4; ++d)
        EXPECT_DOUBLE_EQ(chassis.GetVertexStore()->GetVertex(1 + 12 + 4 + 12 + d).z, -1.25);
}

} // namespace
