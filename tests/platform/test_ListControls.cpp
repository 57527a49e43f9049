// Choice-list item colours and grid rows.
#include <gtest/gtest.h>

#include "platform/ListControls.h"
#include "platform/TRecordingCanvas.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Expected colours come from the running application's palette, so the test holds under whatever
// theme is set.
TColor PaletteColor(QPalette::ColorRole role)
{
    return velmarond::FromQColor(QGuiApplication::palette().color(QPalette::Active, role));
}

TEST(ComboItemColors, AListWithAChoiceStandsOutInYellow)
{
    struct Case
    {
        bool selected;
        int items;
        TColor brush;
        TColor text;
    };
    // A choice in a list of one item gives grey, in a list of three yellow. Without a choice a
    // filled list is pale yellow, and an empty one keeps the palette's base colour.
    const Case cases[] = {
        {true, 1, 0xC0C0C0, clBlack},
        {true, 3, 0x00FFFF, clBlack},
        {false, 2, 0x99FFFF, PaletteColor(QPalette::WindowText)},
        {false, 0, PaletteColor(QPalette::Base), PaletteColor(QPalette::WindowText)},
    };
    for (const Case& c : cases) {
        const velmarond::TComboItemColors colors = velmarond::ComboItemColors(c.selected, c.items);
        EXPECT_EQ(colors.Brush, c.brush) << c.selected << " " << c.items;
        EXPECT_EQ(colors.Text, c.text) << c.selected << " " << c.items;
    }
    TRecordingCanvas canvas;
    // Same input as the second case above: the text colour has to reach both the pen and the font.
    SetGridCellColors(canvas, true, 3);
    EXPECT_EQ(canvas.Brush().Color(), 0x00FFFF);
    EXPECT_EQ(canvas.Pen().Color(), clBlack);
    EXPECT_EQ(canvas.Font().Color(), clBlack);
}

TEST(DeleteGridRow, RowsBelowMoveUp)
{
    QList<QStringList> rows = {{"r", "a"}, {"1", "b"}, {"2", "c"}, {"3", "d"}};
    // The index counts from 0 with the heading row "r" included, so 1 removes the row "1".
    EXPECT_TRUE(DeleteGridRow(rows, 1));
    EXPECT_EQ(rows, (QList<QStringList>{{"r", "a"}, {"2", "c"}, {"3", "d"}}));
    EXPECT_TRUE(DeleteGridRow(rows, 2)); // the last row only shortens the grid
    EXPECT_EQ(rows, (QList<QStringList>{{"r", "a"}, {"2", "c"}}));
    // Two rows are left, so index 2 is one past the end. A refused index returns false and leaves
    // the grid as it was.
    EXPECT_FALSE(DeleteGridRow(rows, 2));
    EXPECT_FALSE(DeleteGridRow(rows, -1));
    EXPECT_EQ(rows.size(), 2);
}

} // namespace
