/*
 * Holds the choices made while a credit note is paid out and writes the result to the
 * TransactionHeader rows. ChooseCreditNote comes first and sets the amount on offer; DeclineLink
 * or ChooseLinkInvoice then adjusts it for a note without an invoice. Up to that point a new link
 * exists only in the members, marked by LinkPending, and it reaches the database through
 * WritePendingLink or SaveCreditNotePayout. The save checks the amount against freshly read rows,
 * because the members may be out of date by then. The slip functions work from texts alone and can
 * run after the save.
 */
#include "pos/CreditNotePayout.h"

#include "core/CompanyConnection.h"
#include "core/SignedInObjects.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "core/modGeneral/Printing.h"
#include "platform/report/DataReport.h"
#include "pos/PosCreditNote.h"
#include "pos/TillSlips.h"
#include "transactions/DataReport1.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// assignments goes into the statement as it stands, so callers must format each number with
// SqlNumber.
void updateRow(std::int32_t id, const QString& assignments)
{
    ExecuteCompanySql(u"UPDATE TransactionHeader SET "_s + assignments + u" WHERE ID = "_s + SqlNumber(id));
}

void LinkCreditNoteToInvoice(std::int32_t creditNoteId, Currency amount, std::int32_t invoiceId)
{
    // Restarts the note's own count: nothing received and the full amount outstanding.
    // RecordCreditNotePayout then moves amounts between the two, so paying 30 of a linked 80
    // leaves 30 received and 50 outstanding.
    updateRow(creditNoteId, u"ReceivedTotal = 0, Outstanding = "_s + SqlNumber(amount) + u", LinkTrans = "_s +
                                SqlNumber(invoiceId));
}

// Null columns stay null.
void ReturnInvoiceReceipt(std::int32_t invoiceId, Currency payout)
{
    // Both columns move by the same amount in opposite directions, so their sum is unchanged. The
    // database computes from its current values, not from figures read earlier.
    updateRow(invoiceId, u"ReceivedTotal = ReceivedTotal - "_s + SqlNumber(payout) + u", Outstanding = Outstanding + "_s +
                             SqlNumber(payout));
}

void RecordCreditNotePayout(std::int32_t creditNoteId, Currency payout, bool linked)
{
    // A linked note can be paid out in parts. An unlinked one is closed by its first payout,
    // whatever the amount: LinkTrans becomes -1, for which leftNow returns 0.
    if (linked)
        updateRow(creditNoteId, u"ReceivedTotal = ReceivedTotal + "_s + SqlNumber(payout) +
                                    u", Outstanding = Outstanding - "_s + SqlNumber(payout));
    else
        updateRow(creditNoteId, u"LinkTrans = -1, ReceivedTotal = "_s + SqlNumber(payout) + u", Outstanding = 0"_s);
}

struct HeaderFigures {
    // Tells a missing row from a row whose amounts are all 0.
    bool found = false;
    Currency Price1, ReceivedTotal, Outstanding, CreditNoteAmount;
    std::int32_t LinkTrans = 0;
};

HeaderFigures readHeader(std::int32_t id)
{
    HeaderFigures f;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Price1, ReceivedTotal, Outstanding, CreditNoteAmount, LinkTrans FROM TransactionHeader WHERE ID = "_s +
            SqlNumber(id),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        const auto money = [&rs](const QString& name) { return NzTyped(rs->value(name), u"CURRENCY"_s).toCurrency(); };
        f.found = true;
        f.Price1 = money(u"Price1"_s);
        f.ReceivedTotal = money(u"ReceivedTotal"_s);
        f.Outstanding = money(u"Outstanding"_s);
        f.CreditNoteAmount = money(u"CreditNoteAmount"_s);
        f.LinkTrans = NzTyped(rs->value(u"LinkTrans"_s), u"LONG"_s).toInt32();
    }
    rs->close();
    return f;
}

} // namespace

QStringList LinkLimitMessages(Currency creditNoteTotal, Currency invoiceTotal, const InvoiceFigures& invoice)
{
    QStringList messages;
    // The two limits are tested separately and both messages can appear. For an invoice of 100
    // with 90 outstanding and 30 already credited, a note of 80 fails both: 110 is above 100, and
    // 90 - 30 - 80 is -20. Reaching a limit exactly is allowed.
    if (creditNoteTotal + invoice.CreditNoteAmount > invoiceTotal)
        messages << u"Total value of Credit Notes more than Invoice value"_s;
    if (invoice.Outstanding - invoice.CreditNoteAmount - creditNoteTotal < Currency())
        messages << u"Outstanding amount less than total credit notes"_s;
    return messages;
}

void CreditNotePayout::ClearLinkState()
{
    LinkInvoiceId = 0;
    LinkPending = false;
    InvoiceTotal = Currency();
    Invoice = {};
}

void CreditNotePayout::ResetPayoutSelection()
{
    CreditNoteNumber.clear();
    ClientCode.clear();
    ClientDescription.clear();
    AvailableAmount = Currency();
    CreditNoteTotal = Currency();
    CreditNoteId = 0;
    PayoutNumber.clear();
    ClearLinkState();
}

void CreditNotePayout::ChooseCustomer(const QString& code, const QString& description)
{
    ClientCode = code;
    ClientDescription = description;
}

void CreditNotePayout::LoadInvoiceFigures(std::int32_t invoiceId)
{
    const HeaderFigures f = readHeader(invoiceId);
    if (!f.found)
        return;
    Invoice.ReceivedTotal = f.ReceivedTotal;
    Invoice.Outstanding = f.Outstanding;
    Invoice.CreditNoteAmount = f.CreditNoteAmount;
}

void CreditNotePayout::ChooseCreditNote(const CreditNoteChoice& row)
{
    // Clears the figures of the previously chosen note, since LoadInvoiceFigures would keep them
    // if the linked invoice had no row.
    ClearLinkState();
    CreditNoteId = row.Id;
    CreditNoteNumber = row.Number;
    // Credit notes store a negative Price1: -80 becomes a total of 80.
    CreditNoteTotal = -row.Price1;
    AvailableAmount = row.Outstanding;
    LinkInvoiceId = row.LinkTrans;
    // A LinkTrans of -1 also comes in here. If no header has that id, the invoice figures stay 0
    // and the minimum below offers nothing.
    if (LinkInvoiceId != 0) {
        LoadInvoiceFigures(LinkInvoiceId);
        AvailableAmount = std::min(AvailableAmount, Invoice.ReceivedTotal);
    }
}

// Replaces the outstanding balance offered by ChooseCreditNote with the full total, the same
// figure leftNow gives for an unlinked note.
void CreditNotePayout::DeclineLink() { AvailableAmount = CreditNoteTotal; }

QStringList CreditNotePayout::ChooseLinkInvoice(std::int32_t invoiceId, Currency invoiceTotal)
{
    QStringList messages;
    if (invoiceId != 0) {
        LinkPending = true;
        LinkInvoiceId = invoiceId;
        InvoiceTotal = invoiceTotal;
        LoadInvoiceFigures(invoiceId);
        messages = LinkLimitMessages(CreditNoteTotal, InvoiceTotal, Invoice);
        // The refused invoice's figures are dropped as well, so its received total counts as 0 and
        // a positive available amount becomes 0 below.
        if (!messages.isEmpty()) {
            LinkPending = false;
            LinkInvoiceId = 0;
            Invoice = {};
        }
    }
    AvailableAmount = std::min(AvailableAmount, Invoice.ReceivedTotal);
    return messages;
}

bool CreditNotePayout::PayoutAmountAllowed(Currency payout, Currency available)
{
    // Paying out exactly what is available is allowed; 0 and negative amounts are not.
    return payout <= available && payout > Currency();
}

void CreditNotePayout::writeLink()
{
    // Must run inside the caller's transaction, as it updates two rows that belong together.
    // LinkPending is left set here, and the callers clear it only after their commit, so a failed
    // write can be tried again.
    if (!LinkPending)
        return;
    AddToInvoiceCreditNoteAmount(LinkInvoiceId, CreditNoteTotal);
    LinkCreditNoteToInvoice(CreditNoteId, CreditNoteTotal, LinkInvoiceId);
}

void CreditNotePayout::WritePendingLink()
{
    if (!LinkPending)
        return;
    db::TransactionGuard guard(CompanyConnection());
    writeLink();
    guard.commit();
    LinkPending = false;
}

Currency CreditNotePayout::leftNow() const
{
    const HeaderFigures note = readHeader(CreditNoteId);
    // A note that is gone or was closed by an unlinked payout has nothing left. Otherwise an
    // unlinked note has its full total, and a linked one the smaller of its own balance and what
    // its invoice still has as received.
    if (!note.found || note.LinkTrans == -1)
        return Currency();
    if (note.LinkTrans == 0)
        return -note.Price1;
    return std::min(note.Outstanding, readHeader(note.LinkTrans).ReceivedTotal);
}

SavedCreditNotePayout CreditNotePayout::SavePayoutDocument(const RefundTenderPanel& panel, Currency p) const
{
    clsTransaction d;
    d.setGroupNum(0);
    d.setBookingNum(0);
    d.setShiftNumber(SignedInUser().ShiftNumber());
    d.setStatus(false);
    // Negative, as on the credit note itself: a payout of 30 is stored as -30, and that signed
    // value also goes to the panel and the balance adjustment.
    d.setPrice1(-p);
    d.setCustCode(ClientCode);
    d.setBranchID(0);
    panel.ApplyTo(d, d.Price1());
    // CBEntryType is read only after the panel has been applied to the document.
    d.setTransactionType(d.CBEntryType() >= 1 ? 19 : 18);
    d.setMultiStoreCode(SignedInUser().MultiStoreCode());
    d.setInvoiceNum(CreditNoteNumber);
    // Points to the credit note, not to the invoice the note is linked to.
    d.setLinkTrans(CreditNoteId);
    AdjustCustomerAccountBalance(d.CustCode(), d.Price1());
    AssignDocumentNumber(d);
    SavePOSTransaction(d);
    SavedCreditNotePayout saved;
    saved.Id = d.Id();
    saved.PayoutNumber = d.DocumentNum();
    saved.TransactionType = d.TransactionType();
    saved.Price1 = d.Price1();
    return saved;
}

SavedCreditNotePayout CreditNotePayout::SaveCreditNotePayout(const RefundTenderPanel& panel, Currency payout)
{
    // One amount for the document and the rows.
    const Currency p = payout.roundedAwayFromZero(2);
    SavedCreditNotePayout saved;
    db::TransactionGuard guard(CompanyConnection());
    writeLink();
    // Checked after writeLink so that a new link counts. A note of 80 on an invoice with 50
    // received has 50 left, not 80, and a payout of 60 is refused. Returning without a commit also
    // undoes the link just written.
    if (p > leftNow()) {
        saved.refused = true;
        return saved;
    }
    const SavedCreditNotePayout document = SavePayoutDocument(panel, p);
    if (LinkInvoiceId != 0)
        ReturnInvoiceReceipt(LinkInvoiceId, p);
    RecordCreditNotePayout(CreditNoteId, p, LinkInvoiceId != 0);
    guard.commit();
    // Members change only once the commit has succeeded.
    LinkPending = false;
    PayoutNumber = document.PayoutNumber;
    return document;
}

void FillCreditNotePayoutSlip(report::DataReport& r, const CreditNotePayoutSlipTexts& t)
{
    // The cash-book description takes precedence over the payment type text, and a typed amount
    // that cannot be parsed prints as 0.00.
    const auto set = [&r](const char16_t* name, const QString& text) { r.object(QString::fromUtf16(name)).setCaption(text); };
    set(u"lblTableTrnDescH", u"Cust Description : "_s);
    set(u"lblTableTrnDesc", t.ClientDescription);
    set(u"lblCustomerH", u"Customer Code : "_s);
    set(u"lblCustomer", t.ClientCode);
    set(u"lblItemH", QString());
    set(u"lblItem", QString());
    set(u"lblPaymentType", t.CashbookDescription.isEmpty() ? t.PaymentTypeText : t.CashbookDescription);
    set(u"lblPaymentDueH", u"Refund : "_s);
    set(u"lblPaymentDue", Currency::parse(t.PayoutAmount.trimmed()).value_or(Currency()).toFixed(2));
    for (const char16_t* name : {u"lblPaymentReceivedH", u"lblPaymentReceived", u"lblChangeH", u"lblChange",
                                 u"lblDiscountH", u"lblDiscount", u"lblSignature", u"lblLine", u"lblTaxTotalH"})
        r.object(QString::fromUtf16(name)).visible = false;
    FillTillSlipFrame(r, {u"CREDIT NOTE PAYOUT"_s, t.PaymentDate, SignedInUser().ShiftNumber(), t.PayoutNumber});
}

void PrintCreditNotePayoutSlip(const CreditNotePayoutSlipTexts& texts, const QString& printer)
{
    report::DataReport& r = DataReport1();
    try {
        FillCreditNotePayoutSlip(r, texts);
    } catch (...) {
        // Discards the half-filled layout before the error goes on to the caller. Errors from the
        // printing itself pass through without this step.
        r.Unload();
        throw;
    }
    PrintReportOnPrinter(r, printer);
}

} // namespace qb
