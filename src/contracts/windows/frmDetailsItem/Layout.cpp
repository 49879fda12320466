// The window's controls and where they stand on the tabs.

#include "contracts/windows/frmDetailsItem/frmDetailsItem.h"

#include "bookings/windows/ctlAddCosts.h"
#include "controls/NamedControls.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using controls::caption;
using controls::make;
using controls::namedLabel;

namespace {

// Returns the box it was given, so that the call can stand inside addWidget or be followed by
// setMaxLength.
TextBox* rightAligned(TextBox* box, const QString& text)
{
    box->setAlignment(Qt::AlignRight);
    box->setText(text);
    return box;
}

// Only the arrows show: the number is the box's.
QSpinBox* arrows(QSpinBox* spin, int max)
{
    // Qt's own range ends at 99, so callers pass the limit that suits their box: 9999 for the
    // duration, 999 for the quantity and 998 for the deposit percentage. Starting at zero keeps
    // the arrows from going negative.
    spin->setRange(0, max);
    spin->setFixedWidth(18);
    // The number field is a child of the spin box and is found by its type; hiding it leaves the
    // arrow buttons, for which the fixed width above is meant.
    if (auto* text = spin->findChild<QLineEdit*>())
        text->hide();
    return spin;
}

// Without spacing the box and its arrows look like one control, and the box takes the spare width.
// The row has no parent yet: the layout that it is added to takes ownership.
QHBoxLayout* boxWithArrows(QWidget* box, QSpinBox* spin)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(box, 1);
    row->addWidget(spin);
    return row;
}

} // namespace

// Creates the controls and stores them in the window's members, tab by tab. It must run before
// connectHandlers, which uses those pointers. Parents own the widgets, so nothing is deleted by
// hand.
void frmDetailsItem::buildWindow()
{
    // txtPriceExcl_Change compares this name with that of the active form, so it does more than
    // label the window.
    setObjectName(u"frmDetailsItem"_s);
    setWindowTitle(u"Reservation Details"_s);
    auto* layout = new QVBoxLayout(this);

    make(ssTab1, u"ssTab1"_s, this);
    layout->addWidget(ssTab1, 1);
    make(frameTabGeneral, u"frameTabGeneral"_s, ssTab1);
    make(frameTabFinancial, u"frameTabFinancial"_s, ssTab1);
    make(frameTabAddCosts, u"frameTabAddCosts"_s, ssTab1);
    make(frameTabQuickView, u"frameTabQuickView"_s, ssTab1);
    // The order matters: connectHandlers fills the cost summary when the tab with index 3 opens,
    // and that is the last one added here.
    ssTab1->addTab(frameTabGeneral, u"General"_s);
    ssTab1->addTab(frameTabFinancial, u"Financial"_s);
    ssTab1->addTab(frameTabAddCosts, u"Additional Costs"_s);
    ssTab1->addTab(frameTabQuickView, u"Total Costs Summary"_s);

    // ---- General ----
    QWidget* p = frameTabGeneral;
    auto* g = new QGridLayout(p);
    // Counts the grid lines of the tab. The last widget of a line is added with row++, so a new
    // line can be put in without renumbering those below.
    int row = 0;
    g->addWidget(namedLabel(lblBookingNumber, u"lblBookingNumber"_s, u"Booking Number"_s, p), row, 0);
    make(txtBookingNumber, u"txtBookingNumber"_s, p);
    txtBookingNumber->setLocked(true);
    // The box can be clicked but is passed over by the Tab key. Keys pressed in it are sent on to
    // Accept by connectHandlers.
    txtBookingNumber->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(txtBookingNumber, row, 1);
    g->addWidget(caption(u"Status"_s, p), row, 2);
    make(cboStatus, u"cboStatus"_s, p);
    g->addWidget(cboStatus, row++, 3);

    g->addWidget(namedLabel(lblCustCode, u"lblCustCode"_s, u"Customer Code"_s, p), row, 0);
    make(txtCustCode, u"txtCustCode"_s, p);
    // The limit also cuts text set by code, so a longer code would be shortened on display and not
    // just while typing.
    txtCustCode->setMaxLength(6);
    txtCustCode->setLocked(true);
    make(btnSearchCust, u"btnSearchCust"_s, p, u"Search <F5>"_s);
    // In a Qt dialog push buttons are auto-default, and Enter in a text box could press one of
    // them. Enter is wanted for moving through the address lines, so this is turned off for the
    // buttons of this window.
    btnSearchCust->setAutoDefault(false);
    auto* customer = new QHBoxLayout;
    customer->addWidget(txtCustCode, 1);
    customer->addWidget(btnSearchCust);
    make(btnBrowse, u"btnBrowse"_s, p, u"Browse"_s);
    btnBrowse->setAutoDefault(false);
    btnBrowse->setToolTip(u"Earlier bookings of this customer"_s);
    // Starts hidden because no customer is shown yet; txtCustCode_Change brings it up as soon as
    // there is a code.
    btnBrowse->hide();
    customer->addWidget(btnBrowse);
    g->addLayout(customer, row, 1);
    g->addWidget(caption(u"Description"_s, p), row, 2);
    make(txtCustDescription, u"txtCustDescription"_s, p);
    txtCustDescription->setMaxLength(40);
    txtCustDescription->setLocked(true);
    g->addWidget(txtCustDescription, row++, 3);

    g->addWidget(namedLabel(lblItemNumber, u"lblItemNumber"_s, u"Item Number"_s, p), row, 0);
    make(cboItems, u"cboItems"_s, p);
    // Chosen from the list only: typed keys are discarded.
    cboItems->setEditable(true);
    // lineEdit() returns null until the combo box is editable, so setEditable has to come first.
    cboItems->lineEdit()->setReadOnly(true);
    g->addWidget(cboItems, row, 1);
    namedLabel(lblItemDescription, u"lblItemDescription"_s, QString(), p);
    lblItemDescription->setFrameShape(QFrame::StyledPanel);
    // A label does not fill its own background unless told to, so a background colour from its
    // palette would not show without this.
    lblItemDescription->setAutoFillBackground(true);
    g->addWidget(lblItemDescription, row++, 2, 1, 2);

    g->addWidget(caption(u"Category"_s, p), row, 0);
    make(txtCategory, u"txtCategory"_s, p);
    // The category is not typed: it comes with the chosen item or from the button beside it.
    txtCategory->setLocked(true);
    make(btnSelectCategory, u"btnSelectCategory"_s, p, u"..."_s);
    btnSelectCategory->setAutoDefault(false);
    btnSelectCategory->setFixedWidth(32);
    auto* category = new QHBoxLayout;
    category->addWidget(txtCategory, 1);
    category->addWidget(btnSelectCategory);
    g->addLayout(category, row++, 1, 1, 3);

    g->addWidget(caption(u"Order Number"_s, p), row, 0);
    make(txtOrderNum, u"txtOrderNum"_s, p);
    txtOrderNum->setMaxLength(15);
    g->addWidget(txtOrderNum, row, 1);
    g->addWidget(caption(u"Creation Timestamp"_s, p), row, 2);
    make(txtCreateTimestamp, u"txtCreateTimestamp"_s, p);
    txtCreateTimestamp->setLocked(true);
    // As with the booking number, Tab passes this box by and a key pressed in it goes to Accept.
    txtCreateTimestamp->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(txtCreateTimestamp, row++, 3);

    make(frameInOut, u"frameInOut"_s, p, u"Dates"_s);
    auto* io = new QGridLayout(frameInOut);
    // The member is taken by reference because make stores the new widget in it. It is returned so
    // that creating and placing the box fit in one line; the time helper below works the same way.
    const auto date = [&](QDateEdit*& member, const QString& name) {
        make(member, name, frameInOut);
        member->setCalendarPopup(true);
        member->setDisplayFormat(u"dd/MM/yyyy"_s);
        return member;
    };
    const auto time = [&](QTimeEdit*& member, const QString& name) {
        make(member, name, frameInOut);
        // HH gives the 24-hour clock, so no morning or afternoon mark is needed.
        member->setDisplayFormat(u"HH:mm"_s);
        return member;
    };
    io->addWidget(namedLabel(lblArrivalDate, u"lblArrivalDate"_s, u"Date Out"_s, frameInOut), 0, 0);
    io->addWidget(date(dpResDateStart, u"dpResDateStart"_s), 0, 1);
    io->addWidget(namedLabel(lblTimeArrival, u"lblTimeArrival"_s, u"Time Out"_s, frameInOut), 0, 2);
    io->addWidget(time(dpResTimeStart, u"dpResTimeStart"_s), 0, 3);
    io->addWidget(namedLabel(lblDepartureDate, u"lblDepartureDate"_s, u"Date In"_s, frameInOut), 1, 0);
    io->addWidget(date(dpResDateEnd, u"dpResDateEnd"_s), 1, 1);
    io->addWidget(namedLabel(lblTimeDeparture, u"lblTimeDeparture"_s, u"Time In"_s, frameInOut), 1, 2);
    io->addWidget(time(dpResTimeEnd, u"dpResTimeEnd"_s), 1, 3);
    // The two columns with boxes share the spare width, while the captions keep their natural
    // size.
    io->setColumnStretch(1, 1);
    io->setColumnStretch(3, 1);
    g->addWidget(frameInOut, row++, 0, 1, 4);

    // The two address frames have no member of their own. Their parent owns them, and the object
    // name is what is left to find them by.
    auto* delivery = new QGroupBox(u"Delivery Address"_s, p);
    delivery->setObjectName(u"frameDeliveryAddress"_s);
    auto* dl = new QGridLayout(delivery);
    auto* pickup = new QGroupBox(u"Pickup Address"_s, p);
    pickup->setObjectName(u"framePickupAddress"_s);
    auto* pl = new QGridLayout(pickup);
    for (std::size_t i = 0; i < txtDelivAddress.size(); ++i) {
        QGroupBox* frame = i < 3 ? delivery : pickup;
        QGridLayout* lines = i < 3 ? dl : pl;
        const int line = static_cast<int>(i < 3 ? i : i - 3);
        lines->addWidget(caption(u"Line "_s + QString::number(line + 1), frame), line, 0);
        make(txtDelivAddress[i], u"txtDelivAddress"_s + QString::number(i), frame);
        txtDelivAddress[i]->setMaxLength(30);
        lines->addWidget(txtDelivAddress[i], line, 1);
    }
    // Spare height goes to row 2 of the pickup frame, which keeps its lines at the top, level with
    // the delivery lines beside them.
    pl->setRowStretch(2, 1);
    g->addWidget(delivery, row, 0, 1, 2);
    g->addWidget(pickup, row++, 2, 1, 2);

    g->addWidget(caption(u"Vehicle Reg No."_s, p), row, 0);
    make(txtRegNo, u"txtRegNo"_s, p);
    g->addWidget(txtRegNo, row, 1);
    g->addWidget(caption(u"Vehicle Desc"_s, p), row, 2);
    make(txtVehicleDesc, u"txtVehicleDesc"_s, p);
    g->addWidget(txtVehicleDesc, row++, 3);
    g->addWidget(caption(u"Remarks"_s, p), row, 0);
    make(txtRemarks, u"txtRemarks"_s, p);
    g->addWidget(txtRemarks, row++, 1, 1, 3);
    g->addWidget(caption(u"Comments"_s, p), row, 0);
    make(txtComments, u"txtComments"_s, p);
    g->addWidget(txtComments, row++, 1, 1, 3);
    // row now points past the last line, so this empty row takes the spare height and the controls
    // stay together at the top.
    g->setRowStretch(row, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    // ---- Financial ----
    QWidget* f = frameTabFinancial;
    auto* fl = new QGridLayout(f);
    auto* price = new QGroupBox(u"Price"_s, f);
    price->setObjectName(u"framePrice"_s);
    auto* pr = new QGridLayout(price);
    pr->addWidget(caption(u"Duration Charged"_s, price), 0, 0);
    make(txtDurationCharged, u"txtDurationCharged"_s, price);
    // Four digits match the 9999 that the arrows can reach; change both together.
    rightAligned(txtDurationCharged, QString())->setMaxLength(4);
    make(upDownChargedDuration, u"upDownChargedDuration"_s, price);
    pr->addLayout(boxWithArrows(txtDurationCharged, arrows(upDownChargedDuration, 9999)), 0, 1);
    pr->addWidget(namedLabel(lblQtyMain, u"lblQtyMain"_s, u"Persons "_s, price), 1, 0);
    make(txtQtyMain, u"txtQtyMain"_s, price);
    // Three digits match the 999 of the arrows below. That is just the starting limit, since
    // cboItems_Click sets the arrows' maximum to the chosen item's quantity.
    rightAligned(txtQtyMain, u"1"_s)->setMaxLength(3);
    make(UpDownQty, u"UpDownQty"_s, price);
    pr->addLayout(boxWithArrows(txtQtyMain, arrows(UpDownQty, 999)), 1, 1);
    pr->addWidget(caption(u"Price (Excl)"_s, price), 2, 0);
    make(txtPriceExcl, u"txtPriceExcl"_s, price);
    // The price boxes start with a readable amount, so the handlers that skip text that is not a
    // number have something to work with from the start.
    pr->addWidget(rightAligned(txtPriceExcl, u"0.00"_s), 2, 1);
    pr->addWidget(caption(u"Tax"_s, price), 3, 0);
    // A label and not a box, because tax is not entered: the price handlers work it out as the
    // difference between the inclusive and the exclusive amount.
    namedLabel(lblTax, u"lblTax"_s, u"0.00"_s, price);
    lblTax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pr->addWidget(lblTax, 3, 1);
    pr->addWidget(caption(u"Price (Incl)"_s, price), 4, 0);
    make(txtPriceIncl, u"txtPriceIncl"_s, price);
    pr->addWidget(rightAligned(txtPriceIncl, u"0.00"_s), 4, 1);
    pr->addWidget(caption(u"Invoice Total"_s, price), 5, 0);
    namedLabel(lblInvoiceTotal, u"lblInvoiceTotal"_s, u"0.00"_s, price);
    lblInvoiceTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblInvoiceTotal->setFrameShape(QFrame::StyledPanel);
    pr->addWidget(lblInvoiceTotal, 5, 1);
    // The frame has no title but is needed as a parent: Qt makes radio buttons exclude each other
    // among siblings, so this pair stays independent of other radio buttons.
    make(framePricePerPerson, u"framePricePerPerson"_s, price, QString());
    auto* pp = new QVBoxLayout(framePricePerPerson);
    make(radPricePerItem, u"radPricePerItem"_s, framePricePerPerson, u"Use Price Per Room"_s);
    make(radPricePerPerson, u"radPricePerPerson"_s, framePricePerPerson, u"Use Price Per Person"_s);
    // One of the pair is checked from the start, so CalculatePrice, which asks only about the
    // per-person button, begins with the other way. setChecked does not emit clicked, so nothing
    // is priced here.
    radPricePerItem->setChecked(true);
    pp->addWidget(radPricePerItem);
    pp->addWidget(radPricePerPerson);
    pr->addWidget(framePricePerPerson, 6, 0, 1, 2);
    pr->setColumnStretch(1, 1);
    fl->addWidget(price, 0, 0);

    make(frameDeposit, u"frameDeposit"_s, f, u"Deposit"_s);
    auto* dp = new QGridLayout(frameDeposit);
    // Both buttons have the deposit frame as parent and so exclude each other. Neither is checked
    // here; ShowDepositCalculation shows or hides the percentage controls by the first one.
    make(radDepCalcPerc, u"radDepCalcPerc"_s, frameDeposit, u"Percentage"_s);
    make(radDepCalcAmount, u"radDepCalcAmount"_s, frameDeposit, u"Amount"_s);
    auto* mode = new QHBoxLayout;
    mode->addWidget(radDepCalcPerc);
    mode->addWidget(radDepCalcAmount);
    mode->addStretch(1);
    dp->addLayout(mode, 0, 0, 1, 2);
    dp->addWidget(namedLabel(lblPercentage, u"lblPercentage"_s, u"Percentage"_s, frameDeposit), 1, 0);
    make(txtDepositPerc, u"txtDepositPerc"_s, frameDeposit);
    rightAligned(txtDepositPerc, u"0"_s);
    make(upDownPerc, u"upDownPerc"_s, frameDeposit);
    // 998 is also the highest percentage that txtDepositPerc_Change accepts; the two limits belong
    // together.
    dp->addLayout(boxWithArrows(txtDepositPerc, arrows(upDownPerc, 998)), 1, 1);
    dp->addWidget(caption(u"Deposit Amount"_s, frameDeposit), 2, 0);
    make(txtDepositAmount, u"txtDepositAmount"_s, frameDeposit);
    dp->addWidget(rightAligned(txtDepositAmount, u"0.00"_s), 2, 1);
    dp->addWidget(caption(u"Date Raised"_s, frameDeposit), 3, 0);
    make(txtDateRaised, u"txtDateRaised"_s, frameDeposit);
    txtDateRaised->setLocked(true);
    dp->addWidget(txtDateRaised, 3, 1);
    make(chkDepPaid, u"chkDepPaid"_s, frameDeposit, u"Deposit Paid"_s);
    dp->addWidget(chkDepPaid, 4, 0);
    // Shown and hidden by chkDepPaid_Click, which also sets the day to today when the tick is put
    // in.
    make(dtDepDatePaid, u"dtDepDatePaid"_s, frameDeposit);
    dtDepDatePaid->setDisplayFormat(u"dd/MM/yyyy"_s);
    dp->addWidget(dtDepDatePaid, 4, 1);
    // Can be ticked only after the deposit is paid: chkDepPaid_Click enables and disables it.
    make(chkDepApplied, u"chkDepApplied"_s, frameDeposit, u"Deposit Applied"_s);
    dp->addWidget(chkDepApplied, 5, 0);
    make(dtDepDateApplied, u"dtDepDateApplied"_s, frameDeposit);
    dtDepDateApplied->setDisplayFormat(u"dd/MM/yyyy"_s);
    dp->addWidget(dtDepDateApplied, 5, 1);
    dp->addWidget(caption(u"Payment Type"_s, frameDeposit), 6, 0);
    make(cboPaymentType, u"cboPaymentType"_s, frameDeposit);
    // cboPaymentType_Click compares these texts word for word. An entry renamed or added here but
    // not there is taken as unknown, and choosing it changes nothing in the window.
    cboPaymentType->addItems({u"Cash"_s, u"Cheque"_s, u"Credit Card"_s, u"Direct Deposit"_s, u"On Account"_s,
                              u"Traveller's Cheque"_s});
    // No type is chosen until the user chooses one: a chosen type ticks a deposit paid.
    cboPaymentType->setCurrentIndex(-1);
    dp->addWidget(cboPaymentType, 6, 1);
    // The text is only a starting value; for types other than a card the handler changes it to the
    // cheque wording.
    dp->addWidget(namedLabel(lblNumber, u"lblNumber"_s, u"Credit Card Number"_s, frameDeposit), 7, 0);
    make(txtCCCNumber, u"txtCCCNumber"_s, frameDeposit);
    dp->addWidget(txtCCCNumber, 7, 1);
    dp->addWidget(namedLabel(lblCredCardType, u"lblCredCardType"_s, u"Card Type"_s, frameDeposit), 8, 0);
    make(cboCredCardType, u"cboCredCardType"_s, frameDeposit);
    cboCredCardType->addItems({u"Visa"_s, u"Mastercard"_s, u"American Express"_s, u"Diners Club"_s});
    // A filled combo box selects its first entry by itself, which would show a card type nobody
    // chose.
    cboCredCardType->setCurrentIndex(-1);
    dp->addWidget(cboCredCardType, 8, 1);
    dp->addWidget(namedLabel(lblExpDate, u"lblExpDate"_s, u"Expiry Date"_s, frameDeposit), 9, 0);
    make(txtExpDate, u"txtExpDate"_s, frameDeposit);
    dp->addWidget(txtExpDate, 9, 1);
    dp->setColumnStretch(1, 1);
    // Row 10 is empty and takes the spare height, so the deposit lines do not spread apart.
    dp->setRowStretch(10, 1);
    // Spans two rows, so that the price and agent frames can stand one above the other on its
    // left.
    fl->addWidget(frameDeposit, 0, 1, 2, 1);

    make(frameAgent, u"frameAgent"_s, f, u"Agent Details"_s);
    auto* ag = new QGridLayout(frameAgent);
    ag->addWidget(caption(u"Agent Code"_s, frameAgent), 0, 0);
    make(txtAgentCode, u"txtAgentCode"_s, frameAgent);
    make(btnSearchAgents, u"btnSearchAgents"_s, frameAgent, u"..."_s);
    btnSearchAgents->setAutoDefault(false);
    btnSearchAgents->setFixedWidth(32);
    auto* agent = new QHBoxLayout;
    agent->addWidget(txtAgentCode, 1);
    agent->addWidget(btnSearchAgents);
    ag->addLayout(agent, 0, 1);
    ag->addWidget(caption(u"Description"_s, frameAgent), 1, 0);
    make(txtAgentDescription, u"txtAgentDescription"_s, frameAgent);
    // The description is filled from the agent picker together with the code and is not typed.
    txtAgentDescription->setLocked(true);
    ag->addWidget(txtAgentDescription, 1, 1);
    ag->setColumnStretch(1, 1);
    fl->addWidget(frameAgent, 1, 0);

    // The sub-hire controls share one frame, so they can be hidden together; DiscardNewSubhire
    // asks whether this frame is hidden.
    make(frameSubHire, u"frameSubHire"_s, f, u"Sub-Hire Details"_s);
    auto* sh = new QGridLayout(frameSubHire);
    sh->addWidget(caption(u"Number"_s, frameSubHire), 0, 0);
    make(txtSubhireNum, u"txtSubhireNum"_s, frameSubHire);
    // Locked because the number comes from the sub-hire window. The supplier box beside it is
    // filled from the number whenever that changes.
    txtSubhireNum->setLocked(true);
    sh->addWidget(txtSubhireNum, 0, 1);
    sh->addWidget(caption(u"Supplier"_s, frameSubHire), 0, 2);
    make(txtSupplierDescription, u"txtSupplierDescription"_s, frameSubHire);
    txtSupplierDescription->setLocked(true);
    sh->addWidget(txtSupplierDescription, 0, 3);
    make(btnSubhire, u"btnSubhire"_s, frameSubHire, u"..."_s);
    btnSubhire->setAutoDefault(false);
    btnSubhire->setFixedWidth(32);
    sh->addWidget(btnSubhire, 0, 4);
    sh->setColumnStretch(3, 1);
    // Placed under the two columns above and spanning both, since the supplier's description needs
    // the width.
    fl->addWidget(frameSubHire, 2, 0, 1, 2);
    fl->setRowStretch(3, 1);
    fl->setColumnStretch(0, 1);
    fl->setColumnStretch(1, 1);

    // ---- Additional Costs and summary ----
    auto* a = new QVBoxLayout(frameTabAddCosts);
    // The grid reports its edits through its Changed signal, on which the invoice total of the
    // Financial tab is redrawn.
    make(fgAddCosts, u"fgAddCosts"_s, frameTabAddCosts);
    a->addWidget(fgAddCosts, 1);
    auto* q = new QVBoxLayout(frameTabQuickView);
    make(lvSummary, u"lvSummary"_s, frameTabQuickView);
    // The labels also set the number of columns to six; the loop below sizes columns 1 to 5 and
    // must follow if one is added.
    lvSummary->setHeaderLabels({u"Description"_s, u"Per"_s, u"Qty"_s, u"Tax"_s, u"Excl Price"_s, u"Incl Price"_s});
    // The summary is a flat list for reading, so it has no expand marks and does not take the
    // focus.
    lvSummary->setRootIsDecorated(false);
    lvSummary->setFocusPolicy(Qt::NoFocus);
    // A tree's header stretches its last column by default. That is turned off so that the
    // description alone takes the free width and the price columns keep theirs.
    lvSummary->header()->setStretchLastSection(false);
    lvSummary->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Per and Qty get 50 pixels, while Tax and the two prices get 90 to leave room for amounts.
    for (int c = 1; c < 6; ++c)
        lvSummary->header()->resizeSection(c, c < 3 ? 50 : 90);
    q->addWidget(lvSummary, 1);

    // The buttons belong to the window and not to a tab page, so they stay in reach whichever tab
    // is in front.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    make(btnAccept, u"btnAccept"_s, this, u"Accept"_s);
    make(btnCancel, u"btnCancel"_s, this, u"Cancel"_s);
    // With auto-default off for both, Enter in a text box does not accept or cancel the window.
    btnAccept->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    resize(820, 600);
}

} // namespace qb
