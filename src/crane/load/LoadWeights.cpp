/*
 * Turns text from a plan file or the crane database into a weight, or refuses it.
 * ReadWeightAttribute looks the attribute up first and hands its text to UsableWeight, so a
 * missing attribute and an unusable one stay apart.
 */
#include "crane/load/LoadWeights.h"

#include "core/NumberText.h"
#include "crane/boom/ConfigurationNumbers.h"
#include "crane/load/PlanAttributes.h"

#include <cmath>

namespace velmarond {

std::optional<double> UsableWeight(const QString& text)
{
    double weight = 0.0;
    // Written as a negated comparison so that a value that is not a number is refused as well.
    if (!ReadConfigurationNumber(text, weight) || !(weight >= 0.0))
        return std::nullopt;
    // A number too large for a double reads as 0: it is none.
    if (weight == 0.0 && std::isinf(DecimalSeparatorToDot(text).trimmed().toDouble()))
        return std::nullopt;
    return weight;
}

WeightRead ReadWeightAttribute(pugi::xml_node node, const char* name, double& weight, QString& text)
{
    if (!ReadAttribute(node, name, text))
        return WeightRead::Absent;
    const std::optional<double> usable = UsableWeight(text);
    if (!usable)
        return WeightRead::Refused;
    weight = *usable;
    return WeightRead::Usable;
}

QString RefusedWeightLine(const QString& where, const QString& text)
{
    return QStringLiteral("Plan file: the %1 holds \"%2\", no weight; the weight is left unknown").arg(where, text);
}

} // namespace velmarond
