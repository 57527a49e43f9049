#include "editors/CraneRecordLists.h"

#include "core/NumberText.h"
#include "db/cSqliteDB.h"

#include <QCollator>

#include <algorithm>

namespace velmarond {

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
    return db.Transaction([&]() {
        for (int id : chartIds) {
            if (!db.Exec(QStringLiteral("DELETE FROM teleskopzustand WHERE idkranlast=?;"), {id})
                || !db.Exec(QStringLiteral("DELETE FROM kranlastdaten WHERE idkranlast=?;"), {id})
                || !db.Exec(QStringLiteral("DELETE FROM kranlast WHERE id=?;"), {id}))
                return false;
        }
        return true;
    });
}

bool DeleteHook(cSqliteDB& db, int hookId)
{
    return db.Exec(QStringLiteral("DELETE FROM kranhaken WHERE id=?;"), {hookId});
}

bool CopyHook(cSqliteDB& db, int hookId)
{
    const sqlite_result rows = db.Query(QStringLiteral("SELECT * FROM kranhaken WHERE id=?;"), {hookId});
    if (rows.empty())
        return false;
    const sqlite_fields& row = rows.front();
    return db.Exec(QStringLiteral("INSERT INTO kranhaken(id, idkran, geschirr, seilstraenge, traglast, gewicht, "
                                  "hoehe, sonstiges) VALUES (NULL, ?, ?, ?, ?, ?, ?, '');"),
                   {StrToIntDef(row.value(u"idkran"), -1), row.value(u"geschirr"), row.value(u"seilstraenge"),
                    row.value(u"traglast"), row.value(u"gewicht"), row.value(u"hoehe")});
}

void ListSort::ColumnClick(int column)
{
    Column = column;
    Ascending = !Ascending;
}

int ListSort::Compare(const QStringList& a, const QStringList& b) const
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const int result = collator.compare(a.value(Column), b.value(Column));
    return Ascending ? result : -result;
}

void ListSort::Sort(ListRows& rows) const
{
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
    return lines.trimmed().remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(';'));
}

} // namespace velmarond
