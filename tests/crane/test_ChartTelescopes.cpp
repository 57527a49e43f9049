// Selecting a telescoping column: stepping through the lengths with the
// beep at either end, by length and by state text, what a selection applies
// to the boom, and the lists the planner fills from the columns.
#include "ChartTestSupport.h"

namespace {

using cranetest::AddChart;
using cranetest::ChartHeader;
using cranetest::ScopedBeepCounter;

class ChartTelescopes : public cranetest::SampleCraneTest
{
protected:
    void SetUp() override
    {
        SampleCraneTest::SetUp();
        ChartHeader header;
        const int id = AddChart(db, header, {{1, 3.0, 9.0}, {1, 5.0, 8.0}, {1, 1000.0, 2.0}, {1, 12.0, 4.0},
                                             {2, 4.0, 9.5}, {3, 6.0, 7.0}},
                                {{1, 30.5, "0;46"}, {2, 30.5, "46;0"}, {3, 35.0, "46;46"}});
        LoadChart(id, 0, 10.0);
    }
};

TEST_F(ChartTelescopes, StepsThroughTheLengthsAndBeepsAtTheEnds)
{
    ScopedBeepCounter beeps;
    ASSERT_EQ(Chart().GetTelescopeCellX(), 1);
    Chart().NextTelescope();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 3);
    EXPECT_EQ(beeps.Count(), 0);
    Chart().NextTelescope();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 3);
    EXPECT_EQ(beeps.Count(), 1);
    Chart().PrevTelescope();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 1);  // the first of the 30.5 m columns
    EXPECT_EQ(beeps.Count(), 1);

    Chart().SetTelescopeCellX(2);
    Chart().NextTelescope();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 3);
    Chart().SetTelescopeCellX(2);
    Chart().PrevTelescope();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 1);
    EXPECT_EQ(beeps.Count(), 2);
}

TEST_F(ChartTelescopes, ASelectionSetsLengthAndRadiusRange)
{
    Chart().SetTelescopeCellX(3);
    EXPECT_EQ(Boom().GetMainLengthText(), QStringLiteral("35.0"));
    EXPECT_EQ(Chart().GetSelectedBoomLength(), 35.0);
    EXPECT_EQ(Chart().GetMinRadius(), 6.0);
    EXPECT_EQ(Chart().GetTelescopeState(), QStringLiteral("46;46"));

    // The reach row takes no part in the range.
    Chart().SetTelescopeCellX(1);
    EXPECT_EQ(Chart().GetMinRadius(), 3.0);
    EXPECT_EQ(Chart().GetMaxRadius(), 12.0);

    // -1 and unknown columns are stored but apply nothing.
    Chart().SetTelescopeCellX(-1);
    EXPECT_EQ(Chart().GetTelescopeCellX(), -1);
    Chart().SetTelescopeCellX(7);
    EXPECT_EQ(Chart().GetTelescopeCellX(), 7);
    EXPECT_EQ(Boom().GetMainLengthText(), QStringLiteral("30.5"));
    EXPECT_EQ(Chart().GetMaxRadius(), 12.0);
    EXPECT_EQ(Chart().GetTelescopeBoomLength(), 0.0);
    EXPECT_EQ(Chart().GetTelescopeState(), QString());
}

TEST_F(ChartTelescopes, JibChartsSetTheJibLength)
{
    Boom().SetMainLength(QStringLiteral("48"), false);
    Chart().SetBoomType(30);
    Chart().SetTelescopeCellX(3);
    EXPECT_EQ(Boom().GetJibLengthText(), QStringLiteral("35.0"));
    EXPECT_EQ(Boom().GetMainLengthText(), QStringLiteral("48"));
}

TEST_F(ChartTelescopes, SelectsByLengthAndByStateText)
{
    ScopedBeepCounter beeps;
    Chart().SelectTelescopeByLength(35.0);
    EXPECT_EQ(Chart().GetTelescopeCellX(), 3);
    Chart().SelectTelescopeByLength(31.0);
    EXPECT_EQ(Chart().GetTelescopeCellX(), 3);
    EXPECT_EQ(beeps.Count(), 1);

    Chart().SelectTelescopeByText(30.5, QStringLiteral("46;0"));
    EXPECT_EQ(Chart().GetTelescopeCellX(), 2);
    Chart().SelectTelescopeByText(30.5, QStringLiteral("46;46"));
    EXPECT_EQ(Chart().GetTelescopeCellX(), 2);
    EXPECT_EQ(beeps.Count(), 1);
}

TEST_F(ChartTelescopes, ALengthNeverSelectsANeighbouringColumn)
{
    // A plan keeps lengths with three decimals; columns closer than that
    // each keep their own, and of two equally near the shorter is taken
    // (the one "0.0##" rounds to the kept text).
    ChartHeader header;
    const int id = AddChart(db, header, {{1, 3.0, 9.0}, {2, 3.0, 9.0}, {3, 3.0, 9.0}, {4, 3.0, 9.0}, {5, 3.0, 9.0}},
                            {{1, 30.0, "a"}, {2, 30.0005, "a"}, {3, 30.0005, "b"}, {4, 40.0025, "c"},
                             {5, 40.0015, "c"}});
    LoadChart(id, 0, 5.0);
    ScopedBeepCounter beeps;
    const struct
    {
        double length;
        int byLength;
        const char* state;
        int byText;
    } cases[] = {
        {30.0, 1, "a", 1},
        {30.0005, 2, "a", 2},
        {30.0005, 2, "b", 3},
        {30.0, 1, "b", 3},    // the only column of state b, within the rounding
        {40.002, 5, "c", 5},  // 40.0015 and 40.0025 equally near: the shorter
        {40.0025, 4, "c", 4},
    };
    for (const auto& c : cases) {
        Chart().SetTelescopeCellX(-1);
        Chart().SelectTelescopeByLength(c.length);
        EXPECT_EQ(Chart().GetTelescopeCellX(), c.byLength) << c.length;
        Chart().SetTelescopeCellX(-1);
        Chart().SelectTelescopeByText(c.length, QString::fromUtf8(c.state));
        EXPECT_EQ(Chart().GetTelescopeCellX(), c.byText) << c.length << " " << c.state;
    }
    EXPECT_EQ(beeps.Count(), 0);

    // Loading the chart picks the column of the boom's length the same way.
    Boom().SetMainLength(QStringLiteral("40.002"), false);
    LoadChart(id, 0, 5.0);
    EXPECT_EQ(Chart().GetTelescopeCellX(), 5);
}

TEST_F(ChartTelescopes, FillsTheColumnAndLengthLists)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    QStringList items{QStringLiteral("old")};
    Chart().FillTelescopeList(items);
    EXPECT_EQ(items, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    QStringList lengths;
    Chart().GetBoomLengths(lengths);
    EXPECT_EQ(lengths, QStringList({QStringLiteral("30,5"), QStringLiteral("35")}));
}

} // namespace

namespace {

TEST_F(ChartTelescopes, AColumnWithoutABoomLengthIsNeverChosen)
{
    // A column of length 0 with 60 t at 3 m, the shortest of the chart:
    // chosen, it gave a main boom of 0.0 m at a radius of -1.2 m with
    // 60.00 t permitted.
    Boom().SetRotationPointX(1.2);
    Boom().SetMainLength(QStringLiteral("25"), false);
    const int id = AddChart(db, ChartHeader{}, {{1, 3.0, 60.0}, {2, 3.0, 40.0}, {2, 10.0, 20.0}},
                            {{1, 0.0, "0;0"}, {2, 30.0, "46;46"}});
    LoadChart(id, 0, 3.0);
    EXPECT_EQ(Chart().GetTelescopeCellX(), 2);
    EXPECT_EQ(Boom().GetMainLength(), 30.0);
    Chart().Update();
    EXPECT_EQ(Chart().GetLoad(), 40.0);
    ScopedBeepCounter beeps;
    Chart().PrevTelescope();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 2);
    EXPECT_EQ(beeps.Count(), 1);

    // With no other column nothing is chosen and nothing permitted; nor
    // does a plan file's column number of it choose it by hand.
    const int alone = AddChart(db, ChartHeader{}, {{1, 3.0, 60.0}}, {{1, 0.0, "0;0"}});
    Boom().SetMainLength(QStringLiteral("25"), false);
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic);
        Chart().SetAutomaticTelescope(automatic);
        Chart().SetTelescopeCellX(1);
        LoadChart(alone, 0, 3.0);
        Chart().SetTelescopeCellX(1);
        Chart().Update();
        EXPECT_EQ(Boom().GetMainLength(), 25.0);
        EXPECT_EQ(Chart().GetLoad(), -1.0);
    }
}

} // namespace
