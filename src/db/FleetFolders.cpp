/*
 * Adds, renames and moves rows of fleettree, checking before each write that the folders it names
 * are there. A move reads the whole id-to-parent map once and follows it in memory, so its check
 * costs one query however deep the tree is. The id -1 stands for the top level: a valid parent or
 * target, but no folder to rename or move.
 */
#include "db/FleetFolders.h"

#include "core/NumberText.h"

#include <QHash>
#include <QSet>

#include <limits>

namespace velmarond {

namespace {

constexpr int kFleetRoot = -1;

// Folder id -> the id of the folder it lies in, in one read. A parent that
// is no integer counts as the top level.
QHash<int, int> FolderParents(cSqliteDB& db)
{
    QHash<int, int> parents;
    for (const sqlite_fields& row : db.Query(QStringLiteral("SELECT id, idparent FROM fleettree;")))
        parents.insert(StrToIntDef(row.value(u"id"), kFleetRoot), StrToIntDef(row.value(u"idparent"), kFleetRoot));
    return parents;
}

} // namespace

int InsertedRowId(cSqliteDB& db)
{
    // A 64-bit row id beyond the int range gives -1; a plain cast could yield the id of another
    // row.
    const qint64 id = db.LastInsertRowId();
    return id >= 0 && id <= std::numeric_limits<int>::max() ? int(id) : -1;
}

bool FleetFolderExists(cSqliteDB& db, int folderId)
{
    if (folderId == kFleetRoot)
        return true;
    return !db.Query(QStringLiteral("SELECT id FROM fleettree WHERE id=?;"), {folderId}).empty();
}

int AddFleetFolder(cSqliteDB& db, int parentId)
{
    if (!FleetFolderExists(db, parentId))
        return -1;
    // Without a column list the values follow the table's column order.
    if (!db.Exec(QStringLiteral("INSERT INTO fleettree VALUES (NULL, ?, -1, '');"), {parentId}))
        return -1;
    return InsertedRowId(db);
}

bool RenameFleetFolder(cSqliteDB& db, int folderId, const QString& text)
{
    // An UPDATE that matches no row still succeeds, so a missing folder must be caught here.
    if (folderId == kFleetRoot || !FleetFolderExists(db, folderId))
        return false;
    return db.Exec(QStringLiteral("UPDATE fleettree SET text=? WHERE id=?;"), {text, folderId});
}

bool CanMoveFleetFolder(cSqliteDB& db, int folderId, int targetId)
{
    if (folderId == kFleetRoot || folderId == targetId)
        return false;
    const QHash<int, int> parents = FolderParents(db);
    const auto folder = parents.constFind(folderId);
    if (folder == parents.constEnd() || folder.value() == targetId)
        return false;
    if (targetId != kFleetRoot && !parents.contains(targetId))
        return false;
    // Up from the target: meeting the folder means the target lies below it.
    QSet<int> visited;
    // With 3 in 2 and 2 in 1, moving 1 into 3 visits 3, 2, then 1, and is refused.
    for (int id = targetId; id != kFleetRoot && !visited.contains(id);) {
        if (id == folderId)
            return false;
        visited.insert(id);
        const auto up = parents.constFind(id);
        // A parent id without a row ends the walk as the top level does.
        if (up == parents.constEnd())
            break;
        id = up.value();
    }
    return true;
}

FleetFolderMove MoveFleetFolder(cSqliteDB& db, int folderId, int targetId)
{
    if (!CanMoveFleetFolder(db, folderId, targetId))
        return FleetFolderMove::Refused;
    if (!db.Exec(QStringLiteral("UPDATE fleettree SET idparent=? WHERE id=?;"), {targetId, folderId}))
        return FleetFolderMove::Failed;
    return FleetFolderMove::Moved;
}

} // namespace velmarond
