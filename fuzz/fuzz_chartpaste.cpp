// The load chart editor's paste and save, with the clipboard text from the
// input: the sample's first chart is loaded into the editor, the text is
// pasted into one of its grids at an anchor the input chooses, a footnote
// sign may be stripped and the check run, and the chart is saved, loaded
// again and saved again. A refused paste changes no cell; every saved
// telescoping column holds seven sections and one wind, and the second
// save writes the columns the first one wrote.
#include "support/FuzzInput.h"

#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"
#include "editors/ChartEditorModel.h"
#include "editors/ChartGridCommands.h"
#include "editors/ChartSaver.h"
#include "language/cLanguage.h"

#include <QDir>

#include <memory>

namespace {

using velmarond::ChartEditorModel;
using velmarond::ChartGridCommands;
using velmarond::ChartGridModel;
using velmarond::ChartSaver;

// The first three bytes of the input: the grid and what follows the paste,
// the anchor's column and row; the rest is the clipboard text in UTF-8.
enum Flags : uint8_t { kGridMask = 3, kStrip = 4, kCheck = 8 };
constexpr size_t kHeaderBytes = 3;
constexpr int kChartId = 1;

const cLanguage& Language()
{
    static cPropertyList config;
    static const cLanguage language(
        &config, QDir(QStringLiteral(VELMAROND_FUZZ_SHARE_DIR)).filePath(QStringLiteral("language")) + QLatin1Char('/'),
        QStringLiteral("en"));
    return language;
}

// Every cell text of every grid, with each grid's size.
QStringList Cells(const ChartEditorModel& editor)
{
    QStringList cells;
    for (const ChartGridModel* grid : {&editor.boomLengths, &editor.loads, &editor.pressures, &editor.counterweights,
                                       &editor.suspendCounterweights, &editor.telescopes}) {
        cells << QStringLiteral("%1x%2").arg(grid->columnCount()).arg(grid->rowCount());
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                cells << grid->Text(column, row);
    }
    return cells;
}

bool Paste(ChartGridCommands& commands, uint8_t grid, int left, int top, const QString& text)
{
    switch (grid & kGridMask) {
    case 0: return commands.PasteLoads(left, top, text);
    case 1: return commands.PastePressures(left, top, text);
    case 2: return commands.PasteTelescopes(left, top, text);
    default: return commands.PasteBoomLengths(left, 0, text);
    }
}

// The chart's telescoping columns as stored, one text each; every one must
// hold seven sections and one wind.
QStringList StoredColumns(cSqliteDB& db)
{
    QStringList columns;
    cSqliteDB::Statement rows = db.Prepare(QStringLiteral(
        "SELECT cellx, auslegerlaenge, tabellennr, teleskopnr, zustand, sonstiges FROM teleskopzustand"
        " WHERE idkranlast = ?1 ORDER BY cellx"));
    if (!rows.IsValid() || !rows.Bind({kChartId}))
        return columns;
    while (rows.Step()) {
        const QString states = rows.Text(4);
        const QString other = rows.Text(5);
        fuzzinput::Require(states.count(QLatin1Char(';')) == ChartEditorModel::kTelescopeSections - 1,
                           "a saved column holds seven sections");
        fuzzinput::Require(other.startsWith(QStringLiteral("wind=")) && other.count(QLatin1Char(';')) == 1
                               && other.endsWith(QLatin1Char(';')),
                           "a saved column holds one wind");
        QStringList fields;
        for (int i = 0; i < 6; ++i)
            fields << rows.Text(i);
        columns << fields.join(QLatin1Char('|'));
    }
    return columns;
}

// The chart in a new editor, its outrigger base offered as the opener
// offers the crane's; null when the chart does not load.
std::unique_ptr<ChartEditorModel> Open(cSqliteDB& db)
{
    auto editor = std::make_unique<ChartEditorModel>(db, Language());
    if (!editor->LoadChart(kChartId))
        return nullptr;
    editor->outriggerBase.items = QStringList{QStringLiteral("0")};
    editor->outriggerBase.selected = 0;
    return editor;
}

bool Save(ChartEditorModel& editor, cSqliteDB& db)
{
    return ChartSaver(editor, Language()).Save(db) == ChartSaver::Result::Saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kHeaderBytes)
        return 0;
    cSqliteDB* scratch = fuzzinput::ScratchDatabase();
    if (!scratch)
        return 0;
    cSqliteDB& db = *scratch;
    std::unique_ptr<ChartEditorModel> editor = Open(db);
    if (!editor)
        return 0;
    ChartGridCommands commands(*editor);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + kHeaderBytes), qsizetype(size - kHeaderBytes));
    const QStringList before = Cells(*editor);
    if (!Paste(commands, data[0], data[1] % 12, data[2] % 24, text)) {
        fuzzinput::Require(Cells(*editor) == before, "a refused paste changes no cell");
        return 0;
    }
    if (data[0] & kStrip)
        commands.Strip(QStringLiteral("*"));
    if (data[0] & kCheck)
        (void)commands.Check();
    if (!Save(*editor, db))
        return 0;
    const QStringList first = StoredColumns(db);
    editor = Open(db);
    if (editor && Save(*editor, db))
        fuzzinput::Require(StoredColumns(db) == first, "a second load and save writes the same columns");
    return 0;
}
