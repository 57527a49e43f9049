// A file is read-only when the running user cannot write it or when it has
// no write permission at all. The crane database and the language editor
// judge alike; another user's file is judged by a probe running as that user.
#include <gtest/gtest.h>

#include "support/DatabaseTestSupport.h"

#include "core/TextCodec.h"
#include "language/LanguageGrid.h"
#include "platform/FileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <grp.h>
#include <unistd.h>

namespace {

using velmarond::IsReadOnlyFile;

constexpr QFile::Permissions kOwnerWrites = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kNobodyWrites = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kAllWrite = kOwnerWrites | QFile::WriteGroup | QFile::WriteOther;
constexpr QFile::Permissions kOpenToAll = kOwnerWrites | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
constexpr uid_t kOtherUser = 65534;  // "nobody"

void WriteFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
}

TEST(ReadOnlyFile, OwnFilesByTheirPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file.dat"));
    const struct
    {
        QFile::Permissions permissions;
        bool readOnly;
    } cases[] = {
        {kOwnerWrites, false},
        {kAllWrite, false},
        {kNobodyWrites, true},  // read-only for root as well
    };
    for (const auto& c : cases) {
        WriteFile(path, "x", c.permissions);
        EXPECT_EQ(IsReadOnlyFile(path), c.readOnly) << int(c.permissions);
    }
    EXPECT_TRUE(IsReadOnlyFile(dir.filePath(QStringLiteral("missing.dat"))));
}

// The judgement of the probe, run as another user from `program`: "file",
// "database" and "languages" each 0 or 1; empty when the probe could not run
// as that user.
QHash<QString, int> ProbeAsOtherUser(const QString& program, const QString& database, const QString& folder,
                                     const QString& table)
{
    QProcess probe;
    probe.setChildProcessModifier([] {
        if (setgroups(0, nullptr) != 0 || setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0)
            _exit(71);
    });
    probe.start(program, {database, folder, table});
    if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return {};
    QHash<QString, int> judged;
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 2)
            judged.insert(parts.at(0), parts.at(1).toInt());
    }
    return judged;
}

TEST(ReadOnlyFile, AnotherUsersFileIsReadOnlyForTheRunningUser)
{
    if (geteuid() != 0) {
        // Without root no file of another user can be made: take one the
        // system has, writable for its owner only.
        for (const QString path : {QStringLiteral("/etc/passwd"), QStringLiteral("/etc/hosts")}) {
            const QFileInfo info(path);
            if (!info.isFile() || info.ownerId() == geteuid() || !info.permission(QFile::WriteOwner)
                || info.permission(QFile::WriteOther))
                continue;
            EXPECT_TRUE(IsReadOnlyFile(path));
            velmarond::LanguageGrid grid;
            TLanguage table;
            table.FileName = info.fileName();
            grid.Load(info.absolutePath() + QLatin1Char('/'), {table});
            EXPECT_TRUE(grid.ReadOnly());
            return;
        }
        GTEST_SKIP() << "no file of another user found";
    }
    // As root: the files belong to root and the probe runs as "nobody".
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), kOpenToAll));
    const QString database = testsupport::CopySampleDatabase(dir);
    ASSERT_FALSE(database.isEmpty());
    const QString folder = dir.path() + QLatin1Char('/');
    // A copy of the probe beside the files, where the other user may run it
    // whatever the build folder's permissions are.
    const QString program = folder + QStringLiteral("velmarond_access_probe");
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/velmarond_access_probe"), program));
    ASSERT_TRUE(QFile::setPermissions(program, kOpenToAll));
    const QString table = QStringLiteral("en.lang");
    WriteFile(folder + table, velmarond::EncodeUtf16LeLines({QStringLiteral("_language=English")}), kOwnerWrites);
    const struct
    {
        QFile::Permissions permissions;
        int readOnly;
    } cases[] = {
        {kOwnerWrites, 1},  // the owner may write, the running user may not
        {kAllWrite, 0},     // anybody may write
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(QFile::setPermissions(database, c.permissions));
        ASSERT_TRUE(QFile::setPermissions(folder + table, c.permissions));
        const QHash<QString, int> judged = ProbeAsOtherUser(program, database, folder, table);
        ASSERT_EQ(judged.size(), 3) << "the probe did not run as user " << kOtherUser;
        EXPECT_EQ(judged.value(QStringLiteral("file")), c.readOnly);
        EXPECT_EQ(judged.value(QStringLiteral("database")), c.readOnly);
        EXPECT_EQ(judged.value(QStringLiteral("languages")), c.readOnly);
    }
}

} // namespace
