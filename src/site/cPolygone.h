#pragma once
// An open chain of points in one view. The user draws it point by point, so
// the first two vertices of a plain first click coincide.
#include "core/cVector2D.h"
#include "site/cBaseObject.h"

#include <vector>

class cPolygone : public cBaseObject
{
public:
    explicit cPolygone(int viewIn);

    bool Is3D() const override { return false; }
    // Appends this object's vertices to the target's, then the common state.
    void AssignTo(cBaseObject* target) const override;
    void SaveToXML(pugi::xml_node parent) const override;
    void LoadFromXML(pugi::xml_node node, cPlanReadReport& report) override;
    // Handle: the vertex under the point, or -1 when the point lies on a
    // segment away from the vertices (the drag moves the whole chain).
    virtual bool HitTest(const cVector2D& point, int& handle, double tolerance) const;

    void AddPoint(const cVector2D& point) { m_points.push_back(point); }
    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    // (0, 0) for an index outside the chain.
    cVector2D GetPoint(int i) const;
    void Move(const cVector2D& delta);
    // Nothing for an index outside the chain.
    void MovePoint(int i, const cVector2D& delta);
    // Every vertex within the rectangle, borders included; a chain without
    // vertices lies inside every rectangle.
    bool IsInside(double x1, double y1, double x2, double y2) const;

protected:
    // The index of the first segment of the chain within the tolerance of
    // the point, 0 for none.
    int HitSegment(const cVector2D& point, double tolerance) const;
    // The vertex handle for a hit on segment i.
    int VertexHandle(const cVector2D& point, int segment, double tolerance) const;

private:
    std::vector<cVector2D> m_points;
};
