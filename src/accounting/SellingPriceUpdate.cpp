/*
 * Brings the selling prices of counter charges in line with the package's prices. One walk serves
 * both the update and its report: for each store record it reads the set's two prices, fetches the
 * item's charges and passes on those for which SellingPriceChangeOf finds a change. The update
 * writes the inclusive price as the charge's rate together with the new mark-up, and lists as
 * skipped any charge altered since it was read. The report shows old and new values side by side
 * and writes nothing to the charges.
 */
#include "accounting/SellingPriceUpdate.h"

#include "accounting/PastelRecordset.h"
#include "core/clsParameters.h"
#include "core/modGeneral/SyncFlags.h"

using namespace Qt::StringLiterals;

namespace qb {

std::optional<SellingPriceChange> SellingPriceChangeOf(const PricedCharge& charge, Currency newInclusive,
                                                       Currency newExclusive)
{
    // An equal price means no change at all, so the stored mark-up is not recalculated either.
    if (newExclusive == Currency() || newInclusive == charge.Rate)
        return std::nullopt;
    // With 115.00 inclusive, 100.00 exclusive and a cost of 80.00 the new mark-up is 20 / 80 * 100
    // = 25.00. The mark-up is taken on the price without tax.
    return SellingPriceChange{newInclusive, newExclusive, MarkupOver(newExclusive, charge.CostPrice)};
}

namespace {

// Every charge of the run with its store record's prices of the set.
void walkCharges(const SellingPriceInputs& inputs, const ProgressStep& step,
                 const std::function<void(const PricedCharge&, const SellingPriceChange&)>& onChange)
{
    const QString inclColumn = SellInclColumn(inputs.PriceSet);
    const QString exclColumn = SellExclColumn(inputs.PriceSet);
    WalkStoreRecords(
        inputs.Store,
        [&](PastelRecordset& record, const QString&, const QString& item, const std::optional<QString>& chargeStore) {
            const Currency incl = CentsOf(record.GetFields(inclColumn));
            const Currency excl = CentsOf(record.GetFields(exclColumn));
            // SellingPriceChangeOf would turn down every charge of this record anyway, so leaving
            // here saves the query.
            if (excl == Currency())
                return;
            // Blocked charges are included by the default argument. The query runs anew for each
            // record, so a charge met again is seen with what the run has already written.
            for (const PricedCharge& charge : CounterChargesOfItem(item, chargeStore))
                if (const std::optional<SellingPriceChange> change = SellingPriceChangeOf(charge, incl, excl))
                    onChange(charge, *change);
        },
        step);
}

} // namespace

PriceRunResult RunSellingPriceUpdate(const SellingPriceInputs& given, const ProgressStep& step)
{
    const SellingPriceInputs inputs = given;   // read once: an edit during the run changes nothing
    PriceRunResult result;
    walkCharges(inputs, step, [&](const PricedCharge& charge, const SellingPriceChange& change) {
        // The values go by position: rate, mark-up, cost. The first two have the same type, so the
        // compiler would not notice a swap. The empty third leaves the cost alone.
        if (WriteChargeIfUnchanged(charge, {change.NewInclusive, change.NewMarkup, std::nullopt}))
            ++result.Written;
        else
            result.Skipped.push_back({charge.Code, ChangedElsewhere});
    });
    if (SyncMasterOn())
        FlagSyncChange(4);
    return result;
}

QStringList SellingPriceReportLines(const SellingPriceInputs& given, const ProgressStep& step)
{
    const SellingPriceInputs inputs = given;
    QStringList out;
    PreUpdatePageHead(out, u"SELLING PRICE PRE-UPDATE REPORT"_s,
                      {{"CODE", "12%", true}, {"DESCRIPTION", "24%", true}, {"EXTERNAL", "12%", true},
                       {"MSC", "4%", true}, {"COST", "5%", false}, {"MARKUP %", "5%", false},
                       {"NEW MU %", "5%", false}, {"SEL excl", "5%", false}, {"NEW SEL", "5%", false},
                       {"TAX", "4%", false}, {"NEW TAX", "4%", false}, {"SEL incl", "5%", false},
                       {"NEW SEL i", "5%", false}});
    walkCharges(inputs, step, [&](const PricedCharge& charge, const SellingPriceChange& change) {
        const std::optional<double> tax = TaxPercentageOf(charge.TaxCode);
        // The tax lookup guards ExclusiveOf, which fails on an unknown code; such a charge shows
        // its full rate as exclusive and a tax of 0.00.
        const Currency exclusive = tax ? ExclusiveOf(charge.Rate, charge.TaxCode) : charge.Rate;
        out << u"<tr>"_s << PageTextCell(charge.Code.trimmed()) << PageTextCell(charge.Description.trimmed())
            << PageCodeCell(charge.PastelCode) << PageCodeCell(inputs.Store.SelectedStore)
            << PageAmountCell(charge.CostPrice) << PageAmountCell(charge.Markup)
            << PageAmountCell(change.NewMarkup) << PageAmountCell(exclusive)
            << PageAmountCell(change.NewExclusive) << PageAmountCell(charge.Rate - exclusive)
            << PageAmountCell(change.NewInclusive - change.NewExclusive) << PageAmountCell(charge.Rate)
            << PageAmountCell(change.NewInclusive) << u"</tr>"_s;
    });
    PreUpdatePageEnd(out);
    return out;
}

void WriteSellingPriceReport(const SellingPriceInputs& inputs, const ProgressStep& step)
{
    ShowPreUpdatePage(SellingPriceReportLines(inputs, step));
}

} // namespace qb
