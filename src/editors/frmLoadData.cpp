/*
 * Runs the dialog in which a crane's load charts are edited one at a time. The constructor builds
 * pages, grids and menus, largely from tables, and registers the widgets by name or language key.
 * The state lives in ChartEditorModel: a header or page handler calls ReadForm to copy the widgets
 * into it, lets the model work and calls ShowModel to write the result back. The grids are views
 * on the model's own grid models, which m_commands changes, so they need only a repaint. Closing
 * the dialog or stepping to another chart first passes AskSaveChanges, and saving goes through
 * m_saver.
 */
#include "editors/frmLoadData.h"

#include "app/cApp.h"
#include "app/cSkin.h"
#include "app/widgets/Messages.h"
#include "core/NumberText.h"
#include "core/cColor.h"
#include "crane/boom/ConfigurationCodes.h"
#include "app/widgets/cSupporter.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "editors/widgets/AnglePairDelegate.h"
#include "editors/widgets/ChartCellDelegate.h"
#include "editors/widgets/SavePrompt.h"
#include "editors/widgets/ChartPageSketches.h"
#include "editors/widgets/CodeCombo.h"
#include "platform/Beep.h"
#include "platform/WaitCursor.h"
#include "platform/widgets/NumericKeyEventFilter.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"

#include <QEvent>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using velmarond::ChartEditorModel;
using velmarond::EditorChoice;

// The application object has to exist before this form is created, since the pointer is
// dereferenced here and the constructor already uses it.
cApp& App() { return *cApp::GetInstance(); }
QString Text(const QString& key) { return App().Language->GetText(key); }

// A paste past a limit is told; one that only lacked a line is not.
void TellRefusedPaste(const velmarond::ChartGridCommands& commands)
{
    if (!commands.RefusalKey().isEmpty())
        MsgErrorFmt(Text(commands.RefusalKey()), commands.RefusalArgument());
}

// One labelled value of a boom kind's page: label key, control name and
// whether a length unit follows; a control name starting "ListBox" is a list.
struct PageField
{
    // The label's language key; Label stores it with a colon and Translate looks it up.
    const char* key;
    // Becomes the widget's object name and its key in m_pageEdits or m_pageLists, and through
    // these in the model's pageEdits and pageLists, so renaming it here alone breaks that link.
    const char* control;
    bool lengthUnit;
};

struct PageLayout
{
    const char* title;  // title panel key
    std::initializer_list<PageField> fields;
};

// The order gives the page index in nbTypen, which ShowModel takes from the model's page. The last
// entry, index 7, has no fields because BuildPages has BuildFreeMovementPage fill it.
const PageLayout kPages[] = {
    {"word.mainboom", {}},
    {"word.boom.extension",
     {{"word.mainboomlength", "edtExtensionMainBoomLength", true},
      {"word.boom.extension", "edtExtensionMainBoomAddOnLength", true},
      {"word.angled", "edtExtensionDegree", false}}},
    {"hydraulicjibunderload",
     {{"word.mainboomlength", "edtHauptauslegerver2", true},
      {"word.boom.extension", "edtHauptauslegerverHyd2", true},
      {"loaddata.hydangle", "edtabgewinkelt2", false},
      {"word.to", "edtabgewinkeltbis2", false},
      {"word.offsetto", "ListBoxHydWinkel", false}}},
    {"word.jib",
     {{"word.mainboomlength", "edtHauptauslegerver3", true},
      {"word.boom.extension", "edtHauptauslegerverlaenger3", true},
      {"word.angled", "edtabgewinkelt3", false},
      {"word.offsetto", "ListBoxWinkelAbstand", false}}},
    {"word.luffingjib",
     {{"word.mainboomlength", "edtHauptauslegerver4", true},
      {"word.mainboomextension", "edtHauptauslegerverlanger4", true},
      {"word.mainboomangle", "edtabgewinkelt4", false},
      {"word.lufferangled", "EditStarrrAbwinkeln", false},
      {"word.offsetto", "ListBoxWippeWinkelNach", false}}},
    {"word.shortjib",
     {{"word.jiblength", "edtSpitzenlaenge", true},
      {"word.boom.extension", "edtShortJibAddOn", true},
      {"word.angled", "ListBoxMontagespitzeWinkel", false}}},
    {"word.selferectingmobilecranes",
     {{"word.boom.angle", "edtMobilbaukranwinkel", false},
      {"loaddata.minukboom", "edtMobilbaukranUKAusleger", true},
      {"loaddata.minhookdistance", "edtMobilbaukranHakenmin", true}}},
    {"word.freemovement", {}},
};

// An editable combo is set by its text, which need not be among the items; a fixed one is set by
// index, where -1 shows no selection. Clearing first drops the old selection, so the value has to
// be set after the items.
void ShowChoice(QComboBox* combo, const EditorChoice& choice)
{
    combo->clear();
    combo->addItems(choice.items);
    if (combo->isEditable())
        combo->setEditText(choice.text);
    else
        combo->setCurrentIndex(choice.selected);
}

// The view does not own its grid model; that one belongs to m_model and is shared with the
// commands and the cell delegate.
QTableView* Grid(QWidget* parent, const char* name, velmarond::ChartGridModel& model)
{
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(&model);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setDefaultSectionSize(46);
    view->verticalHeader()->setDefaultSectionSize(16);
    return view;
}

// Hands the label back through the reference so that the caller can register it in m_titles; its
// text stays blank until Translate runs.
QWidget* Title(QWidget* parent, QLabel*& label)
{
    label = new QLabel(parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

TFormLoadData* FormLoadData = nullptr;

// m_commands and m_saver are built from *m_model, so m_model has to be declared before them in the
// class: members are initialised in the order of their declaration, not of this list. The body
// then builds the widgets before it connects them, because the connections use the pointers that
// the Build methods set.
TFormLoadData::TFormLoadData(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                         | Qt::WindowCloseButtonHint),
      m_model(std::make_unique<ChartEditorModel>(*App().Database, *App().Language)),
      m_commands(*m_model),
      m_saver(*m_model, *App().Language)
{
    setObjectName(QStringLiteral("FormLoadData"));
    resize(934, 760);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolBarMain = new QToolBar(this);
    ToolBarMain->setObjectName(QStringLiteral("ToolBarMain"));
    ToolBarMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBarMain->setIconSize(QSize(16, 16));
    BuildToolBar();
    layout->addWidget(ToolBarMain);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("Panel1"));
    velmarond::SetBackgroundColor(header, clWhite);
    BuildHeader(header);
    layout->addWidget(header);
    nbTypen = new QStackedWidget(this);
    nbTypen->setObjectName(QStringLiteral("nbTypen"));
    // ShowModel lifts this limit while the chart content is hidden, and sets it again when the
    // content returns.
    nbTypen->setFixedHeight(84);
    BuildPages();
    layout->addWidget(nbTypen);
    pnlChartContent = new QWidget(this);
    pnlChartContent->setObjectName(QStringLiteral("pnlChartContent"));
    BuildGrids();
    layout->addWidget(pnlChartContent, 1);

    // QComboBox emits activated for a user's choice only, so ShowModel can refill the combos
    // without calling this handler again.
    connect(cbBoomType, &QComboBox::activated, this, &TFormLoadData::cbBoomTypeChange);
    // cbbOutriggerLoadUnit is created by BuildGrids, so this loop has to stay after that call.
    for (QComboBox* combo : {cbAddOn, cbWorkingArea, cbOutriggerbase, cbbOutriggerLoadUnit})
        connect(combo, &QComboBox::activated, this, [this, combo]() { cbWorkingAreaChange(combo); });
    // These combos can be typed into, so a change is taken when Enter is pressed or the focus
    // leaves. Acting on each key would let ShowModel rewrite the text while it is being typed.
    for (QComboBox* combo :
         {cbCounterweight, cboCentralCounterweight, cbSuspendCounterweight, cbTippingLoad, cbOperationMode})
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, combo]() { cbWorkingAreaChange(combo); });
    ConnectGrids();
    ConnectKeyFilters();
    BuildGridCommands();
    // Has to follow the Build calls, which fill the lists of labels, titles, buttons and menu
    // actions that are walked here.
    Translate();
    ApplyColors();
}

TFormLoadData::~TFormLoadData() = default;

QLabel* TFormLoadData::Label(QWidget* parent, const char* name, const QString& key, bool colon)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // The colon is kept as the last character of the key. Translate removes it before the lookup
    // and puts it behind the translated text, so "word.rear" and "word.rear:" share one language
    // entry.
    m_fieldLabels << qMakePair(label, colon ? key + QLatin1Char(':') : key);
    return label;
}

void TFormLoadData::BuildHeader(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(8, 4, 8, 4);
    const cLanguage& language = *App().Language;
    const auto combo = [&](const char* name, bool editable) {
        auto* c = new QComboBox(panel);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(editable);
        c->setMinimumWidth(150);
        return c;
    };
    const auto edit = [&](const char* name) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(3);
        e->setFixedWidth(34);
        return e;
    };
    // The items of such a combo are numbers as text, and the function passed in turns a number
    // into words; a text that is no number is passed on as -1. The lambda refers to the
    // application's language object itself, not to a local copy, so it stays usable after
    // BuildHeader returns.
    const auto codes = [&](const char* name, QString (*text)(int, const cLanguage&), bool green) {
        auto* c = new velmarond::CodeCombo(
            [&language, text](const QString& code) { return text(velmarond::StrToIntDef(code, -1), language); }, green,
            panel);
        c->setObjectName(QString::fromLatin1(name));
        c->setMinimumWidth(150);
        return c;
    };
    cbBoomType = codes("cbBoomType", BoomTypeGetTextFromValue, false);
    cbAddOn = codes("cbAddOn", AddOnGetTextFromValue, true);
    cbWorkingArea = codes("cbWorkingArea", WorkingAreaGetTextFromValue, true);
    cbOperationMode = combo("cbOperationMode", true);
    cbCounterweight = combo("cbCounterweight", true);
    cboCentralCounterweight = combo("cboCentralCounterweight", true);
    cbSuspendCounterweight = combo("cbSuspendCounterweight", true);
    cbOutriggerbase = combo("cbOutriggerbase", false);
    cbTippingLoad = combo("cbTippingLoad", true);
    edtAddOnAngle = edit("edtAddOnAngle");
    edtWorkingAngleRear = edit("edtWorkingAngleRear");
    edtWorkingAngleFront = edit("edtWorkingAngleFront");
    lbID = new QLabel(panel);
    lbID->setObjectName(QStringLiteral("lbID"));

    // Columns come in groups of three: label, control and an optional extra field. Rows count from
    // 0 within this table and land one lower in the grid, whose row 0 holds the chart stepper and
    // the ID.
    const struct { const char* label; const char* key; QWidget* control; QWidget* extra; int row; int column; } fields[] = {
        {"lblBoomType", "word.boom.type", cbBoomType, nullptr, 0, 0},
        {"lblAddOn", "word.additonal", cbAddOn, edtAddOnAngle, 1, 0},
        {"lblOperationMode", "word.operatingmode", cbOperationMode, nullptr, 2, 0},
        {"lblCounterweight", "word.counterweight", cbCounterweight, nullptr, 0, 3},
        {"lblCentralCounterweight", "word.centralcounterweight", cboCentralCounterweight, nullptr, 1, 3},
        {"lblSuspendCounterweight", "word.suspendcounterweight", cbSuspendCounterweight, nullptr, 2, 3},
        {"lblWorkingArea", "word.workingarea", cbWorkingArea, nullptr, 0, 6},
        {"lblOutriggerbase", "word.outrigger.base", cbOutriggerbase, nullptr, 1, 6},
        {"lblTippingLoad", "word.tippingload", cbTippingLoad, nullptr, 2, 6},
    };
    for (const auto& f : fields) {
        grid->addWidget(Label(panel, f.label, QString::fromLatin1(f.key), true), f.row + 1, f.column, Qt::AlignRight);
        grid->addWidget(f.control, f.row + 1, f.column + 1);
        if (f.extra)
            grid->addWidget(f.extra, f.row + 1, f.column + 2);
    }
    auto* angles = new QHBoxLayout;
    lblWorkingAngleRear = Label(panel, "lblWorkingAngleRear", QStringLiteral("word.rear"), false);
    angles->addWidget(lblWorkingAngleRear);
    angles->addWidget(edtWorkingAngleRear);
    lblWorkingAngleFront = Label(panel, "lblWorkingAngleFront", QStringLiteral("word.front"), false);
    angles->addWidget(lblWorkingAngleFront);
    angles->addWidget(edtWorkingAngleFront);
    // Row 1, column 8 is the extra column beside cbWorkingArea, which has row 0 in the table
    // above.
    grid->addLayout(angles, 1, 8);
    auto* id = new QHBoxLayout;
    // The action goes back through the reference into the form's member, and the direction is
    // copied into the lambda, which runs long after this call has ended.
    const auto step = [&](QAction*& action, const char* name, int picture, int direction) {
        auto* button = new QToolButton(panel);
        action = new QAction(velmarond::MainIcon(picture), QString(), this);
        action->setObjectName(QString::fromLatin1(name));
        button->setDefaultAction(action);
        connect(action, &QAction::triggered, this, [this, direction]() { StepChart(direction); });
        return button;
    };
    // This text is also state: StepChart reads the current position from it and writes the new one
    // back.
    lblTablePos = new QLabel(QStringLiteral("0"), panel);
    lblTablePos->setObjectName(QStringLiteral("lblTablePos"));
    lblTableMax = new QLabel(QStringLiteral("100"), panel);
    lblTableMax->setObjectName(QStringLiteral("lblTableMax"));
    auto* slash = new QLabel(QStringLiteral("/"), panel);
    QFont bold = slash->font();
    bold.setBold(true);
    slash->setFont(bold);
    velmarond::SetTextColor(slash, clBlue);
    id->addWidget(step(btTablePreviews, "btTablePreviews", velmarond::ImgBack, -1));
    id->addWidget(lblTablePos);
    id->addWidget(slash);
    id->addWidget(lblTableMax);
    id->addWidget(step(tbTableNext, "tbTableNext", velmarond::ImgForward, 1));
    id->addStretch();
    id->addWidget(new QLabel(QStringLiteral("ID:"), panel));
    id->addWidget(lbID);
    grid->addLayout(id, 0, 0, 1, 9);
}

namespace {

// The entry edits and buttons of a page's angle list.
struct AngleListControls
{
    const char* list;
    const char* first;
    const char* second;  // null: the short-jib list with its page edit
    const char* add;
    const char* remove;
};

// Each "ListBox" control named in kPages needs an entry here, because BuildAngleList uses the
// matching entry without a fallback.
const AngleListControls kAngleListControls[] = {
    {"ListBoxHydWinkel", "EditHydAusleger", "EditHydAbwinkelnNach", "SpeedButtonHydAdd", "SpeedButtonHydDelete"},
    {"ListBoxWinkelAbstand", "EditStarrALaenge", "EditStarrWinkelAb", "sbStarrhinzufuegen", "sbStarrLoeschen"},
    {"ListBoxWippeWinkelNach", "EditWippeAuslaenge", "EditWippAbwinkelnNach", "sbWippHinzu", "sbWippLoeschen"},
    {"ListBoxMontagespitzeWinkel", "edtSpitzenwinkel", nullptr, "spMonatgespitzeGradHinzufuegen",
     "spMontagespitzeGradLoeschen"},
};

} // namespace

// Places the entry edits in rows 1 and 2, the two buttons in row 3 and the list to their right
// across the three rows. A list without a second edit holds single angles, labelled "word.angled";
// the others hold pairs of a length and an angle.
void TFormLoadData::BuildAngleList(QWidget* page, QGridLayout* grid, const QString& name, int column)
{
    const AngleListControls* controls = nullptr;
    for (const AngleListControls& c : kAngleListControls) {
        if (name == QLatin1String(c.list))
            controls = &c;
    }
    const auto edit = [&](const char* editName, int row) {
        auto* e = new QLineEdit(page);
        e->setObjectName(QString::fromLatin1(editName));
        e->setFixedWidth(60);
        grid->addWidget(e, row, column + 1);
        // Registering the entry edits with the page's other edits makes ReadForm, ShowModel and
        // ConnectKeyFilters handle them too; AddAngleListEntry relies on this to get the typed
        // values into the model.
        m_pageEdits[e->objectName()] = e;
    };
    grid->addWidget(Label(page, "", controls->second ? QStringLiteral("word.boom.length") : QStringLiteral("word.angled"), true),
                    1, column, Qt::AlignRight);
    edit(controls->first, 1);
    if (controls->second) {
        grid->addWidget(Label(page, "", QStringLiteral("word.offsetto"), true), 2, column, Qt::AlignRight);
        edit(controls->second, 2);
    }
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* buttonName, const QString& key, auto handler) {
        auto* b = new QPushButton(page);
        b->setObjectName(QString::fromLatin1(buttonName));
        m_buttonTexts << qMakePair(b, key);
        // The list's name is captured by value and tells the shared handler which of the lists to
        // work on.
        connect(b, &QPushButton::clicked, this, [this, name, handler]() { (this->*handler)(name); });
        buttons->addWidget(b);
    };
    button(controls->add, QStringLiteral("word.add"), &TFormLoadData::AddAngleListEntry);
    button(controls->remove, QStringLiteral("word.delete"), &TFormLoadData::DeleteAngleListEntry);
    grid->addLayout(buttons, 3, column, 1, 2);
    auto* list = new QListWidget(page);
    list->setObjectName(name);
    list->setFixedHeight(60);
    list->setFixedWidth(120);
    // Pairs need a delegate of their own to be displayed. In the single-angle list a click copies
    // the entry into its edit instead; setText does not emit textEdited, so this alone does not
    // mark the chart as changed.
    if (controls->second)
        list->setItemDelegate(new velmarond::AnglePairDelegate(list));
    else
        connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            m_pageEdits[QStringLiteral("edtSpitzenwinkel")]->setText(item->text());
        });
    grid->addWidget(list, 1, column + 2, 3, 1);
    m_pageLists[name] = list;
}

void TFormLoadData::BuildPages()
{
    for (const PageLayout& layoutOfPage : kPages) {
        auto* page = new QWidget(nbTypen);
        auto* pageRow = new QHBoxLayout(page);
        pageRow->setContentsMargins(0, 0, 0, 0);
        // The page joins nbTypen only at the end of the loop body, so until then count() is the
        // index of the page being built. The sketch, its object name and the test for page 7 below
        // depend on that.
        auto* sketch = new TSketchPanel(ChartPageSketch(nbTypen->count()), page);
        sketch->setObjectName(QStringLiteral("Image%1").arg(nbTypen->count() + 1));
        sketch->setFixedSize(sketch->sizeHint());
        pageRow->addWidget(sketch, 0, Qt::AlignTop);
        auto* fields = new QWidget(page);
        pageRow->addWidget(fields, 1);
        auto* grid = new QGridLayout(fields);
        grid->setContentsMargins(8, 2, 8, 2);
        grid->setVerticalSpacing(2);
        QLabel* title = nullptr;
        grid->addWidget(Title(page, title), 0, 0, 1, 9);
        m_titles << qMakePair(static_cast<QWidget*>(title), QString::fromLatin1(layoutOfPage.title));
        int index = 0;
        for (const PageField& field : layoutOfPage.fields) {
            // Fields run down three rows and then move to the next group of label, edit and unit.
            // The fourth field, index 3, gets row 1 and column 3.
            const int row = 1 + index % 3;
            const int column = 3 * (index / 3);
            ++index;
            const QString name = QString::fromLatin1(field.control);
            if (name.startsWith(QStringLiteral("ListBox"))) {
                // A list goes to column 9 whatever its index, clear of the field groups, of which
                // the pages in kPages use at most two.
                BuildAngleList(page, grid, name, 9);
                continue;
            }
            grid->addWidget(Label(page, "", QString::fromLatin1(field.key), true), row, column, Qt::AlignRight);
            auto* edit = new QLineEdit(page);
            edit->setObjectName(name);
            edit->setFixedWidth(70);
            grid->addWidget(edit, row, column + 1);
            m_pageEdits[name] = edit;
            if (field.lengthUnit)
                grid->addWidget(Label(page, "", QStringLiteral("|length"), false), row, column + 2);
        }
        if (nbTypen->count() == 7)
            BuildFreeMovementPage(fields, grid);
        // An otherwise empty column far to the right takes up the spare width and keeps the fields
        // together on the left.
        grid->setColumnStretch(20, 1);
        nbTypen->addWidget(page);
    }
}

// Stacks the boom lengths, a middle part and the telescope grid. The middle part is a splitter
// with loads above pressures on the left and the two counterweight grids on the right, so the user
// can shift the shares.
void TFormLoadData::BuildGrids()
{
    ChartEditorModel& m = *m_model;
    auto* layout = new QVBoxLayout(pnlChartContent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Puts a title above the body and moves the body into the new box. Key and unit are joined by
    // "|" for Translate; an empty unit, as for the telescope grid, leaves the brackets out.
    const auto titled = [&](QWidget* parent, const QString& key, const QString& unit, QWidget* body) {
        auto* box = new QWidget(parent);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        QLabel* title = nullptr;
        v->addWidget(Title(box, title));
        m_titles << qMakePair(static_cast<QWidget*>(title), key + QLatin1Char('|') + unit);
        v->addWidget(body, 1);
        return box;
    };
    sgBoomLength = Grid(pnlChartContent, "sgBoomLength", m.boomLengths);
    sgBoomLength->setFixedHeight(20);
    layout->addWidget(titled(pnlChartContent, QStringLiteral("loaddata.jibinout"), QStringLiteral("length"), sgBoomLength));
    auto* middle = new QSplitter(Qt::Horizontal, pnlChartContent);
    auto* left = new QSplitter(Qt::Vertical, middle);
    sgLoadTable = Grid(left, "sgLoadTable", m.loads);
    left->addWidget(titled(left, QStringLiteral("word.loadchart"), QStringLiteral("weight"), sgLoadTable));
    auto* pressure = new QWidget(left);
    auto* pv = new QVBoxLayout(pressure);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->setSpacing(0);
    auto* unitRow = new QHBoxLayout;
    cbbOutriggerLoadUnit = new QComboBox(pressure);
    cbbOutriggerLoadUnit->setObjectName(QStringLiteral("cbbOutriggerLoadUnit"));
    unitRow->addWidget(cbbOutriggerLoadUnit);
    QLabel* pressureTitle = nullptr;
    unitRow->addWidget(Title(pressure, pressureTitle), 1);
    auto* pressureToggle = new QToolButton(pressure);
    pressureToggle->setObjectName(QStringLiteral("SpeedButton1"));
    pressureToggle->setText(QStringLiteral("\u2195"));
    unitRow->addWidget(pressureToggle);
    m_titles << qMakePair(static_cast<QWidget*>(pressureTitle), QStringLiteral("word.pressurechart"));
    pv->addLayout(unitRow);
    sgPressureTable = Grid(pressure, "sgPressureTable", m.pressures);
    pv->addWidget(sgPressureTable, 1);
    left->addWidget(pressure);
    middle->addWidget(left);
    pnlCW_SCW = new QSplitter(Qt::Vertical, middle);
    pnlCW_SCW->setObjectName(QStringLiteral("pnlCW_SCW"));
    sgCW = Grid(pnlCW_SCW, "sgCW", m.counterweights);
    sgSCW = Grid(pnlCW_SCW, "sgSCW", m.suspendCounterweights);
    pnlVarCW = titled(pnlCW_SCW, QStringLiteral("word.variabel+word.counterweight"), QStringLiteral("weight"), sgCW);
    pnlVarSCW =
        titled(pnlCW_SCW, QStringLiteral("word.variabel+word.suspendcounterweight"), QStringLiteral("weight"), sgSCW);
    static_cast<QSplitter*>(pnlCW_SCW)->addWidget(pnlVarCW);
    static_cast<QSplitter*>(pnlCW_SCW)->addWidget(pnlVarSCW);
    middle->addWidget(pnlCW_SCW);
    middle->setSizes({700, 125});
    layout->addWidget(middle, 1);
    sgTelescop = Grid(pnlChartContent, "sgTelescop", m.telescopes);
    sgTelescop->setFixedHeight(213);
    QWidget* telescopeBox = titled(pnlChartContent, QStringLiteral("loaddata.telescope"), QString(), sgTelescop);
    auto* telescopeToggle = new QToolButton(telescopeBox);
    telescopeToggle->setObjectName(QStringLiteral("SpeedButton2"));
    telescopeToggle->setText(QStringLiteral("\u2195"));
    // Index 0 puts the button above the title that titled has already added, outside the grid, so
    // it stays reachable while the grid has height 0.
    static_cast<QVBoxLayout*>(telescopeBox->layout())->insertWidget(0, telescopeToggle, 0, Qt::AlignRight);
    layout->addWidget(telescopeBox);
    // The telescope grid hides and shows at its design height; the force
    // grid at half the height it shares with the load grid.
    connect(telescopeToggle, &QToolButton::clicked, this,
            [this]() { sgTelescop->setFixedHeight(sgTelescop->height() != 0 ? 0 : 213); });
    connect(pressureToggle, &QToolButton::clicked, this, [this, left]() {
        const bool shown = sgPressureTable->isVisible();
        sgPressureTable->setVisible(!shown);
        if (!shown)
            left->setSizes({left->height() / 2, left->height() / 2});
    });
}

void TFormLoadData::ApplyColors()
{
    const cSkin& skin = *App().Skin;
    velmarond::SetBackgroundColor(this, cColor::ResolveColor(skin.background));
    velmarond::SetBackgroundColor(ToolBarMain, cColor::ResolveColor(skin.background));
    velmarond::SetTextColor(ToolBarMain, cColor::ResolveColor(skin.font));
}

// Title keys: "a" alone, "a|length" or "a|weight" with the database's unit
// in brackets, "a+b" two texts; a label key "|length" is the unit alone.
void TFormLoadData::changeEvent(QEvent* event)
{
    // Texts are rebuilt from the stored keys, so a language switch takes effect while the dialog
    // is open.
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QDialog::changeEvent(event);
}

void TFormLoadData::Translate()
{
    const cLanguage& language = *App().Language;
    velmarond::Translate(language, this, QStringLiteral("loaddata"));
    setWindowTitle(language.GetText(QStringLiteral("word.loadcharts")));
    velmarond::TranslateTree(language, ToolBarMain);
    // A kind other than "length" gives the weight unit, so a misspelt kind shows up as a weight.
    const auto unit = [](const QString& kind) {
        return kind == QLatin1String("length") ? App().GetLengthUnitText() : App().GetWeightUnitText();
    };
    for (const auto& [label, key] : std::as_const(m_fieldLabels)) {
        // For "|length" the part after the bar names the unit, and no language lookup takes place.
        if (key.startsWith(QLatin1Char('|'))) {
            velmarond::SetPlainText(label, unit(key.mid(1)));
            continue;
        }
        const bool colon = key.endsWith(QLatin1Char(':'));
        velmarond::SetPlainText(label, language.GetText(colon ? key.chopped(1) : key) + (colon ? QStringLiteral(":") : QString()));
    }
    for (const auto& [widget, title] : std::as_const(m_titles)) {
        // "word.variabel+word.counterweight|weight" becomes the two translated words with a space
        // between them and the weight unit in brackets. A title without "|", such as those of the
        // pages, has no second part; value(1) then gives an empty text and no brackets.
        const QStringList parts = title.split(QLatin1Char('|'));
        QStringList words;
        for (const QString& key : parts.value(0).split(QLatin1Char('+')))
            words << language.GetText(key);
        QString text = QStringLiteral("  ") + words.join(QLatin1Char(' '));
        if (!parts.value(1).isEmpty())
            text += QStringLiteral(" (") + unit(parts.value(1)) + QStringLiteral(")");
        velmarond::SetPlainText(static_cast<QLabel*>(widget), text);
    }
    for (const auto& [button, key] : std::as_const(m_buttonTexts))
        button->setText(language.GetText(key));
    for (const auto& [action, key] : std::as_const(m_menuTexts)) {
        action->setText(language.GetText(key));
        // The paste actions share this key and get a tooltip from the matching ".hint" entry.
        if (key == QLatin1String("word.insert"))
            action->setToolTip(velmarond::PlainToolTip(language.GetText(key + QStringLiteral(".hint"))));
    }
    velmarond::KeepTextToolTipsPlain(this);
    if (lvBoomFreeMovement) {
        // Column order matters: FreeMovementCommand reads the ID from column 0 and names an entry
        // by column 1.
        lvBoomFreeMovement->setHeaderLabels({QStringLiteral("ID"), language.GetText(QStringLiteral("word.length")),
                                             language.GetText(QStringLiteral("word.angle")),
                                             language.GetText(QStringLiteral("word.color")),
                                             language.GetText(QStringLiteral("word.width"))});
    }
}

void TFormLoadData::ClearGrids()
{
    m_model->ClearGrids();
}

// Covers the loads, pressures and both counterweight grids and leaves out the boom lengths and
// telescopes. It is called after header or page values, cells or the saved state have changed.
void TFormLoadData::InvalidateGrids()
{
    for (velmarond::ChartGridModel* grid : {&m_model->loads, &m_model->pressures, &m_model->counterweights,
                                            &m_model->suspendCounterweights})
        grid->Invalidate();
}

bool TFormLoadData::IsRadiusReachable(int boomType, double radius, double length) const
{
    return m_model->IsRadiusReachable(boomType, radius, length);
}

// Copies the fields into the model: an index for fixed combos, the text for editable ones,
// matching what ShowModel writes. It has to run before the model works on the header or pages, or
// the next ShowModel puts the model's old values over what the user typed. The angle lists are not
// read, as adding and deleting entries happens in the model.
void TFormLoadData::ReadForm()
{
    ChartEditorModel& m = *m_model;
    for (auto it = m_pageEdits.cbegin(); it != m_pageEdits.cend(); ++it)
        m.pageEdits[it.key()] = it.value()->text();
    m.boomType.selected = cbBoomType->currentIndex();
    m.addOn.selected = cbAddOn->currentIndex();
    m.workingArea.selected = cbWorkingArea->currentIndex();
    m.outriggerBase.selected = cbOutriggerbase->currentIndex();
    m.outriggerLoadUnit.selected = cbbOutriggerLoadUnit->currentIndex();
    m.operationMode.text = cbOperationMode->currentText();
    m.tippingLoad.text = cbTippingLoad->currentText();
    m.counterweight = cbCounterweight->currentText();
    m.centralCounterweight = cboCentralCounterweight->currentText();
    m.suspendCounterweight = cbSuspendCounterweight->currentText();
    m.addOnAngle = edtAddOnAngle->text();
    m.workingAngleRear = edtWorkingAngleRear->text();
    m.workingAngleFront = edtWorkingAngleFront->text();
}

void TFormLoadData::cbBoomTypeChange()
{
    ReadForm();
    m_model->BoomTypeChange();
    ShowModel();
}

void TFormLoadData::cbWorkingAreaChange(QObject* sender)
{
    using Sender = ChartEditorModel::Sender;
    ReadForm();
    // The model is told which field changed. Fields without a kind of their own, such as the
    // tipping load, the outrigger base or the central counterweight, go in as Other.
    const Sender kind = sender == cbAddOn                  ? Sender::AddOn
                        : sender == cbCounterweight        ? Sender::Counterweight
                        : sender == cbSuspendCounterweight ? Sender::SuspendCounterweight
                        : sender == cbWorkingArea          ? Sender::WorkingArea
                                                           : Sender::Other;
    m_model->HeaderChange(kind);
    ShowModel();
    InvalidateGrids();
}

// Shows the chart and then reads the widgets back before the baseline is taken. A widget may not
// hold exactly what it was given, for example an index beyond the combo's items leaves no
// selection; without the second ReadForm such a difference would later count as an unsaved change.
// These steps also run when the chart is not found, and the result only tells the caller so.
bool TFormLoadData::LoadChart(int id)
{
    ReadForm();
    const bool found = m_model->LoadChart(id);
    for (const QString& message : m_model->Messages())
        MsgError(message);
    ShowModel();
    // What the form shows of the chart just read is the saved chart.
    ReadForm();
    m_model->KeepAsSaved();
    return found;
}

// Writes the model's header, pages and visibility to the widgets. Setting texts and indexes from
// code emits neither textEdited nor activated, so the edit handlers stay quiet and the chart is
// not marked as changed.
void TFormLoadData::ShowModel()
{
    const ChartEditorModel& m = *m_model;
    lbID->setText(m.chartId);
    ShowChoice(cbBoomType, m.boomType);
    ShowChoice(cbAddOn, m.addOn);
    ShowChoice(cbWorkingArea, m.workingArea);
    ShowChoice(cbOutriggerbase, m.outriggerBase);
    ShowChoice(cbTippingLoad, m.tippingLoad);
    ShowChoice(cbOperationMode, m.operationMode);
    ShowChoice(cbbOutriggerLoadUnit, m.outriggerLoadUnit);
    for (const auto& [combo, text] : {std::pair{cbCounterweight, m.counterweight},
                                      std::pair{cboCentralCounterweight, m.centralCounterweight},
                                      std::pair{cbSuspendCounterweight, m.suspendCounterweight}}) {
        // An empty list gets the single entry "-1", except for the central counterweight. The text
        // is set afterwards because the first item added to an empty combo becomes current and
        // would leave "-1" in the edit.
        if (combo->count() == 0 && combo != cboCentralCounterweight)
            combo->addItem(QStringLiteral("-1"));
        combo->setEditText(text);
    }
    edtAddOnAngle->setText(m.addOnAngle);
    edtAddOnAngle->setVisible(m.addOnAngleVisible);
    edtWorkingAngleRear->setText(m.workingAngleRear);
    edtWorkingAngleRear->setVisible(m.workingAngleRearVisible);
    lblWorkingAngleRear->setVisible(m.workingAngleRearVisible);
    lblWorkingAngleFront->setVisible(m.workingAngleFrontVisible);
    edtWorkingAngleFront->setText(m.workingAngleFront);
    edtWorkingAngleFront->setVisible(m.workingAngleFrontVisible);
    nbTypen->setCurrentIndex(m.page);
    pnlChartContent->setVisible(m.chartContentVisible);
    // The surrounding splitter goes too when neither grid is needed, so no empty strip remains
    // beside the loads.
    pnlCW_SCW->setVisible(m.variableCounterweightVisible || m.variableSuspendCounterweightVisible);
    pnlVarCW->setVisible(m.variableCounterweightVisible);
    pnlVarSCW->setVisible(m.variableSuspendCounterweightVisible);
    if (m.chartContentVisible) {
        nbTypen->setFixedHeight(84);
    } else {
        // setFixedHeight pins both minimum and maximum, so the maximum has to be raised again to
        // let the page take the room of the hidden content.
        nbTypen->setMinimumHeight(84);
        nbTypen->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    // A name for which the model holds no value empties its edit, so nothing remains from the
    // chart shown before.
    for (auto it = m_pageEdits.cbegin(); it != m_pageEdits.cend(); ++it)
        it.value()->setText(m.pageEdits.value(it.key()));
    for (auto it = m_pageLists.cbegin(); it != m_pageLists.cend(); ++it) {
        // Refilling loses the selected row; a handler that needs it has to read it before calling
        // ShowModel.
        it.value()->clear();
        it.value()->addItems(m.pageLists.value(it.key()));
    }
}

void TFormLoadData::BuildToolBar()
{
    // Actions start without text. The key attached here is what TranslateTree in Translate uses to
    // fill it in.
    const auto add = [&](const char* name, int picture, const char* key) {
        QAction* action = ToolBarMain->addAction(velmarond::MainIcon(picture), QString());
        action->setObjectName(QString::fromLatin1(name));
        velmarond::SetLanguageKey(action, QString::fromLatin1(key));
        return action;
    };
    connect(add("tbClose", velmarond::ImgClose, "loaddata.close"), &QAction::triggered, this, &QDialog::close);
    tbSave = add("tbSave", velmarond::ImgSave, "loaddata.save");
    connect(tbSave, &QAction::triggered, this, &TFormLoadData::tbSaveClick);
    btnCheck = add("btnCheck", velmarond::ImgOK, "loaddata.check");
    connect(btnCheck, &QAction::triggered, this, &TFormLoadData::btnCheckClick);
    tbHelp = add("tbHelp", velmarond::ImgHelp, "word.help");
    tbHelp->setVisible(false);
    connect(tbHelp, &QAction::triggered, this, &TFormLoadData::tbHelpClick);
}

void TFormLoadData::BuildFreeMovementPage(QWidget* page, QGridLayout* grid)
{
    auto* bar = new QToolBar(page);
    bar->setObjectName(QStringLiteral("tlbFreeMovement"));
    using Command = ChartEditorModel::FreeMovementCommand;
    const auto add = [&](const char* name, const char* key, std::optional<Command> command) {
        QAction* action = bar->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        m_menuTexts << qMakePair(action, QString::fromLatin1(key));
        // The command is copied into the lambda, because the parameter no longer exists when the
        // action fires.
        if (command)
            connect(action, &QAction::triggered, this, [this, c = *command]() { FreeMovementCommand(c); });
    };
    add("btnFMNew", "word.new", Command::New);
    add("btnFMEdit", "word.edit", Command::Edit);
    add("btnFMDelete", "word.delete", Command::Delete);
    add("btnFMCopy", "word.copy", Command::Copy);
    add("btnFMUp", "", std::nullopt);
    add("btnFMDown", "", std::nullopt);
    grid->addWidget(bar, 1, 0, 1, 9);
    lvBoomFreeMovement = new QTreeWidget(page);
    lvBoomFreeMovement->setObjectName(QStringLiteral("lvBoomFreeMovement"));
    lvBoomFreeMovement->setRootIsDecorated(false);
    lvBoomFreeMovement->setColumnCount(5);
    const int widths[] = {60, 120, 90, 80, 100};
    for (int column = 0; column < 5; ++column)
        lvBoomFreeMovement->setColumnWidth(column, widths[column]);
    connect(lvBoomFreeMovement, &QTreeWidget::itemDoubleClicked, this,
            [this]() { FreeMovementCommand(Command::Edit); });
    // Spans 21 columns so that it includes the stretching column 20, which BuildPages sets up, and
    // so the full width.
    grid->addWidget(lvBoomFreeMovement, 2, 0, 1, 21);
    // The list takes the extra height when ShowModel releases the fixed height of the pages.
    grid->setRowStretch(2, 1);
}

void TFormLoadData::BuildGridCommands()
{
    // Attaches the actions to the grid itself, which with ActionsContextMenu shows them as its
    // context menu. An item with an empty language key gets a fixed English text and is not
    // registered for Translate.
    const auto menu = [&](QTableView* grid, std::initializer_list<std::tuple<const char*, const char*, void (TFormLoadData::*)(), bool>> items) {
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        for (const auto& [name, key, handler, paste] : items) {
            auto* action = new QAction(grid);
            action->setObjectName(QString::fromLatin1(name));
            if (paste) {
                action->setShortcut(QKeySequence::Paste);
                // Four grids use the paste shortcut. Limiting it to the widget with the focus
                // keeps them from clashing, which Qt would treat as ambiguous and run none of
                // them.
                action->setShortcutContext(Qt::WidgetShortcut);
            }
            if (*key)
                m_menuTexts << qMakePair(action, QString::fromLatin1(key));
            else
                action->setText(QStringLiteral("Delete empty rows"));
            connect(action, &QAction::triggered, this, handler);
            grid->addAction(action);
        }
    };
    menu(sgBoomLength, {{"popSpalteeinfuegen", "loaddata.addcolumn", &TFormLoadData::popSpalteeinfuegenClick, false},
                        {"Spaltelschen1", "loaddata.deletecolumn", &TFormLoadData::Spaltelschen1Click, false},
                        {"PopMenuBoomLengthInsert", "word.insert", &TFormLoadData::PopMenuBoomLengthInsertClick, true}});
    menu(sgLoadTable, {{"Zeileeinfgem1", "loaddata.insertline", &TFormLoadData::Zeileeinfgem1Click, false},
                       {"Zeilelschen1", "loaddata.deleteline", &TFormLoadData::Zeilelschen1Click, false},
                       {"popInsertToChart", "word.insert", &TFormLoadData::popInsertToChartClick, true},
                       {"popDeleteEmptyRows", "", &TFormLoadData::popDeleteEmptyRowsClick, false}});
    menu(sgPressureTable, {{"popInsertToPressure", "word.insert", &TFormLoadData::popInsertToPressureClick, true}});
    menu(sgTelescop, {{"popMenuTeleAdd", "word.insert", &TFormLoadData::popMenuTeleAddClick, true}});

    pnlAdminDelete = new QWidget(this);
    pnlAdminDelete->setObjectName(QStringLiteral("pnlAdminDelete"));
    auto* strip = new QHBoxLayout(pnlAdminDelete);
    edtClearChar = new QLineEdit(QStringLiteral("*"), pnlAdminDelete);
    edtClearChar->setObjectName(QStringLiteral("edtClearChar"));
    auto* clear = new QPushButton(QStringLiteral("clear"), pnlAdminDelete);
    clear->setObjectName(QStringLiteral("btnClearCharInImport"));
    connect(clear, &QPushButton::clicked, this, &TFormLoadData::btnClearCharInImportClick);
    strip->addWidget(edtClearChar);
    strip->addWidget(clear);
    pnlAdminDelete->hide();
}

void TFormLoadData::Changed()
{
    m_model->dataChanged = true;
}

// Gives each grid its delegate, its edit handler and the link that moves the other grids along.
// The loop sets a general handler; the boom lengths and loads get their own after it, because
// m_commands has to see those edits, so the two calls must stay behind the loop.
void TFormLoadData::ConnectGrids()
{
    ChartEditorModel& m = *m_model;
    const struct { QTableView* view; velmarond::ChartGridModel* grid; bool numeric; } grids[] = {
        {sgBoomLength, &m.boomLengths, true}, {sgLoadTable, &m.loads, true},
        {sgPressureTable, &m.pressures, true}, {sgCW, &m.counterweights, true},
        {sgSCW, &m.suspendCounterweights, true}, {sgTelescop, &m.telescopes, false},
    };
    for (const auto& g : grids) {
        g.view->setItemDelegate(new velmarond::ChartCellDelegate(m, *g.grid, g.numeric, g.view));
        g.view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
        g.grid->SetEditHandler([this](int, int, const QString&) {
            InvalidateGrids();
            Changed();
        });
        QTableView* view = g.view;
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, view](const QModelIndex& current) {
                    // SyncSelection moves the current cell of the other grids, and each of them
                    // emits currentChanged in turn. Only the grid with the focus passes this test,
                    // so the grids do not keep setting each other.
                    if (view->hasFocus())
                        SyncSelection(view, current.column(), current.row());
                });
    }
    m.boomLengths.SetEditHandler([this](int column, int, const QString& text) {
        m_commands.BoomLengthEdited(column, text);
        Changed();
    });
    m.loads.SetEditHandler([this](int column, int row, const QString& text) {
        m_commands.LoadCellEdited(column, row, text);
        Changed();
    });
}

void TFormLoadData::SyncSelection(QTableView* source, int column, int row)
{
    // The rows of these two grids do not correspond to those of the others, so only the column
    // carries over and the others go to row 1.
    if (source == sgBoomLength || source == sgTelescop)
        row = 1;
    for (QTableView* grid : {sgLoadTable, sgPressureTable, sgCW, sgSCW}) {
        if (grid != source)
            grid->setCurrentIndex(grid->model()->index(row, column));
    }
    // The boom lengths are addressed in row 0, whatever row the source is on.
    if (source != sgBoomLength)
        sgBoomLength->setCurrentIndex(sgBoomLength->model()->index(0, column));
    if (source != sgTelescop) {
        QAbstractItemModel* model = sgTelescop->model();
        // Marks rows 1 to 7 of the column through the selection alone. The current cell of the
        // telescope grid stays where it was, so this emits no currentChanged.
        sgTelescop->selectionModel()->select(QItemSelection(model->index(1, column), model->index(7, column)),
                                             QItemSelectionModel::ClearAndSelect);
    }
}

void TFormLoadData::ConnectKeyFilters()
{
    for (QLineEdit* edit : std::as_const(m_pageEdits)) {
        velmarond::NumericKeyEventFilter::Install(edit, false);
        // textEdited comes from the user's typing and not from setText, so filling the form does
        // not mark the chart as changed. The model gets the new value before the grids are
        // invalidated, so they are refreshed from it and not from the old one.
        connect(edit, &QLineEdit::textEdited, this, [this]() {
            ReadForm();
            InvalidateGrids();
            Changed();
        });
    }
    // The filter goes on the inner line edit, since that is the widget that receives the typed
    // keys.
    for (QComboBox* combo : {cbCounterweight, cboCentralCounterweight, cbSuspendCounterweight})
        velmarond::NumericKeyEventFilter::Install(combo->lineEdit(), false);
    for (QLineEdit* edit : {edtWorkingAngleRear, edtWorkingAngleFront})
        connect(edit, &QLineEdit::textEdited, this, &TFormLoadData::Changed);
}

void TFormLoadData::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Repeated on each show because the titles contain the application's length and weight units,
    // which can differ from those of the last time.
    Translate();
    // The combo's text is the boom type's number, as its items are codes, so it can be parsed
    // here.
    const QString field = ChartEditorModel::FocusFieldOf(velmarond::StrToIntDef(cbBoomType->currentText(), 0));
    // A boom type without a matching edit gives a null pointer here, and the focus stays as Qt set
    // it.
    if (QLineEdit* edit = m_pageEdits.value(field))
        edit->setFocus();
}

// In Qt, Escape and closing a visible dialog both arrive here through reject(), so this one test
// guards each of these ways out. Returning without calling the base keeps the dialog open.
void TFormLoadData::done(int result)
{
    if (!AskSaveChanges())
        return;
    QDialog::done(result);
}

// Returns true when the caller may go on to close or load another chart. ReadForm comes first so
// that a value still only in a widget counts as a change.
bool TFormLoadData::AskSaveChanges()
{
    ReadForm();
    if (!m_model->HasUnsavedChanges())
        return true;
    return velmarond::AskToSaveChanges(Text(QStringLiteral("loaddata.msg.craneloaddatachange")), [this] {
        tbSaveClick();
        // tbSaveClick returns nothing, so success is read from the model: a save stopped by
        // problems or by a failure leaves the changes unsaved and gives false.
        return !m_model->HasUnsavedChanges();
    });
}

void TFormLoadData::tbSaveClick()
{
    ReadForm();
    const QStringList problems = m_saver.Problems();
    // A chart with problems is not written at all; the problems are listed together, one to a
    // line, and the user stays in the dialog.
    if (!problems.isEmpty()) {
        MsgError(Text(QStringLiteral("msg.editfills")) + QLatin1Char('\n') + problems.join(QLatin1Char('\n')));
        return;
    }
    velmarond::ChartSaver::Result result;
    {
        // The block ends the wait cursor before the error message below can open; the result is
        // declared outside so that it outlives the block.
        velmarond::ScopedWaitCursor wait;
        result = m_saver.Save(*App().Database);
    }
    if (result != velmarond::ChartSaver::Result::Saved)
        MsgError(Text(QStringLiteral("msg.objectloadcreatefail")));
    InvalidateGrids();
}

void TFormLoadData::btnCheckClick()
{
    const QString report = m_commands.Check();
    // Requested before the message, so the grids show the state after the check while the message
    // box is open.
    ShowGrids();
    if (report.isEmpty())
        MsgInformation(Text(QStringLiteral("loaddata.check.nothing")));
    else
        MsgInformationMemo(report);
}

void TFormLoadData::tbHelpClick()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->ShowPaneAt(QStringLiteral("loaddataedit"));
}

// Moves to a neighbouring chart in the "lvLoad" rows of the crane's own editor. It does nothing
// until SetObjectEdit has supplied that editor, and the present chart has to be saved or given up
// first.
void TFormLoadData::StepChart(int step)
{
    if (!m_objectEdit)
        return;
    if (!AskSaveChanges())
        return;
    const QList<QStringList> charts = m_objectEdit->FieldRows(QStringLiteral("lvLoad"));
    const int position = ChartEditorModel::StepPosition(lblTablePos->text(), step, int(charts.size()));
    // A negative position means that there is no chart to go to, and the label and the chart stay
    // as they are.
    if (position < 0)
        return;
    lblTablePos->setText(QString::number(position));
    // Positions count from 1, so position 1 is charts[0]. Column 0 holds the chart's ID; a text
    // that is no number is passed on as -1.
    LoadChart(velmarond::StrToIntDef(charts[position - 1].value(0), -1));
}

// Returns the top-left corner of the selection as x for the column and y for the row. The current
// cell counts as well, even outside the selection: current column 4, row 2 with columns 2 to 3,
// rows 3 to 5 selected gives 2, 2. With neither a current cell nor a selection both are -1, and
// the insert and delete handlers pass that on to m_commands.
QPoint TFormLoadData::Anchor(const QTableView* grid) const
{
    const QModelIndex current = grid->currentIndex();
    QPoint anchor = current.isValid() ? QPoint(current.column(), current.row()) : QPoint(-1, -1);
    for (const QModelIndex& index : grid->selectionModel()->selectedIndexes()) {
        anchor.setX(anchor.x() < 0 ? index.column() : std::min(anchor.x(), index.column()));
        anchor.setY(anchor.y() < 0 ? index.row() : std::min(anchor.y(), index.row()));
    }
    return anchor;
}

// A paste needs a real cell to start from, so with nothing selected it begins at column 0, row 0.
QPoint TFormLoadData::PasteAnchor(const QTableView* grid) const
{
    const QPoint anchor = Anchor(grid);
    return QPoint(std::max(anchor.x(), 0), std::max(anchor.y(), 0));
}

QString TFormLoadData::ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void TFormLoadData::ShowGrids()
{
    for (QTableView* grid : {sgBoomLength, sgLoadTable, sgPressureTable, sgCW, sgSCW, sgTelescop})
        grid->viewport()->update();
}

void TFormLoadData::popSpalteeinfuegenClick()
{
    // Columns are inserted and deleted from the boom length grid, rows from the load grid; each
    // handler uses just that half of the anchor.
    m_commands.InsertColumn(Anchor(sgBoomLength).x());
    ShowGrids();
}

void TFormLoadData::Spaltelschen1Click()
{
    m_commands.DeleteColumn(Anchor(sgBoomLength).x());
    ShowGrids();
}

void TFormLoadData::Zeileeinfgem1Click()
{
    m_commands.InsertRow(Anchor(sgLoadTable).y());
    ShowGrids();
}

void TFormLoadData::Zeilelschen1Click()
{
    m_commands.DeleteRow(Anchor(sgLoadTable).y());
    ShowGrids();
}

void TFormLoadData::popDeleteEmptyRowsClick()
{
    m_commands.DeleteEmptyRows();
    ShowGrids();
}

void TFormLoadData::popInsertToChartClick()
{
    const QPoint at = PasteAnchor(sgLoadTable);
    if (!m_commands.PasteLoads(at.x(), at.y(), ClipboardText()))
        TellRefusedPaste(m_commands);
    ShowGrids();
}

void TFormLoadData::popInsertToPressureClick()
{
    const QPoint at = PasteAnchor(sgPressureTable);
    if (!m_commands.PastePressures(at.x(), at.y(), ClipboardText()))
        TellRefusedPaste(m_commands);
    ShowGrids();
}

void TFormLoadData::popMenuTeleAddClick()
{
    const QPoint at = PasteAnchor(sgTelescop);
    if (!m_commands.PasteTelescopes(at.x(), at.y(), ClipboardText()))
        TellRefusedPaste(m_commands);
    ShowGrids();
}

void TFormLoadData::PopMenuBoomLengthInsertClick()
{
    // Boom lengths go into row 0 whatever row is selected, so only the column of the anchor is
    // used.
    if (!m_commands.PasteBoomLengths(PasteAnchor(sgBoomLength).x(), 0, ClipboardText()))
        TellRefusedPaste(m_commands);
    ShowGrids();
}

void TFormLoadData::btnClearCharInImportClick()
{
    m_commands.Strip(edtClearChar->text());
    ShowGrids();
}

// The call names just the list; the typed values reach the model through ReadForm. The entry text
// comes back for the message. Each refusal beeps, but only a duplicate is explained.
void TFormLoadData::AddAngleListEntry(const QString& list)
{
    ReadForm();
    QString entry;
    const ChartEditorModel::ListEntry result = m_model->AddAngleListEntry(list, entry);
    ShowModel();
    if (result == ChartEditorModel::ListEntry::Added)
        return;
    velmarond::Beep();
    if (result == ChartEditorModel::ListEntry::Duplicate)
        MsgErrorFmt(Text(ChartEditorModel::DuplicateAngleKey(list)), entry);
}

void TFormLoadData::DeleteAngleListEntry(const QString& list)
{
    ReadForm();
    // Read before ShowModel refills the list and loses the selection. It is -1 when no row is
    // selected, and the model gets that value as it is.
    const int selected = m_pageLists.value(list)->currentRow();
    // This list holds single angles where the others hold pairs, so the model has a separate
    // method for it.
    if (list == QLatin1String("ListBoxMontagespitzeWinkel"))
        m_model->DeleteShortJibAngle(selected);
    else
        m_model->DeleteAnglePair(list, selected);
    ShowModel();
}

void TFormLoadData::FreeMovementCommand(ChartEditorModel::FreeMovementCommand command)
{
    using Command = ChartEditorModel::FreeMovementCommand;
    QTreeWidgetItem* item = lvBoomFreeMovement->currentItem();
    // New is the one command that works without a current row; past this test the others can rely
    // on item not being null.
    if (command != Command::New && !item) {
        velmarond::Beep();
        return;
    }
    // The index is the ID shown in column 0, not the row's place in the list. It is -1 for New
    // without a current row.
    const int index = item ? velmarond::StrToIntDef(item->text(0), -1) : -1;
    if (command == Command::Delete && MsgConfirmFmt(Text(QStringLiteral("msg.delete.question")), item->text(1)) != 6)
        return;
    velmarond::ScopedWaitCursor wait;
    if (!m_model->RunFreeMovement(command, index, m_freeMovementDialogs)) {
        velmarond::Beep();
        return;
    }
    // Reached only after the command succeeded, so a failed one leaves the rows and the selection
    // alone.
    RefillFreeMovementList();
}

// The boom writes the rows itself, using this form's field interface and the tree's object name to
// find the list. Without a crane or a boom nothing is touched.
void TFormLoadData::RefillFreeMovementList()
{
    if (m_model->editedCrane && m_model->editedCrane->GetBoom())
        m_model->editedCrane->GetBoom()->UpdateFreeMovementList(*this, lvBoomFreeMovement->objectName(),
                                                                App().GetLengthUnitText());
}

// Setting a field from code does not run the edit handlers, so the model is brought up to date
// here. Otherwise the next ShowModel would put the old value back.
void TFormLoadData::SetFieldText(const QString& name, const QString& text)
{
    WidgetFormFields::SetFieldText(name, text);
    ReadForm();
}

void TFormLoadData::SetFieldItemIndex(const QString& name, int index)
{
    WidgetFormFields::SetFieldItemIndex(name, index);
    ReadForm();
}

// ShowModel refills these two combos from the model, so items set only in the widget would be lost
// at the next refresh. New outrigger bases also reset the selection to none, while new operation
// modes keep the model's text.
void TFormLoadData::SetFieldItems(const QString& name, const QStringList& items)
{
    WidgetFormFields::SetFieldItems(name, items);
    if (name == cbOutriggerbase->objectName())
        m_model->outriggerBase = EditorChoice{items, -1, QString()};
    else if (name == cbOperationMode->objectName())
        m_model->operationMode.items = items;
}

int TFormLoadData::ShowModal()
{
    return exec();
}

void TFormLoadData::SetBoomSlewingPoint(double rotationCenterToBoomSlewingPoint, double heightBoomSlewingPoint)
{
    m_model->rotationCenterToBoomSlewingPoint = rotationCenterToBoomSlewingPoint;
    m_model->heightBoomSlewingPoint = heightBoomSlewingPoint;
}

void TFormLoadData::SetObjectEdit(velmarond::IEditableFormFields* objectEdit, cKran* crane)
{
    m_objectEdit = objectEdit;
    // Has to be set before the refill, which takes the boom from this crane.
    m_model->editedCrane = crane;
    RefillFreeMovementList();
}
