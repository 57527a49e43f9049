#pragma once
// Earlier versions kept the user's data one folder too deep: the data
// folder's own name once more inside it (Velmarond/Velmarond). At start the
// inner folder's files are moved up one level, once:
//   1. the data folder is renamed aside (".<name>-moving" beside it);
//   2. the inner folder, now inside the one set aside, is renamed to the
//      data folder's name;
//   3. the other entries of the folder set aside follow into it one by one;
//      an entry whose name the data folder already holds stays behind;
//   4. the emptied folder is removed, and a mark in the data folder tells
//      later starts that its layout is settled (a folder of the user's own
//      that happens to bear the name is then never taken for the old one).
// Every step is a rename within one file system, so each file is whole in
// one place at any time; a start after an interruption carries on from the
// folder set aside, and when the first renames fail the inner folder stays
// the data folder. A rename moves a link as the link itself, never what it
// points to; a data folder or an inner folder that is a link is not moved.
#include <QString>

namespace velmarond {

class DataFolderMove
{
public:
    // base: the folder the data folder lies in; name: the data folder's name.
    DataFolderMove(const QString& base, const QString& name);

    // Moves what is left to move and returns the data folder to use, with a
    // trailing "/": the one-level folder (made when missing), or the inner
    // folder while it could not be moved.
    QString Run() const;

    // The mark's file name in the data folder.
    static QString MarkName();

private:
    QString Finish() const;
    QString Settled() const;

    QString m_data;   // base/name
    QString m_inner;  // base/name/name
    QString m_aside;  // base/.name-moving
    QString m_name;
};

} // namespace velmarond
