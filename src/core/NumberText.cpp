#include "core/NumberText.h"

#include <QByteArray>
#include <QLocale>

#include <algorithm>
#include <type_traits>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

// Rounding rule of the formatters: a value is taken as the shortest decimal
// text that reads back as the same double (1.2345 is "1.2345", not
// 1.23449999999999993...), and that decimal text is rounded half away from
// zero. So FormatFloat("0.00#", 1.2345) is "1.235" and FormatFloat("0.00",
// 2.675) is "2.68", as a user reading the number expects.

namespace {

QChar g_decimalSeparator = QLatin1Char('.');

constexpr int kGeneralDigits = 15;

// The decimal digits of a finite magnitude: value = 0.d1d2...dn * 10^point,
// no leading or trailing zeros (count 0 for zero).
struct Decimal
{
    std::array<char, 32> digits{};
    int count = 0;
    int point = 0;
};

void StripTrailingZeros(Decimal& d)
{
    while (d.count > 0 && d.digits[static_cast<size_t>(d.count - 1)] == '0')
        --d.count;
    if (d.count == 0)
        d.point = 0;  // zero has no integer digits
}

// Reads to_chars' scientific output "d.ddde+xx" into a Decimal.
Decimal ParseScientific(const char* begin, const char* end)
{
    Decimal d;
    const char* p = begin;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            d.digits[static_cast<size_t>(d.count++)] = *p;
    }
    int exponent = 0;
    if (p != end)
        std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    d.point = exponent + 1;
    StripTrailingZeros(d);
    return d;
}

// A whole number below 10^15 is its own shortest text: the doubles there
// lie at most 1/8 apart, and every decimal of fewer digits is a whole unit
// or more away.
Decimal WholeDecimal(std::uint64_t whole)
{
    Decimal d;
    if (whole == 0)
        return d;
    const auto r = std::to_chars(d.digits.data(), d.digits.data() + d.digits.size(), whole);
    d.count = static_cast<int>(r.ptr - d.digits.data());
    d.point = d.count;
    StripTrailingZeros(d);
    return d;
}

Decimal ShortestDecimal(double magnitude)
{
    if (magnitude < 1e15 && magnitude == std::floor(magnitude))
        return WholeDecimal(static_cast<std::uint64_t>(magnitude));
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    return ParseScientific(buf, r.ptr);
}

// At most `significant` digits, correctly rounded from the binary value
// and without trailing zeros. For normal numbers that is also the shortest
// text when the shortest needs no more digits; subnormals carry fewer
// digits of their own, and their shortest text is taken when it is short.
Decimal GeneralDecimal(double magnitude, int significant)
{
    if (magnitude < std::numeric_limits<double>::min()) {
        const Decimal d = ShortestDecimal(magnitude);
        if (d.count <= significant)
            return d;
    }
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude,
                                 std::chars_format::scientific, significant - 1);
    return ParseScientific(buf, r.ptr);
}

// Rounds half away from zero so that `decimals` digits follow the point.
void RoundDecimal(Decimal& d, int decimals)
{
    const int keep = d.point + decimals;
    if (keep >= d.count)
        return;
    if (keep < 0) {
        d.count = 0;
        d.point = 0;
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9')
            --i;
        if (i < 0) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.point;
            return;
        }
        ++d.digits[static_cast<size_t>(i)];
        d.count = i + 1;
    }
    StripTrailingZeros(d);
}

// Digit at a position counted from the first significant digit; zeros
// outside the stored digits.
char DigitAt(const Decimal& d, int index)
{
    return index >= 0 && index < d.count ? d.digits[static_cast<size_t>(index)] : '0';
}

// Writes straight into the storage of the result; the capacity reserved
// must cover the longest text the caller can write.
class TextBuffer
{
public:
    void Reserve(qsizetype capacity)
    {
        m_text = QString(capacity, Qt::Uninitialized);
        m_data = reinterpret_cast<char16_t*>(m_text.data());
    }
    void Add(char16_t c) { m_data[m_size++] = c; }
    void Add(QChar c) { m_data[m_size++] = c.unicode(); }
    void Add(const char* text)
    {
        for (; *text; ++text)
            Add(static_cast<char16_t>(*text));
    }
    QString Take()
    {
        m_text.truncate(m_size);
        return std::move(m_text);
    }

private:
    QString m_text;
    char16_t* m_data = nullptr;
    qsizetype m_size = 0;
};

// The same into UTF-8 bytes, for storage forms: every character written
// is ASCII (digits, "." and ",", an ASCII pattern's text), one byte each.
// The text stays in the calling thread's buffer until its next use.
class Utf8Buffer
{
public:
    void Reserve(qsizetype capacity)
    {
        thread_local std::string text;
        const size_t needed = static_cast<size_t>(capacity) + 1;
        if (text.size() < needed)
            text.resize(std::max<size_t>(needed, 64));
        m_data = text.data();
    }
    void Add(char16_t c) { m_data[m_size++] = static_cast<char>(c); }
    void Add(QChar c) { Add(c.unicode()); }
    void Add(const char* text)
    {
        while (*text != '\0')
            m_data[m_size++] = *text++;
    }
    const char* Take()
    {
        m_data[m_size] = '\0';
        return m_data;
    }

private:
    char* m_data = nullptr;
    size_t m_size = 0;
};

const char* NonFiniteText(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value > 0 ? "INF" : "-INF";
}

// At most 15 significant digits of a finite magnitude. When its shortest
// text needs no more, that is the rounded text too: a double is exact to
// far less than half a unit of the fifteenth digit. The shortest text is
// the quicker to find.
Decimal GeneralDigits(double magnitude)
{
    if (magnitude >= std::numeric_limits<double>::min()) {
        const Decimal shortest = ShortestDecimal(magnitude);
        if (shortest.count <= kGeneralDigits)
            return shortest;
    }
    return GeneralDecimal(magnitude, kGeneralDigits);
}

template <class Out>
void WriteGeneral(double value, QChar separator, Out& out)
{
    if (!std::isfinite(value)) {
        out.Reserve(4);
        out.Add(NonFiniteText(value));
        return;
    }
    const Decimal d = GeneralDigits(std::fabs(value));
    // Sign, 15 digits, point, and a three-place zero fill or "E-324".
    out.Reserve(24);
    if (d.count == 0) {
        out.Add(u'0');
        return;
    }
    if (value < 0)
        out.Add(u'-');
    if (d.point > kGeneralDigits || d.point < -3) {
        out.Add(static_cast<char16_t>(d.digits[0]));
        if (d.count > 1) {
            out.Add(separator);
            for (int i = 1; i < d.count; ++i)
                out.Add(static_cast<char16_t>(d.digits[static_cast<size_t>(i)]));
        }
        out.Add(u'E');
        char exponent[8];
        *std::to_chars(exponent, exponent + 7, d.point - 1).ptr = '\0';
        out.Add(exponent);
        return;
    }
    if (d.point <= 0)
        out.Add(u'0');
    for (int i = 0; i < d.point; ++i)
        out.Add(static_cast<char16_t>(DigitAt(d, i)));
    if (d.count > d.point) {
        out.Add(separator);
        for (int i = d.point; i < d.count; ++i)
            out.Add(static_cast<char16_t>(DigitAt(d, i)));
    }
}

QString GeneralText(double value, QChar separator)
{
    TextBuffer out;
    WriteGeneral(value, separator, out);
    return out.Take();
}

// ---- FormatFloat patterns -------------------------------------------------

// Walks the quoted literal text of a pattern: "..." and '...'.
class QuoteState
{
public:
    enum Kind { Plain, Quote, Quoted };

    Kind Classify(QChar c)
    {
        if (!m_quote.isNull()) {
            if (c != m_quote)
                return Quoted;
            m_quote = QChar();
            return Quote;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            m_quote = c;
            return Quote;
        }
        return Plain;
    }

private:
    QChar m_quote;
};

// Up to three sections separated by ";" outside quotes: positive, negative, zero.
struct Sections
{
    int begin[3] = {0, 0, 0};
    int end[3] = {0, 0, 0};
    int count = 0;
};

Sections SplitSections(const QString& pattern)
{
    Sections s;
    const QChar* p = pattern.constData();
    const int n = static_cast<int>(pattern.size());
    QuoteState quotes;
    int start = 0;
    for (int i = 0; i < n && s.count < 2; ++i) {
        if (quotes.Classify(p[i]) == QuoteState::Plain && p[i] == QLatin1Char(';')) {
            s.begin[s.count] = start;
            s.end[s.count] = i;
            ++s.count;
            start = i + 1;
        }
    }
    s.begin[s.count] = start;
    s.end[s.count] = n;
    ++s.count;
    return s;
}

// What a section asks for: placeholders before and after the point.
struct Layout
{
    int intPlaces = 0;
    int intMin = 0;     // digits from the first "0" before the point
    int fracPlaces = 0;
    int fracMin = 0;    // up to the last "0" after the point
    bool grouping = false;
};

Layout ScanSection(const QChar* p, int begin, int end)
{
    Layout l;
    bool afterPoint = false;
    int firstZero = -1;
    QuoteState quotes;
    for (int i = begin; i < end; ++i) {
        const QChar c = p[i];
        if (quotes.Classify(c) != QuoteState::Plain)
            continue;
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (afterPoint) {
                ++l.fracPlaces;
                if (c == QLatin1Char('0'))
                    l.fracMin = l.fracPlaces;
            } else {
                if (c == QLatin1Char('0') && firstZero < 0)
                    firstZero = l.intPlaces;
                ++l.intPlaces;
            }
        } else if (c == QLatin1Char('.')) {
            afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            l.grouping = true;
        }
    }
    if (firstZero >= 0)
        l.intMin = l.intPlaces - firstZero;
    return l;
}

struct Separators
{
    QChar decimal;
    QChar thousands;
};

// Writes the number into one section: integer digits beyond the
// placeholders go to the first one, literal text stays where it stands.
class SectionWriter
{
public:
    SectionWriter(const Decimal& d, const Layout& l, Separators seps)
        : m_d(d), m_l(l), m_seps(seps)
    {
        m_intDigits = std::max(d.point, 0);
        m_intShown = std::max(m_intDigits, l.intMin);
        m_fracShown = std::max(l.fracMin, std::max(d.count - d.point, 0));
    }

    template <class Out>
    void Write(const QChar* p, int begin, int end, Out& out)
    {
        bool afterPoint = false;
        int intPlace = 0;
        int fracPlace = 0;
        QuoteState quotes;
        for (int i = begin; i < end; ++i) {
            const QChar c = p[i];
            const QuoteState::Kind kind = quotes.Classify(c);
            if (kind == QuoteState::Quoted) {
                out.Add(c);
            } else if (kind == QuoteState::Quote) {
                continue;
            } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
                if (afterPoint) {
                    if (fracPlace < m_fracShown)
                        out.Add(static_cast<char16_t>(DigitAt(m_d, m_d.point + fracPlace)));
                    ++fracPlace;
                } else {
                    WriteIntegerPlace(intPlace++, out);
                }
            } else if (c == QLatin1Char('.')) {
                if (!afterPoint) {
                    afterPoint = true;
                    if (m_l.intPlaces == 0)
                        WriteIntegerDigits(m_intShown - 1, 0, out);
                    if (m_fracShown > 0)
                        out.Add(m_seps.decimal);
                }
            } else if (c != QLatin1Char(',')) {
                out.Add(c);
            }
        }
    }

private:
    // Placeholder `place` stands for the digit `intPlaces - 1 - place`
    // positions left of the point; the first takes all higher digits too.
    template <class Out>
    void WriteIntegerPlace(int place, Out& out)
    {
        const int position = m_l.intPlaces - 1 - place;
        if (place == 0)
            WriteIntegerDigits(m_intShown - 1, position, out);
        else if (position < m_intShown)
            WriteIntegerDigits(position, position, out);
    }

    template <class Out>
    void WriteIntegerDigits(int fromPosition, int toPosition, Out& out)
    {
        for (int pos = fromPosition; pos >= toPosition; --pos) {
            out.Add(static_cast<char16_t>(DigitAt(m_d, m_intDigits - 1 - pos)));
            if (m_l.grouping && pos > 0 && pos % 3 == 0)
                out.Add(m_seps.thousands);
        }
    }

    const Decimal& m_d;
    const Layout& m_l;
    Separators m_seps;
    int m_intDigits = 0;
    int m_intShown = 0;
    int m_fracShown = 0;
};

// The analysis of the few patterns in use, kept per thread.
struct Pattern
{
    QString text;
    Sections sections;
    Layout layouts[3];
};

const Pattern& AnalysedPattern(const QString& text)
{
    constexpr int kCached = 4;
    thread_local Pattern cache[kCached];
    thread_local int next = 0;
    for (const Pattern& p : cache) {
        if (!p.text.isNull() && p.text == text)
            return p;
    }
    Pattern& p = cache[next];
    next = (next + 1) % kCached;
    p.text = text;
    p.sections = SplitSections(text);
    for (int i = 0; i < p.sections.count; ++i)
        p.layouts[i] = ScanSection(text.constData(), p.sections.begin[i], p.sections.end[i]);
    return p;
}

// The section a value is written with: the negative one for a negative
// value when there is one, the zero one for a value that rounds to zero.
int ChooseSection(const Pattern& pattern, double value, const Decimal& exact, Decimal& rounded)
{
    const Sections& s = pattern.sections;
    const auto usable = [&](int i) { return s.count > i && s.end[i] > s.begin[i]; };
    int section = value < 0 && usable(1) ? 1 : 0;
    rounded = exact;
    RoundDecimal(rounded, pattern.layouts[section].fracPlaces);
    if (rounded.count == 0 && section == 1) {
        section = 0;
        rounded = exact;
        RoundDecimal(rounded, pattern.layouts[0].fracPlaces);
    }
    if (rounded.count == 0 && usable(2))
        section = 2;
    return section;
}

// The fixed-decimals patterns most figures use, "0.00" and "0.0##": a
// zero, the point, zeros and then "#" places, nothing else.
struct FixedPattern
{
    int places = 0;  // digits after the point at most
    int zeros = 0;   // of which always shown
};

constexpr int kFixedPlacesMax = 6;

// Text: a QString or a QLatin1String.
template <class Text>
bool IsFixedPattern(const Text& text, FixedPattern& fixed)
{
    const qsizetype n = text.size();
    const auto at = [&text](qsizetype i) { return QChar(text.at(i)).unicode(); };
    if (n < 3 || n > 2 + kFixedPlacesMax || at(0) != u'0' || at(1) != u'.')
        return false;
    qsizetype i = 2;
    while (i < n && at(i) == u'0')
        ++i;
    fixed.zeros = int(i - 2);
    while (i < n && at(i) == u'#')
        ++i;
    fixed.places = int(i - 2);
    return i == n;
}

// A fixed pattern's text straight from the scaled value, when the value
// lies clearly off the half-way point of its last place: then its shortest
// decimal text, within half a unit of its last bit, rounds the same
// way. Near the half-way point, or too large for whole-number digits, it
// is left to the general writer (false).
template <class Out>
bool WriteFixed(const FixedPattern& fixed, double value, QChar decimal, Out& out)
{
    static constexpr std::uint64_t kScale[kFixedPlacesMax + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const std::uint64_t scale = kScale[fixed.places];
    const double scaled = std::fabs(value) * double(scale);
    if (!(scaled < 1e15))
        return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // A few units of the last bit, far more than the scaling and the
    // shortest text can move the value.
    if (std::fabs(fraction - 0.5) <= scaled * 1e-13)
        return false;
    const std::uint64_t digits = std::uint64_t(whole) + (fraction > 0.5 ? 1 : 0);
    std::uint64_t decimals = digits % scale;
    int shown = fixed.places;
    while (shown > fixed.zeros && decimals % 10 == 0) {
        decimals /= 10;
        --shown;
    }
    char integer[24];
    const char* integerEnd = std::to_chars(integer, integer + sizeof integer, digits / scale).ptr;
    out.Reserve(qsizetype(integerEnd - integer) + shown + 2);
    if (value < 0 && digits != 0)
        out.Add(u'-');
    for (const char* c = integer; c != integerEnd; ++c)
        out.Add(static_cast<char16_t>(*c));
    if (shown == 0)
        return true;
    out.Add(decimal);
    char fractionDigits[kFixedPlacesMax];
    for (int i = shown - 1; i >= 0; --i) {
        fractionDigits[i] = char('0' + decimals % 10);
        decimals /= 10;
    }
    for (int i = 0; i < shown; ++i)
        out.Add(static_cast<char16_t>(fractionDigits[i]));
    return true;
}

template <class Out>
void WriteFormatted(const QString& text, double value, Separators seps, Out& out)
{
    FixedPattern fixed;
    if (std::isfinite(value) && IsFixedPattern(text, fixed) && WriteFixed(fixed, value, seps.decimal, out))
        return;
    if (text.isEmpty()) {
        WriteGeneral(value, seps.decimal, out);
        return;
    }
    if (!std::isfinite(value)) {
        out.Reserve(4);
        out.Add(NonFiniteText(value));
        return;
    }
    const Pattern& pattern = AnalysedPattern(text);
    Decimal d;
    const int section = ChooseSection(pattern, value, ShortestDecimal(std::fabs(value)), d);
    const Layout& layout = pattern.layouts[section];
    const int begin = pattern.sections.begin[section];
    const int end = pattern.sections.end[section];

    const int intShown = std::max(d.point, layout.intMin);
    out.Reserve(end - begin + intShown + intShown / 3 + 2);
    // The sign is part of the first section only, and never of a zero.
    if (section == 0 && value < 0 && d.count > 0)
        out.Add(u'-');
    SectionWriter(d, layout, seps).Write(text.constData(), begin, end, out);
}

QString FormatWith(const QString& text, double value, Separators seps)
{
    TextBuffer out;
    WriteFormatted(text, value, seps, out);
    return out.Take();
}

QChar ThousandsFor(QChar decimal)
{
    return decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

// Leading and trailing spaces and control characters.
QStringView TrimmedView(const QString& text)
{
    const QChar* p = text.constData();
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && p[begin].unicode() <= 32)
        ++begin;
    while (end > begin && p[end - 1].unicode() <= 32)
        --end;
    return QStringView(p + begin, end - begin);
}

bool IsDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Copies a number of the form [sign] digits [point digits] [e [sign] digits]
// into `out` with "." as its point; "." and `separator` are both points.
// False for anything else. Text: QStringView, or a std::string_view of
// ASCII.
char16_t Unit(QChar c) { return c.unicode(); }
char16_t Unit(char c) { return static_cast<unsigned char>(c); }

template <class Text, class Out>
bool NormaliseNumber(Text text, QChar separator, Out& out)
{
    const auto at = [&](qsizetype i) { return Unit(text[static_cast<size_t>(i)]); };
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    const char16_t point = separator.unicode();
    qsizetype i = 0;
    const qsizetype n = qsizetype(text.size());
    out.clear();
    if (i < n && (at(i) == u'+' || at(i) == u'-')) {
        if (at(i) == u'-')
            out.push_back('-');
        ++i;
    }
    int digits = 0;
    bool pointSeen = false;
    for (; i < n; ++i) {
        const char16_t c = at(i);
        if (isDigit(c)) {
            out.push_back(static_cast<char>(c));
            ++digits;
        } else if ((c == u'.' || c == point) && !pointSeen) {
            out.push_back('.');
            pointSeen = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (at(i) == u'e' || at(i) == u'E')) {
        out.push_back('e');
        ++i;
        if (i < n && (at(i) == u'+' || at(i) == u'-'))
            out.push_back(static_cast<char>(at(i++)));
        int expDigits = 0;
        for (; i < n && isDigit(at(i)); ++i, ++expDigits)
            out.push_back(static_cast<char>(at(i)));
        if (expDigits == 0)
            return false;
    }
    return i == n;
}

// The 15-digit text that FloatToStrDot writes for the largest double,
// 0.179769313486232E309, lies above it and so overflows; it and any number
// up to it read as the largest double, so that every written number reads
// back.
constexpr std::string_view kLargestWrittenDigits = "179769313486232";
constexpr long long kLargestWrittenPoint = 309;

// An exponent is clamped to this before the point position of the digits
// is added to it; a text's own digits move the point by far less, so the
// sum stays exact in sign and can never overflow.
constexpr long long kExponentLimit = std::numeric_limits<long long>::max() / 4;

// The significant digits of a normalised number (no leading or trailing
// zeros) and the position of the point: value = 0.digits * 10^point.
struct Significand
{
    std::string digits;
    long long point = 0;
};

Significand SignificandOf(const std::string& number)
{
    Significand s;
    size_t i = !number.empty() && number[0] == '-' ? 1 : 0;
    bool afterPoint = false;
    for (; i < number.size() && number[i] != 'e'; ++i) {
        const char c = number[i];
        if (c == '.') {
            afterPoint = true;
        } else if (s.digits.empty() && c == '0') {
            if (afterPoint)
                --s.point;
        } else {
            s.digits.push_back(c);
            if (!afterPoint)
                ++s.point;
        }
    }
    while (!s.digits.empty() && s.digits.back() == '0')
        s.digits.pop_back();
    if (i < number.size()) {
        long long exponent = 0;
        const char* first = number.data() + i + 1;
        if (*first == '+')
            ++first;
        const auto r = std::from_chars(first, number.data() + number.size(), exponent);
        if (r.ec == std::errc::result_out_of_range)
            exponent = *first == '-' ? -kExponentLimit : kExponentLimit;
        s.point += std::clamp(exponent, -kExponentLimit, kExponentLimit);
    }
    return s;
}

// A number beyond the range of a double. Too large reads as invalid, 0:
// the largest double would stand for a value the text does not hold. Too
// small reads as 0, the double nearest to it. Only the written text of the
// largest double reads as that double.
double OutOfRange(const std::string& number)
{
    const Significand s = SignificandOf(number);
    const bool largestWritten = s.point == kLargestWrittenPoint && !s.digits.empty()
        && std::string_view(s.digits) <= kLargestWrittenDigits;
    if (!largestWritten)
        return 0.0;
    const double largest = std::numeric_limits<double>::max();
    return number[0] == '-' ? -largest : largest;
}

} // namespace

QChar DecimalSeparator() { return g_decimalSeparator; }
void SetDecimalSeparator(QChar separator) { g_decimalSeparator = separator; }

void InitDecimalSeparatorFromLocale()
{
    const QString sep = QLocale::system().decimalPoint();
    g_decimalSeparator = sep.isEmpty() ? QLatin1Char('.') : sep.at(0);
}

QString FormatFloat(const QString& pattern, double value)
{
    return FormatWith(pattern, value, {g_decimalSeparator, ThousandsFor(g_decimalSeparator)});
}

QString FormatFloat(QLatin1String pattern, double value)
{
    FixedPattern fixed;
    TextBuffer out;
    if (std::isfinite(value) && IsFixedPattern(pattern, fixed) && WriteFixed(fixed, value, g_decimalSeparator, out))
        return out.Take();
    return FormatFloat(QString(pattern), value);
}

QString FloatToStr(double value)
{
    return GeneralText(value, g_decimalSeparator);
}

// Non-finite values are written as "NAN", "INF" and "-INF" for people to see;
// they are not numbers of the storage form and read back as 0, so a NaN
// never enters the model from text.
namespace {

// The characters of a normalised number of a short text, on the stack:
// normalising never lengthens a text.
class NumberChars
{
public:
    static constexpr size_t kCapacity = 48;
    void clear() { m_size = 0; }
    void push_back(char c)
    {
        if (m_size < kCapacity)
            m_chars[m_size++] = c;
    }
    const char* data() const { return m_chars; }
    size_t size() const { return m_size; }

private:
    char m_chars[kCapacity];
    size_t m_size = 0;
};

// A plain decimal ([-]digits[.digits], no exponent) whose digits make a
// whole number of at most 2^53 with at most 22 decimals: that number and
// the power of ten are both exact doubles, so their quotient is the double
// nearest to the text, the very value from_chars gives. False for any
// other text, which from_chars then reads.
bool ReadShortDecimal(const char* number, size_t size, double& value)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t kExactLimit = std::uint64_t(1) << 53;
    constexpr size_t kMostDigits = 16;
    const char* p = number;
    const char* const end = number + size;
    const bool negative = p < end && *p == '-';
    p += negative ? 1 : 0;
    // Digits beyond the sixteenth may wrap the sum: such a text is refused.
    std::uint64_t digits = 0;
    const auto readDigits = [&] {
        const char* const first = p;
        for (; p < end && static_cast<unsigned char>(*p - '0') < 10; ++p)
            digits = digits * 10 + std::uint64_t(*p - '0');
        return size_t(p - first);
    };
    const size_t whole = readDigits();
    size_t decimals = 0;
    if (p < end && *p == '.') {
        ++p;
        decimals = readDigits();
    }
    const size_t count = whole + decimals;
    if (p != end || count == 0 || count > kMostDigits || digits > kExactLimit || decimals >= std::size(kPowers))
        return false;
    const double magnitude = double(digits) / kPowers[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

// The number that is the whole text; 0 for a text that is more.
double ReadNormalised(const char* number, size_t size)
{
    double value = 0.0;
    if (ReadShortDecimal(number, size, value))
        return value;
    const auto r = std::from_chars(number, number + size, value);
    if (r.ptr != number + size)
        return 0.0;
    if (r.ec == std::errc::result_out_of_range)
        return OutOfRange(std::string(number, size));
    return r.ec == std::errc() ? value : 0.0;
}

// Text already in the form normalising writes (no "+" before it, "." as
// its point, nothing but digits, signs and exponent marks), which it would
// copy unchanged.
bool InNormalForm(std::string_view text)
{
    if (text.empty() || text.front() == '+')
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e';
    });
}

// The trimmed text read as StrToFloatLocale reads it.
template <class Text>
double TrimmedToFloat(Text trimmed)
{
    if (trimmed.empty())
        return 0.0;
    if constexpr (std::is_same_v<Text, std::string_view>) {
        if (InNormalForm(trimmed))
            return ReadNormalised(trimmed.data(), trimmed.size());
    }
    if (size_t(trimmed.size()) <= NumberChars::kCapacity) {
        NumberChars number;
        return NormaliseNumber(trimmed, g_decimalSeparator, number) ? ReadNormalised(number.data(), number.size())
                                                                    : 0.0;
    }
    thread_local std::string number;
    return NormaliseNumber(trimmed, g_decimalSeparator, number) ? ReadNormalised(number.data(), number.size())
                                                                : 0.0;
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

double StrToFloatLocale(const QString& text)
{
    return TrimmedToFloat(TrimmedView(text));
}

double Utf8ToFloatLocale(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    const std::string_view trimmed = text.substr(begin, end - begin);
    // The plain decimals a plan file holds, read in one pass.
    double value = 0.0;
    if (ReadShortDecimal(trimmed.data(), trimmed.size(), value))
        return value;
    // Other text than ASCII holds no number but where the separator is
    // none: read as the QString it stands for, as before.
    if (!IsAscii(text))
        return StrToFloatLocale(QString::fromUtf8(text.data(), qsizetype(text.size())));
    return TrimmedToFloat(trimmed);
}

QString FloatToStrDot(double value)
{
    return GeneralText(value, QLatin1Char('.'));
}

QString FormatFloatDot(const QString& pattern, double value)
{
    return FormatWith(pattern, value, {QLatin1Char('.'), QLatin1Char(',')});
}

const char* FloatToUtf8Dot(double value)
{
    Utf8Buffer out;
    WriteGeneral(value, QLatin1Char('.'), out);
    return out.Take();
}

const char* FormatFloatUtf8Dot(const QString& pattern, double value)
{
    if (!IsAscii(pattern)) {
        thread_local QByteArray text;
        text = FormatFloatDot(pattern, value).toUtf8();
        return text.constData();
    }
    Utf8Buffer out;
    WriteFormatted(pattern, value, {QLatin1Char('.'), QLatin1Char(',')}, out);
    return out.Take();
}

namespace {

// The text in UTF-8; with `dot`, the display separator as ".".
const char* Utf8Of(QStringView text, bool dot)
{
    const char16_t separator = g_decimalSeparator.unicode();
    const bool mapped = dot && separator != u'.';
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        thread_local QByteArray bytes;
        QString copy = text.toString();
        if (mapped)
            copy.replace(QChar(separator), QLatin1Char('.'));
        bytes = copy.toUtf8();
        return bytes.constData();
    }
    Utf8Buffer out;
    out.Reserve(text.size());
    for (const QChar c : text)
        out.Add(mapped && c.unicode() == separator ? u'.' : c.unicode());
    return out.Take();
}

} // namespace

const char* TextToUtf8(QStringView text)
{
    return Utf8Of(text, false);
}

const char* DecimalSeparatorToDotUtf8(QStringView text)
{
    return Utf8Of(text, true);
}

QString DecimalSeparatorToDot(const QString& text)
{
    if (g_decimalSeparator == QLatin1Char('.'))
        return text;
    QString result = text;
    return result.replace(g_decimalSeparator, QLatin1Char('.'));
}

QString DotToDecimalSeparator(const QString& text)
{
    QString result = TrimmedView(text).toString();
    if (g_decimalSeparator != QLatin1Char('.'))
        result.replace(QLatin1Char('.'), g_decimalSeparator);
    return result;
}

QString FormatFloatFromDB(const QString& pattern, const QString& text)
{
    return FormatFloat(pattern, StrToFloatLocale(text));
}

bool IsNumeric(const QString& text)
{
    const QStringView trimmed = TrimmedView(text);
    if (trimmed.isEmpty())
        return false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        const bool passes = IsDigit(c) || c == g_decimalSeparator || (c == QLatin1Char('-') && i == 0);
        if (!passes)
            return false;
    }
    return true;
}

namespace velmarond {

namespace {

// [sign] digits in int range, the text trimmed of blanks (code units up to
// 32) first. Text: QStringView, or std::string_view, whose bytes of other
// characters than ASCII are no blanks and no digits either.
template <class Text>
bool ReadWholeNumber(Text text, int& result)
{
    qsizetype begin = 0;
    qsizetype end = qsizetype(text.size());
    while (begin < end && Unit(text[begin]) <= 32)
        ++begin;
    while (end > begin && Unit(text[end - 1]) <= 32)
        --end;
    qsizetype i = begin;
    bool negative = false;
    if (i < end && (Unit(text[i]) == u'+' || Unit(text[i]) == u'-')) {
        negative = Unit(text[i]) == u'-';
        ++i;
    }
    if (i == end)
        return false;
    std::int64_t value = 0;
    for (; i < end; ++i) {
        const char16_t c = Unit(text[i]);
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
        if (value > std::int64_t(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return false;
    result = static_cast<int>(value);
    return true;
}

} // namespace

int StrToIntDef(const QString& text, int defaultValue)
{
    int value = defaultValue;
    ReadWholeNumber(QStringView(text), value);
    return value;
}

bool Utf8ToInt(std::string_view text, int& value)
{
    return ReadWholeNumber(text, value);
}

} // namespace velmarond

namespace velmarond {

bool TryStrToFloatLocale(const QString& text, double& value)
{
    const bool hasDigit = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    if (!hasDigit || !IsNumeric(text) || text.count(DecimalSeparator()) > 1)
        return false;
    value = StrToFloatLocale(text);
    return true;
}

double StrToFloatDef(const QString& text, double fallback)
{
    double value = 0;
    return TryStrToFloatLocale(text, value) ? value : fallback;
}

} // namespace velmarond
