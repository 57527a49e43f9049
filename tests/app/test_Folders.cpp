#include <gtest/gtest.h>

#include "app/Folders.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <optional>

namespace {

TEST(Folders, MakeValidFileName)
{
    struct Case
    {
        QString text, name;
    };
    const Case cases[] = {
        {QStringLiteral("A:B/C\\D?E*F<G>H|I\"J"), QStringLiteral("AB_C_DEFGHI_J")},
        {QStringLiteral("Crane 100 \u2013 200"), QStringLiteral("Crane 100 - 200")},
        {QStringLiteral(" Kran \u00c4 (m) "), QStringLiteral(" Kran \u00c4 (m) ")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral(".._.._etc_passwd")},
        {QStringLiteral("..."), QStringLiteral("...")},
        {QStringLiteral(".hidden"), QStringLiteral(".hidden")},
        // Names that would leave or be the folder, or be no name at all.
        {QStringLiteral(".."), QStringLiteral("__")},
        {QStringLiteral("."), QStringLiteral("_")},
        {QStringLiteral(":.:.:"), QStringLiteral("__")},
        {QString(), QStringLiteral("_")},
        {QStringLiteral("?*"), QStringLiteral("_")},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b\t\nc\x7f"), QStringLiteral("abc")},
        {QString(QChar(0)), QStringLiteral("_")},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString name = MakeValidFileName(c.text);
        EXPECT_EQ(name, c.name);
        // The name makes a file of its own right inside the folder.
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(dir.path()).absolutePath());
        file.close();
        EXPECT_TRUE(file.remove());
    }
}

TEST(Folders, NewGuidStringHasTheRegistryForm)
{
    const QRegularExpression form(QStringLiteral(
        "^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    const QString first = NewGuidString();
    EXPECT_EQ(first.size(), 38);
    EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
    EXPECT_FALSE(QUuid::fromString(first).isNull());
    EXPECT_NE(NewGuidString(), first);
}

void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(Folders, FindFilesListsPlainFilesOfOneExtensionSorted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString lang = dir.filePath(QStringLiteral("lang"));
    ASSERT_TRUE(QDir().mkpath(lang + QStringLiteral("/folder.lang")));
    for (const char* name : {"en.lang", "B.lang", "a.lang", "de.LANG", ".hidden.lang", "notes.txt",
                             "en.lang.bak"})
        Touch(lang + QLatin1Char('/') + QLatin1String(name));
    Touch(dir.filePath(QStringLiteral("language.lang")));
    Touch(dir.filePath(QStringLiteral("other.lang")));

    QStringList list{QStringLiteral("left over")};
    FindFiles(lang + QLatin1Char('/'), QStringLiteral("lang"), list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("a.lang"), QStringLiteral("B.lang"),
                                 QStringLiteral("de.LANG"), QStringLiteral("en.lang")}));

    // Without the trailing "/" the folder's name starts the names searched in
    // its parent.
    FindFiles(lang, QStringLiteral("lang"), list);
    EXPECT_EQ(list, QStringList{QStringLiteral("language.lang")});

    FindFiles(dir.filePath(QStringLiteral("missing/")), QStringLiteral("lang"), list);
    EXPECT_TRUE(list.isEmpty());
    list = QStringList{QStringLiteral("left over")};
    FindFiles(QString(), QStringLiteral("lang"), list);
    EXPECT_TRUE(list.isEmpty());
}

TEST(Folders, TextBetween)
{
    struct Case
    {
        const char *text, *start, *end, *between;
    };
    const Case cases[] = {
        {"x<a>v</a>y", "<a>", "</a>", "v"},
        {"x<b>v</a>y", "<a>", "</a>", ""},               // start tag missing
        {"x<a>v</b>y", "<a>", "</a>", ""},               // end tag missing
        {"</a>x<a>v", "<a>", "</a>", ""},                // end tag only before
        {"</a><a>v</a>", "<a>", "</a>", ""},             // the first end tag counts
        {"<a></a>", "<a>", "</a>", ""},
        {"x<a>v</a>y", "", "</a>", ""},
        {"x<a>v</a>y", "<a>", "", ""},
        {"[=]", "[=", "=]", ""},                         // overlapping tags
        {"[=word.ok=]", "[=", "=]", "word.ok"},
        {"msgbox('Saved.')", "('", "')", "Saved."},
        {"<x><AppVersion>2.1.0</AppVersion><BETAVersion>2.2.0b</BETAVersion></x>",
         "<BETAVersion>", "</BETAVersion>", "2.2.0b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextBetween(QString::fromUtf8(c.text), QString::fromUtf8(c.start),
                              QString::fromUtf8(c.end)),
                  QString::fromUtf8(c.between));
    }
}

// Sets or removes TEMP for one test and puts the old value back.
class ScopedTemp
{
public:
    explicit ScopedTemp(const std::optional<QByteArray>& value)
    {
        if (qEnvironmentVariableIsSet("TEMP"))
            m_old = qgetenv("TEMP");
        if (value)
            qputenv("TEMP", *value);
        else
            qunsetenv("TEMP");
    }
    ~ScopedTemp()
    {
        if (m_old)
            qputenv("TEMP", *m_old);
        else
            qunsetenv("TEMP");
    }

private:
    std::optional<QByteArray> m_old;
};

TEST(Folders, GetTempFolder)
{
    {
        const ScopedTemp temp(QByteArray("/var/tmp/velmarond test/"));
        EXPECT_EQ(GetTempFolder(), QStringLiteral("/var/tmp/velmarond test/"));
    }
    {
        // Unix sets no TEMP as a rule: the platform's folder, never "".
        const ScopedTemp temp(std::nullopt);
        EXPECT_EQ(GetTempFolder(), QDir::tempPath());
        EXPECT_FALSE(GetTempFolder().isEmpty());
    }
}

TEST(Folders, SpecialFolders)
{
    for (const int csidl : {CSIDL_PERSONAL, CSIDL_APPDATA, CSIDL_COMMON_APPDATA,
                            CSIDL_PROGRAM_FILES}) {
        SCOPED_TRACE(csidl);
        QString path;
        EXPECT_TRUE(SpecialFolderExists(csidl));
        ASSERT_TRUE(GetSpecialFolderPath(path, csidl));
        EXPECT_FALSE(path.isEmpty());
        EXPECT_FALSE(path.endsWith(QLatin1Char('/')));
    }
    QString path = QStringLiteral("unchanged");
    EXPECT_FALSE(SpecialFolderExists(0));
    EXPECT_FALSE(GetSpecialFolderPath(path, 0));
    EXPECT_FALSE(GetSpecialFolderPath(path, 36));

    ASSERT_TRUE(GetSpecialFolderPath(path, CSIDL_PERSONAL));
    EXPECT_EQ(path, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

TEST(Folders, UserAppDataFolderIsCreatedOnce)
{
    const QString title = QStringLiteral("FoldersTest-") + QUuid::createUuid().toString(QUuid::Id128);
    QString base;
    ASSERT_TRUE(GetSpecialFolderPath(base, CSIDL_APPDATA));
    const QString expected = base + QLatin1Char('/') + title + QLatin1Char('/');
    ASSERT_FALSE(QFileInfo::exists(expected));

    const QString folder = GetUserAppDataFolder(title);
    EXPECT_EQ(folder, expected);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    Touch(folder + QStringLiteral("kept.cnf"));
    EXPECT_EQ(GetUserAppDataFolder(title), folder);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("kept.cnf")));
    EXPECT_TRUE(QDir(folder).removeRecursively());

    // One level below the desktop's data folder, with no folder of the
    // organisation between; the settings' folder below its configuration
    // folder.
    EXPECT_EQ(base, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    const QString config = GetUserConfigFolder(title);
    EXPECT_EQ(config, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
                          + title + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(config).isDir());
    EXPECT_TRUE(QDir(config).removeRecursively());
}

// The comparison's cache goes where the user's cache files go, apart from
// the user's data: one level below the desktop's cache folder, with no
// folder of the organisation between.
TEST(Folders, UserCacheFolderIsTheApplicationsCacheFolder)
{
    const QString folder = GetUserCacheFolder(QCoreApplication::applicationName());
    EXPECT_EQ(folder, QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/')
                          + QCoreApplication::applicationName() + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_NE(folder, GetUserAppDataFolder(QCoreApplication::applicationName()));
}

// The cache earlier versions kept below the organisation's folder: the
// program's own cache files go, whatever else lies there stays, and the
// folder goes only when nothing is left in it.
TEST(Folders, TheNestedCacheOfEarlierVersionsLosesOnlyTheCacheFiles)
{
    const QString name = QStringLiteral("CacheTitle");
    const QString nested = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/')
        + QCoreApplication::organizationName() + QLatin1Char('/') + name + QLatin1Char('/');
    const QStringList cacheFiles = {QStringLiteral("cache.dat"), QStringLiteral("cache.dat-wal")};
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("kept.dat"));
    Touch(target);
    struct Case
    {
        const char* what;
        QStringList files;      // plain files in the nested folder
        bool linkAsCache;       // cache.dat is a link to a file elsewhere
        QStringList left;       // what is left in it
        bool folderLeft;
    };
    const Case cases[] = {
        {"only cache files", cacheFiles, false, {}, false},
        {"a file of the user's beside them", cacheFiles + QStringList{QStringLiteral("notes.txt")}, false,
         {QStringLiteral("notes.txt")}, true},
        {"a link in place of the cache", {QStringLiteral("cache.dat-wal")}, true, {QStringLiteral("cache.dat")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir().mkpath(nested));
        for (const QString& file : c.files)
            Touch(nested + file);
        if (c.linkAsCache)
            ASSERT_TRUE(QFile::link(target, nested + QStringLiteral("cache.dat")));
        RemoveNestedCacheFiles(name, cacheFiles);
        EXPECT_EQ(QFileInfo::exists(nested), c.folderLeft);
        EXPECT_EQ(QDir(nested).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot), c.left);
        EXPECT_TRUE(QFileInfo::exists(target)) << "a link's target is never touched";
        // Once more: nothing changes.
        RemoveNestedCacheFiles(name, cacheFiles);
        EXPECT_EQ(QFileInfo::exists(nested), c.folderLeft);
        QDir(nested).removeRecursively();
    }
}

TEST(Folders, InstalledFoldersLieBesideTheProgram)
{
    // The test programs sit in build/tests, a sibling of build/bin, so they
    // see the same prefix and data folder as the program.
    EXPECT_EQ(GetCommonAppDataFolder(QStringLiteral("Velmarond")),
              QDir::cleanPath(testsupport::BinDir() + QStringLiteral("/../share/velmarond")) + QLatin1Char('/'));
    const QString prefix = GetProgramFilesFolder();
    EXPECT_EQ(prefix, QDir::cleanPath(testsupport::BinDir() + QStringLiteral("/..")) + QLatin1Char('/'));
    // The crane database rule: the program folder contains the prefix.
    EXPECT_TRUE((QCoreApplication::applicationDirPath() + QLatin1Char('/')).startsWith(prefix));
}

} // namespace
