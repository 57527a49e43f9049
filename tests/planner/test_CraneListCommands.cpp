// The crane list of a plan on the sample database: removing and reordering
// keep the active crane, the visible cell, the radius circle's colour and
// taking the active crane into the fleet through a recorded entry form.
#include "PlanCranesTestSupport.h"

#include "crane/undercarriage/cKranOutriggerbase.h"
#include "planner/CraneListCommands.h"
#include "platform/Beep.h"

using namespace velmarond;

namespace {

// The list the collection fills, kept for the commands.
class ListWindow : public planertest::CraneWindow
{
public:
    void ShowCraneGrid(const CraneGrid& grid) override
    {
        // The pointer stays null until SetUp has built the commands, so a grid shown while the
        // plan is being made is dropped here instead of reaching commands that don't exist yet.
        if (commands)
            commands->SetGrid(grid);
    }
    CraneListCommands* commands = nullptr;
};

// What the favourites command did with the fleet entry form.
struct FormRecord
{
    // Both ids start at -2 because -1 is a real value here: LoadFleetEntry(-1) asks for a new
    // entry. A -2 left over means the method was not called.
    int craneId = -2;
    int loaded = -2;
    bool filledFromCrane = false;
    int shown = 0;
    int savedAs = -1;  // the id the form holds after it was shown
};

// Stands in for the fleet entry form. The command receives it as a unique_ptr and may destroy it
// when done, so what it was told is written to a record that belongs to the fixture and can still
// be read afterwards.
class RecordedFleetForm : public IFleetEntryForm
{
public:
    explicit RecordedFleetForm(FormRecord& record) : m_record(record) {}
    void SetCraneId(int craneId) override { m_record.craneId = craneId; }
    void LoadFleetEntry(int fleetId) override
    {
        m_record.loaded = fleetId;
        m_fleetId = fleetId;
    }
    int FleetId() const override { return m_fleetId; }
    void SetFleetId(int fleetId) override { m_fleetId = fleetId; }
    void FillFromCrane(const CraneValues&) override { m_record.filledFromCrane = true; }
    void ShowModal() override
    {
        ++m_record.shown;
        // Returns at once, as if the user had closed the form. The id becomes savedAs: 7 acts as a
        // form saved as entry 7, and the default -1 as one closed without saving, even if an
        // existing entry was loaded before.
        m_fleetId = m_record.savedAs;
    }

private:
    FormRecord& m_record;
    int m_fleetId = -1;
};

// Runs the commands on a real plan, with the window around them replaced by callbacks. Questions,
// help pages, beeps and refreshes are recorded, while answer, chosen and dialogColor say what the
// user does next.
class CraneListCommandsTest : public planertest::PlanerTest
{
protected:
    void SetUp() override
    {
        PlanerTest::SetUp();
        // The beep handler is shared beyond this fixture and the lambda holds this, so TearDown
        // puts the former handler back before the fixture goes.
        previousBeep = SetBeepHandler([this] { ++beeps; });
        listWindow.panel = &panel;
        plan = NewPlan(&listWindow);
        // The order matters: the commands need the plan, the plan needs the list window, and the
        // window can pass grids on only after the next line links it to the commands.
        commands = std::make_unique<CraneListCommands>(*plan, panel, Window());
        listWindow.commands = commands.get();
    }
    void TearDown() override { SetBeepHandler(previousBeep); }

    CraneListCommands::Window Window()
    {
        // The callbacks read the fixture's members when they are called, not now, so a test can
        // change an answer between two commands without building the commands again.
        CraneListCommands::Window window;
        window.refreshAll = [this] { ++refreshes; };
        window.showHelp = [this](const QString& page) { pages << page; };
        window.confirm = [this](const QString& key) {
            questions << key;
            return answer;
        };
        window.chooseCrane = [this] { return chosen; };
        window.chooseColor = [this](TColor& color) {
            // An empty dialogColor plays the cancelled dialog: the colour passed in stays as it
            // was and the result is false.
            if (dialogColor)
                color = *dialogColor;
            return dialogColor.has_value();
        };
        window.setCranePanelVisible = [this](bool visible) { cranePanelVisible = visible; };
        window.fleetEntryForm = [this] { return std::make_unique<RecordedFleetForm>(form); };
        return window;
    }

    // Expects an empty list, as the count afterwards must equal the number of ids. A failed
    // assertion leaves only this helper, and the calling test runs on.
    void AddCranes(std::initializer_list<int> ids)
    {
        for (const int id : ids)
            plan->AddCrane(id, -1);
        ASSERT_EQ(plan->Cranes->Count(), int(ids.size()));
    }
    cKran* CraneAt(int index) const { return plan->Cranes->GetCrane(index); }
    cKran* Active() const { return plan->Cranes->GetActiveCrane(); }

    PlanWindowModel panel;
    ListWindow listWindow;
    std::unique_ptr<CraneListCommands> commands;
    int beeps = 0;
    int refreshes = 0;
    QStringList pages;
    QStringList questions;
    bool answer = true;
    // A model id with a fleet id, where -1 for both means that the user chose nothing.
    std::pair<int, int> chosen{-1, -1};
    std::optional<TColor> dialogColor;
    // Empty until the command calls the callback, which lets a test tell "not touched" from
    // "hidden".
    std::optional<bool> cranePanelVisible;
    FormRecord form;
    BeepHandler previousBeep;
};

TEST_F(CraneListCommandsTest, RemovingTheActiveCraneOfRowZeroActivatesRowOnesCrane)
{
    AddCranes({1, 2, 3});
    plan->ActivateCrane(0);
    // Cranes are kept by pointer because their indexes shift as rows are removed or moved.
    cKran* second = CraneAt(1);
    cKran* third = CraneAt(2);
    ASSERT_EQ(commands->RowCount(), 3);

    commands->Remove(0);
    EXPECT_EQ(questions, QStringList{QStringLiteral("planner.msg.removeobject")});
    EXPECT_EQ(plan->Cranes->Count(), 2);
    EXPECT_EQ(Active(), second);
    // The index is still 0 although the crane is another one: the second crane moved up from 1 to
    // 0.
    EXPECT_EQ(plan->Cranes->GetActiveIndex(), 0);
    EXPECT_TRUE(plan->Modified);
    EXPECT_FALSE(cranePanelVisible.has_value());

    // Removing a crane before the active one leaves the active one in charge.
    commands->Move(0, false);
    // The move down left the order third, second with the second crane active at index 1. Removing
    // row 0 takes the third away, so the active index has to drop to 0 to stay on the same crane.
    commands->Remove(0);
    EXPECT_EQ(Active(), second);
    EXPECT_EQ(plan->Cranes->GetCrane(0), second);
    EXPECT_NE(plan->Cranes->GetCrane(0), third);
    EXPECT_EQ(commands->RowCount(), 1);
    // The remaining row is numbered afresh, so its number cell reads "1".
    EXPECT_EQ(commands->Grid().rows[0][1], QStringLiteral("1"));
}

TEST_F(CraneListCommandsTest, RemovingTheOnlyCraneLeavesNoneAndHidesTheCranePanel)
{
    AddCranes({1});
    commands->Remove(0);
    EXPECT_EQ(plan->Cranes->Count(), 0);
    EXPECT_EQ(Active(), nullptr);
    EXPECT_EQ(plan->Cranes->GetActiveIndex(), -1);
    ASSERT_TRUE(cranePanelVisible.has_value());
    EXPECT_FALSE(*cranePanelVisible);
}

TEST_F(CraneListCommandsTest, ANoOrNoRowRemovesNothing)
{
    AddCranes({1, 2});
    answer = false;
    commands->Remove(1);
    EXPECT_EQ(plan->Cranes->Count(), 2);
    // The answer goes back to yes so that it can only be the missing row 5 that stops the next
    // removal. The single beep also shows that declining the question was silent.
    answer = true;
    commands->Remove(5);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(plan->Cranes->Count(), 2);
}

TEST_F(CraneListCommandsTest, MovingARowKeepsTheActiveCraneAndStopsAtTheEnds)
{
    // Each case is row, up, expected result for a list of three. Row 0 can't go up, row 2 can't go
    // down, and -1, no row selected, can't move at all.
    const std::tuple<int, bool, bool> cases[] = {{0, true, false}, {0, false, true}, {2, false, false},
                                                 {2, true, true},  {1, true, true},  {-1, false, false}};
    for (const auto& [row, up, can] : cases)
        EXPECT_EQ(CraneListCommands::CanMove(row, 3, up), can) << row << up;

    AddCranes({1, 2, 3});
    plan->ActivateCrane(0);
    cKran* first = CraneAt(0);
    // Move returns the row where the crane ends up, here 1; when it can't move, it returns the row
    // it was given.
    EXPECT_EQ(commands->Move(0, false), 1);
    EXPECT_EQ(CraneAt(1), first);
    EXPECT_EQ(Active(), first);
    EXPECT_EQ(plan->Cranes->GetActiveIndex(), 1);
    EXPECT_EQ(commands->Move(2, false), 2) << "the last row goes no further down";

    // A later command works on the crane that was active.
    commands->SetCircle(CraneListCommands::Circle::Free, true);
    EXPECT_TRUE(first->GetShowFreeCircle());
    EXPECT_FALSE(CraneAt(0)->GetShowFreeCircle());
}

TEST_F(CraneListCommandsTest, TheVisibleCellHidesAndShowsItsCrane)
{
    AddCranes({1, 2});
    // Column 2 toggles the crane's visibility, and the grid handed to the window is refilled with
    // it, so the flag cell changes from "1" to "0" along with the crane.
    commands->CellClicked(0, 2);
    EXPECT_FALSE(CraneAt(0)->GetVisible());
    EXPECT_EQ(commands->Grid().rows[0][2], QStringLiteral("0"));
    commands->CellClicked(0, 2);
    EXPECT_TRUE(CraneAt(0)->GetVisible());

    // The number cell activates its crane; the active one beeps when asked again.
    commands->CellClicked(0, 1);
    EXPECT_EQ(Active(), CraneAt(0));
    commands->Activate(0);
    EXPECT_EQ(beeps, 1);
}

TEST_F(CraneListCommandsTest, TheRadiusCircleTakesTheChosenColourAndKeepsItsOwnWhenTheDialogIsCancelled)
{
    AddCranes({1});
    commands->RadiusCircleColor(1);
    EXPECT_TRUE(Active()->GetShowRadiusCircle());
    EXPECT_EQ(Active()->GetRadiusCircleFillColor(), TColor(0xC3FFFF));

    // Switched off first, otherwise the circle left on by the previous command would make the next
    // check pass by itself.
    Active()->SetShowRadiusCircle(false);
    commands->RadiusCircleColor(CraneListCommands::kOtherColorItem);
    EXPECT_TRUE(Active()->GetShowRadiusCircle()) << "a cancelled dialog still shows the circle";
    EXPECT_EQ(Active()->GetRadiusCircleFillColor(), TColor(0xC3FFFF));
    EXPECT_TRUE(panel.Down(QStringLiteral("actObjectRadiusCircle")));

    dialogColor = TColor(0x123456);
    commands->RadiusCircleColor(CraneListCommands::kOtherColorItem);
    EXPECT_EQ(Active()->GetRadiusCircleFillColor(), TColor(0x123456));
}

TEST_F(CraneListCommandsTest, TheFreeCircleShowsWhileItsRadiusIsTyped)
{
    AddCranes({1});
    commands->FreeCircleTyping();
    EXPECT_TRUE(Active()->GetShowFreeCircle());
    commands->FreeCircleRadiusTyped(QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(Active()->GetFreeCircleRadius(), 12.5);
    // Text that isn't a number sets the radius to 0 and does not keep the earlier 12.5.
    commands->FreeCircleRadiusTyped(QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(Active()->GetFreeCircleRadius(), 0.0);
}

TEST_F(CraneListCommandsTest, ACraneWhoseModelIsInTheFleetIsOfferedThatEntry)
{
    // The table is emptied so that entry 7 is the only one for model 1. Its MASS text is what the
    // crane's mass of 41.5 is read from further down.
    ASSERT_TRUE(db.Exec(QStringLiteral("DELETE FROM fuhrpark; INSERT INTO fuhrpark(id, idkran, kennzeichen, sonstiges)"
                                       " VALUES (7, 1, 'VL 7', 'MASS:41.5;');")));
    AddCranes({1});
    ASSERT_EQ(Active()->GetFleetID(), -1);

    answer = false;
    commands->AddToFavorites();
    EXPECT_EQ(questions, QStringList{QStringLiteral("msg.useexistfleetid")});
    EXPECT_EQ(form.craneId, 1);
    EXPECT_EQ(form.loaded, -1) << "no: a new entry";
    EXPECT_EQ(form.shown, 1);
    EXPECT_EQ(Active()->GetFleetID(), -1) << "the form was not saved";
    EXPECT_EQ(pages.last(), QStringLiteral("planner"));

    answer = true;
    form.savedAs = 7;
    // Adding the crane changed the plan too, so the flag is cleared to make the last check speak
    // for this command alone.
    plan->Modified = false;
    commands->AddToFavorites();
    EXPECT_EQ(form.loaded, 7);
    EXPECT_FALSE(form.filledFromCrane);
    EXPECT_EQ(Active()->GetFleetID(), 7);
    EXPECT_EQ(Active()->GetCraneRegistrationNumber(), QStringLiteral("VL 7"));
    EXPECT_DOUBLE_EQ(Active()->GetCraneMass(), 41.5);
    EXPECT_TRUE(plan->Modified);
}

TEST_F(CraneListCommandsTest, AFleetIdOfAnotherModelOpensANewEntryFilledFromTheCrane)
{
    ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO fuhrpark(id, idkran) VALUES (8, 2);")));
    AddCranes({1});
    // Entry 8 belongs to model 2 while the crane is model 1. The form is still asked to load 8,
    // but is then filled with the crane's own values.
    Active()->SetFleetID(8);
    commands->AddToFavorites();
    EXPECT_EQ(form.loaded, 8);
    EXPECT_TRUE(form.filledFromCrane);
    EXPECT_EQ(Active()->GetFleetID(), 8) << "nothing saved, nothing taken";
}

TEST_F(CraneListCommandsTest, WithoutAFleetEditorTheFavouritesAreOff)
{
    CraneListCommands::Window window = Window();
    // An empty function is how a window says that it has no fleet editor; the command is then
    // disabled rather than failing when used.
    window.fleetEntryForm = nullptr;
    CraneListCommands off(*plan, panel, window);
    EXPECT_FALSE(off.CanAddToFavorites());
    EXPECT_TRUE(commands->CanAddToFavorites());
}

TEST_F(CraneListCommandsTest, AddTakesTheChosenCraneAndShowsItsPanel)
{
    commands->Add();
    EXPECT_EQ(plan->Cranes->Count(), 0) << "nothing chosen";
    chosen = {2, -1};
    commands->Add();
    ASSERT_EQ(plan->Cranes->Count(), 1);
    EXPECT_EQ(Active()->GetCraneID(), 2);
    // A callback that was not called counts as false, so the panel must really have been told to
    // show.
    EXPECT_TRUE(cranePanelVisible.value_or(false));
}

TEST_F(CraneListCommandsTest, ChooseModelReplacesTheActiveCranesModelOrAddsTheFirstCrane)
{
    chosen = {2, -1};
    commands->ChooseModel();
    ASSERT_EQ(plan->Cranes->Count(), 1) << "without an active crane the chosen one is added";
    EXPECT_EQ(Active()->GetCraneID(), 2);
    plan->AddCrane(1, -1);
    const int active = plan->Cranes->GetActiveIndex();
    // The test doesn't assume which of the two cranes is active after the second is added; with
    // indexes 0 and 1, one minus the active index is the other.
    const int other = 1 - active;
    const int otherId = CraneAt(other)->GetCraneID();
    plan->Modified = false;

    chosen = {-1, -1};
    commands->ChooseModel();
    EXPECT_FALSE(plan->Modified) << "nothing chosen, nothing changed";

    chosen = {3, -1};
    commands->ChooseModel();
    // The count stays at two and the active index is unchanged, so the model was replaced in place
    // and not by adding and removing a crane.
    ASSERT_EQ(plan->Cranes->Count(), 2);
    EXPECT_EQ(plan->Cranes->GetActiveIndex(), active);
    EXPECT_EQ(Active()->GetCraneID(), 3);
    EXPECT_EQ(CraneAt(other)->GetCraneID(), otherId);
    EXPECT_TRUE(plan->Modified);
}

} // namespace
