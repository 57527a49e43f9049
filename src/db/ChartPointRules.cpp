#include "db/ChartPointRules.h"

#include <cmath>

namespace velmarond {

namespace {

QString Named(const char* sql, const QString& table)
{
    return QString::fromLatin1(sql).replace(QStringLiteral("$"), table);
}

} // namespace

bool IsChartRadius(double radius)
{
    return std::isfinite(radius) && radius >= 0.0;
}

double ChartPointLoad(double stored)
{
    return stored < 0.0 || std::isnan(stored) ? kNoChartLoad : stored;
}

QString ChartPointCondition(const QString& table)
{
    // A text in a number column compares above every number: it must not
    // stand for a load or radius the chart does not give.
    return Named("typeof($.traglast) IN ('integer', 'real') AND typeof($.ausladung) IN ('integer', 'real')"
                 " AND $.ausladung >= 0",
                 table);
}

QString SameChartColumn(const QString& table, const QString& other)
{
    return Named("$.idkranlast = %1.idkranlast AND $.cellx = %1.cellx AND $.auslegerlaenge = %1.auslegerlaenge",
                 table)
        .arg(other);
}

} // namespace velmarond
