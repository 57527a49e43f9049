// The back and forward history of the web browser page and its logo's
// frames.
#include <gtest/gtest.h>

#include "app/cBrowserHistory.h"
#include "app/cLogoAnimation.h"

#include <vector>

namespace {

// Builds a distinct file URL for each short name, so the checks can tell pages apart by QUrl
// equality alone.
QUrl Page(const char* name) { return QUrl(QStringLiteral("file:///p/") + QLatin1String(name)); }

TEST(BrowserHistory, FollowedLinksEnterTheHistoryTypedAddressesReplaceThePage)
{
    cBrowserHistory history;
    EXPECT_TRUE(history.Current().isEmpty());
    EXPECT_FALSE(history.Back());
    EXPECT_FALSE(history.Forward());
    // With nothing to overwrite, Replace has to create the first entry: the later steps back end
    // at this page.
    history.Replace(Page("home"));  // the first page of all
    EXPECT_EQ(history.Current(), Page("home"));
    history.Visit(Page("a"));
    history.Visit(Page("b"));
    // Overwrites b in place, leaving home, a, typed. The next Back therefore reaches a, and b is
    // gone.
    history.Replace(Page("typed"));
    EXPECT_EQ(history.Current(), Page("typed"));
    ASSERT_TRUE(history.Back());
    EXPECT_EQ(history.Current(), Page("a"));
    ASSERT_TRUE(history.Back());
    EXPECT_EQ(history.Current(), Page("home"));
    EXPECT_FALSE(history.CanGoBack());
    EXPECT_FALSE(history.Back());
    EXPECT_EQ(history.Current(), Page("home"));
    // Moves from home to a, with the typed page still ahead. That remaining page is what the next
    // Visit has to discard.
    ASSERT_TRUE(history.Forward());
    EXPECT_TRUE(history.CanGoForward());
    // A new link from the middle drops the pages ahead.
    history.Visit(Page("c"));
    EXPECT_FALSE(history.CanGoForward());
    ASSERT_TRUE(history.Back());
    EXPECT_EQ(history.Current(), Page("a"));
}

TEST(LogoAnimation, RunsUpAndDownPausingOneTickAtEachEnd)
{
    cLogoAnimation logo;
    EXPECT_TRUE(logo.Rising());
    std::vector<int> frames;
    // Thirty ticks cover a whole cycle and its restart: 13 up, 1 turning, 13 down, 1 turning, then
    // 2 up again.
    for (int tick = 0; tick < 30; ++tick) {
        logo.Tick();
        frames.push_back(logo.Frame());
    }
    std::vector<int> expected;
    for (int frame = 1; frame <= 13; ++frame)
        expected.push_back(frame);
    expected.push_back(13);  // the tick that finds 13 turns
    for (int frame = 12; frame >= 0; --frame)
        expected.push_back(frame);
    expected.push_back(0);
    expected.push_back(1);
    expected.push_back(2);
    EXPECT_EQ(frames, expected);
    EXPECT_TRUE(logo.Rising());
}

} // namespace
