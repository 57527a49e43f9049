// The error log appends one stamped line per entry, on a line of its own, and
// never rewrites the file; it creates its folder and swallows every failure.
#include <gtest/gtest.h>

#include "support/DatabaseTestSupport.h"

#include "app/ErrorLog.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class ErrorLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed clock makes the stamp exact, so whole lines can be compared: 5 March 2024,
        // 7:08:09 becomes "05.03.2024 07:08:09".
        velmarond::SetErrorLogClock([] { return QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)); });
    }
    void TearDown() override
    {
        // Clock and folder are set through free functions and outlast the fixture, so both are
        // reset to keep one test from affecting the next.
        velmarond::SetErrorLogClock({});
        velmarond::SetErrorLogFolder(QString());
    }

    // Returns the raw bytes, so line ends can be checked too. A file that cannot be opened reads
    // as empty, just like an empty one.
    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ErrorLogTest, AppendsStampedLinesAfterWhatIsThere)
{
    // The inner block closes the file before logging starts, so the earlier entry is flushed to
    // disk and the new ones land after it.
    testsupport::ScopedErrorLog log;
    {
        QFile file(log.FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier entry\n");
    }
    WriteErrorLog(QStringLiteral("first"));
    WriteErrorLog(QString::fromUtf8("second, Krän"));
    EXPECT_EQ(log.Lines(), (QStringList{QStringLiteral("earlier entry"), QStringLiteral("05.03.2024 07:08:09 >>> first"),
                                        QString::fromUtf8("05.03.2024 07:08:09 >>> second, Krän")}));
}

TEST_F(ErrorLogTest, EntryStartsOnALineOfItsOwnAfterATornLine)
{
    // A line break goes in front of the entry only when the file has content that does not end
    // with one. An empty file gets no leading blank line, and a complete last line gets no second
    // break.
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "05.03.2024 07:08:09 >>> next\n"},
        {"whole\n", "whole\n05.03.2024 07:08:09 >>> next\n"},
        {"whole\n05.03.2024 07:08:09 >>> cut off by a full di",
         "whole\n05.03.2024 07:08:09 >>> cut off by a full di\n05.03.2024 07:08:09 >>> next\n"},
    };
    for (const auto& c : cases) {
        // A new log for each case keeps the previous case's text out of the comparison.
        testsupport::ScopedErrorLog log;
        {
            QFile file(log.FilePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.before);
        }
        WriteErrorLog(QStringLiteral("next"));
        EXPECT_EQ(ReadAll(log.FilePath()).toStdString(), c.after);
    }
}

TEST_F(ErrorLogTest, TextWithLineBreaksSpansSeveralLines)
{
    testsupport::ScopedErrorLog log;
    // The break inside the text is written as it is, and only the first line carries the stamp. A
    // reader cannot assume that each line is an entry.
    WriteErrorLog(QStringLiteral("SELECT *\nFROM kran;"));
    EXPECT_EQ(log.Lines(), (QStringList{QStringLiteral("05.03.2024 07:08:09 >>> SELECT *"), QStringLiteral("FROM kran;")}));
}

TEST_F(ErrorLogTest, CreatesAMissingFolder)
{
    QTemporaryDir dir;
    // Neither user nor data exists yet, so logging has to create both levels before it can open
    // the file.
    const QString folder = dir.filePath(QStringLiteral("user/data"));
    velmarond::SetErrorLogFolder(folder);
    EXPECT_EQ(velmarond::ErrorLogFile(), folder + QStringLiteral("/error.log"));
    WriteErrorLog(QStringLiteral("entry"));
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/error.log")), QByteArray("05.03.2024 07:08:09 >>> entry\n"));
}

TEST_F(ErrorLogTest, DefaultsToTheApplicationDataFolder)
{
    // An empty folder name selects the default location rather than the current directory.
    velmarond::SetErrorLogFolder(QString());
    EXPECT_EQ(velmarond::ErrorLogFile(),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/error.log"));
}

TEST_F(ErrorLogTest, UnwritableFolderLosesTheEntrySilently)
{
    QTemporaryDir dir;
    // A plain file stands where the folder should be, so neither the folder nor a log inside it
    // can be created, whatever the user's permissions.
    const QString blocker = dir.filePath(QStringLiteral("plain-file"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
    }
    velmarond::SetErrorLogFolder(blocker);
    WriteErrorLog(QStringLiteral("lost"));
    // The failed entry must not end up in the blocking file either, so its content is compared as
    // a whole.
    EXPECT_EQ(ReadAll(blocker), QByteArray("not a folder"));
}

} // namespace
