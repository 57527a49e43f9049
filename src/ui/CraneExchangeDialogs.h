#pragma once
// The user's side of the crane exchange files: the save dialog of the
// export, the open dialog and wait window of the import, and the message
// boxes both speak through.
#include <QString>

class CraneExchangeDialogs
{
public:
    // Asks for the target file (a proposed name, ".kran" added) and writes
    // the crane into it. The path written; empty when the user cancelled,
    // declined to replace a file, or the file could not be written.
    static QString ExportToFile(int craneId, const QString& proposedName);

    // Imports the named file, or the files the user chooses when the name
    // is empty, one after another behind the wait window. The main window
    // takes no commands meanwhile.
    static void ImportFromFile(const QString& fileName);
};
