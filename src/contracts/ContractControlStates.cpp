/*
 * Works out control states as layers of rules written over one shared map, where a later rule
 * overrides an earlier one for the same control. Some rules read back states that were set before
 * them, in the same pass or in an earlier one, so the order of the statements is part of the
 * result. Actions that are not a visible, enabled or locked state are handed back as effects for
 * the caller to carry out.
 */
#include "contracts/ContractControlStates.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using Names = std::initializer_list<const char16_t*>;

void showAll(ContractControlStates& s, Names names, bool visible)
{
    for (const char16_t* n : names)
        s.show(QString::fromUtf16(n), visible);
}
void enableAll(ContractControlStates& s, Names names, bool enabled)
{
    for (const char16_t* n : names)
        s.enable(QString::fromUtf16(n), enabled);
}
void lockAll(ContractControlStates& s, Names names, bool locked)
{
    for (const char16_t* n : names)
        s.lock(QString::fromUtf16(n), locked);
}

bool is(const ContractStateInputs& in, const char16_t* code) { return in.Status == QString::fromUtf16(code); }
bool provisionalOrConfirmed(const ContractStateInputs& in)
{
    return is(in, StatusProvisional) || is(in, StatusConfirmed);
}
bool returnedOrPaid(const ContractStateInputs& in) { return is(in, StatusReturned) || is(in, StatusFullyPaid); }
bool invoiced(const ContractStateInputs& in) { return !in.InvoiceNum.isEmpty(); }

// A contract with one line on rent keeps its billing kind, fixed term and weekend options.
void freezeBillingWhenALineIsOnRent(const ContractStateInputs& in, ContractControlStates& s)
{
    // One matching line is enough, whatever the contract's own status is; a contract without lines
    // is left alone.
    for (const QString& status : in.LineStatuses)
        if (status == QString::fromUtf16(StatusOnRent)) {
            enableAll(s, {u"frameMonth", u"chkMonthlyBilled", u"chkMonthlyContainer", u"chkMonthlyRecovery",
                          u"chkFixedTerm", u"frameFixedTermUnit", u"frameHireDay"},
                      false);
            return;
        }
}

// Reads the enabled flags as they stand at the moment of the call, so rules that change these
// three buttons must run first. Whether the buttons are visible plays no part. A contract with
// number 0 gives false.
bool posPaymentFollowsItsButtons(const ContractStateInputs& in, const ContractControlStates& s)
{
    return in.Number != 0 && (s.enabled(u"btnUnupdate"_s) || s.enabled(u"btnUpdate"_s) || s.enabled(u"btnEdit"_s));
}

} // namespace

ControlState ContractControlStates::state(const QString& name) const
{
    // Looks up without inserting, so asking about a control does not add it to the map that all()
    // returns.
    const auto it = m_states.find(name);
    return it == m_states.end() ? ControlState{} : it->second;
}

void ContractControlStates::show(const QString& name, bool visible)
{
    // Creates the entry with its defaults on first use. Only the visible pair is written, so
    // enabled and locked states from earlier rules stay as they are.
    ControlState& s = m_states[name];
    s.Visible = visible;
    s.VisibleSet = true;
}

void ContractControlStates::enable(const QString& name, bool enabled)
{
    ControlState& s = m_states[name];
    s.Enabled = enabled;
    s.EnabledSet = true;
}

void ContractControlStates::lock(const QString& name, bool locked)
{
    ControlState& s = m_states[name];
    s.Locked = locked;
    s.LockedSet = true;
}

// Closes nearly everything first and then reopens what the invoice, the status and the kit lines
// permit. The enabled flag of btnUpdate set here is also read by the edit rules when both run over
// the same states.
ControlStateEffects SetViewModeStates(const ContractStateInputs& in, ContractControlStates& s)
{
    ControlStateEffects fx;
    s.show(u"btnBrowseGroup"_s, true);
    lockAll(s, {u"txtGroupDescription", u"txtOrderNum"}, true);
    enableAll(s, {u"chkFixedTerm", u"frameFixedTermUnit"}, false);
    lockAll(s, {u"txtDiscount", u"cboDayLimitRate"}, true);
    enableAll(s, {u"txtDiscount", u"cboDayLimitRate"}, false);
    showAll(s, {u"chkApplyServiceCharge", u"btnBrowseCustomer", u"btnBrowseSiteNumber"}, false);
    showAll(s, {u"txtStartDate", u"txtEndDate"}, true);
    showAll(s, {u"dpStartDate", u"dpEndDate"}, false);
    s.lock(u"cboStatus"_s, true);
    s.enable(u"btnSearchAgents"_s, false);
    s.show(u"btnCancelContract"_s, false);
    enableAll(s, {u"btnAddBooking", u"btnRemoveBooking", u"btnOnRent", u"btnDeliver", u"btnReturn", u"btnRainDay",
                  u"btnProvisional", u"btnCancelItem", u"btnMoveContract", u"fgAddCosts", u"btnPOSIssue",
                  u"btnPOSReturn", u"btnPOSPayment"},
              false);
    s.show(u"btnAdd"_s, false);
    s.show(u"btnEdit"_s, true);
    // Editing needs a saved contract that is not cancelled, invoiced or locked. Cancellation is
    // judged by comparing the displayed status text, not the status code.
    s.enable(u"btnEdit"_s, in.StatusShown != in.CancelledText && !invoiced(in) && in.Number != 0 && !in.EditLock);
    showAll(s, {u"btnSave", u"btnCancel"}, false);
    s.enable(u"btnClose"_s, true);
    showAll(s, {u"btnUpdate", u"btnUnupdate", u"btnReportInvoice"}, false);
    s.enable(u"btnDisplayRes"_s, true);
    enableAll(s, {u"btnSelect(1)", u"btnSelect(0)", u"cboItemAction", u"btnApplySelection"}, false);
    fx.ApplySelectionColour = ButtonColour::ButtonFace;
    fx.DeliverColour = ButtonColour::ButtonFace;
    enableAll(s, {u"cboIssued", u"btnBrowseSiteNumber", u"btnAddLCHV", u"btnReturnLCHV", u"btnDeleteLCHV"}, false);
    s.lock(u"txtIncrementDate"_s, true);
    enableAll(s, {u"frameDeposits", u"chkMonthlyBilled", u"chkMonthlyContainer", u"chkMonthlyRecovery", u"frameMonth"},
              false);

    // The invoice is tested before the status, so a returned contract that already has an invoice
    // offers btnUnupdate and not btnUpdate.
    if (invoiced(in)) {
        // All three conditions must hold to hide btnUnupdate; the user named "Default User" keeps
        // it even with the counter staff right at a cashier branch.
        const bool counterStaff = in.CashierBranch && in.CounterStaffRight && in.UserName != u"Default User"_s;
        s.show(u"btnUnupdate"_s, !counterStaff);
        s.enable(u"btnPOSPayment"_s, true);
        s.show(u"btnReportInvoice"_s, true);
        s.show(u"btnProFormaInvoice"_s, false);
    } else if (returnedOrPaid(in)) {
        s.show(u"btnUpdate"_s, true);
    }
    s.enable(u"btnRefundCharge"_s, invoiced(in) && !in.Xero);
    // Repeats the status test outside the branches above so that an invoiced contract also gets
    // btnUpdate disabled, not merely hidden. A returned contract without an invoice needs at least
    // one line row.
    if (returnedOrPaid(in))
        s.enable(u"btnUpdate"_s, !invoiced(in) && in.LineRows >= 1);
    // Reached with both buttons off for a contract that has no invoice but is cancelled, locked or
    // numbered 0. Payment then follows btnUpdate, whose flag was set just above only for returned
    // or fully paid contracts and otherwise keeps its earlier state.
    if (!s.enabled(u"btnPOSPayment"_s) && !s.enabled(u"btnEdit"_s))
        s.enable(u"btnPOSPayment"_s, s.enabled(u"btnUpdate"_s));
    s.enable(u"frameKitItems"_s, false);
    // The quotation side is shown only when kit lines exist and the quotation was chosen. With kit
    // lines and a kit group the caption effect stays empty, so the window's present caption is
    // kept.
    if (in.KitLineCount != 0 && in.QuotationChosen) {
        fx.KitGroupChosen = false;
        showAll(s, {u"btnSelectKitGroup", u"btnSaveKitGroup"}, false);
        s.show(u"btnSelectQuote"_s, true);
        fx.KitGroupCodeCaption = u"Quotation"_s;
    } else {
        fx.KitGroupChosen = true;
        showAll(s, {u"btnSelectKitGroup", u"btnSaveKitGroup"}, true);
        s.show(u"btnSelectQuote"_s, false);
        if (in.KitLineCount == 0)
            fx.KitGroupCodeCaption = u"Kit Group Item"_s;
    }
    enableAll(s, {u"chkSunday", u"chkSaturday", u"chkSaturdayHalfDay", u"chkPublicHoliday"}, false);
    return fx;
}

void SetEndDateEditable(const ContractStateInputs& in, ContractControlStates& s)
{
    // From on rent onwards both dates are closed. Before that the start date is open, while
    // ticking monthly billed or monthly container closes the end date alone.
    if (returnedOrPaid(in) || is(in, StatusOnRent)) {
        enableAll(s, {u"dpStartDate", u"dpEndDate"}, false);
        return;
    }
    s.enable(u"dpStartDate"_s, true);
    s.enable(u"dpEndDate"_s, !in.MonthlyContainerTicked && !in.MonthlyBilledTicked);
}

// Runs in three layers: defaults for all contracts, then the rules for provisional, confirmed or
// on-rent contracts, then common buttons followed by the restrictions for returned and fully paid
// ones. Moving a layer would let a general rule undo a specific one.
ControlStateEffects SetEditModeStates(const ContractStateInputs& in, ContractControlStates& s)
{
    ControlStateEffects fx;
    s.enable(u"chkMonthlyRecovery"_s, true);
    s.show(u"btnBrowseGroup"_s, false);
    lockAll(s, {u"txtGroupDescription", u"txtOrderNum"}, false);
    enableAll(s, {u"chkFixedTerm", u"frameFixedTermUnit"}, true);
    if (!in.AllowContractDiscount)
        fx.DiscountText = u"0"_s;
    // The discount and day limit rate start closed here; only the provisional or confirmed branch
    // below can open them, subject to the company settings.
    s.lock(u"txtDiscount"_s, true);
    s.enable(u"txtDiscount"_s, false);
    if (!in.DayLimitRate)
        fx.DayLimitRateIndex = 0;
    s.lock(u"cboDayLimitRate"_s, true);
    s.enable(u"cboDayLimitRate"_s, false);
    s.show(u"chkApplyServiceCharge"_s, in.ServiceChargeOn);
    s.show(u"btnBrowseCustomer"_s, false);
    s.show(u"btnBrowseSiteNumber"_s, in.LineRows <= 1);
    showAll(s, {u"txtStartDate", u"txtEndDate"}, false);
    showAll(s, {u"dpStartDate", u"dpEndDate"}, true);
    s.lock(u"cboStatus"_s, true);
    s.enable(u"btnSearchAgents"_s, true);
    enableAll(s, {u"btnSelect(1)", u"btnSelect(0)"}, false);
    s.enable(u"cboItemAction"_s, true);
    s.enable(u"btnApplySelection"_s, false);
    fx.ApplySelectionColour = ButtonColour::ButtonFace;
    fx.DeliverColour = ButtonColour::ButtonFace;
    enableAll(s, {u"cboIssued", u"btnBrowseSiteNumber"}, true);
    s.enable(u"frameMonth"_s, false);
    s.show(u"btnCancelContract"_s, false);

    SetEndDateEditable(in, s);

    if (provisionalOrConfirmed(in)) {
        s.enable(u"frameHireDay"_s, true);
        // The first matching case wins. With monthly billed and fixed term both ticked, the tariff
        // flag is turned off and frameHireDay is closed as well. With only fixed term ticked and
        // unit index 0, the second case fails, and a flag that is already on is read again from
        // the customer.
        if (in.MonthlyContainerTicked || in.MonthlyBilledTicked || in.MonthlyRecoveryTicked) {
            fx.UseItemTariff = false;
            s.enable(u"frameHireDay"_s, false);
        } else if (in.FixedTermTicked && in.FixedTermUnitIndex != 0) {
            fx.UseItemTariff = false;
        } else if (in.UseItemTariff) {
            fx.ReadUseItemTariffFromCustomer = true;
        }
        enableAll(s, {u"btnAddBooking", u"btnAddLCHV", u"btnDeleteLCHV"}, true);
        s.enable(u"btnReturnLCHV"_s, false);
        enableAll(s, {u"chkMonthlyBilled", u"chkMonthlyContainer"}, true);
        enableAll(s, {u"btnRefundCharge", u"btnPOSPayment"}, false);
        s.show(u"btnCancelContract"_s, true);
        s.show(u"btnProFormaInvoice"_s, in.FixedTerm);
        // With no lines there is nothing to remove. Otherwise the decision is left to the caller's
        // remove-line rule, since it is not worked out here.
        if (in.LineStatuses.empty())
            s.enable(u"btnRemoveBooking"_s, false);
        else
            fx.RunRemoveLineRule = true;
        if (in.AllowContractDiscount) {
            s.lock(u"txtDiscount"_s, false);
            s.enable(u"txtDiscount"_s, true);
        } else {
            fx.DiscountText = u"0"_s;
            s.lock(u"txtDiscount"_s, true);
            s.enable(u"txtDiscount"_s, false);
        }
        s.lock(u"cboDayLimitRate"_s, !in.DayLimitRate);
        s.enable(u"cboDayLimitRate"_s, in.DayLimitRate);
        s.enable(u"frameKitItems"_s, true);
        s.enable(u"chkSunday"_s, in.SundayContractLevel);
        enableAll(s, {u"chkSaturday", u"chkSaturdayHalfDay"}, in.SaturdayContractLevel);
        s.enable(u"chkPublicHoliday"_s, in.HolidayContractLevel);
        s.enable(u"frameMonth"_s, true);
    } else if (is(in, StatusOnRent)) {
        s.enable(u"btnReturnLCHV"_s, true);
        s.enable(u"btnRemoveBooking"_s, false);
        enableAll(s, {u"chkMonthlyBilled", u"chkMonthlyContainer", u"chkMonthlyRecovery", u"chkFixedTerm",
                      u"frameFixedTermUnit"},
                  false);
        s.show(u"btnProFormaInvoice"_s, in.FixedTerm);
        s.enable(u"frameHireDay"_s, false);
        // Must come before the common block only in the sense that it reads enabled flags; hiding
        // btnUpdate, btnUnupdate and btnEdit further down does not change those flags.
        s.enable(u"btnPOSPayment"_s, posPaymentFollowsItsButtons(in, s));
        s.enable(u"frameKitItems"_s, false);
        // On rent, the weekend and holiday options need the contract-level setting and also no
        // supplier pricing; before rent the setting alone decides.
        s.enable(u"chkSunday"_s, in.SundayContractLevel && !in.UseSupplierPricing);
        enableAll(s, {u"chkSaturday", u"chkSaturdayHalfDay"}, in.SaturdayContractLevel && !in.UseSupplierPricing);
        s.enable(u"chkPublicHoliday"_s, in.HolidayContractLevel && !in.UseSupplierPricing);
    }

    s.enable(u"fgAddCosts"_s, true);
    enableAll(s, {u"btnPOSIssue", u"btnPOSReturn"}, false);
    showAll(s, {u"btnAdd", u"btnEdit", u"btnUpdate", u"btnUnupdate", u"btnReportInvoice"}, false);
    s.show(u"btnSave"_s, true);
    // This is a snapshot of the inputs: all four of order number, description, client code and
    // branch must be filled when the rules run.
    s.enable(u"btnSave"_s,
             !in.OrderNum.isEmpty() && !in.Description.isEmpty() && !in.ClientCode.isEmpty() && in.BranchID != 0);
    s.show(u"btnCancel"_s, true);
    s.enable(u"btnClose"_s, false);
    // These are enabled whatever the status, which is why the block for returned and fully paid
    // contracts has to come afterwards to close most of them again.
    enableAll(s, {u"btnDisplayRes", u"btnOnRent", u"btnDeliver", u"btnReturn", u"btnRainDay", u"btnProvisional",
                  u"btnCancelItem", u"btnMoveContract"},
              true);
    s.lock(u"txtIncrementDate"_s, true);
    s.enable(u"frameDeposits"_s, true);
    fx.RunAddCostsChanged = in.ServiceChargeOn;

    if (returnedOrPaid(in)) {
        s.enable(u"btnRefundCharge"_s, !in.Xero);
        // btnUpdate is not enabled or disabled anywhere in edit mode, so this is the flag left by
        // the view rules. For example, a returned contract without an invoice and with two line
        // rows left it true, and additional costs and the two issue and return buttons open.
        const bool update = s.enabled(u"btnUpdate"_s);
        enableAll(s, {u"fgAddCosts", u"btnPOSIssue", u"btnPOSReturn"}, update);
        s.enable(u"btnBrowseCustomer"_s, false);
        s.show(u"btnBrowseCustomer"_s, false);
        enableAll(s, {u"btnBrowseSiteNumber", u"cboIssued", u"txtOrderNum", u"chkFixedTerm", u"frameFixedTermUnit",
                      u"cboStatus", u"btnSearchAgents"},
                  false);
        enableAll(s, {u"btnRemoveBooking", u"btnOnRent", u"btnDeliver", u"btnReturn", u"btnRainDay", u"btnProvisional",
                      u"btnCancelItem", u"btnMoveContract"},
                  false);
        s.show(u"btnPayDeposit"_s, false);
        s.enable(u"btnPOSPayment"_s, posPaymentFollowsItsButtons(in, s));
        enableAll(s, {u"frameMonth", u"txtDiscount"}, false);
        s.lock(u"cboDayLimitRate"_s, true);
        enableAll(s, {u"cboDayLimitRate", u"frameKitItems"}, false);
        enableAll(s, {u"chkMonthlyBilled", u"chkMonthlyContainer", u"chkMonthlyRecovery", u"frameHireDay"}, false);
    }
    // Runs last because the branches above may have opened the same controls. A provisional
    // contract with one line on rent has chkMonthlyBilled enabled by its status and disabled again
    // here.
    freezeBillingWhenALineIsOnRent(in, s);
    return fx;
}

} // namespace qb
