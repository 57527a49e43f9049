#include "platform/widgets/CommonDialogs.h"

#include <QColorDialog>
#include <QFileDialog>

namespace velmarond {

namespace {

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

} // namespace

bool SelectColor(QWidget* parent, TColor& colour)
{
    if (ColorHandler())
        return ColorHandler()(colour);
    const QColor chosen = QColorDialog::getColor(ToQColor(colour), parent);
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

ColorDialogHandler SetColorDialogHandler(ColorDialogHandler handler)
{
    ColorDialogHandler previous = std::move(ColorHandler());
    ColorHandler() = std::move(handler);
    return previous;
}

FolderDialogHandler SetFolderDialogHandler(FolderDialogHandler handler)
{
    FolderDialogHandler previous = std::move(FolderHandler());
    FolderHandler() = std::move(handler);
    return previous;
}

} // namespace velmarond
