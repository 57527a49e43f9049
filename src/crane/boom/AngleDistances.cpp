/*
 * Turns the list text into length and distance pairs and looks up the distance for a length;
 * AngleDistanceOf does both and so parses the text anew on each call.
 */
#include "crane/boom/AngleDistances.h"

#include "core/NumberText.h"
#include "crane/boom/ConfigurationNumbers.h"

#include <QStringList>

namespace velmarond {

std::vector<AngleDistance> ParseAngleDistances(const QString& text)
{
    std::vector<AngleDistance> entries;
    for (const QString& entry : text.split(QLatin1Char(';'))) {
        const QStringList parts = entry.split(QLatin1Char(','));
        AngleDistance distance;
        // The "," splits the pair, so a display comma can never be read as
        // a decimal separator here.
        if (!ReadConfigurationNumber(parts.at(0), distance.length))
            continue;
        // "35,2.5;40" becomes (35, 2.5) and (40, 0): a missing or unreadable distance is set to 0,
        // whatever the failed read left behind.
        if (parts.size() < 2 || !ReadConfigurationNumber(parts.at(1), distance.distance))
            distance.distance = 0.0;
        entries.push_back(distance);
    }
    return entries;
}

double FindAngleDistance(const std::vector<AngleDistance>& entries, double length)
{
    for (const AngleDistance& entry : entries) {
        // When two entries match within the tolerance, the earlier one in the text wins.
        if (SameNumber(entry.length, length, kThreeDecimalTolerance))
            return entry.distance;
    }
    return 0.0;
}

double AngleDistanceOf(const QString& text, double length)
{
    return FindAngleDistance(ParseAngleDistances(text), length);
}

} // namespace velmarond
