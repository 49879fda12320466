// Putting the booking held in the window into its controls.

#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"

#include "bookings/AddCostEditing.h"
#include "bookings/ChartGeometry.h"
#include "bookings/TagAllocationList.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// These are bit positions, not masks: userHolds shifts 1 by them, so 4 tests the value 16 and 14
// tests 16384.
constexpr int UpdateInvoicesRight = 4;
constexpr int UnupdateInvoicesRight = 14;

// Amounts get two decimals, so 12.5 gains a trailing zero; plain() leaves the number of decimals
// to the Variant and serves quantities and percentages.
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
QString plain(Currency value) { return Variant(value).toString(); }
// A zero date means not set and gives empty text. The time part is dropped before the conversion,
// so that only the day is shown.
QString dateText(const DateTime& d) { return d.isZero() ? QString() : Variant(DateTime::fromDate(d.date())).toString(); }
// Without a signed-in user the answer is false, so the buttons that depend on a right stay hidden.
bool userHolds(int right) { return CurrentUser() && CurrentUser()->CheckPermission(std::int32_t{1} << right); }

} // namespace

// Each test moves a limit outwards only, and only as far as the booking's own date. With a minimum
// of 1 March, an arrival on 20 February moves the minimum to 20 February, while one on 5 March
// changes nothing. A zero date leaves its box's limits alone.
void frmDetailsRoom::widenDateRanges(const DateTime& arrival, const DateTime& departure)
{
    // A stored booking outside the chart period keeps its dates: a save never moves them.
    const QDate start = arrival.date();
    const QDate end = departure.date();
    if (!arrival.isZero() && start < dpResDateStart->minimumDate())
        dpResDateStart->setMinimumDate(start);
    if (!arrival.isZero() && start > dpResDateStart->maximumDate())
        dpResDateStart->setMaximumDate(start);
    if (!departure.isZero() && end > dpResDateEnd->maximumDate())
        dpResDateEnd->setMaximumDate(end);
    if (!departure.isZero() && end < dpResDateEnd->minimumDate())
        dpResDateEnd->setMinimumDate(end);
}

// Fills the window from m_reservation and m_group, both of which must be set beforehand. The
// status comes first, because its rules enable and disable controls and may change the status
// itself; the fields, prices and sub-hire frame follow. The invoice buttons and tab locks come
// last, because they depend on the status that finally stands and overrule earlier settings.
void frmDetailsRoom::ShowReservation()
{
    clsReservation& r = *m_reservation;
    clsGroupReservation& g = *m_group;
    m_activationPending = true;
    m_pendingStatusNotes.clear();
    // A refund left unsaved by an earlier showing owes no invoice.
    m_pendingForfeit = Currency();
    // cboStatus_Click tests this flag: while it is false, a refund asked for by the status rules
    // first resets the Deposits tab, so it cannot start from the boxes of the line shown before.
    m_depositShown = false;
    btnAuditLog->setVisible(true);

    cboBranches->clear();
    const auto& branches = BranchTable();
    // Entry 0 of the table is left out, so entry n sits in row n - 1 of the box. The branch
    // selection further down depends on that offset.
    for (std::size_t i = 1; i < branches.size(); ++i) {
        const BranchEntry& b = branches[i];
        cboBranches->addItem(b.Country.isEmpty() ? b.City : b.City + u",  "_s + b.Country);
    }
    EnableAllControls();
    fgAddCosts->setAddCosts(r.AddCostsObject());
    fgAddCosts->Refresh();
    // Has to be set before cboStatus_Click, which takes an empty shift number to mean that no
    // shift is open. With no user signed in the number is empty.
    CurrentShiftNumber() = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
    lblShiftNum->setText(CurrentShiftNumber());
    lblUserName->setText(CurrentUser() ? CurrentUser()->UserName() : QString());
    FillStatusList(QString());
    FillOffHireStatusList();
    // A fresh list for every line: one never loaded is never saved, so an earlier line's tags
    // cannot reach this one.
    *m_tags = TagAllocationList();
    lvTagAllocation->clear();

    // Number 0 marks a booking not yet stored. It gets its defaults and the method ends here, so
    // nothing below may be relied on for a new booking.
    if (r.BookingNumber() == 0) {
        NewBookingDefaults();
        if (Parameters()->UseAccessControl())
            LoadTags();
        return;
    }

    // This settles only whether the button is enabled. Whether it is visible is decided near the
    // end, from the invoice number and the user's right.
    btnUnupdate->setEnabled(r.Invoiced());
    // An item code starting with ZGR makes this a container line: it opens on tab 2 instead of tab
    // 0 and gets its own locking below.
    const bool container = r.ItemCode().startsWith(u"ZGR"_s);
    // QTabWidget reports a change only when the index really changes. Going through tab 1 first
    // makes the second call a real change even if the wanted tab was already open.
    ssTab1->setCurrentIndex(1);
    ssTab1->setCurrentIndex(container ? 2 : 0);
    const bool applied = r.CostToReservation() || r.TariffToReservation();
    // The three tabs are closed when the contract already has an invoice number but the line is
    // not marked invoiced and has neither its costs nor its tariff applied to itself. Status()
    // holds a code, so it is compared with the table's Code, whereas the box is compared with Text
    // further down.
    if (r.Status() == StatusTable()[4].Code && !g.InvoiceNum().trimmed().isEmpty() && g.Number() != 0 &&
        !r.Invoiced() && !applied) {
        frameTabGeneral->setEnabled(false);
        frameTabFinancial->setEnabled(false);
        frameTabDeposit->setEnabled(false);
    }

    txtBookingNumber->setText(QString::number(r.BookingNumber()));
    txtGroupNumber->setText(QString::number(r.GroupNumber()));
    const bool onContract = r.GroupNumber() != 0;
    txtGroupNumber->setVisible(onContract);
    lblGroupNumber->setVisible(onContract);
    txtGroupNumber->setStyleSheet(onContract ? u"background-color: #ffff00"_s : QString());

    const QString shown = statusToShow();
    int statusRow = cboStatus->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (statusRow < 0) {
        // The masks always hold the current status; a list without it still shows it.
        cboStatus->addItem(shown);
        statusRow = cboStatus->count() - 1;
    }
    // The rules of the shown status run once, against that status as the one to go back to.
    m_shownStatus = shown;
    {
        const QSignalBlocker quiet(cboStatus);
        cboStatus->setCurrentIndex(statusRow);
    }
    cboStatus_Click();
    // The rules may have moved the box to another row, so its code is read back. If it differs
    // from the booking's, the user is told and the booking follows the box; the later tests of
    // Status() then see the corrected value.
    const QString shownCode = StatusCode(cboStatus->currentText());
    if (shownCode != r.Status()) {
        ui::prompts().msgBox(u"Invalid status. The status will be changed to "_s + cboStatus->currentText() + u"."_s,
                             ui::vbExclamation, u"Quellbay"_s);
        r.setStatus(shownCode);
    }

    txtCustCode->setText(r.ClientCode());
    txtDescription->setText(r.ClientDescription());
    lblIncrementDate->setText(dateText(r.IncrementDate()));
    if (r.Category().isEmpty())
        SyncItemAndDates(r.ItemCode(), r.ArrivalDate(), r.DepartureDate(), r.DurationCharged());

    cboItems->setEditText(r.ItemCode());
    if (container)
        LockContainerLine();
    else
        LockExistingLine();
    txtOrderNum->setText(r.OrderNum());

    // Must run before the dates are set: a date edit pulls a date outside its limits to the
    // nearest limit, and a save would then store that date instead of the booked one.
    widenDateRanges(r.ArrivalDate(), r.DepartureDate());
    setDateArrival(r.ArrivalDate());
    dpResTimeStart->setTime(r.ArrivalTime().toQDateTime().time());
    setDateDeparture(r.DepartureDate());
    dpResTimeEnd->setTime(r.DepartureTime().toQDateTime().time());

    txtDurationCharged->setText(plain(r.DurationCharged()));
    txtRemarks->setText(r.Remarks());
    lblTimeStamp->setText(r.CreationTimeStamp().isZero()
                              ? QString()
                              : r.CreationTimeStamp().toQDateTime().toString(u"yyyy/MM/dd HH:mm:ss"_s));
    txtComments->setText(r.GeneralNotes());
    for (std::int16_t i = 0; i < 5; ++i)
        txtDAddress[static_cast<std::size_t>(i)]->setText(r.DeliveryAddress(i));
    txtRegNo->setText(r.UserDefined(0));
    txtVehicleDesc->setText(r.UserDefined(1));
    txtRainDays->setText(money(r.NumberOfRainDay()));

    if (r.Category().isEmpty()) {
        txtCategory->clear();
    } else {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Description, BuyingPrice1, BuyingPrice2, BuyingPrice3, BuyingPrice4, RateSelected, RateUDFDesc "
            u"FROM Categories WHERE CategoryName = "_s +
                SqlString(r.Category()) + u" ORDER BY CategoryName"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof()) {
            int kind = NzTyped(rs->value(u"RateSelected"_s), u"INTEGER"_s).toInt32();
            // RateSelected picks one of the four price columns: 3 reads BuyingPrice3, while 0 or 7
            // falls back to BuyingPrice1. The check also keeps the column name built below among
            // those the query selects.
            if (kind < 1 || kind > 4)
                kind = 1;
            const Currency buying =
                NzTyped(rs->value(u"BuyingPrice"_s + QString::number(kind)), u"CURRENCY"_s).toCurrency();
            const QString text = r.Category() + u"   "_s +
                                 NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString() + u"   "_s +
                                 money(buying);
            txtCategory->setText(text);
            txtCategory->setToolTip(text);
        }
        rs->close();
    }
    cboStatus->setLocked(false);

    txtCCCNumber->setText(r.ChargeSunday() ? u"True"_s : u"False"_s);
    txtCVVNum->setText(plain(r.AdjustTimeQTY()));
    if (!r.ProvDateDue().isZero())
        ProvDateDuePicker->setDate(r.ProvDateDue().date());
    // Reads the status after the correction above, so a status replaced by the rules decides here
    // too.
    ProvDateDuePicker->setEnabled(r.Status() == StatusTable()[1].Code);

    // Cleared first, so a booking without a branch, or with one no longer in the table, shows none
    // instead of the previous line's. A match at entry 3 selects row 2.
    cboBranches->setCurrentIndex(-1);
    if (r.BranchID() != 0) {
        for (std::size_t i = 1; i < branches.size(); ++i) {
            if (branches[i].Id == r.BranchID()) {
                cboBranches->setCurrentIndex(static_cast<int>(i) - 1);
                break;
            }
        }
    }

    if (r.RainDay()) {
        chkRainDay->show();
        chkRainDay->setChecked(false);
        chkRainDay->setStyleSheet(u"background-color: #0000ff; color: white"_s);
    } else {
        chkRainDay->hide();
        chkRainDay->setChecked(true);
    }
    SelectOffHireStatus(r.OHDStatus());
    txtOHDNote->setText(r.OHDNote());
    txtSupplierPriceIncl->setText(money(r.SupplierPrice()));

    // Signals are held back so that loading the stored flag does not count as the user ticking the
    // box.
    chkTax->blockSignals(true);
    chkTax->setChecked(r.NonStandardTax());
    chkTax->blockSignals(false);
    cboTaxCode->setEnabled(r.NonStandardTax());
    setCostsBox(r.CostToReservation());
    setTariffBox(r.TariffToReservation());
    // The two boxes are offered only on a contract line whose customer differs from the
    // contract's. A line for customer B on a contract of customer A shows them, and its cost grid
    // is disabled until the costs box is ticked. Off a contract, or with the same customer, both
    // are hidden and cleared, whatever the booking has stored.
    if (r.GroupNumber() < 1) {
        chkCostToReservation->hide();
        setCostsBox(false);
        chkTariffToReservation->hide();
        setTariffBox(false);
    } else if (r.ClientCode() != g.ClientCode().trimmed()) {
        chkCostToReservation->show();
        chkTariffToReservation->show();
        if (!chkCostToReservation->isChecked())
            fgAddCosts->setEnabled(false);
    } else {
        chkCostToReservation->hide();
        setCostsBox(false);
        chkTariffToReservation->hide();
        setTariffBox(false);
        fgAddCosts->setEnabled(false);
    }

    chkApplyServiceCharge->setChecked(r.ApplyServiceCharge());
    // Written directly as well, because setting a check box to the state it already has raises no
    // signal, and the shared flag must still match this line.
    ServiceChargeApplies() = r.ApplyServiceCharge();

    m_taxCode = r.TaxCode();
    // Kept for the price without tax, which is worked out from this rate further down.
    m_taxPercentage = r.TaxPerc();
    cboTaxCode->show();
    FillTaxCodes();

    // A percentage other than zero selects percentage mode, anything else amount mode. Each branch
    // runs the handler of the other mode first and the wanted one last, so the wanted mode's
    // settings stand whichever mode the previous line left behind.
    if (r.DiscountPerc() != Currency()) {
        radDiscountAmount->setChecked(true);
        radDiscountAmount_Click();
        radDiscountPerc->setChecked(true);
        radDiscountPerc_Click();
        txtDiscountPerc->setText(plain(r.DiscountPerc()));
    } else {
        radDiscountPerc->setChecked(true);
        radDiscountPerc_Click();
        radDiscountAmount->setChecked(true);
        radDiscountAmount_Click();
        txtDiscountPerc->setText(u"0"_s);
    }
    // Filled after the mode handlers in both cases, so the stored discount is what remains in the
    // box.
    txtDiscountAmount->setText(money(r.Discount()));

    radPricePerPerson->setChecked(r.UseQtyPrice());
    radPricePerItem->setChecked(!r.UseQtyPrice());
    txtQtyMain->setText(plain(r.QtyMain()));
    txtFutureReturns->setText(plain(r.InProcess()));
    // The total adds both quantities: 8 in the main quantity and 2 in process show as 10.
    lblTotalQty->setText(plain(r.QtyMain() + r.InProcess()));

    txtPriceIncl->setText(money(r.ItemPrice()));
    if (!Parameters()->PrintHygieneSlips()) {
        const double incl = Variant(txtPriceIncl->text()).toDouble();
        // The price includes tax, so it is divided by 100 plus the rate: 115.00 at 15 percent
        // gives 11500 / 115 = 100.00.
        const double excl = incl * 100.0 / (100.0 + m_taxPercentage.toDouble());
        txtPriceExcl->setText(vbFormat(Variant(excl), u"0.00"_s));
        // Taken as the difference of the two displayed prices, so that they always add up. At 15
        // percent, 99.99 shows 86.95 without tax and 13.04 tax; rounding the tax separately could
        // leave a cent over.
        lblTax->setText(money(Variant(txtPriceIncl->text()).toCurrency() - Variant(txtPriceExcl->text()).toCurrency()));
    }

    if (UsePastelInterface() && !XeroInterface()) {
        txtAgentCode->setText(r.AgentCode());
        txtAgentDescription->setText(AgentDescription(r.AgentCode()));
    }

    // A number below 1 means no sub-hire is linked. The frame then appears only if the item is
    // marked as a sub-hire item, and an item code that is not found hides it.
    if (r.SubhireNum() < 1) {
        txtSubhireNum->clear();
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT SubhireItem FROM Item WHERE Code = "_s + SqlString(r.ItemCode()),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        frameSubhire->setVisible(!rs->eof() && NzTyped(rs->value(u"SubhireItem"_s), u"BOOLEAN"_s).toBool());
        rs->close();
    } else {
        frameSubhire->setVisible(true);
        txtSubhireNum->setText(QString::number(r.SubhireNum()));
    }
    frameReceipts->setVisible(true);
    LoadReceiptHistory();
    // Comes after the choice above because it replaces it: for a non-serial item with a booking
    // number, only an existing non-serial sub-hire shows the frame.
    if (GetItemType(cboItems->currentText()) == u"Non-Serial"_s && !txtBookingNumber->text().isEmpty())
        frameSubhire->setVisible(HasNonSerialSubhire());
    ShowDepositState();

    lblShiftNotOpen->setVisible(CurrentShiftNumber().isEmpty());
    frameWebDeposit->setVisible(r.WebBookingNumber() != 0 && Parameters()->KestraOnlineBookings());
    txtWebDepAmount->setText(money(r.WebDeposit()));
    lblWebBookingDate->setText(
        r.WebCreationTimeStamp().isZero() ? QString()
                                          : dateText(DateTime::fromDate(r.WebCreationTimeStamp().date().addDays(1))));
    chkPartialRefund->setChecked(false);
    ShowTotals();

    // Both start hidden and at most one comes back. An invoiced line with an invoice number can
    // offer the reversal, and a line in status entry 4 or 9 the posting, in each case only to a
    // user holding the right.
    btnUpdateInv->hide();
    btnUnupdate->hide();
    if (!r.InvoiceNum().isEmpty() && r.Invoiced()) {
        LockInvoicedLine();
        btnUnupdate->setVisible(userHolds(UnupdateInvoicesRight));
    } else if (cboStatus->currentText() == StatusTable()[4].Text ||
               cboStatus->currentText() == StatusTable()[9].Text) {
        btnUpdateInv->setVisible(userHolds(UpdateInvoicesRight));
    }
    // The last word on both buttons: a contract line with neither costs nor tariff applied to
    // itself is not invoiced from here, nor is any line when no accounting posting is available.
    if ((r.GroupNumber() != 0 && !applied) || !InvoicePostingOffered()) {
        btnUpdateInv->hide();
        btnUnupdate->hide();
    }
    // The rules may have replaced the status set earlier. The one now in the box becomes the one a
    // refused change returns to.
    m_shownStatus = cboStatus->currentText();

    // Settles the tab anew, whatever cboStatus_Click chose for it. The contract test that follows
    // can still close it.
    if (Parameters()->AdditionalCostsOnlyInHouse())
        frameTabAddCosts->setEnabled(cboStatus->currentText() == u"In House"_s);
    else
        frameTabAddCosts->setEnabled(true);
    // When the line's customer is the contract's own, additional costs are closed here, as the
    // grid was above.
    if (g.Number() != 0 && txtCustCode->text() == g.ClientCode().trimmed())
        frameTabAddCosts->setEnabled(false);
    if (Parameters()->UseAccessControl())
        LoadTags();

    const QString status = cboStatus->currentText();
    frameOHDStatus->setEnabled(true);
    // These tests use the displayed text, not the code, so they depend on the wording in the
    // status list. Outside these three statuses the off-hire details are read-only, but the
    // supplier price can still be entered for Fully Paid and Returned.
    if (status == u"On Rent"_s || status == u"Confirmed"_s || status == u"Provisional"_s) {
        cboOHDStatus->setLocked(false);
        txtOHDNote->setLocked(false);
        txtOHDNote->setEnabled(true);
        txtSupplierPriceIncl->setEnabled(true);
    } else {
        cboOHDStatus->setLocked(true);
        txtOHDNote->setLocked(true);
        txtOHDNote->setEnabled(false);
        txtSupplierPriceIncl->setEnabled(status == u"Fully Paid"_s || status == u"Returned"_s);
    }
}

} // namespace qb
