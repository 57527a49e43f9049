#pragma once
// Printing a list widget: reads its columns and rows and prints them with
// PrintListView.
#include "platform/ListPrinting.h"

class QPrintDialog;
class QPrinter;
class QTreeWidget;

namespace velmarond {

// Captions and widths of the columns as shown, and the texts of every
// item in the order shown: a group's item, then the items inside it.
TListViewData ListViewData(const QTreeWidget& list);

} // namespace velmarond

// Shows the print dialog and prints the list when the user confirms; the
// title names the print job. False when cancelled or printing failed.
bool PrintListView(const QTreeWidget& list, QPrintDialog& dialog, const QString& title);
// Prints on the printer as it is set up.
bool PrintListView(const QTreeWidget& list, QPrinter& printer, const QString& title);
