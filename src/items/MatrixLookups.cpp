/*
 * Answers matrix price lookups from loaded sets, working out the customer's category from the
 * customer code each time. A lookup takes its set from g_scope when one is there and otherwise
 * loads one for that call. The scope class only counts depth in g_scope, and that count decides
 * when the shared sets load and go.
 */
#include "items/MatrixLookups.h"

#include "core/modGeneral/Lookups.h"
#include "items/clsItemMatricesMaster.h"
#include "items/clsPriceMatricesMaster.h"
#include "platform/system/Globals.h"

#include <memory>

namespace qb {

namespace {

struct ScopeSets {
    int depth = 0;
    std::shared_ptr<clsItemMatricesMaster> items;
    std::shared_ptr<clsPriceMatricesMaster> prices;
};

ScopeSets g_scope;

const globals::ResetRegistrar g_reset([] { g_scope = {}; });

template <class Set> std::shared_ptr<Set> loadedSet()
{
    auto set = std::make_shared<Set>();
    set->Load();
    return set;
}

// A best price of -1 becomes 0; any other value, negative or not, passes unchanged.
Currency orZero(Currency price) { return price == Currency::fromInt(-1) ? Currency() : price; }

} // namespace

MatrixLookupScope::MatrixLookupScope()
{
    // Both sets load into locals first: if the second load throws, g_scope is still empty at depth
    // 0.
    if (g_scope.depth == 0) {
        auto items = loadedSet<clsItemMatricesMaster>();
        auto prices = loadedSet<clsPriceMatricesMaster>();
        g_scope.items = std::move(items);
        g_scope.prices = std::move(prices);
    }
    ++g_scope.depth;
}

MatrixLookupScope::~MatrixLookupScope()
{
    if (--g_scope.depth == 0) {
        g_scope.items.reset();
        g_scope.prices.reset();
    }
}

Currency ItemMatrixPrice(const QString& itemCode, const QString& customerCode, const QString& siteCode)
{
    const auto set = g_scope.items ? g_scope.items : loadedSet<clsItemMatricesMaster>();
    return orZero(set->GetBestPrice(itemCode, customerCode, GetCustomerCategory(customerCode), siteCode));
}

Variant GetRateMatrixPrice(const QString& rateCode, const QString& customerCode)
{
    const auto set = g_scope.prices ? g_scope.prices : loadedSet<clsPriceMatricesMaster>();
    return orZero(set->GetBestPrice(rateCode, customerCode, GetCustomerCategory(customerCode)));
}

} // namespace qb
