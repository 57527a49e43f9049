#pragma once
// What the configuration search needs of a crane's record: whether the
// crane has one, and its boom pivot. Read through one prepared statement
// for every crane, and kept between searches while the database stays in
// the state the connection read it in (DatabaseFileState: the file it has
// open, and no commit of any connection since; the project assistant asks
// for every crane again at every lift); kept for one state at a time. A
// database in memory, one with writes not yet committed, and one whose
// name now holds another file than the one the connection reads keep
// nothing. UI thread only.
#include "crane/core/RotationCenterRecord.h"
#include "db/DatabaseFileState.h"

#include <QtGlobal>

#include <optional>
#include <unordered_map>

class cSqliteDB;

namespace velmarond {

class CraneSearchInputs
{
public:
    // The program's kept inputs.
    static CraneSearchInputs& Kept();

    // The crane's boom pivot; none when `db` holds no record of the crane
    // (or the record could not be read).
    std::optional<BoomPivot> Of(cSqliteDB& db, int craneId);
    // Crane records read so far, for tests and measurements.
    quint64 RecordsRead() const { return m_recordsRead; }

private:
    // What one reading of a crane's record gave.
    struct Record
    {
        bool read = false;  // the statement ran
        std::optional<BoomPivot> pivot;
    };
    Record Read(cSqliteDB& db, int craneId);

    DatabaseFileState m_state;
    std::unordered_map<int, std::optional<BoomPivot>> m_cranes;
    quint64 m_recordsRead = 0;
};

} // namespace velmarond
