#pragma once
// Customer invoices of a posted shift, one money document each: a sale on account, internal
// maintenance without a supplier, a contract's invoice and a booking's invoice. Each reports
// through the posting state only; the import marks the transaction.

#include <QString>

#include <cstdint>

namespace qb {

class ShiftPostingState;
class clsTransaction;

namespace customerinvoices {

void PostAccountSalesInvoice(ShiftPostingState& state, clsTransaction& transaction);
void PostInternalMaintenanceInvoice(ShiftPostingState& state, clsTransaction& transaction);
void PostContractInvoice(ShiftPostingState& state, clsTransaction& transaction);
// Numbered by the package itself.
void PostReservationInvoice(ShiftPostingState& state, clsTransaction& transaction);

// The order number the package files a booking's invoice under.
QString ReservationInvoiceOrder(std::int32_t bookingNumber);

} // namespace customerinvoices
} // namespace qb
