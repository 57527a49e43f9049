/*
 * Keeps a solid as two corner points and derives its XML, its view projections, its extents and
 * its pick results from them. HitTest asks the concrete kind for a pick shape and then takes one
 * of three paths: upright, turned and seen from above, or turned and seen from the front or side.
 * The corners may be stored in either order, so code that needs the smallest or largest coordinate
 * goes through the GetMin and GetMax methods, which compare them on each call.
 */
#include "site/cObject3D_TwoPoint.h"

#include "core/cMath2d.h"
#include "crane/load/PlanAttributes.h"
#include "site/Extents.h"
#include "site/PickTests.h"
#include "site/SiteXml.h"
#include "site/SolidPickShape.h"
#include "site/TurnedSolids.h"

#include <array>
#include <cstring>
#include <utility>

using namespace velmarond;

cObject3D_TwoPoint::cObject3D_TwoPoint() = default;

void cObject3D_TwoPoint::AssignTo(cBaseObject* target) const
{
    // The cast is unchecked, so target must be a two-point solid.
    auto* other = static_cast<cObject3D_TwoPoint*>(target);
    other->SetP1(m_p1);
    other->SetP2(m_p2);
    cObject3D::AssignTo(target);
}

void cObject3D_TwoPoint::SaveToXML(pugi::xml_node parent) const
{
    pugi::xml_node element = parent.append_child(GetName().toLatin1().constData());
    WriteAttribute(element, "ViewIn", GetViewIn());
    WriteGeneralAttribute(element, "RotationX", GetRotationX());
    WriteGeneralAttribute(element, "RotationY", GetRotationY());
    WriteGeneralAttribute(element, "RotationZ", GetRotationZ());
    WriteAttribute(element, "PenColor", GetPenColor());
    WriteAttribute(element, "FillColor", GetFillColor());
    WriteFixedAttribute(element, "LineWidth", GetLineWidth());
    WriteFixedAttribute(element, "FontSize", GetFontSize());
    WriteBoolAttribute(element, "Locked", IsLocked());
    // P1 has to be written before P2, because the reader tells the corners apart by position
    // alone.
    pugi::xml_node points = element.append_child("Points");
    AppendPoint(points, m_p1);
    AppendPoint(points, m_p2);
}

void cObject3D_TwoPoint::LoadFromXML(pugi::xml_node node, cPlanReadReport& report)
{
    if (!IsOwnElement(node))
        return;
    enum { kAngle, kRotationX, kRotationY, kRotationZ, kPenColor, kFillColor, kLineWidth, kFontSize, kLocked };
    // Same order as the enum above, whose values index the attributes; a new name needs its place
    // in both.
    static constexpr std::array<const char*, 9> kNames{"Angle",     "RotationX", "RotationY",
                                                       "RotationZ", "PenColor",  "FillColor",
                                                       "LineWidth", "FontSize",  "Locked"};
    const AttributesByName attributes(node, kNames);
    // Shared by the reads below. Each setter runs only after its read succeeds, so a value left
    // over from an earlier attribute is never applied.
    double number = 0.0;
    // Older files turn solids about the vertical only; "RotationY" wins.
    if (ReadNumberAttribute(attributes[kAngle], number))
        SetRotationY(number);
    if (ReadNumberAttribute(attributes[kRotationX], number))
        SetRotationX(number);
    if (ReadNumberAttribute(attributes[kRotationY], number))
        SetRotationY(number);
    if (ReadNumberAttribute(attributes[kRotationZ], number))
        SetRotationZ(number);
    int color = 0;
    if (ReadIntAttribute(attributes[kPenColor], color, 0))
        SetPenColor(color);
    if (ReadIntAttribute(attributes[kFillColor], color, 0))
        SetFillColor(color);
    if (ReadNumberAttribute(attributes[kLineWidth], number))
        SetLineWidth(number);
    if (ReadNumberAttribute(attributes[kFontSize], number))
        SetFontSize(number);
    ReadLocked(attributes[kLocked], report);
    // With several "Points" elements the later ones overwrite the corners set by the earlier ones.
    for (pugi::xml_node points = node.child("Points"); points;
         points = points.next_sibling("Points")) {
        // Carried from the first entry to the second and not reset between them. An entry that is
        // not a "Point" still counts as a corner and takes this value: after a first point (1, 2,
        // 3), some other second element makes P2 (1, 2, 3) as well.
        cVector3D running;
        int index = 0;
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

bool cObject3D_TwoPoint::IsInside(double x1, double y1, double x2, double y2, int view) const
{
    // Needs x1 <= x2 and y1 <= y2; with either pair reversed no box can pass.
    switch (view) {
    case 0:
        return x1 <= GetMinX() && GetMaxX() <= x2 && y1 <= GetMinY() && GetMaxY() <= y2;
    case 1:
        return x1 <= GetMinX() && GetMaxX() <= x2 && y1 <= GetMinZ() && GetMaxZ() <= y2;
    case 2:
        // The side view has the depth across, so z is held against x1 and x2 here.
        return x1 <= GetMinZ() && GetMaxZ() <= x2 && y1 <= GetMinY() && GetMaxY() <= y2;
    default:
        return false;
    }
}

bool cObject3D_TwoPoint::HitTest(const cVector2D& point, int& handle, double tolerance, int view,
                                 bool& inside) const
{
    handle = 0;
    const SolidPickShape* shape = PickShape();
    // This return leaves inside as the caller set it, so the caller must give it a value first.
    if (!shape || view < 0 || view > 2)
        return false;
    // The kind decides this, not the present angles: a turning kind takes the turned paths even at
    // rotation 0.
    if (!shape->turns)
        return PickUpright(*shape, point, handle, tolerance, view, inside);
    if (view == 1)
        return PickTurnedTop(*this, point, handle, tolerance, inside);
    return PickTurnedProfile(*shape, point, handle, tolerance, view, inside);
}

bool cObject3D_TwoPoint::PickTurnedProfile(const SolidPickShape& shape, const cVector2D& point,
                                           int& handle, double tolerance, int view,
                                           bool& inside) const
{
    // Without faces, inside is written on each path. With faces it is only raised to true and
    // otherwise keeps the caller's value, so it has to come in as false.
    const bool faces = !shape.faces.empty();
    if (!TurnedSolidInReach(*this, point, tolerance, view)) {
        if (!faces)
            inside = false;
        return false;
    }
    const SolidProfile profile = ProfileOf(*this, view);
    if (!faces)
        inside = PointInFigure(shape.outline, point, profile.A, profile.B);
    else if (InFaces(profile, shape.faces, point))
        inside = true;
    return PickProfile(profile, point, GetRotationY(), handle, tolerance, shape.outline);
}

bool cObject3D_TwoPoint::PickUpright(const SolidPickShape& shape, const cVector2D& point,
                                     int& handle, double tolerance, int view, bool& inside) const
{
    cVector2D a;
    cVector2D b;
    ProjectRound(view, a, b);
    // A coarse test that spares far points the grip and outline tests below.
    if (!WithinEllipseReach(point, a, b, tolerance)) {
        inside = false;
        return false;
    }
    // From above, the figure is an ellipse whatever outline the kind has in the other views.
    const Figure figure = view == 1 ? Figure::Ellipse : shape.outline;
    const bool within = PointInFigure(figure, point, a, b);
    // Grips are tried before the outline, since they lie on or near it and would otherwise be
    // hidden by handle 1.
    if (cMath2d::HitHandles(point, a, b, 0.0, handle, true, tolerance)) {
        if (shape.insideOnGrip)
            inside = within;
        return true;
    }
    // Set before the outline test, so a point in the middle of the figure gives no hit but still
    // reports inside; the object list falls back on that.
    inside = within;
    if (!PointOnFigure(figure, point, a, b, tolerance))
        return false;
    // Dragging by handle 1 moves both corners, so the outline carries the whole solid.
    handle = 1;
    return true;
}

void cObject3D_TwoPoint::SetFromView(const cVector2D& a, const cVector2D& b, int view)
{
    const double xmin = SmallerOf(a.x, b.x);
    const double xmax = LargerOf(a.x, b.x);
    const double ymin = SmallerOf(a.y, b.y);
    const double ymax = LargerOf(a.y, b.y);
    // Half the drawn width becomes the reach to either side of zero on the axis the view cannot
    // show. Drawn in view 0 from (2, 1) to (6, 4), h is 2 and the corners are (2, 1, 2) and (6, 4,
    // -2).
    const double h = (xmax - xmin) * 0.5;
    switch (view) {
    case 0:
        SetP1(xmin, ymin, h);
        SetP2(xmax, ymax, -h);
        break;
    case 1:
        SetP1(xmin, 0.0, ymax);
        SetP2(xmax, 5.0, ymin);
        break;
    case 2:
        // P1 takes the largest x and the smallest z here, unlike in the other two views. Depths 1
        // to 5 give h = 2, so x runs from 2 to -2.
        SetP1(h, ymin, xmin);
        SetP2(-h, ymax, xmax);
        break;
    default:
        break;
    }
}

void cObject3D_TwoPoint::Move(const cVector3D& delta)
{
    m_p1 += delta;
    m_p2 += delta;
}

void cObject3D_TwoPoint::MoveX(double d)
{
    m_p1.x += d;
    m_p2.x += d;
}

void cObject3D_TwoPoint::MoveY(double d)
{
    m_p1.y += d;
    m_p2.y += d;
}

void cObject3D_TwoPoint::MoveZ(double d)
{
    m_p1.z += d;
    m_p2.z += d;
}

double cObject3D_TwoPoint::GetMinX() const { return SmallerOf(m_p1.x, m_p2.x); }
double cObject3D_TwoPoint::GetMaxX() const { return LargerOf(m_p1.x, m_p2.x); }
double cObject3D_TwoPoint::GetMinY() const { return SmallerOf(m_p1.y, m_p2.y); }
double cObject3D_TwoPoint::GetMaxY() const { return LargerOf(m_p1.y, m_p2.y); }
double cObject3D_TwoPoint::GetMinZ() const { return SmallerOf(m_p1.z, m_p2.z); }
double cObject3D_TwoPoint::GetMaxZ() const { return LargerOf(m_p1.z, m_p2.z); }

void cObject3D_TwoPoint::SetSizeX(double s) { SetExtent(m_p1.x, m_p2.x, s); }
void cObject3D_TwoPoint::SetSizeY(double s) { SetExtent(m_p1.y, m_p2.y, s); }
void cObject3D_TwoPoint::SetSizeZ(double s) { SetExtent(m_p1.z, m_p2.z, s); }

void cObject3D_TwoPoint::Project(int view, cVector2D& a, cVector2D& b) const
{
    switch (view) {
    case 0:
        a.Set(m_p1.x, m_p1.y);
        b.Set(m_p2.x, m_p2.y);
        break;
    case 1:
        a.Set(m_p1.x, m_p1.z);
        b.Set(m_p2.x, m_p2.z);
        break;
    // Any index other than 0 and 1 is projected as the side view.
    default:
        a.Set(m_p1.z, m_p1.y);
        b.Set(m_p2.z, m_p2.y);
        break;
    }
}

void cObject3D_TwoPoint::ProjectRound(int view, cVector2D& a, cVector2D& b) const
{
    Project(view, a, b);
    // Only the horizontal values change places. Corners (1, 2, 3) and (4, 5, 6) project to (3, 2)
    // and (6, 5), and leave here as (6, 2) and (3, 5).
    if (view == 2)
        std::swap(a.x, b.x);
}
