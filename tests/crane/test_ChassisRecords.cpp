// The chassis' "UW" record of each chassis type and its turning steps.
#include "UndercarriageTestSupport.h"

#include "crane/undercarriage/cKranChassis.h"

#include <array>

namespace {

// Loads "UW" records into the fixture's crane and reads them back through the chassis getters,
// then turns the chassis. Records reach the chassis by two paths that behave differently: Load()
// starts from cleared sizes, while LoadFromDBSection() on the chassis overwrites just the fields
// the record holds. Sizes() gathers the nine getters into one array, so a test compares all sizes
// at once and notices a value that landed in the wrong one. The heading is separate state, which
// Reset() leaves alone.
class ChassisRecords : public cranetest::LoadedCrane
{
protected:
    cKranChassis& Chassis() { return *crane.GetChassis(); }

    // Length, Width, Height, HeightBetween, LengthBetween, DriverCabDepth,
    // LengthFront, LengthBack, GroundClearance.
    std::array<double, 9> Sizes()
    {
        cKranChassis& c = Chassis();
        return {c.GetLength(),         c.GetWidth(),      c.GetHeight(),
                c.GetHeightBetween(),  c.GetLengthBetween(), c.GetDriverCabDepth(),
                c.GetLengthFront(),    c.GetLengthBack(), c.GetGroundClearance()};
    }
};

TEST_F(ChassisRecords, AUWRecordFillsTheSizesOfItsType)
{
    struct Case
    {
        const char* text;
        int type;
        std::array<double, 9> sizes;  // as Sizes()
    };
    // The type decides what each position means. The fourth size is the clearance for types 1 and
    // 3, which take HeightBetween from Height, but HeightBetween for types 0 and 2. A surplus
    // value, the 7 of type 2, is ignored. Type 7 is kept although it fills no size; a type that is
    // no number gives -1.
    const Case cases[] = {
        {"UW:0,12.50,2.55,3.10,2.30,3.40,0.35;", 0, {12.5, 2.55, 3.1, 2.3, 3.4, 0, 0, 0, 0.35}},
        {"UW:1,10,2.5,3,0.4;", 1, {10, 2.5, 3, 3, 0, 0, 0, 0, 0.4}},
        {"UW:2,8,2.5,3.2,1.2,0.9,1.5,2.0,0.4,7;", 2, {8, 2.5, 3.2, 1.2, 0, 0.9, 1.5, 2.0, 0.4}},
        {"UW:3,6.80,3.40,2.00,0.90;", 3, {6.8, 3.4, 2.0, 2.0, 0, 0, 0, 0, 0.9}},
        {"UW:4,9,3;", 4, {9, 3, 0, 0, 0, 0, 0, 0, 0}},
        {"UW:1,10;", 1, {10, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"UW:7,1,2;", 7, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"UW:x,1,2;", -1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"UW;", -1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    cranetest::UnderBothSeparators([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            // One crane serves all rows, so a size left over from the row before would show:
            // "UW:7,1,2;" follows a length of 10 and must read 0.
            Load(QString::fromLatin1(c.text));
            EXPECT_EQ(Chassis().GetType(), c.type);
            const std::array<double, 9> sizes = Sizes();
            for (size_t i = 0; i < sizes.size(); ++i)
                EXPECT_DOUBLE_EQ(sizes[i], c.sizes[i]) << "size " << i;
        }
    });
}

TEST_F(ChassisRecords, AShortRecordKeepsTheOtherSizesAndResetKeepsTheHeading)
{
    Load(QStringLiteral("UW:0,12.50,2.55,3.10,2.30,3.40,0.35;"));
    // The list holds the tag at index 0 and the type at index 1, so the sizes begin at index 2.
    const QStringList shortRecord = {QStringLiteral("UW"), QStringLiteral("4"), QStringLiteral("9"),
                                     QStringLiteral("3")};
    Chassis().LoadFromDBSection(&shortRecord);
    EXPECT_EQ(Chassis().GetType(), 4);
    EXPECT_EQ(Sizes(), (std::array<double, 9>{9, 3, 3.1, 2.3, 3.4, 0, 0, 0, 0.35}));
    // A value that is there but no number reads as 0.
    const QStringList unreadable = {QStringLiteral("UW"), QStringLiteral("4"), QStringLiteral("x"),
                                    QStringLiteral("1.2.3")};
    Chassis().LoadFromDBSection(&unreadable);
    EXPECT_EQ(Sizes(), (std::array<double, 9>{0, 0, 3.1, 2.3, 3.4, 0, 0, 0, 0.35}));
    // A null section changes nothing: the type stays 4.
    Chassis().LoadFromDBSection(nullptr);
    EXPECT_EQ(Chassis().GetType(), 4);

    Chassis().SetAngle(90.0);
    Chassis().Reset();
    EXPECT_EQ(Chassis().GetAngle(), 90.0);
    EXPECT_EQ(Chassis().GetType(), -1);
    EXPECT_EQ(Sizes(), (std::array<double, 9>{}));
}

TEST_F(ChassisRecords, TheChassisTurnsByTheConfiguredStepAndWrapsWithoutTheRemainder)
{
    enum Direction { Left, Right };
    struct Case
    {
        const char* step;  // "move.chassis.angle", null: no key (5 degrees)
        double from;
        Direction direction;
        double to;
    };
    // A turn that passes the end of the circle drops the overshoot: left from 3 by 5 gives 360 - 5
    // = 355, not 358, and right from 357 gives 0, not 2.
    const Case cases[] = {
        {nullptr, 0, Left, 355},  {nullptr, 355, Right, 0}, {nullptr, 10, Left, 5},
        {nullptr, 3, Left, 355},  {nullptr, 357, Right, 0}, {nullptr, 30, Right, 35},
        {nullptr, 400, Right, 0}, {nullptr, -20, Left, 355},
        {"15", 0, Left, 345},     {"15", 350, Right, 0},    {"15", 30, Right, 45},
        {"2.5", 1, Left, 357.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.step ? c.step : "default") << ": " << c.from);
        // Made anew for each case, so a configured step cannot reach the next case.
        cranetest::DefaultOptions configured;
        if (c.step != nullptr)
            configured.config.SetString(QStringLiteral("move.chassis.angle"), QString::fromLatin1(c.step));
        // The setter keeps a heading outside the circle as it is: 400 turned right gives 405 and
        // so 0, where a heading reduced to 40 would give 45.
        Chassis().SetAngle(c.from);
        if (c.direction == Left)
            Chassis().RotateLeft(configured.options);
        else
            Chassis().RotateRight(configured.options);
        EXPECT_DOUBLE_EQ(Chassis().GetAngle(), c.to);
    }
}

} // namespace
