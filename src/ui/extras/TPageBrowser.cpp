#include "ui/extras/TPageBrowser.h"

#include "app/cApp.h"
#include "language/cLanguage.h"

#include <QDir>
#include <QFileInfo>

TPageBrowser::TPageBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TPageBrowser::ShowLocal(const QUrl& url)
{
    const QString file = url.toLocalFile();
    if (!QFileInfo(file).isFile()) {
        m_file.clear();
        QString text = cApp::GetInstance()->Language->GetText(QStringLiteral("webbrowser.pagenotfound"));
        text.replace(QStringLiteral("%%"), QDir::toNativeSeparators(file));
        setHtml(QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"));
        return;
    }
    m_file = file;
    // The same file again is read again (it may have changed or been missing).
    const bool again = source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment);
    setSource(url);
    if (again)
        reload();
    // The page keeps the history; the browser's own would let keys go around it.
    clearHistory();
}

void TPageBrowser::ShowNothing()
{
    m_file.clear();
    clear();
}
