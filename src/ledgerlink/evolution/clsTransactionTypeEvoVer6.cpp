/*
 * Looks up a transaction code within one module and copies its details into plain members, so the
 * getters need no further query. Tax details are read only for a taxable code.
 */
#include "ledgerlink/evolution/clsTransactionTypeEvoVer6.h"

#include "platform/types/Variant.h"

namespace qb::ledgerlink::lib {

void clsTransactionTypeEvoVer6::LoadFromCode(const QString& pstrTTCode, EnumEvolutionModule pintModule)
{
    evo::TransactionCodePtr code;
    try {
        code = m_helper.GetTransactionCode(static_cast<std::int32_t>(pintModule), pstrTTCode);
    } catch (const std::exception&) {
        return;
    }
    if (!code)
        return;
    // An account that is not there gives an empty code.
    const auto codeOf = [](const evo::GLAccountPtr& account) { return account ? account->code() : QString(); };
    m_code = code->code();
    m_debitCode = codeOf(code->DebitAccount());
    m_creditCode = codeOf(code->CreditAccount());
    m_description = code->Description();
    m_isDebit = code->IsDebitTrans();
    m_module = Variant(code->Module()).toInt16();
    m_allowsTax = code->Taxable();
    if (!m_allowsTax)
        return;
    // A failed look-up of the tax account counts as no account: its code becomes empty, but the
    // rate id is still taken.
    evo::GLAccountPtr taxAccount;
    try {
        taxAccount = m_extended.GetGLAccountById(code->TaxAccountID());
    } catch (const std::exception&) {
    }
    m_taxAccount = codeOf(taxAccount);
    m_taxRateId = code->TaxRateID();
}

} // namespace qb::ledgerlink::lib
