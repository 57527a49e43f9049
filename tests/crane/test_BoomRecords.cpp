// The list records of the boom data text: suspended counterweights,
// free-movement ranges and lattice drawing styles, read and written alone.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include "crane/boom/cKranBoomFreeMovement.h"
#include "crane/boom/cKranBoomLattice.h"
#include "crane/boom/cSuspendCounterweight.h"
#include "crane/core/CraneRecord.h"

namespace {

using testsupport::ScopedDecimalSeparator;

// Both record files and the round trip test go through velmarond::SplitRecord, so ReadData gets
// its items in the form the splitter makes, keyword included. The records passed in carry no
// closing semicolon.
QStringList Items(const char* record)
{
    return velmarond::SplitRecord(QString::fromLatin1(record));
}

// Each row is read into an object and written back, once with a point and once with a comma as
// decimal separator. The expected text is the same for both, because the record format must not
// follow the display setting.
TEST(SuspendCounterweightRecord, ReadsAndWritesItsTypes)
{
    struct Case
    {
        const char* record;
        int type;
        double weight, length1, length2, length3;
        const char* written;
    };
    // Fields missing after type 1 become 0, and an unreadable one becomes 0 without shifting the
    // rest: in "1,x,2" the 2 still lands in Length1. Type 0 drops the weight, so "0,7" writes only
    // the type. The type must be a whole number, so "1.0" counts as 0. A record with another
    // keyword leaves the object empty.
    const Case cases[] = {
        {"SuspendCounterweight:1,12.5,2,3,1.5", 1, 12.5, 2, 3, 1.5,
         "SuspendCounterweight:1,12.50,2.00,3.00,1.50;"},
        {"SuspendCounterweight:1,12.5", 1, 12.5, 0, 0, 0, "SuspendCounterweight:1,12.50,0.00,0.00,0.00;"},
        {"SuspendCounterweight:0,7", 0, 0, 0, 0, 0, "SuspendCounterweight:0;"},
        {"SuspendCounterweight", 0, 0, 0, 0, 0, "SuspendCounterweight:0;"},
        {"SuspendCounterweight:1.0,12.5", 0, 0, 0, 0, 0, "SuspendCounterweight:0;"},
        {"SuspendCounterweight:1,x,2", 1, 0, 2, 0, 0, "SuspendCounterweight:1,0.00,2.00,0.00,0.00;"},
        {"FreeMovement:1,12.5", 0, 0, 0, 0, 0, "SuspendCounterweight:0;"},
    };
    // The comma also parts the fields of a record: a weight written as 12,50 would come back as
    // two fields.
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        ScopedDecimalSeparator scoped(separator);
        for (const Case& c : cases) {
            // A new object for each row, so that no value from the row before can stand in for one
            // that ReadData did not set.
            cSuspendCounterweight counterweight;
            const QStringList items = Items(c.record);
            counterweight.ReadData(&items);
            EXPECT_EQ(counterweight.Type, c.type) << c.record;
            EXPECT_EQ(counterweight.Weight, c.weight) << c.record;
            EXPECT_EQ(counterweight.Length1, c.length1) << c.record;
            EXPECT_EQ(counterweight.Length2, c.length2) << c.record;
            EXPECT_EQ(counterweight.Length3, c.length3) << c.record;
            EXPECT_EQ(counterweight.WriteData(), QString::fromLatin1(c.written)) << c.record;
        }
    }
}

TEST(SuspendCounterweightRecord, AnItemWithoutTypeWritesNothingAndCopiesAreWhole)
{
    cSuspendCounterweight counterweight;
    // ReadData has to accept a null list. Type -1 is not the same as type 0: 0 still writes the
    // record "SuspendCounterweight:0;", while -1 writes no text at all.
    counterweight.ReadData(nullptr);
    counterweight.Type = -1;  // no choice made in the dialog
    EXPECT_EQ(counterweight.WriteData(), QString());

    // Four different numbers, so a field that CopyTo swaps or forgets shows up in the written
    // text.
    const QStringList items = Items("SuspendCounterweight:1,4,3,2,1");
    counterweight.ReadData(&items);
    cSuspendCounterweight copy;
    counterweight.CopyTo(copy);
    EXPECT_EQ(copy.WriteData(), counterweight.WriteData());
    copy.Clear();
    EXPECT_EQ(copy.Type, 0);
    EXPECT_EQ(copy.Weight, 0.0);
    EXPECT_EQ(copy.Length3, 0.0);
}

TEST(FreeMovementRecord, ReadsWhatIsThereAndKeepsTheDefaultsForTheRest)
{
    struct Case
    {
        const char* record;
        double lengthFrom, lengthTo, angleFrom, angleTo;
        TColor color;
        double width;
    };
    // A missing field keeps its default, but a field that is present and unreadable becomes 0: "5"
    // leaves LengthTo at 90, "5,abc" sets it to 0. An invalid colour is the exception and keeps
    // the default. TColor holds blue in the high byte and red in the low one, so #FF0000 reads as
    // 0x0000FF, and the default 0xFF0000 is blue.
    const Case cases[] = {
        {"FreeMovement:10,40,30,80,#FF0000,0.5", 10, 40, 30, 80, 0x0000FF, 0.5},
        {"FreeMovement:5", 5, 90, 0, 90, 0xFF0000, 1.0},
        {"FreeMovement:5,abc,1.5,,#GG0000,2", 5, 0, 1.5, 0, 0xFF0000, 2.0},  // no number: 0
        {"SuspendCounterweight:5", 0, 90, 0, 90, 0xFF0000, 1.0},
    };
    ScopedDecimalSeparator comma(QLatin1Char(','));
    for (const Case& c : cases) {
        cKranBoomFreeMovement range;
        const QStringList items = Items(c.record);
        range.ReadData(&items);
        EXPECT_EQ(range.LengthFrom, c.lengthFrom) << c.record;
        EXPECT_EQ(range.LengthTo, c.lengthTo) << c.record;
        EXPECT_EQ(range.AngleFrom, c.angleFrom) << c.record;
        EXPECT_EQ(range.AngleTo, c.angleTo) << c.record;
        EXPECT_EQ(range.Color.GetColor(), c.color) << c.record;
        EXPECT_EQ(range.Width, c.width) << c.record;
    }
}

TEST(FreeMovementRecord, WritesStoredNumbersAndTheColourWithoutAlpha)
{
    ScopedDecimalSeparator comma(QLatin1Char(','));
    cKranBoomFreeMovement range;
    // The defaults of a new object, with the blue 0xFF0000 turned round into #0000FF for the text.
    EXPECT_EQ(range.WriteData(), QStringLiteral("FreeMovement:0.00,90.00,0.00,90.00,#0000FF,1.00;"));

    // 10.125 keeps its third decimal, while 40 and 0.5 are filled up to two.
    const QStringList items = Items("FreeMovement:10.125,40,30,80,#00FF80,0.5");
    range.ReadData(&items);
    // The alpha is no part of the record, so the text keeps six hex digits. CopyTo does carry it,
    // which is why the copy is asked for it directly below.
    range.Color.SetAlpha(0.5f);
    const QString written = range.WriteData();
    EXPECT_EQ(written, QStringLiteral("FreeMovement:10.125,40.00,30.00,80.00,#00FF80,0.50;"));

    cKranBoomFreeMovement copy;
    range.CopyTo(copy);
    EXPECT_EQ(copy.Color.GetAlpha(), 0.5f);
    // Clear goes back to the defaults of a new range, such as 90 for LengthTo, and not to zeros.
    copy.Clear();
    EXPECT_EQ(copy.WriteData(), cKranBoomFreeMovement().WriteData());
}

TEST(LatticeRecord, WritesEachStyleWithItsValues)
{
    cKranBoomLattice lattice;
    ASSERT_TRUE(lattice.SetName(QStringLiteral("3")));
    lattice.MainStyle = 1;
    // Style 1 writes the values at indexes 0, 1 and 5 only; the zeros between them do not appear.
    // Jib style 0 writes no values.
    lattice.MainValues = {12, 5, 0, 0, 0, 30};
    EXPECT_EQ(lattice.WriteData(), QStringLiteral("LatticeCrane:3,1#12.00#5.00#30.00,0,;"));

    lattice.JibStyle = 3;
    lattice.JibValues = {8, 4, 15, 20};
    EXPECT_EQ(lattice.WriteData(), QStringLiteral("LatticeCrane:3,1#12.00#5.00#30.00,3#8.00#4.00#15.00#20.00;"));

    lattice.MainStyle = 2;
    // Main style 2 writes the first five values and leaves out the 6, and 1.2346 is rounded to
    // 1.235. Jib style 2 takes indexes 0 and 2 of the jib values set above, 8 and 15, and ends
    // with a comma that style 3 does not have.
    lattice.MainValues = {1.2346, 2.5, 3, 4, 5, 6};
    lattice.JibStyle = 2;
    EXPECT_EQ(lattice.WriteData(), QStringLiteral("LatticeCrane:3,2#1.235#2.50#3.00#4.00#5.00,2#8.00#15.00,;"));

    lattice.MainStyle = 9;  // unknown styles write no group
    lattice.JibStyle = 9;
    EXPECT_EQ(lattice.WriteData(), QStringLiteral("LatticeCrane:3,;"));
}

TEST(LatticeRecord, ReadsTheGroupsOfASection)
{
    cKranBoomLattice lattice;
    // The 7 marks slots the record does not reach: "2#1#2" is style 2 with values for indexes 0
    // and 1, so index 2 keeps its 7.
    lattice.MainValues.fill(7);
    QStringList items = Items("LatticeCrane:3,2#1#2,0");
    lattice.ReadData(&items);
    EXPECT_EQ(lattice.GetName(), QStringLiteral("3"));
    EXPECT_EQ(lattice.MainStyle, 2);
    EXPECT_EQ(lattice.MainValues[0], 1.0);
    EXPECT_EQ(lattice.MainValues[1], 2.0);
    EXPECT_EQ(lattice.MainValues[2], 7.0);
    EXPECT_EQ(lattice.JibStyle, 0);

    // In the name # is an ordinary character; it parts values only inside a style group. The style
    // x is no number and resets MainStyle from 2 to 0, yet the jib group after it is still read.
    items = Items("LatticeCrane:Heavy#A,x#5,4#1#2#3#4,");
    lattice.ReadData(&items);
    EXPECT_EQ(lattice.GetName(), QStringLiteral("Heavy#A"));
    EXPECT_EQ(lattice.MainStyle, 0);
    EXPECT_EQ(lattice.JibStyle, 4);
    EXPECT_EQ(lattice.JibValues[3], 4.0);
}

TEST(LatticeRecord, WritingThenReadingGivesTheSameStyles)
{
    for (int main = 0; main <= 3; ++main) {
        for (int jib = 0; jib <= 4; ++jib) {
            cKranBoomLattice written;
            written.SetName(QStringLiteral("5"));
            written.MainStyle = main;
            written.MainValues = {1.1, 2.2, 3.3, 4.4, 5.5, 6.6};
            written.JibStyle = jib;
            written.JibValues = {7.7, 8.8, 9.9, 10.1};
            cKranBoomLattice read;
            // The closing semicolon is cut off before splitting, as it would otherwise stay on the
            // last item.
            const QStringList items = velmarond::SplitRecord(written.WriteData().chopped(1));
            read.ReadData(&items);
            EXPECT_EQ(read.MainStyle, main);
            EXPECT_EQ(read.JibStyle, jib);
            // The texts are compared, not the value arrays, since a style such as main style 1
            // does not write all its values and the unwritten ones cannot come back.
            EXPECT_EQ(read.WriteData(), written.WriteData()) << main << "/" << jib;
        }
    }
}

TEST(LatticeRecord, RefusesANameThatWouldBreakTheRecord)
{
    cKranBoomLattice lattice;
    ASSERT_TRUE(lattice.SetName(QStringLiteral("Heavy")));
    // These three characters structure the record: the semicolon ends it, the colon follows the
    // keyword and the comma parts the fields. A refused name leaves the former one in place.
    for (const char* name : {"a;b", "a:b", "a,b"}) {
        EXPECT_FALSE(lattice.SetName(QString::fromLatin1(name))) << name;
        EXPECT_EQ(lattice.GetName(), QStringLiteral("Heavy"));
    }
    lattice.MainStyle = 3;
    cKranBoomLattice copy;
    lattice.AssignTo(copy);
    EXPECT_EQ(copy.WriteData(), lattice.WriteData());
    // Clear resets the styles but keeps the name.
    copy.Clear();
    EXPECT_EQ(copy.GetName(), QStringLiteral("Heavy"));
    EXPECT_EQ(copy.MainStyle, 0);
}

} // namespace
