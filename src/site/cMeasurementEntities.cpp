/*
 * Passes the sketch's requests on to m_list, which holds the objects and their selection; an
 * object is addressed by its index there. Picking adds the zoom callback's current value and the
 * text canvas, and loading adds the report that GetReadReport hands out afterwards.
 */
#include "site/cMeasurementEntities.h"

#include "site/ObjectKinds.h"
#include "site/cBaseObject.h"

#include <vector>

using namespace velmarond;

cMeasurementEntities::cMeasurementEntities(std::function<double()> zoom)
    : m_zoom(std::move(zoom))
{
}

cMeasurementEntities::~cMeasurementEntities() = default;

bool cMeasurementEntities::CreateEntity(int type, int view, const cVector2D& p1,
                                        const cVector2D& p2, const QString& text)
{
    // A null from the list becomes false, as does a kind not named here. The polygon kinds start
    // from p1 alone, and the text kind ignores p2.
    switch (type) {
    case otLine2D: return m_list.AddLine2D(view, p1, p2) != nullptr;
    case otPolygone: return m_list.AddPolygone(view, p1) != nullptr;
    case otClosedPolygone: return m_list.AddClosedPolygone(view, p1) != nullptr;
    case otRectangle: return m_list.AddRectangle(view, p1, p2) != nullptr;
    case otEllipse: return m_list.AddEllipse(view, p1, p2) != nullptr;
    case otTriangle: return m_list.AddTriangle(view, p1, p2) != nullptr;
    case otText: return m_list.AddText(view, p1, text) != nullptr;
    case otDimensioning: return m_list.AddDimensioning(view, p1, p2) != nullptr;
    case otArrow2D: return m_list.AddArrow2D(view, p1, p2) != nullptr;
    default: return false;
    }
}

int cMeasurementEntities::SelectAt(const cVector2D& point, int view, bool add)
{
    std::vector<int> before;
    if (add)
        for (int k = 0; k < m_list.GetSelectedCount(); ++k)
            before.push_back(m_list.GetSelectedIndex(k));
    const double zoom = m_zoom ? m_zoom() : 0.0;
    const bool picked = m_list.SelectAt(&m_textCanvas, point, zoom, view);
    if (add) {
        // The earlier selection first, then what the point picked.
        const int found = m_list.GetPicked();
        // With 2 and 5 selected before and 7 picked, the list is told to select 2, 5, 7. After a
        // miss 2 and 5 are selected again and the result is -1.
        m_list.UnselectAll();
        for (int i : before)
            m_list.Select(i);
        if (picked)
            m_list.Select(found);
    }
    return picked ? m_list.GetPicked() : -1;
}

bool cMeasurementEntities::IsLocked(int index) const
{
    const cBaseObject* object = m_list.GetObject(index);
    return object && object->IsLocked();
}

void cMeasurementEntities::DragObject(int index, const cVector2D& from, const cVector2D& to,
                                      int view)
{
    // The move is relative: (2, 3) to (5, 1) gives 3 and -2. The hit mode is the list's own, not
    // the caller's.
    m_list.MoveObject(index, to.x - from.x, to.y - from.y, to, m_list.GetHitMode(), view);
}

void cMeasurementEntities::SaveToXML(pugi::xml_node entities) const
{
    m_list.SaveToXML(entities);
}

void cMeasurementEntities::LoadFromXML(pugi::xml_node entities)
{
    m_list.LoadFromXML(entities, m_report);
}
