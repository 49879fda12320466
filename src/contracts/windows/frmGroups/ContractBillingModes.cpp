// The hire contract window's billing options: the monthly kinds, the fixed date contract and its
// unit, the billing month and year, the day-limit rate, the service charge and the open cheque.
#include "contracts/windows/frmGroups.h"

#include "bookings/AddCostEditing.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/ContractHeaderRules.h"
#include "contracts/BillingModeRules.h"
#include "contracts/ContractSideTables.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "items/clsItem.h"
#include "core/modGeneral/Calendar.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kTitle = u"Quellbay"_s;

int iconOf(HeaderIcon icon) { return icon == HeaderIcon::Warning ? ui::vbExclamation : ui::vbInformation; }

// Without a POS parameter record the day-limit rate counts as off.
bool dayLimitsOn() { return POSParameter() && POSParameter()->DayLimitRate(); }

} // namespace

// The contract's own copy of the header's options, taken when the window stores it.
void frmGroups::copyBillingOptionsToContract()
{
    // Until this runs, the contract mostly keeps its earlier options, and the click handlers
    // compare the boxes with those to see whether anything changed. Monthly hire is the exception:
    // its own handler stores the new value at once.
    clsGroupReservation& g = *m_group;
    g.setMonthlyBilled(chkMonthlyBilled->isChecked());
    g.setMonthlyContainer(chkMonthlyContainer->isChecked());
    g.setMonthlyRecovery(chkMonthlyRecovery->isChecked());
    g.setFixedTerm(chkFixedTerm->isChecked());
    // An unticked fixed term is stored with unit 0 whatever the list shows. A list with nothing
    // selected has index -1, which is raised to 0 here and for the day limit below.
    g.setFixedTermUnit(static_cast<std::int16_t>(chkFixedTerm->isChecked() ? std::max(0, cboFixedTermUnit->currentIndex()) : 0));
    g.setDayLimit(static_cast<std::int16_t>(std::max(0, cboDayLimitRate->currentIndex())));
    // Text that gives no discount value leaves the contract's existing discount in place instead
    // of setting it to zero.
    if (const std::optional<double> discount = DiscountValue(txtDiscount->text()))
        g.setDiscount(Currency::fromDouble(*discount));
    g.setChargeSunday(chkSunday->isChecked());
    g.setChargeSaturday(chkSaturday->isChecked());
    g.setSaturdayHalfDay(chkSaturdayHalfDay->isChecked());
    g.setChargePublicHoliday(chkPublicHoliday->isChecked());
    g.setApplyServiceCharge(chkApplyServiceCharge->isChecked());
    g.setIsOpenCheque(chkOpenCheque->isChecked());
    // Identifiers, kept as typed: leading zeros and all.
    g.setChequeNumber(txtChequeNumber->text().trimmed());
    g.setAccountNumber(txtAccountNumber->text().trimmed());
    g.setBankName(txtBankName->text().trimmed());
}

namespace {

// Copies only what the billing rules need from each reservation, in contract order, so the rules
// work on plain values and not on the live lines.
std::vector<BillingLine> billingLines(clsGroupReservation& g)
{
    std::vector<BillingLine> lines;
    for (const auto& r : g.Reservations()) {
        BillingLine l;
        l.ItemCode = r->ItemCode();
        l.Status = r->Status();
        // The type stays empty for codes starting with ZGR and for lines without an item, so rules
        // that look at the type must cope with an empty one.
        if (!l.ItemCode.startsWith(u"ZGR"_s) && r->Item())
            l.ItemType = r->Item()->ItemType();
        lines.push_back(l);
    }
    return lines;
}

} // namespace

// Restores a box without its checks being run again: a click handler that finds the flag set
// clears it and returns at once.
void frmGroups::putBackBox(QCheckBox* box, bool ticked)
{
    RevertingBillingOption = true;
    box->setChecked(ticked);
    // setChecked raises no click here: the flag is what that click would have found.
    RevertingBillingOption = false;
}

// Undoes the date locking of startMonthlyBilling, but only once none of the three monthly boxes is
// ticked. Callers must therefore clear the box before calling it.
void frmGroups::showMonthFrameForNoMonthly()
{
    if (chkMonthlyBilled->isChecked() || chkMonthlyContainer->isChecked() || chkMonthlyRecovery->isChecked())
        return;
    // The recorded state and the widget are changed together throughout. UpdateRemoveLineButton,
    // for one, asks m_states and not the widget whether a button is visible, so changing only one
    // of the two would let them disagree.
    m_states.show(u"frameMonth"_s, false);
    frameMonth->hide();
    for (QDateEdit* p : {dpStartDate, dpEndDate}) {
        m_states.enable(p->objectName(), true);
        p->setEnabled(true);
    }
    // Keeps the period from running backwards: a start of 20 March with an end of 5 March becomes
    // 5 March for both.
    if (dpStartDate->date() > dpEndDate->date())
        dpStartDate->setDate(dpEndDate->date());
}

void frmGroups::billingMonthSetUp(bool fromMonthOrYear)
{
    // The month list counts from 0, so index 2 is passed as month 3. Year text that is not a
    // number is passed as 0.
    const BillingMonthDates d = BillingMonthSetUp(cboCurrentMonth->currentIndex() + 1,
                                                  txtCurrentYear->text().trimmed().toInt(), clock::today(), fromMonthOrYear);
    // With no valid month start, the stored billing month and the date boxes all keep their
    // previous values.
    if (!d.MonthStart.isValid())
        return;
    BillingMonthStart = d.MonthStart;
    BillingMonthEnd = d.MonthEnd;
    dpEndDate->setDate(d.End);
    txtIncrementDate->setText(d.End.toString(regional().shortDateFormat));
    dpStartDate->setDate(d.Start);
}

namespace {

// Gathers everything the rules judge a change by. The boxes are read as they stand after the
// click, while the stored value comes from the contract, so a rule can compare the new state with
// the old.
BillingOptionChange optionChange(frmGroups& w, bool ticked, bool stored, bool byUser, const QString& customerCode,
                                 bool customerQualifies)
{
    BillingOptionChange c;
    c.Ticked = ticked;
    c.Stored = stored;
    c.UserChange = byUser;
    c.Lines = billingLines(w.CurrentGroup());
    c.FixedTermTicked = w.chkFixedTerm->isChecked();
    c.MonthlyHireTicked = w.chkMonthlyBilled->isChecked();
    c.MonthlyContainerTicked = w.chkMonthlyContainer->isChecked();
    c.MonthlyRecoveryTicked = w.chkMonthlyRecovery->isChecked();
    c.DayLimitRateOn = dayLimitsOn();
    c.CustomerCodeEntered = !customerCode.isEmpty();
    c.CustomerQualifies = customerQualifies;
    return c;
}

} // namespace

// Returns true when the handler must stop. PutBack restores the given state and Stopped clears the
// box whatever it was. The Cleared verdict is not dealt with here and returns false, because the
// handlers still have to sort out the other boxes first.
bool frmGroups::monthlyOptionRefused(const BillingRefusal& r, QCheckBox* box, bool putBackTo)
{
    if (r.Verdict == BillingVerdict::PutBack) {
        ui::prompts().msgBox(r.Message, iconOf(r.Icon), kTitle);
        putBackBox(box, putBackTo);
        return true;
    }
    if (r.Verdict == BillingVerdict::Stopped) {
        ui::prompts().msgBox(r.Message, iconOf(r.Icon), kTitle);
        // Cleared first, since showMonthFrameForNoMonthly does nothing while a monthly box is
        // ticked.
        box->setChecked(false);
        if (r.HideMonth)
            showMonthFrameForNoMonthly();
        return true;
    }
    return false;
}

// Lets ExcludeMonthly settle which of the three boxes may stay ticked and writes back all three.
// Callers then read their box again and do not rely on the state they saw at the click.
void frmGroups::excludeOtherMonthly(BillingKind kind, bool byUser, bool ticked)
{
    // The heading goes back to the daily rate first; chargeByTheMonth changes it to the monthly
    // one afterwards if that applies, so the two calls must stay in this order.
    lvBookings->SetColumnHeaderText(5, u"Rate PD"_s);
    if (byUser && ticked)
        m_group->setUseItemTariff(false);
    const MonthlyBoxes b = ExcludeMonthly(
        kind, {chkMonthlyBilled->isChecked(), chkMonthlyContainer->isChecked(), chkMonthlyRecovery->isChecked()});
    chkMonthlyBilled->setChecked(b.Hire);
    chkMonthlyContainer->setChecked(b.Container);
    chkMonthlyRecovery->setChecked(b.Recovery);
}

// Switches the header to a billing month. The end date is locked because billingMonthSetUp works
// it out from the month and year boxes, so those are filled before that call at the end.
void frmGroups::startMonthlyBilling()
{
    // Clearing the box from code raises no click, so chkFixedTerm_Click does not run and the unit
    // frame has to be hidden here.
    chkFixedTerm->setChecked(false);
    frameFixedTermUnit->hide();
    m_states.enable(u"dpStartDate"_s, true);
    m_states.enable(u"dpEndDate"_s, false);
    dpStartDate->setEnabled(true);
    dpEndDate->setEnabled(false);
    // Group number 0 starts from today, and other contracts start from their own start date. A
    // date in March gives month 3 and so list index 2.
    const QDate from = GroupNumber == 0 ? clock::today() : m_group->dateStart().date();
    txtCurrentYear->setText(QString::number(from.year()));
    cboCurrentMonth->setCurrentIndex(from.month() - 1);
    m_states.show(u"frameMonth"_s, true);
    frameMonth->show();
    billingMonthSetUp(false);
}

void frmGroups::chargeByTheMonth()
{
    lvBookings->SetColumnHeaderText(5, u"Rate PM"_s);
    // The Saturday, Sunday and public holiday options are cleared and their frame disabled, so
    // they cannot be ticked while the lines are charged by the month.
    for (QCheckBox* c : {chkSunday, chkSaturday, chkSaturdayHalfDay, chkPublicHoliday})
        c->setChecked(false);
    m_states.enable(u"frameHireDay"_s, false);
    frameHireDay->setEnabled(false);
}

// Works in a fixed order: ask the rules, settle the other monthly boxes, set up or remove the
// billing month, then store and reprice. The last step runs only for a change made by the user.
void frmGroups::chkMonthlyBilled_Click(bool byUser)
{
    if (RevertingBillingOption) {
        RevertingBillingOption = false;
        return;
    }
    const bool ticked = chkMonthlyBilled->isChecked();
    const QString customer = txtCustomerCode->text().trimmed();
    // The customer is looked up only when the box is being ticked; unticking needs no
    // qualification.
    const bool qualifies = !ticked || CustomerHasMonthlyBilling(customer);
    const BillingRefusal r = CheckMonthlyHire(optionChange(*this, ticked, m_group->MonthlyBilled(), byUser, customer, qualifies));
    // The opposite of the present tick is the state before the click, and that is what a put-back
    // restores.
    if (monthlyOptionRefused(r, chkMonthlyBilled, !ticked))
        return;
    excludeOtherMonthly(BillingKind::MonthlyHire, byUser, ticked);
    if (chkMonthlyBilled->isChecked() && r.Verdict != BillingVerdict::Cleared) {
        startMonthlyBilling();
        chargeByTheMonth();
    } else if (r.Verdict == BillingVerdict::Cleared) {
        if (!r.Message.isEmpty())
            ui::prompts().msgBox(r.Message, iconOf(r.Icon), kTitle);
        chkMonthlyBilled->setChecked(false);
    } else if (!ticked) {
        showMonthFrameForNoMonthly();
    }
    // If the rules cleared the box after the user ticked it, it no longer matches the click, so
    // nothing is stored or repriced. The contract receives the option and the end date is set
    // before the lines are repriced.
    if (byUser && chkMonthlyBilled->isChecked() == ticked) {
        m_group->setMonthlyBilled(ticked);
        // The end date follows the start date: ticking asks for the month end of the start's
        // month, so a start of 14 March passes month 3, and unticking brings the end back to the
        // start date itself.
        if (ticked)
            dpEndDate->setDate(MonthEndDate(static_cast<std::int16_t>(dpStartDate->date().month()), dpStartDate->date().year()).date());
        else
            dpEndDate->setDate(dpStartDate->date());
        if (contractHasLines()) {
            RepriceForChargingOption = false;
            RepriceContractLines(false);
        }
    }
}

void frmGroups::chkMonthlyContainer_Click(bool byUser)
{
    if (RevertingBillingOption) {
        RevertingBillingOption = false;
        return;
    }
    const bool ticked = chkMonthlyContainer->isChecked();
    const QString customer = txtCustomerCode->text().trimmed();
    const bool qualifies = !ticked || CustomerUsesMonthlyContainer(customer);
    const BillingRefusal r =
        CheckMonthlyContainer(optionChange(*this, ticked, m_group->MonthlyContainer(), byUser, customer, qualifies));
    if (monthlyOptionRefused(r, chkMonthlyContainer, !ticked))
        return;
    excludeOtherMonthly(BillingKind::MonthlyContainer, byUser, ticked);
    if (chkMonthlyContainer->isChecked() && r.Verdict != BillingVerdict::Cleared) {
        startMonthlyBilling();
        // A monthly container gets the billing month in either case, but the monthly rate heading
        // and the cleared day options only when the fixed monthly rate parameter is on. Otherwise
        // the heading stays at the daily rate.
        if (Parameters() && Parameters()->MonthlyFixedRate())
            chargeByTheMonth();
    } else if (r.Verdict == BillingVerdict::Cleared) {
        if (!r.Message.isEmpty())
            ui::prompts().msgBox(r.Message, iconOf(r.Icon), kTitle);
        chkMonthlyContainer->setChecked(false);
    } else if (!ticked) {
        showMonthFrameForNoMonthly();
    }
    // Reprices only when the box differs from the value the contract holds. This handler does not
    // store that value; copyBillingOptionsToContract does.
    if (byUser && chkMonthlyContainer->isChecked() != m_group->MonthlyContainer() && contractHasLines()) {
        RepriceForChargingOption = false;
        RepriceContractLines(false);
    }
}

void frmGroups::chkMonthlyRecovery_Click(bool byUser)
{
    if (RevertingBillingOption) {
        RevertingBillingOption = false;
        return;
    }
    const bool ticked = chkMonthlyRecovery->isChecked();
    // No customer lookup is made for recovery, so the customer is passed as qualifying.
    const BillingRefusal r = CheckMonthlyRecovery(
        optionChange(*this, ticked, m_group->MonthlyRecovery(), byUser, txtCustomerCode->text().trimmed(), true));
    if (monthlyOptionRefused(r, chkMonthlyRecovery, m_group->MonthlyRecovery()))
        return;
    excludeOtherMonthly(BillingKind::MonthlyRecovery, byUser, ticked);
    // Read again after the exclusion, which may have changed it. The event button and the
    // repricing below follow this final state.
    const bool recovery = chkMonthlyRecovery->isChecked();
    m_states.enable(u"btnSetupEvent(1)"_s, recovery);
    btnSetupEvent[1]->setEnabled(recovery);
    if (!recovery)
        showMonthFrameForNoMonthly();
    if (byUser && recovery != m_group->MonthlyRecovery() && contractHasLines()) {
        RepriceForChargingOption = false;
        RepriceContractLines(false);
    }
}

void frmGroups::chkFixedTerm_Click(bool byUser)
{
    if (RevertingBillingOption) {
        RevertingBillingOption = false;
        return;
    }
    const bool ticked = chkFixedTerm->isChecked();
    const BillingOptionChange c = optionChange(*this, ticked, m_group->FixedTerm(), byUser, QString(), true);
    // The on-rent check comes before the conflicts. If it puts the box back, no conflict messages
    // appear and the unit frame is left alone.
    const BillingRefusal r = CheckFixedTermOnRent(c);
    if (r.Verdict == BillingVerdict::PutBack) {
        ui::prompts().msgBox(r.Message, iconOf(r.Icon), kTitle);
        putBackBox(chkFixedTerm, m_group->FixedTerm());
        return;
    }
    if (ticked) {
        const std::vector<QString> conflicts = FixedTermConflicts(c);
        // Each conflict gets its own message, and the box is cleared once after the last of them.
        for (const QString& m : conflicts)
            ui::prompts().msgBox(m, ui::vbInformation, kTitle);
        if (!conflicts.empty())
            chkFixedTerm->setChecked(false);
    }
    // Everything below uses the box as it ended up. If the contract is not fixed term and a
    // conflict clears the new tick, both values are false: the unit frame is hidden and no line is
    // repriced.
    const bool still = chkFixedTerm->isChecked();
    m_states.show(u"frameFixedTermUnit"_s, still);
    // The unit can be changed only while the fixed term box itself is enabled; otherwise the frame
    // is shown but locked.
    m_states.enable(u"frameFixedTermUnit"_s, still && chkFixedTerm->isEnabled());
    frameFixedTermUnit->setVisible(still);
    frameFixedTermUnit->setEnabled(still && chkFixedTerm->isEnabled());
    if (byUser && still != m_group->FixedTerm() && contractHasLines()) {
        RepriceForChargingOption = false;
        RepriceContractLines(false);
    }
}

void frmGroups::cboFixedTermUnit_Click(bool byUser)
{
    if (RevertingBillingOption) {
        RevertingBillingOption = false;
        return;
    }
    // Filling the list from code, a hidden list or a contract without lines ends here. The unit
    // then reaches the contract only through copyBillingOptionsToContract.
    if (!byUser || !cboFixedTermUnit->isVisible() || !contractHasLines())
        return;
    const BillingRefusal r = CheckFixedTermUnit(anyLineOnRent(), cboFixedTermUnit->currentIndex(), m_group->FixedTermUnit());
    if (r.Verdict == BillingVerdict::PutBack) {
        ui::prompts().msgBox(r.Message, iconOf(r.Icon), kTitle);
        cboFixedTermUnit->setCurrentIndex(m_group->FixedTermUnit());
        return;
    }
    RepriceForChargingOption = false;
    if (cboFixedTermUnit->currentIndex() != m_group->FixedTermUnit())
        RepriceContractLines(false);
}

void frmGroups::cboDayLimitRate_Click(bool byUser)
{
    if (!byUser || !cboDayLimitRate->isVisible())
        return;
    // The contract still holds the earlier limit, so choosing the same entry again does not
    // reprice the lines.
    if (contractHasLines() && cboDayLimitRate->currentIndex() != m_group->DayLimit()) {
        RepriceForChargingOption = false;
        RepriceContractLines(false);
    }
}

void frmGroups::cboCurrentMonth_Click(bool byUser)
{
    // Changes made by code or before the window is shown are ignored, so loading a contract does
    // not trigger checks or repricing.
    if (!byUser || !isVisible())
        return;
    const BillingRefusal r = CheckMonthChoice(anyLineOnRent(), cboCurrentMonth->currentIndex() + 1, dpStartDate->date().month());
    if (r.Verdict == BillingVerdict::PutBack) {
        ui::prompts().msgBox(r.Message, iconOf(r.Icon), kTitle);
        // A refused month goes back to that of the start date; a start in April gives list index
        // 3.
        cboCurrentMonth->setCurrentIndex(dpStartDate->date().month() - 1);
        return;
    }
    // Recovery is left out because its handler sets up no billing month. Passing true tells the
    // date rule that the month or year was changed by hand.
    for (QCheckBox* kind : {chkMonthlyBilled, chkMonthlyContainer})
        if (kind->isChecked()) {
            billingMonthSetUp(true);
            if (contractHasLines()) {
                RepriceForChargingOption = false;
                RepriceContractLines(false);
            }
        }
}

void frmGroups::txtCurrentYear_Change(bool byUser)
{
    if (!byUser || !isVisible())
        return;
    const QString text = YearBoxText(txtCurrentYear->text());
    if (text != txtCurrentYear->text())
        txtCurrentYear->setText(text);
    // The text is judged as it stands at each change, so a half-typed "20" is tested as year 20
    // and an empty box as 0.
    const BillingRefusal r = CheckYearChoice(anyLineOnRent(), text.toInt(), dpStartDate->date().year());
    if (r.Verdict == BillingVerdict::PutBack) {
        ui::prompts().msgBox(r.Message, iconOf(r.Icon), kTitle);
        txtCurrentYear->setText(QString::number(dpStartDate->date().year()));
        return;
    }
    // The new dates are priced at the next repricing.
    for (QCheckBox* kind : {chkMonthlyBilled, chkMonthlyContainer})
        if (kind->isChecked())
            billingMonthSetUp(true);
}

void frmGroups::chkApplyServiceCharge_Click()
{
    // With no parameters, or a percentage of zero or less, ticking the box changes nothing in the
    // additional costs.
    if (!Parameters() || Parameters()->ServiceChargePerc() <= Currency())
        return;
    // Set before the refresh so that the rebuilt service group can take the new choice into
    // account.
    ServiceChargeApplies() = chkApplyServiceCharge->isChecked();
    fgAddCosts->RefreshServiceGroup();
}

void frmGroups::chkOpenCheque_Click()
{
    // Only the frame is shown or hidden. The cheque, account and bank texts stay in their boxes,
    // and copyBillingOptionsToContract copies them whether or not the box is ticked.
    m_states.show(u"frameOpenCheque"_s, chkOpenCheque->isChecked());
    frameOpenCheque->setVisible(chkOpenCheque->isChecked());
}

} // namespace qb
