#pragma once
// The fields of a form by control name (IEditableFormFields) served from the
// form's own controls through WidgetFields; setting a field runs none of its
// handlers.
#include "crane/core/IEditableFormFields.h"
#include "editors/widgets/WidgetFields.h"

namespace velmarond {

// The fields of `Fields` (an IEditableFormFields) served from the controls
// below the form by name.
template <class Fields>
class WidgetFormFields : public Fields
{
public:
    QString FieldText(const QString& name) const override { return WidgetFieldText(FieldForm(), name); }
    int FieldItemIndex(const QString& name) const override { return WidgetFieldItemIndex(FieldForm(), name); }
    QStringList FieldItems(const QString& name) const override { return WidgetFieldItems(FieldForm(), name); }
    TColor FieldColor(const QString& name) const override { return WidgetFieldColor(FieldForm(), name); }
    bool FieldChecked(const QString& name) const override { return WidgetFieldChecked(FieldForm(), name); }
    QList<QStringList> FieldRows(const QString& name) const override { return WidgetFieldRows(FieldForm(), name); }
    QList<int> FieldSelectedRows(const QString& name) const override { return WidgetFieldSelectedRows(FieldForm(), name); }
    void SetFieldText(const QString& name, const QString& text) override { SetWidgetFieldText(FieldForm(), name, text); }
    void SetFieldItemIndex(const QString& name, int index) override { SetWidgetFieldItemIndex(FieldForm(), name, index); }
    void SetFieldItems(const QString& name, const QStringList& items) override
    {
        SetWidgetFieldItems(FieldForm(), name, items);
    }
    void SetFieldColor(const QString& name, TColor color) override { SetWidgetFieldColor(FieldForm(), name, color); }
    void SetFieldChecked(const QString& name, bool checked) override
    {
        SetWidgetFieldChecked(FieldForm(), name, checked);
    }
    void SetFieldRows(const QString& name, const QList<QStringList>& rows) override
    {
        SetWidgetFieldRows(FieldForm(), name, rows);
    }
    void RunChangeHandler(const QString&) override {}

protected:
    // The form whose children are the fields.
    virtual QWidget* FieldForm() const = 0;
};

} // namespace velmarond
