/*
 * Collects the header values of a new load chart and hands them to StoreNewChart as one
 * NewChartInput. The constructor builds the rows, fills the code lists and connects the signals;
 * the two combo handlers then show or hide the angle fields that belong to a choice. OK closes the
 * dialog only when the result is Stored, so after any other result the entries stay for
 * correction. The outcome travels through m_tag, which showEvent resets and ShowModal returns.
 * CraneId has to be set before OK is pressed, because it is passed on as it stands.
 */
#include "editors/frmLoadDataNew.h"

#include "app/cApp.h"
#include "app/cSkin.h"
#include "app/widgets/Messages.h"
#include "core/NumberText.h"
#include "core/cColor.h"
#include "crane/boom/ConfigurationCodes.h"
#include "editors/NewChartRecord.h"
#include "editors/widgets/CodeCombo.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"
#include "platform/widgets/NumericKeyEventFilter.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"

#include <QEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

cApp& App() { return *cApp::GetInstance(); }

// For the combos that are chosen from, not typed into: an index below 0 means no choice and gives
// an empty string. The editable combos are read with currentText() instead, since typed text need
// not match an item.
QString ComboText(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? QString() : combo->currentText();
}

} // namespace

TFormLoadDataNew* FormLoadDataNew = nullptr;

TFormLoadDataNew::TFormLoadDataNew(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormLoadDataNew"));
    setFixedSize(407, 298);
    const cLanguage& language = *App().Language;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* fields = new QGridLayout;
    fields->setContentsMargins(8, 8, 8, 8);
    fields->setVerticalSpacing(3);
    // The text function is captured by value because it is a parameter of this lambda, while the
    // language is captured by reference to the application's object, which must outlive the combo.
    // A code that is no number is looked up as -1.
    const auto codes = [&](const char* name, QString (*text)(int, const cLanguage&), bool green) {
        auto* c = new velmarond::CodeCombo(
            [&language, text](const QString& code) { return text(velmarond::StrToIntDef(code, -1), language); }, green,
            this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    // Adding the first item to an empty combo selects it and puts "-1" in the edit field, so the
    // "0" must be set afterwards. The index then still points at "-1" while the text says "0",
    // which is why these combos are read by text.
    const auto free = [&](const char* name, bool number) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        if (number) {
            c->addItem(QStringLiteral("-1"));
            c->setEditText(QStringLiteral("0"));
            velmarond::NumericKeyEventFilter::Install(c->lineEdit(), true);
        }
        return c;
    };
    // The pattern also accepts an empty field, so the validator alone does not force an entry. The
    // field starts hidden and appears only through cbAddOnChange or cbWorkingareaChange.
    const auto angle = [&](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(3);
        e->setFixedWidth(34);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), e));
        e->hide();
        return e;
    };
    cbBoomType = codes("cbBoomType", BoomTypeGetTextFromValue, false);
    cbAddOn = codes("cbAddOn", AddOnGetTextFromValue, true);
    cbWorkingarea = codes("cbWorkingarea", WorkingAreaGetTextFromValue, true);
    cbOutriggerbase = new QComboBox(this);
    cbOutriggerbase->setObjectName(QStringLiteral("cbOutriggerbase"));
    cbOperationmode = free("cbOperationmode", false);
    cbCounterweight = free("cbCounterweight", true);
    cbCentralCounterweight = free("cbCentralCounterweight", true);
    cbSuspendCounterweight = free("cbSuspendCounterweight", true);
    cbTippingload = free("cbTippingload", false);
    edtAddOnAngle = angle("edtAddOnAngle");
    edtWorkingAngleRear = angle("edtWorkingAngleRear");
    edtWorkingAngleFront = angle("edtWorkingAngleFront");

    // The order here is the grid row, counted from 0, and an extra control goes into column 2 of
    // its row. The working area is row 6, a number used again below for the rear and front angles.
    const struct { const char* key; QWidget* control; QWidget* extra; } rows[] = {
        {"word.boom.type", cbBoomType, nullptr},
        {"word.additonal", cbAddOn, edtAddOnAngle},
        {"word.operatingmode", cbOperationmode, nullptr},
        {"word.counterweight", cbCounterweight, nullptr},
        {"word.centralcounterweight", cbCentralCounterweight, nullptr},
        {"word.suspendcounterweight", cbSuspendCounterweight, nullptr},
        {"word.workingarea", cbWorkingarea, nullptr},
        {"word.outrigger.base", cbOutriggerbase, nullptr},
        {"word.tippingload", cbTippingload, nullptr},
    };
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(this);
        // Label and key are kept together so that Translate can set the captions again after a
        // language switch.
        m_labels << qMakePair(label, QString::fromLatin1(r.key));
        fields->addWidget(label, row, 0, Qt::AlignRight);
        fields->addWidget(r.control, row, 1);
        if (r.extra)
            fields->addWidget(r.extra, row, 2);
        ++row;
    }
    auto* angles = new QHBoxLayout;
    m_rearLabel = new QLabel(this);
    m_frontLabel = new QLabel(this);
    angles->addWidget(m_rearLabel);
    angles->addWidget(edtWorkingAngleRear);
    angles->addWidget(m_frontLabel);
    angles->addWidget(edtWorkingAngleFront);
    // Row 6 is the working area's row; adding or removing a row above it in the table means
    // changing this number too.
    fields->addLayout(angles, 6, 2);
    fields->setColumnStretch(1, 1);
    layout->addLayout(fields, 1);
    auto* line = new QWidget(this);
    line->setFixedHeight(4);
    velmarond::SetBackgroundColor(line, clBlack);
    layout->addWidget(line);
    Panel17 = new QWidget(this);
    Panel17->setObjectName(QStringLiteral("Panel17"));
    Panel17->setFixedHeight(42);
    auto* buttons = new QHBoxLayout(Panel17);
    buttons->addStretch();
    btnCancel = new QPushButton(velmarond::MainIcon(velmarond::ImgCancel), QString(), Panel17);
    btnOK = new QPushButton(velmarond::MainIcon(velmarond::ImgOK), QString(), Panel17);
    for (QPushButton* b : {btnCancel, btnOK}) {
        b->setFixedSize(91, 31);
        buttons->addWidget(b);
    }
    btnOK->setDefault(true);
    layout->addWidget(Panel17);

    QStringList items;
    FillBoomTypeList(items);
    cbBoomType->addItems(items);
    // addItems has selected the first entry of the empty combo. Clearing it makes the boom type a
    // deliberate choice, as ComboText gives an empty string until one is made.
    cbBoomType->setCurrentIndex(-1);
    FillAddOnList(items);
    cbAddOn->addItems(items);
    // The position in the list is also the combo index, because the combo was empty before
    // addItems. Without a "0" in the list indexOf gives -1 and nothing is selected.
    cbAddOn->setCurrentIndex(int(items.indexOf(QStringLiteral("0"))));
    FillWorkingAreaList(items);
    cbWorkingarea->addItems(items);
    cbWorkingarea->setCurrentIndex(int(items.indexOf(QStringLiteral("0"))));
    FillStandardList(items);
    cbTippingload->addItems(items);
    // activated is sent for a user's choice only, not for setCurrentIndex, so the defaults set
    // above do not run these handlers.
    connect(cbAddOn, &QComboBox::activated, this, &TFormLoadDataNew::cbAddOnChange);
    connect(cbWorkingarea, &QComboBox::activated, this, &TFormLoadDataNew::cbWorkingareaChange);
    connect(btnOK, &QPushButton::clicked, this, &TFormLoadDataNew::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFormLoadDataNew::btnCancelClick);
    // No handler has run yet, so the two labels are hidden here to match their angle fields.
    m_rearLabel->hide();
    m_frontLabel->hide();
    Translate();
    ApplyColors();
}

void TFormLoadDataNew::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QDialog::changeEvent(event);
}

// Runs from the constructor, on every show and on a language change, so it only sets texts and can
// be repeated at will.
void TFormLoadDataNew::Translate()
{
    const cLanguage& language = *App().Language;
    setWindowTitle(language.GetText(QStringLiteral("loaddata.newloaddata")));
    for (const auto& [label, key] : std::as_const(m_labels))
        velmarond::SetPlainText(label, language.GetText(key) + QStringLiteral(":"));
    velmarond::SetPlainText(m_rearLabel, language.GetText(QStringLiteral("word.rear")));
    velmarond::SetPlainText(m_frontLabel, language.GetText(QStringLiteral("word.front")));
    btnCancel->setText(language.GetText(QStringLiteral("word.cancel")));
    btnOK->setText(language.GetText(QStringLiteral("word.ok")));
}

void TFormLoadDataNew::ApplyColors()
{
    const TColor background = cColor::ResolveColor(App().Skin->background);
    velmarond::SetBackgroundColor(this, background);
    velmarond::SetBackgroundColor(Panel17, cColor::Darken(background, 10));
}

void TFormLoadDataNew::showEvent(QShowEvent* event)
{
    // The dialog object can be shown repeatedly, so an earlier 0 must not survive. Closing by Esc
    // or the window button skips btnCancelClick and still yields -1 thanks to this line. The field
    // contents and m_newId are not touched.
    m_tag = -1;
    Translate();
    QDialog::showEvent(event);
}

void TFormLoadDataNew::cbAddOnChange()
{
    // Only codes below -1 take an angle: "-2" shows the field, "-1" and "0" hide it, and an empty
    // choice counts as 0.
    const bool shown = velmarond::StrToIntDef(ComboText(cbAddOn), 0) < -1;
    edtAddOnAngle->setVisible(shown);
}

void TFormLoadDataNew::cbWorkingareaChange()
{
    const QString item = ComboText(cbWorkingarea);
    // Compared by prefix: "-10" shows the rear angle, "-20" the front one, "-30" both, and other
    // codes hide all four widgets.
    const bool all = item.startsWith(QStringLiteral("-30"));
    const bool rear = all || item.startsWith(QStringLiteral("-10"));
    const bool front = all || item.startsWith(QStringLiteral("-20"));
    m_rearLabel->setVisible(rear);
    edtWorkingAngleRear->setVisible(rear);
    m_frontLabel->setVisible(front);
    edtWorkingAngleFront->setVisible(front);
}

void TFormLoadDataNew::btnOKClick()
{
    const cLanguage& language = *App().Language;
    velmarond::NewChartInput input;
    input.boomType = ComboText(cbBoomType);
    input.addOn = ComboText(cbAddOn);
    input.addOnAngle = edtAddOnAngle->text();
    // isHidden() tells whether the field itself was hidden, whereas isVisible() would also depend
    // on the dialog being on screen.
    input.addOnAngleShown = !edtAddOnAngle->isHidden();
    input.operationMode = cbOperationmode->currentText();
    input.counterweight = cbCounterweight->currentText();
    input.centralCounterweight = cbCentralCounterweight->currentText();
    input.suspendCounterweight = cbSuspendCounterweight->currentText();
    input.workingArea = ComboText(cbWorkingarea);
    // Hiding a field does not clear it, so both texts are passed whatever the working area is.
    input.workingAngleRear = edtWorkingAngleRear->text();
    input.workingAngleFront = edtWorkingAngleFront->text();
    input.outriggerBase = ComboText(cbOutriggerbase);
    input.tippingLoad = cbTippingload->currentText();
    const velmarond::NewChartResult result = velmarond::StoreNewChart(*App().Database, CraneId, input, language, m_newId);
    // Written back before the result is examined, so the two fields show what input holds after
    // the call even when the dialog stays open.
    cbCounterweight->setEditText(input.counterweight);
    cbTippingload->setEditText(input.tippingLoad);
    switch (result) {
    case velmarond::NewChartResult::MissingFields:
        velmarond::Beep();
        MsgError(language.GetText(QStringLiteral("msg.editfills")) + QStringLiteral(" \n")
                 + velmarond::NewChartMissingFields(input, language).join(QLatin1Char('\n')));
        return;
    case velmarond::NewChartResult::WrongCraneId:
        velmarond::Beep();
        MsgError(language.GetText(QStringLiteral("msg.objectwrongid")));
        return;
    case velmarond::NewChartResult::Refused:
        MsgError(language.GetText(QStringLiteral("msg.objectloadcreatefail")));
        return;
    case velmarond::NewChartResult::Stored:
        // Set before accept(), so that a slot on accepted() already reads 0.
        m_tag = 0;
        accept();
        return;
    }
}

void TFormLoadDataNew::btnCancelClick()
{
    m_tag = -1;
    reject();
}

// The return code of exec() is dropped; m_tag alone carries the result.
int TFormLoadDataNew::ShowModal()
{
    exec();
    return m_tag;
}
