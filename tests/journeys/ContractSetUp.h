#pragma once
// Records the contract journeys seed where no built window makes them yet, after
// queueBranchUserSignIn: anna's till shift and an invoiced contract of her branch.

namespace qb::journey {

// The open till shift "SFT00001" of the user anna.
void openAnnasShift();

// Contract 1 of anna's branch for "KAYA01 - Kaya Builders", a week long to today, returned and
// invoiced as INV000001, with its item TRL1 and its deposit container ZGR00001 (which took the
// 1,000.00 paid in full). The invoice document itself is seedContractInvoice's.
void seedInvoicedContractRecords();
// The invoice INV000001 of contract 1: the delivery charge DEL at 1,000.00 (tax code 1, 15 %),
// under shift SFT00001.
void seedContractInvoice();

} // namespace qb::journey
