#pragma once
// What the invoice update builds before it writes: the date a customer document carries, the
// contract invoice number, the money document's lines of a booking or a contract, and the status
// a booking or contract takes after invoicing. Only reads.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsAddCost;
class clsGroupReservation;
class clsRate;
class clsReservation;
class clsTransactionLine;
class collTransactionLines;

// By the company's invoice date method: 0 today, 1 the start, 2 the end, any other the zero date.
DateTime InvoiceDateByMethod(std::int32_t method, const DateTime& start, const DateTime& end);
DateTime ReservationInvoiceDate(const clsReservation& booking, std::int32_t method);
DateTime GroupInvoiceDate(const clsGroupReservation& contract, std::int32_t method);

// The company's invoice prefix and the contract number in at least six digits.
QString ContractInvoiceNumber(const QString& prefix, std::int32_t contractNumber);

// The charge of that code; a code that names no charge gives an empty charge.
std::shared_ptr<clsRate> InvoiceLineCharge(const QString& code);
// The item's package cost code; empty on a Xero workstation or for an unknown item.
QString InvoiceLineCostCode(const QString& itemCode);
// The service charge included in an item line of that price and plant-hour amount; 0 while the
// company charges none. Fails when the service-charge charge is missing.
Currency ServiceChargeIncl(Currency itemPrice, Currency hourTotalAmount, std::int16_t taxCode);

// The line of a charge line or a bulk-item charge (kinds 0 and 3); null for any other kind.
std::shared_ptr<clsTransactionLine> AddCostInvoiceLine(clsAddCost& cost, const QString& multiStoreCode);
// The item line (when the booking carries its own tariff or is in no contract), then its costs.
std::shared_ptr<collTransactionLines> BuildReservationInvoiceLines(clsReservation& booking);
// One line per booking of the contract, but those charged on themselves and the deposit
// container, then the contract's own costs.
std::shared_ptr<collTransactionLines> BuildGroupInvoiceLines(clsGroupReservation& contract);

// A booking after its invoice: "R" from "A" or "L" with nothing due, else "A".
QString StatusAfterInvoice(const QString& status, Currency currentDue);
// A contract and the bookings its invoice marks: "R" at a zero balance, else "A".
QString StatusByBalance(Currency balance);

} // namespace qb
