// A crane from its record of the crane database: the record's keys, the
// dimension text handed to every part, the colours; the outrigger-force
// checks; finding a plan's crane and the load chart of its configuration.
#include "ChartTestSupport.h"

#include "db/CraneQueries.h"

#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"

namespace {

using testsupport::ScopedDecimalSeparator;

// Capacity, boom length and outrigger bases are the formatted texts of the property list, not
// numbers, so their decimals count: "60.0" and "60" differ.
struct RecordCase
{
    const char* file;
    int id;
    const char* uuid;
    int type;
    const char* manufacturer;
    const char* title;
    const char* serial;
    int sourceType;
    const char* capacity;
    const char* maxBoom;
    const char* outriggerBases;
    TColor chassisFill;
    TColor superstructureFill;
};

// What the parts and their keys hold once the dimension text has been handed out. The three size_t
// fields are the lengths of lists in superstructure and boom.
struct PartCase
{
    const char* file;
    int id;
    int chassisType;
    int superstructureType;
    int outriggerType;
    int wheelType;
    double rotationCenter;
    double pivotY;
    double pivotX;
    size_t counterweights;
    size_t suspendCounterweights;
    size_t lattices;
    int luffingJibStyle;
    int selfErectingStyle;
};

class LoadFromDB : public cranetest::SampleCraneTest
{
};

TEST_F(LoadFromDB, FillsTheRecordKeysOfEachSampleCrane)
{
    // The last row is crane 1 in imperial units: 60 t become 132277 lb, 48 m become 157.48 ft and
    // the base of 7.20 m becomes 23.62 ft. The boom length has one decimal in metric and two in
    // imperial form.
    const RecordCase cases[] = {
        {"Velmarond.dat", 1, "{00000000-0000-4000-8000-0000000000A1}", 0, "Quarnel", "QT 60-4", "QT60-0001", 0,
         "60.0", "48.0", "7.20;5.00", 65535, 12632256},
        {"Velmarond.dat", 2, "{00000000-0000-4000-8000-0000000000B2}", 1, "Vestrik", "VK 300", "VK300-0001", 1,
         "300.0", "66.0", "", 33023, 8421504},
        {"Velmarond.dat", 3, "{00000000-0000-4000-8000-0000000000C3}", 2, "Ombrelo", "OB 28", "OB28-0001", 2,
         "4.0", "28.0", "4.50", 255, 12632256},
        {"Velmarond.dat", 4, "{00000000-0000-4000-8000-0000000000D4}", 3, "Quarnel", "QM 3 empty record", "", 2,
         "3.0", "9.0", "", 16777215, 8421504},
        {"Velmarond-us.dat", 1, "{00000000-0000-4000-9000-0000000000A1}", 0, "Quarnel", "QT 60-4", "QT60-0001", 0,
         "132277.0", "157.48", "23.62;16.40", 65535, 12632256},
    };
    for (const RecordCase& c : cases) {
        // A new database and a new crane in each pass keep the values of one record from hiding a
        // gap in the next.
        cSqliteDB file;
        ASSERT_TRUE(file.Open(testsupport::CopySampleDatabase(dir, QString::fromLatin1(c.file))));
        cKran loaded(nullptr, defaults.options);
        ASSERT_TRUE(loaded.LoadFromDB(file, c.id)) << c.file << " " << c.id;
        EXPECT_EQ(loaded.GetCraneID(), c.id);
        EXPECT_EQ(loaded.GetUUID(), QString::fromLatin1(c.uuid));
        EXPECT_EQ(loaded.GetCraneType(), c.type);
        EXPECT_EQ(loaded.GetManufacturer(), QString::fromLatin1(c.manufacturer));
        EXPECT_EQ(loaded.GetCraneTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(loaded.GetSerialNumber(), QString::fromLatin1(c.serial));
        EXPECT_EQ(loaded.GetSourceType(), c.sourceType);
        cPropertyList& keys = *loaded.GetProperties();
        EXPECT_EQ(keys.GetString(QStringLiteral("CraneMaxCapacity")), QString::fromLatin1(c.capacity)) << c.id;
        EXPECT_EQ(keys.GetString(QStringLiteral("CraneMaxMainBoomLength")), QString::fromLatin1(c.maxBoom));
        EXPECT_EQ(keys.GetString(QStringLiteral("DBOutriggerbase")), QString::fromLatin1(c.outriggerBases));
        EXPECT_EQ(loaded.GetChassis()->GetColorFill(), c.chassisFill);
        EXPECT_EQ(loaded.GetSuperstructure()->GetColorFill(), c.superstructureFill);
        EXPECT_FALSE(loaded.GetDBDimensions().isEmpty());
    }
    EXPECT_TRUE(log.Lines().isEmpty());
}

// Crane 4 shows what remains when a section brings nothing: chassis, superstructure and wheel
// types of -1, outrigger type 0, lengths of 0 and empty lists. In the imperial rows only the
// lengths differ, for example 3.20 m * 3.28084 = 10.4987, held as 10.50 ft, while types and counts
// must be the same as in the metric ones.
TEST_F(LoadFromDB, HandsEverySectionToItsPart)
{
    // The imperial twin holds the same sections with lengths in feet.
    const PartCase cases[] = {
        {"Velmarond.dat", 1, 0, 1, 1, 0, 3.20, 3.05, 1.20, 0, 0, 0, 0, 0},
        {"Velmarond.dat", 2, 3, 3, 0, 1, 3.40, 3.50, 1.60, 2, 1, 2, 1, 0},
        {"Velmarond.dat", 3, 1, 2, 2, 0, 3.00, 1.60, 0.00, 0, 0, 0, 0, 1},
        {"Velmarond.dat", 4, -1, -1, 0, -1, 0.00, 0.00, 0.00, 0, 0, 0, 0, 0},
        {"Velmarond-us.dat", 1, 0, 1, 1, 0, 10.50, 10.01, 3.94, 0, 0, 0, 0, 0},
        {"Velmarond-us.dat", 2, 3, 3, 0, 1, 11.15, 11.48, 5.25, 2, 1, 2, 1, 0},
        {"Velmarond-us.dat", 3, 1, 2, 2, 0, 9.84, 5.25, 0.00, 0, 0, 0, 0, 1},
        {"Velmarond-us.dat", 4, -1, -1, 0, -1, 0.00, 0.00, 0.00, 0, 0, 0, 0, 0},
    };
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.file);
        cSqliteDB file;
        ASSERT_TRUE(file.Open(testsupport::CopySampleDatabase(dir, QString::fromLatin1(c.file))));
        cKran loaded(nullptr, defaults.options);
        ASSERT_TRUE(loaded.LoadFromDB(file, c.id));
        cPropertyList& keys = *loaded.GetProperties();
        EXPECT_EQ(keys.GetInteger(QStringLiteral("Chassis.Type")), c.chassisType) << c.id;
        EXPECT_EQ(keys.GetInteger(QStringLiteral("Superstructure.Type")), c.superstructureType) << c.id;
        EXPECT_EQ(loaded.GetOutriggerbase()->GetType(), c.outriggerType) << c.id;
        EXPECT_EQ(loaded.GetWheelChain()->GetType(), c.wheelType) << c.id;
        EXPECT_EQ(loaded.GetChassis()->GetRotationCenter(), c.rotationCenter) << c.id;
        EXPECT_EQ(loaded.GetBoom()->GetRotationPointY(), c.pivotY) << c.id;
        EXPECT_EQ(loaded.GetBoom()->GetRotationPointX(), c.pivotX) << c.id;
        EXPECT_EQ(loaded.GetSuperstructure()->Counterweights.size(), c.counterweights) << c.id;
        EXPECT_EQ(loaded.GetBoom()->SuspendCounterweights.size(), c.suspendCounterweights) << c.id;
        EXPECT_EQ(loaded.GetBoom()->Lattices.size(), c.lattices) << c.id;
        EXPECT_EQ(loaded.GetBoom()->LJibStyle, c.luffingJibStyle) << c.id;
        EXPECT_EQ(loaded.GetBoom()->SEMCStyle, c.selfErectingStyle) << c.id;
    }
    cKran loaded(nullptr, defaults.options);
    ASSERT_TRUE(loaded.LoadFromDB(db, 1));
    EXPECT_EQ(loaded.GetChassis()->GetLength(), 12.5);
    EXPECT_EQ(loaded.GetWheelChain()->GetAxlesCount(), 4);
    EXPECT_EQ(loaded.GetBoom()->GetBoomWidth(), 0.7);
}

TEST_F(LoadFromDB, DisplayTextsFollowTheDecimalSeparator)
{
    // Must be in force before loading, since the texts are formatted then; the numeric pivot stays
    // 1.2 whichever separator is used.
    ScopedDecimalSeparator comma(QLatin1Char(','));
    ASSERT_TRUE(crane.LoadFromDB(db, 1));
    EXPECT_EQ(List().GetString(QStringLiteral("CraneMaxCapacity")), QStringLiteral("60,0"));
    EXPECT_EQ(List().GetString(QStringLiteral("DBOutriggerbase")), QStringLiteral("7,20;5,00"));
    EXPECT_EQ(crane.GetBoom()->GetRotationPointX(), 1.2);
}

TEST_F(LoadFromDB, AnUnknownIdLeavesTheCraneReset)
{
    // Crane 2 has lattices and a title of its own, so the checks below would see them if they
    // survived the failed load.
    ASSERT_TRUE(crane.LoadFromDB(db, 2));
    crane.SetOriginX(5.0);
    // The failure leaves the crane reset, not as it was: ID -1, capacity text "0", the default
    // colour and no lattices. Only the origin set by the caller is checked to survive, at 5.0.
    EXPECT_FALSE(crane.LoadFromDB(db, 99));
    EXPECT_EQ(crane.GetCraneID(), -1);
    EXPECT_EQ(crane.GetCraneTitle(), QString());
    EXPECT_EQ(List().GetString(QStringLiteral("CraneMaxCapacity")), QStringLiteral("0"));
    EXPECT_EQ(crane.GetChassis()->GetColorFill(), TColor(0xC0C0C0));
    EXPECT_TRUE(crane.GetBoom()->Lattices.empty());
    EXPECT_EQ(crane.GetOrigin().x, 5.0);
}

// The inputs of one check; key is the message key expected on failure and is empty on success.
struct OutriggerCase
{
    const char* what;
    int outriggerType;
    int craneType;
    double chartForce;
    int fleetId;
    double mass;
    double length;
    bool expected;
    const char* key;
};

// Support is checked first: crane types 1 and 4 fail even with a chart force of 300. After that a
// chart force above 0 is enough alone, although fleet entry, mass and base are all absent. Without
// one, a fleet entry, a mass above 0 and a base length are needed; a chart force of -1 counts as
// none.
TEST_F(LoadFromDB, OutriggerForcesNeedSupportAndData)
{
    const OutriggerCase cases[] = {
        {"no outriggers", 0, 0, 0.0, 5, 36.0, 7.2, false, "msg.orf.miss.support"},
        {"lattice boom crane", 1, 1, 300.0, 5, 36.0, 7.2, false, "msg.orf.miss.support"},
        {"lorry crane", 1, 4, 300.0, 5, 36.0, 7.2, false, "msg.orf.miss.support"},
        {"forces from the chart", 1, 0, 300.0, -1, 0.0, -1.0, true, ""},
        {"no fleet entry", 1, 0, 0.0, -1, 36.0, 7.2, false, "msg.orf.miss.fleetid"},
        {"no crane mass", 1, 0, 0.0, 5, 0.0, 7.2, false, "msg.orf.miss.cranemass"},
        {"a crane mass below 0", 1, 0, 0.0, 5, -24.0, 7.2, false, "msg.orf.miss.cranemass"},
        {"no outrigger base", 1, 2, 0.0, 5, 18.5, -1.0, false, "msg.orf.miss.outrigger"},
        {"mass and base", 1, 2, -1.0, 5, 18.5, 4.5, true, ""},
    };
    for (const OutriggerCase& c : cases) {
        // The crane is shared by all rows, so each pass sets all six inputs anew.
        List().SetInteger(QStringLiteral("Outriggerbase.Type"), c.outriggerType);
        crane.SetCraneType(c.craneType);
        Chart().SetChartOutriggerLoad(c.chartForce);
        crane.SetFleetID(c.fleetId);
        crane.SetCraneMass(c.mass);
        crane.GetOutriggerbase()->SetLength(c.length);
        // The stale text shows that success clears the key rather than leaving it alone.
        QString key = QStringLiteral("stale");
        EXPECT_EQ(crane.CheckOutriggerForceData(key), c.expected) << c.what;
        EXPECT_EQ(key, QString::fromLatin1(c.key)) << c.what;
    }
}

class FindCrane : public cranetest::SampleCraneTest
{
protected:
    // id goes in with the caller's present value and is overwritten only by a hit.
    bool Find(int& id, const char* title, const char* serial, const char* uuid)
    {
        return cKran::FindCraneID(db, id, QString::fromUtf8(title), QString::fromUtf8(serial), QString::fromUtf8(uuid));
    }
};

TEST_F(FindCrane, ByUuidThenByModelAndSerialNumber)
{
    db.Exec(QStringLiteral("INSERT INTO kran(id, bezeichnung, seriennr) VALUES"
                           " (7, 'QT 60-4', 's-7'), (8, 'QT 60-4', 'S-7'), (9, 'QT 60-4', 'S-7');"));
    int id = 42;
    // The UUID decides alone: title and serial number match nothing here, yet crane 2 is found.
    EXPECT_TRUE(Find(id, "other", "other", "{00000000-0000-4000-8000-0000000000B2}"));
    EXPECT_EQ(id, 2);
    id = 3;
    EXPECT_TRUE(Find(id, "OB 28", "OB28-0001", ""));
    EXPECT_EQ(id, 3);
    id = 1;
    // An unknown UUID falls back to title and serial number. The comparison minds case, so 7 is
    // passed over, and of the equal 8 and 9 the first is taken.
    EXPECT_TRUE(Find(id, "QT 60-4", "S-7", "{unknown}"));
    EXPECT_EQ(id, 8);
    id = 1;
    // A miss leaves id at 1, also when only the case of the title differs.
    EXPECT_FALSE(Find(id, "QT 60-4", "S-8", ""));
    EXPECT_FALSE(Find(id, "qt 60-4", "QT60-0001", ""));
    EXPECT_EQ(id, 1);
    // Quotes and the like are values, never statement text.
    EXPECT_FALSE(Find(id, "x' OR '1'='1", "x' OR '1'='1", "' OR 1=1 --"));
    EXPECT_EQ(id, 1);
}

class FindLoadChart : public cranetest::SampleCraneTest
{
protected:
    void SetUp() override
    {
        // The base class comes first, because the database it provides is needed to load crane 1.
        SampleCraneTest::SetUp();
        ASSERT_TRUE(crane.LoadFromDB(db, 1));
    }

    // The configuration of sample chart 1 in the display form.
    void SetChartOne()
    {
        // The tests start from these settings and then change the fields they are about, so a
        // different result can be put down to that change.
        Chart().SetBoomType(0);
        Chart().SetBoomAddOn(QStringLiteral("0"));
        Chart().SetBoomOperationMode(QStringLiteral("5"));
        Chart().SetCounterweight(QStringLiteral("12,0"));
        Chart().SetCentralCounterweight(QStringLiteral("0,0"));
        Chart().SetSuspendCounterweight(QStringLiteral("0,0"));
        Chart().SetWorkingArea(QStringLiteral("0"));
        Chart().SetOutriggerBase(QStringLiteral("7,20"));
        Chart().SetTippingLoad(QStringLiteral("85%"));
    }

    // The search works on the crane's own chart: it sets the ID, -1 after a miss, and the loads
    // along with it.
    int Found()
    {
        crane.FindLoadChartID(db);
        return Chart().GetID();
    }

    // As a member it is in force before SetUp runs, so the crane is already loaded with the comma.
    ScopedDecimalSeparator comma{QLatin1Char(',')};
};

TEST_F(FindLoadChart, MatchesTheConfigurationAsNumbers)
{
    SetChartOne();
    EXPECT_EQ(Found(), 1);
    EXPECT_FALSE(Chart().GetLoads().empty());
    // Outrigger bases are compared by value: "5" finds chart 2, and "7.2" with a dot finds chart 1
    // just as "7,20" did.
    Chart().SetOutriggerBase(QStringLiteral("5"));
    EXPECT_EQ(Found(), 2);
    Chart().SetOutriggerBase(QStringLiteral("7.2"));
    EXPECT_EQ(Found(), 1);
    Chart().SetBoomOperationMode(QStringLiteral("6"));
    EXPECT_EQ(Found(), 3);
    // The tipping load is compared as text, so one more space makes a miss. The miss also empties
    // the loads, so those of the chart found before cannot be taken for the new configuration.
    Chart().SetTippingLoad(QStringLiteral("85 %"));
    EXPECT_EQ(Found(), -1);
    EXPECT_TRUE(Chart().GetLoads().empty());
}

TEST_F(FindLoadChart, AnEmptyNumberMatchesNothing)
{
    SetChartOne();
    // An empty or unreadable number must end in a miss; read as 0, it could find a chart for a
    // crane without counterweight.
    Chart().SetCounterweight(QString());
    EXPECT_EQ(Found(), -1);
    Chart().SetCounterweight(QStringLiteral("zwölf"));
    EXPECT_EQ(Found(), -1);
}

TEST_F(FindLoadChart, ValuesAPlanRoundedAreFoundAgain)
{
    // A plan keeps counterweights with one decimal: 12.25 t comes back 12,3.
    db.Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp, betriebsart, ballast, abstuetzbasis,"
                           " kipplast) VALUES (40, 1, 0, '5', 12.25, 7.2, '85%');"));
    SetChartOne();
    // 12.25 is 0.05 away from 12,3 and so within the rounding to one decimal; it is 0.15 away from
    // 12,4, which finds nothing.
    Chart().SetCounterweight(QStringLiteral("12,3"));
    EXPECT_EQ(Found(), 40);
    Chart().SetCounterweight(QStringLiteral("12,4"));
    EXPECT_EQ(Found(), -1);
}

TEST_F(FindLoadChart, NeighbouringCounterweightsEachFindTheirOwn)
{
    // 12.35 t is stored after 12.25 t: "the last record wins" must not make
    // the plan's 12,3 the heavier counterweight, which permits more.
    db.Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp, betriebsart, ballast, abstuetzbasis,"
                           " kipplast) VALUES (70, 1, 0, '5', 1.25, 7.2, '85%'), (71, 1, 0, '5', 1.3, 7.2, '85%'),"
                           " (72, 1, 0, '5', 12.25, 7.2, '85%'), (73, 1, 0, '5', 12.35, 7.2, '85%');"));
    // The nearest record within 0.05 wins, whatever its place in the table. "1,3" takes 1.3 at
    // distance 0 and not 1.25 at 0.05; "12,4" takes 12.35, as 12.25 is 0.15 away; "1,4" is 0.1
    // from 1.3 and finds nothing.
    const struct
    {
        const char* counterweight;
        int expected;
    } cases[] = {
        {"1,25", 70}, {"1,3", 71}, {"1,30", 71},  // as chosen, or as a plan kept it
        {"12,3", 72},                             // 12.25 and 12.35 equally near: the smaller
        {"12,25", 72}, {"12,35", 73}, {"12,4", 73}, {"12,2", 72},
        {"1,2", 70}, {"1,35", 71}, {"1,4", -1},
    };
    SetChartOne();
    for (const auto& c : cases) {
        Chart().SetCounterweight(QString::fromUtf8(c.counterweight));
        EXPECT_EQ(Found(), c.expected) << c.counterweight;
    }
}

TEST_F(FindLoadChart, ACounterweightChosenFromTheListFindsItsOwnChart)
{
    db.Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp, betriebsart, ballast, abstuetzbasis,"
                           " kipplast) VALUES (70, 1, 0, '5', 1.25, 7.2, '85%'), (71, 1, 0, '5', 1.3, 7.2, '85%');"));
    velmarond::ComboChoices list;
    FillComboItemFromQuery(db, list,
                           QStringLiteral("SELECT DISTINCT ballast FROM kranlast WHERE idkran=? AND kipplast='85%'"
                                          " ORDER BY ballast;"),
                           {1}, QStringLiteral("ballast"), QStringLiteral("Decimal"));
    ASSERT_EQ(list.lines, (QStringList{"1,25", "1,3", "12"}));
    SetChartOne();
    // Each line goes into the search exactly as the list shows it, so the list's format must keep
    // enough decimals to tell 1.25 from 1.3.
    for (const QString& line : list.lines) {
        Chart().SetCounterweight(line);
        // Compares the counterweight of the chart found and not its ID, since a line stands for a
        // value that several records may share.
        EXPECT_EQ(testsupport::FirstValue(db, QStringLiteral("SELECT ballast FROM kranlast WHERE id=?;"), {Found()}),
                  DecimalSeparatorToDot(line))
            << line.toStdString();
    }
}

// The angle columns of one inserted record. The boom type decides which of them counts: angle
// alone for 10 and 40, the range from angle to angleTo for 20, the listed mounting angles for 50.
struct AngleRow
{
    double angle;    // abgewinkelt
    double angleTo;  // abgewinkeltbis
    const char* mountingAngles;
};

// Two competing records, the angle as entered and the ID that must win. Record 81 is stored last,
// so an expected 80 means that nearness or the smaller angle outranks the order of storing.
struct AngleCase
{
    int boomType;
    AngleRow first;  // record 80
    AngleRow second; // record 81
    const char* angle;
    int expected;
};

TEST_F(FindLoadChart, NeighbouringAnglesEachFindTheirOwn)
{
    // A range that holds the angle beats one merely within 0.05 of it: 25 lies in 20 to 25, so
    // 25.05 to 30 loses. 25,05 lies 0.05 outside both 20 to 25 and 25.1 to 30, and the smaller
    // wins. In the last row 20.05 and 19.95 are equally near 20, and 81 has the smaller angle.
    const AngleCase cases[] = {
        {10, {20, 0, ""}, {20.05, 0, ""}, "20,0", 80},
        {10, {20, 0, ""}, {20.05, 0, ""}, "20,05", 81},
        {10, {20, 0, ""}, {20.05, 0, ""}, "20,1", 81},  // 20 lies beyond the rounding
        {10, {20.05, 0, ""}, {20.15, 0, ""}, "20,1", 80},  // equally near: the smaller
        {20, {20, 25, ""}, {25.05, 30, ""}, "25", 80},
        {20, {20, 25, ""}, {25.05, 30, ""}, "25,1", 81},
        {20, {20, 25, ""}, {25.1, 30, ""}, "25,05", 80},
        {20, {20, 30, ""}, {25, 25, ""}, "25", 81},  // both hold it: the last
        {40, {75, 0, ""}, {75.05, 0, ""}, "75", 80},  // the main boom's angle
        {50, {0, 0, "0;20"}, {0, 0, "20.05;40"}, "20", 80},
        {50, {0, 0, "0;20"}, {0, 0, "20.05;40"}, "20,1", 81},
        {50, {0, 0, "0;20.05"}, {0, 0, "19.95;40"}, "20", 81},
    };
    SetChartOne();
    Boom().SetMainAddOnLength(QStringLiteral("0"), false);
    Boom().SetJibAngle2(QStringLiteral("0"), false);
    for (const AngleCase& c : cases) {
        // The rows of the case before would compete, and their IDs 80 and 81 are used again.
        db.Exec(QStringLiteral("DELETE FROM kranlast WHERE id >= 80;"));
        // For boom type 50 the column hauptauslegerlaenge holds the length of the jib, 6.5, and is
        // matched by the jib length set below instead of the main boom's 48.
        const double length = c.boomType == 50 ? 6.5 : 48.0;
        int id = 80;
        for (const AngleRow& row : {c.first, c.second}) {
            db.Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp, betriebsart, ballast, abstuetzbasis,"
                                   " kipplast, hauptauslegerlaenge, abgewinkelt, abgewinkeltbis, montagespitzenwinkel)"
                                   " VALUES (?, 1, ?, '5', 12, 7.2, '85%', ?, ?, ?, ?);"),
                    {id++, c.boomType, length, row.angle, row.angleTo, row.mountingAngles});
        }
        Chart().SetBoomType(c.boomType);
        Boom().SetMainLength(QStringLiteral("48"), false);
        Boom().SetJibLength(QStringLiteral("6,5"), false);
        const QString angle = QString::fromUtf8(c.angle);
        // The main angle is set as a number, so the text has to be converted with the comma in
        // force; the jib angle takes the text as it is.
        if (c.boomType == 40)
            Boom().SetMainAngle(StrToFloatLocale(angle));
        else
            Boom().SetJibAngle(angle, false);
        EXPECT_EQ(Found(), c.expected) << c.boomType << " " << c.first.angle << "/" << c.second.angle << " "
                                       << c.first.mountingAngles << "/" << c.second.mountingAngles << " " << c.angle;
    }
}

TEST_F(FindLoadChart, TheLastMatchingRecordWins)
{
    db.Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp, betriebsart, ballast, abstuetzbasis,"
                           " kipplast) VALUES (41, 1, 0, '5', 12, 7.20, '85%');"));
    // Chart 1 and record 41 both match 12 and 7.2 exactly, so nearness cannot decide between them
    // and the later one is taken.
    SetChartOne();
    EXPECT_EQ(Found(), 41);
}

TEST_F(FindLoadChart, BoomTypesAddTheirOwnConditions)
{
    SetChartOne();
    Chart().SetBoomType(10);
    Boom().SetMainLength(QStringLiteral("48,0"), false);
    Boom().SetMainAddOnLength(QStringLiteral("0"), false);
    // The same configuration finds chart 6 at 20 degrees and chart 5 at 0, whether the angle is
    // set as a number or as text.
    Boom().SetJibAngle(20.0, false);
    EXPECT_EQ(Found(), 6);
    Boom().SetJibAngle(QStringLiteral("0"), false);
    EXPECT_EQ(Found(), 5);

    // Type 40 compares the main boom's angle, not the jib's.
    ASSERT_TRUE(crane.LoadFromDB(db, 2));
    Chart().SetBoomType(40);
    Chart().SetBoomOperationMode(QStringLiteral("Lattice luffer"));
    Chart().SetCounterweight(QStringLiteral("90"));
    Chart().SetCentralCounterweight(QStringLiteral("20"));
    // Crane 2 was loaded without outriggers; its charts are found with -1 as the base, which is
    // matched as a number like the rest.
    Chart().SetOutriggerBase(QStringLiteral("-1"));
    Chart().SetTippingLoad(QStringLiteral("75%"));
    Boom().SetMainLength(QStringLiteral("42"), false);
    Boom().SetJibAngle2(QStringLiteral("0"), false);
    Boom().SetJibAngle(QStringLiteral("85"), false);
    Boom().SetMainAngle(75.0);
    EXPECT_EQ(Found(), 11);

    // Another crane brings other records into the search, so the configuration is set again to
    // suit them.
    ASSERT_TRUE(crane.LoadFromDB(db, 3));
    Chart().SetBoomType(60);
    Chart().SetCounterweight(QStringLiteral("8,5"));
    Chart().SetCentralCounterweight(QStringLiteral("0"));
    Chart().SetOutriggerBase(QStringLiteral("4,5"));
    Chart().SetBoomOperationMode(QStringLiteral("5"));
    Chart().SetTippingLoad(QStringLiteral("85%"));
    Boom().SetJibAngle(QStringLiteral("10"), false);
    // Type 60 adds the height to the conditions: 20,5 finds chart 14, and 16 finds nothing
    // although all else stays the same.
    Boom().SetHeight(QStringLiteral("20,5"), false);
    EXPECT_EQ(Found(), 14);
    Boom().SetHeight(QStringLiteral("16"), false);
    EXPECT_EQ(Found(), -1);

    Chart().SetBoomType(100);
    EXPECT_EQ(Found(), -1);
}

TEST_F(FindLoadChart, AJibRangeHoldsItsEnds)
{
    db.Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp, betriebsart, ballast, abstuetzbasis,"
                           " kipplast, hauptauslegerlaenge, abgewinkelt, abgewinkeltbis) VALUES"
                           " (50, 1, 20, '5', 12, 7.2, '85%', 48, 20, 30),"
                           " (51, 1, 20, '5', 12, 7.2, '85%', 48, 25, 25);"));
    SetChartOne();
    Chart().SetBoomType(20);
    Boom().SetMainLength(QStringLiteral("48"), false);
    Boom().SetMainAddOnLength(QStringLiteral("0"), false);
    // 25 lies in 20 to 30 and in 25 to 25, and the later record wins. 30 is still part of record
    // 50, while 31 is past its end by more than the rounding allows.
    Boom().SetJibAngle(QStringLiteral("25"), false);
    EXPECT_EQ(Found(), 51);
    Boom().SetJibAngle(QStringLiteral("30"), false);
    EXPECT_EQ(Found(), 50);
    Boom().SetJibAngle(QStringLiteral("31"), false);
    EXPECT_EQ(Found(), -1);
}

TEST_F(FindLoadChart, AShortJibIsFoundByItsMountingAngles)
{
    db.Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp, betriebsart, ballast, abstuetzbasis,"
                           " kipplast, hauptauslegerlaenge, montagespitzenwinkel) VALUES"
                           " (60, 1, 50, '5', 12, 7.2, '85%', 6.5, '0;20'),"
                           " (61, 1, 50, '5', 12, 7.2, '85%', 6.5, '20;40'),"
                           " (62, 1, 50, '5', 12, 7.2, '85%', 6.5, '0;10');"));
    SetChartOne();
    Chart().SetBoomType(50);
    Boom().SetJibLength(QStringLiteral("6,5"), false);
    // Mounting angles are a list of single angles, not a range: 20 is named by records 60 and 61,
    // of which the later wins, while 30 below finds nothing although it lies between the 20 and 40
    // of record 61.
    Boom().SetJibAngle(QStringLiteral("20"), false);
    EXPECT_EQ(Found(), 61);
    // As the planner or a plan file writes the angle back.
    Boom().SetJibAngle(20.0, false);
    ASSERT_EQ(Boom().GetJibAngleText(), QStringLiteral("20,0"));
    EXPECT_EQ(Found(), 61);
    Boom().SetJibAngle(QStringLiteral("10"), false);
    EXPECT_EQ(Found(), 62);
    Boom().SetJibAngle(QStringLiteral("30"), false);
    EXPECT_EQ(Found(), -1);
    // An empty angle must not count as 0, which records 60 and 62 name.
    Boom().SetJibAngle(QString(), false);
    EXPECT_EQ(Found(), -1);
}

} // namespace
