#pragma once
// One entry of the user's fleet (table fuhrpark): a real vehicle of a crane
// model with its registration, its colours and what the outrigger load
// calculation needs of it (crane mass, outrigger foot). The colours, the
// mass and the foot are kept together in the entry's "sonstiges" text:
//   COLOR:chassis,superstructure;MASS:mass;OUTRIGGER:0,length,width;
// or, for a circular foot, OUTRIGGER:1,diameter; with "." decimals.
#include "db/cSqliteDB.h"
#include "platform/TColor.h"

#include <QString>

#include <optional>

namespace velmarond {

// What a "sonstiges" text gives; a value it does not hold stays unset.
struct FleetSettings
{
    std::optional<TColor> chassisColor;
    std::optional<TColor> superstructureColor;
    std::optional<double> mass;
    std::optional<int> footType;      // 0 rectangular, 1 circular
    std::optional<double> footLength;  // the diameter of a circular foot
    std::optional<double> footWidth;
};

// Records are split at ";", a record at ":" and its values at ","; other
// keys are skipped. A colour that is no number reads as 0; a foot type
// other than "0" is circular; numbers are read in either decimal form.
FleetSettings ReadFleetSettings(const QString& text);

// The text as written: both colours, the mass, and the foot (length and
// width for type 0, the diameter for any other).
QString FleetSettingsText(TColor chassisColor, TColor superstructureColor, double mass, int footType,
                          double footLength, double footWidth);

struct FleetEntryRecord
{
    int id = -1;      // -1: not written yet
    int craneId = -1;
    QString vehicleNumber;
    QString registration;
    QString vintage;
    QString serialNumber;
    QString chassisNumber;
    QString settings;  // "sonstiges"
    int folderId = -1;  // -1: the fleet root
};

// The entry of that id; none when there is no such row. A crane id that is
// no integer reads as -1.
std::optional<FleetEntryRecord> ReadFleetEntry(cSqliteDB& db, int fleetId);

// Writes the entry: the row of its id, or with id -1 a new row. Returns the
// row's id (for a new row the id the database gave the written row), -1
// when the write failed or the row of the id is not there.
int SaveFleetEntry(cSqliteDB& db, const FleetEntryRecord& entry);

// The entry into the folder (-1 the fleet root); false when the entry or the
// folder is not there or the write failed.
bool MoveFleetEntry(cSqliteDB& db, int fleetId, int folderId);

// Removes the entry; the crane model stays.
bool DeleteFleetEntry(cSqliteDB& db, int fleetId);

} // namespace velmarond
