#pragma once
// Fetches the news page for the welcome page's strip on the UI thread,
// through a network manager of its own: one request at a time, within the
// news limits (transfer and total time, redirects, size; the answer waits
// while the UI thread is busy instead of piling up); only an answer
// with status 200 that arrived whole counts. Its owner is its parent: when
// the owner goes, the request goes with it and nothing is reported.
#include "app/Download.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;


class cNewsLoader : public QObject
{
    Q_OBJECT
public:
    explicit cNewsLoader(QObject* parent, const velmarond::DownloadLimits& limits);
    ~cNewsLoader() override;

    // Drops a request still running and starts one for the address.
    void Load(const QUrl& url);
    bool Loading() const { return m_reply != nullptr; }

signals:
    void Loaded(const QByteArray& html);
    void Failed();

private:
    void Take();
    void Finish();
    void Drop();

    velmarond::DownloadLimits m_limits;
    QNetworkAccessManager* m_manager;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    bool m_tooLarge = false;
    QTimer m_total;
};
