/*
 * Lays out the outrigger dialog on top of TPartDialog, with a base value box, a thickness field,
 * two sketches and the button panel. The base value box is left empty here and has to be filled by
 * the code that opens the dialog. Starting values, texts and colours follow once the widgets
 * exist, and the fixed size comes last because it depends on them.
 */
#include "editors/widgets/frmOutrigger.h"

#include "editors/widgets/DialogButtons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormOutrigger::TFormOutrigger(QWidget* owner) : TPartDialog(Role::OutriggerDialog, "FormOutrigger", owner)
{
    QVBoxLayout* layout = DialogFrame(this);
    QGridLayout* grid = DialogGrid(layout);
    cboOutriggerbase = new QComboBox(this);
    cboOutriggerbase->setObjectName(QStringLiteral("cboOutriggerbase"));
    cboOutriggerbase->setEditable(false);
    grid->addWidget(Caption("lblOutriggerbase", "word.outrigger.base", false), 0, 0, Qt::AlignRight);
    grid->addWidget(cboOutriggerbase, 0, 1);
    edtOutriggerThickness = NumberEdit("edtOutriggerThickness", true);
    auto* thickness = new QLabel(QStringLiteral("Outrigger thickness:"), this);
    thickness->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(thickness, 1, 0, Qt::AlignRight);
    grid->addWidget(edtOutriggerThickness, 1, 1);
    // These boxes and their captions are in no layout, so without hide() they would appear
    // unplaced when the dialog is shown. They still hold index 0, set below.
    cboStyle = CodeChoice("cboStyle", 1);
    cboStyle2 = CodeChoice("cboStyle2", 1);
    QLabel* styleCaptions[] = {Caption("lblStyle", "word.style", true), Caption("lblStyle2", "word.style", true)};
    for (QWidget* hidden : {static_cast<QWidget*>(cboStyle), static_cast<QWidget*>(cboStyle2),
                            static_cast<QWidget*>(styleCaptions[0]), static_cast<QWidget*>(styleCaptions[1])})
        hidden->hide();
    // No widget is put in column 2; it takes the spare width and keeps the fields at the left.
    grid->setColumnStretch(2, 1);
    auto* sketches = new QHBoxLayout;
    sketches->setContentsMargins(8, 0, 8, 8);
    sketches->addWidget(SketchPage("Image1", true));
    sketches->addWidget(SketchPage("Image2", true), 0, Qt::AlignTop);
    layout->addLayout(sketches, 1);
    AddButtonPanel(layout);

    Tag = 0;
    cboStyle->setCurrentIndex(0);
    cboStyle2->setCurrentIndex(0);
    Translate();
    ApplyColors();
    setFixedSize(sizeHint().expandedTo(QSize(660, 340)));
}

void TFormOutrigger::Translate()
{
    // Runs first, so that the fixed words below replace whatever it gives the two buttons.
    TranslateDialog("editoutrigger", "word.outrigger.base");
    // The same two words in every language.
    btnOK->setText(QStringLiteral("OK"));
    btnCancel->setText(QStringLiteral("Cancel"));
}
