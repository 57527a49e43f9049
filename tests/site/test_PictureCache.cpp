// The cache of decoded pictures: a budget of bytes, the least recently drawn
// let go first, and nothing drawn since a request pushed out by its answer.
#include "site/cPictureCache.h"

#include <gtest/gtest.h>

namespace {

// 360,000 bytes: more than the cache keeps whatever its budget.
QImage Item()
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

TEST(PictureCache, OverTheBudgetTheLeastRecentlyDrawnGoFirst)
{
    cPictureCache cache(1'000'000);  // two items
    cache.PutNow(1, 0, Item());
    cache.PutNow(2, 0, Item());
    ASSERT_NE(cache.Use(1, 0), nullptr);
    cache.PutNow(3, 0, Item());
    EXPECT_TRUE(cache.Holds(1, 0));
    EXPECT_FALSE(cache.Holds(2, 0));
    EXPECT_TRUE(cache.Holds(3, 0));
    EXPECT_EQ(cache.Bytes(), 2 * Item().sizeInBytes());
    cache.PutNow(3, 0, Item());  // the same slot again takes no more room
    EXPECT_EQ(cache.Bytes(), 2 * Item().sizeInBytes());
    cache.Forget(1);
    EXPECT_FALSE(cache.Holds(1, 0));
    EXPECT_EQ(cache.Bytes(), Item().sizeInBytes());
}

TEST(PictureCache, AnAnswerNeverPushesOutWhatWasDrawnAfterItsRequest)
{
    cPictureCache cache(1'000'000);
    cache.PutNow(1, 0, Item());
    cache.PutNow(2, 0, Item());
    const std::uint64_t asked = cache.Now();
    cache.Use(2, 0);  // drawn after the request
    // Room comes from what was not drawn since: picture 1.
    EXPECT_TRUE(cache.Put(3, 0, Item(), asked));
    EXPECT_FALSE(cache.Holds(1, 0));
    EXPECT_TRUE(cache.Holds(2, 0));
    // Both held now were drawn (or came) after: no room, nothing kept but
    // the smallest items.
    EXPECT_FALSE(cache.Put(4, 0, Item(), asked));
    EXPECT_FALSE(cache.Holds(4, 0));
    EXPECT_TRUE(cache.Put(4, 1, QImage(64, 64, QImage::Format_RGB32), asked));
    EXPECT_TRUE(cache.Holds(2, 0));
    EXPECT_TRUE(cache.Holds(3, 0));
}

TEST(PictureCache, AHeldPictureMayTryAgainOnceRoomIsMade)
{
    cPictureCache cache(1'000'000);
    cache.SetCeiling(7, 2);
    EXPECT_EQ(cache.Ceiling(7), 2);
    cache.PutNow(1, 0, Item());
    cache.PutNow(2, 0, Item());
    EXPECT_EQ(cache.Ceiling(7), 2);
    cache.PutNow(3, 0, Item());  // lets picture 1 go
    EXPECT_EQ(cache.Ceiling(7), std::nullopt);
}

} // namespace
