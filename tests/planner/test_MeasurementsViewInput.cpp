// The dimension view's mouse input on the active crane's sketch: clicks
// and drags of the drawing tools, the select tool's pick and frame, the
// polygons ended by the right button and the text tool.
#include "PlanReportTestSupport.h"

#include "crane/core/cKranMeasurementsView.h"
#include "planner/MeasurementsViewInput.h"
#include "platform/TRecordingCanvas.h"
#include "site/DrawingOptions.h"
#include "site/cBaseObject.h"
#include "site/cMeasurementEntities.h"
#include "site/cObject2D_TwoPoint.h"
#include "site/cObjectList.h"
#include "site/cText.h"

namespace {

using velmarond::IMeasurementsViewWindow;
using velmarond::MeasurementsViewInput;
using velmarond::mbLeft;
using velmarond::mbRight;

// Takes the window's place and keeps what the view tells it, so the tests can assert on
// coordinates, label texts, selection panels and tool changes. Drawing goes to a canvas that
// records its calls.
class SketchWindowRecorder : public IMeasurementsViewWindow
{
public:
    TCanvas* ViewCanvas() override { return &canvas; }
    TCanvas* FourViewCanvas(int) override { return nullptr; }
    void RefreshView() override {}
    void SetContextMenu(bool) override {}
    bool HandDown() const override { return false; }
    void SetCoordinateTexts(const QString& x, const QString& y) override { coordinates = x + "|" + y; }
    void ShowLabel(Label label, bool shown) override { labels[label] = shown; }
    QSize LabelSize(Label) const override { return QSize(40, 12); }
    void MoveLabel(Label, QPoint) override {}
    void SetLabelText(Label label, const QString& text) override { texts[label] = text; }
    void ShowSelectionPanels(bool anySelected, bool editText) override
    {
        // The two flags print as 0 or 1, so "1 1" means something is selected and its text can be
        // edited.
        panels << QStringLiteral("%1 %2").arg(anySelected).arg(editText);
    }
    void SelectTool() override { ++selectTools; }
    void RefreshAll() override { ++refreshes; }

    TRecordingCanvas canvas;
    QString coordinates;
    QMap<int, bool> labels;
    QMap<int, QString> texts;
    QStringList panels;
    int selectTools = 0;
    int refreshes = 0;
};

class MeasurementsViewInputTest : public planertest::PlanReportTest
{
protected:
    void SetUp() override
    {
        PlanReportTest::SetUp();
        cKran& crane = AddSampleCrane(1);
        sketch = crane.GetMeasurementsView();
        // The sketch origin at pixel (100, 100), ten pixels a unit.
        sketch->OriginX = 100.0;
        sketch->OriginY = 100.0;
        // A pixel p is the sketch value (p - 100) / 10, so pixel (130, 140) is the point (3, 4).
        sketch->Scale = 10.0;
        // A cast to a reference throws when the entities are of another class, so SetUp fails
        // there instead of leaving a null list.
        list = &dynamic_cast<cMeasurementEntities&>(sketch->GetEntities()).GetObjectList();
        // The view works on this very state object, so a test can reset it with state = {} between
        // gestures. As the last member, view is destroyed before the window and the state it uses.
        view = std::make_unique<MeasurementsViewInput>(*report, sketchWindow, state);
    }

    // Press and release at one pixel with no move between them, so the view sees no drag.
    void Click(int button, QPoint at)
    {
        view->MouseDown(button, at);
        view->MouseUp(button, at);
    }

    // Leaves the button down. The test sends the MouseUp itself and so chooses where the drag ends
    // and which button ends it.
    void Drag(QPoint from, QPoint to)
    {
        view->MouseDown(mbLeft, from);
        view->MouseMove(true, to);
    }

    cKranMeasurementsView* sketch = nullptr;
    cObjectList* list = nullptr;
    SketchWindowRecorder sketchWindow;
    velmarond::ViewInputState state;
    std::unique_ptr<MeasurementsViewInput> view;
};

// The first click opens the band and stores nothing; the second stores the line. In between, a
// move without a button reports the end point (30/10, 40/10) = (3, 4) and the length, the root of
// 9 + 16 = 5.
TEST_F(MeasurementsViewInputTest, TwoClicksDrawALineInTheSketchsTransform)
{
    report->Tool = 2;
    Click(mbLeft, QPoint(100, 100));
    EXPECT_TRUE(state.Band.DrawingActive);
    EXPECT_EQ(list->Count(), 0);
    view->MouseMove(false, QPoint(130, 140));
    EXPECT_EQ(sketchWindow.coordinates, QStringLiteral("3.00  |4.00  "));
    EXPECT_EQ(sketchWindow.texts[IMeasurementsViewWindow::LengthLabel], QStringLiteral("l=5.000") + velmarond::DrawingLengthUnitText());
    Click(mbLeft, QPoint(130, 140));
    ASSERT_EQ(list->Count(), 1);
    const auto* line = dynamic_cast<const cObject2D_TwoPoint*>(list->GetObject(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetType(), 2);
    // z grows down the view, as the pixels do.
    EXPECT_EQ(line->GetP2X(), 3.0);
    EXPECT_EQ(line->GetP2Y(), 4.0);
    EXPECT_FALSE(state.Band.DrawingActive);
    EXPECT_EQ(report->Tool, 2);
    EXPECT_TRUE(report->Modified);
}

// From x = 100 to 102 is two pixels and leaves the band off; 103 is three and starts it. The
// distance counts from the press, not from the previous move.
TEST_F(MeasurementsViewInputTest, ABandStartsBeyondTwoPixels)
{
    report->Tool = 5;
    Drag(QPoint(100, 100), QPoint(102, 100));
    EXPECT_FALSE(state.Band.DrawingActive);
    view->MouseMove(true, QPoint(103, 100));
    EXPECT_TRUE(state.Band.DrawingActive);
    EXPECT_FALSE(sketchWindow.canvas.Calls().isEmpty());
}

TEST_F(MeasurementsViewInputTest, ALockedEntityDraggedFramesInstead)
{
    ASSERT_TRUE(sketch->AddEntity(5, 1, cVector3D(0, 0, 0), cVector3D(5, 5, 0), QString()));
    list->GetObject(0)->SetLocked(true);
    report->Tool = 0;
    // The entity spans pixels 100 to 150 both ways, so this press lands on its left edge. It is
    // grabbed despite the lock, which takes effect at the first real move.
    view->MouseDown(mbLeft, QPoint(100, 125));
    EXPECT_TRUE(state.ObjectGrabbed);
    // Drops what was recorded so far, so the rectangles counted below come from the move alone.
    sketchWindow.canvas.Clear();
    view->MouseMove(true, QPoint(120, 140));
    EXPECT_FALSE(state.ObjectGrabbed);
    const QList<TCanvasCall> frames = sketchWindow.canvas.Calls(QStringLiteral("Rectangle"));
    ASSERT_EQ(frames.size(), 2);
    // The frame's coordinates are relative to the sketch origin at (100, 100): the press (100,
    // 125) gives 0, 25 and the pointer (120, 140) gives 20, 40.
    EXPECT_EQ(frames[1].Coords, (QList<int>{0, 25, 20, 40}));
    EXPECT_EQ(frames[1].Pen.Style(), TPenStyle::Dot);
    view->MouseUp(mbLeft, QPoint(120, 140));
    const auto* rectangle = dynamic_cast<const cObject2D_TwoPoint*>(list->GetObject(0));
    EXPECT_EQ(rectangle->GetP1X(), 0.0);
    EXPECT_EQ(rectangle->GetP2X(), 5.0);
}

// Tool 3 keeps a polygon from two vertices on, tool 4 from three. With one vertex fewer the right
// click takes the whole entity out of the list.
TEST_F(MeasurementsViewInputTest, ARightClickRemovesAPolygonWithTooFewVertices)
{
    struct Case
    {
        int tool;
        int vertices;  // clicked before the right click
        int left;      // entities afterwards
    };
    const Case cases[] = {{3, 1, 0}, {3, 2, 1}, {4, 2, 0}, {4, 3, 1}};
    for (const Case& c : cases) {
        // The cases share one list and one state. Both are emptied, or an entity or an open band
        // of the last case would spoil the count.
        while (list->Count() > 0)
            list->RemoveLast();
        state = {};
        report->Tool = c.tool;
        // The clicks fall on (100, 100), (130, 120) and (160, 100), so three vertices never lie on
        // one line.
        for (int i = 0; i < c.vertices; ++i)
            Click(mbLeft, QPoint(100 + 30 * i, 100 + 20 * (i % 2)));
        Click(mbRight, QPoint(200, 200));
        EXPECT_EQ(list->Count(), c.left) << c.tool << " " << c.vertices;
        EXPECT_FALSE(state.Band.DrawingActive);
    }
}

TEST_F(MeasurementsViewInputTest, APolygonBegunByADragIsItsOwn)
{
    ASSERT_TRUE(sketch->AddEntity(2, 1, cVector3D(0, 0, 0), cVector3D(1, 1, 0), QString()));
    // This polygon has a single vertex, too few to survive a right click if the view took it for
    // the one being drawn.
    ASSERT_TRUE(sketch->AddEntity(3, 1, cVector3D(5, 5, 0), cVector3D(0, 0, 0), QString()));
    report->Tool = 3;
    // A drag, the right button at once: the earlier polygon stays whole.
    Drag(QPoint(100, 100), QPoint(110, 100));
    view->MouseUp(mbRight, QPoint(110, 100));
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->GetPointCount(1), 1);
    // A drag then a vertex: a polygon of its own from the drag's start.
    Drag(QPoint(100, 100), QPoint(110, 100));
    // The vertex comes from the release at x = 120, which is 2.0, not from the last move at 110.
    view->MouseUp(mbLeft, QPoint(120, 100));
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->GetPointCount(1), 1);
    EXPECT_EQ(list->GetPointCount(2), 2);
    EXPECT_EQ(list->GetPoint(2, 0).x, 0.0);
    EXPECT_EQ(list->GetPoint(2, 1).x, 2.0);
    // With a line last, a right click ends a drag without removing it.
    sketch->AddEntity(2, 1, cVector3D(0, 0, 0), cVector3D(1, 1, 0), QString());
    // The polygon above is still being drawn; a fresh state makes the next drag start from
    // nothing.
    state = {};
    Drag(QPoint(100, 100), QPoint(110, 100));
    view->MouseUp(mbRight, QPoint(110, 100));
    EXPECT_EQ(list->Count(), 4);
    EXPECT_EQ(list->GetObjectType(3), 2);
}

// One click is enough: the text lands at (2, 3), is selected, and the window is asked for the
// select tool and the text editing panel.
TEST_F(MeasurementsViewInputTest, TheTextToolPlacesTextAndOpensIt)
{
    report->Tool = 9;
    Click(mbLeft, QPoint(120, 130));
    ASSERT_EQ(list->Count(), 1);
    const auto* text = dynamic_cast<const cText*>(list->GetObject(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), QStringLiteral("Text"));
    EXPECT_EQ(text->GetX(), 2.0);
    EXPECT_EQ(text->GetY(), 3.0);
    EXPECT_EQ(list->GetSelectedCount(), 1);
    EXPECT_EQ(sketchWindow.selectTools, 1);
    EXPECT_TRUE(sketchWindow.panels.contains(QStringLiteral("1 1")));
}

TEST_F(MeasurementsViewInputTest, WithoutACraneNothingHappens)
{
    report->Cranes->DeleteCrane(0);
    // A drawing tool is chosen, so it is the missing crane that keeps the band off and the
    // coordinates empty.
    report->Tool = 2;
    Click(mbLeft, QPoint(100, 100));
    view->MouseMove(false, QPoint(130, 140));
    EXPECT_FALSE(state.Band.DrawingActive);
    EXPECT_TRUE(sketchWindow.coordinates.isEmpty());
}

} // namespace
