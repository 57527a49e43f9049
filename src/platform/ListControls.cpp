/*
 * Picks brush and text colours for choice-list items from selection and item count, gives the same
 * pair to a canvas for grid cells, and removes grid rows by index.
 */
#include "platform/ListControls.h"

#include "core/cColor.h"
#include "platform/TCanvas.h"

namespace {

constexpr TColor kSilver = 0xC0C0C0;
// Red sits in the lowest byte, so 0x00FFFF is full red and green without blue.
constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kLightYellow = 0x99FFFF;
// System colour codes of the window background and its text.
constexpr TColor kSystemWindow = static_cast<TColor>(0xFF000005u);
constexpr TColor kSystemWindowText = static_cast<TColor>(0xFF000008u);

} // namespace

namespace velmarond {

TComboItemColors ComboItemColors(bool selected, int itemCount)
{
    const bool choice = itemCount >= 2;
    if (selected)
        return {choice ? kYellow : kSilver, clBlack};
    return {choice ? kLightYellow : cColor::ResolveColor(kSystemWindow),
            cColor::ResolveColor(kSystemWindowText)};
}

} // namespace velmarond

void SetGridCellColors(TCanvas& canvas, bool selected, int itemCount)
{
    const velmarond::TComboItemColors colors = velmarond::ComboItemColors(selected, itemCount);
    canvas.Brush().SetColor(colors.Brush);
    canvas.Pen().SetColor(colors.Text);
    canvas.Font().SetColor(colors.Text);
}

bool DeleteGridRow(QList<QStringList>& rows, int row)
{
    // An empty grid refuses row 0 as well, since its size is 0.
    if (row < 0 || row >= rows.size())
        return false;
    rows.removeAt(row);
    return true;
}
