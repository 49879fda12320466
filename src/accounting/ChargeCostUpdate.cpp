/*
 * Works out new costs, mark-ups and selling prices for counter charges, and either writes them or
 * lays them out as an HTML page. Both runs read their charges through ChargeCostSelection and
 * derive the figures in ChargeCostFiguresOf, so a change to the arithmetic there reaches the page
 * and the update alike. The company's rounding step and default mark-up must already be in the
 * inputs: WithCompanySettings puts them there, and neither run calls it.
 */
#include "accounting/ChargeCostUpdate.h"

#include "core/clsParameters.h"
#include "core/modGeneral/SyncFlags.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

ChargeCostInputs WithCompanySettings(ChargeCostInputs inputs)
{
    // Without a parameters object the inputs go back with the step and mark-up the caller gave.
    if (const std::shared_ptr<clsParameters> parameters = Parameters()) {
        inputs.RoundingStep = parameters->RoundSellingTo();
        inputs.DefaultMarkup = parameters->MarkupPerc();
    }
    return inputs;
}

// Cost first, then mark-up, then price. A cost of 80.00 raised by 10 percent is 88.00; a mark-up
// of 50 gives 132.00, and a tax of 15 percent 151.80. Rounded up to a step of 5.00 that is 155.00,
// which leaves 134.78 without tax and a mark-up of about 53.16.
ChargeCostFigures ChargeCostFiguresOf(const PricedCharge& charge, const ChargeCostInputs& in)
{
    ChargeCostFigures f;
    // A step of zero switches off both roundings, whatever the options say.
    const bool stepOn = in.RoundingStep != Currency();
    f.Cost = charge.CostPrice;
    f.NewCost = PriceCents(f.Cost.toDouble() * ((in.CostPercent + 100.0) / 100.0));
    if (stepOn && in.RoundCostPrice)
        f.NewCost = RoundUpToStep(f.NewCost, in.RoundingStep);
    f.Markup = charge.Markup;
    // A zero from either source means no choice: the charge keeps its own mark-up. With the
    // default switched on, MarkupEntry is not looked at.
    if (in.UseDefaultMarkup)
        f.NewMarkup = in.DefaultMarkup != Currency() ? PriceCents(in.DefaultMarkup) : f.Markup;
    else
        f.NewMarkup = in.MarkupEntry > 0 ? PriceCents(in.MarkupEntry) : f.Markup;
    f.NewExclusive = PriceCents(f.NewCost.toDouble() * (f.NewMarkup.toDouble() / 100.0 + 1.0));
    f.NewInclusive = InclusiveOf(f.NewExclusive, charge.TaxCode);
    // The price with tax is the one rounded, so the price without tax and the mark-up are worked
    // back from it; otherwise the three would no longer agree.
    if (stepOn && in.RoundSellingPrice) {
        f.NewInclusive = RoundUpToStep(f.NewInclusive, in.RoundingStep);
        f.NewExclusive = ExclusiveOf(f.NewInclusive, charge.TaxCode);
        f.NewMarkup = MarkupOver(f.NewExclusive, f.NewCost);
    }
    // Figures of the price on file, for the page; the update does not write them.
    f.Rate = charge.Rate;
    f.Exclusive = ExclusiveOf(f.Rate, charge.TaxCode);
    return f;
}

std::vector<PricedCharge> ChargeCostSelection(const ChargeCostInputs& inputs)
{
    // The optional is tested, not its number, so category 0 is a choice like the others.
    if (inputs.Category)
        return CounterCharges(u"InventoryCategoryCode = ?"_s, {Variant(*inputs.Category)});
    return CounterCharges(QString(), {});
}

PriceRunResult UpdateCharges(const ChargeCostInputs& given)
{
    const ChargeCostInputs inputs = given;   // read once: an edit during the run changes nothing
    PriceRunResult result;
    for (const PricedCharge& charge : ChargeCostSelection(inputs)) {
        // Tested first because ChargeCostFiguresOf raises an error for such a code, which would
        // end the run with earlier charges already written.
        if (!TaxPercentageOf(charge.TaxCode)) {
            result.Skipped.push_back({charge.Code, TaxCodeOutsideTable});
            continue;
        }
        const ChargeCostFigures f = ChargeCostFiguresOf(charge, inputs);
        if (WriteChargeIfUnchanged(charge, {f.NewInclusive, f.NewMarkup, f.NewCost}))
            ++result.Written;
        else
            result.Skipped.push_back({charge.Code, ChangedElsewhere});
    }
    // Flagged once for the run, even when no charge was written.
    if (SyncMasterOn())
        FlagSyncChange(4);
    return result;
}

QStringList ChargeCostReportLines(const ChargeCostInputs& given, const ProgressStep& step)
{
    const ChargeCostInputs inputs = given;
    QStringList out;
    const QString title = u"COST PRICE PRE-UPDATE REPORT"_s;
    if (inputs.ShowFullReport)
        PreUpdatePageHead(out, title,
                          {{"CODE", "12%", true}, {"DESCRIPTION", "24%", true}, {"EXTERNAL", "12%", true},
                           {"LAST COST", "5%", false}, {"NEW COST", "5%", false}, {"Markup %", "5%", false},
                           {"NEW MU %", "5%", false}, {"SEL excl", "5%", false}, {"NEW SEL", "5%", false},
                           {"TAX", "4%", false}, {"NEW TAX", "4%", false}, {"SEL incl", "5%", false},
                           {"NEW SEL i", "5%", false}});
    else
        PreUpdatePageHead(out, title,
                          {{"CODE", "15%", true}, {"DESCRIPTION", "31%", true}, {"EXTERNAL", "15%", true},
                           {"LAST COST", "13%", false}, {"NEW COST", "13%", false}, {"PERCENTAGE", "13%", false}});
    const std::vector<PricedCharge> charges = ChargeCostSelection(inputs);
    // The first call gives the total; each later -1 counts one charge off.
    if (step)
        step(static_cast<std::int32_t>(charges.size()));
    const QString percentage = vbFormat(Variant(inputs.CostPercent), u"0.00"_s);
    for (const PricedCharge& charge : charges) {
        out << u"<tr>"_s << PageTextCell(charge.Code.trimmed()) << PageTextCell(charge.Description.trimmed())
            << PageCodeCell(charge.PastelCode);
        if (!TaxPercentageOf(charge.TaxCode)) {
            // Nothing to work the prices out with: the cost figures alone, the rest left empty.
            const Currency newCost = PriceCents(charge.CostPrice.toDouble() * ((inputs.CostPercent + 100.0) / 100.0));
            out << PageAmountCell(charge.CostPrice) << PageAmountCell(newCost);
            // A row needs as many cells as its head has columns: 3 + 2 + 1 = 6 on the short page,
            // 3 + 2 + 8 = 13 on the full one. Heads and both branches must change together.
            if (!inputs.ShowFullReport)
                out << u"<td align = 'right'><font size = 2>"_s + percentage + u"</font></td>"_s;
            else
                for (int i = 0; i < 8; ++i)
                    out << u"<td align = 'right'><font size = 2></font></td>"_s;
        } else {
            const ChargeCostFigures f = ChargeCostFiguresOf(charge, inputs);
            out << PageAmountCell(f.Cost) << PageAmountCell(f.NewCost);
            if (!inputs.ShowFullReport)
                out << u"<td align = 'right'><font size = 2>"_s + percentage + u"</font></td>"_s;
            else
                out << PageAmountCell(f.Markup) << PageAmountCell(f.NewMarkup) << PageAmountCell(f.Exclusive)
                    << PageAmountCell(f.NewExclusive) << PageAmountCell(f.Rate - f.Exclusive)
                    << PageAmountCell(f.NewInclusive - f.NewExclusive) << PageAmountCell(f.Rate)
                    << PageAmountCell(f.NewInclusive);
        }
        out << u"</tr>"_s;
        if (step)
            step(-1);
    }
    PreUpdatePageEnd(out);
    return out;
}

void WritePreUpdateReport(const ChargeCostInputs& inputs, const ProgressStep& step)
{
    ShowPreUpdatePage(ChargeCostReportLines(inputs, step));
}

} // namespace qb
