/*
 * Turns the settings text of a fleet entry into optional values and back, and reads, saves, moves
 * and deletes the entries' rows in fuhrpark. The row functions carry that text unparsed in the
 * record's settings field. ReadFleetEntry also serves as the existence check before an update or a
 * move.
 */
#include "db/FleetEntryRecord.h"

#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "db/FleetFolders.h"

#include <QStringList>

namespace velmarond {

namespace {

// Value `index` of a record, when the record has a non-empty one.
std::optional<QString> RecordValue(const QStringList& items, int index)
{
    // A value that is missing or only blanks counts as absent, so the setting it belongs to stays
    // unset. The text comes back untrimmed.
    if (index >= items.size() || items.at(index).trimmed().isEmpty())
        return std::nullopt;
    return items.at(index);
}

std::optional<double> RecordNumber(const QStringList& items, int index)
{
    const std::optional<QString> value = RecordValue(items, index);
    if (!value)
        return std::nullopt;
    return StrToFloatLocale(*value);
}

std::optional<TColor> RecordColor(const QStringList& items, int index)
{
    const std::optional<double> value = RecordNumber(items, index);
    if (!value)
        return std::nullopt;
    return TColor(TruncToInt(*value));
}

// Key and values of one record: "KEY:v1,v2" gives {KEY, v1, v2}.
QStringList RecordItems(const QString& record)
{
    const qsizetype colon = record.indexOf(QLatin1Char(':'));
    // A record without a colon still gives its key, so the list is never empty and the reader may
    // take item 0 unchecked.
    if (colon < 0)
        return {record.trimmed()};
    QStringList items{record.left(colon).trimmed()};
    // Empty parts are kept so that later values hold their position: "COLOR:,255" gives {COLOR,
    // "", 255}, which sets the superstructure colour alone.
    items << record.mid(colon + 1).split(QLatin1Char(','));
    return items;
}

} // namespace

FleetSettings ReadFleetSettings(const QString& text)
{
    FleetSettings settings;
    // Records may come in any order and unknown keys are passed over. When a key comes twice, the
    // values present in the later record win.
    for (const QString& record : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList items = RecordItems(record);
        const QString& key = items.at(0);
        if (key == QLatin1String("COLOR")) {
            if (const auto color = RecordColor(items, 1))
                settings.chassisColor = color;
            if (const auto color = RecordColor(items, 2))
                settings.superstructureColor = color;
        } else if (key == QLatin1String("MASS")) {
            if (const auto mass = RecordNumber(items, 1))
                settings.mass = mass;
        } else if (key == QLatin1String("OUTRIGGER")) {
            // Any text but "0" counts as type 1; a blank value leaves the type unset.
            if (const auto type = RecordValue(items, 1))
                settings.footType = type->trimmed() == QLatin1String("0") ? 0 : 1;
            if (const auto length = RecordNumber(items, 2))
                settings.footLength = length;
            if (const auto width = RecordNumber(items, 3))
                settings.footWidth = width;
        }
    }
    return settings;
}

QString FleetSettingsText(TColor chassisColor, TColor superstructureColor, double mass, int footType,
                          double footLength, double footWidth)
{
    // The numbers must not carry a decimal comma, because the comma separates the values when the
    // text is read again.
    QString text = QStringLiteral("COLOR:%1,%2;MASS:%3;")
                       .arg(QString::number(chassisColor), QString::number(superstructureColor), FloatToStrDot(mass));
    // Only type 0 stores a width. For any other type the text holds 1 and the length, so reading
    // it back leaves footWidth unset.
    if (footType == 0)
        text += QStringLiteral("OUTRIGGER:0,%1,%2;").arg(FloatToStrDot(footLength), FloatToStrDot(footWidth));
    else
        text += QStringLiteral("OUTRIGGER:1,%1;").arg(FloatToStrDot(footLength));
    return text;
}

std::optional<FleetEntryRecord> ReadFleetEntry(cSqliteDB& db, int fleetId)
{
    const sqlite_result rows = db.Query(
        QStringLiteral("SELECT id, idkran, fahrzeugnummer, kennzeichen, baujahr, werknummer, fahrgestellnummer,"
                       " sonstiges, idfleettree FROM fuhrpark WHERE id=?;"),
        {fleetId});
    if (rows.empty())
        return std::nullopt;
    const sqlite_fields& row = rows.front();
    FleetEntryRecord entry;
    entry.id = fleetId;
    // A crane or folder id that is no number becomes -1 instead of failing the whole read.
    entry.craneId = StrToIntDef(row.value(u"idkran"), -1);
    entry.vehicleNumber = row.value(u"fahrzeugnummer");
    entry.registration = row.value(u"kennzeichen");
    entry.vintage = row.value(u"baujahr");
    entry.serialNumber = row.value(u"werknummer");
    entry.chassisNumber = row.value(u"fahrgestellnummer");
    entry.settings = row.value(u"sonstiges");
    entry.folderId = StrToIntDef(row.value(u"idfleettree"), -1);
    return entry;
}

int SaveFleetEntry(cSqliteDB& db, const FleetEntryRecord& entry)
{
    // The order must match the placeholders of both statements below. The UPDATE needs one value
    // more, the id for its WHERE, which is therefore appended last.
    const cSqliteDB::Values values{entry.craneId,      entry.vehicleNumber, entry.registration,
                                   entry.vintage,      entry.serialNumber,  entry.chassisNumber,
                                   entry.settings,     entry.folderId};
    // An id of -1 marks an entry not stored yet: it is inserted and the new row's id returned.
    // Since -1 is also the result on failure, callers must check it before using it as an id.
    if (entry.id == -1) {
        if (!db.Exec(QStringLiteral("INSERT INTO fuhrpark (id, idkran, fahrzeugnummer, kennzeichen, baujahr,"
                                    " werknummer, fahrgestellnummer, sonstiges, idfleettree, memo)"
                                    " VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, '');"),
                     values))
            return -1;
        return InsertedRowId(db);
    }
    // An UPDATE that matches no row is no error in SQL, so without this check saving a deleted
    // entry would return its id as if it had been stored.
    if (!ReadFleetEntry(db, entry.id))
        return -1;
    cSqliteDB::Values update = values;
    update.emplace_back(entry.id);
    if (!db.Exec(QStringLiteral("UPDATE fuhrpark SET idkran=?, fahrzeugnummer=?, kennzeichen=?, baujahr=?,"
                                " werknummer=?, fahrgestellnummer=?, sonstiges=?, idfleettree=?, memo=''"
                                " WHERE id=?;"),
                 update))
        return -1;
    return entry.id;
}

bool MoveFleetEntry(cSqliteDB& db, int fleetId, int folderId)
{
    // Both ends are checked first: a missing entry would make the UPDATE succeed without moving
    // anything, and a missing folder would leave the entry pointing to a folder that does not
    // exist.
    if (!ReadFleetEntry(db, fleetId) || !FleetFolderExists(db, folderId))
        return false;
    return db.Exec(QStringLiteral("UPDATE fuhrpark SET idfleettree=? WHERE id=?;"), {folderId, fleetId});
}

bool DeleteFleetEntry(cSqliteDB& db, int fleetId)
{
    // Deleting an id that has no row is no error in SQL, so success does not prove that the entry
    // was there.
    return db.Exec(QStringLiteral("DELETE FROM fuhrpark WHERE id=?;"), {fleetId});
}

} // namespace velmarond
