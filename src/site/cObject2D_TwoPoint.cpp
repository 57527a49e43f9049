/*
 * Keeps the two points as they are and works out box, size and diagonal from them at each call, so
 * a moved or resized object has no stored extent to refresh. Saving writes P1 before P2, and
 * loading takes them back by position, which keeps their order.
 */
#include "site/cObject2D_TwoPoint.h"

#include "core/DegreeMath.h"
#include "crane/load/PlanAttributes.h"
#include "site/Extents.h"
#include "site/SiteXml.h"

#include <cstring>

using namespace velmarond;

cObject2D_TwoPoint::cObject2D_TwoPoint(int viewIn) : cObject2D(viewIn) {}

void cObject2D_TwoPoint::AssignTo(cBaseObject* target) const
{
    // The cast is unchecked: the target has to be a two-point object as well.
    auto* other = static_cast<cObject2D_TwoPoint*>(target);
    other->SetP1(m_p1);
    other->SetP2(m_p2);
    cBaseObject::AssignTo(target);
}

void cObject2D_TwoPoint::SaveToXML(pugi::xml_node parent) const
{
    pugi::xml_node element = parent.append_child(GetName().toLatin1().constData());
    WriteAttribute(element, "ViewIn", GetViewIn());
    WriteAttribute(element, "PenColor", GetPenColor());
    WriteFixedAttribute(element, "LineWidth", GetLineWidth());
    WriteFixedAttribute(element, "FontSize", GetFontSize());
    WriteBoolAttribute(element, "Locked", IsLocked());
    pugi::xml_node points = element.append_child("Points");
    AppendPoint(points, m_p1);
    AppendPoint(points, m_p2);
}

void cObject2D_TwoPoint::LoadFromXML(pugi::xml_node node, cPlanReadReport& report)
{
    if (!IsOwnElement(node))
        return;
    // An attribute that cannot be read keeps the present value, as its setter is then skipped.
    int color = 0;
    if (ReadIntAttribute(node, "PenColor", color, 0))
        SetPenColor(color);
    double number = 0.0;
    if (ReadNumberAttribute(node, "LineWidth", number))
        SetLineWidth(number);
    if (ReadNumberAttribute(node, "FontSize", number))
        SetFontSize(number);
    ReadLocked(node, report);
    for (pugi::xml_node points = node.child("Points"); points;
         points = points.next_sibling("Points")) {
        // Not reset between the children: a "Point" without "y" keeps the
        // y of the one before.
        cVector2D running;
        int index = 0;
        // Each child takes a place, whatever its name: after Point (1, 2), some other element
        // makes P2 (1, 2) as well and a third child is not read. With one child P2 keeps its
        // value, and a further Points element overwrites what the one before set.
        for (pugi::xml_node child = points.first_child(); child && index < 2;
             child = child.next_sibling(), ++index) {
            if (std::strcmp(child.name(), "Point") == 0)
                ReadPointAttributes(child, running);
            if (index == 0)
                SetP1(running);
            else
                SetP2(running);
        }
    }
}

bool cObject2D_TwoPoint::IsInside(double x1, double y1, double x2, double y2) const
{
    return x1 < GetMinX() && GetMaxX() < x2 && y1 < GetMinY() && GetMaxY() < y2;
}

void cObject2D_TwoPoint::Move(const cVector2D& delta)
{
    m_p1 += delta;
    m_p2 += delta;
}

void cObject2D_TwoPoint::MoveX(double d)
{
    m_p1.x += d;
    m_p2.x += d;
}

void cObject2D_TwoPoint::MoveY(double d)
{
    m_p1.y += d;
    m_p2.y += d;
}

double cObject2D_TwoPoint::GetMinX() const { return SmallerOf(m_p1.x, m_p2.x); }
double cObject2D_TwoPoint::GetMaxX() const { return LargerOf(m_p1.x, m_p2.x); }
double cObject2D_TwoPoint::GetMinY() const { return SmallerOf(m_p1.y, m_p2.y); }
double cObject2D_TwoPoint::GetMaxY() const { return LargerOf(m_p1.y, m_p2.y); }

void cObject2D_TwoPoint::SetWidth(double w) { SetExtent(m_p1.x, m_p2.x, w); }
void cObject2D_TwoPoint::SetHeight(double h) { SetExtent(m_p1.y, m_p2.y, h); }

void cObject2D_TwoPoint::SetDiagonal(double length)
{
    const double width = GetWidth();
    if (width == 0.0)
        return;
    // Neither extent is negative, so the angle runs from 0 to below 90 degrees. Width 3 and height
    // 4 at length 10 give about 53.13 degrees, hence 6 and 8.
    const double angle = ArcTanDeg(GetHeight() / width);
    SetWidth(CosDeg(angle) * length);
    SetHeight(SinDeg(angle) * length);
}

double cObject2D_TwoPoint::GetDiagonal() const
{
    const double w = GetWidth();
    const double h = GetHeight();
    return SafeSqrt(w * w + h * h);
}

bool cObject2D_TwoPoint::WithinReach(const cVector2D& point, double tolerance) const
{
    // The widening matters for a level or upright line, whose own box has no height or width: with
    // both ends at y 5 and a tolerance of 2, y from 3 to 7 is accepted.
    return GetMinX() - tolerance <= point.x && point.x <= GetMaxX() + tolerance
        && GetMinY() - tolerance <= point.y && point.y <= GetMaxY() + tolerance;
}
