/*
 * Shows the HTML pages of the current language's extras folder and sorts the links clicked on
 * them. The start page and the commands go through OpenPage, which turns a bare file name into a
 * path or refuses it; clicked links go through FollowLink, which decides by the kind of link. Both
 * end in the browser widget's ShowLocal. The constructor creates the actions before the menu and
 * tool bar that hold them, and translates once all of them exist.
 */
#include "ui/extras/frmExtras.h"

#include "app/CommandLinks.h"
#include "app/ErrorLog.h"
#include "app/HelpPages.h"
#include "app/PageCommands.h"
#include "app/cApp.h"
#include "app/cSkin.h"
#include "app/widgets/cSupporter.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"
#include "platform/OpenUrl.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"
#include "ui/SidePageForms.h"
#include "ui/extras/TPageBrowser.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

cApp& App() { return *cApp::GetInstance(); }

} // namespace

TFormExtras::TFormExtras(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("FormExtras"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The page itself is the owner because RunPageCommand looks for actions among the form's
    // direct children, by these object names.
    actClose = velmarond::MakePageAction(this, "actClose", "extras.close", velmarond::MainIcon(velmarond::ImgClose));
    actHelp = velmarond::MakePageAction(this, "actHelp", "word.help", velmarond::MainIcon(velmarond::ImgHelp));

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    mnuExtras = MainMenu1->addMenu(QString());
    mnuExtras->setObjectName(QStringLiteral("mnuExtras"));
    velmarond::SetLanguageKey(mnuExtras, QStringLiteral("extras"));
    mnuExtras->addAction(actHelp);
    mnuExtras->addSeparator();
    mnuExtras->addAction(actClose);
    MainMenu1->hide();  // its menu joins the main window's menu bar

    ToolBarMain = velmarond::MakePageToolBar(this, "ToolBarMain");
    ToolBarMain->addAction(actClose);
    // The button exists only after addAction has put the action on the bar, so the name is set
    // afterwards.
    ToolBarMain->widgetForAction(actClose)->setObjectName(QStringLiteral("tbClose"));
    ToolBarMain->addAction(actHelp);
    ToolBarMain->widgetForAction(actHelp)->setObjectName(QStringLiteral("ToolButton1"));
    layout->addWidget(ToolBarMain);

    WebBrowser = new TPageBrowser(this);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    layout->addWidget(WebBrowser, 1);

    connect(actClose, &QAction::triggered, this, &TFormExtras::actCloseExecute);
    connect(actHelp, &QAction::triggered, this, &TFormExtras::actHelpExecute);
    // Opening the menu changes a help pane that is already on; the help action below also switches
    // it on.
    connect(mnuExtras, &QMenu::aboutToShow, this, []() { velmarond::ShowHelpPage(QStringLiteral("mainmenu.extras")); });
    connect(WebBrowser, &QTextBrowser::anchorClicked, this, &TFormExtras::FollowLink);

    Translate();
    OpenPage(QStringLiteral("index.htm"));
    ApplyColors();
}

void TFormExtras::Translate()
{
    velmarond::TranslatePage(this, "extras");
}

void TFormExtras::ApplyColors()
{
    const cSkin& skin = *App().Skin;
    velmarond::SetBackgroundColor(this, skin.background);
    velmarond::SetBackgroundColor(ToolBarMain, skin.background);
    velmarond::SetTextColor(ToolBarMain, skin.font);
}

QString TFormExtras::PageFolder() const
{
    // The code is appended directly, so ExtrasFolder has to end with a separator. Folder and
    // language are read at each call, so pages opened after a language change come from the new
    // folder.
    return velmarond::ExtrasFolder(App().CommonDataFolder) + App().Language->GetCurrentLanguage().Code
           + QLatin1Char('/');
}

bool TFormExtras::OpenPage(const QString& page)
{
    // An empty result means the name was refused, and the page on show stays. A valid name whose
    // file is missing still counts as opened: ShowLocal reports it in the browser and the result
    // is true.
    const QString file = velmarond::ExtrasPageFile(velmarond::ExtrasFolder(App().CommonDataFolder),
                                                   App().Language->GetCurrentLanguage().Code, page);
    if (file.isEmpty()) {
        WriteErrorLog(QStringLiteral("Extras page refused: ") + page);
        velmarond::Beep();
        return false;
    }
    WebBrowser->ShowLocal(QUrl::fromLocalFile(file));
    return true;
}

void TFormExtras::FollowLink(const QUrl& link)
{
    // The link is judged against the file on show, which is an empty name while a missing file is
    // being reported.
    const velmarond::LinkTarget target =
        velmarond::ClassifyLink(link.toString(QUrl::FullyEncoded), WebBrowser->ShownFile(), PageFolder());
    // The extras pages run no commands: an "action::" link leads nowhere.
    if (target.kind == velmarond::LinkKind::External)
        velmarond::OpenUrl(target.url);
    else if (target.kind == velmarond::LinkKind::Page)
        WebBrowser->ShowLocal(target.url);
}

void TFormExtras::ExecuteAction(const QString& command)
{
    velmarond::RunPageCommand(this, velmarond::ReadExtrasCommand(command),
                              [this](const QString& page) { OpenPage(page); });
}

void TFormExtras::actCloseExecute()
{
    velmarond::ClosePage(this);
}

void TFormExtras::actHelpExecute()
{
    velmarond::ShowHelpPane(QStringLiteral("extras"));
}

void TFormExtras::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}
