/*
 * Runs a request in two stages: Load starts a host look-up that CheckLookup polls, and Send issues
 * the HTTP request once the name is found. Take gathers the body under the byte cap, and Finish
 * judges the answer, clears the state through Drop and emits the result. The m_total timer spans
 * both stages.
 */
#include "app/cNewsLoader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr int kLookupPollMs = 20;

} // namespace

cNewsLoader::cNewsLoader(QObject* parent, const velmarond::DownloadLimits& limits)
    : QObject(parent), m_limits(limits), m_manager(new QNetworkAccessManager(this))
{
    m_total.setSingleShot(true);
    connect(&m_total, &QTimer::timeout, this, [this]() {
        // The abort makes the reply emit finished, so Finish reports the failure. During the
        // look-up there is no reply yet, and CheckLookup sees the stopped timer instead.
        if (m_reply)
            m_reply->abort();
    });
    m_lookupPoll.setInterval(kLookupPollMs);
    connect(&m_lookupPoll, &QTimer::timeout, this, &cNewsLoader::CheckLookup);
}

cNewsLoader::~cNewsLoader()
{
    Drop();
}

void cNewsLoader::Drop()
{
    m_total.stop();
    m_lookupPoll.stop();
    m_lookup.reset();
    if (QNetworkReply* reply = m_reply.data()) {
        m_reply = nullptr;
        // Must come before abort, which emits finished at once and would run Finish for a dropped
        // request.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_body.clear();
    m_tooLarge = false;
}

void cNewsLoader::Load(const QUrl& url)
{
    Drop();
    if (!velmarond::IsWebUrl(url)) {
        emit Failed();
        return;
    }
    m_url = url;
    m_lookup = std::make_unique<velmarond::HostLookup>(url.host());
    m_lookupDeadline.setRemainingTime(m_limits.transferTimeoutMs);
    m_total.start(m_limits.totalTimeoutMs);
    m_lookupPoll.start();
    // Looks at once instead of waiting for the first poll, so Failed may be emitted before Load
    // returns.
    CheckLookup();
}

// A name not found, or not found in time, fails the request as the
// network's own errors do.
void cNewsLoader::CheckLookup()
{
    if (!m_lookup)
        return;
    const velmarond::HostLookup::State state = m_lookup->GetState();
    const bool late = state == velmarond::HostLookup::State::Pending && m_lookupDeadline.hasExpired();
    // An inactive m_total means the total time has run out.
    if (state == velmarond::HostLookup::State::Pending && !late && m_total.isActive())
        return;
    m_lookupPoll.stop();
    m_lookup.reset();
    if (state != velmarond::HostLookup::State::Found) {
        Drop();
        emit Failed();
        return;
    }
    Send();
}

void cNewsLoader::Send()
{
    m_reply = m_manager->get(velmarond::MakeDownloadRequest(m_url, m_limits));
    m_reply->setReadBufferSize(velmarond::kDownloadReadBufferBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &cNewsLoader::Take);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this]() {
        bool known = false;
        const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > m_limits.maxBytes) {
            // Set before abort, because Finish runs inside that call and reads the flag.
            m_tooLarge = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &cNewsLoader::Finish);
}

// Counted as it comes: an answer without an end stops just past the cap.
void cNewsLoader::Take()
{
    if (m_tooLarge || !m_reply || !m_reply->isOpen())
        return;
    m_body += m_reply->readAll();
    if (m_body.size() > m_limits.maxBytes) {
        m_tooLarge = true;
        m_reply->abort();
    }
}

void cNewsLoader::Finish()
{
    // Picks up bytes that arrived after the last readyRead.
    Take();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = !m_tooLarge && m_reply->error() == QNetworkReply::NoError && status == 200;
    // Taken out first, since Drop clears m_body.
    const QByteArray body = std::exchange(m_body, {});
    // Dropped before the signals, so a receiver may call Load again from its slot.
    Drop();
    if (ok)
        emit Loaded(body);
    else
        emit Failed();
}
