/*
 * Creates the dialogs that the record editor asks for through its interface. The Open methods hand
 * a new dialog to the caller, who owns it. The two chart forms are instead kept in variables
 * shared by all objects of this class and returned as plain pointers that the caller must not
 * delete.
 */
#include "editors/widgets/ObjectEditDialogs.h"

#include "editors/frmLoadData.h"
#include "editors/frmLoadDataNew.h"
#include "editors/widgets/frmCounterweight.h"
#include "editors/widgets/frmCraneLattice.h"
#include "editors/widgets/frmCraneSuspendCounterweight.h"
#include "editors/widgets/frmHookEdit.h"
#include "editors/widgets/frmLoadDataFreeMovement.h"
#include "editors/widgets/frmManufacturer.h"
#include "editors/widgets/frmOutrigger.h"
#include "editors/widgets/frmOutriggerbase.h"

#include <QPointer>

using Role = velmarond::IFormFields::Role;

std::unique_ptr<velmarond::IFormDialog> TObjectEditDialogs::OpenManufacturerDialog()
{
    return std::make_unique<TFormManufacturer>(m_owner);
}

std::unique_ptr<velmarond::IFormDialog> TObjectEditDialogs::OpenOutriggerBaseListDialog()
{
    return std::make_unique<TFormOutriggerbase>(m_owner);
}

std::unique_ptr<velmarond::IHookDialog> TObjectEditDialogs::OpenHookDialog()
{
    return std::make_unique<TFormHookEdit>(m_owner);
}

std::unique_ptr<velmarond::IFormDialog> TObjectEditDialogs::OpenPartDialog(Role role)
{
    switch (role) {
    case Role::LatticeDialog: return std::make_unique<TFormCraneLattice>(m_owner);
    case Role::SuspendCounterweightDialog: return std::make_unique<TFormCraneSuspendCounterweight>(m_owner);
    case Role::FreeMovementDialog: return std::make_unique<TFormLoadDataFreeMovement>(m_owner);
    case Role::OutriggerDialog: return std::make_unique<TFormOutrigger>(m_owner);
    case Role::CounterweightDialog: return std::make_unique<TFormCounterweight>(m_owner);
    // A role without a part dialog yields null, so callers have to test the result.
    default: return nullptr;
    }
}

namespace {

// The QPointer turns null by itself when the window is destroyed, so no chart form is made over a
// dead owner.
QPointer<QWidget>& ChartFormsOwner()
{
    static QPointer<QWidget> owner;
    return owner;
}

} // namespace

void TObjectEditDialogs::SetChartFormsOwner(QWidget* owner)
{
    ChartFormsOwner() = owner;
}

// The two chart forms live as long as the program, made over its main
// window when first wanted; without them the editor opens no chart.
velmarond::INewChartDialog* TObjectEditDialogs::NewChartDialog()
{
    // An existing form is returned whatever the owner is now; without form or owner the result is
    // null.
    if (!FormLoadDataNew && ChartFormsOwner())
        FormLoadDataNew = new TFormLoadDataNew(ChartFormsOwner());
    return FormLoadDataNew;
}

velmarond::IChartEditor* TObjectEditDialogs::ChartEditor()
{
    if (!FormLoadData && ChartFormsOwner())
        FormLoadData = new TFormLoadData(ChartFormsOwner());
    // The handler is set again on every call and captures nothing. Its temporary
    // TObjectEditDialogs can go at once, because the dialog it returns is given just the owner
    // window.
    if (FormLoadData) {
        // The chart editor's free-movement commands open their range dialog
        // over the chart editor.
        FormLoadData->SetFreeMovementDialogs([](Role role) { return TObjectEditDialogs(FormLoadData).OpenPartDialog(role); });
    }
    return FormLoadData;
}
