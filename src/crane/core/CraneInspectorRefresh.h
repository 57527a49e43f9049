#pragma once
// The crane collection's refreshes of the plan window's crane side panel:
// the active crane's configuration into the crane inspector and the hook
// rows, its load into the load rows and the current-load label, and its
// load chart, brought up to date, into the boom and information labels.
// They write values and choices only; which rows show, which lines a row
// offers and how a line reads are the cascade's and the window's.
#include <QString>

class cKran;

namespace velmarond {
class PlanWindowModel;

// Captions, angle labels, circle actions, hook rows, the choice rows by
// the crane's keys and the boom rows by its boom type; the load rows last.
void RefreshCraneInspector(const cKran& crane, PlanWindowModel& panel);
// Load rows, current hook load, load angle and the load button.
void RefreshLoadInspector(const cKran& crane, PlanWindowModel& panel);
// Keeps the boom in the chart's range, updates the chart and shows its
// results. When the crane has no telescoping column selected (no chart, or
// a chart without the column) the chart's results are cleared and the ten
// figures read "-.-"; the boom is left where it is.
void RefreshChartInspector(cKran& crane, PlanWindowModel& panel);

// "-.-": a figure that is not available.
QString NoFigureText();

} // namespace velmarond
