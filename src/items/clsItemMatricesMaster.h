#pragma once
// The item price matrices: the discounts agreed for hire items per special, per customer, per
// customer category and per customer site, each table held whole in memory. An entry belongs to an
// item key, "05012" for category 5 with sub-category 12 or "05000" for the whole category (or, for
// sites under the SiteItemDiscount setting, an item code). The best discount is the highest that
// applies, -1 when none does.

#include "items/PriceMatrixTable.h"
#include "items/collSpecials.h"

#include <memory>

namespace qb {

// The customer table's class also serves the site table, keyed by site code.
class clsCustomerItemPrices : public PriceMatrixTable<QString> {
public:
    clsCustomerItemPrices();

    void Add(const QString& pstrCustomerCode, const QString& pstrItemCode, Currency pcurExclUnitPrice,
             Currency pcurInclUnitPrice);
    // Sets the discount only; a missing entry is the subscript error.
    void Edit(const QString& pstrCustomerCode, const QString& pstrItemCode, Currency pcurInclUnitPrice);
    // The entry of the item key, else that of its category, else -1.
    Currency GetPrice(const QString& pstrCustomerCode, const QString& pstrItemCode) const
    {
        return priceOf(pstrCustomerCode, pstrItemCode);
    }
    RatePriceList GetPricesForCustomer(const QString& pstrCustomerCode) const { return pricesOf(pstrCustomerCode); }
    RatePriceList GetPricesForSite(const QString& pstrSiteCode) const { return pricesOf(pstrSiteCode); }
    void Remove(const QString& pstrCustomerCode, const QString& pstrItemCode) { removeEntry(pstrCustomerCode, pstrItemCode); }

protected:
    explicit clsCustomerItemPrices(PriceMatrixRules rules) : PriceMatrixTable(std::move(rules)) {}
};

class clsSiteItemPrices : public clsCustomerItemPrices {
public:
    clsSiteItemPrices();
};

// Categories are held exactly as given; "0" and "00" mean no category.
class clsCustCatItemPrices : public PriceMatrixTable<QString> {
public:
    clsCustCatItemPrices();

    void SortArray() { sortEntries(); }
    void Add(const QString& pstrCustomerCategory, const QString& pstrItemCode, Currency pcurExclUnitPrice,
             Currency pcurInclUnitPrice);
    // Sets both values; a missing entry is ignored.
    void Edit(const QString& pstrCustomerCategory, const QString& pstrItemCode, Currency pcurExclUnitPrice,
              Currency pcurInclUnitPrice);
    Currency GetPrice(const QString& pstrCustomerCategory, const QString& pstrItemCode) const
    {
        return priceOf(pstrCustomerCategory, pstrItemCode);
    }
    RatePriceList GetPricesForCategory(const QString& pstrCustomerCategory) const
    {
        return pricesOf(pstrCustomerCategory);
    }
    void Remove(const QString& pstrCustomerCategory, const QString& pstrItemCode)
    {
        removeEntry(pstrCustomerCategory, pstrItemCode);
    }
};

// Special item discounts are kept and listed but take no part in the best discount.
class clsSpecialItemPrices : public PriceMatrixTable<std::int32_t> {
public:
    clsSpecialItemPrices();

    void Add(std::int32_t plngSpecialId, const QString& pstrItemCode, Currency pcurExclUnitPrice,
             Currency pcurInclUnitPrice);
    // Sets the discount only; a missing entry is the subscript error.
    void Edit(std::int32_t plngSpecialId, const QString& pstrItemCode, Currency pcurInclUnitPrice);
    // Always -1: no special discount applies.
    Currency GetBestPrice(const QString& pstrItemCode) const;
    RatePriceList GetPricesForSpecial(std::int32_t plngSpecialId) const { return pricesOf(plngSpecialId); }
    void Remove(std::int32_t plngSpecialId, const QString& pstrItemCode) { removeEntry(plngSpecialId, pstrItemCode); }

    // Every special with its schedule, read at the first call.
    const collSpecials& Specials() const;

private:
    mutable std::unique_ptr<collSpecials> m_specials;
};

class clsItemMatricesMaster {
public:
    // The highest discount that applies to the item: a special's, the customer's (unless the code
    // is empty), the category's (unless it is "-1") and the site's (unless the code is empty);
    // -1 when none applies.
    void GetBestPrice(const QString& itemCode, const QString& customerCode, const QString& customerCategory,
                      const QString& siteCode, Currency& price) const;
    Currency GetBestPrice(const QString& itemCode, const QString& customerCode, const QString& customerCategory,
                          const QString& siteCode) const;
    RatePriceList GetPricesForCustomerCategory(const QString& pstrCustomerCategory) const
    {
        return m_categories.GetPricesForCategory(pstrCustomerCategory);
    }
    RatePriceList GetPricesForCustomer(const QString& pstrCustomerCode) const
    {
        return m_customers.GetPricesForCustomer(pstrCustomerCode);
    }
    RatePriceList GetPricesForSpecial(std::int32_t plngSpecialId) const
    {
        return m_specials.GetPricesForSpecial(plngSpecialId);
    }
    RatePriceList GetPricesForSite(const QString& pstrSiteCode) const { return m_sites.GetPricesForSite(pstrSiteCode); }
    // Reads the category, customer, special and site tables, in this order.
    void Load();
    // Saves the four tables in that order, all in one transaction.
    void Save();

    clsCustCatItemPrices& CustomerCategoryItemPrices() { return m_categories; }
    clsCustomerItemPrices& CustomerItemPrices() { return m_customers; }
    clsSpecialItemPrices& SpecialItemPrices() { return m_specials; }
    clsSiteItemPrices& SiteItemPrices() { return m_sites; }

private:
    clsCustomerItemPrices m_customers;
    clsCustCatItemPrices m_categories;
    clsSpecialItemPrices m_specials;
    clsSiteItemPrices m_sites;
};

} // namespace qb
