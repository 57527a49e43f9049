/*
 * Each chooser asks its installed handler first and opens Qt's dialog only when there is none. The
 * handlers are held one per kind of dialog for the whole process, and the Set functions swap them
 * through Replace. Nothing locks them, so setting and choosing belong on one thread.
 */
#include "platform/widgets/CommonDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QPrintDialog>

namespace velmarond {

namespace {

// Returns a reference to a static made on first use, so that the chooser and the setter work on
// the same handler; it starts empty.
ColorDialogHandler& ColorHandler()
{
    static ColorDialogHandler handler;
    return handler;
}

FolderDialogHandler& FolderHandler()
{
    static FolderDialogHandler handler;
    return handler;
}

SaveFileDialogHandler& SaveFileHandler()
{
    static SaveFileDialogHandler handler;
    return handler;
}

OpenFilesDialogHandler& OpenFilesHandler()
{
    static OpenFilesDialogHandler handler;
    return handler;
}

PrintDialogHandler& PrintHandler()
{
    static PrintDialogHandler handler;
    return handler;
}

// Hands back the old handler so that a caller can put it back later. The old one is moved out
// first, as the assignment would destroy it.
template <typename Handler>
Handler Replace(Handler& current, Handler handler)
{
    Handler previous = std::move(current);
    current = std::move(handler);
    return previous;
}

} // namespace

bool SelectColor(QWidget* parent, TColor& colour)
{
    if (ColorHandler())
        return ColorHandler()(colour);
    const QColor chosen = QColorDialog::getColor(ToQColor(colour), parent);
    // A cancelled dialog gives an invalid colour; testing it first leaves the caller's colour as
    // it was.
    if (!chosen.isValid())
        return false;
    colour = FromQColor(chosen);
    return true;
}

bool SelectFolder(QWidget* parent, QString& folder)
{
    if (FolderHandler())
        return FolderHandler()(folder);
    const QString chosen = QFileDialog::getExistingDirectory(parent);
    if (chosen.isEmpty())
        return false;
    folder = chosen;
    return true;
}

bool SelectSaveFile(QWidget* parent, const QString& title, const QString& filter, QString& path)
{
    // The handler sees only the path; parent, title and filter serve the real dialog.
    if (SaveFileHandler())
        return SaveFileHandler()(path);
    // The overwrite question is the caller's own.
    const QString chosen = QFileDialog::getSaveFileName(parent, title, path, filter, nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return false;
    path = chosen;
    return true;
}

bool SelectOpenFiles(QWidget* parent, const QString& title, const QString& filter, QStringList& paths)
{
    if (OpenFilesHandler())
        return OpenFilesHandler()(paths);
    // value(0) gives an empty string for an empty list, where indexing would be out of range.
    const QStringList chosen = QFileDialog::getOpenFileNames(parent, title, paths.value(0), filter);
    if (chosen.isEmpty())
        return false;
    paths = chosen;
    return true;
}

bool SelectPrinter(QWidget* parent, QPrinter& printer)
{
    if (PrintHandler())
        return PrintHandler()(printer);
    // The dialog works on the caller's printer itself, so there is nothing to copy back after it.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

ColorDialogHandler SetColorDialogHandler(ColorDialogHandler handler)
{
    return Replace(ColorHandler(), std::move(handler));
}

FolderDialogHandler SetFolderDialogHandler(FolderDialogHandler handler)
{
    return Replace(FolderHandler(), std::move(handler));
}

SaveFileDialogHandler SetSaveFileDialogHandler(SaveFileDialogHandler handler)
{
    return Replace(SaveFileHandler(), std::move(handler));
}

OpenFilesDialogHandler SetOpenFilesDialogHandler(OpenFilesDialogHandler handler)
{
    return Replace(OpenFilesHandler(), std::move(handler));
}

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler)
{
    return Replace(PrintHandler(), std::move(handler));
}

} // namespace velmarond
