/*
 * Turns refund and forfeit transactions of a shift into customer invoices and journal lines in the
 * accounting package. The two invoice posters share one path: load the lines, fill a
 * PastelDocumentHeader, add document lines and remarks, import, and hand the answer back to the
 * posting state. The two journal posters file up to two lines through a ledgerlink journal, or one
 * customer transaction under Evolution. Refusals of a journal are left as text in the state's
 * DocumentError. The state's settings, package user and RefundChargeLinesFiled are read here, so
 * they must be set before a call.
 */
#include "shifts/RefundPosters.h"

#include "accounting/PastelDocumentHeader.h"
#include "accounting/clsJournalHelper.h"
#include "accounting/clsManufacture.h"
#include "contracts/clsGroupReservation.h"
#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/clsEvoTransactionTypes.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "core/modGeneral/ErrorLog.h"
#include "core/modGeneral/SqlText.h"
#include "platform/ui/Prompts.h"
#include "shifts/CashSaleInvoices.h"
#include "shifts/PosterSupport.h"
#include "shifts/ShiftPostingState.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/dlTransactions.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb::refunds {

using namespace postersupport;

namespace {

// Without loaded parameters this is false, so the remarks are kept.
bool removeRemarks() { return Parameters() && Parameters()->RemoveRemarks(); }

// The lines in line id order; false (and no number kept) when the document has none.
bool loadLines(ShiftPostingState& state, clsTransaction& t)
{
    // The id order also decides the order of the invoice lines. On an empty document the last
    // document number is cleared, so that the number of an earlier document does not stand for
    // this one; callers return at once on false.
    dlTransactions().FindTransactionLines(t, u"Id"_s);
    if (t.Lines() && t.Lines()->Count() > 0)
        return true;
    state.setLastDocumentNumber(QString());
    return false;
}

// An amount of a line in the document's currency: converted when the customer's rate applies.
Currency converted(Currency amount, double rate)
{
    // A rate of 0 means no conversion, not a zero amount: 100 at rate 1.5 gives 150, while 100 at
    // rate 0 stays 100.
    return rate != 0 ? Currency::fromDouble(amount.toDouble() * rate) : amount;
}

// Fills the fields both invoices share; each caller adds its own order number and messages
// afterwards. The exchange rate stays 1 here, because conversion takes place on the line amounts
// in converted().
void invoiceHeader(PastelDocumentHeader& h, const clsTransaction& t, const QString& customer)
{
    h.setDataPath(PastelPath());
    h.setPrintStatus(u"Y"_s);
    h.setCustCode(customer);
    h.setInvoiceDate(DatePart(t.PaymentDate()));
    h.setInclExcl(u"Y"_s);
    h.setDiscount(u"0"_s);
    h.setAgentCode(QString());
    h.setJobCode(QString());
    h.setExchangeRate(Currency::fromInt(1));
    h.setTermsCode(0);
}

// Last step of both invoice posters, so header, lines and remarks must be complete by now. The
// total must be the sum of the lines added, since HandBack receives it together with the package's
// answer.
void import(ShiftPostingState& state, PastelDocumentHeader& h, const clsTransaction& t, Currency total)
{
    const QString number = h.ImportDocument(state.Settings.CustomerDocumentMode, state.PackageUserId, t.InvoiceNum());
    HandBack(state, h, number, u"Invoice"_s, total);
}

// The lines of one charge sold from one store, summed.
struct ChargeRow {
    // Charge and store together are the key by which a row is found again. PostRefundableInvoice
    // fills the struct by position, so a field added or moved here needs the same change in its
    // push_back.
    QString charge;
    QString store;
    // Quantity and amount are sums over the merged lines, the amount already converted. The fields
    // below keep what the first merged line and its charge gave.
    Currency qty;
    Currency amount;
    QString packageCode;
    QString description;
    std::int16_t taxCode = 0;
    QString costCode;
    std::int16_t physicalQty = 0;
    bool bomItem = false;
    QString bomCode;
};

// A charge without a package code stops the whole document: nothing of it is imported.
void unlinkedCharge(ShiftPostingState& state, const PastelDocumentHeader& h, const QString& charge)
{
    // The charge code is recorded in every case, whereas DocumentError changes only when the
    // header carries an error text of its own.
    state.UnlinkedChargeCode = charge;
    WriteErrorLog({5, Variant(charge), u"Charge Code "_s, u"Charge not linked to Pastel Inventory"_s, QString(),
                   u"ImportCashSales"_s});
    ui::prompts().msgBox(u"Refer to the Error Log regarding this error - Error 5"_s, ui::vbCritical,
                         u"Cash Sales not imported!"_s);
    if (!h.ErrorDescription().isEmpty())
        state.DocumentError = h.ErrorDescription();
}

// One journal line in an object of its own; a refusal is the document's fault.
void refundChargeLine(ShiftPostingState& state, const clsTransaction& t, bool customerLine)
{
    // Account, sign and texts come from RefundChargeLineOf, so both lines of a pair carry the same
    // reference and description.
    const RefundChargeLine filed = RefundChargeLineOf(t, customerLine);
    const std::unique_ptr<ledgerlink::Journal> journal = ledgerlink::NewJournal();
    journal->SetDataPath(PastelPath());
    journal->pDate = DatePart(t.PaymentDate());
    // The batch id is asked for by entry type and user; without a current user the user number is
    // 0.
    journal->pBatchId = journal->GetNextBatchId(
        filed.entryType, static_cast<std::int16_t>(CurrentUser() ? CurrentUser()->PasCustUserId() : 0));
    journal->pGDC = customerLine ? u"D"_s : u"G"_s;
    journal->pAccountNumber = filed.account;
    journal->pDescription = filed.description;
    journal->pReference = filed.reference;
    journal->pAmount = filed.amount;
    journal->pTaxType = 0;
    journal->pJobCode.clear();
    journal->pContraAccount.clear();
    // An empty answer or "0" is success. DocumentError is written on any other answer only, so a
    // good line does not wipe an earlier fault.
    const QString result = journal->ImportDocument(filed.entryType, state.PackageUserId);
    if (!result.isEmpty() && result != u"0")
        state.DocumentError = result;
}

// Evolution keeps no entry types and takes no lone general-ledger line: the charge held for the
// customer goes back to the customer's account out of the refundable-charges account in one
// customer transaction, as a deposit held is applied.
void refundChargeEvolution(ShiftPostingState& state, const clsTransaction& t)
{
    // A zero charge posts nothing and is not a fault.
    if (t.Price2() == Currency())
        return;
    const std::unique_ptr<clsPastelParameter>& pastel = PastelParameters();
    const QString account = pastel ? pastel->RefundableChargesAcc().trimmed() : QString();
    // Without it the line would fall to the transaction code's own account.
    if (account.isEmpty()) {
        state.DocumentError = u"The refundable charges control account is not set up for Evolution."_s;
        return;
    }
    const QString customer = PackageCustomerCode(t.CustCode());
    clsJournalHelper j;
    j.PastelUserId = state.PackageUserId;
    j.TransactionDate = DatePart(t.PaymentDate());
    j.GDC = u"D"_s;
    j.AccountNo = customer;
    j.Description = u"Refund Charge on ("_s + QString::number(t.GroupNum()) + u") to ("_s + customer + u")"_s;
    j.Reference = QString::number(t.GroupNum());
    j.Amount = t.Price2();
    j.TaxType = 0;
    j.JobCode = JobCodeForShiftUser(state);
    j.ContraAccount.clear();
    j.JournalType = 2;
    // These two accounts decide where the charge moves: the refundable-charges account stands on
    // the debit side and the POSRecControlAcc account on the credit side.
    j.SDCustomDebitGLAcc = account;
    j.SDCustomCreditGLAcc = pastel ? pastel->POSRecControlAcc() : QString();
    j.SDDCSwitch = 2;
    j.SDGeneralTranType = pastel ? pastel->POSTranType() : QString();
    // The code and the type below must name the same cash-up type, here 5; change them together.
    j.SDKestraTranCode = clsEvoTransactionTypes().CodeForTransaction(5);
    j.setSDKestraTranType(5);
    // The transaction carries plus Price2 and its open item the negative: a charge of 150 goes in
    // as 150 with an open item of -150.
    j.MakeJournalEntryWithOpenItem(QString(), -t.Price2());
    if (!j.ErrorMessage().isEmpty() && j.ErrorMessage() != u"0")
        state.DocumentError = j.ErrorMessage();
}

} // namespace

// Works out one side of the journal without posting it. With Price2 at 150 the refundable-charges
// line is 150 and the customer's line -150, so the pair cancels out. Without package parameters
// the entry type is 0 and the refundable-charges account is empty.
RefundChargeLine RefundChargeLineOf(const clsTransaction& t, bool customerLine)
{
    const std::unique_ptr<clsPastelParameter>& pastel = PastelParameters();
    const QString customer = PackageCustomerCode(t.CustCode());
    RefundChargeLine line;
    line.entryType = pastel ? pastel->ETRefundableCharges() : std::int16_t{0};
    line.account = customerLine ? customer : (pastel ? pastel->RefundableChargesAcc() : QString());
    line.reference = QString::number(t.GroupNum());
    line.description = u"Refund Charge on ("_s + QString::number(t.GroupNum()) + u") to ("_s + customer + u")"_s;
    line.amount = customerLine ? -t.Price2() : t.Price2();
    return line;
}

// Works in two passes: the first reads the transaction lines and sums them into rows, the second
// builds the document from the rows. A charge without a package code is thus found before anything
// is manufactured or imported.
void PostRefundableInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    if (XeroInterface())
        return;
    clsTransaction& t = transaction;
    if (!loadLines(state, t))
        return;
    PastelDocumentHeader h;
    clsGroupReservation contract;
    contract.LoadFromId(t.GroupNum());
    const QString customer = PackageCustomerCode(t.Id());
    invoiceHeader(h, t, customer);
    h.setDocumentNumber(t.InvoiceNum());
    h.setOrderNumber(QString::number(contract.Number()));
    for (std::int16_t i = 0; i < 3; ++i)
        h.setMessage(i, QString());
    const ForeignCurrency fc = CustomerForeignCurrency(customer, t.PaymentDate(), t.InvoiceNum());
    h.setEvoAmtInForeignCurrency(fc.AmountsInForeignCurrency);

    // Status 2 takes the cost code from the transaction line; any other status, or no
    // point-of-sale parameters, takes it from the transaction's header.
    const bool lineCostCodes = POSParameter() && POSParameter()->CostCodeStatus() == 2;
    std::vector<ChargeRow> rows;
    // The working rate belongs to the posting state and is overwritten by each load, so whatever
    // the second pass needs of it is copied into the row.
    clsRate& charge = state.WorkRate();
    for (const TransactionLinePtr& l : *t.Lines()) {
        charge.LoadFromId(l->RateCode());
        if (charge.PastelCode().isEmpty()) {
            unlinkedCharge(state, h, charge.Code());
            return;
        }
        const Currency amount = converted(l->InclAmount(), fc.Rate);
        // Lines merge only when both charge and store match: quantities 2 and 3 with amounts 50
        // and 75 become one row of 5 and 125. Rows keep the order in which their first line
        // appeared.
        auto row = std::find_if(rows.begin(), rows.end(), [&](const ChargeRow& r) {
            return r.charge == charge.Code() && r.store == l->MultiStoreCode();
        });
        if (row != rows.end()) {
            row->qty += l->Qty();
            row->amount += amount;
            continue;
        }
        // A new row takes its tax code and cost code from this line, and lines merged later do not
        // change them. A charge that does not allow tax gets tax code 0, whatever the line says.
        rows.push_back({charge.Code(), l->MultiStoreCode(), l->Qty(), amount, charge.PastelCode(), charge.Description(),
                        charge.AllowTax() ? l->TaxCode() : std::int16_t{0},
                        lineCostCodes ? l->LineCostCode() : t.HeaderCostCode(), charge.PhysicalQty(), charge.BOMItem(),
                        charge.BOMCode()});
    }

    const bool evolution = EvolutionInterface();
    const bool bom = PastelParameters() && PastelParameters()->BOM();
    Currency total;
    for (const ChargeRow& r : rows) {
        if (r.packageCode.isEmpty())
            continue;
        PastelDocumentLine line;
        line.setCostPrice(Currency());
        // The document counts physical units: a charge with a PhysicalQty of 2 sold 3 times gives
        // a quantity of 6, and the unit price is worked out against that 6.
        line.setQty(Currency::fromInt(r.physicalQty) * r.qty);
        line.setInclPrice(UnitPrice(r.amount, line.Qty()));
        line.setPasTaxCode(PackageTaxCode(r.taxCode, evolution));
        line.setDiscountType(0);
        line.setDiscountPerc(0);
        line.setCode(r.packageCode);
        line.setDescription(r.description);
        line.setLineType(4);
        line.setMultiStore(StoreOrDefault(r.store));
        line.setCostCode(r.costCode);
        // Built from the price and quantity set on the document line rather than from the row's
        // amount, so that the total agrees with what the document carries.
        total += line.InclPrice() * line.Qty();
        // Needs the package's setting, the charge's own flag and a code, all three. It uses the
        // quantity in physical units and runs before the document is imported.
        if (bom && r.bomItem && !r.bomCode.isEmpty())
            clsManufacture().Manufacture(r.bomCode, r.store, line.Qty());
        h.AddLines(line);
    }
    if (!removeRemarks()) {
        h.AddRemark(QString());
        h.AddRemark(u"Shortages/Damages with Departure"_s);
        h.AddRemark(QString());
        h.AddRemark(u"Shift: "_s + t.ShiftNumber());
        h.AddRemark(u"TNo: "_s + QString::number(t.Id()));
        h.AddRemark(DateToText(t.CreationTimeStamp(), false));
        h.AddRemark(u"Contract Vol: "_s + QString::number(t.GroupNum()));
        h.AddRemark(u"Inv # "_s + t.DocumentNum());
        // The contract's order number becomes a remark unless CustInvOrderNumField is set; missing
        // package parameters count as not set.
        const bool orderNumberField = PastelParameters() && PastelParameters()->CustInvOrderNumField() != 0;
        if (!orderNumberField && !contract.OrderNum().isEmpty())
            h.AddRemark(u"Order NR : "_s + contract.OrderNum());
    }
    import(state, h, t, total);
}

// One pass is enough here, since no lines are merged. The order number is the booking's, and the
// transaction's invoice number reaches the package through import rather than through the header's
// document number.
void PostDepositForfeitInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    if (XeroInterface())
        return;
    clsTransaction& t = transaction;
    const QString customer = PackageCustomerCode(t.CustCode());
    if (!loadLines(state, t))
        return;
    PastelDocumentHeader h;
    invoiceHeader(h, t, customer);
    h.setOrderNumber(QString::number(t.BookingNum()));
    h.setMessage(0, u"This invoice is a proof"_s);
    h.setMessage(1, u"of a deposit forfeiture"_s);
    h.setMessage(2, u"generated by Quellbay"_s);
    h.setTelephone(QString());
    h.setFax(QString());
    h.setContact(QString());
    const ForeignCurrency fc = CustomerForeignCurrency(PackageCustomerCode(t.Id()), t.PaymentDate(), t.InvoiceNum());
    h.setEvoAmtInForeignCurrency(fc.AmountsInForeignCurrency);

    const bool evolution = EvolutionInterface();
    // Looked up once, because it depends on the shift's user and not on the line.
    const QString store = StoreOrDefault(cashsales::ShiftUserStoreCode(state));
    Currency total;
    clsRate& charge = state.WorkRate();
    for (const TransactionLinePtr& l : *t.Lines()) {
        charge.LoadFromId(l->RateCode());
        PastelDocumentLine line;
        line.setCostPrice(Currency());
        line.setQty(Currency::fromInt(1));
        line.setInclPrice(converted(l->InclAmount(), fc.Rate));
        line.setPasTaxCode(PackageTaxCode(l->TaxCode(), evolution));
        line.setDiscountType(0);
        line.setDiscountPerc(0);
        line.setCode(charge.PastelCode());
        line.setDescription(charge.Description());
        line.setLineType(4);
        line.setMultiStore(store);
        // The quantity is 1 on each line, so the prices alone add up to the document total.
        total += line.InclPrice();
        h.AddLines(line);
    }
    if (!removeRemarks()) {
        h.AddRemark(QString());
        h.AddRemark(u"Deposit Forfeit"_s);
        h.AddRemark(QString());
        h.AddRemark(u"Shift: "_s + t.ShiftNumber());
        h.AddRemark(u"TNo: "_s + QString::number(t.Id()));
        h.AddRemark(DateToText(t.CreationTimeStamp(), false));
        h.AddRemark(u"Booking: "_s + QString::number(t.BookingNum()));
        h.AddRemark(u"Inv # "_s + t.DocumentNum());
    }
    import(state, h, t, total);
}

// With Price1 and Price2 both at 200 only the refundable-charges line is filed; with Price1 at 200
// and Price2 at 150 the customer's line of -150 follows it.
void PostRefundChargeJournal(ShiftPostingState& state, clsTransaction& transaction)
{
    if (XeroInterface())
        return;
    // One Evolution transaction covers both accounts, so the count of lines already filed is not
    // consulted.
    if (EvolutionInterface()) {
        refundChargeEvolution(state, transaction);
        return;
    }
    if (state.RefundChargeLinesFiled == 0)
        refundChargeLine(state, transaction, false);
    if (transaction.Price2() != transaction.Price1())
        refundChargeLine(state, transaction, true);
}

void PostRefundChargeJournalPair(ShiftPostingState& state, clsTransaction& transaction)
{
    if (XeroInterface())
        return;
    if (EvolutionInterface()) {
        refundChargeEvolution(state, transaction);
        return;
    }
    // A count above 0 means the refundable-charges line went in earlier; the customer's line alone
    // then completes the pair.
    if (state.RefundChargeLinesFiled == 0)
        refundChargeLine(state, transaction, false);
    refundChargeLine(state, transaction, true);
}

} // namespace qb::refunds
