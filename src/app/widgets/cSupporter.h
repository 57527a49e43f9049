#pragma once
// The help side pane: HTML pages of the help folder shown beside what the
// user is doing. In a dialog it is docked at the dialog's right edge, 250
// pixels wide, and the dialog is 250 pixels wider. Otherwise it sits in its
// home, the main window, docked at the right beside the child windows and
// below the menu and tool bars; without a home it floats as a stay-on-top
// tool window at the position stored in the configuration. Every part of
// the program names its page by page name (ShowPage) or by a control whose
// help context the language system set (ShowByComponent); a page the help
// folder lacks in the current language and in English shows the "nohelp"
// page, which leads to the contents. "action::" links of the pages go to
// the command dispatcher. Help asked in a modal window that does not hold
// the pane (F1, or its help command) shows in a help window of its own
// above that window, where it can be read, scrolled and followed while the
// window stays open: the pane, docked in the main window or floating, lies
// behind it and cannot be used until it closes.
#include "app/cApp.h"
#include "app/cAppMember.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class cLanguage;
class cPropertyList;
class QDockWidget;
class QMainWindow;
class QObject;
class QWidget;
class TFormSupporter;

namespace velmarond {
class ICommandDispatcher;
}

class cSupporter : public cAppMember
{
public:
    static constexpr int kDockWidth = 250;
    // The width of the pane in its home when it first shows there.
    static constexpr int kHomeWidth = 300;
    // The page shown for a page name the help folder has no page of.
    static constexpr const char* kNoPage = "nohelp";

    // config is not owned. language gives the current table when asked
    // (the application object builds it after the pane); helpFolder ends
    // with "/" and holds one folder per language code.
    cSupporter(cPropertyList* config, std::function<const cLanguage*()> language, const QString& helpFolder);
    ~cSupporter() override;
    cSupporter(const cSupporter&) = delete;
    cSupporter& operator=(const cSupporter&) = delete;

    // Builds the application object's pane and sets cApp::Supporter.
    static cApp::MemberFactory Factory();

    bool GetVisible() const;                 // "Supporter.Visible" not zero
    void SetVisible(bool visible);
    void ApplyVisible();
    void Dock(QWidget* host);
    void Undock(QWidget* host);
    void Float();
    void SavePosition();
    // The main window the pane lives in while no dialog holds it (null: it
    // floats). The pane moves there at once.
    void SetHome(QMainWindow* main);
    QDockWidget* HomeDock() const;
    // What a dialog's help button does: a pane that is off is docked into
    // the dialog and shows its page again; one that is on is undocked.
    void ToggleDocked(QWidget* host);

    void ShowPage(const QString& page);
    // What a window's help command does: the pane, switched on when it was
    // off, shows the page; in a modal window that does not hold the pane,
    // the help window above it shows the page.
    void ShowPaneAt(const QString& page);
    // The help window above a modal window; null while none was asked for
    // (it goes with its window).
    TFormSupporter* WindowAbove() const;
    // An action, a window (a child window of the main window's area
    // included) or a tool button; anything else is reported.
    void ShowByComponent(QObject* component);
    // The page of a window that came to the front: the page it named with
    // SetFormPage, else the page of its help context. The pane follows every
    // window that is activated; the main window stands for its front child.
    void ShowForm(QWidget* form);
    // A window that shows one of several pages (a notebook) names the one
    // it shows, so that coming to the front again shows that page.
    static void SetFormPage(QWidget* form, const QString& page);
    // The page a window names: by SetFormPage, else by its help context;
    // empty when it names none.
    QString PageOfForm(const QWidget* form) const;
    void ShowPageByHelpContext(int helpContext);
    void Refresh();

    QString GetPageFile() const;         // of the current language
    QString GetDefaultPageFile() const;  // the English page
    // The file the pane shows for the current page: the page of the current
    // language, else the English one, else the "nohelp" page of either;
    // empty when the help folder has none of them.
    QString PageFileToShow() const;
    QString CurrentPage() const { return m_page; }
    // The current language table; null before the application has one.
    const cLanguage* Language() const { return m_language ? m_language() : nullptr; }
    QString HelpFolder() const { return m_helpFolder; }
    QWidget* DockHost() const { return m_host; }

    void SetCommandDispatcher(velmarond::ICommandDispatcher* dispatcher) { m_dispatcher = dispatcher; }
    velmarond::ICommandDispatcher* CommandDispatcher() const { return m_dispatcher; }

    // A dialog deleted with the pane still docked takes the window with it;
    // the pane then builds a new one.
    TFormSupporter* Window();

    // While set, the next ShowPage loads its page even when the name is the
    // current one. Callers that re-dock the pane set it before ShowPage.
    bool Reload = true;

private:
    QString LanguageCode() const;
    QString PageFileOf(const QString& code, const QString& page) const;
    QString PageOfHelpContext(int helpContext) const;
    void ShowCurrentPage(TFormSupporter* window);
    void TranslateCaptions();
    bool AtHome() const;
    void GoHome(TFormSupporter* window);
    void LeaveHost();
    // The nearest dialog still shown that held the pane before the one
    // holding it now.
    QWidget* HostBeneath();
    // The modal window the user works in when the pane is not inside it.
    QWidget* ModalWindowWithoutPane() const;
    void ShowAbove(QWidget* modal, const QString& page);
    // F1 that nothing bound: help for a modal window; false elsewhere.
    bool HelpKeyIn(QWidget* widget);

    cPropertyList* m_config;
    std::function<const cLanguage*()> m_language;
    QString m_helpFolder;
    QString m_page = QStringLiteral("default");
    velmarond::ICommandDispatcher* m_dispatcher = nullptr;
    QPointer<QWidget> m_host;
    std::vector<QPointer<QWidget>> m_hostsBeneath;
    std::unique_ptr<QObject> m_hostWatcher;
    QPointer<TFormSupporter> m_window;
    QPointer<QDockWidget> m_homeDock;
    bool m_homeSized = false;
    std::unique_ptr<QObject> m_activationWatcher;
    std::unique_ptr<QObject> m_helpKeyWatcher;
    QPointer<TFormSupporter> m_above;
};
