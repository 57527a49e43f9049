// The crane list's cells: the number in its circle at the cell's middle,
// the eye by the visible flag, the source picture, text elsewhere.
#include "planner/CraneListCellPainter.h"

#include "platform/TImageList.h"
#include "platform/TRecordingCanvas.h"

#include <QPixmap>
#include <gtest/gtest.h>

using namespace velmarond;

namespace {

TEST(CraneListCellPainterTest, EachColumnPaintsItsKind)
{
    // The planner list gets pictures at 86 and 87 only, which is enough for the eye cell drawn
    // below.
    TImageList planner;
    planner.Set(86, QPixmap(16, 16));
    planner.Set(87, QPixmap(16, 16));
    const CraneListPictures pictures{&planner, nullptr};
    const TRect cell(10, 20, 29, 37);

    TRecordingCanvas number;
    // Row 2, column 1: the circle shows the row counted from one, 2 + 1 = 3, and not the cell's
    // own text "1".
    DrawCraneListCell(number, cell, 2, 1, QStringLiteral("1"), pictures);
    ASSERT_FALSE(number.Calls(QStringLiteral("Ellipse")).isEmpty());
    const TCanvasCall circle = number.Calls(QStringLiteral("Ellipse")).first();
    // Centred at (10 + 19 / 2, 20 + 17 / 2) = (19, 28).
    EXPECT_EQ((circle.Coords[0] + circle.Coords[2]) / 2, 19);
    EXPECT_EQ((circle.Coords[1] + circle.Coords[3]) / 2, 28);
    ASSERT_FALSE(number.Calls(QStringLiteral("TextOut")).isEmpty());
    EXPECT_EQ(number.Calls(QStringLiteral("TextOut")).first().Text, QStringLiteral("3"));

    TRecordingCanvas eye;
    // Column 2 with the flag "0" still draws one picture, placed at the cell's top left corner
    // (10, 20) and not centred.
    DrawCraneListCell(eye, cell, 0, 2, QStringLiteral("0"), pictures);
    ASSERT_EQ(eye.Calls(QStringLiteral("Draw")).size(), 1);
    EXPECT_EQ(eye.Calls(QStringLiteral("Draw")).first().Coords, (QList<int>{10, 20}));

    TRecordingCanvas empty;
    // An empty text in the number column stops after the background: the whole log is one
    // FillRect, with neither circle nor number.
    DrawCraneListCell(empty, cell, 0, 1, QString(), pictures);
    EXPECT_EQ(empty.Log(), QStringList{QStringLiteral("FillRect(10,20,29,37)")});

    TRecordingCanvas title;
    // Column 3 has no special kind, so its text is written unchanged.
    DrawCraneListCell(title, cell, 0, 3, QStringLiteral("AC 100"), pictures);
    ASSERT_EQ(title.Calls(QStringLiteral("TextOut")).size(), 1);
    EXPECT_EQ(title.Calls(QStringLiteral("TextOut")).first().Text, QStringLiteral("AC 100"));
}

} // namespace
