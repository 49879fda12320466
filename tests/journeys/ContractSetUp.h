#pragma once
// What the contract journeys share after queueFirstDaySetUp: the records they seed where no built
// window makes them yet (anna's till shift, an invoiced contract of her branch), and the steps
// that open a long-term contract.

#include <QWidget>

#include <functional>

namespace qb::journey {

class Journey;

// The open till shift "SFT00001" of the user anna.
void openAnnasShift();

// Contract 1 of anna's branch for "KAYA01 - Kaya Builders", on rent for a week from today, with a hire
// line TRL1 of 700.00 and its deposit container line ZGR00001, and the deposit accounts set.
void seedOnRentContract();

// Contract 1 of anna's branch for "KAYA01 - Kaya Builders", a week long to today, returned and
// invoiced as INV000001, with its item TRL1 and its deposit container ZGR00001 (which took the
// 1,000.00 paid in full). The invoice document itself is seedContractInvoice's.
void seedInvoicedContractRecords();
// The invoice INV000001 of contract 1: the delivery charge DEL at 1,000.00 (tax code 1, 15 %),
// under shift SFT00001.
void seedContractInvoice();

// The company switched to a property company on the chart (no window sets the business type),
// which a user signing in afterwards sees.
void queuePropertyCompany(Journey& j);

// From the chart, after the sign-in: Edit > Contract Manager, Add New, the first day's customer
// made and chosen, a three-month run and the item TRL1 added from the available items; it ends on
// the contract with its item. The checks, when given, run on the empty list and the new contract
// before the user goes on.
struct LongTermContractChecks {
    std::function<void(QWidget&)> emptyList;
    std::function<void(QWidget&)> newContract;
};
void queueNewLongTermContract(Journey& j, const LongTermContractChecks& checks = {});
// After queueNewLongTermContract: its reservations made and the contract saved, its monthly
// bookings invoiced at 500.00 (seeded: no window invoices them yet) and the contract opened again
// on its arrears manager.
void queueLongTermContractArrears(Journey& j);

// From the customers' list the contract account button opens: Add New, the first day's customer
// with an ID a contract accepts, beforeAccept (when given) on the customer's window, Accept.
void queueContractCustomer(Journey& j, const std::function<void(QWidget&)>& beforeAccept = {});
// Whether the customers' list shows the first day's customer.
bool firstCustomerListed(Journey& j, QWidget& customers);
// Once the customer is listed: chosen and edited, its site "PO Box 12" chosen on Site Details,
// onSite (when given), then New Contract; it ends on the new contract window.
void queueNewContractAtSite(Journey& j, const std::function<void(QWidget&)>& onSite = {});

// After a credit note with a cash refund is accepted: the refund receipt and then the credit note
// shown on screen, each pictured and closed.
void queueCreditNoteSlips(Journey& j);

} // namespace qb::journey
