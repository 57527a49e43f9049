// The wheel chain's "RA" and "RD" records, the axle places they give, the
// clear width between crawler chains, and the records the crane record
// editor writes in either unit system.
#include "UndercarriageTestSupport.h"
#include "support/TestSupport.h"

#include "core/NumberText.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"

#include <array>
#include <vector>

namespace {

using testsupport::ScopedDecimalSeparator;

// The unit argument of WriteData(); here it shows only in the default wheel diameter, which is
// 1.40 for metric and 4.59, the same length in feet, for imperial.
constexpr int kMetric = 0;
constexpr int kImperial = 1;

class WheelChainRecords : public cranetest::LoadedCrane
{
protected:
    cKranWheelChain& Chain() { return *crane.GetWheelChain(); }

    // Counts by GetAxleDistanceCount(), not GetAxlesCount(), because the two can differ:
    // "RA:0,2,1.2,3.5,2.1,;" gives 2 axles but 3 distances.
    std::vector<double> Distances()
    {
        std::vector<double> distances;
        for (int i = 0; i < Chain().GetAxleDistanceCount(); ++i)
            distances.push_back(Chain().GetAxleDistance(i));
        return distances;
    }

    // ChainLength, ChainAxles, ChainWidth, ChainHeight, the stored
    // ChainWidthBetween and the flag.
    std::array<double, 6> ChainValues()
    {
        cKranWheelChain& c = Chain();
        // The gap comes from the stored property, since GetChainWidthBetween() may give one worked
        // out from the outrigger base instead. The flag becomes 1.0 or 0.0 so that one array
        // comparison covers all six.
        return {c.GetChainLength(), c.GetChainAxles(), c.GetChainWidth(), c.GetChainHeight(),
                crane.GetProperties()->GetDouble(QStringLiteral("WheelChain.ChainWidthBetween")),
                c.GetUseOutriggerbaseWidth() ? 1.0 : 0.0};
    }

    // The editor's axle grid as it shows the distances.
    QStringList AxleCells()
    {
        // "0.00#" shows two decimals and a third where needed, so a distance survives the way
        // through the cells only with three decimals or fewer. A blank distance, held as 0.0, is
        // shown as a zero.
        QStringList cells;
        for (double distance : Distances())
            cells << FormatFloat(QStringLiteral("0.00#"), distance);
        return cells;
    }
};

TEST_F(WheelChainRecords, AnRAOfWheelsGivesTheAxleCountAndTheDistancesInTheirPlaces)
{
    struct Case
    {
        const char* text;
        // A type that is no number reads as -1. An unknown type such as 7 is kept, but its axles
        // and distances are not read.
        int type;
        // Held within 0 to 99: 150 gives 99 and -3 gives 0, as does text that is no number.
        int axles;
        // An entry that is no number counts as 0.0 and keeps its place; what follows the last
        // comma, blank or missing, adds no distance.
        std::vector<double> distances;
    };
    const Case cases[] = {
        {"RA:0,2,1.2,3.5,2.1,;", 0, 2, {1.2, 3.5, 2.1}},
        // A blank distance holds its place, so the third axle stays 2.0 behind the second.
        {"RA:0,3,1.5, ,2.0,;", 0, 3, {1.5, 0.0, 2.0}},
        {"RA:0,3,1.5,,2.0,;", 0, 3, {1.5, 0.0, 2.0}},
        {"RA:0,2,1.50,3.00,1.50;", 0, 2, {1.5, 3.0, 1.5}},
        {"RA:0,4,1.60,1.65,x,1.65,3.40, ;", 0, 4, {1.6, 1.65, 0.0, 1.65, 3.4}},
        {"RA:0,x,1.0,;", 0, 0, {1.0}},
        {"RA:0,150,1.0;", 0, 99, {1.0}},
        {"RA:0,-3;", 0, 0, {}},
        {"RA:0;", 0, 0, {}},
        {"RA:7,3,1,2;", 7, 0, {}},
        {"RA:abc,3,1;", -1, 0, {}},
    };
    cranetest::UnderBothSeparators([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            Load(QString::fromLatin1(c.text));
            EXPECT_EQ(Chain().GetType(), c.type);
            EXPECT_EQ(Chain().GetAxlesCount(), c.axles);
            EXPECT_EQ(Distances(), c.distances);
            // An index one past the end or below zero gives 0.0, so callers may ask for a distance
            // the record lacks.
            EXPECT_EQ(Chain().GetAxleDistance(Chain().GetAxleDistanceCount()), 0.0);
            EXPECT_EQ(Chain().GetAxleDistance(-1), 0.0);
        }
    });
}

TEST_F(WheelChainRecords, AnRAOfCrawlersGivesTheChainSizesByPosition)
{
    struct Case
    {
        const char* text;
        std::array<double, 6> values;  // as ChainValues()
    };
    // Fields after the flag are ignored, as the 9 in the second case, and a short record leaves
    // the remaining sizes 0.
    const Case cases[] = {
        {"RA:1,6.5,3.25,0.8,1.1,3.4,1;", {6.5, 3.25, 0.8, 1.1, 3.4, 1}},
        {"RA:1,10.20,5.10,1.50,1.40,4.60,0,9;", {10.2, 5.1, 1.5, 1.4, 4.6, 0}},
        {"RA:1,6.5,3.25;", {6.5, 3.25, 0, 0, 0, 0}},
        {"RA:1,6.5,3.25,0.8,1.1,3.4,x;", {6.5, 3.25, 0.8, 1.1, 3.4, 0}},
        // A second record: what is no number reads as 0, what is missing stays.
        {"RA:1,6.5,3.25,0.8;RA:1,x,1.2.3;", {0, 0, 0.8, 0, 0, 0}},
    };
    cranetest::UnderBothSeparators([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            // Sizes do not carry over from one Load() to the next: the third case expects a width
            // of 0 after the second set 1.5. Only records within one text build on each other.
            Load(QString::fromLatin1(c.text));
            EXPECT_EQ(Chain().GetType(), cKranWheelChain::Crawler);
            EXPECT_EQ(ChainValues(), c.values);
            EXPECT_EQ(Chain().GetAxleDistanceCount(), 0);
        }
    });
}

TEST_F(WheelChainRecords, AnRDGivesTheWheelDiameter)
{
    struct Case
    {
        const char* text;
        double diameter;
    };
    // The comma separates fields and is no decimal sign, so "0.9,5" gives 0.9. Of two records the
    // later one counts, even when its value is no number and reads as 0.
    const Case cases[] = {
        {"RA:0,2,1,2,;RD:1.30;", 1.3}, {"RD:0.9,5;", 0.9}, {"RD:;", 0.0}, {"RD;", 0.0}, {"", 0.0},
        {"RD:1.30;RD:x;", 0.0},
    };
    cranetest::UnderBothSeparators([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            Load(QString::fromLatin1(c.text));
            EXPECT_DOUBLE_EQ(Chain().GetWheelWidth(), c.diameter);
        }
    });
    // Without a value field there is nothing to read, so a null list and one holding just the key
    // both leave the 1.2 set before.
    Chain().SetWheelWidth(1.2);
    Chain().ReadWheelWidth(nullptr);
    const QStringList keyOnly = {QStringLiteral("RD")};
    Chain().ReadWheelWidth(&keyOnly);
    EXPECT_EQ(Chain().GetWheelWidth(), 1.2);
}

TEST_F(WheelChainRecords, AxlesStandAtTheChassisFrontEndPlusTheDistances)
{
    Load(QStringLiteral("MN:3.20,3.05,1.20;UW:0,12.50,2.55,3.10,2.30,3.40,0.35;RA:0,3,1.60,,4.20,;"));
    // The front end lies RotationCenter - Length from the slewing centre.
    EXPECT_DOUBLE_EQ(Chain().GetAxlePosition(0), 3.2 - 12.5 + 1.6);
    // The blank second distance adds 0, so the second axle stands on the first, at -7.7.
    EXPECT_DOUBLE_EQ(Chain().GetAxlePosition(1), 3.2 - 12.5 + 1.6);
    EXPECT_DOUBLE_EQ(Chain().GetAxlePosition(2), 3.2 - 12.5 + 1.6 + 4.2);
    // An index beyond the three distances adds nothing more and stays at the last axle, -3.5.
    EXPECT_DOUBLE_EQ(Chain().GetAxlePosition(5), 3.2 - 12.5 + 1.6 + 4.2);
}

TEST_F(WheelChainRecords, TheChainsFollowTheOutriggerBaseOnlyWhereThatLeavesAGap)
{
    struct Case
    {
        bool follow;
        double spread;  // Outriggerbase.Length
        // Following gives the spread less both chain widths: 5.2 - 2 * 0.8 = 3.6. A spread of 1.0
        // would give -0.6, so the stored 3.4 holds; 1.6 gives exactly 0, which still counts.
        double between;
    };
    // Chains 0.8 wide, 3.4 apart as stored.
    const Case cases[] = {
        {true, 5.2, 3.6}, {false, 5.2, 3.4}, {true, -1.0, 3.4}, {true, 1.0, 3.4}, {true, 1.6, 0.0},
    };
    Load(QStringLiteral("RA:1,6.5,3.25,0.8,1.1,3.4,0;"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.follow << ", " << c.spread);
        Chain().SetUseOutriggerbaseWidth(c.follow);
        crane.GetOutriggerbase()->SetLength(c.spread);
        EXPECT_DOUBLE_EQ(Chain().GetOutriggerbaseLength(), c.spread);
        EXPECT_DOUBLE_EQ(Chain().GetChainWidthBetween(), c.between);
    }
}

TEST_F(WheelChainRecords, TheEditorWritesRAAndRDAsTypedWithTheDefaultDiameterInTheDatabasesUnit)
{
    // Typed numbers carry a decimal comma here, while the record needs a point because its commas
    // separate fields: "1,2" must become 1.2.
    ScopedDecimalSeparator comma(QLatin1Char(','));
    struct Case
    {
        // The notebook page picks the record: 0 writes an RA of wheels, 1 an RA of crawlers, and
        // -1 no RA at all, only the RD.
        int page;
        QStringList axleCells;
        // Blank or only spaces takes the unit's default; a typed value is written unconverted, so
        // "1,3" stays 1.3 in an imperial database.
        const char* diameter;
        bool tracksFollow;
        int unit;
        const char* text;
        // A cell or diameter holding a record's own separators, ";" or ":", would break the record
        // apart, so the whole text is refused and comes back empty.
        bool ok;
    };
    const QStringList axles = {"1,2", "3,5", "2"};
    const Case cases[] = {
        {0, axles, "", false, kMetric, "RA:0,2,1.2,3.5,2,;RD:1.40;", true},
        {0, axles, "", false, kImperial, "RA:0,2,1.2,3.5,2,;RD:4.59;", true},
        {0, {"1,5", "", "2"}, "1,3", false, kImperial, "RA:0,2,1.5,,2,;RD:1.3;", true},
        {0, {}, " ", false, kMetric, "RA:0,2,;RD:1.40;", true},
        {1, {}, "1,4", false, kMetric, "RA:1,6.5,3.25,0.8,1.1,3.4,0;RD:1.4;", true},
        {1, {}, "", true, kImperial, "RA:1,6.5,3.25,0.8,1.1,3.4,1;RD:4.59;", true},
        {-1, axles, "", false, kMetric, "RD:1.40;", true},
        {0, {"1;RD:9"}, "", false, kMetric, "", false},
        {0, axles, "1:2", false, kMetric, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        cranetest::FormFields form;
        form.indices[QStringLiteral("nbWheel")] = c.page;
        form.checks[QStringLiteral("chkChainUseOutriggerbase")] = c.tracksFollow;
        form.texts[QStringLiteral("edtAxles")] = QStringLiteral("2");
        form.texts[QStringLiteral("edtWheelWidth")] = QString::fromLatin1(c.diameter);
        // Paired by index with sizes below, in the field order of a crawler RA. They are filled in
        // on every page, so the wheel cases also show that they are left out there.
        const char* chains[] = {"edtChainLength", "edtChainAxle", "edtChainWidth", "edtChainHeight",
                                "edtChainBetween"};
        const char* sizes[] = {"6,5", "3,25", "0,8", "1,1", "3,4"};
        for (int i = 0; i < 5; ++i)
            form.texts[QString::fromLatin1(chains[i])] = QString::fromLatin1(sizes[i]);
        // Starts as the opposite of the expected result, so the check fails if WriteData() leaves
        // it untouched.
        bool ok = !c.ok;
        EXPECT_EQ(Chain().WriteData(&form, c.axleCells, c.unit, &ok), QString::fromLatin1(c.text));
        EXPECT_EQ(ok, c.ok);
    }
    // A form of another role is refused with an empty text and ok set to false. A null form also
    // gives an empty text, and the ok pointer may be omitted.
    cranetest::FormFields other(velmarond::IFormFields::Role::LatticeDialog);
    bool ok = true;
    EXPECT_EQ(Chain().WriteData(&other, axles, kMetric, &ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(Chain().WriteData(nullptr, axles, kMetric), QString());
}

TEST_F(WheelChainRecords, AxlesShownInTheEditorAndSavedReadBackInTheirPlaces)
{
    const char* const texts[] = {
        "RA:0,4,1.60,1.65,4.20,1.65,3.40,;RD:1.30;",
        "RA:0,3,1.5,,2.0,;RD:4.265;",
        "RA:0,2,0.00,3.00,,;RD:0.90;",
    };
    cranetest::UnderBothSeparators([&] {
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            Load(QString::fromLatin1(text));
            // Copied before the second Load() replaces the crane's values.
            const int axles = Chain().GetAxlesCount();
            const std::vector<double> distances = Distances();
            const double diameter = Chain().GetWheelWidth();
            cranetest::FormFields form;
            form.indices[QStringLiteral("nbWheel")] = cKranWheelChain::Wheels;
            form.texts[QStringLiteral("edtAxles")] = QString::number(axles);
            form.texts[QStringLiteral("edtWheelWidth")] = FormatFloat(QStringLiteral("0.00#"), diameter);

            // The text may change while the values may not: the blank in "1.5,,2.0" comes back as
            // a written zero. The unit has no effect, because the diameter field is filled.
            Load(Chain().WriteData(&form, AxleCells(), kImperial));
            EXPECT_EQ(Chain().GetAxlesCount(), axles);
            EXPECT_EQ(Distances(), distances);
            EXPECT_EQ(Chain().GetWheelWidth(), diameter);
        }
    });
}

} // namespace
