// The plan window's crane controls over a plan of the sample database: the
// crane list shows the plan's cranes, a key in a crane view steps the
// active crane, the wheel over the dimension view zooms that page, and the
// command words of help-page links run the window's actions or tell their
// error, the crane column's arrows turn the superstructure, the chassis and
// the load and move the trolley, and the parts' pictures turn them back; a
// value typed into the column's fields goes as a step goes or is refused
// with its message, and a boom angle out of reach is told in the status
// line.
#include "support/TestSupport.h"

#include "app/cOptions.h"
#include "app/widgets/Messages.h"
#include "app/widgets/WindowTestApp.h"
#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranMeasurementsView.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "db/CraneList.h"
#include "planner/PlanViewPages.h"
#include "planner/PlanWindowTexts.h"
#include "planner/cPlaner.h"
#include "planner/widgets/PlanerCraneControls.h"
#include "planner/widgets/TCraneColumn.h"
#include "planner/widgets/TFlipPanel.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/InspectorModel.h"
#include "platform/PlanWindowModel.h"
#include "platform/widgets/CommonDialogs.h"
#include "scene/widgets/TKranView.h"
#include "site/cDraw.h"
#include "scene/widgets/TOGLPanel.h"
#include "db/widgets/frmObjectSelect.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <functional>
#include <memory>

using namespace velmarond;

namespace {

// Fixture with an open plan of sample crane 1 in every test. Unlike a window built on demand, this
// one is ready when SetUp ends, so tests go straight to the controls. Message boxes are answered
// by a hook that collects their texts in messages.
class PlanWindowCranesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // All hooks are set before the window is built, because its constructor and OpenFile may
        // already call them.
        TOGLPanel::SetContextProbe([] { return false; });
        TFormPlaner::SetPrinterSource([] { return PrinterSetup{}; });
        // Each box is recorded and answered with 6 at once, so no test stops at a modal window.
        // The hook holds this and has to be removed before the fixture goes.
        SetMessageHook([this](TFormMessageBox::Kind, const QString& text) {
            messages << text;
            return 6;
        });
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        form = std::make_unique<TFormPlaner>(nullptr);
        form->SetTag(3);
        form->OpenFile(QString(), 1, -1);
        form->resize(1400, 900);
        // Tests use the active crane without a null check. When this assertion fails the test body
        // is skipped, while TearDown still runs.
        ASSERT_NE(Active(), nullptr);
    }
    void TearDown() override
    {
        // The window is destroyed before the hooks are taken away, so that nothing it does while
        // closing meets a missing one.
        form.reset();
        // The handler is static and may refer to a local variable of the test that set it, so it
        // must not stay for the next test.
        TFormObjectSelect::SetHandler({});
        SetMessageHook(nullptr);
        TFormPlaner::SetPrinterSource({});
        TOGLPanel::SetContextProbe(nullptr);
    }

    // The active crane is looked up on every call, because adding, moving or replacing a crane can
    // change the answer. A reference kept across such a step may no longer be the active crane.
    cKran* Active() const { return form->GetPlaner()->Cranes->GetActiveCrane(); }
    QTableWidget* Grid() const { return form->CraneControls()->Grid(); }

    WindowTestApp test;
    std::unique_ptr<TFormPlaner> form;
    QStringList messages;
};

TEST_F(PlanWindowCranesTest, TheChooseModelCommandGivesTheActiveCraneTheChosenModel)
{
    QString answer = QStringLiteral("2");
    // The handler takes the place of the user in the dialog. It captures answer by reference, so
    // changing the text below changes what the second run looks for. Returning false stands for
    // cancelling.
    TFormObjectSelect::SetHandler([&answer](TFormObjectSelect& dialog) {
        // The dialog opens on the fleet root: the crane is one of all cranes.
        dialog.tvOverview->setCurrentItem(dialog.tvOverview->topLevelItem(0));
        // The match is exact and limited to the id column, so id 2 does not also find 12 or a name
        // with a 2 in it.
        const QList<QTreeWidgetItem*> rows = dialog.lvCranes->findItems(answer, Qt::MatchExactly, ColCraneId);
        if (rows.isEmpty())
            return false;
        dialog.lvCranes->setCurrentItem(rows.first());
        return true;
    });
    QAction* action = form->Action(QStringLiteral("actSelectCrane"));
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    // The count stays at 1 because the chosen model replaces the active crane and is not added
    // beside it.
    EXPECT_EQ(form->GetPlaner()->Cranes->Count(), 1);
    EXPECT_EQ(Active()->GetCraneID(), 2);
    answer = QStringLiteral("no such crane");  // the chooser is cancelled
    action->trigger();
    EXPECT_EQ(Active()->GetCraneID(), 2);
}

TEST_F(PlanWindowCranesTest, TheCraneListShowsThePlansCranesAndLooksRight)
{
    // Cranes are appended, so the new one is in row 1, and the plan makes it the active one. The
    // grid has to follow without being refreshed by the test.
    form->GetPlaner()->AddCrane(2, -1);
    ASSERT_EQ(form->GetPlaner()->Cranes->Count(), 2);
    ASSERT_EQ(Grid()->rowCount(), 2);
    EXPECT_TRUE(Grid()->isColumnHidden(0));
    // Column 1 carries the mark of the active crane and column 3 its title.
    EXPECT_EQ(Grid()->item(1, 1)->text(), QStringLiteral("1")) << "the crane added last is active";
    EXPECT_EQ(Grid()->item(0, 3)->text(), form->GetPlaner()->Cranes->GetCrane(0)->GetCraneTitle());

    // Move up is off on the first row; the second crane goes up and stays active.
    Grid()->setCurrentCell(0, 3);
    // Selecting a row decides which move actions are available: the first row cannot go up and the
    // last cannot go down.
    EXPECT_FALSE(form->Action(QStringLiteral("actObjectMoveUp"))->isEnabled());
    Grid()->setCurrentCell(1, 3);
    EXPECT_FALSE(form->Action(QStringLiteral("actObjectMoveDown"))->isEnabled());
    // The pointer is kept from before the move. Comparing it afterwards shows that the same crane
    // object went from index 1 to 0 and stayed active, which an index alone could not tell.
    cKran* second = Active();
    form->Action(QStringLiteral("actObjectMoveUp"))->trigger();
    EXPECT_EQ(form->GetPlaner()->Cranes->GetCrane(0), second);
    EXPECT_EQ(Active(), second);
    EXPECT_EQ(Grid()->currentRow(), 0);

    // The other crane stands beside the active one, so that both show.
    form->GetPlaner()->Cranes->GetCrane(1)->SetOriginX(-16.0);
    form->show();
    form->ScrollBoxProperty->setFixedWidth(380);
    // The origin was set on the crane directly, so the window is told to redraw before it is
    // grabbed.
    form->RefreshAll();
    QApplication::processEvents();
    // The pictures are meant for looking at; the test checks only that they could be written.
    EXPECT_TRUE(form->grab().save(testsupport::OutputDir() + QStringLiteral("/plan-window-cranes.png")));
    form->pgViews->setCurrentIndex(PageFourViews);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(testsupport::OutputDir() + QStringLiteral("/plan-window-cranes-fourviews.png")));
}

TEST_F(PlanWindowCranesTest, ACancelledOtherColourStillShowsTheRadiusCircleInItsOldColour)
{
    // Returning false stands for a cancelled colour dialog. The handler is global, so the one it
    // replaces is kept and put back at the end of the test.
    const ColorDialogHandler previous = SetColorDialogHandler([](TColor&) { return false; });
    // The old colour is set explicitly, so that an unchanged colour can be told from a default.
    Active()->SetRadiusCircleFillColor(0xC5FFCD);
    auto* other = form->CraneControls()->CircleColorMenu()->findChild<QAction*>(QStringLiteral("popRadiusCircleCustomColor"));
    ASSERT_NE(other, nullptr);
    other->trigger();
    // Cancelling keeps the colour but does not undo the choice of a circle: it is shown, and the
    // action's check mark agrees with the crane.
    EXPECT_TRUE(Active()->GetShowRadiusCircle());
    EXPECT_EQ(Active()->GetRadiusCircleFillColor(), TColor(0xC5FFCD));
    EXPECT_TRUE(form->Action(QStringLiteral("actObjectRadiusCircle"))->isChecked());
    SetColorDialogHandler(previous);
}

TEST_F(PlanWindowCranesTest, ArrowKeysInACraneViewStepTheActiveCrane)
{
    cKranBoom& boom = *Active()->GetBoom();
    // A fixed start of 40 degrees makes the expected value plain: one press of the left key raises
    // the boom by one degree, to 41.
    boom.SetMainAngle(40.0);
    // The view's signal is emitted directly, so the test needs neither a shown window nor keyboard
    // focus.
    emit form->KranViewFront->keyDown(Qt::Key_Left, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(boom.GetMainAngle(), 41.0);
    EXPECT_TRUE(form->GetPlaner()->Modified);

    // Space with the hand already down runs nothing.
    form->tbHand->setChecked(true);
    const int tool = form->GetPlaner()->Tool;
    // The marker -5 would be overwritten if the key selected a tool, so finding it unchanged shows
    // that nothing ran. The real tool is put back afterwards.
    form->GetPlaner()->Tool = -5;
    emit form->KranViewTop->keyDown(Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(form->GetPlaner()->Tool, -5);
    form->GetPlaner()->Tool = tool;
}

TEST_F(PlanWindowCranesTest, TheWheelOverTheDimensionViewZoomsThatPage)
{
    form->show();
    form->pgViews->setCurrentIndex(PageMeasurements);
    QApplication::processEvents();
    const double zoom = Active()->GetMeasurementsView()->Zoom;
    // One wheel notch is 120 in Qt's units, and the sign gives the direction. The checks ask for a
    // change and not for a factor, so the zoom step can be altered without touching this test.
    emit form->kvMeasurements->mouseWheel(120, Qt::NoModifier);
    const double zoomedIn = Active()->GetMeasurementsView()->Zoom;
    EXPECT_NE(zoomedIn, zoom);
    emit form->kvMeasurements->mouseWheel(-120, Qt::NoModifier);
    EXPECT_NE(Active()->GetMeasurementsView()->Zoom, zoomedIn);
}

TEST_F(PlanWindowCranesTest, CommandWordsRunTheWindowsActionsOrTellTheirError)
{
    // The brackets belong to the command word: with them the part before is taken as the method
    // and run.
    form->ExecuteCommand(QStringLiteral("planner.view3d.solid()"));
    EXPECT_TRUE(form->Action(QStringLiteral("actViewStyleSolid"))->isChecked());
    EXPECT_TRUE(messages.isEmpty());

    form->ExecuteCommand(QStringLiteral("planner.close"));
    // Without brackets no method name is recognised, so the message ends after the colon with
    // nothing behind it. Comparing the whole list also shows that the solid view command before it
    // told nothing.
    EXPECT_EQ(messages, QStringList{QStringLiteral("action::planner: Don't find method: ")});

    cKranBoom& boom = *Active()->GetBoom();
    // The start angle is fixed so that one step down gives exactly 29.
    boom.SetMainAngle(30.0);
    form->ExecuteCommand(QStringLiteral("planner.object.mainboomangledown()"));
    EXPECT_DOUBLE_EQ(boom.GetMainAngle(), 29.0);

    // A handler word clicks its button.
    const int grid = form->GridDimension();
    form->ExecuteCommand(QStringLiteral("planner.view.zoomin()"));
    // The grid dimension shrinks when zooming in, so a smaller value is the sign that the button
    // was clicked.
    EXPECT_LT(form->GridDimension(), grid);

    // Other targets are not the window's.
    form->ExecuteCommand(QStringLiteral("compare.add()"));
    // The single message is still the one from the word without brackets: a word for another
    // target is passed over without an error.
    EXPECT_EQ(messages.size(), 1);
}

} // namespace

namespace {

TEST_F(PlanWindowCranesTest, TheCraneColumnsSpinButtonsAndTheOutriggerFoldButtonWork)
{
    cKranLoad& load = *Active()->GetBoom()->GetLoad();
    // A known rope length makes the step visible: 7.0 plus one step of 0.5 gives 7.5.
    load.SetRopeToLoad(7.0);
    QWidget* spin = form->findChild<QWidget*>(QStringLiteral("JvSpinButtonLoadUpDown"));
    ASSERT_NE(spin, nullptr);
    const QList<QToolButton*> arrows = spin->findChildren<QToolButton*>();
    // The arrows are taken in child order, upper first. Asserting that there are exactly two
    // guards the index below.
    ASSERT_EQ(arrows.size(), 2);
    arrows[1]->click();
    EXPECT_DOUBLE_EQ(load.GetRopeToLoad(), 7.5) << "the lower arrow lets the load down";

    auto* fold = form->findChild<QToolButton*>(QStringLiteral("tbOutriggerInOut"));
    ASSERT_NE(fold, nullptr);
    // The panel starts open, so the first click folds it to 22 pixels and the second brings back
    // its full height of 224.
    fold->click();
    EXPECT_EQ(form->pnlOutriggerLoad->height(), 22);
    fold->click();
    EXPECT_EQ(form->pnlOutriggerLoad->height(), 224);

    auto* visible = form->findChild<QToolButton*>(QStringLiteral("tbVisibleLoad"));
    ASSERT_NE(visible, nullptr);
    EXPECT_EQ(visible->isChecked(), load.GetVisible());
    // The state before the click is kept, since the click inverts it. The picture index then
    // describes the new state: a load that was shown is now hidden and has picture 120, the other
    // way round it is 119.
    const bool shown = load.GetVisible();
    visible->click();
    EXPECT_EQ(load.GetVisible(), !shown);
    EXPECT_EQ(form->CranePanelModel()->ImageIndex(QStringLiteral("tbVisibleLoad")), shown ? 120 : 119);
}

// The left or right arrow of an up-down control of the crane column.
QToolButton* Arrow(const TFormPlaner& form, const char* upDown, bool right)
{
    // Gives null when the control is missing or does not have exactly two buttons, so callers can
    // assert on the result. The buttons come in child order, left then right.
    QWidget* control = form.findChild<QWidget*>(QLatin1String(upDown));
    const QList<QToolButton*> arrows = control ? control->findChildren<QToolButton*>() : QList<QToolButton*>{};
    return arrows.size() == 2 ? arrows[right ? 1 : 0] : nullptr;
}

// The text of a label, or of a value field of the crane column.
QString LabelText(const TFormPlaner& form, const char* label)
{
    // The same name can belong to a label or to an editable field, so both kinds are tried. A
    // missing control yields a text that no caller expects, which keeps it apart from an empty
    // field.
    if (const auto* found = form.findChild<QLabel*>(QLatin1String(label)))
        return found->text();
    const auto* field = form.findChild<QLineEdit*>(QLatin1String(label));
    return field ? field->text() : QStringLiteral("<none>");
}

TEST_F(PlanWindowCranesTest, TheAngleAndLoadArrowsTurnThePartsAndTheirPicturesTurnThemBack)
{
    cKran& crane = *Active();
    // The three parts have no common interface here, so each angle is read through a function.
    // That lets one loop run the same steps on all of them, reading the crane afresh each time.
    const std::function<double()> superstructure = [&crane] { return crane.GetSuperstructure()->GetAngle(); };
    const std::function<double()> chassis = [&crane] { return crane.GetChassis()->GetAngle(); };
    const std::function<double()> load = [&crane] { return crane.GetBoom()->GetLoad()->GetAngle(); };
    struct Case
    {
        const char* upDown;
        const char* label;
        const char* picture;
        std::function<double()> angle;
    };
    const Case cases[] = {
        {"UpDownSuperstructure", "lblSuperstructureAngle", "imgSuperstructure", superstructure},
        {"UpDownChassis", "lblChassisAngle", "imgChassis", chassis},
        {"UpDownLoadRotate", "lblLoadAngle", "imgLoadRotate", load},
    };
    for (const Case& c : cases) {
        // Checked once per control before the arrows are used; the later clicks on the same
        // control dereference the result directly.
        ASSERT_NE(Arrow(*form, c.upDown, false), nullptr) << c.upDown;
        // The right arrow turns one step on, the label shows where the part stands.
        Arrow(*form, c.upDown, true)->click();
        // The step width comes from the options and is not fixed here, so the label is compared
        // with the angle the crane really has.
        const double stepped = c.angle();
        EXPECT_GT(stepped, 0.0) << c.upDown;
        EXPECT_EQ(LabelText(*form, c.label), FormatFloat(QStringLiteral("0.0"), stepped)) << c.upDown;
        // The left arrow turns it back.
        Arrow(*form, c.upDown, false)->click();
        // Turning back may end at 0 or at a full turn, and the remainder treats 360 as 0. The
        // small tolerance absorbs rounding in the sum.
        EXPECT_NEAR(std::fmod(c.angle(), 360.0), 0.0, 1e-9) << c.upDown;
        EXPECT_EQ(LabelText(*form, c.label), QStringLiteral("0.0")) << c.upDown;

        // The part is turned away once more, so that the click on the picture has something to
        // reset.
        Arrow(*form, c.upDown, true)->click();
        auto* picture = form->findChild<QToolButton*>(QLatin1String(c.picture));
        ASSERT_NE(picture, nullptr) << c.picture;
        // The picture has to explain itself with the same hint as its arrows; the next line rules
        // out that both are simply empty.
        EXPECT_EQ(picture->toolTip(), form->findChild<QWidget*>(QLatin1String(c.upDown))->toolTip()) << c.picture;
        EXPECT_FALSE(picture->toolTip().isEmpty()) << c.picture;
        picture->click();
        EXPECT_DOUBLE_EQ(c.angle(), 0.0) << c.picture;
        // A reset writes a plain 0, while a step back by arrow leaves 0.0. The two texts differ on
        // purpose in these checks.
        EXPECT_EQ(LabelText(*form, c.label), QStringLiteral("0")) << c.picture;
    }
}

TEST_F(PlanWindowCranesTest, ALockedSlewingControlNeitherSlewsNorResets)
{
    // Working over the rear only locks the slewing control.
    PlanWindowModel& panel = *form->CranePanelModel();
    // The angle is set on the crane and not through a control, so the caption is written by hand
    // to match. Both then have the same value to keep.
    Active()->GetSuperstructure()->SetAngle(20.0);
    panel.SetCaption(QStringLiteral("lblSuperstructureAngle"), QStringLiteral("20.0"));
    panel.SetEnabled(QStringLiteral("UpDownSuperstructure"), false);
    QToolButton* right = Arrow(*form, "UpDownSuperstructure", true);
    ASSERT_NE(right, nullptr);
    EXPECT_FALSE(right->isEnabled());
    // Qt ignores click() on a disabled button, so this covers the arrow. The picture is a separate
    // button that would otherwise reset the angle to 0, so it has to respect the lock too.
    right->click();
    form->findChild<QToolButton*>(QStringLiteral("imgSuperstructure"))->click();
    EXPECT_DOUBLE_EQ(Active()->GetSuperstructure()->GetAngle(), 20.0);
    EXPECT_EQ(LabelText(*form, "lblSuperstructureAngle"), QStringLiteral("20.0"));
    // Enabling the control in the model must reach the arrow again, or the lock would outlast its
    // reason.
    panel.SetEnabled(QStringLiteral("UpDownSuperstructure"), true);
    EXPECT_TRUE(right->isEnabled());
}

TEST_F(PlanWindowCranesTest, TheRotationViewFollowsTheSlewedSuperstructureAndTheTurnedChassis)
{
    form->show();
    form->pgViews->setCurrentIndex(PageRotation);
    QApplication::processEvents();
    // While this button is checked, the rotation view follows the crane; it is set before the
    // arrows are used so that both steps are followed.
    form->ToolButtonRotateAutmatically->setChecked(true);
    Arrow(*form, "UpDownSuperstructure", true)->click();
    Arrow(*form, "UpDownChassis", true)->click();
    // The view's angle is the superstructure's and the chassis' together, because the first turns
    // on top of the second. The position is a whole number, so a sum of 12.5 would be expected as
    // 12.
    const double sum = Active()->GetSuperstructure()->GetAngle() + Active()->GetChassis()->GetAngle();
    // Had neither arrow moved anything, 0 would equal 0 below and prove nothing.
    ASSERT_GT(sum, 0.0);
    EXPECT_EQ(form->RotationPosition(), int(sum));
}

TEST_F(PlanWindowCranesTest, TheFollowedRotationViewIsDrawnAndSavedAtTheCranesAngle)
{
    form->show();
    form->pgViews->setCurrentIndex(PageRotation);
    QApplication::processEvents();
    form->ToolButtonRotateAutmatically->setChecked(true);
    // With a step of 10 one click gives exactly 10 degrees, a value that can be checked in the
    // view, in the drawing layer and in the saved file.
    test.app->Options->SetMoveSuperstructureAngle(10.0);
    Arrow(*form, "UpDownSuperstructure", true)->click();
    ASSERT_DOUBLE_EQ(Active()->GetSuperstructure()->GetAngle(), 10.0);
    EXPECT_EQ(form->RotationPosition(), 10);
    EXPECT_EQ(form->GetPlaner()->DrawLayer->ViewAngle, 10.0);
    // Following moves the view's position from inside the program, and that must not switch the
    // following off as if the user had turned the view.
    EXPECT_TRUE(form->ToolButtonRotateAutmatically->isChecked());
    QApplication::processEvents();
    EXPECT_TRUE(form->TabSheetRotationView->grab().save(testsupport::OutputDir()
                                                        + QStringLiteral("/rotation-view-followed.png")));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("followed.plan"));
    ASSERT_EQ(form->GetPlaner()->SaveToFile(file), PlanSaveResult::Saved);
    // The file is read back with an XML parser and not through the plan, so the test pins the
    // format on disk: the angle as 10 without decimals and the flag as the word true.
    pugi::xml_document saved;
    ASSERT_TRUE(saved.load_file(file.toUtf8().constData()));
    const pugi::xml_node rotation = saved.child("Velmarond-Document").child("RotationView");
    EXPECT_STREQ(rotation.attribute("angle").value(), "10");
    EXPECT_STREQ(rotation.attribute("automatically").value(), "true");
}

TEST_F(PlanWindowCranesTest, TheTrolleyShowsOnlyForASelfErectingCraneAndItsArrowsMoveIt)
{
    QWidget* trolley = form->findChild<QWidget*>(QStringLiteral("pnlMobilkran"));
    ASSERT_NE(trolley, nullptr);
    // Before the window is shown isVisible would be false for any panel, so the check below would
    // say nothing about the kind of crane.
    form->show();
    QApplication::processEvents();
    EXPECT_FALSE(trolley->isVisible()) << "the sample's first crane is a truck crane";
    // The added crane becomes the active one, and the column switches its panels to suit it.
    form->GetPlaner()->AddCrane(3, -1);
    PlanWindowModel& panel = *form->CranePanelModel();
    QApplication::processEvents();
    EXPECT_TRUE(trolley->isVisible()) << "a self-erecting crane has a trolley";

    // The right arrow runs the trolley out one rope step, the left one in.
    const cKranChart& chart = *Active()->GetChart();
    // There must be room for a whole step outwards, or the limit of the chart could cut the
    // trolley's way short of the expected half metre.
    ASSERT_GT(chart.GetMaxRadius(), chart.GetMinRadius() + 1.0);
    const QString position = QStringLiteral("pnlSelfErectingMobilCraneRopePosition");
    // Starts the shown position at the smallest radius, so the way out and back has known ends.
    panel.SetCaption(position, FormatFloat(QStringLiteral("0.00"), chart.GetMinRadius()));
    // The field's text follows the locale's decimal sign, so it is parsed with the matching
    // function before it is compared as a number.
    const auto shown = [this] { return StrToFloatLocale(LabelText(*form, "pnlSelfErectingMobilCraneRopePosition")); };
    Arrow(*form, "JvUpDownLoadCat", true)->click();
    const double out = chart.GetMinRadius() + 0.5;
    EXPECT_DOUBLE_EQ(shown(), out);
    // The shown position and the boom's radius have to agree, so the arrow must move the crane and
    // not just change the text.
    EXPECT_DOUBLE_EQ(Active()->GetBoom()->GetRadius(), out);
    Arrow(*form, "JvUpDownLoadCat", false)->click();
    EXPECT_DOUBLE_EQ(shown(), chart.GetMinRadius());

    auto* column = form->findChild<TCraneColumn*>(QStringLiteral("CraneColumn"));
    ASSERT_NE(column, nullptr);
    form->ScrollBoxProperty->setFixedWidth(380);
    QApplication::processEvents();
    EXPECT_TRUE(column->grab().save(testsupport::OutputDir() + QStringLiteral("/crane-column-panels.png")));
}

// Types the text into the column's field and presses Enter.
void TypeInto(const TFormPlaner& form, const char* field, const QString& text)
{
    // The assertion leaves only this helper, not the calling test, which goes on with its next
    // check after the failure is recorded.
    auto* edit = form.findChild<QLineEdit*>(QLatin1String(field));
    ASSERT_NE(edit, nullptr) << field;
    edit->setFocus();
    // Selecting everything makes the typed text replace the old value instead of being inserted
    // into it. Enter then commits the value.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

TEST_F(PlanWindowCranesTest, ATypedSlewingAngleIsAppliedWithinTheWorkingAreaAndTheArrowKeysStillStep)
{
    form->show();
    // Typing is not bound to the step, as the 90 below shows, but the arrow keys at the end of the
    // test are, and use these 10 degrees.
    test.app->Options->SetMoveSuperstructureAngle(10.0);
    cKranSuperstructure& superstructure = *Active()->GetSuperstructure();
    TypeInto(*form, "lblSuperstructureAngle", QStringLiteral("90"));
    EXPECT_DOUBLE_EQ(superstructure.GetAngle(), 90.0);
    // The text typed was 90; the field is rewritten in its own format after the value is accepted.
    EXPECT_EQ(LabelText(*form, "lblSuperstructureAngle"), QStringLiteral("90.0"));
    EXPECT_TRUE(form->GetPlaner()->Modified);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    // Not over the front: 180 lies outside.
    Active()->GetChart()->SetWorkingArea(QStringLiteral("4"));
    TypeInto(*form, "lblSuperstructureAngle", QStringLiteral("180"));
    EXPECT_DOUBLE_EQ(superstructure.GetAngle(), 90.0);
    EXPECT_EQ(LabelText(*form, "lblSuperstructureAngle"), QStringLiteral("90.0")) << "the field shows the angle again";
    // The whole list is compared, so the refusal is told once and the accepted 90 before it told
    // nothing. The message names the refused angle, formatted with one decimal.
    EXPECT_EQ(messages, QStringList{ComposeMessage(test.Text("msg.move.workingarea"), {QStringLiteral("180.0")})});

    auto* field = form->findChild<QLineEdit*>(QStringLiteral("lblSuperstructureAngle"));
    // Starting from the kept 90, one step up gives 100, which still lies inside the working area,
    // and one step down returns to 90.
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(superstructure.GetAngle(), 100.0) << "the arrow key up turns on as the right arrow does";
    EXPECT_EQ(field->text(), QStringLiteral("100.0"));
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(superstructure.GetAngle(), 90.0);
}

// The plan window in a main window's frame, for its status line; the
// window goes back to the fixture, whatever the test's end.
struct Framed
{
    explicit Framed(TFormPlaner& form)
    {
        // setCentralWidget makes the frame the owner of the window, although the fixture's
        // unique_ptr owns it as well. That holds only for the life of this object.
        frame.setCentralWidget(&form);
        frame.statusBar();
        frame.resize(1500, 960);
        frame.show();
    }
    // Runs before the frame member is destroyed. Without taking the window out and clearing its
    // parent, the frame would delete it and the fixture would delete it a second time.
    ~Framed() { frame.takeCentralWidget()->setParent(nullptr); }
    QString Status() const { return frame.statusBar()->currentMessage(); }

    QMainWindow frame;
};

// A word typed into a number row beeps and is told in the status line, for
// a desktop without a bell; the row keeps its value. A second refusal is
// told again.
TEST_F(PlanWindowCranesTest, ARefusedWordInANumberRowIsToldInTheStatusLine)
{
    Framed framed(*form);
    InspectorModel& rows = form->CranePanelModel()->CraneInspector();
    const QString row = QStringLiteral("nxspinOutriggerbaseToTerrain");
    const QString kept = rows.Value(row);
    // Beeps are counted from here, so that any made while the window was opened do not matter.
    const int beeps = test.beeps;
    // One word is no number at all and the other has a separator too many. They are refused in
    // this order, which gives one beep after the first and two after the second.
    for (const QString& word : {QStringLiteral("abc"), QStringLiteral("1,2,3")}) {
        // The line is emptied before each word, so the message found afterwards must come from
        // this refusal.
        framed.frame.statusBar()->clearMessage();
        // UserEdited is the path of a value typed by the user, so the refusal is tested as it
        // happens in the inspector.
        rows.UserEdited(row, word);
        EXPECT_EQ(test.beeps, beeps + (word == QStringLiteral("abc") ? 1 : 2));
        EXPECT_EQ(rows.Value(row), kept);
        EXPECT_EQ(framed.Status(), ComposeMessage(test.Text("msg.value.refused"), {word, rows.Caption(row), kept}));
    }
    // The expected text above is composed the same way as the real one; this checks separately
    // that the row's caption appears in it.
    EXPECT_TRUE(framed.Status().contains(rows.Caption(row))) << framed.Status().toStdString();
}

TEST_F(PlanWindowCranesTest, ABoomAngleOutOfReachIsToldInTheStatusLine)
{
    Framed framed(*form);
    QMainWindow& frame = framed.frame;
    cKranBoom& boom = *Active()->GetBoom();

    // Typed into the crane column's field.
    TypeInto(*form, "lblMainboomAngle", QStringLiteral("100"));
    // The limit depends on the crane and its chart, so it is read from the boom after the attempt.
    // The check that it lies below 100 makes sure the angle really was cut.
    const QString limit = FormatFloat(QStringLiteral("0.0"), boom.GetMainAngle());
    EXPECT_LT(boom.GetMainAngle(), 100.0);
    const QString told = ComposeMessage(test.Text("msg.move.mainboomlimited"), {QStringLiteral("100.0"), limit});
    EXPECT_EQ(frame.statusBar()->currentMessage(), told);
    // The field must show the angle reached and not the 100 that was typed.
    EXPECT_EQ(LabelText(*form, "lblMainboomAngle"), FloatToStr(boom.GetMainAngle()));

    // Typed into the crane inspector's angle row.
    frame.statusBar()->clearMessage();
    // The inspector is a second way to the same movement. The line was cleared just before, so the
    // same limit and the same message have to be produced anew.
    form->CranePanelModel()->CraneInspector().SetValue(QStringLiteral("nxspinMainboomAngle"), QStringLiteral("100"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.0"), boom.GetMainAngle()), limit);
    EXPECT_EQ(frame.statusBar()->currentMessage(), told);

    // An angle within reach is no news.
    frame.statusBar()->clearMessage();
    // The boom stands at its limit here, so 40 is a real movement that succeeds without a message.
    TypeInto(*form, "lblMainboomAngle", QStringLiteral("40"));
    EXPECT_DOUBLE_EQ(boom.GetMainAngle(), 40.0);
    EXPECT_TRUE(frame.statusBar()->currentMessage().isEmpty()) << frame.statusBar()->currentMessage().toStdString();
}

TEST_F(PlanWindowCranesTest, AnAngleOutOfReachThatChangesTheTelescopingTellsBothInTheStatusLine)
{
    Framed framed(*form);
    PlanWindowModel& panel = *form->CranePanelModel();
    // The length is looked up by its text, because its place in the list depends on the crane's
    // data. The result is -1 when the list does not hold it, which the next line rules out.
    const int length = int(panel.Choices(QStringLiteral("nxcboMainBoomLength")).lines.indexOf(QStringLiteral("29.3")));
    ASSERT_NE(length, -1);
    panel.Choose(QStringLiteral("nxcboMainBoomLength"), length);
    // At 40 degrees this length is reached with the telescoping T50, asserted below as the
    // starting point for the change.
    TypeInto(*form, "lblMainboomAngle", QStringLiteral("40"));
    ASSERT_EQ(Active()->GetChart()->GetTelescopeNumber(), QStringLiteral("T50"));

    TypeInto(*form, "lblMainboomAngle", QStringLiteral("100"));
    // Two things happen at once: the angle stops at 79.8, and at the same length of 29.3 m the
    // sections change from 50 percent each to two full and two closed. The status line holds one
    // text, so both messages are joined with a blank and neither replaces the other.
    const QString told = ComposeMessage(test.Text("msg.move.mainboomlimited"), {"100.0", "79.8"})
        + QLatin1Char(' ')
        + ComposeMessage(test.Text("msg.move.telescoped"), {"T50 (50-50-50-50 %)", "T2F (100-100-0-0 %)", "29.3 m"});
    EXPECT_EQ(framed.Status(), told);
    // Gives the status line time to paint before the picture is taken.
    QApplication::processEvents();
    framed.frame.grab().save(testsupport::OutputDir() + QStringLiteral("/plan-angle-out-of-reach-status.png"));
}

} // namespace
