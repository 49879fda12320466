/*
 * Shows what is owed and paid on one subhire beside the receipts of its linked booking, and
 * records payments to the supplier. Either setSubhireNum or setReservationNum loads the subhire,
 * booking and item together, then RefreshFigures reads m_figures, from which the amounts,
 * histories and button states are taken. The two quick-view tabs are filled when they are opened.
 * A payment goes through MakeSupplierPayment, after which the subhire is loaded again. Errors
 * thrown while loading, showing or paying end in a message, and the window stays usable.
 */
#include "statements/windows/frmSupplierPayment.h"

#include "accounting/PackageLookups.h"
#include "accounting/clsSupplier.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/clsSubhire.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "statements/PaymentQuickViews.h"
#include "statements/SupplierPaymentPosting.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Colours are in Windows order, blue-green-red, so 255 is pure red and 0xFF0000 pure blue. The
// high bit of ButtonFace marks a system colour index instead of a mixed colour; the cast keeps
// that bit pattern in a signed 32-bit value.
constexpr std::int32_t ButtonFace = static_cast<std::int32_t>(0x8000000F);
constexpr std::int32_t Red = 255;
constexpr std::int32_t Blue = 0xFF0000;

// Fixes the text at two decimals for the labels, so 12.5 shows as 12.50.
QString money(Currency amount) { return amount.toFixed(2); }

QLabel* valueLabel(const char* name, QWidget* parent, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(110);
    return l;
}

// Starts at 0.00, so the amounts read sensibly before any subhire is loaded.
QLabel* amountLabel(const char* name, QWidget* parent)
{
    QLabel* l = valueLabel(name, parent, u"0.00"_s);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* caption(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

TextBox* box(const char* name, QWidget* parent)
{
    auto* b = new TextBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Keeps Enter in the amount or reference box from pressing a button, which here could make a
    // payment.
    b->setAutoDefault(false);
    return b;
}

// The pointer may be null; applyCaptions tests for that.
const clsCaptions* words() { return Captions().get(); }

// Shows an error of a handler and lets work go on.
void report(const Error& e)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical);
}

} // namespace

// The three records start as empty objects, so methods that dereference them work before a number
// has been set.
frmSupplierPayment::frmSupplierPayment(QWidget* parent)
    : QDialog(parent), m_booking(std::make_unique<clsReservation>()), m_subhire(std::make_unique<clsSubhire>()),
      m_item(std::make_unique<clsItem>())
{
    setObjectName(u"frmSupplierPayment"_s);
    setWindowTitle(u"Supplier Payment"_s);
    setWindowIcon(MainWindowIcon());
    auto* outer = new QVBoxLayout(this);
    ssTab1 = new QTabWidget(this);
    ssTab1->setObjectName(u"ssTab1"_s);
    outer->addWidget(ssTab1);
    auto* general = new QWidget(ssTab1);
    general->setObjectName(u"frameGeneral"_s);
    auto* details = new QWidget(ssTab1);
    details->setObjectName(u"framePaymentDetails"_s);
    buildGeneralTab(general);
    buildPaymentDetailsTab(details);
    // Tab order matters: General is 0, Payment Details 1, and the quick views added next are 2 and
    // 3. ssTab1_Click and applyCaptions address the last two by number.
    ssTab1->addTab(general, u"General"_s);
    ssTab1->addTab(details, u"Payment Details"_s);
    buildQuickViewTabs();
    btnClose = button("btnClose", u"Close"_s, this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnClose);
    outer->addLayout(bottom);

    // Has to follow all the build steps, because it writes to labels, frames and tabs they create.
    applyCaptions();
    ssTab1->setCurrentIndex(0);
    lblSuppInvTotal->setText(u"0.00"_s);
    txtPaymentAmount->setText(u"0.00"_s);
    dpPaymentDate->setDate(clock::today());
    // Both payment buttons stay off until txtPaymentAmount_Change has figures to judge by.
    btnMakePayment->setEnabled(false);
    btnMakeFullPayment->setEnabled(false);
    // The supplier statement runs through the report windows once they are installed.
    btnPrintStatement->setVisible(static_cast<bool>(chartWindows().SupplierMonthlyReport));

    // Connected after the starting values are in place, so selecting the first tab and writing
    // 0.00 above run no handlers.
    connect(ssTab1, &QTabWidget::currentChanged, this, &frmSupplierPayment::ssTab1_Click);
    connect(btnSearchForSubhire, &QPushButton::clicked, this, &frmSupplierPayment::btnSearchForSubhire_Click);
    connect(txtPaymentAmount, &QLineEdit::textChanged, this, &frmSupplierPayment::txtPaymentAmount_Change);
    // The reference number shares the amount's handler, since the button states depend on both
    // boxes.
    connect(txtRefNum, &QLineEdit::textChanged, this, &frmSupplierPayment::txtPaymentAmount_Change);
    // The whole text is selected on entry, so typing replaces the 0.00 instead of adding to it.
    txtPaymentAmount->onGotFocus = [this] { SelectAllText(*txtPaymentAmount); };
    txtRefNum->onGotFocus = [this] { SelectAllText(*txtRefNum); };
    txtPaymentAmount->onValidate = [this](bool& cancel) { txtPaymentAmount_Validate(cancel); };
    connect(btnMakePayment, &QPushButton::clicked, this, &frmSupplierPayment::btnMakePayment_Click);
    connect(btnMakeFullPayment, &QPushButton::clicked, this, &frmSupplierPayment::btnMakeFullPayment_Click);
    connect(btnPrintStatement, &QPushButton::clicked, this, &frmSupplierPayment::btnPrintStatement_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmSupplierPayment::btnClose_Click);
}

// Defaulted here, where the classes held by unique_ptr are complete, as their deletion requires.
frmSupplierPayment::~frmSupplierPayment() = default;

// Stacks three boxes: the subhire with its supplier, item and dates, the linked reservation, and
// the payment entry. It only creates and places widgets; RefreshFigures supplies the values.
void frmSupplierPayment::buildGeneralTab(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* search = new QGroupBox(page);
    search->setObjectName(u"frameSearch"_s);
    auto* s = new QGridLayout(search);
    lblSearchSubhireNum = caption(u"Subhire Number"_s, search, "lblSearchSubhireNum");
    txtSearchNumber = box("txtSearchNumber", search);
    // Locked because the number is chosen through the search button or set by the caller.
    // btnPrintStatement_Click reads it back from this box.
    txtSearchNumber->setLocked(true);
    btnSearchForSubhire = button("btnSearchForSubhire", QString(), search);
    btnSearchForSubhire->setIcon(Picture(u"Search"_s));
    s->addWidget(lblSearchSubhireNum, 0, 0);
    s->addWidget(txtSearchNumber, 0, 1);
    s->addWidget(btnSearchForSubhire, 0, 2);
    lblSupplierH = caption(u"Supplier"_s, search, "lblSupplierH");
    lblSupplier = valueLabel("lblSupplier", search);
    lblItemH = caption(u"Item"_s, search, "lblItemH");
    lblItem = valueLabel("lblItem", search);
    lblDateStart = valueLabel("lblDateStart", search);
    lblDateEnd = valueLabel("lblDateEnd", search);
    s->addWidget(lblSupplierH, 1, 0);
    s->addWidget(lblSupplier, 1, 1, 1, 3);
    s->addWidget(lblItemH, 2, 0);
    s->addWidget(lblItem, 2, 1, 1, 3);
    s->addWidget(caption(u"Date Start"_s, search, "lblDateStartH"), 3, 0);
    s->addWidget(lblDateStart, 3, 1);
    s->addWidget(caption(u"Date End"_s, search, "lblDateEndH"), 3, 2);
    s->addWidget(lblDateEnd, 3, 3);
    v->addWidget(search);

    frameReservation = new QGroupBox(u"Linked To Reservation"_s, page);
    frameReservation->setObjectName(u"frameReservation"_s);
    auto* r = new QGridLayout(frameReservation);
    lblReservationNumberH = caption(u"Reservation Number"_s, frameReservation, "lblReservationNumberH");
    lblReservationNumber = valueLabel("lblReservationNumber", frameReservation);
    lblCustomerH = caption(u"Customer"_s, frameReservation, "lblCustomerH");
    lblCustomer = valueLabel("lblCustomer", frameReservation);
    r->addWidget(lblReservationNumberH, 0, 0);
    r->addWidget(lblReservationNumber, 0, 1);
    r->addWidget(lblCustomerH, 1, 0);
    r->addWidget(lblCustomer, 1, 1);
    r->setColumnStretch(1, 1);
    v->addWidget(frameReservation);

    frameMakePayment = new QGroupBox(u"Make Payment"_s, page);
    frameMakePayment->setObjectName(u"frameMakePayment"_s);
    auto* m = new QGridLayout(frameMakePayment);
    lblSupplierDue2 = amountLabel("lblSupplierDue2", frameMakePayment);
    lblPayableAmount = amountLabel("lblPayableAmount", frameMakePayment);
    m->addWidget(caption(u"Due To Supplier"_s, frameMakePayment, "lblSupplierDue2H"), 0, 0);
    m->addWidget(lblSupplierDue2, 0, 1);
    m->addWidget(caption(u"Payable Amount"_s, frameMakePayment, "lblPayableAmountH"), 1, 0);
    m->addWidget(lblPayableAmount, 1, 1);
    dpPaymentDate = new QDateEdit(frameMakePayment);
    dpPaymentDate->setObjectName(u"dpPaymentDate"_s);
    dpPaymentDate->setCalendarPopup(true);
    txtPaymentAmount = box("txtPaymentAmount", frameMakePayment);
    txtPaymentAmount->setAlignment(Qt::AlignRight);
    txtRefNum = box("txtRefNum", frameMakePayment);
    // One table gives each required input its caption and its tool tip, so the two cannot drift
    // apart.
    const std::pair<QString, QWidget*> required[] = {
        {u"Payment Date"_s, dpPaymentDate}, {u"Amount"_s, txtPaymentAmount}, {u"Reference Number"_s, txtRefNum}};
    // Rows 0 and 1 hold the two amounts, so the inputs take rows 2, 3 and 4. The three buttons are
    // placed beside them in column 2 of the same rows, and adding an input here would upset that
    // pairing.
    int row = 2;
    for (const auto& [text, widget] : required) {
        widget->setToolTip(text + u" - Required Field"_s);
        m->addWidget(caption(text, frameMakePayment), row, 0);
        m->addWidget(widget, row++, 1);
    }
    btnMakePayment = button("btnMakePayment", u"Make Payment"_s, frameMakePayment);
    btnMakeFullPayment = button("btnMakeFullPayment", u"Make Payment Of Payable Amount"_s, frameMakePayment);
    // The full width of this long caption is made the minimum, so the layout cannot squeeze it.
    btnMakeFullPayment->setMinimumWidth(btnMakeFullPayment->sizeHint().width());
    btnPrintStatement = button("btnPrintStatement", u"Print Statement"_s, frameMakePayment);
    m->addWidget(btnMakePayment, 2, 2);
    m->addWidget(btnMakeFullPayment, 3, 2);
    m->addWidget(btnPrintStatement, 4, 2);
    v->addWidget(frameMakePayment);
    v->addStretch();
}

void frmSupplierPayment::buildPaymentDetailsTab(QWidget* page)
{
    auto* g = new QGridLayout(page);
    // Builds one payment history box: a grid with invoice total, paid total and amount due below
    // it. The widget pointers are taken by reference, so the members themselves are filled.
    // Customer and supplier sides come from the same code and keep the same layout.
    const auto side = [&](QGroupBox*& frame, const char* frameName, ctlFlexGrid*& grid, const char* gridName,
                          const QString& totalCaption, QLabel*& invoice, const char* invoiceName, QLabel*& total,
                          const char* totalName, QLabel*& due, const char* dueName) {
        frame = new QGroupBox(page);
        frame->setObjectName(QString::fromLatin1(frameName));
        auto* f = new QGridLayout(frame);
        grid = new ctlFlexGrid(frame);
        grid->setObjectName(QString::fromLatin1(gridName));
        // The minimum width that follows is 4040 / 15 = 269, plus 24, so 293 pixels. It allows
        // 1540 for the date column, not the 800 given by setUpHistoryGrid, because fillHistory
        // sets that column's width again.
        setUpHistoryGrid(*grid);
        // Room for the three columns and the scroll bar.
        grid->setMinimumWidth((1400 + 1540 + 1100) / 15 + 24);
        f->addWidget(grid, 0, 0, 1, 2);
        invoice = amountLabel(invoiceName, frame);
        total = amountLabel(totalName, frame);
        due = amountLabel(dueName, frame);
        f->addWidget(caption(totalCaption, frame), 1, 0);
        f->addWidget(invoice, 1, 1);
        f->addWidget(caption(u"Total"_s, frame), 2, 0);
        f->addWidget(total, 2, 1);
        f->addWidget(caption(u"Due"_s, frame), 3, 0);
        f->addWidget(due, 3, 1);
    };
    side(frameCustomerPayments, "frameCustomerPayments", fgCustomerPayments, "fgCustomerPayments",
         u"Customer Invoice Total"_s, lblCustInvTotal, "lblCustInvTotal", lblTotalReceived, "lblTotalReceived",
         lblCustomerDue, "lblCustomerDue");
    side(frameSupplierPayments, "frameSupplierPayments", fgSupplierPayments, "fgSupplierPayments",
         u"Supplier Invoice Total"_s, lblSuppInvTotal, "lblSuppInvTotal", lblTotalPaid, "lblTotalPaid",
         lblSupplierDue, "lblSupplierDue");
    g->addWidget(frameCustomerPayments, 0, 0);
    g->addWidget(frameSupplierPayments, 0, 1);

    auto* breakdown = new QGroupBox(page);
    breakdown->setObjectName(u"frameBreakdown"_s);
    auto* b = new QGridLayout(breakdown);
    int row = 0;
    // Adds one caption and amount and moves on a row. The counter is shared by reference, so the
    // order of the calls is the order on screen.
    const auto line = [&](const QString& text, QLabel*& label, const char* name) {
        label = amountLabel(name, breakdown);
        b->addWidget(caption(text, breakdown), row, 0);
        b->addWidget(label, row++, 1);
    };
    line(u"Supplier Rental Amount"_s, lblSupplierRentalAmount, "lblSupplierRentalAmount");
    line(u"Additional Costs Total"_s, lblSupplierAddCostsTotal, "lblSupplierAddCostsTotal");
    // Repeats the invoice total of the supplier's history box in a second label; RefreshFigures
    // writes both from the same figure.
    line(u"Supplier Invoice Total"_s, lblSuppInvTotal2, "lblSuppInvTotal2");
    // The heading has no amount, so it bypasses the lambda, but it must still advance the shared
    // counter or the next line would land on top of it.
    b->addWidget(caption(u"Deductions"_s, breakdown, "lblDeductionsH"), row++, 0);
    line(u"Maintenance"_s, lblMaintenance, "lblMaintenance");
    line(u"Commission (Excl)"_s, lblCommissionExcl, "lblCommissionExcl");
    line(u"Commission (Tax)"_s, lblCommissionTax, "lblCommissionTax");
    line(u"Total Paid To Supplier"_s, lblTotalPaidToSupplier, "lblTotalPaidToSupplier");
    line(u"Supplier Payment Due"_s, lblSupplierPaymentDue, "lblSupplierPaymentDue");
    g->addWidget(breakdown, 1, 0, 1, 2);
}

// Creates the two tabs with headings only. Their rows depend on the loaded records and are added
// by ssTab1_Click.
void frmSupplierPayment::buildQuickViewTabs()
{
    auto* reservation = new QWidget(ssTab1);
    reservation->setObjectName(u"frameReservationQuickview"_s);
    auto* rv = new QVBoxLayout(reservation);
    fgReservationQuickview = new ctlFlexGrid(reservation);
    fgReservationQuickview->setObjectName(u"fgReservationQuickview"_s);
    fgReservationQuickview->setCols(5);
    fgReservationQuickview->setRows(1);
    fgReservationQuickview->setFixedRows(1);
    fgReservationQuickview->setFixedCols(0);
    // The three arrays run in step, one entry for each of the five columns. The widths add up to
    // 7355.
    const int widths[] = {3855, 500, 1000, 1000, 1000};
    const std::int16_t alignments[] = {1, 4, 7, 7, 7};
    const QString headings[] = {u"Description"_s, u"Qty"_s, u"Tax"_s, u"Excl"_s, u"Incl"_s};
    for (int c = 0; c < 5; ++c) {
        fgReservationQuickview->setColWidth(c, widths[c]);
        fgReservationQuickview->setColAlignment(c, alignments[c]);
        fgReservationQuickview->setTextMatrix(0, c, headings[c]);
    }
    fgReservationQuickview->setAllowSelection(false);
    fgReservationQuickview->setGridLines(0);
    fgReservationQuickview->setAppearance(0);
    fgReservationQuickview->setBorderStyle(0);
    fgReservationQuickview->setBackColorBkg(ButtonFace);
    fgReservationQuickview->setGridColorFixed(ButtonFace);
    fgReservationQuickview->setRowHeightMin(285);
    rv->addWidget(fgReservationQuickview);

    auto* subhire = new QWidget(ssTab1);
    subhire->setObjectName(u"frameSubhireQuickview"_s);
    auto* sv = new QVBoxLayout(subhire);
    lvSubhireQuickview = new ListView(subhire);
    lvSubhireQuickview->setObjectName(u"lvSubhireQuickview"_s);
    lvSubhireQuickview->AddColumnHeader(u"Description"_s, 3855);
    lvSubhireQuickview->AddColumnHeader(u"Qty"_s, 700, ListView::ColumnCenter);
    lvSubhireQuickview->AddColumnHeader(u"Tax"_s, 1300, ListView::ColumnRight);
    lvSubhireQuickview->AddColumnHeader(u"Excl Price"_s, 1300, ListView::ColumnRight);
    lvSubhireQuickview->AddColumnHeader(u"Incl Price"_s, 1300, ListView::ColumnRight);
    // The rules under the amounts are cut at the column's edge, not shortened.
    lvSubhireQuickview->setTextElideMode(Qt::ElideNone);
    sv->addWidget(lvSubhireQuickview);
    // Added after General and Payment Details, which gives these tabs the indexes 2 and 3. The
    // texts are defaults that applyCaptions may replace.
    ssTab1->addTab(reservation, u"Reservation Details"_s);
    ssTab1->addTab(subhire, u"Subhire Details"_s);
}

// Puts the configured words for reservation, subhire, supplier, item and customer into the window.
// Without captions the built-in texts remain.
void frmSupplierPayment::applyCaptions()
{
    const clsCaptions* c = words();
    if (!c)
        return;
    ssTab1->setTabText(2, c->ReservationCaption() + u" Details"_s);
    ssTab1->setTabText(3, c->SubhireCaption() + u" Details"_s);
    lblSearchSubhireNum->setText(c->SubhireCaption() + u" Number"_s);
    lblSupplierH->setText(c->SupplierCaption());
    lblItemH->setText(c->ItemCaption());
    lblReservationNumberH->setText(c->ReservationCaption() + u" Number"_s);
    lblCustomerH->setText(c->CustomerCaption());
    frameCustomerPayments->setTitle(c->CustomerCaption() + u" Payment History"_s);
    frameSupplierPayments->setTitle(c->SupplierCaption() + u" Payment History"_s);
}

// Leaves just the heading row, so fillHistory can add payments from row 1 on. Both history grids
// share this layout.
void frmSupplierPayment::setUpHistoryGrid(ctlFlexGrid& grid)
{
    grid.setCols(3);
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    const int widths[] = {1400, 800, 1100};
    const std::int16_t alignments[] = {1, 1, 7};
    const QString headings[] = {u"DocumentNum"_s, u"Date Paid"_s, u"Amount"_s};
    for (int c = 0; c < 3; ++c) {
        grid.setColWidth(c, widths[c]);
        grid.setColAlignment(c, alignments[c]);
        grid.setTextMatrix(0, c, headings[c]);
    }
}

void frmSupplierPayment::fillHistory(ctlFlexGrid& grid, const SupplierPaymentHistory& history)
{
    // Going back to one row drops the previous subhire's payments and keeps the heading.
    grid.setRows(1);
    for (const PaymentHistoryRow& r : history.Rows)
        grid.AddItem(r.Document + u'\t' + r.DatePaid + u'\t' + r.Amount);
    // The count includes the heading, so five payments are passed as 6. The shape decides on the
    // scroll bar and the date column's width together, as the bar takes room from the columns.
    const HistoryGridShape shape = HistoryShape(grid.Rows());
    grid.setScrollBars(shape.VerticalScroll ? 2 : 0);
    grid.setColWidth(1, shape.DateColumnTwips);
}

// A new object is made for each load, so nothing of the previous subhire can remain in fields the
// load does not set.
void frmSupplierPayment::loadSubhire(std::int32_t subhireNumber)
{
    m_subhire = std::make_unique<clsSubhire>();
    m_subhire->LoadFromId(subhireNumber);
}

void frmSupplierPayment::loadBooking(std::int32_t bookingNumber)
{
    m_booking = std::make_unique<clsReservation>();
    // Booking number 0 means that no booking is linked: nothing is read and the reservation stays
    // empty.
    if (bookingNumber != 0)
        m_booking->LoadFromId(bookingNumber);
    m_item = std::make_unique<clsItem>();
    // The item is the booking's, so it can be loaded only after the booking.
    m_item->LoadFromId(m_booking->ItemCode());
}

// Starts from the subhire and looks up its booking. If a load throws, the error is shown and
// RefreshFigures is not reached.
void frmSupplierPayment::setSubhireNum(std::int32_t number)
{
    try {
        loadSubhire(number);
        loadBooking(BookingOfSubhire(number));
        RefreshFigures();
    } catch (const Error& e) {
        report(e);
    }
}

// The same loading from the other end: the booking comes first because it names the subhire.
void frmSupplierPayment::setReservationNum(std::int32_t number)
{
    try {
        loadBooking(number);
        loadSubhire(m_booking->SubhireNum());
        RefreshFigures();
    } catch (const Error& e) {
        report(e);
    }
}

void frmSupplierPayment::RefreshFigures()
{
    const clsSubhire& s = *m_subhire;
    // Read before anything is shown. The figures stay in the member because the amount check, the
    // payment buttons and the full payment use them later, between reloads.
    m_figures = SupplierPaymentFigures::Read(*m_booking, s);
    txtSearchNumber->setText(QString::number(s.Number()));
    // The code is trimmed both for the lookup and for the label, so padding around it does not
    // reach either.
    controls::setCaption(lblSupplier, PartyLabel(s.SupplierCode().trimmed(), GetSuppDesc(s.SupplierCode().trimmed(), true)));
    lblDateStart->setText(vbFormat(Variant(s.dateStart()), u"Short Date"_s));
    lblDateEnd->setText(vbFormat(Variant(s.dateEnd()), u"Short Date"_s));
    lblItem->setText(m_item->Code() + u" - "_s + m_item->Description());

    fillHistory(*fgSupplierPayments, m_figures.SupplierPayments);
    lblSuppInvTotal->setText(money(m_figures.SupplierInvoiceTotal));
    lblTotalPaid->setText(money(m_figures.TotalPaid()));
    lblSupplierDue->setText(money(m_figures.SupplierDue()));
    // Copied from the label on the details tab, so both tabs show the same text for the amount
    // due.
    lblSupplierDue2->setText(lblSupplierDue->text());

    lblReservationNumber->setText(QString::number(m_booking->BookingNumber()));
    controls::setCaption(lblCustomer, PartyLabel(m_booking->ClientCode(), GetCustDesc(m_booking->ClientCode(), true)));
    fillHistory(*fgCustomerPayments, m_figures.CustomerReceipts);
    lblTotalReceived->setText(money(m_figures.TotalReceived()));
    lblCustomerDue->setText(money(m_figures.CustomerDue()));
    lblCustInvTotal->setText(money(m_figures.CustomerInvoiceTotal));

    lblPayableAmount->setText(money(m_figures.Payable));
    lblCommissionExcl->setText(money(m_figures.CommissionExcl));
    lblCommissionTax->setText(money(m_figures.CommissionTax));
    lblSupplierRentalAmount->setText(money(m_figures.SupplierRentalAmount));
    lblMaintenance->setText(money(m_figures.Maintenance));
    lblSupplierAddCostsTotal->setText(money(m_figures.SupplierAddCostsTotal));
    lblSuppInvTotal2->setText(money(m_figures.SupplierInvoiceTotal));
    lblTotalPaidToSupplier->setText(money(m_figures.TotalPaid()));
    lblSupplierPaymentDue->setText(money(m_figures.SupplierPaymentDue));
    // The entry is cleared so that an amount or reference typed for one subhire cannot be carried
    // over to the next.
    txtPaymentAmount->setText(u"0.00"_s);
    txtRefNum->clear();
    // Called directly because QLineEdit sends no textChanged when the text is already the same,
    // for example 0.00 again, while the payable amount behind the buttons may have changed.
    txtPaymentAmount_Change();
}

// Builds a quick view each time its tab is opened, so it reflects the records loaded at that
// moment. General and Payment Details need nothing here, as RefreshFigures has already filled
// them.
void frmSupplierPayment::ssTab1_Click(int tab)
{
    try {
        if (tab == 2)
            ShowReservationQuickView();
        else if (tab == 3)
            ShowSubhireQuickView();
    } catch (const Error& e) {
        report(e);
    }
}

void frmSupplierPayment::ShowReservationQuickView()
{
    const std::vector<QuickViewRow> rows = ReservationQuickView(*m_booking, *m_item);
    ctlFlexGrid& grid = *fgReservationQuickview;
    // Keeps the heading row and drops the rows of the last visit, which would otherwise pile up.
    grid.setRows(1);
    for (const QuickViewRow& r : rows) {
        if (r.style == QuickViewRow::Style::Heading) {
            // A heading carries only its first cell, so an empty row is added and the text written
            // into column 0.
            grid.AddItem(QString());
            const int at = grid.Rows() - 1;
            grid.setTextMatrix(at, 0, r.Cells.front());
            // Colour and bold apply to the grid's current cell, so the row is chosen once and the
            // column moved across all five cells.
            grid.setRow(at);
            for (int c = 0; c < 5; ++c) {
                grid.setCol(c);
                grid.setCellForeColor(Blue);
                grid.setCellFontBold(true);
            }
            continue;
        }
        // AddItem splits the text at tabs, one piece to a column.
        grid.AddItem(r.Cells.join(u'\t'));
        if (r.style == QuickViewRow::Style::Total)
            grid.HighlightRow(grid.Rows() - 1, ButtonFace, Red);
    }
}

void frmSupplierPayment::ShowSubhireQuickView()
{
    const std::vector<QuickViewRow> rows = SubhireQuickView(*m_subhire, *m_item);
    // Cleared first, as this runs again on each opening of the tab.
    lvSubhireQuickview->ClearListItems();
    for (const QuickViewRow& r : rows) {
        // The first cell is the row's own text and the others are sub-items from 1 up, so a row
        // with one cell skips the inner loop.
        ListItem* item = lvSubhireQuickview->AddListItem(r.Cells.front());
        for (int k = 1; k < r.Cells.size(); ++k) {
            item->setSubItems(k, r.Cells.at(k));
            // The list's columns align their rows as their headings.
            item->setTextAlignment(k, (k == 1 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
        }
        if (r.style == QuickViewRow::Style::Heading) {
            // font() returns a copy, so the bold version has to be set back. Only the description
            // column of a heading becomes bold.
            QFont bold = item->font(0);
            bold.setBold(true);
            item->setFont(0, bold);
        }
    }
}

// The wait cursor covers the time until the picker returns. It is restored on both ways out, and
// before report opens its message, since an override cursor stays on the whole application until
// it is taken off.
void frmSupplierPayment::btnSearchForSubhire_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString code;
    try {
        code = PickAgentCode(this, u"UnpaidSubhires"_s);
    } catch (const Error& e) {
        QApplication::restoreOverrideCursor();
        report(e);
        return;
    }
    QApplication::restoreOverrideCursor();
    // An empty code means nothing was picked, and the window keeps its present subhire. Otherwise
    // the text is turned into a number, "1042" into 1042.
    if (!code.isEmpty())
        setSubhireNum(static_cast<std::int32_t>(Variant(code).toDouble()));
}

// Serves both text boxes and is also called after each refresh. The decision lies in
// PaymentButtons, which weighs the payable amount, the two texts and whether there is a booking.
void frmSupplierPayment::txtPaymentAmount_Change()
{
    const PaymentButtonStates s =
        PaymentButtons(m_figures.Payable, txtPaymentAmount->text(), txtRefNum->text(), m_figures.HasBooking);
    btnMakePayment->setEnabled(s.MakePayment);
    btnMakeFullPayment->setEnabled(s.MakeFullPayment);
}

void frmSupplierPayment::txtPaymentAmount_Validate(bool& cancel)
{
    // When the box itself fails its check there is no amount to compare, so the limit is not
    // tested and cancel is left as it came.
    if (!ValidateAmountBox(*txtPaymentAmount))
        return;
    const std::optional<Currency> amount = Currency::parse(txtPaymentAmount->text());
    // Only more than the payable amount is held back: with 500.00 payable, 500.00 passes and
    // 500.01 keeps the user in the box.
    if (amount && *amount > m_figures.Payable) {
        cancel = true;
        ui::prompts().msgBox(PaymentAboveAmountText(), ui::vbExclamation);
    }
}

void frmSupplierPayment::btnMakePayment_Click() { makePayment(); }

void frmSupplierPayment::btnMakeFullPayment_Click()
{
    // The amount goes through the text box so that both buttons share makePayment, which reads it
    // from there. toString is used in place of money(), which would fix the text at two decimals.
    txtPaymentAmount->setText(m_figures.Payable.toString());
    makePayment();
}

// Gathers the entry from the boxes, records the payment and loads the subhire again. The outcomes
// are a refusal, an error, a payment that was recorded but not posted, and full success, which
// shows no message.
void frmSupplierPayment::makePayment()
{
    // Text that cannot be parsed becomes a zero amount, and MakeSupplierPayment is left to deal
    // with it.
    const std::optional<Currency> amount = Currency::parse(txtPaymentAmount->text());
    const SupplierPaymentEntry entry{amount.value_or(Currency()), txtRefNum->text(),
                                     DateTime::fromDate(dpPaymentDate->date())};
    // Taken before the subhire is passed on, so the reload below asks for the same number whatever
    // the posting does to the object.
    const std::int32_t number = m_subhire->Number();
    QString journalError;
    try {
        // The journal error is a result, not an exception: by then the payment is stored, so the
        // user must be told not that it failed but that the accounting package lacks it.
        journalError = MakeSupplierPayment(*m_subhire, *m_booking, entry).JournalError;
    } catch (const Error& e) {
        // The refusal of too high an amount is recognised by its text and shown without an error
        // number, in the same words as in txtPaymentAmount_Validate. Both take the text from one
        // function, which keeps the comparison valid.
        if (e.description() == PaymentAboveAmountText())
            ui::prompts().msgBox(e.description(), ui::vbExclamation);
        else
            report(e);
    }
    if (!journalError.isEmpty())
        ui::prompts().msgBox(u"The payment has been recorded but was not posted to the accounting package:\n"_s +
                                 journalError,
                             ui::vbExclamation);
    // RefreshFigures clears the amount and the reference but not the date, so the date is put back
    // to today here.
    dpPaymentDate->setDate(clock::today());
    // Loaded again whatever happened, so that the window shows what is stored.
    setSubhireNum(number);
}

void frmSupplierPayment::btnPrintStatement_Click()
{
    const auto& run = chartWindows().SupplierMonthlyReport;
    // The button is hidden when no report is installed, but the slot tests again, since calling an
    // empty function would throw.
    if (!run)
        return;
    try {
        // The subhire is read afresh into a local object from the number on display, so the
        // window's own records are not disturbed.
        clsSubhire subhire;
        subhire.LoadFromId(static_cast<std::int32_t>(Variant(txtSearchNumber->text().trimmed()).toDouble()));
        const QString code = subhire.SupplierCode().trimmed();
        clsSupplier supplier;
        supplier.LoadFromId(code);
        // The report covers the month of the booking's arrival, not the current month: an arrival
        // on 14 March passes month 3 with that date's year.
        const QDate arrival = m_booking->ArrivalDate().date();
        run({code, supplier.Description(), arrival.month(), arrival.year(), m_booking->ItemCode()});
    } catch (const Error& e) {
        report(e);
    }
}

// Only hides the window. The object and its loaded records live on until its owner destroys it.
void frmSupplierPayment::btnClose_Click() { hide(); }

} // namespace qb
