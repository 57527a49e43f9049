/*
 * Holds points addressed by index, with a placeholder at 0 that gives GetVertex something to
 * return for a bad index.
 */
#include "scene/cVertex.h"

#include <cstddef>

cVertex::cVertex()
{
    Clear();
}

void cVertex::DropFrom(int count)
{
    // A count below 1 would remove the placeholder and is ignored. With five entries, DropFrom(3)
    // keeps indices 0 to 2.
    if (count >= 1 && count < Count())
        m_vertices.resize(static_cast<size_t>(count));
}

void cVertex::Clear()
{
    m_vertices.clear();  // keeps the capacity for the rebuild
    m_vertices.emplace_back(0.0, 0.0, 0.0);
}

int cVertex::AddVertex(const cVector3D& p)
{
    m_vertices.push_back(p);
    return Count() - 1;
}

int cVertex::AddVertex(const double& x, const double& y, const double& z)
{
    return AddVertex(cVector3D(x, y, z));
}

int cVertex::Count() const
{
    return static_cast<int>(m_vertices.size());
}

bool cVertex::IsValid(int index) const
{
    return index >= 0 && index < Count();
}

// The reference may dangle after the next AddVertex, which can reallocate the vector.
const cVector3D& cVertex::GetVertex(int index) const
{
    return IsValid(index) ? m_vertices[static_cast<std::size_t>(index)] : m_vertices.front();
}

const std::vector<cVector3D>& cVertex::GetVertices() const
{
    return m_vertices;
}
