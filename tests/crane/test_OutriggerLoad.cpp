// What the ground-pressure report takes from the outrigger base and the
// outrigger force object: pad and foot areas, the foot plate size drawn, and
// the crane pressure factor with the load and pressure it gives.
#include "UndercarriageTestSupport.h"

#include "core/cPropertyList.h"
#include "crane/undercarriage/cKranOutriggerLoad.h"
#include "crane/undercarriage/cKranOutriggerbase.h"

#include <cmath>
#include <limits>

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
        EXPECT_DOUBLE_EQ(Base().GetBearingArea(), c.padArea > 0.0 ? c.padArea : c.footArea);
    }
}

// What bears on the ground is the pad when one is laid, however small, and
// the foot plate only without one: a pad smaller than its foot presses
// harder than the foot would, and says so.
TEST_F(OutriggerLoad, ALaidPadBearsTheLoadAndAPadSmallerThanItsFootIsTold)
{
    struct Case
    {
        const char* what;
        int padsType;
        double padsLength, padsWidth;
        int footType;
        double bearingArea;
        bool padSmaller;
    };
    // The foot plate is 1.5 x 1.0 where it has a shape.
    const Case cases[] = {
        {"a pad smaller than the foot", 0, 1.0, 0.8, 0, 0.8, true},
        {"a pad larger than the foot", 0, 2.0, 1.0, 0, 2.0, false},
        {"a pad as large as the foot", 0, 1.5, 1.0, 0, 1.5, false},
        {"no pad", 2, 1.0, 0.8, 0, 1.5, false},
        {"a pad without size", 0, 0.0, 0.8, 0, 1.5, false},
        {"a pad and no foot plate", 0, 1.0, 0.8, -1, 0.8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Base().SetPadsType(c.padsType);
        Base().SetPadsLength(c.padsLength);
        Base().SetPadsWidth(c.padsWidth);
        Base().SetFootType(c.footType);
        Base().SetFootLength(1.5);
        Base().SetFootWidth(1.0);
        EXPECT_DOUBLE_EQ(Base().GetBearingArea(), c.bearingArea);
        EXPECT_EQ(Base().IsPadSmallerThanFoot(), c.padSmaller);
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
        {"0.001", 0.1, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor == nullptr ? "no key" : c.factor);
        cranetest::DefaultOptions configured;
        if (c.factor != nullptr)
            configured.config.SetString(QStringLiteral("crane.pressure.factor"), QString::fromLatin1(c.factor));
        const std::optional<double> scaled = Load().Scale(configured.options, 100.0);
        ASSERT_TRUE(scaled.has_value());
        EXPECT_DOUBLE_EQ(*scaled, c.scaled);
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

// An outrigger carries neither nothing nor more than the whole crane: a
// factor outside (0, 1], or stored text that is no number (read as 0),
// gives no load and no pressure rather than 0 or more than the mass.
TEST_F(OutriggerLoad, AFactorOutsideZeroToOneGivesNoLoadAndNoPressure)
{
    for (const char* factor : {"0", "-0.65", "1.01", "6.5", "abc", "", "nan"}) {
        SCOPED_TRACE(factor);
        cranetest::DefaultOptions configured;
        configured.config.SetString(QStringLiteral("crane.pressure.factor"), QString::fromLatin1(factor));
        EXPECT_FALSE(Load().Scale(configured.options, 100.0).has_value());
        EXPECT_FALSE(Load().ScaledRatio(configured.options, 100.0, 2.0).has_value());
    }
    EXPECT_FALSE(cKranOutriggerLoad::ScaleBy(std::nan(""), 100.0).has_value());
    EXPECT_FALSE(cKranOutriggerLoad::ScaleBy(0.65, std::numeric_limits<double>::infinity()).has_value());
}

TEST_F(OutriggerLoad, NoBearingAreaGivesNoPressureRatherThanZeroOrInfinity)
{
    EXPECT_FALSE(cKranOutriggerLoad::ScaledRatioBy(0.65, 100.0, 0.0).has_value());
    EXPECT_FALSE(cKranOutriggerLoad::ScaledRatioBy(0.65, 100.0, -0.5).has_value());
    EXPECT_FALSE(cKranOutriggerLoad::ScaledRatioBy(0.65, 100.0, std::nan("")).has_value());
    EXPECT_DOUBLE_EQ(cKranOutriggerLoad::ScaledRatioBy(0.65, 0.0, 0.96).value(), 0.0);
    EXPECT_DOUBLE_EQ(cKranOutriggerLoad::ScaleBy(0.5, 30.0).value(), 15.0);

    // Pads and feet of no known shape: the report's area is 0.
    Base().SetPadsType(2);
    Base().SetFootType(-1);
    Base().SetFootLength(0.5);
    EXPECT_FALSE(Load().ScaledRatio(defaults.options, 100.0, Base().GetBearingArea()).has_value());
}

TEST_F(OutriggerLoad, AnAreaOrPressureThatIsNoFiniteNumberGivesNoPressure)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    struct Case
    {
        double factor, load, area;
    };
    const Case cases[] = {
        {0.65, 100.0, inf},   {0.65, 100.0, -inf}, {0.65, 100.0, nan},
        {0.65, 1e308, 1e-300},  // the pressure overflows
        {nan, 100.0, 0.96},     {0.65, inf, 0.96}, {0.65, nan, 0.96},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(cKranOutriggerLoad::ScaledRatioBy(c.factor, c.load, c.area).has_value())
            << c.factor << " x " << c.load << " / " << c.area;
    }
}

// Pad and foot sizes as the crane's properties hold them: a size that is no
// finite number above 0 bears nothing, so the pressure has no value, or is
// the pressure under the other plate.
TEST_F(OutriggerLoad, AbsurdStoredSizesBearNothing)
{
    struct Case
    {
        int padsType;
        const char* padsLength;
        const char* padsWidth;
        const char* padsDiameter;
        int footType;
        const char* footLength;
        const char* footWidth;
        double bearingArea;
    };
    const Case cases[] = {
        {0, "1e999", "0.8", "0", -1, "0", "0", 0.0},
        {0, "1.2", "1e999", "0", -1, "0", "0", 0.0},
        {0, "1e300", "1e300", "0", -1, "0", "0", 0.0},  // the area overflows
        {0, "-1.2", "-0.8", "0", -1, "0", "0", 0.0},    // two negative sides
        {0, "-1.2", "0.8", "0", -1, "0", "0", 0.0},
        {1, "0", "0", "1e999", -1, "0", "0", 0.0},
        {1, "0", "0", "-1", -1, "0", "0", 0.0},
        {1, "0", "0", "1e200", -1, "0", "0", 0.0},
        {-1, "0", "0", "0", 0, "1e999", "0.3", 0.0},
        {-1, "0", "0", "0", 1, "-0.5", "0", 0.0},
        {0, "1e999", "0.8", "0", 0, "0.4", "0.3", 0.12},  // the foot plate still bears
        {0, "1.2", "0.8", "0", 0, "1e999", "0.3", 0.96},
    };
    cPropertyList& properties = *crane.GetProperties();
    const auto set = [&properties](const char* key, const char* text) {
        properties.SetString(QStringLiteral("Outriggerbase.") + QString::fromLatin1(key), QString::fromLatin1(text));
    };
    cranetest::UnderBothSeparators([&]() {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "pads " << c.padsType << " " << c.padsLength << " x " << c.padsWidth
                                            << " / " << c.padsDiameter << ", foot " << c.footType << " "
                                            << c.footLength << " x " << c.footWidth);
            Base().SetPadsType(c.padsType);
            set("PadsLength", c.padsLength);
            set("PadsWidth", c.padsWidth);
            set("PadsDiameter", c.padsDiameter);
            Base().SetFootType(c.footType);
            set("Foot.Length", c.footLength);
            set("Foot.Width", c.footWidth);
            EXPECT_DOUBLE_EQ(Base().GetBearingArea(), c.bearingArea);
            const std::optional<double> pressure = Load().ScaledRatio(defaults.options, 100.0, Base().GetBearingArea());
            if (c.bearingArea == 0.0) {
                EXPECT_FALSE(pressure.has_value());
            } else {
                ASSERT_TRUE(pressure.has_value());
                EXPECT_DOUBLE_EQ(*pressure, 65.0 / c.bearingArea);
            }
        }
    });
}

} // namespace
