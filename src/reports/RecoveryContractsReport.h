#pragma once
// The recovery contracts running through a whole period with a contract on rent: each line's
// cost, the part recovered, the balance and the months completed, grouped by customer then item
// or by item then customer.

#include "reports/ListReportOptions.h"

#include <QStringList>

#include <optional>

namespace qb {

// options.code, when not empty, is the one recovery contract to report. Nothing, with the message
// to show, when there is nothing to report or the contract number is no whole number.
std::optional<QStringList> RecoveryContractsReportPage(const ListReportOptions& options, bool byCustomer, QString* message);

} // namespace qb
