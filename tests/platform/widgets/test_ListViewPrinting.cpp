// The widget side of list printing and string grids: a tree widget read as a
// list, printed through a QPrinter into a PDF file, and grid rows deleted.
#include <gtest/gtest.h>

#include "platform/widgets/ListViewPrinting.h"
#include "platform/widgets/StringGrid.h"

#include <QFile>
#include <QPrinter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Only even rows get a second cell and no row gets a third, so readers also meet cells that were
// never set: row 0 holds "C0" and "0 t", row 1 just "C1".
void Fill(QTreeWidget& tree, int rows)
{
    tree.setColumnCount(3);
    tree.setHeaderLabels({QStringLiteral("Crane"), QStringLiteral("Load"), QStringLiteral("Boom")});
    tree.setColumnWidth(0, 150);
    tree.setColumnWidth(1, 60);
    tree.setColumnWidth(2, 90);
    for (int i = 0; i < rows; ++i) {
        // Passing the tree as parent appends the item as a top-level row and gives the tree
        // ownership.
        auto* item = new QTreeWidgetItem(&tree);
        item->setText(0, QStringLiteral("C%1").arg(i));
        if (i % 2 == 0)
            item->setText(1, QStringLiteral("%1 t").arg(i));
    }
}

TEST(ListViewPrinting, ReadsCaptionsWidthsAndRowsOfATreeWidget)
{
    QTreeWidget tree;
    Fill(tree, 3);
    const velmarond::TListViewData data = velmarond::ListViewData(tree);
    ASSERT_EQ(data.Columns.size(), 3);
    EXPECT_EQ(data.Columns[0].Caption, QStringLiteral("Crane"));
    EXPECT_EQ(data.Columns[0].Width, 150);
    EXPECT_EQ(data.Columns[2].Width, 90);
    ASSERT_EQ(data.Rows.size(), 3);
    EXPECT_EQ(data.Rows[0].value(1), QStringLiteral("0 t"));
    EXPECT_EQ(data.Rows[1].value(0), QStringLiteral("C1"));
    // value() gives an empty string for a missing entry as well as for an empty one, so a row list
    // that ends early passes here too.
    EXPECT_EQ(data.Rows[1].value(1), QString());
}

TEST(ListViewPrinting, AGroupedListGivesEachGroupsCaptionAboveItsRows)
{
    QTreeWidget tree;
    tree.setColumnCount(2);
    for (const char* caption : {"Crane", "Radius"}) {
        auto* group = new QTreeWidgetItem(&tree, {QString::fromLatin1(caption)});
        // The groups stay collapsed, as new tree items are, yet their children are expected in the
        // data, directly after their own group.
        for (int i = 0; i < 2; ++i)
            new QTreeWidgetItem(group, {QStringLiteral("%1 %2").arg(QLatin1String(caption)).arg(i), QStringLiteral("x")});
    }
    const velmarond::TListViewData data = velmarond::ListViewData(tree);
    QStringList first;
    for (const QStringList& row : data.Rows)
        first << row.value(0);
    EXPECT_EQ(first, (QStringList{"Crane", "Crane 0", "Crane 1", "Radius", "Radius 0", "Radius 1"}));
    EXPECT_EQ(data.Rows[1].value(1), QStringLiteral("x"));
}

TEST(ListViewPrinting, PrintsThroughAPrinterIntoAPdfFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    QTreeWidget tree;
    Fill(tree, 200);
    {
        // The printer lives in this inner block so that it is destroyed, and has let go of the
        // file, before the PDF is read back.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        ASSERT_TRUE(PrintListView(tree, printer, QStringLiteral("Printed list")));
        EXPECT_EQ(printer.docName(), QStringLiteral("Printed list"));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The newline keeps the page tree's "/Type /Pages" entry out of the count, so the 200 rows
    // must have spread over at least two pages.
    EXPECT_GT(pdf.count("/Type /Page\n"), 1);
}

TEST(StringGrid, DeleteGridRowMovesTheRowsBelowUp)
{
    QTableWidget grid(4, 2);
    for (int r = 0; r < 4; ++r)
        grid.setItem(r, 0, new QTableWidgetItem(QString::number(r)));
    EXPECT_TRUE(DeleteGridRow(grid, 1));
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.item(1, 0)->text(), QStringLiteral("2"));
    EXPECT_TRUE(DeleteGridRow(grid, 2));
    EXPECT_EQ(grid.rowCount(), 2);
    // Index 2 was deleted as the last row a moment ago; with two rows left it lies one past the
    // end, so the call returns false and removes nothing.
    EXPECT_FALSE(DeleteGridRow(grid, 2));
    EXPECT_EQ(grid.rowCount(), 2);
}

} // namespace
