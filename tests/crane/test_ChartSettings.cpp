// The chart's settings: slewing into the working area, the outrigger base
// length, and the unit of the chart's outrigger forces.
#include "ChartTestSupport.h"

#include "crane/boom/WorkingAreas.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranOutriggerbase.h"

namespace {

// One row of the table: a working area code, the angle before slewing and the angle wanted after
// it. Where both angles are equal, the superstructure has to stay where it is.
struct SlewCase
{
    const char* code;
    double angle;
    double expected;
};

TEST(WorkingAreas, SlewTheSuperstructureIntoTheArea)
{
    // Rows in pairs stand on either side of a limit: code 4 keeps 135 but sends 136 to 0, code 5
    // keeps 225 but sends 226 to 180, so the limit itself belongs to the area. "-10045" keeps both
    // 30 and 320, a range running through 0.
    const SlewCase cases[] = {
        {"-10045", 90.0, 0.0},   {"-10045", 30.0, 30.0},  {"-10045", 320.0, 320.0}, {"-10", 200.0, 0.0},
        {"-20030", 100.0, 180.0}, {"-20030", 160.0, 160.0}, {"-20", 10.0, 180.0},
        {"-30045060", 100.0, 0.0}, {"-30045060", 260.0, 180.0}, {"-30045060", 150.0, 150.0},
        {"-30045", 150.0, 0.0},
        {"1", 90.0, 0.0},        {"2", 90.0, 180.0},      {"3", 180.0, 180.0},      {"3", 179.9, 0.0},
        {"4", 135.0, 135.0},     {"4", 136.0, 0.0},       {"5", 225.0, 225.0},      {"5", 226.0, 180.0},
        {"6", 170.0, 170.0},     {"0", 170.0, 170.0},     {"-1", 170.0, 170.0},     {"", 170.0, 170.0},
        {"x", 170.0, 170.0},
    };
    // Exact comparison of doubles works because each expected value is the given angle unchanged,
    // 0 or 180.
    for (const SlewCase& c : cases)
        EXPECT_EQ(velmarond::SlewIntoWorkingArea(QString::fromLatin1(c.code), c.angle), c.expected)
            << c.code << " at " << c.angle;
}

class ChartSettings : public cranetest::SampleCraneTest
{
};

TEST_F(ChartSettings, WorkingAreaIsStoredAndApplied)
{
    // 100 has to lie outside the area set next; starting from an angle inside it, the check could
    // not tell slewing from doing nothing.
    crane.GetSuperstructure()->SetAngle(100.0);
    Chart().SetWorkingArea(QStringLiteral("-30045060"));
    EXPECT_EQ(Chart().GetWorkingArea(), QStringLiteral("-30045060"));
    EXPECT_EQ(crane.GetSuperstructure()->GetAngle(), 0.0);
}

TEST_F(ChartSettings, OutriggerBaseSetsTheBaseLength)
{
    // Has to stand before the first call, because the texts below use the comma as decimal sign.
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    Chart().SetOutriggerBase(QStringLiteral("7,5"));
    EXPECT_EQ(crane.GetOutriggerbase()->GetLength(), 7.5);
    EXPECT_EQ(Chart().GetOutriggerBase(), QStringLiteral("7,5"));
    // The number is not taken over as it stands: -13 gives a length of -1.0. A text without a
    // number gives 0.0 and does not keep the length set before.
    Chart().SetOutriggerBase(QStringLiteral("-13"));
    EXPECT_EQ(crane.GetOutriggerbase()->GetLength(), -1.0);
    Chart().SetOutriggerBase(QStringLiteral("none"));
    EXPECT_EQ(crane.GetOutriggerbase()->GetLength(), 0.0);
}

TEST_F(ChartSettings, OutriggerForceUnitComesFromTheChart)
{
    EXPECT_EQ(Chart().GetOtlu(db), QString());
    Chart().SetID(db, 1);
    EXPECT_EQ(Chart().GetOtlu(db), QStringLiteral("kN"));
    cranetest::ChartHeader header;
    // This text names no force unit, so the chart has to come out with kN all the same.
    header.other = "wind=3;";
    Chart().SetID(db, cranetest::AddChart(db, header, {}, {}));
    EXPECT_EQ(Chart().GetOtlu(db), QStringLiteral("kN"));
}

class ImperialChartSettings : public cranetest::SampleCraneTest
{
protected:
    // The database name is the one difference from the fixture above; the same chart ID 1 then
    // gives another unit.
    QString DatabaseName() const override { return QStringLiteral("Velmarond-us.dat"); }
};

TEST_F(ImperialChartSettings, OutriggerForceUnitOfTheImperialFile)
{
    Chart().SetID(db, 1);
    // The superscript three takes two bytes in UTF-8; read as Latin-1 it would become two
    // characters and never match.
    EXPECT_EQ(Chart().GetOtlu(db), QString::fromUtf8("10³ lbf"));
}

} // namespace
