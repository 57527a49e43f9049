/*
 * Builds the common frame of a dialog from top to bottom. The box layout stacks its parts in call
 * order, so DialogFrame comes first, then DialogGrid, then the button panel. ApplyDialogColors
 * afterwards colours the dialog and whichever panels it is given.
 */
#include "editors/widgets/DialogButtons.h"

#include "app/cApp.h"
#include "app/cSkin.h"
#include "core/cColor.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"

#include <QBoxLayout>
#include <QPushButton>

Qt::WindowFlags FixedDialogFlags()
{
    // The hints are listed one by one, so the title bar gets no minimise, maximise or help button.
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
           | Qt::WindowCloseButtonHint;
}

QVBoxLayout* DialogFrame(QWidget* dialog)
{
    auto* frame = new QVBoxLayout(dialog);
    // Zero margins let the line and the button panel reach the window's edges; the grid brings its
    // own 8 pixels.
    frame->setContentsMargins(0, 0, 0, 0);
    return frame;
}

QGridLayout* DialogGrid(QBoxLayout* frame, int stretch)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 8, 8, 8);
    frame->addLayout(grid, stretch);
    return grid;
}

QWidget* AddButtonPanel(QWidget* dialog, QBoxLayout* layout, const char* lineName, const char* panelName)
{
    auto* line = new QWidget(dialog);
    line->setObjectName(QString::fromLatin1(lineName));
    line->setFixedHeight(4);
    velmarond::SetBackgroundColor(line, clBlack);
    layout->addWidget(line);
    auto* panel = new QWidget(dialog);
    panel->setObjectName(QString::fromLatin1(panelName));
    panel->setFixedHeight(41);
    auto* row = new QHBoxLayout(panel);
    // The stretch goes in before any button, so widgets added to the row later are pushed to the
    // right edge.
    row->addStretch();
    layout->addWidget(panel);
    return panel;
}

DialogButtons AddDialogButtons(QWidget* dialog, QBoxLayout* layout, std::function<void()> ok,
                               std::function<void()> cancel)
{
    DialogButtons buttons;
    buttons.panel = AddButtonPanel(dialog, layout, "Panel5", "Panel17");
    buttons.cancel = new QPushButton(velmarond::MainIcon(velmarond::ImgCancel), QString(), buttons.panel);
    buttons.cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons.ok = new QPushButton(velmarond::MainIcon(velmarond::ImgOK), QString(), buttons.panel);
    buttons.ok->setObjectName(QStringLiteral("btnOK"));
    // The order of this list is the order on screen: Cancel on the left, OK at the far right.
    for (QPushButton* b : {buttons.cancel, buttons.ok}) {
        b->setFixedSize(91, 27);
        buttons.panel->layout()->addWidget(b);
    }
    buttons.ok->setDefault(true);
    // The dialog is the context object of both connections, so Qt drops the handlers when it is
    // destroyed.
    QObject::connect(buttons.ok, &QPushButton::clicked, dialog, std::move(ok));
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, std::move(cancel));
    return buttons;
}

void ApplyDialogColors(QWidget* dialog, std::initializer_list<QWidget*> buttonPanels)
{
    // The colour is read from the skin at the time of the call; after a change of skin the
    // function has to run again.
    const TColor background = cColor::ResolveColor(cApp::GetInstance()->Skin->background);
    velmarond::SetBackgroundColor(dialog, background);
    for (QWidget* panel : buttonPanels) {
        if (panel)
            velmarond::SetBackgroundColor(panel, cColor::Darken(background, 10));
    }
}
