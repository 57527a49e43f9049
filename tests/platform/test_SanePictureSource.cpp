// Scanner pictures through SANE's own "test" device, without hardware: grey
// at 1 and 16 bits, colour in one and in three passes, and a hand scanner
// that does not know its line count; then the frame reader alone on the
// bytes a device sends. Devices no real one stands in for (frames that do
// not add up, a last frame that never comes) are the test backend's
// "vlmtest:scanner" (tests/helpers/SaneTestBackend.cpp).
#include <gtest/gtest.h>

#include "platform/SaneFrameAssembler.h"
#include "platform/cSanePictureSource.h"
#include "support/TestSupport.h"

#include <QImage>

#include <cstring>
#include <dlfcn.h>

namespace {

struct ScanCase
{
    const char* name;
    QList<QPair<QString, QString>> options;
};

// Points SANE at the test folder and the test backend before its one start
// in this process.
void ConfigureSane()
{
    static const bool configured = [] {
        qputenv("SANE_CONFIG_DIR", (testsupport::FixturesDir() + "/sane").toLocal8Bit());
        qputenv("LD_LIBRARY_PATH", VELMAROND_SANE_BACKEND_DIR);
        return true;
    }();
    (void)configured;
}

// The first device of the SANE backend `backend`.
QString DeviceOf(const QString& backend)
{
    ConfigureSane();
    cSanePictureSource source;
    for (const PictureDevice& device : source.Devices()) {
        if (device.Name.startsWith(backend + QLatin1Char(':')))
            return device.Name;
    }
    return QString();
}

QString TestDevice() { return DeviceOf(QStringLiteral("test")); }

// The test backend's own functions, from the library SANE loads.
struct TestBackend
{
    void (*setFrames)(const char*) = nullptr;
    int (*startedFrames)() = nullptr;
};

TestBackend Backend()
{
    static void* library = dlopen(VELMAROND_SANE_BACKEND_DIR "/libsane-vlmtest.so.1", RTLD_NOW);
    TestBackend backend;
    if (library) {
        backend.setFrames = reinterpret_cast<void (*)(const char*)>(dlsym(library, "vlmtest_set_frames"));
        backend.startedFrames = reinterpret_cast<int (*)()>(dlsym(library, "vlmtest_started_frames"));
    }
    return backend;
}

// At 50 dpi over 40 x 30 mm; a hand scanner has no scan area to set. SANE's
// test device keeps its option values from one open to the next within a
// process, so a scan with an area says it is no hand scanner.
PictureAcquisition Scan(const QList<QPair<QString, QString>>& options, std::function<bool(double)> progress = {},
                        bool area = true)
{
    cSanePictureSource source;
    if (area)
        source.SetOption("hand-scanner", "false");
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
    EXPECT_EQ(cancelled.Result, PictureAcquisition::Status::Cancelled) << cancelled.Message.toStdString();
    EXPECT_TRUE(cancelled.Picture.isNull());

    // A frame of 100 x 100 grey bytes past a limit of 1,000, from the test
    // backend: SANE's test device reads on a thread of its own, which its
    // cancel right after the start can leave locked in the allocator.
    const TestBackend backend = Backend();
    ASSERT_TRUE(backend.setFrames);
    backend.setFrames("0,8,100,100,100,1,10000");
    cSanePictureSource small(1000);
    const auto tooLarge = small.Acquire(DeviceOf(QStringLiteral("vlmtest")), [](double) { return true; });
    EXPECT_EQ(tooLarge.Result, PictureAcquisition::Status::TooLarge);
    EXPECT_TRUE(tooLarge.Picture.isNull());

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

TEST(SaneFrameAssembler, FramesThatDoNotAddUpAreRefusedBeforeAnyByteIsRead)
{
    using F = SaneFrameAssembler::Format;
    using A = SaneFrameAssembler;
    const QString frameKey = QString::fromLatin1(A::kBadFrameKey);
    struct Case
    {
        const char* name;
        A::Frame frame;
        QString key;
        QString argument;  // empty: not looked at
    };
    const Case cases[] = {
        {"16 bits of 10 pixels in 1 byte a line", {F::Gray, 1, 10, 13, 16}, frameKey, {}},
        {"colour of 10 pixels in 29 bytes", {F::Rgb, 29, 10, 2, 8}, frameKey, {}},
        {"17 one-bit pixels in 2 bytes", {F::Gray, 2, 17, 2, 1}, frameKey, {}},
        {"no pixels", {F::Gray, 4, 0, 2, 8}, frameKey, {}},
        {"negative bytes per line", {F::Gray, -4, 4, 2, 8}, frameKey, {}},
        {"4-bit depth", {F::Gray, 8, 4, 2, 4}, frameKey, {}},
        {"1-bit colour", {F::Rgb, 8, 4, 2, 1}, frameKey, {}},
        {"lines below -1", {F::Gray, 4, 4, -7, 8}, frameKey, {}},
        {"overflowing product", {F::Rgb, 0x7fffffff, 0x7fffffff, 1, 16}, QString::fromLatin1(A::kPixelsPerLine.messageKey),
         QString::number(A::kPixelsPerLine.value)},
        {"too many pixels a line", {F::Gray, A::kPixelsPerLine.value + 1, A::kPixelsPerLine.value + 1, 1, 8},
         QString::fromLatin1(A::kPixelsPerLine.messageKey), QString::number(A::kPixelsPerLine.value)},
        {"too many bytes a line", {F::Gray, A::kBytesPerLine.value + 1, 4, 1, 8},
         QString::fromLatin1(A::kBytesPerLine.messageKey), QString::number(A::kBytesPerLine.value)},
    };
    const QByteArray thirteen(13, '\xff');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaneFrameAssembler assembler(1 << 30);
        EXPECT_FALSE(assembler.Begin(c.frame));
        EXPECT_FALSE(assembler.TooLarge());
        EXPECT_EQ(assembler.RefusalKey(), c.key);
        if (!c.argument.isEmpty())
            EXPECT_EQ(assembler.RefusalArgument(), c.argument);
        EXPECT_FALSE(assembler.Append(thirteen.constData(), thirteen.size()));
        EXPECT_TRUE(assembler.Finish().isNull());
    }

    // A later pass of another width drops the picture of the passes before.
    SaneFrameAssembler passes(1 << 20);
    ASSERT_TRUE(passes.Begin({F::Red, 4, 4, 1, 8}));
    ASSERT_TRUE(passes.Append(thirteen.constData(), 4));
    EXPECT_FALSE(passes.Begin({F::Green, 8, 8, 1, 8}));
    EXPECT_EQ(passes.RefusalKey(), frameKey);
    EXPECT_TRUE(passes.Finish().isNull());
}

TEST(SaneFrameAssembler, PaddedLinesAreReadAtTheirStrideUpToTheirPixels)
{
    using F = SaneFrameAssembler::Format;
    // Two pixels of 8 bits in lines of 5 bytes; the padding is never a pixel.
    SaneFrameAssembler padded(1 << 20);
    ASSERT_TRUE(padded.Begin({F::Gray, 5, 2, 2, 8}));
    const unsigned char bytes[] = {0x10, 0x20, 0xEE, 0xEE, 0xEE, 0x30, 0x40, 0xEE, 0xEE};
    ASSERT_TRUE(padded.Append(reinterpret_cast<const char*>(bytes), sizeof bytes));
    // The second line is still short of its padding: not yet taken.
    const QImage picture = padded.Finish();
    ASSERT_EQ(picture.size(), QSize(2, 1));
    EXPECT_EQ(qRed(picture.pixel(0, 0)), 0x10);
    EXPECT_EQ(qRed(picture.pixel(1, 0)), 0x20);
    ASSERT_TRUE(padded.Append("\xEE", 1));
    const QImage both = padded.Finish();
    ASSERT_EQ(both.size(), QSize(2, 2));
    EXPECT_EQ(qRed(both.pixel(0, 1)), 0x30);
    EXPECT_EQ(qRed(both.pixel(1, 1)), 0x40);
}

TEST(SanePictureSource, ScansOfDevicesThatDoNotAddUpOrNeverEndAreStopped)
{
    const QString device = DeviceOf(QStringLiteral("vlmtest"));
    const TestBackend backend = Backend();
    ASSERT_FALSE(device.isEmpty());
    ASSERT_TRUE(backend.setFrames && backend.startedFrames);
    using S = PictureAcquisition::Status;
    const int frameLimit = SaneFrameAssembler::kFramesPerScan.value;
    struct Case
    {
        const char* name;
        const char* frames;  // format,depth,bytesPerLine,pixelsPerLine,lines,last,bytesSent; ...
        S status;
        QString key;
        int started;         // frames the device was asked for
        QSize picture;       // (0, 0) for none
    };
    const Case cases[] = {
        {"13 bytes of 16-bit lines in 1 byte each", "0,16,1,10,13,1,13", S::Failed,
         QString::fromLatin1(SaneFrameAssembler::kBadFrameKey), 1, {0, 0}},
        {"lines padded to 6 bytes", "0,8,6,4,2,1,12", S::Read, {}, 1, {4, 2}},
        {"three passes", "3,8,4,4,2,0,8;4,8,4,4,2,0,8;5,8,4,4,2,1,8", S::Read, {}, 3, {4, 2}},
        {"a last frame that never comes", "0,8,4,4,2,0,8", S::Failed,
         QString::fromLatin1(SaneFrameAssembler::kFramesPerScan.messageKey), frameLimit, {0, 0}},
        {"a second pass that does not add up", "3,8,4,4,2,0,8;4,16,4,4,2,1,8", S::Failed,
         QString::fromLatin1(SaneFrameAssembler::kBadFrameKey), 2, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.setFrames(c.frames);
        cSanePictureSource source;
        const PictureAcquisition result = source.Acquire(device, [](double) { return true; });
        EXPECT_EQ(result.Result, c.status) << result.Message.toStdString();
        EXPECT_EQ(result.MessageKey, c.key);
        EXPECT_EQ(backend.startedFrames(), c.started);
        EXPECT_EQ(result.Picture.size(), c.picture);
    }
    EXPECT_EQ(QString::number(frameLimit), [&] {
        backend.setFrames("0,8,4,4,2,0,8");
        return cSanePictureSource().Acquire(device, [](double) { return true; }).Message;
    }());
}

TEST(SanePictureSource, CancelIsHeardBetweenFramesThatBringNoBytes)
{
    const QString device = DeviceOf(QStringLiteral("vlmtest"));
    const TestBackend backend = Backend();
    ASSERT_TRUE(backend.setFrames && backend.startedFrames);
    // Frames of no bytes that are never the last: no read ever asks.
    backend.setFrames("0,8,4,4,2,0,0");
    int asked = 0;
    cSanePictureSource source;
    const PictureAcquisition result = source.Acquire(device, [&asked](double) { return ++asked < 2; });
    EXPECT_EQ(result.Result, PictureAcquisition::Status::Cancelled);
    EXPECT_EQ(backend.startedFrames(), 1);
    EXPECT_TRUE(result.Picture.isNull());
}
