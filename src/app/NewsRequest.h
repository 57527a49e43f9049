#pragma once
// The news strip of the welcome page: the address of the maker's news page
// with what it is told about this program, the test for a page without news,
// the limits of its download and which of its links may leave the strip.
#include "app/Download.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace velmarond {

// What the news page is told about the edition. Fixed by the build; the
// key is a public edition name (empty here), never a secret.
struct NewsEdition
{
    QString id;
    QString key;
    QString version;
    QString type;
};
NewsEdition ProgramEdition();

// server + "getnews.php" with the query "lang", "id", "key", "version",
// "type", "dbdataversion" in this order, every value percent-encoded.
QUrl NewsPageUrl(const QString& server, const QString& languageShortName, const NewsEdition& edition,
                 const QString& databaseDataVersion);

// True when the page, its line breaks taken out, holds "<body></body>"
// exactly so: the server's way of saying there is no news.
bool IsEmptyNewsPage(const QByteArray& html);

// A news page is small and must not keep the page waiting.
DownloadLimits NewsLimits();

// Only http and https links of the strip go on, to the user's browser;
// commands, files and every other scheme stay where they are.
bool IsNewsLinkToOpen(const QUrl& link);

} // namespace velmarond
