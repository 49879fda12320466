#pragma once
// The date checks before a cash-up: every closed shift must end, and every document of the closed
// shifts must be paid, in the package's current financial year (Pastel Partner) or in a period
// open for everybody and for the supervisor's package user (Evolution); with Evolution's local
// foreign currency, every foreign-currency document needs an exchange rate on its payment date.
// The failing documents are listed with a proposed date, and can be moved to it.

#include "platform/types/DateTime.h"
#include "shifts/CashUpPackage.h"
#include "shifts/CheckReportPage.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

class clsTransaction;
namespace ledgerlink {
class LedgerParametersEvo;
}

struct PaymentDateFault {
    QString DocumentNum;
    QString InvoiceNum;
    std::int32_t TransId = 0;
    DateTime PaymentDate;
    DateTime NewPaymentDate;
};

// The journals the shift posting made for one shift, so that a later journal of the same
// reference joins the same batch.
class JournalBatchReferences {
public:
    struct Entry {
        QString Reference;
        std::int32_t JournalBatchId = 0;
    };
    void Clear() { m_entries.clear(); }
    void AddJournalBatchReference(const QString& reference, std::int32_t journalBatchId)
    {
        m_entries.push_back({reference, journalBatchId});
    }
    // The batch of the first entry of the reference.
    std::optional<std::int32_t> Find(const QString& reference) const;
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

class PeriodChecks {
public:
    PeriodChecks(CashUpInterface link, std::int32_t packageUserId, CheckProgress progress = {});

    // Each answers at the first closed shift whose end date fails; nothing fails with Xero.
    bool HasShiftEndOutsidePastelPeriods(const CashUpShiftChoice& shifts);
    // Shows where the next open period of the package user lies when a shift fails.
    bool HasShiftEndInBlockedEvoPeriod(const CashUpShiftChoice& shifts);

    // Each fills the fault list afresh over every closed shift of the grid.
    bool HasPaymentDatesOutOfPeriod(const CashUpShiftChoice& shifts);
    bool HasPaymentDatesInBlockedEvoPeriods(const CashUpShiftChoice& shifts);
    bool HasPaymentDatesWithoutExchangeRate(const CashUpShiftChoice& shifts);

    // The current Pastel financial year; the zero date with Xero or without its row.
    DateTime PastelPeriodRangeStart() const;
    DateTime PastelPeriodRangeEnd() const;

    void ClearPaymentDateFaults() { m_faults.clear(); }
    void AddPaymentDateFault(const clsTransaction& document, const DateTime& newDate);
    const std::vector<PaymentDateFault>& PaymentDateFaults() const { return m_faults; }

    // In one transaction: each listed document whose payment date is still the one checked gets
    // its new date; the number moved.
    int MovePaymentDatesIntoPeriod();

    CheckReportPage PaymentDatesOutOfPeriodPage() const;
    CheckReportPage PaymentDatesWithoutExchangeRatePage() const;
    // Nothing is written or shown with Xero.
    void ReportPaymentDatesOutOfPeriod() const;
    void ReportPaymentDatesWithoutExchangeRate() const;

    // The workstation's Evolution periods, read afresh for each question; False or the zero date
    // with Xero. A date no period holds, or one that cannot be looked up, is blocked for everybody.
    static bool EvoPeriodBlockedGlobal(const DateTime& pdtmTranDate);
    static bool EvoPeriodBlockedAgent(const DateTime& pdtmTranDate, std::int32_t plngAgentId);
    static DateTime EvoNextOpenPeriodForAgent(std::int32_t plngAgentId);
    // The date's period is open for the signed-in user.
    static bool DateNotInBlockedPeriodEVO(const DateTime& date);

private:
    struct Year {
        DateTime Start;
        DateTime End;
    };
    std::optional<Year> pastelYear() const;
    bool evoBlocked(ledgerlink::LedgerParametersEvo& ledger, const DateTime& date) const;
    void step(std::int16_t count) const;

    CashUpInterface m_link;
    std::int32_t m_packageUserId;
    CheckProgress m_progress;
    std::vector<PaymentDateFault> m_faults;
};

} // namespace qb
