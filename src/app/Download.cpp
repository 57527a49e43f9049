#include "app/Download.h"

#include "app/HostLookup.h"
#include "platform/SafeSave.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace velmarond {

namespace {

constexpr int kCancelPollMs = 50;

} // namespace

bool IsWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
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
    // The name is looked up where giving up never waits for the resolver.
    if (!HostLookup(url.host()).Wait(limits.cancel, limits.transferTimeoutMs))
        return false;
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(MakeDownloadRequest(url, limits)));
    reply->setReadBufferSize(kDownloadReadBufferBytes);
    QEventLoop loop;
    bool tooLarge = false;
    QByteArray body;
    const auto refuse = [&]() {
        if (!tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    };
    // Taken as it comes and counted: an answer without an end (or one that
    // lies about its length) stops one read buffer past the cap.
    const auto take = [&]() {
        if (tooLarge)
            return;
        body += reply->readAll();
        if (body.size() > limits.maxBytes)
            refuse();
    };
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
    // An announced length above the cap is refused before any of the body.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&]() {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > limits.maxBytes)
            refuse();
    });
    QTimer total;
    total.setSingleShot(true);
    QObject::connect(&total, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    total.start(limits.totalTimeoutMs);
    QTimer cancelPoll;
    if (limits.cancel) {
        QObject::connect(&cancelPoll, &QTimer::timeout, reply.get(), [&]() {
            if (limits.cancel->load())
                reply->abort();
        });
        cancelPoll.start(kCancelPollMs);
    }
    if (!reply->isFinished())
        loop.exec();
    take();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLarge || reply->error() != QNetworkReply::NoError || status != 200)
        return false;
    data = std::move(body);
    return true;
}

} // namespace velmarond

bool DownloadFile(const QString& url, const QString& localPath)
{
    QByteArray data;
    if (!velmarond::DownloadData(QUrl(url), data))
        return false;
    return velmarond::SafeSaveFile(localPath, data);
}
