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

} // namespace

void WriteErrorLog(const QString& text)
{
    const QMutexLocker lock(&g_mutex);
    const QString folder = FolderLocked();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const QDateTime now = g_clock ? g_clock() : QDateTime::currentDateTime();
    const QString line = now.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + QStringLiteral(" >>> ") + text
        + QLatin1Char('\n');
    // Append mode: an entry never costs the entries before it, whatever
    // happens while it is written.
    QFile file(QDir(folder).filePath(QStringLiteral("error.log")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line.toUtf8());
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
