#include "planner/AssistantPlacement.h"

#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cKran.h"
#include "planner/CascadeLevels.h"
#include "planner/cPlaner.h"

#include <cmath>

namespace velmarond {

namespace {

constexpr int kLuffingJib = 40;
constexpr int kSelfErecting = 60;
// The finish of the cascade alone: the chart is read at the boom's radius.
constexpr int kCascadeClosing = -1;
constexpr double kSteepest = 90.0;
// The boom keeps its angles with one decimal.
constexpr double kTenths = 10.0;
constexpr int kHalvings = 60;

// Where the hook hangs with the free angle at `angle`; none where the
// geometry fixes no hook point.
std::optional<double> HookRadius(TBoomValues values, bool jib, double angle)
{
    (jib ? values.jibAngle : values.mainAngle) = angle;
    const TBoomHeads heads = BoomHeads(values);
    if (!heads.fixesRadius)
        return std::nullopt;
    return heads.hookPoint.x;
}

// The row of the crane inspector whose lines are the chart's column lengths.
QString LengthRow(int boomType)
{
    const CascadeChain chain = CascadeChainOf(boomType);
    return chain == CascadeChain::MainBoom || chain == CascadeChain::ShortJib ? QStringLiteral("nxcboMainBoomLength")
                                                                             : QStringLiteral("nxcboJibLength");
}

} // namespace

std::optional<double> HookAngleForRadius(TBoomValues values, double radius)
{
    const bool jib = values.type == kLuffingJib;
    const auto reaches = [&](double angle) {
        const std::optional<double> at = HookRadius(values, jib, angle);
        return at && *at >= radius;
    };
    // The steepest whole degree that still reaches: the radius lies between
    // it and the next degree up.
    double low = kSteepest;
    while (low >= 0.0 && !reaches(low))
        low -= 1.0;
    if (low < 0.0)
        return std::nullopt;
    if (low == kSteepest)
        return kSteepest;
    double high = low + 1.0;
    for (int i = 0; i < kHalvings; ++i) {
        const double middle = (low + high) / 2.0;
        (reaches(middle) ? low : high) = middle;
    }
    // The tenth on the crane's side of the radius.
    const double up = std::ceil(low * kTenths) / kTenths;
    const double down = std::floor(low * kTenths) / kTenths;
    const std::optional<double> atUp = HookRadius(values, jib, up);
    return atUp && *atUp <= radius ? up : down;
}

void AssistantPlacement::SelectBoomLength(double length)
{
    cKranChart& chart = *m_crane.GetChart();
    const int boomType = chart.GetBoomType();
    bool listed = false;
    for (const cKranChart::TTelescope& column : chart.GetTelescopes())
        listed = listed || column.BoomLength == length;
    if (!listed || chart.GetTelescopeBoomLength() == length)
        return;
    const std::optional<int> level = CascadeLevelForChange(LengthRow(boomType), boomType);
    if (!level)
        return;
    chart.SelectTelescopeByLength(length);
    m_plan.UpdateCraneConfiguration(*level);
}

void AssistantPlacement::PutHookAt(double radius)
{
    cKranBoom& boom = *m_crane.GetBoom();
    const int boomType = m_crane.GetChart()->GetBoomType();
    if (boomType == kSelfErecting) {
        boom.SetRadius(radius);
    } else {
        const std::optional<double> angle = HookAngleForRadius(boom.GetGeometryValues(), radius);
        if (!angle)
            return;
        if (boomType == kLuffingJib)
            boom.SetJibAngle(*angle, true);
        else
            boom.SetMainAngle(*angle);
    }
    m_plan.UpdateCraneConfiguration(kCascadeClosing);
}

} // namespace velmarond
