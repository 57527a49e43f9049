/*
 * Lists, adds, renames and deletes the manufacturers in "hersteller". SaveManufacturer serves both
 * adding and renaming and refuses a name already taken; the check whether cranes still refer to a
 * manufacturer is a call of its own, which DeleteManufacturer does not make.
 */
#include "editors/ManufacturerRecords.h"

#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"

namespace velmarond {

ListRows ManufacturerRows(cSqliteDB& db)
{
    ListRows rows;
    for (const sqlite_fields& row : db.Query(QStringLiteral("SELECT id, name FROM hersteller ORDER BY name;")))
        rows << QStringList{row.value(u"id"), row.value(u"name")};
    return rows;
}

ManufacturerSave SaveManufacturer(cSqliteDB& db, QString& name, int renameId)
{
    name = name.trimmed();
    if (name.isEmpty())
        return ManufacturerSave::Empty;
    const int existing = GetManufacturerId(db, name);
    const bool adding = renameId == -1;
    // When adding, a match of the name is a conflict. When renaming id 7, a match with id 7 is the
    // manufacturer itself and passes, while a match with id 9 is refused.
    if (existing != -1 && (adding || existing != renameId))
        return ManufacturerSave::Exists;
    const bool written =
        adding ? db.Exec(QStringLiteral("INSERT INTO hersteller(id, name, info) VALUES (NULL, ?, '');"), {name})
               : db.Exec(QStringLiteral("UPDATE hersteller SET name=? WHERE id=?;"), {name, renameId});
    return written ? ManufacturerSave::Saved : ManufacturerSave::Failed;
}

bool ManufacturerInUse(cSqliteDB& db, int id)
{
    return !db.Query(QStringLiteral("SELECT bezeichnung FROM kran WHERE idhersteller=?;"), {id}).empty();
}

bool DeleteManufacturer(cSqliteDB& db, int id, const QString& name)
{
    return db.Exec(QStringLiteral("DELETE FROM hersteller WHERE id=? AND name=?;"), {id, name});
}

} // namespace velmarond
