#pragma once
// One transaction code of a module of the package, with its accounts and tax treatment.

#include "ledgerlink/evolution/sdk/ComHelper.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

// The package's module numbers (the iModule column of TrCodes).
enum class EnumEvolutionModule : std::int16_t {
    GeneralLedger = 4,
    AccountsReceivable = 5,
    AccountsPayable = 6,
    Inventory = 11,
};

class clsTransactionTypeEvoVer6 {
public:
    clsTransactionTypeEvoVer6() : m_helper(m_extended.InstantiateCOMHelper()) {}

    // An unknown code or module changes nothing; errors reading a found code reach the caller.
    void LoadFromCode(const QString& pstrTTCode, EnumEvolutionModule pintModule);

    const QString& Code() const { return m_code; }
    const QString& GLDebitAccCode() const { return m_debitCode; }
    const QString& GLCreditAccCode() const { return m_creditCode; }
    const QString& Description() const { return m_description; }
    EnumEvolutionModule Module() const { return static_cast<EnumEvolutionModule>(m_module); }
    bool AllowsTax() const { return m_allowsTax; }
    const QString& TaxAccount() const { return m_taxAccount; }
    std::int32_t TaxRateId() const { return m_taxRateId; }
    bool IsDebitTran() const { return m_isDebit; }

private:
    evo::ComHelperExtended m_extended;
    evo::ComHelper& m_helper;
    QString m_code;
    QString m_debitCode;
    QString m_creditCode;
    QString m_description;
    std::int16_t m_module = 0;
    bool m_allowsTax = false;
    QString m_taxAccount;
    std::int32_t m_taxRateId = 0;
    bool m_isDebit = false;
};

} // namespace qb::ledgerlink::lib
