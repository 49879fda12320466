/*
 * Works out new cost prices, selling prices and markups for charges from the package's last
 * purchase amounts, and either writes them to the charges or lists them in a report beforehand.
 * Two walks find the charges and their costs: one goes through the package's store records, the
 * other asks Evolution for each charge's item. A walk passes a priced charge to one callback and a
 * charge it cannot price to another. Update and report use the same walks and the same
 * calculation, so they agree on the figures as long as the data stays the same.
 */
#include "accounting/CostPriceUpdate.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingLink/InventoryItem.h"
#include "core/AccountingLink/LedgerlinkEntry.h"
#include "core/LoadLedgerlink.h"
#include "core/clsParameters.h"
#include "core/modDatabase.h"
#include "core/modGeneral/SyncFlags.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

// Works on its own copy of the inputs and replaces only the rounding step. The step passed in
// stays when no company parameters are loaded.
CostPriceInputs WithCompanyRounding(CostPriceInputs inputs)
{
    if (const std::shared_ptr<clsParameters> parameters = Parameters())
        inputs.RoundingStep = parameters->RoundSellingTo();
    return inputs;
}

CostPriceFigures CostPriceFiguresOf(const PricedCharge& charge, Currency newCost, Currency step, bool comparesCost)
{
    CostPriceFigures f;
    f.NewCost = PriceCents(newCost);
    f.NewExclusive = PriceCents(f.NewCost.toDouble() * (charge.Markup.toDouble() / 100.0 + 1.0));
    // A price of zero is never taken, which also rules out a zero cost for the markup calculation
    // below. With comparesCost a charge that already has this cost is left out too.
    f.Taken = f.NewExclusive != Currency() && (!comparesCost || f.NewCost != charge.CostPrice);
    if (!f.Taken)
        return f;
    f.NewInclusive = InclusiveOf(f.NewExclusive, charge.TaxCode);
    f.NewMarkup = charge.Markup;
    if (step != Currency()) {
        // The order matters: the inclusive price is what gets rounded, the exclusive price follows
        // from it, and the markup follows from that.
        f.NewInclusive = RoundUpToStep(f.NewInclusive, step);
        f.NewExclusive = ExclusiveOf(f.NewInclusive, charge.TaxCode);
        f.NewMarkup = MarkupOver(f.NewExclusive, f.NewCost);
    }
    return f;
}

// The cost of one sales unit: 120.00 for a purchase unit that holds 12 gives 10.00. A zero amount
// returns zero before the factor is looked at, so an item without a purchase is not reported for
// its conversion. No value means that the unit cannot be converted.
std::optional<Currency> EvolutionUnitCost(double lastPurchaseAmount, double factor)
{
    if (lastPurchaseAmount == 0)
        return Currency();
    // The package gives -1 for a unit it cannot convert.
    if (factor <= 0)
        return std::nullopt;
    return PriceCents(lastPurchaseAmount / factor);
}

namespace {

// One charge of a run with its new cost, or the reason it cannot be priced.
using ChargeVisitor = std::function<void(const PricedCharge&, const CostPriceFigures&, const QString& store)>;
using SkipVisitor = std::function<void(const PricedCharge&, const QString& reason)>;

// One store record can serve several charges, so its cost is read once and applied to each charge
// of the item. The store passed on is the record's own when all stores are walked, otherwise the
// selected one.
void walkPastel(const CostPriceInputs& inputs, const ProgressStep& step, const ChargeVisitor& visit,
                const SkipVisitor& skip)
{
    WalkStoreRecords(
        inputs.Store,
        [&](PastelRecordset& record, const QString& recordStore, const QString& item,
            const std::optional<QString>& chargeStore) {
            const Currency cost = CentsOf(record.GetFields(u"LastPurchAmt"_s));
            const QString shownStore = inputs.Store.Mode == StoreMode::AllStores ? recordStore : inputs.Store.SelectedStore;
            for (const PricedCharge& charge : CounterChargesOfItem(item, chargeStore)) {
                // Tested before the prices, which need the percentage. A charge with such a tax
                // code is therefore reported even when its cost has not changed.
                if (!TaxPercentageOf(charge.TaxCode)) {
                    skip(charge, TaxCodeOutsideTable);
                    continue;
                }
                const CostPriceFigures f = CostPriceFiguresOf(charge, cost, inputs.RoundingStep, true);
                if (f.Taken)
                    visit(charge, f, shownStore);
            }
        },
        step);
}

// Starts from the charges instead of the store records and loads the item for each. The progress
// callback gets the number of charges first and then -1 after each one, skipped or not.
void walkEvolution(const CostPriceInputs& inputs, const ProgressStep& step, const ChargeVisitor& visit,
                   const SkipVisitor& skip)
{
    // A charge whose Blocked field is null counts as not blocked.
    const std::vector<PricedCharge> charges = inputs.IncludeBlocked
                                               ? CounterCharges(QString(), {})
                                               : CounterCharges(u"(Blocked = False OR Blocked IS NULL)"_s, {});
    if (step)
        step(static_cast<std::int32_t>(charges.size()));
    for (const PricedCharge& charge : charges) {
        std::unique_ptr<ledgerlink::Inventory> item = ledgerlink::CreateLedgerlinkObject<ledgerlink::Inventory>();
        if (!item)
            throw Error(429, u"ActiveX component can't create object: Inventory"_s, u"frmPastelCostPrices"_s);
        // The path has to be set before the item is loaded, and the store before the purchase
        // amount is read.
        item->SetDataPath(PastelPath());
        item->LoadFromCode(charge.PastelCode);
        item->setStoreCode(inputs.Store.SelectedStore);
        // Only items with units of measure are converted; the others use a factor of 1, which
        // leaves the amount unchanged.
        const double factor = item->EvoIsUOMItem() ? item->EvoQtyInSalesUOM(1, true) : 1.0;
        const std::optional<Currency> cost = EvolutionUnitCost(item->LastPurchAmount(), factor);
        // The package object is released before the charge is handed on. Its values have been read
        // by then.
        item.reset();
        // The missing cost is tested first, since the last branch uses the value. Costs are not
        // compared here, so a charge with an unchanged cost is passed on as well.
        if (!cost)
            skip(charge, NoConversionFactor);
        else if (!TaxPercentageOf(charge.TaxCode))
            skip(charge, TaxCodeOutsideTable);
        else if (const CostPriceFigures f = CostPriceFiguresOf(charge, *cost, inputs.RoundingStep, false); f.Taken)
            visit(charge, f, inputs.Store.SelectedStore);
        if (step)
            step(-1);
    }
}

// Runs the given walk and turns its two callbacks into writes and a list of skipped charges with
// their reasons.
PriceRunResult write(const CostPriceInputs& given, const ProgressStep& step,
                     void (*walk)(const CostPriceInputs&, const ProgressStep&, const ChargeVisitor&, const SkipVisitor&))
{
    const CostPriceInputs inputs = given;   // read once: an edit during the run changes nothing
    PriceRunResult result;
    walk(
        inputs, step,
        [&](const PricedCharge& charge, const CostPriceFigures& f, const QString&) {
            // The cost price is set for each charge written; the selling price and markup are
            // filled in only when asked for.
            ChargeWrite values;
            values.CostPrice = f.NewCost;
            if (inputs.UpdateSellingPrice)
                values.Rate = f.NewInclusive;
            if (inputs.UpdateMarkup)
                values.Markup = f.NewMarkup;
            // A charge edited since the walk read it is not overwritten but listed as skipped,
            // because its figures came from the old values.
            if (WriteChargeIfUnchanged(charge, values))
                ++result.Written;
            else
                result.Skipped.push_back({charge.Code, ChangedElsewhere});
        },
        [&](const PricedCharge& charge, const QString& reason) { result.Skipped.push_back({charge.Code, reason}); });
    return result;
}

} // namespace

// This and the next two functions run the same walk; the store mode in the inputs makes the
// difference, so it must fit the function called.
PriceRunResult UpdateFromOneStore(const CostPriceInputs& inputs, const ProgressStep& step)
{
    return write(inputs, step, walkPastel);
}

PriceRunResult UpdateFromSelectedStore(const CostPriceInputs& inputs, const ProgressStep& step)
{
    return write(inputs, step, walkPastel);
}

PriceRunResult UpdateFromAllStores(const CostPriceInputs& inputs, const ProgressStep& step)
{
    return write(inputs, step, walkPastel);
}

// Uses the selected store whatever the store mode says.
PriceRunResult UpdateFromEvolution(const CostPriceInputs& inputs, const ProgressStep& step)
{
    return write(inputs, step, walkEvolution);
}

// Evolution is decided before the store mode, which matters only for the other packages. Any mode
// other than picked or all stores runs as one store.
PriceRunResult UpdateCostPrices(const CostPriceInputs& inputs, const ProgressStep& step)
{
    PriceRunResult result;
    if (inputs.Evolution)
        result = UpdateFromEvolution(inputs, step);
    else if (inputs.Store.Mode == StoreMode::PickedStore)
        result = UpdateFromSelectedStore(inputs, step);
    else if (inputs.Store.Mode == StoreMode::AllStores)
        result = UpdateFromAllStores(inputs, step);
    else
        result = UpdateFromOneStore(inputs, step);
    // Flagged once after the run, even when no charge was written.
    if (SyncMasterOn())
        FlagSyncChange(4);
    return result;
}

// Builds the page without changing a charge. New prices and markups are shown even when the inputs
// leave them out of the update.
QStringList CostPriceReportLines(const CostPriceInputs& given, const ProgressStep& step)
{
    const CostPriceInputs inputs = given;
    QStringList out;
    // The 14 widths add up to 100%, and the cells of a row below must keep this order.
    PreUpdatePageHead(out, u"COST PRICE PRE-UPDATE REPORT"_s,
                      {{"CODE", "12%", true}, {"DESCRIPTION", "24%", true}, {"EXTERNAL", "12%", true},
                       {"MSC", "4%", true}, {"LAST COST", "5%", false}, {"NEW COST", "5%", false},
                       {"MARKUP %", "5%", false}, {"NEW MU %", "5%", false}, {"SEL excl", "5%", false},
                       {"NEW SEL", "5%", false}, {"TAX", "4%", false}, {"NEW TAX", "4%", false},
                       {"SEL incl", "5%", false}, {"NEW SEL i", "5%", false}});
    const ChargeVisitor row = [&](const PricedCharge& charge, const CostPriceFigures& f, const QString& store) {
        // The charge's rate includes tax, so the exclusive price is worked out and the tax is the
        // difference: 115.00 at 15 percent shows 100.00 and 15.00.
        const Currency exclusive = ExclusiveOf(charge.Rate, charge.TaxCode);
        out << u"<tr>"_s << PageTextCell(charge.Code.trimmed()) << PageTextCell(charge.Description.trimmed())
            << PageCodeCell(charge.PastelCode) << PageCodeCell(store) << PageAmountCell(charge.CostPrice)
            << PageAmountCell(f.NewCost) << PageAmountCell(charge.Markup) << PageAmountCell(f.NewMarkup)
            << PageAmountCell(exclusive) << PageAmountCell(f.NewExclusive)
            << PageAmountCell(charge.Rate - exclusive) << PageAmountCell(f.NewInclusive - f.NewExclusive)
            << PageAmountCell(charge.Rate) << PageAmountCell(f.NewInclusive) << u"</tr>"_s;
    };
    // Charges that cannot be priced are left off the page; only an update run reports them.
    const SkipVisitor none = [](const PricedCharge&, const QString&) {};
    if (inputs.Evolution)
        walkEvolution(inputs, step, row, none);
    else
        walkPastel(inputs, step, row, none);
    PreUpdatePageEnd(out);
    return out;
}

void ShowPreUpdateReport(const CostPriceInputs& inputs, const ProgressStep& step)
{
    ShowPreUpdatePage(CostPriceReportLines(inputs, step));
}

} // namespace qb
