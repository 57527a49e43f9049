#pragma once
// Owner-drawn choice lists and string grids: the colours of a choice-list
// item, so that a list with something to choose stands out in yellow, and
// deleting a grid row.
#include "platform/TColor.h"

#include <QList>
#include <QStringList>

class TCanvas;

namespace velmarond {

struct TComboItemColors
{
    TColor Brush = 0;
    TColor Text = 0; // pen and font
};

// Selected: silver for fewer than two items, else yellow, black text. Not
// selected: the system window colours for fewer than two items, else light
// yellow with the window text colour.
TComboItemColors ComboItemColors(bool selected, int itemCount);

} // namespace velmarond

// The same colours given to the canvas's brush, pen and font.
void SetGridCellColors(TCanvas& canvas, bool selected, int itemCount);

// Removes one row of a grid held as rows of cell texts; the rows below move
// up. False, and nothing changes, for a row outside the grid.
bool DeleteGridRow(QList<QStringList>& rows, int row);
