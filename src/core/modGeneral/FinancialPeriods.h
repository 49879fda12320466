#pragma once
// The accounting package's financial periods as the money windows and the shift posting test
// them, the reset of a shift's posting marks, and the payment date of a money document.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

// True with Xero or without a package. Pastel Partner: the day lies from the first period's start
// to the end of the last period of the current year (AccParameters; False without its row).
// Evolution: the period holding the day is not blocked; a failure of that test is shown and
// gives False.
bool DateInFinancialYear(const DateTime& date);
// With Evolution linked: some Evolution period holds the day. False otherwise.
bool DateInEvolutionPeriod(const DateTime& date);
// The first of the thirteen periods of AccParameters that holds the day; 13 when none does,
// 0 without the row. A period examined whose dates are missing raises "Invalid use of Null".
std::int16_t FinancialPeriodOfDate(const DateTime& date);
// Clears both posting marks of the shift when its posting had begun.
void ResetShiftPostingFlags(const QString& shiftNumber);
// The day of the document's PaymentDate; today when there is no such document.
QDate GetTransactionPaymentDate(std::int32_t transactionId);

} // namespace qb
