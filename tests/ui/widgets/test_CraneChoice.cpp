// The crane chooser of a new plan: a crane of the database or of a fleet
// folder, the search, and cancelling.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "db/cSqliteDB.h"
#include "db/widgets/CraneListViews.h"
#include "ui/frmCraneChoice.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Opens the chooser through the static Ask, while a handler set beforehand plays the user: it
// receives the dialog, picks a node and a row, and returns true to accept or false to cancel. Ask
// answers with a Choice, in which -1 stands for no crane or no fleet record. The handler belongs
// to the form class and would outlive a test, so TearDown sets an empty one.
class CraneChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat"))); }
    void TearDown() override { TFormCraneChoice::SetHandler({}); }

    static QTreeWidgetItem* Node(QTreeWidget* tree, const QString& text)
    {
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Exactly one row has to carry the ID, compared as whole text. A failed ASSERT leaves only
    // this helper; the handler that called it runs on.
    static void ChooseRow(TFormCraneChoice& dialog, const QString& craneId)
    {
        const QList<QTreeWidgetItem*> rows = dialog.lvCranes->findItems(craneId, Qt::MatchExactly, velmarond::ColCraneId);
        ASSERT_EQ(rows.size(), 1) << craneId.toStdString();
        dialog.lvCranes->setCurrentItem(rows.first());
    }

    WindowTestApp test{false};
};

TEST_F(CraneChoiceTest, TheChosenRowGivesItsCraneAndFleetRecord)
{
    struct Case
    {
        const char* node;  // null: the node shown first
        const char* craneId;
        int fleetId;
    };
    // Crane 3 is picked from the node shown first and has no fleet record, hence -1; crane 1 under
    // "Hire pool" brings fleet record 1 along.
    const Case cases[] = {
        {nullptr, "3", -1},
        {"Hire pool", "1", 1},
    };
    for (const Case& c : cases) {
        TFormCraneChoice::SetHandler([&](TFormCraneChoice& dialog) {
            if (c.node) {
                QTreeWidgetItem* node = Node(dialog.tvCranes, QString::fromLatin1(c.node));
                // An ASSERT returns without a value, which does not compile in a handler that
                // returns bool.
                EXPECT_NE(node, nullptr);
                dialog.tvCranes->setCurrentItem(node);
            }
            ChooseRow(dialog, QString::fromLatin1(c.craneId));
            if (!c.node)
                dialog.grab().save(testsupport::OutputDir() + QStringLiteral("/crane-choice.png"));
            EXPECT_TRUE(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
            return true;
        });
        const TFormCraneChoice::Choice choice = TFormCraneChoice::Ask(nullptr, *test.app->Database);
        EXPECT_EQ(choice.CraneId, QString::fromLatin1(c.craneId).toInt()) << c.craneId;
        EXPECT_EQ(choice.FleetId, c.fleetId) << c.craneId;
    }
}

TEST_F(CraneChoiceTest, ACancelledDialogOrAnEmptyListChoosesNoCrane)
{
    // A row is selected before cancelling, so the -1 comes from the cancel and not from a missing
    // selection.
    TFormCraneChoice::SetHandler([](TFormCraneChoice& dialog) {
        ChooseRow(dialog, QStringLiteral("1"));
        return false;
    });
    EXPECT_EQ(TFormCraneChoice::Ask(nullptr, *test.app->Database).CraneId, -1);

    TFormCraneChoice::SetHandler([](TFormCraneChoice& dialog) {
        EXPECT_EQ(dialog.lvCranes->topLevelItemCount(), 4);
        dialog.edtFilter->setText(QStringLiteral("no such crane"));
        EXPECT_EQ(dialog.lvCranes->topLevelItemCount(), 0);
        EXPECT_FALSE(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
        // Accepting although OK is disabled shows that Ask gives -1 for both IDs when no row is
        // left.
        return true;
    });
    const TFormCraneChoice::Choice choice = TFormCraneChoice::Ask(nullptr, *test.app->Database);
    EXPECT_EQ(choice.CraneId, -1);
    EXPECT_EQ(choice.FleetId, -1);
}

} // namespace
