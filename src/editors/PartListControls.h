#pragma once
// The small rules behind the crane record editor's part lists and views:
// the weight order of the counterweight and outrigger lists, the view
// angle steps, the mouse-wheel view margin and the cab template.
#include "editors/CraneRecordLists.h"

#include <vector>

namespace velmarond {

// The compare of the weight-ordered lists: 1 when sub-item 1 of a, read as
// a number (0 when it is none), is greater than that of b, otherwise 0.
int CounterweightCompare(const QStringList& a, const QStringList& b);
// Rows in ascending order of sub-item 1; equal ones keep their order.
void SortByFirstSubItem(ListRows& rows);

// The next angle of a view angle label: its number (0 when it is none)
// plus or minus 5 in "0.0"; 360 and beyond give "0", below 0 gives 355.
QString StepViewAngle(const QString& label, bool up);

// The view margin after a wheel turn: a positive delta lowers it by 2, down
// to -60; any other raises it by 2, up to 300.
int WheelViewMargin(int margin, int delta);

struct TemplateMeasure
{
    const char* edit;
    double value;
};

// The cab templates' names, in list order.
QStringList CabTemplateNames();
// The measures of a cab template, each to be written in "0.00"; empty for a
// name that is none of them (compared exactly).
std::vector<TemplateMeasure> CabTemplateMeasures(const QString& name);

} // namespace velmarond
