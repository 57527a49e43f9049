// The superstructure's records of the dimension text: the body ("OW"), its
// base, cab and suspension, read into the crane's keys, and the
// counterweight list that the crane rebuilds on every reading.
#include <gtest/gtest.h>

#include "CraneTestSupport.h"

#include "core/cPropertyList.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/cKran.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/superstructure/cKranSuperstructureCab.h"
#include "crane/superstructure/cKranSuperstructureSuspension.h"

#include <QMap>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using KeyValues = std::vector<std::pair<const char*, double>>;

// The "Superstructure." keys that a record may change, with their values.
QMap<QString, double> SuperstructureValues(const cPropertyList& properties)
{
    // A snapshot of the numeric keys, taken before and after a reading to compare the two. The
    // fill colour is left out because it is no dimension.
    QMap<QString, double> values;
    for (const QString& key : properties.Keys()) {
        if (key.startsWith(QLatin1String("Superstructure.")) && key != QLatin1String("Superstructure.Color.Fill"))
            values.insert(key, properties.GetDouble(key));
    }
    return values;
}

// Any part's record can be passed here: the superstructure picks the base, cab, suspension or
// counterweight by the record's key.
void Read(cKranSuperstructure& superstructure, const char* record)
{
    const QStringList items = velmarond::SplitRecord(QString::fromLatin1(record));
    superstructure.getFromDBFields(&items);
}

// Reads the record into a fresh superstructure; every key must keep its
// reset value except the ones listed.
void ExpectRecordSets(const char* record, const KeyValues& changed)
{
    // A new list for each record keeps values of an earlier case from hiding a key that was not
    // read.
    cPropertyList properties;
    cKranSuperstructure superstructure(nullptr, &properties);
    // The snapshot has to come after the construction, which puts the keys with their reset values
    // into the list, and before the reading.
    QMap<QString, double> expected = SuperstructureValues(properties);
    for (const auto& [key, value] : changed) {
        const QString name = QStringLiteral("Superstructure.") + QString::fromLatin1(key);
        // A misspelt key in a table would otherwise be added by the assignment below. The
        // assertion leaves only this helper, so the remaining records are still tried.
        ASSERT_TRUE(expected.contains(name)) << key;
        expected[name] = value;
    }
    Read(superstructure, record);
    const QMap<QString, double> read = SuperstructureValues(properties);
    // A missing key would read as 0 here and could pass for a reset value, so the sizes are
    // compared as well.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(read.value(it.key()), it.value()) << record << ": " << it.key().toStdString();
    EXPECT_EQ(read.size(), expected.size()) << record;
}

TEST(SuperstructureRecords, BodyRecord)
{
    // Only the differences from the reset state are listed. In the first record 5 and 4 arrive as
    // Length1 and Length2 and are stored as 4 and 5. A short record leaves the remaining keys at
    // their reset values, and surplus items are ignored. A type that is no number becomes 0, while
    // an unknown type such as 7 is kept but none of its dimensions are read.
    const std::pair<const char*, KeyValues> cases[] = {
        // Length1 never exceeds Length2: the two are exchanged.
        {"OW:1,5,4,3,1,2,2.5,3.1",
         {{"Type", 1}, {"Length1", 4}, {"Length2", 5}, {"Length3", 3}, {"Length4", 1}, {"Length5", 2},
          {"Length6", 2.5}, {"RotationRadius", 3.1}}},
        {"OW:1,4,5,3", {{"Type", 1}, {"Length1", 4}, {"Length2", 5}, {"Length3", 3}}},
        {"OW:1,x,5", {{"Type", 1}, {"Length2", 5}}},
        {"OW:2,6,3", {{"Type", 2}, {"Length1", 6}, {"Length2", 3}}},
        {"OW:2,6,3,2.4,1.5,3.8,9",
         {{"Type", 2}, {"Length1", 6}, {"Length2", 3}, {"Length3", 2.4}, {"Length4", 1.5},
          {"RotationRadius", 3.8}}},
        {"OW:3,0.75,9", {{"Type", 3}, {"BaseHeight", 0.75}}},
        {"OW:0,5,5", {{"Type", 0}}},
        {"OW:x,5", {{"Type", 0}}},
        {"OW:7,5", {{"Type", 7}}},
        // A record of its key alone, or of another key, reads nothing.
        {"OW", {}},
        {"ow:1,5,6", {}},
        {"OWX:1,5,6", {}},
    };
    for (const auto& [record, changed] : cases)
        ExpectRecordSets(record, changed);
}

TEST(SuperstructureRecords, BaseCabAndSuspensionRecords)
{
    // The type decides what an item means. Item 10 of a suspension, 0.2 in these records, is
    // Height1 for types 1 and 3, which have four lengths, but Length5 for type 2, which has seven.
    // Items beyond a type's own are dropped: type 1 ignores the closing 0.7, and base type 3
    // ignores the second width and length. For types 0 and unknown ones no dimensions are read.
    const std::pair<const char*, KeyValues> cases[] = {
        {"OWBase:1,,2.5,1.2,2.4,4,0.8",
         {{"Base.Type", 1}, {"Base.PositionX", 2.5}, {"Base.PositionY", 1.2}, {"Base.Width", 2.4},
          {"Base.Length", 4}, {"Base.Height", 0.8}}},
        {"OWBase:2,,2.5,1.2,2.4,4,0.8,0.3,0.6",
         {{"Base.Type", 2}, {"Base.PositionX", 2.5}, {"Base.PositionY", 1.2}, {"Base.Width", 2.4},
          {"Base.Length", 4}, {"Base.Height", 0.8}, {"Base.Width2", 0.3}, {"Base.Length2", 0.6}}},
        {"OWBase:3,,2.5,1.2,2.4,4,0.8,0.3,0.6",
         {{"Base.Type", 3}, {"Base.PositionX", 2.5}, {"Base.PositionY", 1.2}, {"Base.Width", 2.4},
          {"Base.Length", 4}, {"Base.Height", 0.8}}},
        {"OWBase:2,,2.5", {{"Base.Type", 2}, {"Base.PositionX", 2.5}}},
        {"OWBase:0,,2.5", {}},
        {"OWBase:x,,2.5", {}},
        {"OWBase:5,,2.5", {{"Base.Type", 5}}},
        {"OWCab:1,,0.5,1.2,2.0,2.5,0.8,2.1,0.6",
         {{"Cab.Type", 1}, {"Cab.PositionX", 0.5}, {"Cab.PositionY", 1.2}, {"Cab.Width", 2.0},
          {"Cab.Length1", 2.5}, {"Cab.Length2", 0.8}, {"Cab.Height1", 2.1}, {"Cab.Height2", 0.6}}},
        // Item 2 is never read.
        {"OWCab:1,9,0.5", {{"Cab.Type", 1}, {"Cab.PositionX", 0.5}}},
        {"OWCab:2,,0.5", {{"Cab.Type", 2}}},
        {"OWSuspension:1,,1.5,0.6,1.2,0.4,0.8,0.5,0.3,0.2,0.5,0.4,0.7",
         {{"Suspension.Type", 1}, {"Suspension.PositionX", 1.5}, {"Suspension.PositionY", 0.6},
          {"Suspension.Width", 1.2}, {"Suspension.Length1", 0.4}, {"Suspension.Length2", 0.8},
          {"Suspension.Length3", 0.5}, {"Suspension.Length4", 0.3}, {"Suspension.Height1", 0.2},
          {"Suspension.Height2", 0.5}, {"Suspension.Height3", 0.4}}},
        {"OWSuspension:3,,1.5,0.6,1.2,0.4,0.8,0.5,0.3,0.2,0.5,0.4,0.7",
         {{"Suspension.Type", 3}, {"Suspension.PositionX", 1.5}, {"Suspension.PositionY", 0.6},
          {"Suspension.Width", 1.2}, {"Suspension.Length1", 0.4}, {"Suspension.Length2", 0.8},
          {"Suspension.Length3", 0.5}, {"Suspension.Length4", 0.3}, {"Suspension.Height1", 0.2},
          {"Suspension.Height2", 0.5}, {"Suspension.Height3", 0.4}, {"Suspension.Height4", 0.7}}},
        {"OWSuspension:2,,1.5,0.6,1.2,0.4,0.8,0.5,0.3,0.2,0.5,0.4,0.7,0.1,0.25,0.35,0.9",
         {{"Suspension.Type", 2}, {"Suspension.PositionX", 1.5}, {"Suspension.PositionY", 0.6},
          {"Suspension.Width", 1.2}, {"Suspension.Length1", 0.4}, {"Suspension.Length2", 0.8},
          {"Suspension.Length3", 0.5}, {"Suspension.Length4", 0.3}, {"Suspension.Length5", 0.2},
          {"Suspension.Length6", 0.5}, {"Suspension.Length7", 0.4}, {"Suspension.Height1", 0.7},
          {"Suspension.Height2", 0.1}, {"Suspension.Height3", 0.25}, {"Suspension.Height4", 0.35},
          {"Suspension.Height5", 0.9}}},
        {"OWSuspension:1,,1.5,0.6", {{"Suspension.Type", 1}, {"Suspension.PositionX", 1.5},
                                     {"Suspension.PositionY", 0.6}}},
        {"OWSuspension", {}},
        {"OWsuspension:1,,1.5", {}},
    };
    for (const auto& [record, changed] : cases)
        ExpectRecordSets(record, changed);
}

TEST(SuperstructureRecords, TheCraneRebuildsTheCounterweightListOnEveryReading)
{
    cranetest::DefaultOptions defaults;
    cKran crane(nullptr, defaults.options);
    cKranSuperstructure* superstructure = crane.GetSuperstructure();
    // Angle and counterweight in use are not part of the records; they are set first to show that
    // two readings leave them alone.
    superstructure->SetAngle(90.0);
    superstructure->SetCounterweight(20.0);
    // The two counterweights stand between the records of other parts, and the list must still
    // hold them in the order of the text.
    crane.SetDBDimensions(QStringLiteral("OW:3,0.6;OWBase:1,,2.5,1.2,2.4,4,0.8;"
                                         "OWCounterweight:4,,10,4.5,1.2,1,0.3,0,0,0,2.4,0.8;"
                                         "OWCab:1,,0.5,1.2,2,2.5,0.8,2.1,0.6;"
                                         "OWCounterweight:1,,20,0,1.1,0.9,0.2,1,0.4,0.5,2.2,4.1,2.6;"
                                         "OWSuspension:1,,1.5,0.6,1.2,0.4,0.8,0.5,0.3,0.2,0.5,0.4;"));
    crane.getFromDBFieldsVars();
    EXPECT_EQ(superstructure->GetType(), 3);
    EXPECT_EQ(superstructure->GetBaseHeight(), 0.6);
    EXPECT_EQ(superstructure->GetCab()->GetHeight1(), 2.1);
    EXPECT_EQ(superstructure->GetSuspension()->GetHeight3(), 0.4);
    // The size is asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(superstructure->Counterweights.size(), 2u);
    EXPECT_EQ(superstructure->Counterweights[0].Weight, 10.0);
    EXPECT_EQ(superstructure->Counterweights[1].Weight, 20.0);
    // Counterweights made during the reading must share the crane's property list.
    EXPECT_EQ(superstructure->Counterweights[1].GetPropertyList(), crane.GetProperties());
    // A body of type 3 has no radius item of its own. The 4.1 equals item 12 of the second
    // counterweight record.
    EXPECT_EQ(superstructure->GetRotationRadius(), 4.1);

    // Without an "OW" record the type stays unread; angle and counterweight
    // in use survive.
    crane.SetDBDimensions(QStringLiteral("OWCounterweight:2,,30,1,1,1,1,0,0,0,2,3.5,1;"));
    // The second reading starts afresh: the list holds one entry instead of three, and the cab
    // read before is back at type 0.
    crane.getFromDBFieldsVars();
    EXPECT_EQ(superstructure->GetType(), -1);
    EXPECT_EQ(superstructure->GetCab()->GetType(), 0);
    ASSERT_EQ(superstructure->Counterweights.size(), 1u);
    EXPECT_EQ(superstructure->Counterweights[0].Weight, 30.0);
    EXPECT_EQ(superstructure->GetAngle(), 90.0);
    EXPECT_EQ(superstructure->GetCounterweight(), 20.0);
}

TEST(SuperstructureRecords, ANullOrEmptyListReadsNothing)
{
    cPropertyList properties;
    cKranSuperstructure superstructure(nullptr, &properties);
    const QMap<QString, double> before = SuperstructureValues(properties);
    const QStringList empty;
    // The null pointer and the empty list must both be turned away before the key is looked at.
    superstructure.getFromDBFields(nullptr);
    superstructure.getFromDBFields(&empty);
    // A key without items must not append an empty counterweight to the list.
    Read(superstructure, "OWCounterweight");
    EXPECT_EQ(SuperstructureValues(properties), before);
    EXPECT_TRUE(superstructure.Counterweights.empty());
}

TEST(SuperstructureCab, TopViewOutline)
{
    cPropertyList properties;
    // The cab works on a property list alone, without a superstructure around it. It starts
    // without a type, so it has no rectangle and its points stay at zero.
    cKranSuperstructureCab cab(&properties);
    EXPECT_EQ(cab.GetTopViewRect(10.0, 100, 200), TRect(-1, -1, -1, -1));
    cab.CalculatePoints(10.0, 100, 200, 0.0);
    EXPECT_EQ(cab.GetPoints()[0], QPoint(0, 0)) << "no cab, no outline";

    const QStringList items = velmarond::SplitRecord(QStringLiteral("OWCab:1,,0.5,1.2,2.0,2.5,0.8,2.1,0.6"));
    cab.getFromDBFields(&items);
    // Front at 100 + 5, rear 25 behind it, windscreen top 8 behind it; the
    // cab spans 12 above the centre to 8 below it.
    EXPECT_EQ(cab.GetTopViewRect(10.0, 100, 200), TRect(80, 188, 105, 208));
    // The first four points are the corners, the last two the ends of the windscreen's top edge at
    // 105 - 8 = 97.
    const std::vector<QPoint> unturned = {{80, 188}, {105, 188}, {105, 208}, {80, 208}, {97, 188}, {97, 208}};
    // A quarter turn about the centre (100, 200) takes an offset (dx, dy) to (dy, -dx). The corner
    // (80, 188) has the offset (-20, -12), which becomes (-12, 20) and gives (88, 220).
    const std::vector<QPoint> quarter = {{88, 220}, {88, 195}, {108, 195}, {108, 220}, {88, 203}, {108, 203}};
    // A full turn must give exactly the points of angle 0, without a pixel lost to rounding.
    for (const auto& [angle, expected] :
         {std::pair{0.0, unturned}, std::pair{360.0, unturned}, std::pair{90.0, quarter}}) {
        cab.CalculatePoints(10.0, 100, 200, angle);
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(cab.GetPoints()[i], expected[i]) << "angle " << angle << " point " << i;
    }
}

TEST(SuperstructureSuspension, TheRotationRadiusReachesTheFarRearCorner)
{
    struct Case
    {
        double positionX, positionY, width, radius;
    };
    // The radius is the root of x² + s², where s is the larger of the distances from the axis to
    // the two sides, y and width - y. For x = 2, y = 0.5 and width 3 the sides lie 0.5 and 2.5
    // away, so 2.5 counts; y = 2.5 mirrors this and gives the same radius.
    const Case cases[] = {
        {1.5, 0.6, 1.2, std::sqrt(2.61)},       // centred: both corners alike
        {2.0, 0.5, 3.0, std::sqrt(4.0 + 6.25)}, // off-centre: the far side counts
        {2.0, 2.5, 3.0, std::sqrt(4.0 + 6.25)},
        {3.0, 4.0, 0.0, 5.0},
        {0.0, 0.0, 0.0, 0.0},
    };
    cPropertyList properties;
    // One suspension serves all cases, so each case sets all three inputs. Its type is never set:
    // the radius does not depend on a profile.
    cKranSuperstructureSuspension suspension(&properties);
    for (const Case& c : cases) {
        suspension.SetPositionX(c.positionX);
        suspension.SetPositionY(c.positionY);
        suspension.SetWidth(c.width);
        // The calculation returns the radius and also stores it, which is why the getter can be
        // checked straight afterwards with a wider tolerance.
        EXPECT_DOUBLE_EQ(suspension.CalculateRotationRadius(), c.radius);
        // The list keeps its doubles as text.
        EXPECT_NEAR(suspension.GetRotationRadius(), c.radius, 1e-12);
    }
}

} // namespace
