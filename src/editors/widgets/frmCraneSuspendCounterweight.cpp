/*
 * Builds a small fixed-size dialog with a weight edit and a style choice that selects the page of
 * the notebook below it. The constructor creates and binds the controls, sets the first style,
 * then translates and sizes the window.
 */
#include "editors/widgets/frmCraneSuspendCounterweight.h"

#include "app/cApp.h"
#include "editors/widgets/DialogButtons.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

TFormCraneSuspendCounterweight::TFormCraneSuspendCounterweight(QWidget* owner)
    : TPartDialog(Role::SuspendCounterweightDialog, "FormCraneSuspendCounterweight", owner)
{
    QVBoxLayout* layout = DialogFrame(this);
    QGridLayout* body = DialogGrid(layout);
    lblSuspendCounterweight = new QLabel(this);
    lblSuspendCounterweight->setObjectName(QStringLiteral("lblSuspendCounterweight"));
    edtSuspendCounterweight = NumberEdit("edtSuspendCounterweight", false);
    cbbType = CodeChoice("cbbType", 2);
    body->addWidget(lblSuspendCounterweight, 0, 0, Qt::AlignRight);
    body->addWidget(edtSuspendCounterweight, 0, 1);
    body->addWidget(Caption("lblStyle", "word.style", false), 1, 0, Qt::AlignRight);
    body->addWidget(cbbType, 1, 1);
    body->setColumnStretch(2, 1);
    nbSCW = Notebook("nbSCW", {"imgSuspendCounterweight1"}, false);
    layout->addWidget(nbSCW, 1, Qt::AlignHCenter);
    AddButtonPanel(layout);

    BindChoice(cbbType, [this]() { cbbTypeChange(); });
    Tag = 0;
    // The handler is run by hand because setting index 0 may change nothing, and the notebook must
    // still match the choice.
    cbbType->setCurrentIndex(0);
    cbbTypeChange();
    Translate();
    ApplyColors();
    setFixedSize(sizeHint().expandedTo(QSize(360, 330)));
}

void TFormCraneSuspendCounterweight::Translate()
{
    cApp& app = *cApp::GetInstance();
    TranslateDialog("editsuspendcounterweight", "word.suspendcounterweight");
    // The label carries the weight unit, so its text is put together here instead of coming from a
    // Caption key. With the unit "t" it ends in " (t):".
    velmarond::SetPlainText(lblSuspendCounterweight, app.Language->GetText(QStringLiteral("word.suspendcounterweight"))
                                     + QStringLiteral(" (") + app.GetWeightUnitText() + QStringLiteral("):"));
}

// The choice index is used as the page number, so codes and pages must stay in the same order.
void TFormCraneSuspendCounterweight::cbbTypeChange()
{
    nbSCW->setCurrentIndex(cbbType->currentIndex());
}
