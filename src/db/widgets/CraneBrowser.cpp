/*
 * Builds the crane tree, crane list, search field and picture strip for a host form and passes
 * data between them: the node selected in the tree decides which rows are read, the search text
 * narrows them, and the selected row yields the crane id and picture folder. Tree clicks and
 * search keys reach the host only through its callbacks, and the host answers by calling the fill,
 * filter or picture methods. The first display needs Translate, then SelectOpeningNode, then
 * FillList, because neither of the first two fills the list.
 */
#include "db/widgets/CraneBrowser.h"

#include "app/cApp.h"
#include "db/CraneCatalogue.h"
#include "db/cSqliteDB.h"
#include "db/widgets/CranePictureStrip.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"
#include "platform/TColor.h"
#include "platform/widgets/MainPictures.h"

#include <QAction>
#include <QHeaderView>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace velmarond {

namespace {

constexpr TColor kSearchHoldsText = 0x60FFD9;

cApp& App() { return *cApp::GetInstance(); }

const TImageList* MainImages() { return SharedMainImageLists().Main; }

} // namespace

QAction* CraneBrowser::MakeAction(QWidget* owner, const char* name, const char* key, int image)
{
    auto* action = new QAction(image >= 0 ? MainIcon(image) : QIcon(), QString(), owner);
    action->setObjectName(QString::fromLatin1(name));
    SetLanguageKey(action, QString::fromLatin1(key));
    return action;
}

// The owner deletes the widgets as their parent. The application's language object must exist by
// now, because it is dereferenced here; the database is first needed when the tree is filled.
CraneBrowser::CraneBrowser(QWidget* owner, const CraneListHeaders& headers)
    : QObject(owner), m_headers(headers)
{
    tvOverview = new QTreeWidget(owner);
    tvOverview->setObjectName(QStringLiteral("tvOverview"));
    tvOverview->setHeaderHidden(true);
    lvCranes = new QTreeWidget(owner);
    lvCranes->setObjectName(QStringLiteral("lvCranes"));
    lblSearch = new QLabel(owner);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    bedtSearch = new QLineEdit(owner);
    bedtSearch->setObjectName(QStringLiteral("bedtSearch"));
    bedtSearch->addAction(MainIcon(ImgSearch), QLineEdit::LeadingPosition);
    actSearchClear = bedtSearch->addAction(MainIcon(ImgClear), QLineEdit::TrailingPosition);
    actSearchClear->setObjectName(QStringLiteral("actSearchClear"));
    bedtSearch->installEventFilter(this);
    ivImages = new CranePictureStrip(owner);
    ivImages->setObjectName(QStringLiteral("ivImages"));

    SetupCraneList(lvCranes, *App().Language, SharedMainImageLists().CraneTypes, SharedMainImageLists().SourceTypes);
    lvCranes->setAllColumnsShowFocus(true);
    // A click on the node already selected refills its list too; a click
    // that selects another node refills it once.
    connect(tvOverview, &QTreeWidget::itemSelectionChanged, this, [this] {
        m_nodeChanged = true;
        if (nodeClicked)
            nodeClicked();
    });
    connect(tvOverview, &QTreeWidget::itemClicked, this, [this] {
        if (!m_nodeChanged && nodeClicked)
            nodeClicked();
        m_nodeChanged = false;
    });
    connect(bedtSearch, &QLineEdit::textChanged, this, [this] { SearchChanged(); });
    connect(actSearchClear, &QAction::triggered, this, [this] {
        // Emptied before the callback runs, so that a host filtering from searchCleared sees no
        // text. ClearSearch called by the program does not reach that callback.
        ClearSearch();
        if (searchCleared)
            searchCleared();
    });
}

cSqliteDB& CraneBrowser::Db()
{
    return *App().Database;
}

void CraneBrowser::Translate()
{
    const cLanguage& language = *App().Language;
    velmarond::SetPlainText(lblSearch, language.GetText(QStringLiteral("word.search")) + QLatin1Char(':'));
    SetCraneListColumns(lvCranes, language, m_headers);
    // The capacity and boom length columns name their units; every shown
    // column is at least as wide as its header.
    QTreeWidgetItem* header = lvCranes->headerItem();
    // Appends to the text the header already has, so it must run after SetCraneListColumns: "Load"
    // with unit "t" becomes "Load (t)". A column without a title stays empty instead of showing a
    // bare unit.
    const auto withUnit = [header](int column, const QString& unit) {
        if (!header->text(column).isEmpty())
            header->setText(column, header->text(column) + QStringLiteral(" (") + unit + QLatin1Char(')'));
    };
    withUnit(ColCapacity, App().GetWeightUnitText());
    withUnit(ColBoomLength, App().GetLengthUnitText());
    for (int column = 0; column < CraneListColumnCount; ++column) {
        // Only ever widens: a width of 80 with a hint of 95 becomes 95, with a hint of 60 it stays
        // 80.
        if (!lvCranes->isColumnHidden(column) && !header->text(column).isEmpty())
            lvCranes->setColumnWidth(column,
                                     std::max(lvCranes->columnWidth(column), lvCranes->header()->sectionSizeHint(column)));
    }
    FillTree();
}

void CraneBrowser::FillTree()
{
    m_rows.Clear();
    // The callers fill the list for the node selected afterwards.
    const QSignalBlocker quiet(tvOverview);
    FillCraneTree(tvOverview, Db(), *App().Language, MainImages());
}

void CraneBrowser::FillList()
{
    FillList(SelectedNode());
}

void CraneBrowser::FillList(const CraneNodeData& node)
{
    ShowCraneRows(lvCranes, FilterCraneRows(m_rows.Reload(Db(), node), bedtSearch->text()));
}

void CraneBrowser::FilterList()
{
    ShowCraneRows(lvCranes, m_rows.Filtered(Db(), SelectedNode(), bedtSearch->text()));
}

// `kept` is read here, so it must be null or an item still in the tree. It wins over an earlier
// node with equal data; otherwise the walk stops at the first match. Without a match the current
// item becomes null, and SelectedNode then returns a default CraneNodeData.
void CraneBrowser::SelectOpeningNode(QTreeWidgetItem* kept)
{
    const CraneNodeData node = OpeningCraneNode(Db(), kept ? std::optional(NodeDataOf(kept)) : std::nullopt);
    QTreeWidgetItem* opening = kept && NodeDataOf(kept) == node ? kept : nullptr;
    for (QTreeWidgetItemIterator it(tvOverview); *it && !opening; ++it) {
        if (NodeDataOf(*it) == node)
            opening = *it;
    }
    const QSignalBlocker quiet(tvOverview);
    tvOverview->setCurrentItem(opening);
}

CraneNodeData CraneBrowser::SelectedNode() const
{
    // Qt can have a current item that is not selected, so both are tested, here and in
    // SelectedRow.
    const QTreeWidgetItem* node = tvOverview->currentItem();
    return node && node->isSelected() ? NodeDataOf(node) : CraneNodeData{};
}

QTreeWidgetItem* CraneBrowser::SelectedRow() const
{
    QTreeWidgetItem* row = lvCranes->currentItem();
    return row && row->isSelected() ? row : nullptr;
}

// Reads the cell's displayed text: " 17 " gives 17, while an empty cell, "17a" or a number beyond
// int gives -1. A cell holding "-1" cannot be told from a failure.
int CraneBrowser::SelectedInteger(int column) const
{
    const QTreeWidgetItem* row = SelectedRow();
    bool ok = false;
    const int value = row ? row->text(column).trimmed().toInt(&ok) : -1;
    return ok ? value : -1;
}

int CraneBrowser::CraneIdForCommand() const
{
    if (!SelectedRow()) {
        Beep();
        return -1;
    }
    // A row whose id cell is no number gives -1 without a beep, so callers must test the result as
    // well.
    return SelectedInteger(ColCraneId);
}

// Places the browser's only search label and field, so one form calls it once. The returned layout
// has no parent until the caller installs it.
QLayout* CraneBrowser::ToolRow(QWidget* owner, const QList<QAction*>& actions, QToolBar*& bar)
{
    auto* row = new QHBoxLayout;
    bar = new QToolBar(owner);
    bar->setObjectName(QStringLiteral("ToolBarMain"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(16, 16));
    bar->addActions(actions);
    // The stretch gives the bar the spare width, which pushes the search field to the right edge.
    row->addWidget(bar, 1);
    row->addWidget(lblSearch);
    bedtSearch->setMinimumWidth(120);
    bedtSearch->setMaximumWidth(220);
    row->addWidget(bedtSearch);
    row->addSpacing(4);
    return row;
}

QLayout* CraneBrowser::PictureRow(QWidget* owner, QAction* openFolder, QToolBar*& bar)
{
    auto* row = new QHBoxLayout;
    bar = new QToolBar(owner);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setOrientation(Qt::Vertical);
    bar->setIconSize(QSize(16, 16));
    bar->addAction(openFolder);
    row->addWidget(bar);
    row->addWidget(ivImages, 1);
    return row;
}

void CraneBrowser::ShowRowPictures()
{
    const QTreeWidgetItem* row = SelectedRow();
    // Without a selected row the strip keeps what it showed before.
    if (!row)
        return;
    ivImages->ShowFolder(
        CranePictureStripFolder(App().DatabaseFolder, row->text(ColManufacturer), row->text(ColDesignation)));
}

void CraneBrowser::ShowDataPictures()
{
    // The name is appended without a separator, so DatabaseFolder has to end in one: "db/" gives
    // "db/Data".
    ivImages->ShowFolder(App().DatabaseFolder + QStringLiteral("Data"));
}

void CraneBrowser::SearchChanged()
{
    // Starts from the application's palette each time, so that emptying the field brings the
    // normal background back.
    QPalette palette = QApplication::palette(bedtSearch);
    if (!bedtSearch->text().isEmpty())
        palette.setColor(QPalette::Base, ToQColor(kSearchHoldsText));
    bedtSearch->setPalette(palette);
}

void CraneBrowser::ClearSearch()
{
    bedtSearch->clear();
}

bool CraneBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // By the release the line edit has already taken the key, so the callback reads the new text.
    // A held key sends repeated releases; skipping those leaves one call, when the key is let go.
    // The event is passed on, never swallowed.
    if (watched == bedtSearch && event->type() == QEvent::KeyRelease && searchKeyReleased
        && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        searchKeyReleased();
    return QObject::eventFilter(watched, event);
}

} // namespace velmarond
