// The application object: the order in which it builds and removes its
// members, the configuration file written once at the end, the folders, and
// the unit system operations.
#include <gtest/gtest.h>

#include "app/AppTestSetup.h"
#include "app/ErrorLog.h"
#include "app/TVerInfo.h"
#include "app/cApp.h"
#include "language/cLanguage.h"
#include "app/cLastOpenFiles.h"
#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "app/cSkin.h"
#include "db/cSqliteDB.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// One letter per member in a fixed order, with a dash for a null pointer: "VDCS---" means that
// version, database, configuration and skin exist while language, options and recent files do not
// yet.
std::string Alive(const cApp& app)
{
    std::string s;
    s += app.VersionInfo ? 'V' : '-';
    s += app.Database ? 'D' : '-';
    s += app.Config ? 'C' : '-';
    s += app.Skin ? 'S' : '-';
    s += app.Language ? 'L' : '-';
    s += app.Options ? 'O' : '-';
    s += app.LastOpenFiles ? 'R' : '-';
    return s;
}

// A late member that notes what of the application exists when it comes and goes.
class Recorder : public cAppMember
{
public:
    // Keeps references to the application and the log, so both must outlive the member; the
    // destructor still uses them.
    Recorder(std::string name, cApp& app, std::vector<std::string>& log)
        : m_name(std::move(name)), m_app(app), m_log(log)
    {
        m_log.push_back(m_name + " created " + Alive(app));
    }
    ~Recorder() override
    {
        m_log.push_back(m_name + " deleted " + Alive(m_app));
        // Written while the member is being removed. The key can reach the file only if the
        // configuration is saved after this destructor, which is how the test proves that the save
        // comes last.
        m_app.Config->SetString(QString::fromStdString(m_name + ".gone"), QStringLiteral("1"));
        // Of the three recorders this one goes last, so it is the one that can tell whether the
        // recent files were already on disk by then.
        if (m_name == "images")
            m_log.push_back(QFile::exists(m_app.UserDataFolder + QStringLiteral("LastOpenFiles.txt"))
                                ? "recent files written"
                                : "recent files missing");
    }

private:
    std::string m_name;
    cApp& m_app;
    std::vector<std::string>& m_log;
};

// Holds a setup with folders of its own but does not create the application, so a test can change
// the setup or put files in place before the start reads them.
class AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        base = dir.path() + QLatin1Char('/');
        setup = AppTestSetup(dir.path());
    }
    void TearDown() override
    {
        // Many tests have freed the instance themselves by now, so FreeInstance must accept being
        // called with none left. The call here serves tests that end early or leave the instance
        // standing.
        cApp::FreeInstance();
        cApp::SetMemberFactories({});
    }

    // Reads the file from disk into a list of its own, so it shows what was really saved; call it
    // after FreeInstance. It uses EXPECT because an ASSERT cannot return from a function with a
    // result.
    cPropertyList SavedConfig() const
    {
        cPropertyList list;
        EXPECT_TRUE(list.LoadFromFile(setup.userDataFolder + QStringLiteral("Velmarond.cnf")));
        return list;
    }

    QTemporaryDir dir;
    QString base;
    cApp::Setup setup;
};

TEST_F(AppTest, BuildsAndRemovesMembersInOrderAndSavesTheConfigurationLast)
{
    std::vector<std::string> log;
    cApp::MemberFactories factories;
    // Makes a factory for a given name: the inner function copies the name pointer but refers to
    // the log, so all three recorders write into one sequence.
    auto recorder = [&log](const char* name) {
        return [&log, name](cApp& app) { return std::make_unique<Recorder>(name, app, log); };
    };
    factories.supporter = recorder("supporter");
    factories.action = recorder("action");
    factories.imageStorage = recorder("images");
    cApp::SetMemberFactories(factories);

    cApp* app = cApp::CreateInstance(setup);
    ASSERT_TRUE(app->Language->SetLanguage(QStringLiteral("Deutsch")));
    // Gives the list an entry, so that there is something to write at the end.
    app->LastOpenFiles->Add(QStringLiteral("/plans/a.plan"), {}, {}, {}, {}, {}, {}, {}, {});
    const QString configFile = app->ConfigFile;
    EXPECT_EQ(configFile, setup.userDataFolder + QStringLiteral("Velmarond.cnf"));
    EXPECT_FALSE(QFile::exists(configFile));  // written at no other time
    EXPECT_EQ(app->UserLanguageFolder, setup.userDataFolder + QStringLiteral("language/"));
    cApp::FreeInstance();

    // The supporter is built before language, options and recent files, and is removed first,
    // while all seven members still stand. Action and images are built last, yet they go when only
    // database and configuration are left. A member's destructor may therefore use the
    // configuration, but not the language or the options.
    const std::vector<std::string> expected = {
        "supporter created VDCS---", "action created VDCSLOR", "images created VDCSLOR",
        "supporter deleted VDCSLOR", "action deleted -DC----", "images deleted -DC----",
        "recent files written",
    };
    EXPECT_EQ(log, expected);
    const cPropertyList saved = SavedConfig();
    // The language was chosen by its name "Deutsch" but is stored by its code.
    EXPECT_EQ(saved.GetString(QStringLiteral("app.language")), QStringLiteral("de"));
    for (const char* key : {"supporter.gone", "action.gone", "images.gone"})
        EXPECT_TRUE(saved.Has(QLatin1String(key))) << key;
    // The folder the user's own language tables go in.
    EXPECT_EQ(saved.GetString(QStringLiteral("app.path.language")), setup.userDataFolder + QStringLiteral("language/"));
}

TEST_F(AppTest, AConfigurationThatCannotBeReadIsLeftAsItIs)
{
    // Cut off in the middle of a tag, so it cannot be parsed as a whole document.
    const QByteArray garbage = "<VelmarondSetup><property><item";
    QFile file(setup.userDataFolder + QStringLiteral("Velmarond.cnf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    file.close();
    cApp* app = cApp::CreateInstance(setup);
    EXPECT_TRUE(app->ConfigLoadFailed());
    // Changes a setting, so there is something a save would write; the file must still hold the
    // same bytes afterwards, because the user may yet be able to rescue it.
    app->SetUnit(1);
    cApp::FreeInstance();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
}

TEST_F(AppTest, AFailedSaveAtShutDownIsReportedInTheUsersLanguage)
{
    QString reported;
    // The handler is static and refers to a local variable, so it is taken away again before the
    // test ends.
    cApp::SetConfigSaveFailedHandler([&reported](const QString& message) { reported = message; });
    cApp* app = cApp::CreateInstance(setup);
    // A file below a regular file can never be written.
    QFile blocker(setup.userDataFolder + QStringLiteral("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Redirected only after the start, so that loading goes normally and just the save at the end
    // fails.
    app->ConfigFile = blocker.fileName() + QStringLiteral("/Velmarond.cnf");
    // The text has to be fetched now: the language object is removed together with the
    // application.
    const QString expected = app->Language->GetText(QStringLiteral("msg.savefail"));
    cApp::FreeInstance();
    cApp::SetConfigSaveFailedHandler({});
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(reported, expected);
}

TEST_F(AppTest, AFailedSaveOfTheRecentFilesAtShutDownIsReportedWithItsFile)
{
    // A list instead of a single string, so that a second report would be noticed as well.
    QStringList reported;
    cApp::SetConfigSaveFailedHandler([&reported](const QString& message) { reported << message; });
    // A folder where the list's file belongs can be neither read nor replaced.
    const QString recent = setup.userDataFolder + QStringLiteral("LastOpenFiles.txt");
    ASSERT_TRUE(QDir().mkpath(recent));
    cApp* app = cApp::CreateInstance(setup);
    // The new entry makes the list worth saving. Without it the same obstacle causes no report, as
    // the next test shows.
    app->LastOpenFiles->Add(QStringLiteral("/plans/a.plan"), {}, {}, {}, {}, {}, {}, {}, {});
    const QString expected =
        app->Language->GetText(QStringLiteral("msg.recentfiles.savefail")).replace(QStringLiteral("%%"), recent);
    cApp::FreeInstance();
    cApp::SetConfigSaveFailedHandler({});
    // Makes sure the text really has the "%%" placeholder; without one the comparison below would
    // pass although the message names no file.
    EXPECT_TRUE(expected.contains(recent));
    EXPECT_EQ(reported, QStringList{expected});
}

TEST_F(AppTest, ARecentFileListKeptBecauseItWasUnreadableIsNoFailure)
{
    QStringList reported;
    cApp::SetConfigSaveFailedHandler([&reported](const QString& message) { reported << message; });
    ASSERT_TRUE(QDir().mkpath(setup.userDataFolder + QStringLiteral("LastOpenFiles.txt")));
    // Nothing is added in this run, so no entry is lost when the unreadable list is left alone,
    // and there is nothing to tell the user.
    cApp::CreateInstance(setup);
    cApp::FreeInstance();
    cApp::SetConfigSaveFailedHandler({});
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u'|').toStdString();
}

// Told at start (the window layer shows it), so not once more at the end.
TEST_F(AppTest, AUserDataFolderThatCannotBeWrittenIsKnownAtStartAndNotReportedAtQuit)
{
    QFile blocker(base + QStringLiteral("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString readOnly = base + QStringLiteral("read-only/");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // The folder keeps its execute permission, so it can still be entered and listed and only
    // writing into it fails.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    struct Case { QString folder; bool writable; };
    std::vector<Case> cases = {
        {base + QStringLiteral("new/Velmarond/"), true},       // made with its parents
        {blocker.fileName() + QStringLiteral("/Velmarond/"), false},  // below a file
    };
    // Permissions do not hold root back, so the case would expect the wrong answer when the tests
    // run as root.
    if (geteuid() != 0)  // root writes anywhere
        cases.push_back({readOnly, false});
    for (const Case& c : cases) {
        QStringList reported;
        cApp::SetConfigSaveFailedHandler([&reported](const QString& message) { reported << message; });
        setup.userDataFolder = c.folder;
        cApp* app = cApp::CreateInstance(setup);
        EXPECT_EQ(app->UserDataFolderWritable(), c.writable) << c.folder.toStdString();
        // A missing folder is made at the start. Below a regular file none can be made, while the
        // read-only one exists although it is not writable.
        EXPECT_EQ(QFileInfo(c.folder).isDir(), c.writable || c.folder == readOnly);
        // An unsaved entry would normally bring a report at the end; it must stay out here because
        // the user was already told at the start.
        app->LastOpenFiles->Add(QStringLiteral("/plans/a.plan"), {}, {}, {}, {}, {}, {}, {}, {});
        cApp::FreeInstance();
        cApp::SetConfigSaveFailedHandler({});
        EXPECT_TRUE(reported.isEmpty()) << reported.join(u'|').toStdString();
        EXPECT_EQ(QFile::exists(c.folder + QStringLiteral("Velmarond.cnf")), c.writable);
        // The test for write access must not leave its file behind, in a writable folder either.
        // Hidden files are listed too, so a name that begins with a dot would also be found.
        EXPECT_EQ(QDir(c.folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("write-test")),
                  QStringList());
    }
    // Gives the owner write permission back before the temporary folder is cleared away.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(AppTest, SettingsOfTheLastRunAreLoaded)
{
    // The value reaches the second instance only through the file that FreeInstance writes.
    cApp::CreateInstance(setup)->Options->SetMoveLoadAngle(7.5);
    cApp::FreeInstance();
    cApp* app = cApp::CreateInstance(setup);
    EXPECT_FALSE(app->ConfigLoadFailed());
    EXPECT_DOUBLE_EQ(app->Options->GetMoveLoadAngle(), 7.5);
    // The start also points the error log into the user data folder.
    EXPECT_EQ(velmarond::ErrorLogFile(), setup.userDataFolder + QStringLiteral("error.log"));
}

// The user's copies of the crane databases are in the user data folder
// wherever the program is; where the shipped ones are depends on it.
TEST_F(AppTest, ShippedDatabasesAreInTheCommonFolderOnlyForAnInstalledCopy)
{
    // The program counts as installed when its file lies below the program files folder:
    // "/opt/vlm/bin/velmarond" does for "/opt/vlm/" but not for "/usr/". Otherwise the shipped
    // databases are looked for in the program's own folder.
    const struct
    {
        const char* programFile;
        const char* programFiles;
        bool common;
    } cases[] = {
        {"/opt/vlm/bin/velmarond", "/opt/vlm/", true},
        {"/opt/vlm/bin/velmarond", "/usr/", false},
        {"/home/me/vlm/velmarond", "/home/me/vlm/bin/", false},
    };
    for (const auto& c : cases) {
        setup.programFile = QString::fromLatin1(c.programFile);
        setup.programFilesFolder = QString::fromLatin1(c.programFiles);
        // The loop does not free the instance in between, so CreateInstance has to build a new one
        // from the changed setup even while another stands.
        cApp* app = cApp::CreateInstance(setup);
        // The path comes without a trailing slash, but the application's folders end with one.
        const QString own = QFileInfo(setup.programFile).absolutePath() + QLatin1Char('/');
        EXPECT_EQ(app->ShippedDatabaseFolder, c.common ? app->CommonDataFolder : own) << c.programFile;
        EXPECT_EQ(app->DatabaseFolder, setup.userDataFolder);
        EXPECT_EQ(app->CacheFolder, setup.cacheFolder);
        EXPECT_TRUE(QFileInfo(app->CacheFolder).isDir());
    }
}

TEST_F(AppTest, UnitChoiceIsReadAsATruncatedNumber)
{
    cApp* app = cApp::CreateInstance(setup);
    EXPECT_EQ(app->GetUnit(), 0);
    EXPECT_EQ(app->Config->GetProperty(QStringLiteral("app.unit")).type, int(cProperty::TypeInteger));
    // Stored as text with a fraction: 1.7 is cut to 1, where rounding would give 2.
    app->Config->SetString(QStringLiteral("app.unit"), QStringLiteral("1.7"));
    EXPECT_EQ(app->GetUnit(), 1);
    // The factor follows the unit just read: with 1 it is the number of feet in a metre.
    EXPECT_DOUBLE_EQ(app->GetLengthFactor(), 3.28084);
    EXPECT_EQ(app->GetUnitSystemName(1), QStringLiteral("Imperial"));
    EXPECT_EQ(app->GetUnitSystemName(2), QStringLiteral("Metric"));
    EXPECT_DOUBLE_EQ(cApp::FeetToMeters(cApp::MetersToFeet(12.5)), 12.5);
    // 60 tons times 2204.62 pounds gives 132277.2.
    EXPECT_NEAR(cApp::TonsToPounds(60), 132277.2, 1e-6);
}

TEST_F(AppTest, UnitTextsFollowTheOpenDatabase)
{
    MakeUnitDatabase(base + QStringLiteral("bin/none.dat"), {});
    MakeUnitDatabase(base + QStringLiteral("bin/us.dat"), {"0", "1"});  // the last row counts
    MakeUnitDatabase(base + QStringLiteral("bin/odd.dat"), {"1.0"});
    cApp* app = cApp::CreateInstance(setup);
    // The user's own choice is set to 1 first, so the metric texts in two of the cases show that
    // they come from the database and not from this setting.
    app->SetUnit(1);
    const struct
    {
        // The text of the row has to be exactly "1" for feet and pounds: "1.0" counts as 0, and so
        // does a database without a unit row.
        const char* file;
        int unit;
        const char* length;
        const char* weight;
        const char* area;
    } cases[] = {
        {"none.dat", 0, "m", "t", "m\u00B2"},
        {"us.dat", 1, "ft", "lbs", "sq ft"},
        {"odd.dat", 0, "m", "t", "m\u00B2"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(app->OpenDatabase(QString::fromLatin1(c.file)));
        EXPECT_EQ(app->GetDatabaseUnit(), c.unit) << c.file;
        EXPECT_EQ(app->GetLengthUnitText(), QString::fromUtf8(c.length));
        EXPECT_EQ(app->GetWeightUnitText(), QString::fromUtf8(c.weight));
        EXPECT_EQ(app->GetAreaUnitText(), QString::fromUtf8(c.area));
    }
    app->Database->Close();
    // With no database open the answer falls back to 0 instead of keeping that of the last file,
    // which was also the user's setting of 1 at no point.
    EXPECT_EQ(app->GetDatabaseUnit(), 0);
}

// Nothing is cached: a changed unit row and a connection opened past
// OpenDatabase answer at once.
TEST_F(AppTest, DatabaseUnitFollowsTheOpenFileAndItsWrites)
{
    MakeUnitDatabase(base + QStringLiteral("bin/us.dat"), {"1"});
    MakeUnitDatabase(base + QStringLiteral("bin/metric.dat"), {"0"});
    cApp* app = cApp::CreateInstance(setup);
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("us.dat")));
    EXPECT_EQ(app->GetDatabaseUnit(), 1);
    // Changes the row through the open connection, so the next question must read it again.
    ASSERT_TRUE(app->Database->Exec(QStringLiteral("UPDATE programm SET wert='0';")));
    EXPECT_EQ(app->GetDatabaseUnit(), 0);
    EXPECT_EQ(app->GetLengthUnitText(), QStringLiteral("m"));
    ASSERT_TRUE(app->Database->Exec(QStringLiteral("UPDATE programm SET wert='1';")));
    EXPECT_EQ(app->GetWeightUnitText(), QStringLiteral("lbs"));
    // Opens the file directly on the database object, so the application gets no chance to note
    // the change; the unit must be right all the same.
    ASSERT_TRUE(app->Database->Open(base + QStringLiteral("bin/metric.dat")));
    EXPECT_EQ(app->GetDatabaseUnit(), 0);
}

// Long work the application hands to its runner, noted in order.
class LongWorkLog
{
public:
    LongWorkLog()
    {
        // The runner has to call the work itself: the application hands it over and relies on it
        // being done. Here it runs at once, after its message has been noted.
        cApp::SetLongWorkRunner([this](const QString& message, const std::function<void()>& work) {
            messages << message;
            work();
        });
    }
    // The runner captures this object, so it is removed before the object goes.
    ~LongWorkLog() { cApp::SetLongWorkRunner({}); }
    // A copy would remove the runner in its own destructor while the first object still expects
    // messages, so copying is ruled out.
    LongWorkLog(const LongWorkLog&) = delete;
    LongWorkLog& operator=(const LongWorkLog&) = delete;

    QStringList messages;
};

TEST_F(AppTest, TheStructureCheckRunsOncePerStateOfTheFile)
{
    MakeUnitDatabase(base + QStringLiteral("bin/check.dat"), {"0"});
    // The file opened, and checked, is the user's copy.
    const QString file = setup.userDataFolder + QStringLiteral("check.dat");
    // Installed before the first database is opened, or the first check would not be noted.
    LongWorkLog work;
    cApp* app = cApp::CreateInstance(setup);
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("check.dat")));
    ASSERT_EQ(work.messages.size(), 1);
    EXPECT_TRUE(work.messages.first().contains(QDir::toNativeSeparators(file))) << work.messages.first().toStdString();
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("check.dat")));
    // The file is unchanged since the first check, so opening it again adds no message.
    EXPECT_EQ(work.messages.size(), 1);

    // Remembered in the configuration across starts.
    cApp::FreeInstance();
    app = cApp::CreateInstance(setup);
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("check.dat")));
    EXPECT_EQ(work.messages.size(), 1);
    // Skipping the check must not leave the database marked as failed.
    EXPECT_FALSE(app->Database->IntegrityFailed());

    // A file that changed is checked again.
    app->Database->Close();
    QFile changed(file);
    // Opened for reading and writing, which keeps the content; only the modification time moves on
    // by a minute. The time alone is therefore enough to make the file count as changed.
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    ASSERT_TRUE(changed.setFileTime(QFileInfo(file).lastModified().addSecs(60), QFileDevice::FileModificationTime));
    changed.close();
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("check.dat")));
    EXPECT_EQ(work.messages.size(), 2);
}

TEST_F(AppTest, AnOlderDatabaseGetsTheSearchIndexesUnlessReadOnly)
{
    // The second is a copy the user write-protected, beside its shipped file.
    const QString files[] = {base + QStringLiteral("bin/old.dat"), base + QStringLiteral("bin/readonly.dat"),
                             setup.userDataFolder + QStringLiteral("readonly.dat")};
    for (const QString& file : files) {
        MakeUnitDatabase(file, {"0"});
        cSqliteDB db;
        ASSERT_TRUE(db.Open(file));
        // Both indexes come with the schema, so removing them gives a file like one made before
        // they existed.
        ASSERT_TRUE(db.Exec(QStringLiteral("DROP INDEX kld_load; DROP INDEX kld_column;")));
    }
    const QString readOnly = setup.userDataFolder + QStringLiteral("readonly.dat");
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Taken before the application opens the file, to compare byte for byte at the end.
    const QByteArray before = [&] { QFile f(readOnly); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    // Counts just the two indexes in question: "2" means both are present, "0" that both are still
    // missing.
    const QString indexSql = QStringLiteral(
        "SELECT count(*) FROM sqlite_schema WHERE type='index' AND name IN ('kld_load', 'kld_column');");
    cApp* app = cApp::CreateInstance(setup);
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("old.dat")));
    EXPECT_EQ(app->Database->Query(indexSql).front().value(0), QStringLiteral("2"));
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("readonly.dat")));
    // File permissions do not stop root, so the copy would open for writing and the rest of the
    // test would have no meaning.
    if (!app->Database->ReadOnly())
        GTEST_SKIP() << "runs as a user who may write any file";
    EXPECT_EQ(app->Database->Query(indexSql).front().value(0), QStringLiteral("0"));
    app->Database->Close();
    // Read after closing, so that anything the connection might still have written would show.
    const QByteArray after = [&] { QFile f(readOnly); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    EXPECT_EQ(before, after);
}

// Gives an empty array when the file cannot be opened, without failing the test by itself.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Moves the modification time forward and leaves the content alone. Two files made within one test
// run can have nearly the same time, so a replaced file is made clearly newer this way.
void TouchLater(const QString& path, int seconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QFileInfo(path).lastModified().addSecs(seconds), QFileDevice::FileModificationTime));
}

// The shipped file is a source only: the user's edits go into a copy in the
// user data folder, which a newer shipped file does not overwrite.
TEST_F(AppTest, TheUserEditsACopyOfTheShippedDatabaseThatANewerOneLeavesAlone)
{
    const QString shipped = base + QStringLiteral("bin/cranes.dat");
    const QString copy = setup.userDataFolder + QStringLiteral("cranes.dat");
    MakeUnitDatabase(shipped, {"0"});
    // The shipped file is write-protected, so the checks below also show that its copy does not
    // inherit the protection.
    ASSERT_TRUE(QFile::setPermissions(shipped, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray shippedBytes = FileBytes(shipped);
    cApp* app = cApp::CreateInstance(setup);
    // Before the first opening there is no copy, so the name leads to the shipped file; afterwards
    // the same call gives the copy.
    EXPECT_EQ(app->DatabaseFilePath(QStringLiteral("cranes.dat")), shipped);
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("cranes.dat")));
    EXPECT_EQ(app->Database->FileName(), copy);
    EXPECT_EQ(app->DatabaseFilePath(QStringLiteral("cranes.dat")), copy);
    EXPECT_FALSE(app->Database->ReadOnly());
    // A row only the user can have added; it marks the copy as edited and is looked for again once
    // a newer file has been shipped.
    ASSERT_TRUE(app->Database->Exec(QStringLiteral("INSERT INTO hersteller(id, name) VALUES (77, 'Own');")));
    EXPECT_TRUE(app->NewerShippedDatabase().isEmpty());

    // A newer shipped file: the edited copy stays, and the user hears of it once.
    app->Database->Close();
    ASSERT_TRUE(QFile::setPermissions(shipped, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::remove(shipped));
    // The new file has unit 1 and the edited copy unit 0, so the unit tells which of the two is
    // open.
    MakeUnitDatabase(shipped, {"1"});
    TouchLater(shipped, 120);
    const QByteArray newerBytes = FileBytes(shipped);
    // The first opening names the newer file, the second gives an empty name, while the edited
    // copy is the one opened both times.
    for (const bool told : {true, false}) {
        ASSERT_TRUE(app->OpenDatabase(QStringLiteral("cranes.dat")));
        EXPECT_EQ(app->NewerShippedDatabase(), told ? shipped : QString());
        EXPECT_EQ(app->Database->Query(QStringLiteral("SELECT name FROM hersteller WHERE id=77;")).size(), 1u);
        EXPECT_EQ(app->GetDatabaseUnit(), 0);
    }
    app->Database->Close();
    // Guards the test itself: if both shipped files had the same bytes, comparing them would prove
    // nothing.
    EXPECT_NE(shippedBytes, newerBytes);
    EXPECT_EQ(FileBytes(shipped), newerBytes);
}

// The index the program adds to a fresh copy is no change of the user's: the
// copy is still replaced by the next shipped file.
TEST_F(AppTest, ACopyTheProgramOnlyIndexedTakesTheNextShippedFile)
{
    const QString shipped = base + QStringLiteral("bin/cranes.dat");
    MakeUnitDatabase(shipped, {"0"});
    {
        cSqliteDB db;
        ASSERT_TRUE(db.Open(shipped));
        // With one index missing the program has to add it to the copy, which then differs from
        // the shipped file although the user has changed nothing.
        ASSERT_TRUE(db.Exec(QStringLiteral("DROP INDEX kld_load;")));
    }
    cApp* app = cApp::CreateInstance(setup);
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("cranes.dat")));
    app->Database->Close();
    ASSERT_TRUE(QFile::remove(shipped));
    MakeUnitDatabase(shipped, {"1"});
    TouchLater(shipped, 120);
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("cranes.dat")));
    EXPECT_TRUE(app->NewerShippedDatabase().isEmpty());
    // The new shipped file has unit 1, so this answer proves that the old copy, with unit 0, was
    // replaced.
    EXPECT_EQ(app->GetDatabaseUnit(), 1);
    EXPECT_EQ(app->Database->FileName(), setup.userDataFolder + QStringLiteral("cranes.dat"));
}

// No copy can be made: the shipped file opens, read-only even where its
// permissions would let this user write.
TEST_F(AppTest, WithoutAUserCopyTheShippedDatabaseOpensReadOnlyAndStaysAsItWas)
{
    const QString shipped = base + QStringLiteral("bin/cranes.dat");
    MakeUnitDatabase(shipped, {"0"});
    // A folder with the copy's name stands in the way, so the copy cannot be written.
    ASSERT_TRUE(QDir().mkpath(setup.userDataFolder + QStringLiteral("cranes.dat")));
    const QByteArray before = FileBytes(shipped);
    cApp* app = cApp::CreateInstance(setup);
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("cranes.dat")));
    EXPECT_EQ(app->Database->FileName(), shipped);
    EXPECT_TRUE(app->Database->ReadOnly());
    // The write must be refused by the connection, since the permissions of the shipped file were
    // left as they were made.
    EXPECT_FALSE(app->Database->Exec(QStringLiteral("INSERT INTO hersteller(id, name) VALUES (77, 'Own');")));
    app->Database->Close();
    EXPECT_EQ(FileBytes(shipped), before);
}

// The desktop's folders of a user whose HOME is a folder of the test's own,
// each named by its XDG variable (which the test programs' own test folders
// would hide).
class XdgHome
{
public:
    XdgHome() : m_testMode(QStandardPaths::isTestModeEnabled())
    {
        // The mode is remembered before it is switched off, because with it on the standard paths
        // would ignore the variables set below.
        QStandardPaths::setTestModeEnabled(false);
        for (const char* name : kNames)
            m_saved.push_back(qgetenv(name));
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (m_dir.path() + QStringLiteral("/cache")).toLocal8Bit());
    }
    ~XdgHome()
    {
        // Puts the values back by position. A variable that was not set returns as an empty one,
        // which the XDG rules treat the same for their own variables.
        for (size_t i = 0; i < std::size(kNames); ++i)
            qputenv(kNames[i], m_saved[i]);
        QStandardPaths::setTestModeEnabled(m_testMode);
    }
    QString Path(const char* relative) const { return m_dir.filePath(QString::fromLatin1(relative)); }

private:
    // Constructor and destructor both go through this list, so its order ties a name to its saved
    // value.
    static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"};
    bool m_testMode;
    QTemporaryDir m_dir;
    std::vector<QByteArray> m_saved;
};

// What earlier versions wrote: settings and recent files in the data
// folder, one level too deep.
TEST_F(AppTest, SettingsGoToTheConfigFolderAndTheDataFolderIsOneLevel)
{
    // Set up before the application is created, because the start is what asks for the standard
    // folders.
    const XdgHome home;
    const QString oldFolder = home.Path("data/Velmarond/Velmarond/");
    ASSERT_TRUE(QDir().mkpath(oldFolder));
    cPropertyList old;
    // Differs from the default of 0, so reading 1 later proves that the old file was found.
    old.SetInteger(QStringLiteral("app.unit"), 1);
    ASSERT_TRUE(old.SaveToFile(oldFolder + QStringLiteral("Velmarond.cnf")));
    QFile recent(oldFolder + QStringLiteral("LastOpenFiles.txt"));
    ASSERT_TRUE(recent.open(QIODevice::WriteOnly));
    recent.write("/plans/north.plan\n");
    recent.close();
    // Empty folders make the application take the desktop's own, which now lie below the temporary
    // home.
    setup.userDataFolder.clear();
    setup.cacheFolder.clear();

    const QString data = home.Path("data/Velmarond/");
    const QString configFile = home.Path("config/Velmarond/Velmarond.cnf");
    cApp* app = cApp::CreateInstance(setup);
    EXPECT_EQ(app->UserDataFolder, data);
    EXPECT_EQ(app->ConfigFile, configFile);
    EXPECT_EQ(app->GetUnit(), 1);  // read from the old place
    // The old folder is gone after the move, so a later start does not find it again.
    EXPECT_FALSE(QFileInfo::exists(oldFolder));
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("LastOpenFiles.txt")).isFile());
    // Gives the first run a change of its own, which must arrive in the new file beside the unit
    // taken over from the old one.
    app->Options->SetMoveLoadAngle(7.5);
    cApp::FreeInstance();

    cPropertyList saved;
    ASSERT_TRUE(saved.LoadFromFile(configFile));
    EXPECT_EQ(saved.GetInteger(QStringLiteral("app.unit")), 1);
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("Velmarond.cnf")));  // no longer written

    // The second start reads the new file and moves nothing.
    const QStringList before = QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    app = cApp::CreateInstance(setup);
    EXPECT_DOUBLE_EQ(app->Options->GetMoveLoadAngle(), 7.5);
    EXPECT_EQ(app->GetUnit(), 1);
    EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // Back to 0, so the last check shows that the second run, too, saved to the new file.
    app->SetUnit(0);
    cApp::FreeInstance();
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("Velmarond.cnf")));
    ASSERT_TRUE(saved.LoadFromFile(configFile));
    EXPECT_EQ(saved.GetInteger(QStringLiteral("app.unit")), 0);
}

TEST(VersionInfo, ComesFromTheBuildWithFourParts)
{
    const TVerInfo info;
    EXPECT_EQ(info.GetValue(TVerInfo::FileVersion).split(QLatin1Char('.')).size(), 4);
    EXPECT_TRUE(info.GetValue(TVerInfo::FileVersion).startsWith(QStringLiteral(VELMAROND_VERSION)));
    EXPECT_EQ(info.GetValue(TVerInfo::ProductName), QStringLiteral("Velmarond"));
    // An index that names no entry gives the file version.
    EXPECT_EQ(info.GetValue(42), info.GetValue(TVerInfo::FileVersion));
    EXPECT_EQ(info.QueryValue(QStringLiteral("ProductVersion")), QStringLiteral(VELMAROND_VERSION));
    // Its own version is not newer; 1 stands for equal.
    EXPECT_EQ(info.IsNewerVersion(info.GetValue(TVerInfo::FileVersion)), 1);
}

TEST(VersionInfo, ComparesFourNumberedParts)
{
    // The results are 1 for equal, 2 when the other is older, 3 when it is newer and 0 when the
    // comparison yields none of these. Parts compare as numbers, so 10 is above 9, and from the
    // left, so "4.x.0.0" is decided by its 4 before the "x" matters. Spaces around a version are
    // ignored, two empty texts are equal, and "3.2.1" with three parts gives 0.
    const struct
    {
        const char* own;
        const char* other;
        int result;
    } cases[] = {
        {"3.2.1.9", "3.2.1.10", 3}, {"3.2.1.9", " 3.2.1.9 ", 1}, {"3.2.1.9", "3.2.1", 0},
        {"3.2.1.9", "3.02.1.9", 0}, {"3.2.1.9", "3.1.9.9", 2},   {"3.2.1.9", "4.x.0.0", 3},
        {"", "", 1},                {"", "1.0.0.0", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TVerInfo::CompareVersions(QString::fromLatin1(c.own), QString::fromLatin1(c.other)), c.result)
            << c.own << " / " << c.other;
}

} // namespace

// The user's language folder is outside input: tables and an agreement that
// are a FIFO or links to an endless stream leave the start to complete with
// the program's own texts.
TEST_F(AppTest, TheUsersLanguageFilesAsFifosOrEndlessStreamsLeaveTheProgramsTextsStanding)
{
    const QString user = setup.userDataFolder + QStringLiteral("language/");
    ASSERT_TRUE(QDir().mkpath(user));
    // Reading such a link to its end would never finish, so a start that trusted the file's size
    // or waited for its end would hang here.
    for (const char* name : {"en.lang", "de.lang"})
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), user + QLatin1String(name)));
    // Opening a FIFO for reading normally waits for a writer, and none ever comes; the start must
    // therefore look at the kind of file before it opens one in the usual way.
    for (const char* name : {"en.rtf", "xx.lang"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(user + QLatin1String(name)).constData(), 0600), 0);
    cPropertyList shippedConfig;
    // A second language object that is given only the shipped folder; its texts are what the
    // application must show in spite of the user's files.
    const cLanguage shipped(&shippedConfig, setup.commonDataFolder + QStringLiteral("language/"), QStringLiteral("en"));

    cApp* app = cApp::CreateInstance(setup);
    ASSERT_TRUE(app->Language->IsLoaded());
    EXPECT_EQ(app->UserLanguageFolder, user);
    for (const char* key : {"word.ok", "welcome.welcometo"})
        EXPECT_EQ(app->Language->GetText(QLatin1String(key)), shipped.GetText(QLatin1String(key))) << key;
    EXPECT_EQ(app->Language->GetEulaHtml(), shipped.GetEulaHtml());
    // The German table is a link to the endless stream as well, so a change of language while the
    // program runs has to get past it just as the start does.
    ASSERT_TRUE(app->Language->SetLanguage(QStringLiteral("Deutsch")));
    EXPECT_FALSE(app->Language->GetText(QStringLiteral("word.ok")).isEmpty());
}
