// Printing a list as a ruled table: the page layout on the recording canvas
// (10 pixels a character, 50 a row) and real PDF documents.
#include <gtest/gtest.h>

#include "platform/ListPrinting.h"
#include "platform/TRecordingCanvas.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// An A4 page of 2100 x 2970 pixels: U is 100, V about 105.26, the table
// starts at 263 and 48 rows fit on a page.
const velmarond::TPrintPage kPage{2100, 2970, 0, 0};
// A fixed date keeps the logs repeatable. With " - 1 / 1" it makes 18 characters, 180 pixels on
// the recording canvas, so the page line runs from 1770 to 1950.
const QString kDate = QStringLiteral("01.02.2024");

velmarond::TListViewData List(int rows)
{
    velmarond::TListViewData list;
    // The widths are shares, not pixels: 100 to 300 splits the 1800 pixels between 150 and 1950
    // into 450 and 1350, which puts the separator at 600.
    list.Columns = {{QStringLiteral("Name"), 100}, {QStringLiteral("Value"), 300}};
    for (int i = 0; i < rows; ++i)
        list.Rows << QStringList{QStringLiteral("N%1").arg(i), QStringLiteral("V%1").arg(i)};
    return list;
}

// Returns everything the canvas has recorded so far, so a canvas used for a second print has to be
// cleared first.
QStringList Print(TRecordingCanvas& canvas, const velmarond::TListViewData& list, const QString& title,
                  const velmarond::TPrintPage& page = kPage)
{
    velmarond::PrintListPages(canvas, page, title, list, kDate);
    return canvas.Log();
}

TEST(ListPrinting, OnePageFrameAndRows)
{
    TRecordingCanvas canvas(10, 50);
    const QStringList log = Print(canvas, List(2), QStringLiteral("Comparison"));
    // Cell text keeps 10 pixels from the column edges: 160 to 590 and 610 to 1940. Captions are
    // centred in that space: "Name" is 40 wide, so it starts at 375 - 20 = 355. Row cells start at
    // their left edge. The separator covers four rows of 50, from 263 to 463. The title is 100
    // wide and starts at (2100 - 100) / 2 = 1000.
    EXPECT_EQ(log, QStringList({
                       // separator down to the caption row, two rows and one more
                       "LineTo(600,263,600,463)",
                       "TextRect(160,252,590,302,355,252) \"Name\"",
                       "TextRect(610,252,1940,302,1250,252) \"Value\"",
                       "LineTo(140,307,1960,307)",
                       "TextOut(1770,52) \"01.02.2024 - 1 / 1\"",
                       "TextOut(1000,105) \"Comparison\"",
                       "TextRect(160,313,590,363,160,313) \"N0\"",
                       "TextRect(610,313,1940,363,610,313) \"V0\"",
                       "TextRect(160,363,590,413,160,363) \"N1\"",
                       "TextRect(610,363,1940,413,610,363) \"V1\"",
                   }));
    // The indexes follow the log above: 1 is the first caption, 4 the page line, 5 the title and 6
    // the first cell. The size and bold style set for one part must not leak into the next, so the
    // cells are back at 10 and not bold.
    const QList<TCanvasCall>& calls = canvas.Calls();
    EXPECT_TRUE(calls[1].Font.Style().testFlag(TFontStyle::Bold));
    EXPECT_EQ(calls[1].Font.Name(), QStringLiteral("Arial"));
    EXPECT_EQ(calls[1].Font.Size(), 10);
    EXPECT_EQ(calls[4].Font.Size(), 8);
    EXPECT_EQ(calls[5].Font.Size(), 16);
    EXPECT_EQ(calls[6].Font.Size(), 10);
    EXPECT_FALSE(calls[6].Font.Style().testFlag(TFontStyle::Bold));
}

TEST(ListPrinting, ExactlyAPageOfRowsStaysOnOnePage)
{
    TRecordingCanvas canvas(10, 50);
    // The pages are counted from this number, so 48 rows are the boundary case: one page, and no
    // empty second one.
    EXPECT_EQ(velmarond::ListRowsPerPage(kPage, 50), 48);
    Print(canvas, List(48), QStringLiteral("T"));
    EXPECT_TRUE(canvas.Calls(QStringLiteral("NewPage")).isEmpty());
    EXPECT_EQ(canvas.Calls(QStringLiteral("TextOut")).at(0).Text, kDate + QStringLiteral(" - 1 / 1"));
    // Coordinate 1 is the top of the cell. The first row starts one caption row below 263, at 313,
    // and the 48th at 313 + 47 * 50 = 2663.
    EXPECT_EQ(canvas.Calls(QStringLiteral("TextRect")).last().Coords.at(1), 263 + 48 * 50);
}

TEST(ListPrinting, OneRowMoreStartsASecondPageWithItsOwnFrame)
{
    TRecordingCanvas canvas(10, 50);
    Print(canvas, List(49), QStringLiteral("T"));
    // Asserted rather than expected, as are the sizes below, because the indexing that follows
    // would run past the end of a shorter list.
    ASSERT_EQ(canvas.Calls(QStringLiteral("NewPage")).size(), 1);
    const QList<TCanvasCall> separators = canvas.Calls(QStringLiteral("LineTo"));
    ASSERT_EQ(separators.size(), 4); // a separator and a rule on each page
    // A full page has its caption row and 48 rows, 49 in all.
    EXPECT_EQ(separators[0].Coords, QList<int>({600, 263, 600, 263 + 49 * 50}));
    // The last page: one row, the caption row and one row more.
    EXPECT_EQ(separators[2].Coords, QList<int>({600, 263, 600, 263 + 3 * 50}));
    // Each page writes its page line and then the title, so index 2 is the page line of the second
    // page.
    const QList<TCanvasCall> pageLines = canvas.Calls(QStringLiteral("TextOut"));
    ASSERT_EQ(pageLines.size(), 4);
    EXPECT_EQ(pageLines[0].Text, kDate + QStringLiteral(" - 1 / 2"));
    EXPECT_EQ(pageLines[2].Text, kDate + QStringLiteral(" - 2 / 2"));
    // Row 49 has index 48 and is drawn where the first row of a page goes, at 313: positions start
    // over on each page.
    EXPECT_EQ(canvas.Log().last(), QStringLiteral("TextRect(610,313,1940,363,610,313) \"V48\""));
}

TEST(ListPrinting, TitleIsCentredUnlessItWouldRunIntoThePageLine)
{
    // The page line starts at 1770; a centred title ends 75 before it at most.
    const QString fits(120, QLatin1Char('x'));
    // 130 characters are 1300 pixels wide: centred they would run from 400 to 1700, just past
    // 1695, so the title is drawn from 300 instead.
    const QString tooLong(130, QLatin1Char('x'));
    TRecordingCanvas canvas(10, 50);
    Print(canvas, List(1), fits);
    EXPECT_EQ(canvas.Calls(QStringLiteral("TextOut")).at(1).Coords, QList<int>({450, 105}));
    // Without this, index 1 would still be the title of the first print.
    canvas.Clear();
    Print(canvas, List(1), tooLong);
    EXPECT_EQ(canvas.Calls(QStringLiteral("TextOut")).at(1).Coords, QList<int>({300, 105}));
}

TEST(ListPrinting, MissingCellsPrintEmptyAndColumnsWithoutWidthShareEqually)
{
    velmarond::TListViewData list;
    // Widths of 0 add up to 0 and give no proportion to divide by. The 1800 pixels are then
    // halved, with the separator at 150 + 900 = 1050.
    list.Columns = {{QStringLiteral("A"), 0}, {QStringLiteral("B"), 0}};
    list.Rows = {{QStringLiteral("only")}};
    TRecordingCanvas canvas(10, 50);
    Print(canvas, list, QStringLiteral("T"));
    EXPECT_EQ(canvas.Calls(QStringLiteral("LineTo")).at(0).Coords.at(0), 1050);
    const QList<TCanvasCall> cells = canvas.Calls(QStringLiteral("TextRect"));
    // Two captions and two cells: the row has one string for two columns, yet the second cell is
    // still drawn, with empty text.
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[2].Text, QStringLiteral("only"));
    EXPECT_EQ(cells[3].Text, QString());
}

TEST(ListPrinting, APageTooSmallForARowStillEndsWithOneRowAPage)
{
    const velmarond::TPrintPage tiny{2100, 50, 0, 0};
    // Not even one row of 50 fits on this page. The count stops at 1, since with 0 rows a page the
    // printing would never get through the list.
    EXPECT_EQ(velmarond::ListRowsPerPage(tiny, 50), 1);
    TRecordingCanvas canvas(10, 50);
    Print(canvas, List(3), QStringLiteral("T"), tiny);
    EXPECT_EQ(canvas.Calls(QStringLiteral("NewPage")).size(), 2);
    EXPECT_EQ(canvas.Calls(QStringLiteral("TextOut")).last().Text, QStringLiteral("T"));
    // With two text lines a page, index 4 is the page line of the third page.
    EXPECT_EQ(canvas.Calls(QStringLiteral("TextOut")).at(4).Text, kDate + QStringLiteral(" - 3 / 3"));
}

TEST(ListPrinting, AnEmptyListDrawsNothing)
{
    TRecordingCanvas canvas(10, 50);
    // Not only the rows are left out: there is no frame, title or page line either.
    EXPECT_TRUE(Print(canvas, List(0), QStringLiteral("T")).isEmpty());
}

// pdfinfo's line of that key ("Pages", "Title"), empty when there is none.
QString PdfInfo(const QString& path, const QString& key)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    // False when the program cannot be started as well as after 30 seconds. The empty result then
    // fails the caller's comparison instead of hanging the test.
    if (!process.waitForFinished(30000))
        return {};
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The colon ends the key, so a longer key with the same beginning does not match. The value is
    // padded with blanks, which trimmed() takes off: "Pages:     3" gives "3".
    for (const QString& line : lines)
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

// Rows per page of a PDF writer of that setup, measured as the printing does.
int RowsPerPage(const QString& probePath)
{
    QPdfWriter probe(probePath);
    // Page size, font and size must match those of the real print, or the row count from here
    // would not predict its pages.
    probe.setPageSize(QPageSize(QPageSize::A4));
    // Declared after the writer, so the canvas is destroyed first, while its device still exists.
    TCanvas canvas(&probe);
    canvas.Font().SetName(QStringLiteral("Arial"));
    canvas.Font().SetSize(10);
    return velmarond::ListRowsPerPage(velmarond::PrintPageOf(probe), canvas.TextHeight(QStringLiteral("WWW")));
}

velmarond::TListViewData CraneList(int rows)
{
    velmarond::TListViewData list;
    list.Columns = {{QStringLiteral("Crane"), 180},
                    {QStringLiteral("Manufacturer"), 140},
                    {QStringLiteral("Max. load"), 80},
                    {QStringLiteral("Main boom"), 80},
                    {QStringLiteral("Counterweight"), 100},
                    {QStringLiteral("Remark"), 220}};
    // Every seventh row, from row 0 on, has a remark wider than its column; the others have an
    // empty cell there. Row 7, for example, reads 65 t, 37 m, 15 t and has the remark.
    for (int i = 0; i < rows; ++i)
        list.Rows << QStringList{QStringLiteral("Velmar AT %1").arg(30 + i * 5),
                                 i % 2 ? QStringLiteral("Ostra Hebetechnik") : QStringLiteral("Norrvik Lift"),
                                 QStringLiteral("%1 t").arg(30 + i * 5),
                                 QStringLiteral("%1 m").arg(30 + i % 40),
                                 QStringLiteral("%1 t").arg(8 + i % 50),
                                 i % 7 ? QString() : QStringLiteral("with a remark far too long for its column, so it is clipped")};
    return list;
}

TEST(ListPrintingPdf, ARealDocumentHasThePagesTheListNeeds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int perPage = RowsPerPage(dir.filePath(QStringLiteral("probe.pdf")));
    // Makes sure the page was really measured: a row count at its lower limit of 1 would make the
    // page count below meaningless.
    ASSERT_GT(perPage, 10);
    const QString path = dir.filePath(QStringLiteral("list.pdf"));
    {
        // The block ends the writer's life, so the document is complete and closed before pdfinfo
        // reads it.
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Two full pages and one row more, which needs a third page.
        ASSERT_TRUE(PrintListView(writer, QStringLiteral("Velmarond - Crane comparison"), CraneList(2 * perPage + 1)));
    }
    EXPECT_EQ(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_EQ(PdfInfo(path, QStringLiteral("Title")), QStringLiteral("Velmarond - Crane comparison"));

    // The temporary folder goes away with the test; this copy stays for looking at.
    const QString shown = testsupport::OutputDir() + QStringLiteral("/list-printing.pdf");
    // QFile::copy does not overwrite, so the copy of an earlier run has to go first.
    QFile::remove(shown);
    EXPECT_TRUE(QFile::copy(path, shown));
}

TEST(ListPrintingPdf, AnEmptyListGivesAnEmptyDocument)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.pdf"));
    {
        QPdfWriter writer(path);
        // Having nothing to print counts as success, and the document still has one page.
        ASSERT_TRUE(PrintListView(writer, QStringLiteral("T"), velmarond::TListViewData{}));
    }
    EXPECT_EQ(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
}

} // namespace
