#include "planner/widgets/frmPlaner.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranLoad.h"
#include "crane/load/widgets/frmRigging.h"
#include "editors/frmSelectLoadTable.h"
#include "language/cLanguage.h"
#include "planner/ComboValuePainter.h"
#include "planner/DrawObjectInspectorRules.h"
#include "planner/LoadInfoPanel.h"
#include "planner/PlanInspectorHandlers.h"
#include "planner/PlanPictureCommands.h"
#include "planner/PlanViewPages.h"
#include "planner/ViewInputState.h"
#include "planner/cPlaner.h"
#include "planner/cUpdatesLock.h"
#include "planner/widgets/ChartKindButtons.h"
#include "planner/widgets/CraneChoicePictures.h"
#include "planner/widgets/DrawObjectPanelHost.h"
#include "planner/widgets/PlanerCraneControls.h"
#include "planner/widgets/PlanerMeasurementsView.h"
#include "planner/widgets/TCraneColumn.h"
#include "planner/widgets/TFlipPanel.h"
#include "planner/widgets/TSideBar.h"
#include "planner/widgets/TerrainPanelWidget.h"
#include "platform/Beep.h"
#include "platform/widgets/InspectorView.h"
#include "scene/widgets/TKranView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

// The plan window's right bar: the crane column and the crane list with
// the crane commands, the project inspector, the side panels of the terrain
// and the drawing objects; and its commands around pictures in the plan.

using namespace velmarond;

namespace {

cApp* App()
{
    return cApp::GetInstance();
}

ImageEditorFactory& ImageEditorSlot()
{
    static ImageEditorFactory factory;
    return factory;
}

} // namespace

void TFormPlaner::SetImageEditorFactory(ImageEditorFactory factory)
{
    ImageEditorSlot() = std::move(factory);
}

const ImageEditorFactory& TFormPlaner::ImageEditor()
{
    return ImageEditorSlot();
}

// The terrain panel and the drawing-object panel.
void TFormPlaner::HostSidePanels()
{
    m_terrainPanel = new TerrainPanelWidget(
        *Planer, [this](const QString& key) { return Text(key); }, NxFlipPanelTerrain->Body());
    NxFlipPanelTerrain->BodyLayout()->addWidget(m_terrainPanel);
    m_drawObjectPanel.ShowHelpPage = [](const QString& page) {
        if (App() && App()->Supporter)
            App()->Supporter->ShowPage(page);
    };
    m_drawObjectPanel.Rows().SetChangeHandler(
        [this](const QString& row, const QString& value) { NextInspectorDrawObjectsChange(row, value); });
    m_drawObjectHost = std::make_unique<DrawObjectPanelHost>(
        m_drawObjectPanel, *NxFlipPanelDrawingObject, Action(QStringLiteral("actDrawDelete")),
        Action(QStringLiteral("actDrawDuplicate")), Action(QStringLiteral("actDrawImageEdit")),
        [this] { Planer->LayoutDrawObjectInspector(); });
    // A new selection in a crane view fills the inspector; a text just
    // placed opens its text row there.
    connect(this, &TFormPlaner::DrawSelectionChanged, this, [this] { Planer->FillDrawObjectInspector(); });
    HostPictureCommands();
    new PlanerMeasurementsView(*this);
}

// The insert-picture menu on the picture tool and in the main menu, and
// the double click of the 2D crane views.
void TFormPlaner::HostPictureCommands()
{
    PopInsertImage = new QMenu(this);
    PopInsertImage->setObjectName(QStringLiteral("PopInsertImage"));
    for (QMenu* menu : {PopInsertImage, mnuDrawImage}) {
        for (const char* name : {"actDrawAddImageFile", "actDrawAddClipboard", "actDrawAddImageTWAIN"})
            menu->addAction(Action(QLatin1String(name)));
        connect(menu, &QMenu::aboutToShow, this, [this] { PopInsertImagePopup(); });
    }
    Action(QStringLiteral("actDrawImage"))->setMenu(PopInsertImage);
    for (TKranView* view :
         {KranViewFront, KranViewFromLeft, KranViewTop, KranView3DFront, KranView3DFromLeft, KranView3DTop})
        connect(view, &TKranView::mouseDoubleClicked, this, [this] { KranViewFrontDblClick(); });
}

// The picture tool offers where the picture comes from.
void TFormPlaner::actDrawImageExecute(QAction*)
{
    PopInsertImage->popup(QCursor::pos());
}

void TFormPlaner::actDrawAddImageExecute(QAction* sender)
{
    static const std::pair<const char*, PlanPictureCommands::Source> sources[] = {
        {"actDrawAddImageFile", PlanPictureCommands::FromFile},
        {"actDrawAddClipboard", PlanPictureCommands::FromClipboard},
        {"actDrawAddImageTWAIN", PlanPictureCommands::FromScanner}};
    for (const auto& [name, source] : sources) {
        if (sender->objectName() != QLatin1String(name))
            continue;
        const PlanPictureCommands::Add add = PlanPictureCommands::AddPicture(*Planer, source, pgViews->currentIndex());
        InputState().PictureSource = add.source;
        if (add.step == PlanPictureCommands::AddStep::OpenInView) {
            TKranView* const views[] = {KranViewFront, KranViewFromLeft, KranViewTop};
            OpenPictureFile(views[add.page], add.view);
        } else if (add.step == PlanPictureCommands::AddStep::PlaceInFourViews) {
            MsgInformation(Text(QStringLiteral("planner.draw.image.addtoview")));
        }
    }
}

void TFormPlaner::PopInsertImagePopup()
{
    Action(QStringLiteral("actDrawAddClipboard"))
        ->setEnabled(PlanPictureCommands::ClipboardOffersPicture(QApplication::clipboard()->mimeData()));
}

// A double click on the one selected picture opens its editor; the press
// the double click brings starts no gesture.
void TFormPlaner::KranViewFrontDblClick()
{
    QAction* edit = Action(QStringLiteral("actDrawImageEdit"));
    if (!PlanPictureCommands::DoubleClickEdits(*Planer, edit->isVisible()))
        return;
    InputState().SkipNextMouseDown = true;
    edit->trigger();
}

void TFormPlaner::NextInspectorDrawObjectsChange(const QString& row, const QString& value)
{
    if (DrawObjectInspectorRules(*Planer).Change(row, value))
        RefreshAll();
}

void TFormPlaner::actDrawImageEditExecute(QAction*)
{
    switch (PlanPictureCommands::EditSelectedPicture(*Planer, ImageEditorSlot())) {
    case PlanPictureCommands::EditResult::Edited:
        RefreshAll();
        break;
    case PlanPictureCommands::EditResult::NotAPicture:
        Beep();
        break;
    case PlanPictureCommands::EditResult::Nothing:
        break;
    }
}

// The cranes of the right bar.

// The inspectors: the crane column (crane and load inspectors, load
// information) and the project inspector, over the window's panel model.
void TFormPlaner::HostInspectors()
{
    cApp* app = App();
    const cLanguage* language = app ? app->Language.get() : nullptr;
    const QString length = app ? app->GetLengthUnitText() : QString();
    const QString weight = app ? app->GetWeightUnitText() : QString();
    m_comboPainter = std::make_unique<ComboValuePainter>(ComboValuePainter::Context{
        &m_cranePanel, language, length, weight,
        [this]() -> const cKranChart* {
            const cKran* crane = Planer && Planer->Cranes ? Planer->Cranes->GetActiveCrane() : nullptr;
            return crane ? crane->GetChart() : nullptr;
        },
        &ImageList16x16OutriggerPads(), &ImageList16x16Load(),
        [this](const QString& action) {
            const QAction* found = Action(action);
            return found ? found->text() : action;
        }});
    m_comboPainter->BindAll(m_cranePanel);
    PlanInspectorHandlers::Window handlerWindow;
    handlerWindow.refreshAll = [this] { RefreshAll(); };
    handlerWindow.updateLoadInfoPanel = [this] { UpdateLoadInfoPanel(); };
    handlerWindow.report = [this](const StatusMessages& messages) { ShowStatus(messages); };
    handlerWindow.lengthUnit = length;
    m_inspectorHandlers = std::make_unique<PlanInspectorHandlers>(*Planer, m_cranePanel, std::move(handlerWindow));
    m_inspectorHandlers->Bind();
    // A refused entry is told in the status line as well as by the beep,
    // which a desktop without a bell does not sound.
    for (InspectorModel* rows : {&m_cranePanel.CraneInspector(), &m_cranePanel.LoadInspector(),
                                 &m_cranePanel.ProjectInspector(), &m_drawObjectPanel.Rows()})
        rows->SetRefusalHandler([this, rows](const QString& row, const QString& text) {
            ShowStatus({{QStringLiteral("msg.value.refused"), {text, rows->Caption(row), rows->Value(row)}}});
        });
    m_craneColumn = new TCraneColumn(
        m_cranePanel, TCraneColumn::Texts{[this](const QString& key) { return Text(key); }, weight, length},
        NxFlipPanelObject->Body());
    m_craneColumn->setObjectName(QStringLiteral("CraneColumn"));
    // The column's inspectors keep the names the window's texts and colours use.
    m_craneColumn->CraneInspector()->setObjectName(PlanWindowModel::kCraneInspector);
    m_craneColumn->LoadInspector()->setObjectName(PlanWindowModel::kLoadInspector);
    // A category opened in either inspector lays the crane panel out again.
    for (InspectorView* view : {m_craneColumn->CraneInspector(), m_craneColumn->LoadInspector()})
        connect(view, &QTreeView::expanded, this, [this] { Planer->LayoutInspectors(); });
    connect(m_craneColumn, &TCraneColumn::ActionRequested, this, [this](const QString& name) {
        if (QAction* action = Action(name); action && action->isEnabled())
            action->trigger();
    });
    m_chartKinds = new ChartKindButtons(
        m_cranePanel,
        {ToolButtonViewTraglast, ToolButtonViewStuetzkraft, ToolButtonViewVariableCW, ToolButtonViewVariableSCW},
        [this] { RefreshAll(); }, this);
    connect(m_craneColumn, &TCraneColumn::OtherControlChanged, m_chartKinds, &ChartKindButtons::ControlChanged);
    NxFlipPanelObject->BodyLayout()->insertWidget(1, m_craneColumn);
    // The load tool bar heads the load inspector.
    m_craneColumn->SetLoadToolBar(NxFlipPanelObject->Body()->findChild<QToolBar*>(QStringLiteral("tbLoad")));
    m_projectInspector = new InspectorView(m_cranePanel.ProjectInspector(), NxFlipPanelProject->Body());
    m_projectInspector->setObjectName(PlanWindowModel::kProjectInspector);
    m_projectInspector->SetFitToRows(true);
    NxFlipPanelProject->BodyLayout()->addWidget(m_projectInspector);
    HostSidePanels();
    for (InspectorView* view : ScrollBoxProperty->findChildren<InspectorView*>())
        view->SetTexts([this](const QString& key) { return Text(key); });
    static_cast<TSideBar*>(ScrollBoxProperty)->ApplyLimits();
}

// The crane list is as high as its cranes, between a few rows and a
// screenful of them.
void TFormPlaner::FitCraneListToRows()
{
    auto* grid = NxFlipPanelObjects->findChild<QTableWidget*>(QStringLiteral("sgCranes"));
    if (grid == nullptr)
        return;
    const auto fit = [grid] {
        constexpr int kFewest = 4;
        constexpr int kMost = 10;
        const int rows = std::clamp(grid->rowCount(), kFewest, kMost);
        grid->setFixedHeight(rows * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth());
    };
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(grid->model(), signal, grid, fit);
    fit();
}

// The load and rigging dialog over the active crane's load; after OK the
// plan is modified and drawn again.
std::unique_ptr<velmarond::ILoadChartTableDialog> TFormPlaner::CreateLoadChartTableDialog()
{
    return std::make_unique<TFormSelectLoadTable>();
}

void TFormPlaner::actLoadChartTableExecute(QAction*)
{
    Planer->ShowLoadChartTable();
    RefreshAll();
}

void TFormPlaner::actRiggingExecute(QAction*)
{
    cKran* crane = Planer->Cranes ? Planer->Cranes->GetActiveCrane() : nullptr;
    if (!crane || !crane->GetBoom()->GetLoad()->EditRigging(TFormRigging::Factory()))
        return;
    Planer->Modified = true;
    crane->BuildGeometry();
    {
        // The load inspector shows the rigging's weights again.
        cUpdatesLock quiet(Planer->UpdatesLocked);
        Planer->Cranes->UpdateLoadInspector();
    }
    RefreshAll();
}

void TFormPlaner::UpdateLoadInfoPanel()
{
    velmarond::UpdateLoadInfoPanel(m_cranePanel);
}

int TFormPlaner::CraneGridWidth() const
{
    return m_craneControls ? m_craneControls->CraneGridWidth() : -1;
}

void TFormPlaner::ShowCraneGrid(const CraneGrid& grid)
{
    if (m_craneControls)
        m_craneControls->ShowCraneGrid(grid);
}

void TFormPlaner::actCraneCommandExecute(QAction* sender)
{
    m_craneControls->Execute(sender);
}
