// Canvas text routines on the recording canvas (6 pixels a character, 12 a
// line): turned text, the two-line fraction, the label with a bold value.
#include <gtest/gtest.h>

#include "platform/CanvasText.h"
#include "core/cVector2D.h"
#include "platform/TRecordingCanvas.h"

namespace {

TEST(CanvasText, TextOutRotatedTurnsInTenthsAndLeavesTheFontUnturned)
{
    TRecordingCanvas canvas(6, 12);
    TextOutRotated(QStringLiteral("up"), canvas, 10, 20, 90);
    // 45.67 degrees are 456.7 tenths; the fraction is cut off, not rounded, which leaves 456.
    TextOutRotated(QStringLiteral("slant"), canvas, 10, 20, 45.67);
    const QList<TCanvasCall> calls = canvas.Calls(QStringLiteral("TextOut"));
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].Coords, QList<int>({10, 20}));
    // A recorded call keeps the font as it was when the text was drawn, so the turn can still be
    // read here after the canvas font has been set back to 0.
    EXPECT_EQ(calls[0].Font.Orientation(), 900);
    EXPECT_EQ(calls[1].Font.Orientation(), 456);
    EXPECT_EQ(canvas.Font().Orientation(), 0);
}

TEST(CanvasText, FractionWithPrefixAndSuffix)
{
    TRecordingCanvas canvas(6, 12);
    // The start is cut to 10,50. The bar runs from 10 + 24 = 34 to 34 + 36 = 70, at half a line's
    // height, 50 + 6 = 56. The numerator with its two blanks is 24 wide and is centred at 34 + (36
    // - 24) / 2 = 40.
    DrawFraction(canvas, 10.7, 50.5, QStringLiteral("P"), QStringLiteral("12"), QStringLiteral("3456"),
                 QStringLiteral("S"));
    // Bar 36 wide (the denominator with two blanks) after "P = " (24).
    EXPECT_EQ(canvas.Log(), QStringList({
                                "TextOut(10,50) \"P = \"",
                                "LineTo(34,56,70,56)",
                                "TextOut(40,43) \" 12\"",
                                "TextOut(34,57) \" 3456\"",
                                "TextOut(70,50) \" = S\"",
                            }));
}

TEST(CanvasText, FractionWithoutPrefixAndSuffixDrawsOnlyBarAndTerms)
{
    TRecordingCanvas canvas(6, 12);
    // Here the numerator is the wider term: eight characters with its blanks make a bar of 48. The
    // 7 takes 18 with its blanks and starts at (48 - 18) / 2 = 15. With no prefix the bar begins
    // at the given point itself.
    DrawFractionLine(canvas, cVector2D(0, 100), QString(), QStringLiteral("123456"), QStringLiteral("7"),
                     QString());
    EXPECT_EQ(canvas.Log(), QStringList({
                                "LineTo(0,106,48,106)",
                                "TextOut(0,92) \" 123456\"",
                                "TextOut(15,107) \" 7\"",
                            }));
}

TEST(CanvasText, LabelAndBoldValueEndingAtTheWidth)
{
    TRecordingCanvas canvas(6, 12);
    canvas.Font().SetStyle(TFontStyle::Italic);
    // The value is 36 wide and ends at the width counted from the start: 5 + 100 - 36 = 69.
    DrawLabelValue(canvas, 5.9, 7.2, 100, QStringLiteral("Load:"), QStringLiteral("1.23 t"));
    const QList<TCanvasCall>& calls = canvas.Calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].ToString(), QStringLiteral("TextOut(5,7) \"Load:\""));
    EXPECT_EQ(calls[0].Font.Style(), TFontStyles(TFontStyle::Italic));
    EXPECT_EQ(calls[1].ToString(), QStringLiteral("TextOut(69,7) \"1.23 t\""));
    EXPECT_TRUE(calls[1].Font.Style().testFlag(TFontStyle::Bold));
    EXPECT_EQ(canvas.Font().Style(), TFontStyles(TFontStyle::Italic));

    canvas.Clear();
    // An empty value leaves no call behind, not even one with an empty text.
    DrawLabelValueLine(canvas, cVector2D(0, 0), 50, QStringLiteral("Area:"), QString());
    EXPECT_EQ(canvas.Log(), QStringList({"TextOut(0,0) \"Area:\""}));
}

} // namespace
