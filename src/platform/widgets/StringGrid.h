#pragma once
// Rows of a table widget used as a string grid.

class QTableWidget;

// Removes the row; the rows below move up. False, and nothing changes, for a
// row outside the grid.
bool DeleteGridRow(QTableWidget& grid, int row);
