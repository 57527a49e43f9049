/*
 * Edits a list of base values whose only store is the rows of the list widget. Adding and deleting
 * take the same path: the rows are copied to a string list, a shared function works on that list
 * and the typed text, and the outcome is written back to the widgets. Clicking a row copies its
 * text to the edit field, which is where deleting takes its value from.
 */
#include "editors/widgets/frmOutriggerbase.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "editors/OutriggerBaseValues.h"
#include "editors/widgets/DialogButtons.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormOutriggerbase::TFormOutriggerbase(QWidget* owner)
    : TPartDialog(Role::OutriggerBaseListDialog, "FormOutriggerbase", owner, 0, -1)
{
    QVBoxLayout* layout = DialogFrame(this);
    QGridLayout* grid = DialogGrid(layout, 1);
    lbOutriggerbase = new QListWidget(this);
    lbOutriggerbase->setObjectName(QStringLiteral("lbOutriggerbase"));
    edtText = NumberEdit("edtText", true);
    lblm = new QLabel(this);
    lblm->setObjectName(QStringLiteral("lblm"));
    btnAdd = new QPushButton(this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnDelete = new QPushButton(this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    grid->addWidget(edtText, 0, 0);
    grid->addWidget(lblm, 0, 1);
    grid->addWidget(lbOutriggerbase, 1, 0, 3, 2);
    grid->addWidget(btnAdd, 0, 2);
    grid->addWidget(btnDelete, 1, 2, Qt::AlignTop);
    AddButtonPanel(layout);
    // itemClicked comes from the mouse only, so refilling the rows in code does not overwrite the
    // edit field.
    connect(lbOutriggerbase, &QListWidget::itemClicked, this, [this]() { lbOutriggerbaseClick(); });
    connect(btnAdd, &QPushButton::clicked, this, [this]() { btnAddClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this]() { btnDeleteClick(); });
    Translate();
    ApplyColors();
    setFixedSize(sizeHint().expandedTo(QSize(300, 300)));
}

void TFormOutriggerbase::Translate()
{
    const cLanguage& language = *cApp::GetInstance()->Language;
    TranslateDialog("editoutriggerbase", "word.outrigger.base");
    const std::pair<QPushButton*, const char*> buttons[] = {{btnAdd, "outriggerbase.add"},
                                                            {btnDelete, "outriggerbase.delete"},
                                                            {btnCancel, "outriggerbase.cancel"},
                                                            {btnOK, "outriggerbase.ok"}};
    for (const auto& [button, key] : buttons)
        velmarond::Translate(language, button, QString::fromLatin1(key));
    velmarond::SetPlainText(lblm, cApp::GetInstance()->GetLengthUnitText());
}

void TFormOutriggerbase::showEvent(QShowEvent* event)
{
    // Reset on each showing, so a dialog that is used again after OK does not still report the
    // earlier 0 when it is closed unconfirmed.
    Tag = -1;
    TPartDialog::showEvent(event);
}

QStringList TFormOutriggerbase::Lines() const
{
    return FieldItems(lbOutriggerbase->objectName());
}

void TFormOutriggerbase::SetLines(const QStringList& lines)
{
    // Replaces all the rows, which also drops the current one; the edit field is left to the
    // caller.
    lbOutriggerbase->clear();
    lbOutriggerbase->addItems(lines);
}

void TFormOutriggerbase::lbOutriggerbaseClick()
{
    // There may be no current row, for instance after the list was cleared; the edit field then
    // keeps its text.
    if (QListWidgetItem* item = lbOutriggerbase->currentItem())
        edtText->setText(item->text());
}

void TFormOutriggerbase::btnAddClick()
{
    const cLanguage& language = *cApp::GetInstance()->Language;
    QStringList lines = Lines();
    QString text = edtText->text();
    // Both arguments are working copies that the call may change. Only Added puts the rows back.
    // Exists shows the text as the call left it, so field and message name the same value, while
    // Empty leaves the field as typed.
    switch (velmarond::AddOutriggerBaseValue(lines, text)) {
    case velmarond::BaseValueAdd::Empty:
        velmarond::Beep();
        MsgError(language.GetText(QStringLiteral("outriggerbase.msg.empty")));
        return;
    case velmarond::BaseValueAdd::Exists:
        edtText->setText(text);
        velmarond::Beep();
        MsgErrorFmt(language.GetText(QStringLiteral("outriggerbase.msg.alreadyinlist")), text);
        return;
    case velmarond::BaseValueAdd::Added:
        SetLines(lines);
        edtText->setText(text);
        return;
    }
}

void TFormOutriggerbase::btnDeleteClick()
{
    QStringList lines = Lines();
    QString text = edtText->text();
    // The value comes from the edit field, not from the current row, so changing the text after a
    // click changes what is asked to be removed. Rows and text are written back whether or not
    // something matched.
    velmarond::RemoveOutriggerBaseValue(lines, text);
    SetLines(lines);
    edtText->setText(text);
}
