#pragma once
// The search fields of the lists: light green while they hold text, the
// window colour when empty.
class QLineEdit;

namespace velmarond {

inline constexpr unsigned kSearchFieldColor = 0x60FFD9;  // 0x00BBGGRR

// Gives the field the colour its text asks for.
void ColorSearchField(QLineEdit* field);

} // namespace velmarond
