/*
 * Posts one accounting line built from the public properties, through the legacy ledgerlink
 * Journal or through one of three Evolution objects, as EvolutionInterface() answers at each call.
 * Each route copies the properties into a freshly made link object, submits it and hands the
 * returned text to takeResult, which sets the refusal flag. The open-item path wraps this: it
 * looks up the customer, builds the open item, records it as owed, posts the line and then saves
 * the item if the flag allows. The lookup has to come first because openItemOf draws on the
 * customer it keeps.
 */
#include "accounting/clsJournalHelper.h"

#include "accounting/PackagePostingLog.h"
#include "accounting/PostingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/modDatabase.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

// Several inputs share one result (17 and 20 both give 14, 18 and 19 both give 10), so the value
// first set cannot be read back. No result is itself a remapped input, so mapping a value twice
// changes nothing; an unlisted value such as 5 passes through.
std::int16_t clsJournalHelper::MapKestraTranType(std::int16_t value)
{
    switch (value) {
    case 11: return 13;
    case 17: return 14;
    case 18:
    case 19: return 10;
    case 20: return 14;
    case 25: return 12;
    case 26: return 15;
    default: return value;
    }
}

DateTime clsJournalHelper::day() const
{
    return DateTime::fromDate(TransactionDate.date());
}

void clsJournalHelper::takeResult(const QString& result)
{
    // Both an empty text and "0" mean the line was accepted. The flag is rewritten for each result
    // while the message changes only on a refusal, so the flag alone tells how the latest posting
    // went.
    m_lastRefused = !result.isEmpty() && result != u"0"_s;
    if (m_lastRefused)
        m_errorMessage = result;
}

// On the Evolution route passBatchId has no effect and JournalType picks the target: with
// JournalType 1 this call makes a journal batch entry.
void clsJournalHelper::MakeCashbookEntry(bool passBatchId)
{
    if (EvolutionInterface())
        postEvolution();
    else
        MakeCBEntryLegacy(passBatchId);
}

void clsJournalHelper::MakeJournalEntry(bool passBatchId)
{
    if (EvolutionInterface())
        postEvolution();
    else
        MakeJournalEntryLegacy(passBatchId);
}

void clsJournalHelper::MakeCBEntryLegacy(bool passBatchId)
{
    postLegacy(passBatchId, true);
}

void clsJournalHelper::MakeJournalEntryLegacy(bool passBatchId)
{
    postLegacy(passBatchId, false);
}

void clsJournalHelper::postLegacy(bool passBatchId, bool cashbook)
{
    const std::unique_ptr<ledgerlink::Journal> journal = ledgerlink::NewJournal();
    journal->SetDataPath(PastelPath());
    // This clears the property itself, not just the number on this line, so a number drawn by
    // GetNextBatchId is gone after a posting with passBatchId false.
    if (!passBatchId)
        JournalBatchId = 0;
    journal->pBatchId = JournalBatchId;
    journal->pDate = day();
    journal->pGDC = GDC;
    journal->pAccountNumber = AccountNo;
    journal->pDescription = Description;
    journal->pReference = Reference;
    journal->pAmount = Amount;
    if (cashbook)
        journal->pBankCurrAmount = Amount;
    journal->pTaxType = TaxType;
    journal->pJobCode = JobCode;
    journal->pContraAccount = QString();
    takeResult(journal->ImportDocument(EntryType, PastelUserId));
}

void clsJournalHelper::postEvolution()
{
    switch (JournalType) {
    case 0: MakeEvoCashbookEntry(); break;
    case 1: MakeEvoJournalBatchEntry(); break;
    case 2: MakeEvoStandardTran(); break;
    default: break;
    }
}

void clsJournalHelper::MakeEvoCashbookEntry()
{
    const std::unique_ptr<ledgerlink::EvoCashbook> cb = NewEvoCashbook();
    cb->GetLatestOpenBatch(CBBankAcc, PastelUserId, Variant(CBGL), Variant(CBAR), Variant(CBAP));
    cb->setGDC(GDC);
    cb->setAccountCode(AccountNo);
    cb->setTranDate(day());
    cb->setTranDesc(Description);
    cb->setTranRef(Reference);
    cb->setTranAmount(Amount);
    cb->setTranTaxType(TaxType);
    cb->setTranCostCode(JobCode);
    cb->setTranIsDeposit(CBDeposit);
    takeResult(cb->SaveTransaction());
}

void clsJournalHelper::MakeEvoJournalBatchEntry()
{
    const std::unique_ptr<ledgerlink::EvoJournalBatch> jb = NewEvoJournalBatch();
    jb->GetLatestOpenBatch(PastelUserId);
    jb->setAccountCode(AccountNo);
    jb->setTranDate(day());
    jb->setTranDesc(Description);
    jb->setTranRef(Reference);
    jb->setTranAmount(Amount);
    jb->setTranTaxType(TaxType);
    jb->setTranCostCode(JobCode);
    // The side goes over as a flag of its own; the amount keeps the sign the caller gave it.
    jb->setIsDebit(JBDebitEntry);
    takeResult(jb->SaveTransaction());
}

void clsJournalHelper::MakeEvoStandardTran()
{
    using Switch = ledgerlink::EvoStandardTran::DebitCreditSwitch;
    const std::unique_ptr<ledgerlink::EvoStandardTran> st = NewEvoStandardTran();
    st->setAccountCode(AccountNo);
    st->setAgentId(PastelUserId);
    st->setAmount(Amount);
    st->setTransactionCostCode(JobCode);
    st->setTransactionDate(day());
    st->setTransactionDesc(Description);
    st->setTransactionRef(Reference);
    st->setTransactionTaxType(TaxType);
    // Any other GDC, "G" included, sets no module and leaves the link object's own initial value.
    // The comparison is case-sensitive, so "d" matches neither branch.
    if (GDC == u"D"_s)
        st->setTransactionModule(0);
    else if (GDC == u"C"_s)
        st->setTransactionModule(1);
    st->setGeneralTranCode(SDGeneralTranType);
    st->setCustomDebitGLAcc(SDCustomDebitGLAcc);
    st->setCustomCreditGLAcc(SDCustomCreditGLAcc);
    // The cast checks no range, so SDDCSwitch must already hold a value of the link's enum.
    st->setDCSwitch(static_cast<Switch>(SDDCSwitch));
    st->setTransactionCode(SDTranType);
    st->setKestraTranType(m_sdKestraTranType);
    st->setKestraTranCode(SDKestraTranCode);
    takeResult(st->PostTransaction());
}

// EntryType and PastelUserId must be set beforehand, since the number is asked for that pair. It
// reaches a legacy line only when that line is posted with passBatchId true.
void clsJournalHelper::GetNextBatchId()
{
    const std::unique_ptr<ledgerlink::Journal> journal = ledgerlink::NewJournal();
    journal->SetDataPath(PastelPath());
    JournalBatchId = journal->GetNextBatchId(EntryType, PastelUserId);
}

// The customer is stored only on the way to a true answer, so callers must go by the return value
// and not by a customer kept from an earlier call.
bool clsJournalHelper::IsOpenItemEntryRequired()
{
    if (GDC != u"D"_s)
        return false;
    try {
        std::shared_ptr<ledgerlink::Customer> customer = ledgerlink::NewCustomer();
        customer->SetDataPath(PastelPath());
        customer->LoadFromID(AccountNo);
        if (customer->Description().isEmpty() || !customer->OpenItem())
            return false;
        m_openItemCustomer = std::move(customer);
        return true;
    } catch (const std::exception&) {
        // A failed lookup counts as no open item, so postWithOpenItem still posts the line,
        // without a batch number of its own.
        return false;
    }
}

PackageOpenItem clsJournalHelper::openItemOf(const QString& matchReference, Currency amount) const
{
    // The pointer stays null until a lookup has answered true, and TaxCode() below would
    // dereference it.
    if (!m_openItemCustomer)
        throw Error(91, u"Object variable or With block variable not set"_s, u"clsJournalHelper"_s);
    return PackageOpenItem{PastelPath(), AccountNo,  JournalBatchId, day(),
                           EntryType,    matchReference, Reference, amount,
                           static_cast<std::int16_t>(m_openItemCustomer->TaxCode()), Description};
}

void clsJournalHelper::MakeOpenItemEntry(const QString& matchReference, Currency amount)
{
    const PackageOpenItem item = openItemOf(matchReference, amount);
    if (PackagePostingLog::OweOpenItem(item))
        item.Save();
}

void clsJournalHelper::postWithOpenItem(bool cashbook, const QString& matchReference, Currency amount)
{
    const bool openItem = IsOpenItemEntryRequired();
    // Owed before the line goes in, with the batch number the line keeps.
    std::optional<PackageOpenItem> item;
    if (openItem)
        item = openItemOf(matchReference, amount);
    // False covers two cases: there is no item at all, or the log answers that this one need not
    // be made. The check below tells them apart by looking at item as well.
    const bool owed = item && PackagePostingLog::OweOpenItem(*item);
    // An earlier posting cut short made the open item, and so the line before it.
    if (item && !owed)
        return;
    // openItem doubles as passBatchId. With JournalBatchId 57 the item above was built with 57,
    // and passing true makes the legacy line carry 57 too; passing false would send the line with
    // 0 and the two would no longer agree.
    if (cashbook)
        MakeCashbookEntry(openItem);
    else
        MakeJournalEntry(openItem);
    // Without its line there is nothing in the package to match it against.
    if (owed && !m_lastRefused)
        item->Save();
}

void clsJournalHelper::MakeJournalEntryWithOpenItem(const QString& matchReference, Currency amount)
{
    postWithOpenItem(false, matchReference, amount);
}

void clsJournalHelper::MakeCashbookEntryWithOpenItem(const QString& matchReference, Currency amount)
{
    postWithOpenItem(true, matchReference, amount);
}

} // namespace qb
