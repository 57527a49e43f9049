#pragma once
// The OpenGL context the 3D view asks for: fixed function (compatibility
// profile), depth and stencil, double buffered.
#include <QSurfaceFormat>

namespace velmarond {

QSurfaceFormat ViewSurfaceFormat();
// Whether the 3D view can draw here at all: false on a display without
// OpenGL and on platform plugins that cannot show an OpenGL widget.
bool CanCreateGLContext();

} // namespace velmarond
