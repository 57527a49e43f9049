#pragma once
// Deleting a crane record with everything that belongs to it: per load
// chart its telescoping states, cells and the chart row, then the hook
// blocks, then the crane row. Fleet entries are left as they are.
class cSqliteDB;

class CraneRecordDeletion
{
public:
    // All of it or nothing, in one transaction; inside an open transaction
    // it joins that one. False when a statement failed (logged).
    static bool DeleteFromDB(cSqliteDB& db, int craneId);
};
