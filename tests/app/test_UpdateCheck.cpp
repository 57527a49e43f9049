// The update check against a small HTTP server on 127.0.0.1: what counts as
// an answer, redirects, the beta rule, the delivery on the UI thread, the
// plain download into a file, and answers without an end against the size
// cap.
#include <gtest/gtest.h>

#include "app/Download.h"
#include "app/TVerInfo.h"
#include "app/cCheckUpdateThread.h"
#include "support/Sanitizers.h"
#include "support/SilentNameServer.h"
#include "support/TinyHttpServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

// Answers every request with an endless body in one of three framings and
// feeds it as fast as the client takes it, keeping little in its own buffer.
class EndlessHttpServer : public QObject
{
public:
    enum class Framing { Chunked, HugeLength, UntilClose };

    explicit EndlessHttpServer(Framing framing)
        : m_framing(framing)
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                Serve(socket);
        });
    }

    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/endless").arg(m_server.serverPort()); }

private:
    static constexpr qint64 kPiece = 64 * 1024;
    static constexpr qint64 kMaxQueued = 256 * 1024;

    void Serve(QTcpSocket* socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
            m_request += socket->readAll();
            if (!m_request.contains("\r\n\r\n") || m_started)
                return;
            m_started = true;
            QByteArray head = "HTTP/1.1 200 OK\r\n";
            if (m_framing == Framing::Chunked)
                head += "Transfer-Encoding: chunked\r\n";
            else if (m_framing == Framing::HugeLength)
                head += "Content-Length: 10737418240\r\n";
            socket->write(head + "Connection: close\r\n\r\n");
            connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket]() { Feed(socket); });
            Feed(socket);
        });
    }

    void Feed(QTcpSocket* socket)
    {
        const QByteArray piece(kPiece, 'x');
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < kMaxQueued) {
            if (m_framing == Framing::Chunked)
                socket->write(QByteArray::number(kPiece, 16) + "\r\n" + piece + "\r\n");
            else
                socket->write(piece);
        }
    }

    const Framing m_framing;
    QTcpServer m_server;
    QByteArray m_request;
    bool m_started = false;
};

// The download runs its own loop; the server needs this thread's loop, so
// the download goes to a worker as in the update check.
bool DownloadOnWorker(const QString& url, QByteArray& data, const velmarond::DownloadLimits& limits)
{
    bool result = false;
    QEventLoop loop;
    std::unique_ptr<QThread> worker(
        QThread::create([&]() { result = velmarond::DownloadData(QUrl(url), data, limits); }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    return result;
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when unknown.
qint64 StatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(key) + ':'))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts a fresh peak of the resident size (VmHWM), where the kernel allows.
bool ResetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

const QByteArray kDescription = "/download/update/Velmarond.xml";

struct Outcome
{
    bool delivered = false;
    bool onUiThread = false;
    bool updateFound = false;
    QString version;
    bool isBeta = false;
    bool available = false;
};

// Runs one check to its end; the thread deletes itself afterwards.
Outcome RunCheck(const QString& server, bool includeBeta)
{
    Outcome outcome;
    QEventLoop loop;
    auto* thread = new cCheckUpdateThread(false, includeBeta, server);
    QPointer<cCheckUpdateThread> guard(thread);
    QObject::connect(thread, &cCheckUpdateThread::CheckFinished, &loop,
                     [&](bool found, const QString& version, bool isBeta) {
                         outcome.delivered = true;
                         outcome.onUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
                         outcome.updateFound = found;
                         outcome.version = version;
                         outcome.isBeta = isBeta;
                         outcome.available = thread->IsUpdateAvailable(TVerInfo());
                         loop.quit();
                     });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);  // a guard, not a measurement
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "the finished thread deletes itself";
    return outcome;
}

QByteArray Description(const char* app, const char* beta = nullptr)
{
    QByteArray text = "<?xml version=\"1.0\"?>\r\n<Update>\r\n<AppVersion>" + QByteArray(app) + "</AppVersion>\r\n";
    if (beta)
        text += "<BETAVersion>" + QByteArray(beta) + "</BETAVersion>\r\n";
    return text + "</Update>\r\n";
}

TEST(UpdateCheck, ReadsTheVersionOnlyFromAnOkAnswer)
{
    const QByteArray own = TVerInfo().GetValue(TVerInfo::FileVersion).toLatin1();
    TinyHttpServer server;
    server.Route("/new" + kDescription, {200, Description("99.0.0.0"), {}});
    server.Route("/same" + kDescription, {200, Description(own.constData()), {}});
    server.Route("/moved" + kDescription, {302, {}, "/new" + kDescription});
    server.Route("/empty" + kDescription, {200, "<Update></Update>", {}});
    server.Route("/loop" + kDescription, {302, {}, "/loop" + kDescription});
    server.Route("/error" + kDescription, {500, Description("99.0.0.0"), {}});
    const struct
    {
        const char* folder;
        bool found;
        const char* version;
        bool available;
    } cases[] = {
        {"new", true, "99.0.0.0", true},   {"same", true, own.constData(), false},
        {"moved", true, "99.0.0.0", true}, {"missing", false, "", false},
        {"empty", false, "", false},       {"loop", false, "", false},
        {"error", false, "", false},
    };
    for (const auto& c : cases) {
        const Outcome o = RunCheck(server.Base() + QLatin1String(c.folder), false);
        ASSERT_TRUE(o.delivered) << c.folder;
        EXPECT_TRUE(o.onUiThread);
        EXPECT_EQ(o.updateFound, c.found) << c.folder;
        EXPECT_EQ(o.version, QLatin1String(c.version)) << c.folder;
        EXPECT_FALSE(o.isBeta);
        EXPECT_EQ(o.available, c.available) << c.folder;
    }
}

TEST(UpdateCheck, BetaVersionCountsOnlyWhenAskedForAndPresent)
{
    TinyHttpServer server;
    server.Route("/both" + kDescription, {200, Description("98.0.0.0", "99.1.0.0"), {}});
    server.Route("/nobeta" + kDescription, {200, Description("98.0.0.0"), {}});
    server.Route("/equal" + kDescription, {200, Description("98.0.0.0", "98.0.0.0"), {}});
    const struct
    {
        const char* folder;
        bool includeBeta;
        const char* version;
        bool isBeta;
    } cases[] = {
        {"both", false, "98.0.0.0", false},  {"both", true, "99.1.0.0", true},
        {"nobeta", true, "98.0.0.0", false}, {"equal", true, "98.0.0.0", false},
    };
    for (const auto& c : cases) {
        const Outcome o = RunCheck(server.Base() + QLatin1String(c.folder), c.includeBeta);
        ASSERT_TRUE(o.delivered);
        EXPECT_TRUE(o.updateFound) << c.folder;
        EXPECT_EQ(o.version, QLatin1String(c.version)) << c.folder << " beta " << c.includeBeta;
        EXPECT_EQ(o.isBeta, c.isBeta) << c.folder;
        EXPECT_TRUE(o.available);
    }
}

TEST(UpdateCheck, UnreachableServerEndsWithoutUpdate)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    const Outcome o = RunCheck(address, true);
    ASSERT_TRUE(o.delivered);
    EXPECT_FALSE(o.updateFound);
}

// The server by its name: looked up first, then asked.
TEST(UpdateCheck, AServerNamedByItsHostNameIsLookedUpAndAsked)
{
    TinyHttpServer server;
    server.Route("/new" + kDescription, {200, Description("99.0.0.0"), {}});
    const QString named = QStringLiteral("http://localhost:%1/new").arg(QUrl(server.Base()).port());
    const Outcome o = RunCheck(named, false);
    ASSERT_TRUE(o.delivered);
    EXPECT_EQ(o.version, QStringLiteral("99.0.0.0"));
    EXPECT_EQ(server.Requests(), 1);
}

// Quitting while the server's name is being looked up, without a name
// server that answers: the check ends when told to, the look-up is left
// to end by itself, and nothing was asked of the network.
TEST(UpdateCheck, StoppingGivesUpALookUpThatNeverAnswers)
{
    TinyHttpServer server;
    server.Route("/new" + kDescription, {200, Description("99.0.0.0"), {}});
    const SilentNameServer names;
    auto* thread = new cCheckUpdateThread(true, false, QStringLiteral("http://updates.velmarond.test:%1/new")
                                                           .arg(QUrl(server.Base()).port()));
    thread->SetFreeOnTerminate(false);
    thread->start();
    ASSERT_TRUE(names.WaitUntilAsked(10000));  // a guard
    thread->Terminate();
    EXPECT_TRUE(thread->wait(QDeadlineTimer(10000)));  // a guard, not a measurement
    EXPECT_EQ(names.Holding(), 1) << "the look-up was not waited for";
    EXPECT_EQ(names.Asked(), QList<QByteArray>{"updates.velmarond.test"});
    EXPECT_FALSE(thread->GetUpdateFound());
    EXPECT_EQ(server.Requests(), 0);
    delete thread;
}

TEST(Download, WritesTheFileOnlyForACompleteOkAnswer)
{
    TinyHttpServer server;
    server.Route("/file.bin", {200, QByteArray("payload\0bytes", 13), {}});
    server.Route("/moved.bin", {301, {}, "/file.bin"});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("out.bin"));

    // The download runs its own loop; the server needs this thread's loop, so
    // the download goes to a worker as in the update check.
    auto download = [&](const QString& url) {
        bool result = false;
        QEventLoop loop;
        std::unique_ptr<QThread> worker(QThread::create([&]() { result = DownloadFile(url, target); }));
        QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        worker->start();
        loop.exec();
        worker->wait();
        return result;
    };
    EXPECT_FALSE(download(server.Base() + QStringLiteral("missing.bin")));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(download(server.Base() + QStringLiteral("moved.bin")));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("payload\0bytes", 13));
}

TEST(Download, OnlyWebAddressesAreFetched)
{
    QByteArray data;
    const QString own = QCoreApplication::applicationFilePath();
    EXPECT_FALSE(velmarond::DownloadData(QUrl::fromLocalFile(own), data));
    EXPECT_FALSE(velmarond::DownloadData(QUrl(QStringLiteral("ftp://127.0.0.1/x")), data));
    EXPECT_TRUE(data.isEmpty());
}

TEST(Download, StopsAtTheSizeLimit)
{
    TinyHttpServer server;
    server.Route("/big", {200, QByteArray(100000, 'x'), {}});
    server.Route("/fits", {200, QByteArray(1000, 'x'), {}});
    velmarond::DownloadLimits limits;
    limits.maxBytes = 1000;
    QByteArray data;
    EXPECT_FALSE(DownloadOnWorker(server.Base() + QStringLiteral("big"), data, limits));
    EXPECT_TRUE(data.isEmpty());
    EXPECT_TRUE(DownloadOnWorker(server.Base() + QStringLiteral("fits"), data, limits));
    EXPECT_EQ(data.size(), 1000);
}

// Under AddressSanitizer the process holds about three times what it keeps.
constexpr qint64 kAllocatorOverhead = testsupport::kAddressSanitizer ? 3 : 1;

// However the endless body is framed, the download gives up once it passes
// the cap, and memory grows by little more than the cap on the way.
TEST(Download, EndlessAnswerEndsAtTheCapWithinLittleMemory)
{
    constexpr qint64 kCap = 1024 * 1024;
    constexpr qint64 kMaxGrowthKb = 8 * 1024 * kAllocatorOverhead;
    velmarond::DownloadLimits limits;
    limits.maxBytes = kCap;
    limits.totalTimeoutMs = 60000;  // a guard, not a measurement
    {
        // The first download sets up the network code once for the process.
        TinyHttpServer warmUp;
        warmUp.Route("/small", {200, "small", {}});
        QByteArray data;
        ASSERT_TRUE(DownloadOnWorker(warmUp.Base() + QStringLiteral("small"), data, limits));
    }
    const bool peakKnown = ResetPeakMemory();
    for (const auto framing : {EndlessHttpServer::Framing::Chunked, EndlessHttpServer::Framing::HugeLength,
                               EndlessHttpServer::Framing::UntilClose}) {
        EndlessHttpServer server(framing);
        const qint64 before = StatusKb("VmRSS");
        if (peakKnown)
            ResetPeakMemory();
        QByteArray data;
        EXPECT_FALSE(DownloadOnWorker(server.Url(), data, limits)) << int(framing);
        EXPECT_TRUE(data.isEmpty());
        const qint64 after = StatusKb(peakKnown ? "VmHWM" : "VmRSS");
        ASSERT_GT(before, 0);
        EXPECT_LT(after - before, kMaxGrowthKb) << "framing " << int(framing) << ": " << before << " kB before, "
                                                 << after << " kB at the most";
    }
}

// Header lines of 100 bytes each (line end included), numbered.
QByteArray HeaderFields(int count)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i) {
        const QByteArray name = "X-Field-" + QByteArray::number(i).rightJustified(4, '0') + ": ";
        lines += name + QByteArray(100 - 2 - name.size(), 'y') + "\r\n";
    }
    return lines;
}

// A head is bounded as a body is: one past the bound is refused as an
// answer past the size cap is, and an endless head line, or an endless size
// line of a chunked body, ends there too, within little memory.
TEST(Download, RefusesAHeadPastItsBound)
{
    constexpr int kFields = static_cast<int>(velmarond::kDownloadHeadBytes / 100);
    TinyHttpServer server;
    server.Route("/fits", {200, "body", {}}, HeaderFields(kFields - 5));
    server.Route("/past", {200, "body", {}}, HeaderFields(kFields + 1));
    velmarond::DownloadLimits limits;
    limits.totalTimeoutMs = 60000;  // a guard, not a measurement
    QByteArray data;
    EXPECT_TRUE(DownloadOnWorker(server.Base() + QStringLiteral("fits"), data, limits));
    EXPECT_EQ(data, QByteArray("body"));
    EXPECT_FALSE(DownloadOnWorker(server.Base() + QStringLiteral("past"), data, limits));
    EXPECT_TRUE(data.isEmpty());

    const bool peakKnown = ResetPeakMemory();
    for (const QByteArray& start : {QByteArray("HTTP/1.1 200 OK\r\nX-Filler: "),
                                    QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1")}) {
        SCOPED_TRACE(start.constData());
        TinyHttpServer endless;
        endless.EndlessLine("/endless", start);
        if (peakKnown)
            ResetPeakMemory();
        const qint64 before = StatusKb("VmRSS");
        EXPECT_FALSE(DownloadOnWorker(endless.Base() + QStringLiteral("endless"), data, limits));
        EXPECT_TRUE(data.isEmpty());
        const qint64 after = StatusKb(peakKnown ? "VmHWM" : "VmRSS");
        ASSERT_GT(before, 0);
        EXPECT_LT(after - before, 8 * 1024 * kAllocatorOverhead) << before << " kB before, " << after << " kB at the most";
        // The server stopped feeding when the client went, long before its guard.
        EXPECT_LT(endless.BytesSent(), TinyHttpServer::kGuardBytes / 4);
    }
}

TEST(UpdateDescription, ReadsTheFirstElementsOnly)
{
    const auto r = cCheckUpdateThread::ReadDescription(
        QStringLiteral("<AppVersion>1.2.3.4</AppVersion><AppVersion>9.9.9.9</AppVersion>"), true);
    EXPECT_TRUE(r.updateFound);
    EXPECT_EQ(r.version, QStringLiteral("1.2.3.4"));
    EXPECT_EQ(cCheckUpdateThread::DescriptionUrl(QStringLiteral("http://host/base")),
              QStringLiteral("http://host/base/download/update/Velmarond.xml"));
}

} // namespace
