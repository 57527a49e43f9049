/*
 * Hands the crane record editor dialogs that need no window, so a test sets the answers first and
 * afterwards reads what the editor did. DialogsRecorder makes the manufacturer, outrigger base
 * list and hook dialogs anew for each opening and gives them away, while the new chart dialog and
 * the chart editor are its own members, lent by pointer, whose records last between openings. A
 * dialog given away writes what must outlive it back into the recorder, so the recorder has to
 * live longer than the dialogs it opened.
 */
#pragma once
// A dialog opener for the crane record editor's tests: each dialog a
// recorder of its fields whose modal run plays the user's part and gives
// the Tag set beforehand, and a record of what was opened.
#include "crane/CraneTestSupport.h"
#include "editors/IObjectEditDialogs.h"

#include <memory>

namespace editortest {

// The fields and modal run of a recorder, under the interface of a dialog
// with more to it.
template <class Dialog>
class FieldsOf : public Dialog
{
public:
    using Role = velmarond::IFormFields::Role;
    // The overrides forward to one FormFields, which has the field behaviour but not the extra
    // methods of Dialog; a derived recorder adds just those.
    Role FormRole() const override { return fields.FormRole(); }
    QString FieldText(const QString& n) const override { return fields.FieldText(n); }
    int FieldItemIndex(const QString& n) const override { return fields.FieldItemIndex(n); }
    QStringList FieldItems(const QString& n) const override { return fields.FieldItems(n); }
    TColor FieldColor(const QString& n) const override { return fields.FieldColor(n); }
    bool FieldChecked(const QString& n) const override { return fields.FieldChecked(n); }
    QList<QStringList> FieldRows(const QString& n) const override { return fields.FieldRows(n); }
    QList<int> FieldSelectedRows(const QString& n) const override { return fields.FieldSelectedRows(n); }
    void SetFieldText(const QString& n, const QString& t) override { fields.SetFieldText(n, t); }
    void SetFieldItemIndex(const QString& n, int i) override { fields.SetFieldItemIndex(n, i); }
    void SetFieldItems(const QString& n, const QStringList& l) override { fields.SetFieldItems(n, l); }
    void SetFieldColor(const QString& n, TColor c) override { fields.SetFieldColor(n, c); }
    void SetFieldChecked(const QString& n, bool c) override { fields.SetFieldChecked(n, c); }
    void SetFieldRows(const QString& n, const QList<QStringList>& r) override { fields.SetFieldRows(n, r); }
    void RunChangeHandler(const QString& n) override { fields.RunChangeHandler(n); }
    int ShowModal() override { return fields.ShowModal(); }

    cranetest::FormFields fields;
};

class NewChartRecorder : public FieldsOf<velmarond::INewChartDialog>
{
public:
    void SetCraneID(int id) override { craneId = id; }
    // Stays -99 until SetCraneID is called, which tells a missing call from a call with an
    // ordinary id.
    int craneId = -99;
};

class ChartEditorRecorder : public FieldsOf<velmarond::IChartEditor>
{
public:
    void SetBoomSlewingPoint(double toPivot, double height) override
    {
        slewingPoint = {toPivot, height};
    }
    bool LoadChart(int id) override
    {
        // Noted before the answer is given, so a load refused with loads = false is recorded as
        // well.
        loaded.append(id);
        return loads;
    }
    void SetObjectEdit(velmarond::IEditableFormFields* edit, cKran* owner) override
    {
        objectEdit = edit;
        crane = owner;
    }
    std::pair<double, double> slewingPoint{-1, -1};
    QList<int> loaded;
    bool loads = true;
    velmarond::IEditableFormFields* objectEdit = nullptr;
    cKran* crane = nullptr;
};

class HookRecorder : public velmarond::IHookDialog
{
public:
    // The list belongs to the DialogsRecorder, because the ids must still be readable after the
    // caller has destroyed the dialog.
    explicit HookRecorder(QList<int>* loads) : m_loads(loads) {}
    void SetCraneID(int) override {}
    void LoadHook(int id) override { m_loads->append(id); }
    bool ShowModal() override { return false; }

private:
    QList<int>* m_loads;
};

class DialogsRecorder : public velmarond::IObjectEditDialogs
{
public:
    std::unique_ptr<velmarond::IFormDialog> OpenManufacturerDialog() override
    {
        ++manufacturerShown;
        return std::make_unique<cranetest::FormFields>(velmarond::IFormFields::Role::ManufacturerDialog);
    }
    std::unique_ptr<velmarond::IFormDialog> OpenOutriggerBaseListDialog() override
    {
        auto dialog = std::make_unique<cranetest::FormFields>(velmarond::IFormFields::Role::OutriggerBaseListDialog);
        // Copied at opening: a baseListTag set later counts only for the next dialog.
        dialog->tag = baseListTag;
        dialog->onShow = [this](cranetest::FormFields& d) {
            // Read before the answer overwrites the same field; an unset baseListAnswer leaves the
            // list empty.
            baseListShown = d.texts.value("lbOutriggerbase");
            d.texts["lbOutriggerbase"] = baseListAnswer;
        };
        return dialog;
    }
    std::unique_ptr<velmarond::IHookDialog> OpenHookDialog() override
    {
        return std::make_unique<HookRecorder>(&hookLoads);
    }
    std::unique_ptr<velmarond::IFormDialog> OpenPartDialog(velmarond::IFormFields::Role) override { return nullptr; }
    velmarond::INewChartDialog* NewChartDialog() override { return &newChart; }
    // Null when withEditor is false, for tests of an opener that has no chart editor.
    velmarond::IChartEditor* ChartEditor() override { return withEditor ? &editor : nullptr; }

    int manufacturerShown = 0;
    int baseListTag = 0;
    QString baseListShown;
    QString baseListAnswer;
    QList<int> hookLoads;
    NewChartRecorder newChart;
    ChartEditorRecorder editor;
    bool withEditor = true;
};

} // namespace editortest
