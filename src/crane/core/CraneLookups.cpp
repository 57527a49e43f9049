#include "crane/core/CraneLookups.h"

#include "core/NumberText.h"
#include "crane/boom/BoomTypeFamilies.h"
#include "crane/boom/ConfigurationNumbers.h"

namespace velmarond {

namespace {

// A statement under construction: conditions joined by AND, with their
// values in placeholder order.
class Conditions
{
public:
    void Equal(const char* column, const SqlValue& value)
    {
        Add(QStringLiteral("%1 = ?").arg(QLatin1String(column)), {value});
    }
    // Within the rounding of the text the value came from.
    void Near(const char* column, const SqlValue& value, double tolerance)
    {
        Add(QStringLiteral("abs(%1 - ?) <= ?").arg(QLatin1String(column)), {value, tolerance + kNumberNoise});
    }
    void NotAbove(const char* column, const SqlValue& value, double tolerance)
    {
        Add(QStringLiteral("%1 <= ? + ?").arg(QLatin1String(column)), {value, tolerance + kNumberNoise});
    }
    void NotBelow(const char* column, const SqlValue& value, double tolerance)
    {
        Add(QStringLiteral("%1 >= ? - ?").arg(QLatin1String(column)), {value, tolerance + kNumberNoise});
    }

    QString Text() const { return m_text.join(QStringLiteral(" AND ")); }
    const cSqliteDB::Values& Values() const { return m_values; }

private:
    void Add(const QString& condition, std::initializer_list<SqlValue> values)
    {
        m_text << condition;
        m_values.insert(m_values.end(), values);
    }

    QStringList m_text;
    cSqliteDB::Values m_values;
};

void AddCommonConditions(Conditions& where, const ChartConfiguration& c)
{
    where.Equal("idkran", c.craneId);
    where.Equal("auslegertyp", c.boomType);
    where.Near("auslegerzusatz", ConfigurationNumberValue(c.addOn), kThreeDecimalTolerance);
    where.Equal("betriebsart", c.operationMode);
    where.Near("ballast", ConfigurationNumberValue(c.counterweight), kOneDecimalTolerance);
    where.Near("zentralballast", ConfigurationNumberValue(c.centralCounterweight), kOneDecimalTolerance);
    where.Near("schwebeballast", ConfigurationNumberValue(c.suspendCounterweight), kOneDecimalTolerance);
    where.Near("arbeitsbereich", ConfigurationNumberValue(c.workingArea), kThreeDecimalTolerance);
    where.Near("abstuetzbasis", ConfigurationNumberValue(c.outriggerBase), kThreeDecimalTolerance);
    where.Equal("kipplast", c.tippingLoad);
}

void AddMainBoomConditions(Conditions& where, const ChartConfiguration& c)
{
    where.Near("hauptauslegerlaenge", ConfigurationNumberValue(c.mainLength), kThreeDecimalTolerance);
    where.Near("verlaengerung", ConfigurationNumberValue(c.mainAddOnLength), kThreeDecimalTolerance);
}

void AddTailConditions(Conditions& where, ChartBoomFamily family, const ChartConfiguration& c)
{
    const SqlValue jibAngle = ConfigurationNumberValue(c.jibAngle);
    switch (family) {
    case ChartBoomFamily::Extension:
        AddMainBoomConditions(where, c);
        where.Near("abgewinkelt", jibAngle, kOneDecimalTolerance);
        break;
    case ChartBoomFamily::JibRange:
        AddMainBoomConditions(where, c);
        where.NotAbove("abgewinkelt", jibAngle, kOneDecimalTolerance);
        where.NotBelow("abgewinkeltbis", jibAngle, kOneDecimalTolerance);
        break;
    case ChartBoomFamily::LuffingJib:
        AddMainBoomConditions(where, c);
        where.Near("abgewinkelt", NumberValue(c.mainAngle), kOneDecimalTolerance);
        where.Near("abgewinkeltbis", ConfigurationNumberValue(c.jibAngle2), kOneDecimalTolerance);
        break;
    case ChartBoomFamily::ShortJib:
        where.Near("hauptauslegerlaenge", NumberValue(c.jibLength), kThreeDecimalTolerance);
        break;
    case ChartBoomFamily::SelfErecting:
        where.Near("abgewinkelt", jibAngle, kOneDecimalTolerance);
        where.Near("auslegerhoehe", ConfigurationNumberValue(c.height), kThreeDecimalTolerance);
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
    const QString sql = QStringLiteral("SELECT id, montagespitzenwinkel FROM kranlast WHERE %1 ORDER BY id;")
                            .arg(where.Text());
    double jibAngle = 0.0;
    const bool hasJibAngle = ReadConfigurationNumber(configuration.jibAngle, jibAngle);
    int chartId = -1;
    for (const sqlite_fields& row : db.Query(sql, where.Values())) {
        // A short jib chart holds every mounting angle it was measured for.
        if (family == ChartBoomFamily::ShortJib
            && !(hasJibAngle && MountingAnglesContain(row.value(u"montagespitzenwinkel"), jibAngle)))
            continue;
        chartId = StrToIntDef(row.value(u"id"), -1);
    }
    return chartId;
}

} // namespace velmarond
