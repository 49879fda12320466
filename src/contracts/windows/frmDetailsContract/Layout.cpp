// The window's controls and where they stand on the five tabs.

#include "contracts/windows/frmDetailsContract/frmDetailsContract.h"

#include "bookings/windows/ctlAddCosts.h"
#include "controls/ComboBox.h"
#include "controls/NamedControls.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"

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

// Creates the small "..." button, stores it in the given member and returns it, so that a call can
// stand inside addWidget.
QPushButton* searchButton(QPushButton*& member, const QString& name, QWidget* parent)
{
    make(member, name, parent, u"..."_s);
    member->setFixedWidth(32);
    // In a dialog a push button is auto-default, and Enter in a text box could press it. The
    // buttons of this window switch that off.
    member->setAutoDefault(false);
    return member;
}

// Makes the small square that marks a step on the deposit tab and returns it for nesting in a
// layout call.
QFrame* stepShape(QFrame*& member, const QString& name, QWidget* parent)
{
    make(member, name, parent);
    member->setFrameShape(QFrame::Box);
    member->setFixedSize(18, 18);
    // Without this a plain frame does not paint its own background, and a colour set on its
    // palette would not show.
    member->setAutoFillBackground(true);
    return member;
}

} // namespace

// Creates the controls and fills the window's member pointers, so it must run before
// attachControls and connectHandlers, which read them. The widgets belong to their Qt parents and
// are deleted with them; the members are plain references to them. The object names repeat the
// member names, so a renamed member needs its string changed too.
void frmDetailsContract::buildWindow()
{
    setObjectName(u"frmDetailsContract"_s);
    setWindowTitle(u"Reservation Details"_s);
    auto* layout = new QVBoxLayout(this);
    make(ssTab1, u"ssTab1"_s, this);
    layout->addWidget(ssTab1, 1);
    // The five pages are made before any content, as the controls below take them as parents.
    make(frameTabGeneral, u"frameTabGeneral"_s, ssTab1);
    make(frameTabFinancial, u"frameTabFinancial"_s, ssTab1);
    make(frameTabDeposit, u"frameTabDeposit"_s, ssTab1);
    make(frameTabAddCosts, u"frameTabAddCosts"_s, ssTab1);
    make(frameTabQuickView, u"frameTabQuickView"_s, ssTab1);
    // The order of these calls fixes the tab numbers, from 0 for General to 4 for Quick View.
    // ssTab1_Click tests for 1 and 4, so a tab added or moved here means changing those numbers as
    // well.
    ssTab1->addTab(frameTabGeneral, u"General"_s);
    ssTab1->addTab(frameTabFinancial, u"Financial"_s);
    ssTab1->addTab(frameTabDeposit, u"Deposit"_s);
    ssTab1->addTab(frameTabAddCosts, u"Additional Costs"_s);
    ssTab1->addTab(frameTabQuickView, u"Quick View"_s);

    // ---- General ----
    QWidget* p = frameTabGeneral;
    auto* g = new QGridLayout(p);
    // row is the grid line being filled. It moves on with row++ in the last call for a line, and
    // that call must not use row a second time, since the order in which arguments are evaluated
    // is not fixed.
    int row = 0;
    g->addWidget(namedLabel(lblBookingNumber, u"lblBookingNumber"_s, u"Rental Number"_s, p), row, 0);
    make(txtBookingNumber, u"txtBookingNumber"_s, p);
    g->addWidget(txtBookingNumber, row, 1);
    g->addWidget(caption(u"Status"_s, p), row, 2);
    make(cboStatus, u"cboStatus"_s, p);
    make(btnCancelledNotes, u"btnCancelledNotes"_s, p, u"..."_s);
    btnCancelledNotes->setFixedWidth(32);
    btnCancelledNotes->setAutoDefault(false);
    btnCancelledNotes->setToolTip(u"Reason for cancellation"_s);
    // Stays hidden until cboStatus_Click finds that the chosen status needs a reason.
    btnCancelledNotes->hide();
    auto* status = new QHBoxLayout;
    // The stretch gives the status box the whole width while the button beside it is hidden.
    status->addWidget(cboStatus, 1);
    status->addWidget(btnCancelledNotes);
    g->addLayout(status, row++, 3);

    g->addWidget(namedLabel(lblCustomerCode, u"lblCustomerCode"_s, u"Customer Code"_s, p), row, 0);
    make(txtCustCode, u"txtCustCode"_s, p);
    make(btnSelectCustomer, u"btnSelectCustomer"_s, p, u"Search <F5>"_s);
    btnSelectCustomer->setAutoDefault(false);
    auto* customer = new QHBoxLayout;
    customer->addWidget(txtCustCode, 1);
    customer->addWidget(btnSelectCustomer);
    g->addLayout(customer, row, 1);
    g->addWidget(caption(u"Description"_s, p), row, 2);
    make(txtCustDescription, u"txtCustDescription"_s, p);
    g->addWidget(txtCustDescription, row++, 3);

    // The box behind this label is the item code: txtItem_Change loads a clsItem from what it
    // holds.
    g->addWidget(namedLabel(lblItemNumber, u"lblItemNumber"_s, u"Service Agreement Number"_s, p), row, 0);
    make(txtItem, u"txtItem"_s, p);
    auto* item = new QHBoxLayout;
    item->addWidget(txtItem, 1);
    item->addWidget(searchButton(btnSelectItem, u"btnSelectItem"_s, p));
    g->addLayout(item, row, 1);
    namedLabel(lblItemDescription, u"lblItemDescription"_s, QString(), p);
    lblItemDescription->setFrameShape(QFrame::StyledPanel);
    // Lets the label paint a background colour of its own behind the description.
    lblItemDescription->setAutoFillBackground(true);
    g->addWidget(lblItemDescription, row++, 2, 1, 2);

    g->addWidget(namedLabel(lblCategory, u"lblCategory"_s, u"Type - Inv Seq"_s, p), row, 0);
    make(txtCategory, u"txtCategory"_s, p);
    // The category is shown here but not typed. The user changes it with the button next to it,
    // which opens the selection window.
    txtCategory->setLocked(true);
    auto* category = new QHBoxLayout;
    category->addWidget(txtCategory, 1);
    category->addWidget(searchButton(btnSelectCategory, u"btnSelectCategory"_s, p));
    g->addLayout(category, row++, 1, 1, 3);

    g->addWidget(caption(u"Order Number"_s, p), row, 0);
    make(txtOrderNum, u"txtOrderNum"_s, p);
    g->addWidget(txtOrderNum, row, 1);
    g->addWidget(caption(u"Created"_s, p), row, 2);
    make(txtCreateTimestamp, u"txtCreateTimestamp"_s, p);
    g->addWidget(txtCreateTimestamp, row++, 3);

    make(frameInOut, u"frameInOut"_s, p, u"Hire Period"_s);
    auto* io = new QGridLayout(frameInOut);
    // Makes a date box, stores it in the member and returns it, so creation and placing fit on one
    // line. The format is fixed, so the date reads the same whatever the regional settings.
    const auto date = [&](QDateEdit*& member, const QString& name) {
        make(member, name, frameInOut);
        member->setCalendarPopup(true);
        member->setDisplayFormat(u"yyyy/MM/dd"_s);
        return member;
    };
    const auto time = [&](QTimeEdit*& member, const QString& name) {
        make(member, name, frameInOut);
        // A 24-hour clock with seconds, so no morning or afternoon mark is needed.
        member->setDisplayFormat(u"HH:mm:ss"_s);
        return member;
    };
    io->addWidget(namedLabel(lblArrivalDate, u"lblArrivalDate"_s, u"Date Out"_s, frameInOut), 0, 0);
    // The start of the reservation is labelled "Date Out" and its end, two lines further on, "Date
    // In": the screen speaks of the hired item leaving and coming back, while the label names
    // speak of arrival and departure.
    io->addWidget(date(dtResDateStart, u"dtResDateStart"_s), 0, 1);
    io->addWidget(namedLabel(lblTimeArrival, u"lblTimeArrival"_s, u"Time Out"_s, frameInOut), 0, 2);
    io->addWidget(time(dtResTimeStart, u"dtResTimeStart"_s), 0, 3);
    io->addWidget(namedLabel(lblDepartureDate, u"lblDepartureDate"_s, u"Date In"_s, frameInOut), 1, 0);
    io->addWidget(date(dtResDateEnd, u"dtResDateEnd"_s), 1, 1);
    io->addWidget(namedLabel(lblTimeDeparture, u"lblTimeDeparture"_s, u"Time In"_s, frameInOut), 1, 2);
    io->addWidget(time(dtResTimeEnd, u"dtResTimeEnd"_s), 1, 3);
    io->setColumnStretch(1, 1);
    io->setColumnStretch(3, 1);
    // row is not advanced here, because the contract details take columns 2 and 3 of the same
    // line; the call that places them moves on.
    g->addWidget(frameInOut, row, 0, 1, 2);

    make(frameContractDetails, u"frameContractDetails"_s, p, u"Contract Details"_s);
    auto* cd = new QGridLayout(frameContractDetails);
    cd->addWidget(caption(u"Contract"_s, frameContractDetails), 0, 0);
    namedLabel(lblContractNum, u"lblContractNum"_s, u"0"_s, frameContractDetails);
    cd->addWidget(lblContractNum, 0, 1);
    cd->addWidget(caption(u"Holder"_s, frameContractDetails), 1, 0);
    namedLabel(lblContractHolder, u"lblContractHolder"_s, QString(), frameContractDetails);
    cd->addWidget(lblContractHolder, 1, 1);
    cd->setColumnStretch(1, 1);
    g->addWidget(frameContractDetails, row++, 2, 1, 2);

    g->addWidget(caption(u"Remarks"_s, p), row, 0);
    make(txtRemarks, u"txtRemarks"_s, p);
    g->addWidget(txtRemarks, row++, 1, 1, 3);
    g->addWidget(caption(u"Comments"_s, p), row, 0);
    make(txtComments, u"txtComments"_s, p);
    g->addWidget(txtComments, row++, 1, 1, 3);

    // MakePaymentGroup creates the payment controls and leaves their pointers in m_shared. The
    // copies below must therefore come after this call, and m_shared must not be cleared later.
    g->addWidget(MakePaymentGroup(m_shared, BookingWindowKind::Contract, p), row++, 0, 1, 4);
    cboPaymentType = m_shared.cboPaymentType;
    cboCredCardType = m_shared.cboCredCardType;
    txtCCCNumber = m_shared.txtCCCNumber;
    maskExpDate = m_shared.expiry;
    btnBrowse = m_shared.btnBrowse;
    // By now row is one past the last line used. Giving that empty line the stretch keeps the
    // lines above packed at the top when the window grows.
    g->setRowStretch(row, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    // ---- Financial ----
    QWidget* f = frameTabFinancial;
    auto* fl = new QGridLayout(f);
    auto* price = new QGroupBox(u"Price"_s, f);
    price->setObjectName(u"framePrice"_s);
    auto* pr = new QGridLayout(price);
    // Makes a right-aligned box that starts at "0.00" and returns it for placing. Because it
    // starts with a valid number, the price handlers can read it before anything is entered.
    const auto amountBox = [price](TextBox*& member, const QString& name) {
        make(member, name, price);
        member->setAlignment(Qt::AlignRight);
        member->setText(u"0.00"_s);
        return member;
    };
    pr->addWidget(caption(u"Duration Charged"_s, price), 0, 0);
    pr->addWidget(amountBox(txtDurationCharged, u"txtDurationCharged"_s), 0, 1);
    // The duration is a count and not an amount, so the "0.00" from amountBox is replaced. The
    // exact text "0" is also what txtDurationCharged_Change passes over.
    txtDurationCharged->setText(u"0"_s);
    pr->addWidget(caption(u"Price (Excl)"_s, price), 1, 0);
    pr->addWidget(amountBox(txtPriceExcl, u"txtPriceExcl"_s), 1, 1);
    pr->addWidget(caption(u"Tax"_s, price), 2, 0);
    // A label and not a box, because the tax is always derived from the two prices by
    // showPriceTax.
    namedLabel(lblPriceTax, u"lblPriceTax"_s, u"0.00"_s, price);
    lblPriceTax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pr->addWidget(lblPriceTax, 2, 1);
    pr->addWidget(caption(u"Price (Incl)"_s, price), 3, 0);
    pr->addWidget(amountBox(txtPriceIncl, u"txtPriceIncl"_s), 3, 1);
    fl->addWidget(price, 0, 0);

    auto* right = new QVBoxLayout;
    make(fraPriceCalculation, u"fraPriceCalculation"_s, f, u"Price Calculation"_s);
    auto* pc = new QHBoxLayout(fraPriceCalculation);
    // Entries 2 and 3 are the ones given a button here, so code that walks the array must start at
    // 2. AutoPricingActive treats entry 3 as "Manual". Radio buttons with the same parent exclude
    // one another, so this frame keeps the choice apart from the commission buttons.
    make(optPriceCalculation[2], u"optPriceCalculation2"_s, fraPriceCalculation, u"Item"_s);
    make(optPriceCalculation[3], u"optPriceCalculation3"_s, fraPriceCalculation, u"Manual"_s);
    pc->addWidget(optPriceCalculation[2]);
    pc->addWidget(optPriceCalculation[3]);
    right->addWidget(fraPriceCalculation);
    auto* totals = new QGroupBox(u"Account"_s, f);
    totals->setObjectName(u"frameTotals"_s);
    auto* tl = new QGridLayout(totals);
    // Adds one line to the account box: a caption in column 0 and its amount label in column 1, at
    // grid line "at". The minimum width keeps the column steady as the amounts change length.
    const auto total = [totals, tl](QLabel*& member, const QString& name, const QString& text, int at) {
        tl->addWidget(caption(text, totals), at, 0);
        namedLabel(member, name, u"0.00"_s, totals);
        member->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        member->setMinimumWidth(90);
        tl->addWidget(member, at, 1);
    };
    // ShowTotals writes the first and third of these labels; it does not touch the receipts line
    // between them.
    total(lblInvoiceTotal, u"lblInvoiceTotal"_s, u"Invoice Total"_s, 0);
    total(lblReceiptTotal, u"lblReceiptTotal"_s, u"Receipts"_s, 1);
    total(lblCurrentDue, u"lblCurrentDue"_s, u"Current Due"_s, 2);
    right->addWidget(totals);
    fl->addLayout(right, 0, 1);

    make(fraCommission, u"fraCommission"_s, f, u"Commission"_s);
    auto* cm = new QGridLayout(fraCommission);
    // The order must match the item's commission type, since ShowItemCommission uses that type
    // directly as the button index: 0 none, 1 amount, 2 percentage.
    const std::array<QString, 3> commissions{u"No Fixed Comm"_s, u"Fixed Comm Amount"_s, u"Fixed Comm Percentage"_s};
    for (std::size_t i = 0; i < 3; ++i) {
        make(optCommission[i], u"optCommission"_s + QString::number(i), fraCommission, commissions[i]);
        cm->addWidget(optCommission[i], static_cast<int>(i), 0);
    }
    make(txtCommissionAmount, u"txtCommissionAmount"_s, fraCommission);
    make(txtCommissionPerc, u"txtCommissionPerc"_s, fraCommission);
    cm->addWidget(txtCommissionAmount, 1, 1);
    cm->addWidget(txtCommissionPerc, 2, 1);
    fl->addWidget(fraCommission, 1, 0);

    // Built for each window but shown according to the item: txtItem_Change hides it unless the
    // item is a sub-hire item.
    make(frameSubHire, u"frameSubHire"_s, f, u"Sub-Rental Details"_s);
    auto* sh = new QGridLayout(frameSubHire);
    sh->addWidget(caption(u"SR Number"_s, frameSubHire), 0, 0);
    make(txtSubhireNum, u"txtSubhireNum"_s, frameSubHire);
    sh->addWidget(txtSubhireNum, 0, 1);
    // Unlike the other buttons passed to the shared controls, this one is wired by connectHandlers
    // itself.
    sh->addWidget(searchButton(btnSubhire, u"btnSubhire"_s, frameSubHire), 0, 2);
    sh->addWidget(caption(u"Supplier"_s, frameSubHire), 1, 0);
    make(txtSupplierDescription, u"txtSupplierDescription"_s, frameSubHire);
    // Locked, as the supplier's description is there to be read and not entered.
    txtSupplierDescription->setLocked(true);
    sh->addWidget(txtSupplierDescription, 1, 1, 1, 2);
    make(btnMakeSupplierPayment, u"btnMakeSupplierPayment"_s, frameSubHire, u"Make Supplier Payment"_s);
    btnMakeSupplierPayment->setAutoDefault(false);
    sh->addWidget(btnMakeSupplierPayment, 2, 1, 1, 2);
    sh->setColumnStretch(1, 1);
    fl->addWidget(frameSubHire, 1, 1);

    make(frameAgent, u"frameAgent"_s, f, u"Agent Details"_s);
    auto* ag = new QGridLayout(frameAgent);
    ag->addWidget(caption(u"Agent Code"_s, frameAgent), 0, 0);
    make(txtAgentCode, u"txtAgentCode"_s, frameAgent);
    ag->addWidget(txtAgentCode, 0, 1);
    make(btnSearchAgents, u"btnSearchAgents"_s, frameAgent, u"Search"_s);
    btnSearchAgents->setAutoDefault(false);
    ag->addWidget(btnSearchAgents, 0, 2);
    ag->addWidget(caption(u"Description"_s, frameAgent), 0, 3);
    make(txtAgentDescription, u"txtAgentDescription"_s, frameAgent);
    // Locked like the supplier's description; the agent is given by the code box or the search
    // button.
    txtAgentDescription->setLocked(true);
    ag->addWidget(txtAgentDescription, 0, 4);
    ag->setColumnStretch(4, 1);
    fl->addWidget(frameAgent, 2, 0, 1, 2);

    make(frameReceipts, u"frameReceipts"_s, f, u"Receipt History"_s);
    auto* rc = new QVBoxLayout(frameReceipts);
    make(fgReceipts, u"fgReceipts"_s, frameReceipts);
    rc->addWidget(fgReceipts, 1);
    fl->addWidget(frameReceipts, 3, 0, 1, 2);
    // The receipts line takes the spare height, so the list grows with the window and the frames
    // above keep their size.
    fl->setRowStretch(3, 1);
    fl->setColumnStretch(0, 1);
    fl->setColumnStretch(1, 1);

    // Must follow the creation of frameTabDeposit and come before the handlers are connected,
    // because connectHandlers also wires the deposit controls.
    buildDepositTab();

    // ---- Additional Costs and summary ----
    auto* a = new QVBoxLayout(frameTabAddCosts);
    // Holds the additional cost lines. Its Changed signal leads to ShowTotals, so an edit on this
    // tab is carried into the amounts on the Financial tab.
    make(fgAddCosts, u"fgAddCosts"_s, frameTabAddCosts);
    a->addWidget(fgAddCosts, 1);
    auto* q = new QVBoxLayout(frameTabQuickView);
    auto* summary = new QGroupBox(u"Total Costs Summary"_s, frameTabQuickView);
    summary->setObjectName(u"frameQuickView"_s);
    auto* sq = new QVBoxLayout(summary);
    // Left empty here; ssTab1_Click has it filled when the Quick View tab is opened.
    make(fgQuickView, u"fgQuickView"_s, summary);
    sq->addWidget(fgQuickView, 1);
    q->addWidget(summary, 1);

    auto* buttons = new QHBoxLayout;
    // These buttons have the window as parent and stand below the tab widget, so they stay in
    // reach whichever tab is open.
    make(btnAuditLog, u"btnAuditLog"_s, this, u"View Audit Log"_s);
    make(btnUpdateInv, u"btnUpdateInv"_s, this, u"Import Invoice"_s);
    make(btnUnupdate, u"btnUnupdate"_s, this, u"Un-import Invoice"_s);
    make(btnAccept, u"btnAccept"_s, this, u"Accept"_s);
    make(btnCancel, u"btnCancel"_s, this, u"Cancel"_s);
    // The two invoice buttons share one place: at most one of them shows.
    for (QPushButton* b : {btnAuditLog, btnUpdateInv, btnUnupdate, btnAccept, btnCancel})
        b->setAutoDefault(false);
    buttons->addWidget(btnAuditLog);
    buttons->addWidget(btnUpdateInv);
    buttons->addWidget(btnUnupdate);
    // The stretch separates the two groups: audit and invoice buttons to the left, Accept and
    // Cancel to the right.
    buttons->addStretch(1);
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // A starting size only; the user can still resize the window, and the stretches set above
    // share out the difference.
    resize(860, 620);
}

void frmDetailsContract::buildDepositTab()
{
    QWidget* d = frameTabDeposit;
    auto* dl = new QGridLayout(d);
    auto* shift = new QHBoxLayout;
    shift->addWidget(caption(u"Shift # :"_s, d));
    namedLabel(lblShiftNum, u"lblShiftNum"_s, QString(), d);
    shift->addWidget(lblShiftNum);
    shift->addSpacing(24);
    shift->addWidget(caption(u"User  :"_s, d));
    namedLabel(lblUserName, u"lblUserName"_s, QString(), d);
    shift->addWidget(lblUserName);
    shift->addStretch(1);
    dl->addLayout(shift, 0, 0, 1, 3);

    // Makes a button that shows a check mark (U+2714) instead of words, so the tooltip is what
    // tells the user which action it runs.
    const auto tick = [](QPushButton*& member, const QString& name, QWidget* parent, const QString& tip) {
        make(member, name, parent, QString(QChar(0x2714)));
        member->setFixedWidth(32);
        member->setAutoDefault(false);
        member->setToolTip(tip);
        return member;
    };
    // Builds column 0 of a step at grid line "at": square, name and date label in one row. The
    // date label starts empty and takes no caption. The row has no parent until addLayout hands it
    // to the grid, which then owns it.
    const auto step = [&](int at, QFrame*& shape, const QString& shapeName, QLabel*& label, const QString& labelName,
                          const QString& text, QLabel*& dateLabel, const QString& dateName) {
        auto* h = new QHBoxLayout;
        h->addWidget(stepShape(shape, shapeName, d));
        h->addWidget(namedLabel(label, labelName, text, d));
        h->addWidget(namedLabel(dateLabel, dateName, QString(), d));
        h->addStretch(1);
        dl->addLayout(h, at, 0);
    };

    // Step 1: raised.
    QLabel* unused = nullptr;
    step(1, shpDepositRaised, u"shpDepositRaised"_s, lblDepositRaised, u"lblDepositRaised"_s, u"1.) Deposit Raised"_s,
         lblDepDateRaised, u"lblDepDateRaised"_s);
    make(frameDepRaised, u"frameDepRaised"_s, d, QString());
    auto* r = new QGridLayout(frameDepRaised);
    r->addWidget(namedLabel(lblDepositAmount, u"lblDepositAmount"_s, u"Deposit Amount"_s, frameDepRaised), 0, 0);
    make(txtDepAmount, u"txtDepAmount"_s, frameDepRaised);
    // Ten characters hold amounts up to 9999999.99. The limit also cuts text written by code:
    // 12345678.90 would arrive as 12345678.9.
    txtDepAmount->setMaxLength(10);
    txtDepAmount->setAlignment(Qt::AlignRight);
    r->addWidget(txtDepAmount, 0, 1);
    r->addWidget(namedLabel(lblDepositDue, u"lblDepositDue"_s, u"Deposit Due"_s, frameDepRaised), 1, 0);
    make(DepDateDuePicker, u"DepDateDuePicker"_s, frameDepRaised);
    DepDateDuePicker->setCalendarPopup(true);
    DepDateDuePicker->setDisplayFormat(u"yyyy/MM/dd"_s);
    r->addWidget(DepDateDuePicker, 1, 1);
    // The frame sits inside the raised frame, so hiding or disabling that one takes the percentage
    // with it.
    make(frameDepPercentage, u"frameDepPercentage"_s, frameDepRaised, QString());
    auto* pc = new QHBoxLayout(frameDepPercentage);
    pc->addWidget(caption(u"Percentage Of Invoice Total"_s, frameDepPercentage));
    make(txtDepPercentage, u"txtDepPercentage"_s, frameDepPercentage);
    // Five characters take "12.50" but not "100.00", so a full hundred has to be written with
    // fewer decimals.
    txtDepPercentage->setMaxLength(5);
    txtDepPercentage->setFixedWidth(60);
    pc->addWidget(txtDepPercentage);
    r->addWidget(frameDepPercentage, 0, 2, 2, 1);
    dl->addWidget(frameDepRaised, 1, 1);
    dl->addWidget(tick(btnDepRaise, u"btnDepRaise"_s, d, u"Raise the deposit"_s), 1, 2);

    // Step 2: paid.
    step(2, shpDepositPaid, u"shpDepositPaid"_s, lblDepositPaid, u"lblDepositPaid"_s, u"2.) Deposit Paid"_s, unused,
         u"lblDepDateCompleted"_s);
    // step always makes a date label, but this step shows no date. The label is hidden and its
    // pointer is not kept in a member; it still belongs to the tab page, which deletes it.
    unused->hide();
    make(frameDepPaid, u"frameDepPaid"_s, d, QString());
    auto* pd = new QHBoxLayout(frameDepPaid);
    pd->addWidget(caption(u"Paid Amount"_s, frameDepPaid));
    make(txtDepPaidAmount, u"txtDepPaidAmount"_s, frameDepPaid);
    txtDepPaidAmount->setMaxLength(10);
    txtDepPaidAmount->setAlignment(Qt::AlignRight);
    pd->addWidget(txtDepPaidAmount);
    dl->addWidget(frameDepPaid, 2, 1);
    // The button that applies the deposit stands on the paid line, so the applied line below has
    // no button of its own.
    dl->addWidget(tick(btnDepApply, u"btnDepApply"_s, d, u"Apply the deposit"_s), 2, 2);

    // Step 3: applied or refunded.
    step(3, shpDepositApplied, u"shpDepositApplied"_s, lblDepositApplied, u"lblDepositApplied"_s,
         u"3.) Deposit Applied"_s, lblDepDateApplied, u"lblDepDateApplied"_s);
    step(4, shpDepositRefund, u"shpDepositRefund"_s, lblDepositRefund, u"lblDepositRefund"_s, u"3.) Deposit Refunded"_s,
         lblDepDateRefund, u"lblDepDateRefund"_s);
    make(frameDepRefund, u"frameDepRefund"_s, d, QString());
    auto* rf = new QGridLayout(frameDepRefund);
    rf->addWidget(caption(u"Forfeit Percentage"_s, frameDepRefund), 0, 0);
    make(txtDepForfeitPerc, u"txtDepForfeitPerc"_s, frameDepRefund);
    // One character more than the deposit percentage, so "100.00" fits.
    txtDepForfeitPerc->setMaxLength(6);
    make(upDownDepForfeitPerc, u"upDownDepForfeitPerc"_s, frameDepRefund);
    // The arrows move in whole numbers from 0 to 100, and connectHandlers writes the value into
    // the percentage box beside them. Decimals can still be typed in that box.
    upDownDepForfeitPerc->setRange(0, 100);
    upDownDepForfeitPerc->setFixedWidth(18);
    // Hides the spin box's own text field so that just its arrows remain, next to the real
    // percentage box. The test covers a spin box in which no such child is found.
    if (auto* text = upDownDepForfeitPerc->findChild<QLineEdit*>())
        text->hide();
    auto* perc = new QHBoxLayout;
    // With no gap the box and the arrows look like one control.
    perc->setSpacing(0);
    perc->addWidget(txtDepForfeitPerc, 1);
    perc->addWidget(upDownDepForfeitPerc);
    rf->addLayout(perc, 0, 1);
    rf->addWidget(caption(u"Amount Forfeit"_s, frameDepRefund), 1, 0);
    make(txtDepForfeitAmount, u"txtDepForfeitAmount"_s, frameDepRefund);
    txtDepForfeitAmount->setMaxLength(10);
    rf->addWidget(txtDepForfeitAmount, 1, 1);
    rf->addWidget(caption(u"Amount Refunded"_s, frameDepRefund), 2, 0);
    make(txtDepRefundAmount, u"txtDepRefundAmount"_s, frameDepRefund);
    txtDepRefundAmount->setMaxLength(10);
    rf->addWidget(txtDepRefundAmount, 2, 1);
    // Spans the applied and refunded lines, as the three refund boxes need more height than one
    // step line.
    dl->addWidget(frameDepRefund, 3, 1, 2, 1);
    dl->addWidget(tick(btnDepRefund, u"btnDepRefund"_s, d, u"Refund the deposit"_s), 4, 2);

    make(frameDepJournals, u"frameDepJournals"_s, d, QString());
    auto* jl = new QGridLayout(frameDepJournals);
    jl->addWidget(caption(u"Transaction Journals :"_s, frameDepJournals), 0, 0, 1, 2);
    namedLabel(lblDepTransactionNumber, u"lblDepTransactionNumber"_s, QString(), frameDepJournals);
    jl->addWidget(lblDepTransactionNumber, 0, 2);
    for (std::size_t i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        const int at = static_cast<int>(i) + 1;
        jl->addWidget(namedLabel(lblJrnl[i], u"lblJrnl"_s + n, QString(), frameDepJournals), at, 0);
        jl->addWidget(namedLabel(lblJrnlDesc[i], u"lblJrnlDesc"_s + n, QString(), frameDepJournals), at, 1);
        namedLabel(lblJrnlAmount[i], u"lblJrnlAmount"_s + n, QString(), frameDepJournals);
        lblJrnlAmount[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        jl->addWidget(lblJrnlAmount[i], at, 2);
    }
    jl->setColumnStretch(1, 1);
    dl->addWidget(frameDepJournals, 5, 0, 1, 3);
    dl->setRowStretch(6, 1);
    dl->setColumnStretch(1, 1);
}

} // namespace qb
