#include <gtest/gtest.h>

#include "platform/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using velmarond::SafeSaveFile;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Caps the size of files this process may write, as a full disk would.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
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

} // namespace
