/*
 * Checks that a program file can be run, then starts it detached with no standard input.
 */
#include "platform/DetachedProcess.h"

#include <QFileInfo>
#include <QProcess>

namespace velmarond {

bool StartDetached(const QString& program, const QStringList& arguments)
{
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return false;
    QProcess process;
    // Absolute, because a relative path might not be found from the new working directory.
    process.setProgram(info.absoluteFilePath());
    process.setArguments(arguments);
    process.setWorkingDirectory(info.absolutePath());
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}

} // namespace velmarond
