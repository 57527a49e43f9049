#pragma once
// The commands of the load chart editor that change the shape or the cells
// of its six grids: typing a boom length or a radius into an entry cell,
// inserting and deleting boom-length columns and radius rows, dropping
// empty radius rows, pasting TAB-separated tables, stripping a footnote
// sign, and the check for loads that rise with the radius. Each command
// marks the chart changed where it changed cells.
#include <QList>
#include <QString>
#include <QStringList>

namespace velmarond {

class ChartEditorModel;
class ChartGridModel;

class ChartGridCommands
{
public:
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
    // The pastes, each from the anchor cell (left, top) of its grid.
    void PasteLoads(int left, int top, const QString& text);
    void PastePressures(int left, int top, const QString& text);
    void PasteTelescopes(int left, int top, const QString& text);
    // Only the first line; false and nothing changed without one.
    bool PasteBoomLengths(int left, int top, const QString& text);

    // Removes every `sign` from the cells of the boom-length, load,
    // outrigger-force and telescope grids; the chart's changed flag stays.
    void Strip(const QString& sign);

    // Drops empty radius rows, gives the radius grids the row count of the
    // load grid and lists every load above the one of the row before in
    // its column, one CR LF ended line each; empty when none rises.
    QString Check();

private:
    QList<ChartGridModel*> AllGrids() const;
    QList<ChartGridModel*> RadiusGrids() const;
    void PasteInto(ChartGridModel& grid, int left, int top, const QString& text);

    ChartEditorModel& m;
};

} // namespace velmarond
