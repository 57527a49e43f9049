#pragma once
// Paints one cell of the plan window's crane list: the crane number in its
// circle (active when the cell's flag is not 0), the visibility eye, the
// source type's picture, or the text of the title and maker columns. The
// number, eye and source cells are filled with the brush first; an empty
// one shows nothing more.
#include "platform/TRect.h"

#include <QString>

class TCanvas;
class TImageList;

namespace velmarond {

struct CraneListPictures
{
    const TImageList* planner = nullptr;  // 87 visible, 86 hidden
    const TImageList* source = nullptr;   // by source type
};

// `row` is the crane's row (its number is row + 1).
void DrawCraneListCell(TCanvas& canvas, const TRect& cell, int row, int column, const QString& text,
                       const CraneListPictures& pictures);

} // namespace velmarond
