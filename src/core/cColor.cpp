/*
 * Holds a colour as one integer, either plain RGB with red in the low byte or a negative code for
 * an entry of the application palette, and converts it to and from text, float components and
 * OpenGL state. A system code is stored as given and turned into RGB by ResolveColor at each read,
 * so GetRGB, ToString and the OpenGL calls follow the palette of the moment. Lighten and Darken
 * resolve first and return a computed colour in place of the code. Alpha is separate: setting a
 * colour from an integer or from text leaves it alone, and ToString drops it.
 */
#include "core/cColor.h"

#include "core/ColorHLS.h"
#include "core/DegreeMath.h"

#include <QGuiApplication>
#include <QPalette>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kHlsMax = 240;
// Negative as a signed value, which is what IsSystemColor tests; the low 24 bits remain for the
// index.
constexpr TColor kSystemColorFlag = static_cast<TColor>(0xFF000000u);

// The position of a row in the table below is the colour code itself, so rows cannot be reordered,
// inserted or removed without changing what stored codes mean.
struct SystemColorRole
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colour codes 0..30 as palette roles of the running application.
constexpr std::array<SystemColorRole, 31> kSystemRoles = {{
    {QPalette::Active, QPalette::Button},          // 0 scroll bar
    {QPalette::Active, QPalette::Window},          // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active caption
    {QPalette::Inactive, QPalette::Highlight},     // 3 inactive caption
    {QPalette::Active, QPalette::Window},          // 4 menu
    {QPalette::Active, QPalette::Base},            // 5 window
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::WindowText},      // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    {QPalette::Active, QPalette::Window},          // 10 active border
    {QPalette::Inactive, QPalette::Window},        // 11 inactive border
    {QPalette::Active, QPalette::Mid},             // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlight text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText}, // 19 inactive caption text
    {QPalette::Active, QPalette::Light},           // 20 button highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 info background
    {QPalette::Active, QPalette::Shadow},          // 25 (unused)
    {QPalette::Active, QPalette::Link},            // 26 hot light
    {QPalette::Active, QPalette::Highlight},       // 27 gradient active caption
    {QPalette::Inactive, QPalette::Highlight},     // 28 gradient inactive caption
    {QPalette::Active, QPalette::Highlight},       // 29 menu highlight
    {QPalette::Active, QPalette::Window},          // 30 menu bar
}};

QPalette CurrentPalette()
{
    // Without a running application the palette is Qt's built-in default.
    return qGuiApp ? QGuiApplication::palette() : QPalette(Qt::lightGray);
}

// An index beyond the table gives black. The palette is asked anew on each call and nothing is
// cached, so a changed palette shows at the next read.
TColor SystemColor(int index)
{
    if (index < 0 || index >= static_cast<int>(kSystemRoles.size()))
        return 0;
    const SystemColorRole r = kSystemRoles[static_cast<size_t>(index)];
    const QColor c = CurrentPalette().color(r.group, r.role);
    return cColor::FromRGB(c.red(), c.green(), c.blue());
}

// Gives 0..15, or -1 for any other character, on which TryFromString rejects the whole text.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

int ChannelFromUnit(float value)
{
    // Truncated toward zero and cut to 8 bits; out-of-range values wrap.
    if (std::isnan(value))
        return 0;
    // The clamp keeps the cast below within the range of int, even for infinity. 0.5 gives 127.5
    // and so 127; 2.0 gives 510, which wraps to 254.
    const float scaled = std::clamp(value * 255.0f, -2.0e9f, 2.0e9f);
    return static_cast<int>(scaled) & 0xFF;
}

TColor ShiftLuminance(TColor color, double percent, int direction)
{
    // The percentage is of the full scale, not of the colour's own luminance: 10 percent is 24
    // steps for a dark and a light colour alike. A negative percent reverses the direction.
    const int delta = std::clamp(velmarond::TruncToInt(kHlsMax * percent / 100.0), -kHlsMax, kHlsMax);
    velmarond::HlsColor hls = velmarond::ColorRGBToHLS(cColor::ResolveColor(color));
    // Stops at the ends of the scale: luminance 230 raised by 24 becomes 240, so darkening by the
    // same percentage afterwards does not restore the start value.
    hls.luminance = std::clamp(hls.luminance + direction * delta, 0, kHlsMax);
    return velmarond::ColorHLSToRGB(hls.hue, hls.luminance, hls.saturation);
}

} // namespace

cColor::cColor() = default;

cColor::cColor(TColor color) : m_color(color) {}

cColor::~cColor() = default;

void cColor::SetColor(TColor color) { m_color = color; }

TColor cColor::GetColor() const { return m_color; }

void cColor::SetColor(const QString& text) { m_color = FromString(text); }

void cColor::SetColor(float r, float g, float b, float alpha)
{
    m_color = FromRGB(ChannelFromUnit(r), ChannelFromUnit(g), ChannelFromUnit(b));
    m_alpha = alpha;
}

void cColor::GetRGB(float& r, float& g, float& b) const
{
    const TColor rgb = ResolveColor(m_color);
    r = static_cast<float>(Red(rgb)) / 255.0f;
    g = static_cast<float>(Green(rgb)) / 255.0f;
    b = static_cast<float>(Blue(rgb)) / 255.0f;
}

float cColor::GetAlpha() const { return m_alpha; }

void cColor::SetAlpha(float alpha) { m_alpha = alpha; }

void cColor::glColor() const
{
    float r, g, b;
    GetRGB(r, g, b);
    ::glColor4f(r, g, b, m_alpha);
}

void cColor::glClearColor() const
{
    float r, g, b;
    GetRGB(r, g, b);
    ::glClearColor(r, g, b, m_alpha);
    ::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

QString cColor::ToString() const
{
    static const char kHex[] = "0123456789ABCDEF";
    const TColor rgb = ResolveColor(m_color);
    // Filled with "#" first, so the loop has only positions 1 to 6 to overwrite. The value
    // 0x0080FF has red FF, green 80 and blue 00 and becomes "#FF8000".
    QString text(7, QLatin1Char('#'));
    const int channels[3] = {Red(rgb), Green(rgb), Blue(rgb)};
    for (int i = 0; i < 3; ++i) {
        text[1 + 2 * i] = QLatin1Char(kHex[channels[i] >> 4]);
        text[2 + 2 * i] = QLatin1Char(kHex[channels[i] & 0xF]);
    }
    return text;
}

bool cColor::TryFromString(const QString& text, TColor& color)
{
    // The first character (the "#") is skipped; the pairs are read blue,
    // green, red, each as far as the text reaches.
    int value = 0;
    int digits = 0;
    // Text has red first but the value has blue highest, hence the walk from the back: "#FF8000"
    // is read as 00, 80, FF and gives 0x0080FF. Characters after the seventh are not looked at.
    for (int start : {5, 3, 1}) {
        for (int i = start; i < start + 2 && i < text.size(); ++i) {
            const int d = HexDigit(text[i]);
            if (d < 0)
                return false;
            value = value * 16 + d;
            ++digits;
        }
    }
    // Empty text or a lone first character is refused here instead of passing as black. The output
    // is written only on success.
    if (digits == 0)
        return false;
    color = value;
    return true;
}

TColor cColor::FromString(const QString& text)
{
    TColor color = 0;
    return TryFromString(text, color) ? color : 0;
}

TColor cColor::Lighten(TColor color, double percent) { return ShiftLuminance(color, percent, 1); }

TColor cColor::Darken(TColor color, double percent) { return ShiftLuminance(color, percent, -1); }

// A system code held here is replaced by the computed colour, so later palette changes no longer
// affect this object.
TColor cColor::Lighten(double percent)
{
    m_color = Lighten(m_color, percent);
    return m_color;
}

bool cColor::IsSystemColor(TColor color) { return color < 0; }

TColor cColor::ResolveColor(TColor color)
{
    if (!IsSystemColor(color))
        return color & 0xFFFFFF;
    // A negative value whose top byte is not FF is no system code and gives black. 0xFF000005
    // passes and looks up index 5, the active Base role.
    if ((color & kSystemColorFlag) != kSystemColorFlag)
        return 0;
    return SystemColor(color & 0x00FFFFFF);
}

TColor cColor::FromRGB(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

int cColor::Red(TColor rgb) { return rgb & 0xFF; }
int cColor::Green(TColor rgb) { return (rgb >> 8) & 0xFF; }
int cColor::Blue(TColor rgb) { return (rgb >> 16) & 0xFF; }
