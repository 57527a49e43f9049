#include "app/ErrorLog.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>

namespace {

QMutex g_mutex;
QString g_folder;
std::function<QDateTime()> g_clock;

QString FolderLocked()
{
    return g_folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : g_folder;
}

// False when the last entry was torn off (a full disk) before its line
// break: the next entry then starts a line of its own instead of gluing
// onto it.
bool EndsWithLineBreak(QFile& file)
{
    const qint64 size = file.size();
    char last = '\n';
    if (size > 0 && file.seek(size - 1) && !file.getChar(&last))
        last = '\n';
    return last == '\n';
}

} // namespace

void WriteErrorLog(const QString& text)
{
    const QMutexLocker lock(&g_mutex);
    const QString folder = FolderLocked();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const QDateTime now = g_clock ? g_clock() : QDateTime::currentDateTime();
    QByteArray entry = (now.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + QStringLiteral(" >>> ") + text
                        + QLatin1Char('\n'))
                           .toUtf8();
    // Append mode: an entry never costs the entries before it, whatever
    // happens while it is written. Unbuffered, the whole entry goes out in
    // one write call instead of in buffer-sized pieces.
    QFile file(QDir(folder).filePath(QStringLiteral("error.log")));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return;
    if (!EndsWithLineBreak(file))
        entry.prepend('\n');
    file.write(entry);
}

namespace velmarond {

void SetErrorLogFolder(const QString& folder)
{
    const QMutexLocker lock(&g_mutex);
    g_folder = folder;
}

QString ErrorLogFile()
{
    const QMutexLocker lock(&g_mutex);
    return QDir(FolderLocked()).filePath(QStringLiteral("error.log"));
}

void SetErrorLogClock(std::function<QDateTime()> clock)
{
    const QMutexLocker lock(&g_mutex);
    g_clock = std::move(clock);
}

} // namespace velmarond
