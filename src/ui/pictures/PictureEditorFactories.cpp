#include "ui/pictures/PictureEditorFactories.h"

#include "planner/widgets/frmPlaner.h"
#include "ui/pictures/frmGroundPlanPicture.h"
#include "ui/pictures/frmImageEdit.h"

#include <QApplication>

namespace velmarond {

void InstallPictureEditors()
{
    // Each editor is a modal dialog over the window in front.
    TFormPlaner::SetGroundPlanDialogFactory(
        [] { return std::make_unique<TFormGroundPlanPicture>(QApplication::activeWindow()); });
    TFormPlaner::SetImageEditorFactory([] { return std::make_unique<TFormImageEdit>(QApplication::activeWindow()); });
}

} // namespace velmarond
