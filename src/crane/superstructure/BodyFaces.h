#pragma once
// Building the flat-faced 3D bodies of the superstructure and its parts:
// points into the group's shared vertex store, solid faces into the part's
// fill list and outlines into its wireframe list. Faces are given
// counter-clockwise as seen from outside, so that the normal taken from
// their first three points points outwards.
#include "core/cVector2D.h"
#include "core/cVector3D.h"

#include <array>
#include <initializer_list>
#include <vector>

class cGroup;
class cPart;

namespace velmarond {

// Adds the points in order; their indices in the vertex store.
std::vector<int> AddVertices(cGroup& group, std::initializer_list<cVector3D> points);
std::vector<int> AddVertices(cGroup& group, const std::vector<cVector3D>& points);

// Solid quads and triangles through positions of `v` (0 the first point).
void AddQuadFaces(cPart& part, const std::vector<int>& v, std::initializer_list<std::array<int, 4>> quads);
void AddTriangleFaces(cPart& part, const std::vector<int>& v, std::initializer_list<std::array<int, 3>> triangles);
// Closed outlines of four points each.
void AddOutlineLoops(cPart& part, const std::vector<int>& v, std::initializer_list<std::array<int, 4>> loops);
// Outline segments between two points each.
void AddOutlineSegments(cPart& part, const std::vector<int>& v, std::initializer_list<std::array<int, 2>> lines);

// Cuts a plane outline that need not be convex (a simple polygon, its
// points in order) into triangles, each wound the way the outline runs;
// positions into the outline.
std::vector<std::array<int, 3>> TriangulateOutline(const std::vector<cVector2D>& outline);

} // namespace velmarond
