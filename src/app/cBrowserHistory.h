#pragma once
// The back and forward history of the web browser page. A followed link
// enters the history; an address the user typed or chose replaces the page
// now shown instead, so it adds no step to go back over.
#include <QList>
#include <QUrl>

class cBrowserHistory
{
public:
    // A new page after the current one; the pages ahead of it go.
    void Visit(const QUrl& url);
    // The current page becomes this one (the first page when there is none).
    void Replace(const QUrl& url);
    // False, and nothing moves, when there is no page to go to.
    bool Back();
    bool Forward();

    bool CanGoBack() const { return m_current > 0; }
    bool CanGoForward() const { return m_current + 1 < m_pages.size(); }
    // Empty while no page was shown.
    QUrl Current() const;

private:
    QList<QUrl> m_pages;
    qsizetype m_current = -1;
};
