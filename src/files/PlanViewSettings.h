#pragma once
// Steps every plan reader takes alike on the plan's view settings: the unit
// check and the rotation track bar.
#include "planner/PlanFileResults.h"

class cPlaner;
struct cPlanerServices;

namespace velmarond {

// Whether a file of unit system `fileUnit` (1 imperial, any other value
// metric) differs from the open crane database's; when it does, `result`
// is the refusal ("msg.wrong.unit.planeropen" with the file's unit system
// for "%%" and the program's for "%%2").
bool RefuseOtherUnit(const cPlanerServices& services, int fileUnit, PlanLoadResult& result);

// The drawing layer's rotation angle, and the track bar moved to it
// truncated toward zero and kept within 0 to 360; when that moves the bar,
// its change handler releases the automatic rotation and puts the whole
// degrees into the angle.
void ApplyRotationAngle(cPlaner& plan, double angle);

} // namespace velmarond
