#pragma once
// Which stored configuration value a wanted one binds.
//
// A value chosen from a list is the stored value itself and binds it
// exactly. A value read back from a plan file may come back rounded (a
// counterweight of 12.25 t is written "12.3"): it binds the stored value it
// equals; only when no candidate equals it, the nearest within that
// rounding; of two equally near, the smaller. Half-away-from-zero rounding
// turns only the smaller of two such neighbours into the text (12.25 gives
// "12.3", 12.35 gives "12.4"), and for a counterweight the smaller permits
// less. So a tolerance never lets a neighbouring configuration stand for
// the one a value names exactly.
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace velmarond {

// Where a stored value lies from the wanted one.
struct StoredNearness
{
    bool readable = false;  // false: no number; it binds nothing
    double distance = 0.0;  // 0 when the stored value (or range) holds the wanted one
    double nearest = 0.0;   // the stored number nearest to the wanted one: breaks ties
};

StoredNearness NearnessOfNumber(double stored, double wanted);
// The range holds every value between its ends; one whose upper end lies
// below its lower end holds nothing (unreadable).
StoredNearness NearnessOfRange(double lower, double upper, double wanted);
// Stored texts in the storage or the display form; no wanted value or a
// text that is no number is unreadable.
StoredNearness NearnessOfText(const QString& stored, std::optional<double> wanted);
StoredNearness NearnessOfRangeText(const QString& lower, const QString& upper, std::optional<double> wanted);
// A ";"-separated list of stored numbers ("0;20;40"): its nearest entry;
// unreadable when no entry is a number.
StoredNearness NearnessOfListText(const QString& list, std::optional<double> wanted);

// The indexes, ascending, of the candidates the wanted value binds by the
// rule above; `tolerance` is half a unit of the last decimal its text keeps.
// Several candidates stay only when they are all equally good: all equal
// to the wanted value, or all the same nearest number.
std::vector<std::size_t> BindNearest(const std::vector<StoredNearness>& candidates, double tolerance);

} // namespace velmarond
