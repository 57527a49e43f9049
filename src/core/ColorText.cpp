/*
 * Turns colour values into text and back through one table of names, which both directions search
 * from the top. Writing falls back to eight hexadecimal digits when no entry has the value;
 * reading tries the names first and then hands the text to the number parser. Both fallbacks work
 * on the 32 bits of the value, so a colour without a name survives being written and read again.
 */
#include "core/ColorText.h"

#include <array>
#include <cstdint>

namespace velmarond {

namespace {

struct NamedColor
{
    std::uint32_t value;
    const char* name;
};

// Fills the top byte to mark a system colour; the low bits carry its index, as in 0xFF000005 for
// clWindow.
constexpr std::uint32_t kSystem = 0xFF000000u;

// The lowest byte is red and the third one blue, so 0x0000FF is clRed. Index 25 has no entry: that
// value is written as "$FF000019".
constexpr std::array<NamedColor, 52> kNames = {{
    {0x000000, "clBlack"},        {0x000080, "clMaroon"},       {0x008000, "clGreen"},
    {0x008080, "clOlive"},        {0x800000, "clNavy"},         {0x800080, "clPurple"},
    {0x808000, "clTeal"},         {0x808080, "clGray"},         {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},          {0x00FF00, "clLime"},         {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},         {0xFF00FF, "clFuchsia"},      {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},        {0xC0DCC0, "clMoneyGreen"},   {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},        {0xA4A0A0, "clMedGray"},
    {kSystem | 0, "clScrollBar"}, {kSystem | 1, "clBackground"}, {kSystem | 2, "clActiveCaption"},
    {kSystem | 3, "clInactiveCaption"}, {kSystem | 4, "clMenu"}, {kSystem | 5, "clWindow"},
    {kSystem | 6, "clWindowFrame"}, {kSystem | 7, "clMenuText"}, {kSystem | 8, "clWindowText"},
    {kSystem | 9, "clCaptionText"}, {kSystem | 10, "clActiveBorder"}, {kSystem | 11, "clInactiveBorder"},
    {kSystem | 12, "clAppWorkSpace"}, {kSystem | 13, "clHighlight"}, {kSystem | 14, "clHighlightText"},
    {kSystem | 15, "clBtnFace"},  {kSystem | 16, "clBtnShadow"},  {kSystem | 17, "clGrayText"},
    {kSystem | 18, "clBtnText"},  {kSystem | 19, "clInactiveCaptionText"}, {kSystem | 20, "clBtnHighlight"},
    {kSystem | 21, "cl3DDkShadow"}, {kSystem | 22, "cl3DLight"}, {kSystem | 23, "clInfoText"},
    {kSystem | 24, "clInfoBk"},   {kSystem | 26, "clHotLight"}, {kSystem | 27, "clGradientActiveCaption"},
    {kSystem | 28, "clGradientInactiveCaption"}, {kSystem | 29, "clMenuHighlight"}, {kSystem | 30, "clMenuBar"},
    {0x1FFFFFFF, "clNone"},       {0x20000000, "clDefault"},
}};

bool TryNumber(const QString& text, TColor& color)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    const std::int64_t value = trimmed.startsWith(QLatin1Char('$')) ? trimmed.mid(1).toLongLong(&ok, 16)
                                                                     : trimmed.toLongLong(&ok, 10);
    // Signed and unsigned 32-bit spellings both pass: -16777201 and $FF00000F give the same bits
    // after the cast below.
    if (!ok || value < INT32_MIN || value > UINT32_MAX)
        return false;
    color = static_cast<TColor>(static_cast<std::uint32_t>(value));
    return true;
}

} // namespace

QString ColorToString(TColor color)
{
    const auto value = static_cast<std::uint32_t>(color);
    for (const NamedColor& named : kNames) {
        if (named.value == value)
            return QLatin1String(named.name);
    }
    // arg writes hexadecimal letters in lower case, hence toUpper.
    return QStringLiteral("$%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

bool TryStringToColor(const QString& text, TColor& color)
{
    const QString trimmed = text.trimmed();
    for (const NamedColor& named : kNames) {
        if (trimmed.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) {
            color = static_cast<TColor>(named.value);
            return true;
        }
    }
    return TryNumber(trimmed, color);
}

} // namespace velmarond
