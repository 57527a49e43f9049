// A whole crane database from bytes, opened as the program opens its crane
// database (the structure check run), its crane tree built and the cranes
// of every node listed.
#include "support/FuzzInput.h"

#include "db/CraneList.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"

namespace {

// The nodes listed per input, so a wide tree cannot make one input endless.
constexpr int kMaxListedNodes = 64;

void ListCranes(cSqliteDB& db, const std::vector<velmarond::CraneTreeNode>& nodes, int& listed)
{
    for (const velmarond::CraneTreeNode& node : nodes) {
        if (listed++ >= kMaxListedNodes)
            return;
        (void)velmarond::ReadCraneListRows(db, node.data);
        ListCranes(db, node.children, listed);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzinput::WriteFile(QStringLiteral("input.dat"), fuzzinput::Bytes(data, size));
    cSqliteDB db;
    if (db.Open(path, velmarond::CraneDatabaseTables(), cSqliteDB::StructureCheck::Run)) {
        int listed = 0;
        ListCranes(db, velmarond::ReadCraneTree(db), listed);
    }
    db.Close();
    return 0;
}
