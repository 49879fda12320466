#pragma once
// How the record classes read a column into a value of their own and write a value into SQL
// text, one function per kind of value. Reading goes through NzTyped, so Null gives the type's
// empty value; writing goes through the system's SQL helpers.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace qb::fields {

// The kinds of value a record's column list names, as the types that hold them.
namespace kinds {
using Text = QString;     // trimmed on load
using Plain = QString;    // as stored
using Bool = bool;
using Int16 = std::int16_t;
using Int32 = std::int32_t;
using Money = Currency;
using Day = DateTime;     // a calendar date, stored without its time
using Stamp = DateTime;   // a date with its time
using Modified = DateTime; // a row's modification stamp, kept to the hundredth of a second
} // namespace kinds

// The values that new records start from: today at midnight, and the clock's date and time.
DateTime today();
DateTime now();

QString readText(const Variant& v);       // trimmed ("STRING")
QString readPlain(const Variant& v);      // as stored; Null as the empty text
bool readBool(const Variant& v);
std::int16_t readInt16(const Variant& v);
std::int32_t readInt32(const Variant& v);
Currency readMoney(const Variant& v);
DateTime readDate(const Variant& v);      // Null as today
inline DateTime readDay(const Variant& v) { return readDate(v); }
inline DateTime readStamp(const Variant& v) { return readDate(v); }
DateTime readModified(const Variant& v);  // Null as today; to the hundredth of a second

QString sqlText(const QString& v);
inline QString sqlPlain(const QString& v) { return sqlText(v); }
QString sqlBool(bool v);
QString sqlInt16(std::int16_t v);
QString sqlInt32(std::int32_t v);
QString sqlMoney(Currency v);
QString sqlDay(const DateTime& v);        // the calendar date only
QString sqlStamp(const DateTime& v);      // with the time of day

// A row's modification stamp is what a save compares to see whether another save came between
// its load and itself. It is kept in whole hundredths of a second: SQL Server's DATETIME holds
// only 1/300 s, and a hundredth is three of those exactly, so the file database's REAL and SQL
// Server store, read back and compare the same value. Stamps written to the second by earlier
// saves are whole hundredths too.
DateTime modifiedStamp(const DateTime& v);   // rounded to the nearest hundredth
// Whether a record's stored stamp differs from the one it was loaded with: every "changed since
// it was loaded" test of a save. Both are compared as whole hundredths, since as OLE dates two
// equal stamps may differ by a hair.
bool stampChanged(const DateTime& stored, const DateTime& loaded);
// The stamp a save writes over the stored one (none for a new row): the clock's time, but always
// later than the stored stamp, so that every save changes it even when two fall in the same
// hundredth or a workstation's clock runs behind.
DateTime nextStamp(const std::optional<DateTime>& stored);

// " WHERE Code LIKE '...'", the code matching only itself.
QString whereCode(const QString& code);

// Columns with their values as written into SQL: "INSERT INTO table (a, b) VALUES (x, y)", and the
// "a = x, b = y" of an UPDATE.
QString insertInto(const QString& table, const QStringList& columns, const QStringList& values);
QString assignments(const QStringList& columns, const QStringList& values);

// Parameterised writes: each value as a bound parameter storing exactly what its sql* literal
// above stored (a day without its time, a stamp to the second, a time alone on day zero); and a
// modification stamp to the hundredth.
inline Variant bindText(const QString& v) { return v; }
inline Variant bindPlain(const QString& v) { return v; }
inline Variant bindBool(bool v) { return v; }
inline Variant bindInt16(std::int16_t v) { return std::int32_t{v}; }
inline Variant bindInt32(std::int32_t v) { return v; }
inline Variant bindMoney(Currency v) { return v; }
inline Variant bindDay(const DateTime& v) { return DateTime::fromDate(v.date()); }
inline Variant bindStamp(const DateTime& v) { return DateTime::fromDate(v.date(), v.time()); }
inline Variant bindModified(const DateTime& v) { return modifiedStamp(v); }
inline Variant bindTime(const DateTime& v) { return DateTime::fromTime(v.time()); }
// "INSERT INTO table (a, b) VALUES (?, ?)" and "a = ?, b = ?".
QString insertIntoBound(const QString& table, const QStringList& columns);
QString boundAssignments(const QStringList& columns);

// Whether the query returns a row.
bool hasRow(const QString& sql);
// The first column of the query's first row as a whole number (a count).
std::int32_t firstNumber(const QString& sql);

} // namespace qb::fields
