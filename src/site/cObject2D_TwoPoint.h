#pragma once
// A flat object defined by two points: two opposite corners of a box, or the
// two ends of a line. P1 need not be the smaller corner, and nothing here
// reorders the points: the grips follow P1 and P2 as they are stored.
#include "site/cObject2D.h"

class cObject2D_TwoPoint : public cObject2D
{
public:
    explicit cObject2D_TwoPoint(int viewIn);

    const cObject2D_TwoPoint* AsFlatTwoPoint() const override { return this; }

    void AssignTo(cBaseObject* target) const override;
    void SaveToXML(pugi::xml_node parent) const override;
    void LoadFromXML(pugi::xml_node node, cPlanReadReport& report) override;
    // Strict: an object touching the rectangle's border is not inside.
    bool IsInside(double x1, double y1, double x2, double y2) const override;

    void SetP1(const cVector2D& p) { m_p1 = p; }
    void SetP1(double x, double y) { m_p1.Set(x, y); }
    void SetP2(const cVector2D& p) { m_p2 = p; }
    void SetP2(double x, double y) { m_p2.Set(x, y); }
    cVector2D GetP1() const { return m_p1; }
    double GetP1X() const { return m_p1.x; }
    double GetP1Y() const { return m_p1.y; }
    cVector2D GetP2() const { return m_p2; }
    double GetP2X() const { return m_p2.x; }
    double GetP2Y() const { return m_p2.y; }
    void Move(const cVector2D& delta);
    void MoveX(double d);
    void MoveY(double d);
    void MoveP1(const cVector2D& delta) { m_p1 += delta; }
    void MoveP1X(double d) { m_p1.x += d; }
    void MoveP1Y(double d) { m_p1.y += d; }
    void MoveP2(const cVector2D& delta) { m_p2 += delta; }
    void MoveP2X(double d) { m_p2.x += d; }
    void MoveP2Y(double d) { m_p2.y += d; }
    double GetMinX() const;
    double GetMaxX() const;
    double GetMinY() const;
    double GetMaxY() const;
    double GetCenterX() const { return (m_p1.x + m_p2.x) * 0.5; }
    double GetCenterY() const { return (m_p1.y + m_p2.y) * 0.5; }
    // The point further along the axis moves (P2 on a tie) so that the
    // extent becomes w.
    void SetWidth(double w);
    void SetHeight(double h);
    // Width and height scaled to the diagonal at the present angle; an
    // object without width stays as it is.
    void SetDiagonal(double length);
    double GetWidth() const { return GetMaxX() - GetMinX(); }
    double GetHeight() const { return GetMaxY() - GetMinY(); }
    double GetDiagonal() const;

protected:
    // The box P1-P2 widened by the tolerance on every side, bounds
    // included: no pick test of a two-point kind reaches beyond it.
    bool WithinReach(const cVector2D& point, double tolerance) const;

private:
    cVector2D m_p1;
    cVector2D m_p2;
};
