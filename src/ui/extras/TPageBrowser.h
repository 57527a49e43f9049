#pragma once
// The browser of the extras page and of the web browser page: it shows
// local HTML files and follows no link by itself - the page decides what a
// click does - and it offers no context menu. A file that is not there is
// reported in the browser itself.
#include <QTextBrowser>

class TPageBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit TPageBrowser(QWidget* parent = nullptr);

    // url: a local file, with a fragment where the page names a place in it.
    void ShowLocal(const QUrl& url);
    void ShowNothing();
    // The local file shown; empty while a missing file's report or nothing shows.
    QString ShownFile() const { return m_file; }
    QUrl ShownUrl() const { return m_file.isEmpty() ? QUrl() : source(); }

private:
    QString m_file;
};
