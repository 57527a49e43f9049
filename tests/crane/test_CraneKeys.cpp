// A crane's property list: the key set a new crane holds, the setters that
// do more than store, Reset, and copying a crane by its data.
#include <gtest/gtest.h>

#include "CraneTestSupport.h"
#include "support/TestSupport.h"

#include "core/cProperty.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/CraneKeys.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"

#include <QSet>

namespace {

using testsupport::ScopedDecimalSeparator;
using velmarond::CraneKeyType;

// Checks a crane through its keyed property list: the defaults of a new crane, the setters of its
// parts, Reset, and copying with AssignProperties. The chassis, boom, chart and other parts read
// and write the list of their crane, so a test often sets a value through one part and reads it
// through another or directly through List(). Each test starts with a new crane built from the
// default options; tests that need other options or a copy build a further crane themselves.
class CraneKeys : public ::testing::Test
{
protected:
    // Returns the crane's own list and not a copy, so a write through it is seen by the getters of
    // the parts.
    cPropertyList& List() { return *crane.GetProperties(); }

    // Must stay declared before the crane, whose initialiser already uses these options.
    cranetest::DefaultOptions defaults;
    cKran crane{nullptr, defaults.options};
};

void ExpectDefault(cPropertyList& list, const velmarond::CraneKeyDefault& entry, const cOptions& options)
{
    const std::string key = entry.key.toStdString();
    // Ends the helper for a missing key, so it is reported once and no value is compared; the
    // caller's loop goes on with the next key.
    ASSERT_TRUE(list.Has(entry.key)) << key;
    const cProperty property = list.GetProperty(entry.key);
    // Some defaults come from the options, so the expected number is worked out from the same
    // options the crane was built with.
    const double number = entry.Number(options);
    switch (entry.type) {
    case CraneKeyType::Text:
        EXPECT_EQ(property.type, cProperty::TypeString) << key;
        EXPECT_EQ(property.text, entry.text) << key;
        break;
    case CraneKeyType::Integer:
    // A boolean has no type of its own in the list: it is stored as an integer and compared as the
    // text of one.
    case CraneKeyType::Boolean:
        EXPECT_EQ(property.type, cProperty::TypeInteger) << key;
        EXPECT_EQ(property.text, QString::number(int(number))) << key;
        break;
    case CraneKeyType::Double:
        EXPECT_EQ(property.type, cProperty::TypeDouble) << key;
        EXPECT_EQ(property.AsDouble(), number) << key;
        break;
    case CraneKeyType::Colour:
        EXPECT_EQ(property.type, cProperty::TypeColor) << key;
        EXPECT_EQ(property.GetColor().GetColor(), TColor(number)) << key;
        break;
    }
}

TEST_F(CraneKeys, ANewCraneHoldsExactlyTheDeclaredKeysWithTheirDefaults)
{
    // Options that differ from the built-in ones show that they are followed.
    cranetest::DefaultOptions changed;
    // One option of each kind follows: two colours, a width and a switch.
    changed.options.SetMainBoomColor(0x123456);
    changed.options.SetRopeColor(0x00AA00);
    changed.options.SetMainBoomWidthM(1.25);
    changed.options.SetShowRadiusCircle(false);
    // The loop compares in both directions. Each declared key must be in the list with its
    // default, and each key of the list must be declared; together they prove the two sets equal.
    for (const cOptions* options : {&defaults.options, &changed.options}) {
        cKran fresh(nullptr, *options);
        cPropertyList& list = *fresh.GetProperties();
        QSet<QString> declared;
        for (const velmarond::CraneKeyDefault& entry : velmarond::CraneDefaultKeys()) {
            // The set would swallow a second entry of the same key, so duplicates are caught
            // before the insert.
            EXPECT_FALSE(declared.contains(entry.key)) << "declared twice: " << entry.key.toStdString();
            declared.insert(entry.key);
            ExpectDefault(list, entry, *options);
        }
        for (const QString& key : list.Keys())
            EXPECT_TRUE(declared.contains(key)) << "not declared: " << key.toStdString();
        // These keys have to be absent in a new crane, which is different from holding an empty or
        // zero value.
        for (const QString& key : velmarond::CraneKeysNotSet())
            EXPECT_FALSE(list.Has(key)) << key.toStdString();
    }
}

TEST_F(CraneKeys, TheNamedDefaultsAndTheGettersOfUnsetKeys)
{
    EXPECT_EQ(crane.GetBoom()->GetMainAngle(), 90.0);
    EXPECT_EQ(List().GetDouble(QStringLiteral("Superstructure.Counterweight")), -1.0);
    EXPECT_EQ(crane.GetOutriggerbase()->GetLength(), -1.0);
    EXPECT_TRUE(crane.GetChart()->GetNoChartData());
    EXPECT_TRUE(crane.GetChart()->GetAutomaticTelescope());
    EXPECT_EQ(crane.GetChassis()->GetColorFill(), 0xC0C0C0);
    EXPECT_EQ(crane.GetSuperstructure()->GetColorFill(), 0x808080);
    EXPECT_EQ(crane.GetCraneID(), -1);
    EXPECT_EQ(crane.GetFleetID(), 0);
    EXPECT_EQ(crane.GetBoom()->GetMainLength(), 0.0);

    // Without its key the crane ID still reads -1, so the getter's own fallback agrees with the
    // declared default.
    List().Remove(QStringLiteral("CraneID"));
    EXPECT_EQ(crane.GetCraneID(), -1);
    // The list may hold a number as text: the getter reads "40" as 40, and the empty text below as
    // 0.
    List().SetString(QStringLiteral("Boom.Type"), QStringLiteral("40"));
    EXPECT_EQ(crane.GetBoom()->GetType(), 40);
    List().SetString(QStringLiteral("Boom.Type"), QString());
    EXPECT_EQ(crane.GetBoom()->GetType(), 0);
}

TEST_F(CraneKeys, OnePartsChangeIsSeenByEveryOtherPart)
{
    crane.GetChassis()->SetAngle(30.0);
    EXPECT_EQ(List().GetDouble(QStringLiteral("Chassis.Angle")), 30.0);
    // The chart has no boom type apart from the boom's: its setter changes what the boom's getter
    // returns.
    crane.GetChart()->SetBoomType(40);
    EXPECT_EQ(crane.GetBoom()->GetType(), 40);
    crane.GetOutriggerbase()->SetLength(7.2);
    crane.GetWheelChain()->GetProperties()->SetInteger(QStringLiteral("WheelChain.UseOutriggerbaseWidth"), 1);
    List().SetDouble(QStringLiteral("WheelChain.ChainWidth"), 0.9);
    // With the switch on, the space between the chains is the outrigger base's length less one
    // chain width on either side: 7.2 - 2 x 0.9 = 5.4.
    EXPECT_DOUBLE_EQ(crane.GetWheelChain()->GetChainWidthBetween(), 7.2 - 1.8);
}

TEST_F(CraneKeys, CommonPadValuesReachThePadsThatFollowThem)
{
    cKranOutriggerbase& base = *crane.GetOutriggerbase();
    base.SetPadsLength(0.6);
    base.SetPadsColor(0x00FF00);
    // Differs from the common 0.6 and so becomes the pad's own length, which the later common
    // value of 1.0 must not replace.
    base.FrontLeft.SetLength(0.8);
    // Own values count for each property separately: this pad keeps its colour but takes the new
    // common length, and the front left pad does the reverse.
    base.BackRight.SetColor(0x0000FF);
    base.SetPadsLength(1.0);
    base.SetPadsColor(0x112233);
    EXPECT_EQ(base.GetPadsLength(), 1.0);
    EXPECT_EQ(base.FrontLeft.GetLength(), 0.8);
    for (cOutriggerPad* pad : {&base.FrontRight, &base.BackLeft, &base.BackRight})
        EXPECT_EQ(pad->GetLength(), 1.0) << pad->GetName().toStdString();
    EXPECT_EQ(base.BackRight.GetColor(), 0x0000FF);
    EXPECT_EQ(base.FrontLeft.GetColor(), 0x112233);

    // Width and height follow the same rule as length and colour; here the own values are set
    // before there is a common one from this test.
    base.BackLeft.SetWidth(0.3);
    base.BackLeft.SetHeight(0.2);
    base.SetPadsWidth(0.5);
    base.SetPadsHeight(0.1);
    EXPECT_EQ(base.BackLeft.GetWidth(), 0.3);
    EXPECT_EQ(base.FrontRight.GetWidth(), 0.5);
    EXPECT_EQ(base.BackLeft.GetHeight(), 0.2);
    EXPECT_EQ(base.FrontLeft.GetHeight(), 0.1);

    // Type and diameter go to every pad, also to one with a value of its own.
    base.FrontRight.SetType(cOutriggerPad::Circular);
    base.BackLeft.SetDiameter(0.4);
    base.SetPadsType(cOutriggerPad::Circular);
    base.SetPadsDiameter(0.9);
    for (cOutriggerPad* pad : base.Pads()) {
        EXPECT_EQ(pad->GetType(), cOutriggerPad::Circular) << pad->GetName().toStdString();
        EXPECT_EQ(pad->GetDiameter(), 0.9) << pad->GetName().toStdString();
    }
    // Reads the key itself, to show that the value given to all pads is stored under each pad's
    // own name.
    EXPECT_EQ(List().GetDouble(QStringLiteral("Outriggerbase.Pads.BackRight.Diameter")), 0.9);
}

TEST_F(CraneKeys, AnglesAreKeptAsTheUserSeesThem)
{
    struct Case
    {
        double angle;
        double mainAngle;
        const char* pointText;
        const char* commaText;
    };
    const Case cases[] = {
        {45.27, 45.3, "45.3", "45,3"},
        {45.25, 45.3, "45.3", "45,3"},
        {12.34, 12.3, "12.3", "12,3"},
        {90.0, 90.0, "90.0", "90,0"},
    };
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        ScopedDecimalSeparator scoped(separator);
        for (const Case& c : cases) {
            cKranBoom& boom = *crane.GetBoom();
            boom.SetMainAngle(c.angle);
            // The rounded angle is what the crane keeps, so the getter returns 45.3 and not the
            // 45.27 that was set.
            EXPECT_DOUBLE_EQ(boom.GetMainAngle(), c.mainAngle) << c.angle;
            boom.SetJibAngle(c.angle, false);
            const char* expected = separator == QLatin1Char('.') ? c.pointText : c.commaText;
            // The text always has one decimal, even for 90, and follows the separator; the number
            // read from it on the next line must be the same under both.
            EXPECT_EQ(boom.GetJibAngleText(), QString::fromLatin1(expected)) << c.angle;
            EXPECT_DOUBLE_EQ(boom.GetJibAngle(), c.mainAngle) << c.angle;
        }
    }
}

TEST_F(CraneKeys, TheChartHandsItsCounterweightsToTheParts)
{
    ScopedDecimalSeparator comma(QLatin1Char(','));
    cKranChart& chart = *crane.GetChart();
    // The chart keeps the text as given, and the superstructure receives the number read from it
    // under the current separator: "12,5" becomes 12.5.
    chart.SetCounterweight(QStringLiteral("12,5"));
    EXPECT_EQ(chart.GetCounterweight(), QStringLiteral("12,5"));
    EXPECT_EQ(crane.GetSuperstructure()->GetCounterweight(), 12.5);
    // A text that is no number is still kept by the chart, but the superstructure gets 0 and does
    // not stay at the earlier 12.5.
    chart.SetCounterweight(QStringLiteral("n/a"));
    EXPECT_EQ(chart.GetCounterweight(), QStringLiteral("n/a"));
    EXPECT_EQ(crane.GetSuperstructure()->GetCounterweight(), 0.0);

    // The suspended counterweight goes to the boom instead of the superstructure.
    chart.SetSuspendCounterweight(QStringLiteral("40,0"));
    EXPECT_EQ(crane.GetBoom()->GetSuspendCounterweight(), 40.0);
    chart.SetCentralCounterweight(QStringLiteral("8"));
    chart.SetTippingLoad(QStringLiteral("75%"));
    EXPECT_EQ(List().GetString(QStringLiteral("Chart.CentralCounterweight")), QStringLiteral("8"));
    EXPECT_EQ(chart.GetTippingLoad(), QStringLiteral("75%"));
}

TEST_F(CraneKeys, TextSettersRebuildOnlyWhenAsked)
{
    cKranBoom& boom = *crane.GetBoom();
    // The part serves as a marker: a rebuild starts from an empty part list, so the count tells
    // whether one took place.
    boom.AddPart(QStringLiteral("Boom.MainBoom"), QStringLiteral("Boom.Color.MainBoom"),
                 QStringLiteral("Color.Wireframe"));
    // With false only the key is written, and the marker part survives.
    boom.SetJibAngle2(QStringLiteral("12,5"), false);
    EXPECT_EQ(boom.GetJibAngle2Text(), QStringLiteral("12,5"));
    EXPECT_EQ(boom.PartCount(), 1);
    boom.SetMainLength(QStringLiteral("30.5"), true);
    EXPECT_EQ(boom.GetMainLength(), 30.5);
    EXPECT_EQ(boom.PartCount(), 0);  // rebuilt from the keys
}

TEST_F(CraneKeys, ResetForgetsTheRecordButKeepsPlacementAndConfiguration)
{
    // The values set up here fall into two groups. Crane ID, capacity, chassis length, pivot and
    // counterweight list describe the record and go; origin, active state, tipping load, chart ID,
    // chassis angle, boom type and load weight stay.
    crane.SetCraneID(17);
    crane.SetCraneMaxCapacity(QStringLiteral("60,0"));
    crane.SetOriginX(12.0);
    crane.SetActive(true);
    crane.GetChart()->SetTippingLoad(QStringLiteral("85%"));
    List().SetInteger(QStringLiteral("Chart.ID"), 5);
    crane.GetChassis()->SetAngle(30.0);
    List().SetDouble(QStringLiteral("Chassis.Length"), 11.0);
    crane.GetBoom()->SetType(30);
    crane.GetBoom()->SetRotationPointX(1.5);
    // An entry in the boom's own list and not a key, so Reset has to empty that list besides
    // restoring the keys.
    crane.GetBoom()->SuspendCounterweights.emplace_back();
    crane.GetBoom()->GetLoad()->SetWeight(3.0);

    crane.Reset();
    EXPECT_EQ(crane.GetCraneID(), -1);
    // The capacity goes back to the text "0", not to an empty text.
    EXPECT_EQ(List().GetString(QStringLiteral("CraneMaxCapacity")), QStringLiteral("0"));
    EXPECT_EQ(crane.GetOrigin().x, 12.0);
    EXPECT_TRUE(crane.GetActive());
    EXPECT_EQ(crane.GetChart()->GetTippingLoad(), QStringLiteral("85%"));
    EXPECT_EQ(List().GetInteger(QStringLiteral("Chart.ID")), 5);
    EXPECT_EQ(crane.GetChassis()->GetAngle(), 30.0);
    EXPECT_EQ(crane.GetChassis()->GetLength(), 0.0);
    EXPECT_EQ(crane.GetBoom()->GetType(), 30);
    EXPECT_EQ(crane.GetBoom()->GetRotationPointX(), 0.0);
    EXPECT_TRUE(crane.GetBoom()->SuspendCounterweights.empty());
    EXPECT_EQ(crane.GetBoom()->GetLoad()->GetWeight(), 3.0);
}

TEST_F(CraneKeys, ACopyIsRebuiltFromTheCopiedTexts)
{
    ScopedDecimalSeparator comma(QLatin1Char(','));
    crane.SetCraneID(3);
    crane.SetCraneTitle(QStringLiteral("Test crane"));
    // The numbers in these texts use "." whatever the separator is. MN gives the rotation centre
    // 1.5 and the boom's pivot, height 2.25 before the x of 0.75; AB is stored as a display text
    // and therefore reads "12,5;7,2" under the comma.
    crane.SetDBDimensions(QStringLiteral("MN:1.5,2.25,0.75;AB:12.5,7.2;UW:1,2;BM:0.7,0.5;"
                                         "SuspendCounterweight:1,10,1,1,1;FreeMovement:5;;"));
    // The first colour is the chassis's, the second the superstructure's; "x" cannot be read as a
    // number.
    crane.SetDBColors(QStringLiteral("255;x"));
    // Set by hand on the source only. The copy takes its colours from the colour text, so this
    // value must not turn up there.
    crane.GetSuperstructure()->SetColorFill(0x0000AA);
    crane.GetBoom()->FreeMovements.emplace_back();  // a list entry the texts do not hold

    cKran copy(nullptr, defaults.options);
    copy.AssignProperties(crane);
    EXPECT_EQ(copy.GetCraneID(), 3);
    EXPECT_EQ(copy.GetCraneTitle(), QStringLiteral("Test crane"));
    EXPECT_EQ(copy.GetChassis()->GetRotationCenter(), 1.5);
    EXPECT_EQ(copy.GetBoom()->GetRotationPointY(), 2.25);
    EXPECT_EQ(copy.GetBoom()->GetRotationPointX(), 0.75);
    EXPECT_EQ(copy.GetProperties()->GetString(QStringLiteral("DBOutriggerbase")), QStringLiteral("12,5;7,2"));
    EXPECT_EQ(copy.GetBoom()->GetBoomWidth(), 0.7);
    EXPECT_EQ(copy.GetBoom()->SuspendCounterweights.size(), 1u);
    // The copy's single entry comes from the FreeMovement text; the one appended by hand to the
    // source is not carried over.
    EXPECT_EQ(copy.GetBoom()->FreeMovements.size(), 1u);
    EXPECT_EQ(copy.GetChassis()->GetColorFill(), 255);
    // An unreadable colour keeps the part's own colour rather than black.
    EXPECT_EQ(copy.GetSuperstructure()->GetColorFill(), 0x808080);
}

} // namespace
