#include "platform/types/Variant.h"
#include "platform/system/Regional.h"
#include "platform/types/DateParse.h"
#include "platform/types/Error.h"

#include <cmath>
#include <limits>

namespace qb {

namespace {
template <class... F> struct Overload : F... { using F::operator()...; };
template <class... F> Overload(F...) -> Overload<F...>;

Error invalidUseOfNull() { return Error(94, QStringLiteral("Invalid use of Null")); }

// Text that reads as a number, with the regional decimal point and thousands separator.
std::optional<double> parseNumber(const QString& text)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    const RegionalSettings& r = regional();
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        bool ok = false;
        qlonglong v = s.mid(2).toLongLong(&ok, 16);
        if (!ok)
            return std::nullopt;
        return static_cast<double>(v);
    }
    QString n;
    n.reserve(s.size());
    for (QChar c : s) {
        if (c == r.thousandsSeparator && c != r.decimalSeparator)
            continue;
        if (c == r.decimalSeparator)
            n += QLatin1Char('.');
        else
            n += c;
    }
    bool ok = false;
    double v = n.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString numberText(double v)
{
    if (v == 0)
        return QStringLiteral("0");
    QString s = QString::number(v, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        // VB writes 1E+16 and 1E-05.
        s.replace(QLatin1Char('e'), QLatin1Char('E'));
        qsizetype e = s.indexOf(QLatin1Char('E'));
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        QChar sign = exp[0];
        QString digits = exp.mid(1);
        while (digits.size() < 2)
            digits.prepend(QLatin1Char('0'));
        s = mant + QLatin1Char('E') + sign + digits;
    }
    QChar dp = regional().decimalSeparator;
    if (dp != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), dp);
    return s;
}

std::int64_t roundToInt(double v, double lo, double hi)
{
    if (!std::isfinite(v))
        throw Error::overflow();
    double r = std::nearbyint(v);   // half to even, as CInt and CLng round
    if (r < lo || r > hi)
        throw Error::overflow();
    return static_cast<std::int64_t>(r);
}

QString dateText(const DateTime& d)
{
    const RegionalSettings& r = regional();
    // The time is written only where it is shown: most dates have none.
    if (d.date() == DateTime::epoch())
        return d.hasTime() ? d.time().toString(r.timeFormat) : r.locale.toString(d.date(), r.shortDateFormat);
    QString s = r.locale.toString(d.date(), r.shortDateFormat);
    if (d.hasTime())
        s += QLatin1Char(' ') + d.time().toString(r.timeFormat);
    return s;
}
} // namespace

VarType Variant::type() const
{
    return std::visit(Overload{
                          [](std::monostate) { return VarType::Empty; },
                          [](NullTag) { return VarType::Null; },
                          [](std::int16_t) { return VarType::Integer; },
                          [](std::int32_t) { return VarType::Long; },
                          [](std::int64_t) { return VarType::LongLong; },
                          [](std::uint8_t) { return VarType::Byte; },
                          [](float) { return VarType::Single; },
                          [](double) { return VarType::Double; },
                          [](Currency) { return VarType::Currency; },
                          [](DateTime) { return VarType::Date; },
                          [](bool) { return VarType::Boolean; },
                          [](const QString&) { return VarType::String; },
                          [](const QByteArray&) { return VarType::ByteArray; },
                          [](const std::shared_ptr<void>&) { return VarType::Object; },
                      },
                      m_v);
}

bool Variant::isNumberType() const
{
    switch (type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::LongLong:
    case VarType::Byte:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Boolean:
        return true;
    default:
        return false;
    }
}

bool Variant::isNumeric() const
{
    if (isNumberType() || isEmpty())
        return true;
    if (const QString* s = get<QString>())
        return parseNumber(*s).has_value();
    return false;
}

QString Variant::toString() const
{
    return std::visit(Overload{
                          [](std::monostate) { return QString(); },
                          [](NullTag) -> QString { throw invalidUseOfNull(); },
                          [](std::int16_t v) { return QString::number(v); },
                          [](std::int32_t v) { return QString::number(v); },
                          [](std::int64_t v) { return QString::number(v); },
                          [](std::uint8_t v) { return QString::number(v); },
                          [](float v) {
                              QString s = QString::number(static_cast<double>(v), 'g', 7);
                              if (regional().decimalSeparator != QLatin1Char('.'))
                                  s.replace(QLatin1Char('.'), regional().decimalSeparator);
                              return s;
                          },
                          [](double v) { return numberText(v); },
                          [](Currency v) {
                              QString s = v.toString();
                              if (regional().decimalSeparator != QLatin1Char('.'))
                                  s.replace(QLatin1Char('.'), regional().decimalSeparator);
                              return s;
                          },
                          [](DateTime v) { return dateText(v); },
                          [](bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); },
                          [](const QString& v) { return v; },
                          [](const QByteArray& v) { return QString::fromLatin1(v); },
                          [](const std::shared_ptr<void>&) -> QString { throw Error::typeMismatch(); },
                      },
                      m_v);
}

double Variant::toDouble() const
{
    return std::visit(Overload{
                          [](std::monostate) { return 0.0; },
                          [](NullTag) -> double { throw invalidUseOfNull(); },
                          [](std::int16_t v) { return static_cast<double>(v); },
                          [](std::int32_t v) { return static_cast<double>(v); },
                          [](std::int64_t v) { return static_cast<double>(v); },
                          [](std::uint8_t v) { return static_cast<double>(v); },
                          [](float v) { return static_cast<double>(v); },
                          [](double v) { return v; },
                          [](Currency v) { return v.toDouble(); },
                          [](DateTime v) { return v.toOle(); },
                          [](bool v) { return v ? -1.0 : 0.0; },
                          [](const QString& v) -> double {
                              if (auto n = parseNumber(v))
                                  return *n;
                              if (v.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                                  return -1.0;
                              if (v.trimmed().compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                                  return 0.0;
                              throw Error::typeMismatch();
                          },
                          [](const QByteArray&) -> double { throw Error::typeMismatch(); },
                          [](const std::shared_ptr<void>&) -> double { throw Error::typeMismatch(); },
                      },
                      m_v);
}

std::int16_t Variant::toInt16() const
{
    if (const auto* v = get<std::int16_t>())
        return *v;
    return static_cast<std::int16_t>(roundToInt(toDouble(), -32768.0, 32767.0));
}

std::int32_t Variant::toInt32() const
{
    if (const auto* v = get<std::int32_t>())
        return *v;
    if (const auto* v = get<std::int16_t>())
        return *v;
    if (const auto* v = get<Currency>()) {
        // Exact: round the scaled value half to even.
        std::int64_t s = v->scaled();
        std::int64_t q = s / Currency::Scale, r = s % Currency::Scale;
        std::int64_t ar = r < 0 ? -r : r;
        if (ar > Currency::Scale / 2 || (ar == Currency::Scale / 2 && q % 2 != 0))
            q += s < 0 ? -1 : 1;
        if (q < std::numeric_limits<std::int32_t>::min() || q > std::numeric_limits<std::int32_t>::max())
            throw Error::overflow();
        return static_cast<std::int32_t>(q);
    }
    return static_cast<std::int32_t>(roundToInt(toDouble(), -2147483648.0, 2147483647.0));
}

std::int64_t Variant::toInt64() const
{
    if (const auto* v = get<std::int64_t>())
        return *v;
    if (const auto* v = get<std::int32_t>())
        return *v;
    return roundToInt(toDouble(), -9.2233720368547758e18, 9.2233720368547748e18);
}

Currency Variant::toCurrency() const
{
    if (const auto* v = get<Currency>())
        return *v;
    if (isNull())
        throw invalidUseOfNull();
    if (const QString* s = get<QString>()) {
        QString t = s->trimmed();
        const RegionalSettings& r = regional();
        if (!r.currencySymbol.isEmpty() && t.startsWith(r.currencySymbol))
            t = t.mid(r.currencySymbol.size()).trimmed();
        // As CCur, thousands separators anywhere are passed over; the parse reads the regional
        // decimal separator itself. Most texts have none (a Null read as "0.00"): parsed as they are.
        if (r.thousandsSeparator == r.decimalSeparator || !t.contains(r.thousandsSeparator)) {
            if (auto c = Currency::parse(t))
                return *c;
            throw Error::typeMismatch();
        }
        QString n;
        for (QChar c : t) {
            if (c == r.thousandsSeparator)
                continue;
            n += c;
        }
        if (auto c = Currency::parse(n))
            return *c;
        throw Error::typeMismatch();
    }
    if (const auto* v = get<std::int16_t>())
        return Currency::fromInt(*v);
    if (const auto* v = get<std::int32_t>())
        return Currency::fromInt(*v);
    if (const auto* v = get<std::int64_t>())
        return Currency::fromInt(*v);
    return Currency::fromDouble(toDouble());
}

DateTime Variant::toDate() const
{
    if (const auto* v = get<DateTime>())
        return *v;
    if (isNull())
        throw invalidUseOfNull();
    if (const QString* s = get<QString>()) {
        const RegionalSettings& r = regional();
        DateOrder order = r.yearFirst() ? DateOrder::YearMonthDay
                          : r.dayBeforeMonth() ? DateOrder::DayMonthYear
                                               : DateOrder::MonthDayYear;
        if (auto d = parseDateText(*s, order))
            return *d;
        if (auto n = parseNumber(*s))
            return DateTime::fromOle(*n);
        throw Error::typeMismatch();
    }
    if (isNumberType() || isEmpty())
        return DateTime::fromOle(toDouble());
    throw Error::typeMismatch();
}

bool Variant::toBool() const
{
    if (const auto* v = get<bool>())
        return *v;
    if (const QString* s = get<QString>()) {
        QString t = s->trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        if (auto n = parseNumber(t))
            return *n != 0;
        throw Error::typeMismatch();
    }
    if (isNull())
        throw invalidUseOfNull();
    if (const auto* v = get<Currency>())
        return v->scaled() != 0;
    return toDouble() != 0;
}

QByteArray Variant::toByteArray() const
{
    if (const auto* v = get<QByteArray>())
        return *v;
    if (isNull())
        throw invalidUseOfNull();
    return toString().toUtf8();
}

std::shared_ptr<void> Variant::toObject() const
{
    if (const auto* v = get<std::shared_ptr<void>>())
        return *v;
    throw Error(err::ObjectRequired, QStringLiteral("Object required"));
}

QString Variant::debugString() const
{
    switch (type()) {
    case VarType::Empty:
        return QStringLiteral("Empty");
    case VarType::Null:
        return QStringLiteral("Null");
    case VarType::String:
        return QLatin1Char('"') + *get<QString>() + QLatin1Char('"');
    case VarType::Date:
        return QLatin1Char('#') + get<DateTime>()->toIsoString() + QLatin1Char('#');
    case VarType::Currency:
        return get<Currency>()->toString() + QLatin1Char('@');
    case VarType::Object:
        return QStringLiteral("Object");
    case VarType::ByteArray:
        return QStringLiteral("Bytes(%1)").arg(get<QByteArray>()->size());
    default:
        return toString() + QStringLiteral(" (vartype %1)").arg(static_cast<int>(type()));
    }
}

} // namespace qb
