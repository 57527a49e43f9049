/*
 * Builds the plan window and ties its plan document to the views, navigation, file commands,
 * inspectors and print preview. The constructor creates the widgets first, then the plan with its
 * updates locked, then the helpers that refer to both; the destructor detaches what still points
 * into the plan before deleting it. A page change runs through pgViewsChange, which moves the
 * shared floating panels to the chosen sheet, lays out its column and refreshes. Drawing goes
 * through RefreshAll or RefreshPictures, and the plan's UpdatesLocked holds back the redraws that
 * page changes and resizes would cause. Texts, colours and enabling reach controls by object name,
 * so renaming a control affects them.
 */
#include "planner/widgets/frmPlaner.h"
#include "planner/widgets/PrintPreviewPage.h"

#include "app/cApp.h"
#include "app/cOptions.h"
#include "app/cSkin.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "core/cColor.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranMeasurementsView.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "planner/ComboValuePainter.h"
#include "planner/PlanInspectorHandlers.h"
#include "planner/PlanRefresh.h"
#include "planner/ViewInputState.h"
#include "planner/GroundPlanCommand.h"
#include "planner/IPlanWindowHost.h"
#include "planner/PlanFileCommands.h"
#include "planner/PlanViewPages.h"
#include "planner/PlanWindowColors.h"
#include "planner/PlanWindowLayout.h"
#include "planner/PlanWindowTexts.h"
#include "planner/ViewNavigation.h"
#include "planner/cPlaner.h"
#include "planner/cUpdatesLock.h"
#include "planner/widgets/PlanFileDialogs.h"
#include "planner/widgets/PlanerActionTable.h"
#include "planner/widgets/PlanerCraneControls.h"
#include "planner/widgets/PlanerNavigationControls.h"
#include "planner/widgets/PlanerPictures.h"
#include "planner/widgets/PlanerViewInput.h"
#include "planner/widgets/PlanerViewSurfaces.h"
#include "crane/boom/cKranChart.h"
#include "planner/CascadeLevels.h"
#include "planner/widgets/ChartKindButtons.h"
#include "planner/widgets/ChartTableDelegate.h"
#include "planner/widgets/DrawObjectPanelHost.h"
#include "planner/widgets/TerrainPanelWidget.h"
#include "platform/Beep.h"
#include "planner/widgets/TCraneColumn.h"
#include "planner/widgets/TFlipPanel.h"
#include "planner/widgets/TSideBar.h"
#include "platform/widgets/InspectorView.h"
#include "platform/widgets/WidgetColor.h"
#include "scene/cOpenGL.h"
#include "scene/widgets/TKranView.h"
#include "scene/widgets/TOGLPanel.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace velmarond;

namespace {

// A load-chart grid: the chart's own first row and column are its headers,
// so the grid shows none of its own.
QTableWidget* NewChartGrid(QWidget* parent, const char* name)
{
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    return grid;
}

// Two separate properties: kTagProperty holds the window's own number, which the host receives on
// activation and closing, while kTag holds a number belonging to a control, such as the grid
// dimension on tbGrid or the scale on imgMiniHelpView.
constexpr char kTagProperty[] = "formTag";
constexpr char kTag[] = "Tag";
// The right bar's narrowest width, and its width at first beside the views.
constexpr int kRightBarWidth = 280;
// Start sizes for the splitter, which shares out the width it really has in their proportion: with
// about 1300 pixels the views get 1000 and the bar 300. The bar's minimum of kRightBarWidth still
// holds in a narrower window.
constexpr int kRightBarStartWidth = 300;
constexpr int kViewsStartWidth = 1000;
// The dimension tbGrid carries from the constructor on; GridDimension returns it until
// SetGridDimension writes another.
constexpr int kStartGridDimension = 30;
// How long a message of a change stands in the status line.
constexpr int kStatusMessageTime = 15000;

// The static is created on first use, so a source can be set before any window exists. It is
// shared by all plan windows; while it is empty, FillPrinters asks SystemPrinters instead.
TFormPlaner::PrinterSource& PrinterSourceSlot()
{
    static TFormPlaner::PrinterSource source;
    return source;
}

GroundPlanDialogFactory& GroundPlanDialogSlot()
{
    static GroundPlanDialogFactory factory;
    return factory;
}

PrinterSetup SystemPrinters()
{
    PrinterSetup setup;
    setup.names = QPrinterInfo::availablePrinterNames();
    const QPrinterInfo current = QPrinterInfo::defaultPrinter();
    if (!current.isNull()) {
        setup.current = current.printerName();
        // The orientation follows from the shape of the default page in points: A4 is 595 by 842,
        // so it counts as portrait, and only a page wider than high counts as landscape. An
        // invalid page size is ruled out first and gives portrait as well.
        setup.currentLandscape = current.defaultPageSize().isValid()
                                 && current.defaultPageSize().rect(QPageSize::Point).width()
                                        > current.defaultPageSize().rect(QPageSize::Point).height();
    }
    return setup;
}

// The application object may not exist, for instance when the window is built on services handed
// to it directly. The users of this function therefore test the pointer, and the language and skin
// behind it, before going on.
cApp* App()
{
    return cApp::GetInstance();
}

QWidget* NewPanel(QWidget* parent, const char* name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

// Dragging and docking of a QToolBar belong to the tool bar areas of a QMainWindow. These bars
// stand in layouts or are placed by geometry, so they are made immovable.
QToolBar* NewToolBar(QWidget* parent, const char* name)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setIconSize(QSize(16, 16));
    bar->setMovable(false);
    return bar;
}

QLabel* NewLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A column without margins on the panel.
QVBoxLayout* NewColumn(QWidget* panel, int spacing = 0)
{
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

TFlipPanel* NewFlipPanel(QWidget* parent, QVBoxLayout* column, const char* name)
{
    auto* panel = new TFlipPanel(parent);
    panel->setObjectName(QLatin1String(name));
    column->addWidget(panel);
    return panel;
}

// Empty containers of controls that later parts of the window fill.
void AddContainers(TFlipPanel* panel, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        panel->BodyLayout()->addWidget(NewPanel(panel->Body(), name));
}

} // namespace

const std::vector<TFormPlaner::ActionEntry>& TFormPlaner::Actions()
{
    return PlanerActionTable();
}

void TFormPlaner::SetPrinterSource(PrinterSource source)
{
    PrinterSourceSlot() = std::move(source);
}

// BuildActions reads the factory once per window, through HasGroundPlanDialog, to enable the
// ground plan actions. A factory set after a window was built does not enable that window's
// actions by itself.
void TFormPlaner::SetGroundPlanDialogFactory(GroundPlanDialogFactory factory)
{
    GroundPlanDialogSlot() = std::move(factory);
}

bool TFormPlaner::HasGroundPlanDialog()
{
    return static_cast<bool>(GroundPlanDialogSlot());
}

TFormPlaner::TFormPlaner(QWidget* parent, IPlanWindowHost* host) : TFormPlaner(parent, cPlanerServices::FromApp(), host)
{
}

// The images come before Build, which takes its icons from ImageList1. Build completes the widgets
// while Planer is still null, so handlers that can run meanwhile test it, as pgViewsChange and
// ViewResized do. Each helper further down takes references to the plan, the surfaces or the
// inspector handlers and is therefore created after them; moving one up would bind it to something
// not yet there.
TFormPlaner::TFormPlaner(QWidget* parent, const cPlanerServices& services, IPlanWindowHost* host)
    : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("FormPlaner"));
    FillPlanerImages(ImageList1);
    Build();
    // Hiding the tab keeps its sheet and its index, so the other help pages keep their numbers and
    // HelpPage3D still means this sheet.
    pc3DHelpView->setTabVisible(pc3DHelpView->indexOf(TabSheet4view3D), false);
    pc3DHelpView->setCurrentIndex(HelpPageDiagram);
    // The plan stays locked until it has been opened or created.
    Planer = std::make_unique<cPlaner>(this, services);
    Planer->UpdatesLocked = true;
    // The views never wait for a picture: it is decoded meanwhile and they
    // are drawn again when it arrives.
    Planer->ImageStorage->SetDecodingInBackground(true);
    m_surfaces = std::make_unique<PlanerViewSurfaces>(*this);
    for (TKranView* view : m_surfaces->Views())
        connect(view, &TKranView::resized, this, &TFormPlaner::ViewResized);
    WireViewInput();
    m_navigationControls = std::make_unique<PlanerNavigationControls>(*this);
    m_navigation = std::make_unique<ViewNavigation>(*Planer, *m_navigationControls);
    WireNavigation();
    m_fileDialogs = std::make_unique<PlanFileDialogs>(this, [this](bool visible) {
        NxFlipPanelObject->setVisible(visible);
    });
    m_files = std::make_unique<PlanFileCommands>(*Planer, *m_fileDialogs);
    HostInspectors();
    m_craneControls = std::make_unique<PlanerCraneControls>(*this, *m_inspectorHandlers, m_craneColumn);
    FitCraneListToRows();
    WireHelpPages();
    m_printPreview = new PrintPreviewPage(*this);
    PaintChartTables();
    pnlOGL->SetView(Planer->OpenGL.get());
    // The number stored on imgMiniHelpView is the scale that HelpViewTarget hands out: 2 when the
    // database unit is 1, otherwise 5. Without a DatabaseUnit function the unit is taken as 0,
    // which gives 5.
    const int databaseUnit = services.DatabaseUnit ? services.DatabaseUnit() : 0;
    imgMiniHelpView->setProperty(kTag, databaseUnit == 1 ? 2 : 5);
    tbGrid->setProperty(kTag, kStartGridDimension);
    FillPanoramaMenu();
    const bool panorama = services.Options && services.Options->GetShowPanorama();
    Planer->BackgroundPicture->SetVisible(panorama);
    m_navigationControls->SetPanoramaGlyph(ViewNavigation::PanoramaGlyph(panorama));
    // SetLanguage passes over panels that are still null and names it cannot find, without
    // complaint. It has to run after the controls have been created, or their texts would stay
    // empty.
    SetLanguage();
    FillPrinters();
    NotebookMain->setCurrentIndex(0);
    pgViews->setCurrentIndex(PageFront);
    ApplyColors();
}

// The remaining child widgets are deleted by QWidget's destructor, which runs after this body and
// after the members have gone. Whatever still points into the plan must therefore be stopped or
// deleted here, while Planer is alive, and Planer itself goes last.
TFormPlaner::~TFormPlaner()
{
    m_printPreview->StopWatching();
    // The inspector widgets watch the panel's rows: they go before it.
    m_craneControls.reset();
    // A child deleted by hand leaves its parent's list of children, so Qt does not delete it a
    // second time.
    delete m_craneColumn;
    delete m_projectInspector;
    // The panel pnlOGL is a child widget and outlives the plan. Rendering stops first and the view
    // pointer is cleared next, so that no frame is drawn from Planer->OpenGL after the reset.
    pnlOGL->SetRendering(false);
    pnlOGL->SetView(nullptr);
    Planer.reset();
}

// Gives 0 as long as SetTag has not run, because a property that was never set yields an invalid
// variant, whose toInt is 0.
int TFormPlaner::Tag() const
{
    return property(kTagProperty).toInt();
}

void TFormPlaner::SetTag(int tag)
{
    setProperty(kTagProperty, tag);
}

// Without an application or a language the key itself is returned, so a key standing in a message
// means that no language was loaded when the text was fetched.
QString TFormPlaner::Text(const QString& key) const
{
    cApp* app = App();
    return app && app->Language ? app->Language->GetText(key) : key;
}

// Building the window.

void TFormPlaner::Build()
{
    auto* layout = NewColumn(this);
    NotebookMain = new QStackedWidget(this);
    NotebookMain->setObjectName(QStringLiteral("NotebookMain"));
    layout->addWidget(NotebookMain);
    // The order is fixed by lookups: the menus take their entries from the actions by name, and
    // the tool bars on the planner page need both the actions and the popups popBackgroundPics and
    // popGroundPlanEdit.
    BuildActions();
    BuildMenus();
    // The planner becomes page 0 and the print preview page 1. LeavePrintPreview tests for 1 and
    // actPrintCancelExecute returns to 0, so the two lines cannot change places.
    NotebookMain->addWidget(BuildPlannerPage());
    NotebookMain->addWidget(BuildPrintPreviewPage());
}

void TFormPlaner::BuildActions()
{
    for (const ActionEntry& entry : Actions()) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(entry.name));
        action->setProperty("category", QLatin1String(entry.category));
        if (entry.image >= 0)
            action->setIcon(ImageList1.Icon(entry.image));
        action->setShortcut(entry.shortcut);
        // The shortcut acts only while the focus is in this window or one of its children, so
        // several plan windows in one frame can use the same keys without making them ambiguous.
        // It needs the addAction below, which also makes it work for actions that stand in no menu
        // or tool bar.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The handler receives the action that was triggered, so one method can serve several
        // actions and tell them apart by object name, as actGroundplanEditExecute does. An entry
        // without a handler still yields an action that can be found by name, but a disabled one.
        if (const auto handler = entry.handler)
            connect(action, &QAction::triggered, this, [this, handler, action]() { (this->*handler)(action); });
        else
            action->setEnabled(false);
        addAction(action);
    }
    Action(QStringLiteral("actShowRuler"))->setCheckable(true);
    // The right bar is shown when the window opens, so there is nothing to bring back yet. The
    // button made by ActionButton follows this visibility.
    Action(QStringLiteral("actShowRightBar"))->setVisible(false);
    // One checked action in each group: view mode, fourth quarter, style.
    for (const auto& group : {std::vector<const char*>{"actViewFront", "actViewLeft", "actViewTop", "actView4",
                                                       "actViewRotation", "actView3D"},
                              std::vector<const char*>{"actView4_3D", "actView4_Rotation"},
                              std::vector<const char*>{"actViewStyleWireframe", "actViewStyleSolid",
                                                       "actViewStyleSolidAndWireframe"}}) {
        // A QActionGroup is exclusive by default: checking one member unchecks the one checked
        // before, and clicking the checked member does not clear it. This works only for checkable
        // actions, hence the setCheckable for each member.
        auto* exclusive = new QActionGroup(this);
        for (const char* name : group) {
            QAction* member = Action(QLatin1String(name));
            member->setCheckable(true);
            exclusive->addAction(member);
        }
    }
    for (const char* name : {"actGroundplanEdit", "actGroundplanFromFile", "actGroundplanFromClipboard",
                             "actGroundplanFromTwain"})
        Action(QLatin1String(name))->setEnabled(HasGroundPlanDialog());
}

// Searches only the window's direct children, which is where BuildActions puts the actions. Items
// made by a menu, such as mnuRigging, belong to that menu and are not found here; FindObject finds
// them. An unknown name gives null, and the callers use the result directly, so the names they
// pass must stand in the action table.
QAction* TFormPlaner::Action(const QString& name) const
{
    return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

void TFormPlaner::BuildMenus()
{
    // With a parent the new menu is a submenu of it; without one it is a popup of its own, owned
    // by the window. Titles and item texts start empty, and the object name is what later lets
    // FindObject reach them.
    const auto newMenu = [this](QMenu* parent, const char* name) {
        auto* menu = parent ? parent->addMenu(QString()) : new QMenu(this);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    const auto newItem = [](QMenu* menu, const char* name) {
        QAction* item = menu->addAction(QString());
        item->setObjectName(QLatin1String(name));
        return item;
    };
    mnuPlanerMain = newMenu(nullptr, "mnuPlanerMain");
    mnuPlanerMain->addAction(Action(QStringLiteral("actSelectCrane")));
    mnuPlanerMain->addAction(Action(QStringLiteral("actLoadChartTable")));
    // The menu item and the crane column's button run the rigging action.
    mnuRigging = newItem(mnuPlanerMain, "mnuRigging");
    mnuRigging->setShortcut(QKeySequence(Qt::Key_F8));
    // With this context the key acts only while the menu itself has the focus. It is thereby shown
    // beside the item without competing with the same key on an action of the window.
    mnuRigging->setShortcutContext(Qt::WidgetShortcut);
    connect(mnuRigging, &QAction::triggered, this, [this] { Action(QStringLiteral("actRigging"))->trigger(); });
    mnuDrawing = newMenu(mnuPlanerMain, "mnuDrawing");
    for (const ActionEntry& entry : Actions())
        if (QLatin1String(entry.category) == QLatin1String("Draw"))
            mnuDrawing->addAction(Action(QLatin1String(entry.name)));
    mnuDrawImage = newMenu(mnuDrawing, "mnuDrawImage");
    mnuGrid = newMenu(mnuPlanerMain, "mnuGrid");
    mnuGridNone = newItem(mnuGrid, "mnuGridNone");
    mnuGridPoints = newItem(mnuGrid, "mnuGridPoints");
    mnuGridLines = newItem(mnuGrid, "mnuGridLines");
    mnuMouse = newMenu(mnuPlanerMain, "mnuMouse");
    mnuMouseSkalaLinie = newItem(mnuMouse, "mnuMouseSkalaLinie");
    menuMouseFulllinie = newItem(mnuMouse, "menuMouseFulllinie");
    mnuBackgroundPic = newItem(mnuPlanerMain, "mnuBackgroundPic");
    mnuEditGroundPlan = newMenu(mnuPlanerMain, "mnuEditGroundPlan");
    popGroundPlanEdit = newMenu(nullptr, "popGroundPlanEdit");
    // Both menus hold the same QAction objects, so enabling or renaming one of them shows in the
    // main menu and in the popup of tbEditGroundPlan alike.
    for (QMenu* menu : {mnuEditGroundPlan, popGroundPlanEdit})
        for (const char* name :
             {"actGroundplanEdit", "actGroundplanFromFile", "actGroundplanFromClipboard", "actGroundplanFromTwain"})
            menu->addAction(Action(QLatin1String(name)));
    popBackgroundPics = newMenu(nullptr, "popBackgroundPics");
    mnuPlanerMain->addSeparator();
    for (const char* name : {"actPrintPreview", "actHelp", "actClose"})
        mnuPlanerMain->addAction(Action(QLatin1String(name)));
    for (QAction* item : {mnuGridNone, mnuGridPoints, mnuGridLines})
        item->setCheckable(true);
}

QToolButton* TFormPlaner::NewToolButton(QToolBar* bar, const char* name, int image)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    // A negative index leaves the button without an icon and without the imageIndex property, as
    // for the chart buttons created with -1.
    if (image >= 0)
        SetImage(button, image);
    bar->addWidget(button);
    return button;
}

QToolButton* TFormPlaner::ActionButton(QToolBar* bar, const char* action)
{
    // The bar's own button follows the action, its visibility included.
    QAction* entry = Action(QLatin1String(action));
    bar->addAction(entry);
    return qobject_cast<QToolButton*>(bar->widgetForAction(entry));
}

// The index is stored beside the icon because an icon cannot be turned back into its number in the
// list. tbHelpViewINOUTClick reads it to learn whether the small view is folded.
void TFormPlaner::SetImage(QToolButton* button, int image)
{
    button->setIcon(ImageList1.Icon(image));
    button->setProperty("imageIndex", image);
}

void TFormPlaner::SetImage(QAction* action, int image)
{
    action->setIcon(ImageList1.Icon(image));
    action->setProperty("imageIndex", image);
}

QWidget* TFormPlaner::BuildToolBars()
{
    auto* row = NewPanel(this, "pnlToolBars");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    ToolBarMain = NewToolBar(row, "ToolBarMain");
    for (const char* name : {"actClose", "actSave", "actPrintPreview"})
        ActionButton(ToolBarMain, name);
    ToolBarTop2 = NewToolBar(row, "ToolBarTop2");
    for (const char* name : {"actSelectCrane", "actLoadChartTable"})
        ActionButton(ToolBarTop2, name);
    ToolBarView = NewToolBar(row, "ToolBarView");
    tbZoomOut = NewToolButton(ToolBarView, "tbZoomOut", PlImgZoomOut);
    tbZoomIn = NewToolButton(ToolBarView, "tbZoomIn", PlImgZoomIn);
    tbGrid = NewToolButton(ToolBarView, "tbGrid", PlImgNone);
    tbShowRuler = ActionButton(ToolBarView, "actShowRuler");
    // ActionButton gives the button no object name of its own. With this one, FindObject can
    // address the button apart from the action actShowRuler.
    tbShowRuler->setObjectName(QStringLiteral("tbShowRuler"));
    tbZoomAll = NewToolButton(ToolBarView, "tbZoomAll", PlImgZoomAll);
    tbHand = NewToolButton(ToolBarView, "tbHand", PlImgHand);
    tbHand->setCheckable(true);
    tbMouseType = NewToolButton(ToolBarView, "tbMouseType", PlImgMouseScaleLine);
    tbBackgroundPics = NewToolButton(ToolBarView, "tbBackgroundPics", PlImgNone);
    tbBackgroundPics->setMenu(popBackgroundPics);
    tbBackgroundPics->setPopupMode(QToolButton::MenuButtonPopup);
    tbEditGroundPlan = NewToolButton(ToolBarView, "tbEditGroundPlan", PlImgGroundPlanShown);
    tbEditGroundPlan->setMenu(popGroundPlanEdit);
    tbEditGroundPlan->setPopupMode(QToolButton::MenuButtonPopup);
    tbDrawing = NewToolBar(row, "tbDrawing");
    // Drawing actions without a picture are left to the menu: mnuDrawing takes the whole Draw
    // category, this bar only the entries with an image index of 0 or more.
    for (const ActionEntry& entry : Actions())
        if (QLatin1String(entry.category) == QLatin1String("Draw") && entry.image >= 0)
            ActionButton(tbDrawing, entry.name);
    ToolBarRightBar = NewToolBar(row, "ToolBarRightBar");
    for (const char* name : {"actShowRightBar", "actHideRightBar"})
        ActionButton(ToolBarRightBar, name);
    for (QToolBar* bar : {ToolBarMain, ToolBarTop2, ToolBarView, tbDrawing})
        layout->addWidget(bar);
    layout->addStretch(1);
    layout->addWidget(ToolBarRightBar);
    return row;
}

QWidget* TFormPlaner::BuildPlannerPage()
{
    auto* page = NewPanel(NotebookMain, "Main");
    auto* layout = NewColumn(page);
    layout->addWidget(BuildToolBars());
    pnlPlanner = NewPanel(page, "pnlPlanner");
    auto* row = new QHBoxLayout(pnlPlanner);
    row->setContentsMargins(0, 0, 0, 0);
    // The views and the right bar share the width; the user drags the
    // handle between them, and the bar keeps the width chosen.
    splitPlanner = new QSplitter(Qt::Horizontal, pnlPlanner);
    splitPlanner->setObjectName(QStringLiteral("splitPlanner"));
    splitPlanner->setChildrenCollapsible(false);
    row->addWidget(splitPlanner);
    pgViews = new QTabWidget(splitPlanner);
    pgViews->setObjectName(QStringLiteral("pgViews"));
    BuildViewPages();
    splitPlanner->addWidget(pgViews);
    pnlPlanner2 = NewPanel(splitPlanner, "pnlPlanner2");
    new QVBoxLayout(pnlPlanner2);
    pnlPlanner2->layout()->setContentsMargins(0, 0, 0, 0);
    splitPlanner->addWidget(pnlPlanner2);
    // It shows while it holds the right bar.
    pnlPlanner2->hide();
    splitPlanner->addWidget(BuildRightBar());
    for (int pane = 0; pane < splitPlanner->count(); ++pane)
        splitPlanner->setStretchFactor(pane, pane == 0 ? 1 : 0);
    // One size per pane in the order they were added: the views, pnlPlanner2, which is hidden at
    // first, and the right bar. A further pane needs a further entry here.
    splitPlanner->setSizes({kViewsStartWidth, 0, kRightBarStartWidth});
    layout->addWidget(pnlPlanner, 1);
    // Connected after the sheets have been added, because QTabWidget makes the first tab current
    // by itself and signals that. The plan does not exist yet at this point, and pgViewsChange
    // returns at once until it does.
    connect(pgViews, &QTabWidget::currentChanged, this, [this]() { pgViewsChange(); });
    return page;
}

TKranView* TFormPlaner::NewKranView(QWidget* parent, const char* name)
{
    auto* view = new TKranView(parent);
    view->setObjectName(QLatin1String(name));
    return view;
}

QWidget* TFormPlaner::Named(QWidget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A sheet whose content fills it below `top` pixels; its floating panels
// are placed by hand.
void TFormPlaner::FillSheet(QWidget* sheet, QWidget* content, int top)
{
    // No layout is involved: the sheet remembers its content in a property, and LayOutPanelColumn
    // gives it its geometry when the filter reports a resize. The latest call decides which
    // content a sheet has. Repeated calls, as PlaceOpenGLPanel makes them for TabSheet4view3D, do
    // not run the filter twice, since Qt keeps one entry for each filter object.
    content->setProperty("fillTop", top);
    sheet->setProperty("fillContent", QVariant::fromValue(static_cast<QObject*>(content)));
    sheet->installEventFilter(this);
}

void TFormPlaner::BuildViewPages()
{
    const auto newSheet = [this](QWidget*& sheet, const char* name) {
        sheet = NewPanel(pgViews, name);
        pgViews->addTab(sheet, QString());
    };
    // The order of these calls is the order of the tabs, and the rest of the window addresses
    // pages by that index. It has to agree with the page numbers, such as PageFront and
    // PageFourViews, and with the table behind ViewPageOf.
    newSheet(TabSheetFront, "TabSheetFront");
    newSheet(TabSheetLeftSide, "TabSheetLeftSide");
    newSheet(TabSheetTop, "TabSheetTop");
    newSheet(TabSheet3D, "TabSheet3D");
    newSheet(TabSheetRotationView, "TabSheetRotationView");
    newSheet(TabSheetTraglasttabelle, "TabSheetTraglasttabelle");
    newSheet(TabSheetMeasurements, "TabSheetMeasurements");
    newSheet(TabSheet3DView, "TabSheet3DView");
    BuildFrontPage();
    KranViewFromLeft = NewKranView(TabSheetLeftSide, "KranViewFromLeft");
    FillSheet(TabSheetLeftSide, KranViewFromLeft);
    KranViewTop = NewKranView(TabSheetTop, "KranViewTop");
    FillSheet(TabSheetTop, KranViewTop);
    BuildFourViewPage();
    BuildRotationPage();
    BuildChartPage();
    BuildMeasurementsPage();
    Build3DPage();
    // A panel of the column folded, opened, shown or hidden: the column
    // is stacked anew.
    for (QWidget* panel : {PanelRotateTool, pnlOutriggerLoad, pnlMiniView})
        panel->installEventFilter(this);
    // Until this is set LayOutPanelColumn returns at once. Events arriving while the pages are
    // being built would otherwise reach panels of the column that have not been created yet.
    m_panelColumnBuilt = true;
}

void TFormPlaner::BuildFrontPage()
{
    KranViewFront = NewKranView(TabSheetFront, "KranViewFront");
    FillSheet(TabSheetFront, KranViewFront);
    // The ruler captions show while the rulers do.
    for (QLabel** label : {&lblL, &lblH, &lblV})
        *label = NewLabel(TabSheetFront, "");
    lblL->setObjectName(QStringLiteral("lblL"));
    lblH->setObjectName(QStringLiteral("lblH"));
    lblV->setObjectName(QStringLiteral("lblV"));
    for (QLabel* label : {lblL, lblH, lblV})
        label->hide();

    pnlMiniView = NewPanel(TabSheetFront, "pnlMiniView");
    pnlMiniView->setAutoFillBackground(true);
    // The panel starts folded to its title. The bar and the view below are nevertheless placed for
    // the unfolded height: a parent clips its children, so folding and unfolding only has to
    // change the height of this panel.
    pnlMiniView->setGeometry(0, 0, kFloatingPanelWidth, kFoldedPanelHeight);
    pnlHelpViewINOUT = NewLabel(pnlMiniView, "pnlHelpViewINOUT");
    pnlHelpViewINOUT->setAutoFillBackground(true);
    pnlHelpViewINOUT->setGeometry(0, 0, kFloatingPanelWidth, kFoldedPanelHeight);
    // A QLabel has no click signal, so the window's eventFilter turns a mouse release on the title
    // into tbHelpViewINOUTClick. The whole title works like the small button on it.
    pnlHelpViewINOUT->installEventFilter(this);
    tbHelpViewINOUT = new QToolButton(pnlHelpViewINOUT);
    tbHelpViewINOUT->setObjectName(QStringLiteral("tbHelpViewINOUT"));
    tbHelpViewINOUT->setAutoRaise(true);
    tbHelpViewINOUT->setGeometry(2, 2, 18, 18);
    SetImage(tbHelpViewINOUT, kMiniViewFoldedImage);
    connect(tbHelpViewINOUT, &QToolButton::clicked, this, &TFormPlaner::tbHelpViewINOUTClick);
    ToolBarHelpingView = NewToolBar(pnlMiniView, "ToolBarHelpingView");
    tbCraneHelpView = NewToolButton(ToolBarHelpingView, "tbCraneHelpView", PlImgSelectCrane);
    tbCraneLoadGrid = NewToolButton(ToolBarHelpingView, "tbCraneLoadGrid", PlImgLoadChart);
    tbHelpViewReduce = NewToolButton(ToolBarHelpingView, "tbHelpViewReduce", PlImgZoomOut);
    tbHelpViewEnlarge = NewToolButton(ToolBarHelpingView, "tbHelpViewEnlarge", PlImgZoomIn);
    // The two buttons share the tool bar as parent, so being auto-exclusive makes them a pair with
    // exactly one down. HelpViewTarget relies on that: it reads tbCraneHelpView alone and takes
    // its being up as the choice of the other.
    for (QToolButton* button : {tbCraneHelpView, tbCraneLoadGrid}) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
    }
    tbCraneHelpView->setChecked(true);
    constexpr int kHelpBarHeight = 24;
    ToolBarHelpingView->setGeometry(0, kFoldedPanelHeight, kFloatingPanelWidth, kHelpBarHeight);
    imgMiniHelpView = NewKranView(pnlMiniView, "imgMiniHelpView");
    imgMiniHelpView->setGeometry(0, kFoldedPanelHeight + kHelpBarHeight, kFloatingPanelWidth,
                                 kUnfoldedMiniViewHeight - kFoldedPanelHeight - kHelpBarHeight);

    pnlOutriggerLoad = NewPanel(TabSheetFront, "pnlOutriggerLoad");
    pnlOutriggerLoad->setAutoFillBackground(true);
    pnlOutriggerLoad->setGeometry(0, 0, kFloatingPanelWidth, kUnfoldedMiniViewHeight);
    pnlOutriggerLoadTitle = NewLabel(pnlOutriggerLoad, "pnlOutriggerLoadTitle");
    pnlOutriggerLoadTitle->setAutoFillBackground(true);
    pnlOutriggerLoadTitle->setGeometry(0, 0, kFloatingPanelWidth, kFoldedPanelHeight);
    KranViewOutriggerLoad = NewKranView(pnlOutriggerLoad, "KranViewOutriggerLoad");
    KranViewOutriggerLoad->setGeometry(0, kFoldedPanelHeight, kFloatingPanelWidth,
                                       kUnfoldedMiniViewHeight - kFoldedPanelHeight);
    KranViewOutriggerLoad->SetCanMouseFocus(false);
}

void TFormPlaner::BuildFourViewPage()
{
    // Its quarters and its column follow its size.
    TabSheet3D->installEventFilter(this);
    KranView3DFront = NewKranView(TabSheet3D, "KranView3DFront");
    KranView3DFromLeft = NewKranView(TabSheet3D, "KranView3DFromLeft");
    KranView3DTop = NewKranView(TabSheet3D, "KranView3DTop");
    pc3DHelpView = new QTabWidget(TabSheet3D);
    pc3DHelpView->setObjectName(QStringLiteral("pc3DHelpView"));
    pc3DHelpView->setTabPosition(QTabWidget::South);
    const auto newSheet = [this](QWidget*& sheet, const char* name) {
        sheet = NewPanel(pc3DHelpView, name);
        pc3DHelpView->addTab(sheet, QString());
    };
    // The help pages are addressed by index too, so the order of these sheets has to agree with
    // constants such as HelpPage3D.
    newSheet(TabSheetHelpView, "TabSheetHelpView");
    newSheet(TabSheetRotate, "TabSheetRotate");
    newSheet(TabSheetTable, "TabSheetTable");
    newSheet(TabSheet4view3D, "TabSheet4view3D");
    imgKranLoadGrid = NewKranView(TabSheetHelpView, "imgKranLoadGrid");
    FillSheet(TabSheetHelpView, imgKranLoadGrid);
    KranViewRotate = NewKranView(TabSheetRotate, "KranViewRotate");
    FillSheet(TabSheetRotate, KranViewRotate);
    sgTableSmal = NewChartGrid(TabSheetTable, "sgTableSmal");
    FillSheet(TabSheetTable, sgTableSmal);
}

void TFormPlaner::BuildRotationPage()
{
    KranViewRotationView = NewKranView(TabSheetRotationView, "KranViewRotationView");
    FillSheet(TabSheetRotationView, KranViewRotationView);
    PanelRotateTool = NewPanel(TabSheetRotationView, "PanelRotateTool");
    PanelRotateTool->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(PanelRotateTool);
    layout->setContentsMargins(4, 2, 4, 2);
    TrackBarRotating = new QSlider(Qt::Horizontal, PanelRotateTool);
    TrackBarRotating->setObjectName(QStringLiteral("TrackBarRotating"));
    TrackBarRotating->setRange(0, 360);
    UpDownRotate = new QSpinBox(PanelRotateTool);
    UpDownRotate->setObjectName(QStringLiteral("UpDownRotate"));
    // The spin box reaches one step beyond the slider's 0 to 360 at each end. A step down from 0
    // or up from 360 thus still changes its value and emits a signal, where a range of 0 to 360
    // would stop silently.
    UpDownRotate->setRange(-1, 361);
    ToolButtonRotateAutmatically = new QToolButton(PanelRotateTool);
    ToolButtonRotateAutmatically->setObjectName(QStringLiteral("ToolButtonRotateAutmatically"));
    ToolButtonRotateAutmatically->setCheckable(true);
    SetImage(ToolButtonRotateAutmatically, PlImgViewRotation);
    layout->addWidget(TrackBarRotating, 1);
    layout->addWidget(UpDownRotate);
    layout->addWidget(ToolButtonRotateAutmatically);
    PanelRotateTool->resize(kPanelColumnWidth, 30);
}

// A page of a tool bar and a warning line over its main control.
QWidget* TFormPlaner::BarPage(QWidget* sheet, const char* name, QToolBar*& bar, const char* barName,
                              QLabel*& warning, const char* warningName)
{
    auto* content = NewPanel(sheet, name);
    bar = NewToolBar(content, barName);
    warning = NewLabel(content, warningName);
    warning->setWordWrap(true);
    return content;
}

void TFormPlaner::StackPage(QWidget* sheet, QWidget* content, QWidget* main)
{
    QVBoxLayout* layout = NewColumn(content);
    // The other children are stacked in the order of the content's child list, so the bar and the
    // warning line made by BarPage come above the main control. The main control is skipped here,
    // because it goes last and takes the height left over.
    for (QWidget* child : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != main)
            layout->addWidget(child);
    layout->addWidget(main, 1);
    FillSheet(sheet, content);
}

void TFormPlaner::BuildChartPage()
{
    QWidget* content = BarPage(TabSheetTraglasttabelle, "pnlChartPage", ToolBarTable, "ToolBarTable",
                               lblWarningTabelle, "lblWarningTabelle");
    ToolButtonViewTraglast = NewToolButton(ToolBarTable, "ToolButtonViewTraglast", PlImgLoadChart);
    ToolButtonViewStuetzkraft = NewToolButton(ToolBarTable, "ToolButtonViewStuetzkraft", -1);
    ToolButtonViewVariableCW = NewToolButton(ToolBarTable, "ToolButtonViewVariableCW", -1);
    ToolButtonViewVariableSCW = NewToolButton(ToolBarTable, "ToolButtonViewVariableSCW", -1);
    for (QToolButton* button :
         {ToolButtonViewTraglast, ToolButtonViewStuetzkraft, ToolButtonViewVariableCW, ToolButtonViewVariableSCW})
        button->setCheckable(true);
    ToolButtonViewTraglast->setChecked(true);
    sgTable = NewChartGrid(content, "sgTable");
    StackPage(TabSheetTraglasttabelle, content, sgTable);
}

void TFormPlaner::BuildMeasurementsPage()
{
    QWidget* content = BarPage(TabSheetMeasurements, "pnlMeasurementsPage", ToolBarDrawingMeasurments,
                               "ToolBarDrawingMeasurments", lblWarnAbmessungen, "lblWarnAbmessungen");
    kvMeasurements = NewKranView(content, "kvMeasurements");
    StackPage(TabSheetMeasurements, content, kvMeasurements);
}

void TFormPlaner::Build3DPage()
{
    auto* content = NewPanel(TabSheet3DView, "pnl3DPage");
    auto* layout = NewColumn(content);
    pnl3DToolBar = NewPanel(content, "pnl3DToolBar");
    pnl3DToolBar->setAutoFillBackground(true);
    auto* bars = new QHBoxLayout(pnl3DToolBar);
    bars->setContentsMargins(0, 0, 0, 0);
    ToolBarViews = NewToolBar(pnl3DToolBar, "ToolBarViews");
    for (const char* name : {"actViewFront", "actViewLeft", "actViewTop", "actView4", "actViewRotation", "actView3D"})
        ActionButton(ToolBarViews, name);
    tbViewStyle = NewToolBar(pnl3DToolBar, "tbViewStyle");
    for (const char* name : {"actViewStyleWireframe", "actViewStyleSolid", "actViewStyleSolidAndWireframe"})
        ActionButton(tbViewStyle, name);
    bars->addWidget(ToolBarViews);
    bars->addWidget(tbViewStyle);
    bars->addStretch(1);
    pnlOGL = new TOGLPanel(content);
    pnlOGL->setObjectName(QStringLiteral("pnlOGL"));
    layout->addWidget(pnl3DToolBar);
    layout->addWidget(pnlOGL, 1);
    // As a child of pnlOGL the bar travels with it when PlaceOpenGLPanel moves the panel to the
    // other page. It starts hidden and is handed to the panel, which has it from then on.
    ToolBar4View = NewToolBar(pnlOGL, "ToolBar4View");
    for (const char* name : {"actView4_3D", "actView4_Rotation"})
        ActionButton(ToolBar4View, name);
    ToolBar4View->hide();
    pnlOGL->SetFourViewToolBar(ToolBar4View);
    FillSheet(TabSheet3DView, content);
}

QWidget* TFormPlaner::BuildRightBar()
{
    auto* bar = new TSideBar(splitPlanner);
    ScrollBoxProperty = bar;
    ScrollBoxProperty->setObjectName(QStringLiteral("ScrollBoxProperty"));
    ScrollBoxProperty->setMinimumWidth(kRightBarWidth);
    NxFlipPanelProject = bar->AddPanel("NxFlipPanelProject");
    NxFlipPanelTerrain = bar->AddPanel("NxFlipPanelTerrain");
    NxFlipPanelObjects = bar->AddPanel("NxFlipPanelObjects");
    NxFlipPanelObject = bar->AddPanel("NxFlipPanelObject");
    auto* loadBar = NewToolBar(NxFlipPanelObject->Body(), "tbLoad");
    ActionButton(loadBar, "actRigging")->setObjectName(QStringLiteral("tbRigging"));
    NxFlipPanelObject->BodyLayout()->addWidget(loadBar);
    NxFlipPanelDrawingObject = bar->AddPanel("NxFlipPanelDrawingObject");
    // It shows once drawing objects are selected.
    NxFlipPanelDrawingObject->hide();
    return ScrollBoxProperty;
}

QWidget* TFormPlaner::BuildPrintPreviewPage()
{
    auto* page = NewPanel(NotebookMain, "PrintPreview");
    auto* layout = NewColumn(page);
    ToolBarPrint = NewToolBar(page, "ToolBarPrint");
    lblTopPrintPreview = NewLabel(ToolBarPrint, "lblTopPrintPreview");
    lblTopPrintPreview->setAutoFillBackground(true);
    ToolBarPrint->addWidget(lblTopPrintPreview);
    for (const char* name :
         {"actPrintCancel", "actPrint", "actPrintPDF", "actPrintToClipboard", "actPrintOptions", "actPrintHelp"})
        ActionButton(ToolBarPrint, name);
    layout->addWidget(ToolBarPrint);
    auto* row = new QHBoxLayout;
    auto* side = new QScrollArea(page);
    side->setObjectName(QStringLiteral("ScrollBoxPrint"));
    side->setWidgetResizable(true);
    side->setFixedWidth(kRightBarWidth);
    auto* column = NewPanel(side, "pnlPrintColumn");
    auto* panels = NewColumn(column);
    NxFlipPanelView = NewFlipPanel(column, panels, "NxFlipPanelView");
    NxFlipPanelExtras = NewFlipPanel(column, panels, "NxFlipPanelExtras");
    NxFlipPanelMove = NewFlipPanel(column, panels, "NxFlipPanelMove");
    NxFlipPanelPrinter = NewFlipPanel(column, panels, "NxFlipPanelPrinter");
    auto* printerRow = new QHBoxLayout;
    cboDrucker = new QComboBox(NxFlipPanelPrinter->Body());
    cboDrucker->setObjectName(QStringLiteral("cboDrucker"));
    btnPrinterSetup = new QToolButton(NxFlipPanelPrinter->Body());
    btnPrinterSetup->setObjectName(QStringLiteral("btnPrinterSetup"));
    btnPrinterSetup->setIcon(ImageList1.Icon(PlImgPrint));
    btnPrinterSetup->setEnabled(false);
    printerRow->addWidget(cboDrucker, 1);
    printerRow->addWidget(btnPrinterSetup);
    NxFlipPanelPrinter->BodyLayout()->addLayout(printerRow);
    rbPortrait = new QRadioButton(NxFlipPanelPrinter->Body());
    rbPortrait->setObjectName(QStringLiteral("rbPortrait"));
    rbLandscape = new QRadioButton(NxFlipPanelPrinter->Body());
    rbLandscape->setObjectName(QStringLiteral("rbLandscape"));
    NxFlipPanelPrinter->BodyLayout()->addWidget(rbPortrait);
    NxFlipPanelPrinter->BodyLayout()->addWidget(rbLandscape);
    NxFlipPanelText = NewFlipPanel(column, panels, "NxFlipPanelText");
    NxFlipPanelCustomChartSettings = NewFlipPanel(column, panels, "NxFlipPanelCustomChartSettings");
    panels->addStretch(1);
    // The column already has its layout and panels when it is handed over. QScrollArea requires
    // this order: a widget that gets its layout only afterwards does not show.
    side->setWidget(column);
    sBoxPreview = new QScrollArea(page);
    sBoxPreview->setObjectName(QStringLiteral("sBoxPreview"));
    imgPreview = NewLabel(sBoxPreview, "imgPreview");
    sBoxPreview->setWidget(imgPreview);
    row->addWidget(side);
    row->addWidget(sBoxPreview, 1);
    layout->addLayout(row, 1);
    return page;
}

void TFormPlaner::FillPrinters()
{
    // Clearing first lets the method run again without doubling the entries. The names then come
    // from the source set by SetPrinterSource or, when that is empty, from the system.
    cboDrucker->clear();
    const PrinterSource& source = PrinterSourceSlot();
    const PrinterSetup printers = source ? source() : SystemPrinters();
    cboDrucker->addItems(printers.names);
    const PrinterChoice choice = ChoosePrinter(printers);
    if (choice.noDefault)
        MsgError(Text(QStringLiteral("msg.nodefaultprinter")));
    cboDrucker->setCurrentIndex(choice.index);
    // An orientation that is neither landscape nor portrait leaves both radio buttons as they are,
    // so an unknown paper shape does not overwrite a choice.
    if (choice.orientation == PrinterChoice::Landscape)
        rbLandscape->setChecked(true);
    else if (choice.orientation == PrinterChoice::Portrait)
        rbPortrait->setChecked(true);
}

// Finding controls by name.

QObject* TFormPlaner::FindObject(const QString& name) const
{
    // An empty name stands for the window itself, so the tables of texts and colours can address
    // it like a control. The const_cast is needed because a const lookup gives out an object that
    // the callers change.
    if (name.isEmpty())
        return const_cast<TFormPlaner*>(this);
    if (QObject* object = findChild<QObject*>(name))
        return object;
    // The popups are searched on their own as well, so their items are found even if a menu no
    // longer stands below the window in the object tree. A name found nowhere gives null, which
    // SetLanguage, ApplyColors and SetEnabledByName pass over.
    for (QMenu* menu : {mnuPlanerMain, popBackgroundPics, popGroundPlanEdit})
        if (QObject* object = menu->findChild<QObject*>(name))
            return object;
    return nullptr;
}

QWidget* TFormPlaner::FindControl(const QString& name) const
{
    return qobject_cast<QWidget*>(FindObject(name));
}

void TFormPlaner::SetEnabledByName(const QString& name, bool enabled)
{
    // An unknown name has no effect, because qobject_cast of null gives null in each branch. The
    // menu is tested before the widget since a QMenu is a QWidget too: its menuAction is the entry
    // in the parent menu, and disabling that greys the entry itself.
    QObject* object = FindObject(name);
    if (auto* action = qobject_cast<QAction*>(object))
        action->setEnabled(enabled);
    else if (auto* menu = qobject_cast<QMenu*>(object))
        menu->menuAction()->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setEnabled(enabled);
}

// Texts and colours.

void TFormPlaner::ApplyText(QObject* object, const QString& key, int kind)
{
    const cLanguage* language = App() ? App()->Language.get() : nullptr;
    if (!language)
        return;
    const QString text = language->GetText(key);
    auto* widget = qobject_cast<QWidget*>(object);
    auto* action = qobject_cast<QAction*>(object);
    switch (static_cast<TextKind>(kind)) {
    case TextKind::Translate:
        if (action)
            Translate(*language, action, key);
        else if (widget)
            Translate(*language, widget, key);
        break;
    case TextKind::Caption:
        // The special classes are tested before the general widget branch, which would otherwise
        // catch flip panels and menus as well. An object that is none of these keeps its text in
        // the dynamic property "caption".
        if (auto* panel = qobject_cast<TFlipPanel*>(object))
            panel->SetCaption(text);
        else if (action)
            action->setText(text);
        else if (auto* menu = qobject_cast<QMenu*>(object))
            menu->setTitle(text);
        else if (widget)
            Translate(*language, widget, key);
        else
            object->setProperty("caption", text);
        break;
    case TextKind::Hint:
        if (action)
            action->setToolTip(velmarond::PlainToolTip(text));
        else if (widget)
            widget->setToolTip(velmarond::PlainToolTip(text));
        break;
    case TextKind::HintCopy: {
        // For this kind the key is not a language key but the name of another control, whose
        // present tool tip is copied. The source must therefore have received its hint earlier: an
        // entry that copies has to stand behind the one that sets its source. A source that is not
        // found clears the tool tip.
        QObject* source = FindObject(key);
        const QString hint = qobject_cast<QAction*>(source) ? qobject_cast<QAction*>(source)->toolTip()
                             : qobject_cast<QWidget*>(source) ? qobject_cast<QWidget*>(source)->toolTip()
                                                              : QString();
        if (widget)
            widget->setToolTip(hint);
        break;
    }
    }
}

void TFormPlaner::SetLanguage()
{
    cApp* app = App();
    const cLanguage* language = app ? app->Language.get() : nullptr;
    if (!language)
        return;
    // Read before the translation below, which can put the form's own title in its place.
    // PlanWindowCaption then gets the title as it stood, together with the file name, the
    // translated name and the tag.
    const QString caption = windowTitle();
    // The window inside its frame is no top-level window: its help context
    // is set here as the form's translation sets it.
    Translate(*language, static_cast<QWidget*>(this), QStringLiteral("planner"));
    setProperty(kHelpContextProperty, language->GetHelpContext(QStringLiteral("planner")));
    setWindowTitle(PlanWindowCaption(GetFileName(), caption, language->GetText(QStringLiteral("planner")), Tag()));
    Translate(*language, pnlOutriggerLoadTitle, QStringLiteral("word.outrigger.load"));
    pnlOutriggerLoadTitle->setText(QLatin1Char(' ') + pnlOutriggerLoadTitle->text());
    const QString length = app->GetLengthUnitText();
    const QString weight = app->GetWeightUnitText();
    const auto keyText = [language](const QString& key) { return language->GetText(key); };
    m_cranePanel.TranslateRows(keyText, length, weight);
    m_drawObjectPanel.Translate(keyText, length);
    // The panels' own texts first: the window's hints below are the last word.
    if (m_craneColumn)
        m_craneColumn->Translate(TCraneColumn::Texts{keyText, weight, length});
    if (m_terrainPanel)
        m_terrainPanel->Translate(keyText);
    // The actions are translated before the table of controls, so a hint copied from an action
    // there is already in the new language. Entries marked None keep the text they have.
    for (const ActionEntry& entry : Actions()) {
        if (entry.text == ActionText::None)
            continue;
        ApplyText(Action(QLatin1String(entry.name)), QLatin1String(entry.key),
                  static_cast<int>(entry.text == ActionText::Hint ? TextKind::Hint : TextKind::Translate));
    }
    for (const PlanWindowText& entry : PlanWindowTexts()) {
        if (QObject* object = FindObject(QLatin1String(entry.control))) {
            ApplyText(object, QLatin1String(entry.key), static_cast<int>(entry.kind));
            // The units are written into the texts and suffixes at this point. A change of the
            // length or weight unit therefore reaches them through another run of SetLanguage.
            if (entry.suffix != TextSuffix::None)
                object->setProperty("suffix", SuffixText(entry.suffix, length, weight));
        }
    }
    const auto text = [language](const QString& key) { return language->GetText(key); };
    for (const ComposedCaption& composed : ComposedCaptions(text, length, weight)) {
        QObject* object = FindObject(composed.control);
        if (!object)
            continue;
        if (auto* label = qobject_cast<QLabel*>(object))
            velmarond::SetPlainText(label, composed.caption);
        else if (auto* button = qobject_cast<QAbstractButton*>(object))
            button->setText(composed.caption);
        else
            object->setProperty("caption", composed.caption);
        if (composed.suffix != TextSuffix::None)
            object->setProperty("suffix", SuffixText(composed.suffix, length, weight));
    }
    velmarond::KeepTextToolTipsPlain(this);
    // The chart's own texts (the table kinds with their units, the pressure
    // unit) come from the active crane's chart: written again in the new
    // language.
    if (cPlaner* plan = GetPlaner(); plan && plan->Cranes && plan->Cranes->GetActiveCrane())
        plan->UpdateCraneConfiguration(velmarond::kCascadeChartTextsLevel);
    if (m_printPreview)
        m_printPreview->PlanChanged();  // the printed page's texts
}

void TFormPlaner::ShowStatus(const StatusMessages& messages)
{
    QStringList sentences;
    for (const StatusMessage& message : messages)
        sentences << ComposeMessage(Text(message.key), message.arguments);
    const QString text = sentences.join(QLatin1Char(' '));
    // The message appears in the status line of the frame around the plan window. If the top-level
    // window is no QMainWindow, for instance when the plan window stands alone, the message is
    // dropped.
    if (auto* frame = qobject_cast<QMainWindow*>(window()))
        frame->statusBar()->showMessage(text, kStatusMessageTime);
}

void TFormPlaner::ApplyColor(QWidget* widget, int role, TColor color)
{
    color = cColor::ResolveColor(color);
    switch (static_cast<PlanWindowColor::Role>(role)) {
    case PlanWindowColor::Background:
        SetBackgroundColor(widget, color);
        break;
    case PlanWindowColor::Font:
        SetTextColor(widget, color);
        break;
    case PlanWindowColor::HeaderColor:
        if (auto* panel = qobject_cast<TFlipPanel*>(widget))
            panel->SetHeaderColor(color);
        break;
    case PlanWindowColor::HeaderFont:
        if (auto* panel = qobject_cast<TFlipPanel*>(widget))
            panel->SetHeaderFontColor(color);
        break;
    case PlanWindowColor::FixedCells:
        if (auto* grid = qobject_cast<QTableWidget*>(widget)) {
            SetBackgroundColor(grid->horizontalHeader(), color);
            SetBackgroundColor(grid->verticalHeader(), color);
        }
        break;
    case PlanWindowColor::GridLines:
    case PlanWindowColor::Margin:
        if (auto* view = qobject_cast<InspectorView*>(widget)) {
            // The view takes both colours in a single call, so the one that is not being set is
            // read back and passed along unchanged. Setting the grid lines would otherwise
            // overwrite the category colour, and the other way round.
            const bool grid = role == PlanWindowColor::GridLines;
            view->SetColors(grid ? color : view->GridColor(), grid ? view->CategoryColor() : color);
        }
        break;
    case PlanWindowColor::PlainToolBar:
    case PlanWindowColor::GradientStart:
    case PlanWindowColor::GradientEnd:
        // Tool bars here draw plainly; gradients take their colours from
        // the properties when they are shown.
        widget->setProperty(QByteArray("color") + QByteArray::number(role), color);
        break;
    }
}

void TFormPlaner::ApplyColors()
{
    cApp* app = App();
    if (!app || !app->Skin)
        return;
    const cSkin& skin = *app->Skin;
    // Entries are applied in table order, so for one control and role the later entry wins. Names
    // without a control are skipped, and without an application or a skin the widgets keep the
    // colours they have.
    for (const PlanWindowColor& entry : PlanWindowColors(skin.background, skin.font, skin.GetColored()))
        if (QWidget* widget = FindControl(entry.control))
            ApplyColor(widget, entry.role, entry.color);
}

// Both chart table grids paint their cells from their cell tables.
void TFormPlaner::PaintChartTables()
{
    // The delegates receive functions instead of values, so they see a changed table or chart kind
    // without being set again; m_surfaces and m_chartKinds must exist by the time these are
    // called. Each grid is also the parent of its delegate, because setItemDelegate does not take
    // ownership.
    sgTable->setItemDelegate(new ChartTableDelegate([this] { return &m_surfaces->Table(); },
                                                    [this] { return ChartCellState(m_chartKinds->Kind()); }, sgTable));
    // The small table shows the load chart.
    sgTableSmal->setItemDelegate(new ChartTableDelegate([this] { return m_surfaces->ChartTable(true); },
                                                        [this] { return ChartCellState(0); }, sgTableSmal));
}

// Collected afresh on each call, so a change of units, crane or skin needs no extra step here.
// Whatever is absent leaves the defaults of the state: no units without an application, no
// telescope cell without an active crane and its chart. For kind 1 the unit is read from the
// caption of lblPressureToken, which has to be up to date by then. Without a skin the fixed cells
// are silver.
ChartTableCellState TFormPlaner::ChartCellState(int kind) const
{
    ChartTableCellState state;
    if (cApp* app = App()) {
        state.lengthUnit = app->GetLengthUnitText();
        // Outrigger forces in the chart's unit, the other tables in weight.
        state.valueUnit =
            kind == 1 ? m_cranePanel.Caption(QStringLiteral("lblPressureToken")) : app->GetWeightUnitText();
    }
    state.chartRadiusText = ChartRadiusText();
    const cKran* crane = Planer && Planer->Cranes ? Planer->Cranes->GetActiveCrane() : nullptr;
    state.hasActiveCrane = crane != nullptr;
    if (const cKranChart* chart = crane ? crane->GetChart() : nullptr) {
        state.telescopeCellX = chart->GetTelescopeCellX();
        state.telescopeBoomLength = chart->GetTelescopeBoomLength();
    }
    const cApp* app = App();
    state.fixedColor = cColor::ResolveColor(app && app->Skin ? app->Skin->background : clSilver);
    return state;
}

// Opening and saving.

QString TFormPlaner::GetFileName() const
{
    return Planer ? Planer->FileName : QString();
}

void TFormPlaner::OpenFile(const QString& fileName, int craneId, int fleetId)
{
    m_files->OpenFile(fileName, craneId, fleetId);
    // A plan opened on a 3D page renders once its updates are free again.
    Render3DIfVisible();
}

bool TFormPlaner::Save()
{
    return m_files->Save();
}

bool TFormPlaner::SaveAs()
{
    return m_files->SaveAs();
}

void TFormPlaner::actSaveExecute(QAction*)
{
    Save();
}

void TFormPlaner::actCloseExecute(QAction*)
{
    close();
}

void TFormPlaner::actPrintCancelExecute(QAction*)
{
    // LeavePrintPreview triggers this action as well, so the button, closing the window and
    // quitting the program take the same way back from the preview. The views are drawn once the
    // planner page is current again.
    mnuPlanerMain->setEnabled(true);
    NotebookMain->setCurrentIndex(0);
    RefreshAll();
}

void TFormPlaner::actPrintPreviewExecute(QAction*) { m_printPreview->Enter(); }
void TFormPlaner::actPrintExecute(QAction*) { m_printPreview->Output(PrintToPrinter); }
void TFormPlaner::actPrintPDFExecute(QAction*) { m_printPreview->Output(PrintToPdf); }
void TFormPlaner::actPrintToClipboardExecute(QAction*) { m_printPreview->Output(PrintToClipboard); }
void TFormPlaner::actPrintOptionsExecute(QAction*) { m_printPreview->OpenOptions(); }
void TFormPlaner::actPrintHelpExecute(QAction*) { m_printPreview->ShowHelp(true); }
IPrintPreviewWindow* TFormPlaner::PrintPreview() { return m_printPreview; }

// Form events.

void TFormPlaner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the window comes back into view, for instance with its tab.
    // The set-up below belongs to the first one alone.
    if (m_shown)
        return;
    m_shown = true;
    // Setting the window up is no change of the plan: what the plan held
    // before (a chosen crane, the assistant's plan, a plan read in part) is
    // still to be saved, and a plan just read stays unchanged.
    const bool modified = Planer->Modified;
    const cOptions* options = Planer->Services().Options;
    m_navigation->mnuMouseSkalaLinieClick(options && options->GetShowMouseLine() ? 2 : 1);
    m_navigation->FormResize();
    pgViewsResize();
    RefreshAll();
    Planer->Modified = modified;
    Render3DIfVisible();
}

// True means that the preview was open and has just been left, and closeEvent and AgreeToQuit stop
// there. The first request to close thus leads back to the planner, and only a second one reaches
// the question about the file.
bool TFormPlaner::LeavePrintPreview()
{
    if (NotebookMain->currentIndex() != 1)
        return false;
    Action(QStringLiteral("actPrintCancel"))->trigger();
    return true;
}

// With the preview open the answer is no and the file is not asked about, because the second
// operand is then not evaluated. If the quit does not go through after a yes, QuitCalledOff
// withdraws the agreement that m_files holds.
bool TFormPlaner::AgreeToQuit()
{
    return !LeavePrintPreview() && m_files->AgreeToClose();
}

void TFormPlaner::QuitCalledOff()
{
    m_files->WithdrawCloseAgreement();
}

void TFormPlaner::closeEvent(QCloseEvent* event)
{
    // The print preview closes into the planner first; a window closing
    // over a file that opened nothing asks nothing.
    if (LeavePrintPreview() || !m_files->CloseQuery()) {
        event->ignore();
        return;
    }
    // Reached only once the file question is settled. Rendering stops first and the host is told
    // last, by the window's tag, so a refused close never gets to the host.
    pnlOGL->SetRendering(false);
    event->accept();
    if (m_host)
        m_host->ClosePageOfForm(Tag());
}

bool TFormPlaner::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && m_host)
        m_host->ActivatePageOfForm(Tag());
    return QWidget::event(event);
}

void TFormPlaner::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        SetLanguage();
    QWidget::changeEvent(event);
}

bool TFormPlaner::eventFilter(QObject* watched, QEvent* event)
{
    HelpEvent(watched, event);
    // Sheets, floating panels and the title of the small view share this filter. It only observes:
    // the base class filter at the end returns false, so the watched object still gets its event.
    if (event->type() == QEvent::Resize) {
        auto* sheet = qobject_cast<QWidget*>(watched);
        if (watched == TabSheetFront || watched == TabSheet3D)
            pgViewsResize();
        if (watched == TabSheetRotate && m_navigation)
            m_navigation->TabSheetRotateResize();
        if (watched == TabSheetRotationView && m_navigation)
            m_navigation->TabSheetRotationViewResize();
        // A floating panel that changes its height shifts the panels stacked with it, so the sheet
        // it stands on is laid out, not the panel. In the other cases the watched object is the
        // sheet itself. Laying out sets geometries and so can lead back here, but Qt sends no
        // resize event for an unchanged size, and the chain ends once the sizes repeat.
        if (watched == PanelRotateTool || watched == pnlOutriggerLoad || watched == pnlMiniView)
            LayOutPanelColumn(sheet->parentWidget());
        else
            LayOutPanelColumn(sheet);
    } else if ((event->type() == QEvent::Show || event->type() == QEvent::Hide)
               && (watched == PanelRotateTool || watched == pnlOutriggerLoad || watched == pnlMiniView)) {
        LayOutPanelColumn(static_cast<QWidget*>(watched)->parentWidget());
    } else if (event->type() == QEvent::MouseButtonRelease && watched == pnlHelpViewINOUT) {
        tbHelpViewINOUTClick();
    }
    return QWidget::eventFilter(watched, event);
}

// The view pages.

void TFormPlaner::PlaceOnPage(QWidget* control, QWidget* parent)
{
    if (control->parentWidget() != parent) {
        // QWidget::setParent hides the widget, so it has to be shown again. A panel that already
        // stands on the page is left as it is, hidden or not.
        control->setParent(parent);
        control->show();
    }
    // Only the top edge is settled here; the horizontal place comes from LayOutPanelColumn or from
    // the caller. Raising puts the panel above the sheet's content, which is its sibling and could
    // cover it.
    control->move(control->x(), 0);
    control->raise();
}

void TFormPlaner::LayOutPanelColumn(QWidget* sheet)
{
    if (!m_panelColumnBuilt || !sheet)
        return;
    // A sheet of the help tabs is no page of pgViews and gets -1 here. Such sheets pass through
    // this method as well, because it is what gives their content its size.
    const int page = pgViews->indexOf(sheet);
    // Gives -1 for a panel that stands on another sheet or has been hidden, so it takes no room in
    // the column. isHidden is asked and not isVisible: on a page that is not in front a panel is
    // not visible, yet it keeps its place.
    const auto standing = [sheet](QWidget* panel) {
        return panel->parentWidget() == sheet && !panel->isHidden() ? panel->height() : -1;
    };
    PanelHeights heights;
    heights.rotateTool = standing(PanelRotateTool);
    heights.outriggerLoad = standing(pnlOutriggerLoad);
    heights.miniView = standing(pnlMiniView);
    const PanelColumn column = PanelColumnOf(page, sheet->width(), sheet->height(), heights);
    // An empty rectangle means that there is no place to assign. The control then keeps its
    // geometry and is not squeezed to nothing.
    const auto place = [](QWidget* control, const TRect& r) {
        if (r.Width() > 0)
            control->setGeometry(r.Left, r.Top, r.Width(), r.Height());
    };
    place(PanelRotateTool, column.rotateTool);
    place(pnlOutriggerLoad, column.outriggerLoad);
    place(pnlMiniView, column.miniView);
    auto* content = qobject_cast<QWidget*>(sheet->property("fillContent").value<QObject*>());
    // The property can still name a content that has moved away, as pnlOGL does when it goes back
    // from the four-view page to the 3D page. Testing the parent keeps this sheet from laying out
    // a widget that another page holds.
    if (content && content->parentWidget() == sheet) {
        const int top = content->property("fillTop").toInt();
        // The width comes from the column calculation, which leaves room for the panels, while the
        // height runs down to the sheet's bottom edge: on a sheet 600 pixels high a fillTop of 30
        // gives a content 570 high.
        content->setGeometry(0, top, column.content.Width(), sheet->height() - top);
    }
    // This sheet has no content set by FillSheet. Its three views and the help tabs share the area
    // that the panel column leaves free.
    if (sheet == TabSheet3D) {
        const FourViewQuarters quarters = QuartersOf(column.content.Width(), column.content.Height());
        place(KranView3DFront, quarters.front);
        place(KranView3DFromLeft, quarters.fromLeft);
        place(KranView3DTop, quarters.top);
        place(pc3DHelpView, quarters.help);
    }
}

void TFormPlaner::pgViewsChange()
{
    if (!Planer)
        return;
    try {
        // Selections do not carry over to another page. With nothing selected, the panel for
        // drawing objects is hidden and the one for the object is opened again.
        Planer->DrawLayer->GetObjectList()->UnselectAll();
        if (cKran* crane = Planer->Cranes->GetActiveCrane())
            crane->GetMeasurementsView()->GetEntities().UnselectAll();
        NxFlipPanelObject->Expand();
        NxFlipPanelDrawingObject->hide();
        // All controls that depend on the page are enabled first, and the list of the new page
        // disables its own further down. In this order nothing remains disabled from the page just
        // left; the other way round the page's list would be undone.
        for (const QString& name : PageSwitchedControls())
            SetEnabledByName(name, true);
        const int index = pgViews->currentIndex();
        const PlanViewPage& page = ViewPageOf(index);
        QWidget* sheet = FindControl(QLatin1String(page.sheet));
        if (page.outriggerLoad)
            PlaceOnPage(pnlOutriggerLoad, sheet);
        if (page.rotateToolSheet) {
            QWidget* toolSheet = FindControl(QLatin1String(page.rotateToolSheet));
            PlaceOnPage(PanelRotateTool, toolSheet);
            // The tool can belong to a sheet other than the page's own, which the layout call
            // below does not reach. It is therefore set to the right edge here: on a sheet 1000
            // pixels wide a tool of 200 starts at 800.
            PanelRotateTool->move(toolSheet->width() - PanelRotateTool->width(), 0);
        }
        if (page.miniView)
            PlaceOnPage(pnlMiniView, sheet);
        // The panels must have their new parent by now, because the layout counts only those that
        // stand on the sheet.
        LayOutPanelColumn(sheet);
        for (const QString& name : page.disabled)
            SetEnabledByName(name, false);
        tbDrawing->setVisible(page.drawingBar);
        if (page.focus)
            FindControl(QLatin1String(page.focus))->setFocus();
        if (page.buildsDrawingGeometry)
            Planer->DrawLayer->BuildGeometry();
        // The argument false keeps the change of the help tab from refreshing, since RefreshAll
        // follows at the end of this method anyway.
        if (index == PageFourViews)
            HelpViewTabChanged(false);
        if (cApp* app = App(); app && app->Supporter)
            app->Supporter->ShowPage(QLatin1String(page.helpKey));
        pgViewsResize();
    } catch (...) {
        // A control that cannot follow leaves the page as it is; the
        // refresh below still draws it.
    }
    // These steps run after an exception too. The 3D panel is moved to the page now shown before
    // the plan is drawn, and Render3DIfVisible comes last to switch its rendering on or off.
    PlaceOpenGLPanel();
    if (!Planer->UpdatesLocked)
        RefreshAll();
    Render3DIfVisible();
}

// The four-view page's help tabs: their help page, the 3D view placed,
// and a refresh unless the page change refreshes afterwards.
void TFormPlaner::HelpViewTabChanged(bool refresh)
{
    PlaceOpenGLPanel();
    if (refresh || Planer->UpdatesLocked) {
        m_navigation->pc3DHelpViewChange();
    } else {
        // While the guard lives the plan counts as locked, so refreshes that test the lock are
        // left out. It ends with this block, before Render3DIfVisible, which renders nothing for a
        // locked plan. If the plan is already locked, the plain call above is enough.
        cUpdatesLock quiet(Planer->UpdatesLocked);
        m_navigation->pc3DHelpViewChange();
    }
    Render3DIfVisible();
}

void TFormPlaner::pgViewsResize()
{
    // The outrigger panel's parent is the page it was placed on last, so this lays out that page
    // without having to know which one it is. The four-view sheet is laid out in addition, because
    // its quarters depend on its size.
    LayOutPanelColumn(pnlOutriggerLoad->parentWidget());
    LayOutPanelColumn(TabSheet3D);
    if (Planer && !Planer->UpdatesLocked)
        RefreshAll();
}

// A view that changes size holds its picture of the old size: the page is
// drawn again, once for all the views that changed together, before they
// are painted (the redraw comes before the views' paint, which is posted
// at a lower priority). Whether the window was resized, a view came back
// with its page or the window's tab, or a panel's column came or went.
void TFormPlaner::ViewResized()
{
    if (m_redrawPending)
        return;
    m_redrawPending = true;
    // The call is queued and runs when control returns to the event loop, so three views resized
    // in one layout pass cause one RefreshAll, not three. With the window as context, Qt drops a
    // call still waiting when the window is destroyed.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the refresh, so a resize that happens during it can queue a new
            // redraw and is not lost.
            m_redrawPending = false;
            if (Planer && !Planer->UpdatesLocked)
                RefreshAll();
        },
        Qt::QueuedConnection);
}

void TFormPlaner::tbHelpViewINOUTClick()
{
    // The picture on the button is the record of the fold state, while HelpViewTarget judges by
    // the height of the panel, so the two must change together. The resize also reaches
    // eventFilter, which stacks the column anew.
    const MiniViewFold fold = ToggleMiniView(tbHelpViewINOUT->property("imageIndex").toInt());
    SetImage(tbHelpViewINOUT, fold.image);
    pnlMiniView->resize(pnlMiniView->width(), fold.height);
    if (fold.refresh)
        RefreshAll();
    if (cApp* app = App(); app && app->Supporter)
        app->Supporter->ShowPage(QStringLiteral("planner.helpview"));
}

// The 3D view sits on the 3D page, or in the four-view page's help view.
void TFormPlaner::PlaceOpenGLPanel()
{
    const bool inFourViews = pgViews->currentIndex() == PageFourViews && pc3DHelpView->currentIndex() == HelpPage3D;
    QWidget* host = inFourViews ? TabSheet4view3D : TabSheet3DView->findChild<QWidget*>(QStringLiteral("pnl3DPage"));
    // Render3DIfVisible calls this method each time it finds the view visible. Returning here
    // spares the panel a needless setParent, which would hide it and rebuild its place.
    if (pnlOGL->parentWidget() == host)
        return;
    // The two hosts place the panel in different ways: the four-view sheet through FillSheet, the
    // 3D page through its column layout, where stretch 1 gives it the room below the tool bar. The
    // show() at the end is needed because setParent hides the panel.
    pnlOGL->setParent(host);
    if (inFourViews)
        FillSheet(TabSheet4view3D, pnlOGL);
    else
        static_cast<QVBoxLayout*>(host->layout())->addWidget(pnlOGL, 1);
    pnlOGL->show();
}

void TFormPlaner::Render3DIfVisible()
{
    // The plan must be unlocked and the current page or help tab must show 3D. A false result is
    // passed on too, so leaving a 3D page or locking the plan stops the rendering the next time
    // this runs.
    const bool visible = Planer && Planer->OpenGL && !Planer->UpdatesLocked
                         && Renders3D(pgViews->currentIndex(), pc3DHelpView->currentIndex());
    if (visible)
        PlaceOpenGLPanel();
    pnlOGL->SetRendering(visible);
}

void TFormPlaner::RefreshAll()
{
    // Either part can be null while the window is being built and is then left out. UpdatesLocked
    // is not tested here: the methods that react to page and size changes test it before calling,
    // whereas showEvent calls without doing so.
    if (Planer && m_surfaces)
        RefreshPlan(*Planer, *m_surfaces, InputState().MouseLinePos);
    if (m_printPreview)
        m_printPreview->PlanChanged();
}

// The guide lines on the rulers are drawn over the views: a part drawn
// again would cut them, so with lines shown the views are drawn whole.
void TFormPlaner::RefreshPictures(const cPictureRepaint& area)
{
    const cVector2D& lines = InputState().MouseLinePos;
    const bool linesShown = Planer && Planer->DrawLayer && Planer->DrawLayer->ShowRuler
                            && !(lines == kNoMouseLine) && !(lines == kMouseLineOutside);
    // The conditions are evaluated from left to right, so the partial redraw is tried only with a
    // plan, surfaces and no guide lines shown. If RefreshPlanPictures returns false, the views are
    // drawn whole as well.
    if (!Planer || !m_surfaces || linesShown || !RefreshPlanPictures(*Planer, *m_surfaces, area))
        RefreshAll();
}

void TFormPlaner::CraneDataChanged(const QString& craneTitle)
{
    RefreshAll();
    ShowStatus({{QStringLiteral("msg.crane.datachanged"), {craneTitle}}});
}

IPlanerWindow::HelpView TFormPlaner::HelpViewTarget()
{
    HelpView target;
    // A view without any area gives a null canvas, so whoever draws the help view has to test it.
    // The width and height below are reported even then.
    target.canvas = imgMiniHelpView->width() > 0 && imgMiniHelpView->height() > 0 ? imgMiniHelpView->Canvas() : nullptr;
    target.width = imgMiniHelpView->width();
    target.height = imgMiniHelpView->height();
    target.panelShown = !IsFolded(pnlMiniView->height());
    target.craneOutline = tbCraneHelpView->isChecked();
    target.scale = imgMiniHelpView->property(kTag).toInt();
    return target;
}

void TFormPlaner::RepaintHelpView()
{
    imgMiniHelpView->Refresh();
}

const ChartCellTable* TFormPlaner::ChartTable() const
{
    return &m_surfaces->Table();
}

QString TFormPlaner::ChartRadiusText() const
{
    // The load information's "radius of the chart row": every view of the
    // chart table marks the row it names.
    return m_cranePanel.Caption(QStringLiteral("lblChartRadius"));
}

ChartTableCellState TFormPlaner::ChartTableState() const
{
    // The printed table is the one the page shows, with its units.
    return ChartCellState(m_chartKinds ? m_chartKinds->Kind() : 0);
}

void TFormPlaner::actGroundplanEditExecute(QAction* sender)
{
    // One handler serves the four actions, and the object name of the sender selects the source.
    // If the command returns false, the picture on the button and the views stay as they are.
    static const std::pair<const char*, GroundPlanSource> sources[] = {
        {"actGroundplanEdit", GroundPlanSource::Edit},
        {"actGroundplanFromFile", GroundPlanSource::FromFile},
        {"actGroundplanFromClipboard", GroundPlanSource::FromClipboard},
        {"actGroundplanFromTwain", GroundPlanSource::FromTwain}};
    for (const auto& [name, source] : sources) {
        if (sender->objectName() != QLatin1String(name))
            continue;
        if (RunGroundPlanCommand(*Planer, source, GroundPlanDialogSlot())) {
            SetImage(tbEditGroundPlan, PlImgGroundPlanShown);
            RefreshAll();
        }
    }
}

void TFormPlaner::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Resize events can arrive before the constructor has created the navigation; showEvent calls
    // FormResize once more when the window first appears.
    if (m_navigation)
        m_navigation->FormResize();
}

// What the plan document asks of its window.

void TFormPlaner::ExecuteCommand(const QString& text)
{
    m_craneControls->ExecuteCommand(text);
}

void TFormPlaner::ShowErrorMessage(const QString& key, const QString& argument)
{
    MsgErrorFmt(Text(key), argument);
}

int TFormPlaner::ViewPageIndex() const
{
    return pgViews->currentIndex();
}

void TFormPlaner::SetViewPageIndex(int index)
{
    // Qt signals a change of the current tab only when the index really differs. With the signal
    // blocked and pgViewsChange called directly, the page is set up exactly once, also when it was
    // already current. An index that is no view page leads to the front page.
    const QSignalBlocker quiet(pgViews);
    pgViews->setCurrentIndex(IsViewPage(index) ? index : PageFront);
    pgViewsChange();
}

void TFormPlaner::SetRulerShown(bool shown)
{
    // setChecked emits toggled but not triggered, and BuildActions connects the handlers to
    // triggered. The program can thus set the state without running the user's command;
    // SetViewStyleChecked relies on the same.
    Action(QStringLiteral("actShowRuler"))->setChecked(shown);
}

int TFormPlaner::GridDimension() const
{
    return tbGrid->property(kTag).toInt();
}

void TFormPlaner::SetGridDimension(int dimension)
{
    tbGrid->setProperty(kTag, dimension);
}

int TFormPlaner::RotationPosition() const
{
    return TrackBarRotating->value();
}

void TFormPlaner::SetRotationPosition(int position)
{
    // Both signals are blocked, so a position set by the program is not taken for the user's input
    // and the two controls do not answer each other. Each limits the value to its own range: 370
    // becomes 360 on the slider and 361 in the spin box, and RotationPosition reads the slider.
    const QSignalBlocker quietBar(TrackBarRotating);
    const QSignalBlocker quietUpDown(UpDownRotate);
    TrackBarRotating->setValue(position);
    UpDownRotate->setValue(position);
}

bool TFormPlaner::RotateAutomatically() const
{
    return ToolButtonRotateAutmatically->isChecked();
}

void TFormPlaner::SetRotateAutomatically(bool down)
{
    ToolButtonRotateAutmatically->setChecked(down);
}

void TFormPlaner::SetViewStyleChecked(int style)
{
    // The style is an index into this list: 0 is wireframe, 1 solid and 2 both together. A value
    // outside 0 to 2 matches none of them and clears all three actions.
    const char* names[] = {"actViewStyleWireframe", "actViewStyleSolid", "actViewStyleSolidAndWireframe"};
    for (int i = 0; i < 3; ++i)
        Action(QLatin1String(names[i]))->setChecked(i == style);
}

void TFormPlaner::ShowBackgroundState(bool panoramaVisible, bool groundPlanVisible)
{
    const int panorama = panoramaVisible ? PlImgPanorama : PlImgNone;
    // The menu item and the button get the same picture, so they cannot show different states of
    // the panorama.
    SetImage(mnuBackgroundPic, panorama);
    SetImage(tbBackgroundPics, panorama);
    SetImage(tbEditGroundPlan, groundPlanVisible ? PlImgGroundPlanShown : PlImgGroundPlanHidden);
}

void TFormPlaner::ShowPrintSettings(const cPrintPage&)
{
    if (m_printPreview)
        m_printPreview->ShowSettings();
}

void TFormPlaner::SetProjectRow(const QString& key, const QString& value)
{
    PlanInspectorHandlers::ShowProjectRow(m_cranePanel, key, value);
}

// Null as long as no terrain panel exists, so callers have to test the result. The panel stays
// owned by the window.
ITerrainControls* TFormPlaner::TerrainControls()
{
    return m_terrainPanel;
}

void TFormPlaner::SetPlanCaption(const QString& caption)
{
    setWindowTitle(caption);
}

bool TFormPlaner::AskToLoadPicture(const QString& path)
{
    // Only the result 6 counts as consent; any other value from the question gives false.
    return MsgConfirmFmt(Text(QLatin1String(cBackgroundPicture::kAskLoadGroundPlanKey)), path) == 6;
}
