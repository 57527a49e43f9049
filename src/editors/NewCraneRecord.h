#pragma once
// A new crane record from the four facts every record needs: manufacturer,
// title, maximum load capacity and maximum main boom length. The check for
// missing entries, the starting values of the other columns and the one
// row written to "kran"; only a written row gives the opener a crane to
// open, by the id that row got.
#include <QString>
#include <QStringList>

class cLanguage;
class cSqliteDB;

namespace velmarond {

struct NewCraneInput
{
    QString manufacturer;  // the chosen name; empty when none is chosen
    QString title;
    QString capacity;      // as typed, in the display form
    QString boomLength;
};

enum class NewCraneResult { Stored, MissingFields, UnknownManufacturer, Refused };

// The colours of a new record: the chassis white, the superstructure a
// 24-bit colour value.
extern const QString kNewCraneColors;  // "16777215;110999"
// The dimension text of a new record: only an empty outrigger base list.
extern const QString kNewCraneDimensions;  // "AB:;"

// The texts of the missing entries in the dialog's order (manufacturer,
// title, capacity, boom length); a text of blanks counts as missing.
QStringList NewCraneMissingFields(const NewCraneInput& input, const cLanguage& language);

// Trims the three texts; when nothing is missing reformats the two numbers
// in "0.0" (display form, 0 for no number), finds the manufacturer's id and
// writes the row. On Stored, `newId` is the row's id. The input shows what
// the dialog shows afterwards.
NewCraneResult StoreNewCrane(cSqliteDB& db, NewCraneInput& input, const cLanguage& language, qint64& newId);

} // namespace velmarond
