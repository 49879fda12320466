#pragma once
// The point-of-sale sales status page: every sale and payout or credit note of a period, one line
// each with its item count and cashier, then the totals and the averages per transaction. Written
// as TempReport.html and opened with the desktop's program.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace qb {

// Told the number of transactions first (value 0), then each step; (0, 0) when the page is done.
using StatusProgress = std::function<void(std::int32_t value, std::int32_t maximum)>;

// The page's lines; nothing when the period holds no transaction (the warning is shown).
std::optional<QStringList> POSSalesStatusPage(const DateTime& firstDay, const DateTime& lastDay,
                                              const StatusProgress& progress = {});
// Writes and opens the page; False when there was nothing to write.
bool WritePOSSalesStatusReport(const DateTime& firstDay, const DateTime& lastDay, const StatusProgress& progress = {});

// The user's name, with " / " and the department when the user holds a department right; empty
// when there is no such user. The signed-in user is not touched.
QString GetCashierDepartmentText(std::int32_t userId);
// The sum of the quantities of a transaction's lines, rounded to a whole number at each step.
std::int32_t GetTransactionItemQty(std::int32_t transactionId);

} // namespace qb
