#pragma once
// Fetches the news page for the welcome page's strip on the UI thread,
// through a network manager of its own, once the server's name has been
// looked up (HostLookup: a name server that never answers holds neither the
// page nor the program's end): one request at a time, within the
// news limits (transfer and total time, redirects, size; the answer waits
// while the UI thread is busy instead of piling up); only an answer
// with status 200 that arrived whole counts. Its owner is its parent: when
// the owner goes, the request goes with it and nothing is reported.
#include "app/Download.h"
#include "app/HostLookup.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;


class cNewsLoader : public QObject
{
    Q_OBJECT
public:
    explicit cNewsLoader(QObject* parent, const velmarond::DownloadLimits& limits);
    ~cNewsLoader() override;

    // Drops a request still running and starts one for the address.
    void Load(const QUrl& url);
    bool Loading() const { return m_lookup || m_reply; }

signals:
    void Loaded(const QByteArray& html);
    void Failed();

private:
    void CheckLookup();
    void Send();
    void Take();
    void Finish();
    void Drop();

    velmarond::DownloadLimits m_limits;
    QNetworkAccessManager* m_manager;
    std::unique_ptr<velmarond::HostLookup> m_lookup;
    QUrl m_url;
    QDeadlineTimer m_lookupDeadline;
    QTimer m_lookupPoll;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    bool m_tooLarge = false;
    QTimer m_total;
};
