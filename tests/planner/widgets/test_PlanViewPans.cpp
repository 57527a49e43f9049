// Pans by the rulers and the hand, the guide lines of the four-view page,
// the mouse leaving a view and the press after a double click, on a real
// plan window; and a picture of a drag with its guide lines and labels.
#include "PlanViewInputTestSupport.h"

#include "planner/ViewNavigation.h"
#include "site/ObjectKinds.h"

#include <QDir>
#include <QLabel>
#include <QToolButton>

#include <cstdlib>
#include <set>

using namespace velmarond;
using viewinputtest::PlanViewInputTest;

namespace {

// The rows and the columns in which two pictures differ.
struct Changes
{
    std::set<int> rows, columns;
    int count = 0;
};

Changes Differences(const QImage& before, const QImage& after)
{
    Changes c;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                c.rows.insert(y);
                c.columns.insert(x);
                ++c.count;
            }
    return c;
}

class PanTest : public PlanViewInputTest
{
protected:
    int Band(TKranView* view)
    {
        return Plan().DrawLayer->PrepareLabelFont(view->Canvas());
    }
    // A pan from the press point by (dx, dy) with the left button held.
    void Pan(TKranView* view, QPoint from, QPoint by)
    {
        Move(view, from);
        Press(view, from);
        Move(view, from + by, Qt::LeftButton);
        Release(view, from + by);
    }
};

TEST_F(PanTest, ARulerPanOfATwentiethOfTheDrawingAreaAddsFivePercent)
{
    SetRuler(true);
    TKranView* front = form->KranViewFront;
    const int h = Band(front);
    ASSERT_GT(h, 0);
    SizeView(front, 500 + h, 400);
    Pan(front, QPoint(200, 400 - h / 2), QPoint(25, 0));  // the bottom band
    EXPECT_DOUBLE_EQ(Plan().ViewOffset.x, 5.0);
    EXPECT_FALSE(State().Panning);
    Pan(front, QPoint(h / 2, 200), QPoint(0, (400 - h) / 20));  // the left band
    EXPECT_NEAR(Plan().ViewOffset.y, 5.0, 0.2);
    // The left view's across and the top view's depth are z.
    for (int page : {1, 2}) {
        form->pgViews->setCurrentIndex(page);
        TKranView* view = page == 1 ? form->KranViewFromLeft : form->KranViewTop;
        SizeView(view, 500 + h, 400);
        const double z = Plan().ViewOffset.z;
        if (page == 1)
            Pan(view, QPoint(200, 400 - h / 2), QPoint(25, 0));
        else
            Pan(view, QPoint(h / 2, 200), QPoint(0, 20));
        EXPECT_NE(Plan().ViewOffset.z, z) << page;
    }
}

TEST_F(PanTest, APanOverAViewWithoutDrawingAreaKeepsTheOffset)
{
    EXPECT_EQ(ViewInput::PanPercent(25, 20, 20), 0.0);
    EXPECT_EQ(ViewInput::PanPercent(25, 10, 20), 0.0);
    EXPECT_EQ(ViewInput::PanPercent(25, 525, 25), 5.0);
}

TEST_F(PanTest, TheHandPanStaysArmedUntilTheRightRelease)
{
    form->tbHand->click();
    ASSERT_EQ(Plan().Tool, ViewNavigation::kToolHand);
    TKranView* front = form->KranViewFront;
    Pan(front, QPoint(200, 200), QPoint(30, -20));
    EXPECT_DOUBLE_EQ(Plan().ViewOffset.x, 5.0);
    EXPECT_TRUE(State().Panning);
    const QString shown = form->ViewInputWiring().CoordinateX();
    Move(front, QPoint(100, 100));
    EXPECT_EQ(form->ViewInputWiring().CoordinateX(), shown);  // no coordinates with the hand
    Click(front, QPoint(100, 100), Qt::RightButton);
    EXPECT_EQ(Plan().Tool, 0);
    EXPECT_FALSE(State().Panning);
}

TEST_F(PanTest, ALeftViewMoveDrawsGuideLinesInTheTopAndFrontViews)
{
    SetRuler(true);
    form->Navigation().mnuMouseSkalaLinieClick(2);
    form->pgViews->setCurrentIndex(ViewNavigation::kPageFourViews);
    QApplication::processEvents();
    form->RefreshAll();
    TKranView* left = form->KranView3DFromLeft;
    const QImage top = form->KranView3DTop->PaintBuffer();
    const QImage front = form->KranView3DFront->PaintBuffer();
    Move(left, QPoint(left->width() / 2 + 7, left->height() / 2 - 9));
    const Changes inTop = Differences(top, form->KranView3DTop->PaintBuffer());
    const Changes inFront = Differences(front, form->KranView3DFront->PaintBuffer());
    // One horizontal line across each.
    ASSERT_GT(inTop.count, 0);
    EXPECT_EQ(inTop.rows.size(), 1u);
    ASSERT_GT(inFront.count, 0);
    EXPECT_EQ(inFront.rows.size(), 1u);
    // Leaving takes the lines away with a redraw; back in, only the new
    // lines differ from the clean picture.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(left, &leave);
    EXPECT_EQ(State().MouseLinePos.x, -1000000.0);
    const QImage clean = left->PaintBuffer();
    const QPoint at(left->width() / 3, left->height() / 3);
    Move(left, at);
    const QImage now = left->PaintBuffer();
    int changed = 0;
    for (int y = 0; y < clean.height(); ++y)
        for (int x = 0; x < clean.width(); ++x)
            if (clean.pixel(x, y) != now.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(std::abs(x - at.x()) <= 1 || std::abs(y - at.y()) <= 1) << x << "," << y;
            }
    EXPECT_GT(changed, left->width() / 2);
}

TEST_F(PanTest, ThePressAfterADoubleClickThatOpenedAnEditorDoesNothing)
{
    Choose("actDrawRectangle");
    State().SkipNextMouseDown = true;
    Press(form->KranViewFront, Front(1, 1));
    EXPECT_FALSE(State().SkipNextMouseDown);
    EXPECT_EQ(State().ActiveView, -1);
}

TEST_F(PanTest, ADragWithGuideLinesAndLabelsAsTheUserSeesIt)
{
    SetRuler(true);
    form->Navigation().mnuMouseSkalaLinieClick(2);
    form->RefreshAll();
    Choose("actDrawRectangle");
    TKranView* view = form->KranViewFront;
    Move(view, Front(1, 5));
    Press(view, Front(1, 5));
    Move(view, Front(8, 9), Qt::LeftButton);
    Move(view, Front(12, 14), Qt::LeftButton);
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(VELMAROND_TEST_OUTPUT_DIR));
    const QImage shot = form->grab().toImage();
    EXPECT_TRUE(shot.save(QStringLiteral(VELMAROND_TEST_OUTPUT_DIR "/plan_view_drag.png")));
    EXPECT_TRUE(form->lblH->isVisible());
    Release(view, Front(12, 14));
}

} // namespace
