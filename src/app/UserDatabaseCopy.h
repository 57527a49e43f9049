#pragma once
// The user's own copy of a crane database the program brings along. The
// shipped file is a source only, never written: on first use it is copied
// into the user data folder and the copy is what the program opens and the
// editors change.
//
// A record beside the copy ("<copy>.source") keeps the size, modification
// time and digest of the shipped file the copy was made from, and the digest
// of the copy as the program left it. A newer shipped file replaces the copy
// only while the copy still has that digest; a copy the user changed (or one
// whose origin is unknown) is never replaced, and the newer file is named to
// the user once.
//
// Both live in the user's folder, outside input like any file there: a
// link, a pipe or a device at either name is never read as a record,
// opened as the copy or written through.
#include <QByteArray>
#include <QString>

namespace velmarond {

class UserDatabaseCopy
{
public:
    enum class Outcome
    {
        Copied,       // the first copy was made
        Updated,      // a newer shipped file replaced the unchanged copy
        Kept,         // the copy is used as it is
        KeptNewer,    // as Kept, though a newer file was shipped: tell the user (once)
        ShippedOnly,  // no copy could be made: the shipped file, opened read-only
        Missing,      // neither the copy nor the shipped file exists
        Refused,      // a link or a special file stands at the copy's name (or at
                      // a name SQLite keeps beside it): left alone, the shipped
                      // file opened read-only (tell the user)
    };
    struct Result
    {
        Outcome outcome = Outcome::Missing;
        QString path;           // the file to open (the shipped file when Missing)
        bool readOnly = false;  // open it read-only whatever its permissions say
        QString refusedName;    // Refused: the name found holding a link or special file
    };

    UserDatabaseCopy(const QString& shippedPath, const QString& copyPath);

    // Makes or refreshes the copy as the rules above say and tells which
    // file to open.
    Result Prepare();
    // The program itself changed the copy (it added an index it needs):
    // the copy as it is now counts as unchanged.
    void KeepAsUnchanged();

    static QString RecordPath(const QString& copyPath);

private:
    struct FileState
    {
        qint64 size = -1;
        qint64 modified = 0;  // ms since the epoch, UTC
        bool operator==(const FileState&) const = default;
    };
    struct Record
    {
        FileState source;         // the shipped file the copy was made from
        QByteArray sourceDigest;  // empty: the copy's origin is unknown
        QByteArray copyDigest;    // the copy as the program left it
        FileState seen;           // the shipped file as last looked at
    };

    static FileState StateOf(const QString& path);
    static QByteArray Digest(const QString& path);
    Record ReadRecord() const;
    static Record ParseRecord(const QByteArray& text);
    bool WriteRecord(const Record& record) const;
    bool HasJournal() const;
    bool MayReplaceCopy(const Record& record, const QByteArray& copyDigest) const;
    bool MakeCopy(const FileState& state);
    Result Decide(Record record, const FileState& shipped);

    QString m_shipped;
    QString m_copy;
};

} // namespace velmarond
