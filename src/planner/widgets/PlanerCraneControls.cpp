/*
 * Connects the crane parts of the plan window to their command objects: the crane list and its
 * tool bar, the circle buttons, the load button, the outrigger panel and the views' keys and
 * wheel. User actions go to CraneListCommands or CraneMoveCommands, which work on the plan and the
 * panel model. Changes in the model come back through its control observer and are shown on the
 * buttons and the radius field. The command objects are made first, since the widgets built after
 * them call into them.
 */
#include "planner/widgets/PlanerCraneControls.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "core/NumberText.h"
#include "core/cColor.h"
#include "crane/core/cCranes.h"
#include "language/cLanguage.h"
#include "planner/CraneListCellPainter.h"
#include "planner/CraneListCommands.h"
#include "planner/CraneMoveCommands.h"
#include "planner/CraneViewKeys.h"
#include "planner/LoadInfoPanel.h"
#include "planner/PlanInspectorHandlers.h"
#include "planner/PlanWindowTexts.h"
#include "planner/PlannerCommandWords.h"
#include "planner/ViewNavigation.h"
#include "planner/cPlaner.h"
#include "site/cImageStorage.h"
#include "planner/widgets/CraneChoicePictures.h"
#include "planner/widgets/PlanerPictures.h"
#include "planner/widgets/TCraneColumn.h"
#include "planner/widgets/TFlipPanel.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/PlanWindowModel.h"
#include "platform/TCanvas.h"
#include "platform/widgets/CommonDialogs.h"
#include "platform/widgets/NumericKeyEventFilter.h"
#include "scene/widgets/TKranView.h"
#include "db/widgets/frmObjectSelect.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace velmarond {

namespace {

// Column 0 is counted but hidden, so five columns are seen.
constexpr int kGridColumns = 6;
constexpr int kGridRowHeight = 18;
constexpr int kOutriggerFolded = 1;
constexpr int kOutriggerOpen = 3;

// One factory for the whole program. It sits in a function so that it exists at the first use,
// whatever the order of static initialisation.
FleetEntryFormFactory& FleetEntrySlot()
{
    static FleetEntryFormFactory factory;
    return factory;
}

// The crane list's actions on its tool bar, with their glyphs.
const std::pair<const char*, QStyle::StandardPixmap> kListActions[] = {
    {"actObjectAdd", QStyle::SP_FileDialogNewFolder}, {"actObjectActivate", QStyle::SP_DialogApplyButton},
    {"actObjectDuplicate", QStyle::SP_FileLinkIcon},  {"actObjectRemove", QStyle::SP_TrashIcon},
    {"actObjectNumbers", QStyle::SP_FileDialogListView}, {"actObjectMoveUp", QStyle::SP_ArrowUp},
    {"actObjectMoveDown", QStyle::SP_ArrowDown}};

// Bars show text only by default; the crane list's bar switches to icons after it is made.
QToolBar* NewBar(QWidget* parent, const QString& name)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return bar;
}

// Pairs each circle action with its circle. The table drives the order on the tool bars, the check
// marks taken from the model and the dispatch in Execute, so a new circle entered here takes part
// in all three. It must also be made checkable in the constructor.
const std::pair<const char*, CraneListCommands::Circle> kCircleActions[] = {
    {"actObjectSuperstructureCircle", CraneListCommands::Circle::Superstructure},
    {"actObjectRadiusCircle", CraneListCommands::Circle::Radius},
    {"actObjectRadiusInView", CraneListCommands::Circle::RadiusInViews},
    {"actObjectFreeCircle", CraneListCommands::Circle::Free},
};

// The colour items of the radius circle's menu, in the order of the colours.
const char* const kColorItems[CraneListCommands::kColorItems] = {
    "N00F0F0F01", "N00C3FFFF1", "N00E8D8FF1", "N00FFDBE91", "N00C5FFCD1", "popRadiusCircleNoColor",
    "popRadiusCircleCustomColor"};
// The first five menu items get a swatch; the last two, no colour and custom colour, have no fixed
// colour to draw.
constexpr int kDrawnColorItems = 5;

// A colour item: the item's rectangle shrunk by a pixel, framed black.
QIcon ColorSwatch(TColor color)
{
    QPixmap swatch(28, 14);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.setBrush(ToQColor(cColor::ResolveColor(color)));
    painter.drawRect(1, 1, swatch.width() - 3, swatch.height() - 3);
    return QIcon(swatch);
}

// Without an application or a language the key itself is returned, so a box still says something.
QString Text(const QString& key)
{
    const cApp* app = cApp::GetInstance();
    return app && app->Language ? app->Language->GetText(key) : key;
}

// Does nothing when there is no application or no help supporter.
void ShowHelp(const QString& page)
{
    if (cApp* app = cApp::GetInstance(); app && app->Supporter)
        app->Supporter->ShowPage(page);
}

// Paints the crane list's cells on our canvas.
class CraneListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Replaces the standard item painting altogether, so the selection look comes from the brush
    // set here and not from the widget style.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        TCanvas canvas(painter);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        canvas.Brush().SetColor(selected ? TColor(0xC0C0C0) : clWhite);
        canvas.Font().SetColor(clBlack);
        // QRect::right() names the last pixel inside, while TRect's right edge lies one past it. A
        // cell from x 10 with width 50 has right() 59 and is passed on as 60; the bottom edge is
        // treated likewise.
        DrawCraneListCell(canvas, TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), index.row(),
                          index.column(), index.data().toString(),
                          CraneListPictures{&ImageList16x16Planner(), &ImageList16x16Source()});
    }
};

} // namespace

// Must be called before a plan window's controls are made: the constructor copies the factory, so
// a later change does not reach existing windows.
void PlanerCraneControls::SetFleetEntryFormFactory(FleetEntryFormFactory factory)
{
    FleetEntrySlot() = std::move(factory);
}

// The form is the QObject parent and so destroys this object with itself. The order of the steps
// counts: commands first, then the widgets, then the observer that updates those widgets, and last
// a first update from the model. The column is optional.
PlanerCraneControls::PlanerCraneControls(TFormPlaner& form, PlanInspectorHandlers& handlers, TCraneColumn* column)
    : QObject(&form), m_form(form), m_column(column)
{
    cPlaner& plan = *form.GetPlaner();
    PlanWindowModel& panel = *form.CranePanelModel();
    CraneListCommands::Window window;
    window.refreshAll = [this] { m_form.RefreshAll(); };
    window.showHelp = ShowHelp;
    window.confirm = [](const QString& key) { return MsgConfirm(Text(key)) == 6; };
    // Without a database the dialog is not opened and the pair -1, -1 is returned. Otherwise the
    // pair is read from the shared dialog after it closes.
    window.chooseCrane = [this]() -> std::pair<int, int> {
        if (m_form.GetPlaner()->Services().Database == nullptr)
            return {-1, -1};
        TFormObjectSelect& select = TFormObjectSelect::Instance(&m_form);
        select.Execute();
        return {select.Tag, select.FleetID};
    };
    window.chooseColor = [this](TColor& color) { return SelectColor(&m_form, color); };
    window.setCranePanelVisible = [this](bool visible) { m_form.NxFlipPanelObject->setVisible(visible); };
    // Takes a copy of the factory as it is now.
    window.fleetEntryForm = FleetEntrySlot();
    m_list = std::make_unique<CraneListCommands>(plan, panel, std::move(window));
    CraneMoveCommands::Window moves;
    moves.refreshAll = [this] { m_form.RefreshAll(); };
    moves.showHelp = ShowHelp;
    moves.refuse = [](const StatusMessage& message) { MsgError(ComposeMessage(Text(message.key), message.arguments)); };
    moves.report = [this](const StatusMessages& messages) { m_form.ShowStatus(messages); };
    // The unit text is read once here, so a unit changed later does not reach these commands by
    // this way.
    if (cApp* app = cApp::GetInstance())
        moves.lengthUnit = app->GetLengthUnitText();
    // The handlers are captured by reference and must therefore outlive the move commands.
    m_moves = std::make_unique<CraneMoveCommands>(
        plan, panel, [&handlers](const QString& row, bool up) { handlers.StepComboItem(row, up); }, std::move(moves));

    // These act as switches: Execute reads their checked state, which only a checkable action can
    // have.
    for (const char* name : {"actObjectNumbers", "actObjectSuperstructureCircle", "actObjectRadiusCircle",
                             "actObjectRadiusInView", "actObjectFreeCircle"})
        Action(name)->setCheckable(true);
    // A plan without a crane list starts with the numbers switched off.
    Action("actObjectNumbers")->setChecked(plan.Cranes && plan.Cranes->GetShowNumbers());
    for (const char* name : {"actAddCraneToFavorite", "actEditFavoriteCrane"})
        Action(name)->setEnabled(m_list->CanAddToFavorites());
    BuildCraneList();
    BuildCraneToolBar();
    BuildVisibleLoadButton();
    WireViews();
    // Records the open picture in the model, to match the one that BuildOutriggerFold puts on the
    // button.
    panel.SetImageIndex(QStringLiteral("tbOutriggerInOut"), kOutriggerOpen);
    BuildOutriggerFold();
    // The column hears of a change first, then the controls kept here. It is set after the tool
    // bars are built because ControlChanged uses the radius field.
    panel.SetControlObserver([this](const QString& control) {
        if (m_column)
            m_column->ControlChanged(control);
        ControlChanged(control);
    });
    // The observer reports changes from now on; these calls show the state the model already
    // holds.
    for (const auto& [name, circle] : kCircleActions)
        ControlChanged(QLatin1String(name));
    ControlChanged(QStringLiteral("tbVisibleLoad"));
    if (m_column) {
        // The column only reports what the user did; the move commands carry it out.
        connect(m_column, &TCraneColumn::PictureClicked, this, [this](const QString& picture) { m_moves->ResetAngle(picture); });
        connect(m_column, &TCraneColumn::TrolleyRequested, this, [this](bool next) { m_moves->Trolley(next); });
        connect(m_column, &TCraneColumn::ValueEntered, this,
                [this](const QString& field, const QString& text) { m_moves->Type(field, text); });
    }
}

// The observer set in the constructor captures this object, so it is replaced by one that holds
// just the column. The column thus goes on following the model after these controls are gone.
PlanerCraneControls::~PlanerCraneControls()
{
    if (PlanWindowModel* panel = m_form.CranePanelModel())
        panel->SetControlObserver([column = m_column](const QString& control) {
            if (column)
                column->ControlChanged(control);
        });
}

// Callers use the result without a check, so the name must be one of the form's actions.
QAction* PlanerCraneControls::Action(const char* name) const
{
    return m_form.Action(QLatin1String(name));
}

// Fills the objects panel with the tool bar and, below it, the grid. The grid holds no crane data
// of its own: ShowCraneGrid writes its cells, and clicks are passed on by row and column.
void PlanerCraneControls::BuildCraneList()
{
    QWidget* body = m_form.NxFlipPanelObjects->Body();
    m_listBar = NewBar(body, QStringLiteral("tbarCranes"));
    m_listBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const auto& [name, glyph] : kListActions) {
        Action(name)->setIcon(QApplication::style()->standardIcon(glyph));
        m_listBar->addAction(Action(name));
    }
    m_form.NxFlipPanelObjects->BodyLayout()->addWidget(m_listBar);
    m_grid = new QTableWidget(body);
    m_grid->setObjectName(QStringLiteral("sgCranes"));
    m_grid->setColumnCount(kGridColumns);
    // Hidden, yet still counted in the column numbers, so the first column seen is 1.
    m_grid->setColumnHidden(0, true);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    // Cells are not edited in place, which leaves the double click free to activate a crane.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setShowGrid(false);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps room for four rows, 4 * 18 = 72 pixels, even when the list is shorter.
    m_grid->setMinimumHeight(4 * kGridRowHeight);
    m_grid->setItemDelegate(new CraneListDelegate(m_grid));
    // Goes through the action and not straight to the command, so a disabled action also stops the
    // double click.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { TriggerAction(QStringLiteral("actObjectActivate")); });
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int column) { m_list->CellClicked(row, column); });
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) { SelectRow(row); });
    // The title and maker columns share the width the grid has.
    m_grid->viewport()->installEventFilter(this);
    m_form.NxFlipPanelObjects->BodyLayout()->addWidget(m_grid);
}

// Spreads the circle actions over two bars, with the free radius field at the end of the second
// and the favourites action at the end of the first.
void PlanerCraneControls::BuildCraneToolBar()
{
    QWidget* body = m_form.NxFlipPanelObject->Body();
    m_craneBar = NewBar(body, QStringLiteral("ToolBarCranedata"));
    QToolBar* second = NewBar(body, QStringLiteral("ToolBarCranedata2"));
    // Must come before the loop, which hangs the menu on the radius circle's button.
    BuildColorMenu();
    for (const auto& [name, circle] : kCircleActions) {
        // The radius in the views and the free circle go to the second bar, the other two to the
        // first.
        QToolBar* bar = circle == CraneListCommands::Circle::RadiusInViews || circle == CraneListCommands::Circle::Free
                            ? second
                            : m_craneBar;
        bar->addAction(Action(name));
        if (circle == CraneListCommands::Circle::Radius) {
            // The bar makes the button when the action is added, so it can be fetched only after
            // addAction.
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(Action(name)));
            button->setMenu(m_colorMenu);
            // The button itself still switches the circle; just the arrow beside it opens the
            // colours.
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    m_freeRadius = new QLineEdit(second);
    m_freeRadius->setObjectName(QStringLiteral("edtFreeCircleRadius"));
    m_freeRadius->setFixedWidth(56);
    NumericKeyEventFilter::Install(m_freeRadius, false);
    // Lets eventFilter follow the typing key by key.
    m_freeRadius->installEventFilter(this);
    second->addWidget(m_freeRadius);
    m_craneBar->addAction(Action("actAddCraneToFavorite"));
    // Both bars are inserted at place 0, so the one inserted last ends on top: first the crane
    // bar, then this one, then what the panel held before.
    m_form.NxFlipPanelObject->BodyLayout()->insertWidget(0, second);
    m_form.NxFlipPanelObject->BodyLayout()->insertWidget(0, m_craneBar);
}

void PlanerCraneControls::BuildColorMenu()
{
    m_colorMenu = new QMenu(&m_form);
    m_colorMenu->setObjectName(QStringLiteral("popCircelColor"));
    for (int item = 0; item < CraneListCommands::kColorItems; ++item) {
        QAction* entry = m_colorMenu->addAction(QString());
        entry->setObjectName(QLatin1String(kColorItems[item]));
        if (item < kDrawnColorItems)
            entry->setIcon(ColorSwatch(CraneListCommands::ColorOfItem(item)));
        // The position in the menu is what the command gets, so kColorItems must keep the order
        // that CraneListCommands expects.
        connect(entry, &QAction::triggered, this, [this, item] { m_list->RadiusCircleColor(item); });
    }
}

// Beside the rigging button on the load bar: the load shown or hidden.
void PlanerCraneControls::BuildVisibleLoadButton()
{
    // A panel without this bar gets no load button, which is why ControlChanged tests the pointer
    // before using it.
    auto* bar = m_form.NxFlipPanelObject->Body()->findChild<QToolBar*>(QStringLiteral("tbLoad"));
    if (bar == nullptr)
        return;
    m_visibleLoad = new QToolButton(bar);
    m_visibleLoad->setObjectName(QStringLiteral("tbVisibleLoad"));
    m_visibleLoad->setCheckable(true);
    m_visibleLoad->setAutoRaise(true);
    bar->addWidget(m_visibleLoad);
    // The signal clicked comes from a click and not from setChecked, so an update from the model
    // does not run the command again.
    connect(m_visibleLoad, &QToolButton::clicked, this, [this](bool down) { m_moves->VisibleLoad(down); });
}

// The outrigger-load panel folds to its title and opens again, by its
// button or its title.
void PlanerCraneControls::BuildOutriggerFold()
{
    m_outriggerFold = new QToolButton(m_form.pnlOutriggerLoadTitle);
    m_outriggerFold->setObjectName(QStringLiteral("tbOutriggerInOut"));
    m_outriggerFold->setAutoRaise(true);
    // Starting 20 pixels before the right edge and 18 wide, the button leaves a margin of 2. The
    // place is worked out once, from the title's width at this moment.
    m_outriggerFold->setGeometry(m_form.pnlOutriggerLoadTitle->width() - 20, 2, 18, 18);
    m_form.SetImage(m_outriggerFold, kOutriggerOpen);
    connect(m_outriggerFold, &QToolButton::clicked, this, &PlanerCraneControls::FoldOutriggerLoad);
    m_form.pnlOutriggerLoadTitle->installEventFilter(this);
}

// The model folds first and decides the new state; the button's picture and the panel's height are
// then read back from it, so screen and model agree.
void PlanerCraneControls::FoldOutriggerLoad()
{
    PlanWindowModel& panel = *m_form.CranePanelModel();
    const bool open = FoldOutriggerLoadPanel(panel);
    m_form.SetImage(m_outriggerFold, panel.ImageIndex(QStringLiteral("tbOutriggerInOut")));
    m_form.pnlOutriggerLoad->resize(m_form.pnlOutriggerLoad->width(), panel.Height(QStringLiteral("pnlOutriggerLoad")));
    // The plan is refreshed only on opening; folding just takes the panel's height away.
    if (open)
        m_form.RefreshAll();
    ShowHelp(QStringLiteral("planner.outriggerload"));
}

// The eight crane views send both keys and wheel turns. The measurements view sends the wheel
// alone, so the key commands do not start from it.
void PlanerCraneControls::WireViews()
{
    for (TKranView* view : {m_form.KranViewFront, m_form.KranViewFromLeft, m_form.KranViewTop, m_form.KranView3DFront,
                            m_form.KranView3DFromLeft, m_form.KranView3DTop, m_form.KranViewRotate,
                            m_form.KranViewRotationView}) {
        connect(view, &TKranView::keyDown, this, [this](int key) { ViewKeyDown(key); });
        connect(view, &TKranView::mouseWheel, this, [this](int delta) { ViewWheel(delta); });
    }
    connect(m_form.kvMeasurements, &TKranView::mouseWheel, this, [this](int delta) { ViewWheel(delta); });
}

// Brings one named control in line with the model; names not handled here are passed over. This
// runs from the model's observer and, for the first state, from the constructor.
void PlanerCraneControls::ControlChanged(const QString& control)
{
    const PlanWindowModel& panel = *m_form.CranePanelModel();
    for (const auto& [name, circle] : kCircleActions) {
        if (control == QLatin1String(name))
            Action(name)->setChecked(panel.Down(control));
    }
    if (control == QLatin1String("tbVisibleLoad") && m_visibleLoad)
        m_visibleLoad->setChecked(panel.Down(control));
    // While the user is typing in the field its text is left alone, as writing the model's value
    // back would disturb the entry.
    if (control == QLatin1String("edtFreeCircleRadius") && !m_freeRadius->hasFocus())
        m_freeRadius->setText(panel.Caption(control));
}

// Sets the two move actions for the given row. The row may be -1 when the list is empty, so
// CanMove has to cope with that.
void PlanerCraneControls::SelectRow(int row)
{
    const int count = m_list->RowCount();
    Action("actObjectMoveUp")->setEnabled(CraneListCommands::CanMove(row, count, true));
    Action("actObjectMoveDown")->setEnabled(CraneListCommands::CanMove(row, count, false));
}

// The viewport's width leaves out the frame and the vertical scroll bar, so it is the room the
// columns really have.
int PlanerCraneControls::CraneGridWidth() const
{
    return m_grid->viewport()->width();
}

// Rewrites the whole grid while keeping the current row number where it can. That is a position
// and not a crane: after a reorder the same row may show another one.
void PlanerCraneControls::ShowCraneGrid(const IPlanWindow::CraneGrid& grid)
{
    // Comes first because SelectRow at the end asks the list for its row count.
    m_list->SetGrid(grid);
    // Filling the grid would otherwise report changes of the current cell halfway through. With
    // the signal held back, SelectRow has to be called by hand at the end.
    const QSignalBlocker quiet(m_grid);
    // Read before the row count changes, as shrinking the grid can move the current cell.
    const int current = m_grid->currentRow();
    m_grid->setRowCount(int(grid.rows.size()));
    for (int row = 0; row < grid.rows.size(); ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            // A row with fewer texts than columns is filled up with empty cells.
            const QString text = column < grid.rows[row].size() ? grid.rows[row][column] : QString();
            // The grid owns its items and deletes the one replaced here.
            m_grid->setItem(row, column, new QTableWidgetItem(text));
        }
    }
    // Starts at 1 because column 0 is hidden, and stops at the shorter of the widths given and the
    // columns present.
    for (int column = 1; column < grid.columnWidths.size() && column < kGridColumns; ++column)
        m_grid->setColumnWidth(column, grid.columnWidths[column]);
    // Keeps the row within the new list. Row 4 of a list now 3 long becomes 2; no current row, -1,
    // becomes 0; an empty list gives -1, and then no cell is set.
    const int row = std::min(std::max(current, 0), int(grid.rows.size()) - 1);
    if (row >= 0)
        m_grid->setCurrentCell(row, 3);
    SelectRow(row);
}

// An unknown name or a disabled action is passed over silently, so keys and command words cannot
// run what the tool bar has greyed out.
void PlanerCraneControls::TriggerAction(const QString& name)
{
    if (QAction* action = m_form.Action(name); action && action->isEnabled())
        action->trigger();
}

// Finds the command by the action's object name. The move commands are asked first and end the
// search when they take the name; the circles and the list commands follow.
void PlanerCraneControls::Execute(QAction* action)
{
    const QString name = action->objectName();
    // Is -1 when the grid has no current cell, and is handed to the list commands as it is.
    const int row = m_grid->currentRow();
    if (m_moves->Execute(name))
        return;
    for (const auto& [circleName, circle] : kCircleActions) {
        // The action has already switched over when it gets here, so its checked state is the one
        // wanted.
        if (name == QLatin1String(circleName))
            m_list->SetCircle(circle, action->isChecked());
    }
    if (name == QLatin1String("actObjectAdd")) {
        m_list->Add();
    } else if (name == QLatin1String("actSelectCrane")) {
        m_list->ChooseModel();
    } else if (name == QLatin1String("actObjectActivate")) {
        m_list->Activate(row);
    } else if (name == QLatin1String("actObjectRemove")) {
        m_list->Remove(row);
    } else if (name == QLatin1String("actObjectNumbers")) {
        m_list->Numbers(action->isChecked());
    } else if (name == QLatin1String("actObjectMoveUp") || name == QLatin1String("actObjectMoveDown")) {
        const int moved = m_list->Move(row, name == QLatin1String("actObjectMoveUp"));
        // The row given back is used only if the grid has it; a move that yields -1 leaves the
        // current cell where it is.
        if (moved >= 0 && moved < m_grid->rowCount())
            m_grid->setCurrentCell(moved, 3);
        // Needed even after setCurrentCell, which sends no signal when the cell does not change.
        SelectRow(moved);
    } else if (name == QLatin1String("actAddCraneToFavorite") || name == QLatin1String("actEditFavoriteCrane")) {
        m_list->AddToFavorites();
    }
}

// Turns a typed command word into an action, a click handler or an error box; a word without a
// command does nothing.
void PlanerCraneControls::ExecuteCommand(const QString& text)
{
    const PlannerCommand command = PlannerCommandOf(text);
    switch (command.kind) {
    case PlannerCommand::Kind::None:
        break;
    case PlannerCommand::Kind::Action:
        TriggerAction(command.target);
        break;
    case PlannerCommand::Kind::Handler:
        RunHandler(command.target);
        break;
    case PlannerCommand::Kind::Error:
        MsgError(command.error);
        break;
    }
}

// The click handlers the command words name, by their control.
void PlanerCraneControls::RunHandler(const QString& control)
{
    // Four controls are handled by name because they stand for an action, a trolley step or a menu
    // entry. Any other name is looked up among the form's tool buttons and clicked if enabled.
    if (control == QLatin1String("tbRigging")) {
        TriggerAction(QStringLiteral("actRigging"));
    } else if (control == QLatin1String("btPrev") || control == QLatin1String("btNext")) {
        m_moves->Trolley(control == QLatin1String("btNext"));
    } else if (control == QLatin1String("mnuBackgroundPic")) {
        m_form.mnuBackgroundPic->trigger();
    } else if (auto* button = m_form.findChild<QToolButton*>(control); button && button->isEnabled()) {
        button->click();
    }
}

// Gathers the state the key depends on, lets CraneViewKey choose the command and carries it out.
// The choice is kept apart from the doing, so a new key needs a change here only if it brings a
// new kind of command.
void PlanerCraneControls::ViewKeyDown(int key)
{
    const PlanWindowModel& panel = *m_form.CranePanelModel();
    try {
        CraneViewKeyState state;
        state.handDown = m_form.tbHand->isChecked();
        state.enabled = [&panel](const QString& control) { return panel.Enabled(control); };
        // A value that is not a number, such as an empty one, counts as -1.
        state.workingArea = StrToIntDef(panel.Value(QStringLiteral("nxcboWorkingArea")), -1);
        state.boomType = StrToIntDef(panel.Value(QStringLiteral("nxcboBoomType")), -1);
        // The signal brings just the key, so the modifiers are asked for at this moment.
        const CraneViewKeyCommand command = CraneViewKey(key, QGuiApplication::queryKeyboardModifiers(), state);
        ViewNavigation& navigation = m_form.Navigation();
        switch (command.kind) {
        case CraneViewKeyCommand::Kind::Hand:
            // Setting the check mark does not count as a click, so the click handler is called by
            // hand. This branch then returns and skips the repaints below.
            m_form.tbHand->setChecked(true);
            navigation.tbHandClick();
            return;
        case CraneViewKeyCommand::Kind::ZoomAll:
            navigation.tbZoomAllClick();
            break;
        case CraneViewKeyCommand::Kind::ZoomIn:
            navigation.tbZoomInClick();
            break;
        case CraneViewKeyCommand::Kind::ZoomOut:
            navigation.tbZoomOutClick();
            break;
        case CraneViewKeyCommand::Kind::Action:
            TriggerAction(command.action);
            break;
        case CraneViewKeyCommand::Kind::TrolleyIn:
        case CraneViewKeyCommand::Kind::TrolleyOut:
            m_moves->Trolley(command.kind == CraneViewKeyCommand::Kind::TrolleyOut);
            break;
        case CraneViewKeyCommand::Kind::None:
            break;
        }
        // The command may name a panel to repaint; an empty or unknown name repaints none.
        if (QWidget* repainted = command.panel.isEmpty() ? nullptr : m_form.findChild<QWidget*>(command.panel))
            repainted->update();
    } catch (...) {
        // A key that fails leaves the plan as the failure left it; the
        // load information is drawn again all the same.
    }
    if (auto* info = m_form.findChild<QWidget*>(QStringLiteral("pnlInfoLoad")))
        info->update();
}

void PlanerCraneControls::ViewWheel(int delta)
{
    // The pictures scale quickly until the wheel rests.
    if (cPlaner* plan = m_form.GetPlaner())
        plan->ImageStorage->ZoomStep();
    try {
        // A turn away from the user gives a positive delta and zooms in; zero counts as zooming
        // out.
        if (delta > 0)
            m_form.Navigation().tbZoomInClick();
        else
            m_form.Navigation().tbZoomOutClick();
    } catch (...) {
        // A zoom that fails changes nothing more.
    }
}

// Watches three widgets: the radius field, the outrigger title and the grid's viewport. It takes
// no event away; each goes on to its widget afterwards.
bool PlanerCraneControls::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_freeRadius) {
        // The press arrives before the field has changed its text, so it only announces the
        // typing. By the release the new character is in, and the text can be read.
        if (event->type() == QEvent::KeyPress)
            m_list->FreeCircleTyping();
        else if (event->type() == QEvent::KeyRelease)
            m_list->FreeCircleRadiusTyped(m_freeRadius->text());
    } else if (watched == m_form.pnlOutriggerLoadTitle && event->type() == QEvent::MouseButtonRelease) {
        FoldOutriggerLoad();
    } else if (watched == m_grid->viewport() && event->type() == QEvent::Resize) {
        // A new width means new column widths, so the list is asked to write itself again. There
        // may be no plan or no cranes yet, for instance while the window is being set up.
        if (cCranes* cranes = m_form.GetPlaner() ? m_form.GetPlaner()->Cranes : nullptr)
            cranes->UpdateCraneList();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmarond
