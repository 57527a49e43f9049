#include "ui/SidePageForms.h"

#include "app/cApp.h"
#include "app/widgets/cSupporter.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "ui/MainPictures.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace velmarond {

QAction* MakePageAction(QWidget* owner, const char* name, const char* key, int image)
{
    auto* action = new QAction(MainIcon(image), QString(), owner);
    action->setObjectName(QString::fromLatin1(name));
    SetLanguageKey(action, QString::fromLatin1(key));
    return action;
}

void TranslatePage(QWidget* page, QMenu* menu, const char* captionKey)
{
    const cLanguage& language = *cApp::GetInstance()->Language;
    TranslateTree(language, page);
    // A child window is no window of its own: its caption and help context by hand.
    const QString key = QLatin1String(captionKey);
    const QString caption = language.GetText(key);
    page->setWindowTitle(caption);
    page->setProperty(kHelpContextProperty, language.GetHelpContext(key));
    if (menu)
        menu->setTitle(caption);
}

void ShowPageHelp(const QString& helpPage)
{
    cSupporter* supporter = cApp::GetInstance()->Supporter;
    if (!supporter)
        return;
    if (!supporter->GetVisible())
        supporter->SetVisible(true);
    supporter->ShowPage(helpPage);
}

void ShowMenuHelp(const QString& helpPage)
{
    if (cSupporter* supporter = cApp::GetInstance()->Supporter)
        supporter->ShowPage(helpPage);
}

void ClosePage(QWidget* page)
{
    if (page->parentWidget())
        page->parentWidget()->close();
    else
        page->close();
}

} // namespace velmarond
