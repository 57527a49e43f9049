/*
 * Resolves a page path against the server address and gives the result the language as its only
 * query.
 */
#include "app/WebAddresses.h"

#include <QUrlQuery>

namespace velmarond {

QUrl MakerPageUrl(const QString& server, const QString& path, const QString& languageCode)
{
    QUrl base(server);
    // Without the closing slash, resolving would replace the last folder: "/site" with "faq" would
    // give "/faq" instead of "/site/faq".
    if (!base.path().endsWith(QLatin1Char('/')))
        base.setPath(base.path() + QLatin1Char('/'));
    QUrl url = base.resolved(QUrl(path));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("lang"), QString::fromLatin1(QUrl::toPercentEncoding(languageCode)));
    url.setQuery(query);
    return url;
}

} // namespace velmarond
