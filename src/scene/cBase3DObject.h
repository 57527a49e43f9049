#pragma once
// Root of everything drawn in the 3D view.
#include <QString>

class cGLParam;

class cBase3DObject
{
public:
    // For every object that belongs to a view the parent is that view's
    // drawing parameters; objects pass their parent on to what they create.
    explicit cBase3DObject(cBase3DObject* parent);
    virtual ~cBase3DObject();
    cBase3DObject(const cBase3DObject&) = delete;
    cBase3DObject& operator=(const cBase3DObject&) = delete;

    // Issues the object's drawing calls through the current GL emitter.
    virtual void Draw() = 0;
    virtual QString GetClassName() const = 0;

    cBase3DObject* GetParent() const;
    // The drawing parameters found up the parent chain; null when the
    // object belongs to no view.
    cGLParam* GetGLParam() const;

private:
    cBase3DObject* const m_parent;
};
