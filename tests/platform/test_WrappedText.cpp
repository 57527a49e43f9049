// Text broken into lines at blanks to fit a box, on the recording canvas
// (6 pixels a character, 13 a line).
#include <gtest/gtest.h>

#include "platform/TRecordingCanvas.h"
#include "platform/WrappedText.h"

namespace {

TEST(WrappedText, LinesBreakBeforeTheWordThatWouldOverrun)
{
    struct Case
    {
        const char* text;
        int width;
        QStringList lines;
    };
    // At 6 pixels a character, "one two three" is 13 * 6 = 78 wide: too much for 60, but an exact
    // fit counts as fitting. A double blank shrinks to one, a line break in the text is kept, and
    // an empty text gives one empty line.
    const Case cases[] = {
        {"one two three", 60, {"one two", "three"}},
        {"one two three", 78, {"one two three"}},
        {"one  two\r\nthree four", 200, {"one two", "three four"}},
        {"unbreakable xy", 30, {"unbreakable", "xy"}},  // a word alone overruns
        {"", 30, {""}},
    };
    const TRecordingCanvas canvas;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WrapTextLines(canvas, QString::fromLatin1(c.text), c.width), c.lines);
    }
}

TEST(WrappedText, EachLineIsClippedToTheBoxAndLinesBelowItAreLeftOut)
{
    TRecordingCanvas canvas;
    // The box is 60 wide, which "three four" fills exactly, and 20 high. The lines start at y 20
    // and 33; a third would start at 46, below the box's end at 40, so "five" is dropped.
    DrawWrappedText(canvas, TRect(10, 20, 70, 40), QStringLiteral("one two three four five"));
    const QList<TCanvasCall> calls = canvas.Calls(QStringLiteral("TextRect"));
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].Text, QStringLiteral("one two"));
    EXPECT_EQ(calls[0].Coords, (QList<int>{10, 20, 70, 33, 10, 20}));
    EXPECT_EQ(calls[1].Text, QStringLiteral("three four"));
    // The second line would reach down to 33 + 13 = 46, so its clip rectangle is cut at 40. The
    // last two numbers are where the text starts.
    EXPECT_EQ(calls[1].Coords, (QList<int>{10, 33, 70, 40, 10, 33}));
}

} // namespace
