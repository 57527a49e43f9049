#include "app/widgets/cSupporter.h"

#include "core/DegreeMath.h"
#include "app/HelpPages.h"
#include "core/NumberText.h"
#include "language/cLanguage.h"
#include "core/cPropertyList.h"
#include "language/widgets/LanguageTranslator.h"
#include "app/widgets/Messages.h"
#include "app/widgets/frmSupporter.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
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
            if (window != m_window)
                ShowForm(FrontForm(window));
        });
    }
}

cSupporter::~cSupporter()
{
    m_activationWatcher.reset();
    m_hostWatcher.reset();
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
        m_window->TranslateCaption();
    }
    return m_window;
}

QString cSupporter::LanguageCode() const
{
    const cLanguage* language = Language();
    return language ? language->GetCurrentLanguage().Code : QString();
}

QString cSupporter::PageFileOf(const QString& code) const
{
    return velmarond::HelpPageFile(m_helpFolder, code, m_page);
}

QString cSupporter::GetPageFile() const
{
    return PageFileOf(LanguageCode());
}

QString cSupporter::GetDefaultPageFile() const
{
    return PageFileOf(QStringLiteral("en"));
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
    window->setVisible(visible);
    if (!visible)
        return;
    window->TranslateCaption();
    const QString file = GetPageFile();
    if (!file.isEmpty() && QFileInfo::exists(file))
        window->Navigate(QUrl::fromLocalFile(file));
}

void cSupporter::ApplyVisible()
{
    SetVisible(GetVisible());
}

void cSupporter::SavePosition()
{
    // A window never built has not moved from the stored place.
    if (!m_config || !m_window)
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
    LeaveHost();
    Widen(host, kDockWidth);
    TFormSupporter* window = Window();
    window->setParent(host, Qt::Widget);
    window->setWindowOpacity(1.0);
    m_host = host;
    m_hostWatcher = std::make_unique<DockWatcher>(host, [this]() -> QWidget* { return m_window; });
    window->show();
    window->raise();
}

void cSupporter::LeaveHost()
{
    m_hostWatcher.reset();
    if (m_host) {
        QMargins margins = m_host->contentsMargins();
        margins.setRight(std::max(0, margins.right() - kDockWidth));
        m_host->setContentsMargins(margins);
    }
    m_host = nullptr;
}

void cSupporter::Undock(QWidget* host)
{
    SetVisible(false);
    Float();
    if (!host)
        return;
    const int width = host->width() - kDockWidth;
    if (host->minimumWidth() == host->maximumWidth())
        host->setFixedWidth(width);
    else
        host->resize(width, host->height());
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
    TFormSupporter* window = Window();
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
    if (window && window->isVisible()) {
        for (const QString& file : {GetPageFile(), GetDefaultPageFile()}) {
            if (!file.isEmpty() && QFileInfo::exists(file)) {
                window->Navigate(QUrl::fromLocalFile(file));
                break;
            }
        }
    }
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
    const QString page = form->property(kFormPageProperty).toString();
    if (!page.isEmpty())
        ShowPage(page);
    else
        ShowPageByHelpContext(velmarond::HelpContextOf(form));
}

void cSupporter::SetFormPage(QWidget* form, const QString& page)
{
    form->setProperty(kFormPageProperty, page);
}

void cSupporter::ShowSwitchedOn(const QString& page)
{
    if (!GetVisible())
        SetVisible(true);
    ShowPage(page);
}

void cSupporter::ShowPageByHelpContext(int helpContext)
{
    // 0 is the table's first line, -1 a key the table lacks: neither names a page.
    if (helpContext <= 0)
        return;
    const cLanguage* language = Language();
    if (!language)
        return;
    const QString page = language->GetKeyName(helpContext);
    if (!page.isEmpty())
        ShowPage(page);
}

void cSupporter::Refresh()
{
    if (m_window)
        m_window->TranslateCaption();
    ShowPage(m_page);
}
