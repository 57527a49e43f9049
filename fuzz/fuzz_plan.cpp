// Plan files of every version through the version dispatch of the plan
// document, with a window that shows nothing, on a fresh copy of the sample
// crane database. A plan read whole is saved; the saved plan read again
// saves the same bytes.
#include "support/FuzzInput.h"
#include "support/FuzzPlanDocument.h"

#include "db/cSqliteDB.h"

using fuzzinput::ReadAndSave;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cSqliteDB* scratch = fuzzinput::ScratchDatabase();
    if (!scratch)
        return 0;
    cSqliteDB& db = *scratch;
    const QByteArray first = ReadAndSave(db, fuzzinput::WriteFile(QStringLiteral("input.plan"), fuzzinput::Bytes(data, size)));
    if (first.isEmpty())
        return 0;
    // A plan of an older version may come back in the current version with
    // what its reading settles (the active crane); from then on a save read
    // again saves the same bytes.
    const QByteArray second = ReadAndSave(db, fuzzinput::WriteFile(QStringLiteral("first.plan"), first));
    fuzzinput::Require(!second.isEmpty(), "a saved plan is read whole");
    const QByteArray third = ReadAndSave(db, fuzzinput::WriteFile(QStringLiteral("second.plan"), second));
    fuzzinput::Require(third == second, "a saved plan read again saves the same bytes");
    return 0;
}
