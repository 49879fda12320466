#pragma once
// The rows of the grouped rental statistics (one per item tariff, agent, supplier, charge or
// customer) and the two pages written from them.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

struct StatisticsDetail {
    std::int32_t BookingNumber = 0;
    std::int32_t ContractID = 0;
    QString Customer;
    Currency Cost;
    DateTime ArrivalDate;
    DateTime DepartureDate;
};

struct StatisticsRow {
    QString Code;
    QString Description;
    std::int32_t Contracts = 0;
    std::int32_t Days = 0;
    Currency Turnover;
    std::vector<StatisticsDetail> Details;
    std::int32_t DetailCount() const { return static_cast<std::int32_t>(Details.size()); }
};

// The rows of one run, in the order their groups were first met.
class StatisticsRows {
public:
    std::int32_t StatisticsRowCount() const { return static_cast<std::int32_t>(m_rows.size()); }
    StatisticsRow& operator[](std::int32_t i) { return m_rows.at(static_cast<std::size_t>(i)); }
    const StatisticsRow& operator[](std::int32_t i) const { return m_rows.at(static_cast<std::size_t>(i)); }
    auto begin() { return m_rows.begin(); }
    auto end() { return m_rows.end(); }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

    StatisticsRow& Append(const QString& code, const QString& description = QString());
    // A booking of the key: a new row when the key differs from the last row's (case-sensitive),
    // else added to the last row. Passing the 32-bit range raises the overflow error.
    void Count(const QString& key, const QString& description, std::int32_t days, Currency turnover);

private:
    std::vector<StatisticsRow> m_rows;
};

// 32-bit addition that raises the overflow error instead of wrapping.
std::int32_t AddCounter(std::int32_t total, std::int64_t more);

// What the pages read of the window besides the rows.
struct StatisticsPageOptions {
    std::int32_t reportType = 2;
    QString caption;
    DateTime start;
    DateTime end;
    QString categoryText;   // the customer category report's chosen entry
    bool showDetails = false;
    DateTime printed;
};

QStringList WriteStatisticsPage(const StatisticsRows& rows, const StatisticsPageOptions& options);
// The agent report with a line per booking (each row holds one detail).
QStringList WriteAgentBookingPage(const StatisticsRows& rows, const StatisticsPageOptions& options);

} // namespace qb
