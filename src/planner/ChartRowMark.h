#pragma once
// Which row of a load-chart table the chart is read from, as every view of
// the table marks it (the table page, its small copy on the four-view page,
// the printed table): the row the load information's "radius of the chart
// row" names.
#include <QString>

namespace velmarond {

class ChartCellTable;

// The row whose radius header is `chartRadiusText`, the chart row's radius
// as the load information shows it ("0.00"; "-.-" for none). The chart
// reads either a radius its table lists or, at the reach row ("1000"), the
// boom's reach, which no row lists: a radius no row lists names the reach
// row. -1 when the text names no row.
int MarkedChartRow(const ChartCellTable& table, const QString& chartRadiusText);

} // namespace velmarond
