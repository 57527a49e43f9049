#pragma once
// The hue-luminance-saturation model of the Windows colour dialog, which
// lighter and darker panel colours are derived in.
#include "core/cColor.h"

namespace velmarond {

// Hue, luminance and saturation in the 0..240 model of the Windows colour
// dialog; red, green and blue 0..255.
struct HlsColor
{
    int hue = 0;
    int luminance = 0;
    int saturation = 0;
};

HlsColor ColorRGBToHLS(TColor rgb);
TColor ColorHLSToRGB(int hue, int luminance, int saturation);

} // namespace velmarond
