/*
 * Resolves a language file's name against the user's folder first and the shipped one second.
 * HasUserFile is the test behind FileToRead, Exists and ReadTable, while writing goes by the
 * user's path alone. Only the two paths are kept, so each query looks at the disk anew. CanWrite
 * creates nothing, so a save has to call MakeUserFolder first.
 */
#include "language/LanguageFolders.h"

#include "app/Folders.h"
#include "core/TextCodec.h"
#include "language/LanguageFileRead.h"
#include "platform/FileAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace velmarond {

namespace {

// The key of a table line, folded for comparing; empty for a line without
// one.
QString FoldedKeyOf(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // A line that starts with "=" counts as having no key, like one without the sign; "Ok=Yes"
    // gives "ok".
    return eq <= 0 ? QString() : line.left(eq).toCaseFolded();
}

bool ReadLines(const QString& path, QStringList& lines)
{
    QByteArray bytes;
    QString text;
    if (!ReadBoundedRegularFile(path, bytes) || !DecodeTextBytes(bytes, text))
        return false;
    lines = SplitTextLines(text);
    return true;
}

} // namespace

LanguageFolders::LanguageFolders(const QString& shipped, const QString& user) : m_shipped(shipped), m_user(user) {}

QString LanguageFolders::FileToRead(const QString& fileName) const
{
    return HasUserFile(fileName) ? m_user + fileName : m_shipped + fileName;
}

QString LanguageFolders::FileToWrite(const QString& fileName) const
{
    return m_user.isEmpty() ? QString() : m_user + fileName;
}

bool LanguageFolders::Exists(const QString& fileName) const
{
    return !fileName.isEmpty() && (HasUserFile(fileName) || IsBoundedRegularFile(m_shipped + fileName));
}

bool LanguageFolders::HasUserFile(const QString& fileName) const
{
    return !m_user.isEmpty() && !fileName.isEmpty() && IsBoundedRegularFile(m_user + fileName);
}

QStringList LanguageFolders::FileNames(const QString& extension) const
{
    QStringList names;
    FindFiles(m_shipped, extension, names);
    if (!m_user.isEmpty() && !SameFolder()) {
        QStringList own;
        FindFiles(m_user, extension, own);
        for (const QString& name : own) {
            if (!names.contains(name))
                names << name;
        }
        // The user's own names were appended at the end, so the joined list needs sorting again.
        names.sort(Qt::CaseInsensitive);
    }
    return names;
}

bool LanguageFolders::ReadTable(const QString& fileName, QStringList& lines) const
{
    lines.clear();
    // With one table to read there is nothing to merge, and its lines are returned as they stand.
    if (!HasUserFile(fileName) || SameFolder())
        return ReadLines(FileToRead(fileName), lines);
    if (!ReadLines(m_user + fileName, lines))
        return false;
    QStringList shipped;
    if (!ReadLines(m_shipped + fileName, shipped))
        return true;
    QSet<QString> keys;
    for (const QString& line : lines)
        keys.insert(FoldedKeyOf(line));
    for (const QString& line : shipped) {
        const QString key = FoldedKeyOf(line);
        if (!key.isEmpty() && !keys.contains(key)) {
            // Also keeps a key repeated in the shipped table from being added twice. With "ok=Ja"
            // from the user, the shipped "OK=Yes" is left out and "Cancel=No" is added; shipped
            // lines without a key are dropped.
            keys.insert(key);
            lines << line;
        }
    }
    return true;
}

bool LanguageFolders::CanWrite(const QString& fileName) const
{
    const QString target = FileToWrite(fileName);
    if (target.isEmpty())
        return false;
    if (QFileInfo::exists(target))
        return !IsReadOnlyFile(target);
    QString folder = QDir(m_user).absolutePath();
    // absolutePath has cut the closing "/", without which the first step up would stay in the same
    // folder. For /a/b/c with only /a present the climb ends at /a; at the root the parent equals
    // the folder, which ends the loop.
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return false;
        folder = parent;
    }
    return !IsReadOnlyFile(folder);
}

bool LanguageFolders::MakeUserFolder() const
{
    return !m_user.isEmpty() && QDir().mkpath(m_user);
}

} // namespace velmarond
