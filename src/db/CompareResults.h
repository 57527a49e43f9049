#pragma once
// What the crane comparison shows: one row per radius that any compared
// crane has (by value, ascending), and per crane the largest load at each
// of them and the points of its line in the load chart.
#include "platform/TColor.h"

#include <QString>

#include <optional>
#include <vector>

// Which boom types the largest loads are taken over.
struct CompareFilter
{
    bool AllBoomTypes = true;
    std::vector<int> BoomTypes;  // with AllBoomTypes false; none gives no values
};

struct ComparePoint
{
    double Radius = 0.0;
    double Weight = 0.0;
};

struct CompareColumn
{
    QString Title;
    TColor Color = clBlue;
    // One entry per radius row; nothing where the crane shows no load.
    std::vector<std::optional<double>> Weights;
    // The line: the load at every radius the crane has, by ascending
    // radius. A load that rises with the radius is the chart's and stays.
    std::vector<ComparePoint> Points;
};

struct CompareResults
{
    std::vector<double> Radii;
    std::vector<CompareColumn> Columns;  // in the order of the list
};

namespace velmarond {

// The line colour of the index-th compared crane (from 0): a table of 19
// colours, begun again from the 20th crane on.
TColor CompareSeriesColor(int index);

} // namespace velmarond
