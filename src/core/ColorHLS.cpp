/*
 * Converts colours between RGB and hue, luminance and saturation in whole numbers. Most divisions
 * add half the divisor first, which rounds to the nearest value, so a colour sent there and back
 * may still shift slightly. Pure red becomes hue 0, luminance 120, saturation 240, and comes back
 * as 255, 0, 0.
 */
#include "core/ColorHLS.h"

#include <algorithm>

namespace {

constexpr int kHlsMax = 240;
constexpr int kRgbMax = 255;
// The hue the dialog gives a grey.
constexpr int kUndefinedHue = kHlsMax * 2 / 3;

// The level of one channel at a hue, after one wrap into 0..240: it climbs from n1 to n2 over
// 0..40, holds n2 up to 120, falls back by 160 and stays at n1.
int HueToRGB(int n1, int n2, int hue)
{
    if (hue < 0)
        hue += kHlsMax;
    if (hue > kHlsMax)
        hue -= kHlsMax;
    if (hue < kHlsMax / 6)
        return n1 + ((n2 - n1) * hue + kHlsMax / 12) / (kHlsMax / 6);
    if (hue < kHlsMax / 2)
        return n2;
    if (hue < kHlsMax * 2 / 3)
        return n1 + ((n2 - n1) * (kHlsMax * 2 / 3 - hue) + kHlsMax / 12) / (kHlsMax / 6);
    return n1;
}

// Scales 0..240 to 0..255 with rounding: 120 gives (30600 + 120) / 240 = 128.
int ToRGBComponent(int n1, int n2, int hue)
{
    return (HueToRGB(n1, n2, hue) * kRgbMax + kHlsMax / 2) / kHlsMax;
}

} // namespace

namespace velmarond {

HlsColor ColorRGBToHLS(TColor rgb)
{
    const int r = cColor::Red(rgb);
    const int g = cColor::Green(rgb);
    const int b = cColor::Blue(rgb);
    const int cMax = std::max({r, g, b});
    const int cMin = std::min({r, g, b});
    HlsColor hls;
    hls.luminance = ((cMax + cMin) * kHlsMax + kRgbMax) / (2 * kRgbMax);
    // Greys leave here with saturation 0. Going on would divide by a range of 0, and for black or
    // white by a saturation divisor of 0 too.
    if (cMax == cMin) {
        hls.hue = kUndefinedHue;
        return hls;
    }
    const int range = cMax - cMin;
    const int sum = cMax + cMin;
    if (hls.luminance <= kHlsMax / 2)
        hls.saturation = (range * kHlsMax + sum / 2) / sum;
    else
        hls.saturation = (range * kHlsMax + (2 * kRgbMax - sum) / 2) / (2 * kRgbMax - sum);
    // How far a channel lies below the highest one, as 0..40, a sixth of the hue circle.
    const auto delta = [&](int c) { return ((cMax - c) * (kHlsMax / 6) + range / 2) / range; };
    if (r == cMax)
        hls.hue = delta(b) - delta(g);
    else if (g == cMax)
        hls.hue = kHlsMax / 3 + delta(r) - delta(b);
    else
        hls.hue = kHlsMax * 2 / 3 + delta(g) - delta(r);
    // Red 255, green 0, blue 128 gives 20 - 40 = -20, which wraps to 220.
    if (hls.hue < 0)
        hls.hue += kHlsMax;
    if (hls.hue > kHlsMax)
        hls.hue -= kHlsMax;
    return hls;
}

TColor ColorHLSToRGB(int hue, int luminance, int saturation)
{
    if (saturation == 0) {
        // Cut, not rounded: luminance 120 gives 127.
        const int grey = luminance * kRgbMax / kHlsMax;
        return cColor::FromRGB(grey, grey, grey);
    }
    // magic2 is the level of the strongest channel and magic1 of the weakest, both in 0..240;
    // their mean is the luminance.
    const int magic2 = luminance <= kHlsMax / 2
                           ? (luminance * (kHlsMax + saturation) + kHlsMax / 2) / kHlsMax
                           : luminance + saturation - (luminance * saturation + kHlsMax / 2) / kHlsMax;
    const int magic1 = 2 * luminance - magic2;
    // Red is read a third of the circle (80) ahead of the hue and blue a third behind; HueToRGB
    // wraps both.
    return cColor::FromRGB(ToRGBComponent(magic1, magic2, hue + kHlsMax / 3),
                           ToRGBComponent(magic1, magic2, hue),
                           ToRGBComponent(magic1, magic2, hue - kHlsMax / 3));
}

} // namespace velmarond
