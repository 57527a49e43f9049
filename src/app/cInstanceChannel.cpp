/*
 * Lets one instance hold the lock and receive what later instances send. TryBecomeFirst() must
 * succeed before Listen() sets anything up; from then on Accept() takes connections, and
 * ReadFrom() turns their bytes into messages, raises the signals and writes the replies, driven by
 * the event loop. The sending side, HandOver(), blocks instead: it writes one frame and waits for
 * the matching code before the next. EncodeMessage() and DecodeMessages() must agree on the frame
 * layout.
 */
#include "app/cInstanceChannel.h"

#include "core/TextCodec.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QtEndian>

namespace {

constexpr qsizetype kHeaderSize = 8;

void AppendUInt32(QByteArray& bytes, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}

quint32 UInt32At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// The text of a frame's bytes, or false when they are no zero-ended UTF-16.
bool FrameText(const QByteArray& bytes, QString& text)
{
    if (bytes.size() < 2 || bytes.size() % 2 != 0 || bytes.at(bytes.size() - 1) != 0
        || bytes.at(bytes.size() - 2) != 0)
        return false;
    // The frame carries no byte order mark; FF FE in front marks the bytes as UTF-16 little-endian
    // for the decoder.
    if (!velmarond::DecodeTextBytes(QByteArray("\xFF\xFE", 2) + bytes, text))
        return false;
    // The text ends at its first zero unit, as a C string does.
    text.truncate(text.indexOf(QChar(0)));
    return true;
}

bool WaitForReply(QLocalSocket& socket, quint32 code, const QDeadlineTimer& deadline)
{
    // The reply may arrive in pieces, so this waits until all four bytes are there. The deadline
    // is shared by the rounds, so a slow reply gains no extra time.
    while (socket.bytesAvailable() < 4) {
        if (socket.state() != QLocalSocket::ConnectedState
            || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    QByteArray reply = socket.read(4);
    return UInt32At(reply, 0) == code;
}

} // namespace

cInstanceChannel::cInstanceChannel(const QString& folder, const QString& name, QObject* parent)
    : QObject(parent), m_folder(folder), m_name(name)
{
}

cInstanceChannel::~cInstanceChannel()
{
    Release();
}

QString cInstanceChannel::DefaultFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

QString cInstanceChannel::DefaultName()
{
    return QStringLiteral("Velmarond2026");
}

QString cInstanceChannel::LockFile() const
{
    return QDir(m_folder).filePath(m_name + QStringLiteral(".lock"));
}

QString cInstanceChannel::SocketPath() const
{
    return QDir(m_folder).filePath(m_name + QStringLiteral(".socket"));
}

bool cInstanceChannel::TryBecomeFirst()
{
    if (IsFirst())
        return true;
    QDir().mkpath(m_folder);
    auto lock = std::make_unique<QLockFile>(LockFile());
    // Only a lock whose process has ended counts as stale, however old it is.
    lock->setStaleLockTime(0);
    // Zero means no waiting: while another instance holds the lock this fails at once, and m_lock
    // stays empty, so IsFirst() remains false.
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    return true;
}

bool cInstanceChannel::IsFirst() const
{
    return m_lock && m_lock->isLocked();
}

bool cInstanceChannel::Listen()
{
    if (!IsFirst())
        return false;
    // A repeated call only reports how the first one went; after a failed listen() a new attempt
    // needs Release() first.
    if (m_server)
        return m_server->isListening();
    m_server = new QLocalServer(this);
    // The option takes effect only when set before listen().
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left behind belongs to an instance that ended: the lock is ours.
    QLocalServer::removeServer(SocketPath());
    connect(m_server, &QLocalServer::newConnection, this, &cInstanceChannel::Accept);
    return m_server->listen(SocketPath());
}

void cInstanceChannel::Release()
{
    // The socket goes before the lock. In the other order a new instance could take the lock and
    // set up its own socket at the same path while this one is still closing.
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

void cInstanceChannel::Accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { ReadFrom(socket); });
        // Bytes that came in before readyRead was connected raise no further signal, so they are
        // read here.
        ReadFrom(socket);
    }
}

void cInstanceChannel::ReadFrom(QLocalSocket* socket)
{
    // A frame can be split over several reads; its unfinished part waits in a property of the
    // socket, so connections don't mix.
    QByteArray buffer = socket->property("pending").toByteArray() + socket->readAll();
    QList<Message> messages;
    const bool sound = DecodeMessages(buffer, messages);
    socket->setProperty("pending", buffer);
    for (const Message& message : messages) {
        // An unknown code raises no signal but is still answered, so its sender does not wait in
        // vain.
        if (message.code == kHandOverCode)
            emit Received(message.text);
        else if (message.code == kActivateCode)
            emit ActivateRequested();
        QByteArray reply;
        AppendUInt32(reply, message.code);
        socket->write(reply);
        socket->flush();
    }
    // Messages ahead of the bad frame have been handled and answered by now.
    if (!sound)
        socket->abort();
}

bool cInstanceChannel::Send(QLocalSocket& socket, quint32 code, const QString& text, int timeoutMs)
{
    // One deadline covers both the writing and the wait for the reply.
    const QDeadlineTimer deadline(timeoutMs);
    socket.write(EncodeMessage(code, text));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    return WaitForReply(socket, code, deadline);
}

bool cInstanceChannel::HandOver(const QStringList& arguments, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // The time limit starts afresh for the connection and for each message: two arguments at 10000
    // ms may take up to 40 seconds, counting the activate request. The first failure ends the
    // loop, and arguments already answered stay delivered.
    for (const QString& argument : arguments) {
        const QString text = ResolveArgument(TrimArgument(argument), QDir::currentPath());
        if (!Send(socket, kHandOverCode, text, timeoutMs))
            return false;
    }
    const bool activated = Send(socket, kActivateCode, QString(), timeoutMs);
    socket.disconnectFromServer();
    return activated;
}

QString cInstanceChannel::TrimArgument(const QString& argument)
{
    qsizetype begin = 0;
    qsizetype end = argument.size();
    while (begin < end && argument.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && argument.at(end - 1).unicode() <= 32)
        --end;
    return argument.mid(begin, end - begin);
}

QString cInstanceChannel::ResolveArgument(const QString& argument, const QString& workingFolder)
{
    // An empty argument must leave here: joined with the folder it would name the folder itself,
    // which exists.
    if (argument.isEmpty() || QDir::isAbsolutePath(argument))
        return argument;
    const QFileInfo file(QDir(workingFolder), argument);
    return file.exists() ? file.absoluteFilePath() : argument;
}

QByteArray cInstanceChannel::EncodeMessage(quint32 code, const QString& text)
{
    // "AB" gives (2 + 1) * 2 = 6 bytes, a frame of 14 with the header; an empty text still carries
    // its two zero bytes.
    const quint32 byteCount = static_cast<quint32>((text.size() + 1) * 2);
    QByteArray frame;
    frame.reserve(kHeaderSize + byteCount);
    AppendUInt32(frame, code);
    AppendUInt32(frame, byteCount);
    for (const QChar c : text) {
        const char16_t unit = qToLittleEndian(c.unicode());
        frame.append(reinterpret_cast<const char*>(&unit), 2);
    }
    frame.append(2, '\0');
    return frame;
}

bool cInstanceChannel::DecodeMessages(QByteArray& buffer, QList<Message>& messages)
{
    while (buffer.size() >= kHeaderSize) {
        Message message;
        message.code = UInt32At(buffer, 0);
        const quint32 byteCount = UInt32At(buffer, 4);
        // Checked before waiting for the body, so an oversized count is refused from the header
        // alone.
        if (byteCount > kMaxByteCount)
            return false;
        // An incomplete frame is no error: with a count of 6 and only 10 of 14 bytes there, the
        // buffer stays untouched until more arrives.
        if (buffer.size() < kHeaderSize + static_cast<qsizetype>(byteCount))
            return true;
        if (!FrameText(buffer.mid(kHeaderSize, byteCount), message.text))
            return false;
        buffer.remove(0, kHeaderSize + byteCount);
        messages << message;
    }
    return true;
}
