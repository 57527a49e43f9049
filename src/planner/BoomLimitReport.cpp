/*
 * Compares a crane before and after a change of its boom angle and turns what differs into status
 * line messages. The constructor stores the telescoping column and its name, so an object has to
 * be made before the change and After called once the change is applied. After then reads the same
 * crane's angle and chart again.
 */
#include "planner/BoomLimitReport.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cKran.h"

namespace velmarond {

namespace {

QString AngleText(double degrees)
{
    return FormatFloat(QStringLiteral("0.0"), degrees);
}

QString LengthText(double length, const QString& unit)
{
    return unit.isEmpty() ? FloatToStr(length) : FloatToStr(length) + QLatin1Char(' ') + unit;
}

} // namespace

// The name is built now because it is read from the chart, which may stand at another column by
// the time After runs.
BoomLimitReport::BoomLimitReport(const cKran& crane, Angle angle)
    : m_angle(angle), m_telescope(crane.GetChart()->GetTelescopeCellX()),
      m_telescopeName(TelescopeName(*crane.GetChart()))
{
}

QString BoomLimitReport::TelescopeName(const cKranChart& chart)
{
    const int cellX = chart.GetTelescopeCellX();
    const QString number = chart.GetTelescopeNumber().trimmed();
    const QString state = chart.GetTelescopeStateText(cellX).trimmed();
    if (!number.isEmpty() && !state.isEmpty())
        return number + QStringLiteral(" (") + state + QLatin1Char(')');
    // At most one of the two has text here, so joining them gives that one.
    if (!number.isEmpty() || !state.isEmpty())
        return number + state;
    return QString::number(cellX);
}

double BoomLimitReport::AngleOf(const cKran& crane) const
{
    const cKranBoom& boom = *crane.GetBoom();
    return m_angle == Angle::MainBoom ? boom.GetMainAngle() : boom.GetJibAngle();
}

StatusMessages BoomLimitReport::After(const cKran& crane, double asked, const QString& lengthUnit) const
{
    StatusMessages messages;
    const QString stands = AngleText(AngleOf(crane));
    // Comparing the texts instead of the numbers drops differences below the shown decimal: 45.02
    // asked and 45.04 reached both read 45.0 and give no message.
    if (stands != AngleText(asked)) {
        const char* key = m_angle == Angle::MainBoom ? "msg.move.mainboomlimited" : "msg.move.jiblimited";
        messages.push_back({QLatin1String(key), {AngleText(asked), stands}});
    }
    const cKranChart& chart = *crane.GetChart();
    if (chart.GetTelescopeCellX() != m_telescope && chart.GetAutomaticTelescope()) {
        messages.push_back({QStringLiteral("msg.move.telescoped"),
                            {m_telescopeName, TelescopeName(chart),
                             LengthText(chart.GetTelescopeBoomLength(), lengthUnit)}});
    }
    return messages;
}

} // namespace velmarond
