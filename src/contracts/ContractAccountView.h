#pragma once
// The account view of a hire contract: one row per hire line with its tax and its amount with
// tax, the deposit movements kept on the deposit container line, the credit note, the
// contract-level costs and the payments made, with the totals beside the list and the balance
// due. It only reads.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

class clsGroupReservation;

struct AccountViewRow {
    QString Code;
    QString Description;
    QString Dur;
    QString Qty;
    QString Tax;
    QString Inclusive;
};

// The list and the totals boxes, as texts. A box left unset keeps what it showed.
struct AccountView {
    std::vector<AccountViewRow> Rows;
    std::optional<QString> DepositAmount;   // "DEPOSIT PAID"
    std::optional<QString> InvoiceTotal;
    std::optional<QString> ReceiptTotal;
    std::optional<QString> DepositRefund;
    std::optional<QString> DepositForfeit;
    std::optional<QString> CNRefund;        // "C N REFUND"
};

// Rebuilds the view of the contract and returns its balance due: the hire lines and the
// contract-level costs as shown (to the cent), deposit refunds and forfeits, the credit note as
// stored, less the receipts when they are positive. The applied deposit and the credit-note
// refunds are shown but not counted. An unsaved contract (number 0) gives an empty list, 0 and
// "0.00" in every total but the deposit paid and the credit-note refund. A failure (a tax code
// without a rate, a database error) leaves the rows made so far and the totals as they were.
Currency FillAccountView(clsGroupReservation& contract, AccountView& view);

// The deposit applied on the booking, when the booking is the contract customer's; 0 otherwise.
Currency GetAppliedDepositAmount(std::int32_t bookingNumber, const QString& contractCustomerCode);

} // namespace qb
