#pragma once
// A colour value of the system: a Windows-style colour (0x00BBGGRR, red in
// the low byte, or a negative system-colour code 0xFF0000nn) plus an opacity.
// System colours are resolved through the application palette whenever RGB
// components are needed.
#include "platform/TColor.h"

#include <QString>

class cColor
{
public:
    cColor();
    explicit cColor(TColor color);
    cColor(const cColor&) = default;
    cColor& operator=(const cColor&) = default;
    virtual ~cColor();

    void SetColor(TColor color);
    TColor GetColor() const;
    // Colour from "#RRGGBB" text; alpha unchanged. Bad text gives 0 (black).
    void SetColor(const QString& text);
    // Components 0..1; each is scaled by 255, truncated and cut to 8 bits.
    void SetColor(float r, float g, float b, float alpha);
    void GetRGB(float& r, float& g, float& b) const;

    float GetAlpha() const;
    void SetAlpha(float alpha);

    // OpenGL current colour / clear colour (the latter also clears colour,
    // depth and stencil buffers). Need a current GL context.
    void glColor() const;
    void glClearColor() const;

    // "#RRGGBB", upper case, after resolving a system colour.
    QString ToString() const;
    // Reads "#RRGGBB" (first character ignored, digits of either case) into
    // 0x00BBGGRR. False for text that is not a hexadecimal number.
    static bool TryFromString(const QString& text, TColor& color);
    // As TryFromString, 0 on bad text.
    static TColor FromString(const QString& text);

    // Luminance shifted by a percentage of the full 0..240 HLS range.
    static TColor Lighten(TColor color, double percent);
    static TColor Darken(TColor color, double percent);
    // Lightens this colour in place and returns the new value.
    TColor Lighten(double percent);

    static bool IsSystemColor(TColor color);
    // The RGB value of a colour: system colours are looked up in the palette.
    static TColor ResolveColor(TColor color);

    static TColor FromRGB(int red, int green, int blue);
    static int Red(TColor rgb);
    static int Green(TColor rgb);
    static int Blue(TColor rgb);

private:
    TColor m_color = 0;
    float m_alpha = 1.0f;
};
