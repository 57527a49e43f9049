/*
 * Rewrites the metric values of a crane database as feet, pounds and 10³ lbf, row by row and in
 * place. ConvertToImperial pairs each column with a converter, and ConvertTable reads the rows,
 * runs the converters over the texts and writes the results back by rowid. Plain number columns go
 * straight to ConvertValue, while packed text columns are split, converted item by item and joined
 * again with the same separators. Nothing marks a value as already converted, so the conversion
 * must run exactly once, after the metric rows are loaded.
 */
#include "ImperialConversion.h"

#include "core/NumberText.h"
#include "db/cSqliteDB.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace velmarond {
namespace {

// The factors multiply the metric value: 10 m gives 32.81 ft, 1.5 t gives 3307 lb and 100 kN gives
// 22.48 in units of 1000 lbf.
constexpr double kFeetPerMetre = 3.28084;
constexpr double kPoundsPerTonne = 2204.62;
constexpr double kKipsPerKiloNewton = 0.224809;
constexpr double kReachRowRadius = 1000.0;

using Converter = std::function<QString(const QString&)>;

// Accepts an optional minus, digits and an optional dot with decimals. Empty text, "1,5", "+3" and
// ".5" fail the test, and ConvertValue then hands them back untouched, so words and blanks survive
// in numeric columns.
bool IsStoredNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

// Kinds of a value: 'L' length, 'W' weight, 'F' force, anything else kept.
QString ConvertValue(const QString& text, QChar kind)
{
    if (!IsStoredNumber(text))
        return text;
    const double value = StrToFloatLocale(text);
    switch (kind.unicode()) {
    case 'L':
        return FormatFloatDot(QStringLiteral("0.00"), value * kFeetPerMetre);
    case 'W':
        return FormatFloatDot(QStringLiteral("0"), value * kPoundsPerTonne);
    case 'F':
        return FormatFloatDot(QStringLiteral("0.00"), value * kKipsPerKiloNewton);
    default:
        return text;
    }
}

// A pattern gives the kind of each item in turn; a trailing "*" repeats the
// kind before it for all further items, otherwise further items are kept.
QChar KindAt(const QString& pattern, qsizetype index)
{
    // With ".L*" the fixed part is ".L": item 0 is kept, item 1 is a length, and from item 2 on
    // the last fixed kind, L, is repeated. With "LL" item 2 already falls past the end and is
    // kept.
    const bool repeats = pattern.endsWith(QLatin1Char('*'));
    const qsizetype fixed = repeats ? pattern.size() - 1 : pattern.size();
    if (index < fixed)
        return pattern.at(index);
    return repeats && fixed > 0 ? pattern.at(fixed - 1) : QLatin1Char('.');
}

// The pattern is counted from `first`, not from the start of the list, so leading items such as a
// style number need no place in it. The list is taken by value and the caller's copy stays
// unchanged.
QStringList ConvertItems(QStringList items, const QString& pattern, qsizetype first = 0)
{
    for (qsizetype i = first; i < items.size(); ++i)
        items[i] = ConvertValue(items[i], KindAt(pattern, i - first));
    return items;
}

// Lattice drawing groups "style#v#v...": lengths and angles by style.
QString ConvertLatticeGroup(const QString& group, bool jib)
{
    QStringList parts = group.split(QLatin1Char('#'));
    static const std::map<QString, QString> mainStyles{
        {QStringLiteral("1"), QStringLiteral("LL.")}, {QStringLiteral("2"), QStringLiteral("LLLLL")},
        {QStringLiteral("3"), QStringLiteral("LLLLL")}};
    static const std::map<QString, QString> jibStyles{
        {QStringLiteral("1"), QStringLiteral("LL.")}, {QStringLiteral("2"), QStringLiteral("L.")},
        {QStringLiteral("3"), QStringLiteral("LL..")}, {QStringLiteral("4"), QStringLiteral("LL..")}};
    const auto& styles = jib ? jibStyles : mainStyles;
    const auto style = styles.find(parts.first());
    // A style without a pattern leaves the whole group as it is, since there is no telling lengths
    // from angles. As a jib, "2#10#45" uses "L." and becomes "2#32.81#45"; as a main boom, style 2
    // would convert both numbers.
    if (style == styles.end())
        return group;
    return ConvertItems(parts, style->second, 1).join(QLatin1Char('#'));
}

QStringList ConvertLattice(QStringList items)
{
    // Item 1 is the main group and item 2 the jib group. The same style number has different
    // patterns in the two, so the position picks the table; item 0 and items after 2 stay.
    for (qsizetype i = 1; i < items.size() && i <= 2; ++i)
        items[i] = ConvertLatticeGroup(items[i], i == 2);
    return items;
}

// The kinds of the values of one dimension record, by key and type.
QString DimensionPattern(const QString& key, const QStringList& values)
{
    // The first value selects the layout for the keys AS, RA and LJib, whose lengths sit at
    // different places depending on the type.
    const QString type = values.value(0);
    // Position in a pattern is position in the record. "..WLLLL.LLLL*" keeps items 0 and 1,
    // converts item 2 as a weight and 3 to 6 as lengths, keeps 7 and treats 8 and all later ones
    // as lengths.
    static const std::map<QString, QString> fixed{
        {QStringLiteral("MN"), QStringLiteral("LLL")},
        {QStringLiteral("UW"), QStringLiteral(".L*")},
        {QStringLiteral("OW"), QStringLiteral(".L*")},
        {QStringLiteral("OWBase"), QStringLiteral("..L*")},
        {QStringLiteral("OWCab"), QStringLiteral("..L*")},
        {QStringLiteral("OWSuspension"), QStringLiteral("..L*")},
        {QStringLiteral("OWCounterweight"), QStringLiteral("..WLLLL.LLLL*")},
        {QStringLiteral("OTG"), QStringLiteral("L..L*")},
        {QStringLiteral("RD"), QStringLiteral("L")},
        {QStringLiteral("BM"), QStringLiteral("LL")},
        {QStringLiteral("SL"), QStringLiteral("LLL")},
        {QStringLiteral("SuspendCounterweight"), QStringLiteral(".WLLL")},
        {QStringLiteral("FreeMovement"), QStringLiteral("LL...L")},
        {QStringLiteral("AB"), QStringLiteral("L*")}};
    if (const auto it = fixed.find(key); it != fixed.end())
        return it->second;
    if (key == QLatin1String("AS"))
        return type == QLatin1String("2") || type == QLatin1String("3") ? QStringLiteral("..L*") : QStringLiteral(".L*");
    if (key == QLatin1String("RA"))
        return type == QLatin1String("1") ? QStringLiteral(".LLLLL.") : QStringLiteral("..L*");
    if (key == QLatin1String("LJib"))
        return type == QLatin1String("1") ? QStringLiteral(".LLL..") : QStringLiteral(".LL.");
    // Five values give ".LLL": the first is kept, the next three are converted, and the last lies
    // beyond the pattern and stays. The lower bound of 0 prevents a negative count when there are
    // fewer than two values.
    if (key == QLatin1String("SEMC")) // lengths, then the angle last
        return QLatin1Char('.') + QString(std::max<qsizetype>(values.size() - 2, 0), QLatin1Char('L'));
    // An unknown key converts nothing, so a new record kind with lengths or weights needs its own
    // pattern here.
    return QStringLiteral(".*");
}

// Records "KEY:v,v,...;" (dimension and fleet texts) with the values
// converted by `convert`; empty values and the record order stay.
QString ConvertKeyedRecords(const QString& text, QChar keySeparator,
                            const std::function<QStringList(const QString&, const QStringList&)>& convert)
{
    // Splitting keeps empty parts, so a closing ";" yields an empty last record, which has no
    // separator, is skipped and brings the ";" back on joining.
    QStringList records = text.split(QLatin1Char(';'));
    for (QString& record : records) {
        const qsizetype colon = record.indexOf(keySeparator);
        if (colon < 0)
            continue;
        const QString key = record.left(colon);
        const QStringList values = record.mid(colon + 1).split(QLatin1Char(','));
        record = key + keySeparator + convert(key, values).join(QLatin1Char(','));
    }
    return records.join(QLatin1Char(';'));
}

// Table and column names are spliced into the SQL and must be constants from the code; only the
// values are bound. `ok` is shared by all calls: once an update fails, the remaining updates of
// this and the later tables are skipped.
void ConvertTable(cSqliteDB& db, const QString& table, const std::vector<std::pair<QString, Converter>>& columns,
                  bool& ok)
{
    QStringList names;
    QStringList assignments;
    for (const auto& [column, convert] : columns) {
        names << column;
        assignments << column + QStringLiteral("=?");
    }
    // The alias row_id gives the row's key a fixed name to look up beside the converted columns.
    const sqlite_result rows =
        db.Query(QStringLiteral("SELECT rowid AS row_id, %1 FROM %2;").arg(names.join(QLatin1Char(',')), table));
    const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?;").arg(table, assignments.join(QLatin1Char(',')));
    for (const sqlite_fields& row : rows) {
        cSqliteDB::Values values;
        for (const auto& [column, convert] : columns)
            values.emplace_back(convert(row.value(column)));
        // The row id goes last because its placeholder stands in the WHERE clause, after those of
        // the columns.
        values.emplace_back(StrToIntDef(row.value(u"row_id"), -1));
        ok = ok && db.Exec(update, values);
    }
}

Converter Numbers(QChar kind)
{
    return [kind](const QString& text) { return ConvertValue(text, kind); };
}

// Negative values of these columns are codes (variable, none, creep...).
Converter PositiveNumbers(QChar kind)
{
    // Zero also fails the test and keeps its spelling, where ConvertValue would reformat it.
    return [kind](const QString& text) { return StrToFloatLocale(text) > 0 ? ConvertValue(text, kind) : text; };
}

QString ConvertRadius(const QString& text)
{
    // The comparison is on the number, so "1000" and "1000.0" both count as the code; any other
    // radius is converted as a length.
    return StrToFloatLocale(text) == kReachRowRadius ? text : ConvertValue(text, QLatin1Char('L'));
}

QString ConvertKeyValues(const QString& text, const std::map<QString, QChar>& kinds)
{
    QStringList entries = text.split(QLatin1Char(';'));
    for (QString& entry : entries) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        const auto kind = kinds.find(entry.left(equals));
        // An entry without "=" has position -1 and one with an empty key has 0; both are kept. For
        // the key "cw" with kind W, "cw=12" becomes "cw=26455".
        if (equals > 0 && kind != kinds.end())
            entry = entry.left(equals + 1) + ConvertValue(entry.mid(equals + 1), kind->second);
    }
    return entries.join(QLatin1Char(';'));
}

QString ImperialDimensionText(const QString& text)
{
    return ConvertKeyedRecords(text, QLatin1Char(':'), [](const QString& key, const QStringList& values) {
        // LatticeCrane is handled apart because its items are themselves "#" groups, which the
        // flat patterns cannot reach into.
        if (key == QLatin1String("LatticeCrane"))
            return ConvertLattice(values);
        return ConvertItems(values, DimensionPattern(key, values));
    });
}

// The chart finds a length here only when it is written with one decimal.
QString ImperialAngleDistances(const QString& text)
{
    QStringList entries = text.split(QLatin1Char(';'));
    for (QString& entry : entries) {
        QStringList pair = entry.split(QLatin1Char(','));
        // An entry that is not a pair starting with a number is kept whole. "10,2.5" becomes
        // "32.8,8.20": one decimal for the first length, the usual two for the second.
        if (pair.size() != 2 || !IsStoredNumber(pair[0]))
            continue;
        pair[0] = FormatFloatDot(QStringLiteral("0.0"), StrToFloatLocale(pair[0]) * kFeetPerMetre);
        pair[1] = ConvertValue(pair[1], QLatin1Char('L'));
        entry = pair.join(QLatin1Char(','));
    }
    return entries.join(QLatin1Char(';'));
}

QString ImperialChartOther(const QString& text)
{
    // A chart without the key means kN, which is not true here any more.
    static const QRegularExpression metricUnit(QStringLiteral("(^|;)otlu=(kN|daN\\*1000)(;|$)"));
    // Tested after the replacement, so a chart that already names some unit, converted or not,
    // does not get a second otlu entry. The outer groups of the pattern above put back the
    // separators the match consumed.
    static const QRegularExpression anyUnit(QStringLiteral("(^|;)otlu="));
    QString result = text;
    result.replace(metricUnit, QStringLiteral("\\1otlu=10³ lbf\\3"));
    if (!anyUnit.match(result).hasMatch())
        result += QStringLiteral("otlu=10³ lbf;");
    return result;
}

QString ImperialCellOther(const QString& text)
{
    return ConvertKeyValues(text, {{QStringLiteral("cw"), QLatin1Char('W')}, {QStringLiteral("scw"), QLatin1Char('W')}});
}

QString ImperialFleetOther(const QString& text)
{
    return ConvertKeyedRecords(text, QLatin1Char(':'), [](const QString& key, const QStringList& values) {
        // Only the first MASS value is a weight; further ones fall past the pattern and stay.
        // OUTRIGGER keeps its first value and converts the rest as lengths.
        if (key == QLatin1String("MASS"))
            return ConvertItems(values, QStringLiteral("W"));
        if (key == QLatin1String("OUTRIGGER"))
            return ConvertItems(values, QStringLiteral(".L*"));
        return values;
    });
}

// The variant digit of the fourth group tells the twins apart.
QString ImperialUuid(const QString& uuid)
{
    // Counted from 0, index 20 is the first digit of the fourth group when the uuid is written
    // with braces. Shorter texts are returned as they are.
    constexpr int variant = 20;
    if (uuid.size() <= variant)
        return uuid;
    QString result = uuid;
    // An 8 becomes 9 and anything else becomes 8, so the digit always changes, and the same metric
    // uuid gives the same twin on every build.
    result[variant] = uuid.at(variant) == QLatin1Char('8') ? QLatin1Char('9') : QLatin1Char('8');
    return result;
}

} // namespace

// BuildFile in main.cpp calls this inside its transaction, after the sources have run. A false
// result makes it report the error and remove the partial file.
bool ConvertToImperial(cSqliteDB& db)
{
    const Converter length = Numbers(QLatin1Char('L'));
    const Converter weight = Numbers(QLatin1Char('W'));
    bool ok = db.Exec(QStringLiteral("UPDATE programm SET wert='1' WHERE field='Unit';"));
    ConvertTable(db, QStringLiteral("kran"),
                 {{QStringLiteral("uuid"), ImperialUuid},
                  {QStringLiteral("tragfaehigkeit"), weight},
                  {QStringLiteral("auslegerlaenge"), length},
                  {QStringLiteral("abmessungen"), ImperialDimensionText}},
                 ok);
    // Ballast and outrigger base columns go through PositiveNumbers to spare their negative codes,
    // while the plain length columns scale negative numbers too.
    ConvertTable(db, QStringLiteral("kranlast"),
                 {{QStringLiteral("ballast"), PositiveNumbers(QLatin1Char('W'))},
                  {QStringLiteral("zentralballast"), PositiveNumbers(QLatin1Char('W'))},
                  {QStringLiteral("schwebeballast"), PositiveNumbers(QLatin1Char('W'))},
                  {QStringLiteral("abstuetzbasis"), PositiveNumbers(QLatin1Char('L'))},
                  {QStringLiteral("hauptauslegerlaenge"), length},
                  {QStringLiteral("verlaengerung"), length},
                  {QStringLiteral("auslegerhoehe"), length},
                  {QStringLiteral("minhaken"), length},
                  {QStringLiteral("zusatzspitzenlaenge"), length},
                  {QStringLiteral("winkelabstand"), ImperialAngleDistances},
                  {QStringLiteral("sonstiges"), ImperialChartOther}},
                 ok);
    ConvertTable(db, QStringLiteral("teleskopzustand"), {{QStringLiteral("auslegerlaenge"), length}}, ok);
    ConvertTable(db, QStringLiteral("kranlastdaten"),
                 {{QStringLiteral("traglast"), weight},
                  {QStringLiteral("stuetzkraft"), Numbers(QLatin1Char('F'))},
                  {QStringLiteral("auslegerlaenge"), length},
                  {QStringLiteral("ausladung"), ConvertRadius},
                  {QStringLiteral("sonstiges"), ImperialCellOther}},
                 ok);
    ConvertTable(db, QStringLiteral("kranhaken"),
                 {{QStringLiteral("traglast"), weight}, {QStringLiteral("gewicht"), weight}, {QStringLiteral("hoehe"), length}},
                 ok);
    ConvertTable(db, QStringLiteral("fuhrpark"), {{QStringLiteral("sonstiges"), ImperialFleetOther}}, ok);
    return ok;
}

} // namespace velmarond
