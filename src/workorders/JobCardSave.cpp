/*
 * Prices the job card's text lines, totals their tax and discount, and writes them as work order
 * lines or as a quotation. Both save paths convert and price each line before opening a
 * transaction, replace the stored rows inside it, and put totals on the work order in memory only
 * once the commit is done, so a failed write leaves those totals as they were. The class works on
 * the caller's work order and lines by reference and shares the service-charge settings and the
 * effective discount between its methods. The rest decides what accepting does to the status,
 * checks credit, records service readings and converts accepted quotations.
 */
#include "workorders/JobCardSave.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "workorders/JobCardLines.h"
#include "workorders/clsWorkOrder.h"
#include "workorders/clsWorkOrderLines.h"
#include "workorders/collWorkOrderLines.h"

#include <QList>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const Currency Hundred = Currency::fromInt(100);

// A half cent goes away from zero: 2.345 becomes 2.35 and -2.345 becomes -2.35.
Currency cents(Currency value) { return value.roundedAwayFromZero(2); }

std::optional<Currency> money(const QString& text) { return Currency::parse(text.trimmed()); }

// The range check comes before the cast, because a code such as 40000 does not fit 16 bits and
// would turn into a different code.
std::optional<std::int16_t> taxCode(const QString& text)
{
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    if (!ok || code < -32768 || code > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(code);
}

// amount less a percentage of itself, rounded to cents
Currency lessPercentage(Currency amount, Currency percentage) { return cents(amount - amount * percentage / Hundred); }

// The project's own Error carries its text as a QString description; other exceptions only offer
// what(), read here as UTF-8.
QString errorText(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const Error*>(&e))
        return error->description();
    return QString::fromUtf8(e.what());
}

// One line's columns read as the save needs them.
struct LineValues {
    Currency qty;
    Currency amount;
    Currency serviceCharge;
    Currency discountPerc;
    Currency customPrice;
    std::int16_t taxCode = 0;
};

// All or nothing: one column that does not convert rejects the whole line, so callers never work
// with a partly read one. The index must be valid, since at() does not tolerate one out of range.
std::optional<LineValues> lineValues(const JobCardLines& lines, int index)
{
    const JobCardLine& line = lines.lines().at(index);
    const std::optional<Currency> qty = lines.LineQuantity(index);
    const std::optional<Currency> amount = money(line.amount);
    const std::optional<Currency> service = money(line.serviceCharge);
    const std::optional<Currency> perc = money(line.discountPerc);
    const std::optional<Currency> custom = money(line.customPrice);
    const std::optional<std::int16_t> tax = taxCode(line.taxCode);
    if (!qty || !amount || !service || !perc || !custom || !tax)
        return std::nullopt;
    return LineValues{*qty, *amount, *service, *perc, *custom, *tax};
}

} // namespace

// Loads the stored header into a second work order and compares job number, invoice number and
// invoice amount with the held one. A difference in one of them is enough. On true, held has been
// overwritten with the stored values and message is filled; on false, both are untouched. Throws
// when the header row is gone.
bool InvoicedSinceLoaded(clsWorkOrder& held, QString& message)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM WorkOrderHeader WHERE [Number] = "_s + SqlNumber(held.WONumber()),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        throw Error(3021, u"The work order is no longer stored."_s);
    }
    // Taken before held can be reloaded below, so that the message names the job card the user had
    // open and not the one now stored.
    const std::int32_t jobCard = held.LastJobNumber();
    clsWorkOrder stored;
    stored.GetWorkOrderHeader(*rs);
    const bool invoiced = stored.LastJobNumber() != held.LastJobNumber() || stored.InvNum() != held.InvNum() ||
                          stored.InvoiceAmount() != held.InvoiceAmount();
    // Must run before the recordset is closed, as it reads the same row a second time.
    if (invoiced)
        held.GetWorkOrderHeader(*rs);
    rs->close();
    if (!invoiced)
        return false;
    const QString invoice = stored.InvNum().isEmpty() ? QString() : u" (invoice "_s + stored.InvNum() + u")"_s;
    message = u"Job card "_s + QString::number(jobCard) +
              u" of work order "_s + QString::number(stored.WONumber()) +
              u" was invoiced on another workstation while it was open here"_s + invoice +
              u", so it is not saved or invoiced again. The work order now shows what is stored; open the job "
              u"card again to go on."_s;
    return true;
}

JobCardSave::JobCardSave(clsWorkOrder& workOrder, JobCardLines& lines) : m_workOrder(workOrder), m_lines(lines) {}

// A percentage of 0 switches the special treatment of the service-charge line off, because
// IsServiceChargeLine then matches no line.
void JobCardSave::setServiceCharge(const QString& code, Currency percentage)
{
    m_serviceChargeCode = code;
    m_serviceChargePerc = percentage;
}

// A lookup function, when one is set, takes the place of loading the charge. Either way the call
// may throw, so PriceLine and GetJobCardDiscountTotal make it inside a try block.
std::optional<Currency> JobCardSave::rateIncl(const QString& code) const
{
    if (m_rateIncl)
        return m_rateIncl(code);
    clsRate rate;
    rate.LoadFromId(code);  // a charge not found reads as an empty one
    return rate.RateIncl();
}

bool JobCardSave::isChargeWorkOrder() const
{
    return m_workOrder.WOType() != u"Internal"_s && m_workOrder.WOType() != u"Supplier"_s;
}

// The code comparison is case-sensitive.
bool JobCardSave::IsServiceChargeLine(const JobCardLine& line) const
{
    return m_serviceChargePerc > Currency() && line.code == m_serviceChargeCode;
}

// Applies only the overall discount, since the amount column already has the line discount taken
// off: 200.00 with 10 percent overall gives 180.00.
std::optional<Currency> JobCardSave::NetAmount(const JobCardLine& line, Currency overallPerc)
{
    const std::optional<Currency> amount = money(line.amount);
    if (!amount)
        return std::nullopt;
    return lessPercentage(*amount, overallPerc);
}

// Works out the price and discount to store for one line. Quantity 2 at a unit rate of 115.00 is
// 230.00 in full; a line discount of 10 percent gives the price 207.00, and 5 percent overall a
// net of 196.65. With tax at 15 percent those are 200.00 and 171.00 exclusive, so the stored
// discount is 29.00. The price keeps the tax and leaves out the overall discount. Gives nothing
// for a bad index, unreadable text or a failed rate or tax lookup.
std::optional<JobCardLinePrice> JobCardSave::PriceLine(int index, Currency overallPerc)
{
    if (index < 0 || index >= m_lines.count())
        return std::nullopt;
    JobCardLine& line = m_lines.lines()[index];
    const std::optional<LineValues> v = lineValues(m_lines, index);
    if (!v)
        return std::nullopt;
    // Internal and supplier lines and the service-charge line are stored at the amount shown, with
    // no discount and no rate lookup.
    if (!isChargeWorkOrder() || IsServiceChargeLine(line))
        return JobCardLinePrice{cents(v->amount), Currency()};

    try {
        const std::optional<Currency> unit = rateIncl(line.code);
        if (!unit)
            return std::nullopt;
        const Currency full = v->qty * *unit;
        const Currency custom = cents(v->customPrice);
        Currency amount;
        // A custom amount replaces both quantity times rate and the line discount. The line's
        // discount text is therefore reset in the working set itself, which makes this method
        // change its input; v still holds the old percentage.
        if (custom != Currency()) {
            amount = custom;
            line.discountPerc = u"0"_s;
        } else {
            amount = lessPercentage(full, v->discountPerc);
        }
        const Currency net = lessPercentage(amount, overallPerc);
        const std::optional<Currency> exclNet = money(RemoveTax(net, v->taxCode));
        const std::optional<Currency> exclFull = money(RemoveTax(full, v->taxCode));
        if (!exclNet || !exclFull)
            return std::nullopt;
        // The difference is negative when a custom amount lies above the full price, and is then
        // stored as 0.
        const Currency discount = cents(*exclFull) - cents(*exclNet);
        return JobCardLinePrice{cents(amount), discount > Currency() ? discount : Currency()};
    } catch (const Error&) {
        return std::nullopt;
    }
}

// Tax is the sum of the net amounts less the sum of their tax-exclusive values. A net of 196.65 at
// 15 percent is 171.00 exclusive, which leaves 25.65 tax. Each exclusive value is rounded to cents
// before adding, so the total agrees with the lines. One unreadable line or failed conversion
// gives nothing for the whole card.
std::optional<Currency> JobCardSave::GetJobCardTaxTotal(Currency overallPerc) const
{
    Currency nets;
    Currency exclusive;
    const bool taxed = m_workOrder.WOType() != u"Internal"_s;
    for (const JobCardLine& line : m_lines.lines()) {
        const std::optional<Currency> net = NetAmount(line, overallPerc);
        const std::optional<std::int16_t> tax = taxCode(line.taxCode);
        if (!net || !tax)
            return std::nullopt;
        nets = nets + *net;
        // Adding the same net to both sums makes the tax of an internal work order come out as 0.
        // Its tax code text must still convert.
        if (!taxed) {
            exclusive = exclusive + *net;
            continue;
        }
        try {
            bool inclusive = true;
            const std::optional<Currency> excl = money(ConvertTaxInclusion(Variant(*net), *tax, inclusive));
            if (!excl)
                return std::nullopt;
            exclusive = exclusive + cents(*excl);
        } catch (const Error&) {
            return std::nullopt;
        }
    }
    return nets - exclusive;
}

// Sums, tax included, how far each line's net lies below its full value, and updates the effective
// percentage on the way. A line worth 230.00 with amount 207.00 and 5 percent overall nets 196.65:
// the discount is 33.35 and the effective percentage 14.5. The service-charge line counts in
// neither. Because a member changes, callers that may still fail keep the old value to put back.
std::optional<Currency> JobCardSave::GetJobCardDiscountTotal(Currency overallPerc)
{
    if (!isChargeWorkOrder()) {
        m_effectiveDiscountPerc = Currency();
        return Currency();
    }
    Currency nets;
    Currency values;
    Currency result;
    for (int i = 0; i < m_lines.count(); ++i) {
        const JobCardLine& line = m_lines.lines().at(i);
        if (IsServiceChargeLine(line))
            continue;
        const std::optional<LineValues> v = lineValues(m_lines, i);
        if (!v)
            return std::nullopt;
        std::optional<Currency> unit;
        try {
            unit = rateIncl(line.code);
        } catch (const Error&) {
            return std::nullopt;
        }
        if (!unit)
            return std::nullopt;
        // The full value is raised to the line's amount when that is higher, so a custom amount
        // above quantity times rate does not count as a negative discount.
        Currency value = cents(v->qty * *unit);
        if (v->amount > value)
            value = v->amount;
        const Currency net = lessPercentage(v->amount, overallPerc);
        nets = nets + net;
        values = values + value;
        result = result + (value - net);
    }
    // A card without lines has zero sums; the division is then skipped and the percentage keeps
    // its earlier value.
    if (nets != Currency() && values != Currency())
        m_effectiveDiscountPerc = Currency::fromDouble(100.0 - nets.toDouble() / values.toDouble() * 100.0);
    return result;
}

// Replaces the work order's open lines in the database. False means nothing was committed, with
// the reason in error when the caller passed one. The header totals are set on the work order in
// memory; this method does not store them.
bool JobCardSave::SaveJobCardLines(const JobCardTotals& totals, QString* error)
{
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const std::int32_t woNumber = m_workOrder.WONumber();
    QList<clsWorkOrderLines> rows;
    for (int i = 0; i < m_lines.count(); ++i) {
        // PriceLine must come before lineValues: it may reset the line's discount to "0" for a
        // custom amount, and the row below has to store that reset value.
        const std::optional<JobCardLinePrice> price = PriceLine(i, totals.overallPerc);
        const std::optional<LineValues> v = lineValues(m_lines, i);
        if (!price || !v)
            return fail(u"Only numeric values can be entered into this field"_s);
        const JobCardLine& line = m_lines.lines().at(i);
        clsWorkOrderLines row;
        row.setWorkOrderCode(woNumber);
        row.setRateCode(line.code);
        row.setQty(v->qty);
        row.setPriceIncl(price->price);
        row.setDiscount(price->discount);
        row.setTaxCode(v->taxCode);
        row.setServiceCharge(v->serviceCharge);
        row.setCostCode(line.costCode);
        row.setJobNumber(m_workOrder.LastJobNumber());
        row.setRemark(line.remark);
        row.setDiscountPerc(v->discountPerc);
        row.setCustomAmount(v->customPrice);
        rows.append(row);
    }
    const std::optional<Currency> tax = GetJobCardTaxTotal(totals.overallPerc);
    // Kept because GetJobCardDiscountTotal overwrites the member; each failing exit from here on
    // puts it back.
    const Currency effectiveBefore = m_effectiveDiscountPerc;
    const std::optional<Currency> discount = GetJobCardDiscountTotal(totals.overallPerc);
    if (!tax || !discount) {
        m_effectiveDiscountPerc = effectiveBefore;
        return fail(u"Only numeric values can be entered into this field"_s);
    }

    // Cleared before each write attempt, so that true afterwards means the check below refused it.
    m_invoicedElsewhere = false;
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Read inside the write, so that lines of a job card invoiced elsewhere meanwhile are not
        // written back as open for a second invoice.
        QString message;
        // The check throws when no header is stored, so it is skipped for a work order that is
        // still new. On a refusal m_workOrder already holds the stored values, and the return
        // bypasses the commit.
        if (!m_workOrder.IsNew() && InvoicedSinceLoaded(m_workOrder, message)) {
            m_invoicedElsewhere = true;
            m_effectiveDiscountPerc = effectiveBefore;
            return fail(message);
        }
        // The lines are deleted and written afresh instead of being matched one by one. Rows of
        // this work order outside the InvNum condition survive the rewrite.
        ExecuteCompanySql(u"DELETE FROM WorkorderLines WHERE InvNum = '' AND WorkOrderCode = "_s + QString::number(woNumber));
        for (clsWorkOrderLines& row : rows)
            row.Save();
        guard.commit();
    } catch (const std::exception& e) {
        m_effectiveDiscountPerc = effectiveBefore;
        return fail(errorText(e));
    }
    m_workOrder.setPastelAgentCode(totals.agentCode);
    m_workOrder.setTotalAmount(totals.total);
    m_workOrder.setTaxAmount(*tax);
    m_workOrder.setDiscountPerc(totals.overallPerc);
    m_workOrder.setDiscountAmount(*discount);
    return true;
}

// Follows the same steps as SaveJobCardLines, but writes to one quotation header per work order
// and its lines. An existing header is loaded and updated, and its lines are replaced as a whole.
bool JobCardSave::SaveJobCardQuotation(const JobCardTotals& totals, std::int32_t userId, QString* error)
{
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const std::int32_t woNumber = m_workOrder.WONumber();
    QList<clsQuotationLines> rows;
    for (int i = 0; i < m_lines.count(); ++i) {
        // As in SaveJobCardLines, pricing goes first because it can change the discount text that
        // is read next.
        const std::optional<JobCardLinePrice> price = PriceLine(i, totals.overallPerc);
        const std::optional<LineValues> v = lineValues(m_lines, i);
        if (!price || !v)
            return fail(u"Only numeric values can be entered into this field"_s);
        const JobCardLine& line = m_lines.lines().at(i);
        clsQuotationLines row;
        row.setLineCostCode(line.costCode);
        row.setWONumber(woNumber);
        row.setLineQty(v->qty);
        row.setDiscount(price->discount);
        row.setTaxCode(v->taxCode);
        row.setServiceChargeInc(v->serviceCharge);
        row.setAmountInc(price->price);
        row.setRateCode(line.code);
        row.setDays(Currency());
        row.setRemark(line.remark);
        row.setDiscountPerc(v->discountPerc);
        row.setCustomAmount(v->customPrice);
        row.setdateStart(fields::today());
        row.setdateEnd(fields::today());
        row.setIsItem(false);
        row.setItemType(QString());
        row.setUnitAmountInc(Currency());
        rows.append(row);
    }
    const std::optional<Currency> tax = GetJobCardTaxTotal(totals.overallPerc);
    const Currency effectiveBefore = m_effectiveDiscountPerc;
    const std::optional<Currency> discount = GetJobCardDiscountTotal(totals.overallPerc);
    if (!tax || !discount) {
        m_effectiveDiscountPerc = effectiveBefore;
        return fail(u"Only numeric values can be entered into this field"_s);
    }

    try {
        clsQuotationHeader header;
        // Looked up whatever the quotation amount, so that a quotation saved at 0 is not
        // given a second header.
        header.LoadFromWONumber(woNumber);
        header.setWONumber(woNumber);
        header.setCustCode(m_workOrder.CustCode());
        header.setCustDescription(GetCustomerDescription(m_workOrder.CustCode()));
        header.setQuotationDate(fields::today());
        header.setUserId(userId);
        header.setAgentCode(totals.agentCode);
        header.setHeaderCostCode(QString());
        header.setTotalAmount(totals.total);
        header.setTaxAmount(*tax);
        header.setDiscountAmount(*discount);
        header.setDiscountPerc(totals.overallPerc);
        header.setServiceChargeAmount(Currency());
        header.setApplyServiceCharge(false);
        header.setHireQuotationUnit(0);
        header.setOrderNum(QString());
        header.setIsCustomDuration(false);
        header.setDuration(Currency());

        db::TransactionGuard guard(CompanyConnection());
        // The header is saved before the lines because each line takes its QuotationID from
        // header.Id(). Both are in one transaction, so a failing line does not leave a header with
        // half its lines.
        header.Save();
        ExecuteCompanySql(u"DELETE FROM QuotationLines WHERE WONumber = "_s + QString::number(woNumber));
        for (clsQuotationLines& row : rows) {
            row.setQuotationID(header.Id());
            row.Save();
        }
        guard.commit();
    } catch (const std::exception& e) {
        m_effectiveDiscountPerc = effectiveBefore;
        return fail(errorText(e));
    }
    // Set only after the commit, so that a failed save does not change the amount held in memory.
    m_workOrder.setQuotationAmount(cents(totals.total));
    return true;
}

// Only decides: it returns the next status, what to save and which questions to ask, and leaves
// the work order unchanged for the caller to act on. The plan starts with the current status, so a
// branch that sets none keeps it, and a status not listed gets the default plan.
JobCardAcceptPlan JobCardSave::PlanAccept(const clsWorkOrder& workOrder, const QString& cashSalesAccount)
{
    using Save = JobCardAcceptPlan::Save;
    const QString status = workOrder.Status();
    JobCardAcceptPlan plan;
    plan.status = status;
    if (status == u"New"_s && workOrder.Quote()) {
        plan.status = u"Quotation"_s;
        plan.save = Save::Quotation;
    } else if (status == u"New"_s) {
        plan.status = u"Workshop"_s;
        plan.save = Save::Lines;
        plan.completionCheck = true;
    } else if (status == u"Quotation"_s) {
        plan.save = Save::Quotation;
    } else if (status == u"Quotation Accepted"_s) {
        plan.status = u"Workshop"_s;
        plan.save = Save::Lines;
    } else if (status == u"Workshop"_s) {
        plan.save = Save::Lines;
        plan.completionCheck = true;
    } else if (status == u"Completed"_s) {
        // Without an invoice number the status stays "Completed" and the user is to be asked about
        // updating; with one, the status moves on to "Invoiced" or its cash variant.
        plan.save = Save::Lines;
        if (workOrder.InvNum().isEmpty())
            plan.askInvoiceUpdate = true;
        else
            plan.status = CashRule(workOrder, u"Invoiced"_s, cashSalesAccount);
    } else if (status == u"Invoiced"_s) {
        plan.status = CashRule(workOrder, status, cashSalesAccount);
    }
    return plan;
}

// Replaces the given status when the cash-sales customer has not paid in full. An invoice of
// 500.00 with 200.00 paid becomes "Cash - Outstanding"; with 500.00 paid the status passes through
// unchanged.
QString JobCardSave::CashRule(const clsWorkOrder& workOrder, const QString& status, const QString& cashSalesAccount)
{
    // Without a cash-sales account no work order is a cash sale (an internal one has no customer).
    if (!cashSalesAccount.isEmpty() && workOrder.CustCode() == cashSalesAccount &&
        workOrder.InvoiceAmount() - workOrder.Payment() > Currency())
        return u"Cash - Outstanding"_s;
    return status;
}

Currency JobCardSave::CustomerOwed(const QString& customerCode)
{
    return GetCustomerBalance(customerCode) + GetCustomerUninvoicedTotal(customerCode);
}

// A limit of 0 means no limit. Reaching the limit exactly is allowed: with a limit of 1000.00 and
// 700.00 owed, a total of 300.00 passes and 300.01 exceeds it.
bool JobCardSave::CreditLimitExceeded(Currency creditLimit, Currency owed, Currency total, bool overrideOn)
{
    return creditLimit != Currency() && total > creditLimit - owed && !overrideOn;
}

QString JobCardSave::CreditLimitQuestion(Currency available)
{
    return u"Total Due Exceeds Credit Limit for Customer.\r\nAvailable Credit: "_s + available.toFixed(2)
           + u"\r\nDo you wish to Continue with the Transaction?"_s;
}

// Asks in two stages, and only when the limit is exceeded: first whether to continue, then for a
// supervisor. The refusal text is written only when the supervisor step fails; a user who answers
// no gets false with refusal untouched. Both callbacks must be set, as calling an empty
// std::function throws.
bool JobCardSave::CheckCreditLimit(Currency creditLimit, Currency owed, Currency total, bool overrideOn,
                                   const std::function<bool(const QString&)>& askContinue,
                                   const std::function<bool()>& authoriseSupervisor, QString* refusal)
{
    if (!CreditLimitExceeded(creditLimit, owed, total, overrideOn))
        return true;
    if (!askContinue(CreditLimitQuestion(creditLimit - owed)))
        return false;
    if (authoriseSupervisor())
        return true;
    if (refusal)
        *refusal = u"Invalid supervisor password."_s;
    return false;
}

// A work order already serviced answers true without asking; otherwise the question appears only
// when maintenance is due.
bool JobCardSave::RecordsServiceReadings(bool maintenanceDue, bool serviced, const std::function<bool()>& askServiced)
{
    if (serviced)
        return true;
    return maintenanceDue && askServiced();
}

// Changes the work order in memory only; storing it is left to the caller.
void JobCardSave::Complete(const DateTime& completedDate, const DateTime& completedTime)
{
    m_workOrder.setStatus(u"Completed"_s);
    m_workOrder.setCompletedDate(completedDate);
    m_workOrder.setCompletedTime(completedTime);
}

// Sets the new interval and the next service reading on the item, clears its maintenance flag and
// saves it. With a current reading of 45000 and an interval of 10000 the next service is at 55000.
// The item is changed in place before saving, so the old values are kept to undo it when the save
// fails.
bool JobCardSave::RecordServiceReadings(clsItem& item, const QString& intervalText, bool syncSlave, QString* error)
{
    const std::optional<Currency> interval = money(intervalText);
    if (!interval) {
        if (error)
            *error = u"Only numeric values can be entered into this field"_s;
        return false;
    }
    clsItemDetailsVehicle& details = item.Details();
    const Currency oldInterval = details.RecurringMaintenanceValue();
    const Currency oldNext = details.NextServiceKM();
    const bool oldDue = item.MaintenanceDue();
    const bool oldToSync = item.ToSyncMaster();
    const DateTime oldStamp = item.ChangeTimeStamp();

    // The interval must be set first, as the next line reads it back, already rounded to cents, to
    // work out the next service.
    details.setRecurringMaintenanceValue(cents(*interval));
    details.setNextServiceKM(details.CurrentKM() + details.RecurringMaintenanceValue());
    item.setMaintenanceDue(false);
    if (syncSlave) {
        item.setToSyncMaster(true);
        item.setChangeTimeStamp(fields::now());
    }
    try {
        db::TransactionGuard guard(CompanyConnection());
        item.Save(QString());
        guard.commit();
    } catch (const std::exception& e) {
        // Puts back each value changed above, so the caller's item does not show readings that
        // were not stored.
        details.setRecurringMaintenanceValue(oldInterval);
        details.setNextServiceKM(oldNext);
        item.setMaintenanceDue(oldDue);
        item.setToSyncMaster(oldToSync);
        item.setChangeTimeStamp(oldStamp);
        if (error)
            *error = errorText(e);
        return false;
    }
    // Reached only after the commit, so a failed save does not mark the work order as serviced.
    m_workOrder.setIsServiced(true);
    return true;
}

bool JobCardSave::WorkOrderHasLines(std::int32_t woNumber)
{
    collWorkOrderLines lines;
    lines.GetWorkOrderLines(woNumber, 0);
    return lines.Count() > 0;
}

// Copies the quotation's lines to work order lines in one transaction, then takes agent, totals
// and discounts from the quotation header. AlreadyHasLines is not an error: nothing is written,
// and the work order's totals stay as they are.
JobCardSave::Conversion JobCardSave::ConvertQuotationToJobCard(QString* error)
{
    const std::int32_t woNumber = m_workOrder.WONumber();
    clsQuotationHeader header;
    try {
        // The check inside the transaction keeps two workstations from converting twice.
        db::TransactionGuard guard(CompanyConnection());
        if (WorkOrderHasLines(woNumber))
            return Conversion::AlreadyHasLines;
        header.LoadFromWONumber(woNumber);
        collQuotationLines quotation;
        quotation.GetQuotationLines(woNumber, false);
        // The quotation collection is numbered from 1, unlike the job card's lines.
        for (std::int16_t i = 1; i <= quotation.Count(); ++i) {
            const clsQuotationLines& q = quotation.Item(i);
            clsWorkOrderLines row;
            row.setWorkOrderCode(woNumber);
            row.setQty(q.LineQty());
            row.setRateCode(q.RateCode());
            row.setPriceIncl(q.AmountInc());
            row.setTaxCode(static_cast<std::int16_t>(q.TaxCode()));
            row.setServiceCharge(q.ServiceChargeInc());
            row.setRemark(q.Remark());
            row.setCostCode(q.LineCostCode());
            row.setDiscount(q.Discount());
            row.setDiscountPerc(q.DiscountPerc());
            row.setCustomAmount(q.CustomAmount());
            row.Save();
        }
        guard.commit();
    } catch (const std::exception& e) {
        if (error)
            *error = errorText(e);
        return Conversion::Failed;
    }
    // Placed after the commit so that a failed conversion leaves the work order's totals alone.
    // The amounts are copied from the header and not worked out again.
    m_workOrder.setPastelAgentCode(header.AgentCode());
    m_workOrder.setTotalAmount(header.TotalAmount());
    m_workOrder.setTaxAmount(header.TaxAmount());
    m_workOrder.setDiscountPerc(header.DiscountPerc());
    m_workOrder.setDiscountAmount(header.DiscountAmount());
    return Conversion::Converted;
}

// Returns whether the work order has lines to show. Existing lines are shown without asking;
// otherwise the user is asked to convert. Answering no gives false with error untouched, yet the
// status still becomes "Workshop". A database failure also gives false, but leaves the status as
// it was.
bool JobCardSave::OpenAcceptedQuotation(const std::function<bool()>& askConvert, QString* error)
{
    bool shown = false;
    try {
        shown = WorkOrderHasLines(m_workOrder.WONumber());
    } catch (const std::exception& e) {
        if (error)
            *error = errorText(e);
        return false;
    }
    if (!shown && askConvert()) {
        const Conversion done = ConvertQuotationToJobCard(error);
        if (done == Conversion::Failed)
            return false;
        // This also covers AlreadyHasLines, when lines appeared between the first check and the
        // one inside the conversion.
        shown = true;
    }
    m_workOrder.setStatus(u"Workshop"_s);
    return shown;
}

// Received 200.00 against 150.00 due gives "50.00"; an exact or short payment gives "0.00" and not
// a negative amount. A blank or unreadable text gives nothing, which the caller can tell apart
// from no change due.
std::optional<QString> JobCardSave::CalculateChange(const QString& paymentDue, const QString& paymentReceived)
{
    if (paymentDue.isEmpty() || paymentReceived.isEmpty())
        return std::nullopt;
    const std::optional<Currency> due = money(paymentDue);
    const std::optional<Currency> received = money(paymentReceived);
    if (!due || !received)
        return std::nullopt;
    return *received > *due ? (*received - *due).toFixed(2) : u"0.00"_s;
}

// Text that is no number is returned as typed, so the user's entry is not lost.
QString JobCardSave::FormatPaymentReceived(const QString& text)
{
    const std::optional<Currency> value = money(text);
    return value ? value->toFixed(2) : text;
}

} // namespace qb
