/*
 * Keeps a chain of vertices and saves, loads, moves and picks it. Segment i joins vertices i - 1
 * and i, so segment numbers start at 1 and 0 is free to mean no hit. HitTest finds the segment
 * through HitSegment, then asks VertexHandle which of its ends was touched; the resulting handle
 * is a vertex index for MovePoint, which ignores -1.
 */
#include "site/cPolygone.h"

#include "core/cMath2d.h"
#include "crane/load/PlanAttributes.h"
#include "site/ObjectKinds.h"
#include "site/PickTests.h"
#include "site/SiteXml.h"

#include <cstring>

using namespace velmarond;

cPolygone::cPolygone(int viewIn) : cBaseObject(viewIn)
{
    SetKind(Kind<otPolygone>());
}

void cPolygone::AssignTo(cBaseObject* target) const
{
    // The cast is unchecked: the target has to be a cPolygone, and not this object, because the
    // loop appends to the target's points while reading its own.
    auto* other = static_cast<cPolygone*>(target);
    for (const cVector2D& point : m_points)
        other->AddPoint(point);
    cBaseObject::AssignTo(target);
}

void cPolygone::SaveToXML(pugi::xml_node parent) const
{
    pugi::xml_node element = parent.append_child(GetName().toLatin1().constData());
    WriteAttribute(element, "ViewIn", GetViewIn());
    WriteAttribute(element, "PenColor", GetPenColor());
    WriteBoolAttribute(element, "Locked", IsLocked());
    pugi::xml_node points = element.append_child("Points");
    for (const cVector2D& point : m_points)
        AppendPoint(points, point);
}

void cPolygone::LoadFromXML(pugi::xml_node node, cPlanReadReport& report)
{
    if (!IsOwnElement(node))
        return;
    int color = 0;
    if (ReadIntAttribute(node, "PenColor", color, 0))
        SetPenColor(color);
    ReadLocked(node, report);
    // Older files keep two entries in front of the vertices.
    const int first = std::strcmp(node.name(), "DrawItem") == 0 ? 2 : 0;
    for (pugi::xml_node points = node.child("Points"); points;
         points = points.next_sibling("Points")) {
        // Not reset between the children: a "Point" without "y" repeats the
        // y of the vertex before.
        cVector2D running;
        int index = 0;
        for (pugi::xml_node child = points.first_child(); child;
             child = child.next_sibling(), ++index) {
            if (std::strcmp(child.name(), "Point") == 0)
                ReadPointAttributes(child, running);
            // Entries that are passed over still update running. In a "DrawItem", children 0 and 1
            // add no vertex, child 2 becomes the first one, and if it has no "y" it takes that of
            // child 1.
            if (index >= first)
                AddPoint(running);
        }
    }
}

bool cPolygone::HitTest(const cVector2D& point, int& handle, double tolerance) const
{
    handle = -1;
    const int segment = HitSegment(point, tolerance);
    if (segment == 0)
        return false;
    handle = VertexHandle(point, segment, tolerance);
    return true;
}

cVector2D cPolygone::GetPoint(int i) const
{
    if (i < 0 || i >= GetPointCount())
        return {};
    return m_points[static_cast<size_t>(i)];
}

void cPolygone::Move(const cVector2D& delta)
{
    for (cVector2D& point : m_points)
        point += delta;
}

void cPolygone::MovePoint(int i, const cVector2D& delta)
{
    if (i >= 0 && i < GetPointCount())
        m_points[static_cast<size_t>(i)] += delta;
}

bool cPolygone::IsInside(double x1, double y1, double x2, double y2) const
{
    // The corners have to come in order: with x1 = 5 and x2 = 2 no vertex can pass.
    for (const cVector2D& p : m_points)
        if (!(x1 <= p.x && p.x <= x2 && y1 <= p.y && p.y <= y2))
            return false;
    return true;
}

int cPolygone::HitSegment(const cVector2D& point, double tolerance) const
{
    // Starting at 1 gives a chain of no or one vertex the result 0.
    for (size_t i = 1; i < m_points.size(); ++i)
        if (WithinBox(point, m_points[i - 1], m_points[i], tolerance)
            && cMath2d::PointOnSegment(point, m_points[i - 1], m_points[i], tolerance))
            return static_cast<int>(i);
    return 0;
}

int cPolygone::VertexHandle(const cVector2D& point, int segment, double tolerance) const
{
    int handle = -1;
    // The start of a later segment is also the end of the one before, which HitSegment tries
    // first, so only segment 1 has its start tested.
    if (segment == 1 && point.IsNear(m_points[0], tolerance))
        handle = 0;
    // Tested second so that the end wins when both are near: if vertices 0 and 1 coincide, the
    // handle is 1.
    if (point.IsNear(m_points[static_cast<size_t>(segment)], tolerance))
        handle = segment;
    return handle;
}
