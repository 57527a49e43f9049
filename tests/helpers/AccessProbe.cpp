// Judges files the way the program does, for the read-only tests that need
// another user than the one running them:
//   velmarond_access_probe <crane database> <language folder> <table file>
// prints "file 0|1" (the judgement itself), "database 0|1" (the crane
// database's read-only flag after opening) and "languages 0|1" (the language
// editor's read-only state), 1 meaning read-only; "database -1" when the
// file did not open.
#include "db/cSqliteDB.h"
#include "language/LanguageGrid.h"
#include "platform/FileAccess.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>

namespace {

void Print(const char* what, int value) { std::printf("%s %d\n", what, value); }

} // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 64;
    const QString database = arguments.at(1);
    const QString folder = arguments.at(2);
    TLanguage table;
    table.FileName = arguments.at(3);
    Print("file", velmarond::IsReadOnlyFile(database));
    cSqliteDB db;
    Print("database", db.Open(database) ? int(db.ReadOnly()) : -1);
    velmarond::LanguageGrid grid;
    grid.Load(folder, {table});
    Print("languages", int(grid.ReadOnly()));
    return 0;
}
