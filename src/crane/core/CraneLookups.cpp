#include "crane/core/CraneLookups.h"

#include "core/NumberText.h"
#include "db/ChartPointRules.h"
#include "crane/boom/BoomTypeFamilies.h"
#include "crane/boom/ChartReadingRadius.h"
#include "crane/boom/ConfigurationMatch.h"
#include "crane/boom/ConfigurationNumbers.h"

#include <QStringList>

#include <cmath>
#include <optional>
#include <unordered_set>
#include <vector>

namespace velmarond {

namespace {

// A configuration number as the look-up wants it: none when its text is no
// number, which then matches no record.
std::optional<double> WantedNumber(const QString& text)
{
    double value = 0.0;
    if (!ReadConfigurationNumber(text, value))
        return std::nullopt;
    return value;
}

std::optional<double> WantedNumber(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

SqlValue Bound(std::optional<double> value)
{
    return value ? NumberValue(*value) : SqlValue();
}

// A statement under construction: conditions joined by AND, with their
// values in placeholder order, and the numbers of the configuration. The
// statement keeps the records within the rounding of each number; among
// those each number in turn binds the records that match it best
// (ConfigurationMatch.h), so a record is never taken for its neighbour.
class Conditions
{
public:
    void Equal(const char* column, const SqlValue& value)
    {
        Add(QStringLiteral("%1 = ?").arg(QLatin1String(column)), {value});
    }
    void Near(const char* column, std::optional<double> value, double tolerance)
    {
        Add(QStringLiteral("abs(%1 - ?) <= ?").arg(QLatin1String(column)), {Bound(value), Slack(tolerance)});
        m_numbers.push_back({Number::Kind::Single, column, nullptr, value, tolerance});
    }
    // lower <= value <= upper, within the rounding.
    void Within(const char* lower, const char* upper, std::optional<double> value, double tolerance)
    {
        Add(QStringLiteral("%1 <= ? + ?").arg(QLatin1String(lower)), {Bound(value), Slack(tolerance)});
        Add(QStringLiteral("%1 >= ? - ?").arg(QLatin1String(upper)), {Bound(value), Slack(tolerance)});
        m_numbers.push_back({Number::Kind::Range, lower, upper, value, tolerance});
    }
    // One entry of a ";"-separated list of numbers; the statement cannot
    // test it, so it is only chosen among the records.
    void InList(const char* column, std::optional<double> value, double tolerance)
    {
        m_numbers.push_back({Number::Kind::List, column, nullptr, value, tolerance});
    }

    QString Columns() const
    {
        QStringList columns{QStringLiteral("id")};
        for (const Number& number : m_numbers) {
            columns << QLatin1String(number.column);
            if (number.upper != nullptr)
                columns << QLatin1String(number.upper);
        }
        columns.removeDuplicates();
        return columns.join(QStringLiteral(", "));
    }
    QString Text() const { return m_text.join(QStringLiteral(" AND ")); }
    const cSqliteDB::Values& Values() const { return m_values; }

    // The records every number binds, in the order given.
    sqlite_result Bind(sqlite_result rows) const
    {
        for (const Number& number : m_numbers) {
            std::vector<StoredNearness> nearness;
            nearness.reserve(rows.size());
            for (const sqlite_fields& row : rows)
                nearness.push_back(number.Nearness(row));
            sqlite_result bound;
            for (const std::size_t i : BindNearest(nearness, number.tolerance))
                bound.push_back(rows[i]);
            rows = std::move(bound);
        }
        return rows;
    }

private:
    struct Number
    {
        enum class Kind { Single, Range, List };
        Kind kind;
        const char* column;
        const char* upper;
        std::optional<double> value;
        double tolerance;

        StoredNearness Nearness(const sqlite_fields& row) const
        {
            const QString stored = row.value(QLatin1String(column));
            switch (kind) {
            case Kind::Range:
                return NearnessOfRangeText(stored, row.value(QLatin1String(upper)), value);
            case Kind::List:
                return NearnessOfListText(stored, value);
            case Kind::Single:
                break;
            }
            return NearnessOfText(stored, value);
        }
    };

    static SqlValue Slack(double tolerance) { return tolerance + kNumberNoise; }

    void Add(const QString& condition, std::initializer_list<SqlValue> values)
    {
        m_text << condition;
        m_values.insert(m_values.end(), values);
    }

    QStringList m_text;
    cSqliteDB::Values m_values;
    std::vector<Number> m_numbers;
};

void AddCommonConditions(Conditions& where, const ChartConfiguration& c)
{
    where.Equal("idkran", c.craneId);
    where.Equal("auslegertyp", c.boomType);
    where.Near("auslegerzusatz", WantedNumber(c.addOn), kThreeDecimalTolerance);
    where.Equal("betriebsart", c.operationMode);
    where.Near("ballast", WantedNumber(c.counterweight), kOneDecimalTolerance);
    where.Near("zentralballast", WantedNumber(c.centralCounterweight), kOneDecimalTolerance);
    where.Near("schwebeballast", WantedNumber(c.suspendCounterweight), kOneDecimalTolerance);
    where.Near("arbeitsbereich", WantedNumber(c.workingArea), kThreeDecimalTolerance);
    where.Near("abstuetzbasis", WantedNumber(c.outriggerBase), kThreeDecimalTolerance);
    where.Equal("kipplast", c.tippingLoad);
}

void AddMainBoomConditions(Conditions& where, const ChartConfiguration& c)
{
    where.Near("hauptauslegerlaenge", WantedNumber(c.mainLength), kThreeDecimalTolerance);
    where.Near("verlaengerung", WantedNumber(c.mainAddOnLength), kThreeDecimalTolerance);
}

void AddTailConditions(Conditions& where, ChartBoomFamily family, const ChartConfiguration& c)
{
    const std::optional<double> jibAngle = WantedNumber(c.jibAngle);
    switch (family) {
    case ChartBoomFamily::Extension:
        AddMainBoomConditions(where, c);
        where.Near("abgewinkelt", jibAngle, kOneDecimalTolerance);
        break;
    case ChartBoomFamily::JibRange:
        AddMainBoomConditions(where, c);
        where.Within("abgewinkelt", "abgewinkeltbis", jibAngle, kOneDecimalTolerance);
        break;
    case ChartBoomFamily::LuffingJib:
        AddMainBoomConditions(where, c);
        where.Near("abgewinkelt", WantedNumber(c.mainAngle), kOneDecimalTolerance);
        where.Near("abgewinkeltbis", WantedNumber(c.jibAngle2), kOneDecimalTolerance);
        break;
    case ChartBoomFamily::ShortJib:
        where.Near("hauptauslegerlaenge", WantedNumber(c.jibLength), kThreeDecimalTolerance);
        // A short jib chart holds every mounting angle it was measured for.
        where.InList("montagespitzenwinkel", jibAngle, kOneDecimalTolerance);
        break;
    case ChartBoomFamily::SelfErecting:
        where.Near("abgewinkelt", jibAngle, kOneDecimalTolerance);
        where.Near("auslegerhoehe", WantedNumber(c.height), kThreeDecimalTolerance);
        break;
    case ChartBoomFamily::MainBoom:
    case ChartBoomFamily::Other:
        break;
    }
}

} // namespace

bool FindCraneRecord(cSqliteDB& db, int& id, const QString& title, const QString& serial, const QString& uuid)
{
    if (!uuid.isEmpty()) {
        const sqlite_result rows =
            db.Query(QStringLiteral("SELECT id FROM kran WHERE uuid=? ORDER BY id LIMIT 1;"), {uuid});
        if (!rows.empty()) {
            id = StrToIntDef(rows.front().value(u"id"), -1);
            return true;
        }
    }
    // SQLite compares texts byte for byte: exactly, with case.
    if (!db.Query(QStringLiteral("SELECT id FROM kran WHERE id=? AND bezeichnung=? AND seriennr=?;"),
                  {id, title, serial})
             .empty())
        return true;
    const sqlite_result rows = db.Query(
        QStringLiteral("SELECT id FROM kran WHERE bezeichnung=? AND seriennr=? ORDER BY id LIMIT 1;"),
        {title, serial});
    if (rows.empty())
        return false;
    id = StrToIntDef(rows.front().value(u"id"), -1);
    return true;
}

int FindLoadChartRecord(cSqliteDB& db, const ChartConfiguration& configuration)
{
    const ChartBoomFamily family = ChartBoomFamilyOf(configuration.boomType);
    if (family == ChartBoomFamily::Other)
        return -1;
    Conditions where;
    AddCommonConditions(where, configuration);
    AddTailConditions(where, family, configuration);
    const QString sql =
        QStringLiteral("SELECT %1 FROM kranlast WHERE %2 ORDER BY id;").arg(where.Columns(), where.Text());
    const sqlite_result rows = where.Bind(db.QueryCached(sql, where.Values()));
    return rows.empty() ? -1 : StrToIntDef(rows.back().value(u"id"), -1);
}

QString LiftingCellCondition()
{
    // The cell is the point the look-up reads at the radius or the nearest
    // beyond it (no point in between or beside it at its radius without the
    // load: of two loads at one radius the smaller counts), and the nearest
    // point nearer the crane carries the load too: the load read off the
    // line between the two is never below it. A column whose load rises
    // with the radius, or holds a point without a load, carries the load
    // only where the look-up permits it.
    const QString cell = QStringLiteral("kranlastdaten");
    const QString nearer = QStringLiteral("nearer");
    const QString below = QStringLiteral("below");
    const QString inside = QStringLiteral("inside");
    return QStringLiteral("kranlastdaten.traglast >= :load AND kranlastdaten.ausladung >= :radius"
                          " AND kranlastdaten.ausladung <> 1000 AND ")
        + ChartPointCondition(cell) + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM kranlastdaten AS nearer WHERE ")
        + SameChartColumn(nearer, cell)
        + QStringLiteral(" AND nearer.traglast < :load AND nearer.ausladung >= :radius"
                         " AND nearer.ausladung <= kranlastdaten.ausladung AND ")
        + ChartPointCondition(nearer)
        + QStringLiteral(") AND (kranlastdaten.ausladung = :radius OR NOT EXISTS (SELECT 1 FROM kranlastdaten AS"
                         " below WHERE ")
        + SameChartColumn(below, cell) + QStringLiteral(" AND below.traglast < :load AND below.ausladung < :radius AND ")
        + ChartPointCondition(below) + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM kranlastdaten AS inside WHERE ")
        + SameChartColumn(inside, cell)
        + QStringLiteral(" AND inside.ausladung > below.ausladung AND inside.ausladung < :radius AND ")
        + ChartPointCondition(inside) + QStringLiteral(")))");
}

SqlValue LiftingCellRadius(double radius)
{
    return NumberValue(ChartReadingRadius(radius));
}

std::unordered_set<int> CranesThatCanLift(cSqliteDB& db, const std::vector<int>& craneIds, double load,
                                          double radius)
{
    std::unordered_set<int> lifting;
    if (craneIds.empty())
        return lifting;
    // The ids go in as one JSON array: one statement asks every crane, and
    // each crane's charts are searched only until one cell lifts.
    static const QString sql = QStringLiteral(
        "SELECT crane.value FROM json_each(?) AS crane WHERE EXISTS (SELECT 1 FROM kranlastdaten"
        " JOIN kranlast ON kranlastdaten.idkranlast = kranlast.id WHERE kranlast.idkran = crane.value AND ")
        + LiftingCellCondition() + QStringLiteral(");");
    cSqliteDB::Statement* cranes = db.Cached(sql);
    QStringList ids;
    ids.reserve(qsizetype(craneIds.size()));
    for (const int id : craneIds)
        ids.append(QString::number(id));
    const QString array = u'[' + ids.join(u',') + u']';
    if (cranes == nullptr || !cranes->Bind({array, NumberValue(load), LiftingCellRadius(radius)}))
        return lifting;
    while (cranes->Step())
        lifting.insert(cranes->Integer(0, -1));
    if (cranes->Failed())
        lifting.clear();
    // Done with it: the file is not kept open for reading.
    cranes->Reset();
    return lifting;
}

bool CanLiftAtRadius(cSqliteDB& db, int craneId, double load, double radius)
{
    // The question of one crane in a statement of its own: no list of ids
    // to build and walk.
    static const QString sql = QStringLiteral(
        "SELECT 1 FROM kranlast JOIN kranlastdaten ON kranlastdaten.idkranlast = kranlast.id"
        " WHERE kranlast.idkran = ? AND ")
        + LiftingCellCondition() + QStringLiteral(" LIMIT 1;");
    cSqliteDB::Statement* cell = db.Cached(sql);
    if (cell == nullptr || !cell->Bind({craneId, NumberValue(load), LiftingCellRadius(radius)}))
        return false;
    const bool lifts = cell->Step();
    cell->Reset();
    return lifts;
}

bool ReadLoadSearch(const QString& load, const QString& radius, double& loadValue, double& radiusValue)
{
    // A load or radius that is no number claims nothing: read as 0 it would
    // let every crane lift it.
    return ReadConfigurationNumber(load, loadValue) && ReadConfigurationNumber(radius, radiusValue);
}

bool CanLiftAtRadius(cSqliteDB& db, int craneId, const QString& load, const QString& radius)
{
    double wantedLoad = 0.0;
    double wantedRadius = 0.0;
    return ReadLoadSearch(load, radius, wantedLoad, wantedRadius)
        && CanLiftAtRadius(db, craneId, wantedLoad, wantedRadius);
}

} // namespace velmarond
