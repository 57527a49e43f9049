#include "planner/ChartRowMark.h"

#include "core/NumberText.h"
#include "crane/boom/ChartCellTable.h"
#include "planner/ChartReachRow.h"

#include <cmath>

namespace velmarond {

namespace {

// The radius is shown with two decimals and the headers with up to three:
// a header within half a unit of the shown radius's last digit is its row.
// Chart rows lie far further apart.
constexpr double kShownHalfUnit = 0.005 + 1e-9;

} // namespace

int MarkedChartRow(const ChartCellTable& table, const QString& chartRadiusText)
{
    double radius = 0.0;
    if (!TryStrToFloatLocale(chartRadiusText, radius))
        return -1;
    int reachRow = -1;
    // Row 0 holds the boom lengths.
    for (int row = 1; row < table.RowCount(); ++row) {
        const QString& header = table.Cell(0, row);
        if (IsReachRow(header)) {
            if (reachRow == -1)
                reachRow = row;
            continue;
        }
        double listed = 0.0;
        if (TryStrToFloatLocale(header, listed) && std::fabs(listed - radius) <= kShownHalfUnit)
            return row;
    }
    return reachRow;
}

} // namespace velmarond
