// The print preview's rules: the content chosen from the planner's view
// page, the panels of each content, the preview picture in its box and the
// move buttons.
#include <gtest/gtest.h>

#include "planner/PrintPreviewRules.h"

namespace {

using namespace velmarond;

// The page picks the content, and on page 3 the tab picks the quarter as well. What a page does
// not decide is kept from the start value: page 0 with tab 1 gives the front view but leaves the
// quarter at View3D, and page 9 changes nothing.
TEST(PrintPreviewRules, EnteringFromAViewPageChoosesItsContent)
{
    // The rows for page 3 expect neither of these values, so a content or quarter merely left over
    // from here fails there.
    const PreviewContent start{PrintContent::Chart, PrintQuarter::View3D};
    const struct { int page, tab; PrintContent content; PrintQuarter quarter; } cases[] = {
        {0, 1, PrintContent::FrontView, PrintQuarter::View3D},
        {3, 0, PrintContent::ThreeViews, PrintQuarter::Helping},
        {3, 1, PrintContent::ThreeViews, PrintQuarter::Rotate},
        {3, 2, PrintContent::ThreeViews, PrintQuarter::Chart},
        {3, 3, PrintContent::ThreeViews, PrintQuarter::None},
        {6, 0, PrintContent::Measurements, PrintQuarter::View3D},
        {7, 0, PrintContent::View3D, PrintQuarter::View3D},
        {9, 0, PrintContent::Chart, PrintQuarter::View3D}};
    for (const auto& c : cases) {
        const PreviewContent chosen = PreviewContentForPage(c.page, c.tab, start);
        EXPECT_EQ(chosen.content, c.content) << c.page << "/" << c.tab;
        EXPECT_EQ(chosen.quarter, c.quarter) << c.page << "/" << c.tab;
    }
}

TEST(PrintPreviewRules, EachContentShowsItsPanels)
{
    // The custom flag is an input; the four flags after it are expected results. The two Chart
    // rows differ in custom alone, and only the chart panel follows it, while the front view and
    // the measurements get custom as true and still show no chart panel.
    const struct { PrintContent content; bool custom, move, text, depth, chart; } cases[] = {
        {PrintContent::FrontView, true, true, true, false, false},
        {PrintContent::ThreeViews, false, true, true, true, false},
        {PrintContent::Chart, false, false, false, false, false},
        {PrintContent::Chart, true, false, false, false, true},
        {PrintContent::Measurements, true, false, true, false, false},
        {PrintContent::View3D, false, false, true, false, false}};
    for (const auto& c : cases) {
        const PreviewPanels p = PreviewPanelsFor(c.content, c.custom);
        EXPECT_EQ(p.move, c.move) << int(c.content);
        EXPECT_EQ(p.text, c.text) << int(c.content);
        EXPECT_EQ(p.depthButtons, c.depth) << int(c.content);
        EXPECT_EQ(p.customChart, c.chart) << int(c.content);
    }
}

TEST(PrintPreviewRules, ThePreviewPictureFitsItsBoxInBothOrientations)
{
    // A margin of 10 on each side leaves 580 x 380. The height is the limit here, so the width is
    // 380 * 4960 / 7016 = 268.6, cut to 268, and the left edge is (600 - 268) / 2 = 166.
    EXPECT_EQ(PreviewPictureRect({4960, 7016}, {600, 400}, true), QRect(166, 10, 268, 380));
    // In a narrow box the width is the limit: 280 wide gives 280 * 7016 / 4960 = 396 high, centred
    // at (800 - 396) / 2 = 202.
    EXPECT_EQ(PreviewPictureRect({4960, 7016}, {300, 800}, true), QRect(10, 202, 280, 396));
    EXPECT_EQ(PreviewPictureRect({7016, 4960}, {600, 400}, false), QRect(32, 10, 537, 380));
    EXPECT_EQ(PreviewPictureRect({7016, 4960}, {400, 600}, false), QRect(10, 166, 380, 268));
    // An empty box or page draws nothing instead of dividing by zero.
    EXPECT_TRUE(PreviewPictureRect({4960, 7016}, {0, 0}, true).isEmpty());
    // This box is not empty, but the margins of 10 above and below use up its whole height of 20.
    EXPECT_TRUE(PreviewPictureRect({4960, 7016}, {600, 20}, false).isEmpty());
    EXPECT_TRUE(PreviewPictureRect({0, 0}, {600, 400}, true).isEmpty());
}

TEST(PrintPreviewRules, TheMoveButtonsStepTheViewOffset)
{
    // One offset runs through all the moves, so each expected value builds on the one before it.
    cVector3D offset(1, 2, 3);
    MoveViewOffset(MoveButton::XLeft, PrintContent::LeftView, offset);
    EXPECT_EQ(offset, cVector3D(1, 2, 2));  // the left view moves z
    MoveViewOffset(MoveButton::XRight, PrintContent::FrontView, offset);
    EXPECT_EQ(offset, cVector3D(2, 2, 2));
    MoveViewOffset(MoveButton::YUp, PrintContent::TopView, offset);
    EXPECT_EQ(offset, cVector3D(2, 2, 1));  // the top view moves z
    // These two moves touch different axes, so one check covers both: y goes from 2 to 3 and z
    // from 1 to 2.
    MoveViewOffset(MoveButton::YDown, PrintContent::FrontView, offset);
    MoveViewOffset(MoveButton::ZBottom, PrintContent::FrontView, offset);
    EXPECT_EQ(offset, cVector3D(2, 3, 2));
    MoveViewOffset(MoveButton::Center, PrintContent::FrontView, offset);
    EXPECT_EQ(offset, cVector3D(0, 0, 0));
}

} // namespace
