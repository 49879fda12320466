// The window's controls and where they stand on the tabs.

#include "contracts/windows/frmDetailsStorage/frmDetailsStorage.h"

#include "bookings/windows/ctlAddCosts.h"
#include "controls/NamedControls.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"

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


// Creates the widgets of the storage booking window and arranges them on four tabs, with a
// duration question above the tabs and the Accept and Cancel buttons below. Each widget is stored
// in a member and given a parent, so Qt deletes it together with the window. The payment and tag
// widgets come from shared builders that leave their pointers in m_shared, from where they are
// copied into this window's own members. No signals are connected here: connectHandlers and
// attachControls do that afterwards and rely on the members, the tab order and the button indexes
// set up here.
void frmDetailsStorage::buildWindow()
{
    setObjectName(u"frmDetailsStorage"_s);
    setWindowTitle(u"Reservation Details"_s);
    auto* layout = new QVBoxLayout(this);

    // The question belongs to the window and not to a tab page, so it can still be answered while
    // dpResDateStart_CloseUp has the tabs disabled.
    make(fraDuration, u"fraDuration"_s, this, u"Duration Charged"_s);
    auto* dq = new QHBoxLayout(fraDuration);
    // Radio buttons under one parent exclude each other. The index matters:
    // btnDurationAccept_Click tests button 1, and button 0 is checked each time the question
    // opens.
    make(optDuration[0], u"optDuration0"_s, fraDuration, u"Duration Charged - Decreases"_s);
    make(optDuration[1], u"optDuration1"_s, fraDuration, u"Duration Charged - Unchanged"_s);
    make(btnDurationAccept, u"btnDurationAccept"_s, fraDuration, u"Accept"_s);
    // Push buttons in a Qt dialog are auto-default, so Enter in another field could press one.
    // Switching it off means this button answers only when it is used itself.
    btnDurationAccept->setAutoDefault(false);
    dq->addWidget(optDuration[0]);
    dq->addWidget(optDuration[1]);
    dq->addStretch(1);
    dq->addWidget(btnDurationAccept);
    // Hidden and disabled from the start; dpResDateStart_CloseUp undoes both and
    // btnDurationAccept_Click sets both again.
    fraDuration->hide();
    fraDuration->setEnabled(false);
    layout->addWidget(fraDuration);

    make(ssTab1, u"ssTab1"_s, this);
    layout->addWidget(ssTab1, 1);
    make(frameTabGeneral, u"frameTabGeneral"_s, ssTab1);
    make(frameTabFinancial, u"frameTabFinancial"_s, ssTab1);
    make(frameTabAddCosts, u"frameTabAddCosts"_s, ssTab1);
    make(frameTabQuickView, u"frameTabQuickView"_s, ssTab1);
    // The order of these calls fixes the tab numbers 0 to 3. The currentChanged handler tests for
    // 1 and 3, so a page inserted in between means changing those tests too.
    ssTab1->addTab(frameTabGeneral, u"General"_s);
    ssTab1->addTab(frameTabFinancial, u"Financial"_s);
    ssTab1->addTab(frameTabAddCosts, u"Additional Costs"_s);
    ssTab1->addTab(frameTabQuickView, u"Total Costs Summary"_s);

    // ---- General ----
    QWidget* p = frameTabGeneral;
    auto* g = new QGridLayout(p);
    // The next free grid line. Only the last widget of a line increments it; an increment on an
    // earlier one would push the rest of that line down.
    int row = 0;
    g->addWidget(namedLabel(lblBookingNumber, u"lblBookingNumber"_s, u"Reservation Number"_s, p), row, 0);
    make(txtBookingNumber, u"txtBookingNumber"_s, p);
    txtBookingNumber->setLocked(true);
    g->addWidget(txtBookingNumber, row, 1);
    g->addWidget(caption(u"Status"_s, p), row, 2);
    make(cboStatus, u"cboStatus"_s, p);
    g->addWidget(cboStatus, row++, 3);

    g->addWidget(namedLabel(lblCustomerCode, u"lblCustomerCode"_s, u"Customer Code"_s, p), row, 0);
    make(txtCustCode, u"txtCustCode"_s, p);
    make(btnSelectCustomer, u"btnSelectCustomer"_s, p, u"Search <F5>"_s);
    txtCustCode->setMinimumWidth(110);
    auto* customer = new QHBoxLayout;
    customer->addWidget(txtCustCode, 1);
    customer->addWidget(btnSelectCustomer);
    g->addLayout(customer, row, 1);
    g->addWidget(caption(u"Description"_s, p), row, 2);
    make(txtCustDescription, u"txtCustDescription"_s, p);
    g->addWidget(txtCustDescription, row++, 3);

    g->addWidget(namedLabel(lblItemNumber, u"lblItemNumber"_s, u"Item  Number"_s, p), row, 0);
    make(cboItems, u"cboItems"_s, p);
    // Chosen from the list only: the text shows a missing unit's code but takes no typing.
    cboItems->setEditable(true);
    // The line edit exists only once the combo box is editable, so setEditable has to come first.
    // attachControls hands this same line edit to the shared controls as the item box.
    cboItems->lineEdit()->setReadOnly(true);
    g->addWidget(cboItems, row, 1);
    // Starts empty; cboItems_Click fills it with the unit's description or a note that none was
    // found.
    namedLabel(lblItemDescription, u"lblItemDescription"_s, QString(), p);
    lblItemDescription->setFrameShape(QFrame::StyledPanel);
    // A plain label lets its parent show through. With this set, it paints the background colour
    // of its own palette.
    lblItemDescription->setAutoFillBackground(true);
    g->addWidget(lblItemDescription, row++, 2, 1, 2);

    g->addWidget(namedLabel(lblCategory, u"lblCategory"_s, u"Category"_s, p), row, 0);
    make(txtCategory, u"txtCategory"_s, p);
    // The text is put together by ShowCategory from code, description and price, so it is for
    // display only. A tariff is chosen through the button beside it.
    txtCategory->setLocked(true);
    make(btnSelectCategory, u"btnSelectCategory"_s, p, u"..."_s);
    btnSelectCategory->setFixedWidth(32);
    auto* category = new QHBoxLayout;
    category->addWidget(txtCategory, 1);
    category->addWidget(btnSelectCategory);
    g->addLayout(category, row++, 1, 1, 3);

    g->addWidget(caption(u"Order Number"_s, p), row, 0);
    make(txtOrderNum, u"txtOrderNum"_s, p);
    g->addWidget(txtOrderNum, row, 1);
    g->addWidget(caption(u"Created"_s, p), row, 2);
    make(txtCreateTimestamp, u"txtCreateTimestamp"_s, p);
    txtCreateTimestamp->setLocked(true);
    g->addWidget(txtCreateTimestamp, row++, 3);

    make(frameInOut, u"frameInOut"_s, p, u"Move In / Move Out"_s);
    auto* io = new QGridLayout(frameInOut);
    // The member is taken by reference so that make can store the new widget in it. Returning the
    // pointer lets the call stand directly inside addWidget.
    const auto date = [&](QDateEdit*& member, const QString& name) {
        make(member, name, frameInOut);
        // Needed for more than looks: QDateEdit::calendarWidget returns null without the popup,
        // and connectHandlers connects to the start date's calendar.
        member->setCalendarPopup(true);
        member->setDisplayFormat(u"dd/MM/yyyy"_s);
        return member;
    };
    const auto time = [&](QTimeEdit*& member, const QString& name) {
        make(member, name, frameInOut);
        member->setDisplayFormat(u"HH:mm"_s);
        return member;
    };
    io->addWidget(namedLabel(lblArrivalDate, u"lblArrivalDate"_s, u"Start Date"_s, frameInOut), 0, 0);
    io->addWidget(date(dpResDateStart, u"dpResDateStart"_s), 0, 1);
    io->addWidget(namedLabel(lblTimeArrival, u"lblTimeArrival"_s, u"Start Time"_s, frameInOut), 0, 2);
    io->addWidget(time(dpResTimeStart, u"dpResTimeStart"_s), 0, 3);
    io->addWidget(namedLabel(lblDepartureDate, u"lblDepartureDate"_s, u"End Date"_s, frameInOut), 1, 0);
    io->addWidget(date(dpResDateEnd, u"dpResDateEnd"_s), 1, 1);
    io->addWidget(namedLabel(lblTimeDeparture, u"lblTimeDeparture"_s, u"End Time"_s, frameInOut), 1, 2);
    io->addWidget(time(dpResTimeEnd, u"dpResTimeEnd"_s), 1, 3);
    io->setColumnStretch(1, 1);
    io->setColumnStretch(3, 1);
    g->addWidget(frameInOut, row++, 0, 1, 4);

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

    // MakePaymentGroup creates the widgets and records them in m_shared, so the four copies below
    // must follow it. The members then point to the same widgets the shared controls use, not to
    // second ones.
    g->addWidget(MakePaymentGroup(m_shared, BookingWindowKind::Storage, p), row++, 0, 1, 4);
    cboPaymentType = m_shared.cboPaymentType;
    cboCredCardType = m_shared.cboCredCardType;
    txtCCCNumber = m_shared.txtCCCNumber;
    maskExpDate = m_shared.expiry;
    // The line counter now stands one past the last used line. That empty line takes the spare
    // height and keeps the fields together at the top.
    g->setRowStretch(row, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    // ---- Financial ----
    QWidget* f = frameTabFinancial;
    auto* fl = new QGridLayout(f);
    make(fraPriceCalculation, u"fraPriceCalculation"_s, f, u"Price Calculation"_s);
    auto* pc = new QVBoxLayout(fraPriceCalculation);
    // Text 0 is an unused place, so that the button number and the text number agree. Button 3 has
    // to stay Manual, because IsAutomaticPriceCalculation tests that index.
    const std::array<QString, 4> priceTexts{QString(), u"Category"_s, u"Item"_s, u"Manual"_s};
    for (std::size_t i = 1; i < 4; ++i) {
        make(optPriceCalculation[i], u"optPriceCalculation"_s + QString::number(i), fraPriceCalculation, priceTexts[i]);
        pc->addWidget(optPriceCalculation[i]);
    }
    // Spans four lines, next to duration, price with tax, price without tax and the tax itself.
    fl->addWidget(fraPriceCalculation, 0, 0, 4, 1);
    fl->addWidget(caption(u"Duration Charged"_s, f), 0, 1);
    make(txtDurationCharged, u"txtDurationCharged"_s, f);
    txtDurationCharged->setAlignment(Qt::AlignRight);
    make(updChargedDuration, u"updChargedDuration"_s, f);
    // Values outside the range are cut to its ends: 12000 typed in the box puts the arrows at 9999
    // while the box keeps 12000. Zero is allowed and leads to a price of 0.00.
    updChargedDuration->setRange(0, 9999);
    // Just wide enough for the arrows, since the spin box's own number field is hidden below.
    updChargedDuration->setFixedWidth(18);
    // Only the arrows show: the number is the box's.
    if (auto* text = updChargedDuration->findChild<QLineEdit*>())
        text->hide();
    auto* duration = new QHBoxLayout;
    // Without a gap, the box and the arrows look like one control.
    duration->setSpacing(0);
    duration->addWidget(txtDurationCharged, 1);
    duration->addWidget(updChargedDuration);
    fl->addLayout(duration, 0, 2);
    fl->addWidget(caption(u"Price (Incl)"_s, f), 1, 1);
    make(txtPriceIncl, u"txtPriceIncl"_s, f);
    txtPriceIncl->setAlignment(Qt::AlignRight);
    // All three amounts start at 0.00, so they agree before a price is entered. After that,
    // txtPriceIncl_Change derives the net price and the tax from this box.
    txtPriceIncl->setText(u"0.00"_s);
    fl->addWidget(txtPriceIncl, 1, 2);
    fl->addWidget(namedLabel(lblPriceExcl, u"lblPriceExcl"_s, u"Price (Excl)"_s, f), 2, 1);
    make(txtPriceExcl, u"txtPriceExcl"_s, f);
    txtPriceExcl->setText(u"0.00"_s);
    fl->addWidget(txtPriceExcl, 2, 2);
    fl->addWidget(namedLabel(lblTaxH, u"lblTaxH"_s, u"Tax"_s, f), 3, 1);
    namedLabel(lblVAT, u"lblVAT"_s, u"0.00"_s, f);
    fl->addWidget(lblVAT, 3, 2);
    // Kept in a local variable because only the label inside is used later; the parent given here
    // owns the group.
    auto* invoice = new QGroupBox(u"Invoice Total"_s, f);
    invoice->setObjectName(u"frameInvoiceTotal"_s);
    auto* it = new QHBoxLayout(invoice);
    namedLabel(lblInvoiceTotal, u"lblInvoiceTotal"_s, u"0.00"_s, invoice);
    lblInvoiceTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblInvoiceTotal->setMinimumWidth(100);
    it->addWidget(lblInvoiceTotal);
    fl->addWidget(invoice, 0, 3, 2, 1);

    make(frameAgent, u"frameAgent"_s, f, u"Agent Details"_s);
    auto* ag = new QGridLayout(frameAgent);
    ag->addWidget(caption(u"Agent Code"_s, frameAgent), 0, 0);
    // Each change of this code also refreshes the Accept button, through the connection made in
    // attachControls.
    make(txtAgentCode, u"txtAgentCode"_s, frameAgent);
    ag->addWidget(txtAgentCode, 0, 1);
    make(btnSearchAgents, u"btnSearchAgents"_s, frameAgent, u"Search"_s);
    btnSearchAgents->setAutoDefault(false);
    ag->addWidget(btnSearchAgents, 0, 2);
    ag->addWidget(caption(u"Description"_s, frameAgent), 0, 3);
    make(txtAgentDescription, u"txtAgentDescription"_s, frameAgent);
    txtAgentDescription->setLocked(true);
    ag->addWidget(txtAgentDescription, 0, 4);
    ag->setColumnStretch(4, 1);
    fl->addWidget(frameAgent, 4, 0, 1, 4);

    make(frameTags, u"frameTags"_s, f, u"Allocated Tags"_s);
    auto* tg = new QVBoxLayout(frameTags);
    // The group box already draws a border, so the tag frame inside fills it without a second
    // margin.
    tg->setContentsMargins(0, 0, 0, 0);
    // As with the payment group, MakeTagFrame records its widgets in m_shared, and the three
    // members below can only be copied after this call.
    tg->addWidget(MakeTagFrame(m_shared, frameTags), 1);
    lvTagAllocation = m_shared.lvTagAllocation;
    btnAddTag = m_shared.btnAddTag;
    btnRemoveTag = m_shared.btnRemoveTag;
    fl->addWidget(frameTags, 5, 0, 1, 4);
    // The tag list takes the spare height of this tab, so the price fields and agent details keep
    // their natural size.
    fl->setRowStretch(5, 1);
    fl->setColumnStretch(2, 1);
    fl->setColumnStretch(3, 1);

    // ---- Additional Costs and summary ----
    auto* a = new QVBoxLayout(frameTabAddCosts);
    // Its Changed signal refreshes the invoice total on the Financial tab.
    make(fgAddCosts, u"fgAddCosts"_s, frameTabAddCosts);
    a->addWidget(fgAddCosts, 1);
    auto* q = new QVBoxLayout(frameTabQuickView);
    // Stays empty here; FillCostsSummary runs whenever the summary tab is selected.
    make(fgQuickView, u"fgQuickView"_s, frameTabQuickView);
    q->addWidget(fgQuickView, 1);

    // The buttons stand in the window's own layout, so they are visible whichever tab is open.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    make(btnAccept, u"btnAccept"_s, this, u"Accept"_s);
    make(btnCancel, u"btnCancel"_s, this, u"Cancel"_s);
    btnAccept->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // Only the opening size: the user can still resize the window, and the stretch factors share
    // out the extra space.
    resize(800, 580);
}

} // namespace qb
