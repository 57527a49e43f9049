// Slewing the superstructure step by step within the working area of the
// current load chart, with a beep at every limit.
#include <gtest/gtest.h>

#include "support/DatabaseTestSupport.h"

#include "core/cPropertyList.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "platform/Beep.h"

namespace {

enum class Command { Up, Down };

struct SlewCase
{
    const char* workingArea;
    double step;
    double angle;
    Command command;
    double expected;
    bool beep;
};

class Slewing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = velmarond::SetBeepHandler([this]() { ++beeps; });
    }
    void TearDown() override { velmarond::SetBeepHandler(m_previous); }

    double Slew(const SlewCase& c)
    {
        properties.SetString(QStringLiteral("Chart.WorkingArea"), QString::fromLatin1(c.workingArea));
        superstructure.SetAngle(c.angle);
        if (c.command == Command::Up)
            superstructure.RotateUp(c.step);
        else
            superstructure.RotateDown(c.step);
        return superstructure.GetAngle();
    }

    cPropertyList properties;
    cKranSuperstructure superstructure{nullptr, &properties};
    int beeps = 0;

private:
    velmarond::BeepHandler m_previous;
};

TEST_F(Slewing, StepsWithinTheWorkingArea)
{
    const SlewCase cases[] = {
        // No working area: down through 0 goes to 360 - step, up to 360 is 0.
        {"", 5, 2, Command::Up, 355, false},
        {"", 5, 358, Command::Down, 0, false},
        {"", 5, 90, Command::Up, 85, false},
        {"1", 10, 90, Command::Down, 100, false},
        {"x", 10, 90, Command::Down, 100, false},
        // 3: only 0 and 180, whatever the step.
        {"3", 5, 0, Command::Up, 180, false},
        {"3", 5, 180, Command::Up, 0, false},
        {"3", 5, 0, Command::Down, 180, false},
        {"3", 5, 90, Command::Down, 0, false},
        // 4: not over the front (135 to 225).
        {"4", 10, 230, Command::Up, 225, true},
        {"4", 10, 130, Command::Down, 135, true},
        {"4", 10, 240, Command::Up, 230, false},
        // 5: only over the front.
        {"5", 2, 135, Command::Up, 135, true},
        {"5", 2, 225, Command::Down, 225, true},
        {"5", 2, 180, Command::Up, 178, false},
        // 6: not within 90 to 270.
        {"6", 10, 275, Command::Up, 270, true},
        {"6", 10, 85, Command::Down, 90, true},
        // "-10045": 45 to 315 closed.
        {"-10045", 5, 45, Command::Down, 45, true},
        {"-10045", 5, 315, Command::Up, 315, true},
        {"-10045", 5, 40, Command::Down, 45, false},
        // "-20030": only 150 to 210.
        {"-20030", 5, 150, Command::Up, 150, true},
        {"-20030", 5, 210, Command::Down, 210, true},
        // "-30045030": 0 +- 45 and 180 +- 30 open; a step into a closed
        // sector crosses it, without beep.
        {"-30045030", 5, 315, Command::Up, 210, false},
        {"-30045030", 5, 210, Command::Up, 205, false},
        {"-30045030", 5, 45, Command::Down, 150, false},
        {"-30045030", 5, 150, Command::Down, 155, false},
        {"-30045030", 5, 150, Command::Up, 45, false},
        {"-30045030", 5, 210, Command::Down, 315, false},
        // A code below -1 of no known kind sets no limit.
        {"-40045", 5, 90, Command::Down, 95, false},
    };
    for (const SlewCase& c : cases) {
        beeps = 0;
        EXPECT_EQ(Slew(c), c.expected) << c.workingArea << " from " << c.angle;
        EXPECT_EQ(beeps, c.beep ? 1 : 0) << c.workingArea << " from " << c.angle;
    }
}

TEST_F(Slewing, AMalformedSectorCodeBeepsAndIsLoggedButTheAngleSteps)
{
    testsupport::ScopedErrorLog log;
    const SlewCase cases[] = {
        {"-1004", 5, 90, Command::Down, 95, true},
        {"-1004", 5, 95, Command::Up, 90, true},
        {"-200450", 5, 90, Command::Up, 85, true},
        {"-3004503", 5, 90, Command::Down, 95, true},
    };
    for (const SlewCase& c : cases) {
        beeps = 0;
        EXPECT_EQ(Slew(c), c.expected) << c.workingArea;
        EXPECT_EQ(beeps, 1) << c.workingArea;
    }
    // One line per malformed code, not one per step.
    const QStringList lines = log.Lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains(QLatin1String("\"-1004\""))) << lines[0].toStdString();
    EXPECT_TRUE(lines[2].contains(QLatin1String("\"-3004503\""))) << lines[2].toStdString();
}

// Sector numbers of 000 and of 180 or more, angles beyond a turn and steps
// of a turn or more once stopped at 360 or stepped to -1 or 361.
TEST_F(Slewing, ExtremeCodesAnglesAndStepsStayWithinOneTurn)
{
    const SlewCase cases[] = {
        // "-10000": only 0 is open; the stop at 360 - 0 is 0.
        {"-10000", 5, 90, Command::Up, 0, true},
        {"-10000", 5, 90, Command::Down, 0, true},
        {"-10000", 5, 0, Command::Up, 0, true},
        {"-20000", 5, 90, Command::Up, 180, true},
        // Sectors of 180 and more close nothing or open everything.
        {"-10999", 5, 90, Command::Up, 85, false},
        {"-20999", 5, 90, Command::Down, 95, false},
        {"-20181", 5, 2, Command::Up, 355, false},
        // "-30000000": only 0 and 180; a step between them crosses to one of them.
        {"-30000000", 5, 185, Command::Down, 0, false},
        {"-30000000", 5, 350, Command::Down, 0, false},
        {"-30000000", 5, 175, Command::Up, 180, false},
        // The angle is taken within one turn, and so is the step's end.
        {"", 1, 362, Command::Up, 1, false},
        {"", 361, 0, Command::Up, 359, false},
        {"", 5, -30, Command::Down, 335, false},
        {"-10045", 5, 405, Command::Down, 45, true},
    };
    for (const SlewCase& c : cases) {
        beeps = 0;
        EXPECT_EQ(Slew(c), c.expected) << c.workingArea << " from " << c.angle << " by " << c.step;
        EXPECT_EQ(beeps, c.beep ? 1 : 0) << c.workingArea << " from " << c.angle << " by " << c.step;
    }
}

TEST_F(Slewing, EveryStepEndsFrom0ToBelow360)
{
    testsupport::ScopedErrorLog log;  // "-1004" is logged
    const char* const codes[] = {"",          "3",         "4",         "5",         "6",
                                 "-10000",    "-10-01",    "-10999",    "-10180",    "-20000",
                                 "-20-99",    "-20181",    "-20999",    "-30000000", "-30999999",
                                 "-30-01-01", "-30000181", "-30181000", "-40000",    "-1004"};
    const double angles[] = {0, 0.5, 90, 179.99, 180, 270, 359.99, 360, 725, -30, 1e300};
    const double steps[] = {0.5, 2, 179, 359, 360, 400, -5, 1e300};
    for (const char* code : codes) {
        for (double angle : angles) {
            for (double step : steps) {
                for (Command command : {Command::Up, Command::Down}) {
                    const double a = Slew({code, step, angle, command, 0, false});
                    EXPECT_TRUE(a >= 0.0 && a < 360.0)
                        << code << " from " << angle << " by " << step << (command == Command::Up ? " up" : " down")
                        << ": " << a;
                }
            }
        }
    }
}

} // namespace
