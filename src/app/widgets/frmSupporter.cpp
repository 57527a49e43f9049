/*
 * Shows help pages in a browser and decides what a clicked link may do. The window works in two
 * modes fixed at construction by m_above: the pane, which reports its closing to cSupporter, and a
 * help window owned by another window, which closes by itself. Pages chosen by the program come in
 * through Navigate and leave no history; clicks come in through FollowLink, which opens pages,
 * runs commands or passes addresses on. The browser's history signals keep the back and forward
 * buttons enabled or disabled.
 */
#include "app/widgets/frmSupporter.h"

#include "app/CommandLinks.h"
#include "app/HelpPageDocument.h"
#include "app/ICommandDispatcher.h"
#include "language/cLanguage.h"
#include "app/widgets/HelpBrowser.h"
#include "app/widgets/cSupporter.h"
#include "platform/Beep.h"
#include "platform/OpenUrl.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// supporter is used here at once and kept as a plain pointer, so it must not be null and must
// outlive the use of the window. With above given, Qt's parent ownership deletes this window
// together with it.
TFormSupporter::TFormSupporter(cSupporter* supporter, QWidget* above)
    : QWidget(above, above ? Qt::Tool : Qt::Tool | Qt::WindowStaysOnTopHint), m_supporter(supporter),
      m_above(above != nullptr)
{
    setObjectName(m_above ? QStringLiteral("FormSupporterAbove") : QStringLiteral("FormSupporter"));
    // An open help window must not keep the application running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    tbBack = new QToolButton(ToolBar1);
    tbBack->setObjectName(QStringLiteral("tbBack"));
    tbBack->setArrowType(Qt::LeftArrow);
    tbBack->setEnabled(false);
    tbForward = new QToolButton(ToolBar1);
    tbForward->setObjectName(QStringLiteral("tbForward"));
    tbForward->setArrowType(Qt::RightArrow);
    tbForward->setEnabled(false);
    ToolBar1->addWidget(tbBack);
    ToolBar1->addWidget(tbForward);
    ToolBar1->hide();
    layout->addWidget(ToolBar1);
    Browser = new velmarond::HelpBrowser(supporter->HelpFolder(), this);
    Browser->setObjectName(QStringLiteral("Browser"));
    // The browser then only emits anchorClicked and loads nothing itself, so each click passes the
    // checks in FollowLink.
    Browser->setOpenLinks(false);
    Browser->setContextMenuPolicy(Qt::NoContextMenu);
    // Mouse events of a scrolling widget arrive at its viewport, so the filter sits there. Browser
    // is already assigned, which eventFilter relies on.
    Browser->viewport()->installEventFilter(this);
    layout->addWidget(Browser);
    setGeometry(436, 0, 259, 384);
    // The pane starts in its inactive look, 200 / 255 or about 78 percent opaque; changeEvent
    // switches it from then on.
    setWindowOpacity(m_above ? 1.0 : kInactiveOpacity);

    connect(Browser, &QTextBrowser::anchorClicked, this, &TFormSupporter::FollowLink);
    connect(Browser, &QTextBrowser::backwardAvailable, tbBack, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, tbForward, &QToolButton::setEnabled);
    connect(tbBack, &QToolButton::clicked, this, &TFormSupporter::tbBackClick);
    connect(tbForward, &QToolButton::clicked, this, &TFormSupporter::tbForwardClick);
}

// Leaves the title alone while there is no language table yet.
void TFormSupporter::TranslateCaption()
{
    if (const cLanguage* language = m_supporter->Language())
        setWindowTitle(language->GetText(QStringLiteral("word.interactivehelp")));
}

// The order matters: setSource makes a history entry of the page left behind, and clearHistory
// then drops it while the new page stays. Cleared first, the back button would lead to the old
// page.
void TFormSupporter::Navigate(const QUrl& url)
{
    Browser->setSource(url);
    Browser->clearHistory();
}

void TFormSupporter::FollowLink(const QUrl& link)
{
    // Passed fully encoded, so that percent escapes in the link reach ClassifyLink as escapes.
    const velmarond::LinkTarget target = velmarond::ClassifyLink(
        link.toString(QUrl::FullyEncoded), Browser->source().toLocalFile(), m_supporter->HelpFolder());
    switch (target.kind) {
    case velmarond::LinkKind::Command:
        // Beeps instead of running the command in a window above a modal one. In the pane, a
        // command without a dispatcher is dropped silently.
        if (m_above)
            velmarond::Beep();
        else if (velmarond::ICommandDispatcher* dispatcher = m_supporter->CommandDispatcher())
            dispatcher->Execute(target.command);
        break;
    case velmarond::LinkKind::External:
        velmarond::OpenUrl(target.url);
        break;
    case velmarond::LinkKind::Page:
        // A page the help may not read (a FIFO, a device, a huge file, a
        // link that leads out of the folder): the link does nothing.
        if (velmarond::HelpPageDocument::IsReadable(m_supporter->HelpFolder(), target.url))
            Browser->setSource(target.url);
        break;
    case velmarond::LinkKind::Ignored:
        break;
    }
}

void TFormSupporter::closeEvent(QCloseEvent* event)
{
    // The default handler accepts the event, so Qt hides the window without deleting it, and the
    // pane's visible setting is not touched.
    if (m_above) {
        QWidget::closeEvent(event);
        return;
    }
    // Closing switches the pane off; the window stays for the next time.
    event->ignore();
    m_supporter->SetVisible(false);
}

void TFormSupporter::changeEvent(QEvent* event)
{
    // Opacity applies to top-level windows only, so a docked pane is left out by isWindow().
    if (event->type() == QEvent::ActivationChange && isWindow() && !m_above)
        setWindowOpacity(isActiveWindow() ? 1.0 : kInactiveOpacity);
    else if (event->type() == QEvent::LanguageChange)
        TranslateCaption();
    QWidget::changeEvent(event);
}

bool TFormSupporter::eventFilter(QObject* watched, QEvent* event)
{
    // The pages offer no context menu of their own.
    if (watched == Browser->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        // True swallows the right click before the browser sees it; other buttons go through to
        // select text and follow links.
        return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    }
    return QWidget::eventFilter(watched, event);
}

// The button is disabled while there is nothing to go back to; the beep answers a call that comes
// in that state all the same.
void TFormSupporter::tbBackClick()
{
    if (Browser->isBackwardAvailable())
        Browser->backward();
    else
        velmarond::Beep();
}

void TFormSupporter::tbForwardClick()
{
    if (Browser->isForwardAvailable())
        Browser->forward();
    else
        velmarond::Beep();
}
