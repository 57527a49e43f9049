/*
 * Turns the dimensions text into lists of items and back, and reads single items by position.
 * SplitDimensionText checks the limits first, then cuts the text into records and passes each to
 * SplitRecord; the Read functions take the resulting items and leave the caller's value alone when
 * they return false. Writing runs the other way: AppendTypedRecord brings typed values into stored
 * form, checks them for separators and joins them with JoinRecord.
 */
#include "crane/core/CraneRecord.h"

#include "core/NumberText.h"
#include "crane/core/PartKeys.h"


namespace velmarond {

namespace {

// The digits 0 to 9 from `at` on; `at` ends after them.
qsizetype SkipDigits(QStringView text, qsizetype& at)
{
    const qsizetype from = at;
    while (at < text.size() && text[at] >= u'0' && text[at] <= u'9')
        ++at;
    return at - from;
}

bool IsSign(QStringView text, qsizetype at)
{
    return at < text.size() && (text[at] == u'+' || text[at] == u'-');
}

// The storage form of a number: "." as decimal separator, no grouping. An
// optional sign, digits with an optional "." among or before them, then an
// optional exponent ("e" or "E", an optional sign, digits).
bool IsStoredNumber(QStringView text)
{
    // For "-.5e3" the sign moves `at` to 1, no digit stands before the point and one after it, and
    // the exponent has one digit, so it is accepted. "5." passes too; "." and "5e" do not.
    qsizetype at = IsSign(text, 0) ? 1 : 0;
    qsizetype digits = SkipDigits(text, at);
    if (at < text.size() && text[at] == u'.') {
        ++at;
        digits += SkipDigits(text, at);
    }
    if (digits == 0)
        return false;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        if (IsSign(text, at))
            ++at;
        if (SkipDigits(text, at) == 0)
            return false;
    }
    // Characters left over, such as the unit in "0.5m", refuse the whole item.
    return at == text.size();
}

} // namespace

const DimensionTextLimit* PassedDimensionLimit(const QString& text)
{
    // A text of exactly the limit is still within it. Length goes first, so separators are counted
    // only in a text of bounded size, and a text past both limits is reported for its length.
    if (text.size() > kDimensionTextCharacters.most)
        return &kDimensionTextCharacters;
    if (text.count(QLatin1Char(';')) > kDimensionTextRecords.most)
        return &kDimensionTextRecords;
    return nullptr;
}

QString DimensionTextRefusal(const QString& text)
{
    // The result points at one of the two shared constants, so comparing addresses tells which
    // limit it is.
    const DimensionTextLimit* passed = PassedDimensionLimit(text);
    if (passed == &kDimensionTextCharacters)
        return QStringLiteral("the dimensions text is longer than %1 characters").arg(passed->most);
    if (passed == &kDimensionTextRecords)
        return QStringLiteral("the dimensions text has more than %1 records").arg(passed->most);
    return QString();
}

// "BM:0.70,0.50" gives "BM", "0.70" and "0.50"; ":" and "," cut alike, so the items no longer tell
// which of them stood between.
QStringList SplitRecord(const QString& record)
{
    QStringList items;
    qsizetype start = 0;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record.at(i);
        if (c == QLatin1Char(':') || c == QLatin1Char(',')) {
            items << record.mid(start, i - start);
            start = i + 1;
        }
    }
    // The rest after the last separator is added even when empty, so "BM:1," ends in an empty item
    // and an empty record gives one empty item.
    items << record.mid(start);
    return items;
}

QList<QStringList> SplitDimensionText(const QString& text)
{
    QList<QStringList> records;
    // A refused text gives the same empty list as a blank one; PassedDimensionLimit tells them
    // apart.
    if (PassedDimensionLimit(text))
        return records;
    for (const QString& record : text.split(QLatin1Char(';'))) {
        if (!record.trimmed().isEmpty())
            records << SplitRecord(record);
    }
    return records;
}

bool ReadRecordNumber(const QStringList& items, int index, double& value)
{
    if (index < 0 || index >= items.size())
        return false;
    const QString item = items.at(index).trimmed();
    if (item.isEmpty()) {
        value = 0.0;
        return true;
    }
    // Stored text always uses "."; the display separator is no number here.
    if (!IsStoredNumber(item))
        return false;
    value = StrToFloatLocale(item);
    return true;
}

bool ReadRecordNumber(const QStringList& items, int index, double& value, InvalidNumber invalid)
{
    if (ReadRecordNumber(items, index, value))
        return true;
    // The first attempt fails alike for a missing item and an invalid one, so the index is tested
    // again: only an item that exists may become 0.
    if (invalid == InvalidNumber::Keep || index < 0 || index >= items.size())
        return false;
    value = 0.0;
    return true;
}

void ReadRecordKeys(const QStringList& items, int first, const PartKeys& keys, const QStringList& names,
                    InvalidNumber invalid)
{
    for (int k = 0; k < names.size(); ++k) {
        // Starting from the key's present value and writing back only on success keeps what the
        // key held.
        double value = keys.Double(names.at(k));
        if (ReadRecordNumber(items, first + k, value, invalid))
            keys.SetDouble(names.at(k), value);
    }
}

bool ReadRecordWholeNumber(const QStringList& items, int index, int& value)
{
    if (index < 0 || index >= items.size())
        return false;
    // Only a text that is no whole number gives back each default.
    const int low = StrToIntDef(items.at(index), 0);
    // "12" gives 12 both times and is taken; "x" gives 0 and then 1, and the difference refuses
    // it.
    if (low != StrToIntDef(items.at(index), 1))
        return false;
    value = low;
    return true;
}

int ReadRecordStyle(const QStringList& items, int none)
{
    int style = none;
    return ReadRecordWholeNumber(items, 1, style) ? style : none;
}

bool IsRecordSafeText(const QString& text)
{
    return !text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char(':'))
        && !text.contains(QLatin1Char(','));
}

QString JoinRecord(const QString& key, const QStringList& values)
{
    return key + QLatin1Char(':') + values.join(QLatin1Char(',')) + QLatin1Char(';');
}

bool AppendTypedRecord(QString& text, const QString& key, const QStringList& typedValues)
{
    QStringList stored;
    for (const QString& value : typedValues) {
        // Conversion comes before the check: where the display separator is ",", a typed "0,70"
        // would otherwise count as two items. `text` is touched only after the last value has
        // passed.
        stored << DecimalSeparatorToDot(value);
        if (!IsRecordSafeText(stored.last()))
            return false;
    }
    text += JoinRecord(key, stored);
    return true;
}

} // namespace velmarond
