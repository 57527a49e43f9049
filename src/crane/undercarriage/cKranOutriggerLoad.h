#pragma once
// The crane's outrigger force object: the crane pressure factor of the
// configuration and the two products the ground-pressure report takes from
// it, the maximum load on one outrigger and the ground pressure under it.
// A factor outside (0, 1] gives neither: an outrigger carries neither
// nothing nor more than the whole crane.
#include <optional>

class cOptions;
class cPropertyList;

class cKranOutriggerLoad
{
public:
    explicit cKranOutriggerLoad(cPropertyList* properties);

    cPropertyList* GetProperties() const;

    // "crane.pressure.factor" (0.65 without the key), read anew on each call;
    // as stored, whether or not it is a factor.
    double GetPressureFactor(const cOptions& options) const;
    // factor × load: the maximum load on one outrigger; no value for a
    // factor outside (0, 1] or a load that is no finite number.
    std::optional<double> Scale(const cOptions& options, double load) const;
    // factor × load ÷ area: the maximum ground pressure under one outrigger.
    // No value for a factor outside (0, 1], an area that is not finite and
    // above 0, nor for a pressure that is not finite: a pressure of 0 or
    // infinity would read as a real result.
    std::optional<double> ScaledRatio(const cOptions& options, double load, double area) const;

    static std::optional<double> ScaleBy(double factor, double load);
    static std::optional<double> ScaledRatioBy(double factor, double load, double area);

private:
    cPropertyList* m_properties;
};
