#pragma once
// The departure statement's payments and deposits: a row per money document the customer paid
// into the contract or was paid out of it, a VOID row for each such document later voided, and
// the payments total the header shows and takes into the balance. Shared by the statement
// layouts of a contract.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

struct PaymentRowsOutcome {
    // The sum of the rounded amounts the rows add or take off.
    Currency Total;
    // A row other than a VOID row was listed.
    bool AnyPayment = false;
};

class StatementPaymentRows {
public:
    static db::RecordsetPtr CreatePaymentsRecordset();

    // Appends the rows of the contract's money documents other than in-house charges, in the
    // order the database gives them. A document taken for a line of another customer is left
    // out; one whose line no longer exists counts as having no customer. The voids, and the
    // customers of the lines, are read once for the contract.
    static PaymentRowsOutcome PopulatePayments(std::int32_t groupNumber, const QString& clientCode,
                                               db::Recordset& payments);

    // The receipts of one booking: its payments, refunds and deposits (in-house group charges
    // left out) and a VOID row for each one whose payment was removed, in the order the database
    // gives them. Payments are kept as negative amounts, so a payment raises the total by what
    // it took in; a VOID row takes the document's whole amount back off the total.
    static PaymentRowsOutcome PopulateBookingReceipts(std::int32_t bookingNumber, db::Recordset& receipts);
};

} // namespace qb
