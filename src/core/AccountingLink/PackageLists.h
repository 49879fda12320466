#pragma once
// The package's currencies and one cost code as the program reaches them, and the makers of the
// tax tables: each made through the library's entry by class id, or by a test's maker when one
// is set.

#include "core/AccountingLink/LedgerlinkEntry.h"
#include "core/LoadLedgerlink.h"
#include "platform/types/Error.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace qb::ledgerlink {

// One currency of the package as the lists take it.
struct PackageCurrency {
    std::int32_t CurrCode = 0;
    QString CurrDesc;
};

class _Currencies {
public:
    virtual ~_Currencies() = default;
    virtual std::int16_t SetDataPath(const QString& pstrDataPath) = 0;
    virtual void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo) = 0;
    virtual void LoadAllCurrencies() = 0;
    virtual std::int32_t CurrencyCount() const = 0;
    // Position 1 to CurrencyCount in load order; error 9 outside it.
    virtual PackageCurrency CurrencyAt(std::int32_t position) const = 0;
};

class _CostCode {
public:
    virtual ~_CostCode() = default;
    virtual void SetDataPath(const QString& pstrPath) = 0;
    virtual void setCode(const QString& v) = 0;
    virtual void setDescription(const QString& v) = 0;
    virtual void setBlocked(bool v) = 0;
    // Creates or updates the cost code of Code in the package.
    virtual void Save() = 0;
};

template <>
struct LedgerlinkClass<_Currencies> {
    static constexpr const char* classId = "{4965D2CF-AB11-4B56-BA06-F073164FEF9D}";
    static constexpr const char* interfaceId = "_Currencies";
};
template <>
struct LedgerlinkClass<_CostCode> {
    static constexpr const char* classId = "{88BD2B81-4DAF-4036-954F-B73401905085}";
    static constexpr const char* interfaceId = "_CostCode";
};

// A test's maker, when one is set, makes the object in place of the library.
template <class I>
std::function<std::unique_ptr<I>()>& PackageListMaker()
{
    static std::function<std::unique_ptr<I>()> maker;
    return maker;
}

// Fails with the component-missing error when the library is not loaded.
template <class I>
std::unique_ptr<I> NewPackageListObject(const char* source)
{
    if (PackageListMaker<I>())
        return PackageListMaker<I>()();
    if (std::unique_ptr<I> made = CreateLedgerlinkObject<I>())
        return made;
    throw Error(ComponentMissing, QStringLiteral("ActiveX component can't create object"), QString::fromLatin1(source));
}

inline std::unique_ptr<_Currencies> NewCurrencies() { return NewPackageListObject<_Currencies>("Currencies"); }
inline std::unique_ptr<_CostCode> NewCostCode() { return NewPackageListObject<_CostCode>("CostCode"); }
inline std::unique_ptr<TaxDescription> NewTaxDescription()
{
    return NewPackageListObject<TaxDescription>("TaxDescription");
}
inline std::unique_ptr<clsTaxParameters> NewTaxParameters()
{
    return NewPackageListObject<clsTaxParameters>("clsTaxParameters");
}

} // namespace qb::ledgerlink
