// Where the plan and PDF dialogs start and what they propose: the last plan
// folder, else the save folder, only folders that exist and may be written
// and are none of the program's own; a plan's PDF beside it under its name.
#include <gtest/gtest.h>

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "planner/PlanFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using velmarond::PlanFolders;

// Gives each test its own temporary folder tree and its own options, so nothing one test stores
// reaches the next. The tests set options and then ask a PlanFolders about paths inside that tree.
class PlanFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // mkpath makes the missing parents too. The samples folder lies inside the folder that
        // Folders() names as the program's, so it exists and can be written and must still be
        // passed over.
        for (const char* folder : {"plans/north", "saves", "program/samples", "locked"})
            ASSERT_TRUE(QDir().mkpath(Path(folder)));
        ASSERT_TRUE(QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner));
    }
    void TearDown() override
    {
        // Given back before dir is destroyed, which happens after TearDown and removes the whole
        // tree.
        QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Built anew at each call from a pointer to the options, so a call made after a setter works
    // with the values just set.
    PlanFolders Folders() const { return PlanFolders(&options, Path("program")); }

    QTemporaryDir dir;
    // Declared before options, because members are built in this order and options takes the
    // address of config.
    cPropertyList config;
    cOptions options{&config};
};

TEST_F(PlanFoldersTest, TheDialogsStartInTheLastPlanFolderElseTheSaveFolder)
{
    const QString home = QDir::homePath() + u'/';
    const struct
    {
        const char* name;
        QString lastPlan;
        QString savePath;
        QString start;
    } cases[] = {
        {"last plan folder", Path("plans/north"), Path("saves"), Path("plans/north") + u'/'},
        {"with a trailing slash", Path("plans/north") + u'/', Path("saves"), Path("plans/north") + u'/'},
        {"last plan folder gone", Path("plans/south"), Path("saves"), Path("saves") + u'/'},
        {"the program's own samples", Path("program/samples"), Path("saves"), Path("saves") + u'/'},
        {"a folder that cannot be written", Path("locked"), Path("saves"), Path("saves") + u'/'},
        {"no folder of either", Path("plans/south"), Path("nowhere"), home},
        {"a file, no folder", Path("plans/north/lift.plan"), Path("saves"), Path("saves") + u'/'},
    };
    // The last case needs a path that exists and yet is no folder. Without this file it would only
    // repeat the case of a folder that is gone.
    QFile plan(Path("plans/north/lift.plan"));
    ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
    plan.close();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        options.SetLastPlanFolder(c.lastPlan);
        options.SetSavePath(c.savePath);
        EXPECT_EQ(Folders().StartFolder(), c.start);
    }
}

TEST_F(PlanFoldersTest, APlanIsProposedInItsOwnFolderWhilePlansMayBeSavedThere)
{
    options.SetSavePath(Path("saves"));
    const QString saves = Path("saves") + u'/';
    // None of these plan files is created: the answer depends on the folder, not on the file. An
    // unsaved plan takes its PDF name from the project, trimmed and made fit for a file name: "
    // Roof: east/west " loses the colon, its slash becomes an underscore, and the result is "Roof
    // east_west.pdf". A project of blanks counts as none, so the fallback name "Planner4" is used.
    const struct
    {
        const char* name;
        QString planFile;
        QString project;
        QString folder;
        QString pdf;
    } cases[] = {
        {"a saved plan", Path("plans/north/roof-lift.plan"), QStringLiteral("Roof"), Path("plans/north") + u'/',
         Path("plans/north/roof-lift.pdf")},
        {"another extension's case", Path("plans/north/Yard.PLAN"), QString(), Path("plans/north") + u'/',
         Path("plans/north/Yard.pdf")},
        {"its folder gone", Path("plans/gone/roof-lift.plan"), QString(), saves, saves + QStringLiteral("roof-lift.pdf")},
        {"a sample of the program", Path("program/samples/two cranes.plan"), QString(), saves,
         saves + QStringLiteral("two cranes.pdf")},
        {"never saved, with a project", QString(), QStringLiteral(" Roof: east/west "), saves,
         saves + QStringLiteral("Roof east_west.pdf")},
        {"never saved, without a project", QString(), QStringLiteral("  "), saves,
         saves + QStringLiteral("Planner4.pdf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Folders().FolderFor(c.planFile), c.folder);
        EXPECT_EQ(Folders().PdfFileFor(c.planFile, c.project, QStringLiteral("Planner4")), c.pdf);
    }
}

TEST_F(PlanFoldersTest, OnlyTheUsersOwnPlanFoldersAreRemembered)
{
    Folders().Remember(options, Path("plans/north/roof-lift.plan"));
    EXPECT_EQ(options.GetLastPlanFolder(), Path("plans/north"));
    // Neither a sample nor the empty path of an unsaved plan may replace the folder remembered
    // above.
    Folders().Remember(options, Path("program/samples/two cranes.plan"));
    Folders().Remember(options, QString());
    EXPECT_EQ(options.GetLastPlanFolder(), Path("plans/north"));
    EXPECT_EQ(Folders().StartFolder(), Path("plans/north") + u'/');
}

} // namespace
