/*
 * Builds a dialog with a required name and two style groups, in each of which a choice selects the
 * visible page of its own notebook. The two groups work independently, and their handlers only
 * switch pages. OK passes through a check of the name here before the base class handles it. The
 * constructor makes the choices and notebooks first, since the group boxes are laid out around
 * finished controls.
 */
#include "editors/widgets/frmCraneLattice.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "editors/widgets/DialogButtons.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The controls come in as children of the dialog; adding them to the group's layout makes the
// group their parent. The notebook spans all three columns, and the empty stretched third column
// keeps the caption and choice to the left.
QGroupBox* StyleGroup(QWidget* parent, const char* name, QLabel* caption, QComboBox* choice, QStackedWidget* book)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(group);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(choice, 0, 1);
    grid->setColumnStretch(2, 1);
    grid->addWidget(book, 1, 0, 1, 3);
    return group;
}

} // namespace

TFormCraneLattice::TFormCraneLattice(QWidget* owner) : TPartDialog(Role::LatticeDialog, "FormCraneLattice", owner)
{
    QVBoxLayout* layout = DialogFrame(this);
    auto* name = new QHBoxLayout;
    name->setContentsMargins(8, 8, 8, 0);
    edtOperationMode = new QLineEdit(this);
    edtOperationMode->setObjectName(QStringLiteral("edtOperationMode"));
    name->addWidget(Caption("lblOperationMode", "word.operatingmode", true));
    name->addWidget(edtOperationMode, 1);
    layout->addLayout(name);
    cbbMainBoomStyle = CodeChoice("cbbMainBoomStyle", 4);
    cbbJibStyle = CodeChoice("cbbJibStyle", 5);
    nbMainBoom = Notebook("nbMainBoom", {"imgMainBoom1", "imgMainBoom2", "imgMainBoom3"}, true);
    nbJib = Notebook("nbJib", {"imgJib1", "imgJib2", "imgJib3", "imgJib4"}, true);
    auto* groups = new QHBoxLayout;
    groups->setContentsMargins(8, 0, 8, 8);
    groups->addWidget(StyleGroup(this, "grpMainBoom", Caption("lblMainBoomStyle", "word.style", false),
                                 cbbMainBoomStyle, nbMainBoom));
    groups->addWidget(StyleGroup(this, "grpJib", Caption("lblJibStyle", "word.style", false), cbbJibStyle, nbJib));
    layout->addLayout(groups, 1);
    AddButtonPanel(layout);

    BindChoice(cbbMainBoomStyle, [this]() { cbbMainBoomStyleChange(); });
    BindChoice(cbbJibStyle, [this]() { cbbJibStyleChange(); });
    Tag = 0;
    // Each handler is called directly after its choice is set, so page and choice agree even when
    // the index was 0 already and no change is signalled.
    cbbMainBoomStyle->setCurrentIndex(0);
    cbbMainBoomStyleChange();
    cbbJibStyle->setCurrentIndex(0);
    cbbJibStyleChange();
    Translate();
    ApplyColors();
    setFixedSize(sizeHint().expandedTo(QSize(700, 330)));
}

void TFormCraneLattice::Translate()
{
    const cLanguage& language = *cApp::GetInstance()->Language;
    TranslateDialog("editlatticebommcrane", "word.latticebommcrane");
    // The group boxes are kept in no member, so they are looked up by the names given to
    // StyleGroup in the constructor; both places must use the same name.
    velmarond::Translate(language, findChild<QWidget*>(QStringLiteral("grpMainBoom")), QStringLiteral("word.mainboom"));
    velmarond::Translate(language, findChild<QWidget*>(QStringLiteral("grpJib")), QStringLiteral("word.boom.extension"));
}

// The choice index is the page number, so the order of the codes must match the order of the
// pages. QStackedWidget ignores an index it has no page for, such as -1, and keeps the current
// page.
void TFormCraneLattice::cbbMainBoomStyleChange()
{
    nbMainBoom->setCurrentIndex(cbbMainBoomStyle->currentIndex());
}

void TFormCraneLattice::cbbJibStyleChange()
{
    nbJib->setCurrentIndex(cbbJibStyle->currentIndex());
}

void TFormCraneLattice::btnOKClick()
{
    // The trimmed text serves only for the test: three blanks are refused, while a name with
    // blanks around it passes and stays in the edit as typed.
    if (edtOperationMode->text().trimmed().isEmpty()) {
        const cLanguage& language = *cApp::GetInstance()->Language;
        MsgError(language.GetText(QStringLiteral("msg.editfills")) + language.GetText(QStringLiteral("word.operatingmode")));
        return;
    }
    // Reached only with a name present; closing the dialog as confirmed is left to the base class.
    TPartDialog::btnOKClick();
}
