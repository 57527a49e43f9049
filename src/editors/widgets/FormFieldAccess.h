#pragma once
// The fields of a form by control name, for forms that the model fills and
// reads (IEditableFormFields): edits, labels, choices, list boxes and list
// views among the children of `form`. A name the form lacks reads empty and
// is left alone when set; setting a field runs none of its handlers.
#include "crane/core/IEditableFormFields.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace velmarond {

QString FieldTextOf(const QWidget& form, const QString& name);
int FieldItemIndexOf(const QWidget& form, const QString& name);
QStringList FieldItemsOf(const QWidget& form, const QString& name);
QList<QStringList> FieldRowsOf(const QWidget& form, const QString& name);
QList<int> FieldSelectedRowsOf(const QWidget& form, const QString& name);
void SetFieldTextOf(QWidget& form, const QString& name, const QString& text);
void SetFieldItemIndexOf(QWidget& form, const QString& name, int index);
void SetFieldItemsOf(QWidget& form, const QString& name, const QStringList& items);
void SetFieldRowsOf(QWidget& form, const QString& name, const QList<QStringList>& rows);

} // namespace velmarond

namespace velmarond {

// The fields of `Fields` (an IEditableFormFields) served from the form's
// controls by name; colours and check boxes the chart forms do not have.
template <class Fields>
class WidgetFormFields : public Fields
{
public:
    QString FieldText(const QString& name) const override { return FieldTextOf(*FieldForm(), name); }
    int FieldItemIndex(const QString& name) const override { return FieldItemIndexOf(*FieldForm(), name); }
    QStringList FieldItems(const QString& name) const override { return FieldItemsOf(*FieldForm(), name); }
    TColor FieldColor(const QString&) const override { return clBlack; }
    bool FieldChecked(const QString&) const override { return false; }
    QList<QStringList> FieldRows(const QString& name) const override { return FieldRowsOf(*FieldForm(), name); }
    QList<int> FieldSelectedRows(const QString& name) const override { return FieldSelectedRowsOf(*FieldForm(), name); }
    void SetFieldText(const QString& name, const QString& text) override { SetFieldTextOf(*FieldForm(), name, text); }
    void SetFieldItemIndex(const QString& name, int index) override { SetFieldItemIndexOf(*FieldForm(), name, index); }
    void SetFieldItems(const QString& name, const QStringList& items) override
    {
        SetFieldItemsOf(*FieldForm(), name, items);
    }
    void SetFieldColor(const QString&, TColor) override {}
    void SetFieldChecked(const QString&, bool) override {}
    void SetFieldRows(const QString& name, const QList<QStringList>& rows) override
    {
        SetFieldRowsOf(*FieldForm(), name, rows);
    }
    void RunChangeHandler(const QString&) override {}

protected:
    // The form whose children are the fields.
    virtual QWidget* FieldForm() const = 0;
};

} // namespace velmarond
