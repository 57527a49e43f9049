#pragma once
// A widget filled with a colour of the system (0x00BBGGRR or a system
// colour code), as panels and forms take the skin's colours.
#include "platform/TColor.h"

class QWidget;

namespace velmarond {

void SetBackgroundColor(QWidget* widget, TColor colour);
// The colour of texts on the widget; a disabled control keeps the
// disabled text colour.
void SetTextColor(QWidget* widget, TColor colour);

} // namespace velmarond
