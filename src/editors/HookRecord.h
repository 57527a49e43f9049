#pragma once
// One hook block row of "kranhaken" as its dialog shows and writes it: the
// texts of the five edits, their forms after OK and in the database, and
// the one statement that inserts or updates the row.
#include <QString>

class cSqliteDB;

namespace velmarond {

struct HookFields
{
    QString title;    // "geschirr"
    QString ropes;    // "seilstraenge"
    QString maxLoad;  // "traglast"
    QString weight;   // "gewicht"
    QString height;   // "hoehe"

    bool operator==(const HookFields&) const = default;
};

// The row's texts as the dialog shows them: the title in "0.0##" (a title
// that is no number, as imports store, as it stands), the rope falls in
// "0", load and weight in "0.0##", the height in "0.00#". False, leaving
// the fields and craneId alone, when there is no row of that id; craneId
// is -1 for a row whose crane id is no number.
bool LoadHookFields(cSqliteDB& db, int hookId, HookFields& fields, int& craneId);

// The texts after OK: each number in "0.00", the weight in "0.000"; an empty
// edit or one that is no number gives 0, except a title that is no number,
// which stays as it is.
HookFields ConfirmedHookFields(const HookFields& typed);
// The confirmed texts as stored: "." as the decimal separator; a title that
// is no number unchanged.
HookFields StoredHookFields(const HookFields& confirmed);

// Inserts a row of the crane (hookId -1; "sonstiges" empty) or updates the
// row of that id, keeping its "sonstiges"; the stored texts bound as
// parameters. False when the statement fails; once written, the database's
// readers are told that the crane changed (cSqliteDB::CraneChanges).
bool StoreHook(cSqliteDB& db, int hookId, int craneId, const HookFields& confirmed);

} // namespace velmarond
