#pragma once
// The checks the program makes between building the application object and
// showing the start screen, and the messages of a start that cannot go on.
#include <QString>

class QWidget;
class cApp;

namespace velmarond {

// The program's exit code when it could not start (no language table, no
// crane database, an error nobody caught).
inline constexpr int kExitStartFailed = 1;

// A start-up message that must be readable when no language table could be
// read: the platform's box, captioned with the program's title, with its own
// OK button.
void ShowStartMessage(const QString& text);

// False, after its message, when the program cannot go on: no language
// table. A user data folder that cannot be created or written is reported
// by name, and the start goes on.
bool CheckStart(const cApp& app);

// Standard icons come from the style itself: no icon theme is searched for
// them (a theme's index and folders would be read at its first look-up).
void UseStyleIconsOnly();

// For timing the start: the program ends, without the tear-down (which
// writes the settings), as soon as the window has been painted and control
// is back in the event loop.
void EndOnceShown(QWidget* window);

} // namespace velmarond
