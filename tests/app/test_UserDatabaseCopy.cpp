// The user's copy of a shipped crane database: made on first use, replaced
// by a newer shipped file only while the program's record says the user has
// not changed it, and the shipped file never written.
#include <gtest/gtest.h>

#include "app/UserDatabaseCopy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

using velmarond::UserDatabaseCopy;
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

} // namespace
