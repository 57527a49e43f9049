#include "app/cApp.h"

#include "app/ErrorLog.h"
#include "app/Folders.h"
#include "core/NumberText.h"
#include "app/TVerInfo.h"
#include "language/cLanguage.h"
#include "app/cLastOpenFiles.h"
#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "app/cSkin.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

cApp* g_instance = nullptr;

cApp::MemberFactories& Factories()
{
    static cApp::MemberFactories factories;
    return factories;
}

cApp::SaveFailedHandler& SaveFailed()
{
    static cApp::SaveFailedHandler handler;
    return handler;
}

constexpr double kFeetPerMeter = 3.28084;
constexpr double kPoundsPerTon = 2204.62;

const QString kUnitKey = QStringLiteral("app.unit");

cApp::Setup CompleteSetup(cApp::Setup setup)
{
    const QString title = cApp::Title();
    if (setup.userDataFolder.isEmpty())
        setup.userDataFolder = GetUserAppDataFolder(title);
    if (setup.commonDataFolder.isEmpty())
        setup.commonDataFolder = GetCommonAppDataFolder(title);
    if (setup.programFile.isEmpty())
        setup.programFile = QCoreApplication::applicationFilePath();
    if (setup.programFilesFolder.isEmpty())
        setup.programFilesFolder = GetProgramFilesFolder();
    if (setup.systemLanguage.isEmpty())
        setup.systemLanguage = cLanguage::SystemLanguageCode();
    return setup;
}

// Made with its parents when missing; a file made in it and removed again
// shows that this user can write there (permission bits alone do not tell,
// for instance on a read-only mount).
bool MakeWritableFolder(const QString& folder)
{
    if (folder.isEmpty())
        return true;  // no such folder on this platform: files stand in the current folder
    if (!QDir().mkpath(folder))
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    return probe.open();
}

std::unique_ptr<cAppMember> BuildMember(const cApp::MemberFactory& factory, cApp& app)
{
    return factory ? factory(app) : nullptr;
}

} // namespace

void cApp::SetMemberFactories(const MemberFactories& factories)
{
    Factories() = factories;
}

void cApp::SetConfigSaveFailedHandler(SaveFailedHandler handler)
{
    SaveFailed() = std::move(handler);
}

cApp* cApp::GetInstance()
{
    if (!g_instance)
        g_instance = new cApp(CompleteSetup(Setup()));
    return g_instance;
}

bool cApp::HasInstance()
{
    return g_instance != nullptr;
}

cApp* cApp::CreateInstance(const Setup& setup)
{
    FreeInstance();
    g_instance = new cApp(CompleteSetup(setup));
    return g_instance;
}

void cApp::FreeInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

QString cApp::Title()
{
    return QStringLiteral("Velmarond");
}

cApp::cApp(const Setup& setup)
{
    QCoreApplication::setApplicationName(Title());
    VersionInfo = std::make_unique<TVerInfo>(setup.programFile);
    Database = std::make_unique<cSqliteDB>();
    UserDataFolder = setup.userDataFolder;
    m_userDataFolderWritable = MakeWritableFolder(UserDataFolder);
    velmarond::SetErrorLogFolder(UserDataFolder);
    CommonDataFolder = setup.commonDataFolder;
    ConfigFile = UserDataFolder + Title() + QStringLiteral(".cnf");
    Config = std::make_unique<cPropertyList>();
    m_configLoadFailed = !Config->LoadFromFile(ConfigFile);
    Skin = std::make_unique<cSkin>(Config.get());
    ResolveDatabaseFolder(setup);
    m_supporter = BuildMember(Factories().supporter, *this);
    Language = std::make_unique<cLanguage>(Config.get(), CommonDataFolder + QStringLiteral("language/"),
                                           setup.systemLanguage);
    Options = std::make_unique<cOptions>(Config.get(), Language.get(), [this]() { return GetDatabaseUnit(); });
    LastOpenFiles = std::make_unique<cLastOpenFiles>(UserDataFolder + QStringLiteral("LastOpenFiles.txt"));
    m_action = BuildMember(Factories().action, *this);
    m_imageStorage = BuildMember(Factories().imageStorage, *this);
}

cApp::~cApp()
{
    m_supporter.reset();
    Supporter = nullptr;
    Options.reset();
    const QString saveFailText = Language->GetText(QStringLiteral("msg.savefail"));
    const QString recentFailText = Language->GetText(QStringLiteral("msg.recentfiles.savefail"));
    Language.reset();
    VersionInfo.reset();
    Skin.reset();
    if (!LastOpenFiles->SaveAtExit())
        ReportSaveFailed(QString(recentFailText)
                             .replace(QStringLiteral("%%"), QDir::toNativeSeparators(LastOpenFiles->GetFileName())));
    LastOpenFiles.reset();
    m_action.reset();
    Action = nullptr;
    m_imageStorage.reset();
    ImageStorage = nullptr;
    Database->Close();
    Database.reset();
    // A file that could not be read at start may hold the user's settings.
    if (!m_configLoadFailed && !Config->SaveToFile(ConfigFile))
        ReportSaveFailed(saveFailText);
    Config.reset();
    velmarond::SetErrorLogFolder(QString());
}

void cApp::ReportSaveFailed(const QString& message) const
{
    if (m_userDataFolderWritable && SaveFailed())
        SaveFailed()(message);
}

// An installed copy (below the program files folder) reads its crane
// databases from the common data folder, any other copy from its own folder.
void cApp::ResolveDatabaseFolder(const Setup& setup)
{
    const QString programFolder = QFileInfo(setup.programFile).absolutePath() + QLatin1Char('/');
    const QString& programFiles = setup.programFilesFolder;
    DatabaseFolder = !programFiles.isEmpty() && programFolder.contains(programFiles) ? CommonDataFolder
                                                                                      : programFolder;
}

int cApp::GetUnit()
{
    if (!Config->Has(kUnitKey)) {
        SetUnit(0);
        return 0;
    }
    return Config->GetInteger(kUnitKey);
}

void cApp::SetUnit(int unit)
{
    Config->SetInteger(kUnitKey, unit);
}

// Options and unit texts ask for the unit on every redraw: it is read once per
// state of the database (another file opened, or a row written).
int cApp::GetDatabaseUnit()
{
    if (!Database->IsOpen())
        return 0;
    const quint64 stamp = Database->StateStamp();
    if (m_databaseUnitStamp && *m_databaseUnitStamp == stamp)
        return m_databaseUnit;
    const sqlite_result rows = Database->Query(QStringLiteral("SELECT wert FROM programm WHERE field='Unit';"));
    m_databaseUnit = rows.empty() ? 0 : velmarond::StrToIntDef(rows.back().value(u"wert"), 0);
    m_databaseUnitStamp = stamp;
    return m_databaseUnit;
}

QString cApp::GetUnitSystemName(int unit) const
{
    return unit == 1 ? Language->GetText(QStringLiteral("word.imperial"))
                     : Language->GetText(QStringLiteral("word.metric"));
}

QString cApp::GetLengthUnitText()
{
    return GetDatabaseUnit() == 1 ? Language->GetText(QStringLiteral("_ft"))
                                  : Language->GetText(QStringLiteral("_m"));
}

QString cApp::GetWeightUnitText()
{
    return GetDatabaseUnit() == 1 ? Language->GetText(QStringLiteral("_lbs"))
                                  : Language->GetText(QStringLiteral("_to"));
}

QString cApp::GetAreaUnitText()
{
    return GetDatabaseUnit() == 1 ? QStringLiteral("sq ft") : QStringLiteral("m\u00B2");
}

double cApp::GetLengthFactor()
{
    return GetUnit() == 1 ? kFeetPerMeter : 1.0;
}

double cApp::MetersToFeet(double meters) { return meters * kFeetPerMeter; }
double cApp::FeetToMeters(double feet) { return feet / kFeetPerMeter; }
double cApp::TonsToPounds(double tons) { return tons * kPoundsPerTon; }
double cApp::PoundsToTons(double pounds) { return pounds / kPoundsPerTon; }

bool cApp::OpenDatabase(const QString& fileName)
{
    Database->Close();
    return Database->Open(DatabaseFolder + fileName, velmarond::CraneDatabaseTables());
}
