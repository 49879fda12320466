/*
 * Checks a till pay-out and stores it as a money document with negative lines. CheckPayoutAccept
 * and AccountPayoutShift report reasons to stop as texts and write nothing; SavePayout then does
 * all its writing in one transaction. The position in the payment-type list steers the save: it
 * decides which number series is used and whether a customer balance changes. As with a credit
 * note, the next number reaches the in-memory parameters after the commit.
 */
#include "pos/PosPayout.h"

#include "contracts/ContractLookups.h"
#include "contracts/clsInvUpdate.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/SignedInObjects.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

Currency cents(Currency value) { return value.roundedAwayFromZero(2); }

// Text that does not parse as an amount, such as an empty cell, counts as 0.
Currency money(const QString& text) { return Currency::parse(text).value_or(Currency()); }

} // namespace

// Both sides are rounded to cents before comparing, so cells of 100.05 against a shown 100.00 pass
// and 100.06 does not. The difference is taken without its sign.
bool PayoutOvertypeCheckPasses(Currency totalOfPriceInclCells, const QString& payoutAmountText)
{
    const Currency shown = cents(money(payoutAmountText.trimmed()));
    Currency d = cents(totalOfPriceInclCells) - shown;
    if (d < Currency())
        d = -d;
    return d <= Currency::fromScaled(500);   // 0.05
}

// The overtype check comes first, so its message is the one shown when both fail. Without a date
// function the date is not checked.
PayoutRefusal CheckPayoutAccept(Currency totalOfPriceInclCells, const QString& payoutAmountText,
                                const std::function<bool()>& dateInPeriod)
{
    if (!PayoutOvertypeCheckPasses(totalOfPriceInclCells, payoutAmountText))
        return {QStringView(PayoutOvertypedMessage).toString(), u"Quellbay"_s};
    if (dateInPeriod && !dateInPeriod())
        return {QStringView(PayoutDateOutOfPeriodMessage).toString(), QStringView(PayoutDateOutOfPeriodTitle).toString()};
    return {};
}

Currency PayoutTaxAmount(const std::vector<PayoutLineRow>& rows)
{
    Currency incl, excl;
    for (const PayoutLineRow& row : rows) {
        const Currency i = cents(money(row.PriceIncl));
        // Declared inside the loop so that each row starts out as tax inclusive.
        bool inclusive = true;
        incl += i;
        excl += cents(money(ConvertTaxInclusion(Variant(i), row.TaxCode.toShort(), inclusive)));
    }
    return -(incl - excl);
}

std::shared_ptr<collTransactionLines> BuildPayoutLines(collReservationAddCosts& lines, bool useSupplierTaxCodes)
{
    auto built = std::make_shared<collTransactionLines>();
    for (std::int16_t i = 0; i < lines.Count(); ++i) {
        const AddCostPtr cost = lines.AddCost(i);
        auto line = std::make_shared<clsTransactionLine>();
        line->setRate(cost->RateObject());
        line->setQty(-cost->Qty());
        line->setInclAmount(-cost->Amount());
        // The supplier code comes from the charge's rate object, the ordinary one from the pay-out
        // line itself.
        line->setTaxCode(useSupplierTaxCodes ? static_cast<std::int16_t>(cost->RateObject()->SuppTaxCode())
                                             : cost->TaxCode());
        line->setMultiStoreCode(cost->MultiStore());
        built->AddLine(std::move(line));
    }
    return built;
}

// Starts from the current shift and keeps it for a customer who is not corporate or a branch that
// is not an invoice-user one. When a message is set the current shift is still in the result, so
// callers have to look at Message first.
PayoutShift AccountPayoutShift(const QString& customerCode, const QString& currentShift)
{
    PayoutShift result{currentShift, QString()};
    if (!GetCustomerIsCorporate(customerCode) || !UserBranchIsInvoiceUser())
        return result;
    const QString shift = GetOpenInvoiceUserShift();
    if (shift.isEmpty())
        result.Message = u"Invoice User Shift not open"_s;
    else if (shift == u"InvoiceUsers"_s)
        result.Message = u"Multiple Invoice User Shifts open"_s;
    else
        result.ShiftNumber = shift;
    return result;
}

// The price comes from the line collection and the tax from the cells shown, which is why the
// overtype check belongs before this call.
SavedPayout SavePayout(PayoutItems& items, const RefundTenderPanel& panel, const PayoutCounterparty& party,
                       const QString& shiftNumber, bool xeroInterface)
{
    const int position = panel.PaymentTypeIndex();
    const bool supplier = position == 5 || position == 6;
    SavedPayout saved;
    clsParameters& p = LoadedParameters();
    QString next;
    try {
        db::TransactionGuard guard(CompanyConnection());
        clsTransaction d;
        d.setStatus(false);
        d.setPrice1(-items.Lines().TotalInc());
        d.setTransactionType(7);
        d.setPaymentType(0);
        d.setTaxAmount(PayoutTaxAmount(items.Shown()));
        d.setMultiStoreCode(SignedInUser().MultiStoreCode());
        d.setBranchID(SignedInUser().BranchID());
        // Needs Price1 to be set already, as the tender is applied for that negative amount.
        panel.ApplyTo(d, d.Price1());
        d.setCustCode(party.CustCode);
        d.setSuppCode(party.SuppCode);
        d.setShiftNumber(shiftNumber);
        if (position == 4)
            AdjustCustomerAccountBalance(party.CustCode, items.Lines().TotalInc());
        // Positions 5 and 6 draw on the supplier invoice series, all others on the credit-note
        // series. The same test after the commit must pick the same counter.
        const QString number = supplier ? TakeSupplierInvoiceNumber(p, next) : TakeCreditNoteNumber(p, next);
        d.setInvoiceNum(number);
        // An account pay-out uses its credit-note number as document number too, set before
        // AssignDocumentNumber sees the document.
        if (position == 4)
            d.setDocumentNum(number);
        d.setServiceChargeAmount(Currency());
        d.setLines(BuildPayoutLines(items.Lines(), xeroInterface && supplier));
        AssignDocumentNumber(d);
        SavePOSTransaction(d);
        guard.commit();
        saved.Id = d.Id();
        saved.Number = number;
        saved.CustCode = d.CustCode();
        saved.DocumentNum = d.DocumentNum();
    } catch (...) {
        // Discards any parameter values changed during the failed attempt; the original error then
        // goes on to the caller.
        p.Refresh();
        throw;
    }
    if (supplier)
        p.setNextSuppInvNum(next);
    else
        p.setNextCNNum(next);
    return saved;
}

} // namespace qb
