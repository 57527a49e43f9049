#pragma once
// The chart table of a load chart: the radius column 0 and one column per
// telescoping column, the boom lengths in the header row, then below the
// points the column's boom length again (the row whose first cell reads
// "gray"), its telescoping state one section per row, its code, chart
// number and wind. Numbers in the display form.
#include "crane/boom/cKranChart.h"

#include <vector>

class cLanguage;

namespace velmarond {

class ChartCellTable;

// What the chart cells show.
enum ChartTableMode { ChartTableLoad = 0, ChartTableOutriggerForce = 1, ChartTableCounterweight = 2,
                      ChartTableSuspendCounterweight = 3 };

// Sections a state row block has at least; a longer state gets a row for
// each of its sections, so code, chart number and wind stay below them.
inline constexpr int kChartTableMinSections = 7;

// Empties the table to 2 x 2 and fills it; without points it stays so. A
// point without a cell (negative CellX or CellY) is left out; a mode not
// listed leaves the chart cells empty.
void FillChartTable(ChartCellTable& table, const std::vector<cKranChart::TLoad>& loads,
                    const std::vector<cKranChart::TTelescope>& telescopes, int mode, const cLanguage& language);

} // namespace velmarond
