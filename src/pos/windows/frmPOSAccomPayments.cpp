/*
 * Takes an account payment: a search loads a customer's bookings into m_model, the cashier
 * allocates amounts in the grid, and Accept saves the payment and prints a slip. One grid shows
 * bookings, charges or receipts, and m_gridView says which, so a row number has a meaning only
 * together with it. The chosen booking lives in cboBookings and is read through booking().
 * Allocations are kept in m_model, while received money, change and unallocated funds stay in
 * their text boxes until Accept collects them. Form_Load has to run before the window is shown.
 */
#include "pos/windows/frmPOSAccomPayments.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/ReportedLoad.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmInput.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/FinancialPeriods.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SymbolGlyphs.h"
#include "pos/AccommodationPayment.h"
#include "pos/AccommodationSlips.h"
#include "pos/DeparturePayment.h"
#include "pos/PayableBookingsLoader.h"
#include "pos/PaymentTender.h"
#include "pos/SaleTender.h"
#include "pos/windows/TenderPanel.h"
#include "pos/windows/TillWindow.h"
#include "pos/windows/frmPOSPrePayments.h"
#include "pos/windows/frmUnallocatedFunds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

const QString Title = u"Quellbay"_s;
const QString Zero = u"0.00"_s;

QString money(Currency amount) { return amount.toFixed(2); }

// The fallback word lets the labels and the change message be built even when no captions object
// exists.
QString customerWord() { return Captions() ? Captions()->CustomerCaption() : u"Customer"_s; }


// Flex grid alignments: left, right and centre, all vertically centred.
constexpr std::int16_t Left = 1;
constexpr std::int16_t Centre = 4;
constexpr std::int16_t Right = 7;

// One grid column, with its width in fifteenths of a pixel. A width of 0 hides the column but
// keeps its number, so the columns after it stay where the TextMatrix calls expect them.
struct Column {
    const char16_t* header;
    int width;
    std::int16_t alignment;
};

// Cuts the grid back to its heading row before setting the columns, so callers add their rows
// afterwards. Row 0 is fixed for the headings, which makes row 1 the first data row in each view.
void layOut(ctlFlexGrid& g, std::initializer_list<Column> columns)
{
    g.setRows(1);
    g.setCols(static_cast<std::int32_t>(columns.size()));
    g.setFixedRows(1);
    const QFontMetrics metrics(g.font());
    int c = 0;
    for (const Column& col : columns) {
        // A heading wider than its column in this font widens the column to fit.
        const QString header = QString::fromUtf16(col.header);
        // Twelve pixels of room are added to the text, then pixels become grid units at 15 each. A
        // heading 90 pixels wide needs (90 + 12) * 15 = 1530, so a 1350 column grows to 1530; one
        // of 60 pixels needs 1080 and leaves it at 1350.
        const int needed = header.isEmpty() ? 0 : (metrics.horizontalAdvance(header) + 12) * 15;
        // Width 0 is tested first so that a hidden column stays hidden whatever its heading would
        // need.
        g.setColWidth(c, col.width == 0 ? 0 : std::max(col.width, needed));
        g.setColAlignment(c, col.alignment);
        g.setTextMatrix(0, c, QString::fromUtf16(col.header));
        ++c;
    }
}

// The back row that leads from the charges and receipts views to the bookings.
QString backRow() { return symbolGlyph(u"Wingdings 3"_s, u'<') + u"\t..."_s; }

// Hands the new button back so that it can be created inside an addWidget call. The picture comes
// from the pair of font and character, so changing one without the other gives a different sign.
QPushButton* arrowButton(QPushButton*& member, const QString& name, const QString& font, QChar code, QWidget* parent)
{
    make(member, name, parent, symbolGlyph(font, code));
    member->setAutoDefault(false);
    member->setFixedWidth(32);
    return member;
}

} // namespace

frmPOSAccomPayments::frmPOSAccomPayments(QWidget* parent) : QDialog(parent)
{
    // The style sheet set in Form_Load finds the window by this object name and the three panel
    // frames by theirs. Renaming one of them loses its background colour.
    setObjectName(u"frmPOSAccomPayments"_s);
    setWindowTitle(u"Account Payments"_s);
    setModal(true);
    buildControls();
}

frmPOSAccomPayments::~frmPOSAccomPayments() = default;

// Creates, places and connects the controls; the lists, captions, icons and user details wait for
// Form_Load. The widgets have Qt parents that delete them, so the member pointers do not own
// anything.
void frmPOSAccomPayments::buildControls()
{
    // Receives the fixed labels that no other method touches. Later calls overwrite the pointer,
    // which loses nothing because the labels belong to their parent widgets.
    QLabel* dummy = nullptr;
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;

    make(frameLeftPanel, u"frameLeftPanel"_s, this);
    frameLeftPanel->setFrameShape(QFrame::Box);
    frameLeftPanel->setFixedWidth(360);
    auto* left = new QVBoxLayout(frameLeftPanel);
    make(radContract, u"radContract"_s, frameLeftPanel, u"Contract"_s);
    make(radReservation, u"radReservation"_s, frameLeftPanel, u"Reservation"_s);
    make(frameSearch, u"frameSearch"_s, frameLeftPanel);
    frameSearch->setFrameShape(QFrame::Box);
    auto* search = new QGridLayout(frameSearch);
    search->addWidget(namedLabel(lblSearchNumber, u"lblSearchNumber"_s, u"Number :"_s, frameSearch), 0, 0);
    search->addWidget(make(txtSearchNumber, u"txtSearchNumber"_s, frameSearch), 0, 1);
    search->addWidget(make(btnSearchBrowse, u"btnSearchBrowse"_s, frameSearch), 0, 2);
    btnSearchBrowse->setAutoDefault(false);
    search->addWidget(namedLabel(lblCustCode, u"lblCustCode"_s, u"Customer Code :"_s, frameSearch), 1, 0);
    search->addWidget(make(txtCustCode, u"txtCustCode"_s, frameSearch), 1, 1, 1, 2);
    search->addWidget(namedLabel(lblCustDesc, u"lblCustDesc"_s, u"Customer Description :"_s, frameSearch), 2, 0);
    search->addWidget(make(txtCustDesc, u"txtCustDesc"_s, frameSearch), 2, 1, 1, 2);
    // The account boxes are locked because their contents must belong together:
    // btnSearchBrowse_Click fills all three from one chosen row, and LoadAccount then trusts that
    // number and code to match.
    for (TextBox* b : {txtSearchNumber, txtCustCode, txtCustDesc})
        b->setLocked(true);
    left->addWidget(radContract);
    left->addWidget(frameSearch);
    // Integer division makes this 13 pixels.
    left->addSpacing(200 / 15);
    left->addWidget(radReservation);
    left->addStretch(1);
    auto* cashier = new QGridLayout;
    cashier->addWidget(namedLabel(dummy, u"lblUsernameH"_s, u"User :"_s, frameLeftPanel), 0, 0);
    cashier->addWidget(namedLabel(lblUserName, u"lblUserName"_s, QString(), frameLeftPanel), 0, 1);
    cashier->addWidget(namedLabel(dummy, u"lblShiftNumberH"_s, u"Shift Number :"_s, frameLeftPanel), 1, 0);
    cashier->addWidget(namedLabel(lblShiftNumber, u"lblShiftNumber"_s, QString(), frameLeftPanel), 1, 1);
    cashier->setColumnStretch(1, 1);
    left->addLayout(cashier);
    top->addWidget(frameLeftPanel);

    auto* right = new QVBoxLayout;
    make(frameNavigate, u"frameNavigate"_s, this);
    frameNavigate->setFrameShape(QFrame::Box);
    auto* navigate = new QHBoxLayout(frameNavigate);
    navigate->addWidget(arrowButton(btnItemBack, u"btnItemBack"_s, u"Webdings"_s, u'3', frameNavigate));
    navigate->addWidget(namedLabel(lblItemDescription, u"lblItemDescription"_s, u"Item Code - Item Description"_s,
                                   frameNavigate),
                        1);
    lblItemDescription->setAlignment(Qt::AlignCenter);
    navigate->addWidget(arrowButton(btnItemForward, u"btnItemForward"_s, u"Webdings"_s, u'4', frameNavigate));
    right->addWidget(frameNavigate);
    auto* choice = new QHBoxLayout;
    choice->addWidget(namedLabel(lblReservationNumber, u"lblReservationNumber"_s, u"Reservation Number :"_s, this));
    choice->addWidget(make(cboBookings, u"cboBookings"_s, this), 1);
    right->addLayout(choice);
    make(fgBookings, u"fgBookings"_s, this);
    right->addWidget(fgBookings, 1);
    // The allocation editor is a child of the grid, so its position is counted from the grid's own
    // corner. ShowAllocationEditor relies on that when it places the box over a cell.
    AmountBox(txtAllocatedAmount, u"txtAllocatedAmount"_s, fgBookings);
    txtAllocatedAmount->hide();
    top->addLayout(right, 1);
    outer->addLayout(top, 1);

    make(frameBottomPanel, u"frameBottomPanel"_s, this);
    frameBottomPanel->setFrameShape(QFrame::Box);
    auto* bottom = new QGridLayout(frameBottomPanel);
    bottom->addWidget(namedLabel(dummy, u"lblPaymentType"_s, u"Payment Type :"_s, frameBottomPanel), 0, 0);
    bottom->addWidget(make(cboPaymentType, u"cboPaymentType"_s, frameBottomPanel), 0, 1);
    bottom->addWidget(namedLabel(lblPaymentNumber1, u"lblPaymentNumber1"_s, u"Payment Number 1 :"_s, frameBottomPanel),
                      1, 0);
    bottom->addWidget(make(txtPaymentNumber1, u"txtPaymentNumber1"_s, frameBottomPanel), 1, 1);
    bottom->addWidget(namedLabel(lblPaymentNumber2, u"lblPaymentNumber2"_s, u"Payment Number 2 :"_s, frameBottomPanel),
                      2, 0);
    bottom->addWidget(make(txtPaymentNumber2, u"txtPaymentNumber2"_s, frameBottomPanel), 2, 1);
    bottom->addWidget(make(cboCCType, u"cboCCType"_s, frameBottomPanel), 2, 1);
    bottom->addWidget(make(cboBankType, u"cboBankType"_s, frameBottomPanel), 2, 1);
    txtPaymentNumber2->hide();   // the card and bank lists stand in this place
    bottom->addWidget(namedLabel(dummy, u"lblPaymentDate"_s, u"Payment Date :"_s, frameBottomPanel), 3, 0);
    bottom->addWidget(make(dpPaymentDate, u"dpPaymentDate"_s, frameBottomPanel), 3, 1);
    dpPaymentDate->setCalendarPopup(true);
    dpPaymentDate->setDisplayFormat(u"dd/MM/yyyy"_s);

    bottom->addWidget(namedLabel(dummy, u"lblUnallocatedAmount"_s, u"Unallocated Funds :"_s, frameBottomPanel), 0, 2);
    auto* fundsLine = new QHBoxLayout;
    fundsLine->addWidget(AmountBox(txtUnallocatedAmount, u"txtUnallocatedAmount"_s, frameBottomPanel), 1);
    txtUnallocatedAmount->setLocked(true);
    fundsLine->addWidget(arrowButton(btnUnallocatedAmountDown, u"btnUnallocatedAmountDown"_s, u"Marlett"_s, u'6',
                                     frameBottomPanel));
    fundsLine->addWidget(arrowButton(btnUnallocatedAmountUp, u"btnUnallocatedAmountUp"_s, u"Marlett"_s, u't',
                                     frameBottomPanel));
    fundsLine->addWidget(make(btnUnallocatedFunds, u"btnUnallocatedFunds"_s, frameBottomPanel));
    btnUnallocatedFunds->setAutoDefault(false);
    bottom->addLayout(fundsLine, 0, 3);
    bottom->addWidget(namedLabel(dummy, u"lblPaymentReceived"_s, u"Payment Received :"_s, frameBottomPanel), 1, 2);
    bottom->addWidget(AmountBox(txtPaymentReceived, u"txtPaymentReceived"_s, frameBottomPanel), 1, 3);
    bottom->addWidget(namedLabel(dummy, u"lblChange"_s, u"Change :"_s, frameBottomPanel), 2, 2);
    auto* changeLine = new QHBoxLayout;
    changeLine->addWidget(AmountBox(txtChange, u"txtChange"_s, frameBottomPanel), 1);
    txtChange->setLocked(true);
    changeLine->addWidget(make(chkChange, u"chkChange"_s, frameBottomPanel));
    bottom->addLayout(changeLine, 2, 3);
    bottom->addWidget(namedLabel(dummy, u"lblPaymentDue"_s, u"PAYMENT DUE"_s, frameBottomPanel), 3, 2);
    bottom->addWidget(AmountBox(txtPaymentDue, u"txtPaymentDue"_s, frameBottomPanel), 3, 3);
    txtPaymentDue->setLocked(true);
    bottom->setColumnStretch(1, 1);
    bottom->setColumnStretch(3, 1);
    outer->addWidget(frameBottomPanel);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(make(cmdPrePayments, u"cmdPrePayments"_s, this, u"Pre Payments"_s));
    buttons->addStretch(1);
    buttons->addWidget(make(btnAccept, u"btnAccept"_s, this, u"Accept"_s));
    buttons->addWidget(make(btnReset, u"btnReset"_s, this, u"Reset"_s));
    buttons->addWidget(make(btnClose, u"btnClose"_s, this, u"Close"_s));
    // Qt makes push buttons in a dialog auto-default, so Enter in a text box could press one of
    // them. Turning this off keeps Enter in an amount box from accepting or closing.
    for (QPushButton* b : {cmdPrePayments, btnAccept, btnReset, btnClose})
        b->setAutoDefault(false);
    outer->addLayout(buttons);

    make(mnuPopup, u"mnuPopup"_s, this);
    mnuDetails = mnuPopup->addAction(u"Reservation Details"_s);
    mnuDetails->setObjectName(u"mnuDetails"_s);
    mnuReceipts = mnuPopup->addAction(u"Reservation Receipts"_s);
    mnuReceipts->setObjectName(u"mnuReceipts"_s);

    setTabOrder(radContract, radReservation);
    connect(radContract, &QRadioButton::clicked, this, [this] { radContract_Click(); });
    connect(radReservation, &QRadioButton::clicked, this, [this] { radReservation_Click(); });
    connect(btnSearchBrowse, &QPushButton::clicked, this, [this] { btnSearchBrowse_Click(); });
    connect(btnItemBack, &QPushButton::clicked, this, [this] { btnItemBack_Click(); });
    connect(btnItemForward, &QPushButton::clicked, this, [this] { btnItemForward_Click(); });
    connect(btnReset, &QPushButton::clicked, this, [this] { btnReset_Click(); });
    // This signal also fires when code changes the index, and FillBookingList and
    // fgBookings_ItemClick count on that to bring the grid into step.
    connect(cboBookings, &QComboBox::currentIndexChanged, this, [this] { cboBookings_Click(); });
    connect(fgBookings, &ctlFlexGrid::ItemClick, this, [this](std::int16_t row) { fgBookings_ItemClick(row); });
    connect(fgBookings, &ctlFlexGrid::MouseDown, this, [this](int button, int, float, float) { fgBookings_MouseDown(button); });
    connect(fgBookings, &ctlFlexGrid::VScroll, this, [this] { fgBookings_VScroll(); });
    connect(fgBookings, &ctlFlexGrid::DblClick, this, [this] { fgBookings_DblClick(); });
    connect(mnuDetails, &QAction::triggered, this, [this] { mnuDetails_Click(); });
    connect(mnuReceipts, &QAction::triggered, this, [this] { mnuReceipts_Click(); });
    connect(txtAllocatedAmount, &QLineEdit::textChanged, this, [this] { txtAllocatedAmount_Change(); });
    txtAllocatedAmount->onGotFocus = [this] { txtAllocatedAmount->selectAll(); };
    // The cancel flag is ignored, so a wrong allocation does not hold the focus in the editor.
    txtAllocatedAmount->onValidate = [this](bool&) { txtAllocatedAmount_Validate(); };
    // Qt sends editingFinished both on Enter and on loss of focus. The focus test tells them
    // apart: Enter leaves the editor open, while moving to another control hides it.
    connect(txtAllocatedAmount, &QLineEdit::editingFinished, this, [this] {
        if (txtAllocatedAmount->isVisible() && !txtAllocatedAmount->hasFocus())
            txtAllocatedAmount_LostFocus();
    });
    connect(btnUnallocatedAmountDown, &QPushButton::clicked, this, [this] { btnUnallocatedAmountDown_Click(); });
    connect(btnUnallocatedAmountUp, &QPushButton::clicked, this, [this] { btnUnallocatedAmountUp_Click(); });
    connect(btnUnallocatedFunds, &QPushButton::clicked, this, [this] { btnUnallocatedFunds_Click(); });
    // The activated signal comes from the user's choice and not from setCurrentIndex, so code that
    // sets the payment type must call cboPaymentType_Click itself, as ClearPaymentControls does.
    connect(cboPaymentType, &QComboBox::activated, this, [this] { cboPaymentType_Click(); });
    connect(txtPaymentReceived, &QLineEdit::textChanged, this, [this] { txtPaymentReceived_Change(); });
    txtPaymentReceived->onGotFocus = [this] { txtPaymentReceived->selectAll(); };
    // A failed check sets cancel, which is how this box, unlike the allocation editor, refuses to
    // be left.
    txtPaymentReceived->onValidate = [this](bool& cancel) { cancel = !txtPaymentReceived_Validate(); };
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdPrePayments, &QPushButton::clicked, this, [this] { cmdPrePayments_Click(); });
    resize(1180, 720);
}

// Prepares a fresh window: model, lists, captions, user and mode. The tender lists must be filled
// before the last step, because radContract_Click ends in ClearPaymentControls, which selects
// their first entries.
void frmPOSAccomPayments::Form_Load()
{
    m_model = PayableItems();
    // One blank item gives m_currentItem, set to 0 below, something to point at before the first
    // search.
    m_model.Items.append(PayableItem());
    m_currentItem = 0;
    m_gridView = gridview::None;
    m_lastGridButton = 0;
    // Without a parameters object the simple mode applies: no details menu entry, and a double
    // click edits the booking's total instead of opening its charges.
    m_detailedOpenItem = Parameters() && Parameters()->DetailedOpenItem();
    setWindowIcon(MainWindowIcon());
    btnSearchBrowse->setIcon(Picture(u"Search"_s));
    btnUnallocatedFunds->setIcon(Picture(u"Search"_s));
    mnuDetails->setVisible(m_detailedOpenItem);
    FormatBookingGrid();
    FillTenderList(*cboBankType, PaymentTender::BankTypes());
    FillTenderList(*cboCCType, PaymentTender::CreditCardTypes());
    FillTenderList(*cboPaymentType, PaymentTender::PaymentTypes());
    lblCustCode->setText(customerWord() + u" Code :"_s);
    lblCustDesc->setText(customerWord() + u" Description :"_s);
    lblReservationNumber->setText((Captions() ? Captions()->ReservationCaption() : u"Reservation"_s) + u" Number :"_s);
    setStyleSheet(u"QDialog#frmPOSAccomPayments { background-color: #C0C0C0; }"
                  u"QFrame#frameSearch, QFrame#frameLeftPanel, QFrame#frameBottomPanel { background-color: #9FB1CC; }"_s);
    const clsUser* user = CurrentUser().get();
    // The shared shift number is refreshed from the user here, and btnAccept_Click and printSlip
    // read it again later. With no current user it becomes empty.
    CurrentShiftNumber() = user ? user->ShiftNumber() : QString();
    lblShiftNumber->setText(CurrentShiftNumber());
    lblUserName->setText(user ? user->UserName() : QString());
    ApplyBusinessTypeOptions();
    // setChecked does not send the clicked signal, so the handler is called by hand to colour the
    // options, place the search frame and reset the window.
    radContract->setChecked(true);
    radContract_Click();
}

bool frmPOSAccomPayments::Form_Activate() { return ShiftOpenOrClose(*this); }

void frmPOSAccomPayments::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The flag is read before ActivateOnFirstShow, which takes it by reference and may change it.
    // Showing the window again later therefore leaves the focus alone.
    if (m_firstActivation)
        radContract->setFocus();
    ActivateOnFirstShow(*this, m_firstActivation, [this] { Form_Activate(); });
}

// Contract mode stays on offer for each business type, which is why Form_Load can start in it;
// reservations are hidden for contract management.
void frmPOSAccomPayments::ApplyBusinessTypeOptions()
{
    const std::int32_t type = BusinessType();
    cmdPrePayments->setVisible(type == business::PropertyManagement || type == business::SelfStorage);
    radReservation->setVisible(type != business::ContractManagement);
}

// Switches between the two search modes and then clears the window, since a number found in one
// mode means nothing in the other. Clicking the option that is already chosen clears it too.
void frmPOSAccomPayments::chooseMode(QRadioButton* chosen, QRadioButton* other)
{
    chosen->setStyleSheet(u"background-color: palette(highlight); color: palette(highlighted-text);"_s);
    other->setStyleSheet(u"background-color: #9FB1CC; color: black;"_s);
    // The search frame sits under the chosen option.
    auto* left = static_cast<QVBoxLayout*>(frameLeftPanel->layout());
    // The frame is taken out before the index is looked up, because removing it moves the later
    // entries up. Going from contract to reservation, radReservation moves from 3 to 2 and the
    // frame goes in at 3; the old index would have put it at 4, below the stretch.
    left->removeWidget(frameSearch);
    left->insertWidget(left->indexOf(chosen) + 1, frameSearch);
    ResetWindow();
}

void frmPOSAccomPayments::radContract_Click() { chooseMode(radContract, radReservation); }

void frmPOSAccomPayments::radReservation_Click() { chooseMode(radReservation, radContract); }

// Lets the user pick an account and loads it at once. The two lists have different columns, so the
// mode is read once at the start and decides both the list and how its row is taken apart. Group
// numbers pass through toInt, which turns "00042" into "42".
void frmPOSAccomPayments::btnSearchBrowse_Click()
{
    const bool reservation = radReservation->isChecked();
    frmSelectAgent list(this);
    if (!ReportedLoad([&] {
            list.Form_Load();
            list.ItemType = reservation ? u"UnpaidBookings"_s : u"Departure Group Accounts"_s;
        }))
        return;
    list.ShowModal();
    const ListItem* row = list.SelectedItem();
    // Leaving the list without a choice keeps the account that is already on screen.
    if (list.Code.isEmpty() || !row)
        return;
    if (reservation) {
        // A booking row: item code, booking number, then (outside property management) the
        // departure date before the customer's code and description.
        const int customer = BusinessType() == business::PropertyManagement ? 2 : 3;
        txtSearchNumber->setText(row->SubItems(1).trimmed());
        txtCustCode->setText(row->SubItems(customer).trimmed());
        txtCustDesc->setText(row->SubItems(customer + 1));
    } else {
        // A group-accounts row: the group number with leading zeros, customer code and description.
        txtSearchNumber->setText(QString::number(list.Code.toInt()));
        txtCustCode->setText(row->SubItems(1).trimmed());
        txtCustDesc->setText(row->SubItems(2));
    }
    LoadAccount();
}

// Reads the bookings and funds for the account in the search boxes and starts a new payment on it.
// Allocations made so far are dropped. It runs after a search and again when a save finds that a
// booking was paid in the meantime.
void frmPOSAccomPayments::LoadAccount()
{
    m_model.TotalAllocated = Currency();
    const QString code = txtCustCode->text();
    try {
        m_model.Items = LoadPayableBookings(BusinessType(), radContract->isChecked(), txtSearchNumber->text().toInt(), code);
        m_model.UnallocatedFundsAvailable = GetCustomerUnallocatedFunds(code);
    } catch (const std::exception& e) {
        // No half-read account is offered for payment.
        m_model.Items.clear();
        m_model.UnallocatedFundsAvailable = Currency();
        ReportTillError(e);
        ResetWindow();
        return;
    }
    ShowItem(0);
    ClearPaymentControls();
    SetPaymentControlsEnabled(true);
    // These two figures go in after ClearPaymentControls, which sets the same boxes to 0.00.
    txtUnallocatedAmount->setText(money(m_model.UnallocatedFundsAvailable));
    txtPaymentDue->setText(money(m_model.GetPaymentDue()));
    // Done last, because clearing the received box above can run txtPaymentReceived_Change, which
    // sets this button by its own test.
    btnAccept->setEnabled(false);
}

// Makes one item current and goes back to the bookings view with its last booking chosen. An index
// outside the list is allowed: the title is then built from a blank item, and the grid and booking
// list stay empty.
void frmPOSAccomPayments::ShowItem(int item)
{
    m_currentItem = item;
    const bool present = item >= 0 && item < m_model.PayableItemCount();
    const PayableItem none;
    const PayableItem& shown = present ? m_model.Items[item] : none;
    lblItemDescription->setText(shown.ItemCode + u" - "_s + shown.ItemDescription);
    ShowItemBookings(item);
    FillBookingList(item);
    // The arrow handlers step by one without a range check, so disabling the buttons at the ends
    // is what keeps the index in range. With three items, item 0 has only forward, item 1 has both
    // and item 2 has only back.
    btnItemBack->setEnabled(item > 0);
    btnItemForward->setEnabled(item < m_model.PayableItemCount() - 1);
}

void frmPOSAccomPayments::btnItemBack_Click() { ShowItem(m_currentItem - 1); }

void frmPOSAccomPayments::btnItemForward_Click() { ShowItem(m_currentItem + 1); }

void frmPOSAccomPayments::btnReset_Click() { ResetWindow(); }

void frmPOSAccomPayments::FormatBookingGrid()
{
    fgBookings->setAppearance(0);
    fgBookings->setBorderStyle(0);
    fgBookings->setScrollBars(2);
    // The constant does not fit a positive signed 32-bit number, so the cast passes the same bits
    // as a negative one.
    fgBookings->setBackColorBkg(static_cast<std::int32_t>(0x80000005));
    fgBookings->setGridColorFixed(static_cast<std::int32_t>(0x80000005));
    fgBookings->setGridLines(0);
    fgBookings->setGridLinesFixed(0);
    // At 15 units to a pixel this gives rows at least 21 pixels high.
    fgBookings->setRowHeightMin(315);
}

// The double-click handler and the editor address these columns by number: 2 is the allocated
// total, 3 the received amount and 4 the invoice total. Moving a column means changing those
// numbers as well.
void frmPOSAccomPayments::LayoutBookingsView()
{
    layOut(*fgBookings, {{u"", 0, Left},
                         {u"Res", 600, Left},
                         {u"Allocated Total", 1350, Right},
                         {u"Received Amount", 1350, Right},
                         {u"Invoice Total", 1400, Right},
                         {u"Start Date", 1400, Right},
                         {u"Arrears", 700, Centre},
                         {u"", 1000, Left}});
}

// The allocated total is kept in column 2, as in the bookings view, so that one editor serves
// both. The received amount is column 3 and the total column 5, the pair compared before editing.
void frmPOSAccomPayments::LayoutChargesView()
{
    layOut(*fgBookings, {{u"", 400, Centre},
                         {u"Rate", 1100, Left},
                         {u"Allocated Total", 1350, Right},
                         {u"Received Amount", 1350, Right},
                         {u"Outstanding", 1350, Right},
                         {u"Total", 1350, Right},
                         {u"", 800, Left}});
}

void frmPOSAccomPayments::LayoutReceiptsView()
{
    layOut(*fgBookings, {{u"", 400, Centre}, {u"Document Number", 4900, Left}, {u"Amount", 1400, Right}, {u"", 1000, Left}});
}

// Fills the grid with one row per booking, in the model's order, so booking index 0 is row 1. That
// fixed step of one is what links the grid to cboBookings.
void frmPOSAccomPayments::ShowItemBookings(int item)
{
    // The columns are laid out again only when the view changes; otherwise cutting the rows back
    // to the heading is enough.
    if (m_gridView != gridview::Bookings) {
        m_gridView = gridview::Bookings;
        LayoutBookingsView();
    }
    fgBookings->setRows(1);
    if (item < 0 || item >= m_model.PayableItemCount())
        return;
    const QString tick = symbolGlyph(u"Marlett"_s, u'a');
    for (const PayableBooking& b : m_model.Items[item].Bookings)
        fgBookings->AddItem(QStringList{QString(), QString::number(b.BookingNumber), money(b.AllocatedTotal),
                                        money(b.ReceivedTotal), money(b.InvoiceTotal),
                                        b.ArrivalDate.date().toString(u"MM/yyyy"_s), b.InArrears ? tick : QString()}
                                .join(u'\t'));
    // The last booking is selected and scrolled into view, the same one that FillBookingList
    // chooses. An item without bookings has just the heading row and nothing to select.
    if (fgBookings->Rows() > 1) {
        fgBookings->setSelectedRow(fgBookings->Rows() - 1);
        fgBookings->setTopRow(fgBookings->Rows() - 1);
    }
}

// Lists one booking's lines: row 1 leads back, row 2 is the rent and the charges start at row 3.
// The indexes are not checked here, so callers test booking() first.
void frmPOSAccomPayments::ShowBookingCharges(int item, int bookingIndex)
{
    if (m_gridView != gridview::Charges) {
        m_gridView = gridview::Charges;
        LayoutChargesView();
    }
    fgBookings->setRows(1);
    fgBookings->AddItem(backRow());
    const PayableItem& it = m_model.Items.at(item);
    const PayableBooking& b = it.Bookings.at(bookingIndex);
    // Rent has no received figure of its own and is what remains after the charges. With 150.00
    // received, 30.00 of it for charges, and a price of 500.00, the rent row shows 120.00 received
    // and 380.00 outstanding.
    const Currency rentReceived = b.ReceivedTotal - m_model.GetChargesReceived(item, bookingIndex);
    fgBookings->AddItem(QStringList{QString(), it.ItemCode,
                                    money(b.AllocatedTotal - m_model.GetChargesAllocated(item, bookingIndex)),
                                    money(rentReceived), money(b.ItemPrice - rentReceived), money(b.ItemPrice)}
                            .join(u'\t'));
    for (const BookingChargeLine& c : b.Charges)
        fgBookings->AddItem(QStringList{QString(), c.AddCostType == 1 ? u"Remark"_s : c.RateCode, money(c.AllocatedAmount),
                                        money(c.ReceivedAmount), money(c.Outstanding()), money(c.Amount)}
                                .join(u'\t'));
}

// Read-only view of the booking's earlier receipts, below the row that leads back. As with the
// charges, callers make sure that a booking is chosen.
void frmPOSAccomPayments::ShowBookingReceipts(int item, int bookingIndex)
{
    if (m_gridView != gridview::Receipts) {
        m_gridView = gridview::Receipts;
        LayoutReceiptsView();
    }
    fgBookings->setRows(1);
    fgBookings->AddItem(backRow());
    for (const EarlierReceipt& r : m_model.Items.at(item).Bookings.at(bookingIndex).Receipts)
        fgBookings->AddItem(QStringList{QString(), r.DocumentNumber, money(r.Amount)}.join(u'\t'));
}

// Refills the booking list in the same order as the grid rows. Signals are blocked while the list
// is half built, then one index change outside the block runs cboBookings_Click once.
void frmPOSAccomPayments::FillBookingList(int item)
{
    {
        const QSignalBlocker block(cboBookings);
        cboBookings->clear();
        if (item >= 0 && item < m_model.PayableItemCount())
            for (const PayableBooking& b : m_model.Items[item].Bookings)
                cboBookings->addItem(QString::number(b.BookingNumber));
        // An empty combo box selects its first entry as soon as one is added. Without this step an
        // item with a single booking would already stand at index 0, and the selection below would
        // send no signal.
        cboBookings->setCurrentIndex(-1);
    }
    if (cboBookings->count() > 0)
        cboBookings->setCurrentIndex(cboBookings->count() - 1);
}

int frmPOSAccomPayments::currentBooking() const { return cboBookings->currentIndex(); }

// The chosen booking, or null when the item or the list index is out of range, for example -1
// after a reset. The pointer leads into m_model, so it must not be kept across a reload or a save.
const PayableBooking* frmPOSAccomPayments::booking() const
{
    const int k = currentBooking();
    if (m_currentItem < 0 || m_currentItem >= m_model.PayableItemCount() || k < 0 ||
        k >= m_model.Items[m_currentItem].BookingCount())
        return nullptr;
    return &m_model.Items[m_currentItem].Bookings[k];
}

// Brings the grid into line with the chosen booking: the bookings view moves its selection, and
// the other two views are rebuilt for the new booking.
void frmPOSAccomPayments::cboBookings_Click()
{
    if (!booking())
        return;
    // The heading takes row 0, so list index 2 is grid row 3.
    const int row = currentBooking() + 1;
    if (m_gridView == gridview::Bookings) {
        if (fgBookings->SelectedRow() != row && row < fgBookings->Rows())
            fgBookings->setSelectedRow(row);
    } else if (m_gridView == gridview::Charges) {
        ShowBookingCharges(m_currentItem, currentBooking());
    } else if (m_gridView == gridview::Receipts) {
        ShowBookingReceipts(m_currentItem, currentBooking());
    }
}

void frmPOSAccomPayments::fgBookings_ItemClick(int row)
{
    if (m_gridView != gridview::Bookings)
        return;
    // The reverse of the step in cboBookings_Click: with one fixed row, grid row 3 is list index
    // 2. A click on the heading gives -1 and is passed over.
    const int index = row - fgBookings->FixedRows();
    if (index >= 0 && index < cboBookings->count() && index != cboBookings->currentIndex())
        cboBookings->setCurrentIndex(index);
    // The menu opens after the list has followed the click, so its commands act on the booking
    // under the pointer. The stored button comes from fgBookings_MouseDown and is cleared so that
    // it opens the menu once.
    if (m_lastGridButton == 2) {
        m_lastGridButton = 0;
        if (popupHook)
            popupHook(*mnuPopup);
        else
            mnuPopup->popup(QCursor::pos());
    }
}

// Button 2 leads to the menu, which can swap the grid's contents, so an open editor is finished
// first while its row still exists.
void frmPOSAccomPayments::fgBookings_MouseDown(int button)
{
    if (button == 2 && txtAllocatedAmount->isVisible()) {
        txtAllocatedAmount_Validate();
        txtAllocatedAmount_LostFocus();
    }
    m_lastGridButton = button;
}

// The editor is placed once, when it opens, and does not move with the rows. It is therefore
// stored and hidden before it can stand over another line.
void frmPOSAccomPayments::fgBookings_VScroll()
{
    if (!txtAllocatedAmount->isVisible())
        return;
    txtAllocatedAmount_Validate();
    txtAllocatedAmount_LostFocus();
}

// A double click goes into a booking, back out, or opens the editor, depending on the view.
// Bookings in arrears are never opened for editing here: they lead to their charges or receipts
// instead.
void frmPOSAccomPayments::fgBookings_DblClick()
{
    const PayableBooking* b = booking();
    if (!b)
        return;
    const int row = fgBookings->SelectedRow();
    // Compares two cells of the row as shown text. Equal amounts, such as 120.00 received of
    // 120.00, mean that nothing is left to allocate, so no editor opens.
    const auto differs = [this, row](int a, int c) { return fgBookings->TextMatrix(row, a) != fgBookings->TextMatrix(row, c); };
    switch (m_gridView) {
    case gridview::Bookings:
        if (m_detailedOpenItem)
            ShowBookingCharges(m_currentItem, currentBooking());
        else if (b->InArrears)
            ShowBookingReceipts(m_currentItem, currentBooking());
        else if (differs(4, 3))
            ShowAllocationEditor(row, 2, fgBookings->TextMatrix(row, 2));
        break;
    case gridview::Charges:
    case gridview::Receipts:
        // The first data row of these views is the one that leads back.
        if (row == fgBookings->FixedRows()) {
            ShowItemBookings(m_currentItem);
            // ShowItemBookings has just selected the last booking, so this call returns the
            // selection to the one the user came from.
            cboBookings_Click();
        } else if (m_gridView == gridview::Charges && row > fgBookings->FixedRows() && !b->InArrears && differs(5, 3)) {
            ShowAllocationEditor(row, 2, fgBookings->TextMatrix(row, 2));
        }
        break;
    default:
        break;
    }
}

void frmPOSAccomPayments::mnuDetails_Click()
{
    if (booking())
        ShowBookingCharges(m_currentItem, currentBooking());
}

void frmPOSAccomPayments::mnuReceipts_Click()
{
    if (booking())
        ShowBookingReceipts(m_currentItem, currentBooking());
}

void frmPOSAccomPayments::ShowAllocationEditor(int row, int col, const QString& text)
{
    // Grid positions are in fifteenths of a pixel while Qt wants pixels: a column starting at 1950
    // and 1350 wide puts the editor at 130 with a width of 90.
    txtAllocatedAmount->setGeometry(fgBookings->ColPos(col) / 15, fgBookings->RowPos(row) / 15,
                                    fgBookings->ColWidth(col) / 15, fgBookings->RowHeight(row) / 15);
    txtAllocatedAmount->setText(text.trimmed());
    txtAllocatedAmount->raise();
    txtAllocatedAmount->show();
    txtAllocatedAmount->setFocus();
}

// Empty or unreadable text counts as zero, so callers that must tell the two apart parse the text
// themselves, as txtAllocatedAmount_Change does.
Currency frmPOSAccomPayments::amountIn(const TextBox* box) const
{
    return Currency::parse(box->text().trimmed()).value_or(Currency());
}

// Judges the allocation on each change of the text, before anything is stored. It shows the change
// that would result, colours the box and leaves its verdict in m_allocationValid for
// txtAllocatedAmount_Validate.
void frmPOSAccomPayments::txtAllocatedAmount_Change()
{
    const std::optional<Currency> typed = Currency::parse(txtAllocatedAmount->text().trimmed());
    m_allocationValid = false;
    if (typed && booking()) {
        // The same row number means a booking in one view and a rent or charge line in the other,
        // so the view goes along with it. The line brings back its present amount and its upper
        // limit.
        const AllocationLine line = m_model.EditedLine(m_currentItem, currentBooking(), m_gridView, fgBookings->SelectedRow());
        const Currency received = amountIn(txtPaymentReceived);
        txtChange->setText(money(m_model.ChangeWith(received, line.Old, *typed)));
        m_allocationValid = m_model.IsAllocationAllowed(*typed, line.Old, line.Cap, received);
    }
    // The light validity colours need the box's dark ground to be read.
    txtAllocatedAmount->setStyleSheet(m_allocationValid ? u"color: #80FFFF; background-color: #000080;"_s
                                                        : u"color: #FF0000; background-color: #000080;"_s);
    btnAccept->setEnabled(m_allocationValid && IsPaymentAcceptable(amountIn(txtPaymentReceived), amountIn(txtChange)));
}

void frmPOSAccomPayments::txtAllocatedAmount_Validate()
{
    if (!m_allocationValid) {
        // Nothing invalid is stored: the line keeps what it held.
        txtAllocatedAmount->setText(Zero);
        return;
    }
    if (!booking())
        return;
    const Currency typed = amountIn(txtAllocatedAmount);
    const int row = fgBookings->SelectedRow();
    // The view is passed because row 2 is the second booking in the bookings view but the rent
    // line in the charges view. The model takes the amount first and the cell then shows it;
    // column 2 holds the allocation in both.
    m_model.CommitAllocation(m_currentItem, currentBooking(), m_gridView, row, typed);
    fgBookings->setTextMatrix(row, 2, money(typed));
}

void frmPOSAccomPayments::txtAllocatedAmount_LostFocus() { txtAllocatedAmount->hide(); }

FundsBoxes frmPOSAccomPayments::funds() const
{
    return {amountIn(txtUnallocatedAmount), amountIn(txtPaymentReceived), amountIn(txtChange)};
}

void frmPOSAccomPayments::setFunds(const FundsBoxes& boxes)
{
    txtUnallocatedAmount->setText(money(boxes.Unallocated));
    txtPaymentReceived->setText(money(boxes.PaymentReceived));
    // Change is written last, because setting the received box runs txtPaymentReceived_Change,
    // which puts its own figure into this box.
    txtChange->setText(money(boxes.Change));
}

// Asks for an amount from zero up to max. An empty answer or one that is not an amount gives no
// value, and the callers then leave the funds as they are.
std::optional<Currency> frmPOSAccomPayments::askAmount(Currency max, const QString& initial)
{
    frmInput input(this);
    input.setPrompt(u"Amount :"_s);
    input.setTitle(Title);
    input.setInputType(inputtype::Amount);
    input.setWidth(4000);
    input.setMin(Currency());
    input.setMax(max);
    input.setText(initial);
    showModal(input);
    if (input.Text().isEmpty())
        return std::nullopt;
    return Currency::parse(input.Text().trimmed());
}

// Moves part of the customer's unallocated funds into this payment, at most what the box still
// shows. The boxes are read again after the question, and the model works out all three new
// figures together.
void frmPOSAccomPayments::btnUnallocatedAmountDown_Click()
{
    if (const std::optional<Currency> d = askAmount(amountIn(txtUnallocatedAmount), txtUnallocatedAmount->text()))
        setFunds(m_model.UseUnallocatedFunds(funds(), *d));
}

// Gives funds back; the limit from the model serves both as the maximum and as the suggested
// answer.
void frmPOSAccomPayments::btnUnallocatedAmountUp_Click()
{
    const Currency limit = m_model.FundsReturnLimit(funds());
    if (const std::optional<Currency> d = askAmount(limit, money(limit)))
        setFunds(m_model.ReturnUnallocatedFunds(funds(), *d));
}

void frmPOSAccomPayments::btnUnallocatedFunds_Click()
{
    frmUnallocatedFunds window(this);
    // The customer code is set before Form_Load runs, so it is there while the window loads.
    window.CustCode = txtCustCode->text();
    if (ReportedLoad([&window] { window.Form_Load(); }))
        showModal(window);
}

void frmPOSAccomPayments::cboPaymentType_Click()
{
    const int kind = cboPaymentType->currentIndex();
    // The list index is used directly as the Tender value, so the entries of PaymentTypes must
    // stay in the order of that enumeration. No selection, index -1, is treated as cash.
    ShowTenderFields(kind < 0 ? Tender::Cash : static_cast<Tender>(kind),
                     {lblPaymentNumber1, txtPaymentNumber1, lblPaymentNumber2, cboCCType, cboBankType});
    // btnAccept_Click copies the number, card and bank whatever the payment type is, so values
    // left from the earlier type are cleared here.
    txtPaymentNumber1->clear();
    cboCCType->setCurrentIndex(0);
    cboBankType->setCurrentIndex(0);
}

void frmPOSAccomPayments::txtPaymentReceived_Change()
{
    // Without a result, the change box keeps its last figure while the user is still typing.
    if (const std::optional<Currency> change = PaymentTender::ChangeFor(txtPaymentReceived->text(), m_model.TotalAllocated))
        txtChange->setText(money(*change));
    btnAccept->setEnabled(IsPaymentAcceptable(amountIn(txtPaymentReceived), amountIn(txtChange)));
}

// Checks the received amount when the box is left; false keeps the focus there. An amount below
// the allocated total only brings a message, and the box takes the text that the check returns.
bool frmPOSAccomPayments::txtPaymentReceived_Validate()
{
    if (!ValidateAmountBox(*txtPaymentReceived))
        return false;
    const ReceivedAfterCheck after = PaymentTender::AccomReceivedOnLeaving(txtPaymentReceived->text(), m_model.TotalAllocated);
    if (after.BelowAllocated)
        ui::prompts().msgBox(PaymentTender::BelowAllocatedMessage(), ui::vbInformation, Title);
    if (after.Text != txtPaymentReceived->text())
        txtPaymentReceived->setText(after.Text);
    return true;
}

// Saves the payment in stages: date check, collecting the input, saving, then slip, change message
// and reset. Each early return comes before the window's model is replaced.
void frmPOSAccomPayments::btnAccept_Click()
{
    // Switched off first so that a second click cannot start another save while this one runs or
    // shows a message. The date and error exits switch it on again so the cashier can retry.
    btnAccept->setEnabled(false);
    if (!DateInFinancialYear(DateTime::fromDate(dpPaymentDate->date()))) {
        btnAccept->setEnabled(true);
        ui::prompts().msgBox(DeparturePayment::OutOfPeriodMessage(), ui::vbExclamation, DeparturePayment::OutOfPeriodTitle());
        return;
    }
    AccommodationPaymentInput in;
    in.BusinessType = BusinessType();
    in.DetailedOpenItem = m_detailedOpenItem;
    in.ContractMode = radContract->isChecked();
    in.SearchNumber = txtSearchNumber->text().toInt();
    in.ChangeGiven = chkChange->isChecked();
    in.Change = amountIn(txtChange);
    // This is what remains in the funds box after the cashier's moves, not the amount that was
    // used.
    in.UnallocatedAfter = amountIn(txtUnallocatedAmount);
    in.Tender.Kind = cboPaymentType->currentIndex();
    in.Tender.PaymentNumber = txtPaymentNumber1->text();
    in.Tender.CardType = cboCCType->currentText();
    in.Tender.BankType = cboBankType->currentText();
    in.Tender.PaymentDate = DateTime::fromDate(dpPaymentDate->date());
    in.Tender.ShiftNumber = CurrentShiftNumber();
    in.Tender.CustCode = txtCustCode->text();
    AccommodationPaymentResult result;
    // The spreading works on a copy, so a refused or failed save leaves the allocations as typed.
    PayableItems saved = m_model;
    try {
        result = AccommodationPayment::Save(saved, in);
    } catch (const std::exception& e) {
        ReportTillError(e);
        btnAccept->setEnabled(true);
        return;
    }
    // A non-zero value names a booking that was paid since it was loaded. The account is read
    // again because the figures on screen no longer hold.
    if (result.PaidMeanwhile != 0) {
        ui::prompts().msgBox(AccommodationPayment::PaidMeanwhileMessage(result.PaidMeanwhile), ui::vbExclamation, Title);
        LoadAccount();
        return;
    }
    // The slip is printed from m_model and m_documentNumber, so both take the saved values before
    // printSlip runs.
    m_model = saved;
    m_documentNumber = result.DocumentNumber;
    printSlip();
    if (CurrentUser())
        CurrentUser()->Kick();
    if (chkChange->isChecked())
        ui::prompts().msgBox(customerWord() + u" change : "_s + txtChange->text(), ui::vbInformation, Title);
    ResetWindow();
}

// Gathers the slip's texts straight from the controls, so it must run before ResetWindow empties
// them. A printing error is reported and goes no further, which lets btnAccept_Click finish the
// saved payment.
void frmPOSAccomPayments::printSlip()
{
    PaymentSlipTexts t;
    t.CustCode = txtCustCode->text();
    t.CustDescription = txtCustDesc->text();
    t.ItemCaption = lblItemDescription->text();
    t.Tender = TillSlipTender{cboPaymentType->currentIndex(), QString(), cboPaymentType->currentText(),
                              txtPaymentNumber1->text(), cboCCType->currentText(), cboBankType->currentText()};
    t.PaymentDue = txtPaymentDue->text();
    t.PaymentReceived = txtPaymentReceived->text();
    t.ChangeGiven = chkChange->isChecked();
    t.Change = txtChange->text();
    t.PaymentDate = dpPaymentDate->date();
    t.ShiftNumber = CurrentShiftNumber();
    t.DocumentNumber = m_documentNumber;
    try {
        PrintPaymentSlip(t, m_model);
    } catch (const std::exception& e) {
        // The payment is saved; only its receipt failed.
        ReportTillError(e);
    }
}

void frmPOSAccomPayments::cmdPrePayments_Click() { ShowPrePayments(this); }

// Accept is left out on purpose: it depends on the amounts and not just on an account being
// loaded.
void frmPOSAccomPayments::SetPaymentControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cboPaymentType, dpPaymentDate, txtPaymentNumber1, txtPaymentNumber2,
                                                      cboCCType, cboBankType, btnUnallocatedFunds, btnUnallocatedAmountUp,
                                                      btnUnallocatedAmountDown, chkChange, txtUnallocatedAmount,
                                                      txtPaymentReceived, txtChange, txtPaymentDue})
        w->setEnabled(enabled);
}

void frmPOSAccomPayments::ClearPaymentControls()
{
    cboPaymentType->setCurrentIndex(0);
    // Called by hand because setting the index in code does not send the activated signal.
    cboPaymentType_Click();
    dpPaymentDate->setDate(clock::today());
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    chkChange->setChecked(false);
    // The order counts: clearing the received box can recalculate the change, so txtChange is set
    // to zero after it.
    for (TextBox* b : {txtUnallocatedAmount, txtPaymentReceived, txtChange, txtPaymentDue})
        b->setText(Zero);
}

// Returns the window to its state before a search. The items stay in m_model, but with the booking
// list empty booking() gives null, and the grid handlers that depend on it do nothing.
void frmPOSAccomPayments::ResetWindow()
{
    for (TextBox* b : {txtSearchNumber, txtCustCode, txtCustDesc})
        b->clear();
    lblItemDescription->setText(u"-"_s);
    btnItemBack->setEnabled(false);
    btnItemForward->setEnabled(false);
    txtAllocatedAmount->hide();
    m_gridView = gridview::Bookings;
    LayoutBookingsView();
    {
        const QSignalBlocker block(cboBookings);
        cboBookings->clear();
    }
    ClearPaymentControls();
    SetPaymentControlsEnabled(false);
    // Comes after ClearPaymentControls, whose change to the received box can run the test that
    // enables Accept.
    btnAccept->setEnabled(false);
}

// Opens the payment window for one modal session; it is shown only if loading succeeded, and it is
// destroyed when this function returns.
void ShowAccomPayments(QWidget* parent)
{
    frmPOSAccomPayments window(parent);
    if (ReportedLoad([&window] { window.Form_Load(); }))
        showModal(window);
}

} // namespace qb
