/*
 * Reads and writes the controls of a form by object name, so that the caller needs no widget
 * types. Each call looks the name up afresh below the root and then tries the widget types it
 * supports. A missing name or an unsupported type is no error: reads give a neutral value such as
 * an empty text, -1, black or false, and writes do nothing. Writes to combo boxes and table grids
 * block signals, while the other writes let the widget's own signals out.
 */
#include "editors/widgets/WidgetFields.h"

#include "platform/widgets/TColorPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace velmarond {

namespace {

QWidget* Named(const QWidget* root, const QString& name)
{
    // findChild without a name matches any child, so an empty name has to stop here.
    if (name.isEmpty())
        return nullptr;
    // findChild searches descendants only, so the root is compared by itself. The const_cast lets
    // the readers and the setters share this lookup.
    if (root->objectName() == name)
        return const_cast<QWidget*>(root);
    return root->findChild<QWidget*>(name);
}

// The name is resolved first and the type checked afterwards, so a control of another type under
// that name gives null, and the search does not go on.
template <typename T>
T* NamedOf(const QWidget* root, const QString& name)
{
    return qobject_cast<T*>(Named(root, name));
}

QStringList Lines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

} // namespace

QString WidgetFieldText(const QWidget* root, const QString& name)
{
    QWidget* field = Named(root, name);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(field))
        return label->text();
    // Rows are joined with line breaks, the form that SetWidgetFieldText splits again.
    if (auto* list = qobject_cast<QListWidget*>(field))
        return Lines(list).join(QLatin1Char('\n'));
    return {};
}

int WidgetFieldItemIndex(const QWidget* root, const QString& name)
{
    QWidget* field = Named(root, name);
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->currentIndex();
    if (auto* book = qobject_cast<QStackedWidget*>(field))
        return book->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(field))
        return list->currentRow();
    // The same value that Qt gives for a combo box or list without a current item.
    return -1;
}

QStringList WidgetFieldItems(const QWidget* root, const QString& name)
{
    QStringList items;
    if (auto* combo = NamedOf<QComboBox>(root, name)) {
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    } else if (auto* list = NamedOf<QListWidget>(root, name)) {
        items = Lines(list);
    }
    return items;
}

TColor WidgetFieldColor(const QWidget* root, const QString& name)
{
    auto* panel = NamedOf<TColorPanel>(root, name);
    return panel ? panel->Color() : clBlack;
}

bool WidgetFieldChecked(const QWidget* root, const QString& name)
{
    auto* check = NamedOf<QCheckBox>(root, name);
    return check && check->isChecked();
}

QList<QStringList> WidgetFieldRows(const QWidget* root, const QString& name)
{
    QList<QStringList> rows;
    if (auto* list = NamedOf<QTreeWidget>(root, name)) {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            QStringList texts;
            // The count is the item's own, so rows of one tree can differ in length.
            for (int c = 0; c < item->columnCount(); ++c)
                texts << item->text(c);
            rows << texts;
        }
    } else if (auto* grid = NamedOf<QTableWidget>(root, name)) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            // A grid cell that was never filled has no item; it is read as an empty text so that
            // the later columns keep their places.
            for (int c = 0; c < grid->columnCount(); ++c)
                cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
            rows << cells;
        }
    }
    return rows;
}

// Gives top-level row numbers in ascending order, and for tree lists only; a table grid yields an
// empty list.
QList<int> WidgetFieldSelectedRows(const QWidget* root, const QString& name)
{
    QList<int> selected;
    if (auto* list = NamedOf<QTreeWidget>(root, name)) {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->isSelected())
                selected << i;
        }
    }
    return selected;
}

void SetWidgetFieldText(QWidget* root, const QString& name, const QString& text)
{
    QWidget* field = Named(root, name);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        // setText emits textChanged but not textEdited, so a listener to the first also hears
        // values set by code.
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(field)) {
        // Plain text format keeps a label from reading markup in the value, so "<b>" shows as
        // typed.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(field)) {
        const QSignalBlocker block(combo);
        // MatchFixedString compares whole texts without regard to case, so "abc" selects an item
        // "ABC". Without a match the index is -1, which clears the selection.
        const int index = combo->findText(text, Qt::MatchFixedString);
        combo->setCurrentIndex(index);
        // An editable choice shows a text it does not list as typed.
        if (index < 0 && combo->isEditable())
            combo->setEditText(text);
    } else if (auto* list = qobject_cast<QListWidget*>(field)) {
        list->clear();
        // Splitting an empty text would give one empty row, so the list is just left cleared.
        if (!text.isEmpty())
            list->addItems(text.split(QLatin1Char('\n')));
    }
}

void SetWidgetFieldItemIndex(QWidget* root, const QString& name, int index)
{
    QWidget* field = Named(root, name);
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
        const QSignalBlocker block(combo);
        // An index past the end clears the selection: with 3 items, 2 selects the last and 3
        // becomes -1.
        combo->setCurrentIndex(index < combo->count() ? index : -1);
    } else if (auto* book = qobject_cast<QStackedWidget*>(field)) {
        book->setCurrentIndex(index);
    }
}

void SetWidgetFieldItems(QWidget* root, const QString& name, const QStringList& items)
{
    if (auto* combo = NamedOf<QComboBox>(root, name)) {
        const QSignalBlocker block(combo);
        combo->clear();
        combo->addItems(items);
        // Adding items to an empty combo box makes the first one current, so the selection is
        // taken back; the caller sets the index or text afterwards.
        combo->setCurrentIndex(-1);
    }
}

void SetWidgetFieldColor(QWidget* root, const QString& name, TColor color)
{
    if (auto* panel = NamedOf<TColorPanel>(root, name))
        panel->SetColor(color);
}

void SetWidgetFieldChecked(QWidget* root, const QString& name, bool checked)
{
    if (auto* check = NamedOf<QCheckBox>(root, name))
        check->setChecked(checked);
}

void SetWidgetFieldRows(QWidget* root, const QString& name, const QList<QStringList>& rows)
{
    if (auto* list = NamedOf<QTreeWidget>(root, name)) {
        // Updates are off during the refill so that the view does not repaint for each added row.
        list->setUpdatesEnabled(false);
        list->clear();
        for (const QStringList& row : rows)
            list->addTopLevelItem(new QTreeWidgetItem(row));
        list->setUpdatesEnabled(true);
    } else if (auto* grid = NamedOf<QTableWidget>(root, name)) {
        const QSignalBlocker block(grid);
        // The grid keeps its own size: of 5 rows given to a grid of 3, the first 3 are written,
        // and with 2 given the third grid row keeps its cells. A row with too few texts fills its
        // remaining columns with empty ones, through value(c).
        for (int r = 0; r < grid->rowCount() && r < rows.size(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c)
                grid->setItem(r, c, new QTableWidgetItem(rows[r].value(c)));
        }
    }
}

} // namespace velmarond
