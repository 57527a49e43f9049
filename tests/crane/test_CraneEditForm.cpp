// The crane record between crane, crane record editor and the "kran" row:
// filling the editor, reading it back unedited or edited, and saving.
#include "ChartTestSupport.h"

#include "db/CraneQueries.h"
#include "language/cLanguage.h"
#include "support/TestSupport.h"

#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"

namespace {

using testsupport::ScopedDecimalSeparator;

// The editor as the window would keep it: the chassis type handler turns
// the running-gear page as the window's own handler does.
class EditorFields : public cranetest::FormFields
{
public:
    void RunChangeHandler(const QString& name) override
    {
        // The base handler still runs for every name; the page switch is only added to it.
        cranetest::FormFields::RunChangeHandler(name);
        if (name == QLatin1String("cboChassisType")) {
            // Types 3 and 4 turn to page 1 and the others to page 0. A form with no chassis type
            // chosen reads as -1 and so also gives page 0.
            const int type = indices.value(name, -1);
            indices[QStringLiteral("nbWheel")] = type == 3 || type == 4 ? 1 : 0;
        }
    }
};

// Only keys that begin with one of these enter the comparison. The dot belongs to the prefix, so a
// key that merely starts with the same word does not match.
const char* const kPartPrefixes[] = {"Chassis.", "Superstructure.", "Outriggerbase.", "WheelChain.", "Boom."};

// The parts' keys with their texts, and the record lists, which hold no keys.
std::string PartState(cKran& crane)
{
    // Everything is gathered as one line per entry and returned as a std::string, which the test
    // framework prints readably when two states differ.
    QStringList state;
    const cPropertyList& list = *crane.GetProperties();
    for (const QString& key : list.Keys()) {
        for (const char* prefix : kPartPrefixes) {
            if (key.startsWith(QLatin1String(prefix)))
                state << key + QLatin1Char('=') + list.GetString(key);
        }
    }
    for (const cKranSuperstructureCounterweight& counterweight : crane.GetSuperstructure()->Counterweights)
        state << counterweight.WriteDBFields();
    for (const cOutrigger& outrigger : crane.GetOutriggerbase()->Outriggers)
        state << outrigger.GetDBText();
    // The outrigger base and the colours are added in the form the crane writes for the database,
    // so a change in that text shows up too.
    state << crane.GetDBOutriggerbase() << crane.GetDBColors();
    return state.join(QLatin1Char('\n')).toStdString();
}

class CraneEditForm : public cranetest::SampleCraneTest
{
protected:
    // The base class has to be set up first, because ResetForm queries the database.
    void SetUp() override
    {
        cranetest::SampleCraneTest::SetUp();
        ResetForm();
    }

    // A fresh editor whose manufacturer choice offers the database's names.
    void ResetForm()
    {
        // Replacing the whole form drops texts, choices and the handler log together, so nothing
        // from an earlier crane can be read back into the next one.
        form = EditorFields();
        // The order by id fixes each name's position in the list, and the tests check the chosen
        // index.
        for (const sqlite_fields& row : db.Query(QStringLiteral("SELECT name FROM hersteller ORDER BY id;")))
            form.items[QStringLiteral("cboManufacturer")] << row.value(u"name");
    }

    // Loads the crane, fills the editor and reads it straight back.
    void RoundTrip(int id)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on after it.
        ASSERT_TRUE(crane.LoadFromDB(db, id));
        crane.ToEditForm(&form, language);
        crane.FromEditForm(&form, db);
    }

    // Declared before language, which is given its address: members are built in this order and
    // destroyed in reverse, so config outlives language.
    cPropertyList config;
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    EditorFields form;
};

TEST_F(CraneEditForm, EachSampleCraneReadsBackUneditedWithTheSameParts)
{
    // The editor's texts follow the separator, so filling and reading back must agree under both
    // signs.
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        ScopedDecimalSeparator scoped(separator);
        for (int id = 1; id <= 4; ++id) {
            SCOPED_TRACE(QStringLiteral("crane %1 under '%2'").arg(id).arg(separator).toStdString());
            ASSERT_TRUE(crane.LoadFromDB(db, id));
            // Taken before the round trip, which loads the crane again and then overwrites it from
            // the editor. Any value lost or reformatted on the way makes the two states differ.
            const std::string loaded = PartState(crane);
            const QString manufacturer = crane.GetManufacturer();
            ResetForm();
            RoundTrip(id);
            EXPECT_EQ(PartState(crane), loaded);
            EXPECT_EQ(crane.GetManufacturer(), manufacturer);
            // A second pass writes the very same record.
            const QString dimensions = crane.GetDBDimensions();
            crane.ToEditForm(&form, language);
            crane.FromEditForm(&form, db);
            EXPECT_EQ(crane.GetDBDimensions(), dimensions);
        }
    }
}

TEST_F(CraneEditForm, TheEditorShowsTheMasterDataAndRunsTheTypeHandlers)
{
    ASSERT_TRUE(crane.LoadFromDB(db, 2));
    crane.ToEditForm(&form, language);
    EXPECT_EQ(form.texts.value("lblKranID"), "2");
    EXPECT_EQ(form.texts.value("edtUUID"), "{00000000-0000-4000-8000-0000000000B2}");
    EXPECT_EQ(form.indices.value("cboManufacturer"), 1);
    EXPECT_EQ(form.indices.value("cboSourceType"), 1);
    EXPECT_EQ(form.indices.value("cboCraneType"), 1);
    EXPECT_EQ(form.texts.value("edtHeightBoomSlewingPoint"), "3.50");
    EXPECT_EQ(form.texts.value("edtRotationCenterFromBack"), "3.40");
    EXPECT_EQ(form.texts.value("edtOutriggerBase"), "");
    // The last cell holds words of the language passed to ToEditForm, English in this fixture.
    EXPECT_EQ(form.rows.value("lvCounterweight"),
              QList<QStringList>({{"0", "60.0", "No"}, {"1", "90.0", "Yes"}}));
    // Only the first four handlers and their order are fixed here; others may run after them.
    EXPECT_EQ(form.handlers.mid(0, 4),
              QStringList({"cboCraneType", "cboChassisType", "cboSuperstructureType", "cboBuildingSetBaseStyle"}));
    // The manufacturer choice is made without its handler.
    EXPECT_FALSE(form.handlers.contains("cboManufacturer"));
}

TEST_F(CraneEditForm, AManufacturerNotOfferedLeavesTheChoiceEmpty)
{
    // With a single name on offer, crane 2's manufacturer has no match and the index must be -1.
    // The same form then takes crane 1, which has to replace that -1 by 0.
    form.items[QStringLiteral("cboManufacturer")] = QStringList{"quarnel"};
    ASSERT_TRUE(crane.LoadFromDB(db, 2));
    crane.ToEditForm(&form, language);
    EXPECT_EQ(form.indices.value("cboManufacturer"), -1);
    ASSERT_TRUE(crane.LoadFromDB(db, 1));
    crane.ToEditForm(&form, language);
    EXPECT_EQ(form.indices.value("cboManufacturer"), 0);  // the search ignores case
}

TEST_F(CraneEditForm, UnderADecimalCommaTheEditsBecomeTheStoredSections)
{
    ScopedDecimalSeparator comma(QLatin1Char(','));
    // The first two fields are typed into the editor; head and tail are the start and end expected
    // of the stored dimensions text.
    struct Case
    {
        // In the editor the semicolon parts the lengths and the comma is the decimal sign, so
        // "6,5;5,2" means 6.5 and 5.2. The record stores them the other way round, as
        // "AB:6.5,5.2;".
        const char* outriggerBase;
        const char* rotationCenter;
        const char* head;
        const char* tail;
    };
    const Case cases[] = {
        {"6,5;5,2", "3,2", "MN:3.2,", "AB:6.5,5.2;"},
        {"", "", "MN:,,;", "AB:;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outriggerBase);
        // Loading and filling again for each case removes the edits of the one before.
        ASSERT_TRUE(crane.LoadFromDB(db, 1));
        crane.ToEditForm(&form, language);
        form.texts["edtOutriggerBase"] = QString::fromUtf8(c.outriggerBase);
        form.texts["edtRotationCenterFromBack"] = QString::fromUtf8(c.rotationCenter);
        // The empty case blanks the two neighbouring texts as well, so the whole section is
        // expected as "MN:,,;". In the other case they keep the crane's own values, and head stops
        // after the first one.
        if (!*c.rotationCenter) {
            form.texts["edtHeightBoomSlewingPoint"].clear();
            form.texts["edtRotationCenterToBoomSlewingPoint"].clear();
        }
        crane.FromEditForm(&form, db);
        EXPECT_TRUE(crane.GetDBDimensions().startsWith(QLatin1String(c.head))) << crane.GetDBDimensions().toStdString();
        EXPECT_TRUE(crane.GetDBDimensions().endsWith(QLatin1String(c.tail))) << crane.GetDBDimensions().toStdString();
        // This text keeps the typed form, decimal commas included, unlike the dimensions.
        EXPECT_EQ(crane.GetDBOutriggerbase(), QString::fromUtf8(c.outriggerBase));
    }
}

TEST_F(CraneEditForm, TheMasterKeysAreTakenAsTypedOrAsTheirDefaults)
{
    ScopedDecimalSeparator comma(QLatin1Char(','));
    ASSERT_TRUE(crane.LoadFromDB(db, 1));
    crane.ToEditForm(&form, language);
    // The name is typed, not chosen by index, and reading the form turns it into the
    // manufacturer's id, here 3.
    form.texts["cboManufacturer"] = "Ombrelo";
    // Text that is no number falls back to a default: "x" gives version -1, and "lang" below gives
    // a boom length of "0,00".
    form.texts["edtDataVersion"] = "x";
    form.texts["edtLoadCapacity"] = "12,5";
    form.texts["edtMaxMainBoomLength"] = "lang";
    form.texts["edtTitle"] = "O'Neil's crane";
    form.colors["pnlChassisColor"] = 255;
    form.colors["pnlSuperstructureColor"] = 65280;
    crane.FromEditForm(&form, db);
    EXPECT_EQ(crane.GetManufacturerID(), 3);
    EXPECT_EQ(crane.GetVersion(), -1);
    // The capacity is brought to three decimals under the current separator, so "12,5" becomes
    // "12,500".
    EXPECT_EQ(crane.GetCraneMaxCapacity(), "12,500");
    EXPECT_EQ(crane.GetCraneMaxMainBoomLength(), "0,00");
    EXPECT_EQ(crane.GetCraneTitle(), "O'Neil's crane");
    EXPECT_EQ(crane.GetDBColors(), "255;65280");
    EXPECT_EQ(crane.GetChassis()->GetColorFill(), 255);
}

TEST_F(CraneEditForm, AnotherFormChangesNeitherCraneNorForm)
{
    ASSERT_TRUE(crane.LoadFromDB(db, 1));
    // The role alone makes this form a foreign one. Its fields are empty, so reading it by mistake
    // would change the dimensions compared below.
    cranetest::FormFields other(velmarond::IFormFields::Role::LatticeDialog);
    crane.ToEditForm(&other, language);
    EXPECT_TRUE(other.texts.isEmpty());
    const QString dimensions = crane.GetDBDimensions();
    crane.FromEditForm(&other, db);
    EXPECT_EQ(crane.GetDBDimensions(), dimensions);
}

TEST_F(CraneEditForm, APartTextThatWouldBreakTheRecordCostsOnlyThatPart)
{
    ASSERT_TRUE(crane.LoadFromDB(db, 1));
    crane.ToEditForm(&form, language);
    // The semicolon ends a section in the stored dimensions, so a chassis text containing one
    // cannot be written. The UW section is left out and the chassis type becomes -1, while the OW
    // section and the title are still taken.
    form.texts["edt0ChassisLength"] = "12;5";
    form.texts["edtTitle"] = "Edited";
    crane.FromEditForm(&form, db);
    EXPECT_FALSE(crane.GetDBDimensions().contains(QLatin1String("UW:")));
    EXPECT_TRUE(crane.GetDBDimensions().contains(QLatin1String("OW:1,")));
    EXPECT_EQ(crane.GetCraneTitle(), "Edited");
    EXPECT_EQ(crane.GetChassis()->GetType(), -1);
}

TEST_F(CraneEditForm, SavingWritesTheMasterRowBoundAndKeepsItsOtherText)
{
    RoundTrip(3);
    // The apostrophe would end a quoted SQL literal; it arrives intact because the value is bound.
    form.texts["edtSerialNo"] = "OB'28";
    crane.FromEditForm(&form, db);
    // Starts with a text so that the check below proves a successful save clears it.
    QString missing = "unset";
    ASSERT_TRUE(crane.UpdateDB(db, &missing));
    EXPECT_TRUE(missing.isEmpty());
    const sqlite_result rows = db.Query(QStringLiteral("SELECT * FROM kran WHERE id=3;"));
    // An ASSERT, because front() on an empty result is undefined.
    ASSERT_EQ(rows.size(), 1u);
    const sqlite_fields& row = rows.front();
    EXPECT_EQ(row.value(u"seriennr"), "OB'28");
    EXPECT_EQ(row.value(u"idhersteller"), "3");
    EXPECT_EQ(row.value(u"abmessungen"), crane.GetDBDimensions());
    // The editor is filled and read without touching this column, and saving must leave its
    // semicolon and equals sign as they were.
    EXPECT_EQ(row.value(u"sonstiges"), "sample other text; with = signs");
    // Compared as a number, so the way the database writes 4 as text does not matter.
    EXPECT_DOUBLE_EQ(row.value(u"tragfaehigkeit").toDouble(), 4.0);
}

TEST_F(CraneEditForm, AManufacturerWithoutItsRowIsRefusedAndNothingIsWritten)
{
    RoundTrip(1);
    // No manufacturer has this name, so reading the form sets the id to -1 and the save below must
    // be refused.
    form.texts["cboManufacturer"] = "Nobody";
    form.texts["edtTitle"] = "Changed";
    crane.FromEditForm(&form, db);
    EXPECT_EQ(crane.GetManufacturerID(), -1);
    QString missing;
    EXPECT_FALSE(crane.UpdateDB(db, &missing));
    // What is lacking is reported as a key, not as a word to show.
    EXPECT_EQ(missing, "word.manufacturer");
    EXPECT_FALSE(language.GetText(QLatin1String(cKran::kSaveRefusalMessage)).isEmpty());
    const sqlite_result rows = db.Query(QStringLiteral("SELECT idhersteller, bezeichnung FROM kran WHERE id=1;"));
    // The title was edited as well; finding both old values shows that the refusal stops the whole
    // row, not just the manufacturer column.
    EXPECT_EQ(rows.front().value(u"idhersteller"), "1");
    EXPECT_EQ(rows.front().value(u"bezeichnung"), "QT 60-4");
    // Looks over the whole table, so a row written under another id would be found too.
    EXPECT_TRUE(db.Query(QStringLiteral("SELECT id FROM kran WHERE idhersteller=-1;")).empty());
}

} // namespace
