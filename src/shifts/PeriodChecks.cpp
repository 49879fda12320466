/*
 * Tests the closed shifts of a cash-up, and the documents in them, against the periods and
 * exchange rates of the accounting package. Each payment-date check empties the shared fault list,
 * loads the documents shift by shift and adds the ones that fail. The report pages and
 * MovePaymentDatesIntoPeriod then read that same list, so they act on whichever check ran last and
 * need one to have run before them. The member checks go by the link given to the constructor,
 * while the static Evo questions ask XeroInterface() and load the ledger anew on each call.
 */
#include "shifts/PeriodChecks.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/CustomerCurrency.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"
#include "shifts/ShiftQueries.h"
#include "shifts/ShiftSupport.h"
#include "transactions/clsTransaction.h"

#include <QHash>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString dateText(const DateTime& date)
{
    return Variant(date).toString();
}

// Load runs before the object is handed out, and the caller owns it. Checks that walk many dates
// keep one loaded ledger for the whole walk instead of calling this per date.
std::unique_ptr<ledgerlink::LedgerParametersEvo> loadedLedger()
{
    std::unique_ptr<ledgerlink::LedgerParametersEvo> ledger = ledgerlink::NewLedgerParametersEvo();
    ledger->Load();
    return ledger;
}

// Turns a failed lookup into the answer "blocked", so that one odd date is reported like the
// others and does not abort the walk over the shifts.
bool blockedGlobal(const ledgerlink::LedgerParametersEvo& ledger, const DateTime& date)
{
    try {
        return ledger.IsPeriodBlockedGlobal(date);
    } catch (const std::exception&) {
        return true;   // a date no period holds
    }
}

// The ledger's next open period comes back as one date. This takes the start of the same month, so
// 31 March 2024 becomes 1 March 2024.
DateTime firstOfMonth(const DateTime& date)
{
    return MonthStartDate(static_cast<std::int16_t>(date.date().month()), static_cast<std::int16_t>(date.date().year()));
}

std::shared_ptr<collTransactions> documentsOf(const CashUpShiftChoice::Row& row)
{
    return ShiftQueries::GetShiftTransactionsToCashUp(row.ShiftNumber);
}

// Only the types listed here are tested for an exchange rate. A document of another type passes
// that check whatever its customer's currency.
bool exchangeRateDocument(std::int32_t type)
{
    switch (type) {
    case 0:
    case 7:
    case 14:
    case 15:
    case 16:
    case 17:
        return true;
    default:
        return false;
    }
}

} // namespace

// Searches in the order the entries were added, so with (A, 5) and (A, 9) the reference A gives 5.
// The comparison is exact, including upper and lower case.
std::optional<std::int32_t> JournalBatchReferences::Find(const QString& reference) const
{
    for (const Entry& e : m_entries)
        if (e.Reference == reference)
            return e.JournalBatchId;
    return std::nullopt;
}

PeriodChecks::PeriodChecks(CashUpInterface link, std::int32_t packageUserId, CheckProgress progress)
    : m_link(link), m_packageUserId(packageUserId), m_progress(std::move(progress))
{
}

// Progress is optional, and calling an empty std::function would throw. Callers first pass a count
// made from the number of items, then 0 once for each item handled.
void PeriodChecks::step(std::int16_t count) const
{
    if (m_progress)
        m_progress(count);
}

// Takes the first row of AccParameters as the current year. No value means Xero or no row, and
// callers must test for it before they use the dates.
std::optional<PeriodChecks::Year> PeriodChecks::pastelYear() const
{
    if (m_link == CashUpInterface::Xero)
        return std::nullopt;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM AccParameters"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::optional<Year> year;
    if (!rs->eof()) {
        // The number of periods picks the column that ends the year: with 12 periods the end is
        // read from PerEndThis12, while the start is the first period's.
        const std::int16_t periods = rs->value(u"NumPeriodsThis"_s).toInt16();
        year = Year{NzTyped(rs->value(u"PerStartThis1"_s), u"DATE"_s).toDate(),
                    NzTyped(rs->value(u"PerEndThis"_s + QString::number(periods)), u"DATE"_s).toDate()};
    }
    rs->close();
    return year;
}

DateTime PeriodChecks::PastelPeriodRangeStart() const
{
    const std::optional<Year> year = pastelYear();
    return year ? year->Start : DateTime();
}

DateTime PeriodChecks::PastelPeriodRangeEnd() const
{
    const std::optional<Year> year = pastelYear();
    return year ? year->End : DateTime();
}

// Without a financial year the first closed shift already fails. With no closed shift at all the
// answer is false, even when the year is absent.
bool PeriodChecks::HasShiftEndOutsidePastelPeriods(const CashUpShiftChoice& shifts)
{
    if (m_link == CashUpInterface::Xero)
        return false;
    // The year is read once; a day inside it passes whatever its time.
    const std::optional<Year> year = pastelYear();
    for (const CashUpShiftChoice::Row& row : shifts.AllClosed()) {
        const QDate end = ShiftSupport::ShiftEndDate(row.ShiftNumber, row.EndDateCell).date();
        if (!year || end < year->Start.date() || end > year->End.date())
            return true;
    }
    return false;
}

// The order matters: a date that no period holds is caught by the global test, so the agent test,
// which has no handler here, is not asked about it.
bool PeriodChecks::evoBlocked(ledgerlink::LedgerParametersEvo& ledger, const DateTime& date) const
{
    return blockedGlobal(ledger, date) || ledger.IsPeriodBlockedAgent(date, m_packageUserId);
}

bool PeriodChecks::HasShiftEndInBlockedEvoPeriod(const CashUpShiftChoice& shifts)
{
    if (m_link == CashUpInterface::Xero)
        return false;
    const std::unique_ptr<ledgerlink::LedgerParametersEvo> ledger = loadedLedger();
    bool blocked = false;
    // The assignment inside the condition is intended: it keeps the result for the test after the
    // loop and stops at the first blocked shift, so a single message is shown however many shifts
    // fail.
    for (const CashUpShiftChoice::Row& row : shifts.AllClosed())
        if ((blocked = evoBlocked(*ledger, ShiftSupport::ShiftEndDate(row.ShiftNumber, row.EndDateCell))))
            break;
    if (!blocked)
        return false;
    const DateTime end = ledger->GetNextOpenPeriodForAgent(m_packageUserId);
    ui::prompts().msgBox(u"Shift End Date in a BLOCKED period. \r\nPlease change the shift end date to the next open "
                         u"date \r\nbetween "_s +
                             dateText(firstOfMonth(end)) + u" and "_s + dateText(end) + u"."_s,
                         ui::vbExclamation, u"Quellbay"_s);
    return true;
}

void PeriodChecks::AddPaymentDateFault(const clsTransaction& document, const DateTime& newDate)
{
    m_faults.push_back({document.DocumentNum(), document.InvoiceNum(), document.Id(), document.PaymentDate(), newDate});
}

// Proposes the nearest end of the year. For a year from 1 March 2024 to 28 February 2025, a
// payment of 5 March 2025 is offered 28 February 2025 and one of 20 February 2024 is offered 1
// March 2024.
bool PeriodChecks::HasPaymentDatesOutOfPeriod(const CashUpShiftChoice& shifts)
{
    // Cleared before the Xero test, so that faults of an earlier check do not remain when this one
    // has nothing to look at.
    ClearPaymentDateFaults();
    if (m_link == CashUpInterface::Xero)
        return false;
    const std::optional<Year> year = pastelYear();
    // Without a year both limits are the zero date. Documents paid later than that are listed with
    // the zero date as their new date, which the move skips.
    const DateTime start = year ? year->Start : DateTime();
    const DateTime end = year ? year->End : DateTime();
    for (const CashUpShiftChoice::Row& row : shifts.AllClosed()) {
        const std::shared_ptr<collTransactions> documents = documentsOf(row);
        step(ProgressCount(documents->Count()));
        for (const auto& document : *documents) {
            const DateTime paid = document->PaymentDate();
            // Compares days only, so a payment made at 15:00 on the last day is inside the year
            // even if its full value is later than the end.
            const bool inYear = year && start.date() <= paid.date() && paid.date() <= end.date();
            if (!inYear) {
                if (paid > end)
                    AddPaymentDateFault(*document, end);
                else if (paid < start)
                    AddPaymentDateFault(*document, start);
            }
            step(0);
        }
    }
    return !m_faults.empty();
}

bool PeriodChecks::HasPaymentDatesInBlockedEvoPeriods(const CashUpShiftChoice& shifts)
{
    ClearPaymentDateFaults();
    if (m_link == CashUpInterface::Xero)
        return false;
    // The periods are read once per check: they do not change while it runs.
    const std::unique_ptr<ledgerlink::LedgerParametersEvo> ledger = loadedLedger();
    // Asked for at the first blocked document and then reused, so a run without faults never looks
    // up the next open period.
    std::optional<DateTime> nextOpen;
    for (const CashUpShiftChoice::Row& row : shifts.AllClosed()) {
        const std::shared_ptr<collTransactions> documents = documentsOf(row);
        step(ProgressCount(documents->Count()));
        for (const auto& document : *documents) {
            if (evoBlocked(*ledger, document->PaymentDate())) {
                if (!nextOpen)
                    nextOpen = firstOfMonth(ledger->GetNextOpenPeriodForAgent(m_packageUserId));
                AddPaymentDateFault(*document, *nextOpen);
            }
            step(0);
        }
    }
    return !m_faults.empty();
}

// Lists documents whose foreign-currency customer has no rate on the payment date. There is no
// better date to propose, so the fault carries the document's own date as the new one.
bool PeriodChecks::HasPaymentDatesWithoutExchangeRate(const CashUpShiftChoice& shifts)
{
    ClearPaymentDateFaults();
    QHash<QString, bool> foreign;   // each customer's currency read once per check
    for (const CashUpShiftChoice::Row& row : shifts.AllClosed()) {
        const std::shared_ptr<collTransactions> documents = documentsOf(row);
        step(ProgressCount(documents->Count()));
        for (const auto& document : *documents) {
            const QString customer = document->CustCode();
            if (exchangeRateDocument(document->TransactionType()) && !customer.isEmpty()) {
                // Only the customer's currency is remembered. Whether a rate exists depends on the
                // payment date as well, so that is asked for each document.
                auto known = foreign.find(customer);
                if (known == foreign.end())
                    known = foreign.insert(customer, GetCustomerCurrencyCode(customer) &&
                                                         CustomerHasForeignCurrency(customer));
                if (*known && !CustomerExchangeRateExists(customer, document->PaymentDate()))
                    AddPaymentDateFault(*document, document->PaymentDate());
            }
            step(0);
        }
    }
    return !m_faults.empty();
}

// The update matches on the ID and on the full payment date seen by the check, so a document
// edited since matches no row and adds nothing to the result: three faults with one edited since
// give 2. The new value is written without a time of day. The fault list itself is not cleared.
int PeriodChecks::MovePaymentDatesIntoPeriod()
{
    step(ProgressCount(static_cast<std::int64_t>(m_faults.size())));
    int moved = 0;
    // A document changed on another workstation since the check keeps what it now holds.
    db::TransactionGuard guard(CompanyConnection());
    for (const PaymentDateFault& f : m_faults) {
        // A company without a financial year proposes no date.
        if (!f.NewPaymentDate.isZero())
            moved += ExecuteCompanySql(
                u"UPDATE TransactionHeader SET PaymentDate = ? WHERE ID = ? AND PaymentDate = ?"_s,
                {Variant(DateTime::fromDate(f.NewPaymentDate.date())), Variant(f.TransId), Variant(f.PaymentDate)});
        step(0);
    }
    // Reached only after the whole list has gone through, so an exception in an earlier update
    // leaves the loop before anything is committed.
    guard.commit();
    return moved;
}

CheckReportPage PeriodChecks::PaymentDatesOutOfPeriodPage() const
{
    CheckReportPage page(u"Payment dates out of Period"_s,
                         {u"Document"_s, u"Inv/CN #"_s, u"Trans Id"_s, u"Payment Date"_s, u"New Payment Date"_s},
                         CheckReportPage::TableNarrow, u"Payment Dates out of Period"_s);
    // The year is read again for the heading, so it shows the range as it stands when the report
    // is made. The dates are escaped because they are placed inside markup.
    const std::optional<Year> year = pastelYear();
    page.addLine(u"<font color='darkblue'><b>Current Period range: "_s +
                 dateText(year ? year->Start : DateTime()).toHtmlEscaped() + u" - "_s +
                 dateText(year ? year->End : DateTime()).toHtmlEscaped() + u"</b></font><br>"_s);
    step(ProgressCount(static_cast<std::int64_t>(m_faults.size())));
    for (const PaymentDateFault& f : m_faults) {
        page.addRow({f.DocumentNum, f.InvoiceNum, QString::number(f.TransId), dateText(f.PaymentDate),
                     dateText(f.NewPaymentDate)});
        step(0);
    }
    return page;
}

// Has no column for a new date, because the exchange-rate check stores the unchanged payment date
// there.
CheckReportPage PeriodChecks::PaymentDatesWithoutExchangeRatePage() const
{
    CheckReportPage page(u"Payment Dates Without Exchange Rate"_s,
                         {u"Document"_s, u"Inv/CN #"_s, u"Trans Id"_s, u"Payment Date"_s});
    step(ProgressCount(static_cast<std::int64_t>(m_faults.size())));
    for (const PaymentDateFault& f : m_faults) {
        page.addRow({f.DocumentNum, f.InvoiceNum, QString::number(f.TransId), dateText(f.PaymentDate)});
        step(0);
    }
    return page;
}

void PeriodChecks::ReportPaymentDatesOutOfPeriod() const
{
    if (m_link != CashUpInterface::Xero)
        PaymentDatesOutOfPeriodPage().show();
}

void PeriodChecks::ReportPaymentDatesWithoutExchangeRate() const
{
    if (m_link != CashUpInterface::Xero)
        PaymentDatesWithoutExchangeRatePage().show();
}

// Loading the ledger is inside the try as well, so a ledger that fails to load also answers
// "blocked".
bool PeriodChecks::EvoPeriodBlockedGlobal(const DateTime& pdtmTranDate)
{
    if (XeroInterface())
        return false;
    try {
        return loadedLedger()->IsPeriodBlockedGlobal(pdtmTranDate);
    } catch (const std::exception&) {
        return true;
    }
}

// Unlike the global question, this one lets exceptions through to the caller. Ask the global
// question first when the date may lie outside the periods.
bool PeriodChecks::EvoPeriodBlockedAgent(const DateTime& pdtmTranDate, std::int32_t plngAgentId)
{
    if (XeroInterface())
        return false;
    return loadedLedger()->IsPeriodBlockedAgent(pdtmTranDate, plngAgentId);
}

DateTime PeriodChecks::EvoNextOpenPeriodForAgent(std::int32_t plngAgentId)
{
    if (XeroInterface())
        return DateTime();
    return loadedLedger()->GetNextOpenPeriodForAgent(plngAgentId);
}

// Both questions must find the period open. The global one comes first, so a date it cannot look
// up ends here with false. With Xero the answer is also false, which does not mean that a period
// is blocked.
bool PeriodChecks::DateNotInBlockedPeriodEVO(const DateTime& date)
{
    if (XeroInterface())
        return false;
    if (EvoPeriodBlockedGlobal(date))
        return false;
    // With nobody signed in, -1 is passed as the agent.
    const std::shared_ptr<clsUser>& user = CurrentUser();
    return !EvoPeriodBlockedAgent(date, user ? user->PasCustUserId() : -1);
}

} // namespace qb
