#pragma once
// The manufacturer list of the crane database ("hersteller"): its rows,
// adding and renaming with the check that no other manufacturer has the
// name, and deleting one that no crane record refers to.
#include "editors/CraneRecordLists.h"

class cSqliteDB;

namespace velmarond {

// Id and name of every manufacturer, ordered by name.
ListRows ManufacturerRows(cSqliteDB& db);

enum class ManufacturerSave { Empty, Exists, Saved, Failed };

// `name` is trimmed first. With renameId -1 a new manufacturer is added;
// otherwise that one is renamed, its own name accepted again. A name that
// another manufacturer has (the database's comparison) is refused.
ManufacturerSave SaveManufacturer(cSqliteDB& db, QString& name, int renameId);

// Whether any crane record refers to the manufacturer.
bool ManufacturerInUse(cSqliteDB& db, int id);
// Deletes only the row of both that id and that name.
bool DeleteManufacturer(cSqliteDB& db, int id, const QString& name);

} // namespace velmarond
