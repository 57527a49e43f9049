/*
 * Applies shape changes, pastes and checks to the grids owned by one ChartEditorModel, keeping
 * boom-length columns and radius rows lined up across them. Column edits run over AllGrids() and
 * row edits over RadiusGrids(). A paste is measured by AcceptPaste before ParseTable builds any
 * list and before a cell is written, so a refused one leaves the chart as it was and its reason in
 * the refusal members. Cells are written with ChartGridModel::SetText, which sends no signal, so
 * the writing loops are followed by Invalidate or a change of size.
 */
#include "editors/ChartGridCommands.h"

#include "core/NumberText.h"
#include "editors/ChartEditorModel.h"
#include "platform/Beep.h"

#include <QRegularExpression>

#include <algorithm>

namespace velmarond {

namespace {

// Returns false so that a command can beep and leave in one statement; it runs before any grid is
// touched.
bool Refuse()
{
    Beep();
    return false;
}

// The last row of a grid a command works on: a grid's own row 0 for the
// boom lengths, every row for the others.
int LastRow(const ChartGridModel& grid, const ChartGridModel& boomLengths)
{
    // Compares addresses, not contents, so the caller must pass the model's own boomLengths object
    // as the second argument.
    return &grid == &boomLengths ? 0 : grid.rowCount() - 1;
}

// The lines and the most fields of a line that ParseTable gives for a
// text, counted without making them.
struct TableShape
{
    qsizetype lines = 0;
    qsizetype fields = 0;
};

// Must agree with ParseTable on every text, since AcceptPaste judges the paste by these counts.
// Counting first means an oversized paste is turned away without allocating a string per field.
TableShape ShapeOf(const QString& text)
{
    TableShape shape;
    qsizetype tabs = 0;
    qsizetype lineLength = 0;
    bool lastWasTab = false;
    // For "a<TAB>b<TAB>" there are two TABs and the last character is one, so 2 + 1 - 1 gives 2
    // fields, as ParseTable does after dropping its empty last field. The per-line counters
    // restart here, while the shape keeps the widest line.
    const auto endLine = [&]() {
        // A last TAB adds no field; an empty line has none.
        const qsizetype fields = lineLength == 0 ? 0 : tabs + 1 - (lastWasTab ? 1 : 0);
        shape.fields = std::max(shape.fields, fields);
        ++shape.lines;
        tabs = 0;
        lineLength = 0;
        lastWasTab = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF is one break: without skipping the LF it would end a second, empty line and
            // double the line count.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endLine();
            continue;
        }
        ++lineLength;
        lastWasTab = c == QLatin1Char('\t');
        tabs += lastWasTab ? 1 : 0;
    }
    // A last line break adds no line.
    if (lineLength > 0)
        endLine();
    return shape;
}

} // namespace

ChartGridCommands::ChartGridCommands(ChartEditorModel& model) : m(model) {}

// The boom lengths must stay first: callers use mid(1) to reach the grids that follow them. The
// hidden cellKeys grid is included so that its pairs move with their value cells.
QList<ChartGridModel*> ChartGridCommands::AllGrids() const
{
    return {&m.boomLengths, &m.loads,      &m.pressures, &m.counterweights, &m.suspendCounterweights,
            &m.telescopes,  &m.cellKeys};
}

// The loads must stay first, because mid(1) stands for the grids that take their radii from them.
// The telescope grid is left out, as its rows are not radii.
QList<ChartGridModel*> ChartGridCommands::RadiusGrids() const
{
    return {&m.loads, &m.pressures, &m.counterweights, &m.suspendCounterweights, &m.cellKeys};
}

// Writes only the other grids, so the caller must already have stored the text in boomLengths.
// Clearing a boom length empties the headers but removes no column.
void ChartGridCommands::BoomLengthEdited(int column, const QString& text)
{
    // Text in the last column uses up the entry column, so a new one is added. The other grids
    // have no entry column and stay one narrower: with 2 columns, typing into column 1 gives
    // boomLengths 3 and the others 2.
    if (column == m.boomLengths.columnCount() - 1 && !text.isEmpty()) {
        m.boomLengths.SetColumnCount(m.boomLengths.columnCount() + 1);
        for (ChartGridModel* grid : AllGrids().mid(1))
            grid->SetColumnCount(m.boomLengths.columnCount() - 1);
    }
    for (ChartGridModel* grid : AllGrids().mid(1)) {
        grid->SetText(column, 0, text);
        grid->Invalidate();
    }
}

// Loads themselves are not shared between grids, so only column 0, the radius, has work to do
// here.
void ChartGridCommands::LoadCellEdited(int column, int row, const QString& text)
{
    if (column != 0)
        return;
    // The load grid alone gains the new entry row; the other radius grids end one row shorter,
    // just enough to hold the radius typed now.
    if (row == m.loads.rowCount() - 1 && !text.isEmpty()) {
        m.loads.SetRowCount(m.loads.rowCount() + 1);
        for (ChartGridModel* grid : RadiusGrids().mid(1))
            grid->SetRowCount(m.loads.rowCount() - 1);
    }
    for (ChartGridModel* grid : RadiusGrids()) {
        grid->SetText(0, row, text);
        grid->Invalidate();
    }
}

bool ChartGridCommands::InsertColumn(int k)
{
    if (k < 1 || k >= m.boomLengths.columnCount())
        return Refuse();
    for (ChartGridModel* grid : AllGrids())
        grid->SetColumnCount(grid->columnCount() + 1);
    // Runs from the right so that each column is read before it is overwritten. Inserting at 1 in
    // 4 columns grows to 5, then copies 3 to 4, 2 to 3 and 1 to 2. In a narrower grid the first
    // target lies outside and SetText drops it.
    for (int i = m.boomLengths.columnCount() - 1; i > k; --i) {
        for (ChartGridModel* grid : AllGrids())
            grid->CopyColumn(i - 1, i, 0, LastRow(*grid, m.boomLengths));
    }
    for (ChartGridModel* grid : AllGrids()) {
        for (int row = 0; row <= LastRow(*grid, m.boomLengths); ++row)
            grid->SetText(k, row, QString());
        grid->Invalidate();
    }
    m.dataChanged = true;
    return true;
}

bool ChartGridCommands::DeleteColumn(int k)
{
    // The entry column holds no boom length; deleting it would take the
    // last boom length of every other grid instead.
    if (k < 1 || k >= m.boomLengths.columnCount() - 1)
        return Refuse();
    // Runs from the left, closing the gap: deleting 1 of 4 columns copies 2 to 1 and 3 to 2, and
    // then the last column goes. A narrower grid reads empty text from beyond its edge into the
    // column that is about to be cut off.
    for (int i = k; i < m.boomLengths.columnCount() - 1; ++i) {
        for (ChartGridModel* grid : AllGrids())
            grid->CopyColumn(i + 1, i, 0, LastRow(*grid, m.boomLengths));
    }
    for (ChartGridModel* grid : AllGrids())
        grid->SetColumnCount(grid->columnCount() - 1);
    m.dataChanged = true;
    return true;
}

bool ChartGridCommands::InsertRow(int r)
{
    if (r < 1 || r >= m.loads.rowCount())
        return Refuse();
    for (ChartGridModel* grid : RadiusGrids())
        grid->SetRowCount(grid->rowCount() + 1);
    for (ChartGridModel* grid : RadiusGrids()) {
        // Starts from each grid's own last row, since the load grid may be a row longer. Moving
        // upwards keeps a row intact until it is copied: for r = 2 in a grid grown to 5 rows, 3
        // goes to 4, 2 goes to 3, then row 2 is cleared.
        for (int k = grid->rowCount() - 1; k > r; --k) {
            for (int column = 0; column < grid->columnCount(); ++column)
                grid->SetText(column, k, grid->Text(column, k - 1));
        }
        grid->ClearRow(r);
        grid->Invalidate();
    }
    m.dataChanged = true;
    return true;
}

bool ChartGridCommands::DeleteRow(int r)
{
    // The entry row holds no radius; deleting it would take the last
    // radius of the grids that have a row fewer.
    if (r < 1 || r >= m.loads.rowCount() - 1)
        return Refuse();
    for (ChartGridModel* grid : RadiusGrids())
        grid->DeleteRow(r);
    m.dataChanged = true;
    return true;
}

int ChartGridCommands::DeleteEmptyRows()
{
    int deleted = 0;
    // Goes upwards so that a deletion shifts only rows already examined, and starts above the
    // entry row, which must survive. Only the load cells decide: a row with a radius but no load
    // goes, along with its outrigger forces and counterweights.
    for (int r = m.loads.rowCount() - 2; r >= 1; --r) {
        bool empty = true;
        for (int c = 1; c < m.loads.columnCount() && empty; ++c)
            empty = m.loads.Text(c, r).trimmed().isEmpty();
        if (!empty)
            continue;
        for (ChartGridModel* grid : RadiusGrids())
            grid->DeleteRow(r);
        ++deleted;
    }
    if (deleted > 0)
        m.dataChanged = true;
    return deleted;
}

QList<QStringList> ChartGridCommands::ParseTable(const QString& text)
{
    // CR LF comes first in the pattern; otherwise its two characters would match as two breaks
    // with an empty line between them.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QList<QStringList> table;
    for (const QString& line : std::as_const(lines)) {
        // Splitting gives at least one field, so last() is valid even for an empty line, which
        // ends up as a row without fields and still takes up its row in the paste.
        QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.last().isEmpty())
            fields.removeLast();
        table << fields;
    }
    return table;
}

bool ChartGridCommands::RefusePaste(const PasteLimit& limit)
{
    m_refusalKey = QString::fromLatin1(limit.messageKey);
    m_refusalLimit = limit.value;
    m_refusalArgument = QString::number(limit.value);
    return false;
}

// Tests the text in the form PasteInto will write, after the decimal separator is converted.
// Column 0 is skipped because PasteInto never writes it. Expects AcceptPaste to have run first,
// which clears the previous refusal.
bool ChartGridCommands::AcceptCells(const ChartGridModel& grid, int left, int top, const QList<QStringList>& table)
{
    for (int i = 0; i < table.size(); ++i) {
        for (int j = 0; j < table[i].size(); ++j) {
            if (left + j == 0 || grid.Takes(left + j, top + i, DotToDecimalSeparator(table[i][j])))
                continue;
            m_refusalKey = QString::fromLatin1(kPasteCellKey);
            m_refusalArgument = m.CellName(grid, left + j, top + i);
            return false;
        }
    }
    return true;
}

bool ChartGridCommands::AcceptPaste(const QString& text, int top, int left)
{
    m_refusalKey.clear();
    m_refusalLimit = 0;
    m_refusalArgument.clear();
    // The cheapest test comes first, so ShapeOf never scans a text longer than the character
    // limit.
    if (text.size() > kPasteCharacters.value)
        return RefusePaste(kPasteCharacters);
    const TableShape shape = ShapeOf(text);
    // Tests the index of the last row filled: from row 499, two lines end at 500 and pass, while
    // three end at 501 and are refused.
    if (shape.lines > kPasteRows.value || (top >= 0 && top + shape.lines - 1 > ChartEditorModel::kMaxChartRows))
        return RefusePaste(kPasteRows);
    // A line of a chart: its radius, then one load per boom length.
    if (shape.fields > kPasteColumns.value + 1 || (left >= 0 && left + shape.fields - 1 > ChartEditorModel::kMaxChartColumns))
        return RefusePaste(kPasteColumns);
    return true;
}

bool ChartGridCommands::PasteLoads(int left, int top, const QString& text)
{
    // Only a paste into the radius column adds rows.
    if (!AcceptPaste(text, left == 0 ? top : -1, -1))
        return false;
    const QList<QStringList> table = ParseTable(text);
    // The added 1 leaves an entry row below the pasted radii: three lines from row 1 need 1 + 3 +
    // 1 = 5 rows. The line count fits an int because AcceptPaste has limited it.
    const int rows = top + int(table.size()) + 1;
    if (left == 0 && rows > m.loads.rowCount()) {
        for (ChartGridModel* grid : RadiusGrids())
            grid->SetRowCount(rows);
    }
    for (int i = 0; i < table.size(); ++i) {
        for (int j = 0; j < table[i].size(); ++j) {
            const QString& field = table[i][j];
            m.loads.SetText(left + j, top + i, DotToDecimalSeparator(field));
            if (left + j != 0)
                continue;
            for (ChartGridModel* grid : RadiusGrids().mid(1))
                grid->SetText(0, top + i, field);
        }
    }
    for (ChartGridModel* grid : RadiusGrids())
        grid->Invalidate();
    m.dataChanged = true;
    return true;
}

bool ChartGridCommands::PasteInto(ChartGridModel& grid, int left, int top, const QString& text)
{
    if (!AcceptPaste(text, -1, -1))
        return false;
    const QList<QStringList> table = ParseTable(text);
    // Checks the whole table before the first write, so one unsuitable field cannot leave the grid
    // half pasted.
    if (!AcceptCells(grid, left, top, table))
        return false;
    for (int i = 0; i < table.size(); ++i) {
        for (int j = 0; j < table[i].size(); ++j) {
            // A field landing in column 0 is skipped but still counts as a column, so a table
            // copied with its row labels lines up when pasted from column 0.
            if (left + j != 0)
                grid.SetText(left + j, top + i, DotToDecimalSeparator(table[i][j]));
        }
    }
    for (ChartGridModel* other : RadiusGrids())
        other->Invalidate();
    grid.Invalidate();
    m.dataChanged = true;
    return true;
}

bool ChartGridCommands::PastePressures(int left, int top, const QString& text)
{
    return PasteInto(m.pressures, left, top, text);
}

bool ChartGridCommands::PasteTelescopes(int left, int top, const QString& text)
{
    return PasteInto(m.telescopes, left, top, text);
}

bool ChartGridCommands::PasteBoomLengths(int left, int top, const QString& text)
{
    // The boom lengths of its first line from `left` must fit a chart.
    if (!AcceptPaste(text, -1, left))
        return false;
    const QList<QStringList> table = ParseTable(text);
    if (table.isEmpty())
        return false;
    const QStringList& fields = table.first();
    for (int j = 0; j < fields.size(); ++j) {
        const int column = left + j;
        if (column == 0)
            continue;
        const QString value = DotToDecimalSeparator(fields[j]);
        // Stored first because BoomLengthEdited leaves boomLengths' cells alone. When it uses up
        // the entry column it adds another, which gives the next field of the line a place to go.
        m.boomLengths.SetText(column, top, value);
        BoomLengthEdited(column, value);
    }
    m.boomLengths.Invalidate();
    m.dataChanged = true;
    return true;
}

void ChartGridCommands::Strip(const QString& sign)
{
    if (sign.isEmpty())
        return;
    for (ChartGridModel* grid : {&m.boomLengths, &m.loads, &m.pressures, &m.telescopes}) {
        // Starts at row and column 0, so boom lengths and radii lose the sign as well as the
        // values.
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column)
                grid->SetText(column, row, grid->Text(column, row).remove(sign));
        }
        grid->Invalidate();
    }
}

// Not a pure query: it removes rows and resizes grids before reading them. Dropping the empty rows
// first also makes the loads on either side of one neighbours, so RisingLoads compares them.
QString ChartGridCommands::Check()
{
    DeleteEmptyRows();
    for (ChartGridModel* grid : RadiusGrids().mid(1))
        grid->SetRowCount(m.loads.rowCount());
    return RisingLoads() + ValuesBelowZero();
}

QString ChartGridCommands::CellLine(int column, int row, const QString& comparison) const
{
    return QStringLiteral("Length: ") + m.loads.Text(column, 0) + QStringLiteral("     Radius: ")
           + m.loads.Text(0, row) + QStringLiteral("      ") + m.loads.Text(column, row) + comparison
           + QStringLiteral("\r\n");
}

QString ChartGridCommands::RisingLoads() const
{
    QString report;
    const ChartGridModel& loads = m.loads;
    for (int c = 1; c < loads.columnCount(); ++c) {
        // Row 0 holds the boom lengths and row 1 has no load before it, so comparison starts at
        // row 2. Loads of 12, 10 and 11 report only the third, as "11 > 10"; equal loads pass.
        for (int r = 2; r < loads.rowCount(); ++r) {
            // An empty cell holds no load that could rise, nor one to rise above.
            const QString above = loads.Text(c, r - 1);
            const QString cell = loads.Text(c, r);
            if (above.isEmpty() || cell.isEmpty() || StrToFloatDef(cell, 0.0) <= StrToFloatDef(above, 0.0))
                continue;
            report += CellLine(c, r, QStringLiteral(" > ") + above);
        }
    }
    return report;
}

QString ChartGridCommands::ValuesBelowZero() const
{
    // The planner reads no point at a radius below 0 and no load from a
    // value below 0; -1 is the mark of a point without a load.
    QString report;
    const ChartGridModel& loads = m.loads;
    const QString belowZero = QStringLiteral(" < 0");
    for (int r = 1; r < loads.rowCount(); ++r) {
        if (StrToFloatDef(loads.Text(0, r), 0.0) < 0.0)
            report += QStringLiteral("Radius: ") + loads.Text(0, r) + belowZero + QStringLiteral("\r\n");
    }
    for (int c = 1; c < loads.columnCount(); ++c) {
        for (int r = 1; r < loads.rowCount(); ++r) {
            const double load = StrToFloatDef(loads.Text(c, r), 0.0);
            // The exception is for loads alone and is exact: a load of -1 passes, a load of -1.5
            // is listed, and so is a radius of -1.
            if (load < 0.0 && load != -1.0)
                report += CellLine(c, r, belowZero);
        }
    }
    return report;
}

} // namespace velmarond
