#pragma once
// One OpenGL primitive or small solid body of a part, given only by indices
// into its group's vertex store. A primitive whose indices do not all name
// points of the store draws nothing; a list that is not a whole number of
// steps drops the incomplete last step.
#include "core/cVector3D.h"

#include <GL/gl.h>
#include <QString>
#include <vector>

class cVertex;

class cGLPrimitives
{
public:
    explicit cGLPrimitives(cVertex* vertices);
    virtual ~cGLPrimitives();
    cGLPrimitives(const cGLPrimitives&) = delete;
    cGLPrimitives& operator=(const cGLPrimitives&) = delete;

    void DrawSolid() const;      // DrawImpl(true)
    void DrawWireframe() const;  // DrawImpl(false)
    virtual QString GetClassName() const = 0;

    const std::vector<int>& GetIndices() const;
    void SetIndices(const std::vector<int>& indices);
    cVertex* GetVertexStore() const;

protected:
    virtual void DrawImpl(bool solid) const = 0;

    void AppendIndex(int index);
    // True when the store exists and every index names one of its points.
    bool IndicesValid() const;
    // Point k of the primitive: Vertices[Indices[k]]; check IndicesValid first.
    const cVector3D& Point(int k) const;

    enum class NormalRule
    {
        None,       // no normals
        EachStep,   // normal of the step's first three points before each step
        StripPairs, // before a pair while three more points follow
        FanOnce,    // once before point 0 when there are more than two points
    };
    // One glBegin/glEnd over the indices, step by step.
    void DrawIndexed(GLenum mode, int step, NormalRule rule) const;

private:
    cVertex* m_vertexStore;
    std::vector<int> m_indices;
};
