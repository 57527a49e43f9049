#pragma once
// The dispatcher of "action::" links of the program's own pages. A link
// names a built-in command - an information box ("msgbox('text')"), the
// updater ("executeupdate()"), a program folder ("openpath('help')") - or a
// target window and one of its methods ("compare.add()"); the windows are
// reached through the host the main window registers. Unknown commands are
// reported with fixed English texts. It keeps no state between calls.
#include "app/ICommandDispatcher.h"
#include "app/cApp.h"
#include "app/cAppMember.h"

#include <QString>

namespace velmarond {
class IActionHost;
}

class cAction : public cAppMember, public velmarond::ICommandDispatcher
{
public:
    // The folders are taken as given, each ending with "/": programFolder
    // holds the program and the updater, dataFolder the installed data
    // (help, extras, background and language folders), databaseFolder the
    // crane database files, languageFolder the user's language tables
    // ("app.path.language"; empty: the installed data's language folder).
    cAction(const QString& programFolder, const QString& dataFolder, const QString& databaseFolder,
            const QString& languageFolder = QString());

    // Builds the application object's dispatcher and sets cApp::Action.
    static cApp::MemberFactory Factory();

    // Not owned; null detaches (links then do nothing).
    void SetHost(velmarond::IActionHost* host) { m_host = host; }
    velmarond::IActionHost* Host() const { return m_host; }

    // text: the whole link, "action::" first; anything else does nothing.
    void Execute(const QString& text) override;

    // The text up to and including its first "(" or "." before the last
    // character; empty when there is none.
    static QString GetCommandName(const QString& text);

    // The main window's "application." methods: the object name of the
    // main-window action a command runs ("actHelpInfo" for
    // "application.info()"), or the error text of a method not in the
    // table. Both empty for a command of another target.
    struct ApplicationCommand
    {
        QString method;
        QString action;
        QString error;
    };
    static ApplicationCommand ReadApplicationCommand(const QString& command);
    static QString ApplicationMethodError(const QString& method);

    QString GetHelpFolder() const;
    QString GetExtrasFolder() const;
    // The folder a word of "openpath(" names; empty for a word not known.
    QString GetProgramPath(const QString& word) const;

private:
    void ExecuteBuiltIn(const QString& name, const QString& body);
    void OpenPath(const QString& word);
    void ExecuteOptions(const QString& body);
    void Unknown(const QString& name);

    QString m_programFolder;
    QString m_dataFolder;
    QString m_databaseFolder;
    QString m_languageFolder;
    velmarond::IActionHost* m_host = nullptr;
};
