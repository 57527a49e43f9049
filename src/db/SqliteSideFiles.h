#pragma once
// The files SQLite keeps beside a database while a change is under way or
// after a crash, and whether a database and those names are all the
// program's to open: SQLite follows a link at any of them and would write
// into whatever it points to.
#include <QString>

#include <array>

namespace velmarond {

inline constexpr std::array<const char*, 3> kSqliteSideFileEndings = {"-journal", "-wal", "-shm"};

// The first of the database's name and its side files' names that holds
// neither a plain file (not a link) nor nothing; empty when there is none.
QString DatabaseNameNotPlain(const QString& fileName);

} // namespace velmarond
