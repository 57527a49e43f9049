// The chart editor window shows a loaded chart: header, page and grids,
// the variable counterweight grids only for a variable counterweight.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "editors/frmLoadData.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTableView>

namespace {

class LoadDataTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat"))); }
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
    form.Model().outriggerBase.items = QStringList{QStringLiteral("7.20"), QStringLiteral("5.00"), QStringLiteral("-1")};
    ASSERT_TRUE(form.LoadChart(1));
    EXPECT_EQ(form.lbID->text(), QStringLiteral("1"));
    EXPECT_EQ(form.cbOutriggerbase->currentText(), QStringLiteral("7.20"));
    EXPECT_EQ(form.nbTypen->currentIndex(), 0);
    EXPECT_EQ(form.sgLoadTable->model()->columnCount(), 7);
    Shoot(form, "load-data-chart1.png");
    EXPECT_FALSE(form.pnlCW_SCW->isVisible());
}

TEST_F(LoadDataTest, AJibChartShowsItsPage)
{
    TFormLoadData form;
    ASSERT_TRUE(form.LoadChart(12));
    EXPECT_EQ(form.nbTypen->currentIndex(), 3);
    EXPECT_EQ(form.cbBoomType->currentText(), QStringLiteral("30"));
    Shoot(form, "load-data-chart12.png");
    EXPECT_FALSE(form.LoadChart(9999));
}

} // namespace

namespace {

TEST_F(LoadDataTest, AVariableCounterweightShowsItsGridsAndABoomTypeItsPage)
{
    TFormLoadData form;
    ASSERT_TRUE(form.LoadChart(1));
    form.show();
    form.cbCounterweight->setEditText(QStringLiteral("-1"));
    form.cbWorkingAreaChange(form.cbCounterweight);
    EXPECT_TRUE(form.pnlCW_SCW->isVisible());
    EXPECT_TRUE(form.Model().dataChanged);
    form.cbBoomType->setCurrentIndex(int(form.Model().boomType.items.indexOf(QStringLiteral("40"))));
    form.cbBoomTypeChange();
    EXPECT_EQ(form.nbTypen->currentIndex(), 4);
    EXPECT_EQ(form.cbCounterweight->currentText(), QStringLiteral("-1"));
}

TEST_F(LoadDataTest, AnImperialDatabaseNamesItsUnitsInTheTitles)
{
    ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond-us.dat")));
    TFormLoadData form;
    QStringList titles;
    for (const QLabel* label : form.findChildren<QLabel*>())
        titles << label->text();
    const QString length = QStringLiteral(" (") + test.app->GetLengthUnitText() + QStringLiteral(")");
    const QString weight = QStringLiteral(" (") + test.app->GetWeightUnitText() + QStringLiteral(")");
    EXPECT_EQ(test.app->GetLengthUnitText(), QStringLiteral("ft"));
    EXPECT_TRUE(titles.contains(QStringLiteral("  ") + test.Text("loaddata.jibinout") + length)) << titles.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("  ") + test.Text("word.loadchart") + weight)) << titles.join(QLatin1Char('|')).toStdString();
}

} // namespace
