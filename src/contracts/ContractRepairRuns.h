#pragma once
// Repair runs over the company database that the booking chart's Modify menu offers: contract
// statuses after settlement, customer data left without its customer, and the deposit container
// totals of every contract from its money documents.

namespace qb {

// Every contract in status 'A' (returned) or 'R' (fully paid) becomes 'R' when it is invoiced with
// nothing outstanding, else 'A'.
void MarkSettledContractsPaid();

// Deletes the notes, persons and delivery addresses of every customer code that has delivery
// addresses but no customer record; each code's rows in one transaction.
void PurgeOrphanCustomerData();

// Writes each contract's receipts, deposits paid and deposits refunded into its container booking
// and that booking's deposit row, both in one transaction per contract; a contract without a
// container booking is skipped.
void RecalculateContainerDeposits();

} // namespace qb
