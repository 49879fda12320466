#pragma once
// A date and time as the system keeps it: days since 30 December 1899, the time as the fraction.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <compare>

namespace qb {

class DateTime {
public:
    constexpr DateTime() = default;            // the zero date: 30 December 1899, midnight
    static constexpr DateTime fromOle(double ole) { DateTime d; d.m_ole = ole; return d; }
    static DateTime fromDate(const QDate& date, const QTime& time = QTime(0, 0));
    static DateTime fromQDateTime(const QDateTime& dt);  // its local date and time, no zone arithmetic
    static DateTime fromTime(const QTime& time);         // a time alone, on day zero
    // A count of milliseconds since the epoch's midnight, and back (rounded to the nearest one).
    // The count runs straight through the epoch: -1 is 29 December 1899, 23:59:59.999, which as an
    // OLE date counts its day back and its time forward.
    static DateTime fromMsecs(qint64 msecs);
    qint64 toMsecs() const;

    static QDate epoch() { return QDate(1899, 12, 30); }

    constexpr double toOle() const { return m_ole; }
    QDate date() const;
    QTime time() const;                        // rounded to the second, as the system shows it
    QDateTime toQDateTime() const;             // local time, no zone arithmetic
    bool isZero() const { return m_ole == 0.0; }
    bool hasTime() const;

    DateTime addDays(double days) const;
    // "yyyy-MM-dd hh:mm:ss", for logs and tests.
    QString toIsoString() const;

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    double m_ole = 0.0;
};

} // namespace qb
