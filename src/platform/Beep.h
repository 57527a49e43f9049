#pragma once
// The system beep of the model. The model links no widgets, so the sound
// itself comes from the handler the window layer installs at start-up
// (QApplication::beep); tests install a counter. Without a handler a beep
// is silent.
#include <functional>

namespace velmarond {

using BeepHandler = std::function<void()>;

void Beep();
// Installs the handler and returns the one it replaces; an empty handler
// makes beeps silent.
BeepHandler SetBeepHandler(BeepHandler handler);

} // namespace velmarond
