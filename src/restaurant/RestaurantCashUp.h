#pragma once
// The restaurant shift cash-up, free of widgets: the shift's transactions for the cash-up (refused
// while an order is open) and for the shift report, the items of one
// transaction, the amounts the money count is given, and closing the shift.

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

class clsTransactionShift;

struct CashUpRow {
    // Empty for an order type without a caption.
    QString Caption;
    std::int32_t Id = 0;
    // Empty (no caption) or the order type and its number as text.
    QString OrderType;
    QString Number;
    Currency Amount;
};

struct ShiftSummary {
    std::vector<CashUpRow> Rows;
    Currency ShiftTotal;
    Currency AccountTotal;
    Currency InHouseTotal;
    Currency GroupTotal;
    Currency Gratuity;
    // The cash-up is refused; the message to show (empty: refused without one).
    bool Refused = false;
    QString Refusal;
};

struct MoneyCountFigures {
    float ShiftTotal = 0;
    float ShiftTotalCash = 0;
    float AccountAmount = 0;
    float InternalPayment = 0;
    float GroupAmount = 0;
};

namespace RestaurantCashUp {

// The shift's transactions up to the first open order, which refuses; a shift without any
// transaction cashes up with nothing listed.
ShiftSummary BuildCashUpSummary(const QString& shiftNumber);
// The signed-in user's transactions of the shift, open ones too, with their amounts.
ShiftSummary BuildShiftReport(const QString& shiftNumber, std::int16_t userId);
// One text a charge of the transaction, in charge-code order: "x3 A - Burger".
QStringList TransactionItems(std::int32_t transactionId);
MoneyCountFigures MoneyCountAmounts(const ShiftSummary& summary, bool hideCashTotals);
// Closes the shift with its stored total and the short/over, in one write that checks again that
// no order of the shift is open. Returns the refusal message (nothing written) or empty text.
QString CloseShift(clsTransactionShift& shift, Currency shortOver);

} // namespace RestaurantCashUp

} // namespace qb
