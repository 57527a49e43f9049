/*
 * Keeps copies of the children of each element loaded and copies them out again on saving.
 * Creating, selecting and dragging do nothing, so only loading changes what is held.
 */
#include "crane/core/KeptMeasurementEntities.h"

#include <cstring>

namespace velmarond {

KeptMeasurementEntities::KeptMeasurementEntities()
{
    // Counting, saving and loading all work on this one element, so it must exist from the start.
    m_kept.append_child("Entities");
}

bool KeptMeasurementEntities::CreateEntity(int, int, const cVector2D&, const cVector2D&, const QString&)
{
    return false;
}

int KeptMeasurementEntities::Count() const
{
    int count = 0;
    for (const pugi::xml_node child : m_kept.first_child().children()) {
        // Children of another name or kind are still kept and saved, but do not count as objects.
        if (child.type() == pugi::node_element && std::strcmp(child.name(), "DrawItem") == 0)
            ++count;
    }
    return count;
}

int KeptMeasurementEntities::SelectAt(const cVector2D&, int, bool)
{
    return -1;
}

int KeptMeasurementEntities::GetSelectedCount() const
{
    return 0;
}

int KeptMeasurementEntities::GetSelectedIndex(int) const
{
    return -1;
}

bool KeptMeasurementEntities::IsLocked(int) const
{
    // Kept objects are not understood, so none may be moved.
    return true;
}

void KeptMeasurementEntities::DragObject(int, const cVector2D&, const cVector2D&, int)
{
}

void KeptMeasurementEntities::SaveToXML(pugi::xml_node entities) const
{
    for (const pugi::xml_node child : m_kept.first_child().children())
        entities.append_copy(child);
}

void KeptMeasurementEntities::LoadFromXML(pugi::xml_node entities)
{
    pugi::xml_node kept = m_kept.first_child();
    // Copies are appended, so loading two elements of 2 and 3 children keeps all 5, in that order.
    for (const pugi::xml_node child : entities.children())
        kept.append_copy(child);
}

} // namespace velmarond
