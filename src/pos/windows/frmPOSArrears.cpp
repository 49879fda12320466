/*
 * Runs the till dialog that takes a payment for the arrears of one contract. ChooseContract loads
 * the contract into m_arrears, which holds the amounts that the grid and boxes display. The grid
 * has two layouts chosen by m_viewMode, 0 for the months and 1 for the bookings of one month, and
 * cboMonths holds the current month for both. An amount is typed in txtAmount over a grid cell,
 * goes to m_arrears on validation, and is saved and printed from btnAccept_Click. The constructor
 * only builds the controls, so Form_Load has to run before the window is used.
 */
#include "pos/windows/frmPOSArrears.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/clsUser.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "pos/CounterReceiptSlips.h"
#include "pos/windows/CounterTenderPanel.h"
#include "pos/windows/TillWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

const QString Title = u"Quellbay"_s;
constexpr std::int32_t Blue = 0xFF0000;  // blue-green-red order
// Kept in the ForeColor property of txtAmount, where txtAmount_Validate reads it as the mark of an
// allocation that has to be clamped.
constexpr std::int32_t Red = 0xFF;

// Gives an empty result for text that does not parse, which lets the change handlers ignore a
// half-typed amount.
std::optional<Currency> amountOf(const QString& text) { return Currency::parse(text.trimmed()); }

} // namespace

frmPOSArrears::frmPOSArrears(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmPOSArrears"_s);
    setWindowTitle(u"Arrears Payments"_s);
    setModal(true);
    buildControls();
}

frmPOSArrears::~frmPOSArrears() = default;

void frmPOSArrears::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    // Receives the labels that no other method needs; each call overwrites it, and the widgets
    // live on through their parent.
    QLabel* dummy = nullptr;

    // The contract with its arrears grid on one panel, the tender and amounts on the other.
    make(frameLeftPanel, u"frameLeftPanel"_s, this);
    auto* left = new QVBoxLayout(frameLeftPanel);
    auto* contract = new QGridLayout;
    contract->addWidget(namedLabel(dummy, u"lblContractNum"_s, u"Contract Number :"_s, frameLeftPanel), 0, 0);
    auto* number = new QHBoxLayout;
    number->addWidget(make(txtContractNum, u"txtContractNum"_s, frameLeftPanel));
    number->addWidget(make(btnBrowseContract, u"btnBrowseContract"_s, frameLeftPanel));
    number->addStretch(1);
    contract->addLayout(number, 0, 1);
    btnBrowseContract->setIcon(Picture(u"Search"_s));
    btnBrowseContract->setAutoDefault(false);
    contract->addWidget(namedLabel(dummy, u"lblCustCode"_s, u"Customer Code :"_s, frameLeftPanel), 1, 0);
    contract->addWidget(make(txtCustCode, u"txtCustCode"_s, frameLeftPanel), 1, 1);
    contract->addWidget(namedLabel(dummy, u"lblCustDesc"_s, u"Customer Description :"_s, frameLeftPanel), 2, 0);
    contract->addWidget(make(txtCustDesc, u"txtCustDesc"_s, frameLeftPanel), 2, 1, 1, 2);
    contract->addWidget(namedLabel(dummy, u"lblMonths"_s, u"Month :"_s, frameLeftPanel), 3, 0);
    contract->addWidget(make(cboMonths, u"cboMonths"_s, frameLeftPanel), 3, 1);
    for (TextBox* b : {txtContractNum, txtCustCode, txtCustDesc})
        b->setLocked(true);
    txtContractNum->setFixedWidth(120);
    txtCustCode->setFixedWidth(120);
    cboMonths->setFixedWidth(200);
    contract->setColumnStretch(2, 1);
    left->addLayout(contract);
    left->addWidget(namedLabel(dummy, u"lblArrears"_s, u"Arrears Arrangement :"_s, frameLeftPanel));
    auto* picMonths = new QWidget(frameLeftPanel);
    picMonths->setObjectName(u"picMonths"_s);
    auto* pic = new QVBoxLayout(picMonths);
    pic->setContentsMargins(0, 0, 0, 0);
    make(fgMonths, u"fgMonths"_s, picMonths);
    pic->addWidget(fgMonths);
    // The editor is a child of the grid, so its geometry is in grid coordinates and it can lie
    // exactly over a cell.
    make(txtAmount, u"txtAmount"_s, fgMonths);
    txtAmount->hide();
    left->addWidget(picMonths, 1);
    outer->addWidget(frameLeftPanel, 1);

    make(frameBottomPanel, u"frameBottomPanel"_s, this);
    auto* bottom = new QHBoxLayout(frameBottomPanel);
    tender = new CounterTenderPanel(TenderDetailsOptions::Arrears(), u"cboCCType"_s, frameBottomPanel);
    bottom->addWidget(tender, 1);
    auto* amounts = new QGridLayout;
    amounts->addWidget(namedLabel(dummy, u"lblUnallocatedAmount"_s, u"Unallocated Amount :"_s, frameBottomPanel), 0, 0);
    amounts->addWidget(TillAmountBox(txtUnallocatedAmount, u"txtUnallocatedAmount"_s, frameBottomPanel, true), 0, 1);
    amounts->addWidget(namedLabel(dummy, u"lblPaymentReceived"_s, u"Payment Received :"_s, frameBottomPanel), 1, 0);
    amounts->addWidget(TillAmountBox(txtPaymentReceived, u"txtPaymentReceived"_s, frameBottomPanel, false), 1, 1);
    amounts->addWidget(namedLabel(dummy, u"lblPaymentDue"_s, u"PAYMENT DUE"_s, frameBottomPanel), 2, 0);
    amounts->addWidget(TillAmountBox(txtPaymentDue, u"txtPaymentDue"_s, frameBottomPanel, true), 2, 1);
    bottom->addLayout(amounts, 1);
    outer->addWidget(frameBottomPanel);
    // Light grey behind two blue-grey panels, each in its border.
    setStyleSheet(u"QDialog#frmPOSArrears { background-color: #C0C0C0; }"
                  u" QFrame#frameLeftPanel, QFrame#frameBottomPanel { background-color: #9FB1CC;"
                  u" border: 1px solid #404040; }"_s);

    auto* line = new QHBoxLayout;
    line->addWidget(namedLabel(dummy, u"lblShiftNumberH"_s, u"Shift Number :"_s, this));
    line->addWidget(namedLabel(lblShiftNumber, u"lblShiftNumber"_s, u"Shift number"_s, this));
    line->addWidget(namedLabel(dummy, u"lblUsernameH"_s, u"User :"_s, this));
    line->addWidget(namedLabel(lblUserName, u"lblUserName"_s, u"User name"_s, this));
    line->addStretch(1);
    for (QPushButton** b : {&btnAccept, &btnReprint, &btnClose}) {
        const QString name = b == &btnAccept ? u"btnAccept"_s : b == &btnReprint ? u"btnReprint"_s : u"btnClose"_s;
        // The caption is the object name without its first three letters, so btnAccept shows
        // "Accept"; renaming a button here changes its text too.
        make(*b, name, this, name.mid(3));
        (*b)->setAutoDefault(false);
        line->addWidget(*b);
    }
    outer->addLayout(line);

    connect(btnBrowseContract, &QPushButton::clicked, this, [this] { btnBrowseContract_Click(); });
    // This signal also fires when code changes the index. FillMonthList and fgMonths_ItemClick
    // rely on that to reach cboMonths_Click.
    connect(cboMonths, &QComboBox::currentIndexChanged, this, [this] { cboMonths_Click(); });
    connect(fgMonths, &ctlFlexGrid::ItemClick, this, [this](std::int16_t row) { fgMonths_ItemClick(row); });
    connect(fgMonths, &ctlFlexGrid::DblClick, this, [this] { fgMonths_DblClick(); });
    // textChanged also follows setText from code, so filling or clamping the box runs the same
    // checks as typing.
    connect(txtAmount, &QLineEdit::textChanged, this, [this] { txtAmount_Change(); });
    txtAmount->onGotFocus = [this] { txtAmount->selectAll(); };
    // The handler returns true to accept, whereas cancel is true to refuse, hence the negation.
    txtAmount->onValidate = [this](bool& cancel) { cancel = !txtAmount_Validate(); };
    connect(txtPaymentReceived, &QLineEdit::textChanged, this, [this] { txtPaymentReceived_Change(); });
    txtPaymentReceived->onValidate = [this](bool& cancel) { cancel = !txtPaymentReceived_Validate(); };
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnReprint, &QPushButton::clicked, this, [this] { btnReprint_Click(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 640);
}

void frmPOSArrears::Form_Load()
{
    const clsUser* user = CurrentUser().get();
    // Writes through the returned reference, so the shift number is shared with other code that
    // calls CurrentShiftNumber. Without a user it becomes empty.
    CurrentShiftNumber() = user ? user->ShiftNumber() : QString();
    lblUserName->setText(user ? user->UserName() : QString());
    lblShiftNumber->setText(CurrentShiftNumber());
    tender->LoadLists();
    fgMonths->setAppearance(0);
    fgMonths->setBorderStyle(0);
    fgMonths->setScrollBars(2);
    fgMonths->setGridLines(0);
    fgMonths->setGridLinesFixed(0);
    // SetMonthsLayout does not set the mode itself, so both are set together here; ShowMonths
    // skips the layout when the mode is already 0.
    m_viewMode = 0;
    SetMonthsLayout();
    // Entry stays disabled until ChooseContract has loaded a contract.
    EnableEntry(false);
    btnAccept->setEnabled(false);
    btnReprint->setEnabled(false);
}

bool frmPOSArrears::Form_Activate() { return ShiftOpenOrClose(*this); }

void frmPOSArrears::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ActivateOnFirstShow(*this, m_firstActivation, [this] { Form_Activate(); });
}

void frmPOSArrears::SetMonthsLayout()
{
    // One row remains, the heading, which is also the fixed row. SetBookingsLayout does not set
    // the fixed row again and relies on this call.
    fgMonths->setRows(1);
    fgMonths->setCols(5);
    fgMonths->setFixedRows(1);
    // Leaves room for the folder picture: by the division by 15 used in fgMonths_DblClick, 510 is
    // 34 pixels, and the picture is 32 high.
    fgMonths->setRowHeightMin(510);
    const int widths[] = {1000, 1500, 2000, 2000};
    for (int c = 0; c < 4; ++c)
        fgMonths->setColWidth(c, widths[c]);
    fgMonths->setColAlignment(1, 1);
    fgMonths->setColAlignment(2, 7);
    fgMonths->setColAlignment(3, 7);
    const QStringList heads{QString(), u"Month"_s, u"Amount"_s, u"Paid Amount"_s, QString()};
    for (int c = 0; c < 5; ++c)
        fgMonths->setTextMatrix(0, c, heads[c]);
}

void frmPOSArrears::SetBookingsLayout()
{
    fgMonths->setRows(1);
    // One column more than the months layout. Column 2 holds the allocated amount;
    // fgMonths_DblClick and txtAmount_Validate use that number directly, so moving the column
    // means changing them too.
    fgMonths->setCols(6);
    fgMonths->setRowHeightMin(315);
    // The allocated column is wide enough for its heading in this font.
    const int widths[] = {500, 1500, 1900, 1500, 1500};
    for (int c = 0; c < 5; ++c)
        fgMonths->setColWidth(c, widths[c]);
    fgMonths->setColAlignment(0, 1);
    fgMonths->setColAlignment(1, 1);
    for (int c = 2; c < 5; ++c)
        fgMonths->setColAlignment(c, 7);
    const QStringList heads{QString(), u"Invoice"_s, u"Allocated Amount"_s, u"Amount"_s, u"Paid Amount"_s, QString()};
    for (int c = 0; c < 6; ++c)
        fgMonths->setTextMatrix(0, c, heads[c]);
}

void frmPOSArrears::ShowMonths()
{
    // Drops the data rows but keeps the heading, so the layout is set again only when the view
    // really changes.
    fgMonths->setRows(1);
    if (m_viewMode != 0) {
        m_viewMode = 0;
        SetMonthsLayout();
    }
    const QPixmap folder = Picture(u"FolderFull"_s).pixmap(32, 32);
    for (const QStringList& row : m_arrears.ShowMonths()) {
        fgMonths->AddItem(row.join(u'\t'));
        // The picture goes to the current cell, so the row just added and column 0 are made
        // current first.
        fgMonths->setRow(fgMonths->Rows() - 1);
        fgMonths->setCol(0);
        fgMonths->setCellPicture(folder);
        fgMonths->setCellPictureAlignment(4);
    }
}

void frmPOSArrears::ShowMonthBookings(int month)
{
    // Afterwards row 1 is the line that leads back to the months and the bookings start at row 2.
    // selectedBooking and fgMonths_DblClick depend on that order of the model's rows.
    fgMonths->setRows(1);
    if (m_viewMode != 1) {
        m_viewMode = 1;
        SetBookingsLayout();
    }
    for (const QStringList& row : m_arrears.ShowMonthBookings(month))
        fgMonths->AddItem(row.join(u'\t'));
}

void frmPOSArrears::FillMonthList()
{
    {
        // Clearing and filling the list would otherwise run cboMonths_Click on a half-filled list.
        const QSignalBlocker block(cboMonths);
        cboMonths->clear();
        cboMonths->addItems(m_arrears.FillMonthList());
        // Adding items to an empty combo box selects the first one, and choosing index 0 again
        // would then send no signal. Going back to -1 makes the call below a real change that runs
        // cboMonths_Click once.
        cboMonths->setCurrentIndex(-1);
    }
    // With no months the index stays at -1, which the handlers take as nothing to do.
    if (cboMonths->count() > 0)
        cboMonths->setCurrentIndex(0);
}

void frmPOSArrears::btnBrowseContract_Click()
{
    frmSelectAgent list(this);
    list.Form_Load();
    list.ItemType = u"ArrearsContracts"_s;
    list.ShowModal();
    // A cancelled or empty choice leaves the contract on screen as it was.
    if (list.Code.isEmpty() || !list.SelectedItem())
        return;
    const ListItem* row = list.SelectedItem();
    ChooseContract(row->Text(), row->SubItems(1), row->SubItems(2));
}

void frmPOSArrears::ChooseContract(const QString& contract, const QString& customerCode,
                                   const QString& customerDescription)
{
    try {
        // Loading comes first because it can throw; the texts and grid are touched only after it
        // succeeds. Text that is not a number reaches the model as 0.
        m_arrears.LoadArrears(contract.toInt());
    } catch (const std::exception& e) {
        ReportTillError(e);
        return;
    }
    txtContractNum->setText(contract);
    txtCustCode->setText(customerCode);
    txtCustDesc->setText(customerDescription);
    // Has to precede FillMonthList: with the grid in the months view, the index change there
    // highlights row 1 instead of opening the bookings of the first month.
    ShowMonths();
    FillMonthList();
    ResetTender();
    EnableEntry(true);
    // Set after ResetTender, which writes 0.00 into this box.
    txtPaymentDue->setText(m_arrears.GetPaymentDue().toFixed(2));
    btnAccept->setEnabled(false);
    // A reprint takes its texts from the boxes, which now belong to another contract.
    btnReprint->setEnabled(false);
}

void frmPOSArrears::cboMonths_Click()
{
    const int month = cboMonths->currentIndex();
    if (month < 0)
        return;
    if (m_viewMode == 0) {
        // List indexes start at 0 and grid row 0 is the heading, so index 2 is row 3. Skipping a
        // row that is already selected avoids scrolling the grid after a click on it.
        if (fgMonths->SelectedRow() != month + 1 && month + 1 < fgMonths->Rows()) {
            fgMonths->setSelectedRow(month + 1);
            fgMonths->setTopRow(month + 1);
        }
    } else {
        // In the bookings view a new month replaces the rows shown, without going back to the
        // months.
        ShowMonthBookings(month);
    }
}

void frmPOSArrears::fgMonths_ItemClick(int row)
{
    // Row 0 is the heading and is ignored. Row 3 sets index 2, and cboMonths_Click then keeps the
    // rest in step.
    if (m_viewMode == 0 && row >= 1)
        cboMonths->setCurrentIndex(row - 1);
}

// Turns the grid row into an index into BookingRows: row 2 gives 0, row 3 gives 1. The heading and
// the line back give negative values, so callers must rule those rows out first.
int frmPOSArrears::selectedBooking() const { return fgMonths->SelectedRow() - 2; }

void frmPOSArrears::fgMonths_DblClick()
{
    const int month = cboMonths->currentIndex();
    if (month < 0)
        return;
    if (m_viewMode == 0) {
        ShowMonthBookings(month);
        return;
    }
    const int row = fgMonths->SelectedRow();
    if (row == 1) {
        ShowMonths();
        // Selecting the heading makes the row differ from the current month's row, so
        // cboMonths_Click does select that month and scroll to it.
        fgMonths->setSelectedRow(0);
        cboMonths_Click();
        return;
    }
    // The row test comes first, so CanAllocate is not asked about a negative booking index.
    if (row < 2 || !m_arrears.CanAllocate(month, selectedBooking()))
        return;
    const counter::ArrearsBooking& b = m_arrears.MonthList()[month].BookingRows[selectedBooking()];
    // Grid measures are divided by 15 to get widget pixels: the row height of 315 becomes 21.
    txtAmount->setGeometry(fgMonths->ColPos(2) / 15, fgMonths->RowPos(row) / 15, fgMonths->ColWidth(2) / 15,
                           fgMonths->RowHeightMin() / 15);
    // Filling the box before it is shown lets txtAmount_Change set the colour and the totals for
    // the stored amount.
    txtAmount->setText(b.Allocated.toFixed(2));
    txtAmount->raise();
    txtAmount->show();
    txtAmount->setFocus();
}

void frmPOSArrears::txtAmount_Change()
{
    const std::optional<Currency> box = amountOf(txtAmount->text());
    const int month = cboMonths->currentIndex();
    // Text that does not parse leaves the totals, the colour and the Accept button as they were.
    if (!box || month < 0)
        return;
    const int booking = selectedBooking();
    // Only a preview with the typed amount in place of the stored one; the allocation is passed on
    // in txtAmount_Validate.
    txtUnallocatedAmount->setText(m_arrears.UnallocatedWith(month, booking, *box).toFixed(2));
    const bool valid = m_arrears.IsAllocationValid(month, booking, *box);
    txtAmount->setStyleSheet(valid ? u"color: #0000FF;"_s : u"color: #FF0000;"_s);
    // The style sheet colours the text, while this property carries the same verdict to
    // txtAmount_Validate. The two must change together.
    txtAmount->setProperty("ForeColor", valid ? Blue : Red);
    btnAccept->setEnabled(m_arrears.AcceptEnabled(month, booking, *box));
}

bool frmPOSArrears::txtAmount_Validate()
{
    if (!ValidateAmountBox(*txtAmount))
        return false;
    const int month = cboMonths->currentIndex();
    // The booking comes from the selected row, so the selection must still be on the row being
    // edited.
    const int booking = selectedBooking();
    Currency box = amountOf(txtAmount->text()).value_or(Currency());
    if (txtAmount->property("ForeColor").toInt() == Red) {
        box = m_arrears.ClampAllocation(month, booking, box);
        // Changing the text runs txtAmount_Change again, which works out the colour, the
        // unallocated amount and the Accept button for the clamped value.
        txtAmount->setText(box.toFixed(2));
    }
    m_arrears.Allocate(month, booking, box);
    // The reverse of selectedBooking: booking 0 is written to row 2, in the allocated column.
    fgMonths->setTextMatrix(booking + 2, 2, box.toFixed(2));
    txtAmount->hide();
    return true;
}

void frmPOSArrears::txtPaymentReceived_Change()
{
    const std::optional<Currency> received = amountOf(txtPaymentReceived->text());
    if (!received)
        return;
    // Each amount that parses goes to the model while typing, so the unallocated amount below
    // already counts it.
    m_arrears.SetPaymentReceived(*received);
    txtUnallocatedAmount->setText(m_arrears.Unallocated().toFixed(2));
}

bool frmPOSArrears::txtPaymentReceived_Validate()
{
    if (!ValidateAmountBox(*txtPaymentReceived))
        return false;
    if (m_arrears.ReceivedBelowAllocated()) {
        ui::prompts().msgBox(ArrearsAllocation::ReceivedBelowAllocatedMessage(), ui::vbInformation, Title);
        // The amount is raised rather than refused: with 150.00 allocated and 100.00 typed, the
        // box becomes 150.00. The new text reaches the model through txtPaymentReceived_Change,
        // and the focus may then leave.
        txtPaymentReceived->setText(m_arrears.AllocatedTotal().toFixed(2));
    }
    return true;
}

void frmPOSArrears::btnAccept_Click()
{
    // Disabled before the save starts, so a second click cannot save the same payment again.
    btnAccept->setEnabled(false);
    ArrearsReceiptResult result;
    if (!CounterReceiptSaved(
            *this, *btnAccept, [&] { result = m_arrears.SaveArrearsReceipt(tender->Input(), txtCustCode->text()); },
            result)) {
        // After a refusal the months and amounts are shown again from the model, which also leaves
        // the bookings view. Without a refusal text the screen stays as it is.
        if (!result.Refusal.isEmpty()) {
            ShowMonths();
            FillMonthList();
            txtPaymentDue->setText(m_arrears.GetPaymentDue().toFixed(2));
            txtUnallocatedAmount->setText(m_arrears.Unallocated().toFixed(2));
        }
        return;
    }
    lblShiftNumber->setText(CurrentShiftNumber());
    // Set before printing because the slip carries it; keeping it in a member gives a later
    // reprint the same date.
    m_paidOn = clock::today();
    PrintArrearsReceipt();
    // Locks the boxes, since btnReprint_Click reads the slip texts from them again.
    EnableEntry(false);
    btnReprint->setEnabled(true);
}

void frmPOSArrears::btnReprint_Click() { PrintArrearsReceipt(); }

void frmPOSArrears::PrintArrearsReceipt()
{
    // The texts come from the screen, apart from the shift number, the allocated total and the
    // date, so the boxes must still show the saved payment.
    const ArrearsSlipTexts texts{txtCustDesc->text(), tender->cboPaymentType->currentText(), txtPaymentDue->text(),
                                 txtPaymentReceived->text(), txtUnallocatedAmount->text(), CurrentShiftNumber(),
                                 m_arrears.AllocatedTotal().toFixed(2), m_paidOn};
    try {
        // The qualifier is needed: inside the class, the plain name would find this member
        // function instead of the free function.
        qb::PrintArrearsReceipt(texts, m_arrears.SavedDocumentNumber());
    } catch (const std::exception& e) {
        // The payment is already saved by now, so a printing error is reported and goes no
        // further; btnAccept_Click then still enables the reprint.
        ReportTillError(e);
    }
}

void frmPOSArrears::ResetTender()
{
    tender->Reset();
    // The order matters: a change to the received box writes the model's unallocated amount into
    // the second box, which the next step sets to 0.00. The zero received also reaches the model
    // that way.
    for (TextBox* b : {txtPaymentReceived, txtUnallocatedAmount, txtPaymentDue})
        b->setText(u"0.00"_s);
}

void frmPOSArrears::EnableEntry(bool enabled)
{
    cboMonths->setEnabled(enabled);
    EnableTenderFields(enabled);
}

void frmPOSArrears::EnableTenderFields(bool enabled)
{
    // The tender panel and the amount boxes switch together; code can still set the text of a
    // disabled box.
    tender->EnableFields(enabled);
    for (TextBox* b : {txtPaymentReceived, txtUnallocatedAmount, txtPaymentDue})
        b->setEnabled(enabled);
}

} // namespace qb
