#pragma once
// The vertex store shared by all parts of one part group. Entry 0 is a
// placeholder (0, 0, 0); real points start at index 1. Indices stay valid
// until the next Clear.
#include "core/cVector3D.h"

#include <vector>

class cVertex
{
public:
    cVertex();

    // Empties the store and puts the placeholder back.
    void Clear();
    // Appends the point and returns its index.
    int AddVertex(const cVector3D& p);
    int AddVertex(const double& x, const double& y, const double& z);

    int Count() const;
    // Drops the points from index `count` on; the placeholder stays.
    void DropFrom(int count);
    bool IsValid(int index) const;
    // The point at index; the placeholder for an index outside the store.
    const cVector3D& GetVertex(int index) const;
    const std::vector<cVector3D>& GetVertices() const;

private:
    std::vector<cVector3D> m_vertices;
};
