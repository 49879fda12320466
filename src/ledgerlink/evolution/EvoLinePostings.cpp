/*
 * Posts lines to cashbook and journal batches of the Evolution package, and single transactions to
 * customer and supplier accounts. Both kinds of batch line share one sequence of loading the
 * objects, checking them and writing the line; the cashbook and journal classes supply the batch,
 * the account and the side. The batch has to be chosen before the first save and stays in the
 * object for later lines. The single transaction has its own load, check and post steps and can
 * create its transaction code on the way, so they all run inside one database transaction.
 */
#include "ledgerlink/evolution/EvoLinePostings.h"

#include "ledgerlink/clsTaxParameters.h"
#include "ledgerlink/evolution/EvoLookupHelpers.h"
#include "ledgerlink/modLedgerlink/PaymentKinds.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Both texts are stored in new batches and searched for later, so changing one cuts the link to
// the batches already made under it.
const QString CashbookBatchDescription = u"Kestra Cashbook Batch"_s;
const QString JournalBatchDescription = u"Kestra Journal Batch"_s;

// The object found, or a blank one (no code, id 0) that then fails its check.
template <class T>
std::shared_ptr<T> orBlank(std::shared_ptr<T> found)
{
    // Keeps two cases apart for the checks: a null member means nothing was asked for, a blank
    // object means it was asked for and not found.
    return found ? found : std::make_shared<T>();
}

// Cents, a half going to the even cent.
double toCents(Currency amount)
{
    // scaled() counts ten-thousandths, so 2.345 is 23450, makes 234.5 cents and rounds to 2.34;
    // 2.355 rounds to 2.36.
    return std::nearbyint(static_cast<double>(amount.scaled()) / 100.0) / 100.0;
}

// An omitted flag arrives as True; False and Null ask nothing.
bool moduleFlag(const Variant& flag)
{
    return !flag.isNull() && !flag.isEmpty() && flag.toBool();
}

} // namespace

// Both arguments are changed in place: -50.00 on the debit side becomes 50.00 on the credit side
// before the tax is split off.
LineAmounts SetLineAmounts(Currency& amount, bool& onDebitSide, const evo::TaxRate* rate)
{
    if (amount < Currency()) {
        amount = -amount;
        onDebitSide = !onDebitSide;
    }
    return SplitTax(amount, rate);
}

// Works on a copy and keeps the sign, so -115.00 at a rate of 15 gives -100.00 and -15.00. The tax
// is what remains after the net part, not a product of the rate: 100.00 gives 86.9565 net and
// 13.0435 tax, rounded to 86.96 and 13.04.
LineAmounts SplitTax(Currency amount, const evo::TaxRate* rate)
{
    Currency withoutTax = amount;
    if (rate)
        withoutTax = Currency::fromDouble(amount.toDouble() * 100.0 / (100.0 + rate->Rate()));
    return {toCents(withoutTax), toCents(amount - withoutTax)};
}

// An object with an empty code never matches, not even when the code asked for is empty too; this
// is how blank objects are refused. Upper and lower case count as different.
bool CodeMatches(const evo::EvoObject* object, const QString& code)
{
    return object && !object->code().isEmpty() && object->code().trimmed() == code.trimmed();
}

// An empty result means the account passed. The code is tested first, because the hold state means
// something only for the account that was asked for.
QString AccountCheck(const QString& kind, const evo::Account& account, const QString& code)
{
    if (!CodeMatches(&account, code))
        return kind + u" '"_s + code + u"' Not Found"_s;
    if (account.IsOnHold())
        return kind + u" '"_s + code + u"' Is On Hold"_s;
    return QString();
}

bool HasEvoPostingClasses(const BackEndFlags& flags)
{
    return flags.IsEvolution && flags.ServedEvolutionVersion();
}

// m_helper comes out of m_extended, so m_extended has to be constructed first.
EvoLinePosting::EvoLinePosting() : m_helper(m_extended.InstantiateCOMHelper()) {}

// Zero or less is ignored and leaves the earlier type in force.
void EvoLinePosting::setEvoTranTaxType(std::int32_t value)
{
    if (value > 0)
        m_evoTaxType = value;
}

std::int32_t EvoLinePosting::TranTaxType() const
{
    return LoadTaxParameters(QString())->GetKestraTaxIDFromEVOTaxID(m_evoTaxType);
}

void EvoLinePosting::setTranTaxType(std::int32_t value)
{
    // -1 (no package rate for the type) is kept, so that the save names it.
    if (value > 0)
        m_evoTaxType = LoadTaxParameters(QString())->EvoTaxId(value);
}

// The common save of cashbook and journal lines. It returns "0" when the line was written and a
// message when a check refused it; errors while writing come out of WriteLine as exceptions. The
// checks read the members just loaded, so the three steps can't change places.
QString EvoLinePosting::SaveTransaction()
{
    if (AccountCode.isEmpty())
        return u"Account Number cannot be empty"_s;
    LoadPostingObjects();
    const QString result = ValidatePosting();
    if (result != u"0"_s)
        return result;
    WriteLine();
    return u"0"_s;
}

// Every member is set anew on each save, to null where the field is empty or zero, so nothing of
// the previous line is carried over.
void EvoLinePosting::LoadPostingObjects()
{
    loadAccount();
    m_project = TranCostCode.isEmpty() ? nullptr
                                       : orBlank(lookUp([&] { return m_helper.GetProjectByCode(TranCostCode); }));
    m_taxRate = m_evoTaxType == 0 ? nullptr : orBlank(lookUp([&] { return m_extended.GetTaxTypeById(m_evoTaxType); }));
}

QString EvoLinePosting::ValidatePosting() const
{
    const QString account = checkAccount();
    if (!account.isEmpty())
        return u"Account Code | "_s + account;
    // A blank rate has id 0. The second comparison refuses a look-up that answered with a
    // different rate.
    if (m_taxRate && (m_taxRate->ID() == 0 || m_taxRate->ID() != m_evoTaxType))
        return u"Tax Type | Tax Rate with Id "_s + QString::number(m_evoTaxType) + u" Not Found"_s;
    if (m_project && !CodeMatches(m_project.get(), TranCostCode))
        return u"Cost Code | Project '"_s + TranCostCode + u"' Not Found"_s;
    return u"0"_s;
}

// Tests the code only; unlike AccountCheck it doesn't ask whether the account is on hold.
QString EvoLinePosting::glAccountCheck(const evo::GLAccount* account, const QString& code)
{
    return CodeMatches(account, code) ? QString() : u"GL Account '"_s + code + u"' Not Found"_s;
}

// Completes the caller's query, which must select idBatches and end inside its WHERE clause
// without an ORDER BY. For branch 3 it adds " AND <column> = 3 ORDER BY idBatches DESC", so the
// first row is the highest id. A result of 0 means no batch was found or the query failed, and
// callers then start a new batch.
std::int32_t EvoLinePosting::latestBatchId(const QString& query, const QString& branchColumn)
{
    QString sql = query;
    if (m_branchId != 0)
        sql += u" AND %1 = %2"_s.arg(branchColumn).arg(m_branchId);
    else
        sql += u" AND (%1 IS NULL OR %1 = 0)"_s.arg(branchColumn);
    // One arg() call fills both %1 marks above, since QString::arg replaces each occurrence of the
    // lowest-numbered mark.
    sql += u" ORDER BY idBatches DESC"_s;
    try {
        const db::RecordsetPtr rs = m_dml.ExecuteQueryRS(sql, 1);
        std::int32_t id = 0;
        if (rs && !rs->eof())
            id = DefaultForNull(rs->value(u"idBatches"_s), u"LONG"_s).toInt32();
        if (rs)
            rs->close();
        return id;
    } catch (const std::exception&) {
        return 0;
    }
}

// Fills what both kinds of line have in common; the account must be set by the caller. onDebitSide
// is the caller's own field and may be flipped here, together with the sign of TranAmount, so the
// caller must read the side only after this call.
void EvoLinePosting::fillLine(evo::BatchDetail& line, bool& onDebitSide)
{
    line.Date = TranDate;
    line.Description = TranDesc;
    line.Reference = TranRef;
    if (m_taxRate)
        line.setTaxType(*m_taxRate);
    const LineAmounts amounts = SetLineAmounts(TranAmount, onDebitSide, m_taxRate.get());
    (onDebitSide ? line.Debit : line.Credit) = amounts.withoutTax;
    line.Tax = amounts.tax;
    if (m_project)
        line.setProject(*m_project);
}

// Saves the batch and then the line in one transaction, and puts the batch object back as it was
// if anything throws. Whether the batch is new is read before Save, as its id can no longer tell
// afterwards.
template <class Batch>
void EvoLinePosting::saveWithLine(Batch& batch, const std::shared_ptr<evo::BatchDetail>& line)
{
    const bool newBatch = batch.ID() == 0;
    // Added outside the try block, so the handler can remove the last entry without checking that
    // it is this line.
    batch.Detail().push_back(line);
    try {
        db::TransactionGuard guard(m_helper.database(1));
        batch.Save();
        saveLine(*line);
        guard.commit();
    } catch (...) {
        // The failed transaction kept no row for a new batch, so the object has to count as
        // unsaved for a later attempt.
        if (newBatch)
            batch.MarkUnsaved();
        batch.Detail().pop_back();
        throw;
    }
}

// An unknown bank account returns early and keeps the current batch. Only flags that are set add a
// condition, so a search without the supplier flag can still return a batch that allows supplier
// lines.
void clsEvoCashbookVer7::GetLatestOpenBatch(const QString& pstrBankAcc, std::int32_t plngOwnerID,
                                            const Variant& pblnGLModule, const Variant& pblnARModule,
                                            const Variant& pblnAPModule)
{
    const evo::GLAccountPtr bank = lookUp([&] { return m_helper.GetGLAccount(pstrBankAcc); });
    if (!bank)
        return;
    QString query = u"SELECT TOP 1 idBatches FROM _btblCbBatches WHERE iGLBankAccId = %1 "_s.arg(bank->ID());
    if (moduleFlag(pblnGLModule))
        query += u"AND bModuleGL = 1 "_s;
    if (moduleFlag(pblnARModule))
        query += u"AND bModuleAR = 1 "_s;
    if (moduleFlag(pblnAPModule))
        query += u"AND bModuleAP = 1 "_s;
    query += u"AND iAgentBatchCreated = %1 AND cBatchDesc = '%2'"_s.arg(plngOwnerID).arg(CashbookBatchDescription);
    const std::int32_t id = latestBatchId(query, u"_btblCbBatches_iBranchID"_s);
    if (id != 0)
        m_batch = m_extended.GetCBBatchById(id);
    else
        CreateNewCBBatch(pstrBankAcc, plngOwnerID, pblnGLModule, pblnARModule, pblnAPModule);
}

// Nothing is written here; the batch reaches the database with its first line in saveWithLine. The
// look-ups are called directly, so their exceptions reach the caller.
void clsEvoCashbookVer7::CreateNewCBBatch(const QString& pstrBankAcc, std::int32_t plngOwnerID,
                                          const Variant& pblnGLModule, const Variant& pblnARModule,
                                          const Variant& pblnAPModule)
{
    const evo::GLAccountPtr bank = m_helper.GetGLAccount(pstrBankAcc);
    const evo::AgentPtr agent = m_extended.GetAgentById(plngOwnerID);
    if (!bank)
        return;
    auto batch = std::make_shared<evo::CBBatch>();
    batch->setBankAccount(*bank);
    batch->setOwner(agent);
    batch->setAllowGeneralLedgerPosting(moduleFlag(pblnGLModule));
    batch->setAllowAccountsReceivablePosting(moduleFlag(pblnARModule));
    batch->setAllowAccountsPayablePosting(moduleFlag(pblnAPModule));
    batch->setDescription(CashbookBatchDescription);
    if (m_branchId != 0)
        batch->setBranchID(m_branchId);
    m_batch = batch;
}

// All three pointers are cleared because checkAccount and WriteLine go by which one is set, not by
// GDC. A customer left from the previous line would otherwise be used in place of the new account.
void clsEvoCashbookVer7::loadAccount()
{
    m_glAccount = nullptr;
    m_customer = nullptr;
    m_supplier = nullptr;
    if (GDC == u"G"_s)
        m_glAccount = orBlank(lookUp([&] { return m_helper.GetGLAccount(AccountCode); }));
    else if (GDC == u"D"_s)
        m_customer = orBlank(lookUp([&] { return m_helper.GetARAccount(AccountCode); }));
    else if (GDC == u"C"_s)
        m_supplier = orBlank(lookUp([&] { return m_helper.GetAPAccount(AccountCode); }));
}

QString clsEvoCashbookVer7::checkAccount() const
{
    if (m_customer)
        return AccountCheck(u"Customer"_s, *m_customer, AccountCode);
    if (m_supplier)
        return AccountCheck(u"Supplier"_s, *m_supplier, AccountCode);
    if (m_glAccount)
        return glAccountCheck(m_glAccount.get(), AccountCode);
    return QString();
}

void clsEvoCashbookVer7::WriteLine()
{
    if (!m_batch)
        throw Error(91, u"There is no cashbook batch for the line"_s, u"EvoCashbook"_s);
    auto line = std::make_shared<evo::CashbookBatchDetail>();
    if (m_glAccount) {
        line->LineModule = 0;
        line->setAccount(*m_glAccount);
    } else if (m_customer) {
        line->setAccount(*m_customer);
    } else if (m_supplier) {
        line->setAccount(*m_supplier);
    }
    // TranIsDeposit is passed by reference and ends up naming the side the line was really put on.
    fillLine(*line, TranIsDeposit);
    // Set before saveWithLine, so that the same save of the batch includes it.
    m_batch->setIncludeInBankRecon(true);
    saveWithLine(*m_batch, line);
}

// Journal batches are matched by agent, description and branch alone; no bank account or module
// flag takes part.
void clsEvoJournalBatchVer7::GetLatestOpenBatch(std::int32_t plngOwnerID)
{
    const std::int32_t id = latestBatchId(
        u"SELECT TOP 1 idBatches FROM _btblJrBatches WHERE iAgentBatchCreated = %1 AND cBatchDesc = '%2'"_s
            .arg(plngOwnerID)
            .arg(JournalBatchDescription),
        u"_btblJrBatches_iBranchID"_s);
    if (id != 0)
        m_batch = m_extended.GetJournalBatchById(id);
    else
        CreateNewBatch(plngOwnerID);
}

// Without an agent the current batch is kept; if there is none yet, the next WriteLine throws.
void clsEvoJournalBatchVer7::CreateNewBatch(std::int32_t plngOwnerID)
{
    const evo::AgentPtr agent = lookUp([&] { return m_extended.GetAgentById(plngOwnerID); });
    if (!agent)
        return;
    auto batch = std::make_shared<evo::JournalBatch>();
    batch->setOwner(agent);
    batch->setDescription(JournalBatchDescription);
    if (m_branchId != 0)
        batch->setBranchID(m_branchId);
    m_batch = batch;
}

void clsEvoJournalBatchVer7::loadAccount()
{
    // The result is never null, which lets WriteLine dereference the account once the check has
    // passed.
    m_glAccount = orBlank(lookUp([&] { return m_helper.GetGLAccount(AccountCode); }));
}

QString clsEvoJournalBatchVer7::checkAccount() const
{
    return glAccountCheck(m_glAccount.get(), AccountCode);
}

void clsEvoJournalBatchVer7::WriteLine()
{
    if (!m_batch)
        throw Error(91, u"There is no journal batch for the line"_s, u"EvoJournalBatch"_s);
    auto line = std::make_shared<evo::JournalBatchDetail>();
    line->setAccount(*m_glAccount);
    fillLine(*line, IsDebit);
    (IsDebit ? line->EffectiveDebit : line->EffectiveCredit) = IsDebit ? line->Debit : line->Credit;
    saveWithLine(*m_batch, line);
}

} // namespace qb::ledgerlink::lib

namespace qb::ledgerlink::lib {

void clsEvoStandardTranVer7::setEvoTransactionTaxType(std::int32_t value)
{
    if (value > 0)
        m_evoTaxType = value;
}

std::int32_t clsEvoStandardTranVer7::TransactionTaxType() const
{
    return LoadTaxParameters(QString())->GetKestraTaxIDFromEVOTaxID(m_evoTaxType);
}

// The table's answer is stored unchecked; if it has no rate for the type, the id it gives fails
// the tax check when posting.
void clsEvoStandardTranVer7::setTransactionTaxType(std::int32_t value)
{
    if (value > 0)
        m_evoTaxType = LoadTaxParameters(QString())->EvoTaxId(value);
}

// Loading lies inside the transaction because it may save a new transaction code. The commit runs
// after a refused check as well, but an exception from any step, posted() included, skips it.
QString clsEvoStandardTranVer7::PostTransaction()
{
    if (AccountCode.isEmpty())
        return u"Account Number cannot be empty"_s;
    // A code made for the posting and the posting itself are written together; a code made
    // before a failing check stays, so that the next posting of the kind finds it.
    db::TransactionGuard guard(m_helper.database(1));
    LoadPostingObjects();
    const QString result = ValidatePosting();
    if (result == u"0"_s) {
        PostToEvolution();
        posted();
    }
    guard.commit();
    return result;
}

// The code must be loaded before the custom accounts are applied to it. A module other than 0 or 1
// leaves both account and code null, and ValidatePosting then stops at the missing code, before
// PostToEvolution would dereference them.
void clsEvoStandardTranVer7::LoadPostingObjects()
{
    m_account = nullptr;
    if (TransactionModule == 0)
        m_account = orBlank(lookUp([&] { return m_helper.GetARAccount(AccountCode); }));
    else if (TransactionModule == 1)
        m_account = orBlank(lookUp([&] { return m_helper.GetAPAccount(AccountCode); }));
    LoadTransactionCode();
    ApplyCustomGLAccounts();
    m_taxRate = m_evoTaxType == 0 ? nullptr : orBlank(lookUp([&] { return m_extended.GetTaxTypeById(m_evoTaxType); }));
    m_project = TransactionCostCode.isEmpty()
                    ? nullptr
                    : orBlank(lookUp([&] { return m_helper.GetProjectByCode(TransactionCostCode); }));
}

// With no payment kind set, the caller's own TransactionCode must already exist, and a blank code
// stands in for a missing one. With a kind, KestraTranCode is used and created when it is not
// found. Codes are looked up under module 5 for customers and 6 for suppliers.
void clsEvoStandardTranVer7::LoadTransactionCode()
{
    m_code = nullptr;
    if (TransactionModule != 0 && TransactionModule != 1)
        return;
    const QString wanted = KestraTranType == ttNone ? TransactionCode : KestraTranCode;
    const std::int32_t module = TransactionModule == 0 ? 5 : 6;
    m_code = lookUp([&] { return m_helper.GetTransactionCode(module, wanted); });
    if (m_code)
        return;
    if (KestraTranType == ttNone)
        m_code = std::make_shared<evo::TransactionCode>();
    else
        CreateTransactionCode(wanted);
}

void clsEvoStandardTranVer7::CreateTransactionCode(const QString& code)
{
    auto made = std::make_shared<evo::TransactionCode>();
    made->setCode(code);
    made->setDescription(EvoBatchNameForPaymentKind(KestraTranType));
    if (m_branchId != 0)
        made->setBranchID(m_branchId);
    if (DCSwitch == ledgerlink::EvoStandardTran::Debit)
        made->setIsDebitTrans(true);
    else if (DCSwitch == ledgerlink::EvoStandardTran::Credit)
        made->setIsDebitTrans(false);
    // Gives 0 for an account that is empty or not found, so a missing account does not stop the
    // code from being made.
    const auto idOf = [&](const QString& account) {
        const evo::GLAccountPtr gl =
            account.isEmpty() ? nullptr : lookUp([&] { return m_helper.GetGLAccount(account); });
        return gl ? gl->ID() : 0;
    };
    made->DebitAccountID = idOf(CustomDebitGLAcc);
    made->CreditAccountID = idOf(CustomCreditGLAcc);
    made->setModule(TransactionModule == 0 ? 5 : 6);
    made->setTaxable(false);
    made->setTaxAccountID(0);
    made->setTaxRateID(0);
    try {
        made->Save();
    } catch (const std::exception&) {
        // Another workstation made the code first: its code serves.
        m_code = lookUp([&] { return m_helper.GetTransactionCode(made->Module(), code); });
        // Still no code means the save failed for another reason, so its own exception is passed
        // on.
        if (!m_code)
            throw;
        return;
    }
    m_code = made;
}

// Points the code's debit and credit sides at the custom accounts where they differ. An account
// that is not found leaves the id as it was. The ids change on the loaded object, which is the one
// PostToEvolution hands over; this method does not save it.
void clsEvoStandardTranVer7::ApplyCustomGLAccounts()
{
    if (!m_code || m_code->code().isEmpty())
        return;
    const auto apply = [&](const evo::GLAccountPtr& current, const QString& custom, std::int32_t& id) {
        if (current && current->code() == custom)
            return;
        const evo::GLAccountPtr gl = lookUp([&] { return m_helper.GetGLAccount(custom); });
        if (gl)
            id = gl->ID();
    };
    apply(m_code->DebitAccount(), CustomDebitGLAcc, m_code->DebitAccountID);
    apply(m_code->CreditAccount(), CustomCreditGLAcc, m_code->CreditAccountID);
}

// Returns the first failure in the order account, transaction code, tax type, project, or "0" when
// all pass.
QString clsEvoStandardTranVer7::ValidatePosting() const
{
    if (m_account) {
        const QString account = AccountCheck(TransactionModule == 0 ? u"Customer"_s : u"Supplier"_s, *m_account, AccountCode);
        if (!account.isEmpty())
            return u"Account Code | "_s + account;
    }
    if (!m_code || m_code->code().isEmpty())
        return u"Transaction Code | Transaction Code Not Found"_s;
    if (m_taxRate && (m_taxRate->ID() == 0 || m_taxRate->ID() != m_evoTaxType))
        return u"Tax Type | Tax Rate with Id "_s + QString::number(m_evoTaxType) + u" Not Found"_s;
    if (m_project && !CodeMatches(m_project.get(), TransactionCostCode))
        return u"Cost Code | Project '"_s + TransactionCostCode + u"' Not Found"_s;
    return u"0"_s;
}

// Runs only after ValidatePosting returned "0", which guarantees that the account and code
// pointers are set.
void clsEvoStandardTranVer7::PostToEvolution()
{
    evo::AccountTransaction t(TransactionModule);
    t.AccountID = m_account->ID();
    t.Date = TransactionDate;
    t.Description = TransactionDesc;
    t.Reference = TransactionRef;
    if (m_project)
        t.ProjectID = m_project->ID();
    t.TaxRateID = m_taxRate ? m_taxRate->ID() : 0;
    t.setTransactionCode(*m_code);
    // SplitTax keeps the sign of Amount, as there is no debit flag here to flip. At a rate of 15,
    // 230.00 posts as 200.00 with 30.00 tax.
    const LineAmounts amounts = SplitTax(Amount, m_taxRate.get());
    t.Amount = Currency::fromDouble(amounts.withoutTax);
    t.Tax = Currency::fromDouble(amounts.tax);
    t.Post();
}

} // namespace qb::ledgerlink::lib
