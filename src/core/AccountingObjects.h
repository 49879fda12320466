#pragma once
// The shared objects of the accounting side that the accounting-interface start creates after
// the package is connected, one global instance each, kept until shutdown or the reload
// (ReleaseAccountingObjects). Each reads the interface state when it is created or loaded.
// The posting and deposit parameters (clsPastelParameter, clsDepositParameter) have headers of
// their own.

#include "core/AccountingWorkstation.h"
#include "core/clsDepositParameter.h"
#include "core/clsEvoTransactionTypes.h"
#include "core/clsPastelTax.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace qb {

// The package's table and column names; with Evolution, the Evolution version they follow.
// The names are chosen once, at creation, from the interface state: the company database's own
// names without a package (or with MYOB), else those of Evolution (versions 6, 7, 10 and 11
// only), Xero or Pastel Partner by its company version. An empty name is one the set lacks;
// "LC" one that the package lacks, which the package's recordset reads as empty text.
// MultiTrnCode is the store column of the package's item-per-store table.
#define QB_PASTEL_FIELD_NAMES(X) \
    X(CustCode) X(CustDesc) X(SuppCode) X(SuppDesc) X(InvCode) X(InvDesc) X(LedgerMasterCode) \
    X(LedgerMasterDesc) X(LedgerMasterSubCount) X(LedgerMasterFinCategory) X(BOMTableName) X(BOMCode) \
    X(BOMDesc) X(CostCodeCode) X(CostCodeDesc) X(CustCategoryCode) X(CustCategoryDesc) X(MultiStoreCode) \
    X(MultiStoreDesc) X(SalesManCode) X(SalesManDesc) X(TaxParamTaxPerc) X(MultiTrnCode)

class clsPastelFields {
public:
    // Takes the first two characters of EvolutionVersion while EvolutionInterface is set.
    clsPastelFields();
    const QString& EvolutionVersionNumber() const { return m_evolutionVersion; }

#define QB_PASTEL_FIELD_ACCESSOR(name) \
    const QString& name() const { return m_names[static_cast<std::size_t>(Name::name)]; }
    QB_PASTEL_FIELD_NAMES(QB_PASTEL_FIELD_ACCESSOR)
#undef QB_PASTEL_FIELD_ACCESSOR
    // The customer user-defined field of index 0 to 4; "LC" where the package's name is not
    // known here, which the package's recordset reads as empty text.
    QString UserDefined(std::int32_t index) const;
    // The customer's postal and delivery address lines (0 to 4) and cell phone, "LC" in the
    // same way.
    QString Address(std::int32_t index) const;
    QString DelivAddress(std::int32_t index) const;
    QString CellPhone() const;

private:
#define QB_PASTEL_FIELD_ENUM(name) name,
    enum class Name { QB_PASTEL_FIELD_NAMES(QB_PASTEL_FIELD_ENUM) Count };
#undef QB_PASTEL_FIELD_ENUM
    QString m_evolutionVersion;
    std::array<QString, static_cast<std::size_t>(Name::Count)> m_names;
};

std::unique_ptr<clsPastelFields>& PastelFields();
std::unique_ptr<clsEvoTransactionTypes>& EvoTransactionTypes();

// Creates, each only when missing: the deposit parameters (loaded), the package fields, the
// posting parameters (loaded) and, while EvolutionInterface is set, the Evolution transaction types.
void PrepareAccountingObjects();
// Releases all of them and the posting parameters; the next interface start creates them again.
void ReleaseAccountingObjects();

} // namespace qb
