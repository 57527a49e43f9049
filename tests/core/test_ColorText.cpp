// Colours as text: constant names where there is one, else "$" and eight
// hexadecimal digits; both read back.
#include <gtest/gtest.h>

#include "core/ColorText.h"

namespace {

using velmarond::ColorToString;
using velmarond::TryStringToColor;

TEST(ColorText, NamesAndHexadecimalTextBothWays)
{
    struct Case
    {
        TColor color;
        const char* text;
    };
    // 1193046 is 0x123456 and has no name, so it is written with leading zeros to eight digits.
    const Case cases[] = {
        {255, "clRed"},
        {0xFFFFFF, "clWhite"},
        {1193046, "$00123456"},
        {0xC0DCC0, "clMoneyGreen"},
        {static_cast<TColor>(0xFF00000Fu), "clBtnFace"},
        {static_cast<TColor>(0xFF000019u), "$FF000019"},  // a system code without a name
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorToString(c.color), QLatin1String(c.text)) << c.text;
        // Starts at a value that no case expects, so a read that reports success without storing a
        // colour is caught.
        TColor read = -7;
        ASSERT_TRUE(TryStringToColor(QLatin1String(c.text), read)) << c.text;
        EXPECT_EQ(read, c.color) << c.text;
    }
}

TEST(ColorText, ReadsDecimalAndAnyLetterCaseButNoOtherText)
{
    TColor color = 0;
    EXPECT_TRUE(TryStringToColor(QStringLiteral("CLred"), color));
    EXPECT_EQ(color, 255);
    // Decimal is accepted for reading only: the same colour is written as "$00123456".
    EXPECT_TRUE(TryStringToColor(QStringLiteral("1193046"), color));
    EXPECT_EQ(color, 1193046);
    // The "cl" prefix is required, "$" needs digits after it, and 99999999999 does not fit in 32
    // bits.
    for (const char* text : {"", "red", "$", "$12G", "99999999999"}) {
        // Set anew for each text, to show that a failed read leaves the output alone.
        color = 42;
        EXPECT_FALSE(TryStringToColor(QLatin1String(text), color)) << text;
        EXPECT_EQ(color, 42) << text;
    }
}

} // namespace
