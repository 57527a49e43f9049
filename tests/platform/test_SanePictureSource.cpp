// Scanner pictures through SANE's own "test" device, without hardware: grey
// at 1 and 16 bits, colour in one and in three passes, and a hand scanner
// that does not know its line count; then the frame reader alone on the
// bytes a device sends.
#include <gtest/gtest.h>

#include "platform/SaneFrameAssembler.h"
#include "platform/cSanePictureSource.h"
#include "support/TestSupport.h"

#include <QImage>

#include <cstring>

namespace {

struct ScanCase
{
    const char* name;
    QList<QPair<QString, QString>> options;
};

// Points SANE at the test folder before its one start in this process.
QString TestDevice()
{
    static const bool configured = [] {
        qputenv("SANE_CONFIG_DIR", (testsupport::FixturesDir() + "/sane").toLocal8Bit());
        return true;
    }();
    (void)configured;
    cSanePictureSource source;
    const auto devices = source.Devices();
    return devices.isEmpty() ? QString() : devices.first().Name;
}

// At 50 dpi over 40 x 30 mm; a hand scanner has no scan area to set.
PictureAcquisition Scan(const QList<QPair<QString, QString>>& options, std::function<bool(double)> progress = {},
                        bool area = true)
{
    cSanePictureSource source;
    for (const auto& [name, value] : options)
        source.SetOption(name, value);
    source.SetOption("resolution", "50");
    if (area) {
        source.SetOption("br-x", "40");
        source.SetOption("br-y", "30");
    }
    return source.Acquire(TestDevice(), progress ? progress : [](double) { return true; });
}

bool AllPixels(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

} // namespace

TEST(SanePictureSource, TestDeviceIsListed)
{
    EXPECT_TRUE(TestDevice().startsWith("test:")) << TestDevice().toStdString();
}

TEST(SanePictureSource, ModesGiveTheirPictures)
{
    const QList<QPair<QString, QString>> colour = {{"mode", "Color"}, {"depth", "8"}, {"test-picture", "Color pattern"}};
    const PictureAcquisition single = Scan(colour);
    ASSERT_EQ(single.Result, PictureAcquisition::Status::Read) << single.Message.toStdString();
    EXPECT_EQ(single.Picture.size(), QSize(78, 59));

    struct Case { const char* name; QList<QPair<QString, QString>> options; QRgb allOf; bool sameAsColour; };
    const Case cases[] = {
        {"gray 1 black", {{"mode", "Gray"}, {"depth", "1"}, {"test-picture", "Solid black"}}, qRgb(0, 0, 0), false},
        {"gray 1 white", {{"mode", "Gray"}, {"depth", "1"}, {"test-picture", "Solid white"}}, qRgb(255, 255, 255), false},
        {"gray 16 black", {{"mode", "Gray"}, {"depth", "16"}, {"test-picture", "Solid black"}}, qRgb(0, 0, 0), false},
        {"gray 16 white", {{"mode", "Gray"}, {"depth", "16"}, {"test-picture", "Solid white"}}, qRgb(255, 255, 255), false},
        {"three passes", {{"mode", "Color"}, {"depth", "8"}, {"three-pass", "true"}, {"test-picture", "Color pattern"}}, 0, true},
    };
    for (const Case& c : cases) {
        const PictureAcquisition result = Scan(c.options);
        ASSERT_EQ(result.Result, PictureAcquisition::Status::Read) << c.name << result.Message.toStdString();
        EXPECT_EQ(result.Picture.size(), QSize(78, 59)) << c.name;
        EXPECT_EQ(result.Picture.depth(), 24) << c.name;
        if (c.sameAsColour)
            EXPECT_EQ(result.Picture, single.Picture) << c.name;
        else
            EXPECT_TRUE(AllPixels(result.Picture, c.allOf)) << c.name;
    }
}

TEST(SanePictureSource, HandScannerKeepsAllLinesItSends)
{
    const PictureAcquisition result = Scan({{"mode", "Gray"}, {"depth", "8"}, {"hand-scanner", "true"},
                                            {"test-picture", "Solid black"}}, {}, false);
    ASSERT_EQ(result.Result, PictureAcquisition::Status::Read) << result.Message.toStdString();
    EXPECT_GT(result.Picture.width(), 0);
    EXPECT_GT(result.Picture.height(), 1);
    EXPECT_TRUE(AllPixels(result.Picture, qRgb(0, 0, 0)));
}

TEST(SanePictureSource, CancelAndLimitEndTheScan)
{
    const auto cancelled = Scan({{"mode", "Gray"}}, [](double) { return false; });
    EXPECT_EQ(cancelled.Result, PictureAcquisition::Status::Cancelled);
    EXPECT_TRUE(cancelled.Picture.isNull());

    cSanePictureSource small(1000);
    small.SetOption("resolution", "50");
    const auto tooLarge = small.Acquire(TestDevice(), [](double) { return true; });
    EXPECT_EQ(tooLarge.Result, PictureAcquisition::Status::TooLarge);

    cSanePictureSource source;
    EXPECT_EQ(source.Acquire("test:no-such-device", {}).Result, PictureAcquisition::Status::Failed);
}

TEST(SaneFrameAssembler, FramesBecomeOnePicture)
{
    using F = SaneFrameAssembler::Format;
    // 1 bit: set bits are black; two lines of 10 pixels.
    SaneFrameAssembler bits(1 << 20);
    ASSERT_TRUE(bits.Begin({F::Gray, 2, 10, 2, 1}));
    const unsigned char lines[] = {0xF0, 0x00, 0x0F, 0xC0};
    ASSERT_TRUE(bits.Append(reinterpret_cast<const char*>(lines), 3));
    ASSERT_TRUE(bits.Append(reinterpret_cast<const char*>(lines) + 3, 1));
    const QImage picture = bits.Finish();
    ASSERT_EQ(picture.size(), QSize(10, 2));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(4, 0), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(4, 1), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(9, 1), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(0, 1), qRgb(255, 255, 255));

    // 16 bits in host order; unknown line count grows with the data.
    SaneFrameAssembler deep(1 << 20);
    ASSERT_TRUE(deep.Begin({F::Gray, 4, 2, -1, 16}));
    const uint16_t samples[] = {0xFFFF, 0x8000, 0x0100, 0x0000, 0x4000, 0x4000};
    ASSERT_TRUE(deep.Append(reinterpret_cast<const char*>(samples), sizeof samples));
    const QImage grey = deep.Finish();
    ASSERT_EQ(grey.size(), QSize(2, 3));
    EXPECT_EQ(qRed(grey.pixel(0, 0)), 255);
    EXPECT_EQ(qRed(grey.pixel(1, 0)), 128);
    EXPECT_EQ(qRed(grey.pixel(0, 1)), 1);
    EXPECT_EQ(qRed(grey.pixel(0, 2)), 64);

    // Past the limit: refused, no picture.
    SaneFrameAssembler limited(100);
    ASSERT_TRUE(limited.Begin({F::Gray, 5, 5, -1, 8}));
    const QByteArray many(200, '\0');
    EXPECT_FALSE(limited.Append(many.constData(), many.size()));
    EXPECT_TRUE(limited.TooLarge());
    EXPECT_TRUE(limited.Finish().isNull());
    EXPECT_FALSE(SaneFrameAssembler(1 << 20).Begin({F::Rgb, 3, 1, 1, 4}));
}
