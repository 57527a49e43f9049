/*
 * Answers questions about elevation, sections and levels from the type, heights and lengths alone,
 * with nothing cached. OriginSection finds the level at x = 0 and LevelElevation turns it into a
 * height, which the drawing code subtracts to put the origin at 0. HeightAt is the one query that
 * includes the base height. GridValues does not depend on a profile.
 */
#include "scene/TerrainProfile.h"

#include <cmath>

namespace velmarond {

// Slopes are not interpolated; a point on one gets the height of a neighbouring level. Type 4 with
// base 2, height1 = 3, b1 = 5 and b2 = 7 gives 2 at x = 6 and 5 at x = 7.5.
double TerrainProfile::HeightAt(double x) const
{
    const double b = baseHeight;
    switch (type) {
    case 0:
    case 1:
        return b;
    case 2:
    case 3:
        return x <= B1() ? b + height1 : b;
    case 4:
        return x <= B2() ? b : b + height1;
    case 5:
        return x <= B1() ? b : b + height1;
    case 6:
        if (x < B2())
            return b;
        if (B2() < x && x < B3())
            return b + height1;
        return b + height1 - height2;
    case 7:
        if (x < B1())
            return b + height1;
        if (B1() < x && x < B4())
            return b;
        return b + height2;
    default:
        return 0.0;
    }
}

// The comparisons must match those in HeightAt, so that base height plus OriginElevation equals
// HeightAt(0) for types 0 to 7.
int TerrainProfile::OriginSection() const
{
    switch (type) {
    case 2:
    case 3:
    case 5:
        return B1() >= 0.0 ? LevelFirst : LevelLast;
    case 4:
        return B2() >= 0.0 ? LevelFirst : LevelLast;
    case 6:
        if (B2() > 0.0)
            return LevelFirst;
        if (B2() == 0.0)
            return LevelLast;
        return B3() > 0.0 ? LevelMiddle : LevelLast;
    case 7:
        if (B1() > 0.0)
            return LevelFirst;
        if (B1() == 0.0)
            return LevelLast;
        return B4() > 0.0 ? LevelMiddle : LevelLast;
    default:
        return LevelNone;
    }
}

double TerrainProfile::ProfileLength(double angle) const
{
    switch (type) {
    case 2:
    case 4:
        return length1 + length2;
    case 3:
    case 5:
        return length1;
    case 6:
        return length1 + length2 + length3;
    case 7:
        if (angle > 180.0)
            return length1 + length2;
        return length1 + length2 + length3 + length4;
    default:
        return 0.0;
    }
}

double TerrainProfile::LevelElevation(TerrainLevel level) const
{
    // first, middle, last above the base height, by type
    switch (type) {
    case 2:
    case 3:
        return level == LevelFirst ? height1 : 0.0;
    case 4:
    case 5:
        return level == LevelLast ? height1 : 0.0;
    case 6:
        if (level == LevelMiddle)
            return height1;
        // Type 6 measures height2 down from the middle level: heights 4 and 1 put the last level
        // at 3.
        return level == LevelLast ? height1 - height2 : 0.0;
    case 7:
        if (level == LevelFirst)
            return height1;
        return level == LevelLast ? height2 : 0.0;
    default:
        return 0.0;
    }
}

double TerrainProfile::OriginElevation() const
{
    return LevelElevation(TerrainLevel(OriginSection()));
}

std::vector<TerrainProfilePoint> TerrainProfile::Points(double halfSize) const
{
    if (!IsProfiled())
        return {};
    if (HasMiddleLevel())
        return {{-halfSize, LevelFirst}, {B1(), LevelFirst}, {B2(), LevelMiddle},
                {B3(), LevelMiddle},     {B4(), LevelLast},  {halfSize, LevelLast}};
    // A step gets two points at the same x, one per level, which makes its wall vertical.
    return {{-halfSize, LevelFirst}, {B1(), LevelFirst}, {FirstSlopeEnd(), LevelLast},
            {halfSize, LevelLast}};
}

TerrainLevel TerrainProfile::FlatLevelAt(double t) const
{
    switch (type) {
    case 2:
    case 4:
    case 3:
    case 5:
        if (t < B1())
            return LevelFirst;
        if (t > FirstSlopeEnd())
            return LevelLast;
        return LevelNone;
    case 6:
    case 7:
        if (t < B1())
            return LevelFirst;
        if (B2() < t && t < B3())
            return LevelMiddle;
        if (t > B4())
            return LevelLast;
        return LevelNone;
    default:
        return LevelNone;
    }
}

std::vector<double> GridValues(double half, double spacing)
{
    std::vector<double> values;
    // Written as negated tests so that NaN is refused too.
    if (!(spacing > 0.0) || !(half > 0.0))
        return values;
    const double cells = 2.0 * half / spacing;
    long long count = std::llround(cells);
    // A nearly whole cell count is rounded, since ceil on a tiny excess would add a line at the
    // edge. Half 10 with spacing 3 gives 6.67 cells, so 7, and values -7 to 8.
    if (std::fabs(cells - double(count)) > 1e-9 * cells)
        count = (long long)std::ceil(cells);
    const double tolerance = spacing * 1e-9;
    for (long long i = 1; i < count; ++i) {
        const double t = -half + double(i) * spacing;
        if (std::fabs(t) <= tolerance)
            continue;
        values.push_back(t);
    }
    return values;
}

} // namespace velmarond
