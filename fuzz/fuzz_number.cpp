// Number text from files and edits: every reader over the same text, with
// both display separators; a number read and written in storage form reads
// back as the same double.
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
        const QString written = FloatToStrDot(value);
        fuzzinput::Require(StrToFloatLocale(written) == value, "a number written in storage form reads back");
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
