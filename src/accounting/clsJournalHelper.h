#pragma once
// One accounting entry at a time to the linked package: a journal or cashbook line, and for an
// open-item customer the matching open item. Set the properties, post, read ErrorMessage; for
// the other side of a double entry change the account and the sign and post again.

#include "accounting/PackageOpenItem.h"
#include "core/AccountingLink.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsJournalHelper {
public:
    // "G" general ledger, "D" customer, "C" supplier.
    QString GDC;
    QString AccountNo;
    // Kept for the caller only: the package's line always goes without a contra account.
    QString ContraAccount;
    QString Description;
    QString Reference;
    std::int16_t TaxType = 0;
    DateTime TransactionDate;
    Currency Amount;
    std::int16_t EntryType = 0;
    std::int16_t PastelUserId = 0;
    QString JobCode;
    std::int32_t JournalBatchId = 0;
    // Evolution: 0 cashbook, 1 journal batch, 2 standard transaction; any other posts nothing.
    std::int32_t JournalType = 0;
    QString CBBankAcc;
    bool CBDeposit = false;
    bool CBGL = false;
    bool CBAR = false;
    bool CBAP = false;
    bool JBDebitEntry = false;
    QString SDTranType;
    QString SDGeneralTranType;
    QString SDCustomDebitGLAcc;
    QString SDCustomCreditGLAcc;
    std::int32_t SDDCSwitch = 0;
    QString SDKestraTranCode;

    std::int16_t SDKestraTranType() const { return m_sdKestraTranType; }
    // Stored folded onto the posting categories that the Evolution link knows.
    void setSDKestraTranType(std::int16_t value) { m_sdKestraTranType = MapKestraTranType(value); }

    // The text of the last refused posting; a later success leaves it.
    const QString& ErrorMessage() const { return m_errorMessage; }
    void ClearErrorMessage() { m_errorMessage.clear(); }

    // True for a "D" line whose customer is an open-item account of the package; that customer
    // is kept for MakeOpenItemEntry. Any failure on the way answers false.
    bool IsOpenItemEntryRequired();
    void MakeCashbookEntry(bool passBatchId);
    void MakeJournalEntry(bool passBatchId);
    void MakeCBEntryLegacy(bool passBatchId);
    void MakeJournalEntryLegacy(bool passBatchId);
    void GetNextBatchId();
    // Needs a customer kept by IsOpenItemEntryRequired; the amount is written as given.
    void MakeOpenItemEntry(const QString& matchReference, Currency amount);
    // The line, and for an open-item customer its open item with it: the line keeps its batch
    // number then, and the open item follows only a line the package took. Within a shift's
    // posting the open item is owed from before the line, so that a posting cut short between
    // the two makes it after all, and never twice.
    void MakeJournalEntryWithOpenItem(const QString& matchReference, Currency amount);
    void MakeCashbookEntryWithOpenItem(const QString& matchReference, Currency amount);

private:
    static std::int16_t MapKestraTranType(std::int16_t value);
    void MakeEvoCashbookEntry();
    void MakeEvoJournalBatchEntry();
    void MakeEvoStandardTran();
    void postEvolution();
    void postLegacy(bool passBatchId, bool cashbook);
    void takeResult(const QString& result);
    void postWithOpenItem(bool cashbook, const QString& matchReference, Currency amount);
    PackageOpenItem openItemOf(const QString& matchReference, Currency amount) const;
    DateTime day() const;

    std::int16_t m_sdKestraTranType = 0;
    QString m_errorMessage;
    bool m_lastRefused = false;
    std::shared_ptr<ledgerlink::Customer> m_openItemCustomer;
};

} // namespace qb
