/*
 * Checks that a save either puts the complete new content at the name or fails with a reason and
 * leaves the old file as it was. Each test works in its own temporary folder and reads the result
 * back from disk. Failing writes are forced by a process-wide file size limit, held in a scope
 * that ends before the results are checked. Folder listings then show whether a save left extra
 * files behind.
 */
#include <gtest/gtest.h>

#include "platform/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/resource.h>

using velmarond::SafeSaveFile;
using velmarond::SafeSaveFileBeside;

namespace {

// A file that can't be opened reads as empty, and a link is followed to its target.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Caps the size of files this process may write, as a full disk would.
class ScopedFileSizeLimit
{
public:
    // SIGXFSZ would by default end the process, so it is ignored before the limit drops; a write
    // past the limit then fails with an error. Only the soft limit is lowered, so the destructor
    // may raise it again without privileges.
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back first, so the default signal action never meets the lowered limit.
    ~ScopedFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

TEST(SafeSave, WritesAndReplaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    EXPECT_TRUE(SafeSaveFile(path, QByteArrayLiteral("first")));
    EXPECT_EQ(ReadAll(path), QByteArrayLiteral("first"));
    EXPECT_TRUE(SafeSaveFile(path, QByteArrayLiteral("second, longer")));
    EXPECT_EQ(ReadAll(path), QByteArrayLiteral("second, longer"));
    EXPECT_TRUE(SafeSaveFile(path, QByteArray()));
    EXPECT_EQ(QFile(path).size(), 0);
}

TEST(SafeSave, MissingFolderFailsWithAReason)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(SafeSaveFile(dir.filePath(QStringLiteral("none/a.txt")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SafeSave, ShortWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.xml"));
    ASSERT_TRUE(SafeSaveFile(path, QByteArrayLiteral("the old plan")));
    // 262,144 bytes against a limit of 4,096: the write must stop partway.
    const QByteArray big(256 * 1024, 'x');
    QString error;
    bool saved = true;
    {
        ScopedFileSizeLimit limit(4096);
        saved = SafeSaveFile(path, big, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(path), QByteArrayLiteral("the old plan"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plan.xml")});
}

// Whatever stands at the name is replaced itself: a link's target is never
// written, a pipe never waited on.
TEST(SafeSave, BesideReplacesALinkOrPipeAtTheNameItself)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record"));
    const QString target = dir.filePath(QStringLiteral("target"));
    const QString gone = dir.filePath(QStringLiteral("gone"));
    const struct
    {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"nothing", [] {}},
        {"a plain file", [&] { ASSERT_TRUE(SafeSaveFile(path, "old")); }},
        {"a link to a file", [&] { ASSERT_TRUE(QFile::link(target, path)); }},
        {"a dangling link", [&] { ASSERT_TRUE(QFile::link(gone, path)); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SafeSaveFile(target, "the target"));
        // Clears what the last round left, since link and mkfifo fail on a name already taken. For
        // a link this removes the link, not its target.
        QFile::remove(path);
        c.make();
        EXPECT_TRUE(SafeSaveFileBeside(path, "new"));
        // Needed besides the content check, which would also pass if "new" had been written
        // through the link.
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(ReadAll(path), QByteArrayLiteral("new"));
        EXPECT_EQ(QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner | QFile::WriteOther),
                  QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(ReadAll(target), QByteArrayLiteral("the target"));
        // Writing through the dangling link would have created this file.
        EXPECT_FALSE(QFileInfo::exists(gone));
        // The two are record and target. QDir::System also lists pipes and broken links, so such
        // leftovers would count.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 2);
    }
}

TEST(SafeSave, BesideAShortWriteKeepsTheOldFileAndLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.dat"));
    ASSERT_TRUE(SafeSaveFileBeside(path, "the old copy"));
    QString error;
    bool saved = true;
    {
        ScopedFileSizeLimit limit(4096);
        saved = SafeSaveFileBeside(path, QByteArray(256 * 1024, 'x'), &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(path), QByteArrayLiteral("the old copy"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("copy.dat")});
}

} // namespace
