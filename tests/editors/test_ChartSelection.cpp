// The chart choice of one crane: the rows, what each filter offers, how a
// chosen value narrows the list, the preselection and the sorting.
#include "../crane/ChartTestSupport.h"

#include "editors/ChartSelection.h"
#include "crane/boom/ConfigurationCodes.h"
#include "language/cLanguage.h"

namespace {

using velmarond::ChartSelection;

// Fixture with the sample crane's charts and a selection that shows lengths in m and weights in t.
// Tests add charts first, then set the crane, which reads the list.
class ChartSelectionTest : public cranetest::SampleCraneTest
{
protected:
    // Operation mode, counterweight, outrigger base and tipping load are the same for each added
    // chart, so only boom type, lengths and angles can tell them apart in a filter.
    void AddChart(int id, int boomType, const char* length, const char* extension, const char* angle,
                  const char* mounting)
    {
        ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp, betriebsart, ballast,"
                                           " abstuetzbasis, kipplast, hauptauslegerlaenge, verlaengerung,"
                                           " abgewinkelt, montagespitzenwinkel)"
                                           " VALUES (?, 1, ?, '5', 12, 7.2, '85%', ?, ?, ?, ?);"),
                            {id, boomType, length, extension, angle, mounting}));
    }
    QStringList Ids() const
    {
        QStringList ids;
        for (const QStringList& row : selection.Rows())
            ids << row.value(0);
        return ids;
    }
    // Index 0 is "*" and indexOf gives -1 for a missing item, so both stop the helper before the
    // filter changes. The rows are checked only after the refresh that follows the choice.
    void Choose(ChartSelection::Filter filter, const QString& item)
    {
        const int index = int(selection.Items(filter).indexOf(item));
        ASSERT_GT(index, 0) << item.toStdString();
        selection.SelectFilter(filter, index);
        selection.RefreshLoadList();
    }

    // Members are built in this order and destroyed in reverse: the language takes the address of
    // config, and the selection uses the language.
    cPropertyList config;
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    ChartSelection selection{db, language, {QStringLiteral("m"), QStringLiteral("t"), {}}};
};

TEST_F(ChartSelectionTest, ACraneWithoutChartsListsNothingAndOffersOnlyAny)
{
    selection.SetCraneId(999);
    EXPECT_TRUE(selection.Rows().empty());
    EXPECT_EQ(selection.CountText(), language.GetText(QStringLiteral("word.count")) + QStringLiteral(": 0"));
    for (int filter = 0; filter < ChartSelection::FilterCount; ++filter)
        EXPECT_EQ(selection.Items(ChartSelection::Filter(filter)), QStringList{ChartSelection::kAny}) << filter;
}

TEST_F(ChartSelectionTest, NoQueryRunsBeforeTheCraneIsKnown)
{
    selection.RefreshLoadList();
    EXPECT_TRUE(selection.Rows().empty());
    EXPECT_EQ(selection.Items(ChartSelection::BoomType).size(), 1);
}

// The ids are out of numerical order on purpose of the check: the charts of boom type 0 (4, 2, 1,
// 3) come before those of type 10 (5, 6). A length item joins main boom length and extension, as
// in "48;0".
TEST_F(ChartSelectionTest, TheRowsOfTheCraneComeInTheirConfigurationOrderWithTheirValuesOffered)
{
    selection.SetCraneId(1);
    EXPECT_EQ(Ids(), (QStringList{"4", "2", "1", "3", "5", "6"}));
    EXPECT_EQ(selection.Rows().front().size(), 10);
    EXPECT_EQ(selection.Items(ChartSelection::BoomType), (QStringList{"*", "0", "10"}));
    EXPECT_EQ(selection.Items(ChartSelection::OperationMode), (QStringList{"*", "5", "6"}));
    EXPECT_EQ(selection.Items(ChartSelection::Counterweight), (QStringList{"*", "0;0;0", "12;0;0"}));
    // Main boom charts offer no length and no angle; the extension charts do.
    EXPECT_EQ(selection.Items(ChartSelection::Length), (QStringList{"*", "48;0"}));
    EXPECT_EQ(selection.Items(ChartSelection::Angle), (QStringList{"*", "0", "20"}));
}

// The offered values come from the whole crane, not from the narrowed list: mode 6 can still be
// chosen though no chart of type 10 has it. The filters add up, so the list is empty until the
// boom type goes back to "*", which leaves chart 3.
TEST_F(ChartSelectionTest, AChosenValueNarrowsTheListAndTheChoicesKeepTheirValues)
{
    selection.SetCraneId(1);
    Choose(ChartSelection::BoomType, QStringLiteral("10"));
    EXPECT_EQ(Ids(), (QStringList{"5", "6"}));
    EXPECT_EQ(selection.Items(ChartSelection::BoomType), (QStringList{"*", "0", "10"}));
    Choose(ChartSelection::OperationMode, QStringLiteral("6"));
    EXPECT_TRUE(selection.Rows().empty());
    selection.SelectFilter(ChartSelection::BoomType, 0);
    selection.RefreshLoadList();
    EXPECT_EQ(Ids(), (QStringList{"3"}));
}

struct LengthCase
{
    int boomType;
    const char* mounting;
    const char* item;
    const char* shown;
    const char* listed;
};

// An item with two parts filters length and extension, whatever the boom type: "48;8.5" finds 20
// and also 22. The single "48" is offered by the short jib chart 22 and filters the length alone,
// so it finds every chart with 48.
TEST_F(ChartSelectionTest, LengthAndAngleItemsFilterTheirColumns)
{
    AddChart(20, 10, "48", "8.5", "0", "");
    AddChart(21, 10, "48", "0", "0", "");
    AddChart(22, 50, "48", "8.5", "15", "7.5");
    AddChart(23, 50, "30", "0", "7.5", "7.5");
    selection.SetCraneId(1);
    const LengthCase cases[] = {
        {10, "", "48;8.5", "48.00 m + 8.50 m", "20,22"},
        {50, "", "48", "48.00 m", "20,21,22,5,6"},
    };
    for (const LengthCase& c : cases) {
        EXPECT_EQ(selection.ItemText(ChartSelection::Length, QString::fromLatin1(c.item)), QString::fromUtf8(c.shown));
        Choose(ChartSelection::Length, QString::fromLatin1(c.item));
        QStringList ids = Ids();
        // The ids are sorted as text, which puts "20" before "5" in the expected lists.
        ids.sort();
        EXPECT_EQ(ids.join(QLatin1Char(',')), QString::fromLatin1(c.listed)) << c.item;
        selection.SelectFilter(ChartSelection::Length, 0);
    }
    // The angle of a short jib comes from its mounting angles, and still
    // filters the offset angle.
    selection.RefreshLoadList();
    // Charts 22 and 23 both have the mounting angle 7.5, which puts the item on offer, but the
    // filter compares the offset angle. That is 15 for chart 22, so only 23 remains.
    Choose(ChartSelection::Angle, QStringLiteral("7.5"));
    EXPECT_EQ(Ids(), (QStringList{"23"}));
    EXPECT_EQ(selection.ItemText(ChartSelection::Angle, QStringLiteral("7.5")), QStringLiteral("7.5\u00B0"));
}

// Chart 77 is not among the crane's rows, so nothing becomes current and the wish is kept for a
// later refresh. Once chart 5 is found, the id falls back to -1 and further refreshes do not
// choose it again.
TEST_F(ChartSelectionTest, ThePreselectedChartIsChosenOnceAndAMissingOneStaysSet)
{
    selection.SetPreselectId(77);
    selection.SetCraneId(1);
    EXPECT_EQ(selection.CurrentChartId(), -1);
    EXPECT_EQ(selection.PreselectId(), 77);
    selection.SetPreselectId(5);
    selection.RefreshLoadList();
    EXPECT_EQ(selection.CurrentChartId(), 5);
    EXPECT_EQ(selection.PreselectId(), -1);
}

// The order counts as ascending at the start, so the first click sorts downwards. As text, "2" is
// greater than "100", which is greater than "1". The current row follows its chart to the new
// position instead of keeping its index.
TEST_F(ChartSelectionTest, SortingFlipsOnEveryClickAndComparesAsText)
{
    AddChart(100, 0, "0", "0", "0", "");
    AddChart(99, 0, "0", "0", "0", "");
    selection.SetCraneId(1);
    selection.SetCurrentRow(0);
    const QString current = selection.Rows().front().value(0);
    selection.SortByColumn(0);
    EXPECT_FALSE(selection.SortAscending());
    EXPECT_EQ(Ids(), (QStringList{"99", "6", "5", "4", "3", "2", "100", "1"}));
    EXPECT_EQ(selection.Rows()[selection.CurrentRow()].value(0), current);
    selection.SortByColumn(0);
    EXPECT_EQ(Ids().front(), QStringLiteral("1"));
    EXPECT_EQ(Ids().at(1), QStringLiteral("100"));
}

TEST_F(ChartSelectionTest, ItemsAreDrawnAsTheirDisplayTexts)
{
    EXPECT_EQ(selection.ItemText(ChartSelection::BoomType, QStringLiteral("*")), QStringLiteral("*"));
    EXPECT_EQ(selection.ItemText(ChartSelection::BoomType, QStringLiteral("10")), BoomTypeGetTextFromValue(10, language));
    // Each of the three parts gets one decimal and the unit, joined by "-", so the negative last
    // part shows two hyphens in a row.
    EXPECT_EQ(selection.ItemText(ChartSelection::Counterweight, QStringLiteral("12;0;-1")),
              QStringLiteral("12.0 t-0.0 t--1.0 t"));
    EXPECT_EQ(selection.ItemText(ChartSelection::TippingLoad, QStringLiteral("85%")), QStringLiteral("85%"));
}

} // namespace
