#include "app/ProjectFolderFiles.h"

#include <QCollator>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <numeric>

QString ProjectFolderFiles::ChangedText(const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    char text[32];
    std::snprintf(text, sizeof text, "%04d.%02d.%02d  %02d:%02d", date.year(), date.month(), date.day(), clock.hour(),
                  clock.minute());
    return QString::fromLatin1(text);
}

namespace {

// The order of the names in the user's locale, case ignored. The sort keys
// are made once: comparing keys is far cheaper than comparing the names by
// the locale's rules again and again. Without a locale (C) the names go by
// their characters, case ignored, as the locale's collation would give them
// case-sensitively.
void SortByName(const std::vector<ProjectFolderFiles::mTFiles>& files, std::vector<size_t>& order)
{
    const QLocale locale;
    if (locale.language() == QLocale::C) {
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return QString::compare(files[a].FileName, files[b].FileName, Qt::CaseInsensitive) < 0;
        });
        return;
    }
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(files.size());
    for (const ProjectFolderFiles::mTFiles& file : files)
        keys.push_back(collator.sortKey(file.FileName));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });
}

} // namespace

QString ProjectFolderFiles::FolderToShow(const QString& lastPlanFolder, const QString& savePath)
{
    return lastPlanFolder.isEmpty() ? savePath : lastPlanFolder;
}

void ProjectFolderFiles::Scan(const QString& folder)
{
    m_files.clear();
    m_found = !folder.isEmpty() && QFileInfo(folder).isDir();
    if (!m_found)
        return;
    // Without QDir::System neither pipes, sockets, devices nor broken links are
    // listed, and without QDir::Dirs no folder, linked or not.
    QDirIterator it(folder, {QStringLiteral("*.plan")}, QDir::Files | QDir::Hidden);
    std::vector<mTFiles> scanned;
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.isFile())
            continue;
        scanned.push_back({info.fileName(), ChangedText(info.lastModified())});
    }
    std::vector<size_t> order(scanned.size());
    std::iota(order.begin(), order.end(), size_t{0});
    SortByName(scanned, order);
    m_files.reserve(scanned.size());
    for (const size_t i : order)
        m_files.push_back(std::move(scanned[i]));
}

std::vector<ProjectFolderFiles::mTFiles> ProjectFolderFiles::Shown(const QString& filter) const
{
    if (filter.isEmpty())
        return m_files;
    const QString lower = filter.toLower();
    std::vector<mTFiles> shown;
    for (const mTFiles& file : m_files) {
        if (file.FileName.toLower().contains(lower))
            shown.push_back(file);
    }
    return shown;
}
