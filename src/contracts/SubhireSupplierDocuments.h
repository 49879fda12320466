#pragma once
// What the company owes the suppliers from whom a contract's items were hired in: one supplier
// document (a money document of type 7, payment type 8, negative lines) per supplier of the
// contract's sub-hired lines, the sub-hires' amounts due, and their invoiced marks. The contract
// window's Update and the month end's split-period run both raise them through this procedure.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class clsGroupReservation;

// One document raised, in the order the suppliers were first seen on the contract's lines.
struct SupplierDocument {
    QString SupplierCode;
    // The supplier invoice number the document and its sub-hires carry.
    QString InvoiceNum;
    // The number of the document in its money-document series.
    QString DocumentNum;
    std::int32_t TransactionId = 0;
    Currency Price1;
    Currency TaxAmount;
};

struct SupplierDocumentOptions {
    // The contract window's documents carry the item's package cost code on each charge line.
    bool LineCostCodes = false;
};

// Raises the documents for the contract's sub-hired lines into the given shift. Sub-hires already
// marked invoiced and sub-hires without a supplier code are left out, so a supplier is never
// billed twice. The supplier numbers (NextSuppInvNum, stepped past numbers in use), the documents,
// the amounts due and the marks are written in one write transaction, the caller's when one is
// open: an error rolls back all of this call and reaches the caller, which must then reload the
// company parameters if its own transaction rolls back. No sub-hired line: nothing, no error.
std::vector<SupplierDocument> InvoiceSubhireSuppliers(clsGroupReservation& contract, const QString& shiftNumber,
                                                      const SupplierDocumentOptions& options = {});

// The buying amount (tax included) of a sub-hired line: hours × price with tax × quantity when
// priced per hour, else the charged days (less the uncharged rain days, never below 0) × price
// with tax × quantity; four decimals.
Currency SubhireLineAmount(bool perHour, std::int32_t billableHours, Currency buyPerHourExcl, Currency buyPerDayExcl,
                           std::int16_t taxCode, std::int16_t quantity, Currency durationCharged, Currency rainDays,
                           bool chargeRainDay);

} // namespace qb
