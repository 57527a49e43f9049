// The recording canvas: every call with its coordinates and the state in
// force, fixed text metrics.
#include <gtest/gtest.h>

#include "platform/TRecordingCanvas.h"

namespace {

TEST(RecordingCanvas, RecordsEveryCallWithItsCoordinates)
{
    TRecordingCanvas canvas;
    // MoveTo leaves no entry of its own in the log. Its effect shows in the next LineTo, which is
    // logged with both its start and its end: 1,2 and then 10,2.
    canvas.MoveTo(1, 2);
    canvas.LineTo(10, 2);
    canvas.LineTo(10, 20);
    canvas.Rectangle(0, 0, 5, 6);
    canvas.Ellipse(TRect(1, 1, 4, 4));
    canvas.Polygon({QPoint(0, 0), QPoint(3, 0), QPoint(0, 3)});
    canvas.Polyline({QPoint(5, 5), QPoint(6, 7)});
    canvas.Arc(0, 0, 10, 10, 10, 5, 5, 0);
    canvas.Pie(0, 0, 10, 10, 10, 5, 5, 0);
    canvas.FillRect(TRect(2, 2, 3, 3));
    canvas.FrameRect(TRect(2, 2, 4, 4));
    canvas.TextOut(7, 8, QStringLiteral("abc"));
    canvas.TextRect(TRect(0, 0, 9, 9), 1, 2, QStringLiteral("x"));
    // Without a source rectangle the entry has just the four numbers of the target. The picture's
    // size is kept beside them in ImageSize.
    canvas.StretchDraw(TRect(0, 0, 20, 10), QImage(4, 2, QImage::Format_RGB32));
    canvas.SetPixel(3, 3, clRed);
    canvas.NewPage();
    EXPECT_EQ(canvas.Log(), QStringList({
                                "LineTo(1,2,10,2)",
                                "LineTo(10,2,10,20)",
                                "Rectangle(0,0,5,6)",
                                "Ellipse(1,1,4,4)",
                                "Polygon(0,0,3,0,0,3)",
                                "Polyline(5,5,6,7)",
                                "Arc(0,0,10,10,10,5,5,0)",
                                "Pie(0,0,10,10,10,5,5,0)",
                                "FillRect(2,2,3,3)",
                                "FrameRect(2,2,4,4)",
                                "TextOut(7,8) \"abc\"",
                                "TextRect(0,0,9,9,1,2) \"x\"",
                                "StretchDraw(0,0,20,10)",
                                "SetPixel(3,3)",
                                "NewPage()",
                            }));
    EXPECT_EQ(canvas.Calls(QStringLiteral("StretchDraw")).at(0).ImageSize, QSize(4, 2));
    // The recording canvas gives back a pixel that was set on it; for (4, 3), which was not set,
    // the answer is -1.
    EXPECT_EQ(canvas.Pixel(3, 3), clRed);
    EXPECT_EQ(canvas.Pixel(4, 3), -1);
}

TEST(RecordingCanvas, EachCallKeepsThePenBrushAndFontInForce)
{
    TRecordingCanvas canvas;
    canvas.Pen().SetColor(clRed);
    canvas.Pen().SetWidth(3);
    canvas.LineTo(5, 5);
    // Changed after the line was recorded. The first call must still show a solid pen, so each
    // entry needs its own copy of the state rather than a reference to the canvas's pen.
    canvas.Pen().SetStyle(TPenStyle::Dash);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    canvas.Rectangle(0, 0, 2, 2);
    canvas.Font().SetStyle(TFontStyle::Bold);
    canvas.Font().SetOrientation(450);
    canvas.TextOut(0, 0, QStringLiteral("t"));

    const QList<TCanvasCall>& calls = canvas.Calls();
    // Stops the test on a wrong count, since the checks below index the list directly.
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[0].Pen.Color(), clRed);
    EXPECT_EQ(calls[0].Pen.Width(), 3);
    EXPECT_EQ(calls[0].Pen.Style(), TPenStyle::Solid);
    EXPECT_EQ(calls[0].Brush.Style(), TBrushStyle::Solid);
    EXPECT_EQ(calls[1].Pen.Style(), TPenStyle::Dash);
    EXPECT_EQ(calls[1].Brush.Style(), TBrushStyle::Clear);
    // Bold was set after the rectangle, so the second entry must not have it although the third
    // does.
    EXPECT_FALSE(calls[1].Font.Style().testFlag(TFontStyle::Bold));
    EXPECT_TRUE(calls[2].Font.Style().testFlag(TFontStyle::Bold));
    EXPECT_EQ(calls[2].Font.Orientation(), 450);
}

TEST(RecordingCanvas, PathCallsAreRecordedAsPathCallsWithTheArcDirection)
{
    TRecordingCanvas canvas;
    canvas.BeginPath();
    canvas.MoveTo(30, 20);
    // The arc ends at the bottom of the circle, (20, 40), and the next LineTo is logged as
    // starting there.
    canvas.ArcTo(0, 0, 41, 41, 20, 0, 20, 40);
    // The pen stands at the arc's end, where the next line starts.
    canvas.LineTo(30, 40);
    // Changing the direction is logged as a call too, with 2 for clockwise and 1 for
    // counter-clockwise, so both this change and the one that puts it back appear in the expected
    // log.
    const TArcDirection before = canvas.SetArcDirection(TArcDirection::Clockwise);
    // The point (30, 40) only gives a direction from the centre (20, 20). The arc itself starts on
    // the circle, near (29, 38), so a short line joins it to the pen. It ends at (40, 20), from
    // where the last LineTo starts.
    canvas.ArcTo(0, 0, 41, 41, 30, 40, 40, 20);
    canvas.SetArcDirection(before);
    canvas.EndPath();
    canvas.StrokeAndFillPath();
    canvas.LineTo(0, 0);
    EXPECT_EQ(canvas.Log(), QStringList({
                                "BeginPath()",
                                "ArcTo(0,0,41,41,20,0,20,40)",
                                "LineTo(20,40,30,40)",
                                "SetArcDirection(2)",
                                "ArcTo(0,0,41,41,30,40,40,20)",
                                "SetArcDirection(1)",
                                "EndPath()",
                                "StrokeAndFillPath()",
                                "LineTo(40,20,0,0)",
                            }));
    const QList<TCanvasCall>& calls = canvas.Calls();
    // Entries 0 to 6 run from BeginPath to EndPath, both included. StrokeAndFillPath, entry 7,
    // already counts as outside the path.
    for (int i = 0; i <= 6; ++i)
        EXPECT_TRUE(calls[i].InPath) << i;
    EXPECT_FALSE(calls[7].InPath);
    EXPECT_FALSE(calls[8].InPath);
    EXPECT_EQ(calls[1].ArcDirection, TArcDirection::CounterClockwise);
    EXPECT_EQ(calls[4].ArcDirection, TArcDirection::Clockwise);
    // The painting call keeps the closed figure it paints, for a replay.
    const QPainterPath& path = calls[7].Path;
    // The elements read below exist only in a path that is not empty.
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(path.elementAt(0).x, 30);
    EXPECT_EQ(path.elementAt(0).y, 20);
    EXPECT_EQ(path.currentPosition(), QPointF(30, 20));  // closed back to its start
    // A line drawn after the painting carries no path, so the finished figure has not been passed
    // on to later calls.
    EXPECT_TRUE(calls[8].Path.isEmpty());
}

TEST(RecordingCanvas, TextMetricsAreFixedAndTextOutMovesThePen)
{
    // Five pixels a character and eleven a line: four characters are 4 * 5 = 20 wide, whatever the
    // letters. An empty text has no width but keeps the height of a line.
    TRecordingCanvas canvas(5, 11);
    EXPECT_EQ(canvas.TextWidth(QStringLiteral("abcd")), 20);
    EXPECT_EQ(canvas.TextHeight(QStringLiteral("abcd")), 11);
    EXPECT_EQ(canvas.TextExtent(QString()), QSize(0, 11));
    canvas.TextOut(10, 4, QStringLiteral("abc"));
    // The pen ends behind the text, at 10 + 3 * 5 = 25, and stays on the same y.
    EXPECT_EQ(canvas.PenPos(), QPoint(25, 4));
    canvas.Clear();
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

} // namespace
