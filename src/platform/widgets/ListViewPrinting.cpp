/*
 * Flattens a list widget into plain column and row data, then prints that; the dialog overload
 * hands its printer to the printer overload, which names the job and prints.
 */
#include "platform/widgets/ListViewPrinting.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTreeWidget>

namespace velmarond {

namespace {

// The item's row, then the rows of its children: a grouped list prints each
// group's caption above its rows.
void AddRows(const QTreeWidgetItem& item, QList<QStringList>& rows)
{
    QStringList cells;
    // Counts the item's own columns, not the list's, so a row can have fewer cells than there are
    // captions.
    for (int c = 0; c < item.columnCount(); ++c)
        cells << item.text(c);
    rows << cells;
    for (int i = 0; i < item.childCount(); ++i)
        AddRows(*item.child(i), rows);
}

} // namespace

TListViewData ListViewData(const QTreeWidget& list)
{
    TListViewData data;
    const QTreeWidgetItem* header = list.headerItem();
    for (int c = 0; c < list.columnCount(); ++c)
        data.Columns << TListColumn{header ? header->text(c) : QString(), list.columnWidth(c)};
    // A group with two items adds three rows; nothing marks the first as a caption.
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        AddRows(*list.topLevelItem(i), data.Rows);
    return data;
}

} // namespace velmarond

bool PrintListView(const QTreeWidget& list, QPrintDialog& dialog, const QString& title)
{
    if (dialog.exec() != QDialog::Accepted || !dialog.printer())
        return false;
    return PrintListView(list, *dialog.printer(), title);
}

bool PrintListView(const QTreeWidget& list, QPrinter& printer, const QString& title)
{
    // Must precede printing: QPrinter refuses a new name once a job is active.
    printer.setDocName(title);
    return PrintListView(static_cast<QPagedPaintDevice&>(printer), title, velmarond::ListViewData(list));
}
