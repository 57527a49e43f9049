#pragma once
// Colours by the names a user reads: the language key of each named
// colour (the standard colours, "no colour", the default and the window's
// own colours) and, for any other value, its red, green and blue as
// "#RRGGBB". The colours a colour row offers to choose from come first in
// the order a picker lists them.
#include "platform/TColor.h"

#include <QList>
#include <QString>

#include <functional>

namespace velmarond {

// The language key of a named colour; empty for a colour without a name.
QString ColorNameKey(TColor color);
// The name in the user's language (`text` gives a key's text); the colour
// as "#RRGGBB" when it has no name or no text is given. A system colour
// without a name of its own shows the colour it stands for now.
QString ColorDisplayName(TColor color, const std::function<QString(const QString& key)>& text);
// The colours offered to choose from, in the order they are listed.
const QList<TColor>& OfferedColors();

} // namespace velmarond
