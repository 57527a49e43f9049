#include "ui/SidePageForms.h"

#include "app/PageCommands.h"
#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/widgets/MainPictures.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>

namespace velmarond {

QAction* MakePageAction(QWidget* owner, const char* name, const char* key, const QIcon& icon)
{
    auto* action = new QAction(icon, QString(), owner);
    action->setObjectName(QString::fromLatin1(name));
    SetLanguageKey(action, QString::fromLatin1(key));
    return action;
}

QAction* MakePageAction(QWidget* owner, const char* name, const char* key, int image)
{
    return MakePageAction(owner, name, key, MainIcon(image));
}

QToolBar* MakePageToolBar(QWidget* owner, const char* name)
{
    auto* bar = new QToolBar(owner);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(16, 16));
    return bar;
}

void TranslatePage(QWidget* page, const char* captionKey, QMenu* menu)
{
    const cLanguage& language = *cApp::GetInstance()->Language;
    const QString key = QString::fromLatin1(captionKey);
    TranslateTree(language, page);
    // A child window is no window of its own: its caption and help context by hand.
    const QString caption = language.GetText(key);
    page->setWindowTitle(caption);
    page->setProperty(kHelpContextProperty, language.GetHelpContext(key));
    if (menu) {
        menu->setTitle(caption);
        KeepTextToolTipPlain(menu->menuAction());
    }
}

void RunPageCommand(QWidget* page, const PageCommand& command, const std::function<void(const QString&)>& open)
{
    if (!command.forPage)
        return;
    if (!command.error.isEmpty())
        MsgError(command.error);
    else if (command.method == QLatin1String("open("))
        open(command.argument);
    else if (!command.action.isEmpty()) {
        if (QAction* action = page->findChild<QAction*>(command.action, Qt::FindDirectChildrenOnly))
            action->trigger();
    }
}

void ClosePage(QWidget* page)
{
    if (auto* window = qobject_cast<QMdiSubWindow*>(page->parentWidget()))
        window->close();
    else
        page->close();
}

void ShowHelpPage(const QString& helpPage)
{
    if (cSupporter* supporter = cApp::GetInstance()->Supporter)
        supporter->ShowPage(helpPage);
}

void ShowHelpPane(const QString& helpPage)
{
    if (cSupporter* supporter = cApp::GetInstance()->Supporter)
        supporter->ShowPaneAt(helpPage);
}

} // namespace velmarond
