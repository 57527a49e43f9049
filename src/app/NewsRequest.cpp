/*
 * Builds the address of the news page, sets the limits for fetching it and judges the page and its
 * links. Nothing is fetched here.
 */
#include "app/NewsRequest.h"

#include <QStringList>

namespace velmarond {

namespace {

constexpr int kNewsTransferTimeoutMs = 10000;
constexpr int kNewsTotalTimeoutMs = 20000;
constexpr int kNewsMaxRedirects = 3;
constexpr qint64 kNewsMaxBytes = 512 * 1024;

QString Encoded(const QString& value)
{
    // Percent-encoding leaves only ASCII, so Latin-1 loses nothing; "a&b" becomes "a%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

NewsEdition ProgramEdition()
{
    return NewsEdition{QStringLiteral("velmarond"), QString(), QStringLiteral(VELMAROND_VERSION),
                       QStringLiteral("linux")};
}

QUrl NewsPageUrl(const QString& server, const QString& languageShortName, const NewsEdition& edition,
                 const QString& databaseDataVersion)
{
    QUrl base(server.trimmed());
    // Without the final slash, resolving would replace the last part of the path: "/news" would
    // give "/getnews.php" instead of "/news/getnews.php".
    if (!base.path().endsWith(QLatin1Char('/')))
        base.setPath(base.path() + QLatin1Char('/'));
    QUrl url = base.resolved(QUrl(QStringLiteral("getnews.php")));
    // Encoded by hand, and every key with its "=" even for an empty value:
    // "&", "=" and "+" inside a value must not split or change it.
    const std::pair<const char*, const QString*> items[] = {
        {"lang", &languageShortName}, {"id", &edition.id},     {"key", &edition.key},
        {"version", &edition.version}, {"type", &edition.type}, {"dbdataversion", &databaseDataVersion}};
    QStringList query;
    for (const auto& [name, value] : items)
        query << QString::fromLatin1(name) + QLatin1Char('=') + Encoded(*value);
    // StrictMode takes the text as already encoded and repairs no stray percent signs.
    url.setQuery(query.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

bool IsEmptyNewsPage(const QByteArray& html)
{
    // Line breaks are dropped from a copy, so a body holding only those counts as empty; a space
    // inside it, or an attribute on the tag, does not.
    QByteArray flat = html;
    flat.replace('\n', QByteArray()).replace('\r', QByteArray());
    return flat.contains("<body></body>");
}

DownloadLimits NewsLimits()
{
    DownloadLimits limits;
    limits.transferTimeoutMs = kNewsTransferTimeoutMs;
    limits.totalTimeoutMs = kNewsTotalTimeoutMs;
    limits.maxRedirects = kNewsMaxRedirects;
    limits.maxBytes = kNewsMaxBytes;
    return limits;
}

bool IsNewsLinkToOpen(const QUrl& link)
{
    return IsWebUrl(link);
}

} // namespace velmarond
