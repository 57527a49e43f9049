#pragma once
// Addresses of the maker's web pages: the site's base address (a setting)
// with a page's path and the language query appended.
#include <QString>
#include <QUrl>

namespace velmarond {

// server + path + "?lang=" + languageCode; an empty path is the site's
// home page. The language code is encoded as a query value.
QUrl MakerPageUrl(const QString& server, const QString& path, const QString& languageCode);

} // namespace velmarond
