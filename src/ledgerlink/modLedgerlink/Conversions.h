#pragma once
// The shared conversions of the record classes: field tables, numbers and dates inside record
// bytes, flag bytes and the binary texts of the date helpers.

#include "ledgerlink/pastel/records/RecordAlignment.h"

#include "core/AccountingLink/ByteArray.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

// Fills entry `index` of a table sized beforehand and moves the index on; error 9 when the index
// lies outside the table.
void SetFieldDescriptor(FieldTable& table, std::int32_t typeCode, std::int16_t length, std::int16_t& index);
// The little-endian number in elements first to last (array indexes); a last below 1 means the
// upper bound. The last element is signed unless `isUnsigned`; one element is always unsigned.
double BytesToNumber(const ByteArray& bytes, std::int32_t first, std::int32_t last, bool isUnsigned);
// Day, month and the 16-bit year of elements 0 to 3, with the calendar's carry.
QDate PastelDateToDate(const ByteArray& bytes);
QDate PastelDateToDate(const PastelDateBytes& bytes);
// Elements 0 to 3: day, month, low and high byte of the year.
ByteArray DateToPastelDate(const QDate& date);
PastelDateBytes PastelDateBytesOf(const QDate& date);
bool ByteToBoolean(std::uint8_t value);
std::uint8_t BooleanToByte(bool value);
// Binary digits without leading zeros; empty for 0 and below.
QString NumberToBinaryText(std::int16_t number);
// A "1" at position p from the right adds 2^p; any other character adds nothing.
std::int32_t BinaryTextToNumber(const QString& text);

} // namespace qb::ledgerlink::lib
