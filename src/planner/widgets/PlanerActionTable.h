#pragma once
// The plan window's actions in one table, by category: name, language key,
// glyph, shortcut and handler.
#include "planner/widgets/frmPlaner.h"

#include <vector>

namespace velmarond {

const std::vector<TFormPlaner::ActionEntry>& PlanerActionTable();

} // namespace velmarond
