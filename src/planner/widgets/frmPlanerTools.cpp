// The plan window's tool and object commands, the wiring of its crane
// views' mouse input and of its view navigation (zoom, hand, grid, view
// pages and styles, the right bar); the rules are in PlanToolCommands,
// ViewInput and ViewNavigation.
#include "app/cApp.h"
#include "app/widgets/cSupporter.h"
#include "crane/boom/ChartCellTable.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "planner/IPlanViewSurfaces.h"
#include "scene/widgets/TOGLPanel.h"
#include "planner/PictureFileOpen.h"
#include "planner/PlanViewPages.h"
#include "planner/PlanToolCommands.h"
#include "planner/ViewNavigation.h"
#include "planner/cPlaner.h"
#include "planner/widgets/PlanerNavigationControls.h"
#include "planner/widgets/PlanerPictures.h"
#include "planner/widgets/PlanerViewInput.h"
#include "planner/widgets/PlanerViewSurfaces.h"
#include "planner/widgets/TFlipPanel.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/Beep.h"
#include "platform/OpenUrl.h"
#include "scene/widgets/TKranView.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/cObjectList.h"
#include "site/widgets/frmTWAIN.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QInputEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPicture>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

using namespace velmarond;

namespace {

// Gives the application's help supporter, or null when there is no application or it has none.
// Both help functions below test for null, so the window's commands also work without an
// application and then show no help.
cSupporter* Supporter()
{
    cApp* app = cApp::HasInstance() ? cApp::GetInstance() : nullptr;
    return app ? app->Supporter : nullptr;
}

void ShowHelpPage(const QString& page)
{
    if (cSupporter* supporter = Supporter())
        supporter->ShowPage(page);
}

// Shows the help page that belongs to a component. A null component is accepted and shows nothing,
// which actDrawSelectExecute relies on because it tolerates a null sender.
void ShowHelpOf(QObject* component)
{
    if (cSupporter* supporter = Supporter(); supporter && component)
        supporter->ShowByComponent(component);
}

} // namespace

// The state lives in the view input, so this may be called only after WireViewInput has created
// it. The reference stays good as long as that object does.
ViewInputState& TFormPlaner::InputState()
{
    return m_viewInput->Input().State();
}

// Creates the view input and the context menu of the crane views. The actions must already exist,
// because the menu takes them by name, and code that reaches InputState() has to run after this.
void TFormPlaner::WireViewInput()
{
    m_viewInput = std::make_unique<PlanerViewInput>(*this);
    PopupMenuImages = new QMenu(this);
    PopupMenuImages->setObjectName(QStringLiteral("PopupMenuImages"));
    for (const char* name : {"actDrawDelete", "actCopyViewToClipboard", "actDrawImageEdit"})
        PopupMenuImages->addAction(Action(QLatin1String(name)));
    // The entries are brought up to date each time the menu is about to show, since the selection
    // can change between two openings.
    connect(PopupMenuImages, &QMenu::aboutToShow, this, [this] { PopupMenuImagesPopup(); });
    for (int i = 0; i < ViewInput::kViewCount; ++i) {
        TKranView* view = m_viewInput->View(i);
        // The position arrives in the coordinates of the view that was clicked, so the lambda
        // keeps that view to map the point to the screen, where popup() expects it.
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](QPoint at) { PopupMenuImages->popup(view->mapToGlobal(at)); });
    }
}

// Installs the window as event filter on the controls named in the help table. They are looked up
// by object name, so they must have been built and named before; a row whose control is not found
// is skipped.
void TFormPlaner::WireHelpPages()
{
    for (const PlanToolCommands::HelpRow& row : PlanToolCommands::HelpTable())
        if (QObject* control = findChild<QObject*>(QLatin1String(row.control)))
            control->installEventFilter(this);
}

// Shows the help page that the table gives for this control and kind of event. Returns true if a
// page was chosen, and false for other event types, for controls without a matching row and for a
// click already answered by a child.
bool TFormPlaner::HelpEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const char* kind = type == QEvent::MouseButtonRelease ? "click"
                       : type == QEvent::FocusIn           ? "enter"
                       : type == QEvent::Show              ? "popup"
                                                           : nullptr;
    if (!kind)
        return false;
    // A click a child did not take goes on to its parent as a copy with the
    // same time: the innermost control's page holds.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Focus and show events carry no timestamp. They get the stamp 0 and skip the repeated click
    // test, which applies to input events alone.
    const auto* input = dynamic_cast<const QInputEvent*>(event);
    const quint64 stamp = input ? input->timestamp() : 0;
    // Say a label inside a panel is released at time 5000 and both have rows. The label's page is
    // shown and 5000 is stored; the copy then reaches the panel with 5000, the panel is an
    // ancestor of the label, and its page is suppressed. A later click on the panel has another
    // time and shows the panel's page. The stored control is a QPointer, so it turns null if the
    // control is destroyed.
    if (input && stamp == m_lastHelpStamp && widget && m_lastHelpControl && widget->isAncestorOf(m_lastHelpControl))
        return false;
    for (const PlanToolCommands::HelpRow& row : PlanToolCommands::HelpTable())
        if (watched->objectName() == QLatin1String(row.control) && qstrcmp(row.event, kind) == 0) {
            ShowHelpPage(QLatin1String(row.page));
            m_lastHelpStamp = stamp;
            m_lastHelpControl = widget;
            return true;
        }
    return false;
}

// Switches to the tool named by the sender: it ends the hand mode, sets the plan's tool and the
// cursor of all views, prepares a polyline if needed and clears the selection unless the tool
// keeps it. The delete, duplicate and picture commands trigger the select action when they finish.
void TFormPlaner::actDrawSelectExecute(QAction* sender)
{
    m_viewInput->Input().ToolChosen();
    tbHand->setChecked(false);
    ShowHelpOf(sender);
    const QString name = sender ? sender->objectName() : QString();
    const PlanToolCommands::ToolRow* row = PlanToolCommands::ToolOf(name);
    // A tool number below zero marks a command that leaves the plan's current tool as it is.
    if (row && row->tool >= 0)
        Planer->Tool = row->tool;
    for (int i = 0; i < ViewInput::kViewCount; ++i)
        m_viewInput->SetCursor(i, PlanToolCommands::CursorOf(name));
    // A polyline starts without a first point: the down point is reset to (-1, -1) and the polygon
    // is marked as pending, so no point of an earlier gesture is carried over.
    if (PlanToolCommands::StartsPolyline(name)) {
        BandState& band = InputState().Band;
        band.DownPoint.x = -1.0;
        band.DownPoint.y = -1.0;
        band.PolygonPending = true;
    }
    if (!PlanToolCommands::KeepsSelection(name)) {
        // Both object lists are cleared, the plan's and the sketch's, whichever page is showing. A
        // list that does not exist is skipped.
        for (bool sketch : {false, true})
            if (cObjectList* list = PlanToolCommands::CommandObjects(*Planer, sketch))
                list->UnselectAll();
    }
    RefreshAll();
}

// Deletes the selected objects, from the sketch when the measurements page is showing and from the
// plan otherwise. Afterwards the drawing inspector is hidden and the object panel opened in its
// place.
void TFormPlaner::actDrawDeleteExecute(QAction* sender)
{
    PlanToolCommands::DeleteSelected(*Planer, pgViews->currentIndex() == ViewNavigation::kPageMeasurements);
    RefreshAll();
    PlanerViewInput::ApplyCursor(KranViewFront, crDefault);
    Action(QStringLiteral("actDrawSelect"))->trigger();
    // Comes after the select action has been triggered, because that tool shows its own help page
    // and would otherwise replace the one of this command.
    ShowHelpOf(sender);
    Planer->Modified = true;
    NxFlipPanelObject->Expand();
    NxFlipPanelDrawingObject->hide();
}

// Runs like actDrawDeleteExecute, with the same choice between sketch and plan, but leaves the
// right bar's panels as they are.
void TFormPlaner::actDrawDuplicateExecute(QAction* sender)
{
    PlanToolCommands::DuplicateSelected(*Planer, pgViews->currentIndex() == ViewNavigation::kPageMeasurements);
    RefreshAll();
    PlanerViewInput::ApplyCursor(KranViewFront, crDefault);
    Action(QStringLiteral("actDrawSelect"))->trigger();
    ShowHelpOf(sender);
    Planer->Modified = true;
}

// Maps the view page to the control whose size the copied picture takes. On page 3 the first
// focused view of the four wins and its index 0 to 3 is handed back; without one the result is the
// chart table and the index stays -1. An unknown page gives null.
QWidget* TFormPlaner::CopiedControl(int page, int& focusedFourView) const
{
    focusedFourView = -1;
    const TKranView* four[] = {KranView3DFront, KranView3DFromLeft, KranView3DTop, KranViewRotate};
    switch (page) {
    case 0: return KranViewFront;
    case 1: return KranViewFromLeft;
    case 2: return KranViewTop;
    case 3:
        for (int i = 0; i < 4; ++i)
            if (four[i]->IsFocused()) {
                focusedFourView = i;
                return const_cast<TKranView*>(four[i]);
            }
        return sgTable;
    case 4: return KranViewRotationView;
    case 5: return sgTable;
    case 6: return kvMeasurements;
    case 7: return pnlOGL;
    default: return nullptr;
    }
}

// Copies the current view to the clipboard as an image. The plan draws into a QPicture at the size
// of the control on screen, and that recording is then played onto a white image.
void TFormPlaner::actCopyViewToClipboardExecute(QAction*)
{
    const int page = pgViews->currentIndex();
    int focused = -1;
    QWidget* control = CopiedControl(page, focused);
    if (!control)
        return;
    const int code = PlanToolCommands::CopyViewCode(page, focused);
    // The four-view page without a focused view copies its chart table,
    // filled with the active crane's chart first.
    if (page == ViewNavigation::kPageFourViews && code == 6) {
        const cKran* crane = Planer->Cranes->GetActiveCrane();
        velmarond::ChartCellTable* table = m_surfaces->ChartTable(false);
        // Without an active crane, a chart, a table or a language the filling is left out, and the
        // copy goes on with the table as it stands.
        if (crane && crane->GetChart() && table && m_surfaces->Language()) {
            crane->GetChart()->FillGrid(*table, 0, *m_surfaces->Language());
            m_surfaces->ShowChartTable(false);
        }
    }
    const int width = control->width();
    const int height = control->height();
    QPicture picture;
    Planer->ViewToImage(picture, logicalDpiX(), code, width, height, Planer->PrintPage.get());
    // A QImage with a zero side is a null image that cannot be painted on, so each side is at
    // least 1: a control of 0 by 300 gives an image of 1 by 300. A new image holds undefined
    // pixels, hence the white fill.
    QImage image(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is handed to the clipboard.
        QPainter painter(&image);
        picture.play(&painter);
    }
    QApplication::clipboard()->setImage(image);
}

// Delete is greyed out when it does not apply, while picture editing is hidden. That visibility
// outlasts the menu, and KranViewFrontDblClick reads it when it decides whether a double click
// edits.
void TFormPlaner::PopupMenuImagesPopup()
{
    Action(QStringLiteral("actDrawDelete"))->setEnabled(PlanToolCommands::PopupDeleteEnabled(*Planer));
    Action(QStringLiteral("actDrawImageEdit"))->setVisible(PlanToolCommands::PopupImageEditVisible(*Planer));
}

// The action's checked state decides, and the tool button and the drawing layer follow it. Setting
// the button from code emits no click, so this does not call itself again through
// tbShowRulerClick.
void TFormPlaner::actShowRulerExecute(QAction*)
{
    const bool shown = Action(QStringLiteral("actShowRuler"))->isChecked();
    tbShowRuler->setChecked(shown);
    if (Planer->DrawLayer)
        Planer->DrawLayer->ShowRuler = shown;
    RefreshAll();
    ShowHelpPage(QStringLiteral("planner.view.ruler"));
}

void TFormPlaner::tbShowRulerClick()
{
    QAction* ruler = Action(QStringLiteral("actShowRuler"));
    // setChecked() does not trigger the action, so the handler has to be called directly.
    ruler->setChecked(tbShowRuler->isChecked());
    actShowRulerExecute(ruler);
}

void TFormPlaner::actOpenPictureFolderExecute(QAction*)
{
    const cBackgroundPicture& picture = *Planer->BackgroundPicture;
    // The window opens the first of the two folders that exists, the background folder before the
    // shared one, and beeps if neither does. Empty names are sorted out first because QDir reads
    // an empty path as the current directory, which would pass the test.
    for (const QString& folder : {picture.GetBackgroundFolder(), picture.GetSharedBackgroundFolder()})
        if (!folder.isEmpty() && QDir(folder).exists()) {
            OpenUrl(QUrl::fromLocalFile(folder));
            return;
        }
    Beep();
}

void TFormPlaner::actObjectDuplicateExecute(QAction*)
{
    auto* grid = findChild<QTableWidget*>(QStringLiteral("sgCranes"));
    const QTableWidgetItem* cell = grid && grid->currentRow() >= 0 ? grid->item(grid->currentRow(), 0) : nullptr;
    bool ok = false;
    // The crane's index is the number written in the first column of the current row, not the row
    // itself: a cell with " 3 " gives 3. Without a current row, or with text that is no number, ok
    // stays false and nothing is duplicated.
    const int index = cell ? cell->text().trimmed().toInt(&ok) : -1;
    if (!ok || !PlanToolCommands::DuplicateCrane(*Planer, index))
        return;
    RefreshAll();
    // The row count is read after the refresh, and the last row becomes the current one.
    if (grid && grid->rowCount() > 0)
        grid->setCurrentCell(grid->rowCount() - 1, 0);
}

// The page of what the window shows: the help page of its view page.
void TFormPlaner::actHelpExecute(QAction*)
{
    const PlanViewPage& page = ViewPageOf(pgViews->currentIndex());
    if (cSupporter* supporter = Supporter())
        supporter->ShowPaneAt(QLatin1String(page.helpKey));
}

// One set of hooks shared by all plan windows, created on first use.
TFormPlaner::PictureHooks& TFormPlaner::PictureHookSlot()
{
    static PictureHooks hooks;
    return hooks;
}

// Replaces the whole set. Hooks left empty fall back to the built-in sources in OpenPictureFile,
// so an empty set restores them all.
void TFormPlaner::SetPictureHooks(PictureHooks hooks)
{
    PictureHookSlot() = std::move(hooks);
}

// Adds a picture from the source noted in InputState().PictureSource, which must be set before the
// call. Without a view, a layer or an object list nothing is added, but the select tool is chosen
// again in every case.
void TFormPlaner::OpenPictureFile(TKranView* view, int viewNumber)
{
    cDraw* layer = Planer->DrawLayer;
    if (view && layer && layer->GetObjectList()) {
        // The centre of the view in world units, the layer set up for it.
        const int viewIndex = m_viewInput->IndexOf(view);
        // The middle is taken in whole pixels, so a view of 801 by 600 gives the point (400, 300),
        // and is then converted to world units for that view.
        const cVector3D centre = m_viewInput->Input().WorldPoint(viewIndex, QPoint(view->width() / 2, view->height() / 2));
        cVector3D p1, p2;
        const int unit = Planer->Services().ApplicationUnit ? Planer->Services().ApplicationUnit() : 0;
        PictureFileOpen::PlacedCorners(centre.x, centre.y, unit, p1, p2);
        // Works on a copy: the defaults filled in below capture this window, and in the shared
        // slot they would outlive it and be used by other windows.
        PictureFileOpen::Hooks hooks = PictureHookSlot();
        if (!hooks.chooseFile)
            hooks.chooseFile = [this](const QString& filter) {
                return QFileDialog::getOpenFileName(this, QString(), QString(), filter);
            };
        if (!hooks.clipboardImage)
            hooks.clipboardImage = [] {
                const QMimeData* data = QApplication::clipboard()->mimeData();
                return data && data->hasImage() ? qvariant_cast<QImage>(data->imageData()) : QImage();
            };
        if (!hooks.acquire)
            hooks.acquire = [this] {
                TFormTWAIN scan(nullptr, this);
                scan.exec();
                // The scanned picture counts only if the dialog ends with Tag 1; otherwise a null
                // image is returned, as for a clipboard without an image.
                return scan.Tag == 1 ? scan.Picture() : QImage();
            };
        if (!hooks.beep)
            hooks.beep = [] { Beep(); };
        if (!hooks.message)
            hooks.message = [this](const QString& key) { ShowErrorMessage(key, QString()); };
        const auto outcome = PictureFileOpen::Open(InputState().PictureSource, *layer->GetObjectList(), viewNumber,
                                                   p1, p2, hooks);
        if (outcome == PictureFileOpen::Outcome::Added)
            Planer->Modified = true;
    }
    Action(QStringLiteral("actDrawSelect"))->trigger();
}

// View navigation: each control calls its handler of the navigation model.
void TFormPlaner::WireNavigation()
{
    ViewNavigation* nav = m_navigation.get();
    const auto click = [this](QToolButton* button, auto handler) {
        connect(button, &QToolButton::clicked, this, handler);
    };
    click(tbZoomIn, [nav]() { nav->tbZoomInClick(); });
    click(tbZoomOut, [nav]() { nav->tbZoomOutClick(); });
    click(tbZoomAll, [nav]() { nav->tbZoomAllClick(); });
    click(tbHand, [nav]() { nav->tbHandClick(); });
    click(tbGrid, [nav]() { nav->tbGridClick(); });
    click(tbMouseType, [nav]() { nav->tbMouseTypeClick(); });
    click(tbBackgroundPics, [nav]() { nav->mnuBackgroundPicClick(); });
    click(tbEditGroundPlan, [nav]() { nav->tbEditGroundPlanClick(); });
    click(ToolButtonRotateAutmatically, [nav]() { nav->ToolButtonRotateAutmaticallyClick(); });
    click(tbCraneHelpView, [nav]() { nav->tbCraneHelpViewClick(IViewNavigationControls::CraneHelpView); });
    click(tbCraneLoadGrid, [nav]() { nav->tbCraneHelpViewClick(IViewNavigationControls::CraneLoadGrid); });
    click(tbHelpViewEnlarge, [nav]() { nav->tbHelpViewEnlargeClick(); });
    click(tbHelpViewReduce, [nav]() { nav->tbHelpViewReduceClick(); });
    const QAction* grid[] = {mnuGridNone, mnuGridPoints, mnuGridLines};
    // The position in the array is the grid mode passed on: 0 for none, 1 for points, 2 for lines.
    for (int mode = 0; mode < 3; ++mode)
        connect(grid[mode], &QAction::triggered, this, [nav, mode]() { nav->mnuGridNoneClick(mode); });
    connect(mnuMouseSkalaLinie, &QAction::triggered, this, [nav]() { nav->mnuMouseSkalaLinieClick(1); });
    connect(menuMouseFulllinie, &QAction::triggered, this, [nav]() { nav->mnuMouseSkalaLinieClick(2); });
    connect(mnuBackgroundPic, &QAction::triggered, this, [nav]() { nav->mnuBackgroundPicClick(); });
    for (QMenu* menu : {popGroundPlanEdit, mnuEditGroundPlan})
        connect(menu, &QMenu::aboutToShow, this, [nav]() { nav->popGroundPlanEditPopup(); });
    // Unlike a click, valueChanged is also emitted when code sets a new value, so these two
    // handlers run for such changes too.
    connect(UpDownRotate, &QSpinBox::valueChanged, this, [nav]() { nav->UpDownRotateClick(); });
    connect(TrackBarRotating, &QSlider::valueChanged, this, [nav]() { nav->TrackBarRotatingChange(); });
    connect(pc3DHelpView, &QTabWidget::currentChanged, this, [this]() { HelpViewTabChanged(true); });
    for (TKranView* view : {KranViewFront, KranViewFromLeft, KranViewTop, KranView3DFront, KranView3DFromLeft,
                            KranView3DTop})
        connect(view, &TKranView::keyUp, this, [nav](int key) { nav->KranViewFrontKeyUp(key); });
    TabSheetRotate->installEventFilter(this);
}

// Each panorama picture of the background folders is an entry of the menu.
void TFormPlaner::FillPanoramaMenu()
{
    for (const QString& name : m_navigation->PanoramaMenuNames()) {
        QAction* item = popBackgroundPics->addAction(ImageList1.Icon(PlImgPanoramaFile), name);
        connect(item, &QAction::triggered, this, [this, name]() { m_navigation->mnuPicFileDummyClick(name); });
    }
}

// Finds the view by comparing the sender's object name with the name of each view action from
// front to rotation. The loop needs these enum values to be consecutive; a name that matches none
// does nothing.
void TFormPlaner::actViewFrontExecute(QAction* sender)
{
    for (int action = IViewNavigationControls::actViewFront; action <= IViewNavigationControls::actViewRotation;
         ++action)
        if (sender->objectName() == QLatin1String(PlanerNavigationControls::ViewActionName(
                                        IViewNavigationControls::ViewAction(action))))
            m_navigation->actViewFrontExecute(IViewNavigationControls::ViewAction(action));
}

void TFormPlaner::actView4_3DExecute(QAction* sender)
{
    m_navigation->actView4_3DExecute(sender->objectName() == QLatin1String("actView4_3D")
                                         ? IViewNavigationControls::actView4_3D
                                         : IViewNavigationControls::actView4_Rotation);
}

// Any name other than the wireframe and solid ones selects the combined style, so a further style
// action needs its own branch here.
void TFormPlaner::actViewStyleExecute(QAction* sender)
{
    const QString name = sender->objectName();
    if (name == QLatin1String("actViewStyleWireframe"))
        m_navigation->actViewStyleWireframeExecute();
    else if (name == QLatin1String("actViewStyleSolid"))
        m_navigation->actViewStyleSolidExecute();
    else
        m_navigation->actViewStyleSolidAndWireframeExecute();
}

// Any sender other than actShowRightBar hides the bar.
void TFormPlaner::actRightBarExecute(QAction* sender)
{
    if (sender->objectName() == QLatin1String("actShowRightBar"))
        m_navigation->actShowRightBarExecute();
    else
        m_navigation->actHideRightBarExecute();
}
