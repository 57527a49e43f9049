#pragma once
// Colours as text, the way colour rows and older files write them: the
// name of a standard or system colour constant when the value has one
// ("clRed", "clBtnFace"), else "$" and the value as eight hexadecimal
// digits ("$00123456"). Reading takes either form, and a decimal number.
#include "platform/TColor.h"

#include <QString>

namespace velmarond {

QString ColorToString(TColor color);
// False, and `color` untouched, for a text that is neither a colour name
// nor a number.
bool TryStringToColor(const QString& text, TColor& color);

} // namespace velmarond
