/*
 * Removes one table row after checking its index.
 */
#include "platform/widgets/StringGrid.h"

#include <QTableWidget>

bool DeleteGridRow(QTableWidget& grid, int row)
{
    if (row < 0 || row >= grid.rowCount())
        return false;
    grid.removeRow(row);
    return true;
}
