#pragma once
// What every side page of the main window does alike: its actions with a
// language key and a picture, its caption and help context, its help page,
// and closing the child window it lives in.
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace velmarond {

QAction* MakePageAction(QWidget* owner, const char* name, const char* key, int image);
// The page's caption (and its menu's) and help context from the key, and
// every keyed control below it translated.
void TranslatePage(QWidget* page, QMenu* menu, const char* captionKey);
// Switches the help pane on when it is off and shows the page there.
void ShowPageHelp(const QString& helpPage);
// Shows the help page without switching the pane on (a menu opening).
void ShowMenuHelp(const QString& helpPage);
// The child window around the page closes with it, and its tab goes.
void ClosePage(QWidget* page);

} // namespace velmarond
