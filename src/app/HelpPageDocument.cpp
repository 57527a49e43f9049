#include "app/HelpPageDocument.h"

#include "app/CommandLinks.h"
#include "platform/PlainFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmarond {

namespace {

// What stands for a picture the help does not show: one clear pixel. The
// text document's drawing reads a file the name gives by itself when it
// has no picture for the name.
QImage NoPicture()
{
    QImage none(1, 1, QImage::Format_ARGB32);
    none.fill(Qt::transparent);
    return none;
}

QImage DecodedPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > HelpPageDocument::kMaxPicturePixels
        || size.height() > HelpPageDocument::kMaxPicturePixels)
        return NoPicture();
    const QImage picture = reader.read();
    return picture.isNull() ? NoPicture() : picture;
}

qreal WithinPictureBound(qreal pixels)
{
    return std::isfinite(pixels) ? std::clamp<qreal>(pixels, 0, HelpPageDocument::kMaxPicturePixels) : 0;
}

// The size the picture is drawn at: the page's width and height, the one
// missing in the picture's proportion, else the picture's own size.
QSizeF ShownSize(const QTextImageFormat& format, const QImage& picture)
{
    const bool hasWidth = format.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = format.hasProperty(QTextFormat::ImageHeight);
    qreal width = hasWidth ? format.width() : picture.width();
    qreal height = hasHeight ? format.height() : picture.height();
    if (hasWidth && !hasHeight)
        height = width * picture.height() / picture.width();
    else if (hasHeight && !hasWidth)
        width = height * picture.width() / picture.height();
    return {WithinPictureBound(width), WithinPictureBound(height)};
}

QString DecodedPage(const QByteArray& bytes)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder(bytes);
}

} // namespace

HelpPageDocument::HelpPageDocument(const QString& helpFolder, QObject* parent)
    : QTextDocument(parent), m_helpFolder(helpFolder)
{
}

bool HelpPageDocument::IsReadable(const QString& helpFolder, const QUrl& url)
{
    if (!url.isLocalFile())
        return false;
    const QString file = url.toLocalFile();
    return IsInsideFolder(file, helpFolder) && IsRegularFileWithin(file, kMaxFileBytes);
}

std::optional<QByteArray> HelpPageDocument::Read(const QString& helpFolder, const QUrl& url)
{
    if (!url.isLocalFile() || !IsInsideFolder(url.toLocalFile(), helpFolder))
        return std::nullopt;
    // The name with every link resolved: a link swapped in after the check
    // is not followed.
    const QString resolved = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (resolved.isEmpty())
        return std::nullopt;
    return ReadPlainFile(resolved, kMaxFileBytes);
}

bool HelpPageDocument::Open(const QUrl& page)
{
    const std::optional<QByteArray> bytes = Read(m_helpFolder, page);
    if (!bytes)
        return false;
    // The base first: the page's style sheets are read while it is parsed.
    const QUrl base = page.adjusted(QUrl::RemoveFragment);
    setBaseUrl(base);
    setHtml(DecodedPage(*bytes));
    LimitPictures();
    setMetaInformation(QTextDocument::DocumentUrl, base.toString());
    return true;
}

void HelpPageDocument::LimitPictures()
{
    struct Picture
    {
        int position;
        int length;
        QTextImageFormat format;
    };
    std::vector<Picture> pictures;
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                pictures.push_back({it.fragment().position(), it.fragment().length(), format.toImageFormat()});
        }
    }
    QTextCursor cursor(this);
    for (Picture& picture : pictures) {
        const QImage image = resource(QTextDocument::ImageResource, QUrl(picture.format.name())).value<QImage>();
        const QSizeF size = ShownSize(picture.format, image.isNull() ? NoPicture() : image);
        picture.format.setWidth(size.width());
        picture.format.setHeight(size.height());
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
}

QVariant HelpPageDocument::Resource(int type, const QUrl& name) const
{
    const QUrl url = baseUrl().resolved(name).adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
    const std::optional<QByteArray> bytes = Read(m_helpFolder, url);
    if (type == QTextDocument::ImageResource)
        return bytes ? DecodedPicture(*bytes) : NoPicture();
    return bytes ? *bytes : QByteArray();
}

QVariant HelpPageDocument::loadResource(int type, const QUrl& name)
{
    // Kept until the next page, refused or not: a picture is read once,
    // not at every paint.
    const QVariant resource = Resource(type, name);
    addResource(type, name, resource);
    return resource;
}

} // namespace velmarond
