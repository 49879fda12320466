/*
 * Tests days against the accounting periods, read either from the AccParameters row or from
 * Evolution's ledger parameters, depending on which accounting link is switched on. Periods are
 * compared as whole days with both ends included. Two helpers beside them clear a shift's posting
 * marks and read a document's payment date.
 */
#include "core/modGeneral/FinancialPeriods.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::RecordsetPtr openAccParameters()
{
    return OpenCompanyRecordset(u"SELECT * FROM AccParameters"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// Whole days: a document's time of day does not move it out of its last day.
bool holds(const QDate& start, const QDate& end, const QDate& day)
{
    return start <= day && day <= end;
}

} // namespace

bool DateInFinancialYear(const DateTime& date)
{
    // The order matters: Xero is asked before the Pastel switch, and only with that switch on does
    // the Evolution test choose the source of the periods.
    if (XeroInterface())
        return true;
    if (!UsePastelInterface())
        return true;
    if (!EvolutionInterface()) {
        const db::RecordsetPtr rs = openAccParameters();
        if (rs->eof()) {
            rs->close();
            return false;
        }
        // The count picks the closing column: with 12 periods the year ends at PerEndThis12. A
        // Null in either date column reads as today, through the DATE default.
        const std::int16_t periods = rs->value(u"NumPeriodsThis"_s).toInt16();
        const QDate start = NzTyped(rs->value(u"PerStartThis1"_s), u"DATE"_s).toDate().date();
        const QDate end = NzTyped(rs->value(u"PerEndThis"_s + QString::number(periods)), u"DATE"_s).toDate().date();
        rs->close();
        return holds(start, end, date.date());
    }
    const std::unique_ptr<ledgerlink::LedgerParametersEvo> ledger = ledgerlink::NewLedgerParametersEvo();
    ledger->Load();
    // Load stands outside the try, so its failure reaches the caller; only an Error from the
    // period test is shown and answered with false.
    try {
        return !ledger->IsPeriodBlockedGlobal(date);
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbOKOnly);
        return false;
    }
}

bool DateInEvolutionPeriod(const DateTime& date)
{
    if (!UsePastelInterface() || !EvolutionInterface())
        return false;
    const std::unique_ptr<ledgerlink::LedgerParametersEvo> ledger = ledgerlink::NewLedgerParametersEvo();
    ledger->Load();
    for (const ledgerlink::clsEvoPeriod& period : ledger->EvoPeriodsColl())
        if (holds(period.PeriodStart.date(), period.PeriodEnd.date(), date.date()))
            return true;
    return false;
}

std::int16_t FinancialPeriodOfDate(const DateTime& date)
{
    const db::RecordsetPtr rs = openAccParameters();
    if (rs->eof()) {
        rs->close();
        return 0;
    }
    // Stands until a period matches, so the caller cannot tell a day outside all periods from one
    // in period 13.
    std::int16_t result = 13;
    for (std::int16_t n = 1; n <= 13; ++n) {
        // Read without the DATE default of DateInFinancialYear. The loop stops at the first match,
        // so the dates of later periods are not looked at.
        const QDate start = rs->value(u"PerStartThis"_s + QString::number(n)).toDate().date();
        const QDate end = rs->value(u"PerEndThis"_s + QString::number(n)).toDate().date();
        if (holds(start, end, date.date())) {
            result = n;
            break;
        }
    }
    rs->close();
    return result;
}

void ResetShiftPostingFlags(const QString& shiftNumber)
{
    // Only a row with PastelBeforeUpdate set is touched; one that has just PastelAfterUpdate set
    // keeps it.
    ExecuteCompanySql(u"UPDATE TransactionShift SET PastelBeforeUpdate = False, PastelAfterUpdate = False "_s
                      u"WHERE ShiftNumber LIKE '"_s +
                      SqlLikeKey(shiftNumber) + u"' AND PastelBeforeUpdate = True"_s);
}

QDate GetTransactionPaymentDate(std::int32_t transactionId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT PaymentDate FROM TransactionHeader WHERE ID = "_s +
                                                         SqlNumber(transactionId),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Today stands in for a missing row only; a Null PaymentDate in a row that exists raises an
    // error in the conversion.
    QDate day = clock::today();
    if (!rs->eof())
        day = rs->value(u"PaymentDate"_s).toDate().date();
    rs->close();
    return day;
}

} // namespace qb
