// The hire quotation window's lines, amounts, customer, period and saving.

#include "contracts/windows/frmHireQuotation/frmHireQuotation.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "contracts/windows/frmHireQuotation/UpDownButtons.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "items/clsPriceMatricesMaster.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

// Blank text is refused before the Variant test, so an empty box never counts as a number here.
bool numeric(const QString& text) { return !text.trimmed().isEmpty() && Variant(text).isNumeric(); }
DateTime pickerDate(const QDateEdit* picker) { return DateTime::fromDate(picker->date()); }
// Without loaded POS parameters, quick scan counts as off.
bool quickScan() { return POSParameter() && POSParameter()->QuickScan(); }

} // namespace

// Text that cannot be read as a percentage counts as no discount, so the total can still be worked
// out while the user is typing.
Currency frmHireQuotation::overallDiscount() const
{
    return HireQuotationLines::Percentage(txtDiscount->text(), txtDiscountPart->text()).value_or(Currency());
}

Currency frmHireQuotation::GetQuotationTotal() const { return m_lines.GetQuotationTotal(overallDiscount()); }

// Acceptance needs at least one line and a customer number. Everything that changes either of them
// sets btnAccept from this, and btnNew_Click and btnClose_Click in turn read the enabled button as
// the sign of an unsaved quotation.
bool frmHireQuotation::CanAcceptQuotation() const
{
    return m_lines.Count() > 0 && !txtPaymentNumber1->text().isEmpty();
}

// To be called after a change to the lines, their prices or the overall discount. SaveQuotation
// takes the header total from the text set here, so a missed call would store an old total.
void frmHireQuotation::refreshTotal()
{
    // "0.00" and "#0.00" give the same text for an amount.
    txtPaymentDue->setText(GetQuotationTotal().toFixed(2));
    btnAccept->setEnabled(CanAcceptQuotation());
}

// Rebuilds the whole list from m_lines, so that view row n is always line n. A selectRow outside
// the list, such as the default call made after adding a line, selects nothing.
void frmHireQuotation::showLines(int selectRow)
{
    lvSelectedItems->ClearListItems();
    for (const QuotationLineRow& row : m_lines.Rows()) {
        ListItem* item = lvSelectedItems->AddListItem(row.Qty);
        // Columns are counted from 1 and sub-items follow the first cell, so column 2 goes to
        // sub-item 1 and column 13 to sub-item 12. Column 1 is the quantity given to AddListItem.
        for (int c = 2; c <= 13; ++c)
            item->setSubItems(c - 1, row.Column(c));
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (selectRow >= 1 && selectRow <= lvSelectedItems->ListItemCount())
        lvSelectedItems->setSelectedItem(lvSelectedItems->ListItems(selectRow));
}

// ---- Line entry ----

void frmHireQuotation::BeginLineEntry(Currency quantity)
{
    if (!HasSelectedRow(*lvAvailableItems))
        return;
    txtItemQty->setText(quantity.toFixed(4));
    // The first filter entry means hire items, and an index of -1, no choice at all, is treated
    // the same way.
    const bool hireItems = cboFilter->currentIndex() < 1;
    // The flag keeps dpDateStart_Change and dpDateEnd_Change quiet while both dates are set.
    // Otherwise the first date could drag the second along and rewrite the days halfway through.
    m_settingPeriod = true;
    dpDateStart->setDate(dpContractStart->date());
    dpDateEnd->setDate(dpContractEnd->date());
    m_settingPeriod = false;
    bool datesShown = false, datesUsable = false, daysUsable = false;
    QString days;
    // Four cases follow. Items that are not for hire get a fixed 1.00, weekly and monthly
    // quotations take the quotation's duration, the image layout does so too but shows the dates
    // read-only, and plain daily hire lets the user edit both dates and days.
    if (!hireItems) {
        days = u"1.00"_s;
    } else if (QuoteMode == 1 || QuoteMode == 2) {
        lblDaysHours->setText(QuoteMode == 1 ? u"Weeks"_s : u"Months"_s);
        days = txtDuration->text();
    } else if (imageLayout()) {
        datesShown = true;
        lblDaysHours->setText(u"Days"_s);
        days = txtDuration->text();
    } else {
        datesShown = datesUsable = daysUsable = true;
        days = QString::number(quotation_period::LineDays(pickerDate(dpDateStart), pickerDate(dpDateEnd)));
    }
    frameDate->setVisible(datesShown);
    dpDateStart->setEnabled(datesUsable);
    dpDateEnd->setEnabled(datesUsable);
    txtDaysHours->setEnabled(daysUsable);
    udDaysHours->setEnabled(daysUsable);
    txtDaysHours->setText(days);
    // Quick scan accepts the prepared values at once and the quantity frame is never shown. This
    // has to come after the boxes are filled, because AddSelectedItems reads them.
    if (quickScan()) {
        btnQtyAccept_Click();
        return;
    }
    m_closeIsCancel = false;
    // The sales frame is locked while the quantity frame is open, so the selected items cannot
    // change under the entry. btnQtyCancel_Click unlocks it again.
    FrameSales->setEnabled(false);
    FrameQty->adjustSize();
    CentreItemDetailsFrame();
    FrameQty->show();
    FrameQty->raise();
    txtItemQty->setFocus(Qt::OtherFocusReason);
}

// The total is refreshed after the lines are in, and the close step is shared with Cancel, so both
// ways out restore the sales frame and the focus.
void frmHireQuotation::btnQtyAccept_Click()
{
    runGuarded([this] { AddSelectedItems(); });
    refreshTotal();
    btnQtyCancel_Click();
}

void frmHireQuotation::btnQtyCancel_Click()
{
    m_closeIsCancel = true;
    FrameSales->setEnabled(true);
    FrameQty->hide();
    // Search choice 2 is the one ResetQuotation picks for quick scan. The focus goes back to the
    // search box there, ready for the next entry, and to the item list in the other cases.
    if (cboSearch->currentIndex() == 2)
        txtSearch->setFocus(Qt::OtherFocusReason);
    else
        lvAvailableItems->setFocus(Qt::OtherFocusReason);
}

void frmHireQuotation::AddSelectedItems()
{
    // Every entry is checked before the first line goes in, so that a bad one adds nothing.
    const bool hireItems = cboFilter->currentIndex() < 1;
    const bool quotedDuration = QuoteMode == 1 || QuoteMode == 2 || imageLayout();
    // Only the boxes this entry depends on are checked. For hire items with a quoted duration,
    // txtDuration takes the place of txtDaysHours.
    QList<TextBox*> used{txtItemQty, txtDaysHours};
    if (hireItems && quotedDuration)
        used.replace(1, txtDuration);
    for (TextBox* box : used) {
        if (!numeric(box->text())) {
            ui::prompts().msgBox(u"Only numeric values can be entered into this field"_s, ui::vbExclamation,
                                 u"Invalid Input"_s);
            return;
        }
    }
    if (!HireQuotationLines::Percentage(txtItemDiscount->text(), txtItemDiscountPart->text())) {
        ui::prompts().msgBox(u"Only numeric values can be entered into this field"_s, ui::vbExclamation,
                             u"Invalid Input"_s);
        return;
    }
    for (int i = 1; i <= lvAvailableItems->ListItemCount(); ++i) {
        const ListItem* item = lvAvailableItems->ListItems(i);
        if (!item->Selected())
            continue;
        const bool charge = item->SubItems(13) == u"POS"_s;
        HireQuotationLines::Entry entry;
        entry.Quantity = Variant(txtItemQty->text()).toCurrency();
        entry.DiscountPerc =
            HireQuotationLines::Percentage(txtItemDiscount->text(), txtItemDiscountPart->text()).value_or(Currency());
        // The source of duration and period depends on the item. A POS charge takes the days box
        // with the contract's dates, a quoted duration takes txtDuration with the contract's
        // dates, and a daily hire line takes its own days and dates.
        if (charge) {
            entry.Duration = Variant(txtDaysHours->text()).toCurrency();
            entry.Start = pickerDate(dpContractStart);
            entry.End = pickerDate(dpContractEnd);
        } else if (quotedDuration) {
            entry.Duration = Variant(txtDuration->text()).toCurrency();
            entry.Start = pickerDate(dpContractStart);
            entry.End = pickerDate(dpContractEnd);
        } else {
            entry.Duration = Variant(txtDaysHours->text()).toCurrency();
            entry.Start = pickerDate(dpDateStart);
            entry.End = pickerDate(dpDateEnd);
        }
        AddItemLine(i, entry);
    }
}

// Prices one available row and hands it to m_lines, which decides whether it may be added. The row
// is counted from 1 in lvAvailableItems.
HireQuotationLines::AddResult frmHireQuotation::AddItemLine(int row, const HireQuotationLines::Entry& entry)
{
    const QuotationAvailableRow item = availableRow(*lvAvailableItems->ListItems(row));
    Currency price = Variant(item.Rate).toCurrency();
    // Customer prices are looked up only for POS items outside the weekly and monthly modes;
    // everything else keeps the rate shown in the row.
    if (item.Type == u"POS"_s && QuoteMode != 1 && QuoteMode != 2)
        price = GetCustomerPrice(item.Code, price);
    const auto result = m_lines.AddItemLine(item, price, entry, cboFilter->currentIndex() < 1);
    if (result == HireQuotationLines::AddResult::Refused)
        ui::prompts().msgBox(u"Item already selected."_s, ui::vbExclamation | ui::vbOKOnly, Title);
    txtItemDiscount->setText(u"0"_s);
    txtItemDiscountPart->setText(u"0"_s);
    showLines();
    return result;
}

void frmHireQuotation::RemoveSelectedLine()
{
    // The search runs from the bottom and stops at the first selected row, so one call removes one
    // line.
    for (int i = lvSelectedItems->ListItemCount(); i >= 1; --i) {
        if (lvSelectedItems->ListItems(i)->Selected()) {
            m_lines.RemoveLine(i);
            // The selection stays at the same place or moves to the new last row. Removing row 2
            // of 3 selects row 2 again, removing row 3 of 3 selects row 2, and removing the only
            // line gives 0, which selects nothing.
            showLines(std::min(i, m_lines.Count()));
            return;
        }
    }
}

void frmHireQuotation::btnForward_Click()
{
    RemoveSelectedLine();
    refreshTotal();
}

void frmHireQuotation::dpDateStart_Change()
{
    if (m_settingPeriod || !dailyLines())
        return;
    // The period may not end before it starts, so the end follows the start. With an end on the
    // 5th, moving the start to the 8th sets the end to the 8th as well. The flag stops that second
    // change from running dpDateEnd_Change.
    if (dpDateStart->date() > dpDateEnd->date()) {
        m_settingPeriod = true;
        dpDateEnd->setDate(dpDateStart->date());
        m_settingPeriod = false;
    }
    txtDaysHours->setText(QString::number(quotation_period::LineDays(pickerDate(dpDateStart), pickerDate(dpDateEnd))));
}

void frmHireQuotation::dpDateEnd_Change()
{
    if (m_settingPeriod || !dailyLines())
        return;
    // The mirror of dpDateStart_Change: an end set before the start pulls the start back to the
    // same day, and the days are then counted from the corrected pair.
    if (dpDateEnd->date() < dpDateStart->date()) {
        m_settingPeriod = true;
        dpDateStart->setDate(dpDateEnd->date());
        m_settingPeriod = false;
    }
    txtDaysHours->setText(QString::number(quotation_period::LineDays(pickerDate(dpDateStart), pickerDate(dpDateEnd))));
}

// ---- Amounts and payment fields ----

void frmHireQuotation::ShowLineAmountEditor(int row)
{
    txtInclAmount->hide();
    // An empty rectangle means there is no cell to edit, so the editor stays hidden.
    const QRect cell = lvSelectedItems->CellRect(row, 4);
    if (cell.isEmpty())
        return;
    lvSelectedItems->setSelectedItem(lvSelectedItems->ListItems(row));
    // The row property ties the editor to its line. txtInclAmount_KeyDown and
    // txtInclAmount_Validate read it to know which line to change, and 0 means no edit is under
    // way.
    txtInclAmount->setProperty("row", row);
    // The cell's rectangle is relative to the list, so it is moved by the list's position to get
    // coordinates in the widget that contains the list.
    txtInclAmount->setGeometry(cell.translated(lvSelectedItems->pos()));
    txtInclAmount->setText(m_lines.Rows()[static_cast<std::size_t>(row - 1)].PriceIncl);
    txtInclAmount->raise();
    txtInclAmount->show();
    txtInclAmount->setFocus(Qt::OtherFocusReason);
}

void frmHireQuotation::txtInclAmount_KeyDown(int keyCode)
{
    const int row = txtInclAmount->property("row").toInt();
    // Only Enter, code 13, commits the amount. The row is checked against the current lines
    // because it is used as an index, less one, into Rows.
    if (keyCode != 13 || row < 1 || row > m_lines.Count())
        return;
    if (!ValidateAmountBox(*txtInclAmount))
        return;
    QuotationLineRow& line = m_lines.Rows()[static_cast<std::size_t>(row - 1)];
    line.PriceIncl = txtInclAmount->text();
    const Currency percentage = ServiceCharge();
    // The service charge is worked out from the new amount only if a percentage applies and the
    // line is marked for it; otherwise it is set to 0. The charge's own tax code is needed for
    // that, so missing parameters raise error 91.
    if (percentage > Currency() && line.ServiceChargeItem.compare(u"True"_s, Qt::CaseInsensitive) == 0) {
        const std::shared_ptr<clsRate> charge = Parameters() ? Parameters()->ServiceCharge() : nullptr;
        if (!charge)
            throw Error(91, u"Object variable or With block variable not set"_s);
        line.ServiceCharge = HireQuotationLines::LineServiceCharge(txtInclAmount->text(), Variant(line.TaxCode).toInt16(),
                                                                   percentage, TaxRate(charge->TaxCode()));
    } else {
        line.ServiceCharge = u"0"_s;
    }
    // The row is set to 0 before the box is hidden. If hiding it leads to txtInclAmount_Validate
    // through the lost focus, that call then finds no row and returns true without storing the
    // amount twice.
    txtInclAmount->setProperty("row", 0);
    txtInclAmount->hide();
    showLines(row);
    refreshTotal();
    lvSelectedItems->setFocus(Qt::OtherFocusReason);
}

// Returns false only for an amount that ValidateAmountBox refuses, and the editor then stays open
// on its line. With no edit under way it returns true at once.
bool frmHireQuotation::txtInclAmount_Validate()
{
    const int row = txtInclAmount->property("row").toInt();
    if (row < 1 || row > m_lines.Count())
        return true;
    if (!ValidateAmountBox(*txtInclAmount))
        return false;
    m_lines.Rows()[static_cast<std::size_t>(row - 1)].PriceIncl = txtInclAmount->text();
    txtInclAmount->setProperty("row", 0);
    txtInclAmount->hide();
    showLines(row);
    refreshTotal();
    return true;
}

void frmHireQuotation::cboPaymentType_Click()
{
    lblPaymentNumber1->show();
    txtPaymentNumber1->show();
    // The customer number cannot be typed; it comes from btnBrowse_Click. The description beside
    // it stays open for editing.
    txtPaymentNumber1->setLocked(true);
    btnBrowse->show();
    lblPaymentNumber2->show();
    cboCreditCardType->hide();
    cboBankType->hide();
    txtPaymentNumber2->show();
    txtPaymentNumber2->setLocked(false);
    lblPaymentNumber1->setText(u"Customer Code :"_s);
    lblPaymentNumber2->setText(u"Customer Description :"_s);
    // A numeric amount due is copied with two decimals, other text is copied as it stands.
    txtPaymentReceived->setText(Variant(txtPaymentDue->text()).isNumeric()
                                    ? Variant(txtPaymentDue->text()).toCurrency().toFixed(2)
                                    : txtPaymentDue->text());
    for (QWidget* w : std::initializer_list<QWidget*>{lblPaymentReceived, txtPaymentReceived, lblChange, txtChange})
        w->hide();
    // Choosing the payment type drops the customer. The button state is set after this, so
    // btnAccept stays disabled until a customer has been picked again.
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    btnAccept->setEnabled(CanAcceptQuotation());
}

void frmHireQuotation::txtPaymentReceived_Change()
{
    UpdateChange();
    btnAccept->setEnabled(CanAcceptQuotation());
}

void frmHireQuotation::UpdateChange()
{
    // When no change can be worked out from the two texts, the result is empty and the change
    // shown so far is left in place.
    if (const auto change = HireQuotationLines::ChangeText(txtPaymentDue->text(), txtPaymentReceived->text()))
        txtChange->setText(*change);
}

void frmHireQuotation::discount_Change(TextBox* box)
{
    // An emptied discount box is filled with 0. That new text raises the change again, and the
    // second pass refreshes the total, so this one can leave.
    if (box->text().isEmpty()) {
        box->setText(u"0"_s);
        return;
    }
    refreshTotal();
}

// ---- Customer ----

void frmHireQuotation::btnBrowse_Click()
{
    frmCustomersKestra browser(this);
    browser.Search = true;
    browser.EnableIsInactive = false;
    m_priceCustomerCode.clear();
    m_priceCustomerCategory.clear();
    // If no browser function is set, or the user picks nobody, Number stays empty and the customer
    // fields keep their text.
    if (const auto& show = mainWindowTargets().showCustomerBrowser)
        show(browser);
    if (browser.Number.isEmpty())
        return;
    if (browser.IsInactive) {
        ui::prompts().msgBox(u"Inactive Customers can not be selected. Change the customer "_s +
                                 u"to active before selecting."_s,
                             ui::vbInformation | ui::vbOKOnly, Title);
        return;
    }
    txtPaymentNumber1->setText(browser.Number);
    txtPaymentNumber2->setText(browser.Description);
    txtTelephone->setText(browser.Telephone);
    btnAccept->setEnabled(CanAcceptQuotation());
    // The code and category are kept apart from the text boxes because GetCustomerPrice uses them
    // for items added from now on. Lines already in the quotation are not priced again here.
    m_priceCustomerCode = browser.Number;
    m_priceCustomerCategory = GetCustomerCategory(m_priceCustomerCode);
}

// Looks for the best matrix price for the current price customer. A result of -1 means there is
// none: with a default of 25.00, a result of -1 gives 25.00, a result of 20.00 gives 20.00, and a
// result of 0 is taken as a real price.
Currency frmHireQuotation::GetCustomerPrice(const QString& code, Currency defaultPrice) const
{
    if (!m_priceMatrices)
        return defaultPrice;
    const Currency best = m_priceMatrices->GetBestPrice(code, m_priceCustomerCode, m_priceCustomerCategory);
    return best == Currency::fromInt(-1) ? defaultPrice : best;
}

// ---- Period and duration ----

void frmHireQuotation::setDuration(const QString& text) { txtDuration->setText(text); }

// Puts a computed period into the controls. The dates are set under the flag so that they do not
// start another computation, while the duration is set after it, so txtDuration_Change can still
// carry it to the lines. An absent duration or days value leaves its box unchanged.
void frmHireQuotation::applyPeriod(const quotation_period::Period& period)
{
    m_settingPeriod = true;
    dpContractStart->setDate(period.Start.date());
    dpContractEnd->setDate(period.End.date());
    m_settingPeriod = false;
    if (period.Duration)
        setDuration(*period.Duration);
    if (period.DaysHours)
        txtDaysHours->setText(*period.DaysHours);
}

void frmHireQuotation::dpContractStart_Change()
{
    // Changes made by applyPeriod itself end here; only the user's own change leads to a new
    // computation, which may move the end date and the duration.
    if (m_settingPeriod)
        return;
    applyPeriod(quotation_period::StartChanged(QuoteMode, imageLayout(), chkIsCustomDuration->isChecked(),
                                               pickerDate(dpContractStart), pickerDate(dpContractEnd)));
}

void frmHireQuotation::dpContractEnd_Change()
{
    // Works like dpContractStart_Change, but the end date is the one the user has just set.
    if (m_settingPeriod)
        return;
    applyPeriod(quotation_period::EndChanged(QuoteMode, imageLayout(), chkIsCustomDuration->isChecked(),
                                             pickerDate(dpContractStart), pickerDate(dpContractEnd)));
}

void frmHireQuotation::chkIsCustomDuration_Click()
{
    if (chkIsCustomDuration->isChecked()) {
        txtDuration->setEnabled(true);
        return;
    }
    txtDuration->setEnabled(false);
    // Leaving custom duration replaces the typed value with the one that follows from the mode and
    // the two contract dates.
    applyPeriod(quotation_period::CustomCleared(QuoteMode, imageLayout(), pickerDate(dpContractStart),
                                                pickerDate(dpContractEnd)));
}

void frmHireQuotation::txtDuration_Change()
{
    // Daily hire without the image layout neither shows nor uses the duration: its lines carry
    // their own days.
    if (dailyLines())
        return;
    const quotation_period::DurationCheck check = quotation_period::CheckDuration(txtDuration->text());
    // The corrected text raises the change again, and that pass applies the 1 to the lines.
    if (check.kind == quotation_period::DurationCheck::RaiseToOne) {
        setDuration(u"1"_s);
        return;
    }
    if (check.kind == quotation_period::DurationCheck::Invalid) {
        // The user is told only when the duration is custom, since the box is disabled otherwise
        // and the text did not come from typing.
        if (chkIsCustomDuration->isChecked()) {
            ui::prompts().msgBox(quotation_period::DurationMessage(QuoteMode), ui::vbInformation, Title);
            txtDuration->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    ApplyDurationToLines(check.units);
}

void frmHireQuotation::ApplyDurationToLines(std::int16_t units)
{
    // False means no line was affected, so neither the list nor the total needs redrawing.
    if (!m_lines.ApplyDurationToLines(units))
        return;
    showLines();
    txtPaymentDue->setText(GetQuotationTotal().toFixed(2));
}

// ---- Accept and saving ----

void frmHireQuotation::btnAccept_Click()
{
    if (chkIsCustomDuration->isChecked()) {
        const QString text = txtDuration->text();
        // With a custom duration, blank text, text that is no number and zero all stop the
        // acceptance. Daily hire does not use the value, so it is set to 0 there and the save goes
        // on.
        const bool invalid = !numeric(text) || Variant(text).toDouble() == 0.0;
        if (dailyLines()) {
            setDuration(u"0"_s);
        } else if (invalid) {
            ui::prompts().msgBox(quotation_period::DurationMessage(QuoteMode), ui::vbInformation, Title);
            txtDuration->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Disabled before the save so that a second click cannot save twice. After a successful save
    // it stays disabled, which tells btnNew_Click and btnClose_Click that nothing is unsaved.
    btnAccept->setEnabled(false);
    try {
        SaveQuotation();
    } catch (const Error& e) {
        // Nothing was written: the quotation stays open to be accepted again.
        btnAccept->setEnabled(CanAcceptQuotation());
        ShowErrorMessage(e);
        return;
    }
    btnEmail->setEnabled(true);
    // A saved quotation is closed to changes: the frames and the line buttons stay off until
    // btnNew_Click turns them on again.
    frameSelectedItem->setEnabled(false);
    frameSearch->setEnabled(false);
    framePayment->setEnabled(false);
    btnBack->hide();
    btnForward->hide();
    btnRemarks->hide();
}

void frmHireQuotation::SaveQuotation()
{
    const std::shared_ptr<clsUser> user = CurrentUser();
    // Read once, so that the stored percentage, the tax and the discount amount all rest on the
    // same value.
    const Currency discount = overallDiscount();
    // The header, the removal of its old lines and every new line are written together or not at all.
    db::TransactionGuard guard(CompanyConnection());
    clsQuotationHeader header;
    // An id of 0 means the quotation has not been stored yet, and the save then creates a header
    // instead of updating one.
    if (m_currentQuotationId != 0) {
        header.LoadFromId(m_currentQuotationId);
        // A header purged meanwhile makes the save fail rather than write lines under no quotation.
        header.setId(m_currentQuotationId);
    }
    header.setCustCode(txtPaymentNumber1->text());
    header.setCustDescription(txtPaymentNumber2->text());
    header.setTelephone(txtTelephone->text());
    header.setQuotationDate(DateTime::fromDate(clock::today()));
    header.setUserId(user ? user->Id() : 0);
    header.setAgentCode(txtAgentCode->text());
    header.setHeaderCostCode(QString());
    header.setTotalAmount(Variant(txtPaymentDue->text()).toCurrency());
    header.setTaxAmount(m_lines.GetQuotationTax(discount));
    header.setDiscountPerc(discount);
    header.setDiscountAmount(m_lines.GetQuotationDiscount(discount));
    header.setServiceChargeAmount(Currency());
    header.setApplyServiceCharge(false);
    header.setBranchID(user ? user->BranchID() : 0);
    header.setContractStart(pickerDate(dpContractStart));
    header.setContractEnd(pickerDate(dpContractEnd));
    header.setRemarks(txtRemarks->toPlainText());
    header.setHireQuotationUnit(static_cast<std::int16_t>(QuoteMode));
    header.setOrderNum(txtOrderNum->text());
    header.setIsCustomDuration(chkIsCustomDuration->isChecked());
    // A blank or unreadable duration is stored as 0 instead of failing the conversion.
    header.setDuration(numeric(txtDuration->text()) ? Variant(txtDuration->text()).toCurrency() : Currency());
    header.Save();
    // The header is saved first because its id is needed here and in every line. The old lines are
    // then removed as a whole and written anew, so removed and changed lines need no tracking.
    ExecuteCompanySql(u"DELETE FROM QuotationLines WHERE QuotationID = "_s + SqlNumber(header.Id()));
    // One object is filled again for each line, so a field left out of the loop would carry over
    // the value of the line before.
    clsQuotationLines line;
    for (int i = 1; i <= m_lines.Count(); ++i) {
        const QuotationLineRow& row = m_lines.Rows()[static_cast<std::size_t>(i - 1)];
        line.setQuotationID(header.Id());
        line.setLineCostCode(QString());
        line.setLineQty(m_lines.GetLineQuantity(i));
        line.setTaxCode(Variant(row.TaxCode).toInt32());
        line.setServiceChargeInc(Currency());
        // Amounts are stored with two decimals, halves going away from zero, so 10.005 becomes
        // 10.01.
        line.setAmountInc(Variant(row.PriceIncl).toCurrency().roundedAwayFromZero(2));
        line.setRateCode(row.Code);
        line.setDays(Variant(row.Duration).toCurrency());
        line.setdateStart(Variant(row.StartDate).toDate());
        line.setdateEnd(Variant(row.EndDate).toDate());
        line.setIsItem(row.IsItem.compare(u"True"_s, Qt::CaseInsensitive) == 0);
        line.setItemType(row.Type);
        // The unit amount is computed from the values just set on the line, so it has to come
        // after the amount, the days and the quantity.
        line.setUnitAmountInc(HireQuotationLines::UnitAmountInc(line.AmountInc(), line.Days(), line.LineQty()));
        line.Save();
    }
    guard.commit();
    // Kept only after the commit. A failed save of a new quotation therefore leaves the id at 0,
    // and the next attempt creates the header again.
    m_currentQuotationId = header.Id();
}

// ---- New and close ----

void frmHireQuotation::btnNew_Click()
{
    // An enabled btnAccept means there is a complete quotation that was not saved, so the user is
    // asked before it is thrown away. An incomplete one goes without a question.
    if (btnAccept->isEnabled() &&
        ui::prompts().msgBox(u"Quotation Not Saved! Continue?"_s, ui::vbYesNo | ui::vbQuestion, Title) != ui::vbYes)
        return;
    frameSelectedItem->setEnabled(true);
    frameSearch->setEnabled(true);
    framePayment->setEnabled(true);
    ResetQuotation();
    btnBack->show();
    btnForward->show();
    const std::shared_ptr<clsUser> user = CurrentUser();
    // The shift number is shared by the program and is taken again from the current user for each
    // new quotation; without a user it becomes empty.
    CurrentShiftNumber() = user ? user->ShiftNumber() : QString();
    lblUserName->setText(user ? user->UserName() : QString());
    lblShiftNum->setText(CurrentShiftNumber());
    btnRemarks->show();
    lblOrderNum->setVisible(imageLayout());
    txtOrderNum->setVisible(imageLayout());
    if (quickScan())
        txtSearch->setFocus(Qt::OtherFocusReason);
}

void frmHireQuotation::btnClose_Click()
{
    if (btnAccept->isEnabled() &&
        ui::prompts().msgBox(u"Quotation Not Saved! Continue?"_s, ui::vbYesNo | ui::vbQuestion, Title) != ui::vbYes)
        return;
    // The base class is named explicitly, so the dialog closes directly without passing through an
    // override of done.
    QDialog::done(QDialog::Rejected);
}

void frmHireQuotation::ResetQuotation()
{
    // The lines go first, so that change handlers started by the texts set below work on an empty
    // quotation.
    m_lines.Clear();
    showLines();
    m_currentQuotationId = 0;
    cboSearch->setCurrentIndex(quickScan() ? 2 : 0);
    // Called by hand because a combo box gives no change signal when it already stands at the
    // index being set. The same holds for cboPaymentType_Click below.
    cboSearch_Click();
    txtSearch->clear();
    cboPaymentType->setCurrentIndex(0);
    cboPaymentType_Click();
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    txtTelephone->clear();
    txtPaymentDue->setText(u"0.00"_s);
    txtPaymentReceived->setText(u"0.00"_s);
    txtChange->setText(u"0.00"_s);
    for (TextBox* b : {txtDiscount, txtDiscountPart, txtItemDiscount, txtItemDiscountPart})
        b->setText(u"0"_s);
    m_settingPeriod = true;
    dpDateStart->setDate(clock::today());
    dpDateEnd->setDate(clock::today());
    m_settingPeriod = false;
    chkIsCustomDuration->setChecked(false);
    setDuration(u"0"_s);
    // The duration is set to 0 first, and the new period then overwrites it if the mode supplies
    // one.
    applyPeriod(quotation_period::NewQuotation(QuoteMode, imageLayout(), clock::today()));
    txtRemarks->clear();
    txtRemarks->hide();
    txtOrderNum->clear();
    if (lvAvailableItems->ListItemCount() > 0) {
        ClearAvailableSelection();
        ListItem* first = lvAvailableItems->ListItems(1);
        first->setSelected(true);
        // NoUpdate moves the current item without touching the selection, which was set to the
        // first row just before.
        lvAvailableItems->setCurrentItem(first, 0, QItemSelectionModel::NoUpdate);
        lvAvailableItems->scrollToItem(first);
    }
    m_priceCustomerCode.clear();
    m_priceCustomerCategory.clear();
    btnEmail->setEnabled(false);
    // Set last, so that whatever the handlers above did to the button, a fresh quotation starts
    // out not acceptable and can be closed without a question.
    btnAccept->setEnabled(false);
}

// Hiding the box only takes it out of sight. Its text stays and is still saved with the quotation.
void frmHireQuotation::btnRemarks_Click()
{
    txtRemarks->setVisible(!txtRemarks->isVisible());
    if (txtRemarks->isVisible()) {
        txtRemarks->raise();
        txtRemarks->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace qb
