/*
 * Owns a set of parts, the vertex store they share and a list of extra objects, and draws the
 * objects and parts in Render. A rebuild starts with Clear and adds parts afterwards; both steps
 * raise the generation count, which tells holders of part pointers to fetch them again.
 */
#include "scene/cGroup.h"

#include "scene/OwnedLists.h"
#include "scene/cPart.h"
#include "scene/cVLMObjectList.h"
#include "scene/cVertex.h"

cGroup::cGroup(cBase3DObject* parent, cPropertyList* properties)
    : cBase3DObject(parent),
      m_vertexStore(std::make_unique<cVertex>()),
      m_properties(properties),
      m_objects(std::make_unique<cVLMObjectList>(parent, properties))
{
    Clear();
}

// Members are destroyed in reverse order of declaration, which would free the vertex store before
// m_parts.
cGroup::~cGroup()
{
    // Parts first: their primitives point into the vertex store.
    m_parts.clear();
}

void cGroup::Draw() {}

QString cGroup::GetClassName() const
{
    return QStringLiteral("cGroup");
}

cPart* cGroup::AddPart(const QString& name, const QString& fillColorKey,
                       const QString& wireframeColorKey)
{
    ++m_partsGeneration;
    // The part's parent is the group's own parent, not the group.
    auto part = std::make_unique<cPart>(GetParent(), m_vertexStore.get(), m_properties);
    part->SetName(name);
    part->SetFillColorKey(fillColorKey);
    part->SetWireframeColorKey(wireframeColorKey);
    return velmarond::AppendOwned(m_parts, std::move(part));
}

void cGroup::Clear()
{
    ++m_partsGeneration;
    m_parts.clear();
    m_objects->Clear();
    // Emptied last, when no part that points into the store is left.
    m_vertexStore->Clear();
}

void cGroup::Render()
{
    m_objects->Draw();
    for (const auto& part : m_parts)
        part->Draw();
}

void cGroup::Update() {}

int cGroup::PartCount() const
{
    return velmarond::CountOf(m_parts);
}

cPart* cGroup::GetPart(int index) const
{
    return velmarond::ItemAt(m_parts, index);
}

cVertex* cGroup::GetVertexStore() const
{
    return m_vertexStore.get();
}

cPropertyList* cGroup::GetProperties() const
{
    return m_properties;
}

cVLMObjectList* cGroup::GetObjects() const
{
    return m_objects.get();
}
