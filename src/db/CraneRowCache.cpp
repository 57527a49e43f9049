/*
 * Keeps the rows of the last node read and hands them out again while node, connection and state
 * stamp all match.
 */
#include "db/CraneRowCache.h"

#include "db/cSqliteDB.h"

namespace velmarond {

// The reference points to the cache's own list, which the next Reload or Clear changes; copy the
// rows to keep them longer.
const std::vector<CraneListRow>& CraneRowCache::Rows(cSqliteDB& db, const CraneNodeData& node)
{
    if (m_node == node && m_db == &db && m_stamp == db.StateStamp())
        return m_rows;
    return Reload(db, node);
}

const std::vector<CraneListRow>& CraneRowCache::Reload(cSqliteDB& db, const CraneNodeData& node)
{
    m_rows = ReadCraneListRows(db, node);
    m_node = node;
    m_db = &db;
    m_stamp = db.StateStamp();
    return m_rows;
}

std::vector<CraneListRow> CraneRowCache::Filtered(cSqliteDB& db, const CraneNodeData& node, const QString& filter)
{
    return FilterCraneRows(Rows(db, node), filter);
}

void CraneRowCache::Clear()
{
    m_node.reset();
    m_db = nullptr;
    m_rows.clear();
}

} // namespace velmarond
