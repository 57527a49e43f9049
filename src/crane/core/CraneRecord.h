#pragma once
// Records of the crane dimensions text ("BM:0.70,0.50;SL:..."): the text is cut
// at ";" into records and each record at ":" and "," into items; item 0 is
// the key, the values follow, empty items stay. Records are read by position,
// so every access goes through these checks.
#include <QList>
#include <QString>
#include <QStringList>

namespace velmarond {

class PartKeys;

// What an item that is there but is no number gives.
enum class InvalidNumber { Keep, Zero };

// The most a crane's dimensions text holds, with the message that tells a
// crane passing it is not loaded (%% is the limit). A real crane's text has
// some hundred characters in a few dozen records; a longer one comes only
// from a crafted database.
struct DimensionTextLimit
{
    int most;
    const char* messageKey;
};
inline constexpr DimensionTextLimit kDimensionTextCharacters{65536, "msg.crane.dimensions.length"};
inline constexpr DimensionTextLimit kDimensionTextRecords{4096, "msg.crane.dimensions.records"};
// The limit a dimensions text passes; null when it keeps within both.
const DimensionTextLimit* PassedDimensionLimit(const QString& text);
// The same for the error log, naming the limit; empty when within both.
QString DimensionTextRefusal(const QString& text);

// Items of one record.
QStringList SplitRecord(const QString& record);
// The records of a dimensions text in text order; empty records are
// dropped. Nothing for a text past the limits above.
QList<QStringList> SplitDimensionText(const QString& text);

// Reads item `index` as a stored number ("." decimal separator). An empty
// item reads as 0 (the parser's rule); a missing item or one that is not a
// number leaves `value` as it is, so it keeps the value the reset gave it.
bool ReadRecordNumber(const QStringList& items, int index, double& value);
// The same, but with InvalidNumber::Zero an item that is no number reads as
// 0; false then only when the record has no such item.
bool ReadRecordNumber(const QStringList& items, int index, double& value, InvalidNumber invalid);
// Item first + k becomes key names[k]; a missing item leaves its key as it
// is, and so does an item that is no number unless `invalid` is Zero.
void ReadRecordKeys(const QStringList& items, int first, const PartKeys& keys, const QStringList& names,
                    InvalidNumber invalid);
// Reads item `index` as a strict whole number; otherwise `value` is left.
bool ReadRecordWholeNumber(const QStringList& items, int index, int& value);
// The style or type token of a record (item 1): a strict whole number, or
// `none` when it is missing or not a whole number.
int ReadRecordStyle(const QStringList& items, int none);

// A text that may go into a record: it holds none of the separators.
bool IsRecordSafeText(const QString& text);
// key + ":" + the values joined by "," + ";", the inverse of SplitRecord;
// the values are stored text already.
QString JoinRecord(const QString& key, const QStringList& values);
// Appends the record of `key` with each value as typed, the display
// separator turned into "."; false, and nothing appended, when a value
// would break the record apart.
bool AppendTypedRecord(QString& text, const QString& key, const QStringList& typedValues);

} // namespace velmarond
