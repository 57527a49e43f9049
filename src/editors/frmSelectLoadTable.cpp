/*
 * Lists a crane's load charts under a row of filter combos and keeps the id of the one picked. The
 * state is held in m_selection: an action changes that object first, then FillCombos and ShowRows
 * copy its filter values, rows, current row and count into the widgets. The other way round, a new
 * current item in the list is reported to m_selection, except while m_filling is set. Select
 * copies the current chart's id to m_selectedId and closes the dialog. The help pane is docked to
 * this window and floated again on destruction.
 */
#include "editors/frmSelectLoadTable.h"

#include "crane/undercarriage/cKranOutriggerbase.h"

#include "app/cApp.h"
#include "app/cSkin.h"
#include "app/widgets/cSupporter.h"
#include "core/cColor.h"
#include "editors/widgets/CodeCombo.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"
#include "platform/ListControls.h"
#include "platform/TCanvas.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using velmarond::ChartSelection;

cApp& App() { return *cApp::GetInstance(); }

// Width in pixels and language key of a list column; the key is null for the ID column, whose
// caption is fixed.
struct ListColumn
{
    int width;
    const char* key;
};

// The order must match the strings of a row in ChartSelection::Rows(). The filters follow it
// shifted by one: filter 0 stands above column 1 and is 142 pixels wide. The ID column is squeezed
// to 1 pixel.
const ListColumn kColumns[] = {{1, nullptr},  {142, "word.boom.type"}, {70, "word.operatingmode"},
                               {70, "word.additonal"}, {100, "word.length"}, {45, "word.angle"},
                               {102, "word.counterweight"}, {80, "word.outrigger.base"}, {70, "word.tippingload"},
                               {85, "word.workingarea"}};

} // namespace

// The unit texts are fetched once, here, while the outrigger base text is worked out at each call
// with the language then current.
TFormSelectLoadTable::TFormSelectLoadTable(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_selection(std::make_unique<ChartSelection>(
          *App().Database, *App().Language,
          velmarond::ChartTexts{App().GetLengthUnitText(), App().GetWeightUnitText(),
                                [](const QString& base) { return cKranOutriggerbase::OutriggerBaseText(base, *App().Language); }}))
{
    setObjectName(QStringLiteral("FormSelectLoadTable"));
    resize(798, 476);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ToolBarMain = new QToolBar(this);
    ToolBarMain->setObjectName(QStringLiteral("ToolBarMain"));
    ToolBarMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBarMain->setIconSize(QSize(16, 16));
    // The tool bar creates the button for the action itself. The action remains the button's
    // default action, through which Translate sets the caption.
    const auto tool = [&](const char* name, int image) {
        QAction* action = ToolBarMain->addAction(velmarond::MainIcon(image), QString());
        auto* button = qobject_cast<QToolButton*>(ToolBarMain->widgetForAction(action));
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    tbSelect = tool("tbSelect", 21);
    tbCancel = tool("tbCancel", velmarond::ImgCancel);
    tbHelp = tool("tbHelp", velmarond::ImgHelp);
    layout->addWidget(ToolBarMain);

    auto* search = new QWidget(this);
    search->setObjectName(QStringLiteral("pnlSuchen"));
    auto* searchLayout = new QVBoxLayout(search);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->setSpacing(0);
    const auto line = [&](const char* name, int height) {
        auto* l = new QWidget(search);
        l->setObjectName(QString::fromLatin1(name));
        l->setFixedHeight(height);
        velmarond::SetBackgroundColor(l, clBlack);
        searchLayout->addWidget(l);
    };
    line("Panel4", 2);
    pnlFilter = new QLabel(search);
    pnlFilter->setObjectName(QStringLiteral("pnlFilter"));
    pnlFilter->setFixedHeight(18);
    QFont bold(QStringLiteral("Tahoma"), 10, QFont::Bold);
    pnlFilter->setFont(bold);
    searchLayout->addWidget(pnlFilter);
    auto* comboRow = new QHBoxLayout;
    comboRow->setContentsMargins(0, 0, 0, 0);
    comboRow->setSpacing(0);
    // Leaves room for the ID column, so that each combo starts above its own column.
    comboRow->addSpacing(kColumns[0].width);
    for (int filter = 0; filter < ChartSelection::FilterCount; ++filter) {
        // Refers to the object m_selection owns, not to a local one, so the lambda kept by the
        // combo stays valid after the loop. Putting another object into m_selection would break
        // it.
        const ChartSelection& selection = *m_selection;
        auto* combo = new velmarond::CodeCombo(
            [&selection, filter](const QString& item) { return selection.ItemText(ChartSelection::Filter(filter), item); },
            false, search);
        combo->setFixedWidth(kColumns[filter + 1].width);
        combo->setFixedHeight(20);
        // activated comes from the user only. FillCombos sets the index in code and therefore does
        // not start another refresh from here.
        connect(combo, &QComboBox::activated, this, [this, filter](int index) {
            m_selection->SelectFilter(ChartSelection::Filter(filter), index);
            RefreshLoadList();
        });
        filters[filter] = combo;
        comboRow->addWidget(combo);
    }
    comboRow->addStretch();
    searchLayout->addLayout(comboRow);
    line("Panel5", 1);
    layout->addWidget(search);

    lvLoad = new QTreeWidget(this);
    lvLoad->setObjectName(QStringLiteral("lvLoad"));
    lvLoad->setRootIsDecorated(false);
    lvLoad->setColumnCount(int(std::size(kColumns)));
    lvLoad->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvLoad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvLoad->header()->setSectionsClickable(true);
    lvLoad->header()->setStretchLastSection(false);
    // Must precede the widths below: Qt raises a smaller width to the minimum section size, which
    // would widen the 1 pixel ID column.
    lvLoad->header()->setMinimumSectionSize(1);
    for (int column = 0; column < int(std::size(kColumns)); ++column)
        lvLoad->setColumnWidth(column, kColumns[column].width);
    connect(lvLoad->header(), &QHeaderView::sectionClicked, this, &TFormSelectLoadTable::lvLoadColumnClick);
    connect(lvLoad, &QTreeWidget::itemDoubleClicked, this, &TFormSelectLoadTable::tbSelectClick);
    connect(lvLoad, &QTreeWidget::currentItemChanged, this, [this]() {
        // Items are added in the order of Rows(), so the item's index is the row number; no
        // current item is reported as -1.
        if (!m_filling)
            m_selection->SetCurrentRow(lvLoad->currentItem() ? lvLoad->indexOfTopLevelItem(lvLoad->currentItem()) : -1);
    });
    layout->addWidget(lvLoad, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    layout->addWidget(StatusBar);

    connect(tbSelect, &QToolButton::clicked, this, &TFormSelectLoadTable::tbSelectClick);
    connect(tbCancel, &QToolButton::clicked, this, &TFormSelectLoadTable::tbCancelClick);
    connect(tbHelp, &QToolButton::clicked, this, &TFormSelectLoadTable::tbHelpClick);

    // Fills the combos but not the list, which stays empty until SetCraneId or RefreshLoadList
    // calls ShowRows.
    ResetFilters();
    ApplyColors();
    if (cSupporter* supporter = App().Supporter; supporter && supporter->GetVisible())
        supporter->Dock(this);
}

// This body runs before the QWidget base deletes its children, so the pane is released while the
// window still exists.
TFormSelectLoadTable::~TFormSelectLoadTable()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->Float();
}

// SetPreselectedId redraws nothing itself, so call it before this method if the list filled here
// is to reflect it.
void TFormSelectLoadTable::SetCraneId(int craneId)
{
    m_selection->SetCraneId(craneId);
    FillCombos();
    ShowRows();
}

// The combos are filled again as well, since their items and chosen indexes are read from the
// refreshed selection.
void TFormSelectLoadTable::RefreshLoadList()
{
    m_selection->RefreshLoadList();
    FillCombos();
    ShowRows();
}

void TFormSelectLoadTable::ResetFilters()
{
    m_selection->ResetFilters();
    FillCombos();
}

// The combos only gain items, so existing ones are kept and new ones appended.
void TFormSelectLoadTable::FillCombos()
{
    for (int filter = 0; filter < ChartSelection::FilterCount; ++filter) {
        QComboBox* combo = filters[filter];
        const QStringList& items = m_selection->Items(ChartSelection::Filter(filter));
        // A shorter list cannot be an extension of the shown one, so the combo starts over: with 5
        // shown and 3 wanted, it is cleared and gets 3. With 5 shown and 7 wanted, only items 5
        // and 6 are appended, which relies on the earlier ones keeping their places.
        if (items.size() < combo->count())
            combo->clear();
        for (int i = combo->count(); i < items.size(); ++i)
            combo->addItem(items[i]);
        combo->setCurrentIndex(m_selection->SelectedIndex(ChartSelection::Filter(filter)));
    }
}

void TFormSelectLoadTable::ShowRows()
{
    // clear() and setCurrentItem() change the current item. Without the flag the handler would
    // report -1 to m_selection before CurrentRow() is read below, and the current row would be
    // lost.
    m_filling = true;
    lvLoad->setUpdatesEnabled(false);
    lvLoad->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(m_selection->Rows().size()));
    for (const QStringList& row : m_selection->Rows())
        items << new QTreeWidgetItem(row);
    lvLoad->addTopLevelItems(items);
    const int current = m_selection->CurrentRow();
    if (current >= 0)
        lvLoad->setCurrentItem(lvLoad->topLevelItem(current));
    StatusBar->showMessage(m_selection->CountText());
    lvLoad->setUpdatesEnabled(true);
    m_filling = false;
}

void TFormSelectLoadTable::ApplyColors()
{
    const cSkin& skin = *App().Skin;
    velmarond::SetBackgroundColor(this, cColor::ResolveColor(skin.background));
    velmarond::SetBackgroundColor(ToolBarMain, cColor::ResolveColor(skin.background));
    velmarond::SetTextColor(ToolBarMain, cColor::ResolveColor(skin.font));
}

void TFormSelectLoadTable::Translate()
{
    const cLanguage& language = *App().Language;
    velmarond::Translate(language, this, QStringLiteral("planner.loadchart"));
    // Set on the action, because the button takes its text from there.
    tbSelect->defaultAction()->setText(language.GetText(QStringLiteral("word.select")));
    tbCancel->defaultAction()->setText(language.GetText(QStringLiteral("word.cancel")));
    velmarond::Translate(language, tbHelp->defaultAction(), QStringLiteral("word.help"));
    velmarond::SetPlainText(pnlFilter, QStringLiteral(" ") + language.GetText(QStringLiteral("word.filter")));
    QStringList captions{QStringLiteral("ID")};
    // Starts at 1 because column 0 has no key and already has its caption "ID".
    for (int column = 1; column < int(std::size(kColumns)); ++column)
        captions << language.GetText(QLatin1String(kColumns[column].key));
    lvLoad->setHeaderLabels(captions);
}

void TFormSelectLoadTable::showEvent(QShowEvent* event)
{
    // Translating on each show picks up a language switched since the last one.
    Translate();
    QDialog::showEvent(event);
    if (cSupporter* supporter = App().Supporter)
        supporter->ShowByComponent(this);
}

void TFormSelectLoadTable::tbSelectClick()
{
    // A double click arrives here too, after the click has made its row current. Without a current
    // row the dialog stays open and m_selectedId is unchanged.
    if (m_selection->CurrentRow() < 0) {
        velmarond::Beep();
        return;
    }
    m_selectedId = m_selection->CurrentChartId();
    accept();
}

// m_selectedId is left alone, so GetSelectedId() still gives the previous pick, or -1 if there was
// none.
void TFormSelectLoadTable::tbCancelClick()
{
    reject();
}

void TFormSelectLoadTable::tbHelpClick()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->ToggleDocked(this);
}

// Sorting is done in m_selection and the list rebuilt from it, which keeps list positions equal to
// row numbers.
void TFormSelectLoadTable::lvLoadColumnClick(int column)
{
    m_selection->SortByColumn(column);
    ShowRows();
}
