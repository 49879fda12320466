// The window's controls and where they stand on the tabs.

#include "contracts/windows/frmDetailsVehicle/frmDetailsVehicle.h"

#include "bookings/windows/ctlAddCosts.h"
#include "controls/NamedControls.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "contracts/windows/BookingWindowControls.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using controls::caption;
using controls::make;
using controls::namedLabel;

namespace {

// Builds the widgets of the vehicle booking window and places them on five tab pages above a row
// of buttons. buildWindow creates the pages and then has the larger ones filled by their own
// methods, while small helpers give dates, amounts and spinner rows a common look. The widgets are
// stored in members that the handlers use, so the whole build must be finished before anything is
// connected or loaded. Qt's parent and child ownership deletes them with the window. Several
// widgets start hidden or locked, and later code opens them according to status, vehicle or
// rights.
QDateEdit* datePicker(QDateEdit*& member, const QString& name, QWidget* parent)
{
    make(member, name, parent);
    member->setCalendarPopup(true);
    member->setDisplayFormat(u"dd/MM/yyyy"_s);
    return member;
}

// Times use the 24-hour clock without seconds, so five past two in the afternoon reads 14:05.
QTimeEdit* timePicker(QTimeEdit*& member, const QString& name, QWidget* parent)
{
    make(member, name, parent);
    member->setDisplayFormat(u"HH:mm"_s);
    return member;
}

// The member is passed by reference because make fills it in. Starting at 0.00 gives the box a
// numeric text before a booking is loaded.
TextBox* amountBox(TextBox*& member, const QString& name, QWidget* parent)
{
    make(member, name, parent);
    member->setAlignment(Qt::AlignRight);
    member->setText(u"0.00"_s);
    return member;
}

// A calculated amount is a framed label: it looks like a field but cannot be typed in. The minimum
// width keeps the column from shrinking to the size of 0.00.
QLabel* figure(QLabel*& member, const QString& name, QWidget* parent)
{
    namedLabel(member, name, u"0.00"_s, parent);
    member->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    member->setFrameShape(QFrame::StyledPanel);
    member->setMinimumWidth(90);
    return member;
}

// A quantity box with its up-down beside it, 1 to 999.
QHBoxLayout* withSpinner(TextBox* box, QSpinBox*& spinner, const QString& name, QWidget* parent)
{
    make(spinner, name, parent);
    // A new spin box stands at 0, so setting this range already moves it to 1. The pairing with
    // the text box is connected later, so that first step does not write into the box.
    spinner->setRange(1, 999);
    spinner->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The width leaves room for the arrows alone, as the spinner's own number is hidden below.
    spinner->setFixedWidth(18);
    // Only the arrows show: the number is the box's.
    if (auto* text = spinner->findChild<QLineEdit*>())
        text->hide();
    // The row is created without a parent; it gets its owner when the caller adds it to a grid
    // with addLayout.
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    // With no spacing and all the stretch on the box, the two widgets read as one control.
    row->addWidget(box, 1);
    row->addWidget(spinner);
    return row;
}

} // namespace

// The pages are created before the methods that fill them, because those methods use the page
// pointers as parents. The button row belongs to the window itself, so it stays in view whichever
// tab is open.
void frmDetailsVehicle::buildWindow()
{
    setObjectName(u"frmDetailsVehicle"_s);
    setWindowTitle(u"Reservation Details"_s);
    auto* layout = new QVBoxLayout(this);
    make(ssTab1, u"ssTab1"_s, this);
    layout->addWidget(ssTab1);
    make(frameTabGeneral, u"frameTabGeneral"_s, ssTab1);
    make(frameTabFinancial, u"frameTabFinancial"_s, ssTab1);
    make(frameTabAddCosts, u"frameTabAddCosts"_s, ssTab1);
    make(frameTabAddDrivers, u"frameTabAddDrivers"_s, ssTab1);
    make(frameTabQuickView, u"frameTabQuickView"_s, ssTab1);
    // The order of these calls fixes the tab indexes, General being 0 and Quick View 4.
    // connectHandlers tests for index 4 to fill the summary, so a page inserted before Quick View
    // means changing that test as well.
    ssTab1->addTab(frameTabGeneral, u"General"_s);
    ssTab1->addTab(frameTabFinancial, u"Financial"_s);
    ssTab1->addTab(frameTabAddCosts, u"Additional Costs"_s);
    ssTab1->addTab(frameTabAddDrivers, u"Additional Drivers"_s);
    ssTab1->addTab(frameTabQuickView, u"Quick View"_s);

    buildGeneralTab();
    buildFinancialTab();

    auto* a = new QVBoxLayout(frameTabAddCosts);
    // The cost grid is the page's only widget and takes all its space. Its Changed signal later
    // keeps the invoice total up to date.
    make(fgAddCosts, u"fgAddCosts"_s, frameTabAddCosts);
    a->addWidget(fgAddCosts, 1);

    buildDriversTab();

    auto* q = new QVBoxLayout(frameTabQuickView);
    auto* summary = new QGroupBox(u"Total Costs Summary"_s, frameTabQuickView);
    auto* s = new QVBoxLayout(summary);
    make(fgQuickView, u"fgQuickView"_s, summary);
    s->addWidget(fgQuickView, 1);
    auto* who = new QHBoxLayout;
    who->addWidget(caption(u"Created By "_s, summary));
    make(txtCreator, u"txtCreator"_s, summary);
    // The creator and the creation time are facts of the record, shown for information and
    // therefore locked.
    txtCreator->setLocked(true);
    who->addWidget(txtCreator);
    who->addWidget(caption(u"Creation Timestamp"_s, summary));
    make(txtCreateTimestamp, u"txtCreateTimestamp"_s, summary);
    txtCreateTimestamp->setLocked(true);
    who->addWidget(txtCreateTimestamp);
    s->addLayout(who);
    q->addWidget(summary, 1);

    auto* buttons = new QHBoxLayout;
    make(btnUpdateInv, u"btnUpdateInv"_s, this, u"Update Invoice"_s);
    make(btnUnupdate, u"btnUnupdate"_s, this, u"Unupdate Invoice"_s);
    make(btnAuditLog, u"btnAuditLog"_s, this, u"View Audit Log"_s);
    // Hidden from the start, because whether an invoice can be updated depends on the status and
    // on the user's rights. cboStatus_Click brings the update button out when both allow it.
    btnUpdateInv->hide();
    btnUnupdate->hide();
    buttons->addWidget(btnAuditLog);
    buttons->addWidget(btnUpdateInv);
    buttons->addWidget(btnUnupdate);
    // The stretch separates the two groups: audit and invoice buttons stay on the left, Accept and
    // Cancel on the right.
    buttons->addStretch(1);
    make(btnAccept, u"btnAccept"_s, this, u"Accept"_s);
    make(btnCancel, u"btnCancel"_s, this, u"Cancel"_s);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter in a text box
    // could then press it. Switching this off for the five buttons keeps Enter from accepting or
    // cancelling the booking by accident.
    for (QPushButton* b : {btnAuditLog, btnUpdateInv, btnUnupdate, btnAccept, btnCancel})
        b->setAutoDefault(false);
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // This is only the opening size; the stretches in the layouts share out the space when the
    // user resizes the window.
    resize(900, 640);
}

// The page is a grid of six columns, captions in 0, 2 and 4 and their fields in 1, 3 and 5. The
// last widget of each line advances the counter with row++, so a widget added to a line has to go
// in before that one, or it lands a line lower.
void frmDetailsVehicle::buildGeneralTab()
{
    QWidget* p = frameTabGeneral;
    auto* g = new QGridLayout(p);
    int row = 0;
    g->addWidget(namedLabel(lblBookingNumber, u"lblBookingNumber"_s, u"Reservation Number"_s, p), row, 0);
    make(txtBookingNumber, u"txtBookingNumber"_s, p);
    txtBookingNumber->setLocked(true);
    g->addWidget(txtBookingNumber, row, 1);
    g->addWidget(caption(u"RA Number"_s, p), row, 2);
    make(txtRANum, u"txtRANum"_s, p);
    g->addWidget(txtRANum, row, 3);
    g->addWidget(caption(u"Status"_s, p), row, 4);
    make(cboStatus, u"cboStatus"_s, p);
    make(btnCancelledNotes, u"btnCancelledNotes"_s, p, u"Reason"_s);
    // The reason button shares the status cell and stays hidden until cboStatus_Click shows it.
    btnCancelledNotes->hide();
    auto* status = new QHBoxLayout;
    status->addWidget(cboStatus, 1);
    status->addWidget(btnCancelledNotes);
    g->addLayout(status, row++, 5);

    g->addWidget(namedLabel(lblCustomerCode, u"lblCustomerCode"_s, u"Customer Code"_s, p), row, 0);
    make(txtCustCode, u"txtCustCode"_s, p);
    make(btnSearchCustomer, u"btnSearchCustomer"_s, p, u"Search  <F5>"_s);
    txtCustCode->setMinimumWidth(110);
    auto* customer = new QHBoxLayout;
    customer->addWidget(txtCustCode, 1);
    customer->addWidget(btnSearchCustomer);
    g->addLayout(customer, row, 1);
    g->addWidget(caption(u"Description"_s, p), row, 2);
    make(txtCustDescription, u"txtCustDescription"_s, p);
    // The description covers columns 3 to 5, so this line has no third pair of caption and field.
    g->addWidget(txtCustDescription, row++, 3, 1, 3);

    g->addWidget(caption(u"Vehicle Number"_s, p), row, 0);
    make(cboItems, u"cboItems"_s, p);
    // Chosen from the list only: the text shows a disposed vehicle's code but takes no typing.
    cboItems->setEditable(true);
    // The line edit exists only after setEditable(true), so these two calls cannot be swapped.
    // attachControls also hands this line edit to the shared controls as the item box.
    cboItems->lineEdit()->setReadOnly(true);
    g->addWidget(cboItems, row, 1);
    g->addWidget(caption(u"Vehicle Description"_s, p), row, 2);
    namedLabel(lblItemDescription, u"lblItemDescription"_s, QString(), p);
    lblItemDescription->setFrameShape(QFrame::StyledPanel);
    lblItemDescription->setAutoFillBackground(true);
    make(txtSHItemDescription, u"txtSHItemDescription"_s, p);
    // The label and this box sit in the same cell, the box being for subhired vehicles. Hiding it
    // here gives a valid start, and cboItems_Click swaps the two afterwards.
    txtSHItemDescription->hide();
    auto* description = new QHBoxLayout;
    description->addWidget(lblItemDescription, 1);
    description->addWidget(txtSHItemDescription, 1);
    g->addLayout(description, row++, 3, 1, 3);

    g->addWidget(caption(u"Category"_s, p), row, 0);
    make(txtCategory, u"txtCategory"_s, p);
    // The text is put together from the tariff's code and description, so it cannot be edited
    // directly. The button beside it is the way to choose another tariff.
    txtCategory->setLocked(true);
    make(btnSearchCategory, u"btnSearchCategory"_s, p, u"..."_s);
    btnSearchCategory->setFixedWidth(32);
    auto* category = new QHBoxLayout;
    category->addWidget(txtCategory, 1);
    category->addWidget(btnSearchCategory);
    g->addLayout(category, row, 1, 1, 3);
    g->addWidget(caption(u"Order Number"_s, p), row, 4);
    make(txtOrderNum, u"txtOrderNum"_s, p);
    g->addWidget(txtOrderNum, row++, 5);

    g->addWidget(caption(u"Date Out"_s, p), row, 0);
    g->addWidget(datePicker(dpResDateStart, u"dpResDateStart"_s, p), row, 1);
    g->addWidget(caption(u"Time Out"_s, p), row, 2);
    g->addWidget(timePicker(dpResTimeStart, u"dpResTimeStart"_s, p), row, 3);
    g->addWidget(caption(u"Estimated Time Due"_s, p), row, 4);
    g->addWidget(datePicker(dpETA, u"dpETA"_s, p), row++, 5);
    g->addWidget(caption(u"Date In"_s, p), row, 0);
    g->addWidget(datePicker(dpResDateEnd, u"dpResDateEnd"_s, p), row, 1);
    g->addWidget(caption(u"Time In"_s, p), row, 2);
    g->addWidget(timePicker(dpResTimeEnd, u"dpResTimeEnd"_s, p), row, 3);
    g->addWidget(caption(u"Duration Charged"_s, p), row, 4);
    make(txtDurationChargedCopy, u"txtDurationChargedCopy"_s, p);
    // This box repeats the duration of the Financial tab so that it can be changed next to the
    // dates. Each of the two boxes has a spinner of its own.
    g->addLayout(withSpinner(txtDurationChargedCopy, upDownChargedDurationCopy, u"upDownChargedDurationCopy"_s, p),
                 row++, 5);

    // Places one caption at column c and its box at c + 1, so a line holds three pairs, at columns
    // 0, 2 and 4. The label and the box are references to the members, which make and namedLabel
    // fill in.
    const auto km = [&](QLabel*& label, const QString& labelName, TextBox*& box, const QString& boxName,
                        const QString& text, int r, int c) {
        g->addWidget(namedLabel(label, labelName, text, p), r, c);
        make(box, boxName, p);
        box->setAlignment(Qt::AlignRight);
        // A starting text of 0 makes the kilometre sums work before a booking is loaded.
        box->setText(u"0"_s);
        g->addWidget(box, r, c + 1);
    };
    km(lblKMOut, u"lblKMOut"_s, txtKMOut, u"txtKMOut"_s, u"KM Out"_s, row, 0);
    km(lblKMIn, u"lblKMIn"_s, txtKMIn, u"txtKMIn"_s, u"KM In"_s, row, 2);
    km(lblKMFree, u"lblKMFree"_s, txtKMFree, u"txtKMFree"_s, u"Free KM"_s, row++, 4);
    km(lblKMUsed, u"lblKMUsed"_s, txtKMUsed, u"txtKMUsed"_s, u"KM Used"_s, row, 0);
    km(lblKMCharged, u"lblKMCharged"_s, txtKMCharged, u"txtKMCharged"_s, u"KM Charged"_s, row, 2);
    // Used and charged kilometres are results, so they are not open for typing.
    txtKMUsed->setLocked(true);
    txtKMCharged->setLocked(true);
    // Locked until the user's rights open it.
    txtKMOut->setLocked(true);
    // With click focus only, the Tab key passes over KM Out, while the mouse can still reach it to
    // select or copy the reading.
    txtKMOut->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(caption(u"Fuel Used"_s, p), row, 4);
    make(txtFuelUsed, u"txtFuelUsed"_s, p);
    txtFuelUsed->setAlignment(Qt::AlignRight);
    g->addWidget(txtFuelUsed, row++, 5);

    auto* addresses = new QHBoxLayout;
    auto* delivery = new QGroupBox(u"Delivery Address"_s, p);
    auto* pickup = new QGroupBox(u"Pickup Address"_s, p);
    auto* dl = new QVBoxLayout(delivery);
    auto* pl = new QVBoxLayout(pickup);
    // One array serves both addresses: indexes 0 to 2 go to the delivery group and the rest to the
    // pickup group. Enter therefore moves from the third delivery line straight to the first
    // pickup line, as the event filter walks the same array.
    for (std::size_t i = 0; i < txtDelivAddress.size(); ++i) {
        QWidget* frame = i < 3 ? static_cast<QWidget*>(delivery) : pickup;
        // The object name carries the index counted from 0, unlike the driver boxes, whose names
        // count from 1.
        make(txtDelivAddress[i], u"txtDelivAddress"_s + QString::number(i), frame);
        txtDelivAddress[i]->setMaxLength(30);
        (i < 3 ? dl : pl)->addWidget(txtDelivAddress[i]);
    }
    // The pickup group has fewer lines than the delivery group beside it. The stretch keeps them
    // at the top and stops them from spreading over the height.
    pl->addStretch(1);
    addresses->addWidget(delivery, 1);
    addresses->addWidget(pickup, 1);
    g->addLayout(addresses, row++, 0, 1, 6);

    g->addWidget(caption(u"Remarks"_s, p), row, 0);
    make(txtRemarks, u"txtRemarks"_s, p);
    g->addWidget(txtRemarks, row++, 1, 1, 5);
    g->addWidget(caption(u"Comments"_s, p), row, 0);
    make(txtComments, u"txtComments"_s, p);
    g->addWidget(txtComments, row++, 1, 1, 5);

    // MakePaymentGroup creates the payment widgets and leaves their pointers in m_shared. The
    // members below are copies of those pointers, so they can be taken only after this call.
    g->addWidget(MakePaymentGroup(m_shared, BookingWindowKind::Vehicle, p), row++, 0, 1, 6);
    cboPaymentType = m_shared.cboPaymentType;
    cboCredCardType = m_shared.cboCredCardType;
    txtCCCNumber = m_shared.txtCCCNumber;
    txtExpDate = m_shared.expiry;
    txtCVVNum = m_shared.txtCVVNum;

    g->addWidget(namedLabel(lblUserName, u"lblUserName"_s, u"Username :"_s, p), row, 0);
    make(txtUserName, u"txtUserName"_s, p);
    txtUserName->setLocked(true);
    g->addWidget(txtUserName, row++, 1);
    // The user name line is built but hidden, so its members are valid for code that fills or
    // shows it.
    lblUserName->hide();
    txtUserName->hide();
    // By now row points past the last used line. Giving that empty line the stretch lets it take
    // the spare height, so the lines above stay close together.
    g->setRowStretch(row, 1);
    // Only the field columns grow with the window; the captions keep their natural width.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
}

// The grid has three columns. The rates take the first two at the top with the rental prices to
// their right, and deposit, subhire and agent stand side by side beneath.
void frmDetailsVehicle::buildFinancialTab()
{
    QWidget* p = frameTabFinancial;
    auto* f = new QGridLayout(p);

    make(FrameApplicableRates, u"FrameApplicableRates"_s, p, u"Applicable Rates Incl Tax"_s);
    auto* r = new QGridLayout(FrameApplicableRates);
    QWidget* rp = FrameApplicableRates;
    r->addWidget(caption(u"Rental Charge Per Day"_s, rp), 0, 0);
    r->addWidget(amountBox(txtRentalFee, u"txtRentalFee"_s, rp), 0, 1);
    r->addWidget(caption(u"Insurance Charge Per Day"_s, rp), 1, 0);
    r->addWidget(amountBox(txtInsuranceFee, u"txtInsuranceFee"_s, rp), 1, 1);
    r->addWidget(caption(u"Contract Fee"_s, rp), 2, 0);
    r->addWidget(amountBox(txtContractFee, u"txtContractFee"_s, rp), 2, 1);
    // These captions are column headings for the two insurance lines below, which have an amount
    // and a premium each. The three charges above them use the first field column only.
    r->addWidget(caption(u"Amount"_s, rp), 3, 1, Qt::AlignHCenter);
    r->addWidget(caption(u"Premium"_s, rp), 3, 2, Qt::AlignHCenter);
    r->addWidget(caption(u"Standard Insurance"_s, rp), 4, 0);
    r->addWidget(amountBox(txtStandardAmount, u"txtStandardAmount"_s, rp), 4, 1);
    r->addWidget(amountBox(txtStandardPremium, u"txtStandardPremium"_s, rp), 4, 2);
    r->addWidget(caption(u"Super Cover Insurance"_s, rp), 5, 0);
    r->addWidget(amountBox(txtSuperAmount, u"txtSuperAmount"_s, rp), 5, 1);
    r->addWidget(amountBox(txtSuperPremium, u"txtSuperPremium"_s, rp), 5, 2);
    f->addWidget(FrameApplicableRates, 0, 0, 1, 2);

    auto* price = new QGroupBox(u"Rental"_s, p);
    auto* pr = new QGridLayout(price);
    pr->addWidget(caption(u"Duration Charged"_s, price), 0, 0);
    make(txtDurationCharged, u"txtDurationCharged"_s, price);
    txtDurationCharged->setAlignment(Qt::AlignRight);
    // This is the main duration box, the one the free kilometre and insurance quantities are
    // worked out from. The box on the General tab passes its text on to it.
    pr->addLayout(withSpinner(txtDurationCharged, upDownChargedDuration, u"upDownChargedDuration"_s, price), 0, 1);
    pr->addWidget(caption(u"Main Qty "_s, price), 1, 0);
    make(txtQtyMain, u"txtQtyMain"_s, price);
    txtQtyMain->setAlignment(Qt::AlignRight);
    pr->addLayout(withSpinner(txtQtyMain, upDownQty, u"upDownQty"_s, price), 1, 1);
    pr->addWidget(caption(u"Price (Excl)"_s, price), 2, 0);
    // The four price figures are labels because they are calculated from the boxes and the cost
    // lines.
    pr->addWidget(figure(lblPriceExcl, u"lblPriceExcl"_s, price), 2, 1);
    pr->addWidget(caption(u"Tax"_s, price), 3, 0);
    pr->addWidget(figure(lblTax, u"lblTax"_s, price), 3, 1);
    pr->addWidget(caption(u"Price (Incl)"_s, price), 4, 0);
    pr->addWidget(figure(lblPriceIncl, u"lblPriceIncl"_s, price), 4, 1);
    pr->addWidget(caption(u"Invoice Total"_s, price), 5, 0);
    pr->addWidget(figure(lblInvoiceTotal, u"lblInvoiceTotal"_s, price), 5, 1);
    // The empty last line takes the spare height, so the prices stay at the top when the
    // neighbouring group is taller.
    pr->setRowStretch(6, 1);
    f->addWidget(price, 0, 2);

    auto* deposit = new QGroupBox(u"Deposit"_s, p);
    auto* d = new QGridLayout(deposit);
    make(frameDepositAmount, u"frameDepositAmount"_s, deposit, u"Deposit Calculated By"_s);
    auto* mode = new QHBoxLayout(frameDepositAmount);
    // Both buttons have the same parent, which is what makes Qt treat them as alternatives:
    // checking one clears the other. A radio button added under another parent would not take
    // part.
    make(radDepCalcAmount, u"radDepCalcAmount"_s, frameDepositAmount, u"Amount"_s);
    make(radDepCalcPerc, u"radDepCalcPerc"_s, frameDepositAmount, u"Percentage"_s);
    // An amount is the starting mode. setChecked does not emit clicked, so this does not run the
    // mode handler, and the widgets it governs must be set up by whoever loads the booking.
    radDepCalcAmount->setChecked(true);
    mode->addWidget(radDepCalcAmount);
    mode->addWidget(radDepCalcPerc);
    d->addWidget(frameDepositAmount, 0, 0, 1, 3);
    d->addWidget(namedLabel(lblDepPercentage, u"lblDepPercentage"_s, u"Percentage"_s, deposit), 1, 0);
    make(txtDepPercentage, u"txtDepPercentage"_s, deposit);
    txtDepPercentage->setAlignment(Qt::AlignRight);
    d->addWidget(txtDepPercentage, 1, 1);
    make(upDownDepPerc, u"upDownDepPerc"_s, deposit);
    // The percentage may go up to 500, so a deposit larger than the price can be set. Unlike the
    // quantity spinners, this one keeps its own number visible.
    upDownDepPerc->setRange(1, 500);
    d->addWidget(upDownDepPerc, 1, 2);
    d->addWidget(caption(u"Deposit Amount"_s, deposit), 2, 0);
    d->addWidget(amountBox(txtDepositAmount, u"txtDepositAmount"_s, deposit), 2, 1);
    d->addWidget(caption(u"Date Raised"_s, deposit), 3, 0);
    make(txtDepDateRaised, u"txtDepDateRaised"_s, deposit);
    // The date raised is shown for information and cannot be typed.
    txtDepDateRaised->setLocked(true);
    d->addWidget(txtDepDateRaised, 3, 1);
    make(chkDepPaid, u"chkDepPaid"_s, deposit, u"Deposit Paid"_s);
    d->addWidget(chkDepPaid, 4, 0);
    d->addWidget(datePicker(dpDepDatePaid, u"dpDepDatePaid"_s, deposit), 4, 1);
    make(chkDepApplied, u"chkDepApplied"_s, deposit, u"Deposit Applied"_s);
    d->addWidget(chkDepApplied, 5, 0);
    d->addWidget(datePicker(dpDepDateApplied, u"dpDepDateApplied"_s, deposit), 5, 1);
    // The two dates mean something only once the box beside them is ticked, so they start hidden,
    // matching the unticked boxes.
    dpDepDatePaid->hide();
    dpDepDateApplied->hide();
    d->setRowStretch(6, 1);
    f->addWidget(deposit, 1, 0);

    make(frameSubHire, u"frameSubHire"_s, p, u"Subhire Details"_s);
    auto* sh = new QGridLayout(frameSubHire);
    sh->addWidget(caption(u"SH Number"_s, frameSubHire), 0, 0);
    make(txtSubhireNum, u"txtSubhireNum"_s, frameSubHire);
    // The subhire number and the supplier are locked, so the search button is the way to set them.
    txtSubhireNum->setLocked(true);
    sh->addWidget(txtSubhireNum, 0, 1);
    sh->addWidget(caption(u"Supplier"_s, frameSubHire), 1, 0);
    make(txtSupplierDescription, u"txtSupplierDescription"_s, frameSubHire);
    txtSupplierDescription->setLocked(true);
    sh->addWidget(txtSupplierDescription, 1, 1);
    make(btnSearchSubhire, u"btnSearchSubhire"_s, frameSubHire, u"Search"_s);
    // As with the buttons at the foot of the window, Enter in a nearby box must not open the
    // search.
    btnSearchSubhire->setAutoDefault(false);
    sh->addWidget(btnSearchSubhire, 0, 2);
    sh->setRowStretch(2, 1);
    f->addWidget(frameSubHire, 1, 1);

    make(frameAgent, u"frameAgent"_s, p, u"Agent"_s);
    auto* ag = new QGridLayout(frameAgent);
    ag->addWidget(caption(u"Agent Code"_s, frameAgent), 0, 0);
    make(txtAgentCode, u"txtAgentCode"_s, frameAgent);
    ag->addWidget(txtAgentCode, 0, 1);
    make(btnSearchAgents, u"btnSearchAgents"_s, frameAgent, u"Search"_s);
    btnSearchAgents->setAutoDefault(false);
    ag->addWidget(btnSearchAgents, 0, 2);
    ag->addWidget(caption(u"Description"_s, frameAgent), 1, 0);
    make(txtAgentDescription, u"txtAgentDescription"_s, frameAgent);
    // The agent's description is locked, while the code above it can be typed or searched for.
    txtAgentDescription->setLocked(true);
    ag->addWidget(txtAgentDescription, 1, 1);
    ag->setRowStretch(2, 1);
    f->addWidget(frameAgent, 1, 2);
    // The empty line below the groups takes the spare height, and the equal column stretches keep
    // the three columns in balance.
    f->setRowStretch(2, 1);
    f->setColumnStretch(0, 1);
    f->setColumnStretch(1, 1);
    f->setColumnStretch(2, 1);
}

// Builds three equal groups, one for each driver slot. The arrays count from 0 but captions and
// object names count from 1, so index 0 is "Driver 1" with the boxes txtDriver1Desc,
// txtDriver1Licence and so on. The copy of earlier drivers relies on the same indexes.
void frmDetailsVehicle::buildDriversTab()
{
    QWidget* p = frameTabAddDrivers;
    auto* v = new QVBoxLayout(p);
    for (std::size_t i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        auto* frame = new QGroupBox(u"Driver "_s + n, p);
        frame->setObjectName(u"frameDriver"_s + n);
        auto* g = new QGridLayout(frame);
        g->addWidget(caption(u"First & Last Name"_s, frame), 0, 0);
        make(txtDriverDesc[i], u"txtDriver"_s + n + u"Desc"_s, frame);
        g->addWidget(txtDriverDesc[i], 0, 1);
        g->addWidget(caption(u"Licence Number"_s, frame), 0, 2);
        make(txtDriverLicence[i], u"txtDriver"_s + n + u"Licence"_s, frame);
        g->addWidget(txtDriverLicence[i], 0, 3);
        g->addWidget(caption(u"ID Number"_s, frame), 1, 0);
        make(txtDriverId[i], u"txtDriver"_s + n + u"Id"_s, frame);
        g->addWidget(txtDriverId[i], 1, 1);
        g->addWidget(caption(u"Passport Number"_s, frame), 1, 2);
        make(txtDriverPassport[i], u"txtDriver"_s + n + u"Passport"_s, frame);
        g->addWidget(txtDriverPassport[i], 1, 3);
        // The two field columns share the width, so the boxes of the three groups line up one
        // below the other.
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        v->addWidget(frame);
    }
    auto* copy = new QHBoxLayout;
    // The stretch in front pushes the copy button to the right edge.
    copy->addStretch(1);
    make(btnCopyAddDrivers, u"btnCopyAddDrivers"_s, p, u"Copy Additional Drivers From Previous Reservation"_s);
    copy->addWidget(btnCopyAddDrivers);
    v->addLayout(copy);
    // Spare height goes below the button, so the driver groups are not pulled apart in a tall
    // window.
    v->addStretch(1);
}

} // namespace qb
