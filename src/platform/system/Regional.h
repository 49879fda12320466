#pragma once
// The workstation's regional settings and clock, each read through this one place so that tests
// can pin them.

#include "platform/types/DateTime.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

namespace qb {

struct RegionalSettings {
    QString shortDateFormat = QStringLiteral("dd/MM/yyyy");   // Qt's pattern letters
    QString longDateFormat = QStringLiteral("dd MMMM yyyy");
    QString timeFormat = QStringLiteral("HH:mm:ss");
    QChar decimalSeparator = QLatin1Char('.');
    QChar thousandsSeparator = QLatin1Char(',');
    QString currencySymbol = QStringLiteral("R");
    QLocale locale = QLocale(QLocale::English, QLocale::SouthAfrica);

    bool dayBeforeMonth() const;      // the order of day and month in the short date
    bool yearFirst() const;

    static RegionalSettings fromSystem();
};

const RegionalSettings& regional();
void setRegional(const RegionalSettings& settings);
void resetRegional();                  // back to the system's settings

namespace clock {
DateTime now();                        // the local date and time, to the second
DateTime preciseNow();                 // the same, to the millisecond
QDate today();
void pin(const DateTime& at);          // tests: the clock stands still at this moment
void unpin();
// Waits so many milliseconds, the window still painted but taking no input; with the clock
// pinned it moves the clock on instead of waiting.
void pause(std::int64_t milliseconds);
} // namespace clock

} // namespace qb
