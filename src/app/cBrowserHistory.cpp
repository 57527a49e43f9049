/*
 * Keeps the pages in one list with an index to the current one, so going back and forward only
 * moves the index.
 */
#include "app/cBrowserHistory.h"

void cBrowserHistory::Visit(const QUrl& url)
{
    // With index -1 this empties the list.
    m_pages.resize(m_current + 1);
    m_pages << url;
    m_current = m_pages.size() - 1;
}

void cBrowserHistory::Replace(const QUrl& url)
{
    if (m_current < 0)
        Visit(url);
    else
        m_pages[m_current] = url;
}

bool cBrowserHistory::Back()
{
    if (!CanGoBack())
        return false;
    --m_current;
    return true;
}

bool cBrowserHistory::Forward()
{
    if (!CanGoForward())
        return false;
    ++m_current;
    return true;
}

QUrl cBrowserHistory::Current() const
{
    return m_current >= 0 ? m_pages[m_current] : QUrl();
}
