#pragma once
// What the crane database information shows - the SQLite library's version
// and the row count of the main tables - and its compaction.
#include <QStringList>

class cLanguage;
class cSqliteDB;

namespace velmarond {

// "DB-Version: ", an empty line, the count heading and its rule, then one
// line per table: its row count, " - " and the table's text.
QStringList DatabaseInfoLines(cSqliteDB& db, const cLanguage& language);

// VACUUM of the whole file; nothing on a database opened read-only (false
// then, and when it failed). It may take longer than an ordinary statement.
bool CompactDatabase(cSqliteDB& db);

} // namespace velmarond
