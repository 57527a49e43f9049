/*
 * Serialises a text browser's document to HTML bytes.
 */
#include "app/widgets/BrowserDocument.h"

#include <QTextBrowser>
#include <QTextDocument>

QByteArray GetBrowserDocumentHtml(const QTextBrowser* browser)
{
    // toHtml writes markup even for an empty document.
    if (!browser || !browser->document() || browser->document()->isEmpty())
        return {};
    return browser->toHtml().toUtf8();
}
