/*
 * Lists the work orders that can be invoiced in parts and turns the ticked ones into stored
 * documents. LoadWorkOrderList fills the rows; with ShiftNumber set, Run takes each ticked row
 * through the choice of shift and then invoiceOne, which creates the documents and moves the open
 * amounts to the invoiced ones. InvoiceNumber carries the number from the invoice to the internal
 * payment and to the marking of the lines, while m_next holds the invoice counter back until the
 * commit. Store codes and charges are cached for the length of a run.
 */
#include "workorders/WorkOrderBatchInvoicing.h"

#include "contracts/ContractLookups.h"
#include "core/CompanyConnection.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/InvoiceUpdateLock.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modPOS.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"
#include "workorders/JobCardInvoicing.h"
#include "workorders/clsWorkOrderLines.h"
#include "workorders/collWorkOrderLines.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

Currency cents(Currency value) { return value.roundedAwayFromZero(2); }

clsUser& signedIn()
{
    if (!CurrentUser())
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    return *CurrentUser();
}

// Error carries its text as a QString in description(); the text of other exceptions is read as
// UTF-8.
QString errorText(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const Error*>(&e))
        return error->description();
    return QString::fromUtf8(e.what());
}

bool isInternal(const clsWorkOrder& w) { return w.WOType() == u"Internal"_s; }

} // namespace

QString BatchInvoiceResult::FailureMessage() const
{
    if (failures.isEmpty())
        return QString();
    return u"These work orders were not invoiced:\r\n\r\n"_s + failures.join(u"\r\n"_s);
}

QStringList WorkOrderBatchInvoicing::ColumnHeadings()
{
    // The last column has no heading and a width of 0, as it only carries the row's position. The
    // order here must match ColumnWidths and the texts put together in LoadWorkOrderList.
    return {u"WO No."_s, u"WO Type"_s, u"Item"_s, u"Description"_s, u"Source"_s,
            u"Customer"_s, u"Plant No"_s, u"Status"_s, QString()};
}

QList<int> WorkOrderBatchInvoicing::ColumnWidths() { return {1000, 1100, 1200, 2400, 1300, 2800, 1000, 1900, 0}; }

QString WorkOrderBatchInvoicing::WorkOrderReference(std::int32_t woNumber)
{
    // 123 gives "WO000123"; a longer number such as 1234567 keeps all its digits.
    return u"WO"_s + vbFormat(Variant(woNumber), u"000000"_s);
}

bool WorkOrderBatchInvoicing::Qualifies(const clsWorkOrder& w)
{
    // invoiceOne sets the total to zero once a work order is invoiced, so this same test on a
    // header read afresh also tells that nothing is left to invoice.
    return w.Status() == u"Workshop"_s && w.MultipleInvoices() && w.TotalAmount() > Currency();
}

void WorkOrderBatchInvoicing::LoadWorkOrderList()
{
    m_workOrders = collWorkOrder();
    m_rows.clear();
    m_workOrders.GetWorkorder(u"Workshop"_s, true);
    std::int32_t position = 0;
    for (const collWorkOrder::WorkOrderPtr& w : m_workOrders) {
        // Counted before the filter, because Run finds the work order again with
        // m_workOrders.Item(position). If the second of three does not qualify, the rows hold
        // positions 1 and 3.
        ++position;
        if (!(w->TotalAmount() > Currency()) || !w->MultipleInvoices())
            continue;
        BatchInvoiceRow row;
        row.position = position;
        row.columns = {QString::number(w->WONumber()),
                       w->WOType(),
                       w->ItemID(),
                       w->ItemDescription(),
                       w->Source(),
                       GetCustomerDescription(w->CustCode()),
                       w->PlantNumber(),
                       w->Status(),
                       QString::number(position)};
        m_rows.append(row);
    }
}

void WorkOrderBatchInvoicing::TickAll(bool ticked)
{
    for (BatchInvoiceRow& row : m_rows)
        row.ticked = ticked;
}

QString WorkOrderBatchInvoicing::branchStore(std::int32_t branchId)
{
    // Looks the store code up once per branch; Run empties the cache at its start, so a changed
    // code counts from the next run.
    auto it = m_stores.find(branchId);
    if (it == m_stores.end())
        it = m_stores.insert(branchId, GetBranchMultiStoreCode2(branchId));
    return *it;
}

std::shared_ptr<clsRate> WorkOrderBatchInvoicing::charge(const QString& code)
{
    // A code without a charge is cached as null too, so it is not looked up again. Lines with the
    // same code share one clsRate object, so a change to it would reach them all.
    auto it = m_charges.find(code);
    if (it == m_charges.end())
        it = m_charges.insert(code, GetRateByCode(code));
    return *it;
}

bool WorkOrderBatchInvoicing::makesDocuments(const clsWorkOrder& w)
{
    if (!isInternal(w))
        return true;
    // An internal work order gets documents only with multi-store on and a branch store other than
    // "001". Otherwise invoiceOne just marks it with its reference.
    return PastelParameters() && PastelParameters()->MultiStore() && branchStore(w.BranchID()) != u"001"_s;
}

std::shared_ptr<collTransactionLines> WorkOrderBatchInvoicing::BuildWorkOrderInvoiceLines(const clsWorkOrder& w)
{
    collWorkOrderLines all;
    all.GetWorkOrderLines(w.WONumber(), 0);
    auto lines = std::make_shared<collTransactionLines>();
    const bool internal = isInternal(w);
    const QString store = internal ? branchStore(w.BranchID()) : signedIn().MultiStoreCode();
    const bool costPerLine = POSParameter() && POSParameter()->CostCodeStatus() == 2;
    for (const collWorkOrderLines::LinePtr& l : all) {
        // Lines that already bear a number belong to an earlier invoice. The UPDATE in invoiceOne
        // picks the lines to mark by their empty InvNum, so this method has to run before it.
        if (!l->InvNum().isEmpty())
            continue;
        auto line = std::make_shared<clsTransactionLine>();
        std::shared_ptr<clsRate> rate = charge(l->RateCode());
        // The charge no longer exists: a bare clsRate keeps the code on the invoice line.
        if (!rate) {
            rate = std::make_shared<clsRate>();
            rate->setCode(l->RateCode());
        }
        line->setRate(rate);
        line->setQty(l->Qty());
        // The service charge line keeps its full price; other lines lose the work order's
        // discount. With 10 percent, a line of 200.00 loses 20.00 and is invoiced at 180.00.
        if (l->RateCode() == ServiceChargeCode() && ServiceCharge() > Currency()) {
            line->setInclAmount(cents(l->PriceIncl()));
        } else {
            const double discount = (l->PriceIncl() * w.DiscountPerc()).toDouble() / 100.0;
            line->setInclAmount(cents(l->PriceIncl() - Currency::fromDouble(discount)));
        }
        line->setServiceChargeIncl(l->ServiceCharge());
        line->setMultiStoreCode(store);
        line->setTaxCode(internal ? std::int16_t{0} : l->TaxCode());
        if (costPerLine)
            line->setLineCostCode(l->CostCode());
        lines->AddLine(std::move(line));
    }
    return lines;
}

// Reads the open totals of the work order, so it must run before invoiceOne sets them to zero. It
// leaves the new number in InvoiceNumber for CreateInternalPayment and for the marking of the
// lines.
void WorkOrderBatchInvoicing::CreateWorkOrderInvoice(clsWorkOrder& w)
{
    const bool internal = isInternal(w);
    clsTransaction d;
    d.setStatus(false);
    d.setPrice1(w.TotalAmount());
    d.setTransactionType(internal ? 21 : 0);
    d.setChangeAmount(Currency());
    d.setTableNum(w.WONumber());
    d.setTaxAmount(w.TaxAmount());
    if (POSParameter() && POSParameter()->AgentCode())
        d.setAgentCode(w.PastelAgentCode());
    d.setCustCode(w.CustCode());
    // The customer owes the work order's total; an internal payment takes it back.
    AdjustCustomerAccountBalance(w.CustCode(), -w.TotalAmount());
    d.setHeaderCostCode(QString());
    d.setBarSaleNumber(w.LastJobNumber());
    // An ordinary order of 500.00 puts 500.00 on account and leaves it outstanding. An internal
    // one has 0 in both, as its payment follows in the same transaction.
    d.setAccountAmount(internal ? Currency() : d.Price1());
    d.setPaymentType(internal ? 7 : 1);
    d.setReceivedTotal(Currency());
    d.setOutstanding(internal ? Currency() : d.Price1());
    if (!Parameters())
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    // The counter's next value goes to m_next and reaches Parameters() only after the commit, so a
    // rollback does not move the counter held in memory.
    d.setInvoiceNum(TakeCustomerInvoiceNumber(*Parameters(), m_next));
    d.setShiftNumber(ShiftNumber);
    d.setMultiStoreCode(internal ? branchStore(w.BranchID()) : signedIn().MultiStoreCode());
    d.setLines(BuildWorkOrderInvoiceLines(w));
    AssignWorkOrderDocumentNumber(d);
    SavePOSTransaction(d);
    InvoiceNumber = d.InvoiceNum();
}

// Must follow CreateWorkOrderInvoice for the same work order: it takes over InvoiceNumber, and its
// balance change is the exact opposite of the invoice's, so the two cancel out. The returned
// reference, such as "WO000123", becomes the work order's PNNum.
QString WorkOrderBatchInvoicing::CreateInternalPayment(clsWorkOrder& w, const QString& shiftNumber)
{
    clsTransaction d;
    d.setBookingNum(0);
    d.setGroupNum(0);
    d.setBranchID(0);
    d.setStatus(false);
    d.setPrice1(w.TotalAmount());
    d.setCustCode(w.CustCode());
    AdjustCustomerAccountBalance(w.CustCode(), w.TotalAmount());
    d.setShiftNumber(shiftNumber);
    d.setPaymentType(7);
    d.setPaymentDate(DateTime::fromDate(clock::today()));
    d.setTaxAmount(Currency());
    d.setInvoiceNum(InvoiceNumber);
    d.setIsSplitPayment(false);
    d.setSplitReceiptTotal(Currency());
    d.setTableNum(w.WONumber());
    d.setAccountAmount(Currency());
    d.setChangeAmount(Currency());
    d.setTransactionType(22);
    d.setMultiStoreCode(branchStore(w.BranchID()));
    d.setDocumentNum(WorkOrderReference(w.WONumber()));
    d.setLines(std::make_shared<collTransactionLines>());
    SavePOSTransaction(d);
    return d.DocumentNum();
}

QString WorkOrderBatchInvoicing::cashierShift(const std::function<void(const QString&)>& message)
{
    clsUser& user = signedIn();
    QString shift = user.ShiftNumber();
    // Only a user who is no cashier, in a cashier branch, needs the shift of somebody else.
    if (!UserBranchIsCashier() || user.IsCashier())
        return shift;
    // GetOpenCashierShift answers with an empty text for no open shift and with "Cashiers" for
    // several. In both cases the message is shown and the user's own shift is used, so the work
    // order is still invoiced.
    const QString found = GetOpenCashierShift();
    if (found.isEmpty())
        message(u"Cashier Shift not open"_s);
    else if (found == u"Cashiers"_s)
        message(u"Multiple Cashier Shifts open"_s);
    else
        shift = found;
    return shift;
}

// Unlike cashierShift, this puts the shift it finds straight into ShiftNumber, which
// CreateWorkOrderInvoice reads, so it has to run before the invoice is created. Without exactly
// one open shift ShiftNumber stays as it was.
void WorkOrderBatchInvoicing::invoiceUserShift(const clsWorkOrder& w, const std::function<void(const QString&)>& message)
{
    IsCorporateCustomer = GetCustomerIsCorporate(w.CustCode());
    if (!UserBranchIsInvoiceUser() || !IsCorporateCustomer)
        return;
    const QString found = GetOpenInvoiceUserShift();
    if (found.isEmpty())
        message(u"Invoice User Shift not open"_s);
    else if (found == u"InvoiceUsers"_s)
        message(u"Multiple Invoice User Shifts open"_s);
    else
        ShiftNumber = found;
}

// Returns false when the work order is gone or no longer qualifies; the guard then ends without a
// commit. Errors are passed on to Run after the members are put back.
bool WorkOrderBatchInvoicing::invoiceOne(std::int32_t position, const QString& paymentShift)
{
    const collWorkOrder::WorkOrderPtr& held = m_workOrders.Item(position);
    const QString invoiceBefore = InvoiceNumber;
    m_next.clear();
    try {
        db::TransactionGuard guard(CompanyConnection());
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM WorkOrderHeader WHERE [Number] = "_s + SqlNumber(held->WONumber()),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (rs->eof()) {
            rs->close();
            return false;
        }
        // The changes go to a fresh object, and the loaded one is overwritten only after the
        // commit, so a failure leaves the list's copy as it was.
        clsWorkOrder w;
        w.GetWorkOrderHeader(*rs);
        rs->close();
        if (!Qualifies(w))
            return false;

        if (makesDocuments(w)) {
            CreateWorkOrderInvoice(w);
            if (isInternal(w))
                w.setPNNum(CreateInternalPayment(w, paymentShift));
        } else {
            // Without documents the reference takes the place of the invoice number, so the lines
            // still get a text in InvNum and are not picked up again.
            InvoiceNumber = WorkOrderReference(w.WONumber());
        }
        // Moves the open amounts over to the invoiced ones: 300.00 invoiced before and 200.00 open
        // become 500.00 and 0. This comes after the documents, which still need the open amounts.
        w.setInvoiceAmount(w.InvoiceAmount() + w.TotalAmount());
        w.setInvoiceTax(w.InvoiceTax() + w.TaxAmount());
        w.setInvoiceDiscount(w.InvoiceDiscount() + w.DiscountAmount());
        w.setTotalAmount(Currency());
        w.setTaxAmount(Currency());
        w.setDiscountAmount(Currency());
        ExecuteCompanySql(u"UPDATE WorkorderLines SET InvNum = "_s + SqlString(InvoiceNumber) +
                          u" WHERE InvNum = '' AND WorkOrderCode = "_s + SqlNumber(w.WONumber()));
        w.Save();
        guard.commit();
        *held = w;
    } catch (...) {
        // The guard has already been destroyed when the handler runs, so Refresh reads the
        // parameters after the rollback. An error in Refresh is swallowed so that the first error
        // is the one reported.
        InvoiceNumber = invoiceBefore;
        m_next.clear();
        if (Parameters()) {
            try {
                Parameters()->Refresh();
            } catch (const std::exception&) {
                // The counter is read afresh before its next use.
            }
        }
        throw;
    }
    // m_next stays empty when no invoice number was taken, as for a work order marked with its
    // reference only.
    if (!m_next.isEmpty() && Parameters())
        Parameters()->setNextCustInvNum(m_next);
    return true;
}

BatchInvoiceResult WorkOrderBatchInvoicing::Run(const std::function<void(const QString& text)>& message)
{
    BatchInvoiceResult result;
    // Asked for before the lock is taken, so that a missing user throws while nothing is held yet.
    const std::int32_t userId = signedIn().Id();
    const std::int32_t holder = LockInvoiceUpdateWithRetries(userId);
    // -1 means that the lock was obtained; another value is the holder, who is named in the
    // message.
    if (holder != -1) {
        result.lockRefused = true;
        result.lockMessage = ProcessLockedMessage(holder, u". Click Accept To Retry."_s);
        return result;
    }
    m_stores.clear();
    m_charges.clear();
    const auto report = [&message](const QString& text) {
        if (message)
            message(text);
    };
    const qsizetype count = m_rows.size();
    for (qsizetype i = 0; i < count; ++i) {
        const BatchInvoiceRow& row = m_rows.at(i);
        if (!row.ticked)
            continue;
        const collWorkOrder::WorkOrderPtr& w = m_workOrders.Item(row.position);
        try {
            QString paymentShift;
            // The shifts are settled before invoiceOne opens its transaction, so a message box
            // waiting for the user keeps no write transaction open.
            if (makesDocuments(*w)) {
                invoiceUserShift(*w, report);
                if (isInternal(*w))
                    paymentShift = cashierShift(report);
            }
            if (invoiceOne(row.position, paymentShift))
                ++result.invoiced;
            else
                ++result.passedOver;
        } catch (const std::exception& e) {
            result.failures << u"Work order "_s + QString::number(w->WONumber()) + u": "_s + errorText(e);
        }
    }
    // A failed unlock is added to the failures instead of thrown, so the counts of the finished
    // run still reach the caller.
    try {
        UnlockInvoiceUpdate(userId);
    } catch (const std::exception& e) {
        result.failures << errorText(e);
    }
    return result;
}

} // namespace qb
