/*
 * Chooses folders and file names for saving plans and their PDF files. A folder qualifies through
 * IsUserFolder, which wants an existing, writable directory outside the program's data folder.
 * FolderFor tries the plan's own folder first and falls back to StartFolder, and the PDF path is
 * built from FolderFor and PlanName.
 */
#include "planner/PlanFolders.h"

#include "app/Folders.h"
#include "app/cOptions.h"
#include "platform/FileAccess.h"

#include <QDir>
#include <QFileInfo>

namespace velmarond {

namespace {

const QString kPlanExtension = QStringLiteral(".plan");

QString WithSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// The folder with every link and ".." resolved; empty when it does not exist.
QString Canonical(const QString& folder)
{
    return QFileInfo(folder).canonicalFilePath();
}

} // namespace

PlanFolders::PlanFolders(const cOptions* options, const QString& programDataFolder)
    : m_options(options), m_programDataFolder(programDataFolder)
{
}

bool PlanFolders::IsUserFolder(const QString& folder) const
{
    // Resolving first means a link that leads into the program's data folder is recognised as
    // such.
    const QString canonical = Canonical(folder);
    if (folder.isEmpty() || canonical.isEmpty() || !QFileInfo(canonical).isDir() || IsReadOnlyFile(canonical))
        return false;
    return !IsProgramFolder(canonical);
}

bool PlanFolders::IsProgramFolder(const QString& folder) const
{
    const QString canonical = Canonical(folder);
    const QString program = Canonical(m_programDataFolder);
    // The closing slashes keep a sibling apart: "/app/data2/" does not start with "/app/data/",
    // while "/app/data/" itself and its subfolders do. If either folder does not exist the answer
    // is false.
    return !canonical.isEmpty() && !program.isEmpty() && WithSlash(canonical).startsWith(WithSlash(program));
}

QString PlanFolders::StartFolder() const
{
    QString documents;
    GetSpecialFolderPath(documents, CSIDL_PERSONAL);
    // In order of preference; without options the first two are empty and IsUserFolder rejects
    // them.
    const QString candidates[] = {
        m_options ? m_options->GetLastPlanFolder() : QString(),
        m_options ? m_options->GetSavePath() : QString(),
        documents,
    };
    for (const QString& folder : candidates) {
        if (IsUserFolder(folder))
            return WithSlash(QDir::cleanPath(folder));
    }
    // Last resort, returned without the IsUserFolder test.
    return WithSlash(QDir::homePath());
}

QString PlanFolders::FolderFor(const QString& planFile) const
{
    if (!planFile.isEmpty()) {
        const QString folder = QFileInfo(planFile).absolutePath();
        if (IsUserFolder(folder))
            return WithSlash(folder);
    }
    return StartFolder();
}

QString PlanFolders::PdfFileFor(const QString& planFile, const QString& projectName, const QString& caption) const
{
    // With a usable folder, "/home/u/Bridge.plan" gives "/home/u/Bridge.pdf".
    return FolderFor(planFile) + PlanName(planFile, projectName, caption) + QStringLiteral(".pdf");
}

void PlanFolders::Remember(cOptions& options, const QString& planFile) const
{
    const QString folder = QFileInfo(planFile).absolutePath();
    // For an unusable folder the options keep the one remembered before.
    if (!planFile.isEmpty() && IsUserFolder(folder))
        options.SetLastPlanFolder(folder);
}

QString PlanFolders::PlanName(const QString& planFile, const QString& projectName, const QString& caption)
{
    // The plan's file name comes first, then the project name, then the caption. Only the project
    // name goes through MakeValidFileName.
    QString name;
    if (!planFile.isEmpty())
        name = QFileInfo(planFile).fileName();
    else if (!projectName.trimmed().isEmpty())
        name = MakeValidFileName(projectName.trimmed());
    else
        name = caption;
    // Callers add their own ending, so "Bridge.PLAN" comes back as "Bridge".
    if (name.endsWith(kPlanExtension, Qt::CaseInsensitive))
        name.chop(kPlanExtension.size());
    return name;
}

} // namespace velmarond
