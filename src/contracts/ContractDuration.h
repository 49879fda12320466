#pragma once
// The long-term contract's run in months as its window keeps it: the month count rules whenever
// it changes, so a date that alters the count moves the end to start + count months - 1 day, and
// a count typed gives an end whose count is that number again.

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace qb {

// Month boundaries crossed from start to end, plus one, less one when the start's day of the month
// is after the end's: a started month counts in full.
int ContractMonthCount(const QDate& start, const QDate& end);
// The start plus that many calendar months, less one day (a shorter target month gives its last
// day first).
QDate ContractEndForMonths(const QDate& start, int months);
// A months box's text as a whole count (halves to the even number); none when it is not a number
// or does not fit the 16-bit count.
std::optional<int> ContractMonthsFromText(const QString& text);

class ContractDuration {
public:
    // Writes a date into the contract; false when the contract refuses it (the date is put back).
    using Writer = std::function<bool(const QDate&)>;

    ContractDuration(const QDate& start, const QDate& end, Writer writeStart, Writer writeEnd);

    // The user's picks and typing. A start on or after the end, or an end on or before the start,
    // is put back silently.
    void PickStart(const QDate& start);
    void PickEnd(const QDate& end);
    void TypeMonths(const QString& text);
    // An end the window sets itself: the count follows it and does not move it again.
    void SetEnd(const QDate& end);
    // The dates as the window itself sets them (a loaded contract), the count from them.
    void Reset(const QDate& start, const QDate& end);

    const QDate& Start() const { return m_start; }
    const QDate& End() const { return m_end; }
    const QString& MonthsText() const { return m_monthsText; }

private:
    void endChanged(const QDate& end);
    void refresh();

    QDate m_start;
    QDate m_end;
    QString m_monthsText;
    Writer m_writeStart;
    Writer m_writeEnd;
    int m_depth = 0;
    bool m_quiet = false;
};

} // namespace qb
