// The window's controls and where they stand on the tabs.

#include "contracts/windows/frmDetailsProperty/frmDetailsProperty.h"

#include "bookings/windows/ctlAddCosts.h"
#include "contracts/windows/BookingWindowControls.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsParameters.h"
#include "platform/system/Regional.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Creates a control, stores it in the member and gives it an object name. The parent is passed
// last, after other arguments, as Qt constructors expect: a button gets its text first and then
// its parent. The parent owns the control, so nothing here deletes it.
template <class W, class... Args> W* make(W*& member, const char* name, QWidget* parent, Args&&... args)
{
    member = new W(std::forward<Args>(args)..., parent);
    member->setObjectName(QString::fromLatin1(name));
    return member;
}

// Gives the label no object name. Those kept in a member and looked up by name get one set
// separately.
QLabel* caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

// Returns the control as well as storing it, so that creating it and placing it in the grid can
// stand in one line.
QDateEdit* datePicker(QDateEdit*& member, const char* name, QWidget* parent)
{
    make(member, name, parent);
    member->setCalendarPopup(true);
    // Dates follow the regional short format, whereas the times below are fixed to 24 hours
    // without seconds.
    member->setDisplayFormat(regional().shortDateFormat);
    return member;
}

QTimeEdit* timePicker(QTimeEdit*& member, const char* name, QWidget* parent)
{
    make(member, name, parent);
    member->setDisplayFormat(u"HH:mm"_s);
    return member;
}

} // namespace

// Creates the controls, places them and sets their starting state. It must run before
// attachControls and connectHandlers, which copy or dereference the pointers filled here. No
// booking data is read; the figures shown are placeholders until a booking is displayed.
void frmDetailsProperty::buildWindow()
{
    setObjectName(u"frmDetailsProperty"_s);
    setWindowTitle(u"Reservation Details"_s);
    auto* layout = new QVBoxLayout(this);
    make(ssTab1, "ssTab1", this);
    layout->addWidget(ssTab1);
    // The season split stands in the tabs' place while it is shown.
    layout->addWidget(buildSeasonSplit());
    // The three tab pages are created before their contents, because each control below takes its
    // page as parent.
    make(frameTabGeneral, "frameTabGeneral", ssTab1);
    make(frameTabFinancial, "frameTabFinancial", ssTab1);
    make(frameTabAddCosts, "frameTabAddCosts", ssTab1);
    // General has to stay at index 0: ssTab1_Click takes 0 to be the page with the property box
    // and sends the user back there when it is empty.
    ssTab1->addTab(frameTabGeneral, u"General"_s);
    ssTab1->addTab(frameTabFinancial, u"Financial"_s);
    ssTab1->addTab(frameTabAddCosts, u"Additional Costs"_s);

    // ---- General ----
    auto* g = new QGridLayout(frameTabGeneral);
    // The last widget placed on a line raises the row with row++. A control added to a line must
    // go in before that one, or it lands on the next line.
    int row = 0;
    lblBookingNumber = caption(u"Reservation Number"_s, frameTabGeneral);
    make(txtBookingNumber, "txtBookingNumber", frameTabGeneral);
    // Locked because the number comes from the save and is not typed. Form_Activate also reads
    // this text to tell a new booking, by its start "New ".
    txtBookingNumber->setLocked(true);
    g->addWidget(lblBookingNumber, row, 0);
    g->addWidget(txtBookingNumber, row, 1);
    g->addWidget(caption(u"Status"_s, frameTabGeneral), row, 2);
    make(cboStatus, "cboStatus", frameTabGeneral);
    g->addWidget(cboStatus, row, 3);
    make(btnCancelledNotes, "btnCancelledNotes", frameTabGeneral, u"Reason"_s);
    // cboStatus_Click decides when the reason button appears, so it starts hidden.
    btnCancelledNotes->hide();
    g->addWidget(btnCancelledNotes, row++, 4);

    lblCustomerCode = caption(u"Customer Code"_s, frameTabGeneral);
    make(txtCustCode, "txtCustCode", frameTabGeneral);
    // The limit also cuts text set by code, not just typing: a customer code longer than six
    // characters would be shown, and then saved, shortened.
    txtCustCode->setMaxLength(6);
    make(btnSelectCustomer, "btnSelectCustomer", frameTabGeneral, u"Search <F5>"_s);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box
    // could then press this one and open the customer search.
    btnSelectCustomer->setAutoDefault(false);
    make(txtCustDescription, "txtCustDescription", frameTabGeneral);
    txtCustDescription->setMaxLength(40);
    // The code box and its search button share one grid cell, with the stretch on the box so that
    // the button keeps its natural width.
    auto* customer = new QHBoxLayout;
    customer->addWidget(txtCustCode, 1);
    customer->addWidget(btnSelectCustomer);
    g->addWidget(lblCustomerCode, row, 0);
    g->addLayout(customer, row, 1);
    g->addWidget(caption(u"Name"_s, frameTabGeneral), row, 2);
    g->addWidget(txtCustDescription, row++, 3, 1, 2);

    lblItemNumber = caption(u"Item Number"_s, frameTabGeneral);
    make(txtItem, "txtItem", frameTabGeneral);
    // Starts empty on purpose: Form_Activate takes an empty description to mean that the property
    // was not found and writes a notice in its place.
    lblItemDescription = caption(QString(), frameTabGeneral);
    // caption() sets no object name, so labels that need one get it by hand.
    lblItemDescription->setObjectName(u"lblItemDescription"_s);
    g->addWidget(lblItemNumber, row, 0);
    g->addWidget(txtItem, row, 1);
    g->addWidget(lblItemDescription, row++, 3, 1, 2);

    lblCategory = caption(u"Category"_s, frameTabGeneral);
    make(txtCategory, "txtCategory", frameTabGeneral);
    // The category is changed through the picker beside it and not by typing, which keeps the code
    // at the front of the text where SaveReservation takes it from.
    txtCategory->setLocked(true);
    make(btnSelectCategory, "btnSelectCategory", frameTabGeneral, u"..."_s);
    btnSelectCategory->setFixedWidth(32);
    g->addWidget(lblCategory, row, 0);
    g->addWidget(txtCategory, row, 1, 1, 3);
    g->addWidget(btnSelectCategory, row++, 4, Qt::AlignLeft);

    g->addWidget(caption(u"Order Number"_s, frameTabGeneral), row, 0);
    make(txtOrderNum, "txtOrderNum", frameTabGeneral);
    g->addWidget(txtOrderNum, row, 1);
    g->addWidget(caption(u"Created"_s, frameTabGeneral), row, 2);
    make(txtCreateTimestamp, "txtCreateTimestamp", frameTabGeneral);
    // Locked, as SaveReservation does not write the creation time back and an edit here would be
    // lost.
    txtCreateTimestamp->setLocked(true);
    g->addWidget(txtCreateTimestamp, row++, 3, 1, 2);

    lblArrivalDate = caption(u"Arrival Date"_s, frameTabGeneral);
    lblTimeArrival = caption(u"Arrival Time"_s, frameTabGeneral);
    g->addWidget(lblArrivalDate, row, 0);
    // The two date boxes depend on each other: dates_Change moves one when the other passes it.
    g->addWidget(datePicker(dpResDateStart, "dpResDateStart", frameTabGeneral), row, 1);
    g->addWidget(lblTimeArrival, row, 2);
    g->addWidget(timePicker(dpResTimeStart, "dpResTimeStart", frameTabGeneral), row++, 3);
    lblDepartureDate = caption(u"Departure Date"_s, frameTabGeneral);
    lblTimeDeparture = caption(u"Departure Time"_s, frameTabGeneral);
    g->addWidget(lblDepartureDate, row, 0);
    g->addWidget(datePicker(dpResDateEnd, "dpResDateEnd", frameTabGeneral), row, 1);
    g->addWidget(lblTimeDeparture, row, 2);
    g->addWidget(timePicker(dpResTimeEnd, "dpResTimeEnd", frameTabGeneral), row++, 3);

    lblRemarks = caption(u"Remarks for Customer"_s, frameTabGeneral);
    make(txtRemarks, "txtRemarks", frameTabGeneral);
    g->addWidget(lblRemarks, row, 0);
    g->addWidget(txtRemarks, row++, 1, 1, 4);
    g->addWidget(caption(u"Comments"_s, frameTabGeneral), row, 0);
    make(txtComments, "txtComments", frameTabGeneral);
    g->addWidget(txtComments, row++, 1, 1, 4);
    // The payment group is built by a function that the booking windows share and is handed
    // m_shared, the same structure that attachControls completes and passes to
    // BookingWindowControls.
    framePayment = MakePaymentGroup(m_shared, BookingWindowKind::Property, frameTabGeneral);
    g->addWidget(framePayment, row++, 0, 1, 5);

    make(frameContractDetails, "frameContractDetails", frameTabGeneral, u"Part Of Contract"_s);
    auto* c = new QHBoxLayout(frameContractDetails);
    // Contract number 0 is the starting text, matching the 0 by which SaveReservation recognises a
    // letting that belongs to no contract.
    lblContractNum = caption(u"0"_s, frameContractDetails);
    lblContractNum->setObjectName(u"lblContractNum"_s);
    lblContractHolder = caption(QString(), frameContractDetails);
    lblContractHolder->setObjectName(u"lblContractHolder"_s);
    c->addWidget(caption(u"Contract"_s, frameContractDetails));
    c->addWidget(lblContractNum);
    c->addWidget(lblContractHolder, 1);
    g->addWidget(frameContractDetails, row++, 0, 1, 5);
    // By now row is the first free line. Giving it the stretch collects the spare height below the
    // controls, instead of spreading the lines apart.
    g->setRowStretch(row, 1);
    // The column with the customer name and the property description takes the extra width when
    // the window grows.
    g->setColumnStretch(3, 1);

    // ---- Financial ----
    auto* f = new QGridLayout(frameTabFinancial);
    make(fraPriceCalculation, "fraPriceCalculation", frameTabFinancial, u"Price Calculation"_s);
    auto* pc = new QVBoxLayout(fraPriceCalculation);
    // Shown top to bottom as Manual, item, tariff, Seasons; indexed as the booking stores them.
    const std::array<const char*, 4> priceNames{"optPriceCalculation0", "optPriceCalculation1", "optPriceCalculation2",
                                                 "optPriceCalculation3"};
    // These texts must stay in index order. SaveReservation stores the position of the ticked
    // option, IsPriceCalculated takes position 3 to be Manual, and position 0, Seasons, brings up
    // the split button.
    const std::array<QString, 4> priceTexts{u"Seasons"_s, u"Category"_s, u"Item"_s, u"Manual"_s};
    for (int i = 0; i < 4; ++i)
        make(optPriceCalculation[static_cast<std::size_t>(i)], priceNames[static_cast<std::size_t>(i)],
             fraPriceCalculation, priceTexts[static_cast<std::size_t>(i)]);
    // Just the placing runs backwards, from 3 down to 0, which puts Manual on top; the indexes
    // themselves are unchanged.
    for (int i = 3; i >= 0; --i)
        pc->addWidget(optPriceCalculation[static_cast<std::size_t>(i)]);
    make(btnSplit, "btnSplit", fraPriceCalculation, u"Details"_s);
    btnSplit->setToolTip(u"Break down of Charges per Season."_s);
    btnSplit->setAutoDefault(false);
    // Stays hidden until an activation or a click on an option finds Seasons ticked.
    btnSplit->hide();
    pc->addWidget(btnSplit);
    f->addWidget(fraPriceCalculation, 0, 0, 4, 1);

    f->addWidget(caption(u"Price Excl"_s, frameTabFinancial), 0, 1);
    // Both price boxes can be typed in, and each handler derives the other box and the tax.
    // SaveReservation stores the inclusive one.
    make(txtPriceExcl, "txtPriceExcl", frameTabFinancial);
    f->addWidget(txtPriceExcl, 0, 2);
    f->addWidget(caption(u"Tax"_s, frameTabFinancial), 1, 1);
    // A label and not a box, because the tax is derived from whichever price was entered.
    lblPriceTax = caption(u"0.00"_s, frameTabFinancial);
    lblPriceTax->setObjectName(u"lblPriceTax"_s);
    f->addWidget(lblPriceTax, 1, 2);
    f->addWidget(caption(u"Price Incl"_s, frameTabFinancial), 2, 1);
    make(txtPriceIncl, "txtPriceIncl", frameTabFinancial);
    f->addWidget(txtPriceIncl, 2, 2);
    f->addWidget(caption(u"Charged Duration"_s, frameTabFinancial), 3, 1);
    // Filled from the dates, but it can be overtyped: the typed value is saved until a change of
    // date or time works it out again.
    make(txtDurationCharged, "txtDurationCharged", frameTabFinancial);
    f->addWidget(txtDurationCharged, 3, 2);

    auto* totals = new QGroupBox(u"Invoice"_s, frameTabFinancial);
    auto* t = new QGridLayout(totals);
    // Adds one line of the totals group: a caption on the left and a right-aligned figure that
    // starts at 0.00. The figure goes into the member passed by reference, so that later code can
    // refresh it.
    const auto total = [&](QLabel*& member, const char* name, const QString& text, int r) {
        t->addWidget(caption(text, totals), r, 0);
        member = caption(u"0.00"_s, totals);
        member->setObjectName(QString::fromLatin1(name));
        member->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->addWidget(member, r, 1);
    };
    total(lblInvoiceTotal, "lblInvoiceTotal", u"Invoice Total"_s, 0);
    total(lblReceiptTotal, "lblReceiptTotal", u"Receipts"_s, 1);
    total(lblCurrentDue, "lblCurrentDue", u"Current Due"_s, 2);
    f->addWidget(totals, 0, 3, 4, 1);

    make(fraCommission, "fraCommission", frameTabFinancial, u"Commission"_s);
    auto* cm = new QGridLayout(fraCommission);
    // The index is the stored commission type: 0 for none, 1 for an amount, 2 for a percentage.
    // txtItem_Change ticks by it and SaveReservation stores it.
    make(optCommission[0], "optCommission0", fraCommission, u"No Fixed Comm"_s);
    make(optCommission[1], "optCommission1", fraCommission, u"Fixed Comm Amount"_s);
    make(optCommission[2], "optCommission2", fraCommission, u"Fixed Comm Percentage"_s);
    make(txtCommissionAmount, "txtCommissionAmount", fraCommission);
    make(txtCommissionPerc, "txtCommissionPerc", fraCommission);
    cm->addWidget(optCommission[0], 0, 0);
    // Placed out of index order, so the percentage stands above the amount. Each option shares its
    // line with its own box.
    cm->addWidget(optCommission[2], 1, 0);
    cm->addWidget(txtCommissionPerc, 1, 1);
    cm->addWidget(optCommission[1], 2, 0);
    cm->addWidget(txtCommissionAmount, 2, 1);
    f->addWidget(fraCommission, 4, 0, 1, 2);

    make(frameSubhire, "frameSubhire", frameTabFinancial, u"Subhire Details"_s);
    auto* sh = new QGridLayout(frameSubhire);
    sh->addWidget(caption(u"Number"_s, frameSubhire), 0, 0);
    make(txtSubhireNum, "txtSubhireNum", frameSubhire);
    // Locked because the subhire number is filled in after a save. An empty box means no subhire,
    // and both the hiding of this group and the offer of a supplier payment rest on that.
    txtSubhireNum->setLocked(true);
    sh->addWidget(txtSubhireNum, 0, 1);
    sh->addWidget(caption(u"Owner"_s, frameSubhire), 1, 0);
    make(txtSupplierDescription, "txtSupplierDescription", frameSubhire);
    // The owner follows from the property, as txtItem_Change sets it from the supplier code of the
    // item.
    txtSupplierDescription->setLocked(true);
    sh->addWidget(txtSupplierDescription, 1, 1);
    make(btnSubhire, "btnSubhire", frameSubhire, u"Sub-Rental"_s);
    btnSubhire->setAutoDefault(false);
    sh->addWidget(btnSubhire, 0, 2);
    make(btnMakeSupplierPayment, "btnMakeSupplierPayment", frameSubhire, u"Make Supplier Payment"_s);
    btnMakeSupplierPayment->setAutoDefault(false);
    // LockInvoicedBooking shows it, for an invoiced subhire with a supplier payment window
    // available; EnableInputs hides it again.
    btnMakeSupplierPayment->hide();
    sh->addWidget(btnMakeSupplierPayment, 1, 2);
    f->addWidget(frameSubhire, 4, 2, 1, 2);

    make(frameAgent, "frameAgent", frameTabFinancial, u"Agent"_s);
    auto* ag = new QHBoxLayout(frameAgent);
    ag->addWidget(caption(u"Code"_s, frameAgent));
    make(txtAgentCode, "txtAgentCode", frameAgent);
    make(txtAgentDescription, "txtAgentDescription", frameAgent);
    // The description is for reading only; the agent code beside it is the value that is saved,
    // and typing it refreshes Accept.
    txtAgentDescription->setLocked(true);
    ag->addWidget(txtAgentCode);
    ag->addWidget(txtAgentDescription, 1);
    make(btnSearchAgents, "btnSearchAgents", frameAgent, u"..."_s);
    btnSearchAgents->setFixedWidth(32);
    btnSearchAgents->setAutoDefault(false);
    ag->addWidget(btnSearchAgents);
    f->addWidget(frameAgent, 5, 0, 1, 4);

    make(frameReceipts, "frameReceipts", frameTabFinancial, u"Receipt History"_s);
    auto* rc = new QVBoxLayout(frameReceipts);
    make(fgReceipts, "fgReceipts", frameReceipts);
    // Keeps a few receipts visible when the window is small; the row stretch set below gives the
    // list the spare height when it is large.
    fgReceipts->setMinimumHeight(110);
    rc->addWidget(fgReceipts);
    f->addWidget(frameReceipts, 6, 0, 1, 4);
    f->setRowStretch(6, 1);
    f->setColumnStretch(3, 1);

    // ---- Additional Costs ----
    auto* a = new QVBoxLayout(frameTabAddCosts);
    make(fgAddCosts, "fgAddCosts", frameTabAddCosts);
    // The stretch gives the cost lines the height, leaving the municipal group at its natural size
    // below them.
    a->addWidget(fgAddCosts, 1);
    make(frameMunicipalCosts, "frameMunicipalCosts", frameTabAddCosts, u"Municipal Costs"_s);
    auto* m = new QGridLayout(frameMunicipalCosts);
    m->addWidget(caption(u"Municipality Invoice Number"_s, frameMunicipalCosts), 0, 0);
    make(txtMunicipalInvNum, "txtMunicipalInvNum", frameMunicipalCosts);
    m->addWidget(txtMunicipalInvNum, 0, 1);
    m->addWidget(caption(u"Total"_s, frameMunicipalCosts), 1, 0);
    // Enabled and disabled by txtMunicipalInvNum_Change, depending on whether an invoice number is
    // present.
    make(txtMunicipalCostsTotal, "txtMunicipalCostsTotal", frameMunicipalCosts);
    m->addWidget(txtMunicipalCostsTotal, 1, 1);
    m->addWidget(caption(u"Paid By Tenant"_s, frameMunicipalCosts), 2, 0);
    // Follows from the municipal lines in the grid above, through fgAddCosts_Changed, and so
    // cannot be typed.
    lblMunicipalCostsPaidByTenant = caption(u"0.00"_s, frameMunicipalCosts);
    lblMunicipalCostsPaidByTenant->setObjectName(u"lblMunicipalCostsPaidByTenant"_s);
    m->addWidget(lblMunicipalCostsPaidByTenant, 2, 1);
    m->addWidget(caption(u"Payable By Landlord"_s, frameMunicipalCosts), 3, 0);
    // SaveReservation reads this label back as the municipal amount payable, so it has to hold a
    // bare figure. Words or a currency sign in it could be read as zero.
    lblMunicipalCostsBalancePayable = caption(u"0.00"_s, frameMunicipalCosts);
    lblMunicipalCostsBalancePayable->setObjectName(u"lblMunicipalCostsBalancePayable"_s);
    m->addWidget(lblMunicipalCostsBalancePayable, 3, 1);
    a->addWidget(frameMunicipalCosts);

    // ---- Allocated Tags, with access control ----
    if (Parameters() && Parameters()->UseAccessControl()) {
        // The page exists only with access control switched on. Code that uses frameTabTags or the
        // tag list must allow for their absence.
        make(frameTabTags, "frameTabTags", ssTab1);
        auto* tags = new QVBoxLayout(frameTabTags);
        tags->addWidget(MakeTagFrame(m_shared, frameTabTags));
        ssTab1->addTab(frameTabTags, u"Allocated Tags"_s);
    }

    auto* buttons = new QHBoxLayout;
    make(btnAuditLog, "btnAuditLog", this, u"View Audit Log"_s);
    make(btnUpdateInv, "btnUpdateInv", this, u"Update Invoice"_s);
    make(btnUnupdate, "btnUnupdate", this, u"Unupdate Invoice"_s);
    // These three start hidden, because they depend on the state of the booking. None may be
    // auto-default, or Enter could set off an invoice action.
    for (QPushButton* b : {btnAuditLog, btnUpdateInv, btnUnupdate}) {
        b->setAutoDefault(false);
        b->hide();
        buttons->addWidget(b);
    }
    // Pushes Accept and Cancel to the right edge, away from the invoice buttons.
    buttons->addStretch(1);
    make(btnAccept, "btnAccept", this, u"Accept"_s);
    make(btnCancel, "btnCancel", this, u"Cancel"_s);
    // Enter in a box must not save and close the window, so neither Accept nor Cancel is
    // auto-default.
    btnAccept->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // Deposit is the third tab and the summary the fifth, before the tags.
    buildDepositTab();
    // With General, Financial and Additional Costs in place, index 2 puts Deposit before
    // Additional Costs, which moves to 3.
    ssTab1->insertTab(2, frameTabDeposit, u"Deposit"_s);
    buildSummaryTab();
    // Index 4 is right only once Deposit is in: it follows Additional Costs at 3 and moves the
    // tags, if present, to 5. ssTab1_Click looks up the Financial and summary pages with indexOf,
    // so their positions may change without touching it.
    ssTab1->insertTab(4, frameTabQuickView, u"Total Costs Summary"_s);
    resize(820, 620);
}

// Builds the frame that btnSplit_Click shows in place of the tabs and btnFClose_Click hides again.
// It is returned so that buildWindow can put it in the window's own layout.
QWidget* frmDetailsProperty::buildSeasonSplit()
{
    make(frameSeasonSplit, "frameSeasonSplit", this, u"Season Split Details"_s);
    auto* s = new QGridLayout(frameSeasonSplit);
    make(fgSplit, "fgSplit", frameSeasonSplit);
    // Eight columns, because the line below holds four totals, each with a caption and a box.
    s->addWidget(fgSplit, 0, 0, 1, 8);
    // Adds a caption at the given column and its locked box in the next one. The calls therefore
    // step by two: 0, 2, 4 and 6, with the last box in column 7.
    const auto total = [&](TextBox*& member, const char* name, const QString& text, int col) {
        s->addWidget(caption(text, frameSeasonSplit), 1, col);
        make(member, name, frameSeasonSplit);
        member->setLocked(true);
        s->addWidget(member, 1, col + 1);
    };
    total(txtSeasonTotalDays, "txtSeasonTotalDays", u"Total Days:"_s, 0);
    total(txtSeasonTotalExcl, "txtSeasonTotalExcl", u"Total Excl:"_s, 2);
    total(txtSeasonTotalTax, "txtSeasonTotalTax", u"Total Tax:"_s, 4);
    total(txtSeasonTotalIncl, "txtSeasonTotalIncl", u"Total Incl:"_s, 6);
    lblNoSeasonWarning = caption(u"* No Season in Reservation time period."_s, frameSeasonSplit);
    lblNoSeasonWarning->setObjectName(u"lblNoSeasonWarning"_s);
    lblNoSeasonWarning->setStyleSheet(u"color: #c00000;"_s);
    // CategorySplitDetails shows the warning when it finds no season pricing to display.
    lblNoSeasonWarning->hide();
    s->addWidget(lblNoSeasonWarning, 2, 0, 1, 6);
    make(btnFClose, "btnFClose", frameSeasonSplit, u"Close"_s);
    btnFClose->setAutoDefault(false);
    s->addWidget(btnFClose, 2, 7);
    s->setRowStretch(0, 1);
    // Tabs and split take turns in the same space, and the window opens with the tabs.
    frameSeasonSplit->hide();
    return frameSeasonSplit;
}

} // namespace qb
