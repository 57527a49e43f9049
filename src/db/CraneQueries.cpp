#include "db/CraneQueries.h"

#include "core/NumberText.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

using velmarond::StrToIntDef;

// Splits like a line list does: a separator at the very end opens no
// further, empty line.
QStringList SplitLines(const QString& text, QChar separator)
{
    QStringList lines = text.split(separator);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString NormaliseLineBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int FirstInteger(const sqlite_result& rows, QAnyStringView column)
{
    return rows.empty() ? -1 : StrToIntDef(rows.front().value(column), -1);
}

QString FormatChoice(const QString& value, const QString& format)
{
    if (format.isEmpty())
        return value;
    if (format == QLatin1String("Decimal"))
        return DotToDecimalSeparator(value);
    return FormatFloatFromDB(format, value);
}

int DefaultChoice(const QStringList& lines, const QString& column)
{
    if (lines.isEmpty())
        return -1;
    // Mode 6 is rarely the one wanted first when another mode is offered.
    if (column == QLatin1String("betriebsart") && lines.first() == QLatin1String("6") && lines.size() >= 2)
        return 1;
    return 0;
}

std::vector<int> ChildFolders(cSqliteDB& db, int parentId)
{
    std::vector<int> ids;
    for (const sqlite_fields& row : db.Query(QStringLiteral("SELECT id FROM fleettree WHERE idparent=?;"), {parentId})) {
        const int id = StrToIntDef(row.value(u"id"), -1);
        if (id != -1)
            ids.push_back(id);
    }
    return ids;
}

// Every folder under an integer parent, ordered by parent and, under one
// parent, by text; a parent's folders are one run of them (a parent out of
// int range, as any that is no integer, counts as -1). Read with typed
// columns into one list, so that a fleet of many folders costs no text per
// number and no list per parent.
struct FolderRow
{
    int parentId;
    int id;
    QString text;
};
using FolderLevels = std::vector<FolderRow>;

FolderLevels ReadFolderLevels(cSqliteDB& db)
{
    FolderLevels levels;
    cSqliteDB::Statement rows = db.Prepare(QStringLiteral(
        "SELECT id, idparent, text FROM fleettree WHERE typeof(idparent) = 'integer' ORDER BY text;"));
    while (rows.IsValid() && rows.Step()) {
        // A row with a NULL is left out, as a query's rows leave it out.
        if (!rows.IsNull(0) && !rows.IsNull(2))
            levels.push_back({rows.Integer(1, -1), rows.Integer(0, -1), rows.Text(2)});
    }
    std::stable_sort(levels.begin(), levels.end(),
                     [](const FolderRow& a, const FolderRow& b) { return a.parentId < b.parentId; });
    return levels;
}

// The folders of that parent, in their order.
std::pair<FolderLevels::const_iterator, FolderLevels::const_iterator> FoldersOf(const FolderLevels& levels,
                                                                                  int parentId)
{
    const auto byParent = [](const FolderRow& row, int id) { return row.parentId < id; };
    const auto first = std::lower_bound(levels.cbegin(), levels.cend(), parentId, byParent);
    auto last = first;
    while (last != levels.cend() && last->parentId == parentId)
        ++last;
    return {first, last};
}

} // namespace

namespace velmarond {

QStringList CraneDatabaseTables()
{
    return {QStringLiteral("programm"),        QStringLiteral("hersteller"),    QStringLiteral("kran"),
            QStringLiteral("kranlast"),        QStringLiteral("teleskopzustand"), QStringLiteral("kranlastdaten"),
            QStringLiteral("kranhaken"),       QStringLiteral("fuhrpark"),      QStringLiteral("fleettree")};
}

QStringList ManufacturerNames(cSqliteDB& db)
{
    QStringList names;
    for (const sqlite_fields& row : db.Query(QStringLiteral("SELECT id, name FROM hersteller ORDER BY name;")))
        names << row.value(u"name");
    return names;
}

std::vector<FleetFolder> ReadFleetTree(cSqliteDB& db, int parentId)
{
    // Level by level from a list of levels still to fill, so that no chain
    // of folders, however long, deepens the call stack. A level is filled
    // whole before its folders' levels are queued, which keeps the queued
    // pointers valid.
    const FolderLevels levels = ReadFolderLevels(db);
    struct Level
    {
        std::vector<FleetFolder>* folders;
        int parentId;
        int depth;
    };
    std::vector<FleetFolder> top;
    QSet<int> seen{parentId};
    std::vector<Level> pending{{&top, parentId, 1}};
    while (!pending.empty()) {
        const Level level = pending.back();
        pending.pop_back();
        const auto [first, last] = FoldersOf(levels, level.parentId);
        for (auto row = first; row != last; ++row) {
            const int id = row->id;
            if (id != -1) {
                if (seen.contains(id))
                    continue;
                seen.insert(id);
            }
            level.folders->push_back(FleetFolder{id, row->text, {}});
        }
        if (level.depth >= kMaxFleetFolderDepth)
            continue;
        for (FleetFolder& folder : *level.folders) {
            if (folder.id != -1)
                pending.push_back({&folder.children, folder.id, level.depth + 1});
        }
    }
    return top;
}

} // namespace velmarond

QString GetOtherValue(const QString& text, const QString& key, bool formatted)
{
    QString lines = text;
    lines.replace(QLatin1Char(';'), QLatin1Char('\n'));
    for (const QString& line : SplitLines(NormaliseLineBreaks(lines), QLatin1Char('\n'))) {
        const QStringList parts = SplitLines(line, QLatin1Char('='));
        if (parts.size() >= 2 && parts.at(0) == key)
            return formatted ? FormatFloatFromDB(QStringLiteral("0.0##"), parts.at(1)) : parts.at(1);
    }
    return {};
}

QString GetDatabaseDataVersion(cSqliteDB& db)
{
    const sqlite_result rows = db.Query(QStringLiteral("SELECT field, wert FROM programm WHERE field='dbdataversion';"));
    return rows.empty() ? QStringLiteral("-1") : rows.front().value(u"wert");
}

int GetMaxLoadTableId(cSqliteDB& db, int craneId)
{
    return FirstInteger(db.Query(QStringLiteral("SELECT max(id) AS id FROM kranlast WHERE idkran=?;"), {craneId}), u"id");
}

int GetCraneIdOfChart(cSqliteDB& db, int chartId)
{
    return FirstInteger(db.Query(QStringLiteral("SELECT idkran FROM kranlast WHERE id=?;"), {chartId}), u"idkran");
}

int GetMaxFleetTreeId(cSqliteDB& db, int parentId)
{
    return FirstInteger(db.Query(QStringLiteral("SELECT max(id) AS id FROM fleettree WHERE idparent=?;"), {parentId}),
                        u"id");
}

int GetMaxCraneId(cSqliteDB& db)
{
    return FirstInteger(db.Query(QStringLiteral("SELECT max(id) AS id FROM kran;")), u"id");
}

int GetMaxFleetId(cSqliteDB& db)
{
    return FirstInteger(db.Query(QStringLiteral("SELECT max(id) AS id FROM fuhrpark;")), u"id");
}

int GetFleetIdOfCrane(cSqliteDB& db, int craneId)
{
    return FirstInteger(db.Query(QStringLiteral("SELECT id FROM fuhrpark WHERE idkran=?;"), {craneId}), u"id");
}

bool FleetEntryExists(cSqliteDB& db, int fleetId, int craneId)
{
    return !db.Query(QStringLiteral("SELECT id, idkran FROM fuhrpark WHERE id=? AND idkran=?;"), {fleetId, craneId})
                .empty();
}

int GetManufacturerId(cSqliteDB& db, const QString& name)
{
    const sqlite_result rows = db.Query(QStringLiteral("SELECT id FROM hersteller WHERE name=?;"), {name});
    return rows.empty() ? -1 : StrToIntDef(rows.back().value(u"id"), -1);
}

QString GetManufacturerName(cSqliteDB& db, int id)
{
    const sqlite_result rows = db.Query(QStringLiteral("SELECT name FROM hersteller WHERE id=?;"), {id});
    return rows.empty() ? QString() : rows.back().value(u"name");
}

void FillComboItemFromQuery(cSqliteDB& db, velmarond::ComboChoices& item, const QString& sql,
                            const cSqliteDB::Values& values, const QString& column, const QString& format)
{
    const bool hadChoice = item.selected != -1;
    const QString remembered = item.text;
    item.lines.clear();
    item.values.clear();
    for (const sqlite_fields& row : db.Query(sql, values)) {
        const QString stored = row.value(column);
        item.lines << FormatChoice(stored, format);
        item.values << stored;
    }
    if (item.lines.isEmpty())
        return;
    // The choice kept is the line shown so, or else the one stored so (a
    // plan read back writes the stored value, "5" for the line "5.00").
    int kept = hadChoice ? int(item.lines.indexOf(remembered)) : -1;
    if (hadChoice && kept < 0)
        kept = int(item.values.indexOf(remembered));
    item.selected = kept >= 0 ? kept : DefaultChoice(item.lines, column);
    item.text = item.lines.at(item.selected);
    item.value = item.values.at(item.selected);
}

bool DeleteFleetFolder(cSqliteDB& db, int folderId)
{
    if (folderId == -1)
        return false;
    return db.Transaction([&] {
        // Breadth first with a guard against revisits; deleting in reverse
        // order then removes the deepest folders first.
        std::vector<int> order{folderId};
        QSet<int> seen{folderId};
        for (size_t i = 0; i < order.size(); ++i) {
            for (const int child : ChildFolders(db, order[i])) {
                if (!seen.contains(child)) {
                    seen.insert(child);
                    order.push_back(child);
                }
            }
        }
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            if (!db.Exec(QStringLiteral("DELETE FROM fuhrpark WHERE idfleettree=?;"), {*it})
                || !db.Exec(QStringLiteral("DELETE FROM fleettree WHERE id=?;"), {*it}))
                return false;
        }
        return true;
    });
}
