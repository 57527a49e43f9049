/*
 * Joins folder, language code and page name into paths by text alone; the disk is not looked at,
 * so a returned path may name no file.
 */
#include "app/HelpPages.h"

#include <algorithm>

namespace velmarond {

namespace {

bool IsSafeName(const QString& name)
{
    // Two dots are refused anywhere, so "a..b" fails as well as ".."; a single dot passes, which a
    // page such as "index.htm" needs.
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20;
    });
}

} // namespace

QString HelpFolder(const QString& commonDataFolder)
{
    return commonDataFolder + QStringLiteral("help/");
}

QString HelpPageFile(const QString& helpFolder, const QString& code, const QString& page)
{
    if (!IsSafeName(code) || !IsSafeName(page))
        return QString();
    return helpFolder + code + QLatin1Char('/') + page + QStringLiteral(".htm");
}

QString ExtrasFolder(const QString& commonDataFolder)
{
    return commonDataFolder + QStringLiteral("extras/");
}

QString ExtrasPageFile(const QString& extrasFolder, const QString& code, const QString& page)
{
    if (!IsSafeName(code) || !IsSafeName(page))
        return QString();
    return extrasFolder + code + QLatin1Char('/') + page;
}

} // namespace velmarond
