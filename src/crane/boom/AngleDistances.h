#pragma once
// The angle-distance list of a load chart ("winkelabstand"): per jib length
// the part of the jib that continues the main boom's line before it bends.
// Stored as entries "length,distance" separated by ";", "." as decimal
// separator whatever the user's locale. The load chart and the
// configuration search both read it here, so they agree on every entry.
#include <QString>

#include <vector>

namespace velmarond {

struct AngleDistance
{
    double length = 0.0;
    double distance = 0.0;
};

// Entries without a length that is a number are skipped; a distance that
// is no number reads as 0.
std::vector<AngleDistance> ParseAngleDistances(const QString& text);

// The distance of the first entry whose length is `length`, compared as
// numbers (35 and 35.0 are one length); 0 when no entry has it.
double FindAngleDistance(const std::vector<AngleDistance>& entries, double length);
double AngleDistanceOf(const QString& text, double length);

} // namespace velmarond
