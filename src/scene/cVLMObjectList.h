#pragma once
// An owning list of 3D objects drawn as one object, in list order and with
// no transform of its own (a part group's extra objects, a crane's
// measurement view).
#include "scene/cBase3DObject.h"

#include <memory>
#include <vector>

class cPropertyList;

class cVLMObjectList : public cBase3DObject
{
public:
    // properties: the owner's list, not owned.
    cVLMObjectList(cBase3DObject* parent, cPropertyList* properties);
    ~cVLMObjectList() override;

    void Draw() override;
    QString GetClassName() const override;  // "cVLMObjectList"

    // Takes ownership and appends; returns the object (null is ignored).
    cBase3DObject* Append(std::unique_ptr<cBase3DObject> item);
    void Clear();
    int Count() const;
    cBase3DObject* GetItem(int index) const;  // null outside the list
    cPropertyList* GetProperties() const;

private:
    std::vector<std::unique_ptr<cBase3DObject>> m_items;
    cPropertyList* m_properties;
};
