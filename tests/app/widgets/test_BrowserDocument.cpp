/*
 * Checks that GetBrowserDocumentHtml returns a text browser's page as UTF-8 HTML, and empty bytes
 * for a blank or null browser.
 */
#include <gtest/gtest.h>

#include "app/widgets/BrowserDocument.h"

#include <QTextBrowser>

namespace {

TEST(BrowserDocument, HtmlOfTheShownPageInUtf8)
{
    QTextBrowser browser;
    browser.setHtml(QString::fromUtf8("<h1>Willkommen</h1><p>Grüße</p>"));
    const QByteArray html = GetBrowserDocumentHtml(&browser);
    EXPECT_TRUE(html.contains("<html>")) << html.constData();
    EXPECT_TRUE(html.contains("Willkommen"));
    // The literal is split before "e" because a hex escape would take that letter as another
    // digit.
    EXPECT_TRUE(html.contains("Gr\xc3\xbc\xc3\x9f" "e"));
}

TEST(BrowserDocument, NothingShownGivesNoText)
{
    QTextBrowser browser;
    EXPECT_TRUE(GetBrowserDocumentHtml(&browser).isEmpty());
    EXPECT_TRUE(GetBrowserDocumentHtml(nullptr).isEmpty());
}

} // namespace
