// The main window's recent-plans menu is enabled exactly while the list has
// entries: entries kept from an earlier run, entries added and removed while
// the window is open, and after the window was disabled for a while (as it
// is while the licence is asked for).
#include <gtest/gtest.h>

#include "app/cLastOpenFiles.h"
#include "app/widgets/WindowTestApp.h"
#include "ui/frmMain.h"

#include <QCoreApplication>
#include <QMenu>

#include <memory>

namespace {

class MainRecentPlansTest : public ::testing::Test
{
protected:
    void Add(const QString& name) const
    {
        test.app->LastOpenFiles->Add(test.dir.filePath(name), QStringLiteral("Yard"), {}, {}, {}, {}, {}, {}, {});
    }
    QStringList Entries() const
    {
        QStringList entries;
        for (const QAction* item : main->mnuLastOpenFiles->actions())
            entries << item->text();
        return entries;
    }

    WindowTestApp test{false};
    std::unique_ptr<TVLMMain> main;
};

TEST_F(MainRecentPlansTest, TheMenuIsEnabledWhileTheListHasEntries)
{
    // Kept from an earlier run: the list is read before the window is made.
    Add(QStringLiteral("a.plan"));
    main = std::make_unique<TVLMMain>();
    main->show();
    EXPECT_TRUE(main->mnuLastOpenFiles->isEnabled());
    EXPECT_EQ(Entries(), QStringList{test.dir.filePath(QStringLiteral("a.plan"))});

    test.app->LastOpenFiles->Remove(test.dir.filePath(QStringLiteral("a.plan")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(main->mnuLastOpenFiles->isEnabled());
    EXPECT_TRUE(Entries().isEmpty());

    Add(QStringLiteral("b.plan"));
    EXPECT_TRUE(main->mnuLastOpenFiles->isEnabled());
    main->setEnabled(false);
    main->setEnabled(true);
    EXPECT_TRUE(main->mnuLastOpenFiles->isEnabled());
    EXPECT_EQ(Entries().size(), 1);
}

} // namespace
