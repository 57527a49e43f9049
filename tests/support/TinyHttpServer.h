#pragma once
// A small HTTP server on 127.0.0.1 for the tests that fetch from the web:
// one request per connection, answered from a table of paths; unknown
// paths get 404. A route may stall: the request is read and never answered.
// It records the request target (path and query) of every request.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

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
        connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                Serve(socket);
        });
    }

    QString Base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }
    // path: without the query, which the table ignores.
    void Route(const QByteArray& path, const Answer& answer) { m_routes.insert(path, answer); }
    // Requests for the path are read and never answered.
    void Stall(const QByteArray& path) { m_stalled << path; }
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
            const Answer answer = m_routes.value(path, Answer{404, "<AppVersion>99.0.0.0</AppVersion>", {}});
            QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
            if (!answer.location.isEmpty())
                response += "Location: " + answer.location + "\r\n";
            response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
            response += "Connection: close\r\n\r\n" + answer.body;
            socket->write(response);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_routes;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QByteArray> m_targets;
    QList<QByteArray> m_stalled;
    int m_requests = 0;
};
