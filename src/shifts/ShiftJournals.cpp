/*
 * Posts the journals of a shift's cash-up: receipts, cash sales, payouts, refunds, reversals,
 * maintenance and the closing totals. The PackageShiftPosters methods wrap a short-lived
 * ShiftJournals around the posting state and one shared set of Evolution overrides. Receipt
 * posters for Pastel and Evolution set the overrides, go through ImportShiftJournal, which picks
 * the entry by kind, and then mark the transaction as cashed up if it went in. Closing lines go
 * through closingLine, and the Xero posters through a cash-up helper. The outcome travels in the
 * state's JournalError, where "0" means no fault; guarded turns exceptions into such a text.
 */
#include "shifts/ShiftJournals.h"

#include "accounting/PackagePostingLog.h"
#include "accounting/PackagePostingLookups.h"
#include "accounting/PostingObjects.h"
#include "accounting/clsJournalHelper.h"
#include "accounting/clsXeroOverpayment.h"
#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/RecordFields.h"
#include "core/clsEvoTransactionTypes.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/ErrorLog.h"
#include "core/modGeneral/FinancialPeriods.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompts.h"
#include "shifts/PackageShiftPosters.h"
#include "shifts/PackageShiftPosting.h"
#include "shifts/PosterSupport.h"
#include "shifts/ShiftPostingState.h"
#include "shifts/ShiftPosters.h"
#include "shifts/ShiftQueries.h"
#include "shifts/ShiftSupport.h"
#include "shifts/XeroEvolutionPosters.h"
#include "shifts/XeroPaymentTasks.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"

#include <QScopeGuard>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::RecordsetPtr read(const QString& sql, const QList<Variant>& params)
{
    return OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// The first row's column; an empty value without a row.
Variant firstValue(const QString& sql, const QList<Variant>& params, const QString& column)
{
    const db::RecordsetPtr rs = read(sql, params);
    Variant value;
    if (!rs->eof())
        value = rs->field(column).value();
    rs->close();
    return value;
}

// Takes a pointer to the getter so that callers need no null check: without package parameters the
// text is empty.
QString pastelText(QString (clsPastelParameter::*member)() const)
{
    const auto& pastel = PastelParameters();
    return pastel ? ((*pastel).*member)() : QString();
}

// Without package parameters the entry type is -1, not 0.
std::int16_t negativeReceiptsEntryType()
{
    const auto& pastel = PastelParameters();
    return pastel ? pastel->ETNegativeReceipts() : std::int16_t{-1};
}

// Pads to six digits without cutting longer numbers: 42 gives WO000042 and 1234567 gives
// WO1234567.
QString workOrderReference(std::int32_t workOrder)
{
    return u"WO"_s + QString::number(workOrder).rightJustified(6, u'0');
}

// A journal of this posting judged on its own: an earlier fault of the shift stays recorded but
// does not make this one count as failed, and a fault of this one is kept over it.
class OwnJournal {
public:
    // The earlier fault is copied in the initialiser list, before the body resets the state to
    // "0". Create this before the guarded call whose outcome it has to judge.
    explicit OwnJournal(ShiftPostingState& state) : m_state(state), m_earlier(state.JournalError)
    {
        m_state.JournalError = u"0"_s;
    }
    ~OwnJournal()
    {
        // With an earlier fault A, a journal that goes in brings A back, while one that fails with
        // B leaves B standing. This runs at the end of the poster, so an error row written before
        // then still shows this journal's own fault.
        if (m_state.JournalError == u"0")
            m_state.JournalError = m_earlier;
    }
    OwnJournal(const OwnJournal&) = delete;
    OwnJournal& operator=(const OwnJournal&) = delete;
    // Anything but "0" counts as failed, even an empty text. Code that writes JournalError must
    // therefore not store an empty text for success.
    bool failed() const { return m_state.JournalError != u"0"; }

private:
    ShiftPostingState& m_state;
    QString m_earlier;
};

// A refusal of the library (a missing component, a file it cannot open) is this journal's fault,
// not the end of the cash-up.
template <typename Call> void guarded(ShiftPostingState& state, Call&& call)
{
    // Nested calls are fine: the inner one catches first and the outer one then sees a normal
    // return. A return inside the callable leaves the callable only, so the code after guarded
    // still runs.
    try {
        call();
    } catch (const std::exception& e) {
        state.JournalError = QString::fromUtf8(e.what());
        // An exception without a text, or with the text "0", would read as success in some checks
        // or tell the user nothing, so a general message takes its place.
        if (state.JournalError.isEmpty() || state.JournalError == u"0")
            state.JournalError = u"The accounting package refused the journal."_s;
    }
}

} // namespace

// Both references are kept, not copied. The overrides outlive this object, so values left in them
// are seen by the next ShiftJournals built on the same set.
ShiftJournals::ShiftJournals(ShiftPostingState& state, EvoPostingOverrides& overrides)
    : m_state(state), m_evo(overrides)
{
}

bool ShiftJournals::xero() const { return XeroInterface(); }
// Xero wins when both links are on, so evolution() and xero() are never true together.
bool ShiftJournals::evolution() const { return EvolutionInterface() && !XeroInterface(); }

// ---- Single values ----

QString ShiftJournals::TransactionDocumentNum(std::int32_t id)
{
    return fields::readText(firstValue(u"SELECT DocumentNum FROM TransactionHeader WHERE ID = ?"_s, {Variant(id)},
                                       u"DocumentNum"_s));
}

std::int32_t ShiftJournals::TransactionGroupNum(std::int32_t id)
{
    return fields::readInt32(
        firstValue(u"SELECT GroupNum FROM TransactionHeader WHERE ID = ?"_s, {Variant(id)}, u"GroupNum"_s));
}

QString ShiftJournals::TransactionInvoiceNum(std::int32_t id)
{
    return fields::readText(
        firstValue(u"SELECT InvoiceNum FROM TransactionHeader WHERE ID = ?"_s, {Variant(id)}, u"InvoiceNum"_s));
}

// Adds up the unallocated-funds documents that share the receipt's document number, as a positive
// figure: documents of -30 and -20 give 50. PostDepartureJournal takes this off the receipt.
Currency ShiftJournals::UnallocatedPartOfReceipt(const QString& documentNumber)
{
    const db::RecordsetPtr rs = read(u"SELECT Price1 FROM TransactionHeader WHERE DocumentNum = ? "
                                     u"AND TransactionType = 8 AND Price1 < 0"_s,
                                     {Variant(documentNumber)});
    Currency part;
    for (; !rs->eof(); rs->moveNext()) {
        const Currency price = fields::readMoney(rs->field(u"Price1"_s).value());
        part = part + (price < Currency() ? -price : price);
    }
    rs->close();
    return part;
}

// The discount is what the lines come to beyond the amount: lines of 100 against 90 give 10, and
// against 110 give -10. A document whose lines do not add up to more than zero gives no discount,
// so a payment without lines does not count as a negative one.
Currency ShiftJournals::TransactionDiscount(std::int32_t id, Currency amount)
{
    const db::RecordsetPtr rs = read(u"SELECT InclAmount FROM Transactionlines WHERE TransID = ?"_s, {Variant(id)});
    Currency lines;
    for (; !rs->eof(); rs->moveNext())
        lines = lines + fields::readMoney(rs->field(u"InclAmount"_s).value());
    rs->close();
    return lines > Currency() ? lines - amount : Currency();
}

// One document's cost code stands for the whole shift: the first row the query returns is used.
QString ShiftJournals::ShiftHeaderCostCode() const
{
    return fields::readText(firstValue(u"SELECT HeaderCostCode FROM TransactionHeader WHERE ShiftNumber = ?"_s,
                                       {Variant(m_state.PostingShiftNumber)}, u"HeaderCostCode"_s));
}

// ---- Evolution overrides ----

void ShiftJournals::ApplyEvoStandardTransaction(clsJournalHelper& entry) const
{
    // Copies the overrides as they stand now, so they must be complete before this call; a later
    // change to them does not reach the entry.
    entry.JournalType = 2;
    entry.SDCustomDebitGLAcc = m_evo.EvoDebitGLAccount;
    entry.SDCustomCreditGLAcc = m_evo.EvoCreditGLAccount;
    entry.SDDCSwitch = m_evo.EvoDCSwitch;
    entry.SDGeneralTranType = pastelText(&clsPastelParameter::POSTranType);
    entry.SDKestraTranCode = m_evo.EvoKestraTranCode;
    entry.setSDKestraTranType(m_evo.EvoKestraTranType);
    entry.SDTranType = m_evo.EvoTranType;
}

void ShiftJournals::ApplyEvoCashbook(clsJournalHelper& entry) const
{
    entry.JournalType = 0;
    // The three ledger switches go on together; whether money comes in or goes out is told by the
    // deposit flag alone.
    entry.CBAP = entry.CBAR = entry.CBGL = true;
    entry.CBDeposit = m_evo.EvoCashbookDeposit;
    entry.CBBankAcc = m_evo.EvoCashbookBankAccount;
}

// Assigning a fresh object resets every override at once, including a field added later.
void ShiftJournals::ClearEvoPostingOverrides() { m_evo = EvoPostingOverrides{}; }

// Sets the type and its code together, so that an entry cannot carry the code of one cash-up type
// and the number of another.
void EvoPostingOverrides::setCashUpType(std::int16_t transactionType)
{
    EvoKestraTranType = transactionType;
    EvoKestraTranCode = clsEvoTransactionTypes().CodeForTransaction(transactionType);
}

// ---- The journal engine ----

void ShiftJournals::ImportShiftJournal(std::int16_t kind, const QString& account, const DateTime& postingDate,
                                       Currency deduction, Currency splitTotal, bool isSplit, std::int16_t entryType)
{
    // Xero has no journals of this kind; its receipts go through PostAccountPaymentXero and
    // PostContractPaymentXero.
    if (xero())
        return;
    guarded(m_state, [&] {
        const QString packageAccount = postersupport::PackageCustomerCode(account);
        clsJournalHelper entry;
        entry.PastelUserId = m_state.PackageUserId;
        entry.TransactionDate = postingDate;
        entry.JobCode = postersupport::JobCodeForShiftUser(m_state);
        // A default for the kinds that name no entry type of their own; receipts, cash sales,
        // payouts and refunds may replace it further on.
        if (!evolution())
            entry.EntryType = m_state.Settings.ETAccPayments;
        // An entry type of 1 or more sends the entry to the cash book, and so does payment type 6
        // whatever the entry type. With entry type 0 and any other payment type it is an ordinary
        // journal.
        const bool cashBook = entryType >= 1 || m_state.CurrentPaymentType == 6;
        switch (kind) {
        case 0:
            receipt(entry, packageAccount, deduction, splitTotal, isSplit, entryType, cashBook);
            break;
        case 1:
            // In the loop a single cash sale comes with its cash-book entry type; the closing
            // journal of the shift comes without one, whatever the last document paid with.
            cashSales(entry, entryType >= 1, entryType);
            break;
        case 2:
            if (evolution()) {
                // The refund of a refundable charge, paid out of the till to the customer, under
                // its own cash-up type; a payout's poster names its own.
                const bool ownOverrides =
                    fields::readInt32(firstValue(u"SELECT TransactionType FROM TransactionHeader WHERE ID = ?"_s,
                                                 {Variant(m_state.CurrentTransactionId)}, u"TransactionType"_s)) == 11;
                // Cleared also when the library raises, so that no later line takes them.
                const auto cleared = qScopeGuard([this, ownOverrides] {
                    if (ownOverrides)
                        ClearEvoPostingOverrides();
                });
                // Only a transaction of type 11 gets its overrides here: the control account is
                // debited and cash on hand credited. For other payouts the overrides set by the
                // caller stay untouched, and the guard above leaves them in place too.
                if (ownOverrides) {
                    m_evo.EvoDebitGLAccount = pastelText(&clsPastelParameter::POSRecControlAcc);
                    m_evo.EvoCreditGLAccount = m_state.Settings.CashOnHandAcc;
                    m_evo.EvoDCSwitch = 1;
                    m_evo.setCashUpType(11);
                }
                xeroevolution::PostCustomerPayoutEvolution(m_state, *this, entry, packageAccount);
                break;
            }
            // Payment type 2 posts nothing here. The return leaves the whole callable, so the
            // error check after the switch is skipped as well.
            if (m_state.CurrentPaymentType == 2)
                return;
            entry.GDC = u"D"_s;
            entry.AccountNo = packageAccount;
            entry.Description =
                packageAccount + u" Payout: "_s + QString::number(TransactionGroupNum(m_state.CurrentTransactionId));
            entry.Reference = TransactionDocumentNum(m_state.CurrentTransactionId);
            entry.Amount = -m_state.CurrentAmount;
            if (cashBook) {
                entry.EntryType = entryType;
                entry.MakeCashbookEntry(false);
            } else
                entry.MakeJournalEntry(false);
            break;
        case 4:
            if (evolution()) {
                xeroevolution::PostSupplierPayoutEvolution(m_state, *this, entry, packageAccount);
                break;
            }
            // A supplier payout differs from the customer's: the ledger letter is C, the reference
            // is the transaction id instead of the document number, and it never takes the cash
            // book on this path.
            entry.GDC = u"C"_s;
            entry.AccountNo = packageAccount;
            entry.Description = packageAccount;
            entry.Reference = QString::number(m_state.CurrentTransactionId);
            entry.Amount = -m_state.CurrentAmount;
            entry.MakeJournalEntry(false);
            break;
        case 5:
            // Outside Evolution one line on the cash-sales account is enough here. Under Evolution
            // these fields serve as a start only, because reversalEvolution rewrites account,
            // amount and texts for the customer's line.
            entry.GDC = u"D"_s;
            entry.AccountNo = m_state.Settings.CashSalesAcc;
            entry.Description = u"Payment Reversal : "_s + packageAccount;
            entry.Reference = m_state.PostingShiftNumber;
            entry.Amount = m_state.CurrentAmount;
            if (evolution()) {
                // Each line's error is recorded inside this call, so the shared check after the
                // switch is not needed and the return skips it.
                reversalEvolution(entry, packageAccount);
                return;
            }
            entry.MakeJournalEntry(false);
            break;
        case 6:
            entry.GDC = u"D"_s;
            entry.AccountNo = packageAccount;
            entry.Description =
                packageAccount + u" Refund: "_s + QString::number(TransactionGroupNum(m_state.CurrentTransactionId));
            entry.Reference = TransactionDocumentNum(m_state.CurrentTransactionId);
            entry.TaxType = 0;
            // The amount is left open until here, since refund decides between the whole split
            // total and the current amount.
            refund(entry, splitTotal, isSplit, entryType, cashBook);
            break;
        case 7:
            // The cash side of a refund: same description and reference as kind 6, but on the
            // cash-on-hand ledger account and with the current amount's own sign, where an unsplit
            // kind 6 turns it.
            entry.GDC = u"G"_s;
            entry.AccountNo = m_state.Settings.CashOnHandAcc;
            entry.Description =
                packageAccount + u" Refund: "_s + QString::number(TransactionGroupNum(m_state.CurrentTransactionId));
            entry.Reference = TransactionDocumentNum(m_state.CurrentTransactionId);
            entry.Amount = m_state.CurrentAmount;
            entry.EntryType = negativeReceiptsEntryType();
            entry.MakeJournalEntry(false);
            break;
        // A kind without a case, such as 3, posts nothing and raises no fault.
        default:
            break;
        }
        // Reached by the kinds that end in break. An empty message leaves JournalError as it was,
        // so a good entry does not hide an earlier fault.
        if (!entry.ErrorMessage().isEmpty())
            m_state.JournalError = entry.ErrorMessage();
    });
}

// A reversal takes the receipt off the customer's account and onto the cash-sales account, as
// the reallocation journal and the cash-sales line do elsewhere: the till keeps the money. With no
// closing receipts journal on Evolution, both lines go through the till's cash book, the
// customer's paid out and the cash sales' taken in, so that the bank comes out where it was.
void ShiftJournals::reversalEvolution(clsJournalHelper& entry, const QString& customer)
{
    // Clears the overrides on every way out, also when the library raises in the middle of a line,
    // so that the next document does not take the cash-book settings.
    const auto cleared = qScopeGuard([this] { ClearEvoPostingOverrides(); });
    const auto line = [&](clsJournalHelper& j, const QString& account, bool deposit) {
        j.GDC = u"D"_s;
        j.AccountNo = account;
        j.Description = u"Payment Reversal : "_s + customer;
        j.Reference = m_state.PostingShiftNumber;
        // The reversal carries minus the receipt: the customer's line pays that much out.
        j.Amount = -m_state.CurrentAmount;
        // False pays out of the till and true takes in. With a current amount of -100 both lines
        // carry 100, and this flag alone makes them cancel out at the bank.
        m_evo.EvoCashbookDeposit = deposit;
        m_evo.EvoCashbookBankAccount = m_state.Settings.CashOnHandAcc;
        ApplyEvoCashbook(j);
        j.MakeCashbookEntry(false);
        if (!j.ErrorMessage().isEmpty())
            m_state.JournalError = j.ErrorMessage();
        // The caller needs the outcome of the customer's line: if it fails, the cash-sales line is
        // not attempted, so that no half is filed by itself.
        return j.ErrorMessage().isEmpty();
    };
    // Cut short after the first line, the company holds it already.
    if (m_state.ReversalLinesFiled < 1 && !line(entry, customer, false))
        return;
    // With no lines filed both are posted, with 1 only this one, and with 2 neither.
    if (m_state.ReversalLinesFiled < 2) {
        // The second line gets an entry of its own, so that nothing the first posting left in the
        // helper carries over; user, date and job code are the parts both must share.
        clsJournalHelper cashSales;
        cashSales.PastelUserId = entry.PastelUserId;
        cashSales.TransactionDate = entry.TransactionDate;
        cashSales.JobCode = entry.JobCode;
        line(cashSales, m_state.Settings.CashSalesAcc, true);
    }
}

// A split receipt goes in as one journal line for its total with one open item per part. For 300
// paid as 100 and 200, the first part comes with a split total of 300 and posts -300 with an open
// item of -100. The second comes with a split total of 0 and adds only an open item of -200. A
// deduction comes off both the posted amount and the open item.
void ShiftJournals::receipt(clsJournalHelper& entry, const QString& account, Currency deduction, Currency splitTotal,
                            bool isSplit, std::int16_t entryType, bool cashBook)
{
    const bool evo = evolution();
    const Currency net = m_state.CurrentAmount - deduction;
    const QString invoice = TransactionInvoiceNum(m_state.CurrentTransactionId);
    const bool firstPart = isSplit && splitTotal > Currency();
    // The batch id is fetched before posting and remembered, because the later parts of the split
    // must hang their open items on this same batch.
    if (firstPart && !evo) {
        entry.GetNextBatchId();
        m_state.LastJournalBatchId = entry.JournalBatchId;
    }
    entry.GDC = u"D"_s;
    entry.AccountNo = account;
    entry.Description = account + u" Receipt: "_s + QString::number(TransactionGroupNum(m_state.CurrentTransactionId));
    entry.Reference = TransactionDocumentNum(m_state.CurrentTransactionId);
    const Currency posted = firstPart ? splitTotal - deduction : net;
    entry.Amount = -posted;
    if (firstPart && !evo)
        m_state.AddJournalBatchReference(entry.Reference, m_state.LastJournalBatchId);
    // Evolution takes the amount as a positive figure, since the override accounts and the switch
    // tell the direction. For a first part the debit goes to cash on hand, whatever the caller had
    // set.
    if (evo) {
        entry.Amount = posted;
        if (firstPart)
            m_evo.EvoDebitGLAccount = m_state.Settings.CashOnHandAcc;
        ApplyEvoStandardTransaction(entry);
    }
    // Must come before the split branch below: firstPartBatch looks for the first part's line
    // under this entry type.
    if (cashBook && !evo)
        entry.EntryType = entryType;

    if (isSplit && !firstPart) {
        // A further part of a split receipt: only its open item, on the first part's batch line.
        if (entry.IsOpenItemEntryRequired()) {
            // The list is read up to its own count, and the first entry with this reference wins.
            // Parts of one split receipt share the document number, which is what links them here.
            const auto& refs = m_state.JournalBatchReferences();
            bool found = false;
            for (std::int16_t i = 0; i < m_state.JournalBatchReferenceCount() && !found; ++i)
                if (refs[static_cast<std::size_t>(i)].Reference == entry.Reference) {
                    entry.JournalBatchId = refs[static_cast<std::size_t>(i)].BatchNumber;
                    found = true;
                }
            if (!found && !evo)
                entry.JournalBatchId = firstPartBatch(entry);
            // The open item always carries this part's own amount, not the split total.
            entry.MakeOpenItemEntry(invoice, -net);
        }
        // Leaves before the receipts balance is touched, because the first part has already taken
        // the whole split total off it.
        return;
    }
    if (cashBook)
        entry.MakeCashbookEntryWithOpenItem(invoice, -net);
    else
        entry.MakeJournalEntryWithOpenItem(invoice, -net);
    // A receipt that went through the cash book comes off the balance which
    // PostShiftReceiptsJournal later posts to cash on hand. The figure is the one posted, so a
    // first part of 100 in a split of 300 takes off 300.
    if (cashBook)
        m_state.ShiftReceiptsBalance = m_state.ShiftReceiptsBalance - posted;
}

// Looks up the batch of a split receipt's first part in the package itself. If nothing usable is
// found the entry keeps the batch id it already has, so the result is never a new number.
std::int32_t ShiftJournals::firstPartBatch(const clsJournalHelper& entry) const
{
    // The first part went in before this import, which a posting cut short leaves to a second
    // one: its line in the package tells its batch.
    PackagePostingLog::JournalLine line;
    line.dataPath = PastelPath();
    // User, account and reference must be those the first part was posted with, so the entry has
    // to be filled in completely before this call.
    line.entryTypes = {entry.EntryType};
    line.user = m_state.PackageUserId;
    line.accountCode = entry.AccountNo;
    line.reference = entry.Reference;
    QString at;
    try {
        at = PackagePostingLog::FindJournalLine(line);
    } catch (const std::exception&) {
        // A batch that cannot be read leaves the open item on its own batch line, as without a
        // first part on record.
    }
    // The batch is the text after the first colon, or the whole text without a colon: "x:42" gives
    // 42. A part that starts with # is not a batch number, and the entry's own id is kept.
    const QString batch = at.mid(at.indexOf(u':') + 1);
    return at.isEmpty() || batch.startsWith(u'#') ? entry.JournalBatchId : batch.toInt();
}

// Serves two callers. With a cash-book entry type it posts one sale, with the current amount and
// its document number. Without one it posts the shift's remaining CashSalesBalance under the shift
// number and adds an open item on the last document number.
void ShiftJournals::cashSales(clsJournalHelper& entry, bool cashBook, std::int16_t entryType)
{
    const bool evo = evolution();
    entry.GDC = u"D"_s;
    entry.AccountNo = m_state.Settings.CashSalesAcc;
    entry.Description = u"Shift Cash Sales"_s;
    const Currency amount = cashBook ? m_state.CurrentAmount : m_state.CashSalesBalance;
    entry.Amount = -amount;
    entry.Reference = cashBook ? TransactionDocumentNum(m_state.CurrentTransactionId) : m_state.PostingShiftNumber;
    // The sale's overrides are set here and not by the caller: cash on hand is debited and the
    // control account credited. The amount turns positive after they are applied, as for receipts.
    if (evo) {
        m_evo.EvoTranType.clear();
        m_evo.EvoDebitGLAccount = m_state.Settings.CashOnHandAcc;
        m_evo.EvoCreditGLAccount = pastelText(&clsPastelParameter::POSRecControlAcc);
        m_evo.EvoDCSwitch = 2;
        m_evo.setCashUpType(0);
        ApplyEvoStandardTransaction(entry);
        entry.Amount = amount;
    } else if (cashBook)
        entry.EntryType = entryType;
    if (cashBook)
        entry.MakeCashbookEntry(false);
    else
        entry.MakeJournalEntryWithOpenItem(m_state.LastDocumentNumber(), -m_state.CashSalesBalance);
    // The overrides are shared with the documents that follow, so the cash-sales values must not
    // stay behind.
    if (evo)
        ClearEvoPostingOverrides();
}

// Chooses between four postings: journal or cash book, each for Evolution or for Pastel. Evolution
// always adds an open item, whereas Pastel does so only for a split refund. The caller has already
// filled in account, description and reference.
void ShiftJournals::refund(clsJournalHelper& entry, Currency splitTotal, bool isSplit, std::int16_t entryType,
                           bool cashBook)
{
    const bool evo = evolution();
    entry.ContraAccount.clear();
    // The part of a split refund that stands for the whole comes with a negative split total. A
    // part with zero or more sets fields on the entry but makes no posting, so a refund in two
    // parts is not posted twice.
    if (isSplit && splitTotal >= Currency()) {
        // A part of a split refund that is not its own line: nothing is posted.
        entry.Amount = -m_state.CurrentAmount;
        if (cashBook)
            entry.EntryType = entryType;
        if (evo)
            ClearEvoPostingOverrides();
        return;
    }
    // A split refund posts its whole total at once: a split total of -300 gives an entry and an
    // open item of 300 each.
    const Currency amount = isSplit ? splitTotal : m_state.CurrentAmount;
    entry.Amount = -amount;
    // The open item goes in without a document number, unlike a receipt's, which names the
    // invoice.
    const auto withOpenItem = [&](bool viaCashBook) {
        if (viaCashBook)
            entry.MakeCashbookEntryWithOpenItem(QString(), -amount);
        else
            entry.MakeJournalEntryWithOpenItem(QString(), -amount);
    };
    if (!cashBook) {
        if (evo) {
            // The reverse of a receipt: the control account is debited and cash on hand credited,
            // with the switch at 1 and cash-up type 10.
            m_evo.EvoTranType.clear();
            m_evo.EvoDebitGLAccount = pastelText(&clsPastelParameter::POSRecControlAcc);
            m_evo.EvoCreditGLAccount = m_state.Settings.CashOnHandAcc;
            m_evo.EvoDCSwitch = 1;
            m_evo.setCashUpType(10);
            ApplyEvoStandardTransaction(entry);
            withOpenItem(false);
        } else {
            // Replaces the default entry type set in ImportShiftJournal, so that refunds land
            // under the negative-receipts type.
            entry.EntryType = negativeReceiptsEntryType();
            if (isSplit)
                withOpenItem(false);
            else
                entry.MakeJournalEntry(false);
        }
    } else {
        // Through the Evolution cash book a refund is a payment out of the bank named by
        // POSNegRecBank, not out of cash on hand.
        if (evo) {
            m_evo.EvoCashbookDeposit = false;
            m_evo.EvoCashbookBankAccount = pastelText(&clsPastelParameter::POSNegRecBank);
            ApplyEvoCashbook(entry);
            withOpenItem(true);
        } else {
            entry.EntryType = entryType;
            if (isSplit)
                withOpenItem(true);
            else
                entry.MakeCashbookEntry(false);
        }
        // Mirrors the line in receipt: an amount of -300 raises the balance by 300, as a cash-book
        // receipt of 300 lowers it.
        m_state.ShiftReceiptsBalance = m_state.ShiftReceiptsBalance - amount;
    }
    if (evo)
        ClearEvoPostingOverrides();
}

// ---- Receipts and payments ----

void ShiftJournals::failureRow(const QString& description)
{
    // Reads JournalError at this moment, so it has to run while the poster's OwnJournal is still
    // alive; afterwards the fault could be that of another document. The message box then waits
    // for the user.
    WriteErrorLog({5, Variant(QString::number(m_state.CurrentTransactionId)), u"Trn Code "_s, description,
                   m_state.JournalError, u"ImportShift"_s});
    ui::prompts().msgBox(u"Refer to the Error Log regarding this error - Error 5"_s, ui::vbCritical,
                         u"Journal not imported!"_s);
}

// A receipt whose journal failed is logged and left for the next import; one that went in is marked.
void ShiftJournals::settleReceipt(bool failed, clsTransaction& transaction, const QString& failure)
{
    // The flag comes from OwnJournal, so a fault of an earlier document does not keep this receipt
    // open. A failed receipt returns before it is marked.
    if (failed) {
        failureRow(failure);
        return;
    }
    PackageShiftPosting::MarkTransactionCashedUp(m_state, transaction);
    ResetShiftPostingFlags(transaction.ShiftNumber());
}

void ShiftJournals::PostUnallocatedFundsJournal(clsTransaction& transaction)
{
    // Void documents and amounts of zero or less are left as they are: neither posted nor marked.
    if (transaction.IsVoid() || m_state.CurrentAmount <= Currency())
        return;
    OwnJournal own(m_state);
    guarded(m_state, [&] {
        // Its own cash-up code, not whatever the document before it left.
        receiptOverrides(8);
        const QString customer =
            transaction.CustCode().isEmpty() ? ShiftSupport::GetTransactionAccountCode(transaction.Id()) : transaction.CustCode();
        // Goes in unsplit and without a deduction. Entry type 0 makes it an ordinary journal
        // unless the current payment type is 6.
        ImportShiftJournal(0, customer, transaction.PaymentDate(), Currency(), Currency(), false, 0);
    });
    // Money the package did not take stays open for the next import.
    if (!own.failed())
        PackageShiftPosting::MarkTransactionCashedUp(m_state, transaction);
}

// Sets the accounts of a receipt, cash on hand against the control account, under the given
// cash-up type. It must run before ImportShiftJournal, which copies the values into the entry.
// Outside Evolution it does nothing, as the overrides are not read there.
void ShiftJournals::receiptOverrides(std::int16_t transactionType)
{
    if (!evolution())
        return;
    m_evo.EvoTranType.clear();
    m_evo.EvoDebitGLAccount = m_state.Settings.CashOnHandAcc;
    m_evo.EvoCreditGLAccount = pastelText(&clsPastelParameter::POSRecControlAcc);
    m_evo.EvoDCSwitch = 2;
    m_evo.setCashUpType(transactionType);
}

void ShiftJournals::PostAccountPaymentJournal(clsTransaction& transaction)
{
    if (transaction.IsVoid())
        return;
    OwnJournal own(m_state);
    guarded(m_state, [&] {
        receiptOverrides(1);
        // The split total decides whether this is the first part of a split or a further one, and
        // the cash-book entry type whether it goes to the cash book; both come from the
        // transaction.
        ImportShiftJournal(0, transaction.CustCode(), transaction.PaymentDate(), Currency(),
                           transaction.SplitReceiptTotal(), transaction.IsSplitPayment(), transaction.CBEntryType());
    });
    settleReceipt(own.failed(), transaction, u"Journal not imported - ttAcount"_s);
}

// A departure payment may be partly unallocated, and that part is posted by
// PostUnallocatedFundsJournal. Of a payment of 200 with 50 unallocated, 50 is passed as the
// deduction. With nothing unallocated the deduction is zero, and with all 200 unallocated no
// journal is made.
void ShiftJournals::PostDepartureJournal(clsTransaction& transaction)
{
    if (transaction.IsVoid())
        return;
    OwnJournal own(m_state);
    guarded(m_state, [&] {
        const Currency unallocated = UnallocatedPartOfReceipt(transaction.DocumentNum());
        receiptOverrides(1);
        const QString customer = ShiftSupport::GetTransactionAccountCode(transaction.Id());
        // A payment wholly turned into unallocated funds has nothing left to journal.
        if (unallocated <= Currency())
            ImportShiftJournal(0, customer, transaction.PaymentDate(), Currency(), transaction.SplitReceiptTotal(),
                               transaction.IsSplitPayment(), transaction.CBEntryType());
        else if (transaction.Price1() - unallocated != Currency())
            ImportShiftJournal(0, customer, transaction.PaymentDate(), unallocated, transaction.SplitReceiptTotal(),
                               transaction.IsSplitPayment(), transaction.CBEntryType());
    });
    // Also runs when there was nothing to journal: no fault was recorded, so the receipt is marked
    // as cashed up like one that was posted.
    settleReceipt(own.failed(), transaction, u"Journal not imported - ttDeparture"_s);
}

namespace {

// Fills what both Xero receipts have in common; the caller adds the type, the bank flag and the
// description. Both sides carry the same current amount, debited to cash on hand and credited to
// the customer. A shift number that is not numeric becomes 0.
ledgerlink::XeroCashupTransactionModel xeroReceipt(const ShiftPostingState& state, const clsTransaction& t,
                                                   const QString& tenant, const QString& customer)
{
    ledgerlink::XeroCashupTransactionModel m;
    m.xeroTenantID = tenant;
    m.SourceTransactionID = t.Id();
    m.SourceDocumentNumber = ShiftJournals::TransactionDocumentNum(t.Id());
    m.TransactionDate = t.PaymentDate();
    m.ShiftNumber = state.PostingShiftNumber.trimmed().toInt();
    m.DebitAccountCode = state.Settings.CashOnHandAcc;
    m.DebitAmount = m.CreditAmount = state.CurrentAmount.toDouble();
    m.CreditAccountCode = customer;
    m.contactCode = customer;
    m.importPending = true;
    return m;
}

} // namespace

// Hands the receipt to the helper in a single call, whereas PostContractPaymentXero saves first
// and adds tasks after. The outcome is settled as for the other account payments.
void ShiftJournals::PostAccountPaymentXero(clsTransaction& transaction)
{
    if (transaction.IsVoid())
        return;
    OwnJournal own(m_state);
    guarded(m_state, [&] {
        const std::shared_ptr<ledgerlink::XeroInfo> info = ActiveXeroInfo();
        const std::unique_ptr<ledgerlink::XeroCashupHelper> helper = NewXeroCashupHelper();
        helper->SetXeroInfo(info);
        const QString customer =
            transaction.CustCode().isEmpty() ? ShiftSupport::GetTransactionAccountCode(transaction.Id()) : transaction.CustCode();
        ledgerlink::XeroCashupTransactionModel m =
            xeroReceipt(m_state, transaction, info ? info->XeroTenantID : QString(), customer);
        m.TransactionType = ledgerlink::EnumXeroCashupTransactionType_UnallocatedFundsReceived;
        m.BankTransaction = true;
        m.TransactionLineDescription = u"Receipt: "_s + customer;
        if (!m.SourceDocumentNumber.isEmpty())
            m.TransactionLineDescription += u" (REF: "_s + m.SourceDocumentNumber + u")"_s;
        clsXeroOverpayment overpayment;
        overpayment.LoadFromTransactionHeaderID(transaction.Id(), false);
        // An id of 0 means there is no overpayment on record, and the helper is given -1 in its
        // place, the same value as for the other ids left out.
        const std::int32_t overpaymentId =
            overpayment.XeroOverpaymentKestraID() == 0 ? -1 : overpayment.XeroOverpaymentKestraID();
        const QString answer = helper->ImportTransaction(
            m, ledgerlink::EnumXeroTaskKestraSourceOperationType_KestraCashup, -1, -1, overpaymentId);
        // Any text in the answer is stored, but a "0" still reads as success in OwnJournal.
        if (!answer.isEmpty())
            m_state.JournalError = answer;
    });
    settleReceipt(own.failed(), transaction, u"Journal not imported - ttAcount"_s);
}

// Works in three steps that build on each other: find or save the transaction, save its tasks
// under that id, then start the app. A fault in one step returns before the next, and
// settleReceipt then leaves the payment open.
void ShiftJournals::PostContractPaymentXero(clsTransaction& transaction)
{
    if (transaction.IsVoid())
        return;
    OwnJournal own(m_state);
    guarded(m_state, [&] {
        const std::shared_ptr<ledgerlink::XeroInfo> info = ActiveXeroInfo();
        const std::unique_ptr<ledgerlink::XeroCashupHelper> helper = NewXeroCashupHelper();
        helper->SetXeroInfo(info);
        const QString customer = ShiftSupport::GetTransactionAccountCode(transaction.Id());
        ledgerlink::XeroCashupTransactionModel m =
            xeroReceipt(m_state, transaction, info ? info->XeroTenantID : QString(), customer);
        m.TransactionType = ledgerlink::EnumXeroCashupTransactionType_BookingAllocationReceipt;
        m.BankTransaction = false;
        m.TransactionLineDescription =
            customer + u" Receipt: "_s + QString::number(TransactionGroupNum(transaction.Id()));
        // The transaction the store took before a posting was cut short gets its tasks; no second one.
        std::int32_t saved = postinglookups::XeroCashupTransactionId(transaction.Id(), m.TransactionType);
        // An id below 1 means nothing was saved earlier. When one is found, the model built above
        // is not sent again.
        if (saved < 1)
            saved = helper->SaveTransactionOnly(m);
        if (saved < 1) {
            m_state.JournalError = helper->LastError();
            // An empty text must not stand here, and a "0" would let the payment be marked as
            // cashed up though nothing was saved, so both are replaced.
            if (m_state.JournalError.isEmpty() || m_state.JournalError == u"0")
                m_state.JournalError = u"Xero did not save the contract payment."_s;
            return;
        }
        xerotasks::SaveContractPaymentTasks(*helper, transaction, saved);
        if (!helper->LastError().isEmpty()) {
            m_state.JournalError = helper->LastError();
            return;
        }
        // Started only once the tasks are saved without an error.
        helper->StartTallywayAppOnly();
    });
    settleReceipt(own.failed(), transaction, u"Journal not imported - ttAcount"_s);
}

// ---- Closing journals ----

DateTime ShiftJournals::shiftPostingDate() const
{
    // A posting date chosen for the run takes precedence over the shift's end date. Both are cut
    // down to the day, so closing lines carry no time.
    if (!m_state.PostingDate.isZero())
        return DateTime::fromDate(m_state.PostingDate.date());
    return DateTime::fromDate(ShiftQueries::GetShiftEndDate(m_state.PostingShiftNumber).date());
}

// Files one general-ledger line and is the common end of the closing and maintenance-cost
// journals. The sign of the amount is the caller's affair. It has a guard of its own, so a refusal
// ends up in JournalError and does not reach the caller as an exception.
void ShiftJournals::closingLine(const QString& account, const QString& description, Currency amount,
                                std::int16_t entryType, const DateTime& date, const QString& reference)
{
    guarded(m_state, [&] {
        const std::unique_ptr<ledgerlink::Journal> journal = ledgerlink::NewJournal();
        journal->SetDataPath(PastelPath());
        journal->pDate = date;
        journal->pBatchId = 0;
        journal->pGDC = u"G"_s;
        journal->pAccountNumber = account;
        journal->pReference = reference;
        journal->pDescription = description;
        journal->pAmount = amount;
        journal->pTaxType = 0;
        journal->pJobCode = postersupport::JobCodeForShiftUser(m_state);
        journal->pContraAccount = QString();
        const QString result = journal->ImportDocument(entryType, m_state.PackageUserId);
        // Empty and "0" both mean the line went in; neither touches JournalError, so an earlier
        // fault of the shift stays visible.
        if (!result.isEmpty() && result != u"0")
            m_state.JournalError = result;
    });
}

void ShiftJournals::PostShiftReceiptsJournal()
{
    if (xero())
        return;
    // The outer guard covers the arguments: shiftPostingDate may query the database before
    // closingLine, with its own guard, is entered.
    guarded(m_state, [&] {
        closingLine(m_state.Settings.CashOnHandAcc, u"Shift Receipts Total"_s, m_state.ShiftReceiptsBalance,
                    m_state.Settings.ETAccPayments, shiftPostingDate(), m_state.PostingShiftNumber);
    });
}

// Zero falls under "Over", as only a negative figure is short. Both short and over journals use
// this text, so a pair can be matched by it.
QString ShiftJournals::shortOverDescription(const QString& firstName) const
{
    return (m_state.ShiftShortOver < Currency() ? u"Short - "_s : u"Over - "_s) + firstName;
}

// Posts the difference to the user's own GratuityAccount, or to the general short-and-over account
// when the user has none. The sign is turned: a shift short by 50 has -50 and posts 50 here.
void ShiftJournals::PostShortJournal()
{
    if (xero())
        return;
    guarded(m_state, [&] {
        clsUser user;
        user.LoadFromId(m_state.ShiftUserId);
        const QString account =
            user.GratuityAccount().isEmpty() ? m_state.Settings.ShortOverAcc : user.GratuityAccount();
        closingLine(account, shortOverDescription(user.FirstName()), -m_state.ShiftShortOver,
                    m_state.Settings.ETShortOver, shiftPostingDate(), m_state.PostingShiftNumber);
    });
}

// The cash side of the same difference: it keeps the sign, so a shift short by 50 posts -50 to
// cash on hand. Together with PostShortJournal for the same shift the two lines cancel out, which
// needs the same entry type, date and reference in both.
void ShiftJournals::PostOverJournal()
{
    if (xero())
        return;
    guarded(m_state, [&] {
        clsUser user;
        user.LoadFromId(m_state.ShiftUserId);
        closingLine(m_state.Settings.CashOnHandAcc, shortOverDescription(user.FirstName()), m_state.ShiftShortOver,
                    m_state.Settings.ETShortOver, shiftPostingDate(), m_state.PostingShiftNumber);
    });
}

Currency ShiftJournals::ShiftDiscountTotal(const QString& shiftNumber)
{
    // Every document of the shift counts, cancelled and cashed-up ones too.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ID, Price1 FROM TransactionHeader WHERE ShiftNumber = ?"_s,
                                                     {Variant(shiftNumber)}, db::CursorType::Static,
                                                     db::LockType::ReadOnly);
    // The documents are read into memory and the recordset closed first, because
    // TransactionDiscount opens a recordset of its own for each one.
    std::vector<std::pair<std::int32_t, Currency>> documents;
    for (; !rs->eof(); rs->moveNext())
        documents.emplace_back(fields::readInt32(rs->field(u"ID"_s).value()),
                               fields::readMoney(rs->field(u"Price1"_s).value()));
    rs->close();
    Currency total;
    // Discounts may offset each other, since a document whose amount exceeds its lines counts as
    // negative: 10 and -4 give 6.
    for (const auto& [id, price] : documents)
        total = total + TransactionDiscount(id, price);
    return total;
}

void ShiftJournals::PostShiftDiscountJournal(Currency amount)
{
    if (xero())
        return;
    guarded(m_state, [&] {
        closingLine(m_state.Settings.DiscountAcc, u"Discount Total For Shift"_s, amount,
                    m_state.Settings.ETAccPayments, shiftPostingDate(), m_state.PostingShiftNumber);
    });
}

// Posts the control account's side of a maintenance charge, with the sign of the current amount;
// PostMaintenanceJournal posts the customer's side. No guard is needed around the call, as
// closingLine brings its own.
void ShiftJournals::PostMaintenanceCostJournal(const QString& customer, const DateTime& date, const QString& invoice,
                                               std::int32_t workOrder)
{
    if (xero())
        return;
    // An account kept with its separator ("1234/567") loses it, once.
    QString& control = m_state.Settings.CommissionControlAcc;
    // The variable is a reference, so the shortened account stays in the settings for later
    // postings. "1234/567" becomes "1234567" with 7 characters, which no longer matches the length
    // of 8, and a second call leaves it alone.
    if (control.size() == 8)
        control = control.left(4) + control.right(3);
    closingLine(control, customer + u" Maintenance: "_s + invoice, m_state.CurrentAmount,
                m_state.Settings.ETCommissionTransfer, date, workOrderReference(workOrder));
}

// Posts the customer's side of a maintenance charge. Outside Evolution a current amount of 80
// gives -80 here and 80 on the control account, under the same entry type and work-order
// reference. Under Evolution one transaction names both accounts.
void ShiftJournals::PostMaintenanceJournal(const QString& customer, const DateTime& date, const QString& invoice,
                                           std::int32_t workOrder)
{
    if (xero())
        return;
    guarded(m_state, [&] {
        clsJournalHelper entry;
        entry.PastelUserId = m_state.PackageUserId;
        entry.TransactionDate = date;
        entry.GDC = u"D"_s;
        entry.Description = customer + u" Maintenance: "_s + invoice;
        entry.Reference = workOrderReference(workOrder);
        if (evolution()) {
            entry.AccountNo = postersupport::PackageCustomerCode(customer);
            // Positive for Evolution, where the accounts and the switch below give the direction:
            // the commission control account is debited and the POSRecControlAcc account credited.
            entry.Amount = m_state.CurrentAmount;
            entry.TaxType = 0;
            entry.JobCode = postersupport::JobCodeForShiftUser(m_state);
            entry.ContraAccount.clear();
            m_evo.EvoTranType.clear();
            m_evo.EvoDebitGLAccount = m_state.Settings.CommissionControlAcc;
            m_evo.EvoCreditGLAccount = pastelText(&clsPastelParameter::POSRecControlAcc);
            m_evo.EvoDCSwitch = 2;
            m_evo.setCashUpType(22);
            ApplyEvoStandardTransaction(entry);
            entry.MakeJournalEntry(false);
            if (!entry.ErrorMessage().isEmpty())
                m_state.JournalError = entry.ErrorMessage();
            // Runs before the return so that the maintenance accounts and cash-up type 22 do not
            // pass to the next document.
            ClearEvoPostingOverrides();
            return;
        }
        entry.AccountNo = customer;
        entry.JobCode.clear();
        entry.EntryType = m_state.Settings.ETCommissionTransfer;
        entry.GetNextBatchId();
        entry.Amount = -m_state.CurrentAmount;
        // The open item is tied to the invoice number of the state's current transaction, not to
        // the invoice passed in, which appears in the description only.
        entry.MakeJournalEntryWithOpenItem(TransactionInvoiceNum(m_state.CurrentTransactionId), -m_state.CurrentAmount);
        if (!entry.ErrorMessage().isEmpty())
            m_state.JournalError = entry.ErrorMessage();
    });
}

// ---- The posters this workstation carries ----

void PackageShiftPosters::ImportShiftJournal(ShiftPostingState& state, std::int16_t kind, const QString& account,
                                             const DateTime& date, Currency deduction, Currency splitTotal,
                                             bool split, std::int16_t entryType)
{
    // Each of these methods builds a new ShiftJournals, but all of them pass the same
    // m_evoOverrides. Overrides a poster sets before this call are therefore still there when the
    // entry is made.
    ShiftJournals(state, m_evoOverrides).ImportShiftJournal(kind, account, date, deduction, splitTotal, split,
                                                            entryType);
}

void PackageShiftPosters::PostDepartureJournal(ShiftPostingState& state, clsTransaction& transaction)
{
    ShiftJournals(state, m_evoOverrides).PostDepartureJournal(transaction);
}

void PackageShiftPosters::PostAccountPaymentJournal(ShiftPostingState& state, clsTransaction& transaction)
{
    ShiftJournals(state, m_evoOverrides).PostAccountPaymentJournal(transaction);
}

void PackageShiftPosters::PostUnallocatedFundsJournal(ShiftPostingState& state, clsTransaction& transaction)
{
    ShiftJournals(state, m_evoOverrides).PostUnallocatedFundsJournal(transaction);
}

void PackageShiftPosters::PostContractPaymentXero(ShiftPostingState& state, clsTransaction& transaction)
{
    ShiftJournals(state, m_evoOverrides).PostContractPaymentXero(transaction);
}

void PackageShiftPosters::PostAccountPaymentXero(ShiftPostingState& state, clsTransaction& transaction)
{
    ShiftJournals(state, m_evoOverrides).PostAccountPaymentXero(transaction);
}

void PackageShiftPosters::PostMaintenanceJournal(ShiftPostingState& state, const QString& custCode,
                                                 const DateTime& date, const QString& invoiceNumber,
                                                 std::int32_t workOrder)
{
    ShiftJournals(state, m_evoOverrides).PostMaintenanceJournal(custCode, date, invoiceNumber, workOrder);
}

void PackageShiftPosters::PostMaintenanceCostJournal(ShiftPostingState& state, const QString& custCode,
                                                     const DateTime& date, const QString& invoiceNumber,
                                                     std::int32_t workOrder)
{
    ShiftJournals(state, m_evoOverrides).PostMaintenanceCostJournal(custCode, date, invoiceNumber, workOrder);
}

void PackageShiftPosters::PostShiftReceiptsJournal(ShiftPostingState& state)
{
    ShiftJournals(state, m_evoOverrides).PostShiftReceiptsJournal();
}

void PackageShiftPosters::PostShortJournal(ShiftPostingState& state)
{
    ShiftJournals(state, m_evoOverrides).PostShortJournal();
}

void PackageShiftPosters::PostOverJournal(ShiftPostingState& state)
{
    ShiftJournals(state, m_evoOverrides).PostOverJournal();
}

Currency PackageShiftPosters::ShiftDiscountTotal(ShiftPostingState& state, const QString& shiftNumber)
{
    Currency total;
    // The calculation has no guard of its own, so one is put around it here. If a query raises,
    // the total stays zero and the fault is in JournalError; a zero alone does not tell whether
    // the shift had no discount.
    guarded(state, [&] { total = ShiftJournals(state, m_evoOverrides).ShiftDiscountTotal(shiftNumber); });
    return total;
}

void PackageShiftPosters::PostShiftDiscountJournal(ShiftPostingState& state, Currency total)
{
    ShiftJournals(state, m_evoOverrides).PostShiftDiscountJournal(total);
}

} // namespace qb
