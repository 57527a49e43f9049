#pragma once
// The rows of one tree node as last read from the crane database, so that a
// search text typed key by key filters them without reading them again. A
// read of another node, a write to the database or Clear reads anew.
#include "db/CraneList.h"

#include <optional>
#include <vector>

class cSqliteDB;

namespace velmarond {

class CraneRowCache
{
public:
    // The node's rows, read now unless they are the ones read last and the
    // database has not changed since.
    const std::vector<CraneListRow>& Rows(cSqliteDB& db, const CraneNodeData& node);
    // The node's rows, read now.
    const std::vector<CraneListRow>& Reload(cSqliteDB& db, const CraneNodeData& node);
    // The rows read last that contain the filter.
    std::vector<CraneListRow> Filtered(cSqliteDB& db, const CraneNodeData& node, const QString& filter);
    void Clear();

private:
    std::optional<CraneNodeData> m_node;
    const cSqliteDB* m_db = nullptr;
    quint64 m_stamp = 0;
    std::vector<CraneListRow> m_rows;
};

} // namespace velmarond
