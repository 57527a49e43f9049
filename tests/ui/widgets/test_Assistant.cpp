// The project assistant on the sample database: its steps, the borderline
// edit page, the crane step with a chosen crane, ending it, and the main
// window's command that builds the plan. The pictures of the load step,
// the edit page and the crane step go to test-output.
#include <gtest/gtest.h>

#include "app/cOptions.h"
#include "app/cSkin.h"
#include "app/widgets/WindowTestApp.h"
#include "core/cColor.h"
#include "platform/widgets/InspectorView.h"
#include "core/cPropertyList.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"
#include "planner/cPlaner.h"
#include "planner/cProject.h"
#include "planner/widgets/TerrainPanelWidget.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/InspectorModel.h"
#include "scene/widgets/TKranView.h"
#include "site/cImageStorage.h"
#include "ui/assistant/frmAssistant.h"
#include "ui/frmMain.h"
#include "ui/widgets/FileOpenWatch.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Opens the metric sample database for each test and offers helpers that drive the wizard through
// its own controls and handlers. GoogleTest builds a new fixture per test, so the recorded
// messages and beeps start afresh in every one.
class AssistantTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running without a database.
    void SetUp() override { ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat"))); }

    // Shows the wizard without exec(), so a test can call its handlers one after the other. The
    // caller owns the form.
    std::unique_ptr<TFormAssistant> Shown()
    {
        auto form = std::make_unique<TFormAssistant>();
        form->show();
        // Lets pending show and layout events run, since the tests ask for visibility and sizes
        // right away.
        QCoreApplication::processEvents();
        return form;
    }

    // Renders the form into a picture in the output folder. A failed save counts as a test failure
    // but does not stop the test.
    static void Save(QWidget& form, const char* name)
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(form.grab().save(testsupport::OutputDir() + QLatin1Char('/') + QLatin1String(name)));
    }

    // Gathers the texts in the order given, so that one comparison covers several fields and a
    // failure prints them all.
    static QStringList Texts(std::initializer_list<QLineEdit*> edits)
    {
        QStringList texts;
        for (const QLineEdit* edit : edits)
            texts << edit->text();
        return texts;
    }

    // Adds one row by way of the edit page: open it, overwrite the three defaults, confirm. The
    // distance goes into edtBorderlineLength2 and the length into edtBorderlineLength. The callers
    // go to step 1 first.
    static void AddBorderline(TFormAssistant& form, const char* distance, const char* length, const char* height)
    {
        // The handler serves both New and Edit and is told by the button passed to it which one is
        // meant.
        form.tbBorderlineNewClick(form.tbBorderlineNew);
        form.edtBorderlineLength2->setText(QString::fromLatin1(distance));
        form.edtBorderlineLength->setText(QString::fromLatin1(length));
        form.edtBorderlineHeight->setText(QString::fromLatin1(height));
        form.tbEditBorderlineOKClick();
    }

    WindowTestApp test{false};
};

TEST_F(AssistantTest, ANewWizardStartsOnTheLoadStepWithTheDefaultsOfTheDatabaseUnit)
{
    const auto form = Shown();
    EXPECT_EQ(form->pcAssistant->currentWidget(), form->tsLoad);
    EXPECT_FALSE(form->btnPrevius->isEnabled());
    EXPECT_EQ(Texts({form->edtLoadWeight, form->edtRadius, form->edtLoadLength, form->edtLoadWidth,
                     form->edtLoadHeight}),
              (QStringList{"10.00", "10.00", "1.00", "1.00", "1.00"}));
    EXPECT_EQ(Texts({form->edtBorderlineLength2, form->edtBorderlineLength, form->edtBorderlineHeight}),
              (QStringList{"6.00", "7.00", "8.00"}));
    EXPECT_TRUE(form->chkAddDimensioningLinesToPlanner->isChecked());
    // The same value is expected after a cancelled wizard: -1 stands as long as none was finished.
    EXPECT_EQ(form->Tag, -1);
    Save(*form, "assistant_load.png");

    ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond-us.dat")));
    // Written before the second form is made, because that form is to take the state of its box
    // from the setting.
    test.app->Config->SetInteger(QStringLiteral("assistant.borderline.add.dimensioning"), 0);
    TFormAssistant imperial;
    // This form is never shown, so the defaults must be in place once the constructor is done.
    // Each number is three times the metric one: 10.00 becomes 30.00, 6.00 becomes 18.00.
    EXPECT_EQ(Texts({imperial.edtLoadWeight, imperial.edtRadius, imperial.edtLoadLength,
                     imperial.edtBorderlineLength2, imperial.edtBorderlineLength, imperial.edtBorderlineHeight}),
              (QStringList{"30.00", "30.00", "3.00", "18.00", "21.00", "24.00"}));
    EXPECT_FALSE(imperial.chkAddDimensioningLinesToPlanner->isChecked());
}

TEST_F(AssistantTest, LoadTypesHideTheSizesTheyDoNotHave)
{
    const auto form = Shown();
    // Visibility of length, width and height, in this order. isVisible() is true only inside a
    // shown window, hence the shown form.
    const auto shown = [&] {
        return QList<bool>{form->edtLoadLength->isVisible(), form->edtLoadWidth->isVisible(),
                           form->edtLoadHeight->isVisible()};
    };
    // Typed before the switches below; the last check finds it again, so hiding a field must not
    // reset its text.
    form->edtLoadLength->setText(QStringLiteral("4.50"));
    form->cboLoadType->setCurrentIndex(5);
    EXPECT_EQ(shown(), (QList<bool>{false, true, true}));
    form->cboLoadType->setCurrentIndex(2);
    EXPECT_EQ(shown(), (QList<bool>{true, true, false}));
    form->cboLoadType->setCurrentIndex(0);
    EXPECT_EQ(shown(), (QList<bool>{true, true, true}));
    EXPECT_EQ(form->edtLoadLength->text(), QStringLiteral("4.50"));
}

TEST_F(AssistantTest, TheProjectStepWithoutACraneSaysSoAndShowsTheFilledCraneStep)
{
    const auto form = Shown();
    // A real click on the step's label, made while no crane is chosen. The step must be refused
    // with a message and the wizard sent to the crane step instead.
    QTest::mouseClick(form->lblTitleProject, Qt::LeftButton);
    // Fatal, because the next lines index the first message.
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].first, TFormMessageBox::Kind::Information);
    EXPECT_EQ(test.messages[0].second, test.Text("assistant.msg.selectcrane"));
    EXPECT_EQ(form->StepIndex, 2);
    EXPECT_EQ(form->pcAssistant->currentWidget(), form->tsCrane);
    ASSERT_EQ(form->lvCranes->topLevelItemCount(), 1);
    EXPECT_EQ(form->lvCranes->topLevelItem(0)->text(1), QStringLiteral("QT 60-4"));
    // The weight is the untouched default of the load step, carried over with its unit.
    EXPECT_EQ(form->lblCraneLoadWeight->text(), QStringLiteral("10.00 ") + test.app->GetWeightUnitText());
}

TEST_F(AssistantTest, TheEditPageStoresNormalisedNumbersAndAStepLabelLeavesItUnsaved)
{
    const auto form = Shown();
    // The step labels share this handler and pass their index: 0 load, 1 borderline, 2 crane, 3
    // project.
    form->lblTitleLoadClick(1);
    form->tbBorderlineNewClick(form->tbBorderlineNew);
    EXPECT_EQ(form->pcAssistant->currentWidget(), form->tsEditBorderline);
    // While the edit page is open both step buttons are off; OK or a step label leads out of it.
    EXPECT_FALSE(form->btnNext->isEnabled());
    EXPECT_FALSE(form->btnPrevius->isEnabled());
    Save(*form, "assistant_edit.png");
    // Three kinds of input at once: an emptied field is stored as 0.00, the untouched default
    // stays 7.00, and 8.5 is filled up to 8.50.
    form->edtBorderlineLength2->clear();
    form->edtBorderlineHeight->setText(QStringLiteral("8.5"));
    form->tbEditBorderlineOKClick();
    ASSERT_EQ(form->lvBorderline->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = form->lvBorderline->topLevelItem(0);
    EXPECT_EQ((QStringList{row->text(1), row->text(2), row->text(3)}), (QStringList{"0.00", "7.00", "8.50"}));
    EXPECT_EQ(form->pcAssistant->currentWidget(), form->tsBorderline);
    Save(*form, "assistant_borderline.png");
    // The dimension-line choice shows its whole text, wrapped beside its box
    // within the list's column; a click on the text clicks the box.
    QCheckBox* box = form->chkAddDimensioningLinesToPlanner;
    QLabel* boxText = form->lblAddDimensioningLinesToPlanner;
    EXPECT_EQ(boxText->text(), test.Text("assistant.add.borderline.dimensioning"));
    // The height the wrapped text needs at its present width must not exceed the height it has, or
    // its last line would be cut.
    EXPECT_LE(boxText->heightForWidth(boxText->width()), boxText->height());
    EXPECT_LE(boxText->geometry().right(), form->lvBorderline->geometry().right());
    EXPECT_LE(box->sizeHint().width(), box->width());
    // The starting state is remembered, so the checks hold whichever way the box begins.
    const bool checked = box->isChecked();
    QTest::mouseClick(boxText, Qt::LeftButton);
    EXPECT_NE(box->isChecked(), checked);
    // The click must also reach the settings: a box that was checked stores 0, an unchecked one 1.
    // The fallback of -1 matches neither, so a missing entry fails.
    EXPECT_EQ(test.app->Config->GetInteger(QStringLiteral("assistant.borderline.add.dimensioning"), -1),
              checked ? 0 : 1);
    QTest::mouseClick(boxText, Qt::LeftButton);
    EXPECT_EQ(box->isChecked(), checked);

    form->tbBorderlineNewClick(form->tbBorderlineNew);
    // Leaves the edit page without OK. The list still has its one row, so the new entry was
    // dropped.
    form->lblTitleLoadClick(0);
    EXPECT_EQ(form->lvBorderline->topLevelItemCount(), 1);
    EXPECT_EQ(form->pcAssistant->currentWidget(), form->tsLoad);

    // Editing or deleting without a chosen row only beeps.
    form->lblTitleLoadClick(1);
    // Makes sure that no row is chosen, whatever the earlier steps left selected.
    form->lvBorderline->clearSelection();
    form->tbBorderlineNewClick(form->tbBorderlineEdit);
    form->tbBorderlineDeleteClick();
    // One beep for each of the two calls; the exact count also shows that nothing earlier in this
    // test beeped.
    EXPECT_EQ(test.beeps, 2);
    EXPECT_EQ(form->pcAssistant->currentWidget(), form->tsBorderline);
}

TEST_F(AssistantTest, AChosenCraneShowsItsLabelsAndSurvivesARefillWithoutASelectedRow)
{
    const auto form = Shown();
    form->lblTitleLoadClick(1);
    AddBorderline(*form, "6", "1", "8");
    form->lblTitleLoadClick(2);
    ASSERT_EQ(form->lvCranes->topLevelItemCount(), 1);
    // Selecting the row is enough to choose the crane; no click or confirmation follows.
    form->lvCranes->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(form->SelectedCraneId, 1);
    EXPECT_EQ(form->SelectedFleetId, 1);
    // Choosing a crane also settles the load chart to plan with; -1 would mean none.
    EXPECT_NE(form->SelectedChartId, -1);
    EXPECT_EQ(form->lblSelectCrane->text(), QStringLiteral("Quarnel, QT 60-4 - 60.0"));
    EXPECT_FALSE(form->lblBoomType->text().isEmpty());
    EXPECT_TRUE(form->btnRotateChassis->isVisible());
    // The capacity names its unit; no header is cut.
    EXPECT_EQ(form->lvCranes->headerItem()->text(2), test.Text("word.liftingcapacity") + QStringLiteral(" (t)"));
    for (int column = 0; column < form->lvCranes->columnCount(); ++column)
        EXPECT_GE(form->lvCranes->columnWidth(column), form->lvCranes->header()->sectionSizeHint(column)) << column;
    Save(*form, "assistant_crane.png");
    form->btnRotateChassisClick();
    EXPECT_EQ(form->RotateImageIndex(), 1);

    // Switching from the fleet to all cranes fills the list anew and drops the selected row. The
    // choice must outlive this, so the id and label are checked apart from the selection.
    form->rbAll->click();
    EXPECT_EQ(form->lvCranes->topLevelItemCount(), 2);
    EXPECT_TRUE(form->lvCranes->selectedItems().isEmpty());
    EXPECT_EQ(form->SelectedCraneId, 1);
    EXPECT_EQ(form->lblSelectCrane->text(), QStringLiteral("Quarnel, QT 60-4 - 60.0"));
    // Next works although no row is selected: the step goes by the remembered crane.
    form->btnNextClick();
    EXPECT_EQ(form->pcAssistant->currentWidget(), form->tsProject);
    // On the last step the button names what it will do, as its next click finishes the wizard.
    EXPECT_EQ(form->btnNext->text(), test.Text("word.create"));
    Save(*form, "assistant_project.png");

    // The load step forgets the choice.
    form->lblTitleLoadClick(0);
    EXPECT_EQ(form->SelectedCraneId, -1);
    EXPECT_TRUE(form->lblSelectCrane->text().isEmpty());
}

// A crane label from the database shows as its text and reads no file it names.
TEST_F(AssistantTest, AChosenCranesLabelIsItsTextAndOpensNoFileItNames)
{
    // A folder holding nothing but the picture, so that a file opened in it points to the label's
    // markup.
    const QString outside = test.dir.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    const QString picture = QDir(outside).filePath(QStringLiteral("local.png"));
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(picture));
    const QString maker = QStringLiteral("<img src=\"%1\">").arg(picture);
    // Renames the maker of crane 1, the crane chosen below, so the markup comes out of the
    // database and into the label.
    ASSERT_TRUE(test.app->Database->Exec(
        QStringLiteral("UPDATE hersteller SET name='%1' WHERE id=(SELECT idhersteller FROM kran WHERE id=1);").arg(maker)));
    // Made after the picture is saved; otherwise the test's own writing would show up as an opened
    // file.
    FileOpenWatch watch(outside);
    // Without a working watch the later check for opened files would pass without having watched
    // anything.
    ASSERT_TRUE(watch.Watching());
    const auto form = Shown();
    form->lblTitleLoadClick(1);
    AddBorderline(*form, "6", "1", "8");
    form->lblTitleLoadClick(2);
    ASSERT_EQ(form->lvCranes->topLevelItemCount(), 1);
    form->lvCranes->topLevelItem(0)->setSelected(true);
    // Painting is forced here, since a label may load the pictures of rich text only when it is
    // laid out or drawn.
    form->grab();
    // Compared as a joined string so that a failure prints the names of the files.
    EXPECT_EQ(watch.Opened().join(QLatin1Char(' ')).toStdString(), "");
    EXPECT_EQ(form->lblSelectCrane->text(), maker + QStringLiteral(", QT 60-4 - 60.0"));
    // The format must be set outright: Qt's default, AutoText, would look at the text and could
    // take the markup for rich text.
    EXPECT_EQ(form->lblSelectCrane->textFormat(), Qt::PlainText);
    EXPECT_EQ(form->lblBoomType->textFormat(), Qt::PlainText);
}

// The project inspector takes the skin's grid and category colours, and
// the Help button its hint.
TEST_F(AssistantTest, TheProjectInspectorTakesTheSkinsColoursAndHelpHasItsHint)
{
    auto form = Shown();
    auto* inspector = form->findChild<velmarond::InspectorView*>(QStringLiteral("NextInspectorProject"));
    ASSERT_NE(inspector, nullptr);
    EXPECT_EQ(inspector->GridColor(), clSilver);
    EXPECT_EQ(inspector->CategoryColor(), cColor::ResolveColor(test.app->Skin->background));
    // Checked first, because two empty strings would satisfy the next comparison.
    EXPECT_FALSE(test.Text("word.help.hint").isEmpty());
    EXPECT_EQ(form->btnHelp->toolTip(), test.Text("word.help.hint"));
    form->lblTitleLoadClick(2);
    ASSERT_GT(form->lvCranes->topLevelItemCount(), 0);
    // The project step needs a chosen crane; without one the wizard would turn back to the crane
    // step.
    form->lvCranes->topLevelItem(0)->setSelected(true);
    form->lblTitleLoadClick(3);
    ASSERT_EQ(form->pcAssistant->currentWidget(), form->tsProject);
    Save(*form, "assistant_project_colors.png");
}

TEST_F(AssistantTest, CancelAndTheCloseBoxEndItWithoutAPlan)
{
    for (const bool closeBox : {false, true}) {
        TFormAssistant form;
        // Queued before exec(), which blocks until the dialog ends, so the closing has to run from
        // inside its event loop. With the form as context, the timer's call cannot outlive it.
        QTimer::singleShot(0, &form, [&] {
            if (closeBox)
                form.close();
            else
                form.btnCancel->click();
        });
        form.exec();
        EXPECT_EQ(form.Tag, -1) << closeBox;
    }
}

TEST_F(AssistantTest, TheMainWindowBuildsThePlanOfAFinishedWizard)
{
    TVLMMain main;
    main.show();
    // The command below runs the wizard modally and returns only when it has ended. The steps are
    // therefore queued first and find the dialog as the active modal widget.
    QTimer::singleShot(0, [] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* assistant = dynamic_cast<TFormAssistant*>(form);
        // An ASSERT in here leaves only the lambda, not the test around it.
        ASSERT_NE(assistant, nullptr);
        assistant->lblTitleLoadClick(2);
        ASSERT_EQ(assistant->lvCranes->topLevelItemCount(), 1);
        assistant->lvCranes->topLevelItem(0)->setSelected(true);
        assistant->btnNextClick();
        // Sets the row of the project inspector as if typed; the name must turn up in the finished
        // plan.
        assistant->ProjectInspector().SetValue(QStringLiteral("nxProjectName"), QStringLiteral("Bridge"));
        // The second Next comes on the last step and finishes the wizard.
        assistant->btnNextClick();
    });
    main.actFileAssistantExecute();
    ASSERT_EQ(main.PlanWindows().size(), 1);
    cPlaner& plan = *main.PlanWindows().first()->GetPlaner();
    ASSERT_NE(plan.Cranes->GetActiveCrane(), nullptr);
    EXPECT_EQ(plan.Cranes->GetActiveCrane()->GetCraneID(), 1);
    EXPECT_EQ(plan.Project->GetName(), QStringLiteral("Bridge"));
    // The finished plan must not stay locked against updates.
    EXPECT_FALSE(plan.UpdatesLocked);
}

// An empty crane list says why: the fleet holds no crane, or none of it
// can do the lift (then it offers all cranes), or no crane at all can.
TEST_F(AssistantTest, AnEmptyCraneListSaysWhyAndFromTheFleetOffersAllCranes)
{
    // One search and the message expected of it: whether the fleet is emptied first, whether all
    // cranes are searched, the load to lift, and the key of the text.
    struct Case
    {
        bool emptyFleet;
        bool all;
        const char* load;
        const char* key;
    };
    // The order matters, as the cases share one database: the first needs the fleet intact, the
    // second deletes it, and the third searches all cranes and so does not depend on it.
    const Case cases[] = {
        {false, false, "20", "assistant.fleet.nocrane"},
        {true, false, "2", "assistant.fleet.empty"},
        {false, true, "1000", "assistant.nocrane"},
    };
    for (const Case& c : cases) {
        if (c.emptyFleet)
            ASSERT_TRUE(test.app->Database->Exec(QStringLiteral("DELETE FROM fuhrpark;")));
        const auto form = Shown();
        // Load, radius and search range are set before the crane step is entered, because entering
        // it fills the list.
        form->edtLoadWeight->setText(QString::fromLatin1(c.load));
        form->edtRadius->setText(QStringLiteral("12"));
        (c.all ? form->rbAll : form->rbFleet)->setChecked(true);
        form->lblTitleLoadClick(2);
        EXPECT_EQ(form->lvCranes->topLevelItemCount(), 0) << c.key;
        EXPECT_TRUE(form->lblNoCrane->isVisible()) << c.key;
        EXPECT_EQ(form->lblNoCrane->text(), test.Text(c.key));
        // The offer to search all cranes makes sense only while the fleet alone is searched.
        EXPECT_EQ(form->btnSearchAllCranes->isVisible(), !c.all) << c.key;
        // With all cranes already searched there is nothing wider to try.
        if (c.all)
            continue;
        Save(*form, c.emptyFleet ? "assistant_fleet_empty.png" : "assistant_fleet_nocrane.png");
        // The button must do the whole switch: set the choice to all cranes, fill the list, and
        // take away the message and itself. It finds cranes even with the fleet emptied.
        form->btnSearchAllCranes->click();
        EXPECT_TRUE(form->rbAll->isChecked()) << c.key;
        EXPECT_GT(form->lvCranes->topLevelItemCount(), 0) << c.key;
        EXPECT_FALSE(form->lblNoCrane->isVisible()) << c.key;
        EXPECT_FALSE(form->btnSearchAllCranes->isVisible()) << c.key;
    }
}

// Asked for 20 t at 12 m, the fleet has no crane for it; from all cranes
// the plan stands in the chart and column the search found, with the hook
// at 12 m, the standard sky and the options' terrain colours.
TEST_F(AssistantTest, TheAssistantsPlanIsTheLiftItFound)
{
    // The shipped sky beside the program's other data.
    ASSERT_TRUE(QDir().mkpath(test.common + QStringLiteral("background")));
    // The share folder is for reading only, so the sky is copied into this test's own data.
    // QFile::copy does not overwrite, so a file already there would fail the test.
    ASSERT_TRUE(QFile::copy(testsupport::ShareDir() + QStringLiteral("/background/Standard.jpg"),
                            test.common + QStringLiteral("background/Standard.jpg")));
    TVLMMain main;
    main.resize(1280, 800);
    main.show();
    // Filled in while the wizard is open and compared with the plan afterwards; they live outside
    // the lambda for that reason.
    int chartId = -1;
    double boomLength = -1.0;
    QTimer::singleShot(0, [&] {
        auto* assistant = dynamic_cast<TFormAssistant*>(QApplication::activeModalWidget());
        ASSERT_NE(assistant, nullptr);
        assistant->edtLoadWeight->setText(QStringLiteral("20"));
        assistant->edtRadius->setText(QStringLiteral("12"));
        assistant->lblTitleLoadClick(2);
        ASSERT_TRUE(assistant->btnSearchAllCranes->isVisible());
        assistant->btnSearchAllCranes->click();
        ASSERT_EQ(assistant->lvCranes->topLevelItemCount(), 1);
        assistant->lvCranes->topLevelItem(0)->setSelected(true);
        // Noted before Next, so the plan is measured against what the search chose and not against
        // a value worked out here.
        chartId = assistant->SelectedChartId;
        boomLength = assistant->SelectedBoomLength;
        assistant->btnNextClick();
        assistant->btnNextClick();
    });
    main.actFileAssistantExecute();
    ASSERT_EQ(main.PlanWindows().size(), 1);
    TFormPlaner& window = *main.PlanWindows().first();
    cPlaner& plan = *window.GetPlaner();
    const cKran* crane = plan.Cranes->GetActiveCrane();
    ASSERT_NE(crane, nullptr);
    // Crane 2 comes from the wider search; the fleet's crane is number 1.
    EXPECT_EQ(crane->GetCraneID(), 2);
    EXPECT_EQ(crane->GetChart()->GetID(), chartId);
    EXPECT_DOUBLE_EQ(crane->GetChart()->GetTelescopeBoomLength(), boomLength);
    EXPECT_DOUBLE_EQ(boomLength, 18.0);
    // The hook may settle at the asked radius or slightly inside it, never beyond: 11.95 would
    // pass, 12.01 would not. The chart, by contrast, is read at exactly 12.
    EXPECT_LE(crane->GetBoom()->GetRadius(), 12.0);
    EXPECT_GT(crane->GetBoom()->GetRadius(), 11.9);
    EXPECT_DOUBLE_EQ(crane->GetChart()->GetChartRadius(), 12.0);
    EXPECT_GE(crane->GetChart()->GetLoad(), 20.0);
    EXPECT_TRUE(plan.ImageStorage->Contains(QStringLiteral("panorama")));
    const cOptions& options = *test.app->Options;
    // Finds a colour picker by its object name and gives null if there is none, which is why both
    // are asserted before their colours are read.
    const auto picker = [&](const char* name) {
        return window.findChild<velmarond::TerrainColorPicker*>(QLatin1String(name));
    };
    ASSERT_TRUE(picker("NxColorPickerTerrainFill") && picker("NxColorPickerTerrainLine"));
    EXPECT_EQ(picker("NxColorPickerTerrainFill")->Color(), options.GetTerrainFillColor());
    EXPECT_EQ(picker("NxColorPickerTerrainLine")->Color(), options.GetTerrainLineColor());
    Save(main, "assistant_plan.png");
}

} // namespace

