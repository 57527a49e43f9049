// Fleet folders on a copy of the sample database ("Yard North" 1 at the top,
// "Hire pool" 2 inside it): a new folder's id is the written row's, names
// are bound, and a folder never moves into itself, its own parent or a
// folder below it, also where a damaged file holds a cycle.
#include <gtest/gtest.h>

#include "support/DatabaseTestSupport.h"

#include "db/FleetFolders.h"

#include <QTemporaryDir>

using testsupport::FirstValue;
using velmarond::FleetFolderMove;

namespace {

class FleetFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_db.Open(testsupport::CopySampleDatabase(m_dir))); }

    QString Parent(int id) { return FirstValue(m_db, QStringLiteral("SELECT idparent FROM fleettree WHERE id=?;"), {id}); }

    QTemporaryDir m_dir;
    testsupport::ScopedErrorLog m_log;
    cSqliteDB m_db;
};

TEST_F(FleetFoldersTest, ANewFolderGetsTheIdOfTheRowItWrote)
{
    ASSERT_TRUE(m_db.Exec(QStringLiteral("CREATE TEMP TRIGGER shadow AFTER INSERT ON fleettree WHEN NEW.id < 500 BEGIN"
                                         " INSERT INTO fleettree VALUES (NEW.id + 500, 1, -1, 'shadow'); END;")));
    const int id = velmarond::AddFleetFolder(m_db, 2);
    ASSERT_NE(id, -1);
    EXPECT_EQ(Parent(id), QStringLiteral("2"));
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT text || '|' || reserved FROM fleettree WHERE id=?;"), {id}),
              QStringLiteral("|-1"));
    EXPECT_EQ(Parent(id + 500), QStringLiteral("1"));
    EXPECT_NE(velmarond::AddFleetFolder(m_db, -1), -1);
    EXPECT_EQ(velmarond::AddFleetFolder(m_db, 42), -1);  // no such parent
}

TEST_F(FleetFoldersTest, AFailedInsertGivesNoId)
{
    ASSERT_TRUE(m_db.Exec(
        QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON fleettree BEGIN SELECT RAISE(ABORT, 'no'); END;")));
    EXPECT_EQ(velmarond::AddFleetFolder(m_db, 1), -1);
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT count(*) FROM fleettree;")), QStringLiteral("2"));
}

TEST_F(FleetFoldersTest, NamesAreStoredAsTyped)
{
    const QString hostile = QStringLiteral("Pool'; DELETE FROM fleettree; --");
    EXPECT_TRUE(velmarond::RenameFleetFolder(m_db, 2, hostile));
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT text FROM fleettree WHERE id=2;")), hostile);
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT count(*) FROM fleettree;")), QStringLiteral("2"));
    EXPECT_FALSE(velmarond::RenameFleetFolder(m_db, -1, QStringLiteral("root")));
    EXPECT_FALSE(velmarond::RenameFleetFolder(m_db, 42, QStringLiteral("none")));
}

TEST_F(FleetFoldersTest, FoldersMoveOnlyWhereNoLoopArises)
{
    const int top = velmarond::AddFleetFolder(m_db, -1);
    ASSERT_NE(top, -1);
    struct Case
    {
        int folder;
        int target;
        bool allowed;
    };
    const Case cases[] = {
        {2, 2, false},    // onto itself
        {2, 1, false},    // onto its own parent
        {1, 2, false},    // onto its sub-folder
        {1, -1, false},   // already at the top
        {-1, 1, false},   // the root is no folder
        {2, 42, false},   // no such target
        {42, 1, false},   // no such folder
        {2, -1, true},    {2, top, true}, {top, 2, true}, {1, top, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(velmarond::CanMoveFleetFolder(m_db, c.folder, c.target), c.allowed) << c.folder << " -> " << c.target;

    EXPECT_EQ(velmarond::MoveFleetFolder(m_db, 1, 2), FleetFolderMove::Refused);
    EXPECT_EQ(Parent(1), QStringLiteral("-1"));
    EXPECT_EQ(velmarond::MoveFleetFolder(m_db, 2, top), FleetFolderMove::Moved);
    EXPECT_EQ(Parent(2), QString::number(top));
}

TEST_F(FleetFoldersTest, AStoredCycleEndsTheWalkAndRefusesTheLoop)
{
    // 10 and 11 lie in each other; 12 lies in 11.
    ASSERT_TRUE(m_db.Exec(QStringLiteral("INSERT INTO fleettree VALUES (10, 11, -1, 'A'), (11, 10, -1, 'B'),"
                                         " (12, 11, -1, 'C');")));
    EXPECT_FALSE(velmarond::CanMoveFleetFolder(m_db, 10, 12));
    EXPECT_FALSE(velmarond::CanMoveFleetFolder(m_db, 11, 12));
    EXPECT_TRUE(velmarond::CanMoveFleetFolder(m_db, 2, 12));
    EXPECT_EQ(velmarond::MoveFleetFolder(m_db, 10, -1), FleetFolderMove::Moved);
    EXPECT_FALSE(velmarond::CanMoveFleetFolder(m_db, 10, 12));  // 12 now lies below 10
}

TEST_F(FleetFoldersTest, AFailedMoveIsReported)
{
    ASSERT_TRUE(m_db.Exec(
        QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON fleettree BEGIN SELECT RAISE(ABORT, 'no'); END;")));
    EXPECT_EQ(velmarond::MoveFleetFolder(m_db, 2, -1), FleetFolderMove::Failed);
    EXPECT_EQ(Parent(2), QStringLiteral("1"));
}

} // namespace
