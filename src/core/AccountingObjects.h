#pragma once
// The shared objects of the accounting side that the accounting-interface start creates after
// the package is connected, one global instance each, kept until shutdown or the reload
// (ReleaseAccountingObjects). Each reads the interface state when it is created or loaded.
// The posting parameters (clsPastelParameter) have a header of their own.

#include "core/clsPastelTax.h"

#include <QString>

#include <array>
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
    // Chooses the implementation of the linked package and reads its row (DepositParameter,
    // DepositParameterEvo or DepositParameterXero); without a row every value is empty or 0.
    void Load();
    void Refresh() { Load(); }
    AccountingImplementation Implementation() const { return m_implementation; }
    bool IsLoaded() const { return m_loaded; }

    const QString& ControlAcc() const { return m_controlAcc; }
    void setControlAcc(const QString& v) { m_controlAcc = v; }
    const QString& InterestAcc() const { return m_interestAcc; }
    void setInterestAcc(const QString& v) { m_interestAcc = v; }
    // The entry type of deposit interest: Pastel Partner only, -1 otherwise.
    std::int16_t ETInterest() const;
    void setETInterest(std::int16_t v) { m_etInterest = v; }
    std::int16_t DepositDefaultPerc() const { return m_depositDefaultPerc; }
    void setDepositDefaultPerc(std::int16_t v) { m_depositDefaultPerc = v; }
    // The deposit refund due account.
    const QString& DueAcc() const { return m_dueAcc; }
    void setDueAcc(const QString& v) { m_dueAcc = v; }
    // The charge code that invoices a forfeited deposit; Xero's row has none.
    const QString& ForfeitItem() const { return m_forfeitItem; }
    void setForfeitItem(const QString& v) { m_forfeitItem = v; }

private:
    AccountingImplementation m_implementation = AccountingImplementation::PastelPartner;
    bool m_loaded = false;
    QString m_controlAcc;
    QString m_interestAcc;
    std::int16_t m_etInterest = 0;
    std::int16_t m_depositDefaultPerc = 0;
    QString m_dueAcc;
    QString m_forfeitItem;
};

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
