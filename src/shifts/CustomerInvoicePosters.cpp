/*
 * Posts customer transactions to the accounting package as invoices: account sales, internal
 * maintenance, contracts and reservations. Each poster loads the lines, fills a header, gathers
 * the lines into charge groups, writes the groups to the header, adds remarks and imports the
 * document. The order matters: a document without lines, or with a charge not linked to the
 * package, returns before the import. Outcomes go back through the posting state, whose WorkRate
 * also serves as working space while grouping.
 */
#include "shifts/CustomerInvoicePosters.h"

#include "accounting/PastelDocumentHeader.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/modDatabase.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "shifts/ChargeGroups.h"
#include "shifts/PosterSupport.h"
#include "shifts/ShiftPostingState.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/dlTransactions.h"

using namespace Qt::StringLiterals;

namespace qb::customerinvoices {

using namespace postersupport;

namespace {

// Concerns contract and reservation invoices only; without loaded parameters their remarks are
// written.
bool removeRemarks() { return Parameters() && Parameters()->RemoveRemarks(); }
// Without Pastel parameters the answer is false, so the booking or contract number serves as the
// order number.
bool orderNumberOfCustomer() { return PastelParameters() && PastelParameters()->CustInvOrderNumField() != 0; }

// The lines in line id order; false (and no number kept) when the document has none.
bool loadLines(ShiftPostingState& state, clsTransaction& transaction)
{
    // A temporary reader is enough, as the lines are put into the transaction itself. The test
    // below covers both a missing and an empty collection.
    dlTransactions().FindTransactionLines(transaction, u"Id"_s);
    if (transaction.Lines() && transaction.Lines()->Count() > 0)
        return true;
    state.setLastDocumentNumber(QString());
    return false;
}

// Sets the fields common to every invoice and has to be called first: a poster then overrides what
// differs, as the reservation does with the job code. The customer code is looked up from the
// transaction id.
void invoiceHeader(PastelDocumentHeader& h, const clsTransaction& t)
{
    h.setDataPath(PastelPath());
    h.setPrintStatus(u"Y"_s);
    h.setCustCode(PackageCustomerCode(t.Id()));
    h.setInclExcl(u"Y"_s);
    h.setDiscount(u"0"_s);
    h.setMessage(0, u"Thank you for your support."_s);
    h.setMessage(1, u"Please keep this invoice as"_s);
    h.setMessage(2, u"proof of purchase."_s);
    h.setExchangeRate(Currency::fromInt(1));
    h.setAgentCode(t.AgentCode());
    h.setTermsCode(0);
    h.setJobCode(QString());
}

// False when a charge is not linked to the package: the poster stops there.
bool group(ShiftPostingState& state, clsTransaction& t, ChargeGroups& groups)
{
    for (const TransactionLinePtr& l : *t.Lines()) {
        const ChargeGroupLine line{l->RateCode(), l->Qty(),          l->InclAmount(),
                              l->TaxCode(),  l->MultiStoreCode(), l->LineCostCode()};
        // Uses the state's shared rate for the charge. On a failure the groups are only partly
        // filled, so callers have to return without writing them to the header.
        if (!groups.Add(state.WorkRate(), line)) {
            ReportUnlinkedCharge(state, line.ChargeCode, true);
            return false;
        }
    }
    return true;
}

// The caller picks the tax rule and the rate. The store filling keeps its default here and is set
// by the contract poster alone.
ChargeGroups::Rules groupRules(const clsTransaction& t, ChargeGroups::Tax tax, double rate)
{
    ChargeGroups::Rules rules;
    rules.tax = tax;
    rules.rate = rate;
    rules.headerCostCode = t.HeaderCostCode();
    return rules;
}

// Xero lines carry no store and are not marked for manufacture. Evolution and Xero share the same
// tax type rule.
ChargeGroups::LineRules lineRules()
{
    const bool xero = XeroInterface();
    ChargeGroups::LineRules rules;
    rules.packageTaxType = EvolutionInterface() || xero;
    rules.noStore = xero;
    rules.manufacture = !xero;
    return rules;
}

void import(ShiftPostingState& state, PastelDocumentHeader& h, const QString& number, Currency total)
{
    // The document mode comes from the state's settings. An empty number is passed for
    // reservations; the other invoices pass the transaction's invoice number.
    const QString filed = h.ImportDocument(state.Settings.CustomerDocumentMode, state.PackageUserId, number);
    HandBack(state, h, filed, u"Invoice"_s, total);
}

void addRemarks(PastelDocumentHeader& h, const QStringList& remarks)
{
    for (const QString& remark : remarks)
        h.AddRemark(remark);
}

// The remarks of a till document, whatever the company's remark switch says.
void tillRemarks(PastelDocumentHeader& h, const clsTransaction& t)
{
    // Labels and values are separate remarks, so their order is what ties each value to its label.
    addRemarks(h, {QString(), u"KESTRA NOTE:"_s, QString(), u"Supervisor Shift:"_s, t.ShiftNumber(),
                   u"Transaction:"_s, QString::number(t.Id()), u"Transaction Time:"_s,
                   DateToText(t.CreationTimeStamp(), false)});
}

// The opening remarks of contract and reservation invoices; each poster appends its own before
// adding them to the header.
QStringList invoiceRemarks(const clsTransaction& t)
{
    return {QString(),
            u"KESTRA NOTE:"_s,
            QString(),
            u"Shift: "_s + t.ShiftNumber(),
            u"TNo: "_s + QString::number(t.Id()),
            DateToText(t.CreationTimeStamp(), false)};
}

// Shared by the reservation poster and ReservationInvoiceOrder, so both give the same order number
// for a booking.
QString orderOf(const clsReservation& booking)
{
    return orderNumberOfCustomer() ? booking.OrderNum() : QString::number(booking.BookingNumber());
}

// A sale on account or internal maintenance.
void postTillInvoice(ShiftPostingState& state, clsTransaction& t, bool sale)
{
    if (!loadLines(state, t))
        return;
    PastelDocumentHeader h;
    invoiceHeader(h, t);
    h.setInvoiceDate(DatePart(t.PaymentDate()));
    h.setClosingDate(DatePart(t.PaymentDate()));
    h.setOrderNumber(QString::number(t.Id()));
    // Stays at its defaults for maintenance, where no currency is looked up and the header flag is
    // not set.
    ForeignCurrency fc;
    if (sale) {
        if (XeroInterface()) {
            h.setXeroKestraSourceOperationType(20);
            h.setXeroKestraSourceOperationID(state.CurrentTransactionId);
            h.setXeroKestraSourceContactCode(t.CustCode());
        }
        fc = CustomerForeignCurrency(PackageCustomerCode(t.Id()), t.PaymentDate(), t.InvoiceNum());
        h.setEvoAmtInForeignCurrency(fc.AmountsInForeignCurrency);
    }
    // A sale is taxed by its charges, while maintenance uses the zero rule.
    ChargeGroups groups(groupRules(t, sale ? ChargeGroups::Tax::OfTaxedCharge : ChargeGroups::Tax::Zero, fc.Rate));
    // The unlinked charge has already been reported by group, so there is nothing left to do but
    // stop before the import.
    if (!group(state, t, groups))
        return;
    const Currency total = groups.AddLines(h, lineRules());
    tillRemarks(h, t);
    import(state, h, t.InvoiceNum(), total);
}

} // namespace

void PostAccountSalesInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    postTillInvoice(state, transaction, true);
}

void PostInternalMaintenanceInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    postTillInvoice(state, transaction, false);
}

void PostContractInvoice(ShiftPostingState& state, clsTransaction& t)
{
    if (!loadLines(state, t))
        return;
    clsGroupReservation contract;
    contract.LoadFromId(t.GroupNum());
    const bool xero = XeroInterface();

    PastelDocumentHeader h;
    invoiceHeader(h, t);
    h.setInvoiceDate(DatePart(t.PaymentDate()));
    h.setClosingDate(DatePart(t.PaymentDate()));
    // Either the contract's own order number or the transaction's group number, by the same
    // setting as for reservations.
    h.setOrderNumber(orderNumberOfCustomer() ? contract.OrderNum() : QString::number(t.GroupNum()));
    if (xero) {
        h.setXeroKestraSourceOperationType(16);
        h.setXeroKestraSourceOperationID(t.GroupNum());
    }
    // Looked up before the grouping because the rate is part of the rules the groups are built
    // with.
    const ForeignCurrency fc = CustomerForeignCurrency(PackageCustomerCode(t.Id()), t.PaymentDate(), t.InvoiceNum());
    h.setEvoAmtInForeignCurrency(fc.AmountsInForeignCurrency);

    ChargeGroups::Rules rules = groupRules(t, ChargeGroups::Tax::OfTaxedCharge, fc.Rate);
    // Kept in step with lineRules, which leaves the store off the lines for Xero.
    rules.fillStore = !xero;
    ChargeGroups groups(rules);
    if (!group(state, t, groups))
        return;
    ChargeGroups::LineRules lines = lineRules();
    const std::int32_t branch = t.BranchID();
    // Captures the branch by value, so the function does not depend on the transaction. The answer
    // is the branch's store whatever the group.
    lines.fallbackStore = [branch](const ChargeGroup&) { return GetBranchMultiStoreCode(branch); };
    const Currency total = groups.AddLines(h, lines);

    if (!removeRemarks()) {
        QStringList remarks = invoiceRemarks(t);
        remarks << u"Volume: "_s + QString::number(t.GroupNum());
        if (!contract.OrderNum().isEmpty())
            remarks << u"Order NR : "_s + contract.OrderNum();
        const QString site = contract.SiteDescription();
        // The site is cut to 30 characters, but the tests below look at the whole description, so
        // an empty one gives no remark.
        const QString siteRemark = u"Site : "_s + site.left(30);
        if (!site.isEmpty() && contract.MonthlyBilled())
            remarks << siteRemark;
        if (!site.isEmpty() && contract.MonthlyContainer())
            remarks << siteRemark;
        addRemarks(h, remarks);
    }
    import(state, h, t.InvoiceNum(), total);
}

// Differs from the contract invoice in that it has no currency lookup and imports with an empty
// number instead of the transaction's invoice number.
void PostReservationInvoice(ShiftPostingState& state, clsTransaction& t)
{
    if (!loadLines(state, t))
        return;
    clsReservation booking;
    booking.LoadFromId(t.BookingNum());

    PastelDocumentHeader h;
    invoiceHeader(h, t);
    // Dated by when the transaction was created, and closed on the booking's departure date, not
    // by the payment date used for the other invoices.
    h.setInvoiceDate(DatePart(t.CreationTimeStamp()));
    h.setClosingDate(booking.DepartureDate());
    // Remembered for the remarks further down, where an order number already used in the header is
    // not repeated.
    const bool customerOrder = orderNumberOfCustomer();
    h.setOrderNumber(orderOf(booking));
    const std::shared_ptr<clsItem>& item = booking.Item();
    // A booking without an item keeps an empty job code.
    h.setJobCode(item ? item->PastelCostCode() : QString());
    for (std::int16_t i = 0; i < 5; ++i)
        h.setAddress(i, booking.DeliveryAddress(i));
    h.setTelephone(QString());
    h.setFax(QString());
    h.setContact(QString());

    // Rate 0 is passed because no foreign currency is looked up for reservations.
    ChargeGroups groups(groupRules(t, ChargeGroups::Tax::OfTaxedCharge, 0));
    if (!group(state, t, groups))
        return;
    const Currency total = groups.AddLines(h, lineRules());
    if (!removeRemarks()) {
        QStringList remarks = invoiceRemarks(t);
        remarks << u"Booking: "_s + QString::number(t.BookingNum()) << u"Inv # "_s + t.DocumentNum();
        // Written only when the header carries the booking number instead; otherwise the
        // customer's order number would appear twice.
        if (!booking.OrderNum().isEmpty() && !customerOrder)
            remarks << u"Order NR : "_s + booking.OrderNum();
        addRemarks(h, remarks);
    }
    import(state, h, QString(), total);
}

// Loads the booking afresh, so it can be asked for the order number without posting anything.
QString ReservationInvoiceOrder(std::int32_t bookingNumber)
{
    clsReservation booking;
    booking.LoadFromId(bookingNumber);
    return orderOf(booking);
}

} // namespace qb::customerinvoices
