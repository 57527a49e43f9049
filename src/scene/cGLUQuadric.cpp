/*
 * Draws cylinders, discs and spheres through one GLU quadric, with a list cache for each distinct
 * shape. A draw call first sets the orientation on the quadric, then DrawShape finds the cache by
 * key and passes it the GLU call. That order matters, because GLU builds the geometry with the
 * orientation in force at that moment; facing is part of the key for the same reason.
 */
#include "scene/cGLUQuadric.h"

#include "scene/cGLListCache.h"

#include <GL/glu.h>

namespace {
// Counts successful creations and is not lowered when a quadric is deleted.
int g_created = 0;
// More shapes than any plan's wheels have: the lists start afresh.
constexpr std::size_t kMaxShapes = 256;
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
    m_shapes.clear();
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

void cGLUQuadric::DrawShape(const ShapeKey& key, const std::function<void()>& draw)
{
    if (!cGLListCache::Caching()) {
        draw();
        return;
    }
    auto found = m_shapes.find(key);
    if (found == m_shapes.end()) {
        // Reached only by a shape not yet in the map: the 257th distinct key drops the other 256,
        // which get new caches when next drawn.
        if (m_shapes.size() >= kMaxShapes)
            m_shapes.clear();
        found = m_shapes.emplace(key, std::make_unique<cGLListCache>()).first;
    }
    found->second->Draw(draw);
}

void cGLUQuadric::Cylinder(double baseRadius, double topRadius, double height, int slices, int stacks,
                           Facing facing)
{
    if (!Orient(facing))
        return;
    // The leading 0, 1 or 2 keeps cylinders, discs and spheres of equal measures apart.
    DrawShape({0, baseRadius, topRadius, height, slices, stacks, static_cast<int>(facing)},
              [&] { gluCylinder(m_quadric, baseRadius, topRadius, height, slices, stacks); });
}

void cGLUQuadric::Disk(double innerRadius, double outerRadius, int slices, int loops, Facing facing)
{
    if (!Orient(facing))
        return;
    DrawShape({1, innerRadius, outerRadius, 0.0, slices, loops, static_cast<int>(facing)},
              [&] { gluDisk(m_quadric, innerRadius, outerRadius, slices, loops); });
}

void cGLUQuadric::Sphere(double radius, int slices, int stacks)
{
    if (!Orient(Facing::Outside))
        return;
    DrawShape({2, radius, 0.0, 0.0, slices, stacks, 0},
              [&] { gluSphere(m_quadric, radius, slices, stacks); });
}

int cGLUQuadric::CreatedCount()
{
    return g_created;
}
