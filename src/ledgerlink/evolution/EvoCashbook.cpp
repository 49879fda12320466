/*
 * Puts single cashbook lines into batches of the Evolution accounting package. A caller first
 * picks a batch, by finding the latest matching one or starting a new one in memory, then fills in
 * the public fields and saves the line. Saving runs three steps in a fixed order: account, project
 * and tax rate are looked up into members, those members are checked, and the line is written from
 * them. The chosen batch and the fields stay in the object between saves, so several lines can go
 * into one batch. A refused line comes back as a text, whereas a failed write leaves as an
 * exception.
 */
#include "ledgerlink/evolution/EvoCashbook.h"

#include "ledgerlink/clsTaxParameters.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

#include <cmath>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// GetLatestOpenBatch also searches by this text, so changing it would leave earlier batches
// unfound and start new ones.
const QString BatchDescription = u"Kestra Cashbook Batch"_s;

// Cents, a half going to the even cent.
double toCents(Currency amount)
{
    // scaled() counts ten-thousandths: 10.125 is 101250, which makes 1012.5 cents and rounds to
    // 10.12, while 10.135 rounds to 10.14.
    return std::nearbyint(static_cast<double>(amount.scaled()) / 100.0) / 100.0;
}

// An omitted flag arrives as True; False and Null ask nothing.
bool moduleFlag(const Variant& flag)
{
    return !flag.isNull() && !flag.isEmpty() && flag.toBool();
}

// The code test of the checks: the object's code, trimmed, is exactly the one asked for.
bool codeMatches(const evo::EvoObject* object, const QString& code)
{
    return object && !object->code().isEmpty() && object->code().trimmed() == code.trimmed();
}

} // namespace

// At a rate of 15, 115.00 splits into 100.00 and 15.00; without a rate the tax is zero. Calling it
// again with the same variables does not flip the side back, because the amount is positive by
// then.
LineAmounts SetLineAmounts(Currency& amount, bool& onDebitSide, const evo::TaxRate* rate)
{
    if (amount < Currency()) {
        amount = -amount;
        onDebitSide = !onDebitSide;
    }
    Currency withoutTax = amount;
    if (rate)
        withoutTax = Currency::fromDouble(amount.toDouble() * 100.0 / (100.0 + rate->Rate()));
    return {toCents(withoutTax), toCents(amount - withoutTax)};
}

bool HasEvoPostingClasses(const BackEndFlags& flags)
{
    return flags.IsEvolution &&
           (flags.EvolutionVersion == 6 || flags.EvolutionVersion == 7 || flags.EvolutionVersion == 10);
}

EvoCashbook::EvoCashbook() : LinkFacade(true, false)
{
    if (HasEvoPostingClasses(m_flags))
        choose(std::make_unique<clsEvoCashbookVer7>());
}

// m_helper is a reference obtained from m_extended, so m_extended must stay declared before it in
// the class.
clsEvoCashbookVer7::clsEvoCashbookVer7() : m_helper(m_extended.InstantiateCOMHelper()) {}

void clsEvoCashbookVer7::setEvoTranTaxType(std::int32_t value)
{
    // Zero or less is ignored and keeps the type set before.
    if (value > 0)
        m_evoTaxType = value;
}

std::int32_t clsEvoCashbookVer7::TranTaxType() const
{
    return LoadTaxParameters(QString())->GetKestraTaxIDFromEVOTaxID(m_evoTaxType);
}

// The table's answer goes straight into the member, past the test in setEvoTranTaxType. A -1 is
// not zero, so the save looks it up and refuses the line with "Tax Type | Tax Rate with Id -1 Not
// Found".
void clsEvoCashbookVer7::setTranTaxType(std::int32_t value)
{
    // -1 (no package rate for the type) is kept, so that the save names it.
    if (value > 0)
        m_evoTaxType = LoadTaxParameters(QString())->EvoTaxId(value);
}

// Takes the matching batch with the highest id, or starts a new one when none matches or the query
// fails. An unknown bank account ends the call with the current batch unchanged. A module flag
// narrows the search only when it is set; a false flag still accepts batches that allow the
// module.
void clsEvoCashbookVer7::GetLatestOpenBatch(const QString& pstrBankAcc, std::int32_t plngOwnerID,
                                            const Variant& pblnGLModule, const Variant& pblnARModule,
                                            const Variant& pblnAPModule)
{
    const evo::GLAccountPtr bank = lookUpOrNothing([&] { return m_helper.GetGLAccount(pstrBankAcc); });
    if (!bank)
        return;
    QString query = u"SELECT TOP 1 idBatches FROM _btblCbBatches WHERE iGLBankAccId = "_s + QString::number(bank->ID()) +
                    u" "_s;
    if (moduleFlag(pblnGLModule))
        query += u"AND bModuleGL = 1 "_s;
    if (moduleFlag(pblnARModule))
        query += u"AND bModuleAR = 1 "_s;
    if (moduleFlag(pblnAPModule))
        query += u"AND bModuleAP = 1 "_s;
    query += u"AND iAgentBatchCreated = "_s + QString::number(plngOwnerID) + u" AND cBatchDesc = '"_s +
             BatchDescription + u"'"_s;
    // Branch 0 stands for no branch, which the table may hold as NULL or as 0, so both are
    // accepted.
    if (m_branchId != 0)
        query += u" AND _btblCbBatches_iBranchID = "_s + QString::number(m_branchId);
    else
        query += u" AND (_btblCbBatches_iBranchID IS NULL OR _btblCbBatches_iBranchID = 0)"_s;
    query += u" ORDER BY idBatches DESC"_s;

    std::int32_t id = 0;
    try {
        const db::RecordsetPtr rs = m_dml.ExecuteQueryRS(query, 1);
        if (rs && !rs->eof())
            id = DefaultForNull(rs->value(u"idBatches"_s), u"LONG"_s).toInt32();
        if (rs)
            rs->close();
    } catch (const std::exception&) {
        id = 0;
    }
    if (id != 0)
        m_batch = m_extended.GetCBBatchById(id);
    else
        CreateNewCBBatch(pstrBankAcc, plngOwnerID, pblnGLModule, pblnARModule, pblnAPModule);
}

// Builds the batch in memory only; WriteLine saves it together with its first line. The look-ups
// are not wrapped here, so an exception from either reaches the caller, while a null bank account
// leaves the current batch in place.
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
    batch->setDescription(BatchDescription);
    if (m_branchId != 0)
        batch->setBranchID(m_branchId);
    m_batch = batch;
}

QString clsEvoCashbookVer7::SaveTransaction()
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

// Clears the previous line's objects first. Afterwards null means that nothing was asked for, and
// a blank object means asked for but not found, which ValidatePosting then refuses.
void clsEvoCashbookVer7::LoadPostingObjects()
{
    m_glAccount = nullptr;
    m_customer = nullptr;
    m_supplier = nullptr;
    if (GDC == u"G"_s) {
        m_glAccount = lookUpOrNothing([&] { return m_helper.GetGLAccount(AccountCode); });
        if (!m_glAccount)
            m_glAccount = std::make_shared<evo::GLAccount>();
    } else if (GDC == u"D"_s) {
        m_customer = lookUpOrNothing([&] { return m_helper.GetARAccount(AccountCode); });
        if (!m_customer)
            m_customer = std::make_shared<evo::Customer>();
    } else if (GDC == u"C"_s) {
        m_supplier = lookUpOrNothing([&] { return m_helper.GetAPAccount(AccountCode); });
        if (!m_supplier)
            m_supplier = std::make_shared<evo::Supplier>();
    }
    m_project = nullptr;
    if (!TranCostCode.isEmpty()) {
        m_project = lookUpOrNothing([&] { return m_helper.GetProjectByCode(TranCostCode); });
        if (!m_project)
            m_project = std::make_shared<evo::Project>();
    }
    m_taxRate = nullptr;
    if (m_evoTaxType != 0) {
        m_taxRate = lookUpOrNothing([&] { return m_extended.GetTaxTypeById(m_evoTaxType); });
        if (!m_taxRate)
            m_taxRate = std::make_shared<evo::TaxRate>();
    }
}

// Reports only the first failure, in the order account, tax type, project, with the field named
// before the bar, as in "Account Code | Customer 'C01' Not Found". Being on hold stops customers
// and suppliers; general ledger accounts are tested for their code alone.
QString clsEvoCashbookVer7::ValidatePosting() const
{
    const auto account = [&](const QString& kind, const evo::Account* a) -> QString {
        if (!codeMatches(a, AccountCode))
            return kind + u" '"_s + AccountCode + u"' Not Found"_s;
        if (a->IsOnHold())
            return kind + u" '"_s + AccountCode + u"' Is On Hold"_s;
        return QString();
    };
    QString message;
    if (GDC == u"D"_s)
        message = account(u"Customer"_s, m_customer.get());
    else if (GDC == u"C"_s)
        message = account(u"Supplier"_s, m_supplier.get());
    else if (GDC == u"G"_s && !codeMatches(m_glAccount.get(), AccountCode))
        message = u"GL Account '"_s + AccountCode + u"' Not Found"_s;
    if (!message.isEmpty())
        return u"Account Code | "_s + message;
    if (m_evoTaxType != 0 && (!m_taxRate || m_taxRate->ID() == 0 || m_taxRate->ID() != m_evoTaxType))
        return u"Tax Type | Tax Rate with Id "_s + QString::number(m_evoTaxType) + u" Not Found"_s;
    if (!TranCostCode.isEmpty() && !codeMatches(m_project.get(), TranCostCode))
        return u"Cost Code | Project '"_s + TranCostCode + u"' Not Found"_s;
    return u"0"_s;
}

void clsEvoCashbookVer7::WriteLine()
{
    if (!m_batch)
        throw Error(91, u"There is no cashbook batch for the line"_s, u"EvoCashbook"_s);
    auto line = std::make_shared<evo::CashbookBatchDetail>();
    line->Date = TranDate;
    line->Description = TranDesc;
    line->Reference = TranRef;
    if (GDC == u"G"_s) {
        line->LineModule = 0;
        line->setAccount(*m_glAccount);
    } else if (GDC == u"D"_s) {
        line->setAccount(*m_customer);
    } else if (GDC == u"C"_s) {
        line->setAccount(*m_supplier);
    }
    if (m_taxRate)
        line->setTaxType(*m_taxRate);
    // Must run before the side is chosen, since a negative amount flips TranIsDeposit. A deposit
    // of -115.00 at 15 per cent ends as Credit 100.00 and Tax 15.00.
    const LineAmounts amounts = SetLineAmounts(TranAmount, TranIsDeposit, m_taxRate.get());
    (TranIsDeposit ? line->Debit : line->Credit) = amounts.withoutTax;
    line->Tax = amounts.tax;
    if (m_project)
        line->setProject(*m_project);

    // A new batch and its first line are written together or not at all.
    const bool newBatch = m_batch->ID() == 0;
    try {
        db::TransactionGuard guard(m_helper.database(1));
        m_batch->Detail().push_back(line);
        m_batch->setIncludeInBankRecon(true);
        m_batch->Save();
        line->Save();
        guard.commit();
    } catch (...) {
        // The batch object outlives the failed transaction, so a batch that was new must count as
        // unsaved again for the next attempt.
        if (newBatch)
            m_batch->MarkUnsaved();
        // The exception may have come before the line was added, so the last entry is removed only
        // if it is this line. Left in, it would still be in the batch at the next save.
        if (!m_batch->Detail().empty() && m_batch->Detail().back() == line)
            m_batch->Detail().pop_back();
        throw;
    }
}

} // namespace qb::ledgerlink::lib
