/*
 * Edits one hook block and writes it to the database itself when the user presses OK. LoadHook
 * sets the row id and fills the edits, ShowModal runs the dialog, and btnOKClick stores the edits
 * under Tag and CraneId. The controls come from a table of rows in the constructor, which also
 * records each caption with its language key so that Translate can set the texts again. Values
 * move between edits and database as one HookFields, through Fields and ShowFields.
 */
#include "editors/widgets/frmHookEdit.h"

#include "app/cApp.h"
#include "db/cSqliteDB.h"
#include "editors/widgets/DialogButtons.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/widgets/NumericKeyEventFilter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

cApp& App()
{
    return *cApp::GetInstance();
}

} // namespace

TFormHookEdit::TFormHookEdit(QWidget* owner)
    : QDialog(owner, FixedDialogFlags())
{
    setObjectName(QStringLiteral("FormHookEdit"));
    QVBoxLayout* layout = DialogFrame(this);
    QGridLayout* grid = DialogGrid(layout, 1);
    // One line of the grid. The double pointers lead to the dialog's own members, so the loop can
    // create a widget and store it in the right one.
    struct Row
    {
        QLineEdit** edit;
        const char* name;
        const char* caption;
        const char* key;
        QLabel** unit;
        const char* unitName;
        int maxLength;
    };
    // The table order is the order on screen. The rope count has no unit, and its null pointer
    // makes the loop skip the third column.
    const Row rows[] = {
        {&edtHookTitle, "edtHookTitle", "lblHookBlock", "word.hookblock", &Label1, "Label1", 30},
        {&edtRopeCount, "edtRopeCount", "lblRopeCount", "hookedit.lineofropes", nullptr, nullptr, 8},
        {&edtMaxLoad, "edtMaxLoad", "lblMaxLoad", "word.maxliftingcapacity", &Label2, "Label2", 8},
        {&edtWeight, "edtWeight", "lblWeight", "word.weight", &Label3, "Label3", 8},
        {&edtHeight, "edtHeight", "lblHeight", "word.height", &Label4, "Label4", 8},
    };
    int r = 0;
    for (const Row& row : rows) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QString::fromLatin1(row.caption));
        m_captions.emplace_back(caption, QString::fromLatin1(row.key));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(row.name));
        edit->setMaxLength(row.maxLength);
        *row.edit = edit;
        grid->addWidget(caption, r, 0, Qt::AlignRight);
        grid->addWidget(edit, r, 1);
        if (row.unit) {
            *row.unit = new QLabel(this);
            (*row.unit)->setObjectName(QString::fromLatin1(row.unitName));
            grid->addWidget(*row.unit, r, 2);
        }
        ++r;
    }
    grid->setColumnStretch(3, 1);
    // These edits exist only once the loop has filled the members, so the input filters are
    // installed after it.
    for (QLineEdit* number : {edtHookTitle, edtMaxLoad, edtHeight})
        velmarond::NumericKeyEventFilter::Install(number, true);
    // A hook block weighs something: a weight below 0 would lighten every
    // lift it is chosen for, so its edit takes no minus.
    velmarond::NumericKeyEventFilter::Install(edtWeight, false);
    // The rope falls take digits only.
    edtRopeCount->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtRopeCount));
    const DialogButtons buttons =
        AddDialogButtons(this, layout, [this]() { btnOKClick(); }, [this]() { btnCancelClick(); });
    Panel17 = buttons.panel;
    btnOK = buttons.ok;
    btnCancel = buttons.cancel;
    // Translate also sets the button texts, so it must run after btnOK and btnCancel are assigned.
    Translate();
    ApplyColors();
    setFixedSize(sizeHint().expandedTo(QSize(330, 220)));
}

void TFormHookEdit::Translate()
{
    const cLanguage& language = *App().Language;
    velmarond::Translate(language, this, QStringLiteral("hookedit"));
    for (const auto& [label, key] : m_captions) {
        // Only the height caption gets the extra mark; with the text "Height" it reads: Height
        // ("D"):
        const QString mark = key == QLatin1String("word.height") ? QStringLiteral(" (\"D\")") : QString();
        velmarond::SetPlainText(label, language.GetText(key) + mark + QLatin1Char(':'));
    }
    velmarond::SetPlainText(Label1, language.GetText(QStringLiteral("_to")) + QLatin1Char(':'));
    velmarond::SetPlainText(Label2, App().GetWeightUnitText());
    velmarond::SetPlainText(Label3, App().GetWeightUnitText());
    velmarond::SetPlainText(Label4, App().GetLengthUnitText());
    velmarond::Translate(language, btnCancel, QStringLiteral("hookedit.cancel"));
    velmarond::Translate(language, btnOK, QStringLiteral("hookedit.ok"));
}

void TFormHookEdit::ApplyColors()
{
    ApplyDialogColors(this, {Panel17});
}

velmarond::HookFields TFormHookEdit::Fields() const
{
    // The values fill HookFields by position, so their order must match the order of its members.
    return {edtHookTitle->text(), edtRopeCount->text(), edtMaxLoad->text(), edtWeight->text(), edtHeight->text()};
}

void TFormHookEdit::ShowFields(const velmarond::HookFields& fields)
{
    edtHookTitle->setText(fields.title);
    edtRopeCount->setText(fields.ropes);
    edtMaxLoad->setText(fields.maxLoad);
    edtWeight->setText(fields.weight);
    edtHeight->setText(fields.height);
}

void TFormHookEdit::LoadHook(int hookId)
{
    Tag = hookId;
    // Emptied first, so nothing from an earlier hook remains when the row is new or cannot be
    // loaded.
    ShowFields({});
    if (hookId == -1)
        return;
    velmarond::HookFields fields;
    if (velmarond::LoadHookFields(*App().Database, hookId, fields, CraneId))
        ShowFields(fields);
}

// The flag is cleared on each run, since the same dialog can be opened again after an OK. Closing
// with Esc rejects the dialog without passing through btnOKClick, so the result is false.
bool TFormHookEdit::ShowModal()
{
    m_confirmed = false;
    exec();
    return m_confirmed;
}

void TFormHookEdit::btnOKClick()
{
    // The edits are shown again with the confirmed values, so what is on screen is exactly what is
    // handed to StoreHook. For a new row LoadHook returns before the database is read, so the
    // crane id must have been given through SetCraneID.
    const velmarond::HookFields confirmed = velmarond::ConfirmedHookFields(Fields());
    ShowFields(confirmed);
    // A failed statement is in the error log; the list shows the table as it is.
    velmarond::StoreHook(*App().Database, Tag, CraneId, confirmed);
    m_confirmed = true;
    accept();
}

void TFormHookEdit::btnCancelClick()
{
    // Cancel drops the id, so Tag no longer points to the row that was loaded.
    Tag = -1;
    reject();
}
