// The hire contract window's control states: the rules run over the window's state of every
// control and are then shown on the controls the window has.
#include "contracts/windows/frmGroups.h"

#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/ContractLookups.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/StatusTable.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A bit position, not a mask: stateInputs shifts 1 left by it, so CheckPermission receives 131072.
constexpr std::int32_t CounterStaffRight = 17;

// A null widget or Unchanged leaves the present style alone. Any colour other than Green clears
// the style sheet, which gives the button its normal face back.
void colour(QWidget* w, ButtonColour c)
{
    if (!w || c == ButtonColour::Unchanged)
        return;
    // Green marks the chosen action's button; the button face is the style's own.
    w->setStyleSheet(c == ButtonColour::Green ? u"background-color: #00ff00; color: black;"_s : QString());
}

} // namespace

// Takes a snapshot of the contract, the window's boxes, the parameters and the user, so the state
// rules can work from plain values. It reads what the boxes show now, including ticks not yet
// saved to the contract. m_group must be set and the controls built before it is called.
ContractStateInputs frmGroups::stateInputs() const
{
    const clsGroupReservation& g = *m_group;
    ContractStateInputs in;
    in.Status = g.Status();
    in.Number = g.Number();
    in.InvoiceNum = g.InvoiceNum();
    in.EditLock = g.EditLock();
    in.FixedTerm = g.FixedTerm();
    in.UseItemTariff = g.UseItemTariff();
    in.ClientCode = g.ClientCode();
    in.Description = g.Description();
    in.OrderNum = g.OrderNum();
    in.BranchID = g.BranchID();
    // The method is const, so Reservations() is reached through a const_cast; the loop only reads
    // the status of each line.
    for (const auto& line : const_cast<clsGroupReservation&>(g).Reservations())
        in.LineStatuses.push_back(line->Status());
    in.StatusShown = cboStatus->currentText();
    // The first status entry supplies the cancelled text; an empty table gives an empty text
    // instead of an index out of range.
    in.CancelledText = StatusTable().empty() ? QString() : StatusTable()[0].Text;
    in.MonthlyBilledTicked = chkMonthlyBilled->isChecked();
    in.MonthlyContainerTicked = chkMonthlyContainer->isChecked();
    // Compared with Checked because isChecked() is also true for a grey tick, which must not count
    // as ticked here.
    in.MonthlyRecoveryTicked = chkMonthlyRecovery->checkState() == Qt::Checked;
    in.FixedTermTicked = chkFixedTerm->isChecked();
    in.FixedTermUnitIndex = cboFixedTermUnit->currentIndex();
    in.LineRows = lvBookings->ListItemCount();
    in.KitLineCount = KitLineCount;
    const auto* quotation = findChild<QRadioButton*>(u"radQuotation"_s);
    in.QuotationChosen = quotation && quotation->isChecked();
    // Without parameters these fields keep the values ContractStateInputs starts with.
    if (const std::shared_ptr<clsParameters>& p = Parameters()) {
        in.SundayContractLevel = p->SundayContractLevel();
        in.SaturdayContractLevel = p->SaturdayContractLevel();
        in.HolidayContractLevel = p->HolidayContractLevel();
        in.UseSupplierPricing = p->UseSupplierPricing();
        in.ServiceChargeOn = p->ServiceChargePerc() > Currency();
    }
    if (const auto& pos = POSParameter()) {
        in.AllowContractDiscount = pos->AllowContractDiscount();
        in.DayLimitRate = pos->DayLimitRate();
    }
    // The user is tested first in each of these, so with nobody logged on both rights are false
    // and the name is empty.
    in.CashierBranch = CurrentUser() && UserBranchIsCashier();
    in.CounterStaffRight = CurrentUser() && CurrentUser()->CheckPermission(std::int32_t{1} << CounterStaffRight);
    in.UserName = CurrentUser() ? CurrentUser()->UserName() : QString();
    in.Xero = XeroInterface();
    return in;
}

// Copies m_states to the widgets by object name, then carries out the one-off effects in fx. The
// Set flags mark what the rules decided, so a property without its flag is left as it is. The
// caller must update m_states first, as nothing is worked out here.
void frmGroups::applyControlStates(const ControlStateEffects& fx)
{
    for (const auto& [name, state] : m_states.all()) {
        auto* w = findChild<QWidget*>(name);
        if (!w)
            continue;   // a control of a later part of the window
        // isHidden() tells the widget's own flag, while isVisible() is also false on a tab that is
        // not in front. Equal values mean a mismatch: hidden is true and Visible is true, so the
        // widget is shown.
        if (state.VisibleSet && w->isHidden() == state.Visible)
            w->setVisible(state.Visible);
        auto* box = qobject_cast<TextBox*>(w);
        if (box && state.LockedSet)
            box->setLocked(state.Locked);
        if (auto* addCosts = qobject_cast<ctlAddCosts*>(w)) {
            if (state.EnabledSet)
                addCosts->setEnabled(state.Enabled);
            continue;
        }
        // A locked list cannot be opened: here that is a disabled one.
        const bool lockedList = qobject_cast<QComboBox*>(w) && state.LockedSet && state.Locked;
        // The lock wins over the enabling: Enabled true with Locked true still gives a disabled
        // list.
        if (state.EnabledSet || lockedList)
            w->setEnabled(state.Enabled && !lockedList);
    }
    if (fx.DiscountText)
        txtDiscount->setText(*fx.DiscountText);
    if (fx.DayLimitRateIndex)
        cboDayLimitRate->setCurrentIndex(*fx.DayLimitRateIndex);
    if (fx.UseItemTariff)
        m_group->setUseItemTariff(*fx.UseItemTariff);
    // Comes after the explicit value, so the customer's setting wins if both effects are present.
    if (fx.ReadUseItemTariffFromCustomer)
        m_group->setUseItemTariff(GetCustomerUseItemTariff(m_group->ClientCode()));
    colour(btnApplySelection, fx.ApplySelectionColour);
    colour(btnDeliver, fx.DeliverColour);
    if (fx.KitGroupChosen) {
        if (auto* r = findChild<QRadioButton*>(*fx.KitGroupChosen ? u"radKitGroup"_s : u"radQuotation"_s))
            r->setChecked(true);
    }
    if (fx.KitGroupCodeCaption) {
        if (auto* l = findChild<QLabel*>(u"lblKitGroupCodeH"_s))
            l->setText(*fx.KitGroupCodeCaption);
    }
    if (fx.RunRemoveLineRule)
        UpdateRemoveLineButton(1);
    // Invoicing: a command whose posting or window is not installed is not offered.
    offerInvoicingCommands();
}

// Puts the window in view mode. Clearing m_editing first makes reviewSaveButton return at once if
// a field changes while the contract is shown. The inputs are gathered before the rules change
// m_states, and the result is then applied in one go.
void frmGroups::SetControlStates()
{
    m_editing = false;
    // Fields the window keeps for its customer and site pickers.
    for (TextBox* b : {txtCustomerCode, txtCustomerDescription, txtSiteNumber, txtSiteDescription})
        b->setLocked(true);
    cboBranches->setEnabled(false);
    applyControlStates(SetViewModeStates(stateInputs(), m_states));
}

// The edit counterpart of SetControlStates. From here on m_editing lets reviewSaveButton react to
// typing.
void frmGroups::EnableEditControls()
{
    m_editing = true;
    for (TextBox* b : {txtSiteNumber, txtSiteDescription})
        b->setLocked(false);
    // The customer of a stored contract stays; a new one takes it from its caller or its booking.
    txtCustomerCode->setLocked(m_group->Number() != 0 || CreateContract);
    txtCustomerDescription->setLocked(m_group->Number() != 0 || CreateContract);
    cboBranches->setEnabled(false);
    applyControlStates(SetEditModeStates(stateInputs(), m_states));
}

void frmGroups::SetEndDateEditable()
{
    // The qb:: prefix picks the free rule function; without it the method would be looked up
    // first. The empty effects below mean only the states in m_states are to be shown.
    qb::SetEndDateEditable(stateInputs(), m_states);
    applyControlStates({});
}

// Runs on changes to the fields connected in buildStateControls, also when code sets them, hence
// the test for edit mode.
void frmGroups::reviewSaveButton()
{
    if (!m_editing)
        return;
    SaveRuleFields f;
    f.SiteNumber = txtSiteNumber->text();
    f.CustomerCode = txtCustomerCode->text().trimmed();
    f.Description = txtGroupDescription->text();
    f.BranchChosen = cboBranches->currentIndex() >= 0;
    // The customer lookup is skipped when OrderNoRequired is already set; otherwise it runs again
    // on each call, with the trimmed code.
    f.OrderNoRequired = OrderNoRequired || GetCustomerOrderNumberRequired(f.CustomerCode);
    f.OrderNum = txtOrderNum->text();
    // The answer is stored in m_states before the button is set from it, so a later
    // applyControlStates does not bring back an older state.
    m_states.enable(u"btnSave"_s, SaveButtonEnabled(f));
    btnSave->setEnabled(m_states.enabled(u"btnSave"_s));
}

} // namespace qb
