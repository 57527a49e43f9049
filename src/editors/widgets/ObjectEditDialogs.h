#pragma once
// The crane record editor's dialogs as the windows of this program: the
// manufacturer dialog, the outrigger base value list, the hook block
// dialog and the five part dialogs, each made for one use with `owner` as
// its parent.
#include "editors/IObjectEditDialogs.h"

class QWidget;

class TObjectEditDialogs : public velmarond::IObjectEditDialogs
{
public:
    explicit TObjectEditDialogs(QWidget* owner = nullptr) : m_owner(owner) {}

    std::unique_ptr<velmarond::IFormDialog> OpenManufacturerDialog() override;
    std::unique_ptr<velmarond::IFormDialog> OpenOutriggerBaseListDialog() override;
    std::unique_ptr<velmarond::IHookDialog> OpenHookDialog() override;
    std::unique_ptr<velmarond::IFormDialog> OpenPartDialog(velmarond::IFormFields::Role role) override;

    velmarond::INewChartDialog* NewChartDialog() override;
    velmarond::IChartEditor* ChartEditor() override;

    // The window the two chart forms are made over, at their first use;
    // none (the default) makes none.
    static void SetChartFormsOwner(QWidget* owner);

private:
    QWidget* m_owner;
};
