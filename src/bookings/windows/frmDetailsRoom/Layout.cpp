// The window's controls and where they stand on the tabs.

#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"
#include "platform/ui/SymbolGlyphs.h"

#include "bookings/windows/ctlAddCosts.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Creates a control, stores it in the window's member and names it in one step. The member is
// taken by reference to the pointer, so it is set before make returns and later code can use it.
// The parent owns the control and deletes it with itself. The returned pointer lets a call stand
// directly inside addWidget.
template <class W, class... Args> W* make(W*& member, const char* name, QWidget* parent, Args&&... args)
{
    // The parent goes last because Qt constructors take it there: a label made with a text becomes
    // W(text, parent), a combo box without extra arguments W(parent).
    member = new W(std::forward<Args>(args)..., parent);
    member->setObjectName(QString::fromLatin1(name));
    return member;
}

// The starting text, such as "0.00" or "1", gives a number field something numeric to hold before
// a booking is loaded. Without one the box starts empty.
TextBox* box(TextBox*& member, const char* name, QWidget* parent, const QString& text = QString())
{
    make(member, name, parent);
    member->setText(text);
    return member;
}

// Returns a label without an object name. Where the window needs the label later, the caller
// stores the pointer in a member and sets the name itself.
QLabel* caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

QDateEdit* datePicker(QDateEdit*& member, const char* name, QWidget* parent)
{
    make(member, name, parent);
    // The popup lets the date be picked from a calendar; without it the field offers only typing
    // and arrows.
    member->setCalendarPopup(true);
    member->setDisplayFormat(u"dd/MM/yyyy"_s);
    return member;
}

QTimeEdit* timePicker(QTimeEdit*& member, const char* name, QWidget* parent)
{
    make(member, name, parent);
    member->setDisplayFormat(u"HH:mm"_s);
    return member;
}

// Makes the arrows that stand beside a text box; the handlers copy the value across. A spin box
// starts at 0 and setRange pulls it into range, so a minimum of 1 makes it start at 1, which
// agrees with the "1" shown in the quantity and duration boxes. The range limits the arrows, not
// what is typed into the text box.
QSpinBox* upDown(QSpinBox*& member, const char* name, QWidget* parent, int minimum, int maximum)
{
    make(member, name, parent);
    member->setRange(minimum, maximum);
    member->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    member->setFixedWidth(52);
    return member;
}

// The coloured patch behind a label (the design's shapes).
QFrame* shape(QFrame*& member, const char* name, QWidget* parent)
{
    make(member, name, parent);
    member->setFrameShape(QFrame::Box);
    // A plain frame paints no background of its own, so this is needed for a colour set in its
    // palette to show.
    member->setAutoFillBackground(true);
    member->setFixedSize(18, 18);
    return member;
}

} // namespace

// Builds the window from the outside in: the tab control, its seven pages, the contents of the
// pages, then the button row and the timer. The order is fixed by the pointers, since each builder
// fills page frames that must already exist. It has to finish before connectHandlers, which uses
// the controls made here.
void frmDetailsRoom::buildWindow()
{
    setObjectName(u"frmDetailsRoom"_s);
    setWindowTitle(u"Hire Details"_s);
    auto* layout = new QVBoxLayout(this);
    make(ssTab1, "ssTab1", this);
    layout->addWidget(ssTab1);
    // The order of these calls gives the tab indexes, from 0 for General to 6 for On Rent.
    // ssTab1_Click receives that index, so inserting or moving a page changes the number it gets
    // for the pages after it.
    const auto page = [this](QFrame*& frame, const char* name, const QString& tab) {
        make(frame, name, ssTab1);
        ssTab1->addTab(frame, tab);
    };
    page(frameTabGeneral, "frameTabGeneral", u"General"_s);
    page(frameTabFinancial, "frameTabFinancial", u"Financial"_s);
    page(frameTabDeposit, "frameTabDeposit", u"Deposits"_s);
    page(frameTabAddCosts, "frameTabAddCosts", u"Non-Rentals"_s);
    page(frameTabQuickView, "frameTabQuickView", u"Quick View"_s);
    page(frameTabTags, "frameTabTags", u"Access Tags"_s);
    page(frameTabInHouse, "frameTabInHouse", u"On Rent"_s);
    // Tabs 0 to 5 show no border; the On Rent frame keeps its own.
    frameTabInHouse->setFrameShape(QFrame::StyledPanel);

    // The three builders each install a layout on page frames made above. A widget holds one
    // layout, so a builder must run once only.
    buildGeneralTab();
    buildFinancialTab();
    buildOtherTabs();

    auto* buttons = new QHBoxLayout;
    make(btnAccept, "btnAccept", this, u"Accept"_s);
    make(btnCancel, "btnCancel", this, u"Cancel"_s);
    make(btnAuditLog, "btnAuditLog", this, u"View Audit Log"_s);
    make(btnUpdateInv, "btnUpdateInv", this, u"Update Invoice"_s);
    make(btnUnupdate, "btnUnupdate", this, u"Unupdate Invoice"_s);
    // In a dialog, an auto-default button can be pressed by Enter from another field. Switching
    // this off for both keeps Enter in a text box from accepting or cancelling the window that
    // way.
    btnAccept->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    // Update and Unupdate stand at the same place; at most one shows.
    buttons->addWidget(btnUpdateInv);
    buttons->addWidget(btnUnupdate);
    buttons->addWidget(btnAuditLog);
    // The stretch takes the spare width, which keeps the invoice and audit buttons on the left and
    // Accept and Cancel on the right.
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    tmrBlink = new QTimer(this);
    tmrBlink->setObjectName(u"tmrBlink"_s);
    // Gives four ticks a second once the timer runs. It is only set up here, not started.
    tmrBlink->setInterval(250);
}

// Lays the page out on a grid of six columns, captions mostly in 0, 2 and 4 and fields in 1, 3 and
// 5. The variable row is the current line; the last control placed on a line carries row++, so a
// control added after it lands on the next line. The frames have grids of their own, whose rows
// start again at 0.
void frmDetailsRoom::buildGeneralTab()
{
    QWidget* tab = frameTabGeneral;
    auto* grid = new QGridLayout(tab);
    int row = 0;

    // This caption is kept in a member and named, unlike the plain ones such as Status, so that
    // code outside this method can reach it.
    lblBookingNumber = caption(u"Hire Number"_s, tab);
    lblBookingNumber->setObjectName(u"lblBookingNumber"_s);
    grid->addWidget(lblBookingNumber, row, 0);
    grid->addWidget(box(txtBookingNumber, "txtBookingNumber", tab), row, 1);
    lblGroupNumber = caption(u"Contract"_s, tab);
    lblGroupNumber->setObjectName(u"lblGroupNumber"_s);
    grid->addWidget(lblGroupNumber, row, 2);
    grid->addWidget(box(txtGroupNumber, "txtGroupNumber", tab, u"0"_s), row, 3);
    // The contract number can be selected but not edited by the user; code can still set it.
    txtGroupNumber->setReadOnly(true);
    grid->addWidget(caption(u"Status"_s, tab), row, 4);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(make(cboStatus, "cboStatus", tab), 1);
    // The button keeps its natural width while the combo box, with stretch 1, takes the rest of
    // the cell. Its text is empty, so the tooltip says what it is for.
    statusRow->addWidget(make(btnCancelledNotes, "btnCancelledNotes", tab, QString()));
    btnCancelledNotes->setToolTip(u"Reason for cancellation"_s);
    grid->addLayout(statusRow, row++, 5);

    lblCustomerCode = caption(u"Customer Code"_s, tab);
    lblCustomerCode->setObjectName(u"lblCustomerCode"_s);
    grid->addWidget(lblCustomerCode, row, 0);
    grid->addWidget(box(txtCustCode, "txtCustCode", tab), row, 1);
    grid->addWidget(make(btnSearch, "btnSearch", tab, u"Search <F5>"_s), row, 2);
    grid->addWidget(caption(u"Name"_s, tab), row, 3);
    grid->addWidget(box(txtDescription, "txtDescription", tab), row++, 4, 1, 2);

    lblItemNumber = caption(u"Item Number"_s, tab);
    lblItemNumber->setObjectName(u"lblItemNumber"_s);
    grid->addWidget(lblItemNumber, row, 0);
    make(cboItems, "cboItems", tab);
    // Being editable gives the combo box the inner line edit on which connectHandlers installs its
    // key filter, and lets it show text that is not in the list. NoInsert keeps such text from
    // being added as an item.
    cboItems->setEditable(true);
    cboItems->setInsertPolicy(QComboBox::NoInsert);
    // The design-time text, which the first fill of the list replaces.
    cboItems->setEditText(u"cboItems"_s);
    grid->addWidget(cboItems, row, 1);
    auto* itemDesc = new QHBoxLayout;
    itemDesc->addWidget(shape(shpItemDesc, "shpItemDesc", tab));
    make(lblItemDescription, "lblItemDescription", tab, QString());
    lblItemDescription->setAutoFillBackground(true);
    itemDesc->addWidget(lblItemDescription, 1);
    // Spans columns 2 and 3, so the description gets the width of a caption and a field together.
    grid->addLayout(itemDesc, row, 2, 1, 2);
    grid->addWidget(make(lblProvDateDue, "lblProvDateDue", tab, u"Confirmation Date :"_s), row, 4);
    grid->addWidget(datePicker(ProvDateDuePicker, "ProvDateDuePicker", tab), row++, 5);

    grid->addWidget(caption(u"Item Tariff"_s, tab), row, 0);
    auto* tariff = new QHBoxLayout;
    tariff->addWidget(box(txtCategory, "txtCategory", tab), 1);
    tariff->addWidget(make(btnSelectCategory, "btnSelectCategory", tab, QString()));
    btnSelectCategory->setToolTip(u"Select a category"_s);
    tariff->addWidget(make(btnClearCategory, "btnClearCategory", tab, u"Clear"_s));
    grid->addLayout(tariff, row, 1, 1, 3);
    grid->addWidget(caption(u"Order Number"_s, tab), row, 4);
    grid->addWidget(box(txtOrderNum, "txtOrderNum", tab), row++, 5);

    // The dates and times are children of this frame rather than of the page, so hiding or
    // disabling the frame takes them all with it.
    make(frameInOut, "frameInOut", tab, u"Hire Period"_s);
    auto* inOut = new QGridLayout(frameInOut);
    lblArrivalDate = caption(u"Hire Start Date"_s, frameInOut);
    lblArrivalDate->setObjectName(u"lblArrivalDate"_s);
    lblTimeArrival = caption(u"Hire Start Time"_s, frameInOut);
    lblTimeArrival->setObjectName(u"lblTimeArrival"_s);
    lblDepartureDate = caption(u"Hire Return Date"_s, frameInOut);
    lblDepartureDate->setObjectName(u"lblDepartureDate"_s);
    lblTimeDeparture = caption(u"Hire Return Time"_s, frameInOut);
    lblTimeDeparture->setObjectName(u"lblTimeDeparture"_s);
    inOut->addWidget(lblArrivalDate, 0, 0);
    inOut->addWidget(datePicker(dpResDateStart, "dpResDateStart", frameInOut), 0, 1);
    inOut->addWidget(lblTimeArrival, 0, 2);
    inOut->addWidget(timePicker(dpResTimeStart, "dpResTimeStart", frameInOut), 0, 3);
    inOut->addWidget(lblDepartureDate, 1, 0);
    inOut->addWidget(datePicker(dpResDateEnd, "dpResDateEnd", frameInOut), 1, 1);
    inOut->addWidget(lblTimeDeparture, 1, 2);
    inOut->addWidget(timePicker(dpResTimeEnd, "dpResTimeEnd", frameInOut), 1, 3);
    // The frame covers two grid rows and columns 0 to 3. Branch and Created fill columns 4 and 5
    // beside it, and their two row++ steps bring row below the frame: it starts at 4, Created
    // stands at 5 and Notes at 6. Removing one of the two would put the next line under the frame.
    grid->addWidget(frameInOut, row, 0, 2, 4);
    grid->addWidget(caption(u"Branch"_s, tab), row, 4);
    auto* branch = new QHBoxLayout;
    branch->addWidget(shape(shapeBranch, "shapeBranch", tab));
    branch->addWidget(make(cboBranches, "cboBranches", tab), 1);
    grid->addLayout(branch, row++, 5);
    grid->addWidget(caption(u"Created"_s, tab), row, 4);
    grid->addWidget(make(lblTimeStamp, "lblTimeStamp", tab, QString()), row++, 5);

    lblComments = caption(u"Notes"_s, tab);
    lblComments->setObjectName(u"lblComments"_s);
    grid->addWidget(lblComments, row, 0);
    grid->addWidget(box(txtComments, "txtComments", tab), row, 1, 1, 3);
    lblRemarks = caption(u"Delivery Memo"_s, tab);
    lblRemarks->setObjectName(u"lblRemarks"_s);
    grid->addWidget(lblRemarks, row, 4);
    grid->addWidget(box(txtRemarks, "txtRemarks", tab), row++, 5);

    make(frameDeliveryAddress, "frameDeliveryAddress", tab, u"Collection Address"_s);
    make(framePickupAddress, "framePickupAddress", tab, u"Pickup Address"_s);
    auto* delivery = new QVBoxLayout(frameDeliveryAddress);
    auto* pickup = new QVBoxLayout(framePickupAddress);
    // One array serves both frames: boxes 0 to 2 go to the collection address and 3 and 4 to the
    // pickup address. Code that reads the array must keep this split. The names follow the index,
    // so the fourth box is txtDAddress3.
    for (int i = 0; i < 5; ++i) {
        QWidget* frame = i < 3 ? static_cast<QWidget*>(frameDeliveryAddress) : framePickupAddress;
        auto* b = new TextBox(frame);
        b->setObjectName(u"txtDAddress"_s + QString::number(i));
        txtDAddress[static_cast<std::size_t>(i)] = b;
        (i < 3 ? delivery : pickup)->addWidget(b);
    }
    // The pickup frame has two boxes against three beside it; the stretch keeps them at the top
    // instead of spreading them over the height.
    pickup->addStretch();
    grid->addWidget(frameDeliveryAddress, row, 0, 1, 2);
    grid->addWidget(framePickupAddress, row, 2, 1, 2);

    make(frameOHDStatus, "frameOHDStatus", tab, u"Off-Hire Day Status / Supplier Price"_s);
    auto* ohd = new QGridLayout(frameOHDStatus);
    ohd->addWidget(caption(u"Status"_s, frameOHDStatus), 0, 0);
    ohd->addWidget(make(cboOHDStatus, "cboOHDStatus", frameOHDStatus), 0, 1);
    ohd->addWidget(caption(u"Note"_s, frameOHDStatus), 1, 0);
    ohd->addWidget(box(txtOHDNote, "txtOHDNote", frameOHDStatus), 1, 1);
    ohd->addWidget(caption(u"Supplier Price  (Including)"_s, frameOHDStatus), 2, 0);
    ohd->addWidget(box(txtSupplierPriceIncl, "txtSupplierPriceIncl", frameOHDStatus, u"0.00"_s), 2, 1);
    ohd->setColumnStretch(1, 1);
    // With this length and the policy below, the box is sized for about 16 characters whatever the
    // list holds, so a long status text does not widen the column.
    cboOHDStatus->setMinimumContentsLength(16);
    cboOHDStatus->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    grid->addWidget(frameOHDStatus, row++, 4, 1, 2);

    grid->addWidget(caption(u"Registration"_s, tab), row, 0);
    grid->addWidget(box(txtRegNo, "txtRegNo", tab), row, 1);
    grid->addWidget(caption(u"Vehicle"_s, tab), row, 2);
    grid->addWidget(box(txtVehicleDesc, "txtVehicleDesc", tab), row, 3);
    make(chkRainDay, "chkRainDay", tab, u"Off-Hire Day Activated"_s);
    chkRainDay->setAutoFillBackground(true);
    grid->addWidget(chkRainDay, row, 4);
    auto* rain = new QHBoxLayout;
    rain->addWidget(caption(u"Off-Hire Days"_s, tab));
    rain->addWidget(box(txtRainDays, "txtRainDays", tab, u"0.00"_s));
    grid->addLayout(rain, row++, 5);

    grid->addWidget(caption(u"Increment Date"_s, tab), row, 0);
    grid->addWidget(make(lblIncrementDate, "lblIncrementDate", tab, QString()), row, 1);
    row++;
    // Row 10, below the last controls, takes the spare height, so the lines above stay together
    // when the window grows.
    grid->setRowStretch(row, 1);
    // The field columns share the spare width, and the caption columns keep the width they need.
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);

    // The payment panel is hidden in the design and nothing shows it.
    make(frameCreditCard, "frameCreditCard", tab, u"Payment Method"_s);
    // The controls are built in full although the panel stays hidden, so code that uses these
    // members finds valid pointers.
    auto* pay = new QVBoxLayout(frameCreditCard);
    pay->addWidget(make(cboPaymentType, "cboPaymentType", frameCreditCard));
    cboPaymentType->addItems({u"Credit Card"_s, u"Cash"_s, u"Cheque"_s, u"Traveller's Cheque"_s, u"On Account"_s,
                              u"Direct Deposit"_s});
    pay->addWidget(make(cboCredCardType, "cboCredCardType", frameCreditCard));
    cboCredCardType->addItems({u"Visa"_s, u"MasterCard"_s, u"American Express"_s, u"Diners Club"_s});
    pay->addWidget(caption(u"CC information from Previous Reservation "_s, frameCreditCard));
    pay->addWidget(box(txtCCCNumber, "txtCCCNumber", frameCreditCard));
    pay->addWidget(box(txtExpDate, "txtExpDate", frameCreditCard));
    pay->addWidget(box(txtCVVNum, "txtCVVNum", frameCreditCard));
    pay->addWidget(make(btnBrowse, "btnBrowse", frameCreditCard, QString()));
    // The frame is not in the grid and takes no cell. Without this call it would appear with the
    // page, over the controls in the top left corner.
    frameCreditCard->hide();
}

// Uses the same six columns and row++ convention as the General page. Single lines come first,
// then a band of three frames, then the subhire and agent frames, and the receipts take what
// height is left. The season split is made after these and is not part of the grid.
void frmDetailsRoom::buildFinancialTab()
{
    QWidget* tab = frameTabFinancial;
    auto* grid = new QGridLayout(tab);
    int row = 0;

    lblQtyMain = caption(u"QTY"_s, tab);
    lblQtyMain->setObjectName(u"lblQtyMain"_s);
    grid->addWidget(lblQtyMain, row, 0);
    auto* qty = new QHBoxLayout;
    qty->addWidget(box(txtQtyMain, "txtQtyMain", tab, u"1"_s), 1);
    // The arrows stop at 10, but a larger quantity can be typed, because the quantity check in
    // connectHandlers sets no upper limit.
    qty->addWidget(upDown(UpDownQty, "UpDownQty", tab, 1, 10));
    grid->addLayout(qty, row, 1);
    grid->addWidget(caption(u"Future Returns"_s, tab), row, 2);
    grid->addWidget(box(txtFutureReturns, "txtFutureReturns", tab, u"0"_s), row, 3);
    grid->addWidget(caption(u"Qty on Rent"_s, tab), row, 4);
    grid->addWidget(make(lblTotalQty, "lblTotalQty", tab, u"0"_s), row++, 5);

    grid->addWidget(caption(u"Duration Charged"_s, tab), row, 0);
    auto* duration = new QHBoxLayout;
    duration->addWidget(box(txtDurationCharged, "txtDurationCharged", tab, u"1"_s), 1);
    duration->addWidget(upDown(upDownChargedDuration, "upDownChargedDuration", tab, 1, 999));
    grid->addLayout(duration, row, 1);
    make(framePricePerPerson, "framePricePerPerson", tab, u"Price Basis"_s);
    auto* basis = new QHBoxLayout(framePricePerPerson);
    basis->addWidget(make(radPricePerItem, "radPricePerItem", framePricePerPerson, u"Use Price Per Day"_s));
    basis->addWidget(make(radPricePerPerson, "radPricePerPerson", framePricePerPerson, u"Use Price Per Hour"_s));
    // Radio buttons with the same parent exclude each other, so these two form a pair apart from
    // the discount pair in frameDeposit. One is checked from the start, so a price basis is always
    // selected.
    radPricePerItem->setChecked(true);
    grid->addWidget(framePricePerPerson, row++, 2, 1, 4);

    lblPriceIncl = caption(u"Price  (Including) ....."_s, tab);
    lblPriceIncl->setObjectName(u"lblPriceIncl"_s);
    grid->addWidget(lblPriceIncl, row, 0);
    grid->addWidget(box(txtPriceIncl, "txtPriceIncl", tab, u"0.00"_s), row, 1);
    // The tax code list stands beside this box and spans columns 3 to 5.
    make(chkTax, "chkTax", tab, u"Non-Standard Tax"_s);
    grid->addWidget(chkTax, row, 2);
    grid->addWidget(make(cboTaxCode, "cboTaxCode", tab), row++, 3, 1, 3);
    lblPriceExcl = caption(u"Price (Excluding) ....."_s, tab);
    lblPriceExcl->setObjectName(u"lblPriceExcl"_s);
    grid->addWidget(lblPriceExcl, row, 0);
    grid->addWidget(box(txtPriceExcl, "txtPriceExcl", tab, u"0.00"_s), row, 1);
    lblTaxH = caption(u"Tax"_s, tab);
    lblTaxH->setObjectName(u"lblTaxH"_s);
    grid->addWidget(lblTaxH, row, 2);
    grid->addWidget(make(lblTax, "lblTax", tab, u"0.00"_s), row, 3);
    auto* split = new QHBoxLayout;
    split->addWidget(make(btnSplit, "btnSplit", tab, u"Details"_s));
    btnSplit->setToolTip(u"Break down of Charges per Season."_s);
    split->addWidget(shape(shpSeasonWarning2, "shpSeasonWarning2", tab));
    split->addWidget(make(lblNoSeasonWarning2, "lblNoSeasonWarning2", tab, u"* No Season in Reservation time period."_s));
    // The button and the season warning share one cell, so the warning shows next to the button
    // that opens the breakdown.
    grid->addLayout(split, row++, 4, 1, 2);

    // This frame holds the discount, not the deposit; the deposit controls are on frameTabDeposit.
    make(frameDeposit, "frameDeposit", tab, u"Discount"_s);
    auto* discount = new QGridLayout(frameDeposit);
    discount->addWidget(caption(u"Calculated by :"_s, frameDeposit), 0, 0);
    // Neither of the two is checked here, so the choice between percentage and amount is left open
    // until other code or the user makes it.
    discount->addWidget(make(radDiscountPerc, "radDiscountPerc", frameDeposit, u"Percentage"_s), 0, 1);
    discount->addWidget(make(radDiscountAmount, "radDiscountAmount", frameDeposit, u"Amount"_s), 0, 2);
    make(lblDiscountPerc, "lblDiscountPerc", frameDeposit, u"Percentage :"_s);
    discount->addWidget(lblDiscountPerc, 1, 0);
    auto* perc = new QHBoxLayout;
    perc->addWidget(box(txtDiscountPerc, "txtDiscountPerc", frameDeposit, u"0"_s), 1);
    perc->addWidget(upDown(upDownDiscountPerc, "upDownDiscountPerc", frameDeposit, 0, 100));
    discount->addLayout(perc, 1, 1, 1, 2);
    make(lblDiscountAmount, "lblDiscountAmount", frameDeposit, u"Amount :"_s);
    discount->addWidget(lblDiscountAmount, 2, 0);
    discount->addWidget(box(txtDiscountAmount, "txtDiscountAmount", frameDeposit, u"0.00"_s), 2, 1, 1, 2);
    // The discount, the check boxes and the totals stand side by side, and each spans the same
    // three rows, here 4 to 6.
    grid->addWidget(frameDeposit, row, 0, 3, 2);

    auto* flags = new QVBoxLayout;
    flags->addWidget(make(chkApplyServiceCharge, "chkApplyServiceCharge", tab, u"Apply Service Charge"_s));
    flags->addWidget(make(chkTariffToReservation, "chkTariffToReservation", tab, u"Apply Tariff to Hire Item"_s));
    flags->addWidget(make(chkCostToReservation, "chkCostToReservation", tab, u"Apply Charges to Hire Item"_s));
    flags->addStretch();
    grid->addLayout(flags, row, 2, 3, 2);

    make(frameInvoiceTotal, "frameInvoiceTotal", tab, u"Totals"_s);
    auto* totals = new QGridLayout(frameInvoiceTotal);
    // Adds one line to the totals: the caption in column 0 and the amount, aligned right so that
    // the decimals line up, in column 1. It captures the locals by reference, which is fine
    // because it is called only inside this method.
    const auto total = [&](int r, const QString& text, QLabel*& label, const char* name) {
        totals->addWidget(caption(text, frameInvoiceTotal), r, 0);
        make(label, name, frameInvoiceTotal, u"0.00"_s);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addWidget(label, r, 1);
    };
    total(0, u"Invoice Total :"_s, lblInvoiceTotal, "lblInvoiceTotal");
    total(1, u"Receipt Total :"_s, lblReceiptTotal, "lblReceiptTotal");
    total(2, u"Amount Refunded :"_s, lblAmountRefundD, "lblAmountRefundD");
    total(3, u"Amount Forfeit :"_s, lblDepForfeitAmountD, "lblDepForfeitAmountD");
    total(4, u"Current Due :"_s, lblCurrentDue, "lblCurrentDue");
    grid->addWidget(frameInvoiceTotal, row, 4, 3, 2);
    // Steps over the three rows that the band covers, from 4 to 7. The number must match the row
    // span given to the frames above.
    row += 3;

    make(frameSubhire, "frameSubhire", tab, u"Subhire Details"_s);
    auto* sub = new QGridLayout(frameSubhire);
    sub->addWidget(caption(u"Number"_s, frameSubhire), 0, 0);
    sub->addWidget(box(txtSubhireNum, "txtSubhireNum", frameSubhire), 0, 1);
    sub->addWidget(make(btnSubhire, "btnSubhire", frameSubhire, QString()), 0, 2);
    sub->addWidget(caption(u"Supplier"_s, frameSubhire), 1, 0);
    sub->addWidget(box(txtSupplierDescription, "txtSupplierDescription", frameSubhire), 1, 1, 1, 2);
    // No row++ here, because the agent frame goes on the same line in columns 2 to 5 and ends it.
    grid->addWidget(frameSubhire, row, 0, 1, 2);

    make(frameAgent, "frameAgent", tab, u"Agent Details"_s);
    auto* agent = new QGridLayout(frameAgent);
    agent->addWidget(caption(u"Agent Code"_s, frameAgent), 0, 0);
    agent->addWidget(box(txtAgentCode, "txtAgentCode", frameAgent), 0, 1);
    agent->addWidget(make(btnSearchAgents, "btnSearchAgents", frameAgent, QString()), 0, 2);
    agent->addWidget(caption(u"Agent"_s, frameAgent), 1, 0);
    agent->addWidget(box(txtAgentDescription, "txtAgentDescription", frameAgent), 1, 1, 1, 2);
    grid->addWidget(frameAgent, row++, 2, 1, 4);

    // The receipt rows are filled by the receipt history.
    make(frameReceipts, "frameReceipts", tab, u"Receipt History"_s);
    auto* receipts = new QVBoxLayout(frameReceipts);
    receipts->addWidget(make(fgReceipts, "fgReceipts", frameReceipts));
    grid->addWidget(frameReceipts, row, 0, 1, 6);
    // The receipt list is the part that grows with the window.
    grid->setRowStretch(row, 1);
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);

    // The season split lies over the tab while it is open.
    make(frameSeasonSplit, "frameSeasonSplit", tab, u"Season Split Details"_s);
    // The frame is outside the grid and, being made last, lies above the other controls of the
    // page. Without a filled background they would show through it.
    frameSeasonSplit->setAutoFillBackground(true);
    auto* season = new QGridLayout(frameSeasonSplit);
    // Eight columns, because each of the four totals below needs one for its caption and one for
    // its box.
    season->addWidget(make(fgSplit, "fgSplit", frameSeasonSplit), 0, 0, 1, 8);
    // The argument c is the caption's column and the box goes into c + 1, so calls must step by
    // two: 0, 2, 4 and 6 fill columns 0 to 7. The boxes are read-only, since they show sums of the
    // split.
    const auto seasonTotal = [&](int c, const QString& text, TextBox*& b, const char* name) {
        season->addWidget(caption(text, frameSeasonSplit), 1, c);
        season->addWidget(box(b, name, frameSeasonSplit), 1, c + 1);
        b->setReadOnly(true);
    };
    seasonTotal(0, u"Total Days:"_s, txtSeasonTotalDays, "txtSeasonTotalDays");
    seasonTotal(2, u"Total Excl:"_s, txtSeasonTotalExcl, "txtSeasonTotalExcl");
    seasonTotal(4, u"Total Tax:"_s, txtSeasonTotalTax, "txtSeasonTotalTax");
    seasonTotal(6, u"Total Incl:"_s, txtSeasonTotalIncl, "txtSeasonTotalIncl");
    auto* seasonBottom = new QHBoxLayout;
    seasonBottom->addWidget(shape(shpNoSeasonWarning, "shpNoSeasonWarning", frameSeasonSplit));
    seasonBottom->addWidget(
        make(lblNoSeasonWarning, "lblNoSeasonWarning", frameSeasonSplit, u"* No Season in Reservation time period."_s));
    seasonBottom->addStretch();
    seasonBottom->addWidget(make(btnFClose, "btnFClose", frameSeasonSplit, u"Close"_s));
    season->addLayout(seasonBottom, 2, 0, 1, 8);
    // The frame starts closed; an explicit hide keeps it from appearing together with the page.
    frameSeasonSplit->hide();
    // The warnings show only after a season split that found no season.
    for (QWidget* w : std::initializer_list<QWidget*>{lblNoSeasonWarning, shpNoSeasonWarning, lblNoSeasonWarning2,
                                                       shpSeasonWarning2})
        w->hide();
}

// The deposit's stages down the left, each with its marker, date and frame; the refund and its
// journal on the right.
void frmDetailsRoom::buildDepositTab()
{
    QWidget* tab = frameTabDeposit;
    // The glyph is looked up once and used as the text of the raise, apply and refund buttons.
    const QString tick = symbolGlyph(u"Marlett"_s, u'a');
    // Builds one stage line of marker, title and date, and returns it without placing it. The
    // caller adds its button and then a stretch, in that order, so that the button stays next to
    // the date. The line has no owner until the caller passes it to addLayout.
    const auto stage = [&](QFrame*& marker, const char* markerName, QLabel*& title, const char* titleName,
                           const QString& text, QLabel*& date, const char* dateName) {
        auto* row = new QHBoxLayout;
        row->addWidget(shape(marker, markerName, tab));
        row->addWidget(make(title, titleName, tab, text));
        row->addWidget(make(date, dateName, tab, QString()));
        return row;
    };
    const auto tickButton = [&](QPushButton*& b, const char* name, const QString& tip) {
        make(b, name, tab, tick);
        b->setFixedSize(28, 24);
        b->setToolTip(tip);
        // These buttons move money, so they are taken out of the Enter handling for dialogs, like
        // Accept and Cancel.
        b->setAutoDefault(false);
        return b;
    };
    // Builds a journal panel and hands its labels back through the references and the three
    // arrays. It is used for both the applied and the refunded deposit; the prefix keeps the
    // object names of the two apart.
    const auto journal = [&](QFrame*& frame, const char* frameName, QLabel*& number, const char* numberName,
                             QLabel*& heading, const char* headingName, std::array<QLabel*, 3>& side,
                             std::array<QLabel*, 3>& desc, std::array<QLabel*, 3>& amount, const char* prefix) {
        make(frame, frameName, tab);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setAutoFillBackground(true);
        auto* g = new QGridLayout(frame);
        g->addWidget(make(number, numberName, frame, QString()), 0, 0, 1, 3);
        g->addWidget(make(heading, headingName, frame, u"Transaction Journals :"_s), 1, 0, 1, 3);
        for (std::size_t i = 0; i < 3; ++i) {
            // Names count from 1 while the arrays count from 0: with prefix "lblR", index 0
            // becomes lblRJrnl1 and index 2 lblRJrnl3.
            const QByteArray n = QByteArray::number(static_cast<int>(i) + 1);
            side[i] = new QLabel(frame);
            // The prefix is wrapped in a QByteArray first because two plain C strings cannot be
            // joined with +.
            side[i]->setObjectName(QString::fromLatin1(QByteArray(prefix) + "Jrnl" + n));
            desc[i] = new QLabel(frame);
            desc[i]->setObjectName(QString::fromLatin1(QByteArray(prefix) + "JrnlDesc" + n));
            amount[i] = new QLabel(frame);
            amount[i]->setObjectName(QString::fromLatin1(QByteArray(prefix) + "JrnlAmount" + n));
            amount[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Rows 0 and 1 hold the transaction number and the heading, so the three journal lines
            // stand in rows 2 to 4.
            const int r = static_cast<int>(i) + 2;
            g->addWidget(side[i], r, 0);
            g->addWidget(desc[i], r, 1);
            g->addWidget(amount[i], r, 2);
        }
        g->setColumnStretch(1, 1);
        return frame;
    };

    // The stages go down this column in the order raised, paid, applied, each line followed by its
    // own frame. The web deposit and the shift line come below them.
    auto* left = new QVBoxLayout;
    QHBoxLayout* raised = stage(shpDepositRaised, "shpDepositRaised", lblDepositRaised, "lblDepositRaised",
                                u"1.) Deposit Raised"_s, lblDepDateRaised, "lblDepDateRaised");
    raised->addWidget(tickButton(btnDepRaise, "btnDepRaise", u"Raise the deposit"_s));
    raised->addStretch();
    left->addLayout(raised);
    make(frameDepRaised, "frameDepRaised", tab, QString());
    auto* raisedBoxes = new QGridLayout(frameDepRaised);
    raisedBoxes->addWidget(make(lblDepositAmount, "lblDepositAmount", frameDepRaised, u"Deposit Amount :"_s), 0, 0);
    raisedBoxes->addWidget(box(txtDepAmount, "txtDepAmount", frameDepRaised, u"0.00"_s), 0, 1);
    raisedBoxes->addWidget(make(lblDepositDue, "lblDepositDue", frameDepRaised, u"Deposit Due :"_s), 1, 0);
    raisedBoxes->addWidget(datePicker(DepDateDuePicker, "DepDateDuePicker", frameDepRaised), 1, 1);
    // An empty third column takes the spare width, which keeps the boxes beside their captions;
    // the paid frame does the same.
    raisedBoxes->setColumnStretch(2, 1);
    left->addWidget(frameDepRaised);

    QHBoxLayout* paid = stage(shpDepositPaid, "shpDepositPaid", lblDepositPaid, "lblDepositPaid",
                              u"2.) Deposit Paid"_s, lblDepDateCompleted, "lblDepDateCompleted");
    // This stage has no tick button, so the window offers no direct action for it here, only the
    // marker, date and amount.
    paid->addStretch();
    left->addLayout(paid);
    make(frameDepPaid, "frameDepPaid", tab, QString());
    auto* paidBoxes = new QGridLayout(frameDepPaid);
    paidBoxes->addWidget(make(lblDepPaidAmount, "lblDepPaidAmount", frameDepPaid, u"Paid Amount :"_s), 0, 0);
    paidBoxes->addWidget(box(txtDepPaidAmount, "txtDepPaidAmount", frameDepPaid, u"0.00"_s), 0, 1);
    // The amount paid is shown for information and can be changed by code alone.
    txtDepPaidAmount->setReadOnly(true);
    paidBoxes->setColumnStretch(2, 1);
    left->addWidget(frameDepPaid);

    QHBoxLayout* applied = stage(shpDepositApplied, "shpDepositApplied", lblDepositApplied, "lblDepositApplied",
                                 u"3.) Deposit Applied"_s, lblDepDateApplied, "lblDepDateApplied");
    applied->addWidget(tickButton(btnDepApply, "btnDepApply", u"Apply the deposit"_s));
    applied->addStretch();
    left->addLayout(applied);
    // The panel is filled later through lblJrnl, lblJrnlDesc and lblJrnlAmount, where the same
    // index means the same line.
    left->addWidget(journal(frameDepJournals, "frameDepJournals", lblDepTransactionNumber, "lblDepTransactionNumber",
                            lblTransactionJrnl, "lblTransactionJrnl", lblJrnl, lblJrnlDesc, lblJrnlAmount, "lbl"));

    make(frameWebDeposit, "frameWebDeposit", tab, u"Web Deposit"_s);
    auto* web = new QGridLayout(frameWebDeposit);
    web->addWidget(caption(u"Amount"_s, frameWebDeposit), 0, 0);
    web->addWidget(box(txtWebDepAmount, "txtWebDepAmount", frameWebDeposit, u"0"_s), 0, 1);
    web->addWidget(caption(u"Booked"_s, frameWebDeposit), 1, 0);
    web->addWidget(make(lblWebBookingDate, "lblWebBookingDate", frameWebDeposit, QString()), 1, 1);
    left->addWidget(frameWebDeposit);
    left->addStretch();

    // Who takes the deposit, and the warning that blinks here while no shift is open.
    auto* shift = new QHBoxLayout;
    shift->addWidget(caption(u"User :"_s, tab));
    shift->addWidget(make(lblUserName, "lblUserName", tab, QString()));
    shift->addSpacing(12);
    shift->addWidget(caption(u"Shift :"_s, tab));
    shift->addWidget(make(lblShiftNum, "lblShiftNum", tab, QString()));
    shift->addSpacing(12);
    // The label is visible when made. Showing, hiding and blinking it are left to other code.
    make(lblShiftNotOpen, "lblShiftNotOpen", tab, u"Shift Not Open"_s);
    lblShiftNotOpen->setStyleSheet(u"color: red; font-weight: bold"_s);
    shift->addWidget(lblShiftNotOpen);
    shift->addStretch();
    left->addLayout(shift);

    auto* right = new QVBoxLayout;
    // The refund carries number 3 like the applied stage and stands in the other column, as a
    // second way on from a paid deposit.
    QHBoxLayout* refunded = stage(shpDepositRefund, "shpDepositRefund", lblDepositRefund, "lblDepositRefund",
                                  u"3.) Deposit Refunded"_s, lblDepDateRefund, "lblDepDateRefund");
    refunded->addWidget(tickButton(btnDepRefund, "btnDepRefund", u"Refund the deposit"_s));
    refunded->addStretch();
    right->addLayout(refunded);
    make(frameDepRefund, "frameDepRefund", tab, QString());
    auto* refundBoxes = new QGridLayout(frameDepRefund);
    refundBoxes->addWidget(make(chkPartialRefund, "chkPartialRefund", frameDepRefund, u"Partial Refund :"_s), 0, 0, 1, 2);
    refundBoxes->addWidget(make(lblDepForfeitPerc, "lblDepForfeitPerc", frameDepRefund, u"Forfeit Percentage :"_s), 1, 0);
    auto* perc = new QHBoxLayout;
    perc->addWidget(box(txtDepForfeitPerc, "txtDepForfeitPerc", frameDepRefund, u"0"_s), 1);
    // The forfeit arrows cover 0 to 100 percent and start at 0, in step with the "0" in the box.
    perc->addWidget(upDown(upDownDepForfeitPerc, "upDownDepForfeitPerc", frameDepRefund, 0, 100));
    refundBoxes->addLayout(perc, 1, 1);
    refundBoxes->addWidget(make(lblDepForfeitAmount, "lblDepForfeitAmount", frameDepRefund, u"Amount Forfeit :"_s), 2, 0);
    refundBoxes->addWidget(box(txtDepForfeitAmount, "txtDepForfeitAmount", frameDepRefund, u"0.00"_s), 2, 1);
    refundBoxes->addWidget(make(lblDepRefundAmount, "lblDepRefundAmount", frameDepRefund, u"Amount Refunded :"_s), 3, 0);
    refundBoxes->addWidget(box(txtDepRefundAmount, "txtDepRefundAmount", frameDepRefund, u"0.00"_s), 3, 1);
    right->addWidget(frameDepRefund);
    // The same panel as for the applied deposit, with its own labels and arrays, so the two
    // journals can be filled independently.
    right->addWidget(journal(frameRefundJournals, "frameRefundJournals", lblRefTransactionNumber,
                             "lblRefTransactionNumber", lblRTransactionJrnl, "lblRTransactionJrnl", lblRJrnl,
                             lblRJrnlDesc, lblRJrnlAmount, "lblR"));
    right->addStretch();

    // Installs the page's layout and takes over both columns, which had no owner until now. Equal
    // stretch gives them the same width. This comes last, but the controls already had the page or
    // a frame on it as parent, so nothing is reparented.
    auto* columns = new QHBoxLayout(tab);
    columns->addLayout(left, 1);
    columns->addSpacing(16);
    columns->addLayout(right, 1);
}

// Fills the five pages that the General and Financial builders leave empty, handing the deposit
// page to a method of its own. The non-rental and quick view pages hold one control each; the tag
// and on-rent pages have a list with buttons under it.
void frmDetailsRoom::buildOtherTabs()
{
    buildDepositTab();

    auto* costs = new QVBoxLayout(frameTabAddCosts);
    costs->addWidget(make(fgAddCosts, "fgAddCosts", frameTabAddCosts));

    auto* quick = new QVBoxLayout(frameTabQuickView);
    quick->addWidget(make(fgQuickView, "fgQuickView", frameTabQuickView));

    auto* tags = new QVBoxLayout(frameTabTags);
    make(lvTagAllocation, "lvTagAllocation", frameTabTags);
    // The tree widget serves as a flat list, so the space for expand arrows is taken away.
    lvTagAllocation->setRootIsDecorated(false);
    // The order of the headers fixes the column numbers that code filling the list must use: 0 for
    // the number, 1 for the description and 2 for the id. Widths are set for the first two, and
    // the last column takes the remaining space.
    lvTagAllocation->setHeaderLabels({u"Tag No"_s, u"Tag Holder Description"_s, u"Tag Id"_s});
    lvTagAllocation->setColumnWidth(0, 150);
    lvTagAllocation->setColumnWidth(1, 300);
    tags->addWidget(lvTagAllocation);
    auto* tagButtons = new QHBoxLayout;
    tagButtons->addStretch();
    tagButtons->addWidget(make(btnAddTag, "btnAddTag", frameTabTags, u"Add Tag"_s));
    tagButtons->addWidget(make(btnRemoveTag, "btnRemoveTag", frameTabTags, u"Remove Tag"_s));
    tags->addLayout(tagButtons);

    // The on-rent transactions are listed by the on-rent detail.
    auto* onRent = new QVBoxLayout(frameTabInHouse);
    make(lvInHouse, "lvInHouse", frameTabInHouse);
    lvInHouse->setRootIsDecorated(false);
    // Runs after lvInHouse has been made and before any transactions are listed.
    SetupOnRentColumns();
    onRent->addWidget(lvInHouse);
    auto* onRentButtons = new QHBoxLayout;
    // The hint matches the handlers: a header click sorts the list, and a double click runs the
    // same method as the Display button.
    onRentButtons->addWidget(
        caption(u"Click on Column Header to sort. Double Click on line to display Transaction."_s, frameTabInHouse));
    onRentButtons->addStretch();
    onRentButtons->addWidget(make(btnRefresh, "btnRefresh", frameTabInHouse, u"Refresh"_s));
    onRentButtons->addWidget(make(btnDisplay, "btnDisplay", frameTabInHouse, u"Display"_s));
    onRent->addLayout(onRentButtons);
}

} // namespace qb
