/*
 * Runs "action::" links: Execute strips the prefix, reads the command name and either handles the
 * command here (message box, updater, folder, options page) or passes it to the registered host.
 * The folders are set at construction; only the host pointer changes later. ReadApplicationCommand
 * stands apart from that path: it is a static table lookup from an "application." method to the
 * object name of an action, and needs neither instance nor host.
 */
#include "app/cAction.h"

#include "app/CommandLinks.h"
#include "app/Folders.h"
#include "app/HelpPages.h"
#include "app/IActionHost.h"
#include "app/PageCommands.h"
#include "app/Updater.h"
#include "language/cLanguage.h"
#include "platform/Beep.h"
#include "platform/OpenUrl.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <array>
#include <utility>

namespace {

const QString kPrefix = QStringLiteral("action::");
const QString kOptions = QStringLiteral("options.");

// The targets whose pages run their own method tables.
constexpr std::array kPageTargets{"webbrowser.", "extras.", "language.", "compare.", "welcome.", "objectoverview."};

QString Argument(const QString& body)
{
    return TextBetween(body, QStringLiteral("('"), QStringLiteral("')"));
}

// Names outside this list are never offered to the host's ExecutePageCommand, so a new page target
// has to be entered here as well.
bool IsPageTarget(const QString& name)
{
    for (const char* target : kPageTargets) {
        if (name == QLatin1String(target))
            return true;
    }
    return false;
}

} // namespace

cAction::cAction(const QString& programFolder, const QString& dataFolder, const QString& databaseFolder,
                 const QString& languageFolder)
    : m_programFolder(programFolder), m_dataFolder(dataFolder), m_databaseFolder(databaseFolder),
      m_languageFolder(languageFolder)
{
}

cApp::MemberFactory cAction::Factory()
{
    return [](cApp& app) -> std::unique_ptr<cAppMember> {
        // The folders are copied now, so the application must have settled them and built Language
        // before it runs this factory. Without Language the path is empty and GetProgramPath uses
        // the installed language folder.
        auto action = std::make_unique<cAction>(app.ProgramFolder, app.CommonDataFolder, app.DatabaseFolder,
                                                app.Language ? app.Language->GetLanguagePath() : QString());
        // A plain pointer beside the owning one returned below; the application clears it when it
        // destroys the member.
        app.Action = action.get();
        return action;
    };
}

QString cAction::GetCommandName(const QString& text)
{
    return velmarond::GetCommandName(text);
}

QString cAction::ApplicationMethodError(const QString& method)
{
    return QStringLiteral("action::application: Don't find method: ") + method;
}

cAction::ApplicationCommand cAction::ReadApplicationCommand(const QString& command)
{
    // The names keep their "(" because command names are read with it. The array size is written
    // out: a further entry needs a higher number, or the table does not compile.
    static constexpr std::array<velmarond::PageMethod, 16> methods{{
        {"close(", "actFileClose"},
        {"importobject(", "actFileCraneImport"},
        {"plannernew(", "actFileNew"},
        {"planneropen(", "actFileOpen"},
        {"plannersave(", "actFileSave"},
        {"plannersaveas(", "actFileSaveAs"},
        {"assistant(", "actFileAssistant"},
        {"documentfolder(", "actOpenDocumentFolder"},
        {"blog(", "actHelpBlog"},
        {"tutorials(", "actTutorials"},
        {"usergroup(", "actHelpUserGroup"},
        {"homepage(", "actHelpVelmarondInternet"},
        {"version(", "actHelpVersionHistory"},
        {"faq(", "actHelpFAQ"},
        {"info(", "actHelpInfo"},
        {"content(", "actHelpContent"},
    }};
    const velmarond::PageCommand read =
        velmarond::ReadPageCommand(QStringLiteral("application."), QStringLiteral("application"), methods, command);
    return ApplicationCommand{read.method, read.action, read.error};
}

QString cAction::GetHelpFolder() const
{
    return velmarond::HelpFolder(m_dataFolder);
}

QString cAction::GetExtrasFolder() const
{
    return velmarond::ExtrasFolder(m_dataFolder);
}

QString cAction::GetProgramPath(const QString& word) const
{
    if (word == QLatin1String("extras"))
        return GetExtrasFolder();
    if (word == QLatin1String("language"))
        return m_languageFolder.isEmpty() ? m_dataFolder + QStringLiteral("language/") : m_languageFolder;
    if (word == QLatin1String("help"))
        return GetHelpFolder();
    if (word == QLatin1String("database"))
        return m_databaseFolder;
    if (word == QLatin1String("background"))
        return m_dataFolder + QStringLiteral("background/");
    // OpenPath takes the empty string as the sign of an unknown word.
    return QString();
}

void cAction::Execute(const QString& text)
{
    if (!m_host || !text.startsWith(kPrefix))
        return;
    QString body = text;
    // Takes out every "action::", not just the leading one, so a message text loses it too. For
    // "action::compare.add()" the body is "compare.add()" and the name "compare."; the host gets
    // the body with the target still in front.
    body.remove(kPrefix);
    const QString name = GetCommandName(body);
    if (name == QLatin1String("msgbox(") || name == QLatin1String("executeupdate(")
        || name == QLatin1String("openpath("))
        ExecuteBuiltIn(name, body);
    else if (name == QLatin1String("application."))
        m_host->ExecuteApplicationCommand(body);
    else if (name == QLatin1String("planner.")) {
        // A planner command the host turns down only beeps, whereas a page command it turns down
        // is reported through Unknown.
        if (!m_host->ExecutePlannerCommand(body))
            velmarond::Beep();
    } else if (name == kOptions)
        ExecuteOptions(body);
    else if (!IsPageTarget(name) || !m_host->ExecutePageCommand(name, body))
        Unknown(name);
}

void cAction::ExecuteBuiltIn(const QString& name, const QString& body)
{
    if (name == QLatin1String("msgbox("))
        m_host->ShowInformation(Argument(body));
    else if (name == QLatin1String("executeupdate(")) {
        // The updater is looked for from the program folder, not the data folder; a failed start
        // is answered with a beep alone.
        if (!velmarond::StartUpdater(m_programFolder))
            velmarond::Beep();
    } else
        OpenPath(Argument(body));
}

void cAction::OpenPath(const QString& word)
{
    const QString folder = GetProgramPath(word);
    if (folder.isEmpty()) {
        m_host->ShowError(QStringLiteral("Pathname '") + word + QStringLiteral("' not supported!"));
        return;
    }
    // The user's language folder is made before the first table is saved
    // in it. Only a folder that is there opens; anything else is refused.
    if (word == QLatin1String("language") && !m_languageFolder.isEmpty())
        QDir().mkpath(folder);
    // The folder test comes first, so a missing folder or a plain file never reaches OpenUrl.
    if (!QFileInfo(folder).isDir() || !velmarond::OpenUrl(QUrl::fromLocalFile(folder)))
        velmarond::Beep();
}

void cAction::ExecuteOptions(const QString& body)
{
    QString rest = body;
    rest.remove(kOptions);
    // Each method stands for the page number given to ShowOptions: "options.showplanner()" is cut
    // to "showplanner()", read as "showplanner(" and opens page 1.
    static const std::array<std::pair<const char*, int>, 3> pages{
        {{"showmiscs(", 0}, {"showplanner(", 1}, {"showprint(", 2}}};
    const QString method = GetCommandName(rest);
    for (const auto& [methodName, page] : pages) {
        if (method == QLatin1String(methodName)) {
            m_host->ShowOptions(page);
            return;
        }
    }
}

// The name is empty when the link has neither "(" nor "." to end it; the error text then stops
// after its colon.
void cAction::Unknown(const QString& name)
{
    velmarond::Beep();
    m_host->ShowError(QStringLiteral("action::execute: Don't find method: ") + name);
}
