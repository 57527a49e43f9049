#pragma once
// The colour and folder choosers of the system's dialogs. Tests and
// scripted runs install a handler that answers in place of the user.
#include "platform/TColor.h"

#include <QString>

#include <functional>

class QWidget;

namespace velmarond {

// Both return true when the user confirmed; the value is changed only then.
bool SelectColor(QWidget* parent, TColor& colour);
bool SelectFolder(QWidget* parent, QString& folder);

using ColorDialogHandler = std::function<bool(TColor& colour)>;
using FolderDialogHandler = std::function<bool(QString& folder)>;
// An empty handler goes back to the real dialogs. Each returns the old one.
ColorDialogHandler SetColorDialogHandler(ColorDialogHandler handler);
FolderDialogHandler SetFolderDialogHandler(FolderDialogHandler handler);

} // namespace velmarond
