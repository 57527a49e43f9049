#pragma once
// The commands of the load chart editor that change the shape or the cells
// of its six grids: typing a boom length or a radius into an entry cell,
// inserting and deleting boom-length columns and radius rows, dropping
// empty radius rows, pasting TAB-separated tables, stripping a footnote
// sign, and the check for loads that rise with the radius. Each command
// marks the chart changed where it changed cells.
#include "editors/ChartEditorModel.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmarond {


class ChartGridCommands
{
public:
    // What a paste may bring: no more lines or fields than a chart holds
    // radius rows and boom-length columns (with the radius in column 0),
    // and no more text than such a chart spells. A paste past one changes
    // nothing; its language key, whose "%%" takes the limit, is the
    // refusal.
    struct PasteLimit
    {
        int value;
        const char* messageKey;
    };
    static constexpr PasteLimit kPasteCharacters{4 << 20, "msg.chart.paste.size"};
    static constexpr PasteLimit kPasteRows{ChartEditorModel::kMaxChartRows, "msg.chart.paste.rows"};
    static constexpr PasteLimit kPasteColumns{ChartEditorModel::kMaxChartColumns, "msg.chart.paste.columns"};

    explicit ChartGridCommands(ChartEditorModel& model);

    // A boom length typed or pasted into `sgBoomLength` [column, 0]: the
    // entry column grows the grids, the other grids' headers follow.
    void BoomLengthEdited(int column, const QString& text);
    // A cell of `sgLoadTable` typed: a radius in the entry row grows the
    // radius grids, and every radius is copied to the other three.
    void LoadCellEdited(int column, int row, const QString& text);

    // At the current column of `sgBoomLength`; false (with a beep) for
    // the header column, and for the entry column when deleting.
    bool InsertColumn(int column);
    bool DeleteColumn(int column);
    // At the current row of `sgLoadTable`; false (with a beep) for the
    // header row, and for the entry row when deleting.
    bool InsertRow(int row);
    bool DeleteRow(int row);
    // Radius rows without any load; returns how many went.
    int DeleteEmptyRows();

    // Clipboard text as lines of fields: lines end at CR, LF or CR LF
    // (a last line break adds no line), fields at TAB (an empty field
    // keeps its column, a last TAB adds none).
    static QList<QStringList> ParseTable(const QString& text);
    // A field for a cell that takes only a number (a telescope section, the
    // wind speed) and holds another text refuses the whole paste; its
    // language key, whose "%%" takes the cell's name, is the refusal.
    static constexpr const char* kPasteCellKey = "msg.chart.paste.cell";

    // The pastes, each from the anchor cell (left, top) of its grid; false,
    // and nothing changed, for a paste past a limit or with a field its cell
    // does not take (RefusalKey() and RefusalArgument() then say which).
    bool PasteLoads(int left, int top, const QString& text);
    bool PastePressures(int left, int top, const QString& text);
    bool PasteTelescopes(int left, int top, const QString& text);
    // Only the first line; false and nothing changed without one, too.
    bool PasteBoomLengths(int left, int top, const QString& text);
    // Why the last paste changed nothing; empty when it pasted or only
    // lacked a line.
    QString RefusalKey() const { return m_refusalKey; }
    int RefusalLimit() const { return m_refusalLimit; }
    // What the refusal's "%%" takes: the limit, or the name of the cell.
    QString RefusalArgument() const { return m_refusalArgument; }

    // Removes every `sign` from the cells of the boom-length, load,
    // outrigger-force and telescope grids; the chart's changed flag stays.
    void Strip(const QString& sign);

    // Drops empty radius rows, gives the radius grids the row count of the
    // load grid and lists every load above the one of the row before in
    // its column, then every radius below 0 and every load below 0 other
    // than -1 (the mark of a point without a load), one CR LF ended line
    // each; empty when there is none.
    QString Check();

private:
    QString RisingLoads() const;
    QString ValuesBelowZero() const;
    // "Length: <boom length>     Radius: <radius>      <load>" and the comparison.
    QString CellLine(int column, int row, const QString& comparison) const;
    QList<ChartGridModel*> AllGrids() const;
    QList<ChartGridModel*> RadiusGrids() const;
    bool PasteInto(ChartGridModel& grid, int left, int top, const QString& text);
    // False (the refusal kept) when the text passes a paste limit, or when
    // its lines from `top` (radius rows) or its fields from `left` (boom
    // lengths) would give the chart more than it holds; a negative anchor
    // is not looked at.
    bool AcceptPaste(const QString& text, int top, int left);
    bool RefusePaste(const PasteLimit& limit);
    // False (the refusal kept) when a field of `table` from (left, top)
    // would put a text into a cell of `grid` that the cell does not take.
    bool AcceptCells(const ChartGridModel& grid, int left, int top, const QList<QStringList>& table);

    ChartEditorModel& m;
    QString m_refusalKey;
    int m_refusalLimit = 0;
    QString m_refusalArgument;
};

} // namespace velmarond
