/*
 * Builds a fixed-size dialog whose visible parts follow two controls: the style choice picks a
 * page in each of two notebooks, and the check box shows or hides the row of stack measures. The
 * constructor creates the controls, binds their handlers, sets the start state, and only then
 * translates, colours and sizes the window. The handlers change what is shown and store nothing;
 * the values stay in the edits for the opener. Object names matter as much as the pointers,
 * because several edits are kept in no member and can be reached only by name.
 */
#include "editors/widgets/frmCounterweight.h"

#include "app/cApp.h"
#include "editors/widgets/DialogButtons.h"
#include "editors/widgets/EditorPictures.h"
#include "editors/widgets/TypeChoiceCombo.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The strip starts without text, because its caption depends on the language and is filled in by
// Translate.
QLabel* TitlePanel(QWidget* parent, const char* name)
{
    auto* title = new QLabel(parent);
    title->setObjectName(QString::fromLatin1(name));
    title->setStyleSheet(QStringLiteral("background: #808080; color: white;"));
    return title;
}

} // namespace

TFormCounterweight::TFormCounterweight(QWidget* owner)
    : TPartDialog(Role::CounterweightDialog, "FormCounterweight", owner)
{
    // No border icons: the dialog closes through its buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QVBoxLayout* layout = DialogFrame(this);
    QGridLayout* body = DialogGrid(layout);
    edtCounterweight = NumberEdit("edtCounterweight", true);
    lblWeightType = new QLabel(this);
    lblWeightType->setObjectName(QStringLiteral("lblWeightType"));
    body->addWidget(Caption("lblCounterweight", "word.counterweight", true), 0, 0, Qt::AlignRight);
    body->addWidget(edtCounterweight, 0, 1);
    body->addWidget(lblWeightType, 0, 2);
    cboStyle = new velmarond::TypeChoiceCombo(velmarond::TypeChoice::CounterweightStyle, 6,
                                              velmarond::CounterweightStylePictures(), this);
    cboStyle->setObjectName(QStringLiteral("cboStyle"));
    body->addWidget(Caption("lblStyle", "word.style", true), 1, 0, Qt::AlignRight);
    body->addWidget(cboStyle, 1, 1, 1, 2);
    cbStacked = new QCheckBox(this);
    cbStacked->setObjectName(QStringLiteral("cbStacked"));
    body->addWidget(cbStacked, 2, 1, 1, 2);
    // The stack captions and edits are children of this one panel, so a single setVisible call
    // hides or shows all four together.
    pnlStacked = new QWidget(this);
    pnlStacked->setObjectName(QStringLiteral("pnlStacked"));
    auto* stacked = new QHBoxLayout(pnlStacked);
    stacked->setContentsMargins(0, 0, 0, 0);
    stacked->addWidget(Caption("lblStackLength", "word.length", true, pnlStacked));
    stacked->addWidget(NumberEdit("edtStackLength", true, pnlStacked));
    stacked->addWidget(Caption("lblStackHeight", "word.height", true, pnlStacked));
    stacked->addWidget(NumberEdit("edtStackHeight", true, pnlStacked));
    body->addWidget(pnlStacked, 3, 1, 1, 2);
    // Column 3 holds no control; its stretch takes the spare width and keeps the fields to the
    // left.
    body->setColumnStretch(3, 1);

    auto* pages = new QHBoxLayout;
    pages->setContentsMargins(8, 0, 8, 8);
    auto* styleColumn = new QVBoxLayout;
    pnlTitleType = TitlePanel(this, "pnlTitleType");
    nbStyles = Notebook("nbStyles", {"imgCounterweight1", "imgCounterweight2", "imgCounterweight3",
                                     "imgCounterweight4", "imgCounterweight5"},
                        true);
    styleColumn->addWidget(pnlTitleType);
    styleColumn->addWidget(nbStyles, 1);
    auto* positionColumn = new QVBoxLayout;
    pnlTitlePosition = TitlePanel(this, "pnlTitlePosition");
    nbPosition = Notebook("nbPosition", {"imgCounterweightPosition"}, true);
    // Position Y is half the width; its edit only shows it.
    nbPosition->findChild<QLineEdit*>(QStringLiteral("edtPositionY"))->setFocusPolicy(Qt::ClickFocus);
    positionColumn->addWidget(pnlTitlePosition);
    positionColumn->addWidget(nbPosition, 1);
    pages->addLayout(styleColumn);
    pages->addLayout(positionColumn);
    layout->addLayout(pages, 1);
    AddButtonPanel(layout);

    BindChoice(cboStyle, [this]() { cboStyleChange(); });
    OnChange(cbStacked->objectName(), [this]() { cbStackedClick(); });
    // Qt emits clicked for a user's click but not for setChecked, so a box ticked from code does
    // not come through this connection.
    connect(cbStacked, &QCheckBox::clicked, this, [this]() { cbStackedClick(); });
    Tag = 0;
    // The notebooks are set directly as well, so both start on page 0 even if setting the choice
    // to 0 changes nothing and raises no signal.
    cboStyle->setCurrentIndex(0);
    nbStyles->setCurrentIndex(0);
    nbPosition->setCurrentIndex(0);
    // The box starts unticked, so this call hides the stack row before the dialog is first shown.
    cbStackedClick();
    Translate();
    ApplyColors();
    // Sized last, because the translated texts affect the size hint. The larger value wins in each
    // direction: a hint of 760 by 400 gives 760 by 420.
    setFixedSize(sizeHint().expandedTo(QSize(720, 420)));
}

void TFormCounterweight::Translate()
{
    const cLanguage& language = *cApp::GetInstance()->Language;
    TranslateDialog("editcounterweight", "word.counterweight");
    // This label and the two title strips are not made by Caption and have no language key, so
    // their texts are set here one by one.
    velmarond::SetPlainText(lblWeightType, cApp::GetInstance()->GetWeightUnitText());
    velmarond::SetPlainText(pnlTitleType, QLatin1Char(' ') + language.GetText(QStringLiteral("word.drawingstyle")));
    velmarond::SetPlainText(pnlTitlePosition, QLatin1Char(' ') + language.GetText(QStringLiteral("word.position")));
    cbStacked->setText(language.GetText(QStringLiteral("word.stacked")));
}

// Style 3 shows page 3 of nbStyles and page 1 of nbPosition, while style 0 shows page 0 of both.
// With no choice (-1) nbStyles keeps its page and nbPosition goes to page 0.
void TFormCounterweight::cboStyleChange()
{
    const int code = cboStyle->currentIndex();
    if (code >= 0)
        nbStyles->setCurrentIndex(code);
    nbPosition->setCurrentIndex(code > 0 ? 1 : 0);
}

void TFormCounterweight::cbStackedClick()
{
    pnlStacked->setVisible(cbStacked->isChecked());
}
