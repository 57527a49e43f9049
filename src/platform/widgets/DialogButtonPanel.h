#pragma once
// The foot of the program's dialogs: a black line 4 pixels high over a
// panel of the given height whose buttons stand at the right.
#include <QString>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace velmarond {

struct DialogButtonPanel
{
    QWidget* line = nullptr;
    QWidget* panel = nullptr;
    QHBoxLayout* buttons = nullptr;  // right-aligned: add the buttons in order
};

// Appends line and panel to the dialog's layout; names them lineName and panelName.
DialogButtonPanel AddDialogButtonPanel(QWidget* dialog, QVBoxLayout* layout, int height, const QString& lineName,
                                       const QString& panelName);

} // namespace velmarond
