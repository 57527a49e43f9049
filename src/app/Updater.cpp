/*
 * Starts the separate updater program, with no arguments unless a beta is wanted, and passes on
 * whether StartDetached succeeded.
 */
#include "app/Updater.h"

#include "platform/DetachedProcess.h"

#include <QStringList>

namespace velmarond {

QString UpdaterProgram(const QString& programFolder)
{
    return programFolder + QStringLiteral("VLMUpdate");
}

bool StartUpdater(const QString& programFolder, bool beta)
{
    QStringList arguments;
    if (beta)
        arguments << QStringLiteral("-VLMBETA");
    return StartDetached(UpdaterProgram(programFolder), arguments);
}

} // namespace velmarond
