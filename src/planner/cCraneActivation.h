#pragma once
// Making another crane of a plan the active one. The active crane stands at
// the world origin, so the whole site moves with the choice: the terrain
// edge, every drawing object and the other cranes move by the offset from
// the crane active so far (from the origin when none was), and the 2D views
// pan by the same amount so that they keep showing the same part of the
// site.
//
// An activation that fails half-way puts the cranes and the site back where
// they stood and the crane active before back in charge (with none active
// before, the chosen crane stays active where it stood), releases the
// updates lock and tells the user. A view over one plan document for the
// length of a call.
#include "core/cVector3D.h"

#include <vector>

class cPlaner;
class cTerrain;

class cCraneActivation
{
public:
    explicit cCraneActivation(cPlaner& plan);

    // Crane number index becomes the active one; -1 only takes the crane
    // from the drawing layer. Nothing without a plan window.
    void ActivateCrane(int index);
    // The same once the plan is known to have its window; false when crane
    // number index could not be made active.
    bool Activate(int index);

private:
    // The site as it stands before the move.
    struct Before
    {
        std::vector<cVector3D> origins;
        cVector3D originCoordinate;
        int active = -1;
    };

    cTerrain* Terrain() const;
    double HeightAt(double x) const;
    Before Take() const;
    void MoveSite(int index, const cVector3D& offset, bool& shifted);
    void PutBack(const Before& before, const cVector3D& offset, bool shifted);
    // The views' pan follows the move; a hidden front view or a grid of no
    // width leaves that part alone.
    void PanViews(double dX, double dZ);

    cPlaner& m_plan;
};
