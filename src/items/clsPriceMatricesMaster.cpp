/*
 * Finds the lowest price for a rate code among the specials in effect, the customer's prices and
 * those of the customer category, and keeps the three tables behind them. The table classes choose
 * their rules and hand Add and Edit to the shared PriceMatrixTable. The master passes a running
 * best price from one source to the next, with -1 as no price. Save writes the tables, and work
 * given by the caller, in one transaction.
 */
#include "items/clsPriceMatricesMaster.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const Currency kNone = Currency::fromInt(-1);

// -1 is no price: it never counts, stored or not.
void takeLowest(Currency& best, Currency candidate)
{
    // Without the test for -1, a missing price would be lower than every real one and win.
    // Starting from -1, the candidates 80, -1 and 65 leave 80, 80 and 65.
    if (candidate != kNone && (best == kNone || candidate < best))
        best = candidate;
}

// Rules not set here keep the defaults of PriceMatrixRules; categoryRules changes those in which
// its table differs.
PriceMatrixRules rules(const char* table, const char* keyColumn)
{
    PriceMatrixRules r;
    r.table = QString::fromLatin1(table);
    r.keyColumn = QString::fromLatin1(keyColumn);
    return r;
}

PriceMatrixRules categoryRules()
{
    PriceMatrixRules r = rules("CustomerCategoryRatePrices", "CustomerCategory");
    r.categoryKeys = true;
    r.numberedCategories = true;
    r.sortOnAdd = false;
    // Editing an entry that is not there is passed over in this table.
    r.editMissingFails = false;
    return r;
}

} // namespace

clsSpecialRatePrices::clsSpecialRatePrices() : PriceMatrixTable(rules("SpecialRatePrices", "SpecialId"))
{
    // The specials are loaded with the object, not at first use as in the item matrices.
    m_specials.LoadAll();
}

void clsSpecialRatePrices::Add(std::int32_t id, const QString& code, Currency excl, Currency incl)
{
    addEntry(id, code, excl, incl);
}

void clsSpecialRatePrices::Edit(std::int32_t id, const QString& code, Currency excl, Currency incl)
{
    editEntry(id, code, excl, incl);
}

Currency clsSpecialRatePrices::GetBestPrice(const QString& pstrRateCode) const
{
    Currency best = kNone;
    // InEffect is asked at each pricing. A special in effect that has no entries at all can bring
    // up the message of GetSpecialPrice during this search.
    for (const auto& special : m_specials)
        if (special->InEffect())
            takeLowest(best, GetSpecialPrice(special->Id(), pstrRateCode));
    return best;
}

Currency clsSpecialRatePrices::GetSpecialPrice(std::int32_t specialId, const QString& rateCode) const
{
    // Tests for a special without a single entry. One that has entries, but none for this rate
    // code, goes on to priceOf without a message.
    if (FindFirstIndex(specialId) < 0) {
        // A run that prices inside its write transaction must not stop for a message.
        const auto& connection = CompanyConnection();
        // Having no connection counts as being outside a transaction, so the message is shown then
        // too.
        if (!connection || connection->transactionDepth() == 0)
            ui::prompts().msgBox(u"No charge linked to Specials - Charge Discount Matrices."_s,
                                 ui::vbInformation | ui::vbOKOnly, u"Quellbay - Specials"_s);
        return kNone;
    }
    return priceOf(specialId, rateCode);
}

clsCustomerRatePrices::clsCustomerRatePrices() : PriceMatrixTable(rules("CustomerRatePrices", "CustomerCode")) {}

void clsCustomerRatePrices::Add(const QString& key, const QString& code, Currency excl, Currency incl)
{
    addEntry(key, code, excl, incl);
}

void clsCustomerRatePrices::Edit(const QString& key, const QString& code, Currency excl, Currency incl)
{
    editEntry(key, code, excl, incl);
}

clsCustCatRatePrices::clsCustCatRatePrices() : PriceMatrixTable(categoryRules()) {}

void clsCustCatRatePrices::Add(const QString& key, const QString& code, Currency excl, Currency incl)
{
    addEntry(key, code, excl, incl);
}

void clsCustCatRatePrices::Edit(const QString& key, const QString& code, Currency excl, Currency incl)
{
    editEntry(key, code, excl, incl);
}

Currency clsPriceMatricesMaster::GetBestPrice(const QString& rateCode, const QString& customerCode,
                                              const QString& customerCategory) const
{
    // With 90 from a special, 75 for the customer and no category price, best goes from 90 to 75
    // and stays there.
    Currency best = m_specials.GetBestPrice(rateCode);
    if (!customerCode.isEmpty())
        takeLowest(best, m_customers.GetPrice(customerCode, rateCode));
    // Only the text "-1" means no category here; an empty category is still looked up.
    if (customerCategory != u"-1"_s) {
        const QString key = EvolutionInterface() ? customerCategory : CategoryTwoDigits(customerCategory);
        takeLowest(best, m_categories.GetPrice(key, rateCode));
    }
    return best;
}

void clsPriceMatricesMaster::GetBestPrice(const QString& rateCode, const QString& customerCode,
                                          const QString& customerCategory, Currency& price) const
{
    price = GetBestPrice(rateCode, customerCode, customerCategory);
}

void clsPriceMatricesMaster::Load()
{
    m_categories.Load();
    m_customers.Load();
    m_specials.Load();
}

void clsPriceMatricesMaster::Save(const std::function<void()>& alsoInside)
{
    {
        db::TransactionGuard guard(CompanyConnection());
        m_categories.WriteChanges();
        m_customers.WriteChanges();
        m_specials.WriteChanges();
        // Runs after the tables are written and before the commit, so an exception from it keeps
        // their changes from being committed. An empty function is skipped, as calling one would
        // throw.
        if (alsoInside)
            alsoInside();
        guard.commit();
    }
    // Left until the commit has succeeded, because a failed transaction stores nothing and the
    // tables must not take their changes for written.
    m_categories.MarkWritten();
    m_customers.MarkWritten();
    m_specials.MarkWritten();
}

} // namespace qb
