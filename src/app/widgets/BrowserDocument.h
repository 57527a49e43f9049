#pragma once
// The HTML source of the page an embedded browser shows (the welcome page
// reads it back).
#include <QByteArray>

class QTextBrowser;

// The shown document as HTML in UTF-8; empty without a browser or when it
// shows nothing.
QByteArray GetBrowserDocumentHtml(const QTextBrowser* browser);
