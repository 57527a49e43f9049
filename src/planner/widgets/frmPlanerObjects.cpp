#include "planner/widgets/frmPlaner.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "language/cLanguage.h"
#include "planner/DrawObjectInspectorRules.h"
#include "planner/PlanPictureCommands.h"
#include "planner/PlanViewPages.h"
#include "planner/ViewInputState.h"
#include "planner/cPlaner.h"
#include "planner/widgets/DrawObjectPanelHost.h"
#include "planner/widgets/PlanerMeasurementsView.h"
#include "planner/widgets/TFlipPanel.h"
#include "planner/widgets/TerrainPanelWidget.h"
#include "platform/Beep.h"
#include "scene/widgets/TKranView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

// The plan window's side panels of the terrain and the drawing objects,
// and its commands around pictures in the plan.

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

