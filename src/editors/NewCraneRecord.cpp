/*
 * Creates a crane record from four entries and fills the remaining columns with starting values.
 * StoreNewCrane trims the input, stops at missing entries, reformats the two numbers, resolves the
 * manufacturer's name to an id and inserts the row. The caller's input is changed step by step, so
 * it keeps the reformatted texts even when a later step fails.
 */
#include "editors/NewCraneRecord.h"

#include "app/Folders.h"
#include "core/NumberText.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"
#include "language/cLanguage.h"

namespace velmarond {

// 16888215 would carry a stray high byte above the 24 colour bits.
const QString kNewCraneColors = QStringLiteral("16777215;110999");
const QString kNewCraneDimensions = QStringLiteral("AB:;");

namespace {

constexpr int kUserSourceType = 2;

QString OneDecimal(const QString& typed)
{
    return FormatFloat(QStringLiteral("0.0"), StrToFloatLocale(typed));
}

} // namespace

QStringList NewCraneMissingFields(const NewCraneInput& input, const cLanguage& language)
{
    QStringList missing;
    // The order of this table is the order in which the missing entries are reported. Only blanks
    // are caught; a capacity that is no number passes and becomes 0.
    const std::pair<bool, const char*> checks[] = {
        {input.manufacturer.isEmpty(), "word.manufacturer"},
        {input.title.trimmed().isEmpty(), "word.title"},
        {input.capacity.trimmed().isEmpty(), "word.liftingcapacity"},
        {input.boomLength.trimmed().isEmpty(), "word.maxboomlength"},
    };
    for (const auto& [isMissing, key] : checks) {
        if (isMissing)
            missing << language.GetText(QString::fromLatin1(key));
    }
    return missing;
}

NewCraneResult StoreNewCrane(cSqliteDB& db, NewCraneInput& input, const cLanguage& language, qint64& newId)
{
    input.title = input.title.trimmed();
    input.capacity = input.capacity.trimmed();
    input.boomLength = input.boomLength.trimmed();
    if (!NewCraneMissingFields(input, language).isEmpty())
        return NewCraneResult::MissingFields;
    // The rounded text is also what gets stored: with a decimal comma, "12,34" becomes "12,3" and
    // is bound as "12.3".
    input.capacity = OneDecimal(input.capacity);
    input.boomLength = OneDecimal(input.boomLength);
    const int manufacturerId = GetManufacturerId(db, input.manufacturer);
    if (manufacturerId == -1)
        return NewCraneResult::UnknownManufacturer;
    // The placeholders are not contiguous, as fixed values stand between them; a new column needs
    // its value at the same position in both lists. Each record gets a fresh GUID and version 1.
    const bool written = db.Exec(
        QStringLiteral("INSERT INTO kran(id, uuid, version, idhersteller, seriennr, quelltyp, quelle, krantyp,"
                       " bezeichnung, tragfaehigkeit, auslegerlaenge, farben, abmessungen, sonstiges)"
                       " VALUES (NULL, ?, 1, ?, '', ?, '', 0, ?, ?, ?, ?, ?, '');"),
        {NewGuidString(), manufacturerId, kUserSourceType, input.title, DecimalSeparatorToDot(input.capacity),
         DecimalSeparatorToDot(input.boomLength), kNewCraneColors, kNewCraneDimensions});
    if (!written)
        return NewCraneResult::Refused;
    newId = db.LastInsertRowId();
    return NewCraneResult::Stored;
}

} // namespace velmarond
