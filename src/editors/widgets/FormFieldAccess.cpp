/*
 * Finds a control by object name among the form's descendants and reads or writes it according to
 * its widget class. The readers and setters share the lookup, which gives null for a missing name
 * or another class; readers then return an empty value or -1 and setters do nothing. Trees serve
 * as row tables, of which the top-level items alone are used.
 */
#include "editors/widgets/FormFieldAccess.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace velmarond {

namespace {

QWidget* Field(const QWidget& form, const QString& name)
{
    // An empty name is caught here, because findChild would take a null name as matching any
    // child.
    return name.isEmpty() ? nullptr : form.findChild<QWidget*>(name);
}

template <class T>
T* FieldOf(const QWidget& form, const QString& name)
{
    return qobject_cast<T*>(Field(form, name));
}

} // namespace

QString FieldTextOf(const QWidget& form, const QString& name)
{
    QWidget* field = Field(form, name);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(field))
        return label->text();
    if (auto* list = qobject_cast<QListWidget*>(field)) {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        // A list box travels as one text with a line per item; SetFieldTextOf splits it the same
        // way.
        return lines.join(QLatin1Char('\n'));
    }
    return {};
}

int FieldItemIndexOf(const QWidget& form, const QString& name)
{
    if (auto* combo = FieldOf<QComboBox>(form, name))
        return combo->currentIndex();
    if (auto* list = FieldOf<QListWidget>(form, name))
        return list->currentRow();
    return -1;
}

QStringList FieldItemsOf(const QWidget& form, const QString& name)
{
    QStringList items;
    if (auto* combo = FieldOf<QComboBox>(form, name)) {
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    }
    return items;
}

QList<QStringList> FieldRowsOf(const QWidget& form, const QString& name)
{
    QList<QStringList> rows;
    if (auto* tree = FieldOf<QTreeWidget>(form, name)) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QStringList row;
            // Reading up to the column count makes all rows equally long; cells an item lacks come
            // back as empty text.
            for (int column = 0; column < tree->columnCount(); ++column)
                row << tree->topLevelItem(i)->text(column);
            rows << row;
        }
    }
    return rows;
}

QList<int> FieldSelectedRowsOf(const QWidget& form, const QString& name)
{
    QList<int> rows;
    if (auto* tree = FieldOf<QTreeWidget>(form, name)) {
        // The row numbers come out ascending, whatever order the user selected them in.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (tree->topLevelItem(i)->isSelected())
                rows << i;
        }
    }
    return rows;
}

void SetFieldTextOf(QWidget& form, const QString& name, const QString& text)
{
    QWidget* field = Field(form, name);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(field)) {
        label->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(field)) {
        // The blocker keeps the combo's change signals from reaching handlers while the model
        // fills the form.
        const QSignalBlocker block(combo);
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
    } else if (auto* list = qobject_cast<QListWidget*>(field)) {
        list->clear();
        // Splitting an empty text would give one empty line, so the list is just left cleared.
        if (!text.isEmpty())
            list->addItems(text.split(QLatin1Char('\n')));
    }
}

void SetFieldItemIndexOf(QWidget& form, const QString& name, int index)
{
    if (auto* combo = FieldOf<QComboBox>(form, name)) {
        const QSignalBlocker block(combo);
        // An index past the end clears the choice: with three items, 2 is selected and 3 becomes
        // -1.
        combo->setCurrentIndex(index < combo->count() ? index : -1);
    }
}

void SetFieldItemsOf(QWidget& form, const QString& name, const QStringList& items)
{
    if (auto* combo = FieldOf<QComboBox>(form, name)) {
        const QSignalBlocker block(combo);
        combo->clear();
        combo->addItems(items);
        // Filling an empty combo can make Qt select the first item, so the choice is cleared after
        // the items are in.
        combo->setCurrentIndex(-1);
    }
}

void SetFieldRowsOf(QWidget& form, const QString& name, const QList<QStringList>& rows)
{
    if (auto* tree = FieldOf<QTreeWidget>(form, name)) {
        // clear() deletes the old items, and the tree takes ownership of the new ones.
        tree->clear();
        for (const QStringList& row : rows)
            tree->addTopLevelItem(new QTreeWidgetItem(row));
    }
}

} // namespace velmarond
