/*
 * Measures how far stored numbers, ranges, texts and lists lie from a wanted value, then picks the
 * candidates that value binds. The text forms parse first and hand over to the number and range
 * forms, so all yield the same StoredNearness, and what cannot be parsed stays at the unreadable
 * default. One ordering serves both the best entry within a list and the best candidate overall.
 */
#include "crane/boom/ConfigurationMatch.h"

#include "crane/boom/ConfigurationNumbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace velmarond {

namespace {

bool Same(double a, double b)
{
    return std::fabs(a - b) <= kNumberNoise;
}

// The better of two nearnesses: the readable, the nearer, of equally near
// the smaller number.
bool Better(const StoredNearness& a, const StoredNearness& b)
{
    if (a.readable != b.readable)
        return a.readable;
    if (!Same(a.distance, b.distance))
        return a.distance < b.distance;
    // Numbers within the noise count as equal, so neither is better and the one found first stays.
    return a.nearest < b.nearest && !Same(a.nearest, b.nearest);
}

} // namespace

StoredNearness NearnessOfNumber(double stored, double wanted)
{
    return {true, std::fabs(stored - wanted), stored};
}

StoredNearness NearnessOfRange(double lower, double upper, double wanted)
{
    // An upper end below the lower one holds nothing.
    if (upper < lower)
        return {};
    const double nearest = std::clamp(wanted, lower, upper);
    return {true, std::fabs(nearest - wanted), nearest};
}

StoredNearness NearnessOfText(const QString& stored, std::optional<double> wanted)
{
    double value = 0.0;
    if (!wanted || !ReadConfigurationNumber(stored, value))
        return {};
    return NearnessOfNumber(value, *wanted);
}

StoredNearness NearnessOfRangeText(const QString& lower, const QString& upper, std::optional<double> wanted)
{
    double from = 0.0;
    double to = 0.0;
    if (!wanted || !ReadConfigurationNumber(lower, from) || !ReadConfigurationNumber(upper, to))
        return {};
    return NearnessOfRange(from, to, *wanted);
}

StoredNearness NearnessOfListText(const QString& list, std::optional<double> wanted)
{
    StoredNearness best;
    // With 25 wanted, "0;20;40" gives the distances 25, 5 and 15, so 20 is kept.
    for (const QString& entry : list.split(QLatin1Char(';'))) {
        const StoredNearness nearness = NearnessOfText(entry, wanted);
        if (Better(nearness, best))
            best = nearness;
    }
    return best;
}

std::vector<std::size_t> BindNearest(const std::vector<StoredNearness>& candidates, double tolerance)
{
    const StoredNearness* best = nullptr;
    for (const StoredNearness& candidate : candidates) {
        // With 12.3 wanted and a tolerance of 0.05, stored 12.25 and 12.35 both pass; the noise
        // term keeps binary error from shutting either out.
        if (candidate.readable && candidate.distance <= tolerance + kNumberNoise
            && (best == nullptr || Better(candidate, *best)))
            best = &candidate;
    }
    std::vector<std::size_t> bound;
    if (best == nullptr)
        return bound;
    const bool exact = Same(best->distance, 0.0);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const StoredNearness& candidate = candidates[i];
        if (!candidate.readable)
            continue;
        // Without an exact hit, equal distance is not enough: 12.25 and 12.35 lie equally far from
        // 12.3, and comparing `nearest` leaves out 12.35.
        const bool bind = exact ? Same(candidate.distance, 0.0)
                                : Same(candidate.distance, best->distance) && Same(candidate.nearest, best->nearest);
        if (bind)
            bound.push_back(i);
    }
    return bound;
}

} // namespace velmarond
