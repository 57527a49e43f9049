#include "platform/OpenUrl.h"

#include <QDesktopServices>
#include <QFileInfo>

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
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir();
}

} // namespace

bool OpenUrl(const QUrl& url)
{
    if (!url.isValid() || !Allowed(url))
        return false;
    if (Handler())
        return Handler()(url);
    return QDesktopServices::openUrl(url);
}

UrlOpenHandler SetUrlOpenHandler(UrlOpenHandler handler)
{
    UrlOpenHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

} // namespace velmarond
