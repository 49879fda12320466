#pragma once
// The status a hire line shows from its deposit: a line of its own from its own deposit, a
// contract line from the contract and the line's deposit. Statuses are the one-letter codes.

#include "platform/types/Currency.h"

#include <QString>

namespace qb {

struct HireLineDepositFacts {
    bool raised = false;
    bool applied = false;
    bool refunded = false;
    bool refundAndCancel = false;
    Currency paid;
    bool invoiced = false;
    Currency amountDue;                 // the line's amount due, its cost lines re-read
    // A contract line only.
    bool contractFullyPaid = false;     // invoiced and fully paid
    bool contractLocked = false;        // the contract carries an invoice number
    bool hasInvoiceNumber = false;
    bool contractCustomer = false;
    bool chargesToLine = false;         // tariff or costs applied to the line
};

QString StatusByBookingDeposit(const QString& stored, const HireLineDepositFacts& f);
QString StatusByContractDeposit(const QString& stored, const HireLineDepositFacts& f);

} // namespace qb
