#include "scene/cBase3DObject.h"

#include "scene/cGLParam.h"

cBase3DObject::cBase3DObject(cBase3DObject* parent) : m_parent(parent) {}

cBase3DObject::~cBase3DObject() = default;

cBase3DObject* cBase3DObject::GetParent() const
{
    return m_parent;
}

cGLParam* cBase3DObject::GetGLParam() const
{
    // Objects are normally created right under the view's parameters; the
    // walk also serves one created under another object by mistake.
    for (cBase3DObject* p = m_parent; p != nullptr; p = p->GetParent()) {
        if (auto* param = dynamic_cast<cGLParam*>(p))
            return param;
    }
    return nullptr;
}
