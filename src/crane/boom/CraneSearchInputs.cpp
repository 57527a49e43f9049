#include "crane/boom/CraneSearchInputs.h"

#include "db/cSqliteDB.h"

namespace velmarond {

namespace {

const QString kCraneRecord = QStringLiteral("SELECT abmessungen FROM kran WHERE id = ?;");

} // namespace

CraneSearchInputs& CraneSearchInputs::Kept()
{
    static CraneSearchInputs inputs;
    return inputs;
}

std::optional<BoomPivot> CraneSearchInputs::Of(cSqliteDB& db, int craneId)
{
    const DatabaseFileState state = DatabaseFileState::Of(db);
    if (!state.IsValid())
        return Read(db, craneId).pivot;
    if (state != m_state) {
        m_cranes.clear();
        m_state = state;
    }
    if (const auto kept = m_cranes.find(craneId); kept != m_cranes.end())
        return kept->second;
    const Record record = Read(db, craneId);
    // A statement that failed tells nothing about the crane.
    if (record.read)
        m_cranes.emplace(craneId, record.pivot);
    return record.pivot;
}

CraneSearchInputs::Record CraneSearchInputs::Read(cSqliteDB& db, int craneId)
{
    ++m_recordsRead;
    Record record;
    cSqliteDB::Statement* row = db.Cached(kCraneRecord);
    if (row == nullptr || !row->Bind({craneId}))
        return record;
    // Of several rows of one id (a file whose id is not the key) the last
    // is the crane, as when a crane is loaded.
    while (row->Step())
        record.pivot = BoomPivotOfDimensions(row->Text(0));
    record.read = !row->Failed();
    row->Reset();
    return record;
}

} // namespace velmarond
