/*
 * Gives colours a name to show, from one table of colour values and language keys.
 * ColorDisplayName asks ColorNameKey for the key and the caller's function for its text, and falls
 * back to a hex code. OfferedColors hands out the front part of the same table, so the order of
 * its rows matters.
 */
#include "core/ColorNames.h"

#include "core/cColor.h"

#include <array>
#include <cstdint>

namespace velmarond {

namespace {

// value holds red in the lowest byte, so 0x0000FF is red and 0xFF0000 blue.
struct ColorKey
{
    std::uint32_t value;
    const char* key;
};

constexpr std::uint32_t kSystem = 0xFF000000u;

// The twenty standard colours first, in the order a picker offers them.
constexpr std::array<ColorKey, 25> kKeys = {{
    {0x000000, "word.color.black"},       {0x000080, "word.color.maroon"},   {0x008000, "word.color.green"},
    {0x008080, "word.color.olive"},       {0x800000, "word.color.navy"},     {0x800080, "word.color.purple"},
    {0x808000, "word.color.teal"},        {0x808080, "word.color.gray"},     {0xC0C0C0, "word.color.silver"},
    {0x0000FF, "word.color.red"},         {0x00FF00, "word.color.lime"},     {0x00FFFF, "word.color.yellow"},
    {0xFF0000, "word.color.blue"},        {0xFF00FF, "word.color.fuchsia"},  {0xFFFF00, "word.color.aqua"},
    {0xFFFFFF, "word.color.white"},       {0xC0DCC0, "word.color.moneygreen"}, {0xF0CAA6, "word.color.skyblue"},
    {0xF0FBFF, "word.color.cream"},       {0xA4A0A0, "word.color.medgray"},
    {kSystem | 5, "word.color.window"},   {kSystem | 8, "word.color.windowtext"},
    {kSystem | 15, "word.color.buttonface"}, {0x1FFFFFFF, "word.noncolor"}, {0x20000000, "word.color.default"},
}};
// Must match the number of standard colours at the front of kKeys. The rows after them can be
// named but are not offered.
constexpr std::size_t kOffered = 20;

// Written red first and padded to two digits each: 0x000080 gives "#800000".
QString Rgb(TColor color)
{
    const TColor rgb = cColor::ResolveColor(color);
    return QStringLiteral("#%1%2%3")
        .arg(cColor::Red(rgb), 2, 16, QLatin1Char('0'))
        .arg(cColor::Green(rgb), 2, 16, QLatin1Char('0'))
        .arg(cColor::Blue(rgb), 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

// Compares the value as it is, unresolved, so a system colour keeps its own name even when it
// looks the same as a standard one. Empty when the table lacks the value.
QString ColorNameKey(TColor color)
{
    const auto value = static_cast<std::uint32_t>(color);
    for (const ColorKey& named : kKeys) {
        if (named.value == value)
            return QLatin1String(named.key);
    }
    return QString();
}

QString ColorDisplayName(TColor color, const std::function<QString(const QString& key)>& text)
{
    const QString key = ColorNameKey(color);
    if (key.isEmpty() || !text)
        return Rgb(color);
    const QString name = text(key);
    // A text equal to its key is taken as a missing translation, and the hex code is shown instead
    // of the key.
    return name.isEmpty() || name == key ? Rgb(color) : name;
}

const QList<TColor>& OfferedColors()
{
    // Built on the first call and kept, so the returned reference stays valid for later use.
    static const QList<TColor> colors = [] {
        QList<TColor> list;
        for (std::size_t i = 0; i < kOffered; ++i)
            list << static_cast<TColor>(kKeys[i].value);
        return list;
    }();
    return colors;
}

} // namespace velmarond
