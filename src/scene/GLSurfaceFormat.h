#pragma once
// The OpenGL context the 3D view asks for: fixed function (compatibility
// profile), depth and stencil, double buffered.
#include <QSurfaceFormat>

namespace velmarond {

QSurfaceFormat ViewSurfaceFormat();
// Whether a context of that format can be made here at all (a display
// without OpenGL, a platform plugin without it).
bool CanCreateGLContext();

} // namespace velmarond
