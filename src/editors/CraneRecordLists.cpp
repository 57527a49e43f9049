/*
 * Reads a crane's load charts and hook blocks into rows of text and carries out the deletes and
 * copies made on them. ListRowId turns a row's caption back into the record id that the write
 * functions take. Each write works out the crane concerned before its statement runs and passes it
 * to TellChanged only after success. ListSort holds a column and a direction and reorders rows
 * already loaded, without another query.
 */
#include "editors/CraneRecordLists.h"

#include "core/NumberText.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"

#include <QCollator>

#include <algorithm>
#include <set>

namespace velmarond {

namespace {

// The set makes a crane with several deleted charts reported once. An id of -1 stands for "no
// crane found", as CraneOfHook returns it, and is skipped.
void TellChanged(cSqliteDB& db, const std::set<int>& cranes)
{
    for (int craneId : cranes)
        if (craneId != -1)
            db.CraneChanges().Changed(craneId);
}

int CraneOfHook(cSqliteDB& db, int hookId)
{
    const sqlite_result rows = db.Query(QStringLiteral("SELECT idkran FROM kranhaken WHERE id=?;"), {hookId});
    return rows.empty() ? -1 : StrToIntDef(rows.front().value(u"idkran"), -1);
}

} // namespace

ListRows LoadChartRows(cSqliteDB& db, int craneId, const cLanguage& language, const ChartTexts& texts)
{
    const sqlite_result rows = db.Query(
        QStringLiteral("SELECT * FROM kranlast WHERE idkran=? "
                       "ORDER BY auslegertyp, ballast, hauptauslegerlaenge, abstuetzbasis, abgewinkelt;"),
        {craneId});
    ListRows list;
    for (const sqlite_fields& row : rows)
        list << ChartDescription(row, language, texts);
    return list;
}

QString HookTitleText(const QString& stored)
{
    double value = 0;
    if (!TryStrToFloatLocale(DotToDecimalSeparator(stored), value))
        return stored;
    return FormatFloat(QStringLiteral("0.0##"), value);
}

ListRows HookRows(cSqliteDB& db, int craneId)
{
    const sqlite_result rows =
        db.Query(QStringLiteral("SELECT * FROM kranhaken WHERE idkran=? ORDER BY traglast;"), {craneId});
    ListRows list;
    for (const sqlite_fields& row : rows) {
        // A cell's position is the column number ListSort uses, so 0 is the id and 3 the maximum
        // load; reordering the cells changes what a column sorts by.
        list << QStringList{row.value(u"id"),
                            HookTitleText(row.value(u"geschirr")),
                            FormatFloatFromDB(QStringLiteral("0"), row.value(u"seilstraenge")),
                            FormatFloatFromDB(QStringLiteral("0.0##"), row.value(u"traglast")),
                            FormatFloatFromDB(QStringLiteral("0.0##"), row.value(u"gewicht")),
                            FormatFloatFromDB(QStringLiteral("0.00#"), row.value(u"hoehe"))};
    }
    return list;
}

bool DeleteLoadCharts(cSqliteDB& db, const QList<int>& chartIds)
{
    // Collected before the deletes: once the kranlast rows are gone, a chart id no longer leads to
    // its crane.
    std::set<int> cranes;
    for (int id : chartIds)
        cranes.insert(GetCraneIdOfChart(db, id));
    const bool deleted = db.Transaction([&]() {
        for (int id : chartIds) {
            // The rows that refer to the chart go first and the chart itself last. The first
            // statement that fails ends the loop with false, so later charts are not tried.
            if (!db.Exec(QStringLiteral("DELETE FROM teleskopzustand WHERE idkranlast=?;"), {id})
                || !db.Exec(QStringLiteral("DELETE FROM kranlastdaten WHERE idkranlast=?;"), {id})
                || !db.Exec(QStringLiteral("DELETE FROM kranlast WHERE id=?;"), {id}))
                return false;
        }
        return true;
    });
    if (deleted)
        TellChanged(db, cranes);
    return deleted;
}

bool DeleteHook(cSqliteDB& db, int hookId)
{
    // Must precede the DELETE; afterwards the lookup would give -1 and TellChanged would report
    // nothing.
    const int craneId = CraneOfHook(db, hookId);
    const bool deleted = db.Exec(QStringLiteral("DELETE FROM kranhaken WHERE id=?;"), {hookId});
    if (deleted)
        TellChanged(db, {craneId});
    return deleted;
}

bool CopyHook(cSqliteDB& db, int hookId)
{
    const sqlite_result rows = db.Query(QStringLiteral("SELECT * FROM kranhaken WHERE id=?;"), {hookId});
    if (rows.empty())
        return false;
    const sqlite_fields& row = rows.front();
    const int craneId = StrToIntDef(row.value(u"idkran"), -1);
    // The five values are bound as the database returned them, not through the display formats of
    // HookRows, so the copy loses no decimals. The NULL id lets SQLite assign a new one.
    const bool copied = db.Exec(QStringLiteral("INSERT INTO kranhaken(id, idkran, geschirr, seilstraenge, traglast, "
                                               "gewicht, hoehe, sonstiges) VALUES (NULL, ?, ?, ?, ?, ?, ?, '');"),
                                {craneId, row.value(u"geschirr"), row.value(u"seilstraenge"), row.value(u"traglast"),
                                 row.value(u"gewicht"), row.value(u"hoehe")});
    if (copied)
        TellChanged(db, {craneId});
    return copied;
}

void ListSort::ColumnClick(int column)
{
    Column = column;
    Ascending = !Ascending;
}

int ListSort::Compare(const QStringList& a, const QStringList& b) const
{
    // The collator's numeric mode stays off, so "10.0" sorts before "9.5". A row too short for the
    // column compares as an empty text.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const int result = collator.compare(a.value(Column), b.value(Column));
    return Ascending ? result : -result;
}

void ListSort::Sort(ListRows& rows) const
{
    // Rows with equal texts compare as 0 in both directions, and the stable sort then leaves them
    // in their previous order, for example that of the query.
    std::stable_sort(rows.begin(), rows.end(),
                     [this](const QStringList& a, const QStringList& b) { return Compare(a, b) < 0; });
}

int ListRowId(const QString& caption)
{
    return StrToIntDef(caption, -1);
}

QString OutriggerBaseListToLines(const QString& list)
{
    return QString(list).replace(QLatin1Char(';'), QLatin1Char('\n'));
}

QString OutriggerBaseLinesToList(const QString& lines)
{
    // Trimming first keeps a final line break from becoming an empty item: "6,5\r\n5,2\r\n" gives
    // "6,5;5,2". Blank lines between values do remain as empty items.
    return lines.trimmed().remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(';'));
}

} // namespace velmarond
