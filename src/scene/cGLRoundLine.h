#pragma once
#include "scene/cGLPrimitives.h"

// A tube between two vertices (from, to) with flat or round ends.
class cGLRoundLine : public cGLPrimitives
{
public:
    using cGLPrimitives::cGLPrimitives;
    QString GetClassName() const override;

    void Set(int a, int b, double radius, bool roundEnds, int segments);
    double GetRadius() const;
    bool GetRoundEnds() const;
    int GetSegments() const;

protected:
    // Solid: side and end discs or spheres; wireframe: lines along the tube
    // and rim rings or wire spheres.
    void DrawImpl(bool solid) const override;

private:
    double m_radius = 0.0;
    bool m_roundEnds = false;
    int m_segments = 0;
};
