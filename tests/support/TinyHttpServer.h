#pragma once
// A small HTTP server on 127.0.0.1 for the tests that fetch from the web:
// one request per connection, answered from a table of paths; unknown
// paths get 404. A route may stall: the request is read and never answered;
// or be endless: a body without an end, fed as fast as the client takes it;
// or send a start and then a line without an end, fed the same way.
// It records the request target (path and query) of every request and counts
// the bytes it handed to the system. TinyHttpServerThread runs one on a
// thread of its own, to answer while the test's thread is busy.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

struct Answer
{
    int status = 200;
    QByteArray body;
    QByteArray location;  // for redirects
};

class TinyHttpServer : public QObject
{
public:
    TinyHttpServer()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        m_port = m_server.serverPort();
        connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                Serve(socket);
        });
    }

    QString Base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }
    // path: without the query, which the table ignores.
    void Route(const QByteArray& path, const Answer& answer) { m_routes.insert(path, answer); }
    // Requests for the path are read and never answered.
    void Stall(const QByteArray& path) { m_stalled << path; }
    // Requests for the path get status 200 and a body without an end, until
    // the client goes or kGuardBytes (a guard for the test machine) are sent.
    void Endless(const QByteArray& path) { m_endless << path; }
    static constexpr qint64 kGuardBytes = 64 * 1024 * 1024;
    // Requests for the path get the start of an answer and then one line
    // without an end, fed like an endless body (by default a header line).
    void EndlessLine(const QByteArray& path, const QByteArray& start = "HTTP/1.1 200 OK\r\nX-Filler: ")
    {
        m_endlessLines.insert(path, start);
    }
    // Requests for the path get status 200 with these header lines (each
    // ending in CR LF) before their own, and the body.
    void Route(const QByteArray& path, const Answer& answer, const QByteArray& extraHeaders)
    {
        Route(path, answer);
        m_extraHeaders.insert(path, extraHeaders);
    }
    // The bytes handed to the system so far, on any thread.
    qint64 BytesSent() const { return m_sent.load(); }
    int Requests() const { return m_requests; }
    // The request targets as sent, in order.
    QList<QByteArray> Targets() const { return m_targets; }

private:
    void Serve(QTcpSocket* socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
            m_buffers[socket] += socket->readAll();
            const QByteArray& request = m_buffers[socket];
            if (!request.contains("\r\n\r\n"))
                return;
            ++m_requests;
            const QByteArray target = request.split(' ').value(1);
            m_targets << target;
            const QByteArray path = target.split('?').value(0);
            m_buffers.remove(socket);
            if (m_stalled.contains(path))
                return;
            if (m_endless.contains(path) || m_endlessLines.contains(path)) {
                socket->write(m_endless.contains(path) ? QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")
                                                       : m_endlessLines.value(path));
                connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket]() { Feed(socket); });
                Feed(socket);
                return;
            }
            const Answer answer = m_routes.value(path, Answer{404, "<AppVersion>99.0.0.0</AppVersion>", {}});
            QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
            if (!answer.location.isEmpty())
                response += "Location: " + answer.location + "\r\n";
            response += m_extraHeaders.value(path);
            response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
            response += "Connection: close\r\n\r\n" + answer.body;
            socket->write(response);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64 bytes) { m_sent += bytes; });
    }

    // Keeps a little queued for the system to take, no more.
    void Feed(QTcpSocket* socket)
    {
        constexpr qint64 kPiece = 64 * 1024;
        constexpr qint64 kMaxQueued = 256 * 1024;
        const QByteArray piece(kPiece, 'x');
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < kMaxQueued
               && m_sent.load() < kGuardBytes)
            socket->write(piece);
    }

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_routes;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QByteArray> m_targets;
    QList<QByteArray> m_stalled;
    QList<QByteArray> m_endless;
    QHash<QByteArray, QByteArray> m_endlessLines;
    QHash<QByteArray, QByteArray> m_extraHeaders;
    int m_requests = 0;
    quint16 m_port = 0;
    std::atomic<qint64> m_sent{0};
};

// A TinyHttpServer made, routed, run and ended on a thread of its own.
class TinyHttpServerThread
{
public:
    explicit TinyHttpServerThread(const std::function<void(TinyHttpServer&)>& routes)
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            &m_context,
            [this, &routes]() {
                m_server = std::make_unique<TinyHttpServer>();
                routes(*m_server);
            },
            Qt::BlockingQueuedConnection);
    }
    ~TinyHttpServerThread()
    {
        QMetaObject::invokeMethod(&m_context, [this]() { m_server.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    TinyHttpServerThread(const TinyHttpServerThread&) = delete;
    TinyHttpServerThread& operator=(const TinyHttpServerThread&) = delete;

    QString Base() const { return m_server->Base(); }
    qint64 BytesSent() const { return m_server->BytesSent(); }

private:
    QThread m_thread;
    QObject m_context;
    std::unique_ptr<TinyHttpServer> m_server;
};
