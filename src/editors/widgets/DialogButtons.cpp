#include "editors/widgets/DialogButtons.h"

#include "app/cApp.h"
#include "app/cSkin.h"
#include "core/cColor.h"
#include "platform/widgets/WidgetColor.h"
#include "ui/MainPictures.h"

#include <QBoxLayout>
#include <QPushButton>

DialogButtons AddDialogButtons(QWidget* dialog, QBoxLayout* layout, const char* panelName)
{
    auto* line = new QWidget(dialog);
    line->setObjectName(QStringLiteral("Panel5"));
    line->setFixedHeight(4);
    velmarond::SetBackgroundColor(line, clBlack);
    layout->addWidget(line);
    DialogButtons buttons;
    buttons.panel = new QWidget(dialog);
    buttons.panel->setObjectName(QString::fromLatin1(panelName));
    buttons.panel->setFixedHeight(41);
    auto* row = new QHBoxLayout(buttons.panel);
    row->addStretch();
    buttons.cancel = new QPushButton(velmarond::MainIcon(velmarond::ImgCancel), QString(), buttons.panel);
    buttons.cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons.ok = new QPushButton(velmarond::MainIcon(velmarond::ImgOK), QString(), buttons.panel);
    buttons.ok->setObjectName(QStringLiteral("btnOK"));
    for (QPushButton* b : {buttons.cancel, buttons.ok}) {
        b->setFixedSize(91, 27);
        row->addWidget(b);
    }
    buttons.ok->setDefault(true);
    layout->addWidget(buttons.panel);
    return buttons;
}

void ApplyDialogColors(QWidget* dialog, std::initializer_list<QWidget*> buttonPanels)
{
    const TColor background = cColor::ResolveColor(cApp::GetInstance()->Skin->background);
    velmarond::SetBackgroundColor(dialog, background);
    for (QWidget* panel : buttonPanels) {
        if (panel)
            velmarond::SetBackgroundColor(panel, cColor::Darken(background, 10));
    }
}
