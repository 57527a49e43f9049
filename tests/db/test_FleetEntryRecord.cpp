// Fleet entries on a copy of the sample database: the "sonstiges" text
// read and written, an entry read, inserted (its id the written row's),
// updated, moved and removed, and a write that fails.
#include <gtest/gtest.h>

#include "support/DatabaseTestSupport.h"

#include "db/FleetEntryRecord.h"

#include <QTemporaryDir>

using testsupport::FirstValue;
using velmarond::FleetEntryRecord;
using velmarond::FleetSettings;

namespace {

// Checks how fleet entries are stored: first the settings text, which is written and parsed
// without a database, then whole entries on a fresh sample copy for each test. An entry is read
// into a record, changed and handed to SaveFleetEntry, which inserts or updates and returns the id
// of the row, or -1 when nothing was written. The tests then read single columns back by SQL
// instead of relying on the functions under test. Temporary triggers bring about extra rows and
// failing writes.
class FleetEntryRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_db.Open(testsupport::CopySampleDatabase(m_dir))); }

    QString Column(const char* column, int id)
    {
        // A column name cannot be bound as a parameter, so it is pasted in and must be a fixed
        // name. The id is bound.
        return FirstValue(m_db, QStringLiteral("SELECT %1 FROM fuhrpark WHERE id=?;").arg(QLatin1String(column)), {id});
    }
    int Entries() { return FirstValue(m_db, QStringLiteral("SELECT count(*) FROM fuhrpark;")).toInt(); }

    static FleetEntryRecord NewEntry()
    {
        // The id is left at its default, which makes SaveFleetEntry insert a row. A record that
        // was read before carries its id and is updated instead.
        FleetEntryRecord entry;
        entry.craneId = 2;
        entry.registration = QStringLiteral("x'); DROP TABLE kran; --");
        entry.settings = QStringLiteral("COLOR:1,2;MASS:3;OUTRIGGER:1,0.5;");
        return entry;
    }

    QTemporaryDir m_dir;
    testsupport::ScopedErrorLog m_log;
    cSqliteDB m_db;
};

QString Written(const FleetSettings& s)
{
    // A value the reader left unset is written as -1, so a lost colour or mass changes the text
    // and fails the comparison.
    return velmarond::FleetSettingsText(s.chassisColor.value_or(-1), s.superstructureColor.value_or(-1),
                                        s.mass.value_or(-1), s.footType.value_or(-1), s.footLength.value_or(-1),
                                        s.footWidth.value_or(-1));
}

TEST(FleetSettings, WrittenTextsReadBackToTheSameText)
{
    // Foot type 0 carries two measures and type 1 a single one. Numbers keep a point and no
    // padding, so 36 must not return as 36.0.
    for (const char* text : {"COLOR:12632256,8421504;MASS:36;OUTRIGGER:0,0.6,0.6;",
                             "COLOR:255,12632256;MASS:18.5;OUTRIGGER:1,0.8;", "COLOR:0,16777215;MASS:0.25;OUTRIGGER:1,1;"}) {
        EXPECT_EQ(Written(velmarond::ReadFleetSettings(QString::fromLatin1(text))), QString::fromLatin1(text)) << text;
    }
}

TEST(FleetSettings, ACircularFootWritesOnlyItsDiameter)
{
    // The width 0.6 is passed in but left out for type 1. For type 0 both measures are written,
    // even when they are 0.
    EXPECT_EQ(velmarond::FleetSettingsText(1, 2, 36.5, 1, 0.75, 0.6), QStringLiteral("COLOR:1,2;MASS:36.5;OUTRIGGER:1,0.75;"));
    EXPECT_EQ(velmarond::FleetSettingsText(1, 2, 0, 0, 0, 0), QStringLiteral("COLOR:1,2;MASS:0;OUTRIGGER:0,0,0;"));
}

TEST(FleetSettings, MissingRecordsAndValuesStayUnsetOtherKeysAreSkipped)
{
    const FleetSettings noMass = velmarond::ReadFleetSettings(QStringLiteral("NOTE:5;COLOR:7;OUTRIGGER:2,0.9;"));
    EXPECT_EQ(noMass.chassisColor, 7);
    EXPECT_FALSE(noMass.superstructureColor);
    // Tests whether a value is present, not how large it is: a stored mass of 0 would count as
    // set.
    EXPECT_FALSE(noMass.mass);
    EXPECT_EQ(noMass.footType, 1);  // any type but "0" is circular
    EXPECT_EQ(noMass.footLength, 0.9);
    EXPECT_FALSE(noMass.footWidth);

    // Colours lose their fraction, so 255.9 reads as 255. A mass without digits stays unset,
    // unlike the colour "red", and empty records are passed over.
    const FleetSettings odd = velmarond::ReadFleetSettings(QStringLiteral("COLOR:red,255.9;MASS:;;"));
    EXPECT_EQ(odd.chassisColor, 0);  // a colour that is no number reads as 0
    EXPECT_EQ(odd.superstructureColor, 255);
    EXPECT_FALSE(odd.mass);
    EXPECT_FALSE(odd.footType);

    const FleetSettings empty = velmarond::ReadFleetSettings(QString());
    EXPECT_FALSE(empty.chassisColor || empty.mass || empty.footType || empty.footLength);
}

TEST_F(FleetEntryRecordTest, AnEntryOfTheSampleIsReadWhole)
{
    const auto entry = velmarond::ReadFleetEntry(m_db, 1);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->craneId, 1);
    EXPECT_EQ(entry->vehicleNumber, QStringLiteral("F-01"));
    EXPECT_EQ(entry->registration, QStringLiteral("QX 123"));
    EXPECT_EQ(entry->vintage, QStringLiteral("2019"));
    EXPECT_EQ(entry->serialNumber, QStringLiteral("QT60-0001"));
    EXPECT_EQ(entry->chassisNumber, QStringLiteral("CH-7788"));
    EXPECT_EQ(entry->settings, QStringLiteral("COLOR:65535,12632256;MASS:36;OUTRIGGER:0,0.6,0.6;"));
    EXPECT_EQ(entry->folderId, 2);
    // An unknown id gives an empty optional, so test the result before using it.
    EXPECT_FALSE(velmarond::ReadFleetEntry(m_db, 99));
}

TEST_F(FleetEntryRecordTest, ANewEntryGetsTheIdOfTheRowItWrote)
{
    // A trigger writes a second row with a higher id: the highest id is not
    // the new entry's.
    ASSERT_TRUE(m_db.Exec(QStringLiteral(
        "CREATE TEMP TRIGGER shadow AFTER INSERT ON fuhrpark WHEN NEW.id < 500 BEGIN"
        " INSERT INTO fuhrpark(id, idkran) VALUES (NEW.id + 500, 4); END;")));
    // If the new row gets id 3, the trigger adds 503. Asking for the highest id would then return
    // the wrong row, whose crane is 4 instead of 2.
    const int id = velmarond::SaveFleetEntry(m_db, NewEntry());
    ASSERT_NE(id, -1);
    EXPECT_EQ(Column("idkran", id), QStringLiteral("2"));
    EXPECT_EQ(Column("kennzeichen", id), QStringLiteral("x'); DROP TABLE kran; --"));
    EXPECT_EQ(Column("sonstiges", id), QStringLiteral("COLOR:1,2;MASS:3;OUTRIGGER:1,0.5;"));
    // NewEntry names no folder, and the default places the entry at the top level.
    EXPECT_EQ(Column("idfleettree", id), QStringLiteral("-1"));
    EXPECT_EQ(Column("memo", id), QString());
    EXPECT_EQ(Column("idkran", id + 500), QStringLiteral("4"));
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT count(*) FROM kran;")), QStringLiteral("4"));
}

TEST_F(FleetEntryRecordTest, AFailedWriteGivesNoIdAndLeavesTheTable)
{
    ASSERT_TRUE(m_db.Exec(QStringLiteral(
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON fuhrpark BEGIN SELECT RAISE(ABORT, 'refused'); END;"
        "CREATE TEMP TRIGGER keep BEFORE UPDATE ON fuhrpark BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    EXPECT_EQ(velmarond::SaveFleetEntry(m_db, NewEntry()), -1);
    // Entry 2 is part of the sample, so the optional can be used directly. Its id sends the save
    // down the update path, which the second trigger refuses.
    FleetEntryRecord existing = *velmarond::ReadFleetEntry(m_db, 2);
    existing.registration = QStringLiteral("changed");
    EXPECT_EQ(velmarond::SaveFleetEntry(m_db, existing), -1);
    EXPECT_EQ(Entries(), 2);
    // The changed registration lives only in the record, and the row keeps its old one.
    EXPECT_EQ(Column("kennzeichen", 2), QStringLiteral("QX 456"));
    EXPECT_FALSE(m_log.Lines().isEmpty());
}

TEST_F(FleetEntryRecordTest, AnExistingEntryIsUpdatedInPlace)
{
    FleetEntryRecord entry = *velmarond::ReadFleetEntry(m_db, 2);
    entry.registration = QStringLiteral("QX 789");
    entry.folderId = -1;
    entry.settings = QStringLiteral("COLOR:3,4;MASS:20;OUTRIGGER:0,1,2;");
    // An update returns the id of the entry itself, so a caller can treat both ways of saving
    // alike.
    EXPECT_EQ(velmarond::SaveFleetEntry(m_db, entry), 2);
    EXPECT_EQ(Column("kennzeichen", 2), QStringLiteral("QX 789"));
    EXPECT_EQ(Column("idfleettree", 2), QStringLiteral("-1"));
    EXPECT_EQ(Column("sonstiges", 2), QStringLiteral("COLOR:3,4;MASS:20;OUTRIGGER:0,1,2;"));
    EXPECT_EQ(Entries(), 2);

    entry.id = 99;  // gone meanwhile: nothing is written, no row appears
    // In SQL an update that matches no row is no error. The -1 therefore has to come from noticing
    // that no row was changed.
    EXPECT_EQ(velmarond::SaveFleetEntry(m_db, entry), -1);
    EXPECT_EQ(Entries(), 2);
}

TEST_F(FleetEntryRecordTest, EntriesMoveIntoFoldersThatAreThere)
{
    // The top level has no row in fleettree, so -1 must be accepted without looking for a folder.
    EXPECT_TRUE(velmarond::MoveFleetEntry(m_db, 1, -1));
    EXPECT_EQ(Column("idfleettree", 1), QStringLiteral("-1"));
    EXPECT_TRUE(velmarond::MoveFleetEntry(m_db, 1, 1));
    EXPECT_EQ(Column("idfleettree", 1), QStringLiteral("1"));
    EXPECT_FALSE(velmarond::MoveFleetEntry(m_db, 1, 77));  // no such folder: the entry stays visible
    EXPECT_EQ(Column("idfleettree", 1), QStringLiteral("1"));
    // Here the folder exists but the entry does not, and a move that changes no row must not count
    // as done.
    EXPECT_FALSE(velmarond::MoveFleetEntry(m_db, 99, 1));
}

TEST_F(FleetEntryRecordTest, RemovingAnEntryKeepsItsCraneModel)
{
    EXPECT_TRUE(velmarond::DeleteFleetEntry(m_db, 1));
    EXPECT_FALSE(velmarond::ReadFleetEntry(m_db, 1));
    // Entry 1 refers to crane 1. The model is shared data and must outlive the entry.
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT count(*) FROM kran WHERE id=1;")), QStringLiteral("1"));
}

} // namespace
