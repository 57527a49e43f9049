#pragma once
// The update check: the system's only worker thread. It fetches the update
// description into memory and reads the newest version numbers. The result
// reaches the UI thread through CheckFinished, which runs there after the
// worker has ended; the thread object then deletes itself unless told not to.
#include <QString>
#include <QThread>
#include <atomic>

class TVerInfo;

class cCheckUpdateThread : public QThread
{
    Q_OBJECT
public:
    struct Result
    {
        bool updateFound = false;
        QString version;
        bool isBeta = false;
    };

    // serverAddress is the update server's base URL ("app.update.server").
    // Started at once unless createSuspended; a handler connected right
    // after construction still gets the result, which is delivered through
    // the UI thread's event loop.
    cCheckUpdateThread(bool createSuspended, bool includeBeta, const QString& serverAddress,
                       QObject* parent = nullptr);
    // Gives up a running download and waits for the worker.
    ~cCheckUpdateThread() override;

    // Valid once CheckFinished has been emitted.
    bool GetUpdateFound() const { return m_result.updateFound; }
    QString GetVersion() const { return m_result.version; }
    bool GetIsBeta() const { return m_result.isBeta; }
    // An update was found and is newer than the program.
    bool IsUpdateAvailable(const TVerInfo& versionInfo) const;

    void SetFreeOnTerminate(bool value) { m_freeOnTerminate = value; }
    // Asks a running check to give up its download soon; the result is then
    // "no update".
    void Terminate() { m_cancel = true; }

    // server + "download/update/Velmarond.xml".
    static QString DescriptionUrl(const QString& serverAddress);
    // The versions of a description. With includeBeta a "BETAVersion" wins
    // when present; without one the release version stands.
    static Result ReadDescription(const QString& text, bool includeBeta);

signals:
    void CheckFinished(bool updateFound, const QString& version, bool isBeta);

protected:
    void run() override;

private:
    void Deliver();

    const bool m_includeBeta;
    const QString m_url;
    Result m_result;
    bool m_freeOnTerminate = true;
    std::atomic<bool> m_cancel{false};
};
