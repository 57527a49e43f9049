// The text records a crane keeps in the crane database: colours, the
// dimension records of boom, superstructure, undercarriage and wheels, the
// fleet entry's settings, the charts' key/value and angle texts, the
// telescoping states and the hook titles. Each input line replaces one of
// those texts of sample crane 1 in a fresh database copy; the crane is then
// placed in a new plan, configured, drawn and saved, and the saved plan is
// read again.
#include "support/FuzzInput.h"
#include "support/FuzzPlanDocument.h"

#include "db/cSqliteDB.h"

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
    cSqliteDB* scratch = fuzzinput::ScratchDatabase();
    if (!scratch || !scratch->Transaction([&] { return StoreLines(*scratch, fuzzinput::Bytes(data, size)); }))
        return 0;
    cSqliteDB& db = *scratch;
    QByteArray saved;
    {
        fuzzinput::PlanDocument document(db);
        (void)document.plan->LoadFromFile(QString(), kCraneId, kFleetId);
        document.plan->AddCrane(kCraneId, -1);
        document.plan->UpdateCraneConfiguration(0);
        fuzzinput::DrawCraneViews(*document.plan);
        saved = document.plan->SaveToBytes();
    }
    fuzzinput::Require(!saved.isEmpty(), "a new plan is saved");
    const QByteArray again = fuzzinput::ReadAndSave(db, fuzzinput::WriteFile(QStringLiteral("records.plan"), saved));
    fuzzinput::Require(!again.isEmpty(), "a saved plan is read whole");
    return 0;
}
