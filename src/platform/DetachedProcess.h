#pragma once
// Starting another program that lives on by itself, in place of the shell's
// "open" of a program file: the program runs detached, without a shell, so
// nothing in its path or arguments is read as a command.
#include <QString>
#include <QStringList>

namespace velmarond {

// False when the file is no executable program or could not be started.
bool StartDetached(const QString& program, const QStringList& arguments = {});

} // namespace velmarond
