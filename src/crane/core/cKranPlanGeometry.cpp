/*
 * Finds where the hook hangs and returns the load's box there in world coordinates. The boom
 * radius is turned about the crane origin to get the hook, then the box is taken twice: from the
 * real load for its heights, and from a centred copy for its plan corners. In the 2D steps a
 * point's y holds the world z, which is put back afterwards.
 */
#include "crane/core/cKranPlanGeometry.h"

#include "app/cOptions.h"
#include "core/cMath2d.h"
#include "core/cPropertyList.h"
#include "core/cVector3D.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"

#include <cmath>

namespace {

bool IsFinite(const cVector3D& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The midpoint of the box's plan corners (x, z), as a plan point (x, y).
cVector3D PlanMiddle(const cVector3D& corner1, const cVector3D& corner2)
{
    return cVector3D((corner1.x + corner2.x) / 2.0, (corner1.z + corner2.z) / 2.0, 0.0);
}

// A load with the crane load's shape, sizes, angle and rope distance and its
// hook over the body's middle, on a list of its own.
class CentredLoad
{
public:
    explicit CentredLoad(const cKranLoad& from) : m_load(nullptr, &m_properties, m_options)
    {
        m_load.SetType(from.GetType());
        m_load.SetAngle(from.GetAngle());
        m_load.SetLength(from.GetLength());
        m_load.SetWidth(from.GetWidth());
        m_load.SetHeight(from.GetHeight());
        m_load.SetRopeToLoad(from.GetRopeToLoad());
        m_load.CenterHook();
    }
    const cKranLoad& Load() const { return m_load; }

private:
    // Members are built in this order and destroyed in reverse. m_options takes the address of
    // m_config, and m_load is given m_properties and m_options, so m_load must stay last.
    cPropertyList m_config;
    cOptions m_options{&m_config};
    cPropertyList m_properties;
    cKranLoad m_load;
};

} // namespace

cKranPlanGeometry::cKranPlanGeometry(const cKran& crane) : m_crane(crane) {}

bool cKranPlanGeometry::GetLoadBody(int& objectType, cVector3D& corner1, cVector3D& corner2) const
{
    const cKranBoom& boom = *m_crane.GetBoom();
    const cKranLoad& load = *boom.GetLoad();
    const cVector3D origin = m_crane.GetOrigin();
    // Turns by the negative sum of both angles, with two full turns added: chassis 30 and
    // superstructure 45 give 645, the same direction as -75.
    const double angle = 720.0 - m_crane.GetChassis()->GetAngle() - m_crane.GetSuperstructure()->GetAngle();
    const cVector3D centre(origin.x, origin.z, 0.0);
    const cVector3D head = RotatePoint2D(centre, cVector3D(origin.x + boom.GetRadius(), origin.z, 0.0), angle);
    const cVector3D hook(head.x, boom.GetRadiusHeight(), head.y);

    int type = 0;
    cVector3D low;
    cVector3D high;
    if (!load.GetExtents(hook, type, low, high))
        return false;
    const cKranOutriggerbase& base = *m_crane.GetOutriggerbase();
    const double lift = base.GetYOffset() + base.GetWheelYOffset();
    const double bottom = lift + low.y;
    const double top = lift + high.y;

    // The box's middle need not lie under the hook, so it is turned about the hook by the load
    // angle to get the true centre.
    const cVector3D middle =
        RotatePoint2D(cVector3D(hook.x, hook.z, 0.0), PlanMiddle(low, high), load.GetAngle());
    const CentredLoad centred(load);
    if (!centred.Load().GetExtents(cVector3D(middle.x, boom.GetRadiusHeight(), middle.y), type, low, high))
        return false;
    // The second GetExtents call has overwritten low and high. Their x and z stay, while the
    // lifted heights of the first call go back in.
    low.y = bottom;
    high.y = top;
    if (!IsFinite(low) || !IsFinite(high))
        return false;
    objectType = type;
    corner1 = low;
    corner2 = high;
    return true;
}
