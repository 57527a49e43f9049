// The text object: its pick test measured on the canvas it gets, the
// rectangle test on its anchor, and the shown part of a long text.
#include "site/DrawTestSupport.h"
#include "site/SiteTestSupport.h"

#include "files/PlanFileParsing.h"
#include "platform/TRecordingCanvas.h"
#include "site/cObjectList.h"
#include "site/cPlanReadReport.h"
#include "site/cText.h"

#include <QImage>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

namespace {

// A recording canvas that keeps the length of every text it measures.
class MeasureCountingCanvas : public TRecordingCanvas
{
public:
    // Lengths in the order of measuring, so the list's size is the number of measurements. Mutable
    // because DoTextExtent is const.
    mutable QList<qsizetype> Measured;

protected:
    QSize DoTextExtent(const QString& text) const override
    {
        Measured << text.size();
        return TRecordingCanvas::DoTextExtent(text);
    }
};

// Depends on the position alone, so a longer text begins with every shorter one; the tests rely on
// this when they expect LongText(n) as the shown part of LongText(n + 1). Every ninth character is
// a space.
QString LongText(qsizetype length)
{
    QString text;
    text.reserve(length);
    for (qsizetype i = 0; text.size() < length; ++i)
        text += i % 9 == 8 ? QChar(u' ') : QChar(char16_t(u'a' + i % 26));
    return text;
}

const QString kEllipsis(QChar(0x2026));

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
    // At zoom 20 the box is 0.9 wide and 1.15 high. From the front it covers y 18.85 to 20,
    // whereas in the top view it lies on the other side of the anchor, so 20.5 hits and 19.5
    // misses.
    for (int view : {0, 1}) {
        cText text(view);
        text.SetText(QStringLiteral("AB"));
        text.SetPosition(10, 20);
        text.SetFontSize(1.0);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "view " << view << " (" << c.point.x << ", "
                                            << c.point.y << ")");
            // Neither answer is 5, so a miss has to write 0 and a hit 1.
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
    // Size 1.5 at zoom 20 gives 30 pixels. The height is set even though the empty text is missed.
    EXPECT_EQ(canvas.Font().Height(), 30);
    // The text is still empty here, and a null canvas must give a plain miss as well.
    EXPECT_FALSE(text.HitTest(nullptr, {0.1, -0.1}, handle, 20.0, false));
}

TEST_F(TextFixture, AChangedTextOrAnotherCanvasIsMeasuredAgain)
{
    cText text(0);
    text.SetText(QStringLiteral("A"));
    int handle = 0;
    // One letter is 9 pixels, or 0.45 at zoom 20, and ends before x 0.6; three letters reach 1.35.
    // A size kept from the old text would miss the second pick.
    EXPECT_FALSE(text.HitTest(&canvas, {0.6, -0.1}, handle, 20.0, false));
    text.SetText(QStringLiteral("ABC"));
    EXPECT_TRUE(text.HitTest(&canvas, {0.6, -0.1}, handle, 20.0, false));
    TRecordingCanvas narrow(2, 23);
    // Three letters of 2 pixels reach only 0.3, so a size kept from the first canvas would wrongly
    // hit.
    EXPECT_FALSE(text.HitTest(&narrow, {0.6, -0.1}, handle, 20.0, false));
    // And on a real canvas the real font's measures count.
    QImage image(100, 100, QImage::Format_RGB32);
    TCanvas painted(&image);
    // Measured at height 20, the height of a size 1 text at zoom 20, so that the width is the one
    // the pick has to use.
    const int width = [&] {
        painted.Font().SetHeight(20);
        return painted.TextWidth(QStringLiteral("ABC"));
    }();
    // The picks below lie 2 pixels before and after the right edge; the width has to leave the
    // first of them well within the box.
    ASSERT_GT(width, 4);
    EXPECT_TRUE(text.HitTest(&painted, {(width - 2) / 20.0, -0.1}, handle, 20.0, false));
    EXPECT_FALSE(text.HitTest(&painted, {(width + 2) / 20.0, -0.1}, handle, 20.0, false));
}

TEST(TextObject, IsInRectTakesTheAnchorStrictly)
{
    cText text(1);
    text.SetPosition(10, 5);
    // The anchor's x equals the right edge, which does not count as inside; 9.99 does.
    EXPECT_FALSE(text.IsInRect(0, 0, 10, 10));
    text.SetPosition(9.99, 5);
    EXPECT_TRUE(text.IsInRect(0, 0, 10, 10));
}

TEST(TextObject, ALongTextShowsItsFirstPartAndAnEllipsisOnAWholeCharacter)
{
    const qsizetype n = cText::kShownLength;
    // One short of the limit, so whatever follows starts at the last shown place. A surrogate pair
    // or a letter with its combining mark then straddles the cut, and the cut has to move back
    // before it.
    const QString a(n - 1, u'a');
    struct Case
    {
        const char* name;
        QString text;
        QString shown;
    } cases[] = {
        {"as long as shown", LongText(n), LongText(n)},
        {"one longer", LongText(n + 1), LongText(n) + kEllipsis},
        {"4 MB", LongText(4 << 20), LongText(n) + kEllipsis},
        {"a surrogate pair across the cut", a + QString::fromUtf8("\xF0\x9F\x98\x80") + LongText(50),
         a + kEllipsis},
        {"a combining mark after the cut", a + QStringLiteral("e\u0301") + LongText(50), a + kEllipsis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cText text(0);
        text.SetText(c.text);
        EXPECT_EQ(text.ShownText(), c.shown);
        // Shortening affects the display only; the stored text stays whole.
        EXPECT_EQ(text.GetText(), c.text);
    }
}

TEST(TextObject, ALongTextIsSavedAndReadWhole)
{
    const QString whole = LongText(4 << 20);
    cText text(1);
    text.SetText(whole);
    pugi::xml_document written;
    // The text adds its own Text element below the node it is given, which is where the read side
    // looks for it.
    text.SaveToXML(written.append_child("Entities"));
    std::ostringstream out;
    written.save(out);
    QByteArray bytes = QByteArray::fromStdString(out.str());
    pugi::xml_document read;
    // Stops the test here if parsing fails, since the comparison below would then say nothing
    // about the text.
    ASSERT_TRUE(velmarond::ParsePlanBytes(read, bytes));
    cText back(1);
    cPlanReadReport report;
    back.LoadFromXML(read.child("Entities").child("Text"), report);
    EXPECT_EQ(back.GetText(), whole);
    EXPECT_EQ(back.ShownText(), text.ShownText());
}

TEST(TextObject, AViewDrawsAndFramesOnlyTheShownPartOfALongText)
{
    auto layer = drawtest::LayerAt(10.0);
    cObjectList& list = *layer->GetObjectList();
    cText* text = list.AddText(0, {1, 2}, LongText(4 << 20));
    // Selected, so that each repaint draws the frame as well as the text.
    list.Select(0);
    MeasureCountingCanvas canvas;
    for (int repaint = 0; repaint < 2; ++repaint)
        layer->DrawObjects(&canvas, &list, 0, 0.0);
    layer->DrawEditFeedback(&list, &canvas, nullptr, nullptr, nullptr, 0, {1, 1}, {2, 3}, 1, 0,
                            nullptr, 0.0);
    int handle = 0;
    // At zoom 10 the point is 10 pixels right of the anchor and 5 below it, within the 13 pixel
    // high box.
    EXPECT_TRUE(text->HitTest(&canvas, {2, 1.5}, handle, 10.0, false));

    const auto texts = canvas.Calls(QStringLiteral("TextOut"));
    // One call for each repaint; the edit feedback adds no text of its own.
    ASSERT_EQ(texts.size(), 2);
    for (const TCanvasCall& call : texts)
        EXPECT_TRUE(call.Text == text->ShownText()) << call.Text.size() << " characters drawn";
    // The frame and the feedback box are as wide as the shown text: six
    // pixels a character on this canvas.
    const int shownWidth = 6 * int(cText::kShownLength + 1);
    const auto frames = canvas.Calls(QStringLiteral("Rectangle"));
    // Two selection frames, one for each repaint, and one feedback box.
    ASSERT_EQ(frames.size(), 3);
    for (const TCanvasCall& frame : frames)
        EXPECT_EQ(frame.Coords[2] - frame.Coords[0], shownWidth);
    // Even the longest measured text is no longer than the shown part, so neither drawing nor
    // picking measures the 4 MB.
    EXPECT_LE(*std::max_element(canvas.Measured.begin(), canvas.Measured.end()), cText::kShownLength + 1);
}

TEST(TextObject, TheShownTextIsMeasuredOncePerChangeFontAndCanvas)
{
    cText text(0);
    text.SetText(LongText(4 << 20));
    MeasureCountingCanvas canvas;
    canvas.Font().SetHeight(20);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(text.Extent(canvas), QSize(6 * int(cText::kShownLength + 1), 13));
    // Three calls, one measurement: the size is kept until the text, the font or the canvas
    // changes.
    EXPECT_EQ(canvas.Measured.size(), 1);
    text.SetText(QStringLiteral("Crane"));
    EXPECT_EQ(text.Extent(canvas), QSize(30, 13));
    text.Extent(canvas);
    // The new text costs one measurement and the repeated call none.
    EXPECT_EQ(canvas.Measured.size(), 2);
    canvas.Font().SetHeight(30);
    text.Extent(canvas);
    EXPECT_EQ(canvas.Measured.size(), 3);
    MeasureCountingCanvas other;
    // The same font on both canvases, so that only the change of canvas can cause the new
    // measurement.
    other.Font() = canvas.Font();
    text.Extent(other);
    EXPECT_EQ(other.Measured.size(), 1);

    // Painting canvases measure with their device's metrics: one
    // measurement holds for every such canvas of the same font.
    text.SetText(LongText(4 << 20));
    QImage first(200, 100, QImage::Format_RGB32);
    QImage second(300, 100, QImage::Format_RGB32);
    TCanvas one(&first);
    TCanvas two(&second);
    // Both canvases get the same font, while their images differ in width; the size must equal a
    // direct measurement on either.
    one.Font().SetHeight(20);
    two.Font().SetHeight(20);
    EXPECT_EQ(text.Extent(one), one.TextExtent(text.ShownText()));
    EXPECT_EQ(text.Extent(two), two.TextExtent(text.ShownText()));
}

} // namespace
