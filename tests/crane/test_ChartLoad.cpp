// Loading the chart of a configuration: the points and columns of the
// sample's chart 1, the automatic column, counterweights per point, state
// texts and the angle-distance list.
#include "ChartTestSupport.h"

namespace {

using cranetest::AddChart;
using cranetest::ChartHeader;

class ChartLoad : public cranetest::SampleCraneTest
{
};

TEST_F(ChartLoad, ReadsPointsAndColumnsOfTheSampleChart)
{
    ASSERT_TRUE(crane.LoadFromDB(db, 1));
    LoadChart(1, 0, 10.0);
    // 17 chart rows: one radius cell and the filled cells of each.
    EXPECT_EQ(Chart().GetLoads().size(), 17u + 62u);
    ASSERT_EQ(Chart().GetTelescopes().size(), 6u);
    const cKranChart::TTelescope& first = Chart().GetTelescopes().front();
    EXPECT_EQ(first.CellX, 1);
    EXPECT_EQ(first.BoomLength, 10.5);
    EXPECT_EQ(first.TelescopeNumber, QStringLiteral("T0"));
    EXPECT_EQ(first.TableNumber, QStringLiteral("1"));
    EXPECT_EQ(first.StateText, QStringLiteral("0-0-0-0 %"));
    EXPECT_EQ(first.Wind, QStringLiteral("9.0"));
    // Without a boom length the shortest column is chosen.
    EXPECT_EQ(Chart().GetTelescopeCellX(), 1);
    EXPECT_EQ(Boom().GetMainLengthText(), QStringLiteral("10.5"));
    // The range belongs to the selected column, not to the whole chart.
    EXPECT_EQ(Chart().GetMinRadius(), 3.0);
    EXPECT_EQ(Chart().GetMaxRadius(), 8.0);

    // Column 0 carries the row's radius and no load, so its hook stays at the (-1, -1) that keeps
    // it out of the diagram.
    const cKranChart::TLoad& radiusCell = Chart().GetLoads().front();
    EXPECT_EQ(radiusCell.CellX, 0);
    EXPECT_EQ(radiusCell.Hook, cVector3D(-1.0, -1.0, 0.0));
    const cKranChart::TLoad& cell = Chart().GetLoads().at(1);
    EXPECT_EQ(cell.CellX, 1);
    EXPECT_EQ(cell.Load, 60.0);
    EXPECT_EQ(cell.Radius, 3.0);
    EXPECT_EQ(cell.OutriggerForce, 452.0);
    // -1 says that the point has no counterweight of its own and the chart's fixed one applies.
    EXPECT_EQ(cell.Counterweight, -1.0);
    // The selected boom is 10.5 m long, so a height above 40 shows that the diagram's scale takes
    // in the longer columns too.
    EXPECT_GT(Chart().GetMaxLengthHeight(), 40.0);
}

TEST_F(ChartLoad, TheAutomaticColumnFollowsTheBoomLength)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    // A plan file gives the length back as 29,3: the first column of it.
    Boom().SetMainLength(QStringLiteral("29,3"), false);
    LoadChart(1, 0, 10.0);
    // The length is compared as a number, so 29,3 finds the stored 29.3. Columns 3 and 4 both have
    // it and the first is taken, while the boom keeps its text as written.
    EXPECT_EQ(Chart().GetTelescopeCellX(), 3);
    EXPECT_EQ(Boom().GetMainLengthText(), QStringLiteral("29,3"));

    // Automatic choice has to be off before another chart is loaded, or loading would pick the
    // column by boom length again.
    Chart().SetAutomaticTelescope(false);
    Chart().SetTelescopeCellX(5);
    Chart().SetID(db, 2);
    EXPECT_EQ(Chart().GetTelescopeCellX(), 5);  // kept by hand
}

TEST_F(ChartLoad, NoChartEmptiesEverything)
{
    LoadChart(12, 30, 20.0);
    // These two assertions make sure there is something to clear; without them the checks after
    // SetID could pass on a chart that was empty from the start.
    ASSERT_FALSE(Chart().GetLoads().empty());
    ASSERT_GT(Chart().GetAngleDistance(12.0), 0.0);
    Chart().SetID(db, -1);
    EXPECT_TRUE(Chart().GetLoads().empty());
    EXPECT_TRUE(Chart().GetTelescopes().empty());
    EXPECT_EQ(Chart().GetMaxLengthHeight(), 0.0);
    EXPECT_EQ(Chart().GetID(), -1);
    // Another chart's angle distances do not stay behind.
    EXPECT_EQ(Chart().GetAngleDistance(12.0), 0.0);
}

TEST_F(ChartLoad, VariableCounterweightsComeFromEachPoint)
{
    ChartHeader variable;
    // -1 in the chart header marks a counterweight as variable, and only then is it read from the
    // points.
    variable.counterweight = -1.0;
    variable.suspendCounterweight = -1.0;
    ChartHeader fixed;
    fixed.counterweight = 12.5;
    // 10.1234 is rounded to three decimals. A missing key and a value that is no number both give
    // -1, and the unreadable cw does not keep the scw after it from being read.
    const std::vector<cranetest::PointRow> points = {{1, 10.0, 5.0, 0.0, "cw=10.1234;"},
                                                     {1, 12.0, 4.0, 0.0, "cw=x;scw=40;"}};
    LoadChart(AddChart(db, variable, points, {{1, 30.0}}), 0, 10.0);
    EXPECT_EQ(Chart().GetLoads().at(0).Counterweight, 10.123);
    EXPECT_EQ(Chart().GetLoads().at(0).SuspendCounterweight, -1.0);
    EXPECT_EQ(Chart().GetLoads().at(1).Counterweight, -1.0);
    EXPECT_EQ(Chart().GetLoads().at(1).SuspendCounterweight, 40.0);

    // The same points under a fixed counterweight of 12.5: their cw entries are ignored.
    LoadChart(AddChart(db, fixed, points, {{1, 30.0}}), 0, 10.0);
    EXPECT_EQ(Chart().GetLoads().at(0).Counterweight, -1.0);
}

TEST_F(ChartLoad, ColumnsOfEqualLength)
{
    ChartHeader header;
    // The columns are stored in the order 4, 2, 3. Of the two at 30.5 the lower number is
    // selected. In the state text the semicolons become dashes and a trailing one is dropped; an
    // unknown column gives an empty text.
    LoadChart(AddChart(db, header, {}, {{4, 35.0, "0;46;46;"}, {2, 30.5}, {3, 30.5, "0;46;46;92"}}), 0, 10.0);
    EXPECT_EQ(Chart().GetTelescopeCellX(), 2);  // the first of the shortest
    EXPECT_EQ(Chart().GetTelescopeStateText(4), QStringLiteral("0-46-46 %"));
    EXPECT_EQ(Chart().GetTelescopeStateText(3), QStringLiteral("0-46-46-92 %"));
    EXPECT_EQ(Chart().GetTelescopeStateText(9), QString());
}

TEST_F(ChartLoad, AngleDistancesAreMatchedAsNumbers)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    ChartHeader header;
    header.boomType = 30;
    // Each entry pairs a jib length with its distance, always with a decimal point, whatever the
    // user's separator is. An entry with an unreadable part gives no distance, and the others are
    // still found.
    header.angleDistances = "30.5,1.2;35,1.5;bad,2;40.25,x";
    LoadChart(AddChart(db, header, {}, {{1, 30.5}}), 30, 10.0);
    EXPECT_EQ(Chart().GetAngleDistance(30.5), 1.2);
    EXPECT_EQ(Chart().GetAngleDistance(35.0), 1.5);
    EXPECT_EQ(Chart().GetAngleDistance(40.25), 0.0);
    // Between the listed 30.5 and 35 nothing is interpolated; a length that is not listed has the
    // distance 0.
    EXPECT_EQ(Chart().GetAngleDistance(31.0), 0.0);
    // Selecting a column applies its angle distance to the jib.
    EXPECT_EQ(Chart().GetBoomLengthAngleDistance(), 1.2);
    EXPECT_EQ(Boom().GetJibLengthBetween(), 1.2);
}

TEST_F(ChartLoad, AMissingRecordStillReadsItsColumns)
{
    // The telescope row names a chart that has no record in kranlast. Columns are read
    // independently of that record, so this one is loaded and selected although the chart has no
    // points.
    db.Exec(QStringLiteral("INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge) VALUES (99, 1, 20);"));
    LoadChart(99, 0, 10.0);
    EXPECT_TRUE(Chart().GetLoads().empty());
    EXPECT_EQ(Chart().GetTelescopes().size(), 1u);
    EXPECT_EQ(Chart().GetTelescopeCellX(), 1);
}

} // namespace
