#pragma once
// The charge price matrices: the prices agreed for charges per special, per customer and per
// customer category, each table held whole in memory. A set is a snapshot taken by Load; the best
// price is the lowest that applies, -1 when none does.

#include "items/PriceMatrixTable.h"
#include "items/collSpecials.h"

#include <functional>

namespace qb {

class clsSpecialRatePrices : public PriceMatrixTable<std::int32_t> {
public:
    // Reads every special with its schedule, once.
    clsSpecialRatePrices();

    void Add(std::int32_t plngSpecialId, const QString& pstrRateCode, Currency pcurExclUnitPrice,
             Currency pcurInclUnitPrice);
    // A missing entry is the subscript error.
    void Edit(std::int32_t plngSpecialId, const QString& pstrRateCode, Currency pcurExclUnitPrice,
              Currency pcurInclUnitPrice);
    // The lowest price of the charge among the specials in effect now, -1 when none.
    Currency GetBestPrice(const QString& pstrRateCode) const;
    RatePriceList GetPricesForSpecial(std::int32_t plngSpecialId) const { return pricesOf(plngSpecialId); }
    void Remove(std::int32_t plngSpecialId, const QString& pstrRateCode) { removeEntry(plngSpecialId, pstrRateCode); }

    const collSpecials& Specials() const { return m_specials; }

private:
    Currency GetSpecialPrice(std::int32_t specialId, const QString& rateCode) const;

    collSpecials m_specials;
};

class clsCustomerRatePrices : public PriceMatrixTable<QString> {
public:
    clsCustomerRatePrices();

    void Add(const QString& pstrCustomerCode, const QString& pstrRateCode, Currency pcurExclUnitPrice,
             Currency pcurInclUnitPrice);
    // A missing entry is the subscript error.
    void Edit(const QString& pstrCustomerCode, const QString& pstrRateCode, Currency pcurExclUnitPrice,
              Currency pcurInclUnitPrice);
    Currency GetPrice(const QString& pstrCustomerCode, const QString& pstrRateCode) const
    {
        return priceOf(pstrCustomerCode, pstrRateCode);
    }
    RatePriceList GetPricesForCustomer(const QString& pstrCustomerCode) const { return pricesOf(pstrCustomerCode); }
    void Remove(const QString& pstrCustomerCode, const QString& pstrRateCode) { removeEntry(pstrCustomerCode, pstrRateCode); }
};

// Categories are held in the "00" form ("1" as "01") and stored as the plain number, unless the
// Evolution interface is active; "0" and "00" mean no category. Add appends without sorting.
class clsCustCatRatePrices : public PriceMatrixTable<QString> {
public:
    clsCustCatRatePrices();

    void SortArray() { sortEntries(); }
    void Add(const QString& pstrCustomerCategory, const QString& pstrRateCode, Currency pcurExclUnitPrice,
             Currency pcurInclUnitPrice);
    // A missing entry is ignored.
    void Edit(const QString& pstrCustomerCategory, const QString& pstrRateCode, Currency pcurExclUnitPrice,
              Currency pcurInclUnitPrice);
    // Finds entries added since the last sort too.
    Currency GetPrice(const QString& pstrCustomerCategory, const QString& pstrRateCode) const
    {
        return priceOf(pstrCustomerCategory, pstrRateCode);
    }
    // The category's run of entries: those added since the last sort are not part of it.
    RatePriceList GetPricesForCategory(const QString& pstrCustomerCategory) const
    {
        return pricesOf(pstrCustomerCategory);
    }
    void Remove(const QString& pstrCustomerCategory, const QString& pstrRateCode)
    {
        removeEntry(pstrCustomerCategory, pstrRateCode);
    }
};

class clsPriceMatricesMaster {
public:
    // The lowest price of the charge that applies: a special in effect, the customer's (unless the
    // code is empty) and the category's (unless it is "-1"); -1 when none applies.
    void GetBestPrice(const QString& rateCode, const QString& customerCode, const QString& customerCategory,
                      Currency& price) const;
    Currency GetBestPrice(const QString& rateCode, const QString& customerCode, const QString& customerCategory) const;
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
    // Reads the category, customer and special tables, in this order; the first failure stops it.
    void Load();
    // Saves the three tables in that order, all in one transaction, with the caller's own writes
    // (its sync flags) run inside it before the commit.
    void Save(const std::function<void()>& alsoInside = {});

    clsCustCatRatePrices& CustomerCategoryRatePrices() { return m_categories; }
    clsCustomerRatePrices& CustomerRatePrices() { return m_customers; }
    clsSpecialRatePrices& SpecialRatePrices() { return m_specials; }

private:
    clsCustomerRatePrices m_customers;
    clsCustCatRatePrices m_categories;
    clsSpecialRatePrices m_specials;
};

} // namespace qb
