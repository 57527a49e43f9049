#pragma once
// A solid defined by two opposite corners of its box (a 3D line: its two
// ends), with x across the front view, y the height and z the depth.
#include "site/cObject3D.h"

namespace velmarond {
struct SolidPickShape;
}

class cObject3D_TwoPoint : public cObject3D
{
public:
    cObject3D_TwoPoint();

    const cObject3D_TwoPoint* AsSolidTwoPoint() const override { return this; }

    void AssignTo(cBaseObject* target) const override;
    void SaveToXML(pugi::xml_node parent) const override;
    void LoadFromXML(pugi::xml_node node, cPlanReadReport& report) override;
    bool IsInside(double x1, double y1, double x2, double y2, int view) const override;
    // The pick test of a solid whose kind gives its pick shape: handle 0 and
    // no hit first; a point out of the solid's reach misses at once. Turned
    // solids: from above the turned footprint, from the front and the side
    // the profile's grips and outline. Upright solids: the grips and the
    // figure between the projected corners (an ellipse from above). Without
    // a pick shape nothing is hit.
    bool HitTest(const cVector2D& point, int& handle, double tolerance, int view,
                 bool& inside) const override;

    // Both corners from a rectangle drawn between a and b in a view: view 0
    // gives x and height with a depth equal to the drawn width about z = 0,
    // view 1 x and z with the height 0 to 5, view 2 z and height with a
    // depth equal to the drawn width about x = 0; other views change nothing.
    virtual void SetFromView(const cVector2D& a, const cVector2D& b, int view);

    void SetP1(const cVector3D& p) { m_p1 = p; }
    void SetP1(double x, double y, double z) { m_p1 = cVector3D(x, y, z); }
    void SetP2(const cVector3D& p) { m_p2 = p; }
    void SetP2(double x, double y, double z) { m_p2 = cVector3D(x, y, z); }
    cVector3D GetP1() const { return m_p1; }
    double GetP1X() const { return m_p1.x; }
    double GetP1Y() const { return m_p1.y; }
    double GetP1Z() const { return m_p1.z; }
    cVector3D GetP2() const { return m_p2; }
    double GetP2X() const { return m_p2.x; }
    double GetP2Y() const { return m_p2.y; }
    double GetP2Z() const { return m_p2.z; }
    void Move(const cVector3D& delta);
    void MoveX(double d);
    void MoveY(double d);
    void MoveZ(double d);
    void MoveP1(const cVector3D& delta) { m_p1 += delta; }
    void MoveP1X(double d) { m_p1.x += d; }
    void MoveP1Y(double d) { m_p1.y += d; }
    void MoveP1Z(double d) { m_p1.z += d; }
    void MoveP2(const cVector3D& delta) { m_p2 += delta; }
    void MoveP2X(double d) { m_p2.x += d; }
    void MoveP2Y(double d) { m_p2.y += d; }
    void MoveP2Z(double d) { m_p2.z += d; }
    double GetMinX() const;
    double GetMaxX() const;
    double GetMinY() const;
    double GetMaxY() const;
    double GetMinZ() const;
    double GetMaxZ() const;
    double GetCenterX() const { return (m_p1.x + m_p2.x) * 0.5; }
    double GetCenterY() const { return (m_p1.y + m_p2.y) * 0.5; }
    double GetCenterZ() const { return (m_p1.z + m_p2.z) * 0.5; }
    void SetSizeX(double s);
    void SetSizeY(double s);
    void SetSizeZ(double s);
    double GetSizeX() const { return GetMaxX() - GetMinX(); }
    double GetSizeY() const { return GetMaxY() - GetMinY(); }
    double GetSizeZ() const { return GetMaxZ() - GetMinZ(); }

protected:
    // The solid's own part of its pick test; none by default.
    virtual const velmarond::SolidPickShape* PickShape() const { return nullptr; }
    // The two corners seen in a view: (x, y) in the front view, (x, z) in
    // the top view, (z, y) in the side view.
    void Project(int view, cVector2D& a, cVector2D& b) const;
    // As Project, but the side view exchanges the depths: (z2, y1), (z1, y2).
    // The round solids are seen so from the left.
    void ProjectRound(int view, cVector2D& a, cVector2D& b) const;

private:
    bool PickTurnedProfile(const velmarond::SolidPickShape& shape, const cVector2D& point,
                           int& handle, double tolerance, int view, bool& inside) const;
    bool PickUpright(const velmarond::SolidPickShape& shape, const cVector2D& point, int& handle,
                     double tolerance, int view, bool& inside) const;

    cVector3D m_p1;
    cVector3D m_p2;
};
