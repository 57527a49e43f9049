/*
 * Builds a dialog's foot from two fixed-height widgets that the dialog owns; the returned pointers
 * must not outlive it.
 */
#include "platform/widgets/DialogButtonPanel.h"

#include "platform/TColor.h"
#include "platform/widgets/WidgetColor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace velmarond {

DialogButtonPanel AddDialogButtonPanel(QWidget* dialog, QVBoxLayout* layout, int height, const QString& lineName,
                                       const QString& panelName)
{
    DialogButtonPanel foot;
    foot.line = new QWidget(dialog);
    foot.line->setObjectName(lineName);
    foot.line->setFixedHeight(4);
    SetBackgroundColor(foot.line, clBlack);
    layout->addWidget(foot.line);
    foot.panel = new QWidget(dialog);
    foot.panel->setObjectName(panelName);
    foot.panel->setFixedHeight(height);
    foot.buttons = new QHBoxLayout(foot.panel);
    // The margins take 12 pixels of the height: a panel of 40 leaves 28 for the buttons.
    foot.buttons->setContentsMargins(8, 6, 8, 6);
    // The stretch comes first and takes the spare width, pushing later buttons right.
    foot.buttons->addStretch(1);
    layout->addWidget(foot.panel);
    return foot;
}

} // namespace velmarond
