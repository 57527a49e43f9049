/*
 * Packs red into the low byte, green above it and blue third, so 0x0000FF is pure red; alpha is
 * dropped.
 */
#include "platform/TColor.h"

namespace velmarond {

QColor ToQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor FromQColor(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace velmarond
