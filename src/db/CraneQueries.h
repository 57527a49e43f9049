#pragma once
// Reads of the crane database that many windows share: "key=value;" texts,
// single values (highest ids, data version, manufacturers, fleet entries),
// choice lists, the fleet folder tree, and the deletion of a fleet folder.
// Every value goes into the statements as a bound parameter. None of these
// functions shows a message: failures are logged by cSqliteDB and come back
// as the "none" results (-1, empty text, false, no lines).
#include "db/cSqliteDB.h"
#include "platform/ComboChoices.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmarond {

struct FleetFolder
{
    int id = -1;
    QString text;
    std::vector<FleetFolder> children;
};

// The tables every crane database file holds; a file in which one is
// missing or no plain table is refused when it is opened.
QStringList CraneDatabaseTables();

// Manufacturer names ordered by name, for the manufacturer lists.
QStringList ManufacturerNames(cSqliteDB& db);

// Fleet folders nest this deep at most below the folder they are read from;
// the folders of deeper levels are not read (a crafted file may nest
// thousands).
constexpr int kMaxFleetFolderDepth = 64;

// The folders below `parentId` (-1: the top level), each level ordered by
// name, at most kMaxFleetFolderDepth levels. A folder that is its own
// ancestor is listed once only.
std::vector<FleetFolder> ReadFleetTree(cSqliteDB& db, int parentId);

} // namespace velmarond

// The value of `key` in a "key=value;" text; with `formatted` read as a
// stored number and shown as "0.0##" in the display form. Empty when absent.
QString GetOtherValue(const QString& text, const QString& key, bool formatted);

QString GetDatabaseDataVersion(cSqliteDB& db);
int GetMaxLoadTableId(cSqliteDB& db, int craneId);
// The crane whose load chart `chartId` is; -1 for none.
int GetCraneIdOfChart(cSqliteDB& db, int chartId);
// The highest ids there are. Never the id of a row just written: another
// writer or a trigger may have added a higher one; a new row's id is
// cSqliteDB::LastInsertRowId.
int GetMaxFleetTreeId(cSqliteDB& db, int parentId);
int GetMaxCraneId(cSqliteDB& db);
int GetMaxFleetId(cSqliteDB& db);
int GetFleetIdOfCrane(cSqliteDB& db, int craneId);
bool FleetEntryExists(cSqliteDB& db, int fleetId, int craneId);
int GetManufacturerId(cSqliteDB& db, const QString& name);
QString GetManufacturerName(cSqliteDB& db, int id);

// Refills a choice list with the `column` values of the rows of `sql`.
// `format` "Decimal" shows the stored number with the display separator, an
// empty format leaves the text alone, any other is a number pattern. The
// chosen text stays chosen when it is offered again; otherwise the first
// line is chosen, except that an operating mode list starting with "6"
// chooses its second line. An empty result chooses nothing: the choice
// stays as it was.
void FillComboItemFromQuery(cSqliteDB& db, velmarond::ComboChoices& item, const QString& sql,
                            const cSqliteDB::Values& values, const QString& column, const QString& format);

// Deletes a fleet folder, its subfolders and every fleet entry in them, in
// one transaction (all or nothing). A cycle in the folder tree ends the walk
// instead of looping. The fleet root (-1) is no folder and is refused.
bool DeleteFleetFolder(cSqliteDB& db, int folderId);
