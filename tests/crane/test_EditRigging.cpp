// The load's EditRigging over a recording dialog: what goes into the dialog
// and in which order, what comes back after OK (rounded as shown, only the
// chosen type's dimensions), and that Cancel changes nothing.
#include <gtest/gtest.h>

#include "LoadTestSupport.h"
#include "support/TestSupport.h"

#include "crane/load/IRiggingDialog.h"

#include <QMap>
#include <QStringList>

#include <functional>

namespace {

using testsupport::ScopedDecimalSeparator;

// What the dialog saw and what the user does in it; it outlives the dialog,
// which the load destroys.
struct DialogRecord
{
    QMap<QString, QString> texts;
    // A name never set reads as -1, as in a combo box with nothing chosen.
    QMap<QString, int> indices;
    QStringList log;
    // Plays the user: it runs inside ShowModal, after the load has filled the fields and before it
    // reads them back. It may be left empty.
    std::function<void(DialogRecord&)> edit;
    bool accept = true;
};

// Holds no values of its own. Reads return what the load or the edit function last put into the
// record, so text typed in ShowModal is what the load finds after OK.
class RecordingDialog : public velmarond::IRiggingDialog
{
public:
    explicit RecordingDialog(DialogRecord& record) : r(record) {}
    QString FieldText(const QString& name) const override { return r.texts.value(name); }
    void SetFieldText(const QString& name, const QString& text) override
    {
        r.texts[name] = text;
        r.log << "text " + name;
    }
    int FieldItemIndex(const QString& name) const override { return r.indices.value(name, -1); }
    void SetFieldItemIndex(const QString& name, int index) override
    {
        r.indices[name] = index;
        r.log << "index " + name;
    }
    void LoadTypeChanged() override { r.log << "LoadTypeChanged"; }
    void RiggingTypeChanged() override { r.log << "RiggingTypeChanged"; }
    void HideValueEditor() override { r.log << "HideValueEditor"; }
    void CalculateRopes() override { r.log << "CalculateRopes"; }
    bool ShowModal() override
    {
        r.log << "ShowModal";
        if (r.edit)
            r.edit(r);
        return r.accept;
    }

private:
    DialogRecord& r;
};

class EditRigging : public ::testing::Test
{
protected:
    bool Run()
    {
        // Each run makes a new dialog over the same record, so texts, indices and log from an
        // earlier run remain unless a test clears them.
        return loaded.load.EditRigging([this] { return std::make_unique<RecordingDialog>(dialog); });
    }

    cranetest::LoadOnList loaded;
    DialogRecord dialog;
};

TEST_F(EditRigging, FillsTheDialogInOrderAndEachHandlerRunsOnce)
{
    loaded.SetBody(0, 6.0, 2.0, 1.0);
    loaded.load.SetWeight(12.5);
    loaded.load.SetCenterX(3.0);
    loaded.load.SetCenterZ(1.0);
    loaded.Rigging().SetType(3);
    loaded.Rigging().SetX1(1.5);
    for (const QChar separator : {QChar('.'), QChar(',')}) {
        ScopedDecimalSeparator scoped(separator);
        // The counts below are per run, so the entries of the first separator's pass have to go.
        dialog.log.clear();
        // Cancelling keeps the load as it was set up, so both passes show the same values.
        dialog.accept = false;
        Run();
        const QString sep(separator);
        // The weight shows without padding, 12.5, while lengths and positions keep at least two
        // decimals, as in 6.00 and 1.50.
        EXPECT_EQ(dialog.texts["edtLoadWeight"], "12" + sep + "5");
        EXPECT_EQ(dialog.texts["edtLoadLength"], "6" + sep + "00");
        EXPECT_EQ(dialog.texts["edtPosX"], "3" + sep + "00");
        EXPECT_EQ(dialog.texts["lbl3_x1"], "1" + sep + "50");
        EXPECT_EQ(dialog.indices["cboRiggingType"], 3);
        EXPECT_EQ(dialog.log.count("RiggingTypeChanged"), 1);
        EXPECT_EQ(dialog.log.count("LoadTypeChanged"), 1);
        // The load type reaction sees the sizes, the rigging reaction the
        // dimensions; the modal run comes last.
        EXPECT_LT(dialog.log.indexOf("text edtLoadHeight"), dialog.log.indexOf("LoadTypeChanged"));
        EXPECT_LT(dialog.log.indexOf("text lbl3_y"), dialog.log.indexOf("CalculateRopes"));
        EXPECT_LT(dialog.log.indexOf("CalculateRopes"), dialog.log.indexOf("RiggingTypeChanged"));
        EXPECT_EQ(dialog.log.last(), "ShowModal");
    }
    // Only the labels of type 3 are written.
    EXPECT_FALSE(dialog.texts.contains("lbl1_x1"));
    EXPECT_FALSE(dialog.texts.contains("lbl6_x1"));
}

TEST_F(EditRigging, UntouchedOkStoresTheShownRounding)
{
    // Fields show at most three decimals and OK reads them back, so even an untouched dialog
    // changes finer values: 2.00049 becomes 2, 4.12345 becomes 4.123 and 1.2346 becomes 1.235.
    loaded.load.SetWeight(2.00049);
    loaded.load.SetLength(4.12345);
    loaded.Rigging().SetType(1);
    loaded.Rigging().SetX1(1.2346);
    EXPECT_TRUE(Run());
    EXPECT_EQ(dialog.texts["lbl1_x1"], "1.235");
    EXPECT_DOUBLE_EQ(loaded.Rigging().GetX1(), 1.235);
    EXPECT_DOUBLE_EQ(loaded.load.GetWeight(), 2.0);
    EXPECT_DOUBLE_EQ(loaded.load.GetLength(), 4.123);
}

TEST_F(EditRigging, OkStoresTheChosenTypesDimensionsOnly)
{
    // Gives every dimension the same mark, 9, so that any one the dialog overwrites stands out
    // afterwards.
    for (const QString& name : {"X1", "X2", "X3", "X4", "Z1", "Z2", "Z3", "Z4", "Y1", "Y2", "L1", "L2"})
        loaded.Rigging().SetDimension(name, 9.0);
    ScopedDecimalSeparator comma(',');
    dialog.edit = [](DialogRecord& d) {
        // The type changes after the dialog was filled, so the load has to pick the labels by the
        // type chosen at OK, not by the one it started with.
        d.indices["cboRiggingType"] = 1;
        d.indices["cboLoadType"] = 2;
        for (const char* label : {"lbl1_x1", "lbl1_x2", "lbl1_z1", "lbl1_z2", "lbl1_y"})
            d.texts[label] = "2,5";
        // Belongs to type 6 and must be ignored, although it holds a valid number: L1 stays 9.
        d.texts["lbl6_l1"] = "7";
        d.texts["edtLoadWidth"] = "3,25";
        d.texts["edtPosZ"] = "x";
    };
    EXPECT_TRUE(Run());
    EXPECT_EQ(loaded.Rigging().GetType(), 1);
    EXPECT_EQ(loaded.load.GetType(), 2);
    // The label lbl1_y feeds Y1; the others carry the dimension's own name.
    for (const QString& name : {"X1", "X2", "Z1", "Z2", "Y1"})
        EXPECT_EQ(loaded.Rigging().GetDimension(name), 2.5) << name.toStdString();
    for (const QString& name : {"X3", "X4", "Z3", "Z4", "Y2", "L1", "L2"})
        EXPECT_EQ(loaded.Rigging().GetDimension(name), 9.0) << name.toStdString();
    EXPECT_EQ(loaded.load.GetWidth(), 3.25);
    // Text that is no number reads as 0.
    EXPECT_EQ(loaded.load.GetCenterZ(), 0.0);
}

TEST_F(EditRigging, CancelChangesNothing)
{
    loaded.SetBody(0, 6.0, 2.0, 1.0);
    loaded.Rigging().SetType(2);
    loaded.Rigging().SetX1(1.0);
    // A copy by value, taken before the run, so the load's later writes to its list do not reach
    // it.
    const cPropertyList before = loaded.list;
    dialog.accept = false;
    dialog.edit = [](DialogRecord& d) {
        // Each value differs from the stored one; otherwise a write after Cancel would go
        // unnoticed.
        d.indices["cboRiggingType"] = 5;
        d.indices["cboLoadType"] = 3;
        d.texts["lbl2_x1"] = "4";
        d.texts["edtLoadWeight"] = "99";
    };
    EXPECT_FALSE(Run());
    EXPECT_EQ(loaded.list.GetDouble("Rigging.X1"), before.GetDouble("Rigging.X1"));
    EXPECT_EQ(loaded.Rigging().GetType(), 2);
    EXPECT_EQ(loaded.load.GetType(), 0);
    EXPECT_EQ(loaded.load.GetWeight(), before.GetDouble("Load.Weight"));
}

TEST_F(EditRigging, NoDialogNoChange)
{
    // Two ways to have no dialog: a factory that is empty and one that returns null. Both have to
    // end as Cancel does.
    EXPECT_FALSE(loaded.load.EditRigging({}));
    EXPECT_FALSE(loaded.load.EditRigging([] { return std::unique_ptr<velmarond::IRiggingDialog>(); }));
}

} // namespace

namespace {

// A weight left unknown shows no figure in the dialog and stays unknown
// after OK until a weight is typed; a weight below 0 is none.
TEST_F(EditRigging, AnUnknownWeightStaysUnknownUntilAWeightIsTyped)
{
    loaded.load.SetKnownWeight(cKranLoad::Weight::Load, std::nullopt);
    // Unlike a position, where text that is no number becomes 0, a weight that cannot be read
    // stays unknown.
    for (const char* typed : {"", "-3", "abc"}) {
        dialog.edit = [typed](DialogRecord& r) {
            // Checked in every round, so it also shows that the OK before it did not store a 0.
            EXPECT_EQ(r.texts.value(QStringLiteral("edtLoadWeight")), QString());
            r.texts[QStringLiteral("edtLoadWeight")] = QLatin1String(typed);
        };
        ASSERT_TRUE(Run());
        EXPECT_EQ(loaded.load.GetWeightText(cKranLoad::Weight::Load), QString()) << typed;
        EXPECT_FALSE(loaded.load.GetLiftedWeight()) << typed;
    }
    dialog.edit = [](DialogRecord& r) { r.texts[QStringLiteral("edtLoadWeight")] = QStringLiteral("2.3456"); };
    ASSERT_TRUE(Run());
    // Rounded to three decimals like the other fields: 2.3456 gives 2.346. The typed weight then
    // counts as the lifted weight too.
    EXPECT_EQ(loaded.load.GetWeight(), 2.346);
    EXPECT_EQ(loaded.load.GetLiftedWeight(), 2.346);
}

} // namespace
