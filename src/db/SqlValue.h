#pragma once
// One value bound to a "?" placeholder of a statement: text, integer, real
// or NULL. Values from users, files and other rows always travel this way,
// never inside the statement text.
#include <QString>

#include <cstdint>

namespace velmarond {

class SqlValue
{
public:
    enum class Kind { Null, Text, Integer, Real };

    SqlValue() = default;
    SqlValue(const QString& text) : m_kind(Kind::Text), m_text(text) {}
    SqlValue(const char* utf8) : m_kind(Kind::Text), m_text(QString::fromUtf8(utf8)) {}
    SqlValue(int value) : m_kind(Kind::Integer), m_integer(value) {}
    SqlValue(long value) : m_kind(Kind::Integer), m_integer(value) {}
    SqlValue(long long value) : m_kind(Kind::Integer), m_integer(value) {}
    SqlValue(double value) : m_kind(Kind::Real), m_real(value) {}

    Kind kind() const { return m_kind; }
    const QString& text() const { return m_text; }
    std::int64_t integer() const { return m_integer; }
    double real() const { return m_real; }

private:
    Kind m_kind = Kind::Null;
    QString m_text;
    std::int64_t m_integer = 0;
    double m_real = 0.0;
};

} // namespace velmarond
