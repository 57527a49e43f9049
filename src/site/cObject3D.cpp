/*
 * Gives solids their fixed view index and copies their turn angles.
 */
#include "site/cObject3D.h"

cObject3D::cObject3D() : cBaseObject(3) {}

void cObject3D::AssignTo(cBaseObject* target) const
{
    static_cast<cObject3D*>(target)->SetRotation(m_rotation);
    cBaseObject::AssignTo(target);
}
