/*
 * Sorts a link of a shown page into command, external address, help page or ignored, and cuts
 * command texts apart. Commands and local pages require the shown page to lie in the help folder;
 * web addresses do not. A target starts as ignored and changes only when its checks pass.
 */
#include "app/CommandLinks.h"

#include <QDir>
#include <QFileInfo>

namespace velmarond {

namespace {

const QString kActionPrefix = QStringLiteral("action::");

QString ResolvedPath(const QString& path)
{
    const QFileInfo info(path);
    // The canonical path is empty for a file that does not exist; such a path is only made
    // absolute and cleaned as text.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool IsWebScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

QString DecodeActionLink(const QString& link)
{
    const QString trimmed = link.trimmed();
    if (!trimmed.startsWith(kActionPrefix, Qt::CaseInsensitive))
        return QString();
    const QString decoded = QUrl::fromPercentEncoding(trimmed.mid(kActionPrefix.size()).toUtf8());
    return kActionPrefix + decoded.trimmed();
}

bool IsInsideFolder(const QString& file, const QString& folder)
{
    if (file.isEmpty() || folder.isEmpty())
        return false;
    const QString root = ResolvedPath(folder);
    // The added slash keeps out siblings: with root /a/help, /a/help2/x.html does not match.
    return ResolvedPath(file).startsWith(root + QLatin1Char('/'));
}

LinkTarget ClassifyLink(const QString& link, const QString& shownPage, const QString& helpFolder)
{
    LinkTarget target;
    const bool ownPage = IsInsideFolder(shownPage, helpFolder);
    if (link.trimmed().startsWith(kActionPrefix, Qt::CaseInsensitive)) {
        if (ownPage) {
            target.kind = LinkKind::Command;
            target.command = DecodeActionLink(link);
        }
        // A refused action link ends here as ignored and is never tried as an address.
        return target;
    }
    const QUrl written(link.trimmed());
    if (!written.isValid())
        return target;
    const QUrl base = shownPage.isEmpty() ? QUrl() : QUrl::fromLocalFile(shownPage);
    // A relative link resolves against the shown page; with no page it keeps no scheme and ends up
    // ignored.
    const QUrl url = base.resolved(written);
    if (IsWebScheme(url.scheme().toLower())) {
        target.kind = LinkKind::External;
        target.url = url;
    } else if (url.isLocalFile() && ownPage && IsInsideFolder(url.toLocalFile(), helpFolder)) {
        target.kind = LinkKind::Page;
        target.url = url;
    }
    return target;
}

QString GetCommandName(const QString& text)
{
    // The last character is not examined: "add()" gives "add(", but "add(" alone gives an empty
    // text.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('(') || text.at(i) == QLatin1Char('.'))
            return text.left(i + 1);
    }
    return QString();
}

} // namespace velmarond
