// A plan whose pictures would take several gigabytes decoded whole opens
// and shows them within a bounded memory: 40 one-colour pictures of
// 5,600 x 5,600 pixels (125 MB each decoded, 6 MB as a plan) and one too
// large to decode, under a 1.5 GB address-space limit in a child process.
#include "PlanerTestSupport.h"

#include "site/PictureTestSupport.h"
#include "site/cObjectList.h"
#include "site/cDraw.h"

#include <QCoreApplication>
#include <QProcess>

namespace planertest {

namespace {

constexpr int kPictures = 40;
constexpr QRgb kColour = 0x2A6FB5;

QByteArray OneColourPng(int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(kColour);
    return picturetest::Encode(picture, "png");
}

QByteArray PictureName(int index)
{
    return "Image" + QByteArray::number(index);
}

} // namespace

TEST_F(PlanerTest, FortyLargePicturesOpenAndShowWithinBoundedMemory)
{
    // Ten in each of the front, top, side and rotation views, 4 m boxes over
    // the part the views show.
    cObjectList& list = *plan->DrawLayer->GetObjectList();
    const QImage placeholder = picturetest::MakePicture(8, 8);
    const int views[] = {0, 1, 2, 4};
    for (int i = 0; i <= kPictures; ++i) {
        const int place = i / 4;
        const double x = -20.0 + (place % 5) * 8.0;
        const double y = 2.0 + (place / 5) * 6.0;
        ASSERT_NE(list.AddImage(placeholder, views[i % 4], {x, y}, {x + 4.0, y + 4.0}), nullptr);
    }
    const QString small = PathOf(QStringLiteral("small.plan"));
    ASSERT_EQ(plan->SaveToFile(small), velmarond::PlanSaveResult::Saved);
    const QByteArray large = OneColourPng(5600).toBase64();
    // 6,000 x 6,000 pixels: 144 MB decoded, past what one picture may take.
    const QByteArray tooLarge = OneColourPng(6000).toBase64();
    QByteArray file = ReadFile(small);
    for (int i = 0; i < kPictures; ++i)
        file = WithPictureText(file, PictureName(i), large);
    file = WithPictureText(file, PictureName(kPictures), tooLarge);
    const QString path = WriteFile(QStringLiteral("large.plan"), file);
    ASSERT_GT(file.size(), 5'000'000);

    QProcess probe;
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velmarond_picture_probe"),
                {PathOf(QStringLiteral("Velmarond.dat")), path,
                 PathOf(QStringLiteral("saved.plan")), QStringLiteral("1536"), QString::number(kColour, 16)});
    ASSERT_TRUE(probe.waitForFinished(240000));
    const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput());
    ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(probe.exitCode(), 0) << output.toStdString();
    // The one picture too large is named once; every other one shows in
    // every view.
    const QString told = QStringLiteral("told msg.pictures.toolarge Image40\n");
    EXPECT_EQ(output.toStdString(), (told + QStringLiteral("shown 4\nsaved 1\n")).toStdString());

    const QByteArray saved = ReadFile(PathOf(QStringLiteral("saved.plan")));
    EXPECT_EQ(WithPictureText(saved, PictureName(kPictures), tooLarge), saved);  // written back as read
    EXPECT_EQ(WithPictureText(saved, PictureName(0), large), saved);
}

} // namespace planertest
