#pragma once
// Printing a list as a ruled table over as many pages as it needs, with a
// date and page line, a title and bold column captions on every page. The
// list arrives as plain data; widgets/ListViewPrinting reads a list widget.
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class TCanvas;

namespace velmarond {

struct TListColumn
{
    QString Caption;
    int Width = 0; // on screen; the printed columns keep the proportions
};

struct TListViewData
{
    QList<TListColumn> Columns;
    // Per row: the item's caption, then its sub-items; missing cells print empty.
    QList<QStringList> Rows;
};

// The printable area of a page in device pixels and its offsets from the
// paper's edges, from which the layout units follow.
struct TPrintPage
{
    int Width = 0;
    int Height = 0;
    int OffsetX = 0;
    int OffsetY = 0;
};

} // namespace velmarond

// Prints the list as one document on a printer or PDF writer (a PDF writer
// takes the title as its document title). A list without rows gives an empty
// document. False when printing could not start.
bool PrintListView(QPagedPaintDevice& printer, const QString& title, const velmarond::TListViewData& list);

namespace velmarond {

TPrintPage PrintPageOf(const QPagedPaintDevice& printer);
// The pages themselves; date is the text of the page line.
void PrintListPages(TCanvas& canvas, const TPrintPage& page, const QString& title,
                    const TListViewData& list, const QString& date);
// Rows on one page: never fewer than one, so that any list ends.
int ListRowsPerPage(const TPrintPage& page, int rowHeight);

} // namespace velmarond
