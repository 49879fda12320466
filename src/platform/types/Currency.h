#pragma once
// A fixed-point amount with four decimals, as the system stores every amount.

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace qb {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromScaled(std::int64_t scaled) { Currency c; c.m_scaled = scaled; return c; }
    static constexpr Currency fromInt(std::int64_t units) { return fromScaled(units * Scale); }
    // Rounds a half at the fourth decimal to the even digit; throws the overflow error out of range.
    static Currency fromDouble(double value);
    // Reads a typed amount with the workstation's decimal and thousands separators ("1 234,50" on a
    // day-first workstation that writes a comma); '.' is a point too unless it groups thousands.
    static std::optional<Currency> parse(QStringView text);
    // Reads an amount the program or a peer stored as text: '.' as the point whatever the
    // workstation's settings ("1234.5678", "-0.5", "1,234.50").
    static std::optional<Currency> parseStored(QStringView text);

    constexpr std::int64_t scaled() const { return m_scaled; }
    double toDouble() const { return static_cast<double>(m_scaled) / Scale; }

    // Shortest text with '.' as the point and no trailing zeros ("12.5", "-3", "0.0001").
    QString toString() const;
    // Rounded to a number of decimals, halves away from zero ("0.00" formatting).
    QString toFixed(int decimals = 2) const;
    // Rounded to a number of decimals, halves away from zero, kept as currency.
    Currency roundedAwayFromZero(int decimals) const;

    Currency operator-() const { return fromScaled(-m_scaled); }
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator*(Currency o) const;        // rounded half to even
    Currency operator*(std::int64_t n) const;
    Currency operator/(Currency o) const;        // rounded half to even; division by zero throws
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }

    constexpr auto operator<=>(const Currency&) const = default;

private:
    std::int64_t m_scaled = 0;
};

} // namespace qb
