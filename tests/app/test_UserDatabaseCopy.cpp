// The user's copy of a shipped crane database: made on first use, replaced
// by a newer shipped file only while the program's record says the user has
// not changed it, and the shipped file never written.
#include <gtest/gtest.h>

#include "app/UserDatabaseCopy.h"
#include "support/DatabaseTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using velmarond::UserDatabaseCopy;

bool IsFifo(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

void MakeFifo(const QString& path)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

long PeakKilobytes()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
using Outcome = UserDatabaseCopy::Outcome;

const QByteArray kFirst = "first shipped database";
const QByteArray kNewer = "newer shipped database, a little longer";
const QByteArray kEdited = "first shipped database, edited by the user";

class UserDatabaseCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("share"))));
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("user"))));
        shipped = dir.filePath(QStringLiteral("share/cranes.dat"));
        copy = dir.filePath(QStringLiteral("user/cranes.dat"));
        Write(shipped, kFirst, 0);
        // Shipped files carry no write permission in an installation.
        ASSERT_TRUE(QFile::setPermissions(shipped, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }

    static void Write(const QString& path, const QByteArray& bytes, int secondsLater)
    {
        const QFile::Permissions permissions = QFileInfo::exists(path) ? QFile::permissions(path) : QFile::Permissions();
        if (QFileInfo::exists(path))
            QFile::setPermissions(path, permissions | QFile::WriteOwner);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
        ASSERT_TRUE(file.flush());  // else closing writes, and stamps the file now
        const QDateTime base = QDateTime::fromSecsSinceEpoch(1700000000);
        ASSERT_TRUE(file.setFileTime(base.addSecs(secondsLater), QFileDevice::FileModificationTime));
        file.close();
        if (permissions != QFile::Permissions())
            QFile::setPermissions(path, permissions);
    }

    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    UserDatabaseCopy::Result Prepare() { return UserDatabaseCopy(shipped, copy).Prepare(); }

    QTemporaryDir dir;
    QString shipped;
    QString copy;
};

TEST_F(UserDatabaseCopyTest, TheFirstUseCopiesTheShippedFileForTheUserToChange)
{
    const UserDatabaseCopy::Result result = Prepare();
    EXPECT_EQ(result.outcome, Outcome::Copied);
    EXPECT_EQ(result.path, copy);
    EXPECT_FALSE(result.readOnly);
    EXPECT_EQ(Bytes(copy), kFirst);
    EXPECT_TRUE(QFileInfo(copy).isWritable());
    EXPECT_TRUE(QFile::permissions(copy).testFlag(QFile::WriteOwner));
    EXPECT_TRUE(QFileInfo::exists(UserDatabaseCopy::RecordPath(copy)));
    EXPECT_EQ(Prepare().outcome, Outcome::Kept);
    EXPECT_EQ(Bytes(shipped), kFirst);
}

// After a first copy: what changed, what Prepare decides then and on the
// start after that, and what the copy holds at the end.
TEST_F(UserDatabaseCopyTest, ANewerShippedFileReplacesOnlyACopyTheUserLeftAsItWas)
{
    struct Case
    {
        const char* name;
        std::function<void()> change;
        Outcome first;
        Outcome then;
        QByteArray copyAtEnd;
    };
    const auto newerShipped = [this] { Write(shipped, kNewer, 60); };
    const Case cases[] = {
        {"nothing changed", [] {}, Outcome::Kept, Outcome::Kept, kFirst},
        {"newer shipped, copy as made", newerShipped, Outcome::Updated, Outcome::Kept, kNewer},
        {"newer shipped, copy edited",
         [&] {
             newerShipped();
             Write(copy, kEdited, 30);
         },
         Outcome::KeptNewer, Outcome::Kept, kEdited},
        {"copy edited, shipped as it was", [this] { Write(copy, kEdited, 30); },
         Outcome::Kept, Outcome::Kept, kEdited},
        {"shipped installed again, same bytes", [this] { Write(shipped, kFirst, 90); },
         Outcome::Kept, Outcome::Kept, kFirst},
        {"older shipped file", [this] { Write(shipped, kNewer, -60); }, Outcome::Kept,
         Outcome::Kept, kFirst},
        {"copy of unknown origin (no record)",
         [&] {
             newerShipped();
             QFile::remove(UserDatabaseCopy::RecordPath(copy));
         },
         Outcome::KeptNewer, Outcome::Kept, kFirst},
        {"a change under way in the copy",
         [&] {
             newerShipped();
             Write(copy + QStringLiteral("-journal"), "hot", 0);
         },
         Outcome::KeptNewer, Outcome::Kept, kFirst},
        {"copy write-protected by the user",
         [&] {
             newerShipped();
             QFile::setPermissions(copy, QFile::ReadOwner);
         },
         Outcome::KeptNewer, Outcome::Kept, kFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(copy + QStringLiteral("-journal"));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(copy);
        QFile::remove(UserDatabaseCopy::RecordPath(copy));
        Write(shipped, kFirst, 0);
        ASSERT_EQ(Prepare().outcome, Outcome::Copied);
        c.change();
        const QByteArray shippedBytes = Bytes(shipped);
        const UserDatabaseCopy::Result result = Prepare();
        EXPECT_EQ(result.outcome, c.first);
        EXPECT_EQ(result.path, copy);
        EXPECT_FALSE(result.readOnly);
        EXPECT_EQ(Prepare().outcome, c.then);  // told once
        EXPECT_EQ(Bytes(copy), c.copyAtEnd);
        EXPECT_EQ(Bytes(shipped), shippedBytes);
    }
}

TEST_F(UserDatabaseCopyTest, WithoutAPlaceForTheCopyTheShippedFileOpensReadOnly)
{
    // A folder standing where the copy belongs: no file can be made there.
    ASSERT_TRUE(QDir().mkpath(copy));
    UserDatabaseCopy::Result result = Prepare();
    EXPECT_EQ(result.outcome, Outcome::ShippedOnly);
    EXPECT_EQ(result.path, shipped);
    EXPECT_TRUE(result.readOnly);

    // Neither file: the shipped file is the one named.
    QFile::setPermissions(shipped, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(QFile::remove(shipped));
    result = Prepare();
    EXPECT_EQ(result.outcome, Outcome::Missing);
    EXPECT_EQ(result.path, shipped);

    // A copy whose shipped file is gone is still the user's.
    ASSERT_TRUE(QDir(copy).removeRecursively());
    Write(copy, kEdited, 0);
    result = Prepare();
    EXPECT_EQ(result.outcome, Outcome::Kept);
    EXPECT_EQ(result.path, copy);
}

// The record is outside input: a link, a pipe, an endless stream or a
// large file there is no record, the start completes, and writing the
// record replaces the name itself, never what a link points to.
TEST_F(UserDatabaseCopyTest, ARecordThatIsNoPlainSmallFileIsNoRecordAndNeverWrittenThrough)
{
    const QString record = UserDatabaseCopy::RecordPath(copy);
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    const struct
    {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a link to another file", [&] { ASSERT_TRUE(QFile::link(victim, record)); }},
        {"a pipe", [&] { MakeFifo(record); }},
        {"a link to an endless stream", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), record)); }},
        {"a file far larger than a record", [&] { Write(record, QByteArray(1 << 20, 'x'), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(victim, "the user's own file", 0);
        QFile::remove(copy);
        QFile::remove(record);
        ASSERT_EQ(Prepare().outcome, Outcome::Copied);
        ASSERT_TRUE(QFile::remove(record));
        c.make();
        const long peakBefore = PeakKilobytes();
        // The copy is still the shipped file: it becomes the copy's source again.
        EXPECT_EQ(Prepare().outcome, Outcome::Kept);
        EXPECT_LT(PeakKilobytes() - peakBefore, 64 * 1024);
        EXPECT_EQ(Bytes(victim), "the user's own file");
        EXPECT_EQ(QFileInfo(record).isSymLink(), false);
        EXPECT_TRUE(Bytes(record).contains("source.sha256="));
        // Read as a record at the next start: a newer shipped file replaces
        // the copy the user left as it was.
        Write(shipped, kNewer, 60);
        EXPECT_EQ(Prepare().outcome, Outcome::Updated);
        EXPECT_EQ(Bytes(copy), kNewer);
        Write(shipped, kFirst, 0);
    }
}

// A link or a special file at the copy's name is not the program's to open
// or replace: it is left as it is, logged, and the shipped file opens
// read-only.
TEST_F(UserDatabaseCopyTest, ALinkOrSpecialFileInPlaceOfTheCopyIsLeftAloneAndReported)
{
    testsupport::ScopedErrorLog log;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    const QString victim = dir.filePath(QStringLiteral("victim.dat"));
    const QString gone = dir.filePath(QStringLiteral("gone.dat"));
    MakeFifo(pipe);
    Write(victim, kEdited, 0);
    const QString wal = copy + QStringLiteral("-wal");
    const struct
    {
        const char* name;
        std::function<void()> make;
        QString refused;
    } cases[] = {
        {"a link to a pipe", [&] { ASSERT_TRUE(QFile::link(pipe, copy)); }, copy},
        {"a dangling link", [&] { ASSERT_TRUE(QFile::link(gone, copy)); }, copy},
        {"a link to another file of the user's", [&] { ASSERT_TRUE(QFile::link(victim, copy)); }, copy},
        {"a pipe", [&] { MakeFifo(copy); }, copy},
        {"its write-ahead log a link", [&] { ASSERT_TRUE(QFile::link(victim, wal)); }, wal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(copy);
        QFile::remove(wal);
        c.make();
        const QString linkTarget = QFileInfo(copy).symLinkTarget();
        for (int start = 0; start < 2; ++start) {
            const qsizetype linesBefore = log.Lines().size();
            const UserDatabaseCopy::Result result = Prepare();
            EXPECT_EQ(result.outcome, Outcome::Refused);
            EXPECT_EQ(result.path, shipped);
            EXPECT_TRUE(result.readOnly);
            EXPECT_EQ(result.refusedName, c.refused);
            const QStringList lines = log.Lines().mid(linesBefore);
            ASSERT_EQ(lines.size(), 1);
            EXPECT_TRUE(lines.front().contains(c.refused)) << lines.front().toStdString();
        }
        EXPECT_EQ(QFileInfo(copy).symLinkTarget(), linkTarget);
        EXPECT_TRUE(IsFifo(pipe));
        EXPECT_FALSE(QFileInfo::exists(gone));
        EXPECT_EQ(Bytes(victim), kEdited);
        EXPECT_FALSE(QFileInfo::exists(UserDatabaseCopy::RecordPath(copy)));
    }
    QFile::remove(copy);
    QFile::remove(wal);
}

} // namespace
