// The chart table of a 3,000-point chart (60 radii x 49 telescoping columns
// and the radius cells, each column with a state, code, chart number and
// wind): FillChartTable, all of cKranChart::FillGrid, against writing the
// same texts, formatted the same way, into a table already of the final
// size and kept from run to run (counter "ratio", target <= 1.5).
#include <benchmark/benchmark.h>

#include "core/NumberText.h"
#include "core/cPropertyList.h"
#include "crane/boom/ChartCellTable.h"
#include "crane/boom/ChartTable.h"
#include "crane/boom/cKranChart.h"
#include "language/cLanguage.h"

#include <QStringList>

#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using velmarond::ChartCellTable;

// With the radius cells in column 0 the chart holds 60 x 49 + 60 = 3,000 points. Both sizes also
// fix the rows and columns of the pre-sized table.
constexpr int kRows = 60;
constexpr int kColumns = 49;
// Both sides have to give the same texts, as SameCells compares them cell by cell; another pattern
// here would end the run with an error.
const QString kPattern = QStringLiteral("0.0##");

struct Chart
{
    std::vector<cKranChart::TLoad> loads;
    std::vector<cKranChart::TTelescope> telescopes;
};

// Points are laid down row by row, the radius cell first and then its 49 loads, each a copy of the
// radius cell so that it keeps the row number and radius.
Chart MakeChart()
{
    Chart chart;
    for (int y = 1; y <= kRows; ++y) {
        cKranChart::TLoad radius;
        radius.CellX = 0;
        radius.CellY = y;
        radius.Radius = 3.0 + 0.25 * y;
        chart.loads.push_back(radius);
        for (int c = 1; c <= kColumns; ++c) {
            cKranChart::TLoad point = radius;
            point.CellX = c;
            point.BoomLength = 10.0 + 1.5 * c;
            // The load falls with the radius and slightly with the column: row 1, column 1 gives
            // 200 / 4.25 x 0.996, about 46.87, and row 60, column 49 gives 200 / 19 x 0.804, about
            // 8.46.
            point.Load = 200.0 / (radius.Radius + 1.0) * (1.0 - 0.004 * c);
            chart.loads.push_back(point);
        }
    }
    for (int c = 1; c <= kColumns; ++c) {
        cKranChart::TTelescope column;
        column.CellX = c;
        // The same formula as for the points: row 0 takes the length from a point and the row
        // below the radii takes it from here. It runs from 11.5 in column 1 to 83.5 in column 49.
        column.BoomLength = 10.0 + 1.5 * c;
        // arg() replaces both %1 marks, so column 7 gets "7;7;46;92", four parts.
        column.State = QStringLiteral("%1;%1;46;92").arg(c);
        column.TelescopeNumber = QString::number(c);
        column.TableNumber = QStringLiteral("T%1").arg(c);
        column.Wind = QStringLiteral("9.0");
        chart.telescopes.push_back(column);
    }
    return chart;
}

// The cells the fill writes, straight into their places.
void WritePresized(ChartCellTable& table, const Chart& chart, const QStringList& labels)
{
    // Column 0 takes the radii, row 0 the boom lengths and the rest the loads, with the cell
    // numbers of a point used directly as table places.
    for (const cKranChart::TLoad& point : chart.loads) {
        if (point.CellX == 0) {
            table.SetCell(0, point.CellY, FormatFloat(kPattern, point.Radius));
            continue;
        }
        // The 60 points of a column share one length, so only the first of them writes the
        // heading.
        if (point.CellY == 1)
            table.SetCell(point.CellX, 0, FormatFloat(kPattern, point.BoomLength));
        table.SetCell(point.CellX, point.CellY, FormatFloat(kPattern, point.Load));
    }
    // The first row below the radii, 61. It repeats the lengths; the ten labels follow in rows 62
    // to 71, the last three of them beside code, chart number and wind.
    const int r = kRows + 1;
    for (int i = 0; i < labels.size(); ++i)
        table.SetCell(0, r + 1 + i, labels[i]);
    for (const cKranChart::TTelescope& column : chart.telescopes) {
        table.SetCell(column.CellX, r, FormatFloat(kPattern, column.BoomLength));
        table.SetCell(0, r, QStringLiteral("gray"));
        table.SetCell(column.CellX, r + 8, column.TelescopeNumber);
        table.SetCell(column.CellX, r + 9, column.TableNumber);
        table.SetCell(column.CellX, r + 10, column.Wind);
        // Four parts fill rows 62 to 65; rows 66 to 68 stay empty in the column although their
        // labels are written.
        const QStringList parts = column.State.split(QLatin1Char(';'));
        for (int i = 0; i < parts.size(); ++i)
            table.SetCell(column.CellX, r + 1 + i, parts[i]);
    }
}

// The sizes are compared first, so the loops below read only cells that both tables have.
bool SameCells(const ChartCellTable& a, const ChartCellTable& b)
{
    if (a.ColCount() != b.ColCount() || a.RowCount() != b.RowCount())
        return false;
    for (int c = 0; c < a.ColCount(); ++c)
        for (int r = 0; r < a.RowCount(); ++r)
            if (a.Cell(c, r) != b.Cell(c, r))
                return false;
    return true;
}

// Chart, language and labels are prepared before the loop, so neither side is charged for them.
void BM_FillGridAgainstPresizedTable(benchmark::State& state)
{
    cPropertyList config;
    const cLanguage language(&config, QStringLiteral(VELMAROND_BENCH_SHARE_DIR "/language/"), QStringLiteral("en"));
    const Chart chart = MakeChart();
    QStringList labels{"I", "II", "III", "IV", "V", "VI", "VII"};
    labels << language.GetText(QStringLiteral("word.code")) << language.GetText(QStringLiteral("word.chartnumber"))
           << language.GetText(QStringLiteral("word.wind")) + QLatin1Char(' ') + language.GetText(QStringLiteral("_ms"));
    // Heading row, 60 radii, the repeated lengths and ten labels: 72 rows, the last with index 71.
    const int rows = kRows + 1 + 11;
    // Starts without a size, so the fill has to set it; the first run therefore includes that
    // work.
    ChartCellTable ours;
    // Kept from run to run like the fill's table, so both replace the texts
    // of the run before.
    ChartCellTable presized(kColumns + 1, rows);
    double fill = 0.0;
    double floor = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        WritePresized(presized, chart, labels);
        benchmark::DoNotOptimize(presized.Cell(1, 1));
        const auto t1 = Clock::now();
        velmarond::FillChartTable(ours, chart.loads, chart.telescopes, velmarond::ChartTableLoad, language);
        benchmark::DoNotOptimize(ours.Cell(1, 1));
        const auto t2 = Clock::now();
        // Compared after the last clock reading, so the check counts in neither sum, though it
        // does count in the time the library itself reports for a run.
        if (!SameCells(ours, presized)) {
            state.SkipWithError("the fill and the pre-sized table differ");
            break;
        }
        floor += std::chrono::duration<double>(t1 - t0).count();
        fill += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    // Without a completed run both sums are zero, and the guards give 0 instead of dividing by
    // zero.
    state.counters["ratio"] = floor > 0.0 ? fill / floor : 0.0;
    state.counters["fill_us"] = n > 0 ? 1e6 * fill / n : 0.0;
    state.counters["presized_us"] = n > 0 ? 1e6 * floor / n : 0.0;
}
BENCHMARK(BM_FillGridAgainstPresizedTable)->Unit(benchmark::kMicrosecond);

} // namespace
