// The text object: its pick test measured on the canvas it gets, and the
// rectangle test on its anchor.
#include "site/SiteTestSupport.h"

#include "platform/TRecordingCanvas.h"
#include "site/cText.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Two letters measure 18 x 23 pixels on this canvas.
struct TextFixture : testing::Test
{
    TRecordingCanvas canvas{9, 23};
};

TEST_F(TextFixture, TheBoxHangsBelowTheAnchorExceptInTheTopView)
{
    struct Case
    {
        cVector2D point;
        bool front;
        bool top;
    } cases[] = {
        {{10.5, 19.5}, true, false},
        {{10.5, 20.5}, false, true},
        {{10.0, 19.5}, false, false},   // the left edge is not part of it
        {{10.0, 20.5}, false, false},
        {{10.89, 18.9}, true, false},   // 18 px at zoom 20 reach 10.9
        {{10.91, 19.5}, false, false},
        {{10.5, 18.86}, true, false},   // 23 px reach down to 18.85
        {{10.5, 18.84}, false, false},
    };
    for (int view : {0, 1}) {
        cText text(view);
        text.SetText(QStringLiteral("AB"));
        text.SetPosition(10, 20);
        text.SetFontSize(1.0);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "view " << view << " (" << c.point.x << ", "
                                            << c.point.y << ")");
            int handle = 5;
            const bool expected = view == 1 ? c.top : c.front;
            EXPECT_EQ(text.HitTest(&canvas, c.point, handle, 20.0, view == 1), expected);
            EXPECT_EQ(handle, expected ? 1 : 0);
        }
    }
}

TEST_F(TextFixture, ThePickSetsTheCanvasFontHeightAndEmptyTextIsNeverHit)
{
    cText text(0);
    text.SetPosition(0, 0);
    text.SetFontSize(1.5);
    int handle = 0;
    EXPECT_FALSE(text.HitTest(&canvas, {0.1, -0.1}, handle, 20.0, false));
    EXPECT_EQ(canvas.Font().Height(), 30);
    EXPECT_FALSE(text.HitTest(nullptr, {0.1, -0.1}, handle, 20.0, false));
}

TEST_F(TextFixture, AChangedTextOrAnotherCanvasIsMeasuredAgain)
{
    cText text(0);
    text.SetText(QStringLiteral("A"));
    int handle = 0;
    EXPECT_FALSE(text.HitTest(&canvas, {0.6, -0.1}, handle, 20.0, false));
    text.SetText(QStringLiteral("ABC"));
    EXPECT_TRUE(text.HitTest(&canvas, {0.6, -0.1}, handle, 20.0, false));
    TRecordingCanvas narrow(2, 23);
    EXPECT_FALSE(text.HitTest(&narrow, {0.6, -0.1}, handle, 20.0, false));
    // And on a real canvas the real font's measures count.
    QImage image(100, 100, QImage::Format_RGB32);
    TCanvas painted(&image);
    const int width = [&] {
        painted.Font().SetHeight(20);
        return painted.TextWidth(QStringLiteral("ABC"));
    }();
    ASSERT_GT(width, 4);
    EXPECT_TRUE(text.HitTest(&painted, {(width - 2) / 20.0, -0.1}, handle, 20.0, false));
    EXPECT_FALSE(text.HitTest(&painted, {(width + 2) / 20.0, -0.1}, handle, 20.0, false));
}

TEST(TextObject, IsInRectTakesTheAnchorStrictly)
{
    cText text(1);
    text.SetPosition(10, 5);
    EXPECT_FALSE(text.IsInRect(0, 0, 10, 10));
    text.SetPosition(9.99, 5);
    EXPECT_TRUE(text.IsInRect(0, 0, 10, 10));
}

} // namespace
