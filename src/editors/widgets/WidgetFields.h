#pragma once
// The fields of a window by control name, as the model reads and fills
// them (IEditableFormFields): edits, labels, choices, notebooks, check
// boxes, colour panels, line lists, report lists and grids found below a
// root widget. Setting a field never runs the handler bound to its change;
// a name the window lacks reads empty and is left alone.
#include "platform/TColor.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace velmarond {

QString WidgetFieldText(const QWidget* root, const QString& name);
int WidgetFieldItemIndex(const QWidget* root, const QString& name);
QStringList WidgetFieldItems(const QWidget* root, const QString& name);
TColor WidgetFieldColor(const QWidget* root, const QString& name);
bool WidgetFieldChecked(const QWidget* root, const QString& name);
QList<QStringList> WidgetFieldRows(const QWidget* root, const QString& name);
QList<int> WidgetFieldSelectedRows(const QWidget* root, const QString& name);

void SetWidgetFieldText(QWidget* root, const QString& name, const QString& text);
void SetWidgetFieldItemIndex(QWidget* root, const QString& name, int index);
void SetWidgetFieldItems(QWidget* root, const QString& name, const QStringList& items);
void SetWidgetFieldColor(QWidget* root, const QString& name, TColor color);
void SetWidgetFieldChecked(QWidget* root, const QString& name, bool checked);
// A report list's rows as given; a grid's cells within its size.
void SetWidgetFieldRows(QWidget* root, const QString& name, const QList<QStringList>& rows);

} // namespace velmarond
