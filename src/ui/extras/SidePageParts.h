#pragma once
// What the extras page and the web browser page build alike: their actions
// and tool bars, their translation, help and closing.
#include <QIcon>
#include <QString>

#include <functional>

class QAction;
class QToolBar;
class QWidget;

namespace velmarond {

struct PageCommand;

// An action of the page with its object name and language key.
QAction* MakePageAction(QWidget* owner, const char* name, const char* key, const QIcon& icon);
// Captions shown beside the 16-pixel pictures.
QToolBar* MakePageToolBar(QWidget* owner, const char* name);
// Every keyed text of the page; its caption and help context from captionKey.
void TranslatePage(QWidget* form, const char* captionKey);
// Carries out a command read from the page's method table: the error box
// for a method not in it, "open(" with its argument, or the page action.
void RunPageCommand(QWidget* form, const PageCommand& command, const std::function<void(const QString&)>& open);
// The child window around the page closes with it, and its tab goes.
void ClosePage(QWidget* form);
// The help pane shows that page (when it is on).
void ShowHelpPage(const QString& page);
// The help pane, switched on when it was off, shows that page.
void ShowHelpPane(const QString& page);

} // namespace velmarond
