/*
 * Copies a till tender into a money document through FillPayoutTender, refreshes the current shift
 * number from the current user, and forms the customer code and receipt invoice number.
 */
#include "pos/TillPosting.h"

#include "core/clsUser.h"

#include "contracts/ContractPayouts.h"
#include "core/clsParameters.h"
#include "transactions/clsTransaction.h"

using namespace Qt::StringLiterals;

namespace qb {

void FillTillTender(clsTransaction& x, const TillTenderInput& in, Currency amount)
{
    PayoutTender tender;
    tender.entryType = in.CashbookEntryType;
    tender.tender = in.Tender;
    tender.amountInCash = false;
    tender.cardNumber = in.PaymentNumber;
    tender.cardType = in.CardType;
    tender.chequeNumber = in.PaymentNumber;
    tender.bankAccountNumber = in.PaymentNumber;
    tender.bankType = in.BankType;
    FillPayoutTender(x, tender, amount);
    // Tender 3 with entry type 12 gives 6, with entry type 0 it gives 0.
    x.setPaymentType(in.Tender == 3 && in.CashbookEntryType >= 1 ? 6 : 0);
}

QString TakeCurrentShift()
{
    CurrentShiftNumber() = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
    return CurrentShiftNumber();
}

QString CustomerCodeOf(const QString& customerText)
{
    // Only the first " - " counts: "A-1 - Smith - Sons" gives "A-1".
    const qsizetype dash = customerText.indexOf(u" - "_s);
    return (dash < 0 ? customerText : customerText.left(dash)).trimmed();
}

QString ContractReceiptInvoiceNumber(std::int32_t contractNumber)
{
    // Contract 4217 becomes 004217; seven digits are kept whole, not cut.
    return (Parameters() ? Parameters()->InvoiceAdjective() : QString()) +
           QString::number(contractNumber).rightJustified(6, u'0');
}

} // namespace qb
