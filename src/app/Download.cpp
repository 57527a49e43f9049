#include "app/Download.h"

#include "app/HostLookup.h"
#include "app/HttpExchange.h"
#include "platform/SafeSave.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkRequest>
#include <QTimer>

namespace velmarond {

namespace {

constexpr int kCancelPollMs = 50;

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Where a redirect leads, resolved against the address it answered; an
// empty address when it leads nowhere a download may go (never from https
// to http).
QUrl RedirectTarget(const QUrl& current, const QByteArray& location)
{
    const QUrl next = current.resolved(QUrl::fromEncoded(location));
    if (!IsWebUrl(next) || (IsHttpsUrl(current) && !IsHttpsUrl(next)))
        return {};
    return next;
}

} // namespace

bool IsWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool IsHttpsUrl(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

QNetworkRequest MakeDownloadRequest(const QUrl& url, const DownloadLimits& limits)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits.maxRedirects);
    request.setTransferTimeout(limits.transferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QCoreApplication::applicationName());
    return request;
}

bool DownloadData(const QUrl& url, QByteArray& data, const DownloadLimits& limits)
{
    data.clear();
    if (!IsWebUrl(url))
        return false;
    QEventLoop loop;
    bool stopped = false;
    const auto stop = [&]() {
        stopped = true;
        loop.quit();
    };
    QTimer total;
    total.setSingleShot(true);
    QObject::connect(&total, &QTimer::timeout, &loop, stop);
    total.start(limits.totalTimeoutMs);
    QTimer cancelPoll;
    if (limits.cancel) {
        QObject::connect(&cancelPoll, &QTimer::timeout, &loop, [&]() {
            if (limits.cancel->load())
                stop();
        });
        cancelPoll.start(kCancelPollMs);
    }
    QUrl current = url;
    for (int redirects = 0;; ++redirects) {
        // The name is looked up where giving up never waits for the
        // resolver; the socket's own look-up of it then answers at once.
        if (!HostLookup(current.host()).Wait(limits.cancel, limits.transferTimeoutMs))
            return false;
        HttpExchange exchange(current, limits, [&loop]() { loop.quit(); });
        exchange.Start();
        if (exchange.Result() == HttpExchange::Outcome::Pending && !stopped)
            loop.exec();
        // A head or body past its bound is refused as any answer too large.
        if (stopped || exchange.Result() != HttpExchange::Outcome::Complete)
            return false;
        if (exchange.Status() == 200) {
            data = exchange.Body();
            return true;
        }
        if (!IsRedirect(exchange.Status()) || redirects >= limits.maxRedirects)
            return false;
        current = RedirectTarget(current, exchange.Location());
        if (current.isEmpty())
            return false;
    }
}

} // namespace velmarond

bool DownloadFile(const QString& url, const QString& localPath)
{
    QByteArray data;
    if (!velmarond::DownloadData(QUrl(url), data))
        return false;
    return velmarond::SafeSaveFile(localPath, data);
}
