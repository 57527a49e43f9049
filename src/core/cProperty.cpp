#include "core/cProperty.h"

#include "core/DecimalRounding.h"
#include "core/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

double cProperty::StorageNumber(double value)
{
    // A whole number below 10^15 is written with all its digits ("-0" as "0").
    if (std::fabs(value) < 1e15 && static_cast<double>(static_cast<long long>(value)) == value)
        return value + 0.0;
    double number = 0.0;
    return velmarond::TryRoundToStorageDigits(value, number) ? number : StrToFloatLocale(FloatToStrDot(value));
}

void cProperty::SetString(const QString& value)
{
    text = value;
    color = cColor();
    type = TypeString;
    m_held = Held::Text;
}

void cProperty::SetDouble(double value)
{
    text = FloatToStrDot(value);
    color = cColor();
    type = TypeDouble;
    m_held = Held::Text;
}

void cProperty::SetInteger(int value)
{
    text = QString::number(value);
    color = cColor();
    type = TypeInteger;
    m_held = Held::Text;
}

void cProperty::SetColor(const cColor& value)
{
    text.clear();
    color = value;
    type = TypeColor;
    m_held = Held::Text;
}

cColor cProperty::GetColor() const { return color; }

double cProperty::AsDouble() const { return Number(); }

int cProperty::AsInteger() const { return velmarond::TruncToInt(AsDouble()); }

bool cProperty::AsBool() const { return AsInteger() != 0; }

bool cProperty::HoldDouble(double value)
{
    // "INF" and "NAN" are written for people to see and read back as 0:
    // such a value keeps its text.
    if (!std::isfinite(value)) {
        SetDouble(value);
        return true;
    }
    const double number = StorageNumber(value);
    // A number held so before has no text and the default colour already.
    if (m_held == Held::Double) {
        const bool changed = number != m_number;
        m_number = number;
        return changed;
    }
    m_number = number;
    m_held = Held::Double;
    text.clear();
    color = cColor();
    type = TypeDouble;
    return true;
}

bool cProperty::HoldInteger(int value)
{
    if (m_held == Held::Integer) {
        const bool changed = m_number != value;
        m_number = value;
        return changed;
    }
    m_number = value;
    m_held = Held::Integer;
    text.clear();
    color = cColor();
    type = TypeInteger;
    return true;
}

double cProperty::Number() const
{
    return m_held == Held::Text ? StrToFloatLocale(text) : m_number;
}

QString cProperty::Text() const
{
    switch (m_held) {
    case Held::Double:
        return FloatToStrDot(m_number);
    case Held::Integer:
        return QString::number(static_cast<int>(m_number));
    case Held::Text:
        break;
    }
    return text;
}

const char* cProperty::Utf8Text(bool dot) const
{
    // Text held as text is read where it is, with no copy on the way; a
    // number's storage text has "." and no other separator, so it is the
    // same with `dot` and without.
    switch (m_held) {
    case Held::Double:
        return FloatToUtf8Dot(m_number);
    case Held::Integer: {
        thread_local std::array<char, 16> digits;
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size() - 1, static_cast<int>(m_number));
        *end.ptr = '\0';
        return digits.data();
    }
    case Held::Text:
        break;
    }
    return dot ? DecimalSeparatorToDotUtf8(text) : TextToUtf8(text);
}

cProperty cProperty::WithText() const
{
    cProperty copy = *this;
    if (m_held != Held::Text) {
        copy.text = Text();
        copy.m_held = Held::Text;
    }
    return copy;
}
