// The crane movement commands on a plan of a crane with a chart row of
// every boom kind: which choice each boom kind steps and which one after it,
// the beep at the end, the luffing jib and main boom angles, the rope and
// the trolley within their limits, load slewing around the circle, a
// part's picture turning it back to 0; typed values going as steps go,
// refused outside their range or working area, and a boom angle the
// configuration limits told in the status line.
#include "CascadeTestSupport.h"
#include "PlanerTestSupport.h"

#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "planner/CraneMoveCommands.h"
#include "planner/PlanInspectorHandlers.h"

using namespace velmarond;

namespace {

// The commands over a plan of one crane, on the database the test opened.
class MoveCommandsTest : public planertest::PlanerTest
{
protected:
    // Builds the whole chain in the order it depends on: plan on the window, row handlers bound to
    // the panel, commands that step rows through those handlers, and the crane last, once
    // everything listens. The database must already hold the crane, so subclasses open or fill it
    // before calling this.
    void Start(int craneId)
    {
        previousBeep = SetBeepHandler([this] { ++beeps; });
        window.panel = &panel;
        plan = NewPlan(&window);
        PlanInspectorHandlers::Window handlerWindow;
        // The inspector's rows and the move commands report into the same statusLines, so a test
        // can compare both ways of entering a value.
        handlerWindow.report = [this](const StatusMessages& messages) { statusLines.push_back(messages); };
        handlerWindow.lengthUnit = QStringLiteral("m");
        handlers = std::make_unique<PlanInspectorHandlers>(*plan, panel, std::move(handlerWindow));
        handlers->Bind();
        CraneMoveCommands::Window moves{[this] { ++refreshes; }, [this](const QString& page) { pages << page; }};
        moves.refuse = [this](const StatusMessage& message) { refusals.push_back(message); };
        // Kept twice: statusLines holds each call as one line, which shows what was said together,
        // and reports holds the single messages in a row.
        moves.report = [this](const StatusMessages& messages) {
            statusLines.push_back(messages);
            reports.insert(reports.end(), messages.begin(), messages.end());
        };
        moves.lengthUnit = QStringLiteral("m");
        commands = std::make_unique<CraneMoveCommands>(
            *plan, panel, [this](const QString& row, bool up) {
                // The row's name is noted before the step is passed on, so a test can tell a
                // command that steps a choice row from one that changes the crane directly.
                stepped << row;
                handlers->StepComboItem(row, up);
            },
            std::move(moves));
        plan->AddCrane(craneId, -1);
        ASSERT_NE(Crane(), nullptr);
    }
    void TearDown() override { SetBeepHandler(previousBeep); }

    cKran* Crane() const { return plan->Cranes->GetActiveCrane(); }
    QStringList Lines(const char* row) const { return panel.Choices(QLatin1String(row)).lines; }
    int Index(const char* row) const { return panel.ItemIndex(QLatin1String(row)); }
    QString Value(const char* row) const { return panel.Value(QLatin1String(row)); }
    // The user picks line `text` of a crane inspector row.
    void Choose(const char* row, const QString& text)
    {
        // A line that isn't offered gives -1 and fails with the lines that are. The assertion ends
        // only this helper, so the test goes on with the earlier choice.
        const int index = int(Lines(row).indexOf(text));
        ASSERT_NE(index, -1) << row << " has no " << text.toStdString() << ": "
                             << Lines(row).join(QLatin1Char('|')).toStdString();
        panel.Choose(QLatin1String(row), index);
    }
    void ChooseIndex(const char* row, int index)
    {
        ASSERT_LT(index, Lines(row).size()) << row;
        panel.Choose(QLatin1String(row), index);
    }
    // The row's lines are the bare boom kind numbers, so the kind is looked up by its text and not
    // by a position that depends on the chart rows.
    void BoomType(int type) { Choose("nxcboBoomType", QString::number(type)); }

    PlanWindowModel panel;
    std::unique_ptr<PlanInspectorHandlers> handlers;
    std::unique_ptr<CraneMoveCommands> commands;
    int beeps = 0;
    int refreshes = 0;
    QStringList pages;
    QStringList stepped;  // the choice rows stepped
    std::vector<StatusMessage> refusals;  // typed values refused, and why
    std::vector<StatusMessage> reports;   // what the status line was told by the moves
    std::vector<StatusMessages> statusLines;  // each status line, by moves and rows
    BeepHandler previousBeep;
};

// Crane 10 of the cascade fixture, with a chart row of every boom kind.
class CraneMoveCommandsTest : public MoveCommandsTest
{
protected:
    // The base opens the sample database first; it is closed and the same db object is pointed at
    // a fixture file made in the test's directory. The added rows have to be in place before
    // Start, because the crane's choices are filled from them.
    void SetUp() override
    {
        PlanerTest::SetUp();
        db.Close();
        ASSERT_TRUE(cascadetest::MakeFixtureDatabase(db, dir.filePath(QStringLiteral("fixture.dat"))));
        // More lines to step through: two main lengths and two add-ons of
        // the jib, two offset ranges of the hydraulic jib, two telescoping
        // states of the extension.
        ASSERT_TRUE(db.Exec(QStringLiteral(
            "INSERT INTO kranlast(id, idkran, auslegertyp, auslegerzusatz, betriebsart, ballast, abstuetzbasis,"
            " kipplast, hauptauslegerlaenge, verlaengerung, abgewinkelt, abgewinkeltbis, auslegerhoehe, minhaken,"
            " montagespitzenwinkel, sonstiges) VALUES"
            " (131, 10, 30, 0, '5', 10, 6, '85%', 44, 12, 15, 0, 0, 0, '', ''),"
            " (132, 10, 30, 0, '5', 10, 6, '85%', 44, 16, 15, 0, 0, 0, '', ''),"
            " (121, 10, 20, 0, '5', 10, 6, '85%', 30, 9, 20, 22.5, 0, 0, '', '');"
            "INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge, zustand) VALUES (110, 2, 14, '100');")));
        Start(10);
    }
};

TEST_F(CraneMoveCommandsTest, AJibsAddOnGrowsAfterTheLastMainLengthAndComesOffFirst)
{
    BoomType(30);
    ASSERT_EQ(Lines("nxcboMainBoomLength").size(), 2);
    ChooseIndex("nxcboMainBoomLength", 1);
    ASSERT_EQ(Lines("nxcboMainboomAddOnLength").size(), 2);
    // Starts at the last main length of 44 m with its shorter add-on of 12 m, which is row 131.
    ChooseIndex("nxcboMainboomAddOnLength", 0);
    plan->Modified = false;

    // The main boom has no longer line left, so the step goes to the add-on: 12 m becomes 16 m,
    // and the chart row becomes 132.
    commands->MainBoomLength(true);
    EXPECT_EQ(Index("nxcboMainBoomLength"), 1);
    EXPECT_EQ(Index("nxcboMainboomAddOnLength"), 1);
    EXPECT_EQ(Crane()->GetChart()->GetID(), 132);
    EXPECT_TRUE(plan->Modified);
    EXPECT_EQ(pages.last(), QStringLiteral("planner.object.move.mainboom.length"));

    commands->MainBoomLength(false);
    EXPECT_EQ(Index("nxcboMainBoomLength"), 1) << "the add-on comes off before the main boom shortens";
    EXPECT_EQ(Index("nxcboMainboomAddOnLength"), 0);
    // The add-on is at its first line again, so this step does shorten the main boom and ends at
    // chart row 130.
    commands->MainBoomLength(false);
    EXPECT_EQ(Index("nxcboMainBoomLength"), 0);
    EXPECT_EQ(Crane()->GetChart()->GetID(), 130);
    // Every step had somewhere to go, including the two that changed from one row to the other.
    EXPECT_EQ(beeps, 0);
}

TEST_F(CraneMoveCommandsTest, AHydraulicJibRaisedFromItsFirstAngleStepsTheOffsetRangeThenBeeps)
{
    BoomType(20);
    ASSERT_EQ(Lines("nxcboHydraulicAngle").size(), 2);
    // The second offset range with the first jib angle: raising can't go further within the
    // angles, so it has to move to the neighbouring range.
    ChooseIndex("nxcboHydraulicAngle", 1);
    ChooseIndex("nxcboJibAngle", 0);
    const QString range = Value("nxcboHydraulicAngle");

    // Raising goes towards the start of these lists, so the range index falls from 1 to 0.
    commands->JibAngle(true);
    EXPECT_EQ(Index("nxcboHydraulicAngle"), 0);
    EXPECT_NE(Value("nxcboHydraulicAngle"), range);
    EXPECT_EQ(beeps, 0);

    // The angle is put back to its first line, since the step to another range may have left it
    // elsewhere. Both rows are now at their end.
    ChooseIndex("nxcboJibAngle", 0);
    const QString angle = Value("nxcboJibAngle");
    plan->Modified = false;
    commands->JibAngle(true);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(Index("nxcboHydraulicAngle"), 0);
    EXPECT_EQ(Value("nxcboJibAngle"), angle);
    EXPECT_FALSE(plan->Modified) << "a step that cannot go on changes nothing";
}

TEST_F(CraneMoveCommandsTest, AnExtensionsJibLengthStepsTheTelescopingState)
{
    BoomType(10);
    ChooseIndex("nxcboMainBoomLength", 0);
    // The column is set directly to start from a known state. The fixture's added row gives the
    // extension a second one, column 2.
    Crane()->GetChart()->SetTelescopeCellX(1);

    // The state lives in the chart and has no choice row of its own here, so the command changes
    // the column itself; the empty stepped list confirms that the handlers were not involved.
    commands->JibLength(true);
    EXPECT_EQ(Crane()->GetChart()->GetTelescopeCellX(), 2);
    commands->JibLength(false);
    EXPECT_EQ(Crane()->GetChart()->GetTelescopeCellX(), 1);
    EXPECT_TRUE(stepped.isEmpty()) << "no choice row is stepped: " << stepped.join(u' ').toStdString();
}

TEST_F(CraneMoveCommandsTest, ALuffingJibAngleMovesByTheOptionsStepAndRefreshes)
{
    BoomType(40);
    // The step comes from the options: 30 + 2.5 = 32.5, then twice down, 32.5 - 5 = 27.5.
    options.SetMoveLuffingJibAngle(2.5);
    cKranBoom& boom = *Crane()->GetBoom();
    boom.SetJibAngle(30.0, false);
    refreshes = 0;
    // Choosing the boom kind refreshes the window too, so counting starts here and three steps
    // must give exactly three refreshes.
    window.refreshes = 0;

    commands->JibAngle(true);
    EXPECT_DOUBLE_EQ(boom.GetJibAngle(), 32.5);
    commands->JibAngle(false);
    commands->JibAngle(false);
    EXPECT_DOUBLE_EQ(boom.GetJibAngle(), 27.5);
    EXPECT_EQ(window.refreshes, 3) << "each step ends with the cascade's closing steps and their refresh";
}

TEST_F(CraneMoveCommandsTest, AMainBoomAngleMovesByTheStepOnOtherKindsAndStepsTheListOnALuffingJib)
{
    BoomType(10);
    options.SetMoveMainBoomAngle(1.5);
    cKranBoom& boom = *Crane()->GetBoom();
    boom.SetMainAngle(40.0);
    // On this kind the angle is free and moves by the option: 40 - 1.5 = 38.5.
    commands->MainBoomAngle(false);
    EXPECT_DOUBLE_EQ(boom.GetMainAngle(), 38.5);

    BoomType(40);
    const QStringList angles = Lines("nxcboMainboomAngle");
    ASSERT_FALSE(angles.isEmpty());
    // A luffing jib offers its main boom angles as a list. Raising moves towards the end of it,
    // unlike the hydraulic jib's rows above, so the last line is where it must beep and stay.
    ChooseIndex("nxcboMainboomAngle", int(angles.size()) - 1);
    commands->MainBoomAngle(true);
    EXPECT_EQ(beeps, 1) << "at the last angle of the list";
    EXPECT_EQ(Index("nxcboMainboomAngle"), int(angles.size()) - 1);
}

TEST_F(CraneMoveCommandsTest, AFixedHookHangsAtItsBlocksHeightHoweverOftenTheLoadGoesUp)
{
    BoomType(51);
    cKranLoad& load = *Crane()->GetBoom()->GetLoad();
    // The rope starts well below the block, so a result under 7 shows that the command pulled it
    // to the fixed height instead of shortening it by one step.
    load.SetRopeToLoad(7.0);
    commands->Load(true);
    // The block's height, or the shortest rope the boom allows.
    const double hung = load.GetRopeToLoad();
    EXPECT_GE(hung, load.GetHook()->GetHeight(0));
    EXPECT_LT(hung, 7.0);
    commands->Load(true);
    EXPECT_DOUBLE_EQ(load.GetRopeToLoad(), hung);
    // Started from another length and moved the other way, the rope still ends at the same height:
    // the result doesn't depend on where it was.
    load.SetRopeToLoad(9.0);
    commands->Load(false);
    EXPECT_DOUBLE_EQ(load.GetRopeToLoad(), hung) << "whichever way";
}

TEST_F(CraneMoveCommandsTest, TheRopeStopsAtItsTop)
{
    BoomType(0);
    cKranLoad& load = *Crane()->GetBoom()->GetLoad();
    // Drawing the boom raises a rope shorter than the boom allows; the step
    // itself never goes past the top.
    load.SetRopeToLoad(0.3);
    commands->Load(true);
    // Only a lower bound can be checked here, since drawing may lengthen the rope again after the
    // step. A rope of 0.3 that reaches its top counts as a move, so there is no beep.
    EXPECT_GE(load.GetRopeToLoad(), 0.0);
    EXPECT_EQ(beeps, 0);
    // Exactly at the top nothing is left to raise: the command beeps, leaves the rope alone and
    // doesn't mark the plan as changed.
    load.SetRopeToLoad(0.0);
    plan->Modified = false;
    commands->Load(true);
    EXPECT_DOUBLE_EQ(load.GetRopeToLoad(), 0.0);
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(plan->Modified);
    commands->Load(false);
    // At least, and not exactly, 0.5, because the boom's own shortest rope may be longer than one
    // step down from 0.
    EXPECT_GE(load.GetRopeToLoad(), 0.5);
    EXPECT_TRUE(plan->Modified);
}

TEST_F(CraneMoveCommandsTest, TheTrolleyStaysWithinTheChartsRadiusRange)
{
    BoomType(60);
    cKranChart& chart = *Crane()->GetChart();
    chart.SetMinRadius(2.0);
    chart.SetMaxRadius(3.0);
    // This caption is both the position shown and the one a step starts from, which is why the
    // cases set only the caption.
    const QString trolley = QStringLiteral("pnlSelfErectingMobilCraneRopePosition");
    struct Case
    {
        const char* from;
        bool next;
        const char* to;
        int beeps;
    };
    // A step is 0.5, cut at the range's ends: 2.20 goes to 2.70, and 2.80 to 3.00 instead of 3.30.
    // A shortened step is silent; only a trolley already at the end beeps.
    const Case cases[] = {
        {"2.20", true, "2.70", 0}, {"2.80", true, "3.00", 0}, {"3.00", true, "3.00", 1},
        {"2.20", false, "2.00", 0}, {"2.00", false, "2.00", 1},
    };
    for (const Case& c : cases) {
        beeps = 0;
        panel.SetCaption(trolley, QLatin1String(c.from));
        commands->Trolley(c.next);
        EXPECT_EQ(panel.Caption(trolley), QLatin1String(c.to)) << c.from << (c.next ? " out" : " in");
        EXPECT_EQ(beeps, c.beeps) << c.from;
    }
    // The last two cases both end at 2.00, and the boom's radius has followed the caption there.
    EXPECT_DOUBLE_EQ(Crane()->GetBoom()->GetRadius(), 2.0);

    // Without a radius range the trolley does not move.
    chart.SetMaxRadius(0.0);
    // With both limits at 0 the chart gives no range to stay within, so the step is refused with a
    // beep and the caption stays.
    chart.SetMinRadius(0.0);
    beeps = 0;
    panel.SetCaption(trolley, QStringLiteral("2.50"));
    commands->Trolley(true);
    EXPECT_EQ(panel.Caption(trolley), QStringLiteral("2.50"));
    EXPECT_EQ(beeps, 1);
}

TEST_F(CraneMoveCommandsTest, LoadSlewingGoesRoundTheCircle)
{
    const QString label = QStringLiteral("lblLoadAngle");
    // Up takes 5 degrees off and down adds 5. Below 0 it goes round, 0 - 5 = 355, while 357.5 + 5
    // = 362.5 passes the full circle and is set to 0, not to 2.5. An empty label counts as 0.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"0.0", true, "355.0"}, {"357.5", false, "0"}, {"10.0", true, "5.0"}, {"", false, "5.0"}};
    for (const auto& [from, up, to] : cases) {
        panel.SetCaption(label, QLatin1String(from));
        commands->LoadAngle(up);
        EXPECT_EQ(panel.Caption(label), QLatin1String(to)) << from;
        // The label and the load must agree, so the expected text is read back as a number and
        // compared with the load's angle.
        EXPECT_DOUBLE_EQ(Crane()->GetBoom()->GetLoad()->GetAngle(), StrToFloatLocale(QLatin1String(to)));
    }
}

TEST_F(CraneMoveCommandsTest, WithoutAnActiveCraneNoCommandDoesAnything)
{
    // Start added one crane only, so deleting index 0 leaves the plan without an active one.
    plan->Cranes->DeleteCrane(0);
    plan->Modified = false;
    // True means that the action's name belongs to these commands, not that something happened. An
    // action of another command group returns false, so the caller can offer it elsewhere.
    for (const char* action : {"actMainBoomUp", "actJibAngleDown", "actLoadUp", "actLoadAngleUp", "actChassisAngleUp",
                               "actSuperstructureAngleDown"})
        EXPECT_TRUE(commands->Execute(QLatin1String(action))) << action;
    EXPECT_FALSE(commands->Execute(QStringLiteral("actObjectAdd")));
    EXPECT_FALSE(plan->Modified);
    EXPECT_TRUE(pages.isEmpty());
}

TEST_F(CraneMoveCommandsTest, APicturesClickTurnsItsPartBackWhileItsUpDownIsEnabled)
{
    cKran& crane = *Crane();
    // The order of the three angles matches the part numbers in the cases; the comparison below
    // relies on it.
    const auto angles = [&crane] {
        return std::array{crane.GetSuperstructure()->GetAngle(), crane.GetChassis()->GetAngle(),
                          crane.GetBoom()->GetLoad()->GetAngle()};
    };
    struct Case
    {
        const char* picture;
        int part;  // 0 superstructure, 1 chassis, 2 load
        const char* label;
        const char* upDown;
        const char* caption;
        bool enabled;
        bool reset;
        const char* page;
    };
    // A reset needs both an enabled up-down and a label that shows something other than 0. The
    // rows with "0" and with an empty caption are therefore left alone although their up-down is
    // enabled.
    const Case cases[] = {
        {"imgSuperstructure", 0, "lblSuperstructureAngle", "UpDownSuperstructure", "30.0", true, true,
         "planner.object.rotate.superstructure"},
        {"imgSuperstructure", 0, "lblSuperstructureAngle", "UpDownSuperstructure", "30.0", false, false,
         "planner.object.rotate.superstructure"},
        {"imgSuperstructure", 0, "lblSuperstructureAngle", "UpDownSuperstructure", "0", true, false,
         "planner.object.rotate.superstructure"},
        {"imgChassis", 1, "lblChassisAngle", "UpDownChassis", "30.0", true, true, "planner.object.rotate.chassis"},
        {"imgChassis", 1, "lblChassisAngle", "UpDownChassis", "30.0", false, false, "planner.object.rotate.chassis"},
        {"imgLoadRotate", 2, "lblLoadAngle", "UpDownLoadRotate", "30.0", true, true, "planner.object.rotate.load"},
        {"imgLoadRotate", 2, "lblLoadAngle", "UpDownLoadRotate", "", true, false, "planner.object.rotate.load"},
    };
    for (const Case& c : cases) {
        // All three parts start at 30, so turning back the wrong one, or more than one, shows up
        // in the comparison.
        crane.GetSuperstructure()->SetAngle(30.0);
        crane.GetChassis()->SetAngle(30.0);
        crane.GetBoom()->GetLoad()->SetAngle(30.0);
        const auto before = angles();
        // The caption may differ from the part's real angle of 30 on purpose: the command decides
        // by the label, so with "0" shown the part stays at 30.
        panel.SetCaption(QLatin1String(c.label), QLatin1String(c.caption));
        panel.SetEnabled(QLatin1String(c.upDown), c.enabled);
        plan->Modified = false;
        refreshes = 0;
        pages.clear();
        EXPECT_TRUE(commands->ResetAngle(QLatin1String(c.picture)));
        const auto after = angles();
        // Only the clicked part may become 0; the other two must keep their angle in every case.
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(after[i], c.reset && i == c.part ? 0.0 : before[i]) << c.picture << " " << c.caption << " " << i;
        EXPECT_EQ(panel.Caption(QLatin1String(c.label)), c.reset ? QStringLiteral("0") : QLatin1String(c.caption))
            << c.picture;
        EXPECT_EQ(refreshes, c.reset ? 1 : 0) << c.picture;
        EXPECT_EQ(pages, QStringList{QLatin1String(c.page)}) << "the help page shows in any case";
        EXPECT_FALSE(plan->Modified) << "a reset leaves the modified flag";
        // The up-down is enabled again so that a case that switched it off leaves nothing behind.
        panel.SetEnabled(QLatin1String(c.upDown), true);
    }
    // A picture that turns no part is not handled, and the result says so.
    EXPECT_FALSE(commands->ResetAngle(QStringLiteral("imgLoadUpDown")));
}

} // namespace

namespace {

TEST_F(CraneMoveCommandsTest, ATypedAngleGoesAsAStepGoesOrIsRefusedOutsideItsRangeOrWorkingArea)
{
    cKran& crane = *Crane();
    // One reader for each part, so a case can name the angle it is about together with its field.
    const std::function<double()> superstructure = [&crane] { return crane.GetSuperstructure()->GetAngle(); };
    const std::function<double()> chassis = [&crane] { return crane.GetChassis()->GetAngle(); };
    const std::function<double()> load = [&crane] { return crane.GetBoom()->GetLoad()->GetAngle(); };
    struct Case
    {
        const char* field;
        std::function<double()> angle;
        const char* workingArea;
        const char* typed;
        double stands;        // the part's angle afterwards
        const char* refusal;  // the message of a refused value; null: applied
    };
    // Limits count as inside, so 135 is taken where 180 is refused. For 0 +- 20 the area crosses
    // zero: 345 is 15 before it and fits. A typed 360 becomes 0, but 400 and -5 are refused and
    // not brought round, unlike a slewing step. An empty text is no number here, although a step
    // reads an empty label as 0.
    const Case cases[] = {
        {"lblSuperstructureAngle", superstructure, "0", "90", 90.0, nullptr},
        // Not over the front: 135 to 225 closed, its limits open.
        {"lblSuperstructureAngle", superstructure, "4", "180", 30.0, "msg.move.workingarea"},
        {"lblSuperstructureAngle", superstructure, "4", "135", 135.0, nullptr},
        // Only over the front, 180 +- 30.
        {"lblSuperstructureAngle", superstructure, "-20030", "200", 200.0, nullptr},
        {"lblSuperstructureAngle", superstructure, "-20030", "100", 30.0, "msg.move.workingarea"},
        // 0 +- 20 and 180 +- 10.
        {"lblSuperstructureAngle", superstructure, "-30020010", "345", 345.0, nullptr},
        {"lblSuperstructureAngle", superstructure, "-30020010", "90", 30.0, "msg.move.workingarea"},
        {"lblSuperstructureAngle", superstructure, "0", "400", 30.0, "msg.move.outofrange"},
        {"lblSuperstructureAngle", superstructure, "0", "abc", 30.0, "msg.move.notanumber"},
        {"lblChassisAngle", chassis, "0", "360", 0.0, nullptr},
        {"lblChassisAngle", chassis, "0", "-5", 30.0, "msg.move.outofrange"},
        {"lblLoadAngle", load, "0", "123.4", 123.4, nullptr},
        {"lblLoadAngle", load, "0", "", 30.0, "msg.move.notanumber"},
    };
    for (const Case& c : cases) {
        // The working area belongs to the chart that the cases share, so every case sets its own,
        // "0" included.
        crane.GetChart()->SetWorkingArea(QLatin1String(c.workingArea));
        // The parts are set directly, without a check against the area: 30 lies outside "-20030".
        // A refused value must leave exactly this angle.
        crane.GetSuperstructure()->SetAngle(30.0);
        crane.GetChassis()->SetAngle(30.0);
        crane.GetBoom()->GetLoad()->SetAngle(30.0);
        panel.SetCaption(QLatin1String(c.field), QStringLiteral("30.0"));
        panel.SetEnabled(QStringLiteral("UpDownSuperstructure"), true);
        plan->Modified = false;
        refusals.clear();
        // True only says that the field takes typed values; a refused value returns true as well
        // and is told through the refuse callback.
        ASSERT_TRUE(commands->Type(QLatin1String(c.field), QLatin1String(c.typed)));
        const QString where =
            QLatin1String(c.field) + u' ' + QLatin1String(c.workingArea) + u' ' + QLatin1String(c.typed);
        EXPECT_DOUBLE_EQ(c.angle(), c.stands) << where.toStdString();
        // A refused text must not stay in the field: the caption keeps showing the 30.0 that still
        // holds. An applied value is shown with one decimal, so "90" becomes "90.0".
        EXPECT_EQ(panel.Caption(QLatin1String(c.field)),
                  c.refusal ? QStringLiteral("30.0") : FormatFloat(QStringLiteral("0.0"), c.stands))
            << where.toStdString();
        EXPECT_EQ(plan->Modified, c.refusal == nullptr) << where.toStdString();
        // Has to stop the test when it fails, since the next lines read the first refusal.
        ASSERT_EQ(refusals.size(), c.refusal ? 1u : 0u) << where.toStdString();
        if (c.refusal) {
            EXPECT_EQ(refusals.front().key, QLatin1String(c.refusal)) << where.toStdString();
        }
    }
    EXPECT_FALSE(commands->Type(QStringLiteral("lblInfoRadius"), QStringLiteral("5"))) << "a field that takes no value";
}

TEST_F(CraneMoveCommandsTest, ATypedRadiusMovesTheTrolleyWithinTheChartsRange)
{
    BoomType(60);
    cKranChart& chart = *Crane()->GetChart();
    chart.SetMinRadius(2.0);
    chart.SetMaxRadius(3.0);
    const QString trolley = QStringLiteral("pnlSelfErectingMobilCraneRopePosition");
    panel.SetCaption(trolley, QStringLiteral("2.20"));
    commands->Type(trolley, QStringLiteral("2.5"));
    EXPECT_EQ(panel.Caption(trolley), QStringLiteral("2.50"));
    EXPECT_DOUBLE_EQ(Crane()->GetBoom()->GetRadius(), 2.5);
    // Unlike a step, which would be cut at 3.00, a typed value beyond the range is refused and the
    // trolley stays at 2.50.
    commands->Type(trolley, QStringLiteral("3.5"));
    EXPECT_EQ(panel.Caption(trolley), QStringLiteral("2.50"));
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals.front().key, QStringLiteral("msg.move.outofrange"));
    // The message gets the typed value, then the lower and upper limit, all with the two decimals
    // of the caption.
    EXPECT_EQ(refusals.front().arguments, (QStringList{"3.50", "2.00", "3.00"}));
}

TEST_F(CraneMoveCommandsTest, ABoomAngleBeyondTheConfigurationsReachStopsAtItsLimitAndIsReported)
{
    BoomType(0);
    cKranBoom& boom = *Crane()->GetBoom();
    commands->Type(QStringLiteral("lblMainboomAngle"), QStringLiteral("45"));
    EXPECT_DOUBLE_EQ(boom.GetMainAngle(), 45.0);
    EXPECT_TRUE(reports.empty()) << "an angle within reach is no news";

    commands->Type(QStringLiteral("lblMainboomAngle"), QStringLiteral("100"));
    // The limit comes out of the configuration, so it is read here and compared later instead of
    // being written down as a number.
    const double limit = boom.GetMainAngle();
    EXPECT_LT(limit, 100.0);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().key, QStringLiteral("msg.move.mainboomlimited"));
    // The angle asked for comes first and the one reached second, both with one decimal.
    EXPECT_EQ(reports.front().arguments, (QStringList{"100.0", FormatFloat(QStringLiteral("0.0"), limit)}));

    // A step past the limit is limited and told alike.
    reports.clear();
    options.SetMoveMainBoomAngle(1.0);
    // The boom stands at its limit, so one degree more is asked for and cut back to the same
    // angle. The step must not pass silently just because nothing moved.
    commands->MainBoomAngle(true);
    EXPECT_DOUBLE_EQ(boom.GetMainAngle(), limit);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().key, QStringLiteral("msg.move.mainboomlimited"));
}

TEST_F(CraneMoveCommandsTest, ATypedJibAngleIsFreeOnALuffingJibAndOneOfItsLinesOtherwise)
{
    BoomType(40);
    // A luffing jib's angle is free within its reach, so 30 needs no matching line.
    commands->Type(QStringLiteral("lblJibAngle"), QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(Crane()->GetBoom()->GetJibAngle(), 30.0);

    BoomType(50);
    const QStringList angles = Lines("nxcboJibAngle");
    // With fewer than two lines the step from index 0 to index 1 would prove nothing, and reading
    // the second line would fail.
    ASSERT_GE(angles.size(), 2) << angles.join(u'|').toStdString();
    ChooseIndex("nxcboJibAngle", 0);
    commands->Type(QStringLiteral("lblJibAngle"), angles.at(1));
    EXPECT_EQ(Index("nxcboJibAngle"), 1) << "the line typed is chosen";
    EXPECT_TRUE(refusals.empty());
    // Not one of the offered lines: the row stays on the line chosen before and is not moved to
    // the nearest one.
    commands->Type(QStringLiteral("lblJibAngle"), QStringLiteral("7.7"));
    EXPECT_EQ(Index("nxcboJibAngle"), 1);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals.front().key, QStringLiteral("msg.move.notoffered"));
}

TEST_F(CraneMoveCommandsTest, ATelescopingStateTheAutomaticTelescopingChoseIsTold)
{
    BoomType(10);
    ChooseIndex("nxcboMainBoomLength", 0);
    cKranChart& chart = *Crane()->GetChart();
    chart.SetTelescopeCellX(1);
    const double before = chart.GetTelescopeBoomLength();
    // The boom's present angle is later passed as the one asked for. It is reached exactly, so no
    // message about a limit can join the one about telescoping.
    const double angle = Crane()->GetBoom()->GetMainAngle();
    {
        // The report notes the crane's state when it is created, and After compares that with the
        // crane as it is then. It must therefore exist before the change it is to tell about.
        const BoomLimitReport report(*Crane(), BoomLimitReport::Angle::MainBoom);
        chart.SetTelescopeCellX(2);  // as the automatic telescoping chooses for a new radius
        const StatusMessages messages = report.After(*Crane(), angle, QStringLiteral("m"));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].key, QStringLiteral("msg.move.telescoped"));
        EXPECT_NE(chart.GetTelescopeBoomLength(), before);
        // The states by their extensions (these columns have no number),
        // then the boom length now.
        EXPECT_EQ(messages[0].arguments, (QStringList{"0 %", "100 %", "14 m"}));
    }
    // A state chosen by hand is what the user asked for.
    chart.SetAutomaticTelescope(false);
    // A new report is needed, since the former one started from column 1. The column changes
    // again, from 2 to 1, but with automatic telescoping off there is nothing to tell.
    const BoomLimitReport report(*Crane(), BoomLimitReport::Angle::MainBoom);
    chart.SetTelescopeCellX(1);
    EXPECT_TRUE(report.After(*Crane(), angle, QStringLiteral("m")).empty());
}

// Crane 1 of the sample database (QT 60-4): its main boom of 29.3 m has
// two telescoping states, T50 (50-50-50-50 %) and T2F (100-100-0-0 %).
class SampleCraneMoveTest : public MoveCommandsTest
{
protected:
    // Stays on the sample database that the base opened, with no fixture file in between, because
    // the expected angles and states are those of a real chart.
    void SetUp() override
    {
        PlanerTest::SetUp();
        Start(1);
    }
};

TEST_F(SampleCraneMoveTest, AnAngleOutOfReachNamesTheAngleReachedAndTheTelescopingChosenInOneLine)
{
    const int length = int(Lines("nxcboMainBoomLength").indexOf(QStringLiteral("29.3")));
    ASSERT_NE(length, -1) << Lines("nxcboMainBoomLength").join(u'|').toStdString();
    ChooseIndex("nxcboMainBoomLength", length);
    // Taken only after the length is chosen, since that choice can change the chart row.
    const cKranChart& chart = *Crane()->GetChart();
    ASSERT_TRUE(chart.GetAutomaticTelescope());
    // Both messages are expected in one line, the limited angle before the telescoping: asked for
    // and reached, then the former state, the new state and the boom length.
    const StatusMessages told = {
        {QStringLiteral("msg.move.mainboomlimited"), {"100.0", "79.8"}},
        {QStringLiteral("msg.move.telescoped"), {"T50 (50-50-50-50 %)", "T2F (100-100-0-0 %)", "29.3 m"}}};
    // Looks at the last status line as a whole, so two messages sent one by one would fail on the
    // size. A failed assertion leaves only this lambda, and where tells which of the two entries
    // it was.
    const auto sayTold = [&](const char* where) {
        ASSERT_FALSE(statusLines.empty()) << where;
        const StatusMessages& line = statusLines.back();
        ASSERT_EQ(line.size(), told.size()) << where;
        for (size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(line[i].key, told[i].key) << where;
            EXPECT_EQ(line[i].arguments, told[i].arguments) << where;
        }
    };

    // Typed into the crane-move panel's field.
    commands->Type(QStringLiteral("lblMainboomAngle"), QStringLiteral("40"));
    // The starting state has to be T50, or the change to T2F would not happen and the second
    // message would be missing.
    ASSERT_EQ(chart.GetTelescopeNumber(), QStringLiteral("T50"));
    // Typing 40 may have told something itself; it is dropped so that only the line for 100 is
    // checked.
    statusLines.clear();
    commands->Type(QStringLiteral("lblMainboomAngle"), QStringLiteral("100"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.0"), Crane()->GetBoom()->GetMainAngle()), QStringLiteral("79.8"));
    EXPECT_EQ(chart.GetTelescopeNumber(), QStringLiteral("T2F"));
    sayTold("the panel's field");

    // The second time, typed into the crane inspector's angle row.
    commands->Type(QStringLiteral("lblMainboomAngle"), QStringLiteral("40"));
    // Going back to 40 brings the automatic choice back to T50, so the second entry starts from
    // the same state as the first.
    ASSERT_EQ(chart.GetTelescopeNumber(), QStringLiteral("T50"));
    statusLines.clear();
    // This way doesn't pass through the move commands but through the bound row handlers, and must
    // end in the same line word for word.
    panel.CraneInspector().SetValue(QStringLiteral("nxspinMainboomAngle"), QStringLiteral("100"));
    EXPECT_EQ(chart.GetTelescopeNumber(), QStringLiteral("T2F"));
    sayTold("the inspector's row");
}

} // namespace
