// Number text from files and edits: every reader over the same text, with
// both display separators; the storage form of a number read reads back to
// the same text.
#include "support/FuzzInput.h"

#include "core/NumberText.h"

#include <cmath>

namespace {

void ReadAll(const QString& text)
{
    const double value = StrToFloatLocale(text);
    (void)IsNumeric(text);
    (void)velmarond::StrToIntDef(text, -1);
    double strict = 0.0;
    (void)velmarond::TryStrToFloatLocale(text, strict);
    (void)DotToDecimalSeparator(text);
    (void)DecimalSeparatorToDot(text);
    (void)FormatFloatFromDB(QStringLiteral("0.00"), text);
    if (std::isfinite(value)) {
        // The storage form keeps 15 significant digits: its text reads back
        // to a number that writes the same text.
        const QString written = FloatToStrDot(value);
        fuzzinput::Require(FloatToStrDot(StrToFloatLocale(written)) == written, "a number's storage form reads back");
        (void)FloatToStr(value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first line is a number text, the rest a display pattern.
    const QString input = QString::fromUtf8(fuzzinput::Bytes(data, size));
    const qsizetype cut = input.indexOf(QLatin1Char('\n'));
    const QString text = cut < 0 ? input : input.left(cut);
    const QString pattern = cut < 0 ? QString() : input.mid(cut + 1);
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        ReadAll(text);
        (void)FormatFloat(pattern, StrToFloatLocale(text));
        (void)FormatFloatDot(pattern, StrToFloatLocale(text));
    }
    SetDecimalSeparator(QLatin1Char('.'));
    return 0;
}
