/*
 * Invoices a job card: builds the document its work order calls for, stamps the lines with the
 * number and saves the work order, all in one database transaction. UpdateInvoice and
 * UpdateMultipleJobCard check and total the card, then hand their writing steps to
 * invoiceInOneGuard. Those steps reach createDocument, which takes a number, saves the transaction
 * and leaves the number in InvoiceNumber for the lines and the work order. ShiftNumber must be
 * settled before that. Counters in memory move on only after the commit.
 */
#include "workorders/JobCardInvoicing.h"

#include "contracts/ContractLookups.h"
#include "contracts/clsInvUpdate.h"
#include "core/CompanyConnection.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/InvoiceUpdateLock.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "transactions/clsTransaction.h"
#include "transactions/HeldReads.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"
#include "workorders/JobCardLines.h"
#include "workorders/JobCardSave.h"
#include "workorders/WorkOrderStockMovement.h"
#include "workorders/clsWorkOrder.h"
#include "workorders/collWorkOrderLines.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const Currency Hundred = Currency::fromInt(100);

Currency cents(Currency value) { return value.roundedAwayFromZero(2); }

// Text that cannot be parsed raises a type mismatch instead of counting as zero, which stops the
// document being built.
Currency money(const QString& text)
{
    const std::optional<Currency> value = Currency::parse(text.trimmed());
    if (!value)
        throw Error::typeMismatch(u"JobCardInvoicing"_s);
    return *value;
}

std::int16_t taxCode(const QString& text)
{
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    if (!ok)
        throw Error::typeMismatch(u"JobCardInvoicing"_s);
    // Without this test the cast would wrap: 40000 would become -25536 and pass as a tax code.
    if (code < -32768 || code > 32767)
        throw Error::overflow(u"JobCardInvoicing"_s);
    return static_cast<std::int16_t>(code);
}

// RemoveTax hands back text, so the result is parsed again before it is rounded to cents.
Currency withoutTax(Currency amount, std::int16_t code) { return cents(money(RemoveTax(amount, code))); }

QString errorText(const std::exception& e)
{
    // An Error carries its text in description(); other exceptions have only what().
    if (const auto* error = dynamic_cast<const Error*>(&e))
        return error->description();
    return QString::fromUtf8(e.what());
}

// Raises an error when nobody is signed in, so that the callers' handlers can report it instead of
// a null pointer being followed.
clsUser& signedIn()
{
    if (!CurrentUser())
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    return *CurrentUser();
}

clsParameters& parameters()
{
    if (!Parameters())
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    return *Parameters();
}

// Missing point-of-sale parameters count as the option being off.
bool agentCodeOn() { return POSParameter() && POSParameter()->AgentCode(); }

// The lock was held by another user through every attempt.
struct LockRefused {
    // The id of the user who holds the lock, turned into a name for the message.
    std::int32_t holder;
};

// The work order was invoiced elsewhere since it was loaded; it is loaded afresh already.
struct InvoicedElsewhere {
    QString message;
};

} // namespace

// Takes the next invoice number and moves the stored counter to the one after it. The new counter
// value goes out through next, so that the caller can delay its use in memory until the commit.
QString TakeCustomerInvoiceNumber(clsParameters& p, QString& next)
{
    p.Refresh();
    // Read before the number is worked out, because the update below needs the value the row is
    // expected to hold still.
    const QString series = p.NextCustInvNum();
    const QString number = NextCustomerInvoiceNumber(p);
    next = NextAlphaNumericCode(number);
    // The row is found only while the counter still has the value read above. When another
    // workstation has moved it on, no row matches and the error prevents the same number being
    // given out twice. Both sides are trimmed, so padding does not spoil the comparison.
    if (ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = ? WHERE Trim(NextCustInvNum) = ?"_s,
                          {Variant(next), Variant(series.trimmed())}) < 1)
        throw db::rowCannotBeLocated();
    return number;
}

void AssignWorkOrderDocumentNumber(clsTransaction& d)
{
    // Only an unnumbered document of type 21 gets its number from the series below; the others
    // take the general route.
    if (!d.DocumentNum().isEmpty() || d.TransactionType() != 21) {
        AssignDocumentNumber(d);
        return;
    }
    // The new number is derived from the highest one stored, so reading it and saving the document
    // must share a transaction. Otherwise two workstations could derive the same number.
    if (!CompanyConnection() || CompanyConnection()->transactionDepth() == 0)
        throw Error::invalidProcedureCall(u"AssignWorkOrderDocumentNumber"_s);
    // The two bounds select the numbers that begin with SDN, since SDO is the next possible
    // prefix.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT MAX(DocumentNum) FROM "_s + heldTable(u"TransactionHeader"_s) +
            u" WHERE DocumentNum >= 'SDN' AND DocumentNum < 'SDO'"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // MAX over no rows still returns one row holding null, so both the empty and the null case
    // have to be handled.
    const Variant highest = rs->eof() ? Variant::null() : rs->field(0).value();
    rs->close();
    const QString from = highest.isNull() ? u"SDN00000"_s : highest.toString();
    // The number after the highest is only a candidate; the search goes on from it while
    // DocumentNumberHeld reports a number as taken.
    d.setDocumentNum(FirstFreeDocumentNumber(NextAlphaNumericCode(from), DocumentNumberHeld));
}

QString ProcessLockedMessage(std::int32_t holder, const QString& ending)
{
    return u"Process Locked by User "_s + GetUserNameById(holder) + ending;
}

JobCardInvoicing::JobCardInvoicing(clsWorkOrder& workOrder, JobCardLines& lines, JobCardSave& save)
    : m_workOrder(workOrder), m_lines(lines), m_save(save)
{
}

std::shared_ptr<clsRate> JobCardInvoicing::LoadChargeByCode(const QString& code)
{
    auto rate = std::make_shared<clsRate>();
    // A code without a stored charge still gives a rate object bearing that code, so the line
    // keeps it.
    if (!rate->LoadFromId(code))
        rate->setCode(code);
    return rate;
}

// The discount is measured without tax, from the larger of the line's amount and its list value
// down to the net. With no tax, an amount of 90 under a list value of 100 and a net of 81 gives
// 19, so a lowered price counts too. An amount of 120 over the same list value with a net of 108
// gives 12.
Currency JobCardInvoicing::LineDiscount(Currency amount, Currency net, Currency listValue, std::int16_t code)
{
    const Currency e = withoutTax(amount, code);
    const Currency f = withoutTax(listValue, code);
    const Currency x = withoutTax(net, code);
    return (f > e ? f : e) - x;
}

std::shared_ptr<collTransactionLines> JobCardInvoicing::BuildInvoiceLines(Currency overallPerc) const
{
    auto lines = std::make_shared<collTransactionLines>();
    const QString store = signedIn().MultiStoreCode();
    for (int i = 0; i < m_lines.count(); ++i) {
        const JobCardLine& l = m_lines.lines().at(i);
        const std::optional<Currency> qty = m_lines.LineQuantity(i);
        // A quantity that cannot be read ends the whole build; no line is skipped.
        if (!qty)
            throw Error::typeMismatch(u"BuildInvoiceLines"_s);
        const Currency amount = money(l.amount);
        const std::int16_t code = taxCode(l.taxCode);
        auto line = std::make_shared<clsTransactionLine>();
        const std::shared_ptr<clsRate> rate = LoadChargeByCode(l.code);
        line->setRate(rate);
        line->setQty(*qty);
        // The overall discount does not touch service charge lines: they keep their full amount
        // and show no discount.
        if (m_save.IsServiceChargeLine(l)) {
            line->setInclAmount(cents(amount));
            line->setDiscount(Currency());
        } else {
            // An amount of 200.00 with an overall discount of 10 percent gives 180.00.
            const Currency net = cents(amount - amount * overallPerc / Hundred);
            line->setInclAmount(net);
            // The rate is for one unit, so it is multiplied by the quantity to compare with the
            // amount of the whole line.
            line->setDiscount(LineDiscount(amount, line->InclAmount(), rate->RateIncl() * *qty, code));
        }
        line->setServiceChargeIncl(cents(money(l.serviceCharge)));
        line->setMultiStoreCode(store);
        line->setTaxCode(code);
        line->setRemark(l.remark);
        line->setLineCostCode(l.costCode);
        lines->AddLine(std::move(line));
    }
    return lines;
}

namespace {

// Builds the lines with quantity and amount negated and no discount, so 2 pieces for 50.00 become
// -2 for -50.00. The caller chooses the store code and whether the tax codes are kept.
std::shared_ptr<collTransactionLines> negativeLines(const JobCardLines& jobCard, const QString& store, bool keepTax)
{
    auto lines = std::make_shared<collTransactionLines>();
    for (int i = 0; i < jobCard.count(); ++i) {
        const JobCardLine& l = jobCard.lines().at(i);
        const std::optional<Currency> qty = jobCard.LineQuantity(i);
        if (!qty)
            throw Error::typeMismatch(u"JobCardInvoicing"_s);
        auto line = std::make_shared<clsTransactionLine>();
        line->setRate(JobCardInvoicing::LoadChargeByCode(l.code));
        line->setQty(-*qty);
        line->setInclAmount(-cents(money(l.amount)));
        line->setDiscount(Currency());
        line->setServiceChargeIncl(cents(money(l.serviceCharge)));
        line->setMultiStoreCode(store);
        // When tax is not kept the code is 0 and the line's own tax text is not even parsed.
        line->setTaxCode(keepTax ? taxCode(l.taxCode) : std::int16_t{0});
        line->setRemark(l.remark);
        line->setLineCostCode(l.costCode);
        lines->AddLine(std::move(line));
    }
    return lines;
}

} // namespace

std::shared_ptr<collTransactionLines> JobCardInvoicing::BuildSupplierDocumentLines() const
{
    // The store follows the branch of the work order, whereas a customer invoice uses that of the
    // signed-in user.
    return negativeLines(m_lines, GetBranchMultiStoreCode(m_workOrder.BranchID()), true);
}

std::shared_ptr<collTransactionLines> JobCardInvoicing::BuildInternalDocumentLines() const
{
    return negativeLines(m_lines, GetBranchMultiStoreCode2(m_workOrder.BranchID()), false);
}

// The flag matters for internal work orders alone: they get a document when the work order stays
// open for more job cards, and none when it is closed. A type that is neither Internal nor
// Supplier, an empty one included, leads to a customer invoice.
JobCardInvoicing::Document JobCardInvoicing::documentFor(bool multiple) const
{
    if (m_workOrder.WOType() == u"Internal"_s)
        return multiple ? Document::InternalDocument : Document::None;
    if (m_workOrder.WOType() == u"Supplier"_s)
        return Document::SupplierDocument;
    return Document::CustomerInvoice;
}

// Replaces ShiftNumber by the open invoice user shift where one applies. It has to run before
// createDocument, which writes ShiftNumber into the transaction.
void JobCardInvoicing::checkInvoiceUserShift(Document document, const JobCardInvoicePrompts& prompts)
{
    if (document == Document::None)
        return;
    if (document == Document::CustomerInvoice)
        IsCorporateCustomer = GetCustomerIsCorporate(m_workOrder.CustCode());
    // The corporate test is limited to customer invoices, because IsCorporateCustomer is not
    // refreshed for the other documents and may hold an earlier customer's value.
    if (!UserBranchIsInvoiceUser() || (document == Document::CustomerInvoice && !IsCorporateCustomer))
        return;
    const QString shift = GetInvoiceUserShift();
    // Both messages only inform: ShiftNumber keeps its former value and the invoicing goes on.
    if (shift.isEmpty())
        prompts.message(u"Invoice User Shift not open"_s, ui::vbInformation);
    else if (shift == u"InvoiceUsers"_s)
        prompts.message(u"Multiple Invoice User Shifts open"_s, ui::vbInformation);
    else
        ShiftNumber = shift;
}

// Fills and saves one transaction of the given kind, and returns the counter value that follows
// the number taken. It moves counters and balances in the database, so the callers here run it
// inside the guard's transaction.
QString JobCardInvoicing::createDocument(Document document, const JobCardInvoiceInput& input, Currency tax)
{
    clsParameters& p = parameters();
    clsUser& user = signedIn();
    const Currency t = input.total;
    clsTransaction d;
    d.setStatus(false);
    // The work order number is kept as the table number, and the job number further down as the
    // bar sale number; they tie the document to its job card.
    d.setTableNum(m_workOrder.WONumber());
    if (agentCodeOn())
        d.setAgentCode(input.agentCode);
    d.setHeaderCostCode(QString());
    d.setBarSaleNumber(m_workOrder.LastJobNumber());
    d.setReceivedTotal(Currency());
    QString next;
    switch (document) {
    case Document::CustomerInvoice: {
        d.setPrice1(t);
        d.setTransactionType(0);
        d.setChangeAmount(input.change);
        d.setTaxAmount(tax);
        d.setCustCode(m_workOrder.CustCode());
        // The customer owes the invoice's total.
        AdjustCustomerAccountBalance(m_workOrder.CustCode(), -t);
        d.setDiscountPerc(cents(m_save.EffectiveDiscountPerc()));
        d.setAccountAmount(t);
        d.setPaymentType(1);
        d.setOutstanding(t);
        d.setInvoiceNum(TakeCustomerInvoiceNumber(p, next));
        // The update lock was taken before the steps began and is given up as soon as the invoice
        // number has been drawn.
        UnlockInvoiceUpdate(user.Id());
        d.setOrderNumber(m_workOrder.OrderNum());
        d.setBranchID(user.BranchID());
        d.setMultiStoreCode(user.MultiStoreCode());
        d.setLines(BuildInvoiceLines(input.overallPerc));
        break;
    }
    case Document::SupplierDocument:
        d.setPrice1(-t);
        d.setTransactionType(7);
        d.setChangeAmount(Currency());
        d.setTaxAmount(-tax);
        d.setSuppCode(m_workOrder.SupplierID());
        d.setDiscountPerc(input.overallPerc);
        d.setPaymentType(8);
        // Copied from the total set above, so the order matters and the cash amount is negative as
        // well.
        d.setCashAmount(d.Price1());
        d.setOutstanding(Currency());
        d.setMultiStoreCode(GetBranchMultiStoreCode(m_workOrder.BranchID()));
        // This number and that of the internal document come from the credit note counter, so the
        // returned value belongs to that counter and not to the invoice counter.
        d.setInvoiceNum(TakeCreditNoteNumber(p, next));
        d.setLines(BuildSupplierDocumentLines());
        break;
    case Document::InternalDocument:
        d.setPrice1(-t);
        // The type must be set before the document number is assigned, since 21 selects the
        // separate series.
        d.setTransactionType(21);
        d.setChangeAmount(Currency());
        d.setTaxAmount(tax);
        d.setSuppCode(m_workOrder.SupplierID());
        d.setDiscountPerc(input.overallPerc);
        d.setPaymentType(8);
        d.setOutstanding(Currency());
        d.setAccountAmount(Currency());
        d.setMultiStoreCode(GetBranchMultiStoreCode2(m_workOrder.BranchID()));
        d.setBranchID(user.BranchID());
        d.setInvoiceNum(TakeCreditNoteNumber(p, next));
        d.setOrderNumber(m_workOrder.OrderNum());
        d.setLines(BuildInternalDocumentLines());
        break;
    case Document::None:
        // Leaves before a number is taken or anything is saved.
        return QString();
    }
    d.setShiftNumber(ShiftNumber);
    AssignWorkOrderDocumentNumber(d);
    SavePOSTransaction(d);
    // Set after the save; markLines and the work order take the number from here.
    InvoiceNumber = d.InvoiceNum();
    return next;
}

QString JobCardInvoicing::GetInvoiceUserShift() { return GetOpenInvoiceUserShift(); }

QString JobCardInvoicing::CreateJobCardInvoice(const JobCardInvoiceInput& input, Currency tax)
{
    return createDocument(Document::CustomerInvoice, input, tax);
}

QString JobCardInvoicing::CreateSupplierJobCardDocument(const JobCardInvoiceInput& input, Currency tax)
{
    return createDocument(Document::SupplierDocument, input, tax);
}

QString JobCardInvoicing::CreateInternalMaintenanceDocument(const JobCardInvoiceInput& input, Currency tax)
{
    return createDocument(Document::InternalDocument, input, tax);
}

void JobCardInvoicing::markLines()
{
    // Only lines without a number are stamped, so the lines of job cards invoiced earlier on this
    // work order keep theirs. InvoiceNumber must be set before this runs.
    ExecuteCompanySql(u"UPDATE WorkorderLines SET InvNum = "_s + SqlString(InvoiceNumber) +
                      u" WHERE InvNum = '' AND WorkOrderCode = "_s + SqlNumber(m_workOrder.WONumber()));
}

namespace {

// The invoicing's transaction: the steps given, then the work order saved; the work order, the
// invoice number and the counters in memory are put back on any failure.
JobCardInvoiceResult invoiceInOneGuard(clsWorkOrder& workOrder, QString& invoiceNumber, bool customerInvoice,
                                       bool creditNoteCounter, const std::function<QString()>& steps)
{
    // Whole copy taken before the steps change the work order, to be put back when they fail.
    const clsWorkOrder before = workOrder;
    const QString numberBefore = invoiceNumber;
    JobCardInvoiceResult result;
    try {
        QString next;
        {
            // Leaving this block through an exception skips the commit, so the document, the
            // counters and the work order are stored together or not at all.
            db::TransactionGuard guard(CompanyConnection());
            // Read inside the write: a job card that another workstation invoiced since this copy
            // was loaded is not invoiced again, and this copy is not saved over the work order.
            QString message;
            // A new work order has no stored state that could have changed, so it is not compared.
            if (!workOrder.IsNew() && InvoicedSinceLoaded(workOrder, message))
                throw InvoicedElsewhere{message};
            if (customerInvoice) {
                const std::int32_t holder = LockInvoiceUpdateWithRetries(signedIn().Id());
                // The value -1 means that the lock was obtained; another value is the id of its
                // holder.
                if (holder != -1)
                    throw LockRefused{holder};
            }
            next = steps();
            // Comes after the steps, because they set the status and totals that are saved here.
            workOrder.Save();
            guard.commit();
        }
        // Moved on after the commit, so a failed invoicing does not leave memory ahead of the
        // database. An empty text means that no number was taken, and both counters stay.
        if (!next.isEmpty()) {
            if (creditNoteCounter)
                parameters().setNextCNNum(next);
            else
                parameters().setNextCustInvNum(next);
        }
        return result;
    } catch (const InvoicedElsewhere& elsewhere) {
        // Only the number is put back. The work order now holds freshly loaded values, and
        // restoring the copy would bring the outdated ones back.
        invoiceNumber = numberBefore;
        return {JobCardInvoiceResult::Outcome::InvoicedElsewhere, elsewhere.message};
    } catch (const LockRefused& refused) {
        result.outcome = JobCardInvoiceResult::Outcome::Locked;
        result.text = ProcessLockedMessage(refused.holder, u". Invoice Not Updated."_s);
    } catch (const std::exception& e) {
        result.outcome = JobCardInvoiceResult::Outcome::Failed;
        result.text = errorText(e);
    }
    // Reached after a refused lock or a failure, not after a success or an invoicing elsewhere.
    workOrder = before;
    invoiceNumber = numberBefore;
    if (Parameters()) {
        try {
            Parameters()->Refresh();
        } catch (const std::exception&) {
            // The counters are read afresh before every use.
        }
    }
    return result;
}

} // namespace

JobCardInvoiceResult JobCardInvoicing::UpdateInvoice(const JobCardInvoiceInput& input,
                                                    const JobCardInvoicePrompts& prompts)
{
    JobCardInvoiceResult result;
    // An empty job card makes no document. Stored lines turn the work order to Invoiced; without
    // them the user is asked about cancelling, and a No leaves the status alone. The status is
    // only set on the object here, without a save.
    if (m_lines.count() == 0) {
        try {
            collWorkOrderLines all;
            all.GetWorkOrderLines(m_workOrder.WONumber(), 0);
            if (all.Count() > 0)
                m_workOrder.setStatus(u"Invoiced"_s);
            else if (prompts.ask(u"No Transactions. Would you like to Cancel the Work Order?"_s))
                m_workOrder.setStatus(u"Cancelled"_s);
        } catch (const std::exception& e) {
            return {JobCardInvoiceResult::Outcome::Failed, errorText(e)};
        }
        return result;
    }
    // Both totals are worked out before anything is written, so an unreadable figure ends the
    // process without a rollback.
    const std::optional<Currency> discount = m_save.GetJobCardDiscountTotal(input.overallPerc);
    const std::optional<Currency> tax = m_save.GetJobCardTaxTotal(input.overallPerc);
    if (!discount || !tax)
        return {JobCardInvoiceResult::Outcome::Failed, u"Only numeric values can be entered into this field"_s};
    m_workOrder.setInvoiceDiscount(*discount);

    // The work order is being closed, so an internal one gives no document here.
    const Document document = documentFor(false);
    try {
        checkInvoiceUserShift(document, prompts);
    } catch (const std::exception& e) {
        return {JobCardInvoiceResult::Outcome::Failed, errorText(e)};
    }
    const QString cashSales = PastelParameters() ? PastelParameters()->CashSalesAcc() : QString();
    // With no document the credit note flag is true as well, but the steps then return an empty
    // text and no counter is touched.
    return invoiceInOneGuard(m_workOrder, InvoiceNumber, document == Document::CustomerInvoice,
                             document != Document::CustomerInvoice, [&] {
        QString next;
        if (document == Document::None) {
            // An internal work order records its stock movements in place of a document, and the
            // word Internal serves as the number that marks its lines as invoiced.
            WriteStockMovements(m_workOrder, m_lines);
            InvoiceNumber = u"Internal"_s;
        } else {
            next = document == Document::SupplierDocument ? CreateSupplierJobCardDocument(input, *tax)
                                                          : CreateJobCardInvoice(input, *tax);
        }
        m_workOrder.setStatus(u"Invoiced"_s);
        m_workOrder.setInvNum(InvoiceNumber);
        m_workOrder.setInvDate(DateTime::fromDate(clock::today()));
        // The open totals are emptied because their value moves to the invoiced ones: 300.00
        // invoiced before and 500.00 now make 800.00.
        m_workOrder.setTotalAmount(Currency());
        m_workOrder.setTaxAmount(Currency());
        m_workOrder.setDiscountAmount(Currency());
        m_workOrder.setInvoiceAmount(m_workOrder.InvoiceAmount() + input.total);
        m_workOrder.setInvoiceTax(m_workOrder.InvoiceTax() + *tax);
        markLines();
        // The cash rule has the last word on the status, just before the guard saves the work
        // order.
        m_workOrder.setStatus(JobCardSave::CashRule(m_workOrder, u"Invoiced"_s, cashSales));
        return next;
    });
}

JobCardInvoiceResult JobCardInvoicing::UpdateMultipleJobCard(const JobCardInvoiceInput& input, bool completionChanged,
                                                            const JobCardInvoicePrompts& prompts)
{
    // The shared answer for the checks below, which have told the user the reason already or had a
    // No from him.
    const JobCardInvoiceResult refused{JobCardInvoiceResult::Outcome::Refused, QString()};
    if (!m_workOrder.MultipleInvoices()) {
        prompts.message(u"Multiple Job Cards not allowed."_s, ui::vbExclamation);
        return refused;
    }
    if (m_lines.count() == 0) {
        prompts.message(u"No Transactions to Process"_s, ui::vbInformation);
        return refused;
    }
    if (completionChanged) {
        prompts.message(u"This option is not for  closing the Work Order. Use Save Job Card to close the Work Order."_s,
                        ui::vbInformation);
        return refused;
    }
    if (!prompts.ask(u"The current Job Card will be closed and Invoiced. The Work order will stay open for creating "
                     u"additional Job Cards. Continue process?"_s))
        return refused;

    QString error;
    // The lines are saved ahead of the invoicing and outside its transaction, so they stay saved
    // when the invoicing fails afterwards.
    if (!m_save.SaveJobCardLines({input.total, input.overallPerc, input.agentCode}, &error))
        return {m_save.InvoicedElsewhere() ? JobCardInvoiceResult::Outcome::InvoicedElsewhere
                                           : JobCardInvoiceResult::Outcome::Failed,
                error};
    const std::optional<Currency> tax = m_save.GetJobCardTaxTotal(input.overallPerc);
    if (!tax)
        return {JobCardInvoiceResult::Outcome::Failed, u"Only numeric values can be entered into this field"_s};
    // The work order stays open, so an internal one gets a document too and None cannot come out.
    const Document document = documentFor(true);
    try {
        checkInvoiceUserShift(document, prompts);
    } catch (const std::exception& e) {
        return {JobCardInvoiceResult::Outcome::Failed, errorText(e)};
    }
    return invoiceInOneGuard(m_workOrder, InvoiceNumber, document == Document::CustomerInvoice,
                             document != Document::CustomerInvoice, [&] {
        const QString next = document == Document::InternalDocument ? CreateInternalMaintenanceDocument(input, *tax)
                             : document == Document::SupplierDocument ? CreateSupplierJobCardDocument(input, *tax)
                                                                      : CreateJobCardInvoice(input, *tax);
        // This status keeps the work order open for the next job card, while the job card just
        // invoiced starts over with empty totals.
        m_workOrder.setStatus(u"Workshop"_s);
        m_workOrder.setTotalAmount(Currency());
        m_workOrder.setTaxAmount(Currency());
        m_workOrder.setDiscountAmount(Currency());
        // Raised after the document is made, because the document records the number of the job
        // being invoiced: job 3 is stored with 3, and the next one is 4.
        m_workOrder.setLastJobNumber(m_workOrder.LastJobNumber() + 1);
        m_workOrder.setInvoiceAmount(m_workOrder.InvoiceAmount() + input.total);
        m_workOrder.setInvoiceTax(m_workOrder.InvoiceTax() + *tax);
        // Each job card adds its discount, whereas UpdateInvoice sets the figure outright. With
        // 5.00 so far, 10 percent of 200.00 makes it 25.00.
        m_workOrder.setInvoiceDiscount(
            m_workOrder.InvoiceDiscount() +
            Currency::fromDouble(m_workOrder.DiscountPerc().toDouble() * input.total.toDouble() / 100.0));
        markLines();
        return next;
    });
}

} // namespace qb
