#pragma once
// The fields of a form by control name, for forms that the model fills and
// reads (IEditableFormFields): edits, labels, choices, list boxes and list
// views among the children of `form`. A name the form lacks reads empty and
// is left alone when set; setting a field runs none of its handlers.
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
