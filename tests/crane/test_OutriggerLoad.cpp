// What the ground-pressure report takes from the outrigger base and the
// outrigger force object: pad and foot areas, the foot plate size drawn, and
// the crane pressure factor with the load and pressure it gives.
#include "UndercarriageTestSupport.h"

#include "crane/undercarriage/cKranOutriggerLoad.h"
#include "crane/undercarriage/cKranOutriggerbase.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kMetric = 0;
constexpr int kImperial = 1;

class OutriggerLoad : public cranetest::LoadedCrane
{
protected:
    cKranOutriggerbase& Base() { return *crane.GetOutriggerbase(); }
    cKranOutriggerLoad& Load() { return *crane.GetOutriggerLoad(); }
};

TEST_F(OutriggerLoad, PadAndFootAreasFollowTheirShapes)
{
    struct Case
    {
        int padsType;
        double padsLength, padsWidth, padsDiameter;
        int footType;
        double footLength, footWidth;
        double padArea, footArea;
    };
    const Case cases[] = {
        {0, 1.2, 0.8, 3.0, -1, 0.5, 0.5, 0.96, 0.0},
        {1, 1.2, 0.8, 1.0, 1, 0.5, 9.0, kPi / 4.0, 0.19634954084936207},
        {2, 1.2, 0.8, 1.0, 0, 0.4, 0.3, 0.0, 0.12},
        {-1, 1.2, 0.8, 1.0, 2, 0.4, 0.3, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pads " << c.padsType << ", foot " << c.footType);
        Base().SetPadsType(c.padsType);
        Base().SetPadsLength(c.padsLength);
        Base().SetPadsWidth(c.padsWidth);
        Base().SetPadsDiameter(c.padsDiameter);
        Base().SetFootType(c.footType);
        Base().SetFootLength(c.footLength);
        Base().SetFootWidth(c.footWidth);
        EXPECT_DOUBLE_EQ(Base().GetPadArea(), c.padArea);
        EXPECT_DOUBLE_EQ(Base().GetFootArea(), c.footArea);
        EXPECT_DOUBLE_EQ(Base().GetBearingArea(), std::max(c.padArea, c.footArea));
    }
}

TEST_F(OutriggerLoad, AFootPlateWithoutSizeIsDrawnAsHalfAMetreAndMoreInTheDatabasesUnit)
{
    struct Case
    {
        double stored;
        int unit;
        double drawn;
    };
    const Case cases[] = {
        {0.0, kMetric, 0.6},  {0.0, kImperial, 1.968504}, {-0.3, kMetric, 0.6},
        {0.4, kMetric, 0.4},  {1.5, kImperial, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " in unit " << c.unit);
        Base().SetFootLength(c.stored);
        Base().SetFootWidth(c.stored);
        EXPECT_DOUBLE_EQ(Base().GetEffectiveFootLength(c.unit), c.drawn);
        EXPECT_DOUBLE_EQ(Base().GetEffectiveFootWidth(c.unit), c.drawn);
    }
    Base().SetFootLength(0.4);
    Base().SetFootWidth(0.0);
    EXPECT_DOUBLE_EQ(Base().GetEffectiveFootLength(kImperial), 0.4);
    EXPECT_DOUBLE_EQ(Base().GetEffectiveFootWidth(kImperial), 1.968504);
}

TEST_F(OutriggerLoad, ThePressureFactorScalesTheLoadAndThePressure)
{
    struct Case
    {
        const char* factor;  // configuration text, null: no key
        double scaled;       // Scale(100)
        double pressure;     // ScaledRatio(100, 2)
    };
    const Case cases[] = {
        {nullptr, 65.0, 32.5},
        {"0.8", 80.0, 40.0},
        {"1", 100.0, 50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor == nullptr ? "no key" : c.factor);
        cranetest::DefaultOptions configured;
        if (c.factor != nullptr)
            configured.config.SetString(QStringLiteral("crane.pressure.factor"), QString::fromLatin1(c.factor));
        EXPECT_DOUBLE_EQ(Load().Scale(configured.options, 100.0), c.scaled);
        const std::optional<double> pressure = Load().ScaledRatio(configured.options, 100.0, 2.0);
        ASSERT_TRUE(pressure.has_value());
        EXPECT_DOUBLE_EQ(*pressure, c.pressure);
    }
    // Read anew on each call.
    cranetest::DefaultOptions changing;
    EXPECT_DOUBLE_EQ(Load().GetPressureFactor(changing.options), 0.65);
    changing.options.SetCranePressureFactor(0.7);
    EXPECT_DOUBLE_EQ(Load().GetPressureFactor(changing.options), 0.7);
}

TEST_F(OutriggerLoad, NoBearingAreaGivesNoPressureRatherThanZeroOrInfinity)
{
    EXPECT_FALSE(cKranOutriggerLoad::ScaledRatioBy(0.65, 100.0, 0.0).has_value());
    EXPECT_FALSE(cKranOutriggerLoad::ScaledRatioBy(0.65, 100.0, -0.5).has_value());
    EXPECT_FALSE(cKranOutriggerLoad::ScaledRatioBy(0.65, 100.0, std::nan("")).has_value());
    EXPECT_DOUBLE_EQ(cKranOutriggerLoad::ScaledRatioBy(0.65, 0.0, 0.96).value(), 0.0);
    EXPECT_DOUBLE_EQ(cKranOutriggerLoad::ScaleBy(0.5, 30.0), 15.0);

    // Pads and feet of no known shape: the report's area is 0.
    Base().SetPadsType(2);
    Base().SetFootType(-1);
    Base().SetFootLength(0.5);
    EXPECT_FALSE(Load().ScaledRatio(defaults.options, 100.0, Base().GetBearingArea()).has_value());
}

} // namespace
