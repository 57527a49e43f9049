#include "app/UserDatabaseCopy.h"

#include "app/ErrorLog.h"
#include "db/SqliteSideFiles.h"
#include "platform/FileAccess.h"
#include "platform/PlainFile.h"
#include "platform/SafeSave.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <optional>

namespace velmarond {

namespace {

// The record is six short lines; anything much larger is not one.
constexpr qint64 kRecordMaxBytes = 4096;

QByteArray Line(const char* key, const QByteArray& value)
{
    return QByteArray(key) + '=' + value + '\n';
}

qint64 Number(const QByteArray& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : -1;
}

} // namespace

UserDatabaseCopy::UserDatabaseCopy(const QString& shippedPath, const QString& copyPath)
    : m_shipped(shippedPath), m_copy(copyPath)
{
}

QString UserDatabaseCopy::RecordPath(const QString& copyPath)
{
    return copyPath + QStringLiteral(".source");
}

UserDatabaseCopy::FileState UserDatabaseCopy::StateOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

QByteArray UserDatabaseCopy::Digest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

// A record that is a link, a pipe, a device or too large is no record: the
// copy's origin is unknown.
UserDatabaseCopy::Record UserDatabaseCopy::ReadRecord() const
{
    const std::optional<QByteArray> text = ReadPlainFile(RecordPath(m_copy), kRecordMaxBytes);
    return text ? ParseRecord(*text) : Record{};
}

UserDatabaseCopy::Record UserDatabaseCopy::ParseRecord(const QByteArray& text)
{
    Record record;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype cut = line.indexOf('=');
        if (cut <= 0)
            continue;
        const QByteArray key = line.left(cut);
        const QByteArray value = line.mid(cut + 1).trimmed();
        if (key == "source.size")
            record.source.size = Number(value);
        else if (key == "source.modified")
            record.source.modified = Number(value);
        else if (key == "source.sha256")
            record.sourceDigest = value;
        else if (key == "copy.sha256")
            record.copyDigest = value;
        else if (key == "seen.size")
            record.seen.size = Number(value);
        else if (key == "seen.modified")
            record.seen.modified = Number(value);
    }
    return record;
}

bool UserDatabaseCopy::WriteRecord(const Record& record) const
{
    const QByteArray text = Line("source.size", QByteArray::number(record.source.size))
        + Line("source.modified", QByteArray::number(record.source.modified))
        + Line("source.sha256", record.sourceDigest) + Line("copy.sha256", record.copyDigest)
        + Line("seen.size", QByteArray::number(record.seen.size))
        + Line("seen.modified", QByteArray::number(record.seen.modified));
    return SafeSaveFileBeside(RecordPath(m_copy), text);
}

bool UserDatabaseCopy::HasJournal() const
{
    for (const char* ending : kSqliteSideFileEndings) {
        if (KindOf(m_copy + QLatin1String(ending)) != FileKind::Missing)
            return true;
    }
    return false;
}

// Only a copy that is exactly what the program made of a known shipped
// file, that is not in the middle of a change and that the user did not
// write-protect.
bool UserDatabaseCopy::MayReplaceCopy(const Record& record, const QByteArray& copyDigest) const
{
    return !record.sourceDigest.isEmpty() && !record.copyDigest.isEmpty() && copyDigest == record.copyDigest
        && !HasJournal() && !IsReadOnlyFile(m_copy);
}

// The copy is written whole or not at all (the old copy stays on any
// failure); the record follows, so a copy without its record is one of
// unknown origin, which is never replaced.
bool UserDatabaseCopy::MakeCopy(const FileState& state)
{
    QFile source(m_shipped);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    if (bytes.size() != state.size)
        return false;  // changed under our eyes: the next start looks again
    if (KindOf(m_copy) == FileKind::Missing) {
        // Left by a copy the user deleted; SQLite would apply it to the new one.
        for (const char* ending : kSqliteSideFileEndings)
            QFile::remove(m_copy + QLatin1String(ending));
    }
    // A new file renamed into place, writable by its owner whatever the
    // shipped file's permissions: the user's copy is the user's to change.
    if (!SafeSaveFileBeside(m_copy, bytes))
        return false;
    Record record;
    record.source = state;
    record.sourceDigest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    record.copyDigest = record.sourceDigest;
    record.seen = state;
    WriteRecord(record);
    return true;
}

UserDatabaseCopy::Result UserDatabaseCopy::Prepare()
{
    const QFileInfo copy(m_copy);
    const QFileInfo shipped(m_shipped);
    // Without a user data folder both names are one file: it is used as it is.
    if (copy.absoluteFilePath() == shipped.absoluteFilePath())
        return {shipped.isFile() ? Outcome::Kept : Outcome::Missing, m_shipped, false};
    const FileKind kind = KindOf(m_copy);
    const QString notPlain = kind == FileKind::Folder ? QString() : DatabaseNameNotPlain(m_copy);
    if (!notPlain.isEmpty()) {
        // Not the program's to open or replace: what a link points to may
        // be anything, another file of the user's or a device.
        WriteErrorLog(QStringLiteral("Database copy: ") + notPlain
                      + QStringLiteral(" is a link or no plain file, left as it is; the shipped file opened read-only"));
        return {Outcome::Refused, m_shipped, true, notPlain};
    }
    if (kind != FileKind::Plain) {
        if (!shipped.isFile())
            return {Outcome::Missing, m_shipped, false};
        if (MakeCopy(StateOf(m_shipped)))
            return {Outcome::Copied, m_copy, false};
        return {Outcome::ShippedOnly, m_shipped, true};
    }
    if (!shipped.isFile())
        return {Outcome::Kept, m_copy, false};
    return Decide(ReadRecord(), StateOf(m_shipped));
}

UserDatabaseCopy::Result UserDatabaseCopy::Decide(Record record, const FileState& shipped)
{
    const Result kept{Outcome::Kept, m_copy, false};
    if (record.seen == shipped)
        return kept;  // decided before for this shipped file
    const QByteArray shippedDigest = Digest(m_shipped);
    if (shippedDigest.isEmpty())
        return kept;
    record.seen = shipped;
    if (shippedDigest == record.sourceDigest) {
        // The same file, only touched (installed again).
        WriteRecord(record);
        return kept;
    }
    const QByteArray copyDigest = Digest(m_copy);
    if (copyDigest == shippedDigest) {
        // The copy is that file already: from now on it is its source.
        record.source = shipped;
        record.sourceDigest = shippedDigest;
        record.copyDigest = copyDigest;
        WriteRecord(record);
        return kept;
    }
    const bool newer = record.sourceDigest.isEmpty() || shipped.modified > record.source.modified;
    if (newer && MayReplaceCopy(record, copyDigest)) {
        if (MakeCopy(shipped))
            return {Outcome::Updated, m_copy, false};
        return kept;  // tried again at the next start
    }
    WriteRecord(record);
    return {newer ? Outcome::KeptNewer : Outcome::Kept, m_copy, false};
}

void UserDatabaseCopy::KeepAsUnchanged()
{
    Record record = ReadRecord();
    if (record.sourceDigest.isEmpty())
        return;
    record.copyDigest = Digest(m_copy);
    WriteRecord(record);
}

} // namespace velmarond
