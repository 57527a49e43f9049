#pragma once
// A part group: the geometry of one model object as named parts over one
// shared vertex store. Rebuilt, never edited: Clear, then AddPart and the
// parts' builders with indices from GetVertexStore()->AddVertex.
#include "scene/cBase3DObject.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class cPart;
class cPropertyList;
class cVertex;
class cVLMObjectList;

class cGroup : public cBase3DObject
{
public:
    // properties: the owner's list (not owned); the parts read their colours
    // from it.
    cGroup(cBase3DObject* parent, cPropertyList* properties);
    ~cGroup() override;

    void Draw() override;  // nothing: a group is drawn by Render
    QString GetClassName() const override;  // "cGroup"

    // The group keeps ownership; the part lives until the next Clear.
    cPart* AddPart(const QString& name, const QString& fillColorKey,
                   const QString& wireframeColorKey);
    // Deletes all parts and the extra objects; the vertex store keeps only
    // its placeholder, so the next vertex gets index 1.
    void Clear();
    // The extra objects, then every part in AddPart order.
    void Render();
    // Hook at the end of a rebuild; nothing to do.
    void Update();

    // Moves on at every Clear and AddPart: a pointer to a part taken at one
    // count holds while the count is the same.
    std::uint64_t PartsGeneration() const { return m_partsGeneration; }

    int PartCount() const;
    cPart* GetPart(int index) const;  // null outside the list
    cVertex* GetVertexStore() const;
    cPropertyList* GetProperties() const;
    cVLMObjectList* GetObjects() const;

private:
    std::vector<std::unique_ptr<cPart>> m_parts;
    std::unique_ptr<cVertex> m_vertexStore;
    cPropertyList* m_properties;
    std::unique_ptr<cVLMObjectList> m_objects;
    std::uint64_t m_partsGeneration = 0;
};
