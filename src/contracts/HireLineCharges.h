#pragma once
// The two charges boxes of a hire line ("Apply Tariff to Hire Item", "Apply Charges to Hire
// Item"): which of the line's charges are billed to the hire item and which to its contract.
// The rules keep the choice consistent with the line's customer, its deposit and its cost lines.
// A box changed by a handling runs that box's handling at once, so the engine holds the two box
// states and tells the window, through its host, every change, warning, enabling and refresh in
// the order they happen; the window sets its boxes from it with their signals blocked.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace qb {

class clsGroupReservation;
class clsReservation;

// What the rules read of the line, taken afresh at every step (a service-charge refresh may
// rebuild a cost line in between).
struct HireLineChargeFacts {
    bool inContract = false;            // the booking's GroupNumber is not 0
    bool ownCustomer = false;           // the line's customer is the contract's customer
    Currency netDeposit;                // DepositPaid - ForfeitTotal - RefundTotal
    int costCount = 0;                  // the booking's cost lines, the service-charge line among them
    bool serviceChargeApplied = false;  // chkApplyServiceCharge checked
    Currency serviceChargePercentage;   // the company's service charge
    std::optional<Currency> priceIncl;  // txtPriceIncl, nothing when it holds no number
    Currency costsTotalInc;             // the cost lines' total including tax
    Currency receiptTotal;              // the receipt history's total
    Currency forfeitTotal;
    Currency refundTotal;
};

// The line's customer is the contract's when the customer box holds exactly the contract's code
// (case and spaces count).
bool IsOwnCustomer(std::int32_t groupNumber, const QString& custCodeText, const QString& contractClientCode);

// The facts of a booking and its contract with what the window shows.
HireLineChargeFacts HireLineChargeFactsOf(clsReservation& booking, const clsGroupReservation& contract,
                                          const QString& custCodeText, bool serviceChargeApplied,
                                          const QString& priceInclText, Currency receiptTotal,
                                          Currency serviceChargePercentage);

// The totals labels as the click handlings show them, each "0.00".
struct HireLineQuickTotals {
    QString invoiceTotal;   // lblInvoiceTotal
    QString currentDue;     // lblCurrentDue
    QString amountRefund;   // lblAmountRefundD
    QString depForfeit;     // lblDepForfeitAmountD
    QString receiptTotal;   // lblReceiptTotal
};
HireLineQuickTotals HireLineQuickTotalsOf(bool tariffToItem, bool costsToItem, const HireLineChargeFacts& facts);

// The warning shown when the costs box is cleared on a line whose cost lines keep it checked.
struct HireLineChargeWarning {
    QString text;
    QString title;
};
HireLineChargeWarning CostLineProtectionWarning(Currency serviceChargePercentage);

// What the window does at the moments the handlings reach.
struct HireLineChargesHost {
    std::function<HireLineChargeFacts()> facts;
    // A box the handling changed: the window shows the new state without raising its click.
    std::function<void(bool checked)> showTariffBox;
    std::function<void(bool checked)> showCostsBox;
    std::function<void(const HireLineChargeWarning&)> warn;
    std::function<void(bool enabled)> enableAddCosts;   // fgAddCosts
    std::function<void(const HireLineQuickTotals&)> showQuickTotals;
    std::function<void()> serviceChargeRefresh;         // frmDetailsRoom.ServiceChargeRefresh
    std::function<void()> showTotals;                   // frmDetailsRoom.ShowTotals
};

class HireLineCharges {
public:
    explicit HireLineCharges(HireLineChargesHost host) : m_host(std::move(host)) {}

    bool TariffToReservation() const { return m_tariff; }
    bool CostToReservation() const { return m_costs; }

    // A box's state changed, by the user's click or by the window's code (showing a booking,
    // defaults, status changes): the handling runs when the state differs from the one held.
    void setTariffToReservation(bool checked);
    void setCostToReservation(bool checked);
    // The handlings themselves, on the states held.
    void chkTariffToReservation_Click();
    void chkCostToReservation_Click();
    // Every change of the line's costs ends here: the service-charge refresh, then the totals.
    void fgAddCosts_Changed();

private:
    void changeTariff(bool checked);
    void changeCosts(bool checked);
    void quickTotals(const HireLineChargeFacts& facts);

    HireLineChargesHost m_host;
    bool m_tariff = false;
    bool m_costs = false;
};

} // namespace qb
