#pragma once
// A pyramid on its rectangular base, turned about the vertical; its apex
// stands over the middle of the base at the top height.
#include "site/cObject3D_TwoPoint.h"

class cPyramid : public cObject3D_TwoPoint
{
public:
    cPyramid();

protected:
    const velmarond::SolidPickShape* PickShape() const override;
};
