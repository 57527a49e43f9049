#pragma once
// The chassis body of the 3D view: the quads and triangles of the chassis
// type over one part, and line loops along its main edges. The body is
// closed and every face is wound counter-clockwise seen from outside.
class cKranChassis;
class cPart;
class cVertex;

namespace velmarond {

// Adds the body of the chassis' type: vertices to the store, faces to the
// part's fill list and edge loops to its wireframe list. Nothing for a type
// outside 0 to 4 or a width or length not above 0. The frame, bevel and
// cab-slope sizes are metric lengths in the unit of the crane database
// (databaseUnit 1 imperial).
void BuildChassisBody(const cKranChassis& chassis, cPart& part, cVertex& vertices, int databaseUnit);

} // namespace velmarond
