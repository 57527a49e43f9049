#pragma once
// One GET over HTTP/1.1 on a connection of its own (TLS for https), read
// within bounds: the status line and the header lines together at most
// kDownloadHeadBytes, the body at most maxBytes however it is framed (a
// length, chunks, or until the server closes). Runs on the calling thread's
// event loop; the owner follows redirects.
#include "app/Download.h"

#include <QByteArray>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

class QTcpSocket;

namespace velmarond {

class HttpExchange
{
public:
    enum class Outcome { Pending, Complete, Refused, Failed };

    // finished is called once, when the outcome is known.
    HttpExchange(const QUrl& url, const DownloadLimits& limits, std::function<void()> finished);
    ~HttpExchange();
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    void Start();
    // Ends the exchange as failed (cancelled or out of time).
    void Abort();

    Outcome Result() const { return m_outcome; }
    int Status() const { return m_status; }
    // The Location header of the answer, empty without one.
    QByteArray Location() const { return m_location; }
    // The whole body of a complete answer.
    QByteArray Body() const { return m_body; }

private:
    enum class Framing { Length, Chunked, UntilClose };
    enum class Stage { Head, ChunkSize, ChunkData, ChunkEnd, Trailer, Body, Done };

    void SendRequest();
    void Take();
    bool TakeHead();
    bool ReadHead(const QByteArray& head);
    bool TakeBody();
    bool TakeChunks();
    // Moves what the buffer holds of the length or chunk left into the body;
    // true when nothing of it is left.
    bool MoveToBody();
    // The next line of the buffer without its end, false when it has none yet.
    bool NextLine(QByteArray& line);
    void Closed();
    void Finish(Outcome outcome);

    QUrl m_url;
    DownloadLimits m_limits;
    std::function<void()> m_finished;
    std::unique_ptr<QTcpSocket> m_socket;
    QTimer m_idle;
    QByteArray m_buffer;
    QByteArray m_body;
    QByteArray m_location;
    Outcome m_outcome = Outcome::Pending;
    Stage m_stage = Stage::Head;
    Framing m_framing = Framing::UntilClose;
    qint64 m_remaining = 0;  // of the length, or of the chunk
    qint64 m_headBytes = 0;  // trailer lines count toward the head
    int m_status = 0;
};

} // namespace velmarond
