/*
 * Fetches one URL by writing a GET and parsing the answer as its bytes arrive. Start connects and
 * arms the idle timer, and SendRequest writes once the connection is ready. Each arrival goes
 * through Take, which appends to m_buffer and hands it to TakeHead until the head is whole, then
 * to TakeBody. m_stage and m_framing decide how buffered bytes are read, while m_remaining counts
 * what is left of a length or chunk. The outcome is set in Finish, where only the first one
 * stands.
 */
#include "app/HttpExchange.h"

#include <QCoreApplication>
#include <QSslSocket>
#include <QTcpSocket>
#include <algorithm>
#include <utility>

namespace velmarond {

namespace {

constexpr quint16 kHttpPort = 80;
constexpr quint16 kHttpsPort = 443;

// "Host" as the request names it: the host, bracketed when it is an IPv6
// address, with the port when the address gives one.
QByteArray HostField(const QUrl& url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // Host ::1 with port 8080 gives "[::1]:8080"; without the brackets the port could not be told
    // from the address.
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    return host;
}

// A number of decimal digits only, as Content-Length must be.
bool ReadLength(const QByteArray& text, qint64& length)
{
    // The conversion alone would accept a sign, as in "+5"; a number too large for qint64 is still
    // refused through ok.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    bool ok = false;
    length = text.toLongLong(&ok);
    return ok;
}

} // namespace

HttpExchange::HttpExchange(const QUrl& url, const DownloadLimits& limits, std::function<void()> finished)
    : m_url(url), m_limits(limits), m_finished(std::move(finished))
{
    // Restarted at each arrival, so it measures silence and not the whole transfer.
    m_idle.setSingleShot(true);
    QObject::connect(&m_idle, &QTimer::timeout, &m_idle, [this]() { Finish(Outcome::Failed); });
}

HttpExchange::~HttpExchange()
{
    if (m_socket) {
        // Disconnected first, because abort can emit disconnected, which would reach Closed and
        // the owner's callback during destruction.
        QObject::disconnect(m_socket.get(), nullptr, nullptr, nullptr);
        m_socket->abort();
    }
}

void HttpExchange::Start()
{
    const bool https = IsHttpsUrl(m_url);
    if (https) {
        auto* ssl = new QSslSocket;
        m_socket.reset(ssl);
        // Waits for encrypted and not connected, so the request goes out only after the TLS
        // handshake.
        QObject::connect(ssl, &QSslSocket::encrypted, ssl, [this]() { SendRequest(); });
    } else {
        m_socket = std::make_unique<QTcpSocket>();
        QObject::connect(m_socket.get(), &QTcpSocket::connected, m_socket.get(), [this]() { SendRequest(); });
    }
    QTcpSocket* socket = m_socket.get();
    // What the socket holds for us is bounded too; the rest waits in the system.
    socket->setReadBufferSize(kDownloadReadBufferBytes);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this]() { Take(); });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this]() { Closed(); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [this](QAbstractSocket::SocketError error) {
        // The server closing the connection can be the regular end of an answer, so Closed judges
        // whether it was whole.
        if (error == QAbstractSocket::RemoteHostClosedError)
            Closed();
        else
            Finish(Outcome::Failed);
    });
    // Armed before connecting, so a server that never accepts is given up as well.
    m_idle.start(m_limits.transferTimeoutMs);
    const QString host = m_url.host();
    if (https)
        static_cast<QSslSocket*>(socket)->connectToHostEncrypted(host, static_cast<quint16>(m_url.port(kHttpsPort)));
    else
        socket->connectToHost(host, static_cast<quint16>(m_url.port(kHttpPort)));
}

void HttpExchange::Abort()
{
    Finish(Outcome::Failed);
}

void HttpExchange::SendRequest()
{
    QByteArray target = m_url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty())
        target = "/";
    // "identity" asks for an uncompressed body, as nothing here unpacks one; "close" asks the
    // server to end the connection after its answer.
    const QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " + HostField(m_url)
        + "\r\nUser-Agent: " + QCoreApplication::applicationName().toUtf8()
        + "\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
    m_socket->write(request);
}

void HttpExchange::Take()
{
    if (m_outcome != Outcome::Pending)
        return;
    m_idle.start(m_limits.transferTimeoutMs);
    m_buffer += m_socket->readAll();
    // False means the head is still incomplete or the exchange has ended; in both cases there is
    // no body to take.
    if (m_stage == Stage::Head && !TakeHead())
        return;
    TakeBody();
}

bool HttpExchange::TakeHead()
{
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    // Without the blank line all buffered bytes count, so a head that never ends is refused once
    // it passes the bound.
    const qint64 size = end < 0 ? m_buffer.size() : end + 4;
    // Interim answers (1xx) count toward the one bound.
    if (m_headBytes + size > kDownloadHeadBytes) {
        Finish(Outcome::Refused);
        return false;
    }
    if (end < 0)
        return false;
    m_headBytes += size;
    const QByteArray head = m_buffer.left(end);
    m_buffer.remove(0, size);
    if (!ReadHead(head))
        return false;
    // The final answer may already follow the interim one in the buffer, so the search starts
    // again on what is left.
    if (m_status < 200)
        return TakeHead();
    // Only an OK answer's body is wanted; a redirect's owner needs the head alone.
    if (m_status != 200 || (m_framing == Framing::Length && m_remaining == 0)) {
        // Complete says nothing about success: a 404 ends here too, with an empty body, so the
        // owner must look at Status().
        Finish(Outcome::Complete);
        return false;
    }
    m_stage = m_framing == Framing::Chunked ? Stage::ChunkSize : Stage::Body;
    return true;
}

bool HttpExchange::ReadHead(const QByteArray& head)
{
    // Splitting at "\n" leaves a "\r" on the lines, which the trimming below removes.
    const QList<QByteArray> lines = head.split('\n');
    const QByteArray statusLine = lines.value(0).trimmed();
    bool ok = false;
    // "HTTP/1.1 200 OK": the code is the three digits after the version.
    const QList<QByteArray> parts = statusLine.split(' ');
    // A line that does not fit leaves ok false, so "HTTP/2 200" fails below.
    m_status = statusLine.startsWith("HTTP/1.") && parts.value(1).size() == 3 ? parts.value(1).toInt(&ok) : 0;
    if (!ok || m_status < 100 || m_status > 599) {
        Finish(Outcome::Failed);
        return false;
    }
    // Reset for each head, so nothing of an interim answer's framing or location carries over to
    // the final one.
    m_framing = Framing::UntilClose;
    m_location.clear();
    bool chunked = false;
    bool hasLength = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        qint64 length = 0;
        if (name == "content-length") {
            // Two different lengths leave the answer's end unknown.
            if (!ReadLength(value, length) || (hasLength && length != m_remaining)) {
                Finish(Outcome::Failed);
                return false;
            }
            hasLength = true;
            m_remaining = length;
        } else if (name == "transfer-encoding") {
            chunked = value.toLower().endsWith("chunked");
        } else if (name == "location") {
            m_location = value;
        }
    }
    // Chunked wins when a length is given too; with neither, the body runs until the server
    // closes.
    if (chunked)
        m_framing = Framing::Chunked;
    else if (hasLength)
        m_framing = Framing::Length;
    // Refuses on the announced length before reading any body; exactly maxBytes still passes.
    if (m_status == 200 && m_framing == Framing::Length && m_remaining > m_limits.maxBytes) {
        Finish(Outcome::Refused);
        return false;
    }
    return true;
}

bool HttpExchange::TakeBody()
{
    if (m_outcome != Outcome::Pending)
        return false;
    if (m_framing == Framing::Chunked)
        return TakeChunks();
    if (m_framing == Framing::Length) {
        // Bytes beyond the announced length stay in the buffer, and Finish drops them.
        if (MoveToBody())
            Finish(Outcome::Complete);
        return true;
    }
    m_body += std::exchange(m_buffer, {});
    if (m_body.size() > m_limits.maxBytes)
        Finish(Outcome::Refused);
    return true;
}

// Runs through the chunk stages until the buffer has too little or the exchange ends.
// "5\r\nhello\r\n0\r\n\r\n" gives size 5, the data "hello", its line end, size 0 and the empty
// trailer line that completes the body. m_stage and m_remaining keep the place, so a chunk split
// over several arrivals goes on where it stopped.
bool HttpExchange::TakeChunks()
{
    QByteArray line;
    while (m_outcome == Outcome::Pending) {
        if (m_stage == Stage::ChunkData) {
            if (!MoveToBody())
                return true;
            m_stage = Stage::ChunkEnd;
            continue;
        }
        if (!NextLine(line)) {
            // A size or trailer line is as bounded as the head.
            if (m_buffer.size() > kDownloadHeadBytes)
                Finish(Outcome::Refused);
            return true;
        }
        if (m_stage == Stage::ChunkEnd) {
            // Text before the line end means that the data did not match the announced size.
            if (!line.isEmpty())
                Finish(Outcome::Failed);
            m_stage = Stage::ChunkSize;
        } else if (m_stage == Stage::ChunkSize) {
            bool ok = false;
            // The size is hexadecimal and may carry an extension: "1a;x=1" gives 26.
            const qint64 size = line.split(';').value(0).trimmed().toLongLong(&ok, 16);
            // The size is compared with the room left, as adding it to the body's size could
            // overflow.
            if (!ok || size < 0)
                Finish(Outcome::Failed);
            else if (size > m_limits.maxBytes - m_body.size())
                Finish(Outcome::Refused);
            m_remaining = size;
            m_stage = size == 0 ? Stage::Trailer : Stage::ChunkData;
        } else {
            // Adds back the two bytes of the line end that NextLine removed.
            m_headBytes += line.size() + 2;
            if (m_headBytes > kDownloadHeadBytes)
                Finish(Outcome::Refused);
            else if (line.isEmpty())
                Finish(Outcome::Complete);
        }
    }
    return true;
}

bool HttpExchange::MoveToBody()
{
    // With 10 left and 4 buffered, 4 move and 6 remain; with 12 buffered, 10 move and 2 stay for
    // the next stage.
    const qint64 part = std::min<qint64>(m_remaining, m_buffer.size());
    m_body += m_buffer.left(part);
    m_buffer.remove(0, part);
    m_remaining -= part;
    return m_remaining == 0;
}

bool HttpExchange::NextLine(QByteArray& line)
{
    const qsizetype end = m_buffer.indexOf("\r\n");
    if (end < 0)
        return false;
    line = m_buffer.left(end);
    m_buffer.remove(0, end + 2);
    return true;
}

void HttpExchange::Closed()
{
    if (m_outcome != Outcome::Pending)
        return;
    // The socket may still hold the last bytes, and they may complete the answer, so they are
    // taken before it is judged.
    Take();
    if (m_outcome != Outcome::Pending)
        return;
    // Only an answer framed by the close ends with it.
    const bool whole = m_stage == Stage::Body && m_framing == Framing::UntilClose;
    Finish(whole ? Outcome::Complete : Outcome::Failed);
}

void HttpExchange::Finish(Outcome outcome)
{
    if (m_outcome != Outcome::Pending)
        return;
    // Set before the abort and the callback, so a call that comes back in finds the exchange ended
    // and returns.
    m_outcome = outcome;
    m_idle.stop();
    // Nothing more is read, and the server learns it at once.
    if (m_socket) {
        QObject::disconnect(m_socket.get(), nullptr, nullptr, nullptr);
        m_socket->abort();
    }
    m_buffer.clear();
    if (outcome != Outcome::Complete)
        m_body.clear();
    // Called last, so the owner finds the outcome and the body settled.
    if (m_finished)
        m_finished();
}

} // namespace velmarond
