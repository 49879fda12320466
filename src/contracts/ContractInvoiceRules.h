#pragma once
// The rules of the contract window's "Update" and "Credit Note": which shift the contract invoice
// goes into, and how a credit note's outcome is carried into the contract. Nothing here shows a
// window; the look-ups that touch the database say so.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace qb {

class clsGroupReservation;
class clsReservation;

// ---- The shift of the contract invoice ----
struct InvoiceShiftFacts {
    bool InvoiceUserBranch = false;   // the user's branch invoices through an invoice user
    bool CashAccount = false;         // the customer pays cash
    bool CashierBranch = false;
    bool UserIsCashier = false;
    QString UserShift;
    // The open shift of the branch's invoice users or cashiers: "" for none, "InvoiceUsers" or
    // "Cashiers" for several; asked only when the rule needs it.
    std::function<QString()> OpenInvoiceUserShift;
    std::function<QString()> OpenCashierShift;
};
struct InvoiceShiftChoice {
    QString Shift;
    QString Refusal;   // shown with the information icon; nothing is written then
};
InvoiceShiftChoice ChooseInvoiceShift(const InvoiceShiftFacts& facts);

// ---- Carrying a credit note into the contract ----
// The contract's credit-note numbers with the new one added, cut to the column's 100 characters.
QString JoinCreditNoteNumbers(const QString& existing, const QString& added);
// The window's box of credit-note numbers with the new one added (the box is not cut).
QString JoinShownCreditNoteNumbers(const QString& shown, const QString& added);

// A credit note that takes back part of the receipts without paying it out: the part moves onto
// the deposit container line (the first line coded "ZGR"). False when nothing was carried.
bool CarryCreditNoteRefund(clsGroupReservation& contract, bool refundDue, Currency refundAmount);

// The newest returned or paid volume of the contract id; 0 when there is none. Reads the database.
std::int32_t LastClosedVolume(std::int32_t contractId);

// A new end date given by the credit note: the newest on-rent volume of the contract id closes
// ("C", with its lines, and their items back in stock), and every line of the contract takes the
// new end. Runs inside the caller's transaction.
void CloseNewestOnRentVolume(std::int32_t contractId);

} // namespace qb
