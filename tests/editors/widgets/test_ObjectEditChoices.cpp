// The crane record editor's type and style choices: the pages and tabs
// each code shows, the rotation centre caption, the position panels and the
// cab template; and a look at the type page with its drawn items.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "editors/widgets/frmObjectEdit.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// One editor serves the whole test, and the tests turn its lists through the handlers rather than
// by mouse. The members are built in order: application, database, editor. The open therefore has
// to be a member as well, since SetUp runs after the editor exists and can do no more than check
// the result.
class ObjectEditChoicesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(opened); }

    // Sets the list by code and then calls the change handler itself, with the list as sender. The
    // one handler serves the crane, chassis, superstructure and outrigger lists and tells them
    // apart by that argument.
    void Choose(QComboBox* list, int code)
    {
        form.SetFieldItemIndex(list->objectName(), code);
        form.cboChassisTypeChange(list);
    }
    // Tells whether the page's tab is shown, not whether it is the current one. QTabWidget keeps
    // its pages in an inner stack, so the search climbs from the parent to the nearest tab widget.
    // The name must belong to an existing page.
    bool TabShown(const char* name)
    {
        QWidget* page = form.findChild<QWidget*>(QString::fromLatin1(name));
        for (QWidget* w = page->parentWidget(); w; w = w->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(w))
                return tabs->isTabVisible(tabs->indexOf(page));
        }
        return false;
    }
    // isHidden reads the widget's own state. isVisible would be false for each child here, because
    // most of these tests never show the form.
    bool Hidden(const char* name) { return form.findChild<QWidget*>(QString::fromLatin1(name))->isHidden(); }

    WindowTestApp test;
    // The editor fills its manufacturer list from the open database.
    bool opened = test.app->OpenDatabase(QStringLiteral("Velmarond.dat"));
    TFormObjectEdit form;
};

TEST_F(ObjectEditChoicesTest, CraneTypesShowTheirTabsAndPivotMeasures)
{
    // A crane type code with the groups of tabs it should show.
    struct Row
    {
        int code;
        bool boom, suspended, addOn, selfErecting;
    };
    // Hook, chart and boom tabs with the operating modes; the suspended
    // counterweight; add-on and luffing jib; the self-erecting crane.
    const Row rows[] = {{0, true, true, true, false},  {1, true, true, false, false},
                        {2, true, false, false, true}, {3, true, false, false, false},
                        {0, true, true, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // Code 4 hides these tabs and the pivot measures. Starting each row from it means that
        // what is visible later was shown by the row's own code and is not left over.
        Choose(form.cboCraneType, 4);
        EXPECT_FALSE(TabShown("TabSheetHook"));
        EXPECT_FALSE(TabShown("TabSheetCraneLoadData"));
        EXPECT_FALSE(TabShown("tsBoom"));
        for (const char* pivot : {"edtHeightBoomSlewingPoint", "edtRotationCenterToBoomSlewingPoint", "Label4", "Label6"})
            EXPECT_TRUE(Hidden(pivot));
        // Moved off the first tab, so that ending on tsCommon proves that the choice turned it
        // back.
        form.pgcBoom->setCurrentIndex(3);
        Choose(form.cboCraneType, row.code);
        for (const char* tab : {"TabSheetHook", "TabSheetCraneLoadData", "tsBoom", "tsOperatingmode"})
            EXPECT_TRUE(TabShown(tab)) << tab;
        EXPECT_EQ(TabShown("tsSuspendCounterweight"), row.suspended);
        EXPECT_EQ(TabShown("tsAddOn"), row.addOn);
        EXPECT_EQ(TabShown("tsLuffingJib"), row.addOn);
        EXPECT_EQ(TabShown("tsSelferrectionMobileCrane"), row.selfErecting);
        EXPECT_FALSE(Hidden("edtHeightBoomSlewingPoint"));
        EXPECT_FALSE(Hidden("stRotationCenterToBoomSlewingPoint"));
        EXPECT_EQ(form.pgcBoom->currentWidget()->objectName(), "tsCommon");
    }
    // No choice changes no tab, but the boom tabs go back to the first.
    form.pgcBoom->setCurrentIndex(2);
    Choose(form.cboCraneType, -1);
    EXPECT_TRUE(TabShown("tsBoom"));
    EXPECT_EQ(form.pgcBoom->currentIndex(), 0);
}

TEST_F(ObjectEditChoicesTest, OutriggerChassisAndSuperstructureCodesTurnTheirPages)
{
    // The page is not simply the code: code 4 shares page 1 with code 1, and code 5 takes page 4.
    const std::pair<int, int> outriggerPages[] = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 4}};
    for (const auto& [code, page] : outriggerPages) {
        Choose(form.cboOutriggerBaseType, code);
        EXPECT_TRUE(TabShown("tsOutrigger"));
        EXPECT_EQ(form.nbOutrigger->currentIndex(), page) << code;
    }
    Choose(form.cboOutriggerBaseType, 0);
    EXPECT_FALSE(TabShown("tsOutrigger"));
    // Page 4 is also where code 5 left the notebook; what code 0 must do is hide the tab.
    EXPECT_EQ(form.nbOutrigger->currentIndex(), 4);

    auto* caption = form.findChild<QLabel*>(QStringLiteral("stRotationCenterFromBack"));
    // The chassis codes are out of order on purpose. Going from 4 to 0 makes the wheel page return
    // from 1 to 0, and code 2, with its own caption, follows codes that use the common one.
    for (int code : {3, 4, 0, 1, 2}) {
        Choose(form.cboChassisType, code);
        EXPECT_EQ(form.nbChassis->currentIndex(), code);
        EXPECT_EQ(form.nbWheel->currentIndex(), code >= 3 ? 1 : 0) << code;
        EXPECT_EQ(caption->text(), test.Text(code == 2 ? "objectedit.rotationcenterback" : "objectedit.rotationcenter")
                                       + QLatin1Char(':'));
    }

    // Code 0 means no superstructure page at all; another code shows the tab and turns to the page
    // of the same number.
    Choose(form.cboSuperstructureType, 0);
    EXPECT_FALSE(TabShown("tsSuperstructure"));
    Choose(form.cboSuperstructureType, 3);
    EXPECT_TRUE(TabShown("tsSuperstructure"));
    EXPECT_EQ(form.nbSuperstructure->currentIndex(), 3);
}

TEST_F(ObjectEditChoicesTest, ABuildingSetStyleShowsItsPositionOnlyForAShape)
{
    // Each style list with the panel that holds its position edits.
    const std::pair<QComboBox*, QWidget*> lists[] = {{form.cboBuildingSetBaseStyle, form.pnlBasePos},
                                                     {form.cboBuildingSetCabStyle, form.pnlCapPos},
                                                     {form.cboSuspensionStyle, form.pnlSuspensionPos}};
    for (const auto& [list, panel] : lists) {
        // Each hiding value follows a 1, so the panel is visible before both 0 and -1, and each of
        // them has to hide it.
        for (int code : {1, 0, 1, -1}) {
            form.SetFieldItemIndex(list->objectName(), code);
            // One handler serves all three lists and finds the panel from the list it is given.
            form.cboBuildingSetCabStyleChange(list);
            EXPECT_EQ(panel->isHidden(), code <= 0) << list->objectName().toStdString() << " " << code;
        }
    }
}

TEST_F(ObjectEditChoicesTest, TheCabTemplateNeedsAChoiceAndFillsFiveMeasures)
{
    // Without a template the button beeps and leaves the cab style at 0 and the record unchanged.
    form.cboCapTemplate->setCurrentIndex(-1);
    form.DataChanged = false;
    form.sbUseCabTemplateClick();
    EXPECT_EQ(test.beeps, 1);
    EXPECT_FALSE(form.DataChanged);
    EXPECT_EQ(form.cboBuildingSetCabStyle->currentIndex(), 0);

    form.cboCapTemplate->setCurrentIndex(0);
    form.sbUseCabTemplateClick();
    // The test does not touch the style list: the button itself sets style 1, turns the cab page
    // and shows the position panel.
    EXPECT_EQ(form.cboBuildingSetCabStyle->currentIndex(), 1);
    EXPECT_EQ(form.nbBuildingSetCab->currentIndex(), 1);
    EXPECT_FALSE(form.pnlCapPos->isHidden());
    EXPECT_TRUE(form.DataChanged);
    // The measures are compared as texts, so the two decimals and the point count as well.
    const std::pair<const char*, const char*> measures[] = {{"edtCab1Height1", "1.85"}, {"edtCab1Height2", "1.20"},
                                                            {"edtCab1Length1", "2.25"}, {"edtCab1Length2", "0.45"},
                                                            {"edtCabWidth", "0.95"}};
    for (const auto& [edit, value] : measures)
        EXPECT_EQ(form.FieldText(QString::fromLatin1(edit)), QString::fromLatin1(value)) << edit;
}

TEST_F(ObjectEditChoicesTest, TheTypePageShowsItsDrawnChoices)
{
    form.show();
    ASSERT_TRUE(form.LoadCrane(1));
    form.pgKrandaten->setCurrentIndex(0);
    // Lets the page switch be laid out and painted before the picture is taken.
    QApplication::processEvents();
    form.grab().save(testsupport::OutputDir() + QStringLiteral("/objectedit_typepage.png"));
    // The open lists, one picture each.
    for (QComboBox* list : {form.cboCraneType, form.cboChassisType, form.cboSuperstructureType,
                            form.cboOutriggerBaseType, form.cboBuildingSetBaseStyle, form.cboSuspensionStyle}) {
        list->showPopup();
        QApplication::processEvents();
        // An open list is a window of its own, so a picture of the form would not contain it.
        QWidget* popup = list->view()->window();
        EXPECT_TRUE(popup->isVisible());
        popup->grab().save(testsupport::OutputDir() + QStringLiteral("/objectedit_%1.png").arg(list->objectName()));
        // Closed before the next list opens, so each picture shows one list.
        list->hidePopup();
    }
    // The building-set base with its drawn style choice.
    Choose(form.cboSuperstructureType, 3);
    form.SetFieldItemIndex(form.cboBuildingSetBaseStyle->objectName(), 3);
    form.cboBuildingSetCabStyleChange(form.cboBuildingSetBaseStyle);
    form.pgKrandaten->setCurrentIndex(1);
    form.pcAbmessungen->setCurrentIndex(1);
    form.pgSuperstructureSet->setCurrentIndex(1);
    QApplication::processEvents();
    form.grab().save(testsupport::OutputDir() + QStringLiteral("/objectedit_buildingsetbase.png"));
}

} // namespace
