#pragma once
// What every side page of the main window does alike: its actions with a
// language key and a picture, its tool bars, its caption and help context,
// its link commands, its help page, and closing the child window it lives
// in.
#include <QIcon>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

namespace velmarond {

struct PageCommand;

// An action of the page with its object name and language key; image: an
// index of the main window's 16-pixel list.
QAction* MakePageAction(QWidget* owner, const char* name, const char* key, const QIcon& icon);
QAction* MakePageAction(QWidget* owner, const char* name, const char* key, int image);
// Captions shown beside the 16-pixel pictures.
QToolBar* MakePageToolBar(QWidget* owner, const char* name);
// Every keyed text of the page; its caption (and its menu's, when it has
// one) and help context from captionKey.
void TranslatePage(QWidget* page, const char* captionKey, QMenu* menu = nullptr);
// Carries out a command read from the page's method table: the error box
// for a method not in it, "open(" with its argument, or the page action.
void RunPageCommand(QWidget* page, const PageCommand& command, const std::function<void(const QString&)>& open);
// The child window around the page closes with it, and its tab goes.
void ClosePage(QWidget* page);
// The help pane shows that page (when it is on): a menu opening.
void ShowHelpPage(const QString& helpPage);
// The help pane, switched on when it was off, shows that page: a help command.
void ShowHelpPane(const QString& helpPage);

} // namespace velmarond
