#pragma once
// The updater: a program of its own beside this one ("VLMUpdate"), which
// fetches and installs a new version. This program only starts it, detached,
// and goes on running.
#include <QString>

namespace velmarond {

// programFolder ends with "/".
QString UpdaterProgram(const QString& programFolder);
// beta: the updater is asked for the newest beta version ("-VLMBETA").
// False when there is no updater beside the program or it did not start.
bool StartUpdater(const QString& programFolder, bool beta = false);

} // namespace velmarond
