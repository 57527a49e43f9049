/*
 * Checks colour values and the skin settings built on them. A TColor keeps red in its lowest byte,
 * then green, then blue, while its text form "#RRGGBB" starts with red, so the bytes appear
 * reversed between the two. Codes with FF in the highest byte stand for system colours and are
 * looked up in the application palette when they are resolved, written as text or darkened. The
 * skin tests go through a property list: the skin reads its settings from it when constructed and
 * stores a default type there.
 */
#include <gtest/gtest.h>

#include "core/ColorHLS.h"
#include "core/cColor.h"
#include "core/cPropertyList.h"
#include "app/cSkin.h"

#include <QGuiApplication>
#include <QPalette>

#include <cmath>

namespace {

constexpr TColor kButtonFace = static_cast<TColor>(0xFF00000Fu);
constexpr TColor kWindowText = static_cast<TColor>(0xFF000008u);

TColor PaletteRGB(QPalette::ColorRole role)
{
    // The expected colours are taken from the running palette, so the tests hold under whatever
    // theme is set.
    const QColor c = QGuiApplication::palette().color(QPalette::Active, role);
    return cColor::FromRGB(c.red(), c.green(), c.blue());
}

TEST(Color, DefaultsAndAlpha)
{
    const cColor black;
    EXPECT_EQ(black.GetColor(), 0);
    EXPECT_FLOAT_EQ(black.GetAlpha(), 1.0f);
    cColor c(0x123456);
    EXPECT_EQ(c.GetColor(), 0x123456);
    EXPECT_FLOAT_EQ(c.GetAlpha(), 1.0f);
    c.SetAlpha(0.25f);
    c.SetColor(QStringLiteral("#FF0000"));  // the text sets the colour only
    // Red is FF in the first pair of the text and lands in the lowest byte of the number.
    EXPECT_EQ(c.GetColor(), 0x0000FF);
    EXPECT_FLOAT_EQ(c.GetAlpha(), 0.25f);
}

TEST(Color, SetColorFromUnitComponents)
{
    struct Case
    {
        float r, g, b, alpha;
        TColor expected;
    };
    // Components are multiplied by 255 and cut, not rounded: 0.5 gives 127.5 and so 7F, 0.999
    // gives 254.745 and so FE. Values above 1 are not clamped but wrap.
    const Case cases[] = {
        {1.0f, 0.5f, 0.0f, 0.3f, 0x00007FFF},
        {1.5f, 0.0f, 0.0f, 1.0f, 126},  // 382 cut to 8 bits
        {0.0f, 0.0f, 1.0f, 0.0f, 0xFF0000},
        {0.999f, 0.2f, 0.4f, 1.0f, 0x6633FE},
    };
    for (const Case& k : cases) {
        cColor c;
        c.SetColor(k.r, k.g, k.b, k.alpha);
        EXPECT_EQ(c.GetColor(), k.expected);
        EXPECT_FLOAT_EQ(c.GetAlpha(), k.alpha);
    }
    float r, g, b;
    cColor(0x00FF8000).GetRGB(r, g, b);
    EXPECT_FLOAT_EQ(r, 0.0f);
    EXPECT_FLOAT_EQ(g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST(Color, HexTextBothWays)
{
    struct Case
    {
        TColor color;
        const char* text;
    };
    const Case cases[] = {
        {0x00FF8000, "#0080FF"},
        {0x000000, "#000000"},
        {0xFFFFFF, "#FFFFFF"},
        {0x0A0B0C, "#0C0B0A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cColor(c.color).ToString(), QString::fromLatin1(c.text));
        EXPECT_EQ(cColor::FromString(QString::fromLatin1(c.text)), c.color);
    }
    EXPECT_EQ(cColor::FromString(QStringLiteral("#0080ff")), 0x00FF8000);
    // The pairs as far as the text reaches; anything after them is ignored.
    EXPECT_EQ(cColor::FromString(QStringLiteral("#ABC")), 0xCAB);
    EXPECT_EQ(cColor::FromString(QStringLiteral("#0080FFzz")), 0x00FF8000);
}

TEST(Color, BadTextIsReportedAndReadsAsBlack)
{
    // A space or a sign inside a pair is refused, although common number parsers would accept " 4"
    // or "-1".
    for (const char* bad : {"", "#", "#GG0000", "#12 456", "#-10000"}) {
        // TryFromString leaves its output alone on failure. FromString returns 0 instead, which a
        // caller can't tell from a valid "#000000".
        TColor color = 0x123456;
        EXPECT_FALSE(cColor::TryFromString(QString::fromLatin1(bad), color)) << bad;
        EXPECT_EQ(color, 0x123456) << bad;
        EXPECT_EQ(cColor::FromString(QString::fromLatin1(bad)), 0) << bad;
    }
}

TEST(Color, SystemColorsResolveThroughThePalette)
{
    EXPECT_TRUE(cColor::IsSystemColor(kButtonFace));
    EXPECT_FALSE(cColor::IsSystemColor(0xFFFFFF));
    EXPECT_EQ(cColor::ResolveColor(kButtonFace), PaletteRGB(QPalette::Button));
    EXPECT_EQ(cColor::ResolveColor(kWindowText), PaletteRGB(QPalette::WindowText));
    EXPECT_EQ(cColor(kButtonFace).ToString(), cColor(PaletteRGB(QPalette::Button)).ToString());
    EXPECT_EQ(cColor::ResolveColor(static_cast<TColor>(0xFF0000FFu)), 0);  // no such system colour
    // A system colour comes out of Darken as a plain RGB colour.
    EXPECT_EQ(cColor::Darken(kButtonFace, 10), cColor::Darken(PaletteRGB(QPalette::Button), 10));
    EXPECT_FALSE(cColor::IsSystemColor(cColor::Darken(kButtonFace, 10)));
}

// Expected values worked out with the 0..240 HLS model: e.g. red has
// hue 0, luminance 120, saturation 240; darkening by 10 % takes 24 off the
// luminance, and 96 converts back to red (96*480+120)/240 = 192 of 240,
// that is 204 of 255.
TEST(Color, LightenAndDarkenShiftLuminanceBy240Percent)
{
    struct Case
    {
        TColor color;
        double percent;
        bool lighten;
        TColor expected;
    };
    // The percentage is of the full 240 range, not of the colour's own luminance: 10 takes off 24,
    // 5 adds 12. For C0C0C0, 181 - 24 = 157 converts back to 157 * 255 / 240 = 166.8, cut to 166 =
    // A6. Grey 128 has luminance 120, which gives 127.5 and so 7F even without a shift.
    const Case cases[] = {
        {0x000000, 10, false, 0x000000},
        {0xFFFFFF, 10, true, 0xFFFFFF},
        {0xC0C0C0, 10, false, 0xA6A6A6},  // luminance 181 -> 157
        {0xC0C0C0, 5, true, 0xCDCDCD},    // 181 -> 193
        {0x0000FF, 10, false, 0x0000CC},
        {0x0000FF, 10, true, 0x3333FF},
        {0xFF0000, 10, false, 0xCC0000},  // blue works like red
        {0xF0CAA6, 10, false, 0xE9AE7A},  // sky blue: H 141, L 191 -> 167, S 171
        {0x808080, 100, true, 0xFFFFFF},  // clamped at 240
        {0x808080, 100, false, 0x000000},  // clamped at 0
        {0x808080, 1e300, true, 0xFFFFFF},
        {0x808080, std::nan(""), true, 0x7F7F7F},  // no shift; the model rounds grey 128 to 127
    };
    for (const Case& c : cases) {
        const TColor result = c.lighten ? cColor::Lighten(c.color, c.percent)
                                        : cColor::Darken(c.color, c.percent);
        EXPECT_EQ(result, c.expected) << std::hex << c.color << " " << c.percent;
    }
    EXPECT_EQ(velmarond::ColorRGBToHLS(0xC0C0C0).luminance, 181);
    // Darken equals a trip through the HLS form in which the luminance alone changes.
    EXPECT_EQ(cColor::Darken(0xC0C0C0, 10), velmarond::ColorHLSToRGB(160, 181 - 24, 0));

    // The member form changes the object and also returns the new colour; the static form used
    // above takes the colour as an argument.
    cColor c(0xC0C0C0);
    EXPECT_EQ(c.Lighten(5), 0xCDCDCD);
    EXPECT_EQ(c.GetColor(), 0xCDCDCD);
}

TEST(Skin, DefaultTypeIsSystemColoursAndIsStored)
{
    cPropertyList config;
    const cSkin skin(&config);
    EXPECT_EQ(skin.GetType(), -1);
    EXPECT_EQ(config.GetProperty(QStringLiteral("app.skin.type")).text, QStringLiteral("-1"));
    EXPECT_EQ(skin.background, kButtonFace);
    EXPECT_EQ(skin.font, kWindowText);
    EXPECT_FALSE(skin.GetColored());
    EXPECT_TRUE(skin.GetShowMainToolbar());
}

TEST(Skin, TypesSetTheirColours)
{
    struct Case
    {
        int type;
        TColor background;
    };
    // The system type comes last, after fixed colours have been set, so the way back to the system
    // codes is tested too.
    const Case cases[] = {{0, 0xC0C0C0}, {1, 0xF0CAA6}, {2, 0xFFFFFF}, {-1, kButtonFace}};
    cPropertyList config;
    cSkin skin(&config);
    for (const Case& c : cases) {
        skin.SetType(c.type);
        EXPECT_EQ(skin.GetType(), c.type);
        EXPECT_EQ(skin.background, c.background);
        EXPECT_EQ(skin.font, c.type == -1 ? kWindowText : 0);
    }
    // Gives the colours a known start that differs from the system codes, so that type 5 leaving
    // them alone can be seen.
    skin.SetType(1);
    skin.SetType(5);  // stored, colours unchanged
    EXPECT_EQ(skin.GetType(), 5);
    EXPECT_EQ(skin.background, 0xF0CAA6);
}

TEST(Skin, ReadsStoredTypeAndSwitches)
{
    cPropertyList config;
    // The properties have to be in the list before the skin is constructed, as that is when they
    // are read.
    config.SetString(QStringLiteral("app.skin.type"), QStringLiteral("2.7"));  // truncated to 2
    config.SetInteger(QStringLiteral("app.skin.colored"), 1);
    config.SetInteger(QStringLiteral("app.skin.showmaintoolbar"), 0);
    const cSkin skin(&config);
    EXPECT_EQ(skin.GetType(), 2);
    EXPECT_EQ(skin.background, 0xFFFFFF);
    EXPECT_TRUE(skin.GetColored());
    EXPECT_FALSE(skin.GetShowMainToolbar());
}

} // namespace
