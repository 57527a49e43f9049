/*
 * Builds the information lines from one row count per entry of a fixed table list, and compacts
 * the file with VACUUM under a temporarily longer time limit.
 */
#include "db/DatabaseInfo.h"

#include "db/cSqliteDB.h"
#include "language/cLanguage.h"

#include <sqlite3.h>

#include <array>

namespace velmarond {

namespace {

struct TableText
{
    const char* table;
    const char* key;
    const char* suffix;
};

// The order here is the order of the lines shown. kranlast and kranlastdaten share one text key,
// so the suffix " 2" tells their lines apart.
constexpr std::array<TableText, 7> kTables{{
    {"hersteller", "word.manufacturer", ""},
    {"kran", "word.cranes", ""},
    {"kranlast", "word.loadcharts", ""},
    {"teleskopzustand", "word.telescope", ""},
    {"kranlastdaten", "word.loadcharts", " 2"},
    {"fuhrpark", "word.favorite", ""},
    {"kranhaken", "word.hook", ""},
}};

// Compacting rewrites the whole file: far longer than a statement may run otherwise.
constexpr int kCompactTimeLimitMs = 30 * 60 * 1000;

} // namespace

QStringList DatabaseInfoLines(cSqliteDB& db, const cLanguage& language)
{
    QStringList lines{QStringLiteral("DB-Version: ") + QString::fromLatin1(sqlite3_libversion()), QString(),
                      language.GetText(QStringLiteral("word.count")), QString(38, QLatin1Char('-'))};
    for (const TableText& entry : kTables) {
        lines << QString::number(db.Count(QLatin1String(entry.table))) + QStringLiteral(" - ")
                     + language.GetText(QLatin1String(entry.key)) + QLatin1String(entry.suffix);
    }
    return lines;
}

bool CompactDatabase(cSqliteDB& db)
{
    if (!db.IsOpen() || db.ReadOnly())
        return false;
    // The connection's own limit is put back whether or not VACUUM succeeded; otherwise later
    // statements could run for up to 1,800,000 ms as well.
    const int limit = db.StatementTimeLimit();
    db.SetStatementTimeLimit(kCompactTimeLimitMs);
    const bool done = db.Exec(QStringLiteral("VACUUM;"));
    db.SetStatementTimeLimit(limit);
    return done;
}

} // namespace velmarond
