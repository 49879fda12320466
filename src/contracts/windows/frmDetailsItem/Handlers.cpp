// The handlers of the item, date, duration, quantity, price, status, comment and deposit boxes,
// and the wiring of every control.

#include "contracts/windows/frmDetailsItem/frmDetailsItem.h"

#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/HireLineSubhire.h"
#include "contracts/ItemBookingRules.h"
#include "core/clsCaptions.h"
#include "contracts/BookingWindowRules.h"
#include "contracts/windows/BookingWindowControls.h"
#include "controls/SubhireWindows.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Recordset.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Callers ask this before they convert typed text, so that a box left empty or half typed does not
// reach a conversion as it stands.
bool numeric(const QString& text) { return Variant(text).isNumeric(); }
// Text that is not a number counts as a zero amount, which lets the tax and deposit code subtract
// and compare without a test. Where zero would be a wrong answer, as in the price handlers,
// numeric() is asked first.
Currency number(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
// Rounds a half to the even neighbour under the default rounding mode: 0.5 gives 0, 1.5 gives 2
// and 2.5 gives 2. It does not test the text itself, so callers check it beforehand.
double wholeValue(const QString& text) { return std::nearbyint(Variant(text).toDouble()); }

} // namespace

// Two kinds of signal are used. Those of the combo boxes, radio buttons and check boxes
// (activated, clicked) do not come when code calls setCurrentIndex or setChecked, so such code
// must call the handler itself. textChanged, dateChanged and valueChanged do come from code, and
// that is how a new date reaches the duration, then the price, then the total.
void frmDetailsItem::connectHandlers()
{
    connect(cboItems, &QComboBox::activated, this, [this] { cboItems_Click(); });
    connect(cboStatus, &QComboBox::activated, this, [this] { cboStatus_Click(); });
    connect(txtCustCode, &QLineEdit::textChanged, this, [this] { txtCustCode_Change(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowse_Click(); });
    connect(txtAgentCode, &QLineEdit::textChanged, this, [this] { UpdateAcceptButton(); });
    connect(txtComments, &QLineEdit::textChanged, this, [this] { txtComments_Change(); });
    // The customer search is handed in through shared and may be unset; the button then does
    // nothing.
    connect(btnSearchCust, &QPushButton::clicked, this, [this] {
        if (shared.searchCustomer)
            shared.searchCustomer();
    });
    connect(btnSearchAgents, &QPushButton::clicked, this, [this] { btnSearchAgents_Click(); });
    connect(btnSelectCategory, &QPushButton::clicked, this, [this] { btnSelectCategory_Click(); });
    connect(btnSubhire, &QPushButton::clicked, this, [this] { btnSubhire_Click(); });
    connect(txtSubhireNum, &QLineEdit::textChanged, this,
            [this] { txtSupplierDescription->setText(SubhireSupplierText(txtSubhireNum->text())); });
    // Enter moves down the address lines, from the delivery lines on to the pickup lines.
    for (std::size_t i = 0; i + 1 < txtDelivAddress.size(); ++i)
        connect(txtDelivAddress[i], &QLineEdit::returnPressed, this, [this, i] { txtDelivAddress[i + 1]->setFocus(); });
    connect(dpResDateStart, &QDateEdit::dateChanged, this, [this] { dpResDateStart_Change(); });
    connect(dpResDateEnd, &QDateEdit::dateChanged, this, [this] { dpResDateEnd_Change(); });
    connect(txtDurationCharged, &QLineEdit::textChanged, this, [this] { txtDurationCharged_Change(); });
    txtDurationCharged->onGotFocus = [this] { SelectAllText(*txtDurationCharged); };
    // ValidateNumberBox answers whether the text passed, while cancel means that it did not, hence
    // the reversal.
    txtDurationCharged->onValidate = [this](bool& cancel) { cancel = !ValidateNumberBox(*txtDurationCharged); };
    // The arrows feed the box, and the box's text change then runs the recalculation, so a click
    // and a typed duration take the same path.
    connect(upDownChargedDuration, &QSpinBox::valueChanged, this, [this](int value) {
        txtDurationCharged->setText(QString::number(value));
        ValidateNumberBox(*txtDurationCharged);
    });
    // While the quantity is emptied or half typed, the last price stays as it is.
    connect(txtQtyMain, &QLineEdit::textChanged, this, [this] {
        if (numeric(txtQtyMain->text()))
            CalculatePrice();
    });
    txtQtyMain->onGotFocus = [this] { SelectAllText(*txtQtyMain); };
    txtQtyMain->onValidate = [this](bool& cancel) {
        if (!ValidateNumberBox(*txtQtyMain)) {
            cancel = true;
            return;
        }
        // The sign is tested on the rounded value: -1 is refused here, while 0 passes this test.
        if (wholeValue(txtQtyMain->text()) < 0.0) {
            cancel = true;
            ui::prompts().msgBox(u"The value you entered is invalid"_s, ui::vbInformation, u"Incorrect Value"_s);
        }
    };
    connect(UpDownQty, &QSpinBox::valueChanged, this, [this](int value) { txtQtyMain->setText(QString::number(value)); });
    connect(txtPriceExcl, &QLineEdit::textChanged, this, [this] { txtPriceExcl_Change(); });
    connect(txtPriceIncl, &QLineEdit::textChanged, this, [this] { txtPriceIncl_Change(); });
    // The lambdas outlive the loop, so they hold the box pointer by value; a reference to the loop
    // variable would dangle.
    for (TextBox* box : {txtPriceExcl, txtPriceIncl}) {
        box->onGotFocus = [box] { SelectAllText(*box); };
        box->onValidate = [box](bool& cancel) { cancel = !ValidateAmountBox(*box); };
    }
    connect(radPricePerItem, &QRadioButton::clicked, this, [this] { CalculatePrice(); });
    connect(radPricePerPerson, &QRadioButton::clicked, this, [this] { CalculatePrice(); });
    connect(radDepCalcPerc, &QRadioButton::clicked, this, [this] { ShowDepositCalculation(); });
    connect(radDepCalcAmount, &QRadioButton::clicked, this, [this] { ShowDepositCalculation(); });
    connect(txtDepositPerc, &QLineEdit::textChanged, this, [this] { txtDepositPerc_Change(); });
    connect(upDownPerc, &QSpinBox::valueChanged, this, [this](int value) {
        txtDepositAmount->setText(DepositFromPercentageText(value, txtPriceExcl->text()));
    });
    connect(cboPaymentType, &QComboBox::activated, this, [this] { cboPaymentType_Click(); });
    connect(chkDepPaid, &QCheckBox::clicked, this, [this] { chkDepPaid_Click(); });
    connect(chkDepApplied, &QCheckBox::clicked, this, [this] { chkDepApplied_Click(); });
    // The additional costs are part of the invoice total but not of the price boxes, so a change
    // in the grid has to redraw the total itself.
    connect(fgAddCosts, &ctlAddCosts::Changed, this, [this] { ShowInvoiceTotal(); });
    // Index 3 is the Total Costs Summary, the fourth tab added in buildWindow. It is filled on
    // being opened, so it picks up what was changed on the other tabs; a tab inserted before it
    // would shift this number.
    connect(ssTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 3)
            FillCostSummary();
    });
    // A key pressed in these two display boxes is set to zero and sends the focus on to Accept. A
    // disabled button cannot take the focus, hence the test.
    for (TextBox* box : {txtBookingNumber, txtCreateTimestamp})
        box->onKeyPress = [this](std::int16_t& key) {
            key = 0;
            if (btnAccept->isEnabled())
                btnAccept->setFocus();
        };
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

// Reads the chosen item's row, then passes its quantity limit, category and prices on to the boxes
// and to CalculatePrice.
void frmDetailsItem::cboItems_Click()
{
    const QString code = cboItems->currentText();
    // activated also comes when the same entry is chosen again. Going on would price the line
    // afresh and overwrite a price the user has typed.
    if (code == m_itemShown)
        return;
    // Noted before the lookup, so a code that is not on file is not looked up again while it stays
    // chosen.
    m_itemShown = code;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, Description, Category, Price1, PricePerQty, Qty, Branch FROM Item WHERE Code = ?"_s,
        {Variant(code)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        lblItemDescription->setText(u"Description not found"_s);
        UpdateAcceptButton();
        return;
    }
    lblItemDescription->setText(rs->value(u"Description"_s).toString());
    showItemColour(NzTyped(rs->value(u"Branch"_s), u"INTEGER"_s).toInt32());
    const std::int32_t most = NzTyped(rs->value(u"Qty"_s), u"INTEGER"_s).toInt32();
    // Typing in the box does not move the arrows, so limiting them is not enough and the box is
    // checked separately. With 5 on file and 8 typed, the box becomes 5.
    UpDownQty->setMaximum(most);
    if (numeric(txtQtyMain->text()) && Variant(txtQtyMain->text()).toDouble() > most)
        txtQtyMain->setText(QString::number(most));
    ShowCategoryRate(NzTyped(rs->value(u"Category"_s), u"STRING"_s).toString());
    // Both prices must be in the members before CalculatePrice reads them. Lowering the quantity
    // above may already have priced the line with the previous item's figures, so it is priced
    // again here.
    m_itemPrice = NzTyped(rs->value(u"Price1"_s), u"CURRENCY"_s).toCurrency();
    m_pricePerQty = NzTyped(rs->value(u"PricePerQty"_s), u"CURRENCY"_s).toCurrency();
    CalculatePrice();
    rs->close();
    UpdateAcceptButton();
}

// Earlier bookings can be browsed only for a known customer, so the button comes and goes with the
// code.
void frmDetailsItem::txtCustCode_Change()
{
    UpdateAcceptButton();
    btnBrowse->setVisible(!txtCustCode->text().isEmpty());
}

void frmDetailsItem::btnBrowse_Click()
{
    const QString customer = txtCustCode->text();
    if (customer.isEmpty()) {
        // The word for a customer comes from the captions when they are loaded, else it is
        // "Customer"; the title then reads "No customer Selected".
        const QString word = Captions() ? Captions()->CustomerCaption() : u"Customer"_s;
        ui::prompts().msgBox(word + u" not selected."_s, ui::vbInformation, u"No "_s + word.toLower() + u" Selected"_s);
        return;
    }
    // An empty result means that no booking was chosen, and both boxes below keep their text.
    const std::optional<BookingChargeFlags> earlier = ChooseEarlierBooking(this, customer, txtBookingNumber->text());
    if (!earlier)
        return;
    // The earlier booking's Sunday and holiday charging travel in the two boxes the save stores; its
    // Saturday flags would only stand as text in the payment lists, which store nothing.
    txtCCCNumber->setText(earlier->chargeSunday ? u"True"_s : u"False"_s);
    txtExpDate->setText(earlier->chargeHoliday ? u"True"_s : u"False"_s);
}

void frmDetailsItem::btnSearchAgents_Click()
{
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"Agent"_s;
    pick.ShowModal();
    // An empty code means that nothing was picked, so the agent already shown stays.
    if (!pick.Code.isEmpty()) {
        txtAgentCode->setText(pick.Code);
        txtAgentDescription->setText(pick.Description);
    }
    // A new code has already refreshed Accept through the box's text change. Under forced
    // commission this also covers the cases that change no text: nothing picked, or the same agent
    // picked again.
    if (Parameters() && Parameters()->ForceAgentCommission())
        UpdateAcceptButton();
}

// The same picker as for agents, switched to categories by ItemType. A picked code goes to
// ShowCategoryRate with true as second argument, which cboItems_Click leaves out.
void frmDetailsItem::btnSelectCategory_Click()
{
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"Category"_s;
    pick.ShowModal();
    if (!pick.Code.isEmpty())
        ShowCategoryRate(pick.Code, true);
}

void frmDetailsItem::btnSubhire_Click()
{
    // The request is built from the boxes as they stand, including changes that are not saved yet.
    const HireLineSubhireRequest request = SubhireRequestFor(txtBookingNumber->text(), txtSubhireNum->text(),
                                                             txtCustCode->text(), cboItems->currentText(),
                                                             dateArrival(), dateDeparture());
    const std::int32_t number = OpenBookingSubhireWindow(request, this);
    // Zero or less means that no sub-hire came back; the number in the box is kept.
    if (number <= 0)
        return;
    // Remembered only when both the sub-hire and the booking are new, because this number is what
    // allows DiscardNewSubhire to delete it.
    if (request.isNew() && newBooking())
        m_subhireMadeHere = number;
    // Emptied first, so that the supplier is read again for the same number.
    txtSubhireNum->clear();
    txtSubhireNum->setText(QString::number(number));
}

void frmDetailsItem::DiscardNewSubhire()
{
    // A typed or loaded number, or a sub-hire of a saved booking, is never deleted here.
    if (m_subhireMadeHere == 0 || txtSubhireNum->text().trimmed() != QString::number(m_subhireMadeHere))
        return;
    // isHidden tells whether the frame itself was hidden; isVisible would also be false while
    // another tab is in front. The number and the box are cleared only after a successful delete,
    // so after a failure both still point to the sub-hire.
    if (qb::DeleteUnsavedSubhire(txtBookingNumber->text(), txtSubhireNum->text(), !frameSubHire->isHidden())) {
        m_subhireMadeHere = 0;
        txtSubhireNum->clear();
    }
}

// ---- Dates and duration ----

void frmDetailsItem::dpResDateStart_Change()
{
    // Keeps the return from lying before the start: moving the start to the 10th with a return on
    // the 8th makes the return the 11th. Equal dates are left alone.
    if (dpResDateEnd->date() < dpResDateStart->date()) {
        // Without the blocker dpResDateEnd_Change would run inside this handler and write the
        // duration a second time.
        const QSignalBlocker quiet(dpResDateEnd);
        dpResDateEnd->setDate(dpResDateStart->date().addDays(1));
    }
    // m_dayOffset carries the difference between the dates and a duration typed earlier, so that
    // correction survives a change of date. Writing the text runs txtDurationCharged_Change, which
    // prices the line.
    txtDurationCharged->setText(
        Variant(DurationForDates(dpResDateStart->date(), dpResDateEnd->date(), m_dayOffset)).toString());
}

void frmDetailsItem::dpResDateEnd_Change()
{
    // The mirror of the start handler: here the start gives way and moves to the day before the
    // return, again with its signal blocked.
    if (dpResDateStart->date() > dpResDateEnd->date()) {
        const QSignalBlocker quiet(dpResDateStart);
        dpResDateStart->setDate(dpResDateEnd->date().addDays(-1));
    }
    txtDurationCharged->setText(
        Variant(DurationForDates(dpResDateStart->date(), dpResDateEnd->date(), m_dayOffset)).toString());
}

void frmDetailsItem::txtDurationCharged_Change()
{
    const QString text = txtDurationCharged->text();
    // An emptied or half-typed duration changes neither the price nor the stored offset.
    if (!numeric(text))
        return;
    // A duration that rounds below one, such as 0.5, first sets the price to zero. CalculatePrice
    // below still replaces that if ItemLinePrice returns a price.
    if (wholeValue(text) < 1.0)
        txtPriceIncl->setText(u"0.00"_s);
    else
        ShowInvoiceTotal();
    CalculatePrice();
    // Stores how far the duration differs from what the dates give, for the date handlers to apply
    // the next time a date moves.
    m_dayOffset = DayOffsetFor(dpResDateStart->date(), dpResDateEnd->date(), Variant(text).toCurrency());
}

// ---- Prices ----

void frmDetailsItem::CalculatePrice()
{
    // No result means that the line cannot be priced from these boxes, and the price shown is
    // kept. Otherwise only the inclusive box is written: its change handler derives the exclusive
    // price and the tax.
    const std::optional<Currency> price = ItemLinePrice(txtDurationCharged->text(), txtQtyMain->text(),
                                                        radPricePerPerson->isChecked(), m_itemPrice, m_pricePerQty);
    if (price)
        txtPriceIncl->setText(money(*price));
}

void frmDetailsItem::txtPriceExcl_Change()
{
    // Acts only on typing in this box of the active window. An amount put here by code comes from
    // the inclusive side and must not be converted back.
    if (!isVisible() || ActiveFormName() != objectName() || ActiveControlName() != u"txtPriceExcl"_s ||
        !numeric(txtPriceExcl->text()))
        return;
    const Currency excl = number(txtPriceExcl->text());
    txtPriceIncl->setText(money(InclusiveFromExclusive(excl, TaxPercentage().toDouble())));
    // Tax is the difference between the two amounts as shown, so they add up to the cent: 115.00
    // less 100.00 shows 15.00.
    lblTax->setText(money(number(txtPriceIncl->text()) - excl));
    // Needed here because the inclusive box's handler returns at once while the focus is in the
    // exclusive box, so it does not redraw the total.
    ShowInvoiceTotal();
}

void frmDetailsItem::txtPriceIncl_Change()
{
    // While the user types the exclusive price, that box leads; rewriting it from here would
    // change the text under the cursor.
    if (ActiveControlName() == u"txtPriceExcl"_s)
        return;
    if (numeric(txtPriceIncl->text())) {
        // The booking's own tax percentage takes the tax out, as when the booking is shown.
        const PriceSplit split = SplitInclusivePrice(number(txtPriceIncl->text()), m_reservation->TaxPerc().toDouble());
        // The exclusive box is written silently, so the two price handlers do not run each other.
        const QSignalBlocker quiet(txtPriceExcl);
        txtPriceExcl->setText(money(split.excl));
        lblTax->setText(money(number(txtPriceIncl->text()) - split.excl));
    }
    ShowInvoiceTotal();
}

// ---- Status and comments ----

void frmDetailsItem::cboStatus_Click()
{
    UpdateAcceptButton();
    // The first status of the table needs a comment. The test follows UpdateAcceptButton, which
    // could otherwise enable the button again.
    if (cboStatus->currentText() == StatusTable()[0].Text && txtComments->text().isEmpty())
        btnAccept->setEnabled(false);
}

void frmDetailsItem::txtComments_Change()
{
    // Under the first status Accept follows the comment and the customer code with every
    // keystroke; under another status typing a comment leaves the button alone.
    if (cboStatus->currentText() == StatusTable()[0].Text)
        btnAccept->setEnabled(!txtComments->text().isEmpty() && !txtCustCode->text().isEmpty());
}

// entry is a position in StatusTable, not in the combo box, so the line is found by its text. The
// handler is called by hand because setCurrentIndex does not emit activated.
void frmDetailsItem::selectStatus(std::int32_t entry)
{
    const int at = cboStatus->findText(StatusTable()[static_cast<std::size_t>(entry)].Text);
    if (at < 0)
        return;
    cboStatus->setCurrentIndex(at);
    cboStatus_Click();
}

// ---- Deposit ----

void frmDetailsItem::ShowDepositCalculation()
{
    const bool percentage = radDepCalcPerc->isChecked();
    // The percentage is worked back from the amount only once the window is on screen, not while
    // it is being filled beforehand. Writing it runs txtDepositPerc_Change, which sets the amount
    // again from the whole percentage.
    if (percentage && isVisible())
        txtDepositPerc->setText(
            DepositPercentageShown(number(txtDepositAmount->text()), txtPriceExcl->text(), txtDurationCharged->text()));
    lblPercentage->setVisible(percentage);
    upDownPerc->setVisible(percentage);
    txtDepositPerc->setVisible(percentage);
    // The amount can be typed only in amount mode and before the deposit is applied.
    // chkDepApplied_Click sets the lock by the same rule, so the two must stay alike.
    txtDepositAmount->setLocked(percentage || chkDepApplied->isChecked());
}

void frmDetailsItem::txtDepositPerc_Change()
{
    const QString text = txtDepositPerc->text();
    // Accepts 0 to 998 after rounding, the range of the arrows; 12.5 counts as 12.
    if (numeric(text) && wholeValue(text) >= 0.0 && wholeValue(text) <= 998.0) {
        m_lastPercentage = static_cast<std::int32_t>(wholeValue(text));
        txtDepositAmount->setText(DepositFromPercentageText(m_lastPercentage, txtPriceExcl->text()));
        return;
    }
    // Puts the last accepted percentage back, which runs this handler once more with a value that
    // passes. Typing 999 digit by digit gives 9, then 99, and the third digit is undone to 99.
    txtDepositPerc->setText(QString::number(m_lastPercentage));
}

void frmDetailsItem::cboPaymentType_Click()
{
    const QString type = cboPaymentType->currentText().trimmed();
    const bool card = type == u"Credit Card"_s;
    const bool cheque = type == u"Cheque"_s || type == u"Traveller's Cheque"_s;
    const bool other = type == u"Cash"_s || type == u"Direct Deposit"_s || type == u"On Account"_s;
    // An unknown type leaves the controls as they are, whereas an empty one goes on so that the
    // card and cheque boxes are hidden.
    if (!card && !cheque && !other && !type.isEmpty())
        return;
    // One box takes both the card and the cheque number, so its label changes with the type.
    lblNumber->setText(card ? u"Credit Card Number"_s : u"Cheque Number"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{lblNumber, txtCCCNumber})
        w->setVisible(card || cheque);
    for (QWidget* w : std::initializer_list<QWidget*>{lblCredCardType, cboCredCardType, lblExpDate, txtExpDate})
        w->setVisible(card);
    if (type.isEmpty())
        return;
    // Choosing how a deposit was paid implies that it was paid, provided the amount is above zero;
    // an unreadable amount counts as zero. setChecked does not emit clicked, so the handler is
    // called directly.
    if (number(txtDepositAmount->text()) > Currency() && !chkDepPaid->isChecked()) {
        chkDepPaid->setChecked(true);
        chkDepPaid_Click();
        dtDepDatePaid->setDate(clock::today());
    }
}

// Once paid, the deposit's figures are frozen and it may be marked as applied; taking the tick
// away undoes both.
void frmDetailsItem::chkDepPaid_Click()
{
    const bool paid = chkDepPaid->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{radDepCalcPerc, radDepCalcAmount, txtDepositAmount, txtDepositPerc,
                                                      upDownPerc})
        w->setEnabled(!paid);
    dtDepDatePaid->setVisible(paid);
    chkDepApplied->setEnabled(paid);
    if (paid) {
        dtDepDatePaid->setDate(clock::today());
        chkDepPaid->setText(u"Date Paid"_s);
        // Moves the status on only from the second entry to the third, so a booking that is
        // already further along is not set back.
        if (cboStatus->currentText() == StatusTable()[1].Text)
            selectStatus(2);
        return;
    }
    chkDepPaid->setText(u"Deposit Paid"_s);
    // A deposit that is not paid cannot stay applied. The call hides the applied date and sets the
    // lock of the amount again, which setChecked alone would not do.
    chkDepApplied->setChecked(false);
    chkDepApplied_Click();
}

void frmDetailsItem::chkDepApplied_Click()
{
    const bool applied = chkDepApplied->isChecked();
    dtDepDateApplied->setVisible(applied);
    chkDepApplied->setText(applied ? u"Date Applied"_s : u"Deposit Applied"_s);
    if (applied) {
        // The applied date starts as the day the hire begins, not as today, unlike the paid date.
        dtDepDateApplied->setDate(dpResDateStart->date());
        // The same single step as for payment, here from the third entry to the fourth.
        if (cboStatus->currentText() == StatusTable()[2].Text)
            selectStatus(3);
    }
    txtDepositAmount->setLocked(applied || radDepCalcPerc->isChecked());
}

// ---- Totals and summary ----

void frmDetailsItem::ShowInvoiceTotal()
{
    // While the price is unreadable, the last total stays on screen.
    if (!numeric(txtPriceIncl->text()))
        return;
    // Both parts include tax: a price of 115.00 with additional costs of 20.00 shows 135.00.
    lblInvoiceTotal->setText(money(number(txtPriceIncl->text()) + m_reservation->AddCosts().TotalInc()));
}

} // namespace qb
