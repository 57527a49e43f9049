#pragma once
// Where the body of a crane's load lies on the site, so that the plan can put
// the load down there as a drawing object: an upright box about the load's
// true centre in the plan, not yet turned by the load angle (the drawing
// object takes the turn), its bottom and top measured from the ground with
// the outrigger and wheel lifts added.
class cKran;
class cVector3D;

class cKranPlanGeometry
{
public:
    explicit cKranPlanGeometry(const cKran& crane);

    // The drawing-object type of the load's shape and two opposite corners
    // of its box in world coordinates (x and z in the plan, y the height).
    // False, the outputs untouched, when the load gives no body (no shape, a
    // size of 0, no hook position) or a corner is no finite number.
    bool GetLoadBody(int& objectType, cVector3D& corner1, cVector3D& corner2) const;

private:
    const cKran& m_crane;
};
