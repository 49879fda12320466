/*
 * Works out what a contract paid in refundable charges, sets its charge lines against that and
 * records the outcome. The constructor sums the collected amount and loads the lines; Update then
 * saves the lines, invoices them, refunds the rest and marks the contract, all in one database
 * transaction. The contract object and the number accessors change only after the commit.
 * PrintRefundSlip and PrintChargesInvoiceSlip take their document numbers from the contract, where
 * Update puts them, so they belong after it. All three slips fill the report that DataReport1()
 * returns.
 */
#include "contracts/creditnote/GroupRefundableCharges.h"

#include "contracts/RefundableCharges.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsInvUpdate.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerCurrency.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/InvoiceUpdateLock.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "transactions/DataReport1.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Two decimals, rounded away from zero, so a negative amount rounds to the same magnitude as its
// positive twin.
Currency cents(Currency value) { return value.roundedAwayFromZero(2); }
QString amount(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

// Raises when nobody is logged on, so callers can use the result without a null check.
clsUser& user()
{
    if (!CurrentUser())
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *CurrentUser();
}

void set(report::DataReport& r, const char16_t* name, const QString& text)
{
    r.object(QString::fromUtf16(name)).setCaption(text);
}

void hide(report::DataReport& r, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* name : names)
        r.object(QString::fromUtf16(name)).visible = false;
}

// Names the field each detail control reads. A slip that hides the Detail section still binds all
// four controls; the stored refund uses CustCode, a column its own query selects.
void bindDetail(report::DataReport& r, const QString& qty, const QString& desc, const QString& tax, const QString& price)
{
    r.object(u"txtQty"_s).dataField = qty;
    r.object(u"txtItemDesc"_s).dataField = desc;
    r.object(u"txtTAX"_s).dataField = tax;
    r.object(u"txtPrice"_s).dataField = price;
}

bool selfStorage() { return BusinessType() == business::SelfStorage; }

QString customerLine(const clsGroupReservation& g) { return g.ClientCode() + u" - "_s + g.ClientDescription(); }

} // namespace

// Keeps a reference, so the contract must outlive this object. The charge lines are those stored
// under the contract's number, and callers reach the same collection through Charges().
GroupRefundableCharges::GroupRefundableCharges(clsGroupReservation& contract)
    : m_contract(contract), m_charges(std::make_shared<collGroupRefundCharges>())
{
    // A cost counts only when it has a rate and that rate is marked as a refundable charge; a cost
    // without a rate is passed over.
    for (const AddCostPtr& cost : m_contract.AddCosts())
        if (cost->Rate() && cost->Rate()->RefundableChargeItem())
            m_collected += cost->Amount();
    m_charges->LoadFromGroupID(m_contract.Number());
}

// Asked of the lines on each call, so RemainingAmount follows them: 500.00 collected with charges
// of 120.00 leaves 380.00.
Currency GroupRefundableCharges::ChargesTotal() const { return m_charges->TotalInc(); }

DateTime GroupRefundableCharges::GetChargesInvoiceDate() const
{
    return RefundableChargesInvoiceDate(m_contract.dateStart(), m_contract.dateEnd());
}

std::shared_ptr<collTransactionLines> GroupRefundableCharges::BuildChargesInvoiceLines() const
{
    return RefundableChargeInvoiceLines(*m_charges);
}

// The order inside the transaction matters: lines first, then the invoice built from them, then
// the refund, and last the Groups row that records both numbers. Each step that fails throws,
// which takes everything before it down too.
void GroupRefundableCharges::Update(bool cash)
{
    clsGroupReservation& g = m_contract;
    const std::int32_t number = g.Number();
    const Currency remaining = RemainingAmount();
    // Taken before Save touches the lines, so the catch block can put them back as the caller had
    // them.
    const AddCostCollection::SavePoint linesBefore = m_charges->savePoint();
    // Checked ahead of the try block, because the catch block calls Refresh on it without asking
    // again.
    const std::shared_ptr<clsParameters>& p = Parameters();
    if (!p)
        throw Error(err::ObjectRequired, u"Object required"_s);
    QString invoice, refund, next;
    try {
        db::TransactionGuard guard(CompanyConnection());
        m_charges->Save(number);
        if (m_charges->Count() > 0) {
            // Re-read first, so the number comes from the current series. The series text is kept
            // as read, because the update below uses it to prove that nobody else has moved the
            // series on.
            p->Refresh();
            const QString series = p->NextCustInvNum();
            invoice = NextCustomerInvoiceNumber(*p);
            // The value the series gets for the following invoice. If the update changes any count
            // of rows but 1, the number may already be taken, and the throw abandons the whole
            // settlement.
            next = NextAlphaNumericCode(invoice);
            // One statement, while the series still holds what was read.
            if (ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = "_s + SqlString(next) +
                                  u" WHERE Trim(NextCustInvNum) = "_s + SqlString(series.trimmed())) != 1)
                throw Error(err::AdoFail,
                            u"Row cannot be located for updating. Some values may have been changed since it was last read."_s,
                            u"GroupRefundableCharges"_s);
            UnlockInvoiceUpdate(user().Id());
            const DateTime invoiceDate = GetChargesInvoiceDate();
            clsTransaction document;
            document.setTransactionType(16);
            // Payment type 0 stands for a cash payout, 1 for a settlement without one.
            document.setPaymentType(cash ? 0 : 1);
            document.setStatus(false);
            document.setDocumentNum(invoice);
            document.setInvoiceNum(invoice);
            document.setPaymentDate(invoiceDate);
            document.setCustCode(g.ClientCode());
            document.setGroupNum(number);
            document.setBookingNum(0);
            document.setAgentCode(QString());
            document.setShiftNumber(user().ShiftNumber());
            document.setBranchID(user().BranchID());
            document.setMultiStoreCode(user().MultiStoreCode());
            // The lines go in before the totals, since the amounts stored below are asked of the
            // document itself.
            document.setLines(BuildChargesInvoiceLines());
            document.setPrice1(cents(document.GetInclTotal()));
            document.setTaxAmount(cents(document.GetTaxTotalAmount()));
            document.setServiceChargeRemoved(!g.ApplyServiceCharge());
            // A contract without service charge is stored with the removed flag set and a zero
            // amount, so the two fields agree.
            document.setServiceChargeAmount(g.ApplyServiceCharge() ? cents(document.GetServiceChargeTotal()) : Currency());
            // Price2 holds the whole amount collected, not what is left of it: 500.00 even when
            // the charges come to 120.00.
            document.setPrice2(cents(m_collected));
            document.setChangeAmount(Currency());
            SavePOSTransaction(document);
            // Tax is the difference of the contract's two invoice totals: 115.00 inclusive and
            // 100.00 exclusive give 15.00.
            const Currency incl = g.GetInvoiceInclTotal();
            const Currency tax = incl - g.GetInvoiceExclTotal();
            // The last two arguments are passed as finished SQL text, a quoted 0 and the contract
            // number.
            InsertRefundableInvoiceHistory(invoice, invoiceDate, g.ClientCode(), incl, tax, u"'0'"_s,
                                           SqlNumber(number));
            user().LogAction(number, 7, QString());
        }
        // Nothing left to pay out settles the contract without a refund.
        if (cash && remaining != Currency())
            refund = SaveRefundableChargeRefund(remaining, g.ClientCode(), 0, number);
        // With no charge lines there is no invoice, and this text goes to the Groups row in place
        // of a number.
        const QString invNum = invoice.isEmpty() ? u"Not invoiced"_s : invoice;
        // Only a cash refund replaces the number; otherwise the present one is written back
        // unchanged. PrintRefundSlip later finds the refund by it.
        const QString municipal = cash && !refund.isEmpty() ? refund : g.MunicipalInvNum();
        // NULL is tested apart because comparing it with False matches nothing in SQL. When two
        // tills settle the same contract, the second changes 0 rows and throws, which undoes its
        // invoice and refund as well.
        if (ExecuteCompanySql(u"UPDATE Groups SET RefundableChargesUpdated = True, RefundableChargesInvNum = "_s +
                              SqlString(invNum) + u", MunicipalInvNum = "_s + SqlString(municipal) +
                              u" WHERE [Number] = "_s + SqlNumber(number) +
                              u" AND (RefundableChargesUpdated = False OR RefundableChargesUpdated IS NULL)"_s) != 1)
            throw Error(err::AdoFail, u"The refundable charges of this contract have already been settled."_s,
                        u"GroupRefundableCharges"_s);
        // The marks follow the commit, so a commit that throws does not leave the contract object
        // looking settled.
        guard.commit();
        g.setRefundableChargesUpdated(true);
        g.setRefundableChargesInvNum(invNum);
        g.setMunicipalInvNum(municipal);
    } catch (...) {
        // The guard has gone out of scope by now, so the parameters are re-read after the
        // transaction has ended, not from inside it.
        m_charges->restore(linesBefore);
        p->Refresh();
        throw;
    }
    // Empty when no invoice was written; the series held in memory then stays as it is.
    if (!next.isEmpty())
        p->setNextCustInvNum(next);
    // Set last, so after a failure both accessors still return what they did before the call. An
    // empty number means that document was not made.
    m_invoiceNumber = invoice;
    m_refundNumber = refund;
}

// Prints the remaining amount as worked out now, not a stored one, so the charge lines must not
// change between Update and this call.
void GroupRefundableCharges::PrintCashRefundSlip(const QString& refundNumber, const QString& printer)
{
    report::DataReport& r = DataReport1();
    FillRefundableSlipHeader(r, u"Fax :"_s, u"VAT :"_s, false);
    bindDetail(r, u"EmptyField"_s, u"EmptyField"_s, u"EmptyField"_s, u"EmptyField"_s);
    r.Sections(u"Detail"_s).visible = false;
    set(r, u"lblTableTrnDesc", u"Customer"_s);
    set(r, u"lblCustomer", customerLine(m_contract));
    set(r, u"lblItemH", u"Contract Vol #"_s);
    set(r, u"lblItem", QString::number(m_contract.Number()));
    set(r, u"lblPaymentType", u"Cash"_s);
    set(r, u"lblCustTaxNum", GetCustomerExemptRef(m_contract.ClientCode()));
    set(r, u"lblPaymentDueH", u"Refund Charge :"_s);
    set(r, u"lblPaymentDue", amount(RemainingAmount()));
    hide(r, {u"lblTaxTotalH", u"lblTaxTotal", u"lblPaymentReceivedH", u"lineTotal", u"lblChangeH", u"lblDiscountH",
             u"lblDiscount"});
    FillRefundableSlipToday(r);
    set(r, u"lblDocumentNumCaption", u"Refundable Deposit :"_s);
    set(r, u"lblDocumentNum", refundNumber);
    set(r, u"lblLine", QString(59, u'-'));
    set(r, u"lblSignature", u"Signature"_s);
    // The slip consists of captions alone, so the report gets an empty source instead of rows.
    SetEmptyDatasource(r);
    PrintReportOnPrinter(r, printer);
}

void GroupRefundableCharges::PrintRefundSlip(const QString& printer)
{
    // This contract's own cash refund, found by its number exactly.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT CreationTimeStamp, CustCode, TransactionType, Price1, DocumentNum, ShiftNumber, PaymentType FROM "
        u"TransactionHeader WHERE DocumentNum = ? AND TransactionType = 11 AND GroupNum = ?"_s,
        {Variant(m_contract.MunicipalInvNum()), Variant(m_contract.Number())}, db::CursorType::Static,
        db::LockType::ReadOnly);
    // Leaves before the report is touched, so a contract without a stored refund prints nothing.
    if (rs->eof()) {
        rs->close();
        return;
    }
    report::DataReport& r = DataReport1();
    const bool storage = selfStorage();
    FillRefundableSlipHeader(r, u"Fax : "_s, storage ? u"Vat :"_s : u"VAT :"_s, storage);
    if (storage)
        set(r, u"lblTitle", u"REFUND"_s);
    bindDetail(r, u"CustCode"_s, u"CustCode"_s, u"CustCode"_s, u"CustCode"_s);
    r.Sections(u"Detail"_s).visible = false;
    hide(r, {u"LineDetails"});
    set(r, u"lblTableTrnDesc", u"Refundable Charge"_s);
    set(r, u"lblCustomer", customerLine(m_contract));
    set(r, u"lblItemH", u"Group Vol #"_s);
    set(r, u"lblItem", QString::number(m_contract.Number()));
    set(r, u"lblPaymentType", u"Cash"_s);
    set(r, u"lblCustTaxNum", GetCustomerExemptRef(m_contract.ClientCode()));
    hide(r, {u"lblTaxTotalH", u"lblTaxTotal", u"lblPaymentReceivedH", u"lblPaymentReceived", u"lineTotal",
             u"lblChangeH", u"lblChange", u"lblDiscountH", u"lblDiscount", u"lblPaymentDateH", u"lblPaymentDate",
             u"lblNote"});
    FillStoredRefundSlip(r, *rs);
    set(r, u"lblLine", QString(59, u'-'));
    set(r, u"lblSignature", u"Signature"_s);
    // The recordset is the report's source too, so it may be closed only after printing.
    r.setDataSource(rs);
    PrintReportOnPrinter(r, printer);
    rs->close();
}

// The rows and totals come from the charge lines in memory, while the document number is the one
// on the contract.
void GroupRefundableCharges::PrintChargesInvoiceSlip(const QString& printer)
{
    const db::RecordsetPtr rows = RefundableDamagesRows(*m_charges);
    report::DataReport& r = DataReport1();
    const bool storage = selfStorage();
    FillRefundableSlipHeader(r, u"Fax :"_s, storage ? u"Vat :"_s : u"VAT :"_s, storage);
    if (storage)
        set(r, u"lblTitle", u"INVOICE Damages / Shortages"_s);
    bindDetail(r, u"Qty"_s, u"ItemDesc"_s, u"TAX"_s, u"Price"_s);
    set(r, u"lblTableTrnDesc", u"Damages / Shortages"_s);
    set(r, u"lblCustomer", customerLine(m_contract));
    set(r, u"lblItemH", u"Group Vol #"_s);
    set(r, u"lblItem", QString::number(m_contract.Number()));
    set(r, u"lblCustTaxNum", GetCustomerExemptRef(m_contract.ClientCode()));
    FillRefundableDamagesTotals(r, *m_charges);
    hide(r, {u"lineTotal", u"lblChangeH", u"lblDiscountH", u"lblDiscount", u"lblPaymentDateH", u"lblPaymentDate",
             u"lblNote"});
    FillRefundableSlipToday(r);
    set(r, u"lblDocumentNumCaption", u"Document # :"_s);
    set(r, u"lblDocumentNum", m_contract.RefundableChargesInvNum());
    r.setDataSource(rows);
    PrintReportOnPrinter(r, printer);
    // Kept open until here because the report reads its detail rows from it while printing.
    rows->close();
}

} // namespace qb
