/*
 * Finds the highest discount agreed for a hire item and keeps the four matrix tables it is looked
 * up in. Each table class chooses its rules (table, key column, treatment of categories) and hands
 * Add and Edit to the shared PriceMatrixTable. The master turns an item code into an item key,
 * asks the tables for it in turn and lets takeHighest keep the better answer. Save writes the
 * tables together and tells them so only after the commit.
 */
#include "items/clsItemMatricesMaster.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const Currency kNone = Currency::fromInt(-1);

// -1 is no discount: it never counts, stored or not. Of equal discounts the first found stays.
void takeHighest(Currency& best, Currency candidate)
{
    // Starting from -1, the candidates 5, -1 and 12 leave 5, 5 and 12. A discount of 0 is a real
    // one and replaces -1.
    if (candidate != kNone && (best == kNone || candidate > best))
        best = candidate;
}

PriceMatrixRules itemRules(const char* table, const char* keyColumn, bool categoryKeys = false)
{
    PriceMatrixRules r;
    r.table = QString::fromLatin1(table);
    r.keyColumn = QString::fromLatin1(keyColumn);
    r.categoryKeys = categoryKeys;
    // One flag decides both: in the category table an edit of a missing entry is passed over, in
    // the other three it fails.
    r.editMissingFails = !categoryKeys;
    // An item key such as "05012" without an entry of its own falls back to the entry of its whole
    // category, "05000".
    r.categoryFallback = true;
    return r;
}

} // namespace

// Goes through the protected constructor that the site class uses too, so the two share their
// methods and differ only in table and key column.
clsCustomerItemPrices::clsCustomerItemPrices() : clsCustomerItemPrices(itemRules("CustomerItemPrices", "CustomerCode"))
{
}

void clsCustomerItemPrices::Add(const QString& key, const QString& code, Currency excl, Currency incl)
{
    addEntry(key, code, excl, incl);
}

void clsCustomerItemPrices::Edit(const QString& key, const QString& code, Currency incl)
{
    // The nullopt leaves the stored exclusive value alone.
    editEntry(key, code, std::nullopt, incl);
}

clsSiteItemPrices::clsSiteItemPrices() : clsCustomerItemPrices(itemRules("SiteItemPrices", "SiteCode")) {}

clsCustCatItemPrices::clsCustCatItemPrices()
    : PriceMatrixTable(itemRules("CustomerCategoryItemPrices", "CustomerCategory", true))
{
}

void clsCustCatItemPrices::Add(const QString& key, const QString& code, Currency excl, Currency incl)
{
    addEntry(key, code, excl, incl);
}

void clsCustCatItemPrices::Edit(const QString& key, const QString& code, Currency excl, Currency incl)
{
    editEntry(key, code, excl, incl);
}

clsSpecialItemPrices::clsSpecialItemPrices() : PriceMatrixTable(itemRules("SpecialItemPrices", "SpecialId")) {}

void clsSpecialItemPrices::Add(std::int32_t id, const QString& code, Currency excl, Currency incl)
{
    addEntry(id, code, excl, incl);
}

void clsSpecialItemPrices::Edit(std::int32_t id, const QString& code, Currency incl)
{
    editEntry(id, code, std::nullopt, incl);
}

Currency clsSpecialItemPrices::GetBestPrice(const QString&) const { return kNone; }

const collSpecials& clsSpecialItemPrices::Specials() const
{
    // Filled by a const method, hence the mutable member. Later calls return the same list, so a
    // special stored after the first call does not appear in it.
    if (!m_specials) {
        m_specials = std::make_unique<collSpecials>();
        m_specials->LoadAll();
    }
    return *m_specials;
}

Currency clsItemMatricesMaster::GetBestPrice(const QString& itemCode, const QString& customerCode,
                                             const QString& customerCategory, const QString& siteCode) const
{
    // The item is loaded only for its category and sub-category codes, which make up the key.
    clsItem item;
    item.LoadFromId(itemCode);
    const QString key = ItemKey(item.ItemCategoryCode(), item.ItemSubCategoryCode());

    Currency best = m_specials.GetBestPrice(key);
    if (!customerCode.isEmpty())
        takeHighest(best, m_customers.GetPrice(customerCode, key));
    if (customerCategory != u"-1"_s) {
        // The table holds categories exactly as given, so the text looked up must have the same
        // form as the stored one.
        const QString category = EvolutionInterface() ? customerCategory : CategoryTwoDigits(customerCategory);
        takeHighest(best, m_categories.GetPrice(category, key));
    }
    if (!siteCode.isEmpty()) {
        // Without parameters, or with the setting off, a site is asked for the item key like the
        // other tables.
        const bool byItem = Parameters() && Parameters()->SiteItemDiscount();
        takeHighest(best, m_sites.GetPrice(siteCode, byItem ? itemCode : key));
    }
    return best;
}

void clsItemMatricesMaster::GetBestPrice(const QString& itemCode, const QString& customerCode,
                                         const QString& customerCategory, const QString& siteCode,
                                         Currency& price) const
{
    price = GetBestPrice(itemCode, customerCode, customerCategory, siteCode);
}

void clsItemMatricesMaster::Load()
{
    m_categories.Load();
    m_customers.Load();
    m_specials.Load();
    m_sites.Load();
}

void clsItemMatricesMaster::Save()
{
    {
        // The inner block ends the guard before the tables are marked; a write that throws leaves
        // it without reaching the commit.
        db::TransactionGuard guard(CompanyConnection());
        m_categories.WriteChanges();
        m_customers.WriteChanges();
        m_specials.WriteChanges();
        m_sites.WriteChanges();
        guard.commit();
    }
    // Reached only after a successful commit, so no table takes its changes for stored when the
    // transaction failed.
    m_categories.MarkWritten();
    m_customers.MarkWritten();
    m_specials.MarkWritten();
    m_sites.MarkWritten();
}

} // namespace qb
