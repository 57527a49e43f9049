#pragma once
// The painter's method for the side view of a superstructure built from
// parts: the parts add their visible faces, faces of different parts that
// interpenetrate are cut in two, and the faces are painted from the
// farthest (least depth) to the nearest. One set serves one drawing.
#include "crane/superstructure/cPolyNode.h"

#include <vector>

class TCanvas;

class cPoly3DTree
{
public:
    // Adds a copy of the face; where it crosses a stored face of another part
    // both are cut and their halves take the stored face's place at the end.
    void Add(const cPolyNode& face);
    void Add(cPolyNode&& face);
    // By least depth, ties in the order of adding, so the painting is the
    // same on every drawing.
    void Sort();
    // Paints the faces in their current order with a black outline; faces
    // without points are skipped.
    void Draw(TCanvas& canvas) const;
    int Count() const;
    void Clear();
    const cPolyNode& Get(int index) const { return m_faces.at(static_cast<std::size_t>(index)); }

    // Cuts the face at the vertical x = cx into its left and right parts;
    // cut vertices take the depth cz.
    static void Split(const cPolyNode& face, cPolyNode& left, cPolyNode& right, double cx, double cz);
    // y on the line through (x1, y1) and (x2, y2) at x; y1 for a level or an
    // upright line.
    static double InterpolateY(double x1, double y1, double x2, double y2, double x);

private:
    bool Insert(const cPolyNode& face);

    std::vector<cPolyNode> m_faces;
};
