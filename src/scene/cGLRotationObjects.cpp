/*
 * Derives the centre and size of a box from two corner vertices and hands them with the rotation
 * to the shape drawing. Build has to supply the corners first: until both are valid, centre and
 * size are zero and DrawBody draws nothing.
 */
#include "scene/cGLRotationObjects.h"

#include "scene/cVertex.h"

cGLRotationObjects::cGLRotationObjects(cVertex* vertices) : cGLPrimitives(vertices) {}

void cGLRotationObjects::Build(int from, int to)
{
    AppendIndex(from);
    AppendIndex(to);
}

void cGLRotationObjects::SetRotation(const cVector3D& rotation) { m_rotation = rotation; }
void cGLRotationObjects::SetRotationX(double degrees) { m_rotation.x = degrees; }
void cGLRotationObjects::SetRotationY(double degrees) { m_rotation.y = degrees; }
void cGLRotationObjects::SetRotationZ(double degrees) { m_rotation.z = degrees; }
cVector3D cGLRotationObjects::GetRotation() const { return m_rotation; }
double cGLRotationObjects::GetRotationX() const { return m_rotation.x; }
double cGLRotationObjects::GetRotationY() const { return m_rotation.y; }
double cGLRotationObjects::GetRotationZ() const { return m_rotation.z; }

bool cGLRotationObjects::HasCorners() const
{
    // Guards each use of Point(0) and Point(1) below, both for missing indices and for indices
    // without a vertex.
    return GetIndices().size() >= 2 && IndicesValid();
}

cVector3D cGLRotationObjects::GetCenter() const
{
    if (!HasCorners())
        return {};
    const cVector3D& c0 = Point(0);
    const cVector3D& c1 = Point(1);
    return {(c0.x + c1.x) * 0.5, (c0.y + c1.y) * 0.5, (c0.z + c1.z) * 0.5};
}

cVector3D cGLRotationObjects::GetSize() const
{
    if (!HasCorners())
        return {};
    // Max minus Min makes the corner order irrelevant: x values 5 and 2 give 3 either way.
    return cVector3D::Max(Point(0), Point(1)) - cVector3D::Min(Point(0), Point(1));
}

void cGLRotationObjects::DrawBody(velmarond::SolidShape shape, bool solid) const
{
    if (!HasCorners())
        return;
    velmarond::DrawShapeBody(shape, solid, GetCenter(), GetSize(), GetRotation());
}
