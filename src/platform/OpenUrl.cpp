/*
 * Passes addresses, folders and picture files to the desktop through one exit, HandOver. OpenUrl
 * filters by scheme first, and OpenExistingFolder goes through it. OpenPictureFile goes to
 * HandOver directly, because Allowed accepts a local path only when it is a folder.
 */
#include "platform/OpenUrl.h"

#include "platform/Beep.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

namespace velmarond {

namespace {

UrlOpenHandler& Handler()
{
    static UrlOpenHandler handler;
    return handler;
}

bool Allowed(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    // A plain address for the mail program: one "@" with text on both sides.
    if (scheme == QLatin1String("mailto")) {
        // "a@b" gives two filled parts; "a@" and "a@b@c" fail the test, and so does an address
        // with a query.
        const QStringList parts = url.path().split(QLatin1Char('@'));
        return !url.hasQuery() && parts.size() == 2 && !parts[0].isEmpty() && !parts[1].isEmpty();
    }
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir();
}

// An address judged safe goes to the installed handler or the desktop.
bool HandOver(const QUrl& url)
{
    if (Handler())
        return Handler()(url);
    return QDesktopServices::openUrl(url);
}

} // namespace

bool OpenUrl(const QUrl& url)
{
    if (!url.isValid() || !Allowed(url))
        return false;
    return HandOver(url);
}

void OpenExistingFolder(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !OpenUrl(QUrl::fromLocalFile(folder)))
        Beep();
}

bool OpenPictureFile(const QString& file)
{
    if (!QFileInfo(file).isFile())
        return false;
    const QByteArray format = QImageReader::imageFormat(file);
    // The format is found from the file's contents, so a misleading extension does not matter.
    if (format != "jpeg" && format != "bmp")
        return false;
    return HandOver(QUrl::fromLocalFile(file));
}

UrlOpenHandler SetUrlOpenHandler(UrlOpenHandler handler)
{
    // Moved out before the next line overwrites the shared handler.
    UrlOpenHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

} // namespace velmarond
