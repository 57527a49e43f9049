#pragma once
// One running program per user. The first instance holds a lock file in the
// runtime folder and, once its main window exists, listens on a local socket
// beside it that only the same user can reach. A later instance finds the
// lock taken, hands each of its arguments over through the socket and ends.
//
// On the socket every message is a frame: the data code and the byte count
// (both 32-bit little-endian), then the bytes. A hand-over message carries
// the trimmed argument as UTF-16 little-endian with its terminating zero
// unit. The receiver answers every frame with its data code once it has
// handled it, so the sender waits for each argument in turn.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

class cInstanceChannel : public QObject
{
    Q_OBJECT
public:
    static constexpr quint32 kHandOverCode = 10999;
    // Sent after the arguments: bring the main window to the front.
    static constexpr quint32 kActivateCode = 10998;
    // Larger frames are refused; a path is far shorter.
    static constexpr quint32 kMaxByteCount = 1 << 20;

    struct Message
    {
        quint32 code = 0;
        QString text;
    };

    // folder: where the lock file and the socket live (the runtime folder);
    // name: the edition's fixed name, the same for every instance.
    explicit cInstanceChannel(const QString& folder = DefaultFolder(), const QString& name = DefaultName(),
                              QObject* parent = nullptr);
    // Stops listening and releases the lock.
    ~cInstanceChannel() override;

    static QString DefaultFolder();
    static QString DefaultName();

    // Takes the lock in one step: of two instances started at the same
    // instant only one gets it. A lock left by a process that ended is taken
    // over. True for the first instance.
    bool TryBecomeFirst();
    bool IsFirst() const;
    // First instance: accept hand-overs from now on. False when the socket
    // cannot be set up.
    bool Listen();
    void Release();

    // Second instance: sends each argument, trimmed and with a relative file
    // name made absolute, then the request to come to the front. False, with nothing sent, when no first instance listens
    // yet (it is still starting) or it stops answering.
    bool HandOver(const QStringList& arguments, int timeoutMs = 10000);

    QString LockFile() const;
    QString SocketPath() const;

    // Leading and trailing blanks and control characters removed.
    static QString TrimArgument(const QString& argument);
    // A relative name of an existing file, seen from workingFolder, becomes
    // its absolute path: the first instance runs in a folder of its own.
    // Any other text stays as it is.
    static QString ResolveArgument(const QString& argument, const QString& workingFolder);
    // One frame: code, byte count, text as UTF-16LE with its terminating zero.
    static QByteArray EncodeMessage(quint32 code, const QString& text);
    // Takes every complete frame from the front of buffer. False for a frame
    // that cannot be trusted (too long, odd byte count, no terminating zero,
    // a lone surrogate); the connection is then dropped.
    static bool DecodeMessages(QByteArray& buffer, QList<Message>& messages);

signals:
    void Received(const QString& text);
    void ActivateRequested();

private:
    void Accept();
    void ReadFrom(QLocalSocket* socket);
    bool Send(QLocalSocket& socket, quint32 code, const QString& text, int timeoutMs);

    QString m_folder;
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
