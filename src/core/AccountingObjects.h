#pragma once
// The shared objects of the accounting side that the accounting-interface start creates after
// the package is connected, one global instance each, kept until shutdown or the reload
// (ReleaseAccountingObjects). Each reads the interface state when it is created or loaded.
// The posting parameters (clsPastelParameter) have a header of their own.

#include "core/clsPastelTax.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace qb {

// Which package's implementation a parameter object chose when it was loaded.
enum class AccountingImplementation { PastelPartner, Evolution, Xero };
// Evolution when EvolutionInterface is set, Xero when XeroInterface is set, else Pastel Partner.
AccountingImplementation CurrentAccountingImplementation();

// The deposit posting accounts.
class clsDepositParameter {
public:
    // Chooses the implementation of the linked package.
    void Load();
    AccountingImplementation Implementation() const { return m_implementation; }
    bool IsLoaded() const { return m_loaded; }

private:
    AccountingImplementation m_implementation = AccountingImplementation::PastelPartner;
    bool m_loaded = false;
};

// The package's table and column names; with Evolution, the Evolution version they follow.
class clsPastelFields {
public:
    // Takes the first two characters of EvolutionVersion while EvolutionInterface is set.
    clsPastelFields();
    const QString& EvolutionVersionNumber() const { return m_evolutionVersion; }

private:
    QString m_evolutionVersion;
};

// The system's transaction types mapped to Evolution transaction codes.
class clsEvoTransactionTypes {
public:
    // Loads the mappings of PastelEvoTransactionTypes.
    clsEvoTransactionTypes();
    // The Evolution code of a transaction type; the empty text when it has none.
    QString EvoCode(std::int32_t transactionType) const;

private:
    std::map<std::int32_t, QString> m_codes;
};


std::unique_ptr<clsDepositParameter>& DepositParameters();
std::unique_ptr<clsPastelFields>& PastelFields();
std::unique_ptr<clsEvoTransactionTypes>& EvoTransactionTypes();

// Creates, each only when missing: the deposit parameters (loaded), the package fields, the
// posting parameters (loaded) and, while EvolutionInterface is set, the Evolution transaction types.
void PrepareAccountingObjects();
// Releases all of them and the posting parameters; the next interface start creates them again.
void ReleaseAccountingObjects();

} // namespace qb
