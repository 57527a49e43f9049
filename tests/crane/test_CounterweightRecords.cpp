// The counterweights of a superstructure built from parts: their
// "OWCounterweight" records, their tail radius and the one in use.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include "core/cPropertyList.h"
#include "crane/core/CraneRecord.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/superstructure/cKranSuperstructureCounterweight.h"

#include <QStringList>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using testsupport::ScopedDecimalSeparator;

// The result keeps using the given property list, which must outlive it. A record that is not
// recognised leaves the empty state, style 0.
cKranSuperstructureCounterweight ReadCounterweight(cPropertyList* properties, const QString& record)
{
    cKranSuperstructureCounterweight counterweight(properties);
    const QStringList items = velmarond::SplitRecord(record);
    counterweight.getFromDBFields(&items);
    return counterweight;
}

// The record's values in item order: style, weight, positions, heights,
// stacked, stack sizes, width, then the style's own five members.
std::vector<double> Values(const cKranSuperstructureCounterweight& c)
{
    // Width2, Radius1, Radius2, Length1 and Length2 always take the last five places, whatever
    // order a style stores them in. Members that a style does not read show up as 0.
    return {double(c.Style), c.Weight,  c.PositionX,   c.PositionY,   c.Height,
            c.Height2,       c.Stacked ? 1.0 : 0.0, c.StackLength, c.StackHeight, c.Width,
            c.Width2,        c.Radius1, c.Radius2,     c.Length1,     c.Length2};
}

TEST(CounterweightRecord, ReadsAndWritesEveryStyle)
{
    struct Case
    {
        // May end in a semicolon or not; the loop strips it before reading.
        const char* record;
        std::vector<double> values;  // as Values() lists them
        // The writer always closes with a semicolon and fills in items missing from a short record
        // as zeros.
        const char* written;
    };
    // After the width each style has its own order: style 1 Radius1, Radius2; style 2 Radius1,
    // Length1; style 3 Radius1, Radius2, Width2, Length1, Length2; style 4 Length1; style 5
    // Width2, Length1, Length2, Radius1. So 4.1 in the same place is Radius1 in style 1 but Width2
    // in style 5.
    const Case cases[] = {
        {"OWCounterweight:1,,12.5,0,1.1,0.9,0.2,1,0.4,0.5,2.2,4.1,2.6;",
         {1, 12.5, 0, 1.1, 0.9, 0.2, 1, 0.4, 0.5, 2.2, 0, 4.1, 2.6, 0, 0},
         "OWCounterweight:1,,12.50,0.00,1.10,0.90,0.20,1,0.40,0.50,2.20,4.10,2.60;"},
        {"OWCounterweight:2,,9,3,1.1,0.9,0.2,0,0,0,2.2,4.1,1.75",
         {2, 9, 3, 1.1, 0.9, 0.2, 0, 0, 0, 2.2, 0, 4.1, 0, 1.75, 0},
         "OWCounterweight:2,,9.00,3.00,1.10,0.90,0.20,0,0.00,0.00,2.20,4.10,1.75;"},
        {"OWCounterweight:3,,9,0,1.1,0.9,0.2,0,0,0,2.2,4.1,2.6,0.3,1.5,0.45",
         {3, 9, 0, 1.1, 0.9, 0.2, 0, 0, 0, 2.2, 0.3, 4.1, 2.6, 1.5, 0.45},
         "OWCounterweight:3,,9.00,0.00,1.10,0.90,0.20,0,0.00,0.00,2.20,4.10,2.60,0.30,1.50,0.45;"},
        {"OWCounterweight:4,,10,4.5,1.2,1,0.3,0,0,0,2.4,0.8",
         {4, 10, 4.5, 1.2, 1, 0.3, 0, 0, 0, 2.4, 0, 0, 0, 0.8, 0},
         "OWCounterweight:4,,10.00,4.50,1.20,1.00,0.30,0,0.00,0.00,2.40,0.80;"},
        // The same numbers as style 1, read in the order of style 5.
        {"OWCounterweight:5,,12.5,0,1.1,0.9,0.2,1,0.4,0.5,2.2,4.1,2.6,1.4,3.3",
         {5, 12.5, 0, 1.1, 0.9, 0.2, 1, 0.4, 0.5, 2.2, 4.1, 3.3, 0, 2.6, 1.4},
         "OWCounterweight:5,,12.50,0.00,1.10,0.90,0.20,1,0.40,0.50,2.20,4.10,2.60,1.40,3.30;"},
        {"OWCounterweight:4,,8,3.5", {4, 8, 3.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "OWCounterweight:4,,8.00,3.50,0.00,0.00,0.00,0,0.00,0.00,0.00,0.00;"},
        // Any non-zero stacked flag is written back as 1; three decimals at most.
        {"OWCounterweight:4,,8.12345,3.5,0,0,0,2,0.4", {4, 8.12345, 3.5, 0, 0, 0, 1, 0.4, 0, 0, 0, 0, 0, 0, 0},
         "OWCounterweight:4,,8.123,3.50,0.00,0.00,0.00,1,0.40,0.00,0.00,0.00;"},
        {"OWCounterweight:4,,x,3.5,0,0,0,x", {4, 0, 3.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "OWCounterweight:4,,0.00,3.50,0.00,0.00,0.00,0,0.00,0.00,0.00,0.00;"},
        {"OWCounterweight:0,,8,3.5", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "OWCounterweight:0;"},
        // A style this system does not know keeps its record as it was.
        {"OWCounterweight:7,,8,3.5", {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "OWCounterweight:7,,8,3.5;"},
        {"OWCounterweight:-2", {-2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "OWCounterweight:-2;"},
        {"OWcounterweight:4,,8,3.5", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "OWCounterweight:0;"},
    };
    cPropertyList properties;
    // Records use the decimal point whatever separator is set. With a comma in force, a number
    // written as 12,50 would break into two items.
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        ScopedDecimalSeparator scoped(separator);
        for (const Case& c : cases) {
            const QString record = QString::fromLatin1(c.record).remove(QLatin1Char(';'));
            const cKranSuperstructureCounterweight read = ReadCounterweight(&properties, record);
            // Exact comparison is intended: the parsed text and the literal must give the same
            // double.
            EXPECT_EQ(Values(read), c.values) << c.record;
            const QString written = read.WriteDBFields();
            EXPECT_EQ(written, QString::fromLatin1(c.written)) << c.record;
            // Reading the written text gives the same record again.
            const QString again = written.chopped(1);
            // The texts are compared, not the values, because writing may round: 8.12345 comes
            // back as 8.123 and then stays so.
            EXPECT_EQ(ReadCounterweight(&properties, again).WriteDBFields(), written) << c.record;
        }
    }
}

TEST(CounterweightRecord, CopiesCarryTheRecordButNotTheDrawingState)
{
    // Two separate lists, so that the check below can tell whether the target kept its own.
    cPropertyList crane;
    cPropertyList other;
    // An unknown style is used because its numbers live only in the kept record text, which the
    // copy has to carry along.
    const cKranSuperstructureCounterweight unknown =
        ReadCounterweight(&crane, QStringLiteral("OWCounterweight:9,,8,3.5"));
    cKranSuperstructureCounterweight target(&other);
    // Marks on the drawing state that the assignment must leave untouched.
    target.Points[0] = QPoint(3, 4);
    target.NotchVisible = false;
    unknown.AssignTo(target);
    EXPECT_EQ(target.WriteDBFields(), QStringLiteral("OWCounterweight:9,,8,3.5;"));
    EXPECT_EQ(target.GetPropertyList(), &other);
    EXPECT_EQ(target.Points[0], QPoint(3, 4));
    EXPECT_FALSE(target.NotchVisible);

    const cKranSuperstructureCounterweight slab =
        ReadCounterweight(&crane, QStringLiteral("OWCounterweight:1,,12.5,0,1.1,0.9,0.2,1,0.4,0.5,2.2,4.1,2.6"));
    // The target still holds the text of style 9 here. A known style assigned over it must replace
    // that text as well, or the old record would be written again.
    slab.AssignTo(target);
    EXPECT_EQ(Values(target), Values(slab));
    EXPECT_EQ(target.WriteDBFields(), slab.WriteDBFields());

    target.Reset();
    EXPECT_EQ(target.WriteDBFields(), QStringLiteral("OWCounterweight:0;"));
    // One zero for each of the 15 entries of Values(), the style included.
    EXPECT_EQ(Values(target), std::vector<double>(15, 0.0));
}

TEST(CounterweightRecord, TailRadiusByStyle)
{
    struct Case
    {
        int style;
        double positionX, positionY, width, radius1, expected;
    };
    // Styles 1, 2, 3 and 5 answer with Radius1, unknown styles and 0 with zero. Style 4 takes the
    // farther rear corner, with PositionY as the distance from the axis to one side and Width −
    // PositionY to the other: for 3, 0.5 and 4.5 that is √(3² + 4²) = 5.
    const Case cases[] = {
        {1, 0, 0, 0, 4.1, 4.1}, {2, 3, 0, 0, 4.1, 4.1}, {3, 0, 0, 0, 4.2, 4.2}, {5, 0, 0, 0, 3.9, 3.9},
        {4, 3, 4, 0, 9, 5},     // the rear corners, not the arc
        {4, 3, 1.2, 2.4, 0, std::sqrt(9 + 1.44)},
        {4, 3, 0.5, 4.5, 0, 5}, // off the crane's axis the far corner counts
        {4, 0, 0, 0, 0, 0},     {0, 3, 4, 0, 4.1, 0}, {6, 3, 4, 0, 4.1, 0},
    };
    cPropertyList properties;
    for (const Case& c : cases) {
        cKranSuperstructureCounterweight counterweight(&properties);
        counterweight.Style = c.style;
        counterweight.PositionX = c.positionX;
        counterweight.PositionY = c.positionY;
        counterweight.Width = c.width;
        counterweight.Radius1 = c.radius1;
        EXPECT_DOUBLE_EQ(counterweight.GetRotationRadius(), c.expected) << "style " << c.style;
    }
}

TEST(CounterweightInUse, FoundByItsExactWeight)
{
    struct Case
    {
        int type;
        double inUse;
        // Position in the list, or −1 when no weight matches.
        int index;
        double tailRadius;
    };
    // The weight is matched without a tolerance: 20.0000001 finds nothing. In the type 2 row the
    // index is still 1, since the search does not look at the type; only the radius falls back.
    const Case cases[] = {
        {3, 20, 1, 5.0},   // the first of two equal weights
        {3, 10, 0, 4.0},
        {3, 15, -1, 2.5},  // none: the stored radius
        {3, -1, -1, 2.5},
        {3, 20.0000001, -1, 2.5},
        {2, 20, 1, 2.5},   // only a type-3 superstructure uses its counterweight
    };
    cPropertyList properties;
    cKranSuperstructure superstructure(nullptr, &properties);
    // The two weights of 20 differ in radius, so a tail radius of 5.0 rather than 6.0 shows that
    // the first one was chosen.
    for (const auto& [weight, radius] : {std::pair{10.0, 4.0}, std::pair{20.0, 5.0}, std::pair{20.0, 6.0}}) {
        cKranSuperstructureCounterweight counterweight(&properties);
        // For this style the tail radius is simply Radius1, so the expected values can be read off
        // the list above.
        counterweight.Style = cKranSuperstructureCounterweight::CurvedSlab;
        counterweight.Weight = weight;
        counterweight.Radius1 = radius;
        superstructure.Counterweights.push_back(counterweight);
    }
    // Unlike any counterweight's radius, so a fallback to the stored value cannot be mistaken for
    // a match.
    superstructure.SetRotationRadius(2.5);
    for (const Case& c : cases) {
        superstructure.SetType(c.type);
        superstructure.SetCounterweight(c.inUse);
        EXPECT_EQ(superstructure.FindCounterweight(), c.index) << c.inUse;
        EXPECT_EQ(superstructure.GetRotationRadius(), c.tailRadius) << c.type << " " << c.inUse;
    }
    // The weight of 20 that was found before must no longer be found once the list is empty.
    superstructure.Counterweights.clear();
    superstructure.SetCounterweight(20.0);
    EXPECT_EQ(superstructure.FindCounterweight(), -1);
}

} // namespace
