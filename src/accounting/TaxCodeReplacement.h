#pragma once
// Replacing one tax code by another across the company's data, in two steps the user starts
// separately: the master data (items, charges, item sub-categories), then the running business
// (open bookings and their additional costs, open contracts' additional costs, work orders in the
// workshop, quotation lines). Each step runs in one transaction: a failure leaves every row as it
// was and reaches the caller.

#include "platform/types/Currency.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

// What the master-data step and the pre-update report cover.
enum class TaxCodeScope { Items, Charges, ItemsAndCharges };

// One usable entry of the tax table as the tax-code lists show it: "1 - VAT (15%)".
struct TaxCodeListEntry {
    std::int16_t Code = 0;
    QString Text;
};

struct TaxCodeLists {
    QList<TaxCodeListEntry> Entries;   // in slot order
    int DefaultPosition = -1;          // the entry of the company's default tax type; -1 for none
};

// The usable slots of the tax table (a description set), the default's entry marked.
TaxCodeLists FillTaxCodeLists(std::int32_t defaultTaxType);
// The code a list text stands for: the number its first two characters form ("7 - ..." is 7,
// "15 - ..." is 15). Nothing for an empty text or one that does not start with a number.
std::optional<std::int16_t> TaxCodeOfListText(const QString& text);

// Rounded to two decimals as the system rounds amounts it stores (a half to the even cent).
Currency RoundToCents(Currency amount);
// The price without the tax of a code, the price being tax-inclusive, to the cent.
Currency ExclusiveOfTax(Currency inclusive, std::int16_t taxCode);
// The mark-up of a price without tax over a cost, in percent to the cent; 100 when the cost is 0.
Currency MarkupOverCost(Currency exclusive, Currency cost);

// An additional cost left with its price and code because its charge no longer exists.
struct UnpricedCost {
    QString Owner;        // "Booking 12" or "Contract 5"
    QString ChargeCode;
};

class TaxCodeReplacement {
public:
    TaxCodeReplacement(std::int16_t currentCode, std::int16_t newCode);

    std::int16_t CurrentCode() const { return m_current; }
    std::int16_t NewCode() const { return m_new; }
    bool SameCodes() const { return m_current == m_new; }

    // Step 1: items with their item charges (and the sub-categories when asked), the non-item
    // charges, or both. The sub-categories are never touched for charges alone.
    void ReplaceTaxCode(TaxCodeScope scope, bool subCategories);
    // Step 2. With equal codes only the prices are renewed: the fixed-term bookings of the code
    // take its current percentage, and the code's additional costs of fixed-term bookings and
    // open contracts are priced again from their charges.
    void UpdateRunningBusiness();

    // The additional costs the last step 2 left alone because their charge is gone.
    const std::vector<UnpricedCost>& UnpricedCosts() const { return m_unpriced; }

    // The parts of the steps, each on its own inside the caller's transaction.
    void UpdateChargesTaxCode();
    void UpdateItemsTaxCode();
    void UpdateItemChargesTaxCode();
    void UpdateSubCategoriesTaxCode();
    void UpdateBookingsTaxCode();
    void UpdateFixedTermBookingsTaxCode();
    void UpdateContractsCosts();
    void UpdateWorkOrderLinesTaxCode();
    void UpdateQuotationLinesTaxCode();

private:
    void recodeBookings(bool fixedTermOnly);
    // The costs of Type 0 with the current code of the open bookings (only the fixed-term ones
    // when asked), or of the open contracts, read in one pass and priced again.
    void UpdateBookingCostsTaxCode(bool fixedTermOnly);
    void UpdateContractCostsTaxCode();
    // A cost table of bookings or contracts: its owner column, charge column, amount column, and
    // the word that names an owner in the list of unpriced lines.
    struct CostTable {
        QString name, owner, charge, amount, ownerWord;
    };
    void repriceCosts(const CostTable& table, const QString& owners);
    void loadCharges();
    std::optional<Currency> chargePrice(const QString& code) const;

    std::int16_t m_current;
    std::int16_t m_new;
    Currency m_newPercentage;
    QHash<QString, Currency> m_charges;   // the charges' inclusive prices by code, case folded
    bool m_chargesLoaded = false;
    std::vector<UnpricedCost> m_unpriced;
};

} // namespace qb
