#include "app/cApp.h"

#include "app/DataFolderMove.h"
#include "app/ErrorLog.h"
#include "app/Folders.h"
#include "core/NumberText.h"
#include "app/TVerInfo.h"
#include "app/UserDatabaseCopy.h"
#include "platform/PlainFile.h"
#include "language/cLanguage.h"
#include "app/cLastOpenFiles.h"
#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "app/cSkin.h"
#include "db/CompareCache.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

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

cApp::LongWorkRunner& LongWork()
{
    static cApp::LongWorkRunner runner;
    return runner;
}

// Database files whose structure check came out clean, one line each:
// size, modification time (ms since the epoch, UTC) and the path.
const QString kCheckedKey = QStringLiteral("db.checked");
constexpr qsizetype kCheckedFilesKept = 8;

// The indexes the searches need, which older files lack: which cells of a
// chart reach a load at a radius, and a chart column's points by radius.
struct SearchIndex
{
    const char* name;
    const char* columns;
};
constexpr SearchIndex kSearchIndexes[] = {
    {"kld_load", "kranlastdaten(idkranlast, traglast, ausladung)"},
    {"kld_column", "kranlastdaten(idkranlast, cellx, auslegerlaenge, ausladung, traglast)"},
};

QString FileStateLine(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QString();
    const QString canonical = info.canonicalFilePath();
    return QString::number(info.size()) + QLatin1Char(';')
        + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char(';') + canonical;
}

QString PathOfStateLine(const QString& line)
{
    return line.section(QLatin1Char(';'), 2);
}

constexpr double kFeetPerMeter = 3.28084;
constexpr double kPoundsPerTon = 2204.62;

const QString kUnitKey = QStringLiteral("app.unit");

// The platform's user data folder, its files moved up from the folder one
// level deeper that earlier versions used.
QString UserDataFolderOneLevel(const QString& title)
{
    QString base;
    if (!GetSpecialFolderPath(base, CSIDL_APPDATA))
        return {};
    return velmarond::DataFolderMove(base, title).Run();
}

cApp::Setup CompleteSetup(cApp::Setup setup)
{
    const QString title = cApp::Title();
    if (setup.configFolder.isEmpty())
        setup.configFolder = setup.userDataFolder.isEmpty() ? GetUserConfigFolder(title) : setup.userDataFolder;
    if (setup.userDataFolder.isEmpty())
        setup.userDataFolder = UserDataFolderOneLevel(title);
    if (setup.cacheFolder.isEmpty()) {
        setup.cacheFolder = GetUserCacheFolder(title);
        RemoveNestedCacheFiles(title, CompareCache::FileNames());
    }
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

void cApp::SetLongWorkRunner(LongWorkRunner runner)
{
    LongWork() = std::move(runner);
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
    CacheFolder = setup.cacheFolder;
    if (!CacheFolder.isEmpty())
        QDir().mkpath(CacheFolder);
    CommonDataFolder = setup.commonDataFolder;
    ProgramFolder = QFileInfo(setup.programFile).absolutePath() + QLatin1Char('/');
    LoadConfig(setup);
    Skin = std::make_unique<cSkin>(Config.get());
    ResolveDatabaseFolder(setup);
    m_supporter = BuildMember(Factories().supporter, *this);
    UserLanguageFolder = UserDataFolder.isEmpty() ? QString() : UserDataFolder + QStringLiteral("language/");
    Language = std::make_unique<cLanguage>(Config.get(), CommonDataFolder + QStringLiteral("language/"),
                                           setup.systemLanguage, UserLanguageFolder);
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
    SaveConfig(saveFailText);
    Config.reset();
    velmarond::SetErrorLogFolder(QString());
}

void cApp::LoadConfig(const Setup& setup)
{
    const QString fileName = Title() + QStringLiteral(".cnf");
    if (!setup.configFolder.isEmpty())
        QDir().mkpath(setup.configFolder);
    ConfigFile = setup.configFolder + fileName;
    const QString former = UserDataFolder + fileName;
    if (former != ConfigFile && !QFileInfo::exists(ConfigFile) && QFileInfo(former).isFile())
        m_formerConfigFile = former;
    Config = std::make_unique<cPropertyList>();
    m_configLoadFailed = !Config->LoadFromFile(m_formerConfigFile.isEmpty() ? ConfigFile : m_formerConfigFile);
}

// A file that could not be read at start may hold the user's settings: it
// is left as it is. The former file goes once its settings are safe in the
// new one.
void cApp::SaveConfig(const QString& saveFailText)
{
    if (m_configLoadFailed)
        return;
    if (!Config->SaveToFile(ConfigFile)) {
        ReportSaveFailed(saveFailText);
        return;
    }
    if (!m_formerConfigFile.isEmpty())
        QFile::remove(m_formerConfigFile);
}

void cApp::ReportSaveFailed(const QString& message) const
{
    if (m_userDataFolderWritable && SaveFailed())
        SaveFailed()(message);
}

// An installed copy (below the program files folder) brings its crane
// databases in the common data folder, any other copy in its own folder.
// The user works on copies in the user data folder; without one, files
// would stand in the current folder, so the shipped files are used.
void cApp::ResolveDatabaseFolder(const Setup& setup)
{
    const QString& programFiles = setup.programFilesFolder;
    ShippedDatabaseFolder = !programFiles.isEmpty() && ProgramFolder.contains(programFiles) ? CommonDataFolder
                                                                                             : ProgramFolder;
    DatabaseFolder = UserDataFolder.isEmpty() ? ShippedDatabaseFolder : UserDataFolder;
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

QString cApp::DatabaseFilePath(const QString& fileName) const
{
    const QString copy = DatabaseFolder + fileName;
    return velmarond::IsPlainFile(copy) ? copy : ShippedDatabaseFolder + fileName;
}

bool cApp::HasDatabaseFile(const QString& fileName) const
{
    return QFileInfo(DatabaseFilePath(fileName)).isFile();
}

bool cApp::OpenDatabase(const QString& fileName)
{
    Database->Close();
    m_newerShippedDatabase.clear();
    m_refusedDatabaseCopy.clear();
    velmarond::UserDatabaseCopy copy(ShippedDatabaseFolder + fileName, DatabaseFolder + fileName);
    const velmarond::UserDatabaseCopy::Result prepared = copy.Prepare();
    using Outcome = velmarond::UserDatabaseCopy::Outcome;
    if (prepared.outcome == Outcome::KeptNewer)
        m_newerShippedDatabase = ShippedDatabaseFolder + fileName;
    if (prepared.outcome == Outcome::Refused)
        m_refusedDatabaseCopy = prepared.refusedName;
    const QString& path = prepared.path;
    bool clean = CheckedBefore(path);
    if (!clean) {
        // On its own connection, away from the window; a file that fails is
        // checked again by Open, which reports what it found.
        cSqliteDB::CheckResult result;
        RunLongWork(path, [&result, path]() { result = cSqliteDB::CheckFile(path); });
        clean = result.ran && result.clean;
        if (clean)
            RememberChecked(path);
    }
    if (!Database->Open(path, velmarond::CraneDatabaseTables(),
                        clean ? cSqliteDB::StructureCheck::Skip : cSqliteDB::StructureCheck::Run,
                        prepared.readOnly ? cSqliteDB::Access::ReadOnly : cSqliteDB::Access::AsTheFileAllows))
        return false;
    // The indexes are the program's own change: a copy just made stays one the
    // next shipped file may replace.
    if (AddSearchIndexes(path) && (prepared.outcome == Outcome::Copied || prepared.outcome == Outcome::Updated))
        copy.KeepAsUnchanged();
    return true;
}

bool cApp::CheckedBefore(const QString& path) const
{
    const QString state = FileStateLine(path);
    return !state.isEmpty()
        && Config->GetString(kCheckedKey).split(QLatin1Char('\n'), Qt::SkipEmptyParts).contains(state);
}

void cApp::RememberChecked(const QString& path)
{
    const QString state = FileStateLine(path);
    if (state.isEmpty())
        return;
    QStringList lines = Config->GetString(kCheckedKey).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeIf([&state](const QString& line) { return PathOfStateLine(line) == PathOfStateLine(state); });
    lines.prepend(state);
    while (lines.size() > kCheckedFilesKept)
        lines.removeLast();
    Config->SetString(kCheckedKey, lines.join(QLatin1Char('\n')));
}

// Older files lack the search indexes; a read-only one is used as it is.
// Adding them changes the file: a file known clean is remembered so again.
// True when they were added.
bool cApp::AddSearchIndexes(const QString& path)
{
    if (Database->ReadOnly() || Database->IntegrityFailed())
        return false;
    QStringList missing;
    for (const SearchIndex& index : kSearchIndexes) {
        const sqlite_result found = Database->Query(
            QStringLiteral("SELECT name FROM sqlite_schema WHERE type='index' AND name=?;"), {index.name});
        if (found.empty())
            missing << QStringLiteral("CREATE INDEX IF NOT EXISTS ") + QLatin1String(index.name) + QStringLiteral(" ON ")
                           + QLatin1String(index.columns) + QLatin1Char(';');
    }
    if (missing.isEmpty())
        return false;
    const bool wasClean = CheckedBefore(path);
    bool added = false;
    // Its own connection, so that the worker shares nothing with the window.
    RunLongWork(path, [&added, path, &missing]() {
        cSqliteDB db;
        added = db.Open(path, {}, cSqliteDB::StructureCheck::Skip)
            && db.Transaction([&] {
                   return std::all_of(missing.begin(), missing.end(),
                                      [&db](const QString& statement) { return db.Exec(statement); });
               });
    });
    if (added && wasClean)
        RememberChecked(path);
    return added;
}

void cApp::RunLongWork(const QString& path, const std::function<void()>& work) const
{
    if (!LongWork()) {
        work();
        return;
    }
    LongWork()(QString(Language->GetText(QStringLiteral("msg.databasecheck")))
                   .replace(QStringLiteral("%%"), QDir::toNativeSeparators(path)),
               work);
}
