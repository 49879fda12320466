#pragma once
// The working rows of the customer invoices a shift sends to the package: the lines of one or
// more money documents gathered per charge (and store), in the order each first occurs, and the
// document lines made from them.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace qb {

class PastelDocumentHeader;
class ShiftPostingState;
class clsRate;

struct ChargeGroup {
    QString ChargeCode;
    Currency Qty;
    std::int16_t PhysicalQty = 0;   // package stock units per unit sold
    Currency Amount;
    QString PastelCode;
    QString Description;
    QString TaxCode;
    QString CostCode;
    QString StoreCode;
    QString BOMCode;
    bool BOMItem = false;
};

// One line of a money document as the grouping reads it.
struct ChargeGroupLine {
    QString ChargeCode;
    Currency Qty;
    Currency InclAmount;
    std::int16_t TaxCode = 0;
    QString StoreCode;
    QString LineCostCode;
};

class ChargeGroups {
public:
    enum class Tax { OfTaxedCharge, OfLine, Zero };

    struct Rules {
        Tax tax = Tax::OfTaxedCharge;
        bool byStore = true;         // the store is part of the key
        bool fillStore = true;       // false: the group keeps no store, cost code or bill of materials
        bool fillBillOfMaterials = true;
        double rate = 0;             // a foreign-currency rate; 0 takes the amounts as they are
        QString headerCostCode;      // used unless the company keeps a cost code per line
    };

    explicit ChargeGroups(Rules rules);

    // Loads the line's charge into `rate` and adds the line; false when the charge has no package
    // inventory code (the line is then left out).
    bool Add(clsRate& rate, const ChargeGroupLine& line);
    const std::vector<ChargeGroup>& Groups() const { return m_groups; }

    // How the lines of the document are made from the groups.
    struct LineRules {
        bool packageTaxType = false;   // the package's tax type in place of the own code
        bool noStore = false;          // Xero: no store or cost code on the lines
        bool manufacture = false;      // bills of materials are made as their lines are built
        // The store of a group without one, before the package's default; empty when unset.
        std::function<QString(const ChargeGroup&)> fallbackStore;
    };
    // Appends one inventory line per group; returns the document total (price times quantity).
    Currency AddLines(PastelDocumentHeader& header, const LineRules& rules) const;
    // The total AddLines returns, before any line is made.
    Currency Total() const;

private:
    Rules m_rules;
    std::vector<ChargeGroup> m_groups;
};

// The charge the import stopped on: UnlinkedChargeCode, and with `logged` the ErrorLog row and the
// message the cashier's supervisor reads.
void ReportUnlinkedCharge(ShiftPostingState& state, const QString& chargeCode, bool logged);

} // namespace qb
