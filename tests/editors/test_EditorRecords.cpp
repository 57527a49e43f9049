// The rows the crane database editors' dialogs write over a copy of the
// sample crane database: hook blocks, new crane records, manufacturers,
// and the outrigger base value list.
#include <gtest/gtest.h>

#include "core/cPropertyList.h"
#include "db/CraneQueries.h"
#include "editors/HookRecord.h"
#include "editors/ManufacturerRecords.h"
#include "editors/NewCraneRecord.h"
#include "editors/OutriggerBaseValues.h"
#include "language/cLanguage.h"
#include "support/DatabaseTestSupport.h"

namespace {

using testsupport::FirstValue;
using testsupport::ScopedDecimalSeparator;
using velmarond::HookFields;

class EditorRecordsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir))); }

    QString Value(const QString& sql, const cSqliteDB::Values& values = {})
    {
        return FirstValue(db, sql, values);
    }
    // A hook row's five values and its other text, as the database holds them.
    QStringList HookRow(qint64 id)
    {
        // The columns are named rather than taken with *, so the expected lists in the tests
        // follow this order whatever the table's own order is.
        const sqlite_result rows = db.Query(
            QStringLiteral("SELECT idkran, geschirr, seilstraenge, traglast, gewicht, hoehe,"
                           " sonstiges FROM kranhaken WHERE id=?;"),
            {id});
        // An empty list stands for a missing row, which keeps front() below from being called on
        // an empty result.
        if (rows.empty())
            return {};
        QStringList values;
        for (const char* column : {"idkran", "geschirr", "seilstraenge", "traglast", "gewicht", "hoehe", "sonstiges"})
            values << rows.front().value(QString::fromLatin1(column));
        return values;
    }

    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
    cPropertyList config;
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
};

TEST_F(EditorRecordsTest, AHookConfirmedWithEveryEditEmptyIsStoredAsZeros)
{
    const HookFields confirmed = velmarond::ConfirmedHookFields({});
    // The stored form always has a decimal point, and the fourth field, the weight, has three
    // decimals where the others have two. An empty title counts as a number as well and becomes
    // "0.00".
    EXPECT_EQ(velmarond::StoredHookFields(confirmed),
              (HookFields{"0.00", "0.00", "0.00", "0.000", "0.00"}));
    // An id of -1 asks for a new row; the 2 after it is the crane the hook belongs to.
    ASSERT_TRUE(velmarond::StoreHook(db, -1, 2, confirmed));
    // Has to be read right after the insert, because a further insert on this connection would
    // replace it.
    const qint64 id = db.LastInsertRowId();
    // The decimals don't survive in the database: "0.00" and "0.000" both read back as "0".
    EXPECT_EQ(HookRow(id), (QStringList{"2", "0", "0", "0", "0", "0", ""}));
}

TEST_F(EditorRecordsTest, HookNumbersAreReformattedAndATitleThatIsNoNumberIsKept)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const ScopedDecimalSeparator locale(separator);
        const QString comma = QString(separator);
        // One input covers each kind of field: a title that is text, a whole number, two values
        // with the user's separator, and an unreadable "x". Confirming pads 12,5 to 12,50 and the
        // weight 1,5 to 1,500, and turns "x" into zero.
        const HookFields confirmed = velmarond::ConfirmedHookFields({"Ball 20", "4", "12" + comma + "5", "1" + comma + "5", "x"});
        EXPECT_EQ(confirmed, (HookFields{"Ball 20", "4" + comma + "00", "12" + comma + "50", "1" + comma + "500",
                                         "0" + comma + "00"}));
        // Whichever separator the user has, the stored form uses the point, so "12,50" becomes
        // "12.50".
        EXPECT_EQ(velmarond::StoredHookFields(confirmed), (HookFields{"Ball 20", "4.00", "12.50", "1.500", "0.00"}));
        ASSERT_TRUE(velmarond::StoreHook(db, -1, 1, confirmed));
        HookFields shown;
        int craneId = 0;
        ASSERT_TRUE(velmarond::LoadHookFields(db, int(db.LastInsertRowId()), shown, craneId));
        EXPECT_EQ(craneId, 1);
        // Loading doesn't give back the confirmed text. Padding zeros are dropped, so 4,00 shows
        // as "4" and 1,500 as "1,5", but a zero height is still shown with two decimals.
        EXPECT_EQ(shown, (HookFields{"Ball 20", "4", "12" + comma + "5", "1" + comma + "5", "0" + comma + "00"}));
    }
}

TEST_F(EditorRecordsTest, UpdatingAHookKeepsItsOtherTextAndAMissingRowLoadsNothing)
{
    // The last value, 'imported', has no counterpart among the five hook fields, so an update that
    // wrote the whole row anew would lose it. NULL as the id lets SQLite assign one.
    ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO kranhaken VALUES (NULL, 3, 20, 2, 20, 0.3, 1.1, 'imported');")));
    const int id = int(db.LastInsertRowId());
    // With an existing id the row is updated in place instead of a new one being added.
    ASSERT_TRUE(velmarond::StoreHook(db, id, 3, velmarond::ConfirmedHookFields({"25", "3", "25", "0.4", "1.2"})));
    EXPECT_EQ(HookRow(id), (QStringList{"3", "25", "3", "25", "0.4", "1.2", "imported"}));
    // The outputs start with recognisable values so that the checks below can show that a failed
    // load writes to none of them.
    HookFields untouched{"a", "b", "c", "d", "e"};
    int craneId = 7;
    EXPECT_FALSE(velmarond::LoadHookFields(db, 9999, untouched, craneId));
    EXPECT_EQ(untouched.title, "a");
    EXPECT_EQ(craneId, 7);
}

TEST_F(EditorRecordsTest, ANewCraneWithNothingFilledNamesTheFourEntries)
{
    // A title made only of blanks counts as missing, just like an empty one.
    velmarond::NewCraneInput input{QString(), QStringLiteral("   "), QString(), QString()};
    qint64 id = -1;
    const QString before = Value(QStringLiteral("SELECT count(*) FROM kran;"));
    EXPECT_EQ(velmarond::StoreNewCrane(db, input, language, id), velmarond::NewCraneResult::MissingFields);
    EXPECT_EQ(velmarond::NewCraneMissingFields(input, language),
              (QStringList{language.GetText("word.manufacturer"), language.GetText("word.title"),
                           language.GetText("word.liftingcapacity"), language.GetText("word.maxboomlength")}));
    // The missing fields are detected before anything is written: the row count is the same and id
    // keeps its starting value.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM kran;")), before);
    EXPECT_EQ(id, -1);
}

TEST_F(EditorRecordsTest, ANewCraneRowHasItsStartingValues)
{
    // The maker is passed by name and looked up again when the crane is stored, so the name is
    // taken from the database instead of being written out here.
    const QString maker = GetManufacturerName(db, 1);
    // The blanks around the title are cut off before storing, and "-" as a boom length counts as
    // filled in but is read as zero.
    velmarond::NewCraneInput input{maker, QStringLiteral("  AT 50 "), QStringLiteral("50"), QStringLiteral("-")};
    qint64 id = -1;
    ASSERT_EQ(velmarond::StoreNewCrane(db, input, language, id), velmarond::NewCraneResult::Stored);
    // Storing rewrites the caller's input too: the capacity "50" comes back as "50.0" and the boom
    // length "-" as "0.0".
    EXPECT_EQ(input.capacity, "50.0");
    EXPECT_EQ(input.boomLength, "0.0");
    EXPECT_EQ(id, GetMaxCraneId(db));
    const sqlite_result rows = db.Query(QStringLiteral("SELECT * FROM kran WHERE id=?;"), {id});
    ASSERT_EQ(rows.size(), 1u);
    const sqlite_fields& row = rows.front();
    EXPECT_EQ(row.value(u"quelltyp"), "2");
    EXPECT_EQ(row.value(u"version"), "1");
    EXPECT_EQ(row.value(u"krantyp"), "0");
    EXPECT_EQ(row.value(u"abmessungen"), "AB:;");
    EXPECT_EQ(row.value(u"bezeichnung"), "AT 50");
    // Compared as a number, since the text the database gives back for 50 may or may not carry
    // decimals.
    EXPECT_EQ(row.value(u"tragfaehigkeit").toDouble(), 50.0);
    EXPECT_EQ(row.value(u"idhersteller"), "1");
    EXPECT_TRUE(row.value(u"seriennr").isEmpty());
    EXPECT_TRUE(row.value(u"sonstiges").isEmpty());
    // Both colours fit in 24 bits.
    for (const QString& colour : row.value(u"farben").split(QLatin1Char(';')))
        EXPECT_LE(colour.toLongLong(), 0xFFFFFF) << colour.toStdString();
    EXPECT_TRUE(row.value(u"uuid").startsWith(QLatin1Char('{')));
}

TEST_F(EditorRecordsTest, ANewCraneOfAVanishedMakerOrAFailedInsertIsNotReportedStored)
{
    // All four entries are filled, so the name that matches no maker is the one reason left for
    // the refusal.
    velmarond::NewCraneInput gone{QStringLiteral("Nobody"), QStringLiteral("X"), QStringLiteral("1"),
                                  QStringLiteral("1")};
    qint64 id = -1;
    EXPECT_EQ(velmarond::StoreNewCrane(db, gone, language, id), velmarond::NewCraneResult::UnknownManufacturer);
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON kran BEGIN"
                                       " SELECT RAISE(ABORT, 'refused'); END;")));
    velmarond::NewCraneInput input{GetManufacturerName(db, 1), QStringLiteral("X"), QStringLiteral("1"),
                                   QStringLiteral("1")};
    const int highest = GetMaxCraneId(db);
    EXPECT_EQ(velmarond::StoreNewCrane(db, input, language, id), velmarond::NewCraneResult::Refused);
    // Neither the unknown maker nor the refused insert has touched id, so a caller can rely on it
    // only after Stored.
    EXPECT_EQ(id, -1);
    EXPECT_EQ(GetMaxCraneId(db), highest);
}

TEST_F(EditorRecordsTest, ManufacturerNamesAreUniqueAndOnlyUnusedOnesAreDeleted)
{
    const QString first = GetManufacturerName(db, 1);
    // The name goes in by reference and is trimmed in place. That happens even when the answer is
    // Exists, as the comparison with first below shows.
    QString name = QStringLiteral("  ") + first + QStringLiteral(" ");
    EXPECT_EQ(velmarond::SaveManufacturer(db, name, -1), velmarond::ManufacturerSave::Exists);
    EXPECT_EQ(name, first);
    // Saving a maker under its own id with its own name is no duplicate; the row being edited is
    // left out of the search for equal names.
    EXPECT_EQ(velmarond::SaveManufacturer(db, name, 1), velmarond::ManufacturerSave::Saved);
    QString blank = QStringLiteral("   ");
    EXPECT_EQ(velmarond::SaveManufacturer(db, blank, -1), velmarond::ManufacturerSave::Empty);
    // The apostrophe would end a quoted SQL string early, so this name only gets through if it is
    // bound or escaped.
    QString other = QStringLiteral("O'Neill Hebetechnik");
    ASSERT_EQ(velmarond::SaveManufacturer(db, other, -1), velmarond::ManufacturerSave::Saved);
    const int newId = GetManufacturerId(db, other);
    // The uniqueness rule holds for renaming as well: maker 1 can't take the name that another row
    // already has.
    EXPECT_EQ(velmarond::SaveManufacturer(db, other, 1), velmarond::ManufacturerSave::Exists);
    EXPECT_TRUE(velmarond::ManufacturerInUse(db, 1));
    EXPECT_FALSE(velmarond::ManufacturerInUse(db, newId));
    // Only the row of both the id and the name goes.
    EXPECT_TRUE(velmarond::DeleteManufacturer(db, newId, first));
    EXPECT_EQ(GetManufacturerId(db, other), newId);
    EXPECT_TRUE(velmarond::DeleteManufacturer(db, newId, other));
    EXPECT_EQ(GetManufacturerId(db, other), -1);
    EXPECT_EQ(GetManufacturerName(db, 1), first);
}

TEST(OutriggerBaseValues, ValuesAreAddedOnceInTwoDecimalsAndRemovedByText)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const ScopedDecimalSeparator locale(separator);
        // The expected entry has two decimals, so the typed "5,6" has to be listed as "5,60".
        const QString value = QStringLiteral("5") + separator + QStringLiteral("60");
        QStringList lines{QStringLiteral("3.50")};
        // The key filter has made either separator the user's.
        for (int i = 0; i < 2; ++i) {
            // Built anew in each round, as the call takes it by reference. The first round adds
            // 5,60; in the second the same input is formatted to 5,60 again, found in the list and
            // reported as Exists.
            QString text = QStringLiteral("5") + separator + QStringLiteral("6");
            const auto expected = i == 0 ? velmarond::BaseValueAdd::Added : velmarond::BaseValueAdd::Exists;
            EXPECT_EQ(velmarond::AddOutriggerBaseValue(lines, text), expected);
            EXPECT_EQ(lines.last(), value);
        }
        EXPECT_EQ(lines.size(), 2);
        QString empty;
        EXPECT_EQ(velmarond::AddOutriggerBaseValue(lines, empty), velmarond::BaseValueAdd::Empty);
        QString absent = QStringLiteral("9");
        // A value that isn't in the list leaves the list alone, but the text is cleared all the
        // same.
        velmarond::RemoveOutriggerBaseValue(lines, absent);
        EXPECT_TRUE(absent.isEmpty());
        EXPECT_EQ(lines.size(), 2);
        QString present = value;
        // Passed exactly as it stands in the list, with both decimals, because entries are matched
        // as text.
        velmarond::RemoveOutriggerBaseValue(lines, present);
        EXPECT_EQ(lines, QStringList{QStringLiteral("3.50")});
    }
}

} // namespace
