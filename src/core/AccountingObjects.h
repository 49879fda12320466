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

#include "platform/types/Variant.h"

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
// MultiTrnCode is the store column of the package's item-per-store table; BOMTableName is the
// only table name, the callers write the others by their Pastel Partner names.
#define QB_PASTEL_FIELD_NAMES(X) \
    X(CustCode) X(CustDesc) X(SuppCode) X(CMCategory) X(CustBlocked) X(SuppDesc) X(InvCode) X(InvDesc) \
    X(InvPhysicalItem) X(InvDefaultGroup) X(InvGroupCode) X(InvGroupDesc) X(CellPhone) X(CustCategoryCode) \
    X(CustCategoryDesc) X(CustCategoryIDEvo) X(DelivCode) X(DelivSalesmanCode) X(CustFreight) \
    X(LedgerMasterCode) X(LedgerMasterDesc) X(LedgerMasterSubCount) X(LedgerMasterFinCategory) \
    X(BOMTableName) X(BOMCode) X(BOMDesc) X(CostCodeCode) X(CostCodeDesc) X(TaxParamTaxPerc) \
    X(MultiStoreCode) X(MultiStoreDesc) X(MultiStoreDefault) X(MultiTrnCode) X(MultiTrnItemCode) \
    X(HistoryLinesTaxAmount) X(HistoryLinesDate) X(ExemptRef) X(CustEmail) X(CustFax) X(CustTelephone) \
    X(SuppTelephone) X(SuppCellphone) X(SuppFax) X(SuppEmail) X(AccUserID) X(AccUserDesc) X(AccUserPass) \
    X(SalesManCode) X(SalesManDesc)

// The numbered names: five lines or fields (index 0 to 4), thirteen periods (index 0 to 12).
#define QB_PASTEL_LINE_NAMES(X) \
    X(Address) X(UserDefined) X(DelivAddress) X(SuppDelivAddress) X(SuppAddress)
#define QB_PASTEL_PERIOD_NAMES(X) X(LedgerParamPeriodStartThis) X(LedgerParamPeriodEndThis)

class clsPastelFields {
public:
    // With Evolution, reads the company's user-defined customer and supplier fields; an error
    // while reading them reaches the caller.
    clsPastelFields();
    // The first two characters of EvolutionVersion while EvolutionInterface is set.
    const QString& EvolutionVersionNumber() const { return m_evolutionVersion; }

#define QB_PASTEL_FIELD_ACCESSOR(name) \
    const QString& name() const { return m_names[static_cast<std::size_t>(Name::name)]; }
    QB_PASTEL_FIELD_NAMES(QB_PASTEL_FIELD_ACCESSOR)
#undef QB_PASTEL_FIELD_ACCESSOR

    // The name of line or field index + 1; an index outside 0 to 4 (0 to 12 for the periods)
    // is the subscript-out-of-range error.
#define QB_PASTEL_NUMBERED_ACCESSOR(name) const QString& name(std::int32_t index) const;
    QB_PASTEL_LINE_NAMES(QB_PASTEL_NUMBERED_ACCESSOR)
    QB_PASTEL_PERIOD_NAMES(QB_PASTEL_NUMBERED_ACCESSOR)
#undef QB_PASTEL_NUMBERED_ACCESSOR
    // As the others, as a variant.
    Variant SuppUserDefined(std::int32_t index) const;

private:
#define QB_PASTEL_FIELD_ENUM(name) name,
    enum class Name { QB_PASTEL_FIELD_NAMES(QB_PASTEL_FIELD_ENUM) Count };
    enum class Line { QB_PASTEL_LINE_NAMES(QB_PASTEL_FIELD_ENUM) SuppUserDefined, Count };
    enum class Period { QB_PASTEL_PERIOD_NAMES(QB_PASTEL_FIELD_ENUM) Count };
#undef QB_PASTEL_FIELD_ENUM
    static constexpr std::size_t LineCount = 5;
    static constexpr std::size_t PeriodCount = 13;
    using Lines = std::array<QString, LineCount>;
    using Periods = std::array<QString, PeriodCount>;

    const QString& line(Line which, std::int32_t index) const;
    const QString& period(Period which, std::int32_t index) const;

    QString m_evolutionVersion;
    std::array<QString, static_cast<std::size_t>(Name::Count)> m_names;
    std::array<Lines, static_cast<std::size_t>(Line::Count)> m_lines;
    std::array<Periods, static_cast<std::size_t>(Period::Count)> m_periods;
};

std::unique_ptr<clsPastelFields>& PastelFields();
std::unique_ptr<clsEvoTransactionTypes>& EvoTransactionTypes();

// Creates, each only when missing: the deposit parameters (loaded), the package fields, the
// posting parameters (loaded) and, while EvolutionInterface is set, the Evolution transaction types.
void PrepareAccountingObjects();
// Releases all of them and the posting parameters; the next interface start creates them again.
void ReleaseAccountingObjects();

} // namespace qb
