#pragma once
// The posting loop of the supervisor cash-up: each closed shift posted to the package (or, with
// no package, its documents marked), its result shown, and the shift marked cashed up and
// recorded in the cash audit list when nothing failed.

#include "platform/types/Currency.h"
#include "shifts/CheckReportPage.h"
#include "shifts/ShiftSummaryPages.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

// What posting one shift to the package left; "0" means no fault.
struct ShiftPostingOutcome {
    QString DocumentImportResult = QStringLiteral("0");
    QString JournalImportResult = QStringLiteral("0");
    QString UnlinkedItemCode;
    QString LastDocumentNumber;

    bool succeeded() const
    {
        return DocumentImportResult == u"0" && JournalImportResult == u"0" && UnlinkedItemCode.isEmpty();
    }
};

// The package's posting of one shift; installed by the workstation's package.
class ShiftPosting {
public:
    virtual ~ShiftPosting() = default;
    // A new cash-up begins: what the last one imported is forgotten.
    virtual void StartCashUp() {}
    // What the shift list shows of the shift about to be imported: the total its documents and
    // journals are taken from, and the end-date cell its postings are dated by.
    virtual void SetShiftListValues(Currency /*total*/, const std::optional<QString>& /*endDateCell*/) {}
    virtual ShiftPostingOutcome ImportShift(const QString& shiftNumber, const QString& userName) = 0;
    // The shift's sales invoice into the package; the number it got, empty when none was made.
    virtual QString ImportSalesDocument(const QString& shiftNumber) = 0;
    virtual void PostReceiptToXero(const QString& shiftNumber) = 0;
    // The documents the package took in the last cash-up, for its report.
    virtual ImportedDocumentsList ImportedDocuments() const { return {}; }
};

// Nothing when no posting is installed on this workstation.
ShiftPosting* InstalledShiftPosting();
void InstallShiftPosting(std::shared_ptr<ShiftPosting> posting);
inline constexpr const char* PostingNotAvailableMessage =
    "Posting to the accounting package is not available on this workstation.";
// Why a shift whose posting was cut short is not re-opened, and, as short as its import status
// line shows it whole, not cashed up without the package.
inline constexpr const char* PostingUnfinishedMessage =
    "The shift's posting to the accounting package was begun and not finished. Cash the shift up at a "
    "workstation linked to the package to finish it.";
inline constexpr const char* PostingCutShortLine = "Posting cut short: cash up at a linked workstation.";

struct CashUpAuditRecord {
    QString ShiftNumber;
    std::int64_t Location = 0;   // 0 Restaurant, 1 Bar, 2 Front Desk, 3 Shop, 4 Supervisor
    Currency ShiftTotal;
    QString UserName;
    QString InvNum;
};

// One shift's line in the import status list.
struct CashUpShiftResult {
    QString ShiftNumber;
    QString UserName;
    bool Succeeded = false;
    QString Reason;   // why a shift was passed over; empty otherwise
    QString Error;    // the fault of a failed posting
};

class CashUpPosting {
public:
    using ResultShown = std::function<void(const CashUpShiftResult&)>;
    using BeforeShift = std::function<void(const QString& shiftNumber)>;

    // `pastelPartner`: the shifts' open-item rows are released as they are posted.
    explicit CashUpPosting(bool pastelPartner, ResultShown shown = {}, BeforeShift before = {});
    // Asked before each shift: once it answers true the shifts left are passed over.
    void setCancelled(std::function<bool()> cancelled) { m_cancelled = std::move(cancelled); }

    // True when no shift left a fault.
    bool PostShiftsToPackage(const CashUpShiftChoice& shifts, ShiftPosting& posting);
    void CashUpShiftsWithoutPackage(const CashUpShiftChoice& shifts);
    // Internal maintenance invoices not yet cashed up that name neither a customer nor a supplier
    // get their branch's customer code as supplier.
    static void CheckInternalMaintenanceAccounts();
    // The shift's documents still open, of the kinds a cash-up settles, marked cashed up.
    static void MarkShiftTransactionsCashedUp(const QString& shiftNumber);
    void MarkShiftCashedUp(const CashUpShiftChoice::Row& row, const QString& lastDocumentNumber);

    const std::vector<CashUpAuditRecord>& CashUpAuditList() const { return m_audit; }

    // Marks each receipt's waiting allocation rows as using the receipt up (4) or not (5) and
    // keeps its unallocated balance row (6) up to date, in one transaction.
    static void ClassifyOpenItemAllocations();
    // What the classification reads of one receipt reference; 0 when no row answers.
    static Currency GetOpenItemReceiptAmount(const QString& ref);
    static std::int32_t CountOpenItemAllocations(const QString& ref);
    static Currency GetOpenItemBalanceAmount(const QString& ref);
    static Currency SumOpenItemAllocations(const QString& ref);
    static std::int32_t GetOpenItemBalanceId(const QString& ref);

private:
    // Posts (or, without a package, marks) one shift; false when it left a fault.
    bool cashUpOne(const CashUpShiftChoice::Row& row, ShiftPosting* posting);

    bool m_pastelPartner;
    ResultShown m_shown;
    BeforeShift m_before;
    std::function<bool()> m_cancelled;
    std::vector<CashUpAuditRecord> m_audit;
};

} // namespace qb
