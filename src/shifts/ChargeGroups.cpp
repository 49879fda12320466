/*
 * Gathers the lines of money documents into one group per charge, and per store where the rules
 * ask for it, then turns each group into one inventory line of a package document. All lines must
 * go through Add before Total or AddLines is called, since both work on the groups as they stand.
 * The rules given to the constructor shape the groups; those given to AddLines shape only the
 * document lines.
 */
#include "shifts/ChargeGroups.h"

#include "accounting/PastelDocumentHeader.h"
#include "accounting/clsManufacture.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/modGeneral/ErrorLog.h"
#include "platform/ui/Prompts.h"
#include "shifts/PosterSupport.h"
#include "shifts/ShiftPostingState.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t CostCodePerLine = 2;

// Without loaded parameters this is false, and groups take the header's cost code.
bool costCodePerLine() { return POSParameter() && POSParameter()->CostCodeStatus() == CostCodePerLine; }

} // namespace

ChargeGroups::ChargeGroups(Rules rules) : m_rules(std::move(rules)) {}

bool ChargeGroups::Add(clsRate& rate, const ChargeGroupLine& line)
{
    // The caller's rate object is overwritten here and afterwards holds this line's charge.
    rate.LoadFromId(line.ChargeCode);
    if (rate.PastelCode().isEmpty())
        return false;
    // Converted before grouping, so a group adds up amounts in one currency: 100.00 at a rate of
    // 18.5 is added as 1850.00.
    const Currency amount = m_rules.rate != 0 ? Currency::fromDouble(line.InclAmount.toDouble() * m_rules.rate)
                                              : line.InclAmount;
    // With byStore set and fillStore off, a line that names a store matches no group and starts
    // its own, while lines without a store still merge per charge.
    for (ChargeGroup& g : m_groups) {
        // Under Xero a contract's group keeps no store, yet the line's store still decides.
        const QString groupStore = m_rules.fillStore ? g.StoreCode : QString();
        if (g.ChargeCode == line.ChargeCode && (!m_rules.byStore || groupStore == line.StoreCode)) {
            // Only quantity and amount grow; tax code, cost code and texts stay those of the
            // group's first line.
            g.Qty += line.Qty;
            g.Amount += amount;
            return true;
        }
    }
    ChargeGroup g;
    g.ChargeCode = line.ChargeCode;
    g.Qty = line.Qty;
    g.PhysicalQty = rate.PhysicalQty();
    g.Amount = amount;
    g.PastelCode = rate.PastelCode();
    g.Description = rate.Description();
    switch (m_rules.tax) {
    case Tax::OfTaxedCharge:
        g.TaxCode = rate.AllowTax() ? QString::number(line.TaxCode) : u"0"_s;
        break;
    case Tax::OfLine:
        g.TaxCode = QString::number(line.TaxCode);
        break;
    case Tax::Zero:
        g.TaxCode = u"0"_s;
        break;
    }
    if (m_rules.fillStore) {
        g.CostCode = costCodePerLine() ? line.LineCostCode : m_rules.headerCostCode;
        if (m_rules.byStore)
            g.StoreCode = line.StoreCode;
    }
    if (m_rules.fillStore && m_rules.fillBillOfMaterials) {
        g.BOMCode = rate.BOMCode();
        g.BOMItem = rate.BOMItem();
    }
    m_groups.push_back(g);
    return true;
}

Currency ChargeGroups::AddLines(PastelDocumentHeader& header, const LineRules& rules) const
{
    const bool manufacture = rules.manufacture && PastelParameters() && PastelParameters()->BOM();
    std::unique_ptr<clsManufacture> maker;
    Currency total;
    for (const ChargeGroup& g : m_groups) {
        PastelDocumentLine line;
        line.setCostPrice(Currency());
        // Set before the price, which is worked out from this quantity. 3 sold at 6 stock units
        // each give 18 on the line.
        line.setQty(g.Qty * Currency::fromInt(g.PhysicalQty));
        line.setInclPrice(postersupport::UnitPrice(g.Amount, line.Qty()));
        line.setPasTaxCode(postersupport::PackageTaxCode(g.TaxCode.toShort(), rules.packageTaxType));
        line.setDiscountType(0);
        line.setDiscountPerc(0);
        line.setCode(g.PastelCode);
        line.setDescription(g.Description);
        line.setLineType(4);
        if (!rules.noStore) {
            QString store = g.StoreCode;
            // The group's own store comes first, then the fallback, then the package's default.
            if (store.isEmpty() && rules.fallbackStore)
                store = rules.fallbackStore(g);
            line.setMultiStore(postersupport::StoreOrDefault(store));
            line.setCostCode(g.CostCode);
        }
        // Adds price times quantity rather than the group's amount, so the total agrees with the
        // lines even where the unit price was rounded.
        total += line.InclPrice() * line.Qty();
        // Made before the import, and kept whatever the package answers.
        if (manufacture && !g.BOMCode.isEmpty() && g.BOMItem) {
            if (!maker)
                maker = std::make_unique<clsManufacture>();
            maker->Manufacture(g.BOMCode, g.StoreCode, line.Qty());
        }
        header.AddLines(line);
    }
    return total;
}

// Repeats the arithmetic of AddLines; a change to quantity or price there must be made here too,
// or the two totals drift apart.
Currency ChargeGroups::Total() const
{
    Currency total;
    for (const ChargeGroup& g : m_groups) {
        const Currency qty = g.Qty * Currency::fromInt(g.PhysicalQty);
        total += postersupport::UnitPrice(g.Amount, qty) * qty;
    }
    return total;
}

void ReportUnlinkedCharge(ShiftPostingState& state, const QString& chargeCode, bool logged)
{
    // Set whether or not the stop is logged, so the caller can read the charge from the state.
    state.UnlinkedChargeCode = chargeCode;
    if (!logged)
        return;
    WriteErrorLog({5, Variant(chargeCode), u"Charge Code "_s, u"Charge not linked to Pastel Inventory"_s, QString(),
                   u"ImportCashSales"_s});
    ui::prompts().msgBox(u"Refer to the Error Log regarding this error - Error 5"_s, ui::vbCritical,
                         u"Cash Sales not imported!"_s);
}

} // namespace qb
