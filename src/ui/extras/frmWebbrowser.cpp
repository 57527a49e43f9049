/*
 * Runs a small browser for local pages with an address field, a history and an animated logo.
 * Addresses that are typed, picked, sent by a command or lead to the web meet in actOpenExecute,
 * which reads them from the address field. Links clicked on a page are sorted in FollowAddress.
 * Local pages change m_history first, and ShowCurrent then brings the browser, the field and the
 * back and forward actions in line with it. The actions must be built before the menu and tool
 * bars, which store their pointers.
 */
#include "ui/extras/frmWebbrowser.h"

#include "app/CommandLinks.h"
#include "app/HelpPages.h"
#include "app/PageCommands.h"
#include "app/WebAddresses.h"
#include "app/cAction.h"
#include "app/cApp.h"
#include "app/cOptions.h"
#include "app/cSkin.h"
#include "app/widgets/Messages.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"
#include "platform/OpenUrl.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"
#include "ui/SidePageForms.h"
#include "ui/extras/TPageBrowser.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

cApp& App() { return *cApp::GetInstance(); }

QString LanguageCode() { return App().Language->GetCurrentLanguage().Code; }

// Frame i of the logo: the name with a band below that grows with i.
QPixmap DrawLogoFrame(int frame)
{
    QPixmap pixmap = velmarond::ProductLogo(QSize(70, 20));
    QPainter painter(&pixmap);
    // Multiplying before dividing matters in integer arithmetic: the fraction alone would be 0
    // until the last frame. The last frame gives 70 * kFrames / kFrames = 70, the full width, and
    // the band fills the bottom two of the 20 rows.
    const int width = 70 * (frame + 1) / cLogoAnimation::kFrames;
    painter.fillRect(0, 18, width, 2, QColor(0xF0, 0xB0, 0x00));
    return pixmap;
}

} // namespace

TFormWebbrowser::TFormWebbrowser(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("FormWebbrowser"));
    // The frames come first because BuildToolBars already puts one of them on the logo button.
    for (int frame = 0; frame < cLogoAnimation::kFrames; ++frame)
        ImageList70x20.Add(DrawLogoFrame(frame));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildActions();
    BuildMenu();
    MainMenu1->hide();  // its menu joins the main window's menu bar
    BuildToolBars();
    layout->addWidget(Panel10);
    WebBrowser1 = new TPageBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    layout->addWidget(WebBrowser1, 1);
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, &TFormWebbrowser::FollowLink);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(cLogoAnimation::kTickMs);
    connect(Timer1, &QTimer::timeout, this, &TFormWebbrowser::Timer1Timer);
    Timer1->start();

    // The start page needs the browser, the address field and the actions, since ShowCurrent
    // touches all of them. Opening it through the history makes it a page that Back can return to.
    Translate();
    actHomeExecute();
    ApplyColors();
}

void TFormWebbrowser::BuildActions()
{
    const QStyle* look = style();
    // Each row names the member that receives the action, so the pointers are filled from the same
    // table that holds name, key, picture and handler. A null handler leaves the action
    // unconnected.
    const struct
    {
        QAction* TFormWebbrowser::*field;
        const char* name;
        const char* key;
        QIcon icon;
        void (TFormWebbrowser::*handler)();
    } actions[] = {
        {&TFormWebbrowser::actClose, "actClose", "webbrowser.close", velmarond::MainIcon(velmarond::ImgClose),
         &TFormWebbrowser::actCloseExecute},
        {&TFormWebbrowser::actPrint, "actPrint", "webbrowser.print", look->standardIcon(QStyle::SP_FileIcon),
         &TFormWebbrowser::actPrintExecute},
        {&TFormWebbrowser::actHome, "actHome", "webbrowser.home", velmarond::MainIcon(velmarond::ImgWelcome),
         &TFormWebbrowser::actHomeExecute},
        {&TFormWebbrowser::actOpen, "actOpen", "webbrowser.open", velmarond::MainIcon(velmarond::ImgForward),
         &TFormWebbrowser::actOpenExecute},
        {&TFormWebbrowser::actRefresh, "actRefresh", "webbrowser.refresh",
         look->standardIcon(QStyle::SP_BrowserReload), &TFormWebbrowser::actRefreshExecute},
        // Nothing ever loads in the background: there is nothing to stop.
        {&TFormWebbrowser::actStop, "actStop", "webbrowser.stop", look->standardIcon(QStyle::SP_BrowserStop),
         nullptr},
        {&TFormWebbrowser::actVelmarond, "actVelmarond", "webbrowser.velmarond",
         QIcon(velmarond::ProductSymbol(16)), &TFormWebbrowser::actVelmarondExecute},
        {&TFormWebbrowser::actHelp, "actHelp", "word.help", velmarond::MainIcon(velmarond::ImgHelp),
         &TFormWebbrowser::actHelpExecute},
        {&TFormWebbrowser::actBack, "actBack", "webbrowser.back", velmarond::MainIcon(velmarond::ImgBack),
         &TFormWebbrowser::actBackExecute},
        {&TFormWebbrowser::actForward, "actForward", "webbrowser.forward", velmarond::MainIcon(velmarond::ImgForward),
         &TFormWebbrowser::actForwardExecute},
        {&TFormWebbrowser::actScreenshot, "actScreenshot", "webbrowser.screenshot",
         look->standardIcon(QStyle::SP_DesktopIcon), &TFormWebbrowser::actScreenshotExecute},
    };
    for (const auto& entry : actions) {
        // The object name is also what RunPageCommand searches for, so renaming an action here
        // changes which commands reach it.
        QAction* action = velmarond::MakePageAction(this, entry.name, entry.key, entry.icon);
        // The handler is copied into the lambda by value, because the table is gone by the time
        // the action is triggered.
        if (const auto handler = entry.handler)
            connect(action, &QAction::triggered, this, [this, handler]() { (this->*handler)(); });
        this->*entry.field = action;
    }
    // ShowCurrent later sets Back and Forward from the history; Stop has no handler and is left
    // disabled.
    for (QAction* idle : {actStop, actBack, actForward})
        idle->setEnabled(false);
}

void TFormWebbrowser::BuildMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    mnuBrowser = MainMenu1->addMenu(QString());
    mnuBrowser->setObjectName(QStringLiteral("mnuBrowser"));
    velmarond::SetLanguageKey(mnuBrowser, QStringLiteral("webbrowser"));
    // A null entry stands for a separator.
    const QList<QAction*> items{actHome, actVelmarond, nullptr, actRefresh, actStop,   actBack, actForward,
                                nullptr, actScreenshot, actPrint, nullptr, actHelp,  nullptr, actClose};
    for (QAction* item : items) {
        if (item)
            mnuBrowser->addAction(item);
        else
            mnuBrowser->addSeparator();
    }
    connect(mnuBrowser, &QMenu::aboutToShow, this,
            []() { velmarond::ShowHelpPage(QStringLiteral("mainmenu.webbrowser")); });
}

void TFormWebbrowser::BuildToolBars()
{
    Panel10 = new QWidget(this);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    Panel10->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(Panel10);
    row->setContentsMargins(2, 2, 2, 2);
    ToolBarMain = velmarond::MakePageToolBar(Panel10, "ToolBarMain");
    ToolBar20 = velmarond::MakePageToolBar(Panel10, "ToolBar20");
    ToolBar10 = velmarond::MakePageToolBar(Panel10, "ToolBar10");
    ToolBar2 = velmarond::MakePageToolBar(Panel10, "ToolBar2");
    // The navigation buttons show their pictures, their captions as hints.
    for (QToolBar* bar : {ToolBar20, ToolBar10})
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Rows of one bar appear in table order, and a null action makes a separator whose name is not
    // read. The table copies the pointers, so bars and actions must exist by now.
    const struct
    {
        QToolBar* bar;
        QAction* action;
        const char* name;
    } buttons[] = {
        {ToolBarMain, actClose, "tbClose"},   {ToolBar20, actPrint, "ToolButtonPrint"},
        {ToolBar20, actHome, "tbHome"},       {ToolBar20, nullptr, nullptr},
        {ToolBar20, actScreenshot, "ToolButton5"}, {ToolBar20, nullptr, nullptr},
        {ToolBar20, actBack, "ToolButton2"},  {ToolBar20, actForward, "ToolButton4"},
        {ToolBar10, actOpen, "tbSurf"},       {ToolBar10, actRefresh, "tbRefresh"},
        {ToolBar10, actStop, "tbStop"},       {ToolBar10, actHelp, "ToolButton1"},
    };
    for (const auto& button : buttons) {
        if (!button.action) {
            button.bar->addSeparator();
            continue;
        }
        button.bar->addAction(button.action);
        button.bar->widgetForAction(button.action)->setObjectName(QString::fromLatin1(button.name));
    }
    cboWeb = new QComboBox(Panel10);
    cboWeb->setObjectName(QStringLiteral("cboWeb"));
    cboWeb->setEditable(true);
    // Typed text stays in the field without becoming a list entry; the list holds the three
    // addresses taken from the options.
    cboWeb->setInsertPolicy(QComboBox::NoInsert);
    cboWeb->setMinimumWidth(200);
    const cOptions& options = *App().Options;
    cboWeb->addItems({options.GetWebSearch(), options.GetWebMap(), options.GetWebServer()});
    // The filter is what makes Enter open the address, see eventFilter.
    cboWeb->lineEdit()->installEventFilter(this);
    // The signal comes from a choice by the user, not from setEditText, so Navigate and
    // ShowCurrent can write to the field without opening anything a second time.
    connect(cboWeb, &QComboBox::textActivated, this, [this]() { actOpen->trigger(); });

    tbAniLogo = new QToolButton(ToolBar2);
    tbAniLogo->setObjectName(QStringLiteral("tbAniLogo"));
    tbAniLogo->setFixedSize(77, 40);
    ToolBar2->setIconSize(ImageList70x20.Size());
    tbAniLogo->setIconSize(ImageList70x20.Size());
    tbAniLogo->setAutoRaise(true);
    tbAniLogo->setIcon(ImageList70x20.Icon(m_logo.Frame()));
    ToolBar2->addWidget(tbAniLogo);
    // The logo is a plain button without an action behind it, so its click, hint and picture are
    // all set by hand.
    connect(tbAniLogo, &QToolButton::clicked, this, &TFormWebbrowser::actVelmarondExecute);

    row->addWidget(ToolBarMain);
    row->addWidget(ToolBar20);
    row->addWidget(cboWeb, 1);
    row->addWidget(ToolBar10);
    row->addWidget(ToolBar2);
}

void TFormWebbrowser::Translate()
{
    velmarond::TranslatePage(this, "webbrowser");
    // This has to follow TranslatePage: the button has no language key and borrows the hint the
    // action has just received.
    tbAniLogo->setToolTip(actVelmarond->toolTip());
}

void TFormWebbrowser::ApplyColors()
{
    const cSkin& skin = *App().Skin;
    velmarond::SetBackgroundColor(this, skin.background);
    velmarond::SetBackgroundColor(Panel10, skin.background);
    for (QToolBar* bar : {ToolBarMain, ToolBar2, ToolBar10, ToolBar20}) {
        velmarond::SetBackgroundColor(bar, skin.background);
        velmarond::SetTextColor(bar, skin.font);
    }
}

void TFormWebbrowser::ExecuteAction(const QString& command)
{
    // The argument of an "open(" command is treated like an address typed by the user.
    velmarond::RunPageCommand(this, velmarond::ReadWebbrowserCommand(command),
                              [this](const QString& address) { Navigate(address); });
}

void TFormWebbrowser::Navigate(const QString& address)
{
    // actOpenExecute takes the address from the field, so the text must be there before the action
    // is triggered.
    cboWeb->setEditText(address);
    actOpen->trigger();
}

QString TFormWebbrowser::HomePage() const
{
    // Looked up at each call, so Home leads to the new language's page after a language change.
    return velmarond::ExtrasPageFile(velmarond::ExtrasFolder(App().CommonDataFolder), LanguageCode(),
                                     QStringLiteral("browser.htm"));
}

void TFormWebbrowser::FollowLink(const QUrl& link)
{
    // Clicked links become text so that they share one path with "action::" addresses typed into
    // the field.
    FollowAddress(link.toString(QUrl::FullyEncoded));
}

void TFormWebbrowser::FollowAddress(const QString& link)
{
    // The base is the whole common data folder, wider than the language folder the extras page
    // uses. The file on show counts too, and its name is empty while nothing or a missing file's
    // report is shown.
    const velmarond::LinkTarget target =
        velmarond::ClassifyLink(link, WebBrowser1->ShownFile(), App().CommonDataFolder);
    switch (target.kind) {
    case velmarond::LinkKind::Command:
        if (cAction* action = App().Action)
            action->Execute(target.command);
        break;
    case velmarond::LinkKind::External:
        // A web address takes the way of a typed one: it appears in the field and actOpenExecute
        // hands it to the user's browser. The page on show and the history stay as they are.
        Navigate(target.url.toString());
        break;
    case velmarond::LinkKind::Page:
        // Visit records a new step, where a typed address uses Replace; ShowCurrent reads the
        // result, so it has to come second.
        m_history.Visit(target.url);
        ShowCurrent();
        break;
    case velmarond::LinkKind::Ignored:
        break;
    }
}

void TFormWebbrowser::actOpenExecute()
{
    const QString text = cboWeb->currentText().trimmed();
    // Clearing the field blanks the browser but leaves the history alone, so Refresh brings the
    // page back.
    if (text.isEmpty()) {
        WebBrowser1->ShowNothing();
        return;
    }
    // Tested before fromUserInput, which would try to read the command as a file or web address.
    if (!velmarond::DecodeActionLink(text).isEmpty()) {
        FollowAddress(text);
        return;
    }
    // fromUserInput turns an absolute path into a file URL and gives a bare host name a web
    // scheme. File URLs are shown here, and the rest goes to the system, with a beep when that
    // fails.
    const QUrl url = QUrl::fromUserInput(text);
    if (url.isLocalFile()) {
        // A typed address takes the place of the page shown.
        m_history.Replace(url);
        ShowCurrent();
    } else if (!velmarond::OpenUrl(url)) {
        velmarond::Beep();
    }
}

void TFormWebbrowser::ShowCurrent()
{
    // The history is the source for everything below, so whoever calls this changes the history
    // first. An empty URL blanks the browser.
    const QUrl url = m_history.Current();
    if (url.isEmpty())
        WebBrowser1->ShowNothing();
    else
        WebBrowser1->ShowLocal(url);
    // A local file appears as a plain path, but one with a fragment keeps its URL form, because a
    // path cannot carry the fragment.
    cboWeb->setEditText(url.toString(QUrl::PreferLocalFile));
    actBack->setEnabled(m_history.CanGoBack());
    actForward->setEnabled(m_history.CanGoForward());
}

void TFormWebbrowser::actCloseExecute()
{
    velmarond::ClosePage(this);
}

void TFormWebbrowser::actPrintExecute()
{
    QPrintPreviewDialog preview(this);
    // The dialog asks for the pages again whenever its settings change, so PrintPage may run
    // several times and must not alter the document.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &TFormWebbrowser::PrintPage);
    preview.exec();
}

void TFormWebbrowser::PrintPage(QPrinter* printer)
{
    WebBrowser1->document()->print(printer);
}

void TFormWebbrowser::actHomeExecute()
{
    m_history.Visit(QUrl::fromLocalFile(HomePage()));
    ShowCurrent();
}

void TFormWebbrowser::actRefreshExecute()
{
    // The history still names the same page, and ShowLocal reloads a file that is already its
    // source, so changes on disk appear.
    ShowCurrent();
}

void TFormWebbrowser::actVelmarondExecute()
{
    // The web server comes from the options, so a changed setting takes effect at the next click.
    Navigate(velmarond::MakerPageUrl(App().Options->GetWebServer(), QString(), LanguageCode()).toString());
}

void TFormWebbrowser::actHelpExecute()
{
    velmarond::ShowHelpPane(QStringLiteral("webbrowser"));
}

void TFormWebbrowser::actBackExecute()
{
    // Back moves the position and reports whether it could; ShowCurrent then reads the new one.
    // Without a step to take, the page stays and a beep answers.
    if (m_history.Back())
        ShowCurrent();
    else
        velmarond::Beep();
}

void TFormWebbrowser::actForwardExecute()
{
    if (m_history.Forward())
        ShowCurrent();
    else
        velmarond::Beep();
}

void TFormWebbrowser::actScreenshotExecute()
{
    if (!CopyScreenshot())
        MsgError(QString::fromLatin1(kClipboardError));
}

bool TFormWebbrowser::CopyScreenshot()
{
    // An empty document counts as a failure, so the caller shows the error box and the clipboard
    // keeps its content.
    if (WebBrowser1->document()->isEmpty())
        return false;
    // This captures the widget as it appears on screen, so parts of a long page that are scrolled
    // out of view are not in the picture.
    const QPixmap picture = WebBrowser1->grab();
    if (picture.isNull())
        return false;
    QApplication::clipboard()->setImage(picture.toImage());
    return true;
}

void TFormWebbrowser::Timer1Timer()
{
    // The tick comes first so that the icon matches the new frame; m_logo decides which frame is
    // due.
    m_logo.Tick();
    tbAniLogo->setIcon(ImageList70x20.Icon(m_logo.Frame()));
}

void TFormWebbrowser::changeEvent(QEvent* event)
{
    // This renews the captions and hints; the page on show is not loaded again.
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

bool TFormWebbrowser::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the address field opens the address (and only once: the list
    // does not see the key).
    if (watched == cboWeb->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            actOpen->trigger();
            return true;
        }
    }
    // Other keys and events pass on, so typing in the field works as usual.
    return QWidget::eventFilter(watched, event);
}
