#pragma once
// The agency status report: the long-term contracts with their deposits and items, and for each
// deposit still held for the customer the amount held.

#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

namespace agency {
constexpr int NoOption = -1;
constexpr int All = 0;
constexpr int Current = 1;
constexpr int Historic = 2;
constexpr int OnDate = 3;
} // namespace agency

// The texts of the sort orders, in their order.
QStringList AgencySortOrders();
// The option's description as the window shows it.
QString AgencyOptionDescription(int option);
// The query: one row per contract, deposit row and item; the contract id as "ContractNumber".
// A sort entry of -1 asks no order.
QString BuildAgencyStatusQuery(int option, const DateTime& today, const DateTime& picked, int sortEntry);
// The deposit's amount while it is raised, fully paid and neither applied nor refunded; else "".
QString AgencyLiability(const db::Recordset& row);
// Runs the query; false when it gives no rows (nothing written). Otherwise writes the page into
// TempReport.html, every value escaped, and shows it.
bool WriteAgencyStatusReport(int option, const DateTime& picked, int sortEntry);

} // namespace qb
