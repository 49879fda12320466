#pragma once
// The list of booking deposits of one kind, all of them or those of a period, as an HTML page.
// Equipment hire and property management read the Deposits rows of their bookings; the other
// business types the older deposit columns kept on the booking rows (dates as "yyyy-mm-dd").

#include "contracts/CustomerNames.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace qb {

enum class DepositListKind { Raised, Paid, Applied, Unapplied, Outstanding };

struct DepositListRequest {
    DepositListKind kind = DepositListKind::Raised;
    bool between = false;   // otherwise all dates
    QDate start;
    QDate end;
};

// "Raised", "Paid", "Applied", "Unapplied" or "Outstanding".
QString DepositListKindWord(DepositListKind kind);
// True for the business types that keep their deposits in Deposits.
bool DepositListFromDepositsTable();
// The statement of the list from the chosen source.
QString DepositListSql(const DepositListRequest& request, bool depositsTable);
// The message of an empty list.
QString DepositListEmptyMessage(const DepositListRequest& request, bool depositsTable);
// Runs the list: an empty one is told and writes nothing (false); otherwise the page is written
// to TempReport.html and shown. Every value on the page is escaped.
bool ShowBookingDepositsList(const DepositListRequest& request, const CustomerNameFinder& customerName);

} // namespace qb
