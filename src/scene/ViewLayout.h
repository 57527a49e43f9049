#pragma once
// The numbers of the 3D view's layout, apart from OpenGL so they can be
// checked on their own: orthographic extents, the panes of the four-view
// layout and the pane a press falls into.
#include <array>

namespace velmarond {

// View styles of the 3D view.
enum ViewStyle { StyleFront = 0, StyleSide = 1, StyleTop = 2, StylePerspective = 3,
                 StyleRotating = 4, StyleFourPanes = 100 };

struct OrthoBox
{
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;
};

// offset: how far world height 0 lies above the lower edge (ignored by the
// top view, which centres on the origin).
OrthoBox OrthoExtents(int style, int width, int height, double orthoWidth, double offset);

// A rectangle in window pixels, origin at the bottom left.
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Pane
{
    int style = 0;
    PixelRect rect;
};

// The four panes in drawing order: front top left, side top right, top
// bottom left, fourth-pane style bottom right.
std::array<Pane, 4> FourPanes(int width, int height, int fourthStyle);
// The view inside the 2-pixel frame of a single view.
PixelRect SingleView(int width, int height);
// A pane grown by its 2-pixel frame.
PixelRect Framed(const PixelRect& r);

// The pane of a press at (x, y), panel coordinates with y downwards.
int ActivePaneAt(int style, int fourthStyle, int x, int y, int width, int height);

} // namespace velmarond
