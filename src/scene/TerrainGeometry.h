#pragma once
// The terrain's 3D geometry: the ground surface as quads, its outline and
// section lines, and a square grid, in a part group of two parts
// ("Terrain" and "Terrain.Grid"). The profile runs along x and is extruded
// along z over the square -half .. half.
#include "scene/TerrainProfile.h"

class cGroup;

namespace velmarond {

// Every level and its lines lie this far below the level's height.
constexpr double TerrainSurfaceOffset = 0.001;

// Clears the group and refills it. The level on which the origin stands is
// at height 0.
void BuildTerrainGeometry(cGroup& group, const TerrainProfile& profile, double half,
                          double gridSpacing);

} // namespace velmarond
