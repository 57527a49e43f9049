// The permitted load at the boom's radius: the bracketing chart points,
// interpolation, the reach row, outrigger forces, variable counterweights
// and automatic telescoping, on charts written into a copy of the sample
// database and on the sample's own chart 1; chart values that are no load
// or no point.
#include "ChartTestSupport.h"

#include "crane/boom/ChartCellTable.h"
#include "crane/boom/ChartTable.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "language/cLanguage.h"

#include <cmath>

namespace {

using cranetest::AddChart;
using cranetest::ChartHeader;

class ChartLookup : public cranetest::SampleCraneTest
{
protected:
    // One column of length 30 with the given points.
    int AddColumnChart(const std::vector<cranetest::PointRow>& points, int boomType = 0)
    {
        ChartHeader header;
        header.boomType = boomType;
        return AddChart(db, header, points, {{1, 30.0}});
    }
};

struct LookupCase
{
    double radius;
    double load;
    double chartLoad;
    double chartRadius;
    bool noChartData;
};

TEST_F(ChartLookup, InterpolatesBetweenTheBracketingPoints)
{
    const int id = AddColumnChart({{1, 10.0, 50.0}, {1, 12.0, 40.0}});
    const LookupCase cases[] = {
        {11.04, 44.5, 40.0, 12.0, false},  // read at the next tenth up, 11.1
        {12.0, 40.0, 40.0, 12.0, false},   // both points are the one at 12
        {13.0, 0.0, -1.0, -1.0, true},     // beyond the chart
        {5.0, 50.0, 50.0, 10.0, false},    // never closer than the first point
    };
    for (const LookupCase& c : cases) {
        LoadChart(id, 0, c.radius);
        Chart().Update();
        EXPECT_DOUBLE_EQ(Chart().GetLoad(), c.load) << c.radius;
        EXPECT_DOUBLE_EQ(Chart().GetChartLoad(), c.chartLoad) << c.radius;
        EXPECT_DOUBLE_EQ(Chart().GetChartRadius(), c.chartRadius) << c.radius;
        EXPECT_EQ(Chart().GetNoChartData(), c.noChartData) << c.radius;
    }
    EXPECT_EQ(Chart().GetMinRadius(), 10.0);
}

TEST_F(ChartLookup, TheRadiusIsReadAtTheNextTenthUp)
{
    // Never a row nearer the crane than its radius; a radius on a row, or
    // off it by floating noise only, reads that row.
    const int id = AddColumnChart({{1, 10.5, 50.0}, {1, 10.6, 40.0}, {1, 11.0, 35.0}});
    const LookupCase cases[] = {
        {10.53, 40.0, 40.0, 10.6, false},
        {10.50, 50.0, 50.0, 10.5, false},
        {10.5 + 1e-12, 50.0, 50.0, 10.5, false},
        {10.6 - 1e-12, 40.0, 40.0, 10.6, false},
        {10.500001, 40.0, 40.0, 10.6, false},
        {10.51, 40.0, 40.0, 10.6, false},
        {10.96, 35.0, 35.0, 11.0, false},
        {11.01, 0.0, -1.0, -1.0, true},  // read at 11.1: beyond the chart
    };
    for (const LookupCase& c : cases) {
        LoadChart(id, 0, c.radius);
        Chart().Update();
        EXPECT_DOUBLE_EQ(Chart().GetLoad(), c.load) << c.radius;
        EXPECT_EQ(Chart().GetChartRadius(), c.chartRadius) << c.radius;
        EXPECT_EQ(Chart().GetNoChartData(), c.noChartData) << c.radius;
    }
}

// Loads that show alike are not interpolated, and the smaller is read: a
// permitted load never lies above both points of the chart.
TEST_F(ChartLookup, LoadsEqualToTwoDecimalsGiveTheSmallerLoad)
{
    LoadChart(AddColumnChart({{1, 10.0, 40.004}, {1, 12.0, 40.001}}), 0, 11.0);
    Chart().Update();
    EXPECT_EQ(Chart().GetLoad(), 40.001);
    LoadChart(AddColumnChart({{1, 10.0, 40.001}, {1, 12.0, 40.004}}), 0, 11.0);
    Chart().Update();
    EXPECT_EQ(Chart().GetLoad(), 40.001);
}

TEST_F(ChartLookup, TheReachRowOfAMainBoomEndsAtItsReach)
{
    const int id = AddColumnChart({{1, 20.0, 8.0}, {1, 1000.0, 6.0}});
    Boom().SetRotationPointX(2.0);
    LoadChart(id, 0, 24.0);  // the column sets the main length 30: reach 28
    Chart().Update();
    EXPECT_DOUBLE_EQ(Chart().GetLoad(), 7.0);
    EXPECT_DOUBLE_EQ(Chart().GetChartRadius(), 28.0);
    EXPECT_DOUBLE_EQ(Chart().GetChartLoad(), 6.0);

    Boom().SetRadius(29.0);
    Chart().Update();
    EXPECT_EQ(Chart().GetLoad(), 0.0);
    EXPECT_TRUE(Chart().GetNoChartData());

    // A reach between two tenths, 28.35: up to it the reach row is read,
    // though the radius rounded up lies beyond it.
    Boom().SetRotationPointX(1.65);
    for (const double radius : {28.31, 28.35}) {
        Boom().SetRadius(radius);
        Chart().Update();
        EXPECT_DOUBLE_EQ(Chart().GetLoad(), 6.0) << radius;
        EXPECT_DOUBLE_EQ(Chart().GetChartRadius(), 28.35) << radius;
        EXPECT_FALSE(Chart().GetNoChartData()) << radius;
    }
    Boom().SetRadius(28.36);
    Chart().Update();
    EXPECT_EQ(Chart().GetLoad(), 0.0);
    EXPECT_TRUE(Chart().GetNoChartData());
}

TEST_F(ChartLookup, NeverPermitsMoreThanTheChartBeyondItsLastRadius)
{
    // A jib's reach row gives no radius: a line through it would permit
    // 8.38 t at 24 m where the chart's last radius allows 8 t at 20 m.
    const int id = AddColumnChart({{1, 20.0, 8.0}, {1, 1000.0, 6.0}}, 10);
    LoadChart(id, 10, 24.0);
    Chart().Update();
    EXPECT_EQ(Chart().GetLoad(), 0.0);
    EXPECT_TRUE(Chart().GetNoChartData());
    EXPECT_EQ(Chart().GetChartRadius(), -1.0);

    Boom().SetRadius(20.0);
    Chart().Update();
    EXPECT_EQ(Chart().GetLoad(), 8.0);
    EXPECT_FALSE(Chart().GetNoChartData());
}

TEST_F(ChartLookup, InterpolatedLoadsStayBetweenThePoints)
{
    for (const double x : {10.0, 10.3, 11.7, 12.0, 9.0, 13.0}) {
        const double y = cKranChart::Interpolate(50.0, 10.0, 40.0, 12.0, x);
        EXPECT_GE(y, 40.0) << x;
        EXPECT_LE(y, 50.0) << x;
    }
    EXPECT_EQ(cKranChart::Interpolate(50.0, 10.0, 40.0, 10.0, 10.0), 50.0);
}

TEST_F(ChartLookup, TakesTheLargerOutriggerForceAndCounterweight)
{
    ChartHeader header;
    header.counterweight = -1.0;
    const int id = AddChart(db, header, {{1, 10.0, 50.0, 300.0, "cw=60;"}, {1, 12.0, 40.0, 280.0, "cw=90;"}},
                            {{1, 30.0}});
    LoadChart(id, 0, 11.0);
    Chart().Update();
    EXPECT_EQ(Chart().GetChartOutriggerLoad(), 300.0);
    EXPECT_EQ(Chart().GetVarCounterweight(), 90.0);
    EXPECT_EQ(crane.GetSuperstructure()->GetCounterweight(), 90.0);
    EXPECT_EQ(Chart().GetVarSuspendCounterweight(), -1.0);
}

TEST_F(ChartLookup, AFixedCounterweightLeavesTheSuperstructure)
{
    crane.GetSuperstructure()->SetCounterweight(12.0);
    LoadChart(AddColumnChart({{1, 10.0, 50.0, 0.0, "cw=60;"}}), 0, 10.0);
    Chart().Update();
    EXPECT_EQ(Chart().GetVarCounterweight(), -1.0);
    EXPECT_EQ(crane.GetSuperstructure()->GetCounterweight(), 12.0);
}

TEST_F(ChartLookup, AColumnWithoutPointsHasNoLoad)
{
    ChartHeader header;
    LoadChart(AddChart(db, header, {{2, 10.0, 50.0}}, {{1, 30.0}, {2, 35.0}}), 0, 10.0);
    Chart().SetTelescopeCellX(1);
    Chart().Update();
    EXPECT_EQ(Chart().GetLoad(), -1.0);
    EXPECT_EQ(Chart().GetChartLoad(), -1.0);
    EXPECT_FALSE(Chart().GetNoChartData());
}

TEST_F(ChartLookup, AutomaticTelescopingTakesTheColumnPermittingMore)
{
    ChartHeader header;
    const int id = AddChart(db, header, {{1, 10.0, 7.0}, {2, 10.0, 9.0}, {3, 10.0, 20.0}},
                            {{1, 30.0}, {2, 30.0}, {3, 20.0}});
    Boom().SetMainLength(QStringLiteral("30"), false);
    LoadChart(id, 0, 10.0);
    ASSERT_EQ(Chart().GetTelescopeCellX(), 1);
    Chart().Update();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 2);
    EXPECT_EQ(Chart().GetLoad(), 9.0);

    // By hand the selected column answers, however little it permits.
    Chart().SetAutomaticTelescope(false);
    Chart().SetTelescopeCellX(1);
    Chart().Update();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 1);
    EXPECT_EQ(Chart().GetLoad(), 7.0);
}

TEST_F(ChartLookup, ColumnsAndCellsOutsideTheChartLayoutGiveNoLoad)
{
    // A crafted chart: the telescoping columns -1 and 0 of the same length
    // hold larger loads than the real column 1; none of them is a column
    // the chart editor shows, so the planner never reads a load off them.
    ChartHeader header;
    const int id = AddChart(db, header, {{1, 10.0, 7.0}, {-1, 10.0, 90.0}, {0, 10.0, 80.0}},
                            {{-1, 30.0}, {0, 30.0}, {1, 30.0}});
    db.Exec(QStringLiteral("INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, auslegerlaenge, ausladung)"
                           " VALUES (?, 1, 0, 95.0, 30.0, 10.0);"),
            {id});
    Boom().SetMainLength(QStringLiteral("30"), false);
    LoadChart(id, 0, 10.0);
    Chart().Update();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 1);
    EXPECT_EQ(Chart().GetLoad(), 7.0);
    ASSERT_EQ(Chart().GetTelescopes().size(), 1u);
    EXPECT_EQ(Chart().GetLoads().size(), 2u);  // the radius cell stays for the table
}

TEST_F(ChartLookup, AllColumnsOfTheLengthAreComparedAtOneRadius)
{
    // With column 2 (from 6 m) selected, the boom is read at 6 m in both
    // columns; choosing column 1 on the way must not move column 2's reading
    // to 5 m, where it has no point.
    ChartHeader header;
    const int id = AddChart(db, header, {{1, 4.0, 10.0}, {1, 6.0, 8.0}, {2, 6.0, 9.5}, {2, 8.0, 7.0}},
                            {{1, 30.0}, {2, 30.0}});
    Boom().SetMainLength(QStringLiteral("30"), false);
    LoadChart(id, 0, 5.0);
    // A boom without geometry keeps the radius it is given.
    Boom().SetType(-1);
    Chart().SetTelescopeCellX(2);
    Chart().Update();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 2);
    EXPECT_DOUBLE_EQ(Chart().GetLoad(), 9.5);

    Chart().SetTelescopeCellX(1);
    Chart().Update();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 1);
    EXPECT_DOUBLE_EQ(Chart().GetLoad(), 9.0);
}

TEST_F(ChartLookup, MakerValuesAreThoseOfTheChosenColumn)
{
    List().SetInteger(QStringLiteral("SourceType"), 3);
    ChartHeader header;
    const int id = AddChart(db, header, {{1, 10.0, 9.0, 0.0, "Gu=1;"}, {2, 10.0, 7.0, 0.0, "Gu=2;"}},
                            {{1, 30.0}, {2, 30.0}});
    Boom().SetMainLength(QStringLiteral("30"), false);
    LoadChart(id, 0, 10.0);
    Chart().Update();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 1);
    EXPECT_EQ(List().GetDouble(QStringLiteral("Chart.MHK.Gu")), 1.0);

    // Column 1 ends at 10 m and is chosen with load 0 at 12 m; column 2's
    // empty cell at 12 m permits no more and lends it no maker values.
    const int beyond = AddChart(db, header, {{1, 10.0, 5.0, 0.0, "Gu=1;"}, {2, 12.0, 0.0, 0.0, "Gu=2;"}},
                                {{1, 30.0}, {2, 30.0}});
    LoadChart(beyond, 0, 12.0);
    Chart().Update();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 1);
    EXPECT_TRUE(Chart().GetNoChartData());
    EXPECT_EQ(List().GetDouble(QStringLiteral("Chart.MHK.Gu")), -1.0);
}

TEST_F(ChartLookup, SampleChartTelescopesToTheBetterState)
{
    // Chart 1: columns 3 (T50) and 4 (T2F) are both 29.3 m long.
    ASSERT_TRUE(crane.LoadFromDB(db, 1));
    Boom().SetMainLength(QStringLiteral("29.3"), false);
    LoadChart(1, 0, 4.0);
    ASSERT_EQ(Chart().GetTelescopeCellX(), 3);
    Chart().Update();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 4);
    EXPECT_EQ(Chart().GetLoad(), 34.0);

    Boom().SetRadius(11.0);
    Chart().Update();
    EXPECT_EQ(Chart().GetTelescopeCellX(), 3);
    EXPECT_DOUBLE_EQ(Chart().GetLoad(), 16.5);
    EXPECT_EQ(Chart().GetChartRadius(), 12.0);
    EXPECT_EQ(Chart().GetChartOutriggerLoad(), 392.0);  // round(150 + 1.2 * 18.0 * 11.2) at 10 m
}

TEST_F(ChartLookup, MakerValuesFollowTheRadiusForMakerCranes)
{
    List().SetInteger(QStringLiteral("SourceType"), 3);
    const int id = AddColumnChart({{1, 10.0, 50.0, 0.0, "Gu=10;MGux=1;MKux=2;MGuy=3;MKuy=4;"},
                                   {1, 12.0, 40.0, 0.0, "Gu=20;MGux=3;MKux=2;MGuy=5;MKuy=8;"}});
    LoadChart(id, 0, 11.0);
    Chart().Update();
    EXPECT_DOUBLE_EQ(List().GetDouble(QStringLiteral("Chart.MHK.Gu")), 15.0);
    EXPECT_DOUBLE_EQ(List().GetDouble(QStringLiteral("Chart.MHK.MGux")), 2.0);
    EXPECT_DOUBLE_EQ(List().GetDouble(QStringLiteral("Chart.MHK.MKux")), 2.0);
    EXPECT_DOUBLE_EQ(List().GetDouble(QStringLiteral("Chart.MHK.MKuy")), 6.0);

    List().SetInteger(QStringLiteral("SourceType"), 2);
    Chart().Update();
    EXPECT_EQ(List().GetDouble(QStringLiteral("Chart.MHK.Gu")), -1.0);
}

} // namespace

namespace {

// Crafted or mistyped chart values, each with the figure it showed: a
// load below 0 is no load, a point at a radius below 0 no point, and of two
// loads at one radius the smaller is the chart's.
struct ValueCase
{
    const char* name;
    std::vector<cranetest::PointRow> points;
    double radius;
    double load;
    bool noChartData;
    double notShown;
};

const ValueCase kValueCases[] = {
    {"a load below 0", {{1, 10.0, -5.0}}, 10.0, -1.0, false, -5.0},
    {"a load below 0 between two", {{1, 8.0, 50.0}, {1, 10.0, -5.0}, {1, 12.0, 40.0}}, 10.0, -1.0, false, 45.0},
    {"no line through a load below 0", {{1, 8.0, 50.0}, {1, 10.0, -5.0}, {1, 12.0, 40.0}}, 9.0, 0.0, true, 47.5},
    {"after a load below 0", {{1, 8.0, 50.0}, {1, 10.0, -5.0}, {1, 12.0, 40.0}}, 11.0, -1.0, false, 42.5},
    {"a point at a radius below 0", {{1, -2.0, 100.0}, {1, 5.0, 50.0}, {1, 8.0, 30.0}}, 3.0, 50.0, false, 64.29},
    {"two loads at one radius", {{1, 11.0, 44.0}, {1, 12.0, 40.0}, {1, 12.0, 38.0}, {1, 13.0, 34.0}}, 12.0, 38.0,
     false, 40.0},
    {"stored the other way round", {{1, 11.0, 44.0}, {1, 12.0, 38.0}, {1, 12.0, 40.0}, {1, 13.0, 34.0}}, 12.0,
     38.0, false, 40.0},
    {"between two loads at one radius and the next", {{1, 11.0, 44.0}, {1, 12.0, 40.0}, {1, 12.0, 38.0},
                                                      {1, 13.0, 34.0}},
     11.5, 41.0, false, 42.0},
    {"no load and a load at one radius", {{1, 10.0, 50.0}, {1, 12.0, 40.0}, {1, 12.0, -1.0}}, 12.0, -1.0, false,
     40.0},
};

TEST_F(ChartLookup, ChartValuesThatAreNoLoadOrNoPointGiveNoFigure)
{
    for (const ValueCase& c : kValueCases) {
        SCOPED_TRACE(c.name);
        LoadChart(AddColumnChart(c.points), 0, c.radius);
        Chart().Update();
        EXPECT_NEAR(Chart().GetLoad(), c.load, 1e-9);
        EXPECT_EQ(Chart().GetNoChartData(), c.noChartData);
        EXPECT_GT(std::abs(Chart().GetLoad() - c.notShown), 0.005);
        EXPECT_GE(Chart().GetMinRadius(), 0.0);
        // Reading the chart again gives the same.
        Boom().SetRadius(c.radius);
        Chart().Update();
        EXPECT_NEAR(Chart().GetLoad(), c.load, 1e-9);
    }
}

TEST_F(ChartLookup, TheChartTableShowsTheChartTheLookUpReads)
{
    // Points at -2 m 100 t, 12 m 40 t and 38 t, 13 m -5 t; each in a row of
    // its own, as the chart editor stores them.
    const int id = AddColumnChart({{0, -2.0, 0.0}, {0, 12.0, 0.0}, {0, 12.0, 0.0}, {0, 13.0, 0.0},
                                   {1, -2.0, 100.0}, {1, 12.0, 40.0}, {1, 12.0, 38.0}, {1, 13.0, -5.0}});
    db.Exec(QStringLiteral("UPDATE kranlastdaten SET celly = CASE ausladung WHEN -2 THEN 1 WHEN 13 THEN 4"
                           " ELSE 2 + (traglast = 38 OR (cellx = 0 AND id = (SELECT max(id) FROM kranlastdaten"
                           " WHERE idkranlast = ?1 AND cellx = 0 AND ausladung = 12))) END WHERE idkranlast = ?1;"),
            {id});
    LoadChart(id, 0, 12.0);
    cPropertyList config;
    const cLanguage language(&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en"));
    velmarond::ChartCellTable table(2, 2);
    Chart().FillGrid(table, velmarond::ChartTableLoad, language);
    QStringList radii;
    QStringList loads;
    for (int row = 1; row <= 4; ++row) {
        radii << table.Cell(0, row);
        loads << table.Cell(1, row);
    }
    EXPECT_EQ(radii, QStringList({"", "12.0", "12.0", "13.0"}));
    EXPECT_EQ(loads, QStringList({"", "", "38.0", "-1.0"}));
    EXPECT_FALSE(loads.contains(QStringLiteral("100.0")));
    EXPECT_FALSE(loads.contains(QStringLiteral("40.0")));
}

} // namespace
