/*
 * Keeps the two charge boxes of a hire line consistent and works out the totals shown beside them.
 * A changed box is stored and its click handling runs; that handling reads fresh facts from the
 * host, may correct its own or the other box, which runs the corrected box's handling nested, and
 * ends in fgAddCosts_Changed. The host must supply the facts callback, which is called unchecked,
 * while the other callbacks may be left empty.
 */
#include "contracts/HireLineCharges.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

// A line outside a contract is not the contract's own, even when both codes are equal or empty.
bool IsOwnCustomer(std::int32_t groupNumber, const QString& custCodeText, const QString& contractClientCode)
{
    return groupNumber != 0 && custCodeText == contractClientCode;
}

HireLineChargeFacts HireLineChargeFactsOf(clsReservation& booking, const clsGroupReservation& contract,
                                          const QString& custCodeText, bool serviceChargeApplied,
                                          const QString& priceInclText, Currency receiptTotal,
                                          Currency serviceChargePercentage)
{
    HireLineChargeFacts f;
    f.inContract = booking.GroupNumber() != 0;
    f.ownCustomer = IsOwnCustomer(booking.GroupNumber(), custCodeText, contract.ClientCode());
    // The money still held: 500 paid with 100 forfeited and 150 refunded leaves 250.
    f.netDeposit = booking.DepositPaid() - booking.ForfeitTotal() - booking.RefundTotal();
    f.costCount = booking.AddCosts().Count();
    f.serviceChargeApplied = serviceChargeApplied;
    f.serviceChargePercentage = serviceChargePercentage;
    const Variant price(priceInclText);
    if (price.isNumeric())
        f.priceIncl = price.toCurrency();
    f.costsTotalInc = booking.AddCosts().TotalInc();
    f.receiptTotal = receiptTotal;
    f.forfeitTotal = booking.ForfeitTotal();
    f.refundTotal = booking.RefundTotal();
    return f;
}

// The costs total counts under either box, the tariff price under the tariff box alone. A price of
// 1000 with costs of 150, receipts of 400 and a refund of 50 gives an invoice total of 1150.00, a
// due of 800.00 and a refund label of -50.00.
HireLineQuickTotals HireLineQuickTotalsOf(bool tariffToItem, bool costsToItem, const HireLineChargeFacts& facts)
{
    HireLineQuickTotals t;
    t.receiptTotal = facts.receiptTotal.toFixed(2);
    // With neither box set the line owes nothing itself, yet the receipt total set above is still
    // shown.
    if (!tariffToItem && !costsToItem) {
        t.invoiceTotal = t.currentDue = t.amountRefund = t.depForfeit = u"0.00"_s;
        return t;
    }
    // A price box that holds no number counts as no price until the field check mends it.
    const Currency price = tariffToItem ? facts.priceIncl.value_or(Currency()) + facts.costsTotalInc
                                        : facts.costsTotalInc;
    t.invoiceTotal = price.toFixed(2);
    // The due is worked from the invoice total as shown, to the cent.
    const Currency shown = price.roundedAwayFromZero(2);
    t.currentDue = (shown - facts.receiptTotal + facts.forfeitTotal + facts.refundTotal).toFixed(2);
    t.amountRefund = (-facts.refundTotal).toFixed(2);
    t.depForfeit = (-facts.forfeitTotal).toFixed(2);
    return t;
}

HireLineChargeWarning CostLineProtectionWarning(Currency serviceChargePercentage)
{
    return {u"First remove Additional Cost or re-allocate Additional Cost to Contract\r\rbefore un-checking Cost To "_s
            u"Hire Item."_s,
            serviceChargePercentage > Currency() ? u"Cost to Hire Item"_s : u"Cost to Contract"_s};
}

void HireLineCharges::setTariffToReservation(bool checked)
{
    // The state is stored before the handling runs because the handling reads the member, not the
    // argument.
    if (checked == m_tariff)
        return;
    m_tariff = checked;
    chkTariffToReservation_Click();
}

void HireLineCharges::setCostToReservation(bool checked)
{
    if (checked == m_costs)
        return;
    m_costs = checked;
    chkCostToReservation_Click();
}

void HireLineCharges::changeTariff(bool checked)
{
    // Returning on an unchanged state is what ends the nesting when the two handlings correct each
    // other's boxes.
    if (checked == m_tariff)
        return;
    m_tariff = checked;
    if (m_host.showTariffBox)
        m_host.showTariffBox(checked);
    chkTariffToReservation_Click();
}

void HireLineCharges::changeCosts(bool checked)
{
    if (checked == m_costs)
        return;
    m_costs = checked;
    if (m_host.showCostsBox)
        m_host.showCostsBox(checked);
    chkCostToReservation_Click();
}

void HireLineCharges::quickTotals(const HireLineChargeFacts& facts)
{
    if (m_host.showQuickTotals)
        m_host.showQuickTotals(HireLineQuickTotalsOf(m_tariff, m_costs, facts));
}

void HireLineCharges::chkCostToReservation_Click()
{
    HireLineChargeFacts f = m_host.facts();
    if (f.inContract) {
        if (f.ownCustomer) {
            changeCosts(false);
        } else {
            // With money held on the line, at least one of its charges stays on the hire item.
            if (f.netDeposit > Currency() && !m_tariff)
                changeCosts(true);
            // The nested handling may have refreshed the service-charge line, so the cost count is
            // read again.
            f = m_host.facts();
            bool guarded = false;
            // The count includes the service-charge line. With the charge applied and the tariff
            // box set, a count of 1 is that line alone and the box may be cleared; a count of 2
            // means another cost exists and the box is held.
            if (f.serviceChargePercentage > Currency())
                guarded = (!m_tariff && f.costCount > 0) || (f.serviceChargeApplied && f.costCount > 1);
            else
                guarded = f.costCount > 0;
            if (guarded) {
                // Ticking the box passes here too, so the warning is kept to the case where it was
                // cleared; changeCosts then does nothing if the box is already set.
                if (!m_costs && m_host.warn)
                    m_host.warn(CostLineProtectionWarning(f.serviceChargePercentage));
                changeCosts(true);
            }
        }
        // Uses the state after all corrections, which may differ from what was clicked.
        if (m_host.enableAddCosts)
            m_host.enableAddCosts(m_costs);
        quickTotals(m_host.facts());
    }
    // Stands outside the contract test: a line without a contract skips the box rules but still
    // gets its refresh and totals.
    fgAddCosts_Changed();
}

void HireLineCharges::chkTariffToReservation_Click()
{
    HireLineChargeFacts f = m_host.facts();
    if (f.inContract) {
        if (f.ownCustomer)
            changeTariff(false);
        else if (f.netDeposit > Currency() && !m_costs)
            changeCosts(true);
        f = m_host.facts();
        // Refreshed before the quick totals so that these already include the rebuilt service
        // charge.
        if (f.serviceChargePercentage > Currency() && m_host.serviceChargeRefresh)
            m_host.serviceChargeRefresh();
        quickTotals(m_host.facts());
    }
    fgAddCosts_Changed();
}

// The refresh must come before showTotals, since it can change the cost lines that are totalled.
void HireLineCharges::fgAddCosts_Changed()
{
    if (m_host.facts().serviceChargePercentage > Currency() && m_host.serviceChargeRefresh)
        m_host.serviceChargeRefresh();
    if (m_host.showTotals)
        m_host.showTotals();
}

} // namespace qb
