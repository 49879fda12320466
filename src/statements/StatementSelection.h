#pragma once
// What a customer statement run selects and over which period: the customers of a code range
// (or one code), optionally of one billing interval, and whole months from..to. Shared by the
// printed run and the e-mail run.

#include "core/modGeneral/CustomerRange.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

// The window's choices as the runs read them.
struct StatementOptions {
    QString From;                 // customer codes as typed
    QString To;
    QString BillingIntervalText;  // the billing interval list's text
    bool ZeroBalance = false;
    bool DisplayOrderNumber = false;
    bool IncludeInvoice = false;
    std::int16_t MonthFrom = 1;   // 1 to 12
    std::int16_t YearFrom = 2000;
    std::int16_t MonthTo = 1;
    std::int16_t YearTo = 2000;
    QString Printer;              // the report printer list's text
};

// The Number column of CustomerMaster for the options, ordered by Number.
QString StatementCustomersSql(const QString& from, const QString& to, const QString& billingIntervalText);
QStringList StatementCustomers(const StatementOptions& options);

// An empty To takes From. Then Ok when both trimmed codes are filled; otherwise the box the
// focus goes to.
enum class StatementCodeCheck { Ok, FocusFrom, FocusTo };
StatementCodeCheck CheckStatementCodes(QString& from, QString& to);

// "Include Invoices" holds only over one month of one year.
bool IncludeInvoicesAllowed(std::int16_t monthFrom, std::int16_t yearFrom, std::int16_t monthTo, std::int16_t yearTo);

// The first day of the From month and the last day of the To month.
DateTime StatementDateFrom(const StatementOptions& options);
DateTime StatementDateTo(const StatementOptions& options);

// The year lists: five years back to two ahead.
QList<int> StatementYears(int currentYear);

} // namespace qb
