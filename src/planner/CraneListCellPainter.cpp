/*
 * Fills a crane list cell with the canvas's current brush, then reads the cell's text according to
 * its column: as a flag, as a picture index, or as plain text to print. Brush and font must be set
 * by the caller beforehand.
 */
#include "planner/CraneListCellPainter.h"

#include "core/NumberText.h"
#include "crane/core/cCranes.h"
#include "platform/TCanvas.h"
#include "platform/TImageList.h"

namespace velmarond {

namespace {

constexpr int kNumberColumn = 1;
constexpr int kVisibleColumn = 2;
constexpr int kSourceColumn = 5;
constexpr int kVisibleImage = 87;
constexpr int kHiddenImage = 86;

void DrawImage(TCanvas& canvas, const TImageList* list, int index, int x, int y)
{
    // A source text that is not a number arrives as -1 and draws nothing.
    if (list != nullptr && index >= 0 && index < list->Count())
        canvas.Draw(x, y, list->Pixmap(index).toImage());
}

} // namespace

void DrawCraneListCell(TCanvas& canvas, const TRect& cell, int row, int column, const QString& text,
                       const CraneListPictures& pictures)
{
    if (column != kNumberColumn && column != kVisibleColumn && column != kSourceColumn) {
        canvas.FillRect(cell);
        canvas.TextOut(cell.Left + 2, cell.Top + 2, text);
        return;
    }
    canvas.FillRect(cell);
    if (text.isEmpty())
        return;
    if (column == kNumberColumn) {
        // The halves are whole numbers: edges at 10 and 31 give 10 + 21 / 2 = 20.
        const double x = cell.Left + (cell.Right - cell.Left) / 2;
        const double y = cell.Top + (cell.Bottom - cell.Top) / 2;
        cCranes::DrawCraneNumber(text != QLatin1String("0"), &canvas, row, x, y, false);
    } else if (column == kVisibleColumn) {
        // Only the text "1" counts as visible; any other text that is not empty shows the hidden
        // picture.
        DrawImage(canvas, pictures.planner, text == QLatin1String("1") ? kVisibleImage : kHiddenImage, cell.Left,
                  cell.Top);
    } else {
        DrawImage(canvas, pictures.source, StrToIntDef(text, -1), cell.Left, cell.Top);
    }
}

} // namespace velmarond
