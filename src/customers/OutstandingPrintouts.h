#pragma once
// The two printouts of the customer window's outstanding views: the contract balances on
// DRBalanceOutstanding and the items still out on DRItemsOutstanding. They read no database:
// the rows are the contract list's texts as shown, the header the company's and the customer's.

#include "platform/report/DataReport.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace qb {

class clsCustomer;

enum class OutstandingPrintout { Balances, Items };

// One list row's cell texts, the first column first.
using ListRow = QStringList;

// The layout filled: header, one detail per row in the given order, footer (totalDue is the
// window's total, printed on the balance footer only). Null when there is no row: nothing to print.
std::unique_ptr<report::DataReport> MakeOutstandingPrintout(OutstandingPrintout kind, const clsCustomer& customer,
                                                            const std::vector<ListRow>& rows, const QString& totalDue);

// The section and control names the code writes, for each layout's test.
QStringList OutstandingPrintoutNames(OutstandingPrintout kind);

} // namespace qb
