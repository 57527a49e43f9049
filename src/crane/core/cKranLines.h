#pragma once
// The 2D lines of a crane (boom, jib, ropes, counterweight boxes) that the
// boom refills before every side or top drawing. Kept in append order, which
// is the drawing order.
#include "crane/core/TLines.h"

#include <vector>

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

private:
    std::vector<TLines> m_lines;
};
