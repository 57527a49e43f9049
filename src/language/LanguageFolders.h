#pragma once
// Where the language files are: the program's own language folder, which
// the program only reads, and the user's, where the language editor saves.
// A file of the user's folder stands in for the shipped file of the same
// name (the user's edits win); a language the user made has its files
// there alone. Tables, flag pictures and agreement texts follow the same
// rule.
#include <QString>
#include <QStringList>

namespace velmarond {

class LanguageFolders
{
public:
    LanguageFolders() = default;
    // Both end with "/". Without a user folder the shipped tables are read
    // and none can be saved; one folder given twice is read and written
    // alike.
    LanguageFolders(const QString& shipped, const QString& user);

    const QString& Shipped() const { return m_shipped; }
    const QString& User() const { return m_user; }

    // The user's file when it is one that may be read (a regular file
    // within kLanguageFileMaxBytes, LanguageFileRead.h), else the shipped
    // one (which need not exist either): a FIFO, a device or a huge file in
    // the user's folder leaves the shipped file standing.
    QString FileToRead(const QString& fileName) const;
    // Where a saved file goes: the user's folder; empty without one.
    QString FileToWrite(const QString& fileName) const;
    // True when either folder holds the file as one that may be read.
    bool Exists(const QString& fileName) const;
    // True when the user's folder holds it as one that may be read.
    bool HasUserFile(const QString& fileName) const;
    // The names of the plain files "*.extension" of both folders, each
    // once, sorted without regard to case.
    QStringList FileNames(const QString& extension) const;

    // The lines of a table: the user's, then the lines of the shipped table
    // whose keys the user's lacks, so a key a newer program brings is found
    // in a table the user saved before. False (no lines) when the table
    // that stands cannot be read whole; a shipped table that fails under a
    // readable user's table only adds nothing.
    bool ReadTable(const QString& fileName, QStringList& lines) const;

    // Whether a file of that name can be saved: the user's file when it
    // exists, else the folder it goes in (or the nearest folder above that
    // exists, as saving makes the rest), judged as platform/FileAccess.h
    // judges files.
    bool CanWrite(const QString& fileName) const;
    // Makes the user's folder with its parents; false when that fails.
    bool MakeUserFolder() const;

private:
    bool SameFolder() const { return m_user == m_shipped; }

    QString m_shipped;
    QString m_user;
};

} // namespace velmarond
