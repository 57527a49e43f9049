#pragma once
// A box standing on its lower face, turned about the vertical.
#include "site/cObject3D_TwoPoint.h"

class TCanvas;
namespace velmarond {
struct SolidProjection;
}

class cCuboid : public cObject3D_TwoPoint
{
public:
    cCuboid();

    // The face a 2D view shows (the footprint in the top view, the outline
    // between base and top height in the others) painted in the fill
    // colour without an edge, under the outline drawn after it. The canvas
    // keeps its pen and brush.
    void DrawFill(TCanvas& canvas, const velmarond::SolidProjection& solid, int view) const;

protected:
    const velmarond::SolidPickShape* PickShape() const override;
};
