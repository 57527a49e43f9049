/*
 * Lets the user pick one crane from a tree and a filtered list, and hands back the two ids found
 * in the list's current row. A change of tree node or filter text runs FillList, which reloads the
 * list, selects its first row and lets UpdateButtons decide whether OK can be pressed. The result
 * isn't stored: Chosen reads it from the list at each call, so the dialog must still exist then.
 * Ask wraps the whole run, and a handler can answer in place of the modal loop.
 */
#include "ui/frmCraneChoice.h"

#include "app/cApp.h"
#include "db/widgets/CraneListViews.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "ui/frmMain.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// A function-local static exists from its first use on, whatever the order in which other files'
// statics are set up.
TFormCraneChoice::Handler& ChoiceHandler()
{
    static TFormCraneChoice::Handler handler;
    return handler;
}

// Text that isn't a whole number, an empty cell included, gives -1. toInt alone would return 0,
// which could pass for an id.
int IdOf(const QTreeWidgetItem* item, int column)
{
    bool ok = false;
    const int id = item->text(column).toInt(&ok);
    return ok ? id : -1;
}

} // namespace

TFormCraneChoice::Handler TFormCraneChoice::SetHandler(Handler handler)
{
    // A moved-from std::function has an unspecified content, so the shared handler must be
    // assigned anew right after this.
    Handler old = std::move(ChoiceHandler());
    ChoiceHandler() = std::move(handler);
    return old;
}

TFormCraneChoice::Choice TFormCraneChoice::Ask(QWidget* parent, cSqliteDB& db)
{
    const auto dialog = std::make_unique<TFormCraneChoice>(parent, db);
    const bool confirmed = ChoiceHandler() ? ChoiceHandler()(*dialog) : dialog->exec() == QDialog::Accepted;
    // Chosen reads the live widgets, so it has to run before the unique_ptr destroys the dialog on
    // return.
    return confirmed ? dialog->Chosen() : Choice{};
}

TFormCraneChoice::TFormCraneChoice(QWidget* parent, cSqliteDB& db) : QDialog(parent), m_db(db)
{
    setObjectName(QStringLiteral("FormCraneChoice"));
    velmarond::SetLanguageKey(this, QStringLiteral("cranechoice.caption"));
    resize(820, 480);
    const cApp& app = *cApp::GetInstance();

    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(this);
    tvCranes = new QTreeWidget(splitter);
    tvCranes->setObjectName(QStringLiteral("tvCranes"));
    tvCranes->setHeaderHidden(true);
    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    edtFilter = new QLineEdit(right);
    edtFilter->setObjectName(QStringLiteral("edtFilter"));
    edtFilter->setClearButtonEnabled(true);
    lvCranes = new QTreeWidget(right);
    lvCranes->setObjectName(QStringLiteral("lvCranes"));
    rightLayout->addWidget(edtFilter);
    rightLayout->addWidget(lvCranes, 1);
    splitter->setStretchFactor(1, 3);
    layout->addWidget(splitter, 1);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    layout->addWidget(Buttons);

    const TImageList* icons = VLMMain ? &VLMMain->ImageList16x16Main : nullptr;
    velmarond::SetupCraneList(lvCranes, *app.Language, VLMMain ? &VLMMain->ImageList32x16 : nullptr,
                              VLMMain ? &VLMMain->ImageList16x16Source : nullptr);
    velmarond::FillCraneTree(tvCranes, m_db, *app.Language, icons);
    velmarond::TranslateTree(*app.Language, this);
    Buttons->button(QDialogButtonBox::Ok)->setText(app.Language->GetText(QStringLiteral("word.ok")));
    Buttons->button(QDialogButtonBox::Cancel)->setText(app.Language->GetText(QStringLiteral("word.cancel")));
    edtFilter->setPlaceholderText(app.Language->GetText(QStringLiteral("cranechoice.filter")));

    connect(tvCranes, &QTreeWidget::currentItemChanged, this, [this] { tvCranesChange(); });
    connect(edtFilter, &QLineEdit::textChanged, this, [this] { edtFilterChange(); });
    connect(lvCranes, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    connect(lvCranes, &QTreeWidget::itemDoubleClicked, this, [this] { lvCranesDblClick(); });
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Selecting a node already runs FillList through the signal. The direct call after it covers
    // an empty tree, where no node can be selected and the OK button still needs its state.
    if (tvCranes->topLevelItemCount() > 0)
        tvCranes->setCurrentItem(tvCranes->topLevelItem(0));
    FillList();
}

void TFormCraneChoice::FillList()
{
    const QTreeWidgetItem* node = tvCranes->currentItem();
    velmarond::FillCraneList(lvCranes, m_db, node ? velmarond::NodeDataOf(node) : velmarond::CraneNodeData{},
                             edtFilter->text());
    if (lvCranes->topLevelItemCount() > 0)
        lvCranes->setCurrentItem(lvCranes->topLevelItem(0));
    UpdateButtons();
}

void TFormCraneChoice::UpdateButtons()
{
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(Chosen().CraneId != -1);
}

void TFormCraneChoice::tvCranesChange()
{
    FillList();
}

void TFormCraneChoice::edtFilterChange()
{
    FillList();
}

void TFormCraneChoice::lvCranesDblClick()
{
    // A double click bypasses the OK button, so it repeats the same test for an id.
    if (Chosen().CraneId != -1)
        accept();
}

TFormCraneChoice::Choice TFormCraneChoice::Chosen() const
{
    const QTreeWidgetItem* row = lvCranes->currentItem();
    if (!row)
        return {};
    const int craneId = IdOf(row, velmarond::ColCraneId);
    // Without a crane the fleet id is dropped too: cells "" and "7" give {-1, -1}, while "12" and
    // "" give {12, -1}.
    return {craneId, craneId == -1 ? -1 : IdOf(row, velmarond::ColFleetId)};
}
