#pragma once
// The search fields of the side pages. They filter on every key release;
// Escape empties the field first and goes no further (it closes nothing
// around the field). While a field holds text it is coloured light green
// (0x60FFD9), otherwise it has the system's window colour.
#include "platform/TColor.h"

#include <functional>

class QLineEdit;

namespace velmarond {

inline constexpr TColor kSearchFieldColor = 0x60FFD9;

// keyUp gets the key of every key release in the field, after an Escape has
// emptied it.
void WatchSearchField(QLineEdit* field, std::function<void(int key)> keyUp);
// The colour for what the field holds now.
void ColorSearchField(QLineEdit* field);

} // namespace velmarond
