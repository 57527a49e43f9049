#pragma once
// The crane's outrigger force object: the crane pressure factor of the
// configuration and the two products the ground-pressure report takes from
// it, the maximum load on one outrigger and the ground pressure under it.
#include <optional>

class cOptions;
class cPropertyList;

class cKranOutriggerLoad
{
public:
    explicit cKranOutriggerLoad(cPropertyList* properties);

    cPropertyList* GetProperties() const;

    // "crane.pressure.factor" (0.65 without the key), read anew on each call.
    double GetPressureFactor(const cOptions& options) const;
    // factor × load: the maximum load on one outrigger.
    double Scale(const cOptions& options, double load) const;
    // factor × load ÷ area: the maximum ground pressure under one outrigger.
    // No value for an area that is not finite and above 0, nor for a
    // pressure that is not finite: a pressure of 0 or infinity would read as
    // a real result.
    std::optional<double> ScaledRatio(const cOptions& options, double load, double area) const;

    static double ScaleBy(double factor, double load);
    static std::optional<double> ScaledRatioBy(double factor, double load, double area);

private:
    cPropertyList* m_properties;
};
