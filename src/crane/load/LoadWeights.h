#pragma once
// The one rule for a weight the program is given rather than typed: the
// load's, its lifting gear's and the hook block's weight in a plan file, and
// a hook block record's weight in the crane database. A weight is a number
// (display or "." form) not below 0; any other text is refused, so that no
// figure and no verdict is made from it.
#include <QString>
#include <optional>
#include <pugixml.hpp>

namespace velmarond {

// The weight the text gives; nothing for empty text, a word, a number
// below 0 or one too large for a double.
std::optional<double> UsableWeight(const QString& text);

enum class WeightRead { Absent, Usable, Refused };
// The attribute as a weight: `weight` holds it when it is Usable and is
// untouched otherwise; `text` holds the attribute's text when it is there.
WeightRead ReadWeightAttribute(pugi::xml_node node, const char* name, double& weight, QString& text);

// The line of a reader's report that names a refused weight: where it
// stands and what it holds. The weight stays unknown.
QString RefusedWeightLine(const QString& where, const QString& text);

} // namespace velmarond
