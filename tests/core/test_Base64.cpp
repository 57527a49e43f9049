// Base64 of pictures: the alphabet, strict decoding of text from files, and
// PNG pictures through the image store's round trip.
#include <gtest/gtest.h>

#include "core/Base64.h"
#include "platform/PictureUtils.h"

#include <QBuffer>
#include <QImageReader>

namespace {

struct Pair
{
    // The bytes are read as a C string, up to the first zero byte, so no pair here can hold one.
    const char* bytes;
    const char* text;
};

class Base64Alphabet : public ::testing::TestWithParam<Pair>
{
};

TEST_P(Base64Alphabet, EncodesAndDecodesWithPadding)
{
    const QByteArray bytes(GetParam().bytes);
    const QByteArray text(GetParam().text);
    EXPECT_EQ(Base64Encode(bytes.constData(), bytes.size()), text);
    bool ok = false;
    EXPECT_EQ(Base64Decode(text, &ok), bytes);
    EXPECT_TRUE(ok);
}

// Three bytes fill four characters; two leave one "=" and one leaves two. The bytes FB FF split
// into the six-bit values 62, 63 and 60, which brings in "+" and "/", the last two letters of the
// alphabet.
INSTANTIATE_TEST_SUITE_P(Groups, Base64Alphabet,
                         ::testing::Values(Pair{"abc", "YWJj"}, Pair{"ab", "YWI="}, Pair{"a", "YQ=="},
                                           Pair{"", ""}, Pair{"\xfb\xff", "+/8="}));

TEST(Base64Decode, AcceptsSurroundingWhiteSpaceAndAMissingPadding)
{
    bool ok = false;
    EXPECT_EQ(Base64Decode(" \n\tYWJj\r\n", &ok), QByteArray("abc"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(Base64Decode("YWI", &ok), QByteArray("ab"));
    EXPECT_TRUE(ok);
}

TEST(Base64Decode, RejectsTextWithCharactersOutsideTheAlphabet)
{
    // White space is accepted around the text but not within it. Padding may be left out whole, as
    // in "YWI", but not by half, as in "YQ=", and nothing may follow it. The length 9 keeps the
    // zero byte and the text after it in the array.
    for (const QByteArray text : {QByteArray("YW\nJj"), QByteArray("YW Jj"), QByteArray("YW*J"),
                                  QByteArray("YQ="), QByteArray("YQ==YQ=="), QByteArray("YWJj\0YQ==", 9)}) {
        // Starts as true so that a decoder that leaves ok unwritten fails the test.
        bool ok = true;
        EXPECT_TRUE(Base64Decode(text, &ok).isEmpty()) << text.toStdString();
        EXPECT_FALSE(ok) << text.toStdString();
        EXPECT_EQ(Base64ToStream(text), nullptr);
    }
}

TEST(Base64Decode, EmptyTextIsNoBytesAndNoPicture)
{
    bool ok = false;
    // Empty text and bad text both give an empty result; ok tells them apart.
    EXPECT_TRUE(Base64Decode("", &ok).isEmpty());
    EXPECT_TRUE(ok);
    // Starts as a real picture, so a null image afterwards shows that the refusal cleared it.
    QImage image(3, 3, QImage::Format_RGB32);
    EXPECT_FALSE(velmarond::Base64ToImage("", image));
    EXPECT_TRUE(image.isNull());
}

TEST(PictureBase64, PngRoundTrip)
{
    QImage picture(5, 3, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30, 255));
    picture.setPixelColor(4, 2, QColor(200, 100, 50, 128));
    const QByteArray text = ImageToBase64(picture, QStringLiteral("image/png"));
    ASSERT_TRUE(text.startsWith("iVBORw0KGgo")); // the PNG signature
    EXPECT_FALSE(text.contains('\n'));

    QImage back;
    ASSERT_TRUE(velmarond::Base64ToImage(text, back));
    // Equality of images includes the format, and the reader may pick another one, so the picture
    // is converted first.
    EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), picture);

    const std::unique_ptr<QBuffer> stream = Base64ToStream(text);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->pos(), 0);
    EXPECT_TRUE(stream->data().startsWith("\x89PNG"));
}

TEST(PictureBase64, EncoderLookupIsExactAndCaseSensitive)
{
    QByteArray format("untouched");
    EXPECT_EQ(GetEncoderClsid(QStringLiteral("image/PNG"), format), -1);
    EXPECT_EQ(format, QByteArray("untouched"));
    EXPECT_GE(GetEncoderClsid(QStringLiteral("image/png"), format), 0);
    EXPECT_EQ(format, QByteArray("png"));
    EXPECT_TRUE(ImageToBase64(QImage(2, 2, QImage::Format_RGB32), QStringLiteral("image/PNG")).isEmpty());
    EXPECT_TRUE(ImageToBase64(QImage(), QStringLiteral("image/png")).isEmpty());
}

TEST(PictureBase64, BytesThatAreNoPictureAreRefused)
{
    QImage image;
    EXPECT_FALSE(velmarond::Base64ToImage(Base64Encode(QByteArray("no picture at all")), image));
    EXPECT_TRUE(image.isNull());
}

TEST(PictureBase64, PicturesOverTheReaderAllocationLimitAreRefused)
{
    // The limit holds for the whole process, so it is put back at the end. The checks in between
    // are EXPECT, which carry on after a failure; a failing ASSERT would return before the reset.
    const int previous = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1); // megabytes
    // The limit counts decoded bytes, not the length of the PNG: 1000 * 1000 * 4 is over 1 MB, 200
    // * 200 * 4 = 160000 is under it.
    QImage large(1000, 1000, QImage::Format_RGB32); // 4 MB once decoded
    large.fill(Qt::gray);
    QImage small(200, 200, QImage::Format_RGB32);
    small.fill(Qt::gray);
    QImage image;
    EXPECT_FALSE(velmarond::Base64ToImage(ImageToBase64(large, QStringLiteral("image/png")), image));
    EXPECT_TRUE(velmarond::Base64ToImage(ImageToBase64(small, QStringLiteral("image/png")), image));
    QImageReader::setAllocationLimit(previous);
}

} // namespace
