// The superstructure's records as the crane record editor writes them from
// its page, and read back by the crane.
#include <gtest/gtest.h>

#include "CraneTestSupport.h"
#include "support/TestSupport.h"

#include "crane/core/CraneRecord.h"
#include "crane/core/cKran.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/superstructure/cKranSuperstructureBase.h"
#include "crane/superstructure/cKranSuperstructureCab.h"
#include "crane/superstructure/cKranSuperstructureSuspension.h"

namespace {

using testsupport::ScopedDecimalSeparator;

// The tests play the editor page through one set of form fields: texts keyed by edit name and
// indices keyed by combo name. The writer takes the body and its parts from the form, but the
// counterweights from the superstructure's own list. The form keeps its entries within a test, so
// a later step changes only the fields it names.
class SuperstructureEditorRecords : public ::testing::Test
{
protected:
    void Fill(std::initializer_list<std::pair<const char*, const char*>> texts)
    {
        for (const auto& [name, text] : texts)
            form.texts.insert(QString::fromLatin1(name), QString::fromLatin1(text));
    }
    // An index of -1 stands for a combo with nothing chosen.
    void Choose(const char* combo, int index) { form.indices.insert(QString::fromLatin1(combo), index); }

    // Counterweights have no fields on the form, so the record is parsed here and appended to the
    // list directly, without a reading by the crane.
    void AddCounterweight(const char* record)
    {
        cKranSuperstructureCounterweight counterweight(crane.GetProperties());
        const QStringList items = velmarond::SplitRecord(QString::fromLatin1(record));
        counterweight.getFromDBFields(&items);
        superstructure->Counterweights.push_back(counterweight);
    }

    // Both lengths are free because the writer puts the smaller one first, whichever edit holds
    // it: front 6 and back 4 give "4,6", front 4.5 and back 5 give "4.5,5".
    void FillStripBody(const char* front, const char* back)
    {
        Choose("cboSuperstructureType", 1);
        Fill({{"edt1SuperstructureLengthFront", front}, {"edt1SuperstructureLengthBack", back},
              {"edt1SuperstructureHeight", "3"}, {"edt1SuperstructureCapDriverWidth", "1"},
              {"edt1SuperstructureLeftToRotationCenter", "2"}, {"edt1SuperstructureWidth", "2.5"},
              {"edt1RotationRadius", "3.1"}});
    }

    // The order of these members matters: the crane is built from the default options, and the
    // superstructure pointer is taken from the finished crane.
    cranetest::DefaultOptions defaults;
    cKran crane{nullptr, defaults.options};
    cKranSuperstructure* superstructure = crane.GetSuperstructure();
    cranetest::FormFields form;
};

TEST_F(SuperstructureEditorRecords, BodyRecords)
{
    bool ok = false;
    FillStripBody("6", "4");
    EXPECT_EQ(superstructure->WriteDBFields(&form, &ok), QStringLiteral("OW:1,4,6,3,1,2,2.5,3.1;"));
    EXPECT_TRUE(ok);
    {
        // With a decimal comma on display "4,5" is a number, but the record needs "4.5" because a
        // comma parts its items. The block ends the override before the later cases.
        ScopedDecimalSeparator comma(QLatin1Char(','));
        FillStripBody("4,5", "5");
        EXPECT_EQ(superstructure->WriteDBFields(&form), QStringLiteral("OW:1,4.5,5,3,1,2,2.5,3.1;"));
    }
    Choose("cboSuperstructureType", 2);
    // The depth "abc" goes into the record unchanged: the writer does not insist on a number.
    Fill({{"edt2SuperstructureLength", "6"}, {"edt2SuperstructureHeight", "3"},
          {"edt2SuperstructureDepth", "abc"}, {"edt2SuperstructureLeftToRotationCenter", "1.5"},
          {"edt2RotationRadius", "4"}});
    EXPECT_EQ(superstructure->WriteDBFields(&form), QStringLiteral("OW:2,6,3,abc,1.5,4;"));
    // The edits of both other types are still filled, yet type 0 writes its type alone.
    Choose("cboSuperstructureType", 0);
    EXPECT_EQ(superstructure->WriteDBFields(&form), QStringLiteral("OW:0;"));

    // No type chosen: no record, so the crane reads the type as unread.
    Choose("cboSuperstructureType", -1);
    // An empty text with ok true means there is nothing to write; a refused edit gives the same
    // empty text with ok false.
    EXPECT_EQ(superstructure->WriteDBFields(&form, &ok), QString());
    EXPECT_TRUE(ok);
    crane.SetDBDimensions(superstructure->WriteDBFields(&form));
    crane.getFromDBFieldsVars();
    EXPECT_EQ(superstructure->GetType(), -1);
}

TEST_F(SuperstructureEditorRecords, ASuperstructureBuiltFromPartsRoundTrips)
{
    Choose("cboSuperstructureType", 3);
    Choose("cboBuildingSetBaseStyle", 0);
    Choose("cboBuildingSetCabStyle", 1);
    Choose("cboSuspensionStyle", 0);
    Fill({{"edtSuperstructureBaseHeight", "0.6"}, {"edtCabPositionX", "0.5"}, {"edtCabPositionY", "1.2"},
          {"edtCabWidth", "2"}, {"edtCab1Length1", "2.5"}, {"edtCab1Length2", "0.8"}, {"edtCab1Height1", "2.1"},
          {"edtCab1Height2", "0.6"}, {"edtBasePositionX", "2.5"}, {"edtBasePositionY", "1.2"},
          {"edtBase2Width", "2.4"}, {"edtBase2Length", "4"}, {"edtBase2Height", "0.8"}, {"edtBase2Width2", "0.3"},
          {"edtBase2Length2", "0.6"}, {"edtSuspensionPositionX", "1.5"}, {"edtSuspensionPositionY", "0.6"},
          {"edtSuspensionWidth", "1.2"}});
    // Each length and height gets its own value, so an exchange of two fields would show in the
    // record.
    for (int i = 1; i <= 7; ++i)
        form.texts.insert(QStringLiteral("edtSuspension2Length%1").arg(i), QString::number(i));
    for (int i = 1; i <= 5; ++i)
        form.texts.insert(QStringLiteral("edtSuspension2Height%1").arg(i), QStringLiteral("0.%1").arg(i));
    // The first counterweight comes back with its numbers reformatted, such as 4.5 as "4.50". The
    // second has a style the crane does not know and must come back as it was read.
    AddCounterweight("OWCounterweight:4,,10,4.5,1.2,1,0.3,0,0,0,2.4,0.8");
    AddCounterweight("OWCounterweight:8,,1,2");
    const QString counterweights =
        QStringLiteral("OWCounterweight:4,,10.00,4.50,1.20,1.00,0.30,0,0.00,0.00,2.40,0.80;OWCounterweight:8,,1,2;");
    // Base and suspension are of style 0, so only their type is written although their edits are
    // filled.
    EXPECT_EQ(superstructure->WriteDBFields(&form),
              QStringLiteral("OW:3,0.6;OWBase:0;OWCab:1,,0.5,1.2,2,2.5,0.8,2.1,0.6;OWSuspension:0;")
                  + counterweights);

    // The choices change over the same edits: the base and suspension values now appear, and a cab
    // style of -1 drops the cab record altogether.
    Choose("cboBuildingSetBaseStyle", 2);
    Choose("cboBuildingSetCabStyle", -1);
    Choose("cboSuspensionStyle", 2);
    const QString text = superstructure->WriteDBFields(&form);
    EXPECT_EQ(text, QStringLiteral("OW:3,0.6;OWBase:2,,2.5,1.2,2.4,4,0.8,0.3,0.6;"
                                   "OWSuspension:2,,1.5,0.6,1.2,1,2,3,4,5,6,7,0.1,0.2,0.3,0.4,0.5;")
                        + counterweights);

    // The reading must fill the parts from the text, since writing alone took them from the form.
    // Without a cab record the cab has type 0.
    crane.SetDBDimensions(text);
    crane.getFromDBFieldsVars();
    EXPECT_EQ(superstructure->GetBaseHeight(), 0.6);
    EXPECT_EQ(superstructure->GetBase()->GetLength2(), 0.6);
    EXPECT_EQ(superstructure->GetCab()->GetType(), 0);
    EXPECT_EQ(superstructure->GetSuspension()->GetLength7(), 7.0);
    EXPECT_EQ(superstructure->GetSuspension()->GetHeight5(), 0.5);
    ASSERT_EQ(superstructure->Counterweights.size(), 2u);
    // The form has not changed, so this second writing tests the counterweights, which now come
    // from the list the crane has rebuilt.
    EXPECT_EQ(superstructure->WriteDBFields(&form), text) << "the unknown style survives the reading";
}

TEST_F(SuperstructureEditorRecords, AnEditHoldingASeparatorWritesNothing)
{
    // Starting from true shows that the call itself sets the flag to false.
    bool ok = true;
    // A semicolon ends a record, so "4;5" would cut this one in two.
    FillStripBody("4;5", "6");
    EXPECT_EQ(superstructure->WriteDBFields(&form, &ok), QString());
    EXPECT_FALSE(ok);
    FillStripBody("4,5", "6");  // "." is the display separator here
    EXPECT_EQ(superstructure->WriteDBFields(&form, &ok), QString());
    EXPECT_FALSE(ok);

    // The values are valid again and both forms hold the same fields, so the refusal below can
    // come only from the dialog's role.
    FillStripBody("4", "6");
    cranetest::FormFields dialog(velmarond::IFormFields::Role::Other);
    dialog.texts = form.texts;
    dialog.indices = form.indices;
    EXPECT_EQ(superstructure->WriteDBFields(&dialog, &ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(superstructure->WriteDBFields(nullptr, &ok), QString());
    EXPECT_FALSE(ok);
}

} // namespace
