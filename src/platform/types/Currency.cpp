#include "platform/types/Currency.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <cmath>
#include <limits>

namespace qb {

namespace {
__extension__ typedef __int128 i128;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

std::int64_t checked(i128 v)
{
    if (v > kMax || v < kMin)
        throw Error::overflow();
    return static_cast<std::int64_t>(v);
}

// Divides with the quotient rounded half to even.
i128 divHalfEven(i128 num, i128 den)
{
    i128 q = num / den;
    i128 r = num % den;
    if (r == 0)
        return q;
    i128 twice = (r < 0 ? -r : r) * 2;
    i128 absDen = den < 0 ? -den : den;
    bool negative = (num < 0) != (den < 0);
    if (twice > absDen || (twice == absDen && (q % 2 != 0)))
        q += negative ? -1 : 1;
    return q;
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

std::int64_t pow10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}
} // namespace

Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw Error::overflow();
    // The default rounding mode rounds a half to the even neighbour, as the conversion must.
    double scaled = std::nearbyint(value * static_cast<double>(Scale));
    if (scaled >= 9.2233720368547758e18 || scaled < -9.2233720368547758e18)
        throw Error::overflow();
    return fromScaled(static_cast<std::int64_t>(scaled));
}

namespace {

// An amount's text with the decimal point `point` ('.' too where `dotIsPoint`) and the thousands
// separator `group` (none when null) only between groups of three. ASCII digits only:
// QChar::isDigit would take Arabic-Indic or full-width digits and misread them.
std::optional<Currency> parseAmount(QStringView text, QChar point, QChar group, bool dotIsPoint)
{
    const bool spaceGroups = group.isSpace();
    const auto isPoint = [&](QChar c) { return c == point || (c == u'.' && dotIsPoint); };
    // A blank typed for a space-like separator (a no-break space in many locales) counts as one.
    const auto isGroup = [&](QChar c) { return !group.isNull() && (c == group || (spaceGroups && c.isSpace())); };

    QStringView t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool negative = false;
    qsizetype i = 0;
    if (t[0] == u'-' || t[0] == u'+') {
        negative = t[0] == u'-';
        ++i;
    }
    i128 whole = 0;
    bool anyDigit = false;
    int groupDigits = 0;      // digits since the start or the last thousands separator
    bool grouped = false;
    for (; i < t.size() && !isPoint(t[i]); ++i) {
        const QChar c = t[i];
        if (isGroup(c)) {
            // The first group holds one to three digits, every later one exactly three.
            if (groupDigits == 0 || (grouped ? groupDigits != 3 : groupDigits > 3))
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
            continue;
        }
        if (!isAsciiDigit(c))
            return std::nullopt;
        whole = whole * 10 + (c.unicode() - u'0');
        anyDigit = true;
        ++groupDigits;
        if (whole > kMax)
            return std::nullopt;
    }
    if (grouped && groupDigits != 3)
        return std::nullopt;
    i128 frac = 0;
    int fracDigits = 0;
    int roundDigit = -1;
    bool stickyAfter = false;
    if (i < t.size()) {
        for (++i; i < t.size(); ++i) {
            if (!isAsciiDigit(t[i]))
                return std::nullopt;
            anyDigit = true;
            int d = t[i].unicode() - u'0';
            if (fracDigits < 4) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else if (roundDigit < 0) {
                roundDigit = d;
            } else if (d != 0) {
                stickyAfter = true;
            }
        }
    }
    if (!anyDigit)
        return std::nullopt;
    while (fracDigits < 4) {
        frac *= 10;
        ++fracDigits;
    }
    i128 scaled = whole * Currency::Scale + frac;
    if (roundDigit > 5 || (roundDigit == 5 && (stickyAfter || scaled % 2 != 0)))
        scaled += 1;
    if (negative)
        scaled = -scaled;
    if (scaled > kMax || scaled < kMin)
        return std::nullopt;
    return Currency::fromScaled(static_cast<std::int64_t>(scaled));
}

} // namespace

std::optional<Currency> Currency::parse(QStringView text)
{
    // '.' stays a decimal point unless it is the thousands separator, as the program itself writes
    // amounts with it.
    const RegionalSettings& r = regional();
    const QChar point = r.decimalSeparator;
    const bool hasGroups = r.thousandsSeparator != point && !isAsciiDigit(r.thousandsSeparator) &&
                           r.thousandsSeparator != u'-' && r.thousandsSeparator != u'+';
    if (hasGroups && r.thousandsSeparator == u'.' && !text.contains(point)) {
        // '.' groups thousands here, yet the program writes its own amounts with a '.' point
        // ("10.00"): text that is not grouped by threes reads with '.' as the point.
        if (const std::optional<Currency> grouped = parseAmount(text, point, u'.', false))
            return grouped;
        return parseAmount(text, point, QChar(), true);
    }
    const bool dotIsPoint = point == u'.' || !hasGroups || r.thousandsSeparator != u'.';
    return parseAmount(text, point, hasGroups ? r.thousandsSeparator : QChar(), dotIsPoint);
}

std::optional<Currency> Currency::parseStored(QStringView text)
{
    return parseAmount(text, u'.', u',', true);
}

QString Currency::toString() const
{
    std::int64_t v = m_scaled;
    bool negative = v < 0;
    unsigned long long a = negative ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    unsigned long long whole = a / Scale;
    unsigned long long frac = a % Scale;
    QString s = QString::number(whole);
    if (frac != 0) {
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return negative ? QLatin1Char('-') + s : s;
}

Currency Currency::roundedAwayFromZero(int decimals) const
{
    if (decimals >= 4)
        return *this;
    if (decimals < 0)
        decimals = 0;
    std::int64_t unit = pow10(4 - decimals);
    i128 v = m_scaled;
    i128 a = v < 0 ? -v : v;
    i128 q = (a + unit / 2) / unit * unit;
    return fromScaled(checked(v < 0 ? -q : q));
}

QString Currency::toFixed(int decimals) const
{
    if (decimals < 0)
        decimals = 0;
    Currency r = roundedAwayFromZero(decimals);
    std::int64_t v = r.m_scaled;
    bool negative = v < 0;
    unsigned long long a = negative ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    unsigned long long whole = a / Scale;
    unsigned long long frac = a % Scale;
    QString s = QString::number(whole);
    if (decimals > 0) {
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        if (decimals <= 4)
            f = f.left(decimals);
        else
            f += QString(decimals - 4, QLatin1Char('0'));
        s += QLatin1Char('.') + f;
    }
    if (negative && a != 0)
        s.prepend(QLatin1Char('-'));
    return s;
}

Currency Currency::operator+(Currency o) const { return fromScaled(checked(static_cast<i128>(m_scaled) + o.m_scaled)); }
Currency Currency::operator-(Currency o) const { return fromScaled(checked(static_cast<i128>(m_scaled) - o.m_scaled)); }
Currency Currency::operator*(std::int64_t n) const { return fromScaled(checked(static_cast<i128>(m_scaled) * n)); }

Currency Currency::operator*(Currency o) const
{
    return fromScaled(checked(divHalfEven(static_cast<i128>(m_scaled) * o.m_scaled, Scale)));
}

Currency Currency::operator/(Currency o) const
{
    if (o.m_scaled == 0)
        throw Error::divisionByZero();
    return fromScaled(checked(divHalfEven(static_cast<i128>(m_scaled) * Scale, o.m_scaled)));
}

} // namespace qb
