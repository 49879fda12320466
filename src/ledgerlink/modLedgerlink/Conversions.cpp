/*
 * Converts between raw record bytes and C++ values: little-endian numbers, four-byte dates, flag
 * bytes and texts of binary digits. Both date readers end in dateWithCarry, which accepts days and
 * months out of range, and DateToPastelDate wraps the bytes that PastelDateBytesOf lays out.
 */
#include "ledgerlink/modLedgerlink/Conversions.h"

#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

Error subscriptOutOfRange()
{
    return Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"Ledgerlink"_s);
}

QDate dateWithCarry(int day, int month, int year)
{
    // Two-digit years as the package's date windowing reads them.
    if (year >= 0 && year <= 29)
        year += 2000;
    else if (year >= 30 && year <= 99)
        year += 1900;
    // Month 0 is December of the year before, 13 January of the year after, and so on.
    const int monthsFromZero = year * 12 + (month - 1);
    // Month 0 of 2024 gives 24287 months, hence year 2023 and month 12. The second branch rounds a
    // negative total down, where plain division would round it towards zero.
    const int y = monthsFromZero >= 0 ? monthsFromZero / 12 : (monthsFromZero - 11) / 12;
    const int m = monthsFromZero - y * 12 + 1;
    // Day 0 is the last day of the month before; days past the end run into the next month.
    return QDate(y, m, 1).addDays(day - 1);
}

} // namespace

void SetFieldDescriptor(FieldTable& table, std::int32_t typeCode, std::int16_t length, std::int16_t& index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        throw subscriptOutOfRange();
    RecordAlignment::SetField(table[static_cast<std::size_t>(index)], typeCode, length);
    // Reached only once the entry is filled, so a failed call leaves the index where it was.
    ++index;
}

double BytesToNumber(const ByteArray& bytes, std::int32_t first, std::int32_t last, bool isUnsigned)
{
    // Because 0 counts as "upper bound" too, first 0 with last 0 reads the whole array and not one
    // element.
    if (last < 1)
        last = bytes.upper();
    if (!bytes.holds(first) || (last > first && !bytes.holds(last)))
        throw subscriptOutOfRange();
    double value = *bytes.at(first);
    double factor = 1;
    for (std::int32_t i = first + 1; i <= last; ++i) {
        factor *= 256;
        int b = *bytes.at(i);
        // Only the top byte carries the sign: bytes 254, 255 give 254 - 1 * 256 = -2, or 65534
        // when unsigned.
        if (i == last && b > 127 && !isUnsigned)
            b -= 256;
        value += b * factor;
    }
    return value;
}

// Four zero bytes read as 30 November 1999: year 0 becomes 2000, month 0 steps back to December
// 1999 and day 0 to the day before its first.
QDate PastelDateToDate(const ByteArray& bytes)
{
    if (!bytes.holds(0) || !bytes.holds(3))
        throw subscriptOutOfRange();
    return dateWithCarry(*bytes.at(0), *bytes.at(1), *bytes.at(2) + 256 * *bytes.at(3));
}

QDate PastelDateToDate(const PastelDateBytes& bytes)
{
    return dateWithCarry(bytes.bytes[0], bytes.bytes[1], bytes.bytes[2] + 256 * bytes.bytes[3]);
}

PastelDateBytes PastelDateBytesOf(const QDate& date)
{
    const int year = date.year();
    // The year 2024 is stored as 232 and 7, since 7 * 256 + 232 = 2024.
    return PastelDateBytes{{static_cast<std::uint8_t>(date.day()), static_cast<std::uint8_t>(date.month()),
                            static_cast<std::uint8_t>(year % 256), static_cast<std::uint8_t>(year / 256)}};
}

ByteArray DateToPastelDate(const QDate& date)
{
    const PastelDateBytes b = PastelDateBytesOf(date);
    return ByteArray(0, {b.bytes.begin(), b.bytes.end()});
}

bool ByteToBoolean(std::uint8_t value)
{
    return value != 0;
}

std::uint8_t BooleanToByte(bool value)
{
    return value ? 1 : 0;
}

QString NumberToBinaryText(std::int16_t number)
{
    return number <= 0 ? QString() : QString::number(number, 2);
}

std::int32_t BinaryTextToNumber(const QString& text)
{
    std::int32_t value = 0;
    const qsizetype n = text.size();
    // Stopping after 31 digits keeps the highest shift at 30, so the sum fits a signed 32-bit
    // number; digits further left are ignored.
    for (qsizetype p = 0; p < n && p < 31; ++p)
        if (text.at(n - 1 - p) == u'1')
            value += std::int32_t{1} << p;
    return value;
}

} // namespace qb::ledgerlink::lib
