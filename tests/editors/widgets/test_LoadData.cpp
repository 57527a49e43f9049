// The chart editor window shows a loaded chart: header, page and grids,
// the variable counterweight grids only for a variable counterweight.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "editors/frmLoadData.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

namespace {

class LoadDataTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat"))); }
    // Events are processed between show and grab so that layout and painting are done before the
    // picture is taken. The form stays shown afterwards, and checks of isVisible that follow rely
    // on it.
    void Shoot(TFormLoadData& form, const char* file)
    {
        form.show();
        QCoreApplication::processEvents();
        form.grab().save(testsupport::OutputDir() + QLatin1Char('/') + QLatin1String(file));
    }

    WindowTestApp test{false};
};

TEST_F(LoadDataTest, AMainBoomChartShowsItsGrids)
{
    TFormLoadData form;
    // The choices for the outrigger base are set before the load, as the chart editor's opener
    // does through SetFieldItems.
    form.Model().outriggerBase.items = QStringList{QStringLiteral("7.20"), QStringLiteral("5.00"), QStringLiteral("-1")};
    ASSERT_TRUE(form.LoadChart(1));
    EXPECT_EQ(form.lbID->text(), QStringLiteral("1"));
    EXPECT_EQ(form.cbOutriggerbase->currentText(), QStringLiteral("7.20"));
    EXPECT_EQ(form.nbTypen->currentIndex(), 0);
    EXPECT_EQ(form.sgLoadTable->model()->columnCount(), 7);
    Shoot(form, "load-data-chart1.png");
    // Meaningful only after Shoot: a child of a window that is not shown counts as invisible
    // whatever its own state is.
    EXPECT_FALSE(form.pnlCW_SCW->isVisible());
}

TEST_F(LoadDataTest, AJibChartShowsItsPage)
{
    TFormLoadData form;
    ASSERT_TRUE(form.LoadChart(12));
    // The page follows the boom type: "30" shows page 3 here, and "40" shows page 4 in a later
    // test.
    EXPECT_EQ(form.nbTypen->currentIndex(), 3);
    EXPECT_EQ(form.cbBoomType->currentText(), QStringLiteral("30"));
    Shoot(form, "load-data-chart12.png");
    // An id without a chart gives false.
    EXPECT_FALSE(form.LoadChart(9999));
}

} // namespace

namespace {

TEST_F(LoadDataTest, AVariableCounterweightShowsItsGridsAndABoomTypeItsPage)
{
    TFormLoadData form;
    ASSERT_TRUE(form.LoadChart(1));
    form.show();
    // Setting the text from code is not a user's choice, so the change handler is run by hand. The
    // text "-1" is what marks a variable counterweight.
    form.cbCounterweight->setEditText(QStringLiteral("-1"));
    form.cbWorkingAreaChange(form.cbCounterweight);
    EXPECT_TRUE(form.pnlCW_SCW->isVisible());
    EXPECT_TRUE(form.Model().dataChanged);
    // The index is looked up by text, so the test does not depend on the order of the choices.
    form.cbBoomType->setCurrentIndex(int(form.Model().boomType.items.indexOf(QStringLiteral("40"))));
    form.cbBoomTypeChange();
    EXPECT_EQ(form.nbTypen->currentIndex(), 4);
    // Changing the boom type must not reset the counterweight chosen before.
    EXPECT_EQ(form.cbCounterweight->currentText(), QStringLiteral("-1"));
}

TEST_F(LoadDataTest, AnImperialDatabaseNamesItsUnitsInTheTitles)
{
    // Opened before the form is built, because the titles are read straight after construction.
    ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond-us.dat")));
    TFormLoadData form;
    QStringList titles;
    for (const QLabel* label : form.findChildren<QLabel*>())
        titles << label->text();
    const QString length = QStringLiteral(" (") + test.app->GetLengthUnitText() + QStringLiteral(")");
    const QString weight = QStringLiteral(" (") + test.app->GetWeightUnitText() + QStringLiteral(")");
    // Makes sure the database is really imperial; otherwise the title checks could pass with
    // metric units.
    EXPECT_EQ(test.app->GetLengthUnitText(), QStringLiteral("ft"));
    EXPECT_TRUE(titles.contains(QStringLiteral("  ") + test.Text("loaddata.jibinout") + length)) << titles.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("  ") + test.Text("word.loadchart") + weight)) << titles.join(QLatin1Char('|')).toStdString();
}

} // namespace

#include "app/widgets/Messages.h"
#include "core/NumberText.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The message box that shows next: its picture, then OK.
void ShootAndCloseBox(const char* file, QString& text)
{
    // Has to be called before the box opens, since the box blocks its caller. There is one attempt
    // after 100 ms and no retry, and text is held by reference, so the caller's string must live
    // until the timer has fired.
    QTimer::singleShot(100, [file, &text]() {
        auto* box = qobject_cast<TFormMessageBox*>(QApplication::activeModalWidget());
        // A failed assertion leaves only this lambda; the test itself runs on.
        ASSERT_NE(box, nullptr);
        text = box->findChild<QPlainTextEdit*>(QStringLiteral("MemoTXT"))->toPlainText();
        box->grab().save(testsupport::OutputDir() + QLatin1Char('/') + QLatin1String(file));
        box->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
}

TEST_F(LoadDataTest, APastedBlockFillsTheGridsAndTheCheckReportsARisingLoad)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    TFormLoadData form;
    ASSERT_TRUE(form.LoadChart(1));
    form.show();
    // Tabs separate the cells and line ends the rows; the last line end adds no row of its own.
    // The decimals come with a point although the separator is set to a comma.
    QApplication::clipboard()->setText(QStringLiteral("3.5\t60.5\t40\t30\r\n4\t62\t38\t28.5\r\n"));
    // The paste starts at the current cell. From row 18 the two lines fill rows 18 and 19, so the
    // second cell of the second line, 62, is found at column 1, row 19.
    form.sgLoadTable->setCurrentIndex(form.sgLoadTable->model()->index(18, 0));
    form.popInsertToChartClick();
    EXPECT_EQ(form.sgLoadTable->model()->rowCount(), 21);
    EXPECT_EQ(form.sgPressureTable->model()->rowCount(), 21);
    EXPECT_EQ(form.Model().loads.Text(1, 19), QStringLiteral("62"));
    // The first pasted column also reaches the counterweight grid, which has to stay row for row
    // with the load grid.
    EXPECT_EQ(form.Model().counterweights.Text(0, 18), QStringLiteral("3.5"));
    form.sgLoadTable->scrollToBottom();
    Shoot(form, "load-data-pasted.png");

    QString report;
    velmarond::SetMessageHook({});  // the real box, for its picture
    // The timer is set before the check, whose box waits for OK. When btnCheckClick returns,
    // report is already filled.
    ShootAndCloseBox("load-data-check.png", report);
    form.btnCheckClick();
    // In the second column the load goes from 60.5 at 3.5 to 62 at 4, so it rises with the radius.
    // The report writes it with the user's comma.
    EXPECT_TRUE(report.contains(QStringLiteral("62 > 60,5"))) << report.toStdString();
    EXPECT_TRUE(form.Model().dataChanged);
    // The hook is gone by now, so a question about unsaved changes would open a real box that
    // nothing answers.
    form.Model().dataChanged = false;
}

TEST_F(LoadDataTest, TheSaveListsAMissingOutriggerBaseAndWritesNothing)
{
    TFormLoadData form;
    ASSERT_TRUE(form.LoadChart(1));
    form.show();
    // 7 answers No and 2, used further down, answers Cancel.
    test.answer = 7;
    form.cbCounterweight->setEditText(QStringLiteral("13"));
    form.cbWorkingAreaChange(form.cbCounterweight);
    // This form was given no outrigger choices, so the base is empty and the save stops at its
    // check of the entries. The chart stays changed, which is why closing asks.
    form.tbSaveClick();
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_TRUE(test.messages[0].second.startsWith(test.Text("msg.editfills")));
    EXPECT_TRUE(test.messages[0].second.contains(test.Text("word.outrigger.base")));
    form.close();  // asks to save; No
    ASSERT_EQ(test.messages.size(), 2u);
    EXPECT_EQ(test.messages[1].second, test.Text("loaddata.msg.craneloaddatachange"));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(LoadDataTest, TheOpenerFillsTheChoicesAndStepsThroughItsCharts)
{
    TFormLoadData form;
    velmarond::IChartEditor& editor = form;
    editor.SetFieldItems(QStringLiteral("cbOutriggerbase"), {QStringLiteral("7.20"), QStringLiteral("-1")});
    ASSERT_TRUE(editor.LoadChart(1));
    EXPECT_EQ(editor.FieldText(QStringLiteral("cbOutriggerbase")), QStringLiteral("7.20"));
    // The position counts from 1 and refers to the rows of the opener's chart list.
    editor.SetFieldText(QStringLiteral("lblTablePos"), QStringLiteral("1"));
    struct Opener : velmarond::IEditableFormFields
    {
        Role FormRole() const override { return Role::CraneRecordEditor; }
        QString FieldText(const QString&) const override { return {}; }
        int FieldItemIndex(const QString&) const override { return -1; }
        QStringList FieldItems(const QString&) const override { return {}; }
        TColor FieldColor(const QString&) const override { return clBlack; }
        bool FieldChecked(const QString&) const override { return false; }
        // The opener's list holds the chart ids 1 and 12; the other answers are left empty because
        // stepping is tested through these rows.
        QList<QStringList> FieldRows(const QString&) const override
        {
            return {{QStringLiteral("1")}, {QStringLiteral("12")}};
        }
        QList<int> FieldSelectedRows(const QString&) const override { return {}; }
        void SetFieldText(const QString&, const QString&) override {}
        void SetFieldItemIndex(const QString&, int) override {}
        void SetFieldItems(const QString&, const QStringList&) override {}
        void SetFieldColor(const QString&, TColor) override {}
        void SetFieldChecked(const QString&, bool) override {}
        void SetFieldRows(const QString&, const QList<QStringList>&) override {}
        void RunChangeHandler(const QString&) override {}
    } opener;
    editor.SetObjectEdit(&opener, nullptr);
    // Both ends hold: from position 1 the first step loads chart 12 at position 2 and the second
    // finds no further row. The two steps back end at position 1 in the same way.
    for (int step : {1, 1})
        form.StepChart(step);
    EXPECT_EQ(form.lblTablePos->text(), QStringLiteral("2"));
    EXPECT_EQ(form.lbID->text(), QStringLiteral("12"));
    form.StepChart(-1);
    form.StepChart(-1);
    EXPECT_EQ(form.lblTablePos->text(), QStringLiteral("1"));
    EXPECT_EQ(form.lbID->text(), QStringLiteral("1"));
}

} // namespace

namespace {

TEST_F(LoadDataTest, AFailedSaveIsReportedAndTheChartStaysChanged)
{
    TFormLoadData form;
    // Gives the chart its outrigger base, so that the save passes the check of the entries and
    // gets as far as the insert.
    form.SetFieldItems(QStringLiteral("cbOutriggerbase"), {QStringLiteral("7.20")});
    ASSERT_TRUE(form.LoadChart(1));
    // A TEMP trigger exists only for this connection and is not written to the database file.
    ASSERT_TRUE(test.app->Database->Exec(QStringLiteral(
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON kranlastdaten BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    form.Model().dataChanged = true;
    form.tbSaveClick();
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, test.Text("msg.objectloadcreatefail"));
    EXPECT_TRUE(form.Model().dataChanged);
    ASSERT_TRUE(test.app->Database->Exec(QStringLiteral("DROP TRIGGER temp.refuse;")));
    form.tbSaveClick();
    // Still the one message from the failed save: the second save succeeds silently and clears the
    // changed mark.
    EXPECT_EQ(test.messages.size(), 1u);
    EXPECT_FALSE(form.Model().dataChanged);
}

} // namespace

namespace {

// A cell edit the key filter refused changes nothing and asks nothing; a
// real change asks with Cancel, which keeps the editor open, and No closes it.
TEST_F(LoadDataTest, OnlyARealChangeOfTheChartAsksAndCancelKeepsItOpen)
{
    TFormLoadData form;
    ASSERT_TRUE(form.LoadChart(1));
    form.show();
    const QModelIndex cell = form.sgLoadTable->model()->index(3, 2);
    const QString before = cell.data().toString();
    form.sgLoadTable->setFocus();
    form.sgLoadTable->setCurrentIndex(cell);
    form.sgLoadTable->edit(cell);
    // The view creates the cell's line edit as a child of its viewport, so it can be found only
    // after edit().
    auto* editor = form.sgLoadTable->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_X);
    // Return commits the cell with its old text, and writing back an equal text must not count as
    // a change.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(cell.data().toString(), before);
    test.messages.clear();
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(test.messages.empty());

    form.show();
    ASSERT_TRUE(form.sgLoadTable->model()->setData(cell, QStringLiteral("33.5")));
    // With Cancel the close is refused, so the window stays visible and the new value 33.5 is
    // kept.
    test.answer = 2;
    form.close();
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].first, TFormMessageBox::ConfirmationCancel);
    EXPECT_EQ(test.messages[0].second, test.Text("loaddata.msg.craneloaddatachange"));
    EXPECT_EQ(cell.data().toString(), QStringLiteral("33.5"));
    test.answer = 7;
    form.close();
    EXPECT_FALSE(form.isVisible());
    // One question for each of the last two closes, the cancelled one and the one answered with
    // No.
    EXPECT_EQ(test.messages.size(), 2u);
}

// A chart without a load rising with the radius: the check says so.
TEST_F(LoadDataTest, TheCheckSaysWhenItFoundNothing)
{
    TFormLoadData form;
    ASSERT_TRUE(form.LoadChart(1));
    form.btnCheckClick();
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].first, TFormMessageBox::Information);
    EXPECT_EQ(test.messages[0].second, test.Text("loaddata.check.nothing"));
    // A key without a text could make both sides of the comparison above empty and equal, so the
    // text itself is checked too.
    EXPECT_FALSE(test.Text("loaddata.check.nothing").isEmpty());
}

} // namespace
