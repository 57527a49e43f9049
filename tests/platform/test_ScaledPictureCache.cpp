// Pictures scaled for their boxes, kept between print jobs: one scaling for
// each picture, area and box; a changed picture is scaled anew; a picture
// that needs no scaling is not kept; past the size limit the entries used
// longest ago go first.
#include <gtest/gtest.h>

#include "platform/ScaledPictureCache.h"

#include <QImage>

namespace {

using velmarond::ScaledPictureCache;

QImage Picture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture;
}

const TRect kWhole(0, 0, 1000, 800);

TEST(ScaledPictureCache, OneScalingForEachPictureAreaAndBox)
{
    ScaledPictureCache cache(64LL << 20);
    QImage picture = Picture(1000, 800);
    const QImage first = cache.ForBox(picture, kWhole, QSize(250, 200));
    EXPECT_EQ(first.size(), QSize(250, 200));
    EXPECT_EQ(cache.ForBox(picture, kWhole, QSize(250, 200)).cacheKey(), first.cacheKey());
    EXPECT_EQ(cache.Scalings(), 1);
    cache.ForBox(picture, TRect(0, 0, 500, 800), QSize(250, 200));
    cache.ForBox(picture, kWhole, QSize(100, 80));
    EXPECT_EQ(cache.Scalings(), 3);
    picture.fill(Qt::red);  // new pixels, a new cache key
    cache.ForBox(picture, kWhole, QSize(250, 200));
    EXPECT_EQ(cache.Scalings(), 4);
}

TEST(ScaledPictureCache, APictureThatNeedsNoScalingIsNotKept)
{
    ScaledPictureCache cache(64LL << 20);
    const QImage picture = Picture(200, 100);
    EXPECT_EQ(cache.ForBox(picture, TRect(0, 0, 200, 100), QSize(800, 800)).cacheKey(), picture.cacheKey());
    EXPECT_EQ(cache.Count(), 0);
}

TEST(ScaledPictureCache, PastItsSizeTheEntriesUsedLongestAgoGo)
{
    const QSize box(500, 400);  // 800,000 bytes each
    ScaledPictureCache cache(2 * 800000);
    const QImage a = Picture(1000, 800);
    const QImage b = Picture(1000, 800);
    const QImage c = Picture(1000, 800);
    cache.ForBox(a, kWhole, box);
    cache.ForBox(b, kWhole, box);
    cache.ForBox(a, kWhole, box);  // a used last
    cache.ForBox(c, kWhole, box);  // b goes
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_EQ(cache.Bytes(), 2 * 800000);
    EXPECT_EQ(cache.Scalings(), 3);
    cache.ForBox(a, kWhole, box);
    EXPECT_EQ(cache.Scalings(), 3);
    cache.ForBox(b, kWhole, box);
    EXPECT_EQ(cache.Scalings(), 4);
}

} // namespace
