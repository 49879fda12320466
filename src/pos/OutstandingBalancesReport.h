#pragma once
// The page of a month's outstanding customer balances: the bookings that ended in the month and
// still show a balance either way, with what each was invoiced and received, the customer's
// telephone numbers and journals of the month, and the contract's payment day.

#include <QString>
#include <QStringList>

namespace qb {

struct BalancesRequest {
    int Month = 1;                // 1 to 12
    int Year = 0;
    bool SortByCustomer = false;  // by item code otherwise
    QString MonthText;
    QString YearText;
};

// The page's lines. Receipt matches, credit notes and the month's journals are each read once.
QStringList OutstandingBalancesPage(const BalancesRequest& request);
// Writes the page to "TempReport.html" and shows it.
void WriteOutstandingBalancesReport(const BalancesRequest& request);

} // namespace qb
