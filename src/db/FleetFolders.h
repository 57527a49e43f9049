#pragma once
// Changes to the folders of the user's fleet (table fleettree): a new
// folder, a new name, a folder moved into another. Reading the tree and
// deleting a folder with everything in it are in db/CraneQueries.h. Every
// value is bound.
#include "db/cSqliteDB.h"

#include <QString>

namespace velmarond {

// The id of the row the connection's last insert wrote, -1 when it is
// none or no int.
int InsertedRowId(cSqliteDB& db);

// True for the fleet root (-1) and for a folder row of that id.
bool FleetFolderExists(cSqliteDB& db, int folderId);

// A new folder with an empty name below `parentId` (-1: the top level).
// Returns the id the database gave the written row, -1 when the parent is
// not there or the write failed.
int AddFleetFolder(cSqliteDB& db, int parentId);

// False when the folder is not there or the write failed.
bool RenameFleetFolder(cSqliteDB& db, int folderId, const QString& text);

// Whether the folder may move into `targetId`: not into itself, not into
// the folder it lies in already, not into a folder below it. The folders
// above the target are followed up to the top; a folder met twice (a cycle
// in a damaged file) ends the walk. The target must be the fleet root or a
// folder that is there.
bool CanMoveFleetFolder(cSqliteDB& db, int folderId, int targetId);

enum class FleetFolderMove { Moved, Refused, Failed };
FleetFolderMove MoveFleetFolder(cSqliteDB& db, int folderId, int targetId);

} // namespace velmarond
