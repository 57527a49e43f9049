// The tool and object commands of a real plan window: the tool each draw
// action chooses with its cursor, the selection kept or cleared, delete
// with a locked object, the ruler button and menu item in step, the crane
// copy's colours, the help pages of the panels, and pictures placed from a
// file and from the clipboard.
#include "PlanViewInputTestSupport.h"

#include "app/widgets/cSupporter.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "planner/PlanToolCommands.h"
#include "planner/ViewNavigation.h"
#include "site/ObjectKinds.h"
#include "site/cBaseObject.h"
#include "site/cObject2D_TwoPoint.h"

#include <QClipboard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace velmarond;
using viewinputtest::PlanViewInputTest;

namespace {

TEST_F(PlanViewInputTest, EachDrawActionChoosesItsToolAndCursor)
{
    for (const PlanToolCommands::ToolRow& row : PlanToolCommands::ToolTable()) {
        // A value set beforehand shows whether the action touched the tool: a row with a negative
        // tool must leave the 7 in place, any other row must replace it with its own number.
        Plan().Tool = 7;
        Choose(row.action);
        EXPECT_EQ(Plan().Tool, row.tool < 0 ? 7 : row.tool) << row.action;
        const int cursor = QLatin1String(row.action) == QLatin1String("actDrawSelect") ? crArrow : crCross;
        // The cursor has to change in every view, not just in the one shown.
        for (int v = 0; v < ViewInput::kViewCount; ++v)
            EXPECT_EQ(form->ViewInputWiring().Cursor(v), cursor) << row.action;
    }
}

TEST_F(PlanViewInputTest, SelectAndTapeMeasureKeepTheSelectionOtherToolsClearIt)
{
    Plan().DrawLayer->AddObject(otRectangle, 0, cVector3D(1, 1, 0), cVector3D(4, 3, 0), QString());
    for (const char* action : {"actDrawSelect", "actDrawTapeMeasure", "actDrawLine"}) {
        // Selected anew in each round, so the result of one action does not depend on the one
        // before. The line tool is the one in this list that must bring the count to 0.
        Objects().Select(0);
        Choose(action);
        EXPECT_EQ(Objects().GetSelectedCount(), QLatin1String(action) == QLatin1String("actDrawLine") ? 0 : 1)
            << action;
    }
    // A polygon tool arms the next polyline; the rectangle tool leaves it.
    Choose("actDrawPolygon");
    EXPECT_TRUE(State().Band.PolygonPending);
    EXPECT_EQ(State().Band.DownPoint.x, -1.0);
    // Lowered by hand, since choosing the polygon tool raised it. If the rectangle tool armed a
    // polyline as well, the flag would be up again at the next check.
    State().Band.PolygonPending = false;
    Choose("actDrawRectangle");
    EXPECT_FALSE(State().Band.PolygonPending);
}

TEST_F(PlanViewInputTest, DeleteKeepsTheLockedObjectAndEndsOnTheSelectTool)
{
    cDraw& layer = *Plan().DrawLayer;
    layer.AddObject(otRectangle, 0, cVector3D(1, 1, 0), cVector3D(4, 3, 0), QString());
    layer.AddObject(otEllipse, 0, cVector3D(5, 1, 0), cVector3D(6, 3, 0), QString());
    Objects().GetObject(0)->SetLocked(true);
    Objects().Select(0);
    Objects().Select(1);
    // Choosing the line tool clears the selection, so both objects are selected again below. It
    // also moves the tool away from 0, which gives the later check for tool 0 a meaning.
    Choose("actDrawLine");
    Objects().Select(0);
    Objects().Select(1);
    Choose("actDrawDelete");
    // Both objects were selected, but just the unlocked ellipse goes; the rectangle stays at index
    // 0.
    ASSERT_EQ(Objects().Count(), 1);
    EXPECT_EQ(Objects().GetObjectType(0), otRectangle);
    EXPECT_EQ(Plan().Tool, 0);
    EXPECT_TRUE(Plan().Modified);
    // The lock that stopped the deletion does not stop a copy: duplicating the remaining rectangle
    // brings the count from 1 to 2.
    Objects().Select(0);
    Choose("actDrawDuplicate");
    EXPECT_EQ(Objects().Count(), 2);
}

TEST_F(PlanViewInputTest, TheRulerButtonAndTheMenuItemStayInStep)
{
    QAction* ruler = form->Action(QStringLiteral("actShowRuler"));
    // Alternates the two ways in, so a change made through one is followed by a change through the
    // other. After each step the button, the menu item and the layer's own flag must agree.
    for (bool viaButton : {true, false, true}) {
        if (viaButton)
            form->tbShowRuler->click();
        else
            ruler->trigger();
        EXPECT_EQ(form->tbShowRuler->isChecked(), ruler->isChecked());
        EXPECT_EQ(Plan().DrawLayer->ShowRuler, ruler->isChecked());
    }
}

TEST_F(PlanViewInputTest, ACraneCopyIsActiveWithTheColoursOfTheCraneItCopies)
{
    cCranes& cranes = *Plan().Cranes;
    cranes.GetCrane(0)->GetChassis()->SetColorFill(0x123456);
    cranes.GetCrane(0)->GetSuperstructure()->SetColorFill(0x654321);
    Plan().AddCrane(1, -1);  // active now, with its own colours
    ASSERT_EQ(cranes.Count(), 2);
    // Copies crane 0 while crane 1 is the active one. Taking the colours from the active crane by
    // mistake would therefore show in the checks below. The copy is appended at index 2 and
    // becomes active.
    ASSERT_TRUE(PlanToolCommands::DuplicateCrane(Plan(), 0));
    ASSERT_EQ(cranes.Count(), 3);
    EXPECT_EQ(cranes.GetActiveIndex(), 2);
    EXPECT_EQ(cranes.GetActiveCrane()->GetChassis()->GetColorFill(), TColor(0x123456));
    EXPECT_EQ(cranes.GetActiveCrane()->GetSuperstructure()->GetColorFill(), TColor(0x654321));
    EXPECT_FALSE(Plan().UpdatesLocked);
    // No crane of that index: nothing happens.
    EXPECT_FALSE(PlanToolCommands::DuplicateCrane(Plan(), 7));
    // Both bounds are tried, an index past the end and a negative one; the count stays at 3.
    EXPECT_FALSE(PlanToolCommands::DuplicateCrane(Plan(), -1));
    EXPECT_EQ(cranes.Count(), 3);
}

TEST_F(PlanViewInputTest, PanelsShowTheirHelpPages)
{
    int found = 0;
    for (const PlanToolCommands::HelpRow& row : PlanToolCommands::HelpTable()) {
        auto* control = form->findChild<QWidget*>(QLatin1String(row.control));
        // Rows for controls this window does not have, or for other events, are passed over. The
        // count at the end keeps the test from passing with hardly any row checked.
        if (!control || QLatin1String(row.event) != QLatin1String("click"))
            continue;
        ++found;
        // Back to a known page first, so that a page left by the previous row cannot satisfy the
        // check.
        test.app->Supporter->ShowPage(QStringLiteral("planner"));
        Release(control, QPoint(1, 1));
        EXPECT_EQ(test.app->Supporter->CurrentPage(), QLatin1String(row.page)) << row.control;
    }
    EXPECT_GE(found, 4);
}

TEST_F(PlanViewInputTest, CopiedViewsHaveTheirPagesCodes)
{
    // Each triple holds the two arguments and the expected code. The second argument matters for
    // page 3: there 2 gives 1, 3 gives 4, and -1 gives 6.
    const int pages[][3] = {{0, -1, 0}, {1, -1, 2}, {2, -1, 1}, {3, 2, 1}, {3, 3, 4}, {3, -1, 6},
                            {4, -1, 4}, {5, -1, 6}, {6, -1, 5}, {7, -1, 8}};
    for (const auto& p : pages)
        EXPECT_EQ(PlanToolCommands::CopyViewCode(p[0], p[1]), p[2]) << p[0] << "/" << p[1];
}

TEST_F(PlanViewInputTest, CopyViewPutsTheShownOrFocusedViewOnTheClipboard)
{
    QClipboard* clipboard = QApplication::clipboard();
    Choose("actCopyViewToClipboard");
    QImage copied = clipboard->image();
    EXPECT_EQ(copied.size(), QSize(600, 400));
    EXPECT_NE(copied.pixel(300, 399), copied.pixel(1, 1));  // the drawn view, not a blank
    form->pgViews->setCurrentIndex(ViewNavigation::kPageFourViews);
    QApplication::processEvents();
    form->KranView3DTop->setFocus();
    QApplication::processEvents();
    // Without the focus in this view the next copy would take something else, and the size check
    // would fail for a misleading reason.
    ASSERT_TRUE(form->KranView3DTop->IsFocused());
    Choose("actCopyViewToClipboard");
    EXPECT_EQ(clipboard->image().size(), form->KranView3DTop->size());
    // With the focus on the page control instead of a view, the same command copies the table, as
    // the size shows.
    form->pgViews->setFocus();
    QApplication::processEvents();
    Choose("actCopyViewToClipboard");
    EXPECT_EQ(clipboard->image().size(), form->sgTable->size());
}

TEST_F(PlanViewInputTest, PicturesArePlacedCentredFromAFileOrTheClipboard)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site.png"));
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(path));
    int beeps = 0;
    TFormPlaner::PictureHooks hooks;
    // The hooks replace the file dialog, the clipboard and the beep, so the test runs without a
    // user and can count the beeps.
    hooks.chooseFile = [&](const QString&) { return path; };
    hooks.clipboardImage = [] { return QImage(); };
    hooks.beep = [&] { ++beeps; };
    TFormPlaner::SetPictureHooks(hooks);
    // Source 1 takes the picture from the chosen file, source 2 from the clipboard.
    State().PictureSource = 1;
    form->OpenPictureFile(form->KranViewFront, 0);
    ASSERT_EQ(Objects().Count(), 1);
    auto* image = dynamic_cast<cObject2D_TwoPoint*>(Objects().GetObject(0));
    ASSERT_NE(image, nullptr);
    // The view's centre pixel (300, 200) is world (0, 20).
    EXPECT_DOUBLE_EQ(image->GetP1().x, -10.0);
    // The box runs from 20 - 10 to 20 + 10 in height and begins 10 to the left of the centre, so
    // the view's centre is the middle of the picture.
    EXPECT_DOUBLE_EQ(image->GetP1().y, 10.0);
    EXPECT_DOUBLE_EQ(image->GetP2().y, 30.0);
    // Placing a picture resets the source, which is why it is set again before each further call.
    EXPECT_EQ(State().PictureSource, 0);
    EXPECT_EQ(Plan().Tool, 0);
    State().PictureSource = 2;
    form->OpenPictureFile(form->KranViewFront, 0);
    // An empty clipboard gives a beep and no object. The final count of 2 confirms it: one picture
    // from the file and one from the filled clipboard.
    EXPECT_EQ(beeps, 1);
    hooks.clipboardImage = [&] { return picture; };
    TFormPlaner::SetPictureHooks(hooks);
    State().PictureSource = 2;
    form->OpenPictureFile(form->KranViewFront, 0);
    EXPECT_EQ(Objects().Count(), 2);
}

} // namespace
