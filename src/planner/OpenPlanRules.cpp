/*
 * Decides how a plan path relates to files and open windows. Window lookup rests on SamePlanFile,
 * which compares resolved paths, while the placeholder test looks at the name first and parses the
 * file only if it exists.
 */
#include "planner/OpenPlanRules.h"

#include "crane/load/PlanAttributes.h"
#include "files/PlanFileParsing.h"

#include <QDir>
#include <QFileInfo>

#include <pugixml.hpp>

#include <string_view>

namespace velmarond {

namespace {

QString ResolvedPath(const QString& path)
{
    // A canonical path exists only for an existing file; the cleaned absolute path lets two
    // spellings of a missing file still match.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

bool IsPlaceholderPlan(const QString& path)
{
    const QFileInfo info(path);
    if (info.fileName().compare(QLatin1String("dummy.plan"), Qt::CaseInsensitive) != 0)
        return false;
    if (!info.isFile())
        return true;
    pugi::xml_document document;
    // A file that cannot be parsed is not a placeholder, so it goes on to the normal opening.
    if (!ParsePlanFile(document, path))
        return false;
    for (const pugi::xml_node child : document.document_element().children()) {
        if (child.type() == pugi::node_element && std::string_view(child.name()) == "FileVersion"
            && IsTextElement(child)
            && QString::fromUtf8(child.child_value()).compare(QLatin1String("dummy"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool SamePlanFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return ResolvedPath(a) == ResolvedPath(b);
}

int FindPlanWindow(const QStringList& fileNames, const QString& path)
{
    // Runs backwards so that the last of several matching windows wins.
    for (qsizetype i = fileNames.size() - 1; i >= 0; --i) {
        if (SamePlanFile(fileNames[i], path))
            return int(i);
    }
    return -1;
}

QString PlanFileCaption(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace velmarond
