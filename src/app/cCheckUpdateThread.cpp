/*
 * Downloads the update description on a worker thread, picks the version numbers out of its text
 * and reports them on the thread that owns the object. run() fills m_result, and Deliver(), queued
 * behind the finished signal, reads it, so the two need no lock. A failed download or decoding
 * leaves the default result, which means no update.
 */
#include "app/cCheckUpdateThread.h"

#include "app/Download.h"
#include "app/Folders.h"
#include "app/TVerInfo.h"
#include "core/TextCodec.h"

namespace {

// The description is a few lines; anything much larger is not one.
constexpr qint64 kMaxDescriptionBytes = 1024 * 1024;

} // namespace

cCheckUpdateThread::cCheckUpdateThread(bool createSuspended, bool includeBeta,
                                       const QString& serverAddress, QObject* parent)
    : QThread(parent), m_includeBeta(includeBeta), m_url(DescriptionUrl(serverAddress))
{
    // Queued: the handler runs on this object's (the UI) thread, after run().
    connect(this, &QThread::finished, this, &cCheckUpdateThread::Deliver, Qt::QueuedConnection);
    if (!createSuspended)
        start();
}

cCheckUpdateThread::~cCheckUpdateThread()
{
    // The flag must come first, or wait() would last until the download ended by itself. A QThread
    // must not be destroyed while it runs.
    m_cancel = true;
    wait();
}

QString cCheckUpdateThread::DescriptionUrl(const QString& serverAddress)
{
    QString url = serverAddress.trimmed();
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url + QStringLiteral("download/update/Velmarond.xml");
}

cCheckUpdateThread::Result cCheckUpdateThread::ReadDescription(const QString& text, bool includeBeta)
{
    Result result;
    result.version = TextBetween(text, QStringLiteral("<AppVersion>"), QStringLiteral("</AppVersion>"));
    result.updateFound = !result.version.isEmpty();
    if (!includeBeta)
        return result;
    const QString beta = TextBetween(text, QStringLiteral("<BETAVersion>"), QStringLiteral("</BETAVersion>"));
    if (beta.isEmpty())
        return result;
    // Release 5.1 with beta 5.2 gives 5.2 marked as beta; when both are 5.1 the result counts as a
    // release.
    result.isBeta = beta != result.version;
    result.version = beta;
    result.updateFound = true;
    return result;
}

bool cCheckUpdateThread::IsUpdateAvailable(const TVerInfo& versionInfo) const
{
    return m_result.updateFound && versionInfo.IsNewerVersion(m_result.version) == 3;
}

void cCheckUpdateThread::run()
{
    velmarond::DownloadLimits limits;
    limits.maxBytes = kMaxDescriptionBytes;
    limits.cancel = &m_cancel;
    QByteArray bytes;
    QString text;
    if (velmarond::DownloadData(QUrl(m_url), bytes, limits) && velmarond::DecodeTextBytes(bytes, text))
        m_result = ReadDescription(text, m_includeBeta);
}

void cCheckUpdateThread::Deliver()
{
    emit CheckFinished(m_result.updateFound, m_result.version, m_result.isBeta);
    if (m_freeOnTerminate)
        deleteLater();
}
