// The status, item, category, date, duration, price and commission handlers, the totals, the tabs
// and the wiring of every control.

#include "contracts/windows/frmDetailsContract/frmDetailsContract.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsResOverlapChecker.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/ContractBookingRules.h"
#include "contracts/ContractBookingWindowRules.h"
#include "contracts/PropertyBookingRules.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Blank text and half-typed entries are not numbers here. Handlers that must leave the screen
// alone on such input call this before amountOf.
bool numeric(const QString& text) { return Variant(text.trimmed()).isNumeric(); }
// Text that is not a number gives zero instead of an error, so blank and "0" look the same to the
// caller. Where the difference matters, test numeric first.
Currency amountOf(const QString& text) { return numeric(text) ? Variant(text.trimmed()).toCurrency() : Currency(); }
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

// The last stop for an Error caught by guarded. It shows number and description and lets the
// window stay open.
void showError(const Error& e)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                         u"Quellbay"_s);
}

// Runs a handler so that no error ends the program: it is shown and work goes on.
template <class F> void guarded(F&& f)
{
    // What f did before it threw stays done. Controls already written keep their new values, since
    // nothing is rolled back here.
    try {
        f();
    } catch (const Error& e) {
        showError(e);
    }
}

// Turns the text shown in the status box into its index in StatusTable. The match is exact and
// case-sensitive, and -1 stands for blank or unknown text, so a caller must not use the result as
// an index untested.
std::int32_t statusEntry(const QString& text)
{
    if (text.isEmpty())
        return -1;
    for (std::size_t i = 0; i < StatusTable().size(); ++i)
        if (StatusTable()[i].Text == text)
            return static_cast<std::int32_t>(i);
    return -1;
}

} // namespace

// Hands the widget pointers and a set of callbacks to the controls object that does the work
// shared between booking windows. The pointers are copied as they stand, so buildWindow must have
// created the widgets first. m_shared is added to here, not reset, because buildWindow has already
// had the payment controls placed in it.
void frmDetailsContract::attachControls()
{
    BookingWindowWidgets& w = m_shared;
    w.window = this;
    w.txtBookingNumber = txtBookingNumber;
    w.txtCreateTimestamp = txtCreateTimestamp;
    w.txtCustCode = txtCustCode;
    w.txtCustDescription = txtCustDescription;
    w.btnSelectCustomer = btnSelectCustomer;
    w.txtAgentCode = txtAgentCode;
    w.txtAgentDescription = txtAgentDescription;
    w.btnSearchAgents = btnSearchAgents;
    w.txtComments = txtComments;
    w.cboStatus = cboStatus;
    w.btnCancelledNotes = btnCancelledNotes;
    w.btnAuditLog = btnAuditLog;
    w.btnAccept = btnAccept;
    w.frameSubhire = frameSubHire;
    w.txtSubhireNum = txtSubhireNum;
    w.txtSupplierDescription = txtSupplierDescription;
    w.btnUpdateInv = btnUpdateInv;
    w.btnUnupdate = btnUnupdate;

    BookingWindowHooks h;
    // The hooks capture the window, not the booking, so they read m_reservation at the moment of
    // the call and see whichever booking the window then holds. This one dereferences it, so it
    // must not be null by then.
    h.booking = [this]() -> clsReservation& { return *m_reservation; };
    h.bookingPtr = [this] { return m_reservation; };
    h.customerChosen = [this](const QString& code) { m_reservation->setClientCode(code); };
    // The update's early warning; its save checks again in its own transaction.
    h.overlaps = [this] {
        return clsResOverlapChecker().IsOverlappingExistingReservation(m_reservation->BookingNumber(), dateArrival(),
                                                                       dateDeparture(), txtItem->text());
    };
    h.saveBooking = [this] { return SaveBooking(); };
    h.loadBooking = [this] { LoadBooking(); };
    h.acceptAndHide = [this] {
        // The flag is set before the window hides, so that whatever runs on hiding already finds
        // the answer.
        m_accept = true;
        hideWindow();
    };
    h.afterUnupdate = [this] { LoadBooking(); };
    h.itemCode = [this] { return txtItem->text(); };
    h.dateStart = [this] { return dateArrival(); };
    h.dateEnd = [this] { return dateDeparture(); };
    // Excluding tax on both sides: the rent from the box plus the additional costs. With 100.00 in
    // the box and costs of 25.00 it gives 125.00; a blank box counts as zero.
    h.customerInvoiceTotal = [this] { return amountOf(txtPriceExcl->text()) + m_reservation->AddCosts().TotalExcl(); };
    // Entry 0 is the "No Fixed Comm" button built by buildWindow.
    h.noFixedCommission = [this] { optCommission[0]->setChecked(true); };
    // Until this object exists UpdateAcceptButton and cboStatus_Click have nothing to call, so it
    // must be made before their signals can fire. The hooks are moved into it and h is spent
    // afterwards.
    m_controls = std::make_unique<BookingWindowControls>(BookingWindowKind::Contract, m_shared, std::move(h));
}

// The choice of signal matters. textChanged also fires when code writes a box, while textEdited
// and activated fire for the user alone. Swapping one for the other can start handlers calling
// each other or stop a needed recalculation.
void frmDetailsContract::connectHandlers()
{
    // activated comes from the user's choice, even of the entry already shown, and not from code
    // changing the selection. The handler can therefore put the status back without running itself
    // again.
    connect(cboStatus, &QComboBox::activated, this, [this] { guarded([this] { cboStatus_Click(); }); });
    connect(txtCustCode, &QLineEdit::textChanged, this, [this] { UpdateAcceptButton(); });
    // textChanged is needed because btnSelectItem_Click writes the chosen code with setText and
    // relies on this handler to load the item.
    connect(txtItem, &QLineEdit::textChanged, this, [this] { guarded([this] { txtItem_Change(); }); });
    connect(btnSelectItem, &QPushButton::clicked, this, [this] { guarded([this] { btnSelectItem_Click(); }); });
    connect(btnSelectCategory, &QPushButton::clicked, this,
            [this] { guarded([this] { btnSelectCategory_Click(); }); });
    connect(dtResDateStart, &QDateEdit::dateChanged, this, [this] { dtResDateStart_Change(); });
    connect(dtResDateEnd, &QDateEdit::dateChanged, this, [this] { dtResDateEnd_Change(); });
    connect(dtResTimeStart, &QTimeEdit::timeChanged, this, [this] { dtResTime_Change(); });
    connect(dtResTimeEnd, &QTimeEdit::timeChanged, this, [this] { dtResTime_Change(); });
    connect(txtDurationCharged, &QLineEdit::textChanged, this, [this] { txtDurationCharged_Change(); });
    // The two price boxes are wired differently on purpose. This one listens to typing alone, so
    // txtPriceIncl_Change may write it freely. The inclusive box listens to each change, so that a
    // price of "0.00" written by the duration handler also reaches the exclusive box.
    connect(txtPriceExcl, &QLineEdit::textEdited, this, [this] { txtPriceExcl_Change(); });
    connect(txtPriceIncl, &QLineEdit::textChanged, this, [this] { txtPriceIncl_Change(); });
    // The validators return true for acceptable text, while the flag means refusal, hence the
    // negation.
    txtDurationCharged->onValidate = [this](bool& cancel) { cancel = !ValidateNumberBox(*txtDurationCharged); };
    for (TextBox* box : {txtPriceExcl, txtPriceIncl})
        box->onValidate = [box](bool& cancel) { cancel = !ValidateAmountBox(*box); };
    for (TextBox* box : {txtDurationCharged, txtPriceExcl, txtPriceIncl})
        box->onGotFocus = [box] { SelectAllText(*box); };
    // This box never refuses its text but rewrites it: "12.5" becomes "12.50", and anything that
    // is not a number becomes "0.00".
    txtCommissionAmount->onValidate = [this](bool&) {
        txtCommissionAmount->setText(money(amountOf(txtCommissionAmount->text())));
    };
    txtCommissionPerc->onValidate = [this](bool&) {
        if (!numeric(txtCommissionPerc->text()))
            txtCommissionPerc->setText(u"0"_s);
    };
    // The loop starts at 2 because buildWindow makes buttons for entries 2 and 3 alone.
    for (std::size_t i = 2; i < 4; ++i)
        connect(optPriceCalculation[i], &QRadioButton::clicked, this, [this] { optPriceCalculation_Click(); });
    connect(fgAddCosts, &ctlAddCosts::Changed, this, [this] { ShowTotals(); });
    connect(ssTab1, &QTabWidget::currentChanged, this, [this](int tab) { guarded([this, tab] { ssTab1_Click(tab); }); });

    // The shared controls connect their own handlers; the sub-hire button is the window's, so that
    // it knows which sub-hire it made.
    connect(btnSubhire, &QPushButton::clicked, this, [this] {
        // A sub-hire made here for a booking never saved is the one Cancel may take back.
        const bool hadOne = numeric(txtSubhireNum->text()) && amountOf(txtSubhireNum->text()) > Currency();
        // hadOne has to be read before this call, since the call can fill in the number box.
        m_controls->btnSubhire_Click();
        // A number that appears in a new booking where there was none was made by this click. If
        // the box goes from blank to "57", 57 is remembered; if it already held 57,
        // m_subhireMadeHere is left as it was.
        if (!hadOne && newBooking() && numeric(txtSubhireNum->text()))
            m_subhireMadeHere = Variant(txtSubhireNum->text().trimmed()).toInt32();
    });
    connect(btnMakeSupplierPayment, &QPushButton::clicked, this,
            [this] { guarded([this] { btnMakeSupplierPayment_Click(); }); });
    // The deposit tab: the forfeit and refund boxes follow the user's typing only.
    connect(txtDepAmount, &QLineEdit::textChanged, this, [this] { guarded([this] { txtDepAmount_Change(); }); });
    txtDepAmount->onValidate = [this](bool& cancel) { cancel = !txtDepAmount_Validate(); };
    connect(txtDepPercentage, &QLineEdit::textChanged, this, [this] { txtDepPercentage_Change(); });
    txtDepPercentage->onValidate = [this](bool& cancel) { cancel = !ValidateNumberBox(*txtDepPercentage); };
    connect(txtDepPaidAmount, &QLineEdit::textChanged, this, [this] { txtDepPaidAmount_Change(); });
    connect(txtDepForfeitPerc, &QLineEdit::textEdited, this, [this] { txtDepForfeitPerc_Change(); });
    txtDepForfeitPerc->onValidate = [this](bool& cancel) { cancel = !ValidateNumberBox(*txtDepForfeitPerc); };
    connect(txtDepForfeitAmount, &QLineEdit::textEdited, this, [this] { txtDepForfeitAmount_Change(); });
    connect(txtDepRefundAmount, &QLineEdit::textEdited, this, [this] { txtDepRefundAmount_Change(); });
    for (TextBox* box : {txtDepForfeitAmount, txtDepRefundAmount})
        box->onValidate = [box](bool& cancel) { cancel = !ValidateAmountBox(*box); };
    for (TextBox* box : {txtDepAmount, txtDepForfeitAmount, txtDepForfeitPerc, txtDepRefundAmount})
        box->onGotFocus = [box] { SelectAllText(*box); };
    // The arrows write the percentage as the user would.
    connect(upDownDepForfeitPerc, &QSpinBox::valueChanged, this, [this](int value) {
        // setText does not emit textEdited, the signal this box is wired to, so the handler has to
        // be called by hand on the next line.
        txtDepForfeitPerc->setText(QString::number(value));
        txtDepForfeitPerc_Change();
    });
    connect(btnDepRaise, &QPushButton::clicked, this, [this] { guarded([this] { btnDepRaise_Click(); }); });
    connect(btnDepApply, &QPushButton::clicked, this, [this] { guarded([this] { btnDepApply_Click(); }); });
    connect(btnDepRefund, &QPushButton::clicked, this, [this] { guarded([this] { btnDepRefund_Click(); }); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

// ---- Status ----

void frmDetailsContract::cboStatus_Click()
{
    // Both buttons go back to their resting state first. The chosen step then turns on what
    // applies, so nothing is left over from the previous status.
    btnUpdateInv->setEnabled(false);
    btnCancelledNotes->hide();
    const QString text = cboStatus->currentText();
    const std::int32_t entry = statusEntry(text);
    clsDeposits& d = m_reservation->Deposit();
    // The decision is made in ContractStatusChosen from plain values: deposit state, the status
    // the booking held before, the cancellation reason, and whether an invoice number and a
    // current shift exist. The rest of this method just carries out the answer, so a change of
    // rule belongs there.
    const ContractStatusStep step =
        ContractStatusChosen(entry, {d.Raised(), d.Applied(), d.Refunded(), d.AmountPaid()}, m_reservation->Status(),
                             m_controls->CancellationReason(), !m_reservation->InvoiceNum().isEmpty(),
                             !CurrentShiftNumber().isEmpty());
    // A deposit question takes over the whole choice. Yes goes on to the deposit's own button
    // handler, any other answer puts the box back to entry 2 of StatusTable, and both ways return
    // before the later steps.
    if (step.question == StatusQuestion::Refund) {
        if (ui::prompts().msgBox(RefundBeforeStatusQuestion(text), ui::vbQuestion | ui::vbYesNo,
                                 ui::applicationTitle()) == ui::vbYes)
            btnDepRefund_Click();
        else
            selectStatusText(StatusTable()[2].Text);
        return;
    }
    if (step.question == StatusQuestion::Apply) {
        if (ui::prompts().msgBox(ApplyBeforeStatusQuestion(text), ui::vbQuestion | ui::vbYesNo, u"Quellbay"_s) ==
            ui::vbYes)
            btnDepApply_Click();
        else
            selectStatusText(StatusTable()[2].Text);
        return;
    }
    // An empty value means the deposit controls are to stay as they are, which differs from a
    // value that switches them.
    if (step.raiseControls)
        ShowDepositRaiseControls(*step.raiseControls);
    if (step.reasonButton) {
        btnCancelledNotes->show();
        if (step.askReason)
            m_controls->btnCancelledNotes_Click();
    }
    if (step.updateEnabled)
        btnUpdateInv->setEnabled(true);
    // Comes last so that Accept is judged on the state left by the steps above, including a reason
    // just asked for.
    UpdateAcceptButton();
}

void frmDetailsContract::UpdateAcceptButton() { m_controls->EnableAccept(); }

// Copies the commission terms of m_item to the screen. With no item loaded it falls back to type 0
// and zero amounts and hides the frame, which otherwise shows for sub-hired items alone.
void frmDetailsContract::ShowItemCommission()
{
    const bool subhired = m_item && m_item->SubhireItem();
    const std::int16_t type = m_item ? m_item->CommissionType() : std::int16_t{0};
    // The type is used as an index into three buttons, so the range is checked first. A type
    // outside 0 to 2 leaves the present choice standing.
    if (type >= 0 && type <= 2)
        optCommission[static_cast<std::size_t>(type)]->setChecked(true);
    txtCommissionAmount->setText(money(m_item ? m_item->CommCalcAmount() : Currency()));
    txtCommissionPerc->setText(Variant(m_item ? m_item->CommCalcPerc() : Currency()).toString());
    fraCommission->setVisible(subhired);
    fraCommission->setEnabled(subhired);
}

// ---- Item and category ----

bool frmDetailsContract::AutoPricingActive() const { return m_isLoaded && !optPriceCalculation[3]->isChecked(); }

void frmDetailsContract::RequestPrice(const QString& event)
{
    // The window never prices by itself: with "Item" chosen the request is reported.
    if (AutoPricingActive())
        ReportQuoteError007(u"frmDetailsContract "_s + event);
}

// Runs on each change of the text, so also between keystrokes of a code. A blank code returns
// early and leaves the item and description last loaded.
void frmDetailsContract::txtItem_Change()
{
    const QString code = txtItem->text().trimmed();
    if (code.isEmpty())
        return;
    // From here on the tax and commission methods read this new item, so it has to be loaded
    // before the price request below.
    m_item = std::make_unique<clsItem>();
    m_item->LoadFromId(code);
    controls::setCaption(lblItemDescription, EscapeAmpersand(m_item->Description()));
    showItemColour(m_item->Branch());
    RequestPrice(u"txtItem Change"_s);
    frameSubHire->setVisible(m_item->SubhireItem());
}

void frmDetailsContract::btnSelectItem_Click()
{
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"Item"_s;
    pick.ShowModal();
    if (pick.Code.isEmpty())
        return;
    // Writing the box runs txtItem_Change at once, and that loads m_item. ShowItemCommission must
    // therefore follow this line, or it would show the previous item's terms.
    txtItem->setText(pick.Code);
    ShowItemCommission();
}

// Replaces the booking's additional costs with the fixed ones set up for the item. Clear drops
// whatever lines were there, including any entered by hand. The inner join means that a rate code
// with no row in Rates yields no line.
void frmDetailsContract::LoadItemFixedCosts()
{
    collReservationAddCosts& costs = m_reservation->AddCosts();
    costs.Clear();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ItemFixedAdditionalCosts.RateCode, ItemFixedAdditionalCosts.Qty, Rates.Rate FROM "
        u"ItemFixedAdditionalCosts INNER JOIN Rates ON ItemFixedAdditionalCosts.RateCode = Rates.Code "
        u"WHERE ItemFixedAdditionalCosts.ItemCode = ?"_s,
        {Variant(txtItem->text().trimmed())}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Currency qty = NzTyped(rs->field(1).value(), u"CURRENCY"_s).toCurrency();
        const Currency rate = NzTyped(rs->field(2).value(), u"CURRENCY"_s).toCurrency();
        // The line amount is worked out here: a quantity of 3 at a rate of 12.50 is added as
        // 37.50.
        costs.AddAddCost(0, NzTyped(rs->field(0).value(), u"STRING"_s).toString(), qty, rate * qty,
                         QString());
    }
    rs->close();
    fgAddCosts->Refresh();
}

void frmDetailsContract::btnSelectCategory_Click()
{
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"Category"_s;
    pick.ShowModal();
    const QString code = pick.Code;
    if (code.isEmpty())
        return;
    // The duration and price are touched only once the category has been accepted.
    if (!showCategory(code))
        return;
    setDuration(ChargedPeriods());
    // Asked for explicitly because setDuration triggers a request only when the number in the box
    // really changes.
    RequestPrice(u"btnSelectCategory Click"_s);
}

// ---- Dates and duration ----

std::int32_t frmDetailsContract::ChargedPeriods() const
{
    // The qb:: prefix is needed, as the member function of the same name hides the free one.
    // Without parameters loaded the grace period is 0.
    return qb::ChargedPeriods(m_rateUnit, dtResDateStart->date(), dtResTimeStart->time(), dtResDateEnd->date(),
                              dtResTimeEnd->time(), Parameters() ? Parameters()->GracePeriod() : 0);
}

// Writing a different number also runs txtDurationCharged_Change, so the date handlers reach the
// price through this one line.
void frmDetailsContract::setDuration(std::int32_t periods) { txtDurationCharged->setText(QString::number(periods)); }

void frmDetailsContract::dtResDateStart_Change()
{
    // Keeps the end from falling before the start. Moving the start to the 10th with the end on
    // the 8th sets the end to the 11th. That runs dtResDateEnd_Change, which finds the dates in
    // order and moves nothing, so the two handlers do not chase each other. Equal dates are
    // allowed.
    if (dtResDateEnd->date() < dtResDateStart->date())
        dtResDateEnd->setDate(dtResDateStart->date().addDays(1));
    guarded([this] { setDuration(ChargedPeriods()); });
}

void frmDetailsContract::dtResDateEnd_Change()
{
    // The mirror case: an end moved to the 5th with the start on the 8th pulls the start back to
    // the 4th.
    if (dtResDateStart->date() > dtResDateEnd->date())
        dtResDateStart->setDate(dtResDateEnd->date().addDays(-1));
    guarded([this] { setDuration(ChargedPeriods()); });
}

void frmDetailsContract::dtResTime_Change()
{
    guarded([this] { setDuration(ChargedPeriods()); });
}

void frmDetailsContract::txtDurationCharged_Change()
{
    const QString text = txtDurationCharged->text();
    if (!numeric(text) || text == u"0"_s)
        return;
    // Zeroing the inclusive box is enough, because its change handler carries the zero on to the
    // exclusive price, the tax and the totals.
    if (DurationZeroesRent(text)) {
        txtPriceIncl->setText(u"0.00"_s);
        return;
    }
    RequestPrice(u"txtDurationCharged Change"_s);
}

// ---- Price ----

bool frmDetailsContract::itemTaxed() const { return m_item && m_item->AllowTax(); }
double frmDetailsContract::itemTaxRate() const { return m_item ? TaxRate(m_item->TaxCode()) : 0.0; }

// The user typed the price without tax, so the price with tax follows. With no item loaded the
// rent counts as untaxed.
void frmDetailsContract::txtPriceExcl_Change()
{
    if (!numeric(txtPriceExcl->text()))
        return;
    const RentPair pair = RentFromExcl(amountOf(txtPriceExcl->text()), itemTaxed(), itemTaxRate());
    // Writing the inclusive box fires its change handler. Without the flag that handler would work
    // backwards and rewrite the box being typed in, turning "100" into "100.00" under the cursor.
    m_writingIncl = true;
    txtPriceIncl->setText(money(pair.incl));
    m_writingIncl = false;
    showPriceTax();
}

void frmDetailsContract::txtPriceIncl_Change()
{
    if (m_writingIncl || !numeric(txtPriceIncl->text()))
        return;
    const RentPair pair = RentFromIncl(amountOf(txtPriceIncl->text()), itemTaxed(), itemTaxRate());
    // No flag is needed in this direction, since the exclusive box reacts to typing and not to
    // setText.
    txtPriceExcl->setText(money(pair.excl));
    showPriceTax();
}

void frmDetailsContract::showPriceTax()
{
    // Tax is taken as the difference of the two boxes and not computed from the rate, so the three
    // figures shown agree to the cent: 115.00 less 100.00 gives 15.00.
    lblPriceTax->setText(money(amountOf(txtPriceIncl->text()) - amountOf(txtPriceExcl->text())));
    ShowTotals();
}

// Choosing "Manual" ends in nothing, because AutoPricingActive is false once that button is
// checked.
void frmDetailsContract::optPriceCalculation_Click() { RequestPrice(u"optPriceCalculations Click"_s); }

// ---- Totals and tabs ----

void frmDetailsContract::ShowTotals()
{
    // While the price is blank or half typed the last totals stay on screen.
    if (!numeric(txtPriceIncl->text()))
        return;
    // Tax is included on both sides. A rent of 115.00 with costs of 23.00 makes 138.00, and
    // receipts of 50.00 leave 88.00 due. Receipts above the invoice give a negative amount.
    const Currency invoice = amountOf(txtPriceIncl->text()) + m_reservation->AddCosts().TotalInc();
    lblInvoiceTotal->setText(money(invoice));
    lblCurrentDue->setText(money(invoice - m_receiptSum));
}

void frmDetailsContract::ssTab1_Click(int tab)
{
    // The numbers are positions in the order buildWindow adds the tabs: 1 is Financial and 4 is
    // Quick View. Their contents are filled when the tab is opened, and the totals follow the
    // receipts because they subtract the receipt sum.
    if (tab == 1) {
        FillReceiptHistory();
        ShowTotals();
    } else if (tab == 4) {
        FillCostsSummary();
    }
}

} // namespace qb
