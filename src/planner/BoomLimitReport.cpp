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

BoomLimitReport::BoomLimitReport(const cKran& crane, Angle angle)
    : m_angle(angle), m_telescope(crane.GetChart()->GetTelescopeCellX()),
      m_boomLength(crane.GetChart()->GetTelescopeBoomLength())
{
}

double BoomLimitReport::AngleOf(const cKran& crane) const
{
    const cKranBoom& boom = *crane.GetBoom();
    return m_angle == Angle::MainBoom ? boom.GetMainAngle() : boom.GetJibAngle();
}

std::vector<StatusMessage> BoomLimitReport::After(const cKran& crane, double asked, const QString& lengthUnit) const
{
    std::vector<StatusMessage> messages;
    const QString stands = AngleText(AngleOf(crane));
    if (stands != AngleText(asked)) {
        const char* key = m_angle == Angle::MainBoom ? "msg.move.mainboomlimited" : "msg.move.jiblimited";
        messages.push_back({QLatin1String(key), {AngleText(asked), stands}});
    }
    const cKranChart& chart = *crane.GetChart();
    if (chart.GetTelescopeCellX() != m_telescope && chart.GetAutomaticTelescope()) {
        const QString now = LengthText(chart.GetTelescopeBoomLength(), lengthUnit);
        messages.push_back({QStringLiteral("msg.move.telescoped"), {LengthText(m_boomLength, lengthUnit), now}});
    }
    return messages;
}

} // namespace velmarond
