/*
 * Builds a fixed-size dialog for a range of length and angle with a colour and a width. Most edits
 * are kept in no member and are reached by object name; only the colour panel and the length unit
 * labels are stored, because later code has to change them. Translate fills those unit labels, and
 * a click on the panel opens the colour choice.
 */
#include "editors/widgets/frmLoadDataFreeMovement.h"

#include "app/cApp.h"
#include "editors/widgets/DialogButtons.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/widgets/CommonDialogs.h"
#include "platform/widgets/TColorPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLineEdit* PlainEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(80);
    return edit;
}

// The length units pass an empty text, which Translate replaces; the degree signs are the same in
// every language and are final here.
QLabel* Fixed(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

TFormLoadDataFreeMovement::TFormLoadDataFreeMovement(QWidget* owner)
    : TPartDialog(Role::FreeMovementDialog, "FormLoadDataFreeMovement", owner)
{
    QVBoxLayout* layout = DialogFrame(this);
    QGridLayout* grid = DialogGrid(layout, 1);
    // Columns 1 and 3 hold the from and to edits, columns 2 and 4 their units. The width row uses
    // only the first pair.
    grid->addWidget(Caption("lblFrom", "word.from", true), 0, 1);
    grid->addWidget(Caption("lblTo", "word.to", true), 0, 3);
    grid->addWidget(Caption("lblLength", "word.length", true), 1, 0, Qt::AlignRight);
    grid->addWidget(PlainEdit(this, "edtLengthFrom"), 1, 1);
    // The label is stored before it is placed, so back() on the next line is the one just made. A
    // length label left out of this list would stay blank.
    m_lengthUnits.push_back(Fixed(this, "lbl_m1", QString()));
    grid->addWidget(m_lengthUnits.back(), 1, 2);
    grid->addWidget(PlainEdit(this, "edtLengthTo"), 1, 3);
    m_lengthUnits.push_back(Fixed(this, "lbl_m2", QString()));
    grid->addWidget(m_lengthUnits.back(), 1, 4);
    grid->addWidget(Caption("sttAngle", "word.angle", true), 2, 0, Qt::AlignRight);
    grid->addWidget(PlainEdit(this, "edtAngleFrom"), 2, 1);
    grid->addWidget(Fixed(this, "lblAddOnAngle", QStringLiteral("\u00B0")), 2, 2);
    grid->addWidget(PlainEdit(this, "edtAngleTo"), 2, 3);
    grid->addWidget(Fixed(this, "Label3", QStringLiteral("\u00B0")), 2, 4);
    pnlColor = new TColorPanel(this);
    pnlColor->setObjectName(QStringLiteral("pnlColor"));
    pnlColor->setFixedSize(80, 20);
    // The panel shows blue until the opener or the user sets another colour.
    pnlColor->SetColor(clBlue);
    grid->addWidget(Caption("sttColor", "word.color", true), 3, 0, Qt::AlignRight);
    grid->addWidget(pnlColor, 3, 1);
    grid->addWidget(Caption("sttWidth", "word.width", true), 4, 0, Qt::AlignRight);
    grid->addWidget(PlainEdit(this, "edtWidth"), 4, 1);
    m_lengthUnits.push_back(Fixed(this, "lbl_m3", QString()));
    grid->addWidget(m_lengthUnits.back(), 4, 2);
    grid->setColumnStretch(5, 1);
    AddButtonPanel(layout);
    connect(pnlColor, &TColorPanel::clicked, this, [this]() { pnlColorClick(pnlColor); });

    Tag = 0;
    ApplyColors();
    Translate();
    // Runs after Translate, so the hint counts the unit texts. A hint of 300 by 230 gives 360 by
    // 230.
    setFixedSize(sizeHint().expandedTo(QSize(360, 210)));
}

void TFormLoadDataFreeMovement::Translate()
{
    TranslateDialog("word.freemovement", "word.freemovement");
    for (QLabel* unit : m_lengthUnits)
        velmarond::SetPlainText(unit, cApp::GetInstance()->GetLengthUnitText());
}

void TFormLoadDataFreeMovement::pnlColorClick(TColorPanel* panel)
{
    // The colour dialog works on a copy, so a cancelled choice leaves the panel as it was.
    TColor colour = panel->Color();
    if (velmarond::SelectColor(this, colour))
        panel->SetColor(colour);
}
