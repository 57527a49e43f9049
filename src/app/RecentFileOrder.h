#pragma once
// How the welcome page's recent-plan list sorts and sizes its columns. A
// row is its texts in column order: the path, then project number, project,
// service, customer, contact, street and town.
#include <QStringList>

#include <array>

namespace velmarond {

inline constexpr int kRecentListColumns = 8;

// Below 0 when row a goes first, 0 for equal values. Column 1 compares the
// project numbers as integers (a text that is no integer counts as 0), every
// other column its texts in the locale's case-sensitive order; descending
// turns the result round.
int CompareRecentRows(const QStringList& a, const QStringList& b, int column, bool ascending);

// The automatic widths for a list that is clientWidth pixels wide: 20, 8,
// 14, 14, 10, 10, 14 and 10 per cent, each cut to whole pixels; the file
// name's column is wide enough for the name.
std::array<int, kRecentListColumns> AutomaticColumnWidths(int clientWidth);

} // namespace velmarond
