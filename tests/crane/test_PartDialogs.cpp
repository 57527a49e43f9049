// The part lists of the crane record editor and their commands through the
// part dialogs, played by recorders: what a confirmed or cancelled dialog
// does to each list, and where copies and deletions leave the rest.
#include "ChartTestSupport.h"

#include "language/cLanguage.h"
#include "support/TestSupport.h"

#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranOutriggerbase.h"

#include <memory>

namespace {

using Role = velmarond::IFormFields::Role;

// Dialogs that confirm or cancel after `fill` played the user; the roles
// asked for are kept.
struct FakeDialogs
{
    // Copied into each dialog as it is made: 1 confirms and 0 cancels. Set it before the command
    // runs.
    int tag = 1;
    // Called while a dialog is shown, after the command has made it; left empty, the dialog stays
    // as the command filled it.
    std::function<void(cranetest::FormFields&)> fill;
    QList<Role> opened;
    // What the latest dialog held at the end of its show. The dialog itself is handed over to the
    // command, so a test reads this copy afterwards.
    std::shared_ptr<cranetest::FormFields> last;

    // The returned function keeps a pointer to this object, which must therefore outlive it. The
    // tag is read when a dialog is made, `fill` only when it is shown.
    velmarond::FormDialogFactory Factory()
    {
        return [this](Role role) {
            opened << role;
            auto dialog = std::make_unique<cranetest::FormFields>(role);
            dialog->tag = tag;
            // A new recorder for each dialog, so that nothing from the one before is taken for
            // this one's, even if it is not shown.
            last = std::make_shared<cranetest::FormFields>(role);
            dialog->onShow = [this](cranetest::FormFields& shown) {
                // Calling an empty std::function throws, so it is tested first. The copy follows
                // the typing and so holds both the command's values and the user's.
                if (fill)
                    fill(shown);
                *last = shown;
            };
            return dialog;
        };
    }
};

// One list of the crane's parts and its four commands.
struct PartList
{
    const char* name;
    Role role;
    std::function<size_t(cKran&)> count;
    std::function<void(cKran&, const velmarond::FormDialogFactory&)> add;
    std::function<void(cKran&, unsigned, const velmarond::FormDialogFactory&)> edit;
    std::function<void(cKran&, unsigned)> copy;
    std::function<void(cKran&, unsigned)> remove;
    // The list's rows as the editor shows them.
    std::function<QList<QStringList>(cKran&, cranetest::FormFields&)> rows;
};

// The counterweight rows keep a reference to the language, which must outlive the returned lists.
std::vector<PartList> PartLists(const cLanguage& language)
{
    return {
        {"counterweights", Role::CounterweightDialog,
         [](cKran& c) { return c.GetSuperstructure()->Counterweights.size(); },
         [](cKran& c, auto& f) { c.GetSuperstructure()->NewCounterweight(f); },
         [](cKran& c, unsigned i, auto& f) { c.GetSuperstructure()->EditCounterweight(i, f); },
         [](cKran& c, unsigned i) { c.GetSuperstructure()->CopyCounterweight(i); },
         [](cKran& c, unsigned i) { c.GetSuperstructure()->DeleteCounterweight(i); },
         [&language](cKran& c, cranetest::FormFields& f) {
             // The update writes the rows into the recorder under the name of the list view, where
             // the next line picks them up. The other lists work the same way.
             c.GetSuperstructure()->UpdateCounterweightList(&f, language);
             return f.rows.value("lvCounterweight");
         }},
        {"outriggers", Role::OutriggerDialog, [](cKran& c) { return c.GetOutriggerbase()->Outriggers.size(); },
         [](cKran& c, auto& f) { c.GetOutriggerbase()->NewOutrigger("7.20;5.00", f); },
         [](cKran& c, unsigned i, auto& f) { c.GetOutriggerbase()->EditOutrigger(i, "7.20;5.00", f); },
         [](cKran& c, unsigned i) { c.GetOutriggerbase()->CopyOutrigger(i); },
         [](cKran& c, unsigned i) { c.GetOutriggerbase()->DeleteOutrigger(i); },
         [](cKran& c, cranetest::FormFields& f) {
             c.GetOutriggerbase()->FillOutriggerList(&f);
             return f.rows.value("lvOutrigger");
         }},
        {"suspended counterweights", Role::SuspendCounterweightDialog,
         [](cKran& c) { return c.GetBoom()->SuspendCounterweights.size(); },
         [](cKran& c, auto& f) { c.GetBoom()->NewSuspendCounterweight(f); },
         [](cKran& c, unsigned i, auto& f) { c.GetBoom()->EditSuspendCounterweight(i, f); },
         [](cKran& c, unsigned i) { c.GetBoom()->CopySuspendCounterweight(i); },
         [](cKran& c, unsigned i) { c.GetBoom()->DeleteSuspendCounterweight(i); },
         [](cKran& c, cranetest::FormFields& f) {
             c.GetBoom()->UpdateSuspendCounterweightList(&f);
             return f.rows.value("lvSuspendCounterweight");
         }},
        {"lattices", Role::LatticeDialog, [](cKran& c) { return c.GetBoom()->Lattices.size(); },
         [](cKran& c, auto& f) { c.GetBoom()->NewLattice(f); },
         [](cKran& c, unsigned i, auto& f) { c.GetBoom()->EditLattice(i, f); },
         [](cKran& c, unsigned i) { c.GetBoom()->CopyLattice(i); },
         [](cKran& c, unsigned i) { c.GetBoom()->DeleteLattice(i); },
         [](cKran& c, cranetest::FormFields& f) {
             c.GetBoom()->UpdateLatticeList(&f);
             return f.rows.value("lvOperatingmode");
         }},
        {"free movements", Role::FreeMovementDialog, [](cKran& c) { return c.GetBoom()->FreeMovements.size(); },
         [](cKran& c, auto& f) { c.GetBoom()->NewFreeMovement(f); },
         [](cKran& c, unsigned i, auto& f) { c.GetBoom()->EditFreeMovement(i, f); },
         [](cKran& c, unsigned i) { c.GetBoom()->CopyFreeMovement(i); },
         [](cKran& c, unsigned i) { c.GetBoom()->DeleteFreeMovement(i); },
         [](cKran& c, cranetest::FormFields& f) {
             c.GetBoom()->UpdateFreeMovementList(f, "lvBoomFreeMovement", " m");
             return f.rows.value("lvBoomFreeMovement");
         }},
    };
}

// What the user types into each dialog: item n of a list gets the value n.
void TypeRecord(cranetest::FormFields& dialog, int n)
{
    // One function serves all five dialogs: it sets the fields of each of them, and a command
    // takes from the recorder those of its own.
    const QString value = QString::number(n);
    dialog.indices["cboStyle"] = 4;
    dialog.indices["cbbType"] = 0;
    // The outrigger commands offer two bases, "7.20;5.00": items 1 and 2 take 7.20, items 3 and 9
    // take 5.00. Without the change of base an edit from 1 to 9 would not show in the outrigger
    // rows.
    dialog.indices["cboOutriggerbase"] = n > 2 ? 1 : 0;
    for (const char* edit : {"edtCounterweight", "edtSuspendCounterweight", "edtWidthFront", "edtLengthFrom"})
        dialog.texts[edit] = value;
    dialog.texts["edtOperationMode"] = "Mode " + value;
}

// Each test gets a fresh fixture, so it starts with confirming dialogs and no typing.
class PartDialogs : public cranetest::SampleCraneTest
{
protected:
    // Declared before the language, which is given its address: members are built in this order
    // and destroyed in the reverse one.
    cPropertyList config;
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    cranetest::FormFields editor;
    FakeDialogs dialogs;
};

TEST_F(PartDialogs, ACancelledNewAddsNothingAndACancelledEditChangesNothing)
{
    for (const PartList& list : PartLists(language)) {
        SCOPED_TRACE(list.name);
        dialogs.tag = 0;
        dialogs.fill = [](cranetest::FormFields& d) { TypeRecord(d, 9); };
        list.add(crane, dialogs.Factory());
        EXPECT_EQ(list.count(crane), 0u);
        // A confirmed record with the value 1 gives the edits below something to change.
        dialogs.tag = 1;
        dialogs.fill = [](cranetest::FormFields& d) { TypeRecord(d, 1); };
        list.add(crane, dialogs.Factory());
        ASSERT_EQ(list.count(crane), 1u);
        const QList<QStringList> before = list.rows(crane, editor);
        dialogs.tag = 0;
        dialogs.fill = [](cranetest::FormFields& d) { TypeRecord(d, 9); };
        list.edit(crane, 0, dialogs.Factory());
        // The rows are made anew after the cancelled edit, so a 9 that had reached the record
        // would show here.
        EXPECT_EQ(list.rows(crane, editor), before);
        EXPECT_EQ(dialogs.opened.last(), list.role);
        // The typing still enters 9 and only the tag differs. The rows must change now, which
        // proves that the equality above was not due to rows that hide the typed values.
        dialogs.tag = 1;
        list.edit(crane, 0, dialogs.Factory());
        EXPECT_NE(list.rows(crane, editor), before);
    }
}

TEST_F(PartDialogs, DeletingTheFirstOfThreeRenumbersAndCopyAppends)
{
    for (const PartList& list : PartLists(language)) {
        SCOPED_TRACE(list.name);
        for (int n = 1; n <= 3; ++n) {
            // The number is captured by value because `fill` is called later and stays set after
            // the loop, when it still types 3.
            dialogs.fill = [n](cranetest::FormFields& d) { TypeRecord(d, n); };
            list.add(crane, dialogs.Factory());
        }
        const QList<QStringList> three = list.rows(crane, editor);
        ASSERT_EQ(three.size(), 3);
        // Records 1, 2, 3 become 2, 3.
        list.remove(crane, 0);
        const QList<QStringList> two = list.rows(crane, editor);
        ASSERT_EQ(two.size(), 2);
        // The first column is the position and is numbered anew; `mid(1)` compares the rest of the
        // row with what it was before the deletion.
        EXPECT_EQ(two[0], QStringList{"0"} + three[1].mid(1));
        EXPECT_EQ(two[1], QStringList{"1"} + three[2].mid(1));
        list.copy(crane, 0);
        const QList<QStringList> copied = list.rows(crane, editor);
        ASSERT_EQ(copied.size(), 3);
        // The copy of the first row goes to the end: 2, 3 become 2, 3, 2, and the last has
        // position 2.
        EXPECT_EQ(copied[2], QStringList{"2"} + three[1].mid(1));
        // Positions past the end, as -1 for no row, do nothing.
        for (unsigned past : {3u, static_cast<unsigned>(-1)}) {
            // Three rows end at position 2, so 3 is the first one past the end; -1 turns into the
            // largest unsigned value.
            list.copy(crane, past);
            list.remove(crane, past);
            list.edit(crane, past, dialogs.Factory());
        }
        EXPECT_EQ(list.rows(crane, editor), copied);
    }
}

TEST_F(PartDialogs, EditFillsTheDialogFromTheRecord)
{
    ASSERT_TRUE(crane.LoadFromDB(db, 2));
    // Cancelling is enough, as the dialog is filled before it is shown. With no typing set, the
    // copy holds just what the command put in.
    dialogs.tag = 0;
    crane.GetBoom()->EditLattice(1, dialogs.Factory());
    EXPECT_EQ(dialogs.last->texts.value("edtOperationMode"), "Lattice luffer");
    crane.GetSuperstructure()->EditCounterweight(1, dialogs.Factory());
    EXPECT_EQ(dialogs.last->texts.value("edtCounterweight"), "90.0");
    EXPECT_TRUE(dialogs.last->checks.value("cbStacked"));
    // Compared as a whole, so the order counts and a further handler would fail too.
    EXPECT_EQ(dialogs.last->handlers, QStringList({"cboStyle", "cbStacked"}));
    crane.GetBoom()->EditSuspendCounterweight(0, dialogs.Factory());
    EXPECT_EQ(dialogs.last->texts.value("edtSCW1_Length2"), "3.00");
}

TEST_F(PartDialogs, AnOutriggerWhoseBaseIsNotOfferedOpensWithoutOneAndGetsNone)
{
    // 7.13 is another outrigger base than 7.125, though it shows so.
    cOutrigger record;
    // Shown with two decimals this is 7.13, the text offered below. A choice made by the shown
    // text would wrongly pick the first item.
    record.BaseLength = 7.125;
    // Put in directly, since the dialog could only give a base that it offers.
    crane.GetOutriggerbase()->Outriggers.push_back(record);
    // Nobody picks a base, yet the dialog is confirmed, so the missing choice is written back.
    dialogs.fill = {};
    crane.GetOutriggerbase()->EditOutrigger(0, "7.13;5.00", dialogs.Factory());
    EXPECT_EQ(dialogs.last->items.value("cboOutriggerbase"), QStringList({"7.13", "5.00"}));
    EXPECT_EQ(dialogs.last->indices.value("cboOutriggerbase"), -1);
    // The 7.125 is replaced by -1, not kept and not turned into 7.13; the thickness is not lost
    // with it.
    EXPECT_DOUBLE_EQ(crane.GetOutriggerbase()->Outriggers[0].BaseLength, -1.0);
    EXPECT_DOUBLE_EQ(crane.GetOutriggerbase()->Outriggers[0].Thickness, 0.2);
}

TEST_F(PartDialogs, TheCounterweightDialogTakesStackMeasuresOnlyWhenStacked)
{
    dialogs.fill = [](cranetest::FormFields& d) {
        d.indices["cboStyle"] = 4;
        // Replaces the whole map, so texts the command had put in are gone and just these five
        // remain.
        d.texts = {{"edtCounterweight", "12"}, {"edt4Width", "3"}, {"edtPositionY", "9"},
                   {"edtStackLength", "1"}, {"edtStackHeight", "2"}};
        d.checks["cbStacked"] = false;
    };
    crane.GetSuperstructure()->NewCounterweight(dialogs.Factory());
    const cKranSuperstructureCounterweight& added = crane.GetSuperstructure()->Counterweights.at(0);
    EXPECT_DOUBLE_EQ(added.Weight, 12.0);
    // The typed 9 is not taken: the position comes out as 1.5, half the typed width of 3.
    EXPECT_DOUBLE_EQ(added.PositionY, 1.5);
    // The typed stack measures 1 and 2 are left out because the box is not checked.
    EXPECT_DOUBLE_EQ(added.StackLength, 0.0);
    EXPECT_DOUBLE_EQ(added.StackHeight, 0.0);
}

TEST_F(PartDialogs, ALatticeNameTheRecordCannotHoldLeavesTheListAlone)
{
    dialogs.fill = [](cranetest::FormFields& d) { TypeRecord(d, 1); };
    crane.GetBoom()->NewLattice(dialogs.Factory());
    // Only the name is typed here. A semicolon ends a record in the stored text, so it cannot be
    // part of a name.
    dialogs.fill = [](cranetest::FormFields& d) { d.texts["edtOperationMode"] = "a;b"; };
    crane.GetBoom()->NewLattice(dialogs.Factory());
    crane.GetBoom()->EditLattice(0, dialogs.Factory());
    // One record means that the new one was refused; its old name means that the edit was refused
    // as well. The size is asserted first because the next line reads element 0.
    ASSERT_EQ(crane.GetBoom()->Lattices.size(), 1u);
    EXPECT_EQ(crane.GetBoom()->Lattices[0].GetName(), "Mode 1");
}

} // namespace
