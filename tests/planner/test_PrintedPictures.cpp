// Pictures on a printed page: each reaches the target at the resolution its
// box takes there, never at its full size when the box is smaller and never
// larger than the picture is, and a picture shown in several views of the
// page is handed over once. Read back from a real PDF with pdfimages.
#include "PrintTestSupport.h"

#include "site/cBackgroundPicture.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>

namespace {

using velmarond::PrintContent;
using velmarond::PrintJobResult;
using velmarond::PrintQuarter;

// A picture with something on it, as JPEG file bytes.
QByteArray JpegPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 220, 240));
    {
        QPainter painter(&image);
        painter.setBrush(QColor(40, 120, 60));
        painter.drawEllipse(QRect(width / 4, height / 4, width / 2, height / 2));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpg").write(image);
    return bytes;
}

struct EmbeddedImage
{
    QSize size;
    int object = 0;
};

// The images of the PDF's page as pdfimages lists them; empty without the
// tool.
QList<EmbeddedImage> EmbeddedImages(const QString& pdf)
{
    QList<EmbeddedImage> images;
    const QString list = printtest::Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    static const QRegularExpression row(QStringLiteral("^\\s*1\\s+\\d+\\s+image\\s+(\\d+)\\s+(\\d+)\\s+\\S+\\s+\\d+\\s+\\d+"
                                                       "\\s+\\S+\\s+\\S+\\s+(\\d+)"));
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch())
            images.append({QSize(m.captured(1).toInt(), m.captured(2).toInt()), m.captured(3).toInt()});
    }
    return images;
}

class PrintedPicturesTest : public printtest::PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        BuildSamplePlan();
    }
};

TEST_F(PrintedPicturesTest, APictureReachesThePdfAtTheSizeOfItsBox)
{
    // A panorama larger than a quarter of the page is, behind the front,
    // left and rotation views; a picture smaller than its box in the front
    // view.
    cImageStorage& store = *plan->ImageStorage;
    ASSERT_TRUE(store.AddEncoded(QStringLiteral("panorama"), JpegPicture(3000, 2000)));
    plan->BackgroundPicture->SetVisible(true);
    ASSERT_TRUE(store.AddEncoded(QStringLiteral("Image0"), JpegPicture(40, 30)));
    cObjectList& list = *plan->DrawLayer->GetObjectList();
    std::unique_ptr<cBaseObject> object = list.CreateObject(QString(), velmarond::otImage, 0);
    auto* small = dynamic_cast<cImage*>(object.get());
    ASSERT_NE(small, nullptr);
    small->SetStorageName(QStringLiteral("Image0"));
    small->SetP1({-30.0, 2.0});
    small->SetP2({-20.0, 9.5});
    list.AddObject(std::move(object));

    window.controls.Content = PrintContent::ThreeViews;
    window.controls.Quarter = PrintQuarter::Rotate;
    const QString path = dir.filePath(QStringLiteral("pictures.pdf"));
    ASSERT_EQ(plan->PrintJob(2, plan->PrintPage.get(), path), PrintJobResult::Done);
    const QList<EmbeddedImage> images = EmbeddedImages(path);
    if (images.isEmpty())
        GTEST_SKIP() << "pdfimages is not installed";

    // The quarters are 600 dpi pixels of the PDF's page.
    const TRect area = plan->PrintPage->ImageRect;
    const QSize quarter((area.Right - area.Left) / 2, (area.Bottom - area.Top) / 2);
    ASSERT_LT(quarter.width(), 3000);
    ASSERT_GT(quarter.height(), 2000);
    const QSize panorama(quarter.width(), 2000);
    QList<int> panoramaObjects;
    bool smallFound = false;
    for (const EmbeddedImage& image : images) {
        smallFound = smallFound || image.size == QSize(40, 30);
        if (image.size.width() < 1000)
            continue;  // the small picture, the logo, the crane data's symbols
        EXPECT_LE(std::abs(image.size.width() - panorama.width()), 1) << image.size.width();
        EXPECT_EQ(image.size.height(), panorama.height());
        panoramaObjects << image.object;
    }
    EXPECT_TRUE(smallFound);
    ASSERT_EQ(panoramaObjects.size(), 3);  // front, left and rotation view
    EXPECT_EQ(panoramaObjects.count(panoramaObjects.first()), 3);
    printtest::Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), path,
                                                testsupport::OutputDir() + QStringLiteral("/print-pictures")});

    // The preview shows the panorama behind the views too.
    window.controls.Preview = QSize(600, 850);
    ASSERT_EQ(plan->PrintJob(0, plan->PrintPage.get(), QString()), PrintJobResult::Done);
    window.preview.save(testsupport::OutputDir() + QStringLiteral("/print-pictures-preview.png"));
    const TRect shown = plan->PrintPage->ImageRect;
    const QRect leftView((shown.Left + shown.Right) / 2 + 4, shown.Top + 4, (shown.Right - shown.Left) / 2 - 8,
                         (shown.Bottom - shown.Top) / 2 - 8);
    int panoramaPixels = 0;
    for (int y = leftView.top(); y <= leftView.bottom(); ++y)
        for (int x = leftView.left(); x <= leftView.right(); ++x) {
            const QColor c = window.preview.pixelColor(x, y);
            panoramaPixels += (std::abs(c.red() - 200) < 24 && std::abs(c.blue() - 240) < 24) ||
                              (std::abs(c.red() - 40) < 24 && std::abs(c.green() - 120) < 24);
        }
    EXPECT_GT(panoramaPixels, leftView.width() * leftView.height() / 2);
}

} // namespace
