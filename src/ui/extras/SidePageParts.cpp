/*
 * Supplies the building, translating, closing and help steps of pages that sit in child windows of
 * the main window. Actions are created without text and carry a language key, so a page shows its
 * captions once TranslatePage has run over the finished widget tree. Commands arrive already
 * parsed and either trigger one of those actions or go to the page's own open function.
 */
#include "ui/extras/SidePageParts.h"

#include "app/PageCommands.h"
#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QToolBar>

namespace velmarond {

QAction* MakePageAction(QWidget* owner, const char* name, const char* key, const QIcon& icon)
{
    auto* action = new QAction(icon, QString(), owner);
    action->setObjectName(QString::fromLatin1(name));
    SetLanguageKey(action, QString::fromLatin1(key));
    return action;
}

QToolBar* MakePageToolBar(QWidget* owner, const char* name)
{
    auto* bar = new QToolBar(owner);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(16, 16));
    return bar;
}

void TranslatePage(QWidget* form, const char* captionKey)
{
    const cLanguage& language = *cApp::GetInstance()->Language;
    const QString key = QString::fromLatin1(captionKey);
    TranslateTree(language, form);
    // A child window is no window of its own: its caption and help context by hand.
    form->setWindowTitle(language.GetText(key));
    form->setProperty(kHelpContextProperty, language.GetHelpContext(key));
}

void RunPageCommand(QWidget* form, const PageCommand& command, const std::function<void(const QString&)>& open)
{
    // A command for another page is dropped silently. An error is tested before the method and the
    // action, so a refused command shows its message and runs nothing.
    if (!command.forPage)
        return;
    if (!command.error.isEmpty())
        MsgError(command.error);
    else if (command.method == QLatin1String("open("))
        open(command.argument);
    else if (!command.action.isEmpty()) {
        // Only direct children are searched, so the action must have the form itself as owner; an
        // unknown name does nothing.
        if (QAction* action = form->findChild<QAction*>(command.action, Qt::FindDirectChildrenOnly))
            action->trigger();
    }
}

void ClosePage(QWidget* form)
{
    if (auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        window->close();
    else
        form->close();
}

void ShowHelpPage(const QString& page)
{
    if (cSupporter* supporter = cApp::GetInstance()->Supporter)
        supporter->ShowPage(page);
}

void ShowHelpPane(const QString& page)
{
    if (cSupporter* supporter = cApp::GetInstance()->Supporter)
        supporter->ShowPaneAt(page);
}

} // namespace velmarond
