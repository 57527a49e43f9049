/*
 * Shows a set of cranes side by side: a table of their data and largest loads by radius, and a
 * line chart of the same results. The cranes live in m_cache; a pick is checked there for
 * duplicates, added, and followed by FillResults, which recomputes m_results and redraws both
 * views from it. Removing cranes, changing the boom type choice and switching the language end in
 * that same refill, so table and chart stay in step. The constructor opens the cache and builds
 * all widgets before Translate, because Translate already does the first fill.
 */
#include "ui/compare/frmCompare.h"

#include "app/CompareCommands.h"
#include "app/cApp.h"
#include "app/cSkin.h"
#include "app/widgets/Messages.h"
#include "core/NumberText.h"
#include "crane/boom/ConfigurationCodes.h"
#include "db/cSqliteDB.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/WaitCursor.h"
#include "platform/widgets/CommonDialogs.h"
#include "platform/widgets/ListViewPrinting.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"
#include "ui/SidePageForms.h"
#include "db/widgets/frmObjectSelect.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace {

// Applied to the caption column and the crane columns alike, each time FillList rebuilds the
// table.
constexpr int kColumnWidth = 150;
// Must match the entries of kRecordRowsOf. A sixth entry would not compile, while a missing one
// would leave a row of null pointers that FillList then uses.
constexpr int kRecordRows = 5;
constexpr int kPanelWidth = 211;
constexpr int kChartHeight = 229;

// The application object has to exist before a form is made: the constructor already takes the
// cache folder, the language, the skin and the database from it.
cApp& App() { return *cApp::GetInstance(); }
const cLanguage& Language() { return *App().Language; }
QString Text(const char* key) { return Language().GetText(QLatin1String(key)); }

// One chooser for the whole process, shared by all forms of this class. It starts empty, and
// ChooseCrane takes empty to mean the program's own selection dialog.
TFormCompare::CraneChooser& Chooser()
{
    static TFormCompare::CraneChooser chooser;
    return chooser;
}

QToolBar* MakeToolBar(QWidget* owner, const char* name)
{
    auto* bar = new QToolBar(owner);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(16, 16));
    return bar;
}

// No "Tag" property is set here. ChartMaximized and ListMaximized read the missing property as 0,
// so both panels start as not maximised.
QToolButton* MakeMinMaxButton(QToolBar* bar, const char* name, int image)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(velmarond::MainIcon(image));
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

// The record rows of the list: key of the caption and the record's text.
struct RecordRow
{
    const char* key;
    QString TFormCompare::TKranData::*field;
};

// Pointers to members let FillList fill all record rows with one loop. A new record row needs an
// entry here, a larger kRecordRows and a field in TKranData.
constexpr RecordRow kRecordRowsOf[kRecordRows] = {
    {"word.title", &TFormCompare::TKranData::Title},
    {"word.manufacturer", &TFormCompare::TKranData::Manufacturer},
    {"word.liftingcapacity", &TFormCompare::TKranData::LiftingCapacity},
    {"word.maxboomlength", &TFormCompare::TKranData::MaxBoomLength},
    {"word.sourcereference", &TFormCompare::TKranData::SourceReference},
};

// Two radii closer than the "0.0" format shows stay apart in the captions.
QString RadiusText(double radius) { return FormatFloat(QStringLiteral("0.0##"), radius); }

// A radius's largest load, in tonnes (or pounds) to three decimals: 145.000.
QString WeightText(double weight) { return FormatFloat(QStringLiteral("0.000"), weight); }

// Equal limits are spread first, since an axis needs some length: a single point at radius 12
// gives 11 to 13 before the rounding to nice numbers.
void SetAxisRange(QValueAxis* axis, double low, double high)
{
    if (low == high) {
        low -= 1.0;
        high += 1.0;
    }
    // The tick count from the last nice range must not steer this one.
    axis->setTickCount(5);
    // The range has to be set before applyNiceNumbers, which works on the current range and may
    // widen it and change the tick count.
    axis->setRange(low, high);
    axis->applyNiceNumbers();
}

} // namespace

// The order matters. The actions come first because the menu and tool bars are filled with them,
// and the chart and the boom type list must exist before Translate writes their texts.
TFormCompare::TFormCompare(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("FormCompare"));
    OpenCache();
    BuildActions();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildMenu();
    MainMenu1->hide();  // its menu joins the main window's menu bar
    layout->addWidget(BuildTopBar());

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(BuildBoomTypePanel());
    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // Neither half can be dragged shut; the list keeps at least its minimum height of 40, the same
    // floor SetChartMaximized uses when it restores the sizes.
    Splitter1->setChildrenCollapsible(false);
    lv = new QTreeWidget(Splitter1);
    lv->setObjectName(QStringLiteral("lv"));
    lv->setMinimumHeight(40);
    lv->setRootIsDecorated(false);
    // The two groups are always shown open, so there is neither an expander nor an indentation to
    // spend width on.
    lv->setItemsExpandable(false);
    lv->setIndentation(0);
    lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv->header()->setStretchLastSection(false);
    Splitter1->addWidget(lv);
    Splitter1->addWidget(BuildChartPanel());
    // When the window grows or shrinks, the list takes the difference and the chart keeps its
    // height.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({400, kChartHeight});
    body->addWidget(Splitter1, 1);
    layout->addLayout(body, 1);
    BuildWaitPanel();
    // The entries are made with codes and no names; Translate then names them and runs the first
    // FillResults. ApplyColors needs the wait panel, so that has to be built by now too.
    FillBoomTypes();
    Translate();
    ApplyColors();
}

TFormCompare::~TFormCompare() = default;

// A failure is reported, but construction goes on and the page still opens. The kind of failure
// picks the message: creating, opening, or a file that was refused.
void TFormCompare::OpenCache()
{
    const CompareCache::OpenResult opened = m_cache.Open(App().CacheFolder);
    if (opened == CompareCache::OpenResult::CreateFailed)
        MsgErrorFmt(Text("msg.database.createfail"), m_cache.FileName());
    else if (opened == CompareCache::OpenResult::OpenFailed)
        MsgError(QStringLiteral("Can't open database file ") + m_cache.FileName());
    else if (opened == CompareCache::OpenResult::Refused)
        MsgErrorFmt(Text("msg.file.notplain"), QDir::toNativeSeparators(m_cache.RefusedName()));
}

void TFormCompare::BuildActions()
{
    using namespace velmarond;
    actClose = velmarond::MakePageAction(this, "actClose", "word.close", ImgClose);
    actAdd = velmarond::MakePageAction(this, "actAdd", "compare.add", ImgAdd);
    actRemove = velmarond::MakePageAction(this, "actRemove", "compare.removeall", ImgDelete);
    actPrintList = velmarond::MakePageAction(this, "actPrintList", "compare.print.list", ImgPrint);
    actPrintChart = velmarond::MakePageAction(this, "actPrintChart", "compare.print.chart", ImgPrint);
    actHelp = velmarond::MakePageAction(this, "actHelp", "word.help", ImgHelp);
    actChartCopyToClipboard = velmarond::MakePageAction(this, "actChartCopyToClipboard", "compare.copychartclipboard", ImgCopy);
    connect(actClose, &QAction::triggered, this, &TFormCompare::actCloseExecute);
    connect(actAdd, &QAction::triggered, this, &TFormCompare::actAddExecute);
    connect(actRemove, &QAction::triggered, this, &TFormCompare::actRemoveExecute);
    connect(actPrintList, &QAction::triggered, this, &TFormCompare::actPrintListExecute);
    connect(actPrintChart, &QAction::triggered, this, &TFormCompare::actPrintChartExecute);
    connect(actHelp, &QAction::triggered, this, &TFormCompare::actHelpExecute);
    connect(actChartCopyToClipboard, &QAction::triggered, this, &TFormCompare::actChartCopyToClipboardExecute);
}

void TFormCompare::BuildMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    mnuCompare = MainMenu1->addMenu(QString());
    mnuCompare->setObjectName(QStringLiteral("mnuCompare"));
    mnuCompare->addAction(actAdd);
    mnuCompare->addAction(actRemove);
    mnuCompare->addSeparator();
    mnuCompare->addAction(actHelp);
    mnuCompare->addSeparator();
    mnuCompare->addAction(actClose);
    // Opening the menu brings up its help page, before any command in it is chosen.
    connect(mnuCompare, &QMenu::aboutToShow, this, []() { velmarond::ShowHelpPage(QStringLiteral("mainmenu.compare")); });
}

QWidget* TFormCompare::BuildTopBar()
{
    pnlToolbarTop = new QWidget(this);
    pnlToolbarTop->setObjectName(QStringLiteral("pnlToolbarTop"));
    auto* row = new QHBoxLayout(pnlToolbarTop);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    ToolBarMain = MakeToolBar(pnlToolbarTop, "ToolBarMain");
    // The same action objects also sit in the menu and, for close and add, behind the chart's
    // extra buttons, so the execute methods are connected once for all of these places.
    for (QAction* action : {actClose, actAdd, actRemove, actPrintList})
        ToolBarMain->addAction(action);
    ToolBarMain->addSeparator();
    ToolBarMain->addAction(actHelp);
    row->addWidget(ToolBarMain, 1);
    ToolBar4 = MakeToolBar(pnlToolbarTop, "ToolBar4");
    tbListMinMax = MakeMinMaxButton(ToolBar4, "tbListMinMax", velmarond::ImgArrowDown);
    connect(tbListMinMax, &QToolButton::clicked, this, &TFormCompare::tbListMinMaxClick);
    row->addWidget(ToolBar4);
    return pnlToolbarTop;
}

QWidget* TFormCompare::BuildBoomTypePanel()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(kPanelWidth);
    auto* column = new QVBoxLayout(Panel1);
    column->setContentsMargins(4, 4, 4, 4);
    lblTitle = new QLabel(Panel1);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    velmarond::SetLanguageKey(lblTitle, QStringLiteral("compare.boomtype"));
    rbBoomTypeAll = new QRadioButton(Panel1);
    rbBoomTypeAll->setObjectName(QStringLiteral("rbBoomTypeAll"));
    rbBoomTypeAll->setChecked(true);
    velmarond::SetLanguageKey(rbBoomTypeAll, QStringLiteral("word.all"));
    rbBoomTypeSelected = new QRadioButton(Panel1);
    rbBoomTypeSelected->setObjectName(QStringLiteral("rbBoomTypeSelected"));
    velmarond::SetLanguageKey(rbBoomTypeSelected, QStringLiteral("word.selected"));
    chklBoomTypes = new QListWidget(Panel1);
    chklBoomTypes->setObjectName(QStringLiteral("chklBoomTypes"));
    for (QWidget* widget : std::initializer_list<QWidget*>{lblTitle, rbBoomTypeAll, rbBoomTypeSelected})
        column->addWidget(widget);
    column->addWidget(chklBoomTypes, 1);
    // Both radio buttons share one slot, since Filter reads their state itself. The clicked signal
    // is used because it comes from the user alone: setChecked in chklBoomTypesClick does not
    // raise it, so no second refill follows.
    connect(rbBoomTypeAll, &QRadioButton::clicked, this, &TFormCompare::rbBoomTypeAllClick);
    connect(rbBoomTypeSelected, &QRadioButton::clicked, this, &TFormCompare::rbBoomTypeAllClick);
    // The list reports itemChanged for a new text or data as well as for a tick. m_filling holds
    // those back; without it, filling or translating the list would switch the choice to
    // "selected" and recompute the results repeatedly.
    connect(chklBoomTypes, &QListWidget::itemChanged, this, [this]() {
        if (!m_filling)
            chklBoomTypesClick();
    });
    return Panel1;
}

QWidget* TFormCompare::BuildChartPanel()
{
    pnlChart = new QWidget(this);
    pnlChart->setObjectName(QStringLiteral("pnlChart"));
    auto* column = new QVBoxLayout(pnlChart);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    pnlToolChart = new QWidget(pnlChart);
    pnlToolChart->setObjectName(QStringLiteral("pnlToolChart"));
    auto* row = new QHBoxLayout(pnlToolChart);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    ToolBar1 = MakeToolBar(pnlToolChart, "ToolBar1");
    // addWidget returns the action that stands for the button in the tool bar, and that action is
    // what is kept. A widget in a tool bar is shown and hidden through its action, so
    // SetChartMaximized works on these and not on the buttons.
    tbClose2 = ToolBar1->addWidget(new QToolButton(ToolBar1));
    static_cast<QToolButton*>(ToolBar1->widgetForAction(tbClose2))->setDefaultAction(actClose);
    tbAdd2 = ToolBar1->addWidget(new QToolButton(ToolBar1));
    static_cast<QToolButton*>(ToolBar1->widgetForAction(tbAdd2))->setDefaultAction(actAdd);
    ToolBar1->addAction(actPrintChart);
    ToolBar1->addAction(actChartCopyToClipboard);
    tbHelp2 = ToolBar1->addWidget(new QToolButton(ToolBar1));
    static_cast<QToolButton*>(ToolBar1->widgetForAction(tbHelp2))->setDefaultAction(actHelp);
    // These three replace the upper tool bar's buttons while the chart is maximised, and stay
    // hidden until then. Their style is set one by one because a tool button put in with addWidget
    // does not follow the tool bar's style.
    for (QAction* hidden : {tbClose2, tbAdd2, tbHelp2}) {
        static_cast<QToolButton*>(ToolBar1->widgetForAction(hidden))->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        hidden->setVisible(false);
    }
    row->addWidget(ToolBar1, 1);
    ToolBar3 = MakeToolBar(pnlToolChart, "ToolBar3");
    tbChartMinMax = MakeMinMaxButton(ToolBar3, "tbChartMinMax", velmarond::ImgArrowUp);
    connect(tbChartMinMax, &QToolButton::clicked, this, &TFormCompare::tbChartMinMaxClick);
    row->addWidget(ToolBar3);
    column->addWidget(pnlToolChart);

    auto* chart = new QChart;
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 10, 2, 2));
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setBackgroundVisible(false);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    // The two axes are made once and survive each refill. Translate and FillChart fetch them as
    // the first horizontal and first vertical axis, and FillChart casts them to QValueAxis, so
    // their type and number must not change without changing those methods.
    auto* radius = new QValueAxis(chart);
    auto* load = new QValueAxis(chart);
    radius->setLabelFormat(QStringLiteral("%g"));
    load->setLabelFormat(QStringLiteral("%g"));
    QPen dots = load->gridLinePen();
    dots.setStyle(Qt::DotLine);
    load->setGridLinePen(dots);
    chart->addAxis(radius, Qt::AlignBottom);
    chart->addAxis(load, Qt::AlignLeft);
    // The view takes ownership of the chart, and the chart owns its axes, so none of them is
    // deleted by hand.
    Chart = new QChartView(chart, pnlChart);
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->setRenderHint(QPainter::Antialiasing);
    Chart->setRubberBand(QChartView::RectangleRubberBand);
    column->addWidget(Chart, 1);
    return pnlChart;
}

// The panel is in no layout: it floats over the page as a direct child of the form. resizeEvent
// centres it and actAddExecute raises and shows it.
void TFormCompare::BuildWaitPanel()
{
    pnlWait = new QFrame(this);
    pnlWait->setObjectName(QStringLiteral("pnlWait"));
    pnlWait->setFixedSize(248, 141);
    pnlWait->setFrameShape(QFrame::Box);
    velmarond::SetBackgroundColor(pnlWait, clSilver);
    auto* column = new QVBoxLayout(pnlWait);
    column->setContentsMargins(1, 1, 1, 1);
    auto* strip = new QWidget(pnlWait);
    velmarond::SetBackgroundColor(strip, clGray);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 2, 4, 2);
    pnlPleaseWait = new QLabel(strip);
    pnlPleaseWait->setObjectName(QStringLiteral("pnlPleaseWait"));
    pnlPleaseWait->setAlignment(Qt::AlignCenter);
    velmarond::SetLanguageKey(pnlPleaseWait, QStringLiteral("word.pleasewait"));
    QFont bold = pnlPleaseWait->font();
    bold.setBold(true);
    pnlPleaseWait->setFont(bold);
    // Gives picture, caption, picture: the caption goes in after the first picture and takes all
    // the spare width, which pushes the pictures to the two ends.
    for (int side = 0; side < 2; ++side) {
        auto* picture = new QLabel(strip);
        picture->setPixmap(velmarond::MainIcon(velmarond::ImgCompare).pixmap(16, 16));
        row->addWidget(picture);
        if (side == 0)
            row->addWidget(pnlPleaseWait, 1);
    }
    column->addWidget(strip);
    lblAnalyzing = new QLabel(pnlWait);
    lblAnalyzing->setObjectName(QStringLiteral("lblAnalyzing"));
    lblAnalyzing->setAlignment(Qt::AlignCenter);
    lblAnalyzing->setFont(bold);
    lblAnalyzing->setWordWrap(true);
    velmarond::SetLanguageKey(lblAnalyzing, QStringLiteral("compare.analyzing"));
    column->addWidget(lblAnalyzing, 1);
    pnlWait->hide();
}

// The boom types by code; the list shows their names.
void TFormCompare::FillBoomTypes()
{
    QStringList codes;
    FillBoomTypeList(codes);
    // Setting the data, flags and check state below raises itemChanged, which must not count as a
    // click by the user.
    m_filling = true;
    chklBoomTypes->clear();
    for (const QString& code : codes) {
        auto* item = new QListWidgetItem(chklBoomTypes);
        // The code stays with the entry as text. Translate turns it into a name and Filter into a
        // number, so the visible text can change with the language without touching the choice.
        item->setData(Qt::UserRole, code);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_filling = false;
}

// Runs once from the constructor and again on each language change. It keeps the ticks, since only
// the texts of the boom types are replaced.
void TFormCompare::Translate()
{
    const cLanguage& language = Language();
    velmarond::TranslatePage(this, "compare", mnuCompare);
    m_filling = true;
    for (int i = 0; i < chklBoomTypes->count(); ++i) {
        QListWidgetItem* item = chklBoomTypes->item(i);
        // A code that is not a number is looked up as -1.
        item->setText(BoomTypeGetTextFromValue(velmarond::StrToIntDef(item->data(Qt::UserRole).toString(), -1), language));
    }
    m_filling = false;
    const QList<QAbstractAxis*> radius = Chart->chart()->axes(Qt::Horizontal);
    const QList<QAbstractAxis*> load = Chart->chart()->axes(Qt::Vertical);
    radius.front()->setTitleText(Text("word.radius") + QStringLiteral(" (") + App().GetLengthUnitText() + QLatin1Char(')'));
    load.front()->setTitleText(Text("word.load") + QStringLiteral(" (") + App().GetWeightUnitText() + QLatin1Char(')'));
    // The table's group and record captions are written during the fill, so a new language shows
    // there only after a refill.
    FillResults();
}

void TFormCompare::ApplyColors()
{
    const cSkin& skin = *App().Skin;
    velmarond::SetBackgroundColor(this, skin.background);
    for (QWidget* bar : std::initializer_list<QWidget*>{ToolBarMain, ToolBar1, ToolBar3, ToolBar4, lblTitle}) {
        velmarond::SetBackgroundColor(bar, skin.background);
        velmarond::SetTextColor(bar, skin.font);
    }
    velmarond::SetBackgroundColor(pnlPleaseWait, skin.background);
    velmarond::SetTextColor(pnlPleaseWait, skin.font);
}

void TFormCompare::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void TFormCompare::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The panel has a fixed size, so only its place changes: on a page of 1000 by 600 the 248 by
    // 141 panel goes to 376, 229.
    pnlWait->move((width() - pnlWait->width()) / 2, (height() - pnlWait->height()) / 2);
}

// Ticked codes are collected even while "all" is chosen; the flag goes with them. With "selected"
// chosen and codes 3 and 7 ticked, the result is AllBoomTypes false and BoomTypes 3, 7. Without a
// tick the list is empty.
CompareFilter TFormCompare::Filter() const
{
    CompareFilter filter;
    filter.AllBoomTypes = rbBoomTypeAll->isChecked();
    for (int i = 0; i < chklBoomTypes->count(); ++i) {
        const QListWidgetItem* item = chklBoomTypes->item(i);
        if (item->checkState() == Qt::Checked)
            filter.BoomTypes.push_back(velmarond::StrToIntDef(item->data(Qt::UserRole).toString(), -1));
    }
    return filter;
}

// The one way results get onto the page. m_results is replaced as a whole before the two views are
// rebuilt, as both read it and neither computes anything itself. The wait cursor covers all three
// steps.
void TFormCompare::FillResults()
{
    const velmarond::ScopedWaitCursor wait;
    m_results = m_cache.FillResults(*App().Database, App().GetDatabaseUnit(), Filter());
    FillList();
    FillChart();
}

QTreeWidgetItem* TFormCompare::AddGroup(int group, const QString& caption)
{
    // Made directly in the tree, because spanning the first column and expanding have an effect
    // only on an item that already belongs to one.
    auto* header = new QTreeWidgetItem(lv, {caption});
    header->setData(0, Qt::UserRole, group);
    // Enabled but not selectable, so a group heading cannot be picked like a data row.
    header->setFlags(Qt::ItemIsEnabled);
    header->setFirstColumnSpanned(true);
    QFont bold = lv->font();
    bold.setBold(true);
    header->setFont(0, bold);
    header->setForeground(0, QColor(0x1F, 0x4E, 0x96));
    header->setExpanded(true);
    return header;
}

// Rebuilds the table from nothing. Column 0 holds the captions and column c + 1 belongs to crane
// c. The titles and records come from the cache's crane list and the loads from m_results.Columns,
// so both must list the cranes in the same order.
void TFormCompare::FillList()
{
    // Repainting is held off until the table is complete; it must be switched on again at the end,
    // or the list would stay frozen.
    lv->setUpdatesEnabled(false);
    lv->clear();
    const std::vector<TKranData>& cranes = m_cache.KranList();
    lv->setColumnCount(1 + int(cranes.size()));
    QStringList captions{QString()};
    for (const TKranData& crane : cranes)
        captions << crane.Title;
    lv->setHeaderLabels(captions);
    for (int c = 0; c < lv->columnCount(); ++c)
        lv->setColumnWidth(c, kColumnWidth);

    // The record group is there even without cranes, with captions and no values. The radius group
    // below appears only once there is a crane.
    QTreeWidgetItem* records = AddGroup(0, Text("word.crane"));
    for (const RecordRow& row : kRecordRowsOf) {
        auto* item = new QTreeWidgetItem(records, {Language().GetText(QLatin1String(row.key))});
        for (int c = 0; c < int(cranes.size()); ++c)
            item->setText(c + 1, cranes[std::size_t(c)].*row.field);
    }
    if (!cranes.empty()) {
        QTreeWidgetItem* radii = AddGroup(1, Text("word.boomradius"));
        for (std::size_t r = 0; r < m_results.Radii.size(); ++r) {
            auto* item = new QTreeWidgetItem(radii, {RadiusText(m_results.Radii[r])});
            // Weights is indexed by the row number of the radius, so each column needs an entry
            // per radius. A crane without a load at that radius has an empty optional there, and
            // its cell stays blank instead of showing 0.000.
            for (std::size_t c = 0; c < m_results.Columns.size(); ++c) {
                if (const std::optional<double>& weight = m_results.Columns[c].Weights[r])
                    item->setText(int(c) + 1, WeightText(*weight));
                item->setTextAlignment(int(c) + 1, Qt::AlignRight | Qt::AlignVCenter);
            }
        }
    }
    lv->expandAll();
    lv->setUpdatesEnabled(true);
}

// Draws one line per result column. Removing the old series also deletes them, while the axes stay
// and get a new range.
void TFormCompare::FillChart()
{
    QChart* chart = Chart->chart();
    chart->removeAllSeries();
    auto* radius = static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).front());
    auto* load = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    // False until the first point, which then sets all four limits. Starting from the zeros
    // instead would pull each minimum down to 0: points 3 / 50 and 10 / 12.5 give radius 3 to 10
    // and load 12.5 to 50.
    bool any = false;
    for (const CompareColumn& column : m_results.Columns) {
        auto* series = new QLineSeries(chart);
        series->setName(column.Title);
        QPen pen(velmarond::ToQColor(column.Color));
        pen.setWidth(2);
        series->setPen(pen);
        // Each point is a load a chart gives; the line only joins them.
        series->setPointsVisible(true);
        for (const ComparePoint& point : column.Points) {
            series->append(point.Radius, point.Weight);
            minX = any ? std::min(minX, point.Radius) : point.Radius;
            maxX = any ? std::max(maxX, point.Radius) : point.Radius;
            minY = any ? std::min(minY, point.Weight) : point.Weight;
            maxY = any ? std::max(maxY, point.Weight) : point.Weight;
            any = true;
        }
        // A series can be attached to an axis only after it has been added to the chart. A column
        // without points is added as well and so keeps its legend entry.
        chart->addSeries(series);
        series->attachAxis(radius);
        series->attachAxis(load);
    }
    // Without a line the axes still read as radius and load: from 0 on.
    SetAxisRange(radius, minX, any ? maxX : 10.0);
    SetAxisRange(load, minY, any ? maxY : 10.0);
    chart->zoomReset();
}

// Handles a command from a link. One that is not meant for this page is ignored, a faulty one is
// reported, and one without an action name does nothing more.
void TFormCompare::ExecuteAction(const QString& command)
{
    const velmarond::PageCommand found = velmarond::CompareCommandOf(command);
    if (!found.forPage)
        return;
    if (!found.error.isEmpty()) {
        MsgError(found.error);
        return;
    }
    if (found.action.isEmpty())
        return;
    // Looked up by object name among the form's direct children, so renaming an action or giving
    // it another parent breaks its links. Triggering it takes the same path as a click, and a
    // disabled action does nothing.
    if (QAction* action = findChild<QAction*>(found.action, Qt::FindDirectChildrenOnly))
        action->trigger();
}

// Returns the id of the chosen crane; actAddExecute takes -1 as no choice and stops.
int TFormCompare::ChooseCrane()
{
    if (Chooser())
        return Chooser()(this);
    return TFormObjectSelect::Instance(this).Execute();
}

// Hands back the chooser that was set before, so a caller can restore it later. An empty one
// brings the selection dialog back.
TFormCompare::CraneChooser TFormCompare::SetCraneChooser(CraneChooser chooser)
{
    CraneChooser previous = std::move(Chooser());
    Chooser() = std::move(chooser);
    return previous;
}

void TFormCompare::actCloseExecute()
{
    velmarond::ClosePage(this);
}

void TFormCompare::actAddExecute()
{
    const int craneId = ChooseCrane();
    if (craneId == -1)
        return;
    cSqliteDB& craneDb = *App().Database;
    const std::optional<TKranData> crane = CompareCache::ReadCrane(craneDb, craneId);
    // The duplicate check comes before the wait panel and before anything is written, so a crane
    // already in the list costs just a message.
    if (crane && m_cache.InList(*crane)) {
        MsgError(Text("compare.msg.craneisinlist"));
        return;
    }
    {
        const velmarond::ScopedWaitCursor wait;
        pnlWait->raise();
        pnlWait->show();
        // Lets the panel paint before the long work blocks the event loop. User input is left out,
        // otherwise a second click on Add could start this method again while it is still running.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // If the crane could not be read, nothing is added, yet the results are still refilled.
        if (crane)
            m_cache.Add(craneDb, *crane, App().GetDatabaseUnit());
        FillResults();
    }
    pnlWait->hide();
}

// Clears the whole list without asking. The refill then leaves the table with its record captions
// and the chart with empty axes starting at 0.
void TFormCompare::actRemoveExecute()
{
    m_cache.RemoveAll();
    FillResults();
}

QString TFormCompare::PrintTitle() const
{
    return cApp::Title() + QStringLiteral(" - ") + Text("compare");
}

void TFormCompare::actPrintListExecute()
{
    QPrinter printer(QPrinter::HighResolution);
    if (velmarond::SelectPrinter(this, printer))
        PrintListView(*lv, printer, PrintTitle());
}

// The chart is enlarged for the printout and put back afterwards, also when the printer dialog is
// cancelled. The flag remembers whether this call did the enlarging, so a chart the user had
// maximised stays that way.
void TFormCompare::actPrintChartExecute()
{
    const bool maximize = !ChartMaximized();
    if (maximize) {
        SetChartMaximized(true);
        // The picture is taken of the chart at its maximised size.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    QPrinter printer(QPrinter::HighResolution);
    if (velmarond::SelectPrinter(this, printer))
        PrintChart(printer);
    if (maximize)
        SetChartMaximized(false);
}

// Places the picture below the title, at full width less 50 on either side. On a page of 2100 by
// 1500 a picture of 800 by 300 becomes 2000 by 750. One of 800 by 600 would be 1500 high with room
// for 1150, so it becomes 1533 by 1150. An empty picture or page gives an empty rectangle.
QRect TFormCompare::ChartPrintRect(QSize picture, QSize page)
{
    constexpr int left = 50, top = 300;
    if (picture.isEmpty() || page.isEmpty())
        return {};
    int width = page.width() - 100;
    int height = qRound(picture.height() * double(width) / picture.width());
    // Too tall for the page: shrunk to the room below the title, keeping
    // the chart's proportions, with the side margin below it too.
    const int room = page.height() - top - left;
    if (height > room) {
        // A page lower than the margins leaves no room; the height is then held at 1 so that the
        // rectangle does not turn negative.
        height = std::max(room, 1);
        width = std::max(1, qRound(picture.width() * double(height) / picture.height()));
    }
    return QRect(left, top, width, height);
}

// Returns false when the painter cannot start on the printer. The chart's background is hidden for
// the printout and restored in either case.
bool TFormCompare::PrintChart(QPrinter& printer)
{
    QChart* chart = Chart->chart();
    const bool background = chart->isBackgroundVisible();
    chart->setBackgroundVisible(false);
    // Has to be set before the painter begins, so that the page measured below is the landscape
    // one.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(PrintTitle());
    QPainter painter;
    const bool started = painter.begin(&printer);
    if (started) {
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        // drawText takes the baseline, so the ascent is added to put the top of the title at 100.
        // That keeps it above the chart, which starts at 300.
        painter.drawText(QPoint(150, 100 + painter.fontMetrics().ascent()), PrintTitle());
        const QRect target = ChartPrintRect(Chart->viewport()->size(), page.size());
        Chart->render(&painter, target, Chart->viewport()->rect());
        painter.end();
    }
    chart->setBackgroundVisible(background);
    return started;
}

void TFormCompare::actChartCopyToClipboardExecute()
{
    // Copies the chart as it is on the screen, with its present size and zoom.
    QApplication::clipboard()->setImage(Chart->grab().toImage());
}

void TFormCompare::actHelpExecute()
{
    velmarond::ShowHelpPane(QStringLiteral("compare"));
}

// The state is kept in the button's "Tag" property: 1 for maximised, 0 or not set for normal.
bool TFormCompare::ChartMaximized() const { return tbChartMinMax->property("Tag").toInt() == 1; }

bool TFormCompare::ListMaximized() const { return tbListMinMax->property("Tag").toInt() == 1; }

void TFormCompare::SetChartMaximized(bool maximized)
{
    tbChartMinMax->setProperty("Tag", maximized ? 1 : 0);
    tbChartMinMax->setIcon(velmarond::MainIcon(maximized ? velmarond::ImgArrowDown : velmarond::ImgArrowUp));
    // Must be read before the list is hidden below, because the chart panel then takes over the
    // whole splitter and its old height would be lost.
    if (maximized)
        ChartPanelHeight = pnlChart->height();
    pnlToolbarTop->setVisible(!maximized);
    lv->setVisible(!maximized);
    // The upper tool bar is hidden now, so close, add and help have to be reachable from the
    // chart's own tool bar.
    for (QAction* button : {tbClose2, tbAdd2, tbHelp2})
        button->setVisible(maximized);
    // Gives the chart its earlier height and the list the rest, but at least 40: with a splitter
    // height of 700 and a stored 229, the list gets 471.
    if (!maximized && ChartPanelHeight > 0)
        Splitter1->setSizes({std::max(40, Splitter1->height() - ChartPanelHeight), ChartPanelHeight});
}

void TFormCompare::tbChartMinMaxClick()
{
    SetChartMaximized(!ChartMaximized());
}

// Maximising the list only hides the chart panel. The arrows run opposite to those of the chart
// button, because the list is the upper half and grows downwards.
void TFormCompare::tbListMinMaxClick()
{
    const bool maximize = !ListMaximized();
    tbListMinMax->setProperty("Tag", maximize ? 1 : 0);
    tbListMinMax->setIcon(velmarond::MainIcon(maximize ? velmarond::ImgArrowUp : velmarond::ImgArrowDown));
    pnlChart->setVisible(!maximize);
}

void TFormCompare::rbBoomTypeAllClick()
{
    FillResults();
}

// Any change to a tick, also removing the last one, switches the choice to "selected", since the
// ticks would otherwise not match the radio button.
void TFormCompare::chklBoomTypesClick()
{
    rbBoomTypeSelected->setChecked(true);
    FillResults();
}
