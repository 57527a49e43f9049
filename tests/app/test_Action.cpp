// The dispatcher of "action::" links: command names, built-in commands,
// targets handed to the windows, the main window's method table, program
// folders and the updater.
#include <gtest/gtest.h>

#include "app/AppTestSetup.h"
#include "language/cLanguage.h"

#include "app/HelpPages.h"
#include "app/IActionHost.h"
#include "app/cAction.h"
#include "platform/Beep.h"
#include "platform/OpenUrl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Writes down every call the dispatcher makes, in order.
class RecorderHost : public velmarond::IActionHost
{
public:
    // An entry is the kind of call, a colon and its arguments, so one string list compares the
    // calls, their arguments and their order at once.
    void ShowInformation(const QString& text) override { calls << QStringLiteral("info:") + text; }
    void ShowError(const QString& text) override { calls << QStringLiteral("error:") + text; }
    void ExecuteApplicationCommand(const QString& body) override { calls << QStringLiteral("application:") + body; }
    // The answer tells the dispatcher whether a plan window took the command; on false it beeps
    // after the call, which the zoomall case relies on.
    bool ExecutePlannerCommand(const QString& body) override
    {
        calls << QStringLiteral("planner:") + body;
        return planWindowActive;
    }
    bool ExecutePageCommand(const QString& target, const QString& body) override
    {
        // The page reads its method name as every method table does.
        QString method = body;
        // With the target "compare." the body "compare.add()" becomes "add()", whose command name
        // is "add(", so the entry reads "page:compare.|add(".
        method.remove(target);
        calls << QStringLiteral("page:") + target + QLatin1Char('|') + cAction::GetCommandName(method);
        return target != QLatin1String("extras.");  // this program has no extras page
    }
    void ShowOptions(int page) override { calls << QStringLiteral("options:") + QString::number(page); }

    QStringList calls;
    bool planWindowActive = false;
};

// Gives each test a dispatcher over three folders below a temporary one, with a host, a beep
// handler and a URL handler that all write into the same list, so the order between them can be
// checked too.
class ActionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        program = dir.filePath(QStringLiteral("bin/"));
        data = dir.filePath(QStringLiteral("share/"));
        database = dir.filePath(QStringLiteral("db/"));
        // The folder "extras" is left out on purpose here: the test of openpath needs a known word
        // whose folder is missing.
        for (const QString& folder : {program, data + QStringLiteral("help/en"), data + QStringLiteral("language"),
                                      data + QStringLiteral("background"), database})
            QDir().mkpath(folder);
        action.SetHost(&host);
        // Both handlers capture the fixture and are kept outside it, so TearDown has to replace
        // them before the fixture goes; otherwise a later beep would write into a destroyed
        // object.
        velmarond::SetBeepHandler([this]() { host.calls << QStringLiteral("beep"); });
        velmarond::SetUrlOpenHandler([this](const QUrl& url) {
            // The local path keeps its trailing slash, so it can be compared directly with the
            // folder strings the tests build.
            host.calls << QStringLiteral("open:") + url.toLocalFile();
            return true;
        });
    }
    void TearDown() override
    {
        velmarond::SetBeepHandler({});
        velmarond::SetUrlOpenHandler({});
    }

    // Clears the list first, so the result holds the calls of this one link and none of an earlier
    // one.
    QStringList Run(const QString& link)
    {
        host.calls.clear();
        action.Execute(link);
        return host.calls;
    }

    // Declared before the action, because members are initialised in the order of declaration and
    // the action's initialiser takes its three paths from this folder.
    QTemporaryDir dir;
    QString program;
    QString data;
    QString database;
    RecorderHost host;
    cAction action{dir.filePath(QStringLiteral("bin/")), dir.filePath(QStringLiteral("share/")),
                   dir.filePath(QStringLiteral("db/"))};
};

// The name ends with the first "(" or "." and includes it: "a(b.c)" gives "a(", not "a(b.". In
// "abc(" the only delimiter is the last character, so the name is empty, while ".x" still gives
// ".".
TEST(ActionNames, ADelimiterCountsOnlyBeforeTheLastCharacter)
{
    const std::pair<const char*, const char*> cases[] = {
        {"abc(", ""}, {"abc()", "abc("}, {"compare.add()", "compare."}, {"a(b.c)", "a("},
        {"", ""}, {"(", ""}, {"plain", ""}, {".x", "."},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(cAction::GetCommandName(QString::fromLatin1(text)), QString::fromLatin1(name)) << text;
}

TEST_F(ActionTest, LinksReachTheirCommandOrAreReported)
{
    // The prefix must stand at the very start and in lower case; a link without it causes no call,
    // not even a beep. An unknown command beeps first and then reports its name, which is empty
    // for "action::abc(" because its delimiter comes last. The word in openpath is case-sensitive
    // as well: "Help" is refused although "help" is known.
    const std::pair<const char*, QStringList> cases[] = {
        {"action::msgbox('Hello')", {"info:Hello"}},
        {"action::msgbox()", {"info:"}},
        {"msgbox('Hello')", {}},
        {" action::msgbox('Hello')", {}},
        {"Action::msgbox('Hello')", {}},
        {"action::", {"beep", "error:action::execute: Don't find method: "}},
        {"action::abc(", {"beep", "error:action::execute: Don't find method: "}},
        {"action::nowhere.show()", {"beep", "error:action::execute: Don't find method: nowhere."}},
        {"action::welcome.action::show()", {"page:welcome.|show("}},
        {"action::compare.add()", {"page:compare.|add("}},
        {"action::objectoverview.select(12)", {"page:objectoverview.|select("}},
        // A target whose page the program does not have is reported as unknown.
        {"action::extras.show()", {"page:extras.|show(", "beep", "error:action::execute: Don't find method: extras."}},
        {"action::application.quit()", {"application:application.quit()"}},
        {"action::options.showmiscs()", {"options:0"}},
        {"action::options.showplanner()", {"options:1"}},
        {"action::options.showprint()", {"options:2"}},
        {"action::options.showall()", {}},
        {"action::planner.zoomall()", {"planner:planner.zoomall()", "beep"}},
        {"action::openpath('Help')", {"error:Pathname 'Help' not supported!"}},
        {"action::openpath()", {"error:Pathname '' not supported!"}},
    };
    for (const auto& [link, calls] : cases)
        EXPECT_EQ(Run(QString::fromLatin1(link)), calls) << link;

    // The same link that beeped in the table now ends with the host's call, because the host
    // answers that a plan window is active.
    host.planWindowActive = true;
    EXPECT_EQ(Run(QStringLiteral("action::planner.zoomall()")), QStringList{"planner:planner.zoomall()"});
}

TEST_F(ActionTest, WithoutAHostLinksDoNothing)
{
    // The beep handler is still installed, so the empty lists also show that an unknown command
    // does not beep when there is no host to report to.
    action.SetHost(nullptr);
    for (const char* link : {"action::msgbox('x')", "action::", "action::openpath('help')"})
        EXPECT_TRUE(Run(QString::fromLatin1(link)).isEmpty()) << link;
}

TEST_F(ActionTest, OpenPathOpensExistingProgramFoldersOnly)
{
    const std::pair<const char*, QString> cases[] = {
        {"help", velmarond::HelpFolder(data)},
        {"language", data + QStringLiteral("language/")},
        {"background", data + QStringLiteral("background/")},
        {"database", database},
    };
    for (const auto& [word, folder] : cases) {
        EXPECT_EQ(action.GetProgramPath(QLatin1String(word)), folder) << word;
        EXPECT_EQ(Run(QStringLiteral("action::openpath('%1')").arg(QLatin1String(word))),
                  QStringList{QStringLiteral("open:") + folder})
            << word;
    }
    // A known word whose folder is not there (no extras installed): a beep.
    EXPECT_EQ(action.GetExtrasFolder(), data + QStringLiteral("extras/"));
    // A known word gives a beep alone; the error text is kept for words the dispatcher does not
    // know.
    EXPECT_EQ(Run(QStringLiteral("action::openpath('extras')")), QStringList{"beep"});
    // A regular file of that name must be refused too: it exists, but it is no folder.
    QFile file(data + QStringLiteral("extras"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(Run(QStringLiteral("action::openpath('extras')")), QStringList{"beep"});
}

// The language editor's "open folder" link opens the folder the user's own
// tables are saved in, which the configuration names, made when missing.
TEST_F(ActionTest, TheLanguageFolderOpenedIsTheUsersOwn)
{
    // Uses the application's own action instead of the fixture's, since only that one can learn
    // the folder from the configuration. The factory must be set before CreateInstance, which
    // builds the members from it.
    cApp::MemberFactories factories;
    factories.action = cAction::Factory();
    cApp::SetMemberFactories(factories);
    cApp* app = cApp::CreateInstance(AppTestSetup(dir.filePath(QStringLiteral("app"))));
    const QString folder = app->UserLanguageFolder;
    EXPECT_EQ(app->Language->GetLanguagePath(), folder);
    // The folder must be missing at this point, or the check for it further down would not prove
    // that the link made it.
    ASSERT_FALSE(QFileInfo::exists(folder));
    app->Action->SetHost(&host);
    host.calls.clear();
    app->Action->Execute(QStringLiteral("action::openpath('language')"));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("open:") + folder});
    EXPECT_TRUE(QFileInfo(folder).isDir());
    app->Action->SetHost(nullptr);
    cApp::FreeInstance();
    // The factories outlive the application object, so they are emptied for the tests that follow.
    cApp::SetMemberFactories({});
}

TEST_F(ActionTest, ExecuteUpdateStartsTheUpdaterBesideTheProgram)
{
    // The program folder holds no updater yet, so nothing can be started.
    EXPECT_EQ(Run(QStringLiteral("action::executeupdate()")), QStringList{"beep"});

    // A stand-in updater that leaves a mark with its arguments and folder.
    const QString mark = dir.filePath(QStringLiteral("updater-ran"));
    QFile stub(program + QStringLiteral("VLMUpdate"));
    ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
    // The script writes to a temporary name and renames it, so the mark appears only when its
    // content is complete and the waiting loop cannot read half a line. The mark holds the
    // arguments in brackets and then the working folder.
    stub.write(QStringLiteral("#!/bin/sh\necho \"[$*] $(pwd)\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(mark).toUtf8());
    stub.close();
    // Not executable yet: refused like a missing one.
    EXPECT_EQ(Run(QStringLiteral("action::executeupdate()")), QStringList{"beep"});
    stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(Run(QStringLiteral("action::executeupdate()")).isEmpty());
    QElapsedTimer clock;
    clock.start();
    // The updater runs as a process of its own and may finish after Execute has returned, so the
    // test looks every 20 ms and gives up after ten seconds.
    while (!QFileInfo::exists(mark) && clock.elapsed() < 10000)
        QThread::msleep(20);
    QFile ran(mark);
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    // Empty brackets mean no arguments. The canonical path resolves links and has no trailing
    // slash, as the shell prints it.
    EXPECT_EQ(QString::fromUtf8(ran.readAll()).trimmed(), QStringLiteral("[] ") + QDir(program).canonicalPath());
}

// Reading a command only yields an action name or an error text, so no window is needed.
// "application.quit()" is reported as "quit(", an argument such as 'x' does not affect the lookup,
// and a command of another target gives neither name nor error.
TEST(ActionApplicationMethods, MethodsNameTheirActionOrAreReported)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"application.info()", "actHelpInfo", ""},
        {"application.close()", "actFileClose", ""},
        {"application.usergroup()", "actHelpUserGroup", ""},
        {"application.plannersaveas('x')", "actFileSaveAs", ""},
        {"application.quit()", "", "action::application: Don't find method: quit("},
        {"application.", "", "action::application: Don't find method: "},
        {"welcome.show()", "", ""},
    };
    for (const auto& [command, actionName, error] : cases) {
        const cAction::ApplicationCommand read = cAction::ReadApplicationCommand(QString::fromLatin1(command));
        EXPECT_EQ(read.action, QString::fromLatin1(actionName)) << command;
        EXPECT_EQ(read.error, QString::fromLatin1(error)) << command;
    }
}

} // namespace
