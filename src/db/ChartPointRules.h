#pragma once
// What a chart cell of the crane database ("kranlastdaten") counts as,
// alike for every reader of chart points: the look-up, the configuration
// search, the reach summary, the chart table and the comparison cache.
// - A cell at a radius below 0 is no point of the chart.
// - A load below 0 is no load: -1 marks a point without one, and any other
//   value below 0 reads as that marker, so that no load is read off it or
//   off a line through it.
// - Of two loads at one radius of one column (the same boom length) the
//   smaller is the point's load.
// - A load or radius stored as text (no number) carries nothing.
#include <QString>

namespace velmarond {

constexpr double kNoChartLoad = -1.0;

bool IsChartRadius(double radius);
// The load a stored value counts as: itself, or the no-load marker.
double ChartPointLoad(double stored);

// SQL texts on the cells of `table` (a table name or alias of
// kranlastdaten): its cells that are points of a chart, and that two cells
// lie in one column of one chart.
QString ChartPointCondition(const QString& table);
QString SameChartColumn(const QString& table, const QString& other);

} // namespace velmarond
