/*
 * Lays a load chart out as text cells in two blocks, one above the other. FillChartTable empties
 * the table, lets FillPoints size and fill the upper block of radii, boom lengths and values, then
 * has FillColumns append the telescoping block. The lower block starts at the row count the upper
 * one leaves behind, so the two steps cannot change places.
 */
#include "crane/boom/ChartTable.h"

#include "core/NumberText.h"
#include "crane/boom/ChartCellTable.h"
#include "language/cLanguage.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace velmarond {

namespace {

// At least one and at most three decimals: 12 gives 12.0.
const QString kPattern = QStringLiteral("0.0##");

// "I", "II", ... the label of state section `number` (from 1).
QString RomanNumeral(int number)
{
    // Falling order with the subtractive pairs in between is what makes the greedy loop work: 14
    // takes X, then IV. Were 1 ahead of 4, 4 would come out as IIII. Zero and negative numbers
    // give an empty text.
    static const struct
    {
        int value;
        const char* text;
    } kDigits[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                   {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    QString text;
    for (const auto& digit : kDigits) {
        for (; number >= digit.value; number -= digit.value)
            text += QLatin1String(digit.text);
    }
    return text;
}

QString RadiusText(double radius)
{
    // 1000 marks the reach row, not a measured radius, and is written without decimals.
    return radius == 1000.0 ? QStringLiteral("1000") : FormatFloat(kPattern, radius);
}

std::optional<double> ModeValue(const cKranChart::TLoad& point, int mode)
{
    switch (mode) {
    case ChartTableLoad: return point.Load;
    case ChartTableOutriggerForce: return point.OutriggerForce;
    case ChartTableCounterweight: return point.Counterweight;
    case ChartTableSuspendCounterweight: return point.SuspendCounterweight;
    // No value rather than 0, so that the caller leaves the cell unwritten.
    default: return std::nullopt;
    }
}

bool HasCell(const cKranChart::TLoad& point)
{
    return point.CellX >= 0 && point.CellY >= 0;
}

// The table as large as its points ask, grown once.
void GrowForPoints(ChartCellTable& table, const std::vector<cKranChart::TLoad>& loads)
{
    int columns = 0;
    int rows = 0;
    for (const cKranChart::TLoad& point : loads) {
        if (HasCell(point)) {
            // Cell indexes count from 0, hence the + 1 for a size.
            columns = std::max(columns, point.CellX + 1);
            rows = std::max(rows, point.CellY + 1);
        }
    }
    table.Grow(columns, rows);
}

void FillPoints(ChartCellTable& table, const std::vector<cKranChart::TLoad>& loads, int mode)
{
    GrowForPoints(table, loads);
    for (const cKranChart::TLoad& point : loads) {
        if (!HasCell(point))
            continue;
        // A point in column 0 supplies the radius of its row and nothing else; its load is not
        // shown.
        if (point.CellX == 0) {
            table.SetCell(0, point.CellY, RadiusText(point.Radius));
            continue;
        }
        // The first point met in a column names its boom length; later ones leave the header
        // alone.
        if (table.Cell(point.CellX, 0).isEmpty())
            table.SetCell(point.CellX, 0, FormatFloat(kPattern, point.BoomLength));
        if (const std::optional<double> value = ModeValue(point, mode))
            table.SetCell(point.CellX, point.CellY, FormatFloat(kPattern, *value));
    }
}

// Each column's telescoping sections, split once.
std::vector<QStringList> SectionsOf(const std::vector<cKranChart::TTelescope>& telescopes)
{
    // Stays parallel to telescopes: entry c belongs to column c. Empty parts are kept by the
    // split, so in "0;;100" the 100 remains the third section.
    std::vector<QStringList> sections;
    sections.reserve(telescopes.size());
    for (const cKranChart::TTelescope& column : telescopes)
        sections.push_back(column.State.split(QLatin1Char(';')));
    return sections;
}

int SectionRows(const std::vector<QStringList>& states)
{
    int sections = kChartTableMinSections;
    for (const QStringList& parts : states)
        sections = std::max(sections, static_cast<int>(parts.size()));
    return sections;
}

void FillColumns(ChartCellTable& table, const std::vector<cKranChart::TTelescope>& telescopes,
                 const std::vector<QStringList>& states, int headerRow, const cLanguage& language)
{
    const int sections = SectionRows(states);
    // Shared by all columns, so the longest state sets it. With headerRow 6 and 7 sections the
    // numerals fill rows 7 to 13, the code is in row 14, the chart number in 15, the wind in 16,
    // and the table needs 17 rows.
    const int codeRow = headerRow + sections + 1;
    table.Grow(table.ColCount(), codeRow + 3);
    for (int section = 1; section <= sections; ++section)
        table.SetCell(0, headerRow + section, RomanNumeral(section));
    table.SetCell(0, codeRow, language.GetText(QStringLiteral("word.code")));
    table.SetCell(0, codeRow + 1, language.GetText(QStringLiteral("word.chartnumber")));
    table.SetCell(0, codeRow + 2,
                  language.GetText(QStringLiteral("word.wind")) + QLatin1Char(' ') +
                      language.GetText(QStringLiteral("_ms")));
    for (size_t c = 0; c < telescopes.size(); ++c) {
        const cKranChart::TTelescope& column = telescopes[c];
        table.SetCell(column.CellX, headerRow, FormatFloat(kPattern, column.BoomLength));
        // Written inside the loop, so the marker appears only when there is a telescoping column.
        table.SetCell(0, headerRow, QStringLiteral("gray"));
        table.SetCell(column.CellX, codeRow, column.TelescopeNumber);
        table.SetCell(column.CellX, codeRow + 1, column.TableNumber);
        table.SetCell(column.CellX, codeRow + 2, column.Wind);
        const QStringList& parts = states[c];
        // Part i stands beside the numeral for i + 1. A column with fewer parts than the block has
        // rows leaves the rest unwritten.
        for (qsizetype i = 0; i < parts.size(); ++i)
            table.SetCell(column.CellX, headerRow + 1 + static_cast<int>(i), parts[i]);
    }
}

} // namespace

void FillChartTable(ChartCellTable& table, const std::vector<cKranChart::TLoad>& loads,
                    const std::vector<cKranChart::TTelescope>& telescopes, int mode, const cLanguage& language)
{
    // Comes before the test for points, so a chart without any also clears what the table showed
    // before.
    table.Reset(2, 2);
    if (loads.empty())
        return;
    FillPoints(table, loads, mode);
    FillColumns(table, telescopes, SectionsOf(telescopes), table.RowCount(), language);
}

} // namespace velmarond
