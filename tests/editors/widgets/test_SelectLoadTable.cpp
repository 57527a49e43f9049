// The chart choice window on the sample database: the rows and filters it
// shows, a filter click, the preselection, and a choice without a row.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "editors/frmSelectLoadTable.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

class SelectLoadTableTest : public ::testing::Test
{
protected:
    // A failed open is a fatal failure in SetUp, and the test body is then not run.
    void SetUp() override { ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat"))); }

    WindowTestApp test{false};
};

TEST_F(SelectLoadTableTest, ACraneWithoutChartsShowsAnEmptyListAndPlainCombos)
{
    TFormSelectLoadTable form;
    form.SetCraneId(999);
    EXPECT_EQ(form.lvLoad->topLevelItemCount(), 0);
    EXPECT_EQ(form.StatusBar->currentMessage(), test.Text("word.count") + QStringLiteral(": 0"));
    // With no charts to draw choices from, each filter is left with a single entry.
    for (QComboBox* combo : form.filters)
        EXPECT_EQ(combo->count(), 1);
    // With no row to take, the click gives one beep and the selected id stays at -1.
    form.tbSelectClick();
    EXPECT_EQ(test.beeps, 1);
    EXPECT_EQ(form.GetSelectedId(), -1);
}

TEST_F(SelectLoadTableTest, CraneOneListsItsChartsAndAFilterNarrowsThem)
{
    TFormSelectLoadTable form;
    // The preselection is set before the crane id, because SetCraneId fills the list and makes the
    // row of chart 5 current.
    form.SetPreselectedId(5);
    form.SetCraneId(1);
    form.show();
    ASSERT_EQ(form.lvLoad->topLevelItemCount(), 6);
    ASSERT_NE(form.lvLoad->currentItem(), nullptr);
    EXPECT_EQ(form.lvLoad->currentItem()->text(0), QStringLiteral("5"));
    QCoreApplication::processEvents();
    form.grab().save(testsupport::OutputDir() + QStringLiteral("/select-load-table-crane1.png"));
    QComboBox* boomTypes = form.filters[velmarond::ChartSelection::BoomType];
    ASSERT_EQ(boomTypes->count(), 3);
    boomTypes->setCurrentIndex(2);
    // The signal is sent by hand, as setCurrentIndex alone does not send activated.
    emit boomTypes->activated(2);
    EXPECT_EQ(form.lvLoad->topLevelItemCount(), 2);
    // The rows shrink from six to two while the filter keeps its three entries, so another boom
    // type can still be picked.
    EXPECT_EQ(boomTypes->count(), 3);
    // The refill leaves no row chosen; the preselection was used up.
    form.tbSelectClick();
    EXPECT_EQ(test.beeps, 1);
    // Index 1 counts in the narrowed list, where the second row is chart 6.
    form.lvLoad->setCurrentItem(form.lvLoad->topLevelItem(1));
    form.tbSelectClick();
    EXPECT_EQ(form.GetSelectedId(), 6);
}

} // namespace

#include "crane/undercarriage/cKranOutriggerbase.h"

namespace {

TEST_F(SelectLoadTableTest, TheOutriggerBaseColumnNamesTheSpecialValues)
{
    TFormSelectLoadTable form;
    form.SetCraneId(2);
    QStringList bases;
    for (int i = 0; i < form.lvLoad->topLevelItemCount(); ++i)
        bases << form.lvLoad->topLevelItem(i)->text(7);
    const QString withoutOutriggers = cKranOutriggerbase::OutriggerBaseText(QStringLiteral("-1"), *test.app->Language);
    // If the text came back as the bare "-1", the search below would also succeed on a cell that
    // names nothing.
    EXPECT_NE(withoutOutriggers, QStringLiteral("-1"));
    EXPECT_TRUE(bases.contains(withoutOutriggers)) << bases.join(QLatin1Char('|')).toStdString();
}

} // namespace
