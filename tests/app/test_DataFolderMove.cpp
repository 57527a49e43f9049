// The user data folder of earlier versions, one level too deep, moved up
// once: every file kept, an interrupted move finished at the next start,
// links moved as links, a folder that is a link left where it is.
#include <gtest/gtest.h>

#include "app/DataFolderMove.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <utility>

namespace {

class DataFolderMoveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        base = dir.filePath(QStringLiteral("share"));
        data = base + QStringLiteral("/Velmarond");
        inner = data + QStringLiteral("/Velmarond");
        aside = base + QStringLiteral("/.Velmarond-moving");
    }

    static void Write(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }

    // Every file below the folder, relative, with its content; links as
    // "-> target".
    static QStringList Tree(const QString& folder)
    {
        QStringList entries;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            const QString name = QDir(folder).relativeFilePath(info.filePath());
            if (name == DataFolderMove::MarkName())
                continue;
            if (info.isSymLink())
                entries << name + QStringLiteral(" -> ") + info.symLinkTarget();
            else if (info.isFile()) {
                QFile file(info.filePath());
                EXPECT_TRUE(file.open(QIODevice::ReadOnly));
                entries << name + QLatin1Char('=') + QString::fromUtf8(file.readAll());
            } else
                entries << name + QLatin1Char('/');
        }
        entries.sort();
        return entries;
    }

    // What earlier versions left: the settings, the recent files, a
    // database, the user's language tables, a hidden file.
    void WriteOldFolder() const
    {
        Write(inner + QStringLiteral("/Velmarond.cnf"), "settings");
        Write(inner + QStringLiteral("/LastOpenFiles.txt"), "recent");
        Write(inner + QStringLiteral("/Velmarond.dat"), "cranes");
        Write(inner + QStringLiteral("/language/en.lang"), "texts");
        Write(inner + QStringLiteral("/.hidden"), "h");
    }

    QString Run() const { return velmarond::DataFolderMove(base, QStringLiteral("Velmarond")).Run(); }

    using DataFolderMove = velmarond::DataFolderMove;
    QTemporaryDir dir;
    QString base;
    QString data;
    QString inner;
    QString aside;
};

const QStringList kOldFiles{".hidden=h", "LastOpenFiles.txt=recent", "Velmarond.cnf=settings",
                            "Velmarond.dat=cranes", "language/", "language/en.lang=texts"};

TEST_F(DataFolderMoveTest, TheNestedFolderMovesUpOnceWithEveryFile)
{
    WriteOldFolder();
    EXPECT_EQ(Run(), data + QLatin1Char('/'));
    EXPECT_EQ(Tree(data), kOldFiles);
    EXPECT_FALSE(QFileInfo::exists(aside));

    // A folder of the user's own that bears the name is not taken for the
    // old one at the next start: nothing more moves.
    Write(data + QStringLiteral("/Velmarond/mine.txt"), "mine");
    EXPECT_EQ(Run(), data + QLatin1Char('/'));
    QStringList expected = kOldFiles + QStringList{"Velmarond/", "Velmarond/mine.txt=mine"};
    expected.sort();
    EXPECT_EQ(Tree(data), expected);
}

TEST_F(DataFolderMoveTest, AFreshFolderIsMadeOneLevel)
{
    EXPECT_EQ(Run(), data + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(data).isDir());
    EXPECT_EQ(Tree(data), QStringList());
    EXPECT_EQ(Run(), data + QLatin1Char('/'));
}

// A start that ended after a rename finishes the move; the folder's other
// entries follow, one whose name the inner folder had too stays set aside.
TEST_F(DataFolderMoveTest, AnInterruptedMoveIsFinishedAtTheNextStart)
{
    // Where the inner folder's files lie when the start ended.
    const std::pair<const char*, QString> cases[] = {
        {"after the data folder was set aside", aside + QStringLiteral("/Velmarond")},
        {"after the inner folder was moved up", data},
    };
    for (const auto& [name, innerFiles] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QDir(base).removeRecursively());
        Write(innerFiles + QStringLiteral("/Velmarond.cnf"), "settings");
        Write(innerFiles + QStringLiteral("/Velmarond.dat"), "cranes");
        Write(aside + QStringLiteral("/beside.txt"), "b");
        Write(aside + QStringLiteral("/Velmarond.dat"), "outer");
        EXPECT_EQ(Run(), data + QLatin1Char('/'));
        EXPECT_EQ(Tree(data), (QStringList{"Velmarond.cnf=settings", "Velmarond.dat=cranes", "beside.txt=b"}));
        EXPECT_EQ(Tree(aside), QStringList{"Velmarond.dat=outer"});
        // Again: the same, nothing lost.
        EXPECT_EQ(Run(), data + QLatin1Char('/'));
        EXPECT_EQ(Tree(aside), QStringList{"Velmarond.dat=outer"});
    }
}

TEST_F(DataFolderMoveTest, LinksMoveAsLinksAndALinkedFolderStays)
{
    const QString outside = dir.filePath(QStringLiteral("outside"));
    Write(outside + QStringLiteral("/pictures/p.jpg"), "jpeg");
    WriteOldFolder();
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/pictures"), inner + QStringLiteral("/background")));
    EXPECT_EQ(Run(), data + QLatin1Char('/'));
    const QFileInfo moved(data + QStringLiteral("/background"));
    EXPECT_TRUE(moved.isSymLink());
    EXPECT_EQ(moved.symLinkTarget(), outside + QStringLiteral("/pictures"));
    EXPECT_EQ(Tree(outside), (QStringList{"pictures/", "pictures/p.jpg=jpeg"}));

    // An inner folder that is a link is used where it is, not moved.
    ASSERT_TRUE(QDir(base).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(data));
    ASSERT_TRUE(QFile::link(outside, inner));
    EXPECT_EQ(Run(), inner + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(inner).isSymLink());
    EXPECT_EQ(Tree(outside), (QStringList{"pictures/", "pictures/p.jpg=jpeg"}));
}

// When the data folder cannot be set aside (a file of another program
// holds the name), the inner folder stays the data folder, every file in
// place.
TEST_F(DataFolderMoveTest, AMoveThatCannotStartLeavesTheOldFolderInUse)
{
    WriteOldFolder();
    Write(aside, "not ours");
    EXPECT_EQ(Run(), inner + QLatin1Char('/'));
    EXPECT_EQ(Tree(inner), kOldFiles);
    ASSERT_TRUE(QFile::remove(aside));
    // Once it can, the next start moves it.
    EXPECT_EQ(Run(), data + QLatin1Char('/'));
    EXPECT_EQ(Tree(data), kOldFiles);
}

} // namespace
