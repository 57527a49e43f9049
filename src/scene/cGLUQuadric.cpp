#include "scene/cGLUQuadric.h"

#include <GL/glu.h>

namespace {
int g_created = 0;
}

cGLUQuadric::cGLUQuadric() : m_quadric(gluNewQuadric())
{
    if (m_quadric == nullptr)
        return;
    ++g_created;
    gluQuadricNormals(m_quadric, GLU_SMOOTH);
    gluQuadricTexture(m_quadric, GL_TRUE);
}

cGLUQuadric::~cGLUQuadric()
{
    if (m_quadric != nullptr)
        gluDeleteQuadric(m_quadric);
}

bool cGLUQuadric::Orient(Facing facing)
{
    if (m_quadric == nullptr)
        return false;
    gluQuadricOrientation(m_quadric, facing == Facing::Inside ? GLU_INSIDE : GLU_OUTSIDE);
    return true;
}

void cGLUQuadric::Cylinder(double baseRadius, double topRadius, double height, int slices, int stacks,
                           Facing facing)
{
    if (Orient(facing))
        gluCylinder(m_quadric, baseRadius, topRadius, height, slices, stacks);
}

void cGLUQuadric::Disk(double innerRadius, double outerRadius, int slices, int loops, Facing facing)
{
    if (Orient(facing))
        gluDisk(m_quadric, innerRadius, outerRadius, slices, loops);
}

void cGLUQuadric::Sphere(double radius, int slices, int stacks)
{
    if (Orient(Facing::Outside))
        gluSphere(m_quadric, radius, slices, stacks);
}

int cGLUQuadric::CreatedCount()
{
    return g_created;
}
