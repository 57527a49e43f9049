/*
 * Draws the two-point solids of an object list as bodies in the 3D view. DrawSolidBodies walks the
 * list in order, and DrawSolid picks the body routine by the object's type, with the object's own
 * corners, fill colour and turn about y. The edge colour is shared by the whole list. The sphere
 * goes through DrawEllipsoid, which shapes a unit sphere with the matrix of the current emitter
 * and restores that matrix afterwards.
 */
#include "site/SolidBodies3D.h"

#include "scene/Glfunctions.h"
#include "scene/cGLEmitter.h"
#include "site/ObjectKinds.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"

namespace velmarond {

namespace {

constexpr int kTubeSides = 8;

bool DrawsFaces(int mode) { return mode == 1 || mode == 2; }
bool DrawsEdges(int mode) { return mode == 0 || mode == 2; }

void DrawSolid(cObject3D_TwoPoint& solid, int mode, const cColor& edge)
{
    const cVector3D p1 = solid.GetP1();
    const cVector3D p2 = solid.GetP2();
    const cVector3D rotation(0.0, solid.GetRotationY(), 0.0);
    const cColor& fill = *solid.GetFillColorRef();
    switch (solid.GetType()) {
    case otCuboid: DrawCuboid(mode, fill, edge, p1, p2, rotation); return;
    case otPyramid: DrawPyramid(mode, fill, edge, p1, p2, rotation); return;
    case otCylinder: DrawCylinder(mode, fill, edge, p1, p2, rotation); return;
    case otSphere: DrawEllipsoid(mode, fill, edge, p1, p2, rotation); return;
    case otSaddleRoof: DrawSaddleRoof(mode, fill, edge, p1, p2, rotation); return;
    case otTank: DrawTank(mode, fill, edge, p1, p2, rotation); return;
    case otCone: DrawCone(mode, fill, edge, p1, p2, rotation); return;
    case otPentRoof: DrawPentRoof(mode, fill, edge, p1, p2, rotation); return;
    case otLine3D:
        DrawLine3D(mode, fill, edge, p1, p2, solid.GetLineWidth() * 0.5, true, kTubeSides);
        return;
    // A 3D type without a case here draws nothing and raises no error, so a new kind of solid
    // needs its own case.
    default: return;
    }
}

} // namespace

void DrawSolidBodies(const cObjectList& list, int drawMode)
{
    const cColor edge(clBlack);
    for (int i = 0; i < list.Count(); ++i) {
        cBaseObject* object = list.GetObject(i);
        auto* solid = dynamic_cast<cObject3D_TwoPoint*>(object);
        // The cast gives null for other kinds of object, which are passed over; Is3D then sorts
        // out the flat two-point ones.
        if (solid && solid->Is3D())
            DrawSolid(*solid, drawMode, edge);
    }
}

void DrawEllipsoid(int drawMode, const cColor& fill, const cColor& edge, const cVector3D& p1,
                   const cVector3D& p2, const cVector3D& rotation)
{
    // A mode that shows neither faces nor edges leaves before the matrix is touched.
    if (!DrawsFaces(drawMode) && !DrawsEdges(drawMode))
        return;
    cGLEmitter& gl = cGLEmitter::Current();
    // Max minus Min keeps the size from going negative whichever corner is p1, so the scale below
    // never mirrors the sphere.
    const cVector3D size = cVector3D::Max(p1, p2) - cVector3D::Min(p1, p2);
    gl.PushMatrix();
    // Scaling comes last in the calls and so acts first on the sphere, then the turns, then the
    // move. With p1.x = 2 and p2.x = 6 the scale is 2 and the centre 4, so unturned the body spans
    // 2 to 6.
    gl.Translate((p1.x + p2.x) * 0.5, (p1.y + p2.y) * 0.5, (p1.z + p2.z) * 0.5);
    gl.Rotate(rotation.x, 1, 0, 0);
    gl.Rotate(rotation.y, 0, 1, 0);
    gl.Rotate(rotation.z, 0, 0, 1);
    gl.Scale(size.x * 0.5, size.y * 0.5, size.z * 0.5);
    const cVector3D origin(0.0, 0.0, 0.0);
    if (DrawsFaces(drawMode)) {
        gl.Color(fill);
        DrawSphere(origin, 1.0, ShapeRimPoints);
    }
    if (DrawsEdges(drawMode)) {
        gl.Color(edge);
        DrawSphereWire(origin, 1.0, ShapeRimPoints);
    }
    gl.PopMatrix();
}

} // namespace velmarond
