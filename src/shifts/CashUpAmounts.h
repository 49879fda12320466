#pragma once
// The amounts of a user shift's cash-up: the shift total, the cash the till should hold, the
// money count's amounts, and the supervisor's reading of every shift not yet cashed up (whose
// live total counts differently from the cash-up's).

#include "platform/types/Currency.h"

#include <QString>

#include <vector>

namespace qb {

// The amounts the cash-up hands to the money count.
struct MoneyCountAmounts {
    Currency AccountAmount;     // "Account Total :"
    Currency InternalPayment;   // "Maintenance Clear :"
    Currency GroupAmount;       // "Internal Maintenance :"
    Currency InvCNAmount;       // "Other Total :"
    Currency ShiftTotalCash;    // "Shift Total Cash :"
    Currency ShiftTotal;        // "Shift Total :"
};

// One row of the supervisor's reading.
struct OpenShiftRow {
    QString ShiftNumber;
    QString UserName;
    Currency Total;
    bool Active = false;   // the shift is still open
};

struct OpenShiftReading {
    std::vector<OpenShiftRow> Rows;
    Currency GrandTotal;
};

class CashUpAmounts {
public:
    // Every document but deposits raised and applied and payment type 8, less the shift's voided
    // payments while the documents come to more or less than 0.
    static Currency GetShiftTotal(const QString& shiftNumber);
    // The cash documents alone, less all the shift's voided payments on the same terms.
    static Currency GetShiftCashTotal(const QString& shiftNumber);
    // The money count's amounts of the shift; the shift total is the figure the cash-up shows.
    static MoneyCountAmounts CalculateMoneyCountAmounts(const QString& shiftNumber, const QString& shiftTotalText);

    // The supervisor's live total of an open shift: no account or in-house sales, in-house
    // payouts or deposits; voided payments are taken off by the reading.
    static Currency GetOpenShiftTotal(const QString& shiftNumber);
    // Every shift of a known user that no cash-up has taken: an open one at its live total, a
    // closed one at its stored total, each less its voided payments.
    static OpenShiftReading FillOpenShifts();
};

} // namespace qb
