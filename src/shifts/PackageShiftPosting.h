#pragma once
// The posting of one closed shift to the linked package: each open money document handed by
// its type to its poster, then the shift's cash-sales documents and closing journals. What
// failed is left in the posting state, in ErrorLog rows and in messages; every document the
// package took is marked cashed up.

#include "accounting/PackagePostingLog.h"
#include "contracts/clsDepositUpdate.h"
#include "shifts/CashUpPackage.h"
#include "shifts/CashUpPosting.h"
#include "shifts/ShiftPostingState.h"
#include "shifts/ShiftSupport.h"

#include <functional>
#include <map>
#include <memory>

namespace qb {

class clsTransaction;
class ShiftPosters;

class PackageShiftPosting : public ShiftPosting {
public:
    PackageShiftPosting(CashUpInterface package, std::shared_ptr<ShiftPosters> posters);
    // Posts to whichever package the workstation is linked to when a shift is imported: the
    // link is made after sign-in, long after the posting is installed.
    explicit PackageShiftPosting(std::shared_ptr<ShiftPosters> posters);

    void StartCashUp() override;
    void SetShiftListValues(Currency total, const std::optional<QString>& endDateCell) override;
    // Without the list's values first, the shift is taken with no total and dated by its end.
    ShiftPostingOutcome ImportShift(const QString& shiftNumber, const QString& userName) override;
    QString ImportSalesDocument(const QString& shiftNumber) override;
    void PostReceiptToXero(const QString& shiftNumber) override;
    ImportedDocumentsList ImportedDocuments() const override { return m_state.ImportResults(); }

    void MarkTransactionCashedUp(clsTransaction& transaction);
    // The mark of a document the package took, committed on its own together with the balances
    // the posting has come to, so that a later fault or an ended program keeps it; for the
    // posters that mark their own documents.
    static void MarkTransactionCashedUp(ShiftPostingState& state, clsTransaction& transaction);
    void ImportCashSalesPerAgent();

    ShiftPostingState& State() { return m_state; }
    const ProgressValues& Progress() const { return m_progress; }
    CashUpInterface Package() const { return m_package; }
    ShiftPosters& Posters() { return *m_posters; }

    // What a document's type asks of the import: go on with the next document, or leave the
    // loop for the closing steps.
    enum class Flow { Next, Stop };
    using TypeAction = Flow (*)(PackageShiftPosting& import, clsTransaction& transaction);
    // The action of each transaction type; null for the types that post nothing.
    static TypeAction ActionOfType(std::int32_t transactionType);
    // The types whose posting clears the shift's posting flags.
    static bool ResetsShiftFlags(std::int32_t transactionType);

    // Helpers of the type actions.
    bool pastelPartner() const { return m_package == CashUpInterface::Pastel; }
    bool xero() const { return m_package == CashUpInterface::Xero; }
    bool evolution() const { return m_package == CashUpInterface::Evolution; }
    DateTime PostingDate() const { return m_postingDate; }
    void Step();
    // Runs one poster and judges it by what this call left: an earlier fault of the shift stays
    // recorded, but does not make a later posting count as failed. True when it went through.
    template <typename Call> bool Judged(Call&& call);
    // Writes the shift import's ErrorLog row of the document in hand, then shows the message
    // when there is a title.
    void RecordFailure(const QString& description, const QString& internalError, const QString& title = {});
    // The package took the document in hand, which stays open for a later document to settle.
    void TakenWithoutMark() { m_takenWithoutMark = true; }
    // An earlier posting of the document in hand was cut short, and the package does not hold the
    // whole of it.
    bool CutShort() const { return m_cutShort; }
    // The package may hold part of the document in hand: its record stays, so that the next
    // posting asks the package what it holds rather than posting it again.
    void LeaveForLookUp() { m_leaveForLookUp = true; }
    // An earlier posting of the document in hand was cut short after the package took the
    // document and before the journal line that follows it: the document's number (empty when
    // filed without one).
    const std::optional<QString>& DocumentHeld() const { return m_documentHeld; }
    // True when the package holds the line, past those of the shift's documents settled before
    // that the document in hand shares it with.
    bool FiledBefore(const clsDepositUpdate::FiledLine& line) const;
    bool FiledBefore(PackagePostingLog::JournalLine line) const;

private:
    void afterLoop(const QString& shiftNumber);
    // What the document's own postings take off the receipts balance.
    Currency ReceiptsPartOf(const clsTransaction& t) const;
    // How the package files the document, to find it again after a posting cut short.
    std::optional<PackagePostingLog::JournalLine> JournalLineOf(const clsTransaction& t) const;
    std::optional<PackagePostingLog::JournalLine> depositLineOf(const clsTransaction& t) const;
    std::optional<PackagePostingLog::Document> DocumentOf(const clsTransaction& t) const;
    std::optional<PackagePostingLog::Document> contractInvoiceOf(const clsTransaction& t) const;
    std::optional<PackagePostingLog::Document> debitNoteOf(const clsTransaction& t) const;
    std::optional<PackagePostingLog::Document> creditNoteOf(const clsTransaction& t) const;
    std::optional<PackagePostingLog::Document> customerInvoiceOf(const clsTransaction& t) const;
    // What the package keeps of a line: documents of one key share their lines in the package.
    static QString LineKey(const PackagePostingLog::JournalLine& line);
    // The journal lines of the shift's settled documents, counted by key: a document found in the
    // package after a posting cut short owns the first matching line not theirs.
    std::map<QString, std::int32_t> m_settledLines;
    PackagePostingLog::JournalLine closingLine(const QString& account, std::int16_t entryType,
                                               const QString& description) const;
    // A closing journal of the shift, posted once however often the shift is imported.
    void closingJournal(PackagePostingLog::Source source, const PackagePostingLog::JournalLine& line,
                        const std::function<void()>& post);

    CashUpInterface m_package;
    bool m_followWorkstation = false;
    std::shared_ptr<ShiftPosters> m_posters;
    ShiftPostingState m_state;
    ProgressValues m_progress;
    DateTime m_postingDate;
    std::optional<std::optional<QString>> m_endDateCell;   // set by the list for the next shift
    QString m_cashSalesDocument;
    bool m_takenWithoutMark = false;
    bool m_cutShort = false;
    bool m_leaveForLookUp = false;
    std::optional<QString> m_documentHeld;
    std::int32_t m_ownedByOthers = 0;
};

template <typename Call> bool PackageShiftPosting::Judged(Call&& call)
{
    const QString document = m_state.DocumentError;
    const QString journal = m_state.JournalError;
    m_state.DocumentError = m_state.JournalError = QStringLiteral("0");
    call();
    const bool ok = m_state.DocumentError == u"0" && m_state.JournalError == u"0";
    if (m_state.DocumentError == u"0")
        m_state.DocumentError = document;
    if (m_state.JournalError == u"0")
        m_state.JournalError = journal;
    return ok;
}

} // namespace qb
