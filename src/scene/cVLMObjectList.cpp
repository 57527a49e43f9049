/*
 * Owns a list of 3D objects and passes Draw on to each in turn, while the property list it hands
 * out belongs to the caller.
 */
#include "scene/cVLMObjectList.h"

#include "scene/OwnedLists.h"

cVLMObjectList::cVLMObjectList(cBase3DObject* parent, cPropertyList* properties)
    : cBase3DObject(parent), m_properties(properties)
{
}

cVLMObjectList::~cVLMObjectList()
{
    Clear();
}

void cVLMObjectList::Draw()
{
    for (const auto& item : m_items)
        item->Draw();
}

QString cVLMObjectList::GetClassName() const
{
    return QStringLiteral("cVLMObjectList");
}

cBase3DObject* cVLMObjectList::Append(std::unique_ptr<cBase3DObject> item)
{
    return velmarond::AppendOwned(m_items, std::move(item));
}

void cVLMObjectList::Clear()
{
    // The items are destroyed on leaving the function, when m_items is already empty, so a
    // destructor that looks back here finds no half-cleared list.
    const auto items = std::move(m_items);
    m_items.clear();
}

int cVLMObjectList::Count() const
{
    return velmarond::CountOf(m_items);
}

cBase3DObject* cVLMObjectList::GetItem(int index) const
{
    return velmarond::ItemAt(m_items, index);
}

cPropertyList* cVLMObjectList::GetProperties() const
{
    return m_properties;
}
