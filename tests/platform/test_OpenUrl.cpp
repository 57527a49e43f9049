// What may be handed to the desktop: web pages, a plain mail address and
// existing folders; nothing else.
#include <gtest/gtest.h>

#include "platform/OpenUrl.h"

#include <QTemporaryDir>

namespace {

TEST(OpenUrl, OnlyWebPagesMailAddressesAndFoldersAreHandedOn)
{
    QTemporaryDir dir;
    QStringList opened;
    // Stands in for the desktop, so nothing is really opened. It refers to the local list and
    // therefore must not outlive this test.
    velmarond::SetUrlOpenHandler([&opened](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    // A web address needs a host. A mail address needs exactly one @ with text on both sides and
    // no query. A file URL must name an existing folder, so /bin/sh is refused as a file.
    const std::pair<QUrl, bool> cases[] = {
        {QUrl(QStringLiteral("https://www.velmarond.example/")), true},
        {QUrl(QStringLiteral("http:///nohost")), false},
        {QUrl(QStringLiteral("mailto:info@velmarond.example")), true},
        {QUrl(QStringLiteral("mailto:info")), false},
        {QUrl(QStringLiteral("mailto:@velmarond.example")), false},
        {QUrl(QStringLiteral("mailto:a@b@c")), false},
        {QUrl(QStringLiteral("mailto:info@velmarond.example?attach=/etc/passwd")), false},
        {QUrl::fromLocalFile(dir.path()), true},
        {QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing"))), false},
        {QUrl(QStringLiteral("file:///bin/sh")), false},
        {QUrl(QStringLiteral("javascript:alert(1)")), false},
    };
    for (const auto& [url, allowed] : cases) {
        opened.clear();
        EXPECT_EQ(velmarond::OpenUrl(url), allowed) << url.toString().toStdString();
        // The return value alone would not show whether a refused address had reached the handler.
        EXPECT_EQ(opened.size(), allowed ? 1 : 0) << url.toString().toStdString();
    }
    // Taken out before the list it refers to is gone. The checks above do not end the test early,
    // so this line is reached.
    velmarond::SetUrlOpenHandler({});
}

} // namespace
