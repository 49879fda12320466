/*
 * Tests the rules that decide which controls of the contract window are visible, enabled or
 * locked. A ContractStateInputs describes the contract, its user and the company settings; the
 * view and edit mode functions turn it into a ContractControlStates keyed by control name, and
 * return as effects what the window still has to do itself, such as resetting a text. Edit mode
 * builds on what view mode left in the same states object, so the helpers run the two in that
 * order. Most tests start from one complete saved contract and change only the inputs under test.
 */
#include "contracts/ContractControlStates.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Builds a saved contract with one line in the same status and with order number, description,
// customer and branch filled in, so nothing but a test's own change can block an action. The
// status text is "Confirmed" for every code except C, which is enough because the tests only need
// it to equal the cancelled text or not.
ContractStateInputs stored(const QString& status)
{
    ContractStateInputs in;
    in.Status = status;
    in.Number = 40;
    in.StatusShown = status == u"C"_s ? u"Cancelled"_s : u"Confirmed"_s;
    in.CancelledText = u"Cancelled"_s;
    in.ClientCode = u"BRI01"_s;
    in.Description = u"Vol 40"_s;
    in.OrderNum = u"PO-1"_s;
    in.BranchID = 5;
    in.LineRows = 1;
    in.LineStatuses = {status};
    in.UserName = u"anna"_s;
    return in;
}

// Uses a new states object each time, so nothing carries over between cases. The returned effects
// are dropped; tests that need them call SetViewModeStates themselves.
ContractControlStates viewed(const ContractStateInputs& in)
{
    ContractControlStates s;
    SetViewModeStates(in, s);
    return s;
}

// A refused edit leaves the button visible but disabled. Each case spoils just one input of a
// contract that could otherwise be edited, and the contract can always be closed.
TEST(ContractControlStatesTest, EditIsRefusedForCancelledInvoicedUnsavedAndLockedContracts)
{
    const struct {
        const char* name;
        std::function<void(ContractStateInputs&)> change;
        bool edit;
    } cases[] = {
        {"confirmed", [](ContractStateInputs&) {}, true},
        // The text shown decides, not the code: a status list showing "Cancelled" refuses.
        {"cancelled by its text", [](ContractStateInputs& in) { in.StatusShown = u"Cancelled"_s; }, false},
        {"cancelled code, other text", [](ContractStateInputs& in) { in.Status = u"C"_s; }, true},
        {"invoiced", [](ContractStateInputs& in) { in.InvoiceNum = u"INV1"_s; }, false},
        {"not saved", [](ContractStateInputs& in) { in.Number = 0; }, false},
        {"locked", [](ContractStateInputs& in) { in.EditLock = true; }, false},
    };
    for (const auto& c : cases) {
        ContractStateInputs in = stored(u"D"_s);
        c.change(in);
        const ContractControlStates s = viewed(in);
        EXPECT_EQ(s.enabled(u"btnEdit"_s), c.edit) << c.name;
        EXPECT_TRUE(s.visible(u"btnEdit"_s)) << c.name;
        EXPECT_FALSE(s.visible(u"btnSave"_s)) << c.name;
        EXPECT_TRUE(s.enabled(u"btnClose"_s)) << c.name;
    }
}

// The credit note button needs an invoice number and is withheld from counter staff of a cashier
// branch, unless the user is "Default User". Xero takes away the refund but not the credit note or
// the payment. The update button shows for returned or fully paid contracts without an invoice,
// and is enabled only when there is a line.
TEST(ContractControlStatesTest, CreditNoteUpdateRefundAndPaymentInViewMode)
{
    const struct {
        const char* name;
        QString status;
        QString invoice;
        int rows;
        bool cashier, counterStaff;
        QString user;
        bool xero;
        bool creditNote, update, updateEnabled, refund, payment;
    } cases[] = {
        {"invoiced", u"R"_s, u"INV1"_s, 1, false, false, u"anna"_s, false, true, false, false, true, true},
        {"invoiced, counter staff of a cashier branch", u"R"_s, u"INV1"_s, 1, true, true, u"anna"_s, false, false,
         false, false, true, true},
        {"invoiced, counter staff but Default User", u"R"_s, u"INV1"_s, 1, true, true, u"Default User"_s, false, true,
         false, false, true, true},
        {"invoiced under Xero", u"A"_s, u"INV1"_s, 1, false, false, u"anna"_s, true, true, false, false, false, true},
        // "Contract Payment" follows "Update" only while "Edit" is disabled too.
        {"returned with a line", u"A"_s, QString(), 1, false, false, u"anna"_s, false, false, true, true, false, false},
        {"fully paid without lines", u"R"_s, QString(), 0, false, false, u"anna"_s, false, false, true, false, false,
         false},
        {"confirmed", u"D"_s, QString(), 1, false, false, u"anna"_s, false, false, false, true, false, false},
    };
    for (const auto& c : cases) {
        ContractStateInputs in = stored(c.status);
        in.InvoiceNum = c.invoice;
        in.LineRows = c.rows;
        in.CashierBranch = c.cashier;
        in.CounterStaffRight = c.counterStaff;
        in.UserName = c.user;
        in.Xero = c.xero;
        const ContractControlStates s = viewed(in);
        EXPECT_EQ(s.visible(u"btnUnupdate"_s), c.creditNote) << c.name;
        EXPECT_EQ(s.visible(u"btnReportInvoice"_s), !c.invoice.isEmpty()) << c.name;
        EXPECT_EQ(s.visible(u"btnUpdate"_s), c.update) << c.name;
        // The enabled state matters only while the button is shown; for the other rows the table's
        // value is not compared.
        if (c.update) {
            EXPECT_EQ(s.enabled(u"btnUpdate"_s), c.updateEnabled) << c.name;
        }
        EXPECT_EQ(s.enabled(u"btnRefundCharge"_s), c.refund) << c.name;
        EXPECT_EQ(s.enabled(u"btnPOSPayment"_s), c.payment) << c.name;
    }
}

// Locked and enabled are separate states: header fields are locked, while buttons, frames and tick
// boxes are disabled. The start date appears as text in place of its picker.
TEST(ContractControlStatesTest, ViewModeLocksTheHeaderAndTheLineButtons)
{
    const ContractControlStates s = viewed(stored(u"D"_s));
    for (const QString& n : {u"txtGroupDescription"_s, u"txtOrderNum"_s, u"cboStatus"_s, u"txtIncrementDate"_s})
        EXPECT_TRUE(s.locked(n)) << n.toStdString();
    for (const QString& n : {u"btnAddBooking"_s, u"btnRemoveBooking"_s, u"btnOnRent"_s, u"cboItemAction"_s,
                            u"btnApplySelection"_s, u"btnSelect(1)"_s, u"fgAddCosts"_s, u"frameDeposits"_s,
                            u"chkMonthlyBilled"_s, u"frameKitItems"_s, u"chkSunday"_s})
        EXPECT_FALSE(s.enabled(n)) << n.toStdString();
    EXPECT_TRUE(s.visible(u"txtStartDate"_s));
    EXPECT_FALSE(s.visible(u"dpStartDate"_s));
    EXPECT_FALSE(s.visible(u"btnAdd"_s));
}

// Without kit lines the kit group is chosen by default; once there are lines, their kind decides.
TEST(ContractControlStatesTest, TheKitTabFollowsItsLinesAndTheirKind)
{
    ContractStateInputs in = stored(u"D"_s);
    ContractControlStates s;
    ControlStateEffects fx = SetViewModeStates(in, s);
    EXPECT_EQ(fx.KitGroupChosen, true);
    EXPECT_EQ(fx.KitGroupCodeCaption, u"Kit Group Item"_s);
    EXPECT_FALSE(s.visible(u"btnSelectQuote"_s));

    in.KitLineCount = 2;
    in.QuotationChosen = true;
    // Runs on the states of the first call, so the quotation button must be switched on and not
    // merely left at a default.
    fx = SetViewModeStates(in, s);
    EXPECT_EQ(fx.KitGroupChosen, false);
    EXPECT_EQ(fx.KitGroupCodeCaption, u"Quotation"_s);
    EXPECT_TRUE(s.visible(u"btnSelectQuote"_s));
    EXPECT_FALSE(s.visible(u"btnSaveKitGroup"_s));
}

// Runs view mode before edit mode on the same states, because edit mode reads what view mode set
// for the edit and update buttons. Only the effects of edit mode are returned.
ControlStateEffects edited(const ContractStateInputs& in, ContractControlStates& s)
{
    SetViewModeStates(in, s);
    return SetEditModeStates(in, s);
}

TEST(ContractControlStatesTest, EditModeOfAProvisionalContract)
{
    ContractStateInputs in = stored(u"P"_s);
    // Opens the Sunday box alone; the Saturday flag stays unset, so its box must remain disabled.
    in.SundayContractLevel = true;
    ContractControlStates s;
    ControlStateEffects fx = edited(in, s);
    EXPECT_TRUE(s.visible(u"btnSave"_s));
    EXPECT_TRUE(s.enabled(u"btnSave"_s));
    EXPECT_FALSE(s.enabled(u"btnClose"_s));
    EXPECT_FALSE(s.visible(u"btnEdit"_s));
    EXPECT_TRUE(s.enabled(u"btnAddBooking"_s));
    EXPECT_TRUE(fx.RunRemoveLineRule);
    EXPECT_TRUE(s.visible(u"btnCancelContract"_s));
    EXPECT_TRUE(s.enabled(u"frameHireDay"_s));
    EXPECT_TRUE(s.enabled(u"chkSunday"_s));
    EXPECT_FALSE(s.enabled(u"chkSaturday"_s));
    EXPECT_TRUE(s.enabled(u"frameMonth"_s));
    // The discount is reset and locked while the company allows none.
    EXPECT_EQ(fx.DiscountText, u"0"_s);
    EXPECT_TRUE(s.locked(u"txtDiscount"_s));
    in.AllowContractDiscount = true;
    fx = edited(in, s);
    // No value means the discount text is left as it is, unlike the "0" returned while discounts
    // are not allowed.
    EXPECT_FALSE(fx.DiscountText);
    EXPECT_FALSE(s.locked(u"txtDiscount"_s));
    EXPECT_TRUE(s.enabled(u"txtDiscount"_s));

    // A new contract without its order number, description, customer or branch cannot save yet.
    in.OrderNum.clear();
    // Only the order number is missing; the other fields still hold their values from stored(), so
    // a single gap is enough to block saving.
    edited(in, s);
    EXPECT_FALSE(s.enabled(u"btnSave"_s));
    // The line count stays at 1, so it is the list of line statuses that decides whether the
    // remove rule runs.
    in.LineStatuses.clear();
    fx = edited(in, s);
    EXPECT_FALSE(fx.RunRemoveLineRule);
    EXPECT_FALSE(s.enabled(u"btnRemoveBooking"_s));
}

// Monthly container, monthly recovery and fixed term switch the item tariff off. Daily billing
// returns no value and asks for the customer's setting to be read again. The hire days close for
// the two monthly kinds but stay open for a fixed term per week.
TEST(ContractControlStatesTest, TheBillingKindDecidesTheItemTariffAndTheHireDays)
{
    const struct {
        const char* name;
        std::function<void(ContractStateInputs&)> tick;
        std::optional<bool> tariff;
        bool reread, hireDays;
    } cases[] = {
        {"monthly container", [](ContractStateInputs& in) { in.MonthlyContainerTicked = true; }, false, false, false},
        {"monthly recovery", [](ContractStateInputs& in) { in.MonthlyRecoveryTicked = true; }, false, false, false},
        {"fixed term per week",
         [](ContractStateInputs& in) {
             in.FixedTermTicked = true;
             in.FixedTermUnitIndex = 1;
         },
         false, false, true},
        {"daily", [](ContractStateInputs&) {}, std::nullopt, true, true},
    };
    for (const auto& c : cases) {
        ContractStateInputs in = stored(u"D"_s);
        // Starts with the tariff on, so that the false expected for three of the kinds is a real
        // change.
        in.UseItemTariff = true;
        c.tick(in);
        ContractControlStates s;
        const ControlStateEffects fx = edited(in, s);
        EXPECT_EQ(fx.UseItemTariff, c.tariff) << c.name;
        EXPECT_EQ(fx.ReadUseItemTariffFromCustomer, c.reread) << c.name;
        EXPECT_EQ(s.enabled(u"frameHireDay"_s), c.hireDays) << c.name;
    }
}

// On rent, lines can be returned but no longer removed, and the weekend boxes open only without
// supplier pricing. The returned contract then shows what edit mode takes over from view mode.
TEST(ContractControlStatesTest, EditModeOnRentAndReturned)
{
    ContractStateInputs in = stored(u"L"_s);
    in.SundayContractLevel = true;
    in.SaturdayContractLevel = true;
    in.UseSupplierPricing = true;
    ContractControlStates s;
    edited(in, s);
    EXPECT_TRUE(s.enabled(u"btnReturnLCHV"_s));
    EXPECT_FALSE(s.enabled(u"btnRemoveBooking"_s));
    EXPECT_FALSE(s.enabled(u"chkSunday"_s));   // supplier pricing keeps the weekends
    EXPECT_FALSE(s.enabled(u"frameHireDay"_s));
    EXPECT_TRUE(s.enabled(u"btnPOSPayment"_s));   // Edit was enabled in view mode
    in.UseSupplierPricing = false;
    edited(in, s);
    EXPECT_TRUE(s.enabled(u"chkSunday"_s));
    EXPECT_TRUE(s.enabled(u"chkSaturdayHalfDay"_s));

    ContractStateInputs back = stored(u"A"_s);
    back.Xero = true;
    ContractControlStates r;
    edited(back, r);
    EXPECT_FALSE(r.enabled(u"btnRefundCharge"_s));
    // Costs and consumables follow "Update" as view mode left it: a contract not invoiced with a line.
    EXPECT_TRUE(r.enabled(u"fgAddCosts"_s));
    EXPECT_TRUE(r.enabled(u"btnPOSIssue"_s));
    EXPECT_FALSE(r.visible(u"btnPayDeposit"_s));
    EXPECT_FALSE(r.enabled(u"cboIssued"_s));
    EXPECT_FALSE(r.enabled(u"btnOnRent"_s));
    // Without a line view mode disables the update button, and the additional costs follow it.
    back.LineRows = 0;
    ContractControlStates empty;
    edited(back, empty);
    EXPECT_FALSE(empty.enabled(u"fgAddCosts"_s));
}

// One line with status L is enough to freeze the billing boxes although the contract itself is
// still P. The hire day frame stays closed too, even with the holiday flag set.
TEST(ContractControlStatesTest, ALineOnRentFreezesTheBillingBoxesOfAProvisionalContract)
{
    ContractStateInputs in = stored(u"P"_s);
    in.LineStatuses = {u"P"_s, u"L"_s};
    in.HolidayContractLevel = true;
    ContractControlStates s;
    edited(in, s);
    for (const QString& n : {u"frameMonth"_s, u"chkMonthlyBilled"_s, u"chkMonthlyContainer"_s, u"chkMonthlyRecovery"_s,
                            u"chkFixedTerm"_s, u"frameFixedTermUnit"_s, u"frameHireDay"_s})
        EXPECT_FALSE(s.enabled(n)) << n.toStdString();
    in.LineStatuses = {u"P"_s};
    edited(in, s);
    EXPECT_TRUE(s.enabled(u"chkMonthlyBilled"_s));
}

// The start picker is open for P, D and a blank status, and closed for L, A and R. The end picker
// follows it, except that the monthly billed contract keeps its end date closed.
TEST(ContractControlStatesTest, TheDatePickersByStatusAndBillingKind)
{
    const struct {
        QString status;
        bool monthly;
        bool start, end;
    } cases[] = {
        {u"P"_s, false, true, true}, {u"D"_s, true, true, false}, {u""_s, false, true, true},
        {u"L"_s, false, false, false}, {u"A"_s, false, false, false}, {u"R"_s, false, false, false},
    };
    for (const auto& c : cases) {
        ContractStateInputs in = stored(c.status);
        in.MonthlyBilledTicked = c.monthly;
        ContractControlStates s;
        // Called without view or edit mode before it, so both pickers are judged by this function
        // alone.
        SetEndDateEditable(in, s);
        EXPECT_EQ(s.enabled(u"dpStartDate"_s), c.start) << c.status.toStdString();
        EXPECT_EQ(s.enabled(u"dpEndDate"_s), c.end) << c.status.toStdString();
    }
}

} // namespace
} // namespace qb
