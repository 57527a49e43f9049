#include "app/HelpPageDocument.h"

#include "app/CommandLinks.h"
#include "platform/PlainFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStringDecoder>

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
    setMetaInformation(QTextDocument::DocumentUrl, base.toString());
    return true;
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
