#include "crane/undercarriage/cKranOutriggerLoad.h"

#include "app/cOptions.h"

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
    // Also catches a NaN area.
    if (!(area > 0.0))
        return std::nullopt;
    return factor * load / area;
}
