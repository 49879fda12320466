#pragma once
// The record of a document on its way into the accounting package, kept from before the import
// until the document's history row is written. A program killed in between leaves it behind, so
// that the next update of the same source asks the package for the document instead of importing
// a second one.

#include "accounting/PackageOpenItem.h"
#include "core/AccountingLink.h"
#include "platform/types/Currency.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qb {

class PackagePostingLog {
public:
    // The shift kinds: a money document of a shift posted as a document or as journals (by the
    // document's id), and the journals that close a shift (by the shift, see ShiftKey).
    enum class Source {
        SubhireDocument,
        CommissionInvoice,
        NoticeCreditNote,
        ShiftDocument,
        ShiftCashSalesJournal,
        ShiftReceiptsJournal,
        ShiftShortJournal,
        ShiftOverJournal,
        ShiftDiscountJournal,
        ShiftCashSale,
        ShiftCashSaleReceipt,
        // A sales agent's invoice of the shift, by the agent's first document of it: kept as taken
        // until the shift is cashed up, so that a shift imported again does not file it twice.
        ShiftAgentSale,
        // A sub-hire's commission journal: claimed, one transfer or reversal at a time, and owed
        // from the commission invoice it follows until both its lines are kept (see Owe).
        CommissionJournal,
        // Its control and income lines on their way into the package, by the sub-hire, and the
        // lines of its reversal. They go into the Pastel Partner company whatever package the
        // workstation is linked to, and no record of ours tells them from their like: the lines
        // alike that the batch held before the import are counted with the record, and one more
        // is this one.
        CommissionControlLine,
        CommissionIncomeLine,
        CommissionControlReversal,
        CommissionIncomeReversal,
        // A payment reversal's reallocation journal, owed from a workstation that did not post it
        // (not linked to Pastel Partner) until its shift is cashed up: a Pastel Partner posting of
        // the shift files it before the reversal's own line.
        ReversalJournal,
    };

    // The document as the package files it, and where our history keeps its number.
    struct Document {
        QString dataPath;
        QString accountCode;
        QString orderNumber;
        std::int16_t documentType = 0;
        QString historyTable;
        QString historyColumn;
        // The number the document was offered; empty when the package numbers it. The package
        // keeps it cut to its field, and holds it once: only that number is this document.
        QString offeredNumber = {};
        // What it carries besides: a document the package files without a number is told from
        // the others of the account and order by them, and one filed under no order number (an
        // empty orderNumber), numbered or not, from the account's others of its type. Without an
        // amount, neither is looked for.
        std::optional<Currency> amount = {};
        QDate date = {};
        // Of the history's rows, those whose number is another document's (empty: every row).
        QString ownersCondition = {};
        // Numbered by the package while nothing of ours keeps the number: told from the others of
        // the account and order by what it carries, numbered or not, as one under no order number is.
        // On Evolution, which keeps no document without a number, only such a one is told so.
        bool toldByWhatItCarries = false;
    };

    // A journal line as the package's batch keeps it: found again by its account and reference in
    // the batch of one of the entry types. The package keeps the reference and the description cut
    // to its widths, so the cut texts are compared; references cut to one text, and lines alike in
    // all they keep, are told apart by the amount and by the lines other documents already own.
    struct JournalLine {
        QString dataPath;
        std::vector<std::int16_t> entryTypes;
        std::int16_t user = 0;
        QString accountCode;   // empty: any account
        QString reference;
        QString descriptionStart;   // empty: any description
        QString description;        // the whole description; empty: not compared
        QString otherThanAccount;   // a line of this account is not the one
        std::optional<Currency> amount;   // none: any amount
        // How many of the lines that match belong to other documents, which were filed first:
        // this document's own line is the one after them.
        std::int32_t ownedByOthers = 0;
    };

    PackagePostingLog(Source source, std::int32_t sourceId, Document document);
    PackagePostingLog(Source source, std::int32_t sourceId, JournalLine journal);
    // A shift document that the package files either as a document or as journal lines.
    PackagePostingLog(Source source, std::int32_t sourceId, std::optional<Document> document,
                      std::optional<JournalLine> journal);

    // Before the import: the package's number of this source's document when an earlier posting
    // of it was cut short after the package took it (empty for a Xero document taken without
    // one); otherwise nothing, and the posting is recorded as importing at once, outside any
    // transaction, so that it outlives a kill during the import.
    std::optional<QString> Begin();
    // The package took the document.
    void Taken(const QString& number);
    // The package refused it: nothing of it is there.
    void Refused();
    // In the transaction that writes the document's history row.
    void Finish();
    // True when the last Begin found the source in the package after a posting cut short, rather
    // than in a record of ours that it was taken.
    bool FoundInPackage() const { return m_foundInPackage; }
    // True when the last Begin found an earlier posting of the source cut short and the package
    // without the whole of it: part of a document of several lines may be there.
    bool CutShort() const { return m_cutShort; }
    // Of a source filed as a document and then a journal line, cut short between them: the number
    // of the document the package holds (empty when filed without one). The posting goes on from
    // the line.
    const std::optional<QString>& DocumentHeld() const { return m_documentHeld; }

    // Before a document numbered from one of our series is built: the number it is offered. One
    // that an earlier posting of the source was offered is kept with its record and offered again,
    // so that the package is asked for that one; otherwise `take` takes the series' next number
    // (moving the series past it) in the write that keeps the number with a record, so that no
    // other document is given it meanwhile. An empty number is neither kept nor taken.
    static QString OfferedNumber(Source source, std::int32_t sourceId, const std::function<QString()>& take);

    static QString SourceName(Source source);
    // True while a posting of the source is recorded and not finished.
    static bool Recorded(Source source, std::int32_t sourceId);
    // A posting of the source owed from here on, before anything of it is under way: written in
    // the transaction that makes it owed, so that a run ended before the posting begins leaves it
    // to the next run (Recorded). A commission journal's goes with Settle in the transaction that
    // finishes the journal; a payment reversal's with the cash-up that posts the reversal to a
    // package (FinishShift), and a cash-up without one leaves it with the reversal it leaves open.
    static void Owe(Source source, std::int32_t sourceId);
    static void Settle(Source source, std::int32_t sourceId);

    // The id a shift's closing journals are recorded under (shift numbers are codes).
    static std::int32_t ShiftKey(const QString& shiftNumber);
    // The id its cash-sales invoice is recorded under: the number of its code ("SFT00042" as 42).
    static std::int32_t CashSaleKey(const QString& shiftNumber);

    // A shift in the hands of one cash-up at a time: false while another running cash-up holds
    // it. A claim left by a cash-up that ended without releasing it (its process is gone, or its
    // number now belongs to another process) is taken over.
    static bool ClaimShift(const QString& shiftNumber);
    static void ReleaseShift(const QString& shiftNumber);
    // The same for one source's document: one update of it at a time.
    static bool ClaimSource(Source source, std::int32_t sourceId);
    static void ReleaseSource(Source source, std::int32_t sourceId);

    // The shift's receipts and cash-sales balances as its last posting left them, kept while the
    // shift is not cashed up: a second import goes on from what its documents already took.
    static std::optional<std::pair<Currency, Currency>> ShiftBalances(const QString& shiftNumber);
    static void KeepShiftBalances(const QString& shiftNumber, Currency receipts, Currency cashSales);
    // The shift is cashed up: the records of its documents, cash-sales invoice and closing journals
    // and its balances go.
    static void FinishShift(const QString& shiftNumber);
    // True while a posting of the shift to a package stands begun and not finished: a record of
    // one of its documents, its cash-sales or agents' invoices or closing journals, or its kept
    // balances. The package may hold part of the shift then. A claim, and the journals its
    // reversals owe, are no posting begun.
    static bool ShiftPostingUnfinished(const QString& shiftNumber);

    // The batch line holding the journal, as "<entry type>:<line>"; empty when none does.
    static QString FindJournalLine(const JournalLine& journal);

    // While the posting of a source runs (Pastel Partner): the open items its journal lines carry
    // are recorded as owed by it, from before their line until the source is finished, so that a
    // posting cut short between a line and its open item makes the open item after all.
    class OpenItemScope {
    public:
        OpenItemScope(Source source, std::int32_t sourceId);
        ~OpenItemScope();
        OpenItemScope(const OpenItemScope&) = delete;
        OpenItemScope& operator=(const OpenItemScope&) = delete;

    private:
        friend class PackagePostingLog;
        Source m_source;
        std::int32_t m_sourceId;
        std::int32_t m_made = 0;
        OpenItemScope* m_outer;
    };
    // Before the journal line of the open item (or the open item alone): recorded as owed by the
    // posting under way, with how many alike the package held before; nothing is recorded outside
    // a posting. False when an earlier posting of the source, cut short, left the open item in the
    // package already: it is not made again.
    static bool OweOpenItem(const PackageOpenItem& item);

private:
    // The source was found in the package: the open items it owed that the package lacks are made.
    void makeOwedOpenItems() const;
    // The number the package holds of this document that our history does not, empty when it
    // filed the document without a number; nothing when it does not hold the document or cannot
    // be asked, or holds the document without the journal line that follows it (DocumentHeld).
    // Raised when a document without a number is there that cannot be told to be this one.
    std::optional<QString> findInPackage() const;
    std::optional<QString> findDocument() const;
    // The package's documents counted before the import: of the account and order those without
    // a number, or of a document under no order number (or told by what it carries) those alike
    // that no other document of ours owns; nothing when the package cannot be asked, or the
    // document is offered its number.
    std::optional<std::vector<ledgerlink::AccountDocuments::HeldDocument>> countedDocuments() const;
    std::vector<ledgerlink::AccountDocuments::HeldDocument>
    alikeUnowned(const std::vector<ledgerlink::AccountDocuments::HeldDocument>& held) const;
    // True when our history holds the number for another document.
    bool owned(const QString& number) const;
    // Of a document under no order number, or told by what it carries: the one more alike than
    // before the import.
    std::optional<QString> findAlike(const std::vector<ledgerlink::AccountDocuments::HeldDocument>& held) const;
    // How many: nothing when not counted.
    std::optional<std::int32_t> countUnnumbered() const;
    // The Evolution company's or the Xero store's answer; raised when it cannot be told.
    QString findInLinkedLedger() const;
    // Of a line counted with its record: one more alike in the batch than before the import is
    // this one; raised when it cannot be told.
    std::optional<QString> findCountedLine() const;

    Source m_source;
    std::int32_t m_sourceId;
    std::optional<Document> m_document;
    std::optional<JournalLine> m_journal;
    bool m_foundInPackage = false;
    bool m_cutShort = false;
    mutable std::optional<QString> m_documentHeld;
    // Of the record: the package's documents counted before the import (countedDocuments), when
    // counted.
    std::optional<std::int32_t> m_unnumberedBefore;
    // How many the package holds now, as the last look for the document found.
    mutable std::optional<std::int32_t> m_unnumberedSeen;
};

} // namespace qb
