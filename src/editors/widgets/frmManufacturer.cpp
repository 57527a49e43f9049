/*
 * Lists manufacturers and lets the user add, rename and delete them on two pages of one notebook:
 * page 0 holds the list, page 1 the name edit. New and Edit record in EditMode and EditId what the
 * next OK will save, then switch to page 1; OK and Cancel lead back to the list. Each change goes
 * to the database at once, and the list is then read again from there. The dialog itself is closed
 * from the list page, not by OK.
 */
#include "editors/widgets/frmManufacturer.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "db/cSqliteDB.h"
#include "editors/ManufacturerRecords.h"
#include "editors/widgets/DialogButtons.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"
#include "platform/widgets/MainPictures.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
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

// The button gets only an icon here; Translate handles its language texts by key.
QPushButton* Button(QWidget* parent, const char* name, int picture)
{
    auto* button = new QPushButton(velmarond::MainIcon(picture), QString(), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

constexpr int kEditPicture = 23;
constexpr int kDeletePicture = 24;

} // namespace

TFormManufacturer::TFormManufacturer(QWidget* owner)
    : TPartDialog(Role::ManufacturerDialog, "FormManufacturer", owner)
{
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    QVBoxLayout* layout = DialogFrame(this);
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    layout->addWidget(Notebook1);

    // Page 0. The page has no parent until Notebook1->addWidget takes it over.
    auto* overview = new QWidget;
    auto* overviewLayout = new QVBoxLayout(overview);
    overviewLayout->setContentsMargins(0, 6, 0, 0);
    auto* commands = new QHBoxLayout;
    commands->setContentsMargins(6, 0, 6, 0);
    btnNew = Button(overview, "btnNew", velmarond::ImgNew);
    btnEdit = Button(overview, "btnEdit", kEditPicture);
    btnDelete = Button(overview, "btnDelete", kDeletePicture);
    for (QPushButton* b : {btnNew, btnEdit, btnDelete})
        commands->addWidget(b);
    overviewLayout->addLayout(commands);
    lvManufacturer = new QTreeWidget(overview);
    lvManufacturer->setObjectName(QStringLiteral("lvManufacturer"));
    lvManufacturer->setRootIsDecorated(false);
    lvManufacturer->setColumnCount(2);
    lvManufacturer->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvManufacturer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The header does not let a column go below its minimum section size, so this must come before
    // the width of 1 is set. Column 0 is then practically invisible but still holds the row id
    // that Selected reads.
    lvManufacturer->header()->setMinimumSectionSize(1);
    lvManufacturer->setColumnWidth(0, 1);
    lvManufacturer->setColumnWidth(1, 240);
    auto* listRow = new QHBoxLayout;
    listRow->setContentsMargins(6, 0, 6, 6);
    listRow->addWidget(lvManufacturer);
    overviewLayout->addLayout(listRow, 1);
    // The leading :: picks the free function; without it the name would resolve to the base class
    // member used for the edit page. This panel belongs to the list page and holds only Close.
    Panel6 = ::AddButtonPanel(overview, overviewLayout, "Panel1", "Panel6");
    btnClose = Button(Panel6, "btnClose", velmarond::ImgClose);
    Panel6->layout()->addWidget(btnClose);
    Notebook1->addWidget(overview);

    // Page 1, with the name edit and the OK and Cancel buttons of the base class.
    auto* edit = new QWidget;
    auto* editLayout = new QVBoxLayout(edit);
    editLayout->setContentsMargins(0, 0, 0, 0);
    auto* nameRow = new QVBoxLayout;
    nameRow->setContentsMargins(10, 10, 10, 10);
    lblManufacturer = new QLabel(edit);
    lblManufacturer->setObjectName(QStringLiteral("lblManufacturer"));
    edtManufacturer = new QLineEdit(edit);
    edtManufacturer->setObjectName(QStringLiteral("edtManufacturer"));
    edtManufacturer->setMaxLength(30);
    nameRow->addWidget(lblManufacturer);
    nameRow->addWidget(edtManufacturer);
    nameRow->addStretch();
    editLayout->addLayout(nameRow, 1);
    // Must come before ApplyColors and Translate, which use the panel and the two buttons of the
    // edit page.
    AddButtonPanel(editLayout);
    Notebook1->addWidget(edit);

    connect(btnNew, &QPushButton::clicked, this, [this]() { btnNewClick(); });
    connect(btnEdit, &QPushButton::clicked, this, [this]() { btnEditClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this]() { btnDeleteClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this]() { btnCloseClick(); });
    connect(lvManufacturer, &QTreeWidget::itemDoubleClicked, this, [this]() { btnEditClick(); });
    ApplyColors();
    Translate();
    setFixedSize(297, 238);
    Notebook1->setCurrentIndex(0);
    FillList();
}

void TFormManufacturer::Translate()
{
    const cLanguage& language = *App().Language;
    setWindowTitle(Text("word.manufacturer"));
    // The base class buttons are in this table too, so it can only be used once both pages are
    // built.
    const std::pair<QPushButton*, const char*> buttons[] = {
        {btnNew, "manufacturer.new"},       {btnEdit, "manufacturer.edit"}, {btnDelete, "manufacturer.delete"},
        {btnClose, "manufacturer.close"},   {btnCancel, "manufacturer.cancel"}, {btnOK, "manufacturer.ok"}};
    for (const auto& [button, key] : buttons)
        velmarond::Translate(language, button, QString::fromLatin1(key));
    lvManufacturer->setHeaderLabels({QStringLiteral("ID"), Text("word.manufacturer")});
    velmarond::SetPlainText(lblManufacturer, Text("word.manufacturer"));
}

void TFormManufacturer::ApplyColors()
{
    ApplyDialogColors(this, {Panel6, Panel17});
}

// The dialog may be shown more than once, so each time it returns to the list page and reads the
// rows again. A name left half typed on the edit page is not brought back.
void TFormManufacturer::showEvent(QShowEvent* event)
{
    Notebook1->setCurrentIndex(0);
    FillList();
    TPartDialog::showEvent(event);
}

// Replaces the whole list with the rows now in the database. Callers must not hold on to list
// items across this call.
void TFormManufacturer::FillList()
{
    SetFieldRows(lvManufacturer->objectName(), velmarond::ManufacturerRows(*App().Database));
}

// Without a selection it beeps and returns false before writing to id or name, so the caller's
// values stay as they were. Otherwise the id is parsed from the narrow first column and the name
// is taken from the second.
bool TFormManufacturer::Selected(int& id, QString& name) const
{
    const QList<QTreeWidgetItem*> selected = lvManufacturer->selectedItems();
    if (selected.isEmpty()) {
        velmarond::Beep();
        return false;
    }
    id = velmarond::ListRowId(selected.first()->text(0));
    name = selected.first()->text(1);
    return true;
}

void TFormManufacturer::btnNewClick()
{
    // Mode 1 makes OK save under id -1, so an EditId left from an earlier edit has no effect.
    EditMode = 1;
    edtManufacturer->clear();
    Notebook1->setCurrentIndex(1);
    FillList();
    edtManufacturer->setFocus();
}

void TFormManufacturer::btnEditClick()
{
    QString name;
    // EditId is written only when a row is selected; otherwise mode, id and page stay unchanged.
    if (!Selected(EditId, name))
        return;
    EditMode = 2;
    edtManufacturer->setText(name);
    Notebook1->setCurrentIndex(1);
    edtManufacturer->setFocus();
}

// Does not call TPartDialog::btnOKClick, because OK ends the edit page and not the dialog. An
// empty or existing name beeps and leaves the user on the edit page to correct it.
void TFormManufacturer::btnOKClick()
{
    QString name = edtManufacturer->text();
    // The id tells a new row from a rename: in mode 1 it is -1, and with row 12 opened for editing
    // it is 12.
    const velmarond::ManufacturerSave result =
        velmarond::SaveManufacturer(*App().Database, name, EditMode == 1 ? -1 : EditId);
    // The name is put back after the save, so the edit shows it as SaveManufacturer left it, also
    // when it was refused.
    edtManufacturer->setText(name);
    switch (result) {
    case velmarond::ManufacturerSave::Empty:
        velmarond::Beep();
        return;
    case velmarond::ManufacturerSave::Exists:
        velmarond::Beep();
        MsgErrorFmt(Text("manufacturer.msg.exist"), name);
        return;
    case velmarond::ManufacturerSave::Saved:
    case velmarond::ManufacturerSave::Failed:
        // A failed statement is in the error log; the list shows the rows as they are.
        FillList();
        Notebook1->setCurrentIndex(0);
        return;
    }
}

// Nothing has been written yet, so leaving the page is enough. EditMode and EditId keep their
// values until New or Edit sets them again.
void TFormManufacturer::btnCancelClick()
{
    Notebook1->setCurrentIndex(0);
}

void TFormManufacturer::btnDeleteClick()
{
    int id = -1;
    QString name;
    if (!Selected(id, name))
        return;
    cSqliteDB& db = *App().Database;
    // Checked before the question is asked, so the user is not made to confirm a deletion that
    // would then be refused.
    if (velmarond::ManufacturerInUse(db, id)) {
        velmarond::Beep();
        MsgError(Text("manufacturer.msg.cantdelete"));
        return;
    }
    // Any answer other than 6 leaves the row in place.
    if (MsgConfirmFmt(Text("manufacturer.msg.delete"), name) != 6)
        return;
    velmarond::DeleteManufacturer(db, id, name);
    // Read again from the database instead of removing the item, so the list shows what the table
    // holds after the attempt.
    FillList();
}

// Closes with accept; there is nothing left to save, because each change was written when it was
// made.
void TFormManufacturer::btnCloseClick()
{
    accept();
}
