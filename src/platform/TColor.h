#pragma once
// Colours as the drawing code passes them: Windows colour values 0x00BBGGRR,
// red in the low byte. System colour codes (negative, 0xFF0000nn) are not
// resolved here; callers resolve them (cColor::ResolveColor) before handing
// them to a canvas.
#include <QColor>

using TColor = int;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

namespace velmarond {

// Opaque colour from the low three bytes.
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

} // namespace velmarond
