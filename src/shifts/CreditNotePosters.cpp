/*
 * Turns the transaction named by the posting state into a credit note and imports it into the
 * accounting package. The three posters take the same path: load the transaction with its lines,
 * fill a header, add the lines, add the remarks, then post with the total the lines came to. They
 * differ in dates, order number, store and cost code rules, and in the number they ask for. A
 * transaction that is not found ends the poster early with the last document number cleared. The
 * state's WorkRate is overwritten for each line, so its earlier content is lost.
 */
#include "shifts/CreditNotePosters.h"

#include "accounting/PastelDocumentHeader.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/AccountingWorkstation.h"
#include "core/RecordFields.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "shifts/CashSaleInvoices.h"
#include "shifts/PosterSupport.h"
#include "shifts/ShiftPostingState.h"
#include "shifts/ShiftSupport.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/dlTransactions.h"

using namespace Qt::StringLiterals;

namespace qb::creditnotes {

using namespace postersupport;

namespace {

enum class Kind { General, Reservation, Contract };

// Without loaded parameters the answer is false, so the remarks are written.
bool removeRemarks() { return Parameters() && Parameters()->RemoveRemarks(); }

QString supervisorShiftOf(const QString& shiftNumber)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT SupervisorShiftNumber FROM TransactionShift WHERE ShiftNumber = ?"_s,
                             {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The end test comes first, as there is no value to read when the shift has no row. The caller
    // then gets an empty text.
    const QString number = rs->eof() ? QString() : fields::readText(rs->field(0).value());
    rs->close();
    return number;
}

// The common lines: one per transaction line, with the charge loaded into the state's WorkRate.
// Returns the document total.
Currency addLines(ShiftPostingState& state, PastelDocumentHeader& h, const clsTransaction& t, Kind kind,
                  double rate)
{
    const bool xero = XeroInterface();
    const bool evolution = EvolutionInterface();
    // Needed for contracts only: at this setting each line keeps its own cost code, otherwise, or
    // without POS parameters, it takes the transaction's header cost code.
    const bool lineCostCodes = POSParameter() && POSParameter()->CostCodeStatus() == 2;
    Currency total;
    // A reference to the state's shared rate, not a copy. It has to be loaded for the line before
    // its code, description or physical quantity is read below.
    clsRate& charge = state.WorkRate();
    for (const TransactionLinePtr& l : *t.Lines()) {
        charge.LoadFromId(l->RateCode());
        PastelDocumentLine line;
        line.setCode(charge.PastelCode());
        line.setDescription(charge.Description());
        // The sign is dropped and the quantity scaled by the charge: a line of -2 with a physical
        // quantity of 12 becomes 24.
        line.setQty(Absolute(l->Qty()) * Currency::fromInt(charge.PhysicalQty()));
        const Currency amount = Absolute(l->InclAmount());
        // Evolution with a rate gets a converted price: an amount of 240 at rate 0.05 over 24
        // units gives 240 * 0.05 / 24 = 0.5. A rate of 0 means no conversion, and a zero quantity
        // is kept away from this division.
        line.setInclPrice(evolution && rate != 0 && line.Qty() != Currency()
                              ? Currency::fromDouble(amount.toDouble() * rate / line.Qty().toDouble())
                              : UnitPrice(amount, line.Qty()));
        line.setLineType(4);
        line.setPasTaxCode(PackageTaxCode(l->TaxCode(), evolution || xero));
        // The store rule depends on the kind: a contract sets no store or cost code with Xero, a
        // reservation uses the line's store in every package, and a general note tries the shift
        // user's store when the line has none.
        switch (kind) {
        case Kind::Contract:
            if (!xero) {
                line.setCostCode(lineCostCodes ? l->LineCostCode() : t.HeaderCostCode());
                line.setMultiStore(StoreOrDefault(l->MultiStoreCode()));
            }
            break;
        case Kind::Reservation:
            line.setMultiStore(StoreOrDefault(l->MultiStoreCode()));
            break;
        case Kind::General:
            // Every package, Xero too, gets a store on each line.
            line.setMultiStore(
                StoreOrDefault(l->MultiStoreCode().isEmpty() ? cashsales::StoreOfShiftUser(state, charge) : l->MultiStoreCode()));
            break;
        }
        // Built from the price and quantity put on the document, not from the transaction's
        // amounts, so it follows the document's own lines through any rounding or currency
        // conversion.
        total += line.InclPrice() * line.Qty();
        h.AddLines(line);
    }
    return total;
}

// Sets what the three credit notes share. Dates, print status and order number are left to each
// poster, which calls this before setting its own fields.
void commonHeader(PastelDocumentHeader& h, const QString& customer)
{
    h.setDataPath(PastelPath());
    h.setCustCode(customer);
    // Goes with addLines, which fills the inclusive price of each line.
    h.setInclExcl(u"Y"_s);
    h.setDiscount(u"0"_s);
    for (std::int16_t i = 0; i < 3; ++i)
        h.setMessage(i, QString());
    h.setTermsCode(0);
    h.setContact(QString());
    h.setExchangeRate(Currency::fromInt(1));
}

// Returns null when the transaction is not found, and each poster tests for that before using it.
// The lines are read in id order, which becomes their order on the document.
TransactionPtr loadTransaction(const ShiftPostingState& state)
{
    dlTransactions data;
    TransactionPtr t = data.FindTransaction(state.CurrentTransactionId);
    if (t)
        data.FindTransactionLines(*t, u"Id"_s);
    return t;
}

// A credit note taken leaves DocumentError as it found it.
void post(ShiftPostingState& state, PastelDocumentHeader& h, Currency total, const QString& number)
{
    // The import runs first, as its result is an argument here. The number is the one the caller
    // asks for; an empty one leaves the numbering to the package.
    HandBack(state, h, h.ImportDocument(CreditNoteType(), state.PackageUserId, number), u"Credit Note"_s, total);
}

} // namespace

// Gives 104 in the customer interface mode, and 4 otherwise or when no parameters are loaded.
std::int16_t CreditNoteType() { return Parameters() && Parameters()->CustInterfaceMode() ? 104 : 4; }

// Uses the booking number when the order field setting is 0 or there are no Pastel parameters,
// without loading the booking. Otherwise it returns the booking's own order number, which may be
// empty.
QString ReservationCreditNoteOrder(std::int32_t bookingNumber)
{
    if (!PastelParameters() || PastelParameters()->CustInvOrderNumField() == 0)
        return QString::number(bookingNumber);
    clsReservation booking;
    booking.LoadFromId(bookingNumber);
    return booking.OrderNum();
}

// A customer that is not corporate gets the bare contract number. For the others the number is
// padded to six digits behind the adjective: "INV" and 1234 give "INV001234". Six is a minimum
// width, so 1234567 is not cut.
QString ContractCreditNoteOrder(const QString& custCode, std::int32_t contractNumber)
{
    if (ShiftSupport::IsNotCorporateCustomer(custCode))
        return QString::number(contractNumber);
    const QString adjective = Parameters() ? Parameters()->InvoiceAdjective() : QString();
    return adjective + u"%1"_s.arg(contractNumber, 6, 10, QChar(u'0'));
}

void PostContractCreditNote(ShiftPostingState& state, const QString& custCode, const QString& shiftNumber)
{
    const QString customer = PackageCustomerCode(custCode);
    const TransactionPtr t = loadTransaction(state);
    if (!t) {
        // Clears the number so that the one from the document posted before does not stay behind
        // as if it were this one's.
        state.setLastDocumentNumber(QString());
        return;
    }
    clsGroupReservation contract;
    contract.LoadFromId(t->GroupNum());
    const bool xero = XeroInterface();

    PastelDocumentHeader h;
    commonHeader(h, customer);
    h.setInvoiceDate(DatePart(t->PaymentDate()));
    h.setClosingDate(DatePart(t->PaymentDate()));
    h.setPrintStatus(u"Y"_s);
    // Takes the company's customer code, not the package's, because the corporate test is made on
    // it.
    h.setOrderNumber(ContractCreditNoteOrder(custCode, contract.Number()));
    // Xero gets a reference to the contract in place of the job and agent codes.
    if (!xero) {
        h.setJobCode(JobCodeForShiftUser(state));
        h.setAgentCode(t->AgentCode());
    } else {
        h.setXeroKestraSourceOperationType(17);
        h.setXeroKestraSourceOperationID(contract.Number());
    }
    // Has to be known before the lines are added, since its rate goes into their prices. The
    // header flag is taken from the same answer.
    const ForeignCurrency fc = CustomerForeignCurrency(customer, DatePart(t->PaymentDate()), t->InvoiceNum());
    h.setEvoAmtInForeignCurrency(fc.AmountsInForeignCurrency);
    h.setDocumentNumber(t->DocumentNum());

    const Currency total = addLines(state, h, *t, Kind::Contract, fc.Rate);
    if (!removeRemarks()) {
        h.AddRemark(QString());
        h.AddRemark(u"KESTRA NOTE:"_s);
        h.AddRemark(QString());
        h.AddRemark(u"Shift: "_s + shiftNumber);
        h.AddRemark(u"TNo: "_s + QString::number(state.CurrentTransactionId));
        // The day the credit note was written, as the contract's invoice gives its own.
        h.AddRemark(DateToText(t->CreationTimeStamp(), false));
        h.AddRemark(u"Co Volume: "_s + QString::number(t->GroupNum()));
        h.AddRemark(u"CN # "_s + t->DocumentNum());
        if (!contract.OrderNum().isEmpty())
            h.AddRemark(u"Order NR : "_s + contract.OrderNum());
        // Keeps the first 30 characters of the site. The remark is written just for a contract
        // with one of the monthly settings.
        const QString site = contract.SiteDescription().left(30);
        if (!site.isEmpty() && contract.MonthlyBilled())
            h.AddRemark(u"Site : "_s + site);
        if (!site.isEmpty() && contract.MonthlyContainer())
            h.AddRemark(u"Site : "_s + site);
    }
    post(state, h, total, t->InvoiceNum());
}

void PostReservationCreditNote(ShiftPostingState& state, const QString& custCode, const QString& shiftNumber)
{
    const QString customer = PackageCustomerCode(custCode);
    const TransactionPtr t = loadTransaction(state);
    if (!t) {
        state.setLastDocumentNumber(QString());
        return;
    }
    PastelDocumentHeader h;
    commonHeader(h, customer);
    // Dated by the state's posting date, where the other two credit notes use the transaction's
    // payment date. No closing date is set here.
    h.setInvoiceDate(DatePart(state.PostingDate));
    h.setPrintStatus(u"N"_s);
    h.setOrderNumber(ReservationCreditNoteOrder(t->BookingNum()));
    h.setJobCode(JobCodeForShiftUser(state));
    h.setAgentCode(t->AgentCode());

    // Rate 0 keeps addLines out of the currency conversion, whatever the package.
    const Currency total = addLines(state, h, *t, Kind::Reservation, 0);
    if (!removeRemarks()) {
        h.AddRemark(QString());
        h.AddRemark(u"KESTRA NOTE:"_s);
        h.AddRemark(QString());
        h.AddRemark(u"Shift: "_s + shiftNumber);
        h.AddRemark(u"TNo: "_s + QString::number(state.CurrentTransactionId));
        h.AddRemark(DateToText(state.PostingDate, false));
        h.AddRemark(u"Booking: "_s + QString::number(t->BookingNum()));
        h.AddRemark(u"CN # "_s + t->DocumentNum());
    }
    // The package gives the credit note its own next number.
    post(state, h, total, QString());
}

void PostCreditNote(ShiftPostingState& state, const QString& custCode, const QString& shiftNumber)
{
    const QString customer = PackageCustomerCode(custCode);
    const TransactionPtr t = loadTransaction(state);
    if (!t) {
        state.setLastDocumentNumber(QString());
        return;
    }
    PastelDocumentHeader h;
    commonHeader(h, customer);
    h.setInvoiceDate(DatePart(t->PaymentDate()));
    h.setClosingDate(DatePart(t->PaymentDate()));
    h.setPrintStatus(u"N"_s);
    // The general credit note is filed under its shift, with no booking or contract to refer to.
    h.setOrderNumber(shiftNumber);
    h.setJobCode(JobCodeForShiftUser(state));
    h.setAgentCode(QString());
    // Xero is given the transaction id and the company's own customer code, while the header's
    // customer is the package's code.
    if (XeroInterface()) {
        h.setXeroKestraSourceOperationType(18);
        h.setXeroKestraSourceOperationID(state.CurrentTransactionId);
        h.setXeroKestraSourceContactCode(custCode);
    }
    const ForeignCurrency fc = CustomerForeignCurrency(customer, t->PaymentDate(), t->InvoiceNum());
    h.setEvoAmtInForeignCurrency(fc.AmountsInForeignCurrency);

    const Currency total = addLines(state, h, *t, Kind::General, fc.Rate);
    // The general credit note explains itself whatever the remark switch says.
    h.AddRemark(QString());
    h.AddRemark(u"KESTRA NOTE:"_s);
    h.AddRemark(QString());
    h.AddRemark(u"Supervisor Shift:"_s);
    // Read from the database at this point. A shift without a row leaves an empty remark below its
    // label.
    h.AddRemark(supervisorShiftOf(shiftNumber));
    h.AddRemark(u"Shift Number:"_s);
    h.AddRemark(shiftNumber);
    h.AddRemark(u"Shift End Date: "_s);
    // The date printed under this label is the state's posting date.
    h.AddRemark(DateToText(state.PostingDate, false));
    post(state, h, total, t->InvoiceNum());
}

} // namespace qb::creditnotes
