#pragma once
// The ground profile along the plan's x axis as plain numbers: the terrain
// node reads it from its properties, the elevation queries, the 3D geometry
// and the plan-view drawing all work on it.
#include <vector>

namespace velmarond {

// The three levels of a profile; 0 where a type has no such level.
enum TerrainLevel { LevelNone = 0, LevelFirst = 1, LevelMiddle = 2, LevelLast = 3 };

struct TerrainProfilePoint
{
    double x = 0.0;
    TerrainLevel level = LevelNone;
};

struct TerrainProfile
{
    int type = 1;
    double baseHeight = 2.0;
    double height1 = 0.0;
    double height2 = 0.0;
    double length1 = 0.0;
    double length2 = 0.0;
    double length3 = 0.0;
    double length4 = 0.0;

    // b1 .. b4: x of the breaks.
    double B1() const { return length1; }
    double B2() const { return B1() + length2; }
    double B3() const { return B2() + length3; }
    double B4() const { return B3() + length4; }

    bool IsKnownType() const { return type >= 0 && type <= 7; }
    // Types 2 to 7: breaks, slopes or steps.
    bool IsProfiled() const { return type >= 2 && type <= 7; }
    bool HasMiddleLevel() const { return type == 6 || type == 7; }
    // Types 3 and 5 step vertically at b1; 2 and 4 slope from b1 to b2.
    bool IsStep() const { return type == 3 || type == 5; }

    // Elevation of x (any view but the top view).
    double HeightAt(double x) const;
    // The section (TerrainLevel) that holds x = 0; 0 for types 0, 1 and
    // unknown types.
    int OriginSection() const;
    double ProfileLength(double angle) const;

    // A level's elevation above the base height.
    double LevelElevation(TerrainLevel level) const;
    // Elevation above the base height of the level the origin stands on.
    double OriginElevation() const;

    // The profile from x = -halfSize to +halfSize, each point with its level.
    std::vector<TerrainProfilePoint> Points(double halfSize) const;
    // The level whose flat section contains t; LevelNone on a slope, at a
    // break and for types without breaks.
    TerrainLevel FlatLevelAt(double t) const;
    // x of the far end of the first slope or step: b2 for slopes, b1 for steps.
    double FirstSlopeEnd() const { return IsStep() ? B1() : B2(); }
};

// The grid values t = -half + i * spacing inside (-half, half), the centre
// left out. Indexed, so the imperial spacing gathers no rounding drift.
std::vector<double> GridValues(double half, double spacing);

} // namespace velmarond
