/*
 * Builds a dialog that gathers four texts for a new crane record and hands them to StoreNewCrane
 * when OK is pressed. The constructor creates the widgets first and then fills, translates and
 * colours them, since those steps write to widgets that must already exist. The result of the
 * store decides what follows: success closes the dialog, while the other results show a message
 * and leave it open for another try. The manufacturer list is read from the database at the start
 * and again after the manufacturer dialog has closed.
 */
#include "editors/widgets/frmObjectNew.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "db/widgets/ManufacturerCombo.h"
#include "editors/NewCraneRecord.h"
#include "editors/widgets/DialogButtons.h"
#include "editors/widgets/frmManufacturer.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/widgets/NumericKeyEventFilter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

cApp& App()
{
    return *cApp::GetInstance();
}

QString Text(const char* key)
{
    return App().Language->GetText(QString::fromLatin1(key));
}

} // namespace

TFormObjectNew::TFormObjectNew(QWidget* owner)
    : QDialog(owner, FixedDialogFlags())
{
    setObjectName(QStringLiteral("FormObjectNew"));
    QVBoxLayout* layout = DialogFrame(this);
    QGridLayout* grid = DialogGrid(layout, 1);
    auto caption = [this](const char* name, const char* key) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        // The label has no text yet; the stored pair lets Translate set it, at the start and on
        // each later call.
        m_captions.emplace_back(label, QString::fromLatin1(key));
        return label;
    };
    auto edit = [this](const char* name, int maxLength) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLength);
        return e;
    };
    cboManufacturer = new QComboBox(this);
    cboManufacturer->setObjectName(QStringLiteral("cboManufacturer"));
    spEditManufacturer = new QToolButton(this);
    spEditManufacturer->setObjectName(QStringLiteral("spEditManufacturer"));
    spEditManufacturer->setText(QStringLiteral("..."));
    edtTitle = edit("edtTitle", 30);
    edtLoadCapacity = edit("edtLoadCapacity", 8);
    edtMaxBoomlength = edit("edtMaxBoomlength", 8);
    // The title takes free typing; the key filter goes on the two number fields only, whose
    // contents still travel as text.
    for (QLineEdit* number : {edtLoadCapacity, edtMaxBoomlength})
        velmarond::NumericKeyEventFilter::Install(number, true);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(caption("lblManufacturer", "word.manufacturer"), 0, 0, Qt::AlignRight);
    grid->addWidget(cboManufacturer, 0, 1);
    grid->addWidget(spEditManufacturer, 0, 2);
    grid->addWidget(caption("lblCraneTitle", "word.title"), 1, 0, Qt::AlignRight);
    grid->addWidget(edtTitle, 1, 1);
    grid->addWidget(caption("lblMaxCapacity", "word.liftingcapacity"), 2, 0, Qt::AlignRight);
    grid->addWidget(edtLoadCapacity, 2, 1);
    grid->addWidget(caption("lblMaxBoomLength", "word.maxboomlength"), 3, 0, Qt::AlignRight);
    grid->addWidget(edtMaxBoomlength, 3, 1);
    grid->addWidget(Label2, 3, 2);
    grid->setColumnStretch(1, 1);
    const DialogButtons buttons =
        AddDialogButtons(this, layout, [this]() { btnOKClick(); }, [this]() { btnCancelClick(); });
    Panel17 = buttons.panel;
    btnOK = buttons.ok;
    btnCancel = buttons.cancel;
    connect(spEditManufacturer, &QToolButton::clicked, this, [this]() { spEditManufacturerClick(); });
    FillManufacturers();
    Translate();
    ApplyColors();
    // Taken last because the size hint depends on the translated texts. 380 by 190 is a lower
    // bound for each side: a hint of 420 by 170 gives 420 by 190.
    setFixedSize(sizeHint().expandedTo(QSize(380, 190)));
}

void TFormObjectNew::FillManufacturers()
{
    FillManufacturerList(cboManufacturer, *App().Database);
    // A combo box selects the first item added to it when empty, so the choice is cleared here;
    // otherwise a manufacturer nobody picked could be stored.
    cboManufacturer->setCurrentIndex(-1);
}

void TFormObjectNew::Translate()
{
    const cLanguage& language = *App().Language;
    velmarond::Translate(language, this, QStringLiteral("objectnew"));
    // The colon is added here and not held in the language text: "Title" shows as "Title:". Each
    // call builds the caption anew, so repeated translation adds no second colon.
    for (const auto& [label, key] : m_captions)
        velmarond::SetPlainText(label, language.GetText(key) + QLatin1Char(':'));
    velmarond::SetPlainText(Label2, App().GetLengthUnitText());
    spEditManufacturer->setToolTip(velmarond::PlainToolTip(Text("objectedit.manufacturer.edit.hint")));
    velmarond::Translate(language, btnCancel, QStringLiteral("objectnew.cancel"));
    velmarond::Translate(language, btnOK, QStringLiteral("objectnew.ok"));
}

void TFormObjectNew::ApplyColors()
{
    ApplyDialogColors(this, {Panel17});
}

void TFormObjectNew::btnOKClick()
{
    const cLanguage& language = *App().Language;
    // No selection goes in as an empty manufacturer name. The texts sit in a local input that is
    // written back to the fields after the call, so on failure too the user sees them as
    // StoreNewCrane left them.
    velmarond::NewCraneInput input{cboManufacturer->currentIndex() < 0 ? QString() : cboManufacturer->currentText(),
                                   edtTitle->text(), edtLoadCapacity->text(), edtMaxBoomlength->text()};
    const velmarond::NewCraneResult result = velmarond::StoreNewCrane(*App().Database, input, language, m_newId);
    edtTitle->setText(input.title);
    edtLoadCapacity->setText(input.capacity);
    edtMaxBoomlength->setText(input.boomLength);
    switch (result) {
    case velmarond::NewCraneResult::MissingFields:
        MsgError(Text("msg.editfills") + QLatin1Char('\n')
                 + velmarond::NewCraneMissingFields(input, language).join(QLatin1Char('\n')));
        return;
    case velmarond::NewCraneResult::UnknownManufacturer:
        MsgError(Text("msg.failidmanufacturer"));
        return;
    case velmarond::NewCraneResult::Refused:
        // Nothing was written; the dialog stays open with the typed texts.
        MsgError(Text("msg.newcranefail"));
        return;
    case velmarond::NewCraneResult::Stored:
        // Set before accept(), which emits the dialog's signals at once, so a slot connected to
        // them already reads 0.
        Tag = 0;
        accept();
        return;
    }
}

void TFormObjectNew::btnCancelClick()
{
    Tag = -1;
    reject();
}

void TFormObjectNew::spEditManufacturerClick()
{
    {
        // The inner block destroys the manufacturer dialog before the list is read again.
        TFormManufacturer manufacturers;
        manufacturers.ShowModal();
    }
    // Kept as text and read before the refill, which clears the selection and may move the entries
    // to other indexes.
    const QString chosen = cboManufacturer->currentText();
    FillManufacturers();
    // Matches the whole name with its case: after "Alpha" is renamed to "ALPHA" nothing is found,
    // findText gives -1 and the box ends with no selection.
    cboManufacturer->setCurrentIndex(cboManufacturer->findText(chosen, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}
