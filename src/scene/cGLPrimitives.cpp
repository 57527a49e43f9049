/*
 * Draws a primitive by looking up its indices in a vertex store it does not own, with one loop for
 * its subclasses to share. They choose the GL mode, step and normal rule and call DrawIndexed,
 * which checks the indices first, as Point does not.
 */
#include "scene/cGLPrimitives.h"

#include "scene/Glfunctions.h"
#include "scene/cGLEmitter.h"
#include "scene/cVertex.h"

#include <algorithm>
#include <cstddef>

cGLPrimitives::cGLPrimitives(cVertex* vertices) : m_vertexStore(vertices) {}

cGLPrimitives::~cGLPrimitives() = default;

void cGLPrimitives::DrawSolid() const
{
    DrawImpl(true);
}

void cGLPrimitives::DrawWireframe() const
{
    DrawImpl(false);
}

const std::vector<int>& cGLPrimitives::GetIndices() const
{
    return m_indices;
}

void cGLPrimitives::SetIndices(const std::vector<int>& indices)
{
    m_indices = indices;
}

cVertex* cGLPrimitives::GetVertexStore() const
{
    return m_vertexStore;
}

void cGLPrimitives::AppendIndex(int index)
{
    m_indices.push_back(index);
}

bool cGLPrimitives::IndicesValid() const
{
    if (m_vertexStore == nullptr)
        return false;
    // An empty index list counts as valid and gives an empty Begin and End.
    return std::all_of(m_indices.begin(), m_indices.end(),
                       [this](int index) { return m_vertexStore->IsValid(index); });
}

const cVector3D& cGLPrimitives::Point(int k) const
{
    return m_vertexStore->GetVertex(m_indices[static_cast<std::size_t>(k)]);
}

void cGLPrimitives::DrawIndexed(GLenum mode, int step, NormalRule rule) const
{
    if (!IndicesValid())
        return;  // a stale or foreign index would draw a point from nowhere
    // With step 3 and 7 indices, end is 6; a strip of 5 in steps of 2 keeps all 5.
    const int count = static_cast<int>(m_indices.size());
    // A strip may end on a single point; the other lists draw whole steps only.
    const int end = rule == NormalRule::StripPairs ? count : count - count % step;
    cGLEmitter& gl = cGLEmitter::Current();
    gl.Begin(mode);
    for (int i = 0; i < end; i += step) {
        // A strip of 6 sets normals at 0 and 2; the last pair at 4 keeps the previous one, as
        // Point(i + 2) would run past the end.
        const bool normal = (rule == NormalRule::EachStep)
                            || (rule == NormalRule::StripPairs && count > i + 3)
                            || (rule == NormalRule::FanOnce && i == 0 && count > 2);
        if (normal)
            glNormal(Point(i), Point(i + 1), Point(i + 2));
        for (int k = i; k < std::min(i + step, end); ++k)
            glVertex(Point(k));
    }
    gl.End();
}
