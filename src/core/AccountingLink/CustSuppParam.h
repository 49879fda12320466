#pragma once
// The package's customer and supplier defaults as the program reaches them: point it at the
// company folder, load it, and read the default customer category.

#include "core/AccountingLink/LedgerlinkEntry.h"
#include "core/LoadLedgerlink.h"
#include "platform/types/Error.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace qb::ledgerlink {

class _CustSuppParam {
public:
    virtual ~_CustSuppParam() = default;
    // Always 0.
    virtual std::int16_t SetDataPath(const QString& pstrDataPath) = 0;
    virtual void Load() = 0;
    // A numeric category as a whole number in text, otherwise "0".
    virtual QString DefaultCategory() const = 0;
    // Index 1 the customers' default, 2 the suppliers': not 0 makes new accounts open-item ones.
    // An object without the setting has none.
    virtual std::uint8_t DefaultOpenItem(std::int16_t pintIndex) const
    {
        (void)pintIndex;
        return 0;
    }
};

template <>
struct LedgerlinkClass<_CustSuppParam> {
    static constexpr const char* classId = "{BF833735-DF75-445F-928F-9DABADC6401F}";
    static constexpr const char* interfaceId = "_CustSuppParam";
};

// A test's maker, when one is set, makes the defaults in place of the library.
inline std::function<std::unique_ptr<_CustSuppParam>()>& CustSuppParamMaker()
{
    static std::function<std::unique_ptr<_CustSuppParam>()> maker;
    return maker;
}

// Fails with the component-missing error when the library is not loaded.
inline std::unique_ptr<_CustSuppParam> NewCustSuppParam()
{
    if (CustSuppParamMaker())
        return CustSuppParamMaker()();
    if (std::unique_ptr<_CustSuppParam> made = CreateLedgerlinkObject<_CustSuppParam>())
        return made;
    throw Error(ComponentMissing, QStringLiteral("ActiveX component can't create object"), QStringLiteral("CustSuppParam"));
}

} // namespace qb::ledgerlink
