/*
 * Works out which month's deposit interest is due and records that interest for the deposits still
 * held at the month's end. The due month is derived once, at construction, from the stored
 * interest entries and the receipts (transaction type 3); a type 5 or 6 transaction ends the
 * holding. IsRollPossible is a separate question that ExecuteInterestRoll does not ask itself. A
 * successful roll uses the instance up, so the following month needs a new one.
 */
#include "contracts/clsContractDepIntMgr.h"

#include "contracts/clsContractDeposit.h"
#include "contracts/clsInterestCalculator.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "transactions/dlTransactions.h"


using namespace Qt::StringLiterals;

namespace qb {

namespace {

DateTime firstOfMonth(const DateTime& d)
{
    const QDate date = d.date();
    return DateTime::fromDate(QDate(date.year(), date.month(), 1));
}

QString literal(const DateTime& d)
{
    return u"#"_s + DateToText(d, false) + u"#"_s;
}

// The first field of the first row, or Null when there is none.
Variant firstValue(const QString& sql)
{
    db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    Variant v = rs->eof() ? Variant::null() : rs->field(0).value();
    rs->close();
    return v;
}

DateTime dateOrToday(const Variant& v)
{
    return NzTyped(v, u"DATE"_s).toDate();
}

} // namespace

clsContractDepIntMgr::clsContractDepIntMgr() : m_nextRollMonth(CalculateNextRollMonth()) {}

bool clsContractDepIntMgr::HasInterestEntries()
{
    return firstValue(u"SELECT COUNT(*) FROM ContractDepositInterest"_s).toInt32() != 0;
}

DateTime clsContractDepIntMgr::CalculateNextRollMonth() const
{
    if (!HasInterestEntries()) {
        const Variant first = firstValue(u"SELECT TOP 1 PaymentDate FROM TransactionHeader WHERE ContractNum > 0 AND "
                                         u"TransactionType = 3 ORDER BY PaymentDate"_s);
        // Nothing rolled yet: the first roll is the month of the earliest contract receipt, or
        // December 1899, the month of the zero date, when there is no receipt either.
        return firstOfMonth(first.isNull() ? DateTime() : dateOrToday(first));
    }
    const DateTime lastRoll = GetLastRollMonth();
    // Forty days from the first of a month land inside the next month whatever the lengths: 1
    // January gives 10 February, hence 1 February.
    const DateTime following = firstOfMonth(lastRoll.addDays(40));
    // Months in which no deposit was held are skipped: the earliest receipt among the deposits
    // still held on the first of the following month (today when none is held).
    const Variant receipt = firstValue(
        u"SELECT TOP 1 PaymentDate FROM TransactionHeader T WHERE ContractNum > 0 AND TransactionType = 3 AND NOT "
        u"EXISTS (SELECT TOP 1 Id FROM TransactionHeader WHERE TransactionType IN (5, 6) AND PaymentDate <= "_s +
        literal(following) + u" AND T.ContractNum = TransactionHeader.ContractNum) ORDER BY PaymentDate"_s);
    const DateTime receiptMonth = firstOfMonth(dateOrToday(receipt));
    // The later month wins. With March rolled last, a deposit received in February gives April, so
    // a rolled month is not offered again; if the earliest receipt still held is dated 12 June,
    // the roll jumps to June.
    return receiptMonth > following ? receiptMonth : following;
}

DateTime clsContractDepIntMgr::GetLastRollMonth() const
{
    const Variant last = firstValue(u"SELECT TOP 1 DateEnd FROM ContractDepositInterest ORDER BY DateEnd DESC"_s);
    // A null can mean no entry at all or an entry without an end date. The first gives the zero
    // date's month, the second the current month.
    return firstOfMonth(last.isNull() && !HasInterestEntries() ? DateTime() : dateOrToday(last));
}

Currency clsContractDepIntMgr::GetAccruedInterestOnContractDeposit(std::int32_t depositId) const
{
    const Variant sum =
        firstValue(u"SELECT SUM(Amount) FROM ContractDepositInterest WHERE ContractDepositId = "_s +
                   QString::number(depositId));
    return sum.isNull() ? Currency() : sum.toCurrency();
}

bool clsContractDepIntMgr::IsRollPossible(QString& reason) const
{
    reason.clear();
    if (m_rates.Count() == 0) {
        reason = u"No interest rates have been recorded."_s;
        return false;
    }
    const QDate today = clock::today();
    // The due month must be over: on 15 July, June may be rolled but July may not. The month names
    // in the message are a fixed example, not the month due.
    if (firstOfMonth(m_nextRollMonth) >= DateTime::fromDate(QDate(today.year(), today.month(), 1))) {
        const QLocale& locale = regional().locale;
        reason = u"The roll can only take place for past months."_s + u"\n"_s + u"For example : the interest roll for "_s +
                 locale.standaloneMonthName(1) + u" can only take place in "_s + locale.standaloneMonthName(2) +
                 u"."_s;
        return false;
    }
    if (m_nextRollMonth < m_rates.FirstInterestRatePeriodStart()) {
        reason = u"No interest rate is in effect at during next roll "_s + u"month ("_s +
                 vbFormat(Variant(m_nextRollMonth), u"MMMM yyyy"_s) + u")."_s;
        return false;
    }
    return true;
}

Currency clsContractDepIntMgr::GetDepositPaidBefore(const DateTime& monthStart, std::int32_t contractId)
{
    // The comparison is strict because a receipt dated on the first belongs to the month's own
    // transactions; including it here would count it twice.
    const Variant sum = firstValue(u"SELECT SUM(Price1) FROM TransactionHeader WHERE ContractNum = "_s +
                                   QString::number(contractId) + u" AND TransactionType = 3 AND PaymentDate < "_s +
                                   literal(monthStart));
    return sum.isNull() ? Currency() : sum.toCurrency();
}

void clsContractDepIntMgr::RollContractDeposit(const clsContractDeposit& deposit,
                                               const collTransactions& transactions, const DateTime& monthStart,
                                               const DateTime& monthEnd, QStringList& posted) const
{
    // Earlier interest joins the opening amount, so interest compounds: 1000.00 received in March
    // plus 5.00 rolled for March opens April at 1005.00. The accrued sum has no date limit and
    // relies on ExecuteInterestRoll having checked that no entry ends in this month or later.
    const Currency opening =
        GetDepositPaidBefore(monthStart, deposit.ContractID()) + GetAccruedInterestOnContractDeposit(deposit.Id());
    DepositInterestEntryPtr entry = clsInterestCalculator().CalculateInterestAccrued(
        monthStart, monthEnd, deposit.Id(), transactions, m_rates, opening);
    entry->Save(&posted);
}

void clsContractDepIntMgr::ExecuteInterestRoll()
{
    if (m_executed)
        throw Error(50, u"The ExecuteInterestRoll() procedure can only be executed once "_s + u"on an instance."_s,
                    u"clsContractDepIntMgr"_s);
    const DateTime monthStart = firstOfMonth(m_nextRollMonth);
    const QDate start = monthStart.date();
    const DateTime monthEnd = DateTime::fromDate(QDate(
        start.year(), start.month(),
        DaysInMonthOf(static_cast<std::int16_t>(start.month()), static_cast<std::int16_t>(start.year()))));
    QStringList posted;
    try {
        // The guard lives inside the try block, so a failure has already undone the database
        // writes by the time the handler below builds its message.
        db::TransactionGuard guard(CompanyConnection());
        // The write lock is held from here, so a second workstation rolling the same month waits
        // and then finds it rolled.
        if (firstValue(u"SELECT COUNT(*) FROM ContractDepositInterest WHERE DateEnd >= "_s + literal(monthStart))
                .toInt32() != 0)
            throw Error(50, u"The interest roll for "_s + vbFormat(Variant(monthStart), u"MMMM yyyy"_s) +
                                u" has already been completed."_s,
                        u"clsContractDepIntMgr"_s);
        db::RecordsetPtr headers = OpenCompanyRecordset(
            u"SELECT * FROM TransactionHeader WHERE ContractNum > 0 AND TransactionType IN (3, 5, 6) AND PaymentDate "
            u"BETWEEN "_s + literal(monthStart) + u" AND "_s + literal(monthEnd) + u" ORDER BY PaymentDate"_s,
            db::CursorType::Static, db::LockType::ReadOnly);
        const std::shared_ptr<collTransactions> monthTransactions = dlTransactions().FindTransactionsFromRecordset(*headers);
        headers->close();
        // Takes deposits whose contract has a receipt by the month's end and no type 5 or 6
        // transaction by then. One received on 10 April and still held on 30 April is rolled for
        // April; one refunded or otherwise ended on 20 April gets no April entry.
        db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT * FROM ContractDeposits WHERE ContractId IN (SELECT ContractNum FROM TransactionHeader T WHERE "
            u"ContractNum > 0 AND TransactionType = 3 AND PaymentDate <= "_s + literal(monthEnd) +
                u" AND NOT EXISTS (SELECT TOP 1 Id FROM TransactionHeader WHERE TransactionType IN (5, 6)  AND "
                u"PaymentDate <= "_s + literal(monthEnd) +
                u" AND T.ContractNum = TransactionHeader.ContractNum))"_s,
            db::CursorType::Static, db::LockType::ReadOnly);
        while (!rs->eof()) {
            clsContractDeposit deposit;
            deposit.LoadFromRS(*rs);
            collTransactions own;
            // A deposit without movements this month is still rolled, with an empty collection and
            // its opening amount.
            for (const TransactionPtr& t : *monthTransactions)
                if (t->ContractNum() == deposit.ContractID())
                    own.Add(t);
            RollContractDeposit(deposit, own, monthStart, monthEnd, posted);
            rs->moveNext();
        }
        rs->close();
        guard.commit();
    } catch (const Error& e) {
        // With no journal line posted the rollback has undone everything and the error passes
        // unchanged; otherwise its number and source are kept and the text is extended.
        if (posted.isEmpty())
            throw;
        throw Error(e.number(),
                    e.description() + u"\nThe interest of the month has not been recorded. These journal lines "
                                      u"were posted and must be reversed in the accounting package:\n"_s +
                        posted.join(u"\n"_s),
                    e.source());
    }
    // Set after the commit, so a failed roll can be tried again on the same instance.
    m_executed = true;
}

} // namespace qb
