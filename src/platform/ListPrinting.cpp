/*
 * Lays a list out as a ruled table and paints it page by page through a canvas. PrintListView
 * opens the canvas on the device, measures the page and passes both to PrintListPages, where a
 * ListPageWriter does the drawing. The writer fixes its units, column edges and table top on
 * construction; Write then measures the row height, derives the page count from it, and draws each
 * page's frame before its rows.
 */
#include "platform/ListPrinting.h"

#include "core/DegreeMath.h"
#include "platform/TCanvas.h"

#include <QDate>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <algorithm>

using velmarond::TListColumn;
using velmarond::TListViewData;
using velmarond::TPrintPage;
using velmarond::TruncToInt;

namespace {

// Layout units from the paper size: V vertically; U is a twenty-first of the
// paper width, a centimetre on A4 in portrait.
struct Units
{
    double V;
    double U;
};

Units UnitsOf(const TPrintPage& page)
{
    // Doubling the offset assumes equal margins on opposite sides and gives the whole paper: Width
    // 2000 with OffsetX 50 makes 2100, so U is 100.
    return {(page.Height + 2.0 * page.OffsetY) * 0.0354421407052986,
            (page.Width + 2.0 * page.OffsetX) * 0.047619047619047616};
}

// Column edges x[0..n]; columns share the width between the margins as
// they share the screen, or equally when they have no width at all.
QList<double> ColumnEdges(const QList<TListColumn>& columns, int pageWidth, double u)
{
    double total = 0;
    for (const TListColumn& c : columns)
        total += std::max(0, c.Width);
    QList<double> x{1.5 * u};
    const double span = pageWidth - 3 * u;
    for (const TListColumn& c : columns) {
        // The shares add up to 1, so the last edge lands 1.5 u from the right. Widths 100 and 300
        // on a page 2100 wide with u = 100 share a span of 1800: edges 150, 600 and 1950. Negative
        // widths count as 0.
        const double share = total > 0 ? std::max(0, c.Width) / total : 1.0 / columns.size();
        x << x.last() + share * span;
    }
    return x;
}

void SetListFont(TCanvas& canvas, int size, TFontStyles style)
{
    canvas.Font().SetSize(size);
    canvas.Font().SetStyle(style);
}

class ListPageWriter
{
public:
    ListPageWriter(TCanvas& canvas, const TPrintPage& page, const QString& title,
                   const TListViewData& list, const QString& date)
        : m_canvas(canvas), m_page(page), m_title(title), m_list(list), m_date(date),
          m_units(UnitsOf(page)), m_x(ColumnEdges(list.Columns, page.Width, m_units.U)),
          m_top(TruncToInt(2.5 * m_units.V))
    {
    }

    void Write()
    {
        m_canvas.Font().SetName(QStringLiteral("Arial"));
        m_canvas.Font().SetColor(clBlack);
        // Set before measuring: the page capacity and every row position follow from this font's
        // height.
        SetListFont(m_canvas, 10, {});
        m_rowHeight = std::max(1, m_canvas.TextHeight(QStringLiteral("WWW")));
        m_rowsPerPage = velmarond::ListRowsPerPage(m_page, m_rowHeight);
        const int count = static_cast<int>(m_list.Rows.size());
        // Rounds up: 45 rows at 20 per page give (45 + 19) / 20 = 3 pages.
        m_pageCount = std::max(1, (count + m_rowsPerPage - 1) / m_rowsPerPage);
        int r = 0;
        for (int i = 0; i < count; ++i) {
            // r is the row's place on its page, from 1 because the captions take place 0. The
            // first page is already open, so NewPage is called only once a page is full.
            if (r == 0 || r > m_rowsPerPage) {
                if (r > m_rowsPerPage)
                    m_canvas.NewPage();
                r = 1;
                ++m_pageNumber;
                PageFrame(count - i);
            }
            Row(r, m_list.Rows[i]);
            ++r;
        }
    }

private:
    int X(double x) const { return TruncToInt(x); }

    TRect Cell(int column, double top, double bottom) const
    {
        return TRect(X(m_x[column] + 0.1 * m_units.U), X(top), X(m_x[column + 1] - 0.1 * m_units.U), X(bottom));
    }

    void PageFrame(int rowsLeft)
    {
        const int n = static_cast<int>(m_list.Columns.size());
        // Length of the column separators in row heights. With 45 rows at 20 per page, pages 1 and
        // 2 get 21 (captions and rows) and page 3 gets 5 + 2 = 7.
        const int rows = m_pageNumber == m_pageCount ? rowsLeft + 2 : m_rowsPerPage + 1;
        for (int i = 1; i < n; ++i) {
            m_canvas.MoveTo(X(m_x[i]), m_top);
            m_canvas.LineTo(X(m_x[i]), m_top + rows * m_rowHeight);
        }

        // Bold must be on before the captions are measured, or they would be centred by the wrong
        // width.
        SetListFont(m_canvas, 10, TFontStyle::Bold);
        const double captionTop = m_top - 0.1 * m_units.V;
        for (int i = 0; i < n; ++i) {
            const QString& caption = m_list.Columns[i].Caption;
            const double middle = m_x[i] + (m_x[i + 1] - m_x[i]) / 2;
            m_canvas.TextRect(Cell(i, captionTop, captionTop + m_rowHeight),
                              X(middle - m_canvas.TextWidth(caption) / 2.0), X(captionTop), caption);
        }
        const int rule = X(m_top + m_rowHeight - 0.05 * m_units.V);
        m_canvas.MoveTo(X(m_x.first() - 0.1 * m_units.U), rule);
        m_canvas.LineTo(X(m_x.last() + 0.1 * m_units.U), rule);

        SetListFont(m_canvas, 8, {});
        const QString pageLine = m_date + QStringLiteral(" - ") + QString::number(m_pageNumber)
            + QStringLiteral(" / ") + QString::number(m_pageCount);
        const int pageLineLeft = X(m_page.Width - 1.5 * m_units.U - m_canvas.TextWidth(pageLine));
        m_canvas.TextOut(pageLineLeft, X(0.5 * m_units.V), pageLine);

        SetListFont(m_canvas, 16, {});
        const int titleWidth = m_canvas.TextWidth(m_title);
        // Centred unless it would run into the page line.
        const bool collides = pageLineLeft < (m_page.Width + titleWidth) / 2.0 + 0.75 * m_units.U;
        const double titleLeft = collides ? 3 * m_units.U : (m_page.Width - titleWidth) / 2.0;
        m_canvas.TextOut(X(titleLeft), X(m_units.V), m_title);

        // Write draws the rows right after the frame and relies on this font being back.
        SetListFont(m_canvas, 10, {});
    }

    void Row(int r, const QStringList& cells)
    {
        const int top = m_top + r * m_rowHeight;
        for (int c = 0; c < m_list.Columns.size(); ++c) {
            const TRect cell = Cell(c, top, top + m_rowHeight);
            // value() yields an empty text for a missing cell; cells beyond the last column are
            // not printed.
            m_canvas.TextRect(cell, cell.Left, top, cells.value(c));
        }
    }

    TCanvas& m_canvas;
    const TPrintPage m_page;
    const QString m_title;
    // Held by reference, so the list must outlive the writer.
    const TListViewData& m_list;
    const QString m_date;
    // Must stay declared before m_x and m_top, which are initialised from it.
    const Units m_units;
    const QList<double> m_x;
    const int m_top;
    int m_rowHeight = 1;
    int m_rowsPerPage = 1;
    int m_pageCount = 1;
    int m_pageNumber = 0;
};

} // namespace

bool PrintListView(QPagedPaintDevice& printer, const QString& title, const TListViewData& list)
{
    if (auto* pdf = dynamic_cast<QPdfWriter*>(&printer))
        pdf->setTitle(title);
    TCanvas canvas(&printer);
    if (!canvas.IsActive())
        return false;
    velmarond::PrintListPages(canvas, velmarond::PrintPageOf(printer), title, list,
                              QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    return true;
}

namespace velmarond {

TPrintPage PrintPageOf(const QPagedPaintDevice& printer)
{
    const QRect paint = printer.pageLayout().paintRectPixels(printer.logicalDpiX());
    return {printer.width(), printer.height(), paint.left(), paint.top()};
}

void PrintListPages(TCanvas& canvas, const TPrintPage& page, const QString& title,
                    const TListViewData& list, const QString& date)
{
    ListPageWriter(canvas, page, title, list, date).Write();
}

int ListRowsPerPage(const TPrintPage& page, int rowHeight)
{
    // Guards the division below.
    if (rowHeight <= 0)
        return 1;
    const double v = UnitsOf(page).V;
    // Height 2970 without offsets gives v of about 105.3, so rows 50 high fit 2443.7 / 50 times,
    // cut to 48. Write divides by this result, so it must not be 0.
    return std::max(1, TruncToInt((page.Height - 5 * v) / rowHeight));
}

} // namespace velmarond
