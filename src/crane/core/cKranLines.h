#pragma once
// The 2D lines of a crane (boom, jib, ropes, counterweight boxes) that the
// boom refills before every side or top drawing. Kept in append order, which
// is the drawing order.
#include "crane/core/TLines.h"

#include <vector>

class TCanvas;

class cKranLines
{
public:
    cKranLines() = default;

    void Clear();
    void AddLine(const cVector3D& from, const cVector3D& to, TColor color, double width, int kind);

    int Count() const;
    // The line at index; null outside the list.
    const TLines* GetLine(int index) const;
    const std::vector<TLines>& Lines() const;

    // Every line projected into a plan view (topView) or a side view of the
    // plan, in list order. (originX, originY) is the pixel of the crane's
    // reference point, scale pixels per length unit; the plan (x, z) is
    // turned about the reference point by angle degrees, and a side view
    // puts the height y above originY. A main line is at least 2 pixels wide,
    // any other at least 1. A line with an end that is no finite number is
    // left out. The pen ends solid, 1 pixel wide.
    void Draw(TCanvas* canvas, double scale, double originX, double originY, double angle, bool topView) const;
    // The main lines flat and unturned, silver, about the canvas origin (the
    // caller places it): x to the right, the height y up the screen, z left
    // out; each pen as wide as the line at the scale, without a minimum.
    // The pen ends solid, 1 pixel wide.
    void DrawSide(TCanvas* canvas, double scale) const;

private:
    std::vector<TLines> m_lines;
};
