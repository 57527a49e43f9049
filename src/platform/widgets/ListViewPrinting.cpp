#include "platform/widgets/ListViewPrinting.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTreeWidget>

namespace velmarond {

TListViewData ListViewData(const QTreeWidget& list)
{
    TListViewData data;
    const QTreeWidgetItem* header = list.headerItem();
    for (int c = 0; c < list.columnCount(); ++c)
        data.Columns << TListColumn{header ? header->text(c) : QString(), list.columnWidth(c)};
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        QStringList cells;
        for (int c = 0; c < item->columnCount(); ++c)
            cells << item->text(c);
        data.Rows << cells;
    }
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
    printer.setDocName(title);
    return PrintListView(static_cast<QPagedPaintDevice&>(printer), title, velmarond::ListViewData(list));
}
