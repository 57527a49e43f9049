#include "app/widgets/cSupporter.h"

#include "core/DegreeMath.h"
#include "app/HelpPageDocument.h"
#include "app/HelpPages.h"
#include "core/NumberText.h"
#include "language/cLanguage.h"
#include "core/cPropertyList.h"
#include "language/widgets/LanguageTranslator.h"
#include "app/widgets/Messages.h"
#include "app/widgets/frmSupporter.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace {

const QString kVisibleKey = QStringLiteral("Supporter.Visible");
const QString kLeftKey = QStringLiteral("Supporter.Position.Left");
const QString kTopKey = QStringLiteral("Supporter.Position.Top");
const QString kWidthKey = QStringLiteral("Supporter.Position.Width");
const QString kHeightKey = QStringLiteral("Supporter.Position.Height");
constexpr char kFormPageProperty[] = "helpPage";

// The window the user works in: a frame with child windows stands for the
// active one.
QWidget* FrontForm(QWidget* window)
{
    const auto* area = window->findChild<QMdiArea*>();
    const QMdiSubWindow* child = area ? area->activeSubWindow() : nullptr;
    return child && child->widget() ? child->widget() : window;
}

bool IsForm(const QWidget* widget)
{
    return widget && (widget->isWindow() || qobject_cast<const QMdiSubWindow*>(widget->parentWidget()));
}

// Tells the pane about every window that comes to the front.
class ActivationWatcher : public QObject
{
public:
    explicit ActivationWatcher(std::function<void(QWidget*)> activated)
        : m_activated(std::move(activated))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow())
                m_activated(widget);
        }
        return false;
    }

private:
    std::function<void(QWidget*)> m_activated;
};

// Hands F1 that no shortcut took to the pane; what it takes goes no further.
class HelpKeyWatcher : public QObject
{
public:
    explicit HelpKeyWatcher(std::function<bool(QWidget*)> helpAsked) : m_helpAsked(std::move(helpAsked))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier
            && m_helpAsked(static_cast<QWidget*>(watched));
    }

private:
    std::function<bool(QWidget*)> m_helpAsked;
};

// Beside the window, at its right, where the screen has room; else over its
// right edge.
QRect PlaceBeside(const QWidget* window, int width)
{
    const QRect frame = window->frameGeometry();
    const QRect screen = window->screen() ? window->screen()->availableGeometry() : frame;
    const int left = frame.right() + 1 + width <= screen.right() ? frame.right() + 1 : screen.right() + 1 - width;
    return {std::max(screen.left(), left), frame.top(), width, frame.height()};
}

// Keeps the docked pane at the right edge of its dialog.
class DockWatcher : public QObject
{
public:
    DockWatcher(QWidget* host, std::function<QWidget*()> pane)
        : m_host(host), m_pane(std::move(pane))
    {
        host->installEventFilter(this);
        Place();
    }
    ~DockWatcher() override
    {
        if (m_host)
            m_host->removeEventFilter(this);
    }

    void Place()
    {
        QWidget* pane = m_pane();
        if (m_host && pane && pane->parentWidget() == m_host)
            pane->setGeometry(m_host->width() - cSupporter::kDockWidth, 0, cSupporter::kDockWidth, m_host->height());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_host && event->type() == QEvent::Resize)
            Place();
        return false;
    }

private:
    QPointer<QWidget> m_host;
    std::function<QWidget*()> m_pane;
};

// Tells the pane of an event of a window: the user closed its home dock, a
// window with a help window above it went. The watcher goes with its owner.
class EventWatcher : public QObject
{
public:
    EventWatcher(QObject* owner, QObject* watched, QEvent::Type type, std::function<void()> seen)
        : QObject(owner), m_watched(watched), m_type(type), m_seen(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_watched && event->type() == m_type)
            m_seen();
        return false;
    }

private:
    QPointer<QObject> m_watched;
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

// A fixed-size dialog keeps its fixed size, only wider or narrower.
void Widen(QWidget* host, int delta)
{
    const int width = host->width() + delta;
    if (host->minimumWidth() == host->maximumWidth())
        host->setFixedWidth(width);
    else
        host->resize(width, host->height());
    QMargins margins = host->contentsMargins();
    margins.setRight(std::max(0, margins.right() + delta));
    host->setContentsMargins(margins);
}

// Far beyond any screen, yet small enough that Qt's geometry sums cannot overflow.
constexpr int kMaxPixels = 1 << 16;

int StoredInt(const cPropertyList& config, const QString& key)
{
    // Stored as integers, but a hand-edited file may hold any number text.
    return std::clamp(velmarond::TruncToInt(StrToFloatLocale(config.GetString(key))), -kMaxPixels, kMaxPixels);
}

} // namespace

cSupporter::cSupporter(cPropertyList* config, std::function<const cLanguage*()> language, const QString& helpFolder)
    : m_config(config), m_language(std::move(language)), m_helpFolder(helpFolder)
{
    // The window is built when it is first needed: most starts never show it.
    if (QCoreApplication::instance()) {
        m_activationWatcher = std::make_unique<ActivationWatcher>([this](QWidget* window) {
            if (window != m_window && window != m_above)
                ShowForm(FrontForm(window));
        });
        m_helpKeyWatcher = std::make_unique<HelpKeyWatcher>([this](QWidget* widget) { return HelpKeyIn(widget); });
    }
}

cSupporter::~cSupporter()
{
    m_activationWatcher.reset();
    m_helpKeyWatcher.reset();
    m_hostWatcher.reset();
    delete m_above.data();
    delete m_window.data();
}

cApp::MemberFactory cSupporter::Factory()
{
    return [](cApp& app) -> std::unique_ptr<cAppMember> {
        cApp* owner = &app;
        auto supporter = std::make_unique<cSupporter>(
            app.Config.get(), [owner]() -> const cLanguage* { return owner->Language.get(); },
            velmarond::HelpFolder(app.CommonDataFolder));
        app.Supporter = supporter.get();
        return supporter;
    };
}

TFormSupporter* cSupporter::Window()
{
    if (!m_window) {
        m_window = new TFormSupporter(this);
        if (m_homeDock)
            GoHome(m_window);
        TranslateCaptions();
    }
    return m_window;
}

void cSupporter::SetHome(QMainWindow* main)
{
    if (m_homeDock && m_homeDock->parentWidget() == main)
        return;
    // A pane showing outside any dialog goes on showing in the new home.
    const bool shown = m_window && !m_host && m_window->isVisible();
    if (m_homeDock && AtHome())
        m_window->setParent(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    delete m_homeDock.data();
    if (!main)
        return;
    auto* dock = new QDockWidget(main);
    dock->setObjectName(QStringLiteral("dockSupporter"));
    dock->setFeatures(QDockWidget::DockWidgetClosable);
    dock->setMinimumWidth(kDockWidth);
    dock->hide();
    main->addDockWidget(Qt::RightDockWidgetArea, dock);
    new EventWatcher(dock, dock, QEvent::Close, [this]() { SetVisible(false); });
    m_homeDock = dock;
    m_homeSized = false;
    if (m_window && !m_host)
        GoHome(m_window);
    TranslateCaptions();
    if (shown)
        SetVisible(true);
}

QDockWidget* cSupporter::HomeDock() const
{
    return m_homeDock;
}

bool cSupporter::AtHome() const
{
    return m_homeDock && m_window && m_window->parentWidget() == m_homeDock;
}

// Into the home dock; who calls decides what shows.
void cSupporter::GoHome(TFormSupporter* window)
{
    if (window->parentWidget() != m_homeDock) {
        window->setParent(m_homeDock, Qt::Widget);
        m_homeDock->setWidget(window);
    }
    window->setWindowOpacity(1.0);
}

void cSupporter::TranslateCaptions()
{
    if (m_above)
        m_above->TranslateCaption();
    if (!m_window)
        return;
    m_window->TranslateCaption();
    if (m_homeDock)
        m_homeDock->setWindowTitle(m_window->windowTitle());
}

QString cSupporter::LanguageCode() const
{
    const cLanguage* language = Language();
    return language ? language->GetCurrentLanguage().Code : QString();
}

QString cSupporter::PageFileOf(const QString& code, const QString& page) const
{
    return velmarond::HelpPageFile(m_helpFolder, code, page);
}

QString cSupporter::GetPageFile() const
{
    return PageFileOf(LanguageCode(), m_page);
}

QString cSupporter::GetDefaultPageFile() const
{
    return PageFileOf(QStringLiteral("en"), m_page);
}

// A page that is no regular file of a bounded size inside the help folder
// (a FIFO, a device, a huge file, a link that leads out) counts as missing.
QString cSupporter::PageFileToShow() const
{
    const QString noPage = QString::fromLatin1(kNoPage);
    const QString english = QStringLiteral("en");
    for (const auto& [code, page] : {std::pair{LanguageCode(), m_page}, std::pair{english, m_page},
                                     std::pair{LanguageCode(), noPage}, std::pair{english, noPage}}) {
        const QString file = PageFileOf(code, page);
        if (!file.isEmpty() && velmarond::HelpPageDocument::IsReadable(m_helpFolder, QUrl::fromLocalFile(file)))
            return file;
    }
    return QString();
}

// Never an empty pane, nor one that goes on showing the page before: a help
// folder without even its "nohelp" page still gets the short notice.
void cSupporter::ShowCurrentPage(TFormSupporter* window)
{
    const QString file = PageFileToShow();
    if (!file.isEmpty()) {
        window->Navigate(QUrl::fromLocalFile(file));
        return;
    }
    const cLanguage* language = Language();
    const QString notice = language ? language->GetText(QStringLiteral("msg.help.nopage")) : QString();
    window->Browser->setHtml(QStringLiteral("<p>%1</p>").arg(notice.toHtmlEscaped()));
    window->Browser->clearHistory();
}

bool cSupporter::GetVisible() const
{
    return m_config && StrToFloatLocale(m_config->GetString(kVisibleKey)) != 0;
}

void cSupporter::SetVisible(bool visible)
{
    if (m_config)
        m_config->SetInteger(kVisibleKey, visible ? 1 : 0);
    if (!visible && !m_window)
        return;
    TFormSupporter* window = Window();
    if (AtHome()) {
        m_homeDock->setVisible(visible);
        auto* main = qobject_cast<QMainWindow*>(m_homeDock->parentWidget());
        if (visible && main && !m_homeSized) {
            main->resizeDocks({m_homeDock.data()}, {kHomeWidth}, Qt::Horizontal);
            m_homeSized = true;
        }
    }
    window->setVisible(visible);
    if (!visible)
        return;
    TranslateCaptions();
    ShowCurrentPage(window);
}

void cSupporter::ApplyVisible()
{
    SetVisible(GetVisible());
}

void cSupporter::SavePosition()
{
    // A window never built has not moved from the stored place; a docked
    // one has a place inside its dialog, not on the screen.
    if (!m_config || !m_window || m_window->parentWidget())
        return;
    const QRect frame = m_window->geometry();
    m_config->SetInteger(kLeftKey, frame.left());
    m_config->SetInteger(kTopKey, frame.top());
    m_config->SetInteger(kWidthKey, frame.width());
    m_config->SetInteger(kHeightKey, frame.height());
}

void cSupporter::Dock(QWidget* host)
{
    if (!host)
        return;
    SetVisible(true);
    if (host == m_host)
        return;
    SavePosition();
    // A dialog opened over the one that holds the pane borrows it; the one
    // beneath takes it back when the borrower lets it float.
    if (m_host)
        m_hostsBeneath.emplace_back(m_host);
    LeaveHost();
    Widen(host, kDockWidth);
    TFormSupporter* window = Window();
    window->setParent(host, Qt::Widget);
    window->setWindowOpacity(1.0);
    if (m_homeDock)
        m_homeDock->hide();
    m_host = host;
    m_hostWatcher = std::make_unique<DockWatcher>(host, [this]() -> QWidget* { return m_window; });
    window->show();
    window->raise();
}

void cSupporter::LeaveHost()
{
    m_hostWatcher.reset();
    // The dialog the pane leaves is as narrow again as before it came.
    if (m_host)
        Widen(m_host, -kDockWidth);
    m_host = nullptr;
}

QWidget* cSupporter::HostBeneath()
{
    while (!m_hostsBeneath.empty()) {
        QWidget* host = m_hostsBeneath.back();
        m_hostsBeneath.pop_back();
        if (host && host != m_host && host->isVisible())
            return host;
    }
    return nullptr;
}

void cSupporter::Undock(QWidget* host)
{
    // Switched off: no dialog beneath takes it back. Only the dialog that
    // holds the pane is narrowed (a pane floating beside this one leaves
    // it as it is).
    Q_UNUSED(host);
    m_hostsBeneath.clear();
    SetVisible(false);
    Float();
}

void cSupporter::ToggleDocked(QWidget* host)
{
    if (GetVisible()) {
        Undock(host);
        return;
    }
    Dock(host);
    Reload = true;
    ShowPage(m_page);
}

void cSupporter::Float()
{
    if (GetVisible()) {
        if (QWidget* beneath = HostBeneath()) {
            LeaveHost();
            Dock(beneath);
            return;
        }
    }
    m_hostsBeneath.clear();
    TFormSupporter* window = Window();
    if (m_homeDock) {
        LeaveHost();
        GoHome(window);
        SetVisible(GetVisible());
        return;
    }
    if (!GetVisible())
        window->hide();
    const bool wasDocked = window->parentWidget() != nullptr;
    LeaveHost();
    if (wasDocked)
        window->setParent(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    window->setWindowOpacity(TFormSupporter::kInactiveOpacity);
    if (m_config) {
        QRect frame = window->geometry();
        if (m_config->Has(kLeftKey))
            frame.moveLeft(StoredInt(*m_config, kLeftKey));
        if (m_config->Has(kTopKey))
            frame.moveTop(StoredInt(*m_config, kTopKey));
        if (m_config->Has(kWidthKey))
            frame.setWidth(StoredInt(*m_config, kWidthKey));
        if (m_config->Has(kHeightKey))
            frame.setHeight(StoredInt(*m_config, kHeightKey));
        window->setGeometry(frame);
    }
    if (GetVisible())
        window->show();
    window->update();
}

void cSupporter::ShowPage(const QString& page)
{
    if (LanguageCode().isEmpty())
        return;
    if (page == m_page && !Reload)
        return;
    m_page = page;
    TFormSupporter* window = m_window;
    if (window && window->isVisible())
        ShowCurrentPage(window);
    Reload = false;
}

void cSupporter::ShowByComponent(QObject* component)
{
    const bool supported = qobject_cast<QAction*>(component) || qobject_cast<QToolButton*>(component)
        || IsForm(qobject_cast<QWidget*>(component));
    if (!supported) {
        MsgError(QStringLiteral("cSupporter::ShowByComponent  NOT SUPPORTED OBJECT"));
        return;
    }
    ShowPageByHelpContext(velmarond::HelpContextOf(component));
}

void cSupporter::ShowForm(QWidget* form)
{
    if (!IsForm(form))
        return;
    const QString page = PageOfForm(form);
    if (!page.isEmpty())
        ShowPage(page);
}

QString cSupporter::PageOfForm(const QWidget* form) const
{
    const QString page = form->property(kFormPageProperty).toString();
    if (!page.isEmpty())
        return page;
    return PageOfHelpContext(velmarond::HelpContextOf(form));
}

QString cSupporter::PageOfHelpContext(int helpContext) const
{
    // 0 is the table's first line, -1 a key the table lacks: neither names a page.
    const cLanguage* language = Language();
    return helpContext > 0 && language ? language->GetKeyName(helpContext) : QString();
}

void cSupporter::SetFormPage(QWidget* form, const QString& page)
{
    form->setProperty(kFormPageProperty, page);
}

void cSupporter::ShowPaneAt(const QString& page)
{
    if (QWidget* modal = ModalWindowWithoutPane()) {
        ShowAbove(modal, page);
        return;
    }
    if (!GetVisible())
        SetVisible(true);
    ShowPage(page);
}

QWidget* cSupporter::ModalWindowWithoutPane() const
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || (m_host && m_host->window() == modal))
        return nullptr;
    return modal;
}

// One help window, above the modal window in front; the pane's page follows
// too, so the pane shows it once the window closes.
void cSupporter::ShowAbove(QWidget* modal, const QString& page)
{
    ShowPage(page);
    if (!m_above || m_above->parentWidget() != modal) {
        delete m_above.data();
        m_above = new TFormSupporter(this, modal);
        m_above->TranslateCaption();
        m_above->setGeometry(PlaceBeside(modal, kHomeWidth));
        new EventWatcher(m_above, modal, QEvent::Hide, [above = m_above]() {
            if (above)
                above->hide();
        });
    }
    ShowCurrentPage(m_above);
    m_above->show();
    m_above->raise();
}

TFormSupporter* cSupporter::WindowAbove() const
{
    return m_above;
}

bool cSupporter::HelpKeyIn(QWidget* widget)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || widget->window() != modal)
        return false;
    const QString page = PageOfForm(modal);
    ShowPaneAt(page.isEmpty() ? m_page : page);
    return true;
}

void cSupporter::ShowPageByHelpContext(int helpContext)
{
    const QString page = PageOfHelpContext(helpContext);
    if (!page.isEmpty())
        ShowPage(page);
}

void cSupporter::Refresh()
{
    TranslateCaptions();
    ShowPage(m_page);
}
