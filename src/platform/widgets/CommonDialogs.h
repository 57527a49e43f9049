#pragma once
// The colour, folder and file choosers of the system's dialogs. Tests and
// scripted runs install a handler that answers in place of the user.
#include "platform/TColor.h"

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace velmarond {

// Both return true when the user confirmed; the value is changed only then.
bool SelectColor(QWidget* parent, TColor& colour);
bool SelectFolder(QWidget* parent, QString& folder);

// A file to write: `path` holds the proposed name on entry, the chosen
// path after a confirmation. `filter` in the form "Text (*.ext)".
bool SelectSaveFile(QWidget* parent, const QString& title, const QString& filter, QString& path);
// Existing files to read, several at once. The dialog starts at the first
// entry of `paths` (a folder or a file), else where it was last.
bool SelectOpenFiles(QWidget* parent, const QString& title, const QString& filter, QStringList& paths);

// The print dialog over the printer; true when the user confirmed.
bool SelectPrinter(QWidget* parent, QPrinter& printer);

using ColorDialogHandler = std::function<bool(TColor& colour)>;
using FolderDialogHandler = std::function<bool(QString& folder)>;
using SaveFileDialogHandler = std::function<bool(QString& path)>;
using OpenFilesDialogHandler = std::function<bool(QStringList& paths)>;
using PrintDialogHandler = std::function<bool(QPrinter& printer)>;
// An empty handler goes back to the real dialogs. Each returns the old one.
ColorDialogHandler SetColorDialogHandler(ColorDialogHandler handler);
FolderDialogHandler SetFolderDialogHandler(FolderDialogHandler handler);
SaveFileDialogHandler SetSaveFileDialogHandler(SaveFileDialogHandler handler);
OpenFilesDialogHandler SetOpenFilesDialogHandler(OpenFilesDialogHandler handler);
PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler);

} // namespace velmarond
