#include "crane/undercarriage/cKranOutriggerLoad.h"

#include "app/cOptions.h"

#include <cmath>

cKranOutriggerLoad::cKranOutriggerLoad(cPropertyList* properties) : m_properties(properties) {}

cPropertyList* cKranOutriggerLoad::GetProperties() const
{
    return m_properties;
}

double cKranOutriggerLoad::GetPressureFactor(const cOptions& options) const
{
    return options.GetCranePressureFactor();
}

double cKranOutriggerLoad::Scale(const cOptions& options, double load) const
{
    return ScaleBy(GetPressureFactor(options), load);
}

std::optional<double> cKranOutriggerLoad::ScaledRatio(const cOptions& options, double load, double area) const
{
    return ScaledRatioBy(GetPressureFactor(options), load, area);
}

double cKranOutriggerLoad::ScaleBy(double factor, double load)
{
    return factor * load;
}

std::optional<double> cKranOutriggerLoad::ScaledRatioBy(double factor, double load, double area)
{
    if (!std::isfinite(area) || !(area > 0.0))
        return std::nullopt;
    const double pressure = factor * load / area;
    if (!std::isfinite(pressure))
        return std::nullopt;
    return pressure;
}
