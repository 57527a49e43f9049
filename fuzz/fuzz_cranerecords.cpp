// The text records a crane keeps in the crane database: colours, the
// dimension records of boom, superstructure, undercarriage and wheels, the
// fleet entry's settings, the charts' key/value and angle texts, the
// telescoping states and the hook titles. Each input line replaces one of
// those texts of sample crane 1 in the scratch database; the crane is then
// placed in a new plan (with its fleet entry when the input has an even
// number of bytes, else on its own), configured, drawn and saved, and the
// saved plan is read again (once per process for each saved plan).
#include "support/FuzzInput.h"
#include "support/FuzzPlanDocument.h"

#include "db/cSqliteDB.h"

#include <QCryptographicHash>
#include <QSet>

#include <array>

namespace {

constexpr int kCraneId = 1;
constexpr int kFleetId = 1;

// Which text each input line replaces, in line order; every value is bound.
constexpr std::array kColumns = {
    "UPDATE kran SET farben = ?1 WHERE id = 1",
    "UPDATE kran SET abmessungen = ?1 WHERE id = 1",
    "UPDATE fuhrpark SET sonstiges = ?1 WHERE id = 1",
    "UPDATE kranlast SET sonstiges = ?1 WHERE idkran = 1",
    "UPDATE kranlast SET montagespitzenwinkel = ?1 WHERE idkran = 1",
    "UPDATE kranlast SET winkelabstand = ?1 WHERE idkran = 1",
    "UPDATE kranlast SET betriebsart = ?1 WHERE idkran = 1",
    "UPDATE kranlast SET kipplast = ?1 WHERE idkran = 1",
    "UPDATE teleskopzustand SET zustand = ?1 WHERE idkranlast IN (SELECT id FROM kranlast WHERE idkran = 1)",
    "UPDATE teleskopzustand SET sonstiges = ?1 WHERE idkranlast IN (SELECT id FROM kranlast WHERE idkran = 1)",
    "UPDATE kranlastdaten SET sonstiges = ?1 WHERE idkranlast IN (SELECT id FROM kranlast WHERE idkran = 1)",
    "UPDATE kranhaken SET geschirr = ?1 WHERE idkran = 1",
    "UPDATE kranhaken SET sonstiges = ?1 WHERE idkran = 1",
    "UPDATE kran SET krantyp = ?1 WHERE id = 1",
};

// Whether the saved plan is one this process has not read back yet. Most
// inputs save a plan an earlier one saved already (records that read as
// the same values), and the crane's records were just read by the new plan
// itself: reading that plan again would repeat the same paths.
bool FirstTimeSaved(const QByteArray& saved)
{
    constexpr qsizetype kMaxKept = 1 << 16;
    static QSet<QByteArray> kept;
    if (kept.size() >= kMaxKept)
        kept.clear();
    const QByteArray digest = QCryptographicHash::hash(saved, QCryptographicHash::Sha256);
    if (kept.contains(digest))
        return false;
    kept.insert(digest);
    return true;
}

bool StoreLines(cSqliteDB& db, const QByteArray& input)
{
    const QList<QByteArray> lines = input.split('\n');
    for (int i = 0; i < lines.size() && i < static_cast<int>(kColumns.size()); ++i) {
        if (!db.Exec(QString::fromLatin1(kColumns[static_cast<size_t>(i)]), {QString::fromUtf8(lines.at(i))}))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cSqliteDB* scratch = fuzzinput::RolledBackScratchDatabase();
    if (!scratch || !scratch->Transaction([&] { return StoreLines(*scratch, fuzzinput::Bytes(data, size)); }))
        return 0;
    cSqliteDB& db = *scratch;
    QByteArray saved;
    {
        fuzzinput::PlanDocument document(db);
        (void)document.plan->LoadFromFile(QString(), kCraneId, size % 2 == 0 ? kFleetId : -1);
        document.plan->UpdateCraneConfiguration(0);
        fuzzinput::DrawCraneViews(*document.plan);
        saved = document.plan->SaveToBytes();
    }
    fuzzinput::Require(!saved.isEmpty(), "a new plan is saved");
    if (FirstTimeSaved(saved))
        fuzzinput::Require(fuzzinput::ReadsWhole(db, fuzzinput::WriteFile(QStringLiteral("records.plan"), saved)),
                           "a saved plan is read whole");
    return 0;
}
