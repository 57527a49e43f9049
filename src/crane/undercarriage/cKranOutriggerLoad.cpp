/*
 * Multiplies a load by the crane pressure factor and, for a pressure, divides by the area. The
 * members read the factor from the options and hand it to the static forms, which do the checking.
 */
#include "crane/undercarriage/cKranOutriggerLoad.h"

#include "app/cOptions.h"

#include <cmath>

namespace {

std::optional<double> Finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

cKranOutriggerLoad::cKranOutriggerLoad(cPropertyList* properties) : m_properties(properties) {}

cPropertyList* cKranOutriggerLoad::GetProperties() const
{
    return m_properties;
}

double cKranOutriggerLoad::GetPressureFactor(const cOptions& options) const
{
    return options.GetCranePressureFactor();
}

std::optional<double> cKranOutriggerLoad::Scale(const cOptions& options, double load) const
{
    return ScaleBy(GetPressureFactor(options), load);
}

std::optional<double> cKranOutriggerLoad::ScaledRatio(const cOptions& options, double load, double area) const
{
    return ScaledRatioBy(GetPressureFactor(options), load, area);
}

std::optional<double> cKranOutriggerLoad::ScaleBy(double factor, double load)
{
    if (!cOptions::IsCranePressureFactor(factor))
        return std::nullopt;
    return Finite(factor * load);
}

std::optional<double> cKranOutriggerLoad::ScaledRatioBy(double factor, double load, double area)
{
    // Written as !(area > 0.0). The load needs no test of its own, as Finite rejects the result.
    // Factor 0.65, load 60 and area 1.5 give 39 / 1.5 = 26.
    if (!cOptions::IsCranePressureFactor(factor) || !std::isfinite(area) || !(area > 0.0))
        return std::nullopt;
    return Finite(factor * load / area);
}
