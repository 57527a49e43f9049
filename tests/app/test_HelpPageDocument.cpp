// A help page reads only regular files of the help folder within the bound:
// its pictures of the folder show, a picture named anywhere else (beside the
// folder, by an absolute name, through a link, on the network, a pipe, one
// too large) is never read and draws nothing, and a page that is no such
// file does not open.
#include <gtest/gtest.h>

#include "app/HelpPageDocument.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <sys/stat.h>

namespace {

using velmarond::HelpPageDocument;

// Each test gets its own temporary folder holding a help folder and, beside it, a red picture.
// Blue marks what a page may show and red what it must not, so a wrongly read picture can be found
// by looking at the drawn pixels.
class HelpPageDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The value keeps its trailing slash because the paths below are made by appending
        // "en/..." straight to it.
        help = dir.filePath(QStringLiteral("help/"));
        ASSERT_TRUE(QDir().mkpath(help + QStringLiteral("en")));
        Picture(help + QStringLiteral("en/blue.png"), Qt::blue, QSize(20, 10));
        Picture(dir.filePath(QStringLiteral("red.png")), Qt::red, QSize(20, 10));
        // One pixel past the bound in width and a single row high, so the width alone breaks the
        // limit.
        Picture(help + QStringLiteral("en/wide.png"), Qt::red, QSize(HelpPageDocument::kMaxPicturePixels + 1, 1));
        ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("red.png")), help + QStringLiteral("en/link.png")));
        // Opening a pipe for reading blocks until something opens it for writing. Code that opened
        // the file before checking its kind would hang here.
        ASSERT_EQ(::mkfifo(QFile::encodeName(help + QStringLiteral("en/fifo.png")).constData(), 0600), 0);
    }

    // A failed ASSERT leaves only this helper; SetUp would carry on with its next line.
    static void Picture(const QString& file, Qt::GlobalColor colour, QSize size)
    {
        // The format has no alpha and PNG loses nothing, so the exact colour comes back when the
        // file is read.
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(file, "PNG"));
    }

    // Writes the page into "en", so relative picture names start from there, and replaces an
    // earlier page of the same name. The file closes on return, which puts the bytes on disk
    // before the caller opens the address.
    QUrl Page(const QString& name, const QByteArray& html) const
    {
        QFile file(help + QStringLiteral("en/") + name);
        // ASSERT needs a function that returns void, so this one uses EXPECT.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
        return QUrl::fromLocalFile(file.fileName());
    }

    // Which of the two colours the laid-out page draws.
    static std::pair<bool, bool> BlueAndRed(QTextDocument& document)
    {
        document.setTextWidth(400);
        QImage screen(400, 300, QImage::Format_RGB32);
        screen.fill(Qt::white);
        {
            // The painter must end before the pixels are read, hence the block of its own.
            QPainter painter(&screen);
            document.drawContents(&painter, QRectF(0, 0, 400, 300));
        }
        bool blue = false, red = false;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                blue |= screen.pixel(x, y) == QColor(Qt::blue).rgb();
                red |= screen.pixel(x, y) == QColor(Qt::red).rgb();
            }
        return {blue, red};
    }

    QTemporaryDir dir;
    QString help;
};

TEST_F(HelpPageDocumentTest, APictureOfTheFolderShowsAndOneNamedAnywhereElseIsNeverRead)
{
    const QString outside = dir.filePath(QStringLiteral("red.png"));
    // From "help/en/page.htm", "../../red.png" climbs to the red picture beside the help folder.
    // The link has a name inside the folder, but its target is that same outside picture.
    const QString refused[] = {
        QStringLiteral("../../red.png"),
        outside,
        QUrl::fromLocalFile(outside).toString(),
        QStringLiteral("link.png"),
        QStringLiteral("fifo.png"),
        QStringLiteral("wide.png"),
        QStringLiteral("http://127.0.0.1:9/red.png"),
        QStringLiteral("missing.png"),
    };
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        // A new document each round, so no picture loaded for an earlier name can answer for this
        // one.
        HelpPageDocument document(help);
        ASSERT_TRUE(document.Open(Page(QStringLiteral("page.htm"),
                                       "<p>A <img src=\"blue.png\"> and <img src=\"" + name.toUtf8() + "\"></p>")));
        const auto [blue, red] = BlueAndRed(document);
        EXPECT_TRUE(blue) << "the folder's own picture shows";
        EXPECT_FALSE(red) << "the other picture was read";
        // The pipe and the missing file could not draw red in any case; for them this one-pixel
        // image is the real check.
        EXPECT_EQ(document.Resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>().size(), QSize(1, 1));
    }
}

// A page may ask any size of a picture; a huge one in a narrow table cell
// would keep the layout busy for ever.
TEST_F(HelpPageDocumentTest, APictureIsShownWithinTheBoundWhateverSizeThePageAsks)
{
    HelpPageDocument document(help);
    ASSERT_TRUE(document.Open(Page(QStringLiteral("page.htm"),
                                   "<table><tr><td width=\"4\"><img src=\"blue.png\" height=\"90000000\">"
                                   "<img height=\"90000000\"></td></tr></table>"
                                   "<p><img src=\"blue.png\" width=\"40\"> <img src=\"blue.png\"></p>")));
    QList<QSizeF> sizes;
    // Neighbouring characters of equal format form one fragment. The pictures are counted singly
    // because their formats differ.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
                sizes << QSizeF(image.width(), image.height());
            }
    const qreal bound = HelpPageDocument::kMaxPicturePixels;
    // The blue picture is 20 by 10. Asking for a width of 40 gives a height of 40 * 10 / 20 = 20,
    // and asking for nothing keeps 20 by 10. Both huge requests end at the bound in each
    // direction, even the one without a source.
    EXPECT_EQ(sizes, (QList<QSizeF>{{bound, bound}, {bound, bound}, {40, 20}, {20, 10}}));
    document.setTextWidth(400);
    // Stacked in the narrow cell, the two bounded pictures take two bounds; the third leaves room
    // for the paragraph and margins.
    EXPECT_LE(document.size().height(), 3 * bound);
}

TEST_F(HelpPageDocumentTest, APageThatIsNoRegularFileOfTheFolderWithinTheBoundDoesNotOpen)
{
    const QUrl shown = Page(QStringLiteral("shown.htm"), "<p>shown</p>");
    QFile outside(dir.filePath(QStringLiteral("outside.htm")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("<p>outside</p>");
    outside.close();
    ASSERT_TRUE(QFile::link(outside.fileName(), help + QStringLiteral("en/linked.htm")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(help + QStringLiteral("en/fifo.htm")).constData(), 0600), 0);
    QFile large(help + QStringLiteral("en/large.htm"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // One byte past the limit, the smallest size that has to be refused.
    ASSERT_TRUE(large.resize(HelpPageDocument::kMaxFileBytes + 1));
    large.close();

    // The last entry is the folder "en" itself: it exists, but it is no regular file.
    const QString refused[] = {outside.fileName(), help + QStringLiteral("en/linked.htm"),
                               help + QStringLiteral("en/fifo.htm"), help + QStringLiteral("en/large.htm"),
                               help + QStringLiteral("en")};
    HelpPageDocument document(help);
    // A good page is opened first, so that a refused one can be seen to leave its text in place.
    ASSERT_TRUE(document.Open(shown));
    for (const QString& file : refused) {
        SCOPED_TRACE(file.toStdString());
        const QUrl url = QUrl::fromLocalFile(file);
        EXPECT_FALSE(HelpPageDocument::IsReadable(help, url));
        EXPECT_FALSE(HelpPageDocument::Read(help, url).has_value());
        EXPECT_FALSE(document.Open(url));
        EXPECT_EQ(document.toPlainText(), QStringLiteral("shown")) << "the page shown stays";
    }
    // Without this check, an IsReadable that refused everything would pass the loop above.
    EXPECT_TRUE(HelpPageDocument::IsReadable(help, shown));
    EXPECT_FALSE(HelpPageDocument::IsReadable(help, QUrl(QStringLiteral("https://www.velmarond.example/"))));
}

} // namespace
