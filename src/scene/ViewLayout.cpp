/*
 * Computes pane rectangles and orthographic extents from plain sizes, keeping no state.
 */
#include "scene/ViewLayout.h"

namespace velmarond {

OrthoBox OrthoExtents(int style, int width, int height, double orthoWidth, double offset)
{
    // The visible height keeps the panel's aspect ratio.
    const double visible = width > 0 ? orthoWidth * 2.0 / width * height : 0.0;
    OrthoBox box;
    box.left = -orthoWidth;
    box.right = orthoWidth;
    if (style == StyleTop) {
        box.bottom = -visible / 2.0;
        box.top = visible / 2.0;
    } else {
        box.bottom = -offset;
        box.top = visible - offset;
    }
    return box;
}

std::array<Pane, 4> FourPanes(int width, int height, int fourthStyle)
{
    // The 6 covers three margins of 2: width 806 gives panes of 400 at x = 2 and 404.
    const int pw = int((width - 6) * 0.5);
    const int ph = int((height - 6) * 0.5);
    const int upper = height - ph - 2;
    const int rightX = width - pw - 2;
    return {{{StyleFront, {2, upper, pw, ph}},
             {StyleSide, {rightX, upper, pw, ph}},
             {StyleTop, {2, 2, pw, ph}},
             {fourthStyle, {rightX, 2, pw, ph}}}};
}

PixelRect SingleView(int width, int height)
{
    return {2, 2, width - 4, height - 4};
}

PixelRect Framed(const PixelRect& r)
{
    return {r.x - 2, r.y - 2, r.width + 4, r.height + 4};
}

int ActivePaneAt(int style, int fourthStyle, int x, int y, int width, int height)
{
    if (style != StyleFourPanes)
        return style;
    // Here y grows downwards, while FourPanes counts it upwards, so large y means the lower panes.
    // The exact centre belongs to the fourth pane.
    const int hw = width / 2;
    const int hh = height / 2;
    if (x >= hw && y >= hh)
        return fourthStyle;
    if (x >= hw && y <= hh)
        return StyleSide;
    if (x <= hw && y >= hh)
        return StyleTop;
    return StyleFront;
}

} // namespace velmarond
