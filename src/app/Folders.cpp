#include "app/Folders.h"

#include "platform/PlainFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

namespace {

QString WithSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// The folder above the program's own; empty before the application object
// exists.
QString InstallPrefix()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (programFolder.isEmpty())
        return {};
    return QDir::cleanPath(programFolder + QStringLiteral("/.."));
}

// The per-user root in which Qt places AppDataLocation (or CacheLocation):
// the generic folder with the organisation's folder, when there is an
// organisation.
QString UserRoot(QStandardPaths::StandardLocation generic)
{
    const QString folder = QStandardPaths::writableLocation(generic);
    const QString organisation = QCoreApplication::organizationName();
    if (folder.isEmpty() || organisation.isEmpty())
        return folder;
    return folder + QLatin1Char('/') + organisation;
}

QString SpecialFolder(int csidl)
{
    switch (csidl) {
    case CSIDL_PERSONAL:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case CSIDL_APPDATA:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    case CSIDL_COMMON_APPDATA: {
        const QString prefix = InstallPrefix();
        return prefix.isEmpty() ? prefix : WithSlash(prefix) + QStringLiteral("share");
    }
    case CSIDL_PROGRAM_FILES:
        return InstallPrefix();
    default:
        return {};
    }
}

// base + folder name, created with its parents when missing. mkpath reports
// a failure by its result only; the folder text is returned either way, as
// callers name files in it.
QString MadeFolder(const QString& base, const QString& folderName)
{
    if (base.isEmpty())
        return {};
    const QString folder = WithSlash(base) + folderName;
    QDir().mkpath(folder);
    return WithSlash(folder);
}

QString ApplicationFolder(int csidl, const QString& folderName)
{
    QString base;
    if (!GetSpecialFolderPath(base, csidl))
        return {};
    return MadeFolder(base, folderName);
}

} // namespace

bool SpecialFolderExists(int csidl)
{
    return !SpecialFolder(csidl).isEmpty();
}

bool GetSpecialFolderPath(QString& path, int csidl)
{
    const QString folder = SpecialFolder(csidl);
    if (folder.isEmpty())
        return false;
    path = folder.size() > 1 && folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder;
    return true;
}

QString GetUserAppDataFolder(const QString& name)
{
    return ApplicationFolder(CSIDL_APPDATA, name);
}

QString GetCommonAppDataFolder(const QString& name)
{
    return ApplicationFolder(CSIDL_COMMON_APPDATA, name.toLower());
}

QString GetProgramFilesFolder()
{
    QString path;
    if (!GetSpecialFolderPath(path, CSIDL_PROGRAM_FILES))
        return {};
    return WithSlash(path);
}

QString GetUserCacheFolder(const QString& name)
{
    return MadeFolder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), name);
}

void RemoveNestedCacheFiles(const QString& name, const QStringList& fileNames)
{
    const QString root = UserRoot(QStandardPaths::GenericCacheLocation);
    if (root.isEmpty() || root == QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        return;
    const QString folder = WithSlash(root) + name;
    if (velmarond::KindOf(folder) != velmarond::FileKind::Folder)
        return;
    for (const QString& fileName : fileNames) {
        const QString file = WithSlash(folder) + fileName;
        if (velmarond::IsPlainFile(file))
            QFile::remove(file);
    }
    QDir().rmdir(folder);  // only when empty
}

QString GetUserConfigFolder(const QString& name)
{
    return MadeFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), name);
}

QString GetTempFolder()
{
    const QString temp = qEnvironmentVariable("TEMP");
    // Unix sets no TEMP as a rule; an empty text would put files at the root.
    return temp.isEmpty() ? QDir::tempPath() : temp;
}

QString NewGuidString()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QString MakeValidFileName(const QString& text)
{
    QString name = text;
    name.remove(QLatin1Char(':'))
        .replace(QLatin1Char('/'), QLatin1Char('_'))
        .replace(QLatin1Char('\\'), QLatin1Char('_'))
        .remove(QLatin1Char('?'))
        .remove(QLatin1Char('*'))
        .remove(QLatin1Char('<'))
        .remove(QLatin1Char('>'))
        .remove(QLatin1Char('|'))
        .replace(QLatin1Char('"'), QLatin1Char('_'))
        .replace(QChar(0x2013), QLatin1Char('-'));
    // Control characters, NUL first of all, cut names short in the file
    // system's calls; "." and ".." name folders, not files.
    name.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name.fill(QLatin1Char('_'), std::max<qsizetype>(name.size(), 1));
    return name;
}

void FindFiles(const QString& folder, const QString& extension, QStringList& list)
{
    list.clear();
    if (folder.isEmpty() || !QDir(folder).exists())
        return;
    // The pattern is joined as text: without a trailing "/" the folder's last
    // name becomes the start of the file names searched in its parent.
    const QFileInfo pattern(folder + QStringLiteral("*.") + extension);
    list = QDir(pattern.path()).entryList({pattern.fileName()}, QDir::Files);
    list.sort(Qt::CaseInsensitive);
}

QString TextBetween(const QString& text, const QString& start, const QString& end)
{
    if (start.isEmpty() || end.isEmpty())
        return {};
    const qsizetype s = text.indexOf(start);
    const qsizetype e = text.indexOf(end);
    if (s < 0 || e < 0)
        return {};
    const qsizetype from = s + start.size();
    if (e < from)
        return {};
    return text.mid(from, e - from);
}
