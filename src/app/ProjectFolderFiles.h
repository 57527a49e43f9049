#pragma once
// The plan files of the project folder, as its list on the welcome page
// shows them: the regular files named "*.plan" directly in the folder,
// hidden ones included; folders, links to folders and other kinds of files (pipes,
// sockets, devices, broken links) are left out. Each file gives its name and
// the text of its last change. The files are kept in the text order of their
// names (the user's locale, case ignored), which is the list's order whatever
// order the folder gave them in; a filter only picks among them.
#include <QDateTime>
#include <QString>

#include <vector>

class ProjectFolderFiles
{
public:
    struct mTFiles
    {
        QString FileName;  // with extension, without folder
        QString Changed;   // last write time, local: "yyyy.MM.dd  hh:mm"
    };

    // "yyyy.MM.dd  hh:mm" (two blanks, 24-hour clock) of a local time.
    static QString ChangedText(const QDateTime& time);

    // The folder the list shows: the one plans were last saved to or opened
    // from, else the folder plans are saved in by default.
    static QString FolderToShow(const QString& lastPlanFolder, const QString& savePath);

    // Lists the folder again; a folder that is not there gives no files.
    void Scan(const QString& folder);
    void Clear() { m_files.clear(); }
    // After Scan: whether the folder was there, so that a missing folder
    // can be told apart from one without plans.
    bool FolderFound() const { return m_found; }

    // Every file of the last scan, in name order.
    const std::vector<mTFiles>& Files() const { return m_files; }
    // The files whose lower-case name holds the lower-case filter (every file
    // for an empty filter), in name order. Only the name is searched.
    std::vector<mTFiles> Shown(const QString& filter) const;

private:
    std::vector<mTFiles> m_files;
    bool m_found = false;
};
