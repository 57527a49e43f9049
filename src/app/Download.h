#pragma once
// Fetching a resource over HTTP(S). Runs its own event loop, so it may be
// called on any thread that has none running (the update check's worker).
#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <atomic>

namespace velmarond {

struct DownloadLimits
{
    int transferTimeoutMs = 20000;   // no data for this long ends the transfer
    int totalTimeoutMs = 120000;     // the whole transfer, however slowly it trickles
    int maxRedirects = 5;
    qint64 maxBytes = 64 * 1024 * 1024;
    const std::atomic<bool>* cancel = nullptr;  // set by another thread to give up
};

// What a reply may hold that its reader has not taken yet. With a bound the
// transfer waits for the reader, however long its thread is busy, so the
// size cap also caps the memory.
constexpr qint64 kDownloadReadBufferBytes = 64 * 1024;
// The most an answer's status line and header lines may take together
// (and a chunked body's size and trailer lines).
constexpr qint64 kDownloadHeadBytes = 16 * 1024;

// An http or https address with a host.
bool IsWebUrl(const QUrl& url);
bool IsHttpsUrl(const QUrl& url);
// The request the news page makes: always from the network, redirects only
// as safe as the start (never from https to http), at most maxRedirects of
// them, transferTimeoutMs without data ending it.
QNetworkRequest MakeDownloadRequest(const QUrl& url, const DownloadLimits& limits);

// The body of an http or https URL. True only when the final answer, after
// following redirects (never from https to http), has status 200 and arrived
// whole within the limits; data is empty otherwise. An answer longer than
// maxBytes, announced or not, is given up as soon as that shows, so it
// never costs much more memory than maxBytes; so is a status line and header
// lines longer than kDownloadHeadBytes together (HttpExchange.h), with the
// same false as a body too large.
bool DownloadData(const QUrl& url, QByteArray& data, const DownloadLimits& limits = {});

} // namespace velmarond

// The resource written to localPath through the safe-save helper; the file is
// touched only when the download succeeded.
bool DownloadFile(const QString& url, const QString& localPath);
