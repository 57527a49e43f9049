// The level the crane inspector's change handler runs the cascade at.
#include <gtest/gtest.h>

#include "planner/CascadeLevels.h"

namespace {

// Checks, row name by row name, the level that CascadeLevelForChange returns for a changed
// inspector row. For some rows the boom type decides as well, so those appear several times with
// different types. An empty optional is an expected answer too, for a row or a boom type that
// gives no level.
TEST(CascadeLevels, EachChangedRowStartsAtTheStepAfterTheOneThatFillsIt)
{
    struct Case
    {
        const char* row;
        int boomType;
        std::optional<int> level;
    };
    // Types between the round numbers are listed because they need not follow their ten: main boom
    // length maps 31 to 30 as expected of the thirties, yet the add-on length maps 21 to 11 and 20
    // to 21.
    const Case cases[] = {
        {"nxcboBoomType", 40, 1},
        {"nxcboAddOn", 0, 2},
        {"nxcboOperationMode", 0, 3},
        {"nxcboCounterweight", 0, 4},
        {"nxcboCentralCounterweight", 0, 5},
        {"nxcboSuspendCounterweight", 0, 6},
        {"nxcboOutriggerBase", 0, 7},
        {"nxcboTippingLoad", 0, 8},
        {"nxcboWorkingArea", 60, 9},
        {"nxcboMainBoomLength", 0, 1000},
        {"nxcboMainBoomLength", 15, 10},
        {"nxcboMainBoomLength", 20, 20},
        {"nxcboMainBoomLength", 31, 30},
        {"nxcboMainBoomLength", 40, 40},
        {"nxcboMainBoomLength", 51, 50},
        {"nxcboMainBoomLength", 60, std::nullopt},
        {"nxcboMainboomAddOnLength", 21, 11},
        {"nxcboMainboomAddOnLength", 20, 21},
        {"nxcboMainboomAddOnLength", 30, 31},
        {"nxcboMainboomAddOnLength", 40, 41},
        {"nxcboMainboomAddOnLength", 50, 51},
        {"nxcboHydraulicAngle", 0, 22},
        {"nxcboMainboomAngle", 0, 42},
        {"nxcboJibAngleAfter", 0, 43},
        {"nxcboJibLength", 50, 50},
        {"nxcboJibLength", 10, 200},
        {"nxcboJibAngle", 60, 61},
        {"nxcboJibAngle", 20, 22},
        {"nxcboJibAngle", 30, 100},
        {"nxcboMinUK", 60, 100},
        {"nxchkAutomaticBestTelescope", 0, 100},
        {"nxcboTelescope", 0, 200},
        {"nxspinMainboomAngle", 0, 1000},
        {"nxcboHookType", 0, std::nullopt},
    };
    // Comparing optionals fails also when just one side is empty.
    for (const Case& c : cases)
        EXPECT_EQ(velmarond::CascadeLevelForChange(QLatin1String(c.row), c.boomType), c.level)
            << c.row << " with boom type " << c.boomType;
}

} // namespace
